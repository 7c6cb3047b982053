#pragma once
// The survivor standings: each member's result of every week (win, loss or
// none), the counts of wins and losses, the week in which the member went
// out, and the standings order. Pure functions over the season, the roster
// and the pool's rules; the AppState forms put the results into the pool's
// shared work rows, where the reminders read them.
#include "core/AppState.h"

struct SurvivorInstance;

// The rules of a pool, as its settings give them.
struct SurvivorRules {
    int losses = 2;           // losses at which a member is out
    int startWeek = 0;        // first week slot that counts
    bool useLines = false;    // judged against the spread
    bool loserPool = false;   // the member must pick a losing team
    bool missedWeeks = true;  // a week without a pick is a loss once every game has a score
    bool tieGames = false;    // a tie (a push against the spread) is a loss for either team
    bool noDups = true;       // a team picked again costs a loss per earlier use
};

SurvivorRules SurvivorRulesOf(const StartupSettings& s, SurvivorPool pool);

constexpr int kSurvivorLastWeekSlot = 20;
constexpr quint8 kSurvivorWin = 1, kSurvivorLoss = 2;

// Outcome of one pick in one played game.
enum class PickOutcome { None, Win, Loss };
PickOutcome JudgeSurvivorPick(const GameRecord& game, int pick, const SurvivorRules& rules);

// Fills Results, Wins, Losses and EliminatedWeek of fresh rows (as the list
// builder leaves them) and lowers remaining by one for each member put out.
void ScoreSurvivorPool(QVector<SurvivorEntryRecord>& rows, int& remaining, const SeasonSchedule& schedule,
                       const SurvivorRules& rules);
// The loss-only pass: Losses and EliminatedWeek from the games and the
// missed-week rule alone; no results, no wins, no duplicate rule.
void CountSurvivorLosses(QVector<SurvivorEntryRecord>& rows, const SeasonSchedule& schedule,
                         const SurvivorRules& rules);
// Standings order: three stable passes, by Wins descending, by Losses
// ascending, by EliminatedWeek descending.
void SortSurvivorEntries(QVector<SurvivorEntryRecord>& rows);

struct SurvivorStandings {
    QVector<SurvivorEntryRecord> rows;   // standings order
    int remaining = 0;
    int entryCount() const { return int(rows.size()); }
};

// The list build, the scoring and the sort.
SurvivorStandings ComputeSurvivorStandings(const QVector<PlayerRecord>& players, int playerCount,
                                           SurvivorPool pool, const SeasonSchedule& schedule,
                                           const SurvivorRules& rules);

// The pool's work rows of s computed afresh from s (rows, count of those
// still in), and the pool's list file rewritten. Returns the list file's
// write result.
StoreResult ComputeSurvivorStandings(AppState& s, SurvivorPool pool);

// ---- List file ("survivor.txt" / "survivor2.txt") -----------------------
// For each row in order and each week slot from the start week to
// currentWeek - 1: "name,location,eliminatedWeek", name and location trimmed.
QStringList SurvivorListLines(const QVector<SurvivorEntryRecord>& rows, const QVector<PlayerRecord>& players,
                              const TeamNameTables& teams, int startWeek, int currentWeek);
// Full path of the pool's list file in the program folder.
QString SurvivorListFilePath(SurvivorPool pool);
StoreResult WriteSurvivorList(const AppState& s, SurvivorPool pool);

// Team text of a code, empty outside the tables.
QString TeamTextOf(const QString (&table)[kTeamTextCodes], int code);
