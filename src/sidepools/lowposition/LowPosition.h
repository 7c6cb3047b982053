#pragma once
// The low-position-out pool: every week the members still in are ranked on
// that week's results alone, and once every game of the week has a score the
// members in the lowest positions drop out. The season is replayed from week
// 1 to find who dropped out when; the replay writes each member's week into
// the roster (and the player file) and keeps his weekly scores in
// LowPositionEntries for the printout and the page.
//
// Scoring and ranking are the pool's engine (PoolScoring, LastGame) with the
// options this pool departs by (LowPositionOptions).
#include "core/AppState.h"
#include "pool/PoolScoring.h"
#include "pool/StandingsText.h"

#include <QString>
#include <QVector>
#include <functional>

inline const QString kLowPositionSection = QStringLiteral("lowman");
inline const QString kBottomPlayersLine = QStringLiteral("Bottom Player(s)");
constexpr int kMaxDropCount = 25;

// The engine's options for this pool: the start-up settings, the sort in use
// and the window's copy of [Options] "OverUnder", with the pool's departures
// (members still in, every PoolKind ranked, positions from the first row with
// a pick, one contender clears the result texts).
ScoringOptions LowPositionOptions(const StartupSettings& s, const QString& weeklySortInUse,
                                  const QString& overUnder);

// One week's standings in display order.
struct LowPositionStandings {
    int Week = 1;                       // user week
    QVector<WeeklyStandingRow> Rows;    // ResultText holds the Needs/OR text
    int GamesLeft = 0;                  // games with both teams and no score
    bool ResultHeading = false;         // one contender left with one game to go
    int PickedCount = 0;                // members of the week with a pick
};

// Scores and ranks week `week` (1-based): positions, the Needs/OR texts when
// exactly one game is left and the sort is not "WinPct", then the roster
// order when byName (positions kept).
LowPositionStandings ComputeLowPositionWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                            int playerCount, const ScoringOptions& options, int week, bool byName,
                                            const QString* teamCityAbbrs);

// The heading of the standings frame.
QString LowPositionHeading(SortKey sort, bool tieColumn, int gamesLeft, bool resultHeading);
// One member's list line.
QString LowPositionListLine(const WeeklyStandingRow& row, const QString& playingName, const ScoringOptions& options);

// A list line and the member it stands for (-1: the "Bottom Player(s)" line).
struct LowPositionLine {
    QString Text;
    int PlayerIndex = -1;
};

// The list with the cut: every row, a "Bottom Player(s)" line after each
// row whose position equals the cut, and the members below it.
struct LowPositionListing {
    QVector<LowPositionLine> Lines;
    QVector<int> Dropping;   // indexes into Players of the rows below the cut
    int Alive = 0;           // members of the week
    int Remaining = 0;       // Alive - dropCount (may be 0 or negative)
};
LowPositionListing ListLowPositionWeek(const LowPositionStandings& week, const QVector<PlayerRecord>& players,
                                       const ScoringOptions& options, int dropCount);

// The value of the main column as shown: Wins for "Wins", else the "#0.0"
// text of PointsWon ("Points") or WinPct read back as a number.
float LowPositionWeekScore(const WeeklyStandingRow& row, SortKey sort);

// The pool's won, lost and tied sums over the week's members, averaged over
// those with a pick.
PoolTotalsText LowPositionTotals(const LowPositionStandings& week);

// Fresh entries in roster order, one per member with LowPositionMember = 1,
// each member set back to still in (LowPositionWeek 25).
QVector<LowPositionRecord> BuildLowPositionEntries(QVector<PlayerRecord>& players, int playerCount);

// What the window shows and the replay reads of it.
struct LowPositionView {
    QString OverUnder = QStringLiteral("0");   // the window's copy of [Options] "OverUnder"
    int DropCount = 0;
    bool ByName = false;
};

struct LowPositionReplayResult {
    LowPositionStandings Shown;     // the week the replay began on
    LowPositionListing Listing;
    StoreResult Saved;              // the first failed player-file save, if any
};

// Replays weeks 1 to CurrentWeek: rebuilds LowPositionEntries, sets every
// member still in, then scores, ranks and lists each week with CurrentWeek
// set to it; in a week whose games all have a score the members below the
// cut drop out (LowPositionWeek and EliminatedWeek = the week) and the
// player file is saved through save. WeekScores records every week.
// CurrentWeek ends as it began.
LowPositionReplayResult ReplayLowPositionSeason(AppState& s, const LowPositionView& view,
                                                const std::function<StoreResult(AppState&)>& save = SavePlayers);

// One week outside the replay (no elimination): scores, ranks, lists and
// records that week's WeekScores.
LowPositionReplayResult RecomputeLowPositionWeek(AppState& s, const LowPositionView& view);
