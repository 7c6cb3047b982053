#pragma once
// The pool's scoring engine: how members' picks are scored and ranked, week by
// week and over a range of weeks. Every standings display, report and side
// calculation that shows pool standings calls these functions; nothing here
// keeps state between calls or touches a window.
//
// Weekly: ScoreWeek (against the spread or straight up), ComputeWeeklyPercentages,
// RankWeeklyStandings (which ends with AssignWeeklyPositions); or all of it
// at once with ComputeWeeklyStandings.
// Season: ScoreSeason (scoring and the totals of the range),
// ComputeSeasonPercentages, ComputeTiebreakerAverages, RankSeasonStandings,
// AssignSeasonPositions; or all of it with ComputeSeasonStandings.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "pool/PicksModel.h"   // RegularPoolMembers: the rows follow those members

#include <QString>
#include <QVector>
#include <algorithm>
#include <array>

// ---------------------------------------------------------------------------
// Options

enum class SortKey { Wins, Points, WinPct };
enum class WeeklyTiebreaker { MonGame, Wins, NotUsed };
enum class SeasonTiebreaker { Wins, MNAvg, WinPct, NotUsed };
// [Options] "TiedGames": "Win", "Loss", "Tie", or any other (empty or
// hand-edited) value, which scores a tied pick as "Tie" does but shows no
// tie columns: those stand only under exactly "Tie".
enum class TieRuleKind { Win, Loss, Tie, Other };
enum class MondayRule { TotalPoints, WinningMargin };

// Which weeks count towards a member's season tiebreaker average.
enum class SeasonTiebreakerWeeks {
    MondayGamePicked,   // weeks in which the member picked the Monday game and it has a score
    EveryPlayedWeek,    // every week in which the member picked a game (score or not)
};

struct ScoringOptions {
    bool AgainstSpread = false;                 // SpreadsInUse = "Yes"
    TieRuleKind TieRule = TieRuleKind::Tie;
    MondayRule MondayPoints = MondayRule::TotalPoints;
    bool MondayBustIfOver = false;              // MondayBustIfOver = "Yes"
    bool UsingMondayTiebreaker = false;
    WeeklyTiebreaker WeeklyFirst = WeeklyTiebreaker::MonGame;
    WeeklyTiebreaker WeeklySecond = WeeklyTiebreaker::NotUsed;
    SortKey WeeklySort = SortKey::Wins;         // WeeklySortInUse
    SeasonTiebreaker SeasonFirst = SeasonTiebreaker::MNAvg;
    SeasonTiebreaker SeasonSecond = SeasonTiebreaker::WinPct;
    SortKey SeasonSort = SortKey::Wins;         // SeasonSortInUse
    int MinSeasonOption = 0;                    // 0 none, 1 weeks played, 2 games decided
    int MinSeasonWeeks = 0;
    int MinSeasonGames = 0;
    int CurrentWeek = 1;                        // 1-based; the minimum-weeks rule compares it
    bool OverUnderPlaying = false;              // [Options] "OverUnder" = "playing"

    // Departures asked for by particular callers; the defaults are the
    // standings' own rules.
    // Straight up only: judge the over/under letter on all sixteen game
    // slots, picked or not, decided or not (the combined standings).
    bool OverUnderOnAllSlots = false;
    SeasonTiebreakerWeeks TiebreakerWeeks = SeasonTiebreakerWeeks::MondayGamePicked;
    // The bust step marks rows whose guess is over the Monday value before
    // moving them; when false it only moves rows already marked (the history).
    bool BustStepMarks = true;
    // The weekly scorer marks Busted on every row that played with a guess
    // over the Monday value, whatever MondayBustIfOver holds and whether or
    // not the week's games are all played (the history).
    bool MarkBustedWhenScored = false;
    // Over/under letters count only in games whose side is decided (against
    // the spread: a spread result; straight up: a score), week and season
    // (the all-picks report).
    bool OverUnderOnlyDecided = false;
    // The weekly scorer sets TiebreakerGuess and TiebreakerError on every
    // row, not only on the rows of members who played (the all-picks report).
    bool TiebreakerForEveryMember = false;
};

// The settings' texts as the engine reads them ("any other value" included).
SortKey WeeklySortKeyOf(const QString& weeklySort);   // "Wins", "Points", else WinPct
SortKey SeasonSortKeyOf(const QString& seasonSort);   // "Wins", "WinPct", else Points
WeeklyTiebreaker WeeklyTiebreakerOf(const QString& text);
SeasonTiebreaker SeasonTiebreakerOf(const QString& text);
TieRuleKind TieRuleOf(const QString& text);         // "Win", "Loss", "Tie", else Other

// Options from the start-up settings, the two sorts in use and the window's
// copy of [Options] "OverUnder".
ScoringOptions MakeScoringOptions(const StartupSettings& s, const QString& weeklySortInUse,
                                  const QString& seasonSortInUse, const QString& overUnderSetting);

// ---------------------------------------------------------------------------
// Work rows (recreated for every computation, never stored)

