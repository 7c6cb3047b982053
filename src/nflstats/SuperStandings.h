#pragma once
// Super standings: every club's overall, home, road, division, conference and
// non-conference record with points and streak over a range of weeks, for all
// games or the club's games as favourite or as underdog, straight up or
// against the spread; counted from the window's own reading of the season
// file. Also the page "super.htm", a real table with the clubs' pictures.
//
// The state lives for the whole run (SuperStandings()): the site build loads
// it without a window, and a later opening from the menu shows what it holds.
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "nflstats/TeamRecordRules.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

inline const QString kSuperPageName = QStringLiteral("super.htm");

enum class SuperView { Overall, AsFavorites, AsUnderdogs };

struct SuperTeamRecord {
    quint8 Team = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    int PointsFor = 0, PointsAgainst = 0;
    StreakState Streak;
    int HomeWins = 0, HomeLosses = 0, HomeTies = 0;
    int RoadWins = 0, RoadLosses = 0, RoadTies = 0;
    int DivisionWins = 0, DivisionLosses = 0, DivisionTies = 0;
    int ConferenceWins = 0, ConferenceLosses = 0, ConferenceTies = 0;
    int NonConferenceWins = 0, NonConferenceLosses = 0, NonConferenceTies = 0;
};
using SuperTableType = TeamTable<SuperTeamRecord>;

// The season file of the program folder, by its full path, read with the
// store's reader. A missing file gives an empty season (and is not created).
SeasonSchedule ReadSuperSeason();

// The three tallies of the view over week slots first..last (none when first
// is after last), then the non-conference records and the standings order.
SuperTableType RefreshSuperTable(const SeasonSchedule& season, int firstSlot, int lastSlot, SuperView view,
                                 bool spread);
// Non-conference = overall - conference, field by field, records 1..34.
void DeriveNonConferenceRecords(SuperTableType& table);

// One row of the list: the ten column texts; team 0 on the division headings
// and the blank row.
struct SuperRow {
    int team = 0;
    std::array<QString, 10> cells;
};
// Always 41 rows: "NFC EAST", its clubs in standings order, ..., " ",
// "AFC EAST", ..., "AFC WEST" and its clubs.
QVector<SuperRow> FillSuperList(const TeamNameTables& names, const SuperTableType& table);
// "W - L - T".
QString SuperTriple(int wins, int losses, int ties);

// The list's ten headings, and those of the site build's page.
QStringList SuperListHeadings();
QStringList SuperSiteHeadings();

// What the page is written from.
struct SuperPageInput {
    QStringList headings;
    QVector<SuperRow> rows;
    QString firstYear, firstWeek, lastYear, lastWeek;   // "2017", "Week 1"
    bool viewLines = false;                             // from the window only
    SuperView view = SuperView::Overall;
    bool spread = false;
};
PageWriter BuildSuperPage(const AppState& s, const SuperPageInput& in);

struct SuperStandingsModel {
    bool Loaded = false;
    SeasonSchedule SuperSeason{};
    SuperTableType SuperTable{};
    int StartWeekIndex = 0;
    int EndWeekIndex = 0;
    SuperView View = SuperView::Overall;
    bool Spread = false;
    QVector<SuperRow> Rows;

    // The load: the season re-read, weeks 1..CurrentWeek, Overall, straight up.
    void Load(const AppState& s);
    // SuperTable and Rows afresh from the choices.
    void Refresh(const AppState& s);
    // The site build's page: loads the state when it is not loaded, re-reads
    // the season and counts Overall, straight up, weeks 1..CurrentWeek into
    // SuperTable; Rows and the choices are left as they are. No message.
    StoreResult BuildWebPage(const AppState& s);
};

SuperStandingsModel& SuperStandings();
