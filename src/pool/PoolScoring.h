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
//
// The pick rules underneath (IsRegularPoolMember, IsGameDecided, ScorePick,
// ScoreOverUnder, MondayTarget, WinPercentage, PickTally, ScoreMemberWeek)
// and the ranking blocks (KeyChainSort, AssignCompetitionPositions) are
// public: the analyses and the side pools score and rank through them and
// keep no copies of their own.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "pool/PicksModel.h"   // RegularPoolMembers: the rows follow those members

#include <QString>
#include <QVector>
#include <algorithm>
#include <array>
#include <vector>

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

// Who the weekly scorer takes as the members of a week.
enum class WeeklyMembers {
    RegularPool,        // members for whom IsRegularPoolMember holds
    LowPositionAlive,   // LowPositionMember = 1 and LowPositionWeek not below the week (no regular-pool test)
};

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
    // The bust step of MondayBustIfOver runs while games of the week are
    // still unplayed too, measuring the guesses against the Monday value as
    // it stands (0 before the Monday game has a score) (the top-ten sheet).
    bool BustStepWhileGamesUnplayed = false;
    // The members the weekly scorer takes (the low-position-out pool).
    WeeklyMembers Members = WeeklyMembers::RegularPool;
    // Positions and the last-game analysis take rows of every PoolKind, not
    // only those that are not season-only (the low-position-out pool).
    bool RankEveryPoolKind = false;
    // Weekly positions begin at the first row with a pick and every later row
    // is counted, picked or not, whatever its kind (the low-position-out and
    // bracket pools).
    bool PositionEveryRowAfterFirstPick = false;
    // With exactly one contender left by the last-game analysis every result
    // text is emptied instead of "Winner" and "**  " (the low-position-out pool).
    bool SingleContenderClearsTexts = false;
    // The week slot whose games decide whether the bust step runs (all of
    // them with a score); -1 for the week being ranked (the bracket pool
    // asks for the current week's, whichever week it ranks).
    int BustStepWeekSlot = -1;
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
// Pick rules shared by every scorer: the standings here, the analyses and the
// side pools all judge a pick, a Monday guess and a percentage through these.

// False for a member of the survivor, survivor II or margin pool only (any of
// the three memberships is 2): such members take no part in the regular
// pool's weekly and season figures.
inline bool IsRegularPoolMember(const PlayerRecord& p) { return p.InRegularPool(); }

// Whether a game has a result. Against the spread: a spread result (not 55).
// Straight up: a score (a 0-0 game never counts).
bool IsGameDecided(const GameRecord& g, bool againstSpread);

enum class PickResult { None, Undecided, Win, Loss, Tie };

struct PickScore {
    PickResult Result = PickResult::None;
    float Points = 0;   // a win the pick's points, a tie half of them, else 0
};

// One member's pick of one game (week slot, game slot). None without a pick;
// Undecided while the game has no result; else win or loss, and a tied game
// or a push as the tie rule says ("Win", "Loss", anything else a tie).
PickScore ScorePick(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot, int gameSlot,
                    bool againstSpread, TieRuleKind tieRule);

enum class OverUnderOutcome { None, Win, Loss };

// The member's over/under letter of a picked game against the game's letters:
// equal to OverUnderWinner a win, to OverUnderLoser a loss. No pick, a blank
// letter or a game whose letters do not match count nothing. Undecided games
// are judged too; whether a scorer counts over/under at all is its own choice.
OverUnderOutcome ScoreOverUnder(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot,
                                int gameSlot);

// The figure Monday-night guesses are measured against (game slot 15 of the
// week): total points or winning margin; 0 while the game has no score.
int MondayTarget(const SeasonSchedule& schedule, int weekSlot, MondayRule rule);
inline int MondayValue(const SeasonSchedule& schedule, int weekSlot, MondayRule rule)   // older name
{
    return MondayTarget(schedule, weekSlot, rule);
}

// Game slots of the week with both teams set and both scores 0.
int CountUnplayedGames(const SeasonSchedule& schedule, int weekSlot);

// (W + T / 2) / (W + L + T) * 100 in single precision; 0 without results.
float WinPercentage(int wins, int losses, int ties);
inline float WinningPercentage(int wins, int losses, int ties)   // older name
{
    return WinPercentage(wins, losses, ties);
}

// A member's counts over the weeks a scorer covers. Each analysis keeps one
// inside its own work row.
struct PickTally {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    int MondayGames = 0;            // Monday-night judgements added
    int TiebreakerErrorTotal = 0;   // sum of those judgements' errors
    float WinPct = 0;
    float TiebreakerAverage = 0;
};

