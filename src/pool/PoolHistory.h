#pragma once
// The pool history: every member's results week by week from week 1 through
// a selected week, with each week's place in the weekly pool and the place in
// the season pool as it stood after that week; and the page "history.htm".
//
// Scoring and ranking are the pool's scoring engine (PoolScoring.h) with the
// history's own options (HistoryScoringOptions): no over/under letters, the
// Monday difference and the bust mark of every week with a pick, and a bust
// step that only moves the rows so marked.
#include "core/PageHelpers.h"
#include "core/Settings.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

constexpr int kHistoryWeekSlots = 23;

struct HistoryWeekRecord {
    int WeekWins = 0, WeekLosses = 0, WeekTies = 0;
    float WeekPointsWon = 0;
    int WeekGamesDecided = 0;               // decided side picks of the week
    int TotalWins = 0, TotalLosses = 0, TotalTies = 0;   // season results after this week
    float TotalPointsWon = 0;
    float WeekWinPct = 0;
    float TotalWinPct = 0;
    int SeasonPlace = 0;                    // after this week, 0 = none
    int WeeklyPlace = 0;                    // in this week, 0 = none
    int TiebreakerSum = 0;                  // SeasonTiebreakerSum after this week
    int WeekTiebreakerError = 0;            // |guess - Monday value|, 0 without picks
    bool PlayedWeek = false;
    bool Busted = false;                    // the week's guess is over the Monday value
};

struct HistoryRecord {
    int PlayerIndex = 0;                    // index in Players
    std::array<HistoryWeekRecord, kHistoryWeekSlots> Weeks{};   // slot w - 1 for week w
    int SeasonGamesDecided = 0;             // through the selected week
    int SeasonWins = 0, SeasonLosses = 0, SeasonTies = 0;
    float SeasonPointsWon = 0;
    int SeasonTiebreakerSum = 0;
    int WeeksPlayed = 0;                    // weeks with at least one pick
    int PoolKind = 0;                       // 0 both pools, 1 weekly only, 2 season only
    float TiebreakerAverage = 0;            // SeasonTiebreakerSum / WeeksPlayed
    float SeasonWinPct = 0;                 // set by the sort by totals
};

enum class HistoryView { Weekly, Season };

// The history's options: the start-up settings with WeeklySortOrder and
// SeasonSortOrder as the sorts, and the history's departures from the
// standings' own rules. currentWeek is the selected week.
ScoringOptions HistoryScoringOptions(const StartupSettings& s, int selectedWeek);

// One record per player of players[0..playerCount-1], roster order, scored
// for weeks 1..selectedWeek (members of a side pool only stay zero), not
// ranked.
QVector<HistoryRecord> ComputePoolHistory(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                          int playerCount, const ScoringOptions& options, int selectedWeek);

// Weekly places: week by week, the weekly order and positions of the engine
// on that week's values, from the records' current order; afterwards, with
// sortByTotals, the records in the order of their season totals.
void RankHistoryWeekly(QVector<HistoryRecord>& records, const SeasonSchedule& schedule, int selectedWeek,
                       const ScoringOptions& options, bool sortByTotals);
// Season places: week by week, the season order and positions of the engine
// on the totals after that week (the tiebreaker average and the minimum
// rule's counts are those through the selected week).
void RankHistorySeason(QVector<HistoryRecord>& records, int selectedWeek, const ScoringOptions& options);

// Whether a record has a row in a view: members of a side pool only never;
// the weekly view leaves out season-only members, the season view
// weekly-only members.
bool HistoryRowShown(const HistoryRecord& r, const QVector<PlayerRecord>& players, HistoryView view);

// Place colour of a week's cell: 1, 2 or 3 for first, second or third place,
// 0 for none. Weekly: the week's place (first only with a win that week).
// Season: the season place after the week, only with a season win.
int HistoryPlaceShown(const HistoryRecord& r, int week, HistoryView view);
// The place colours as page colours ("#00FF99", "#FFFF80", "#FF9999"); white
// ("#FFFFFF") for 0.
QString HistoryPlaceColorHtml(int place);
// The place colours as colour numbers (red in the lowest byte).
quint32 HistoryPlaceColor(int place);

// The value of a week's cell: the week's result (weekly) or the season
// total after the week (season), points or wins by byPoints.
QString HistoryWeekValue(const HistoryRecord& r, int week, HistoryView view, bool byPoints);
// Column 0: season points or wins.
QString HistoryTotalValue(const HistoryRecord& r, bool byPoints);

// Grid size: columns 19 or selected week + 2, rows 17 or members + 1.
int HistoryGridColumns(int selectedWeek);
int HistoryGridRows(int regularPoolCount);

inline const QString kHistoryPageName = QStringLiteral("history.htm");

// The page. records are taken as the window holds them; weeklyRanked says
// whether they are in the weekly ranking already (the weekly view). The
// weekly ranking (with sortByTotals) and, unless excludeSeason, the season
// ranking are run on copies.
void WriteHistoryPage(PageWriter& page, const StartupSettings& s, QVector<HistoryRecord> records,
                      bool weeklyRanked, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                      int selectedWeek, bool sortByTotals, bool excludeSeason);
