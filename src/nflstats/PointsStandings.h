#pragma once
// Points for and against: the points each club scored and allowed over a
// range of weeks, in all, home or road games, per game or in total, ranked
// most scored first or fewest allowed first; the 29-character rows, the two
// lists, the heading lines of the text file, clipboard and printout, and the
// page "points.htm" with all twelve rankings league-wide and by conference.
#include "core/AppState.h"
#include "nflstats/LeagueStandings.h"   // TableVenue
#include "nflstats/RankedLists.h"
#include "nflstats/TeamRecordRules.h"

inline const QString kPointsPageName = QStringLiteral("points.htm");
inline const QString kPointsTextFileName = QStringLiteral("Points.txt");
// The caption of both list frames.
inline const QString kPointsCaption = QStringLiteral("Rank Team           Pts    Gms ");

struct PointsRecord {
    quint8 Team = 0;
    int PointsFor = 0, PointsAgainst = 0;
    int HomePointsFor = 0, RoadPointsFor = 0;
    int HomePointsAgainst = 0, RoadPointsAgainst = 0;
    float AvgPointsFor = 0, AvgPointsAgainst = 0;
    float AvgHomePointsFor = 0, AvgRoadPointsFor = 0;
    float AvgHomePointsAgainst = 0, AvgRoadPointsAgainst = 0;
    float ShownValue = 0;   // the key of the last sort
    int Games = 0, HomeGames = 0, RoadGames = 0;
    int ShownGames = 0;     // the games that go with ShownValue
};
using PointsTable = TeamTable<PointsRecord>;

// One of the twelve rankings: the view, totals or per-game averages, points
// allowed (fewest first) or scored (most first).
struct PointsKey {
    TableVenue view = TableVenue::Overall;
    bool totals = false;
    bool allowed = false;
};

// A zeroed table (element i holding team i) with the played games of weeks
// firstWeek..lastWeek added up; nothing when firstWeek is after lastWeek.
PointsTable AccumulatePoints(const SeasonSchedule& schedule, int firstWeek, int lastWeek);
// The six averages; 0 where their games are 0.
void ComputeAverages(PointsTable& table);
// Copies the key and its games into ShownValue and ShownGames, then sorts
// positions 1..34 by it (stable: equal values keep their order).
void SortPointsTable(PointsTable& table, const PointsKey& key);

// The value column: a total right-aligned in 4, or an average "#0.0" after
// 2 minus the length of the integer part of the unrounded value blanks (9.96
// shows " 10.0", one character wider than the column).
QString PointsValueText(float value, bool wholeNumbers);
// 29 characters: rank in 3, a blank, location in 15 (a longer one whole),
// the value, the games in 6.
QString PointsRowText(int rank, const QString& location, float value, int games, bool wholeNumbers);

struct PointsStandingsModel {
    int StartWeek = 1;
    PointsKey Key;               // the view and "Use Total Points", "Use Points Allowed"
    bool ByConference = false;   // "Sort By Conference"
    int ListLength = 16;
    bool WholeNumbers = false;

    PointsTable Table{};
    std::array<QString, kTablePositions + 2> RowTexts;
    QVector<int> RankOrder;

    // Weeks StartWeek..CurrentWeek, sorted by Key, rows built.
    void Refresh(const AppState& s);
    // RankOrder and RowTexts from the sorted table.
    void BuildDisplayStrings(const TeamNameTables& names);
    RankedLists Lists() const;

    // "Points Scored" or "Points Allowed", the range line and the category line.
    QStringList HeadingLines(int currentWeek) const;
    QStringList TextLines(int currentWeek) const;
    platform::PrintResult Print(platform::Printout& p, int currentWeek) const;
    // The 24 sections of the page from the table of the last refresh, worked
    // on a copy: the model itself is left as it is.
    QStringList PageContent(const AppState& s, const QString& caption) const;
};

// The page for the site build: weeks 1..CurrentWeek; no window, no message.
StoreResult BuildPointsWebPage(const AppState& s);
// Writes the page of a refreshed model as "points.htm" in the web folder.
StoreResult WritePointsPage(const AppState& s, const PointsStandingsModel& model, const QString& caption);
