#pragma once
// The all-picks report's computation: one work row per listed member with the
// week's and the season's results, who played the week, the standings order,
// the week's ranking and the consensus of every game of the week. Every
// output of the report (text file, printout, the two pick pages and the
// consensus page) reads an AllPicksReport; none recomputes on its own.
//
// The scoring is the pool's engine (pool/PoolScoring.h) with the report's own
// options: over/under only in decided games, the tiebreaker guess on every
// member, standings by the weekly sort's season figure with no season
// tiebreakers or minimums.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "core/TeamNames.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QVector>
#include <array>

// What the window's controls choose for the outputs.
struct AllPicksChoices {
    bool UseNames = false;          // OpName ("Use Team Name"); else OpCity
    bool StandingsOrder = false;    // OpSort(0); else OpSort(1), roster order
    bool ActiveOnly = true;         // OpActive; else OpEntire
    std::array<bool, kGameSlots> GameTicked{};   // ckpgame(0..15)
    bool TiebreakerTicked = true;   // cktiebreaker
    QString OverUnderSetting;       // [Options] "OverUnder" as read at load

    bool OverUnderPlaying() const { return IsPlaying(OverUnderSetting); }
};

struct AllPicksRow {
    int PlayerIndex = 0;
    int WeekWins = 0, WeekLosses = 0, WeekTies = 0;
    float WeekPoints = 0, WeekPercent = 0;
    int SeasonWins = 0, SeasonLosses = 0, SeasonTies = 0;
    float SeasonPoints = 0, SeasonPercent = 0;
    std::array<bool, kGameSlots> PickWon{};
    std::array<bool, kGameSlots> OverUnderWon{};
    int TiebreakerError = 0;
    int TiebreakerGuess = 0;
    bool TiebreakerBust = false;
};

struct GameConsensusRecord {
    int AwayTeam = 0;        // 0 when the slot does not have both teams
    int AwayPicks = 0;
    float AwayPercent = 0;
    int AwayPoints = 0;
    int HomeTeam = 0;
    int HomePicks = 0;
    float HomePercent = 0;
    int HomePoints = 0;
};
using WeekConsensusTable = std::array<GameConsensusRecord, kGameSlots>;

struct AllPicksReport {
    int Week = 1;                       // CurrentWeek computed
    // Regular-pool members only (side-pool-only members are never listed,
    // counted or tallied), in standings order or roster order.
    QVector<AllPicksRow> Rows;
    QVector<bool> PlayedThisWeek;       // by player index
    int PlayedThisWeekCount = 0;
    WeekConsensusTable WeekConsensus{};
    int MondayActual = 0;
    // Set by RankWeek.
    std::array<bool, kGameSlots> GamePlayed{};
    bool AnyGamePlayed = false;
};

// The weekly sort read as the report reads it: "WinPct", "Wins", anything
// else points.
SortKey AllPicksSortKeyOf(const QString& weeklySortOrder);
// The engine's options for the report.
ScoringOptions AllPicksScoringOptions(const StartupSettings& s, const QString& overUnderSetting, int week);

// Recomputes the whole report for week (1-based).
AllPicksReport RecomputeAllPicks(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                 int playerCount, const StartupSettings& s, const AllPicksChoices& choices,
                                 int week);
// Sets GamePlayed and AnyGamePlayed; in standings order with some game
// scored, puts the rows in the week's ranking.
void RankWeek(AllPicksReport& report, const SeasonSchedule& schedule, const StartupSettings& s,
              const AllPicksChoices& choices);
// The consensus of every game slot of a week slot.
WeekConsensusTable TallyWeekConsensus(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                      int playerCount, int weekSlot);

// ---------------------------------------------------------------------------
// What the outputs share

// The rows the outputs list: every row, or with ActiveOnly those of members
// who played the week.
QVector<const AllPicksRow*> ListedRows(const AllPicksReport& report, const AllPicksChoices& choices);

// A team's label: TeamNameAbbrs with UseNames, else TeamCityAbbrs.
QString TeamLabel(const TeamNameTables& t, const AllPicksChoices& choices, int team);

// The favourite is the visitor when its spread is smaller, else the home team.
bool VisitorFavoured(const GameRecord& g);
// The line shown for a game: the larger of the two spreads.
float GameLine(const GameRecord& g);

// Game slots of a week slot with both teams / with a visiting team.
QVector<int> SlotsWithBothTeams(const SeasonSchedule& schedule, int weekSlot);
QVector<int> SlotsWithVisitor(const SeasonSchedule& schedule, int weekSlot);

// "Points" as the figures read it: only exactly "Points" shows points lines.
inline bool IsPointsSort(const QString& weeklySortOrder) { return weeklySortOrder == QLatin1String("Points"); }

// A member figure as the outputs show it: "#0.0" for "WinPct", a whole
// number for "Wins", the shortest decimal otherwise.
QString FigureText(const QString& weeklySortOrder, float percent, int wins, float points);