struct WeeklyStandingRow {
    int PlayerIndex = 0;        // index in Players
    int MemberIndex = 0;        // index among the members of the regular pool, roster order
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    int TiebreakerError = 0;
    int TiebreakerGuess = 0;
    float WinPct = 0;
    int Position = 0;           // 0 = none
    int PoolKind = 0;
    bool Played = false;
    bool Busted = false;
    // Last-game analysis
    int PickedTeam = 0;
    float BestIfPickWins = 0;
    bool AliveIfHomeWins = false, AliveIfAwayWins = false;
    bool RangeNeededIfHomeWins = false, RangeNeededIfAwayWins = false;
    int LowIfHomeWins = 0, HighIfHomeWins = 0, LowIfAwayWins = 0, HighIfAwayWins = 0;
    int ContestStatus = 0;      // 0 not in the contest, 1 contender, 2 out
    QString ResultText;
    int PossiblePoints = 0;
    int PointsRemaining = 0;
    // Per game slot: the side pick won (a push or tie counted as a win under
    // TieRule "Win" included), and the over/under pick won, as counted.
    std::array<bool, kGameSlots> PickWon{};
    std::array<bool, kGameSlots> OverUnderWon{};
};

struct SeasonWeekEntry {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    int TiebreakerError = 0;
    float WinPct = 0;
    bool Played = false;
    bool TiebreakerCounted = false;
};

struct SeasonStandingRow {
    int PlayerIndex = 0, MemberIndex = 0;
    std::array<SeasonWeekEntry, kWeekSlots> WeekEntries{};
    int GamesDecided = 0;
    int TotalWins = 0, TotalLosses = 0, TotalTies = 0;
    float TotalPointsWon = 0;
    int PoolKind = 0;
    int WeeksPlayed = 0;
    int TiebreakerWeeks = 0;
    float WinPct = 0;
    bool PlayedAny = false;
    int Position = 0;
    int TiebreakerSum = 0;
    float TiebreakerAverage = 0;
    int LastWeekPosition = 0;
    QString LastWeekText, ChangeText;
};

struct WeeklyStandings {
    QVector<WeeklyStandingRow> Rows;
    int PlayedCount = 0;      // members who played the week (every kind)
    int WeeklyPlayers = 0;    // of them, those whose PoolKind is not 2
};

struct SeasonStandings {
    QVector<SeasonStandingRow> Rows;
    int PlayedCount = 0;      // members who played in the range (every kind)
    int SeasonPlayers = 0;    // of them, those whose PoolKind is not 1
};

// ---------------------------------------------------------------------------
// Shared pieces

// The Monday value of a week slot (game slot 15): total points or winning
// margin; 0 while the game has no score.
int MondayValue(const SeasonSchedule& schedule, int weekSlot, MondayRule rule);

// Game slots of the week with both teams set and both scores 0.
int CountUnplayedGames(const SeasonSchedule& schedule, int weekSlot);

// (W + T / 2) / (W + L + T) * 100, 0 without results.
float WinningPercentage(int wins, int losses, int ties);

// ---------------------------------------------------------------------------
// Weekly half (weekSlot is 0-based: CurrentWeek - 1)

WeeklyStandings ScoreWeekAgainstSpread(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int weekSlot);
WeeklyStandings ScoreWeekStraightUp(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                    int playerCount, const ScoringOptions& options, int weekSlot);
// The scorer chosen by options.AgainstSpread.
WeeklyStandings ScoreWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                          int playerCount, const ScoringOptions& options, int weekSlot);

void ComputeWeeklyPercentages(QVector<WeeklyStandingRow>& rows);
// Tiebreakers, bust step, main key; then AssignWeeklyPositions.
void RankWeeklyStandings(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule, int weekSlot,
                         const ScoringOptions& options);
void AssignWeeklyPositions(QVector<WeeklyStandingRow>& rows, const ScoringOptions& options);
// Whether two weekly rows share a position.
bool WeeklyRowsTie(const WeeklyStandingRow& a, const WeeklyStandingRow& b, const ScoringOptions& options);

// Score, percentages, rank and positions of one week.
WeeklyStandings ComputeWeeklyStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int weekSlot);

// ---------------------------------------------------------------------------
// Season half (week slots first..last, both inclusive)

// Scores the range and totals it (WeeksPlayed, TiebreakerWeeks, totals,
// TiebreakerSum).
SeasonStandings ScoreSeasonAgainstSpread(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                         int playerCount, const ScoringOptions& options, int first, int last);
SeasonStandings ScoreSeasonStraightUp(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                      int playerCount, const ScoringOptions& options, int first, int last);
SeasonStandings ScoreSeason(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                            int playerCount, const ScoringOptions& options, int first, int last);

void ComputeSeasonPercentages(QVector<SeasonStandingRow>& rows);
void ComputeTiebreakerAverages(QVector<SeasonStandingRow>& rows);
bool SeasonGamesMinimumReached(const QVector<SeasonStandingRow>& rows, const ScoringOptions& options);
void RankSeasonStandings(QVector<SeasonStandingRow>& rows, const ScoringOptions& options);
void AssignSeasonPositions(QVector<SeasonStandingRow>& rows, const ScoringOptions& options);
bool SeasonRowsTie(const SeasonStandingRow& a, const SeasonStandingRow& b, const ScoringOptions& options);

// Score, totals, percentages, averages, rank and positions of a range.
SeasonStandings ComputeSeasonStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int first, int last);

// The previous week's positions of the season standings through
// options.CurrentWeek - 1, indexed by MemberIndex (all 0 when CurrentWeek is
// below 2).
QVector<int> BuildPreviousWeekPositions(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                        int playerCount, const ScoringOptions& options);
// "Last Wk" and "Change" of every row.
void ApplyLastWeekChange(QVector<SeasonStandingRow>& rows, const QVector<int>& previousPositions,
                         int currentWeek);

// Rows back in roster order (the "Names" order), positions and texts kept.
template <typename Row>
void SortRowsByRoster(QVector<Row>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.PlayerIndex < b.PlayerIndex; });
}
