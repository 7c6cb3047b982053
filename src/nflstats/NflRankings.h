#pragma once
// NFL rankings: every club's record, points, power rating, scoring margin,
// streak and opponents' record over a range of weeks, straight up or against
// the spread, ranked by one of eight criteria, as one list or grouped by
// conference; the text file, clipboard text and printout of the list, and
// the page "nflrank.htm" that holds all eight rankings.
//
// The state lives for the whole run (NflRankings()): the site build loads it
// without a window, and a later opening from the menu shows what it holds.
#include "core/AppState.h"
#include "nflstats/PowerRatings.h"
#include "nflstats/RankedLists.h"
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <QVector>

inline const QString kRankPageName = QStringLiteral("nflrank.htm");
inline const QString kRankTextFileName = QStringLiteral("NFLRank.txt");

inline const QString kRankHeading =
    QStringLiteral("    Team            W  L  T   PF   PA    PR     ASM    Streak  Opp. Record ");
inline const QString kRankNFCHeading =
    QStringLiteral("    NFC             W  L  T   PF   PA    PR     ASM    Streak  Opp. Record ");
inline const QString kRankAFCHeading =
    QStringLiteral("    AFC             W  L  T   PF   PA    PR     ASM    Streak  Opp. Record ");

// The criteria by their item data 1..8, in the order of the list.
enum RankCriterion {
    ScoringMarginRank = 1,
    LosingStreakRank,
    OpponentsRecordRank,
    PointsAllowedRank,
    PointsScoredRank,
    PowerRatingRank,
    WinningPctRank,
    WinningStreakRank,
};
constexpr int kRankCriteria = 8;
// "Avg. Scoring Margin" .. "Winning Streak".
QString RankCriterionText(int criterion);

struct TeamRankRecord {
    quint8 Team = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    int PointsFor = 0, PointsAgainst = 0;
    int Games = 0;
    float WinPct = 0;
    float PowerRating = 0;
    float ScoringMargin = 0;
    // Summed once per scheduled game of the range: 32-bit, so long ranges of
    // strong opponents never wrap.
    int OppWins = 0, OppLosses = 0, OppTies = 0, OppGames = 0;
    float OppPct = 0;
    StreakState Streak;
};
using RankTableType = TeamTable<TeamRankRecord>;

// The figures of week slots startWeekIndex..currentWeek - 1 in team order:
// record, points, streak, power rating, scoring margin and the opponents'
// record over every scheduled game of the range.
RankTableType ComputeRankFigures(const SeasonSchedule& schedule, int startWeekIndex, int currentWeek, bool spread);

// The criterion's preparation and stable sorts of positions 1..34, from the
// order the table has.
void SortRankTable(RankTableType& table, int criterion);

// The 68-character row of one record.
QString RankRowText(const TeamNameTables& names, const TeamRankRecord& r);
// "n) " with a blank in front below 10.
QString RankLabel(int n);

// The list as the window shows it: team rows of real teams numbered from 1,
// or " NFC", its clubs, "", " AFC", its clubs, "".
QVector<RankedRow> RankListEntries(const TeamNameTables& names, const RankTableType& table, bool byConference);

struct NflRankModel {
    bool Loaded = false;
    int StartWeekIndex = 0;
    int SortCriterion = ScoringMarginRank;
    bool Spread = false;         // "vs. Point Spread"
    bool ByConference = false;   // "Sort By Conference"
    int EndWeek = 1;             // the CurrentWeek of the last recompute

    RankTableType RankTable{};
    QVector<RankedRow> Entries;  // the list as last shown

    // The load: weeks 1..CurrentWeek, the first criterion, straight up, one
    // list; then the first view.
    void Load(const AppState& s);
    // Every table, the rows and the entries afresh.
    void Recompute(const AppState& s);

    // "NFL Rankings Sorted by " & criterion [& " (vs. Point Spread)"].
    QString TitleLine() const;
    // "Between Week a and Week b".
    QString RangeLine(const AppState& s) const;
    // Title, range, "", RankHeading, then the entries.
    QStringList TextLines(const AppState& s) const;
    // One printed copy.
    platform::PrintResult Print(platform::Printout& p, const AppState& s) const;

    // The page's content lines from the window's figures: the eight sections
    // sort RankTable in turn and leave it in the last order.
    QStringList WindowPageContent(const AppState& s);
    StoreResult WriteWindowPage(const AppState& s);
    // The site build's page: loads the state when it is not loaded, then
    // recounts straight up weeks 1..CurrentWeek into RankTable only and
    // writes the page. Entries and choices are left as they are.
    StoreResult BuildWebPage(const AppState& s);
};

// The page's content: the jump list, then eight sections each sorted from
// the order the previous one left. spreadMark puts " (vs. Point Spread)" on
// the four record criteria.
QStringList RankPageContent(const AppState& s, RankTableType& table, int startWeekIndex, bool spreadMark,
                            bool byConference);

// The run-long state of the rankings.
NflRankModel& NflRankings();