// Adds a pick's result and points (None and Undecided add nothing).
template <typename Tally>
void AddPickScore(Tally& t, const PickScore& s)
{
    switch (s.Result) {
    case PickResult::Win: ++t.Wins; break;
    case PickResult::Loss: ++t.Losses; break;
    case PickResult::Tie: ++t.Ties; break;
    case PickResult::None:
    case PickResult::Undecided: return;
    }
    t.PointsWon += s.Points;
}

// Adds an over/under result to the same wins and losses (no points).
template <typename Tally>
void AddOverUnderOutcome(Tally& t, OverUnderOutcome o)
{
    if (o == OverUnderOutcome::Win)
        ++t.Wins;
    else if (o == OverUnderOutcome::Loss)
        ++t.Losses;
}

// TiebreakerErrorTotal / MondayGames when the Monday tiebreaker is in use and
// there is a judgement; else 0 (shown as "N/A").
float TiebreakerAverageOf(int errorTotal, int mondayGames, bool usingMondayTiebreaker);

// Sets WinPct and TiebreakerAverage from the counts.
void FinishTally(PickTally& t, bool usingMondayTiebreaker);

// One member's week: every game slot judged by ScorePick, over/under letters
// (only when options.OverUnderPlaying) before the decided test, and the
// Monday guess of a member who picked anything.
struct WeekTally {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    float WinPct = 0;
    bool PickedThisWeek = false;
    int TiebreakerGuess = 0;
    int TiebreakerError = 0;   // against MondayTarget, also while the game is unplayed
    bool Bust = false;         // MondayBustIfOver and the guess above the target
};

WeekTally ScoreMemberWeek(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot,
                          const ScoringOptions& options);

// ---------------------------------------------------------------------------
// Ranking: chains of stable sorts and competition positions

// A ranking built as a chain of stable sorts, least significant key first:
// the key sorted last decides, earlier keys break its ties, and the order the
// rows had before the chain breaks the rest. Each sort gives the order that
// repeated passes of adjacent swaps on a strict comparison would give,
// without their quadratic cost. The sorts work on row numbers; applyTo puts
// the rows in the final order once.
//
//     KeyChainSort chain(rows);
//     chain.by([](const Row& a, const Row& b) { return a.TiebreakerError < b.TiebreakerError; });
//     chain.by([](const Row& a, const Row& b) { return a.Wins > b.Wins; });
//     chain.applyTo(rows);
template <typename Rows>
class KeyChainSort {
public:
    using Row = typename Rows::value_type;

    explicit KeyChainSort(const Rows& rows) : m_rows(rows), m_order(std::size_t(rows.size()))
    {
        for (std::size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = int(i);
    }
    // One stable sort; before(a, b) is true when a must go in front of b.
    template <typename Before>
    KeyChainSort& by(Before before)
    {
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return before(m_rows[a], m_rows[b]); });
        return *this;
    }
    // The stable "move behind" step: rows for which stayInFront is false go
    // behind the others, each group keeping its order.
    template <typename Pred>
    KeyChainSort& moveBehind(Pred stayInFront)
    {
        std::stable_partition(m_order.begin(), m_order.end(), [&](int i) { return stayInFront(m_rows[i]); });
        return *this;
    }
    // Row numbers in ranked order.
    const std::vector<int>& order() const { return m_order; }
    void applyTo(Rows& rows) const
    {
        Rows sorted;
        sorted.reserve(rows.size());
        for (int i : m_order)
            sorted.push_back(std::move(rows[i]));
        rows = std::move(sorted);
    }

private:
    const Rows& m_rows;
    std::vector<int> m_order;
};

// Competition positions (1, 2, 2, 4) over rows already in ranked order. Rows
// for which ranked() is false get 0 and are stepped over; the first ranked
// row gets 1, every further one the position of the ranked row before it when
// tie(before, row) holds, else its count among the ranked rows.
template <typename Rows, typename Ranked, typename Tie>
void AssignCompetitionPositions(Rows& rows, Ranked ranked, Tie tie)
{
    int previous = -1;
    int counter = 2;
    for (int i = 0; i < int(rows.size()); ++i) {
        auto& row = rows[i];
        if (!ranked(row)) {
            row.Position = 0;
            continue;
        }
        if (previous < 0) {
            row.Position = 1;
        } else {
            row.Position = tie(rows[previous], row) ? rows[previous].Position : counter;
            ++counter;
        }
        previous = i;
    }
}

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
