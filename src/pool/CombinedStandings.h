#pragma once
// The combined standings: every member's result of one week beside the
// member's totals over a range of weeks that ends with that week, ranked by
// the week ("One Week") or by the range ("Season Totals"), and the texts of
// its list, text file, clipboard, printout and page "combined.htm".
//
// Scoring and ranking are the pool's scoring engine (PoolScoring.h) with the
// two options the combined standings ask for (CombinedScoringOptions): the
// range tiebreaker counts every week the member picked in, and, straight up,
// over/under letters count on all sixteen game slots.
#include "core/PageHelpers.h"
#include "core/Settings.h"
#include "pool/PoolScoring.h"
#include "pool/StandingsText.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct CombinedStandingsRecord {
    int PlayerIndex = 0;            // index in Players
    int MemberIndex = 0;            // index among the members of the regular pool, roster order
    int PoolKind = 0;               // 0 both pools, 1 weekly only, 2 season only
    int WeekWins = 0, WeekLosses = 0, WeekTies = 0;
    int RangeGamesDecided = 0;      // decided side picks in the range (minimum games)
    int RangeWins = 0, RangeLosses = 0, RangeTies = 0;
    float RangeTiebreakerSum = 0;
    float WeekPointsWon = 0;
    float RangePointsWon = 0;
    int WeekTiebreakerGuess = 0;
    int WeekTiebreakerError = 0;
    float WeekWinPct = 0;
    float RangeWinPct = 0;
    int WeekPosition = 0;           // 0 = none
    int RangePosition = 0;          // 0 = none
    bool PlayedWeek = false;        // picked at least one game of the week
    bool PlayedRange = false;       // picked at least one game in the range
    bool Busted = false;            // the week's guess is over the Monday value
    float RangeTiebreakerAverage = 0;
    int RangeWeeksPlayed = 0;       // weeks of the range with a pick (minimum weeks)
};

enum class CombinedView { OneWeek, SeasonTotals };

struct CombinedStandings {
    QVector<CombinedStandingsRecord> Records;   // roster order when computed
    int PlayedWeekCount = 0;     // members who picked in the week (every kind)
    int PlayedRangeCount = 0;    // members who picked in the range (every kind)
    int MondayValue = 0;         // of the week
};

// The engine's options with the two departures of the combined standings.
ScoringOptions CombinedScoringOptions(ScoringOptions options);

// Scores the week endWeek and the range startWeek..endWeek (user weeks,
// 1-based; a start after the end scores no week) into one record per member
// of the regular pool, in roster order, without ranking.
CombinedStandings ComputeCombinedStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                           int playerCount, const ScoringOptions& options, int startWeek,
                                           int endWeek);

// Week ranking (the weekly order and positions of the engine on the week
// fields) and range ranking (the season order, minimum rule and positions on
// the range fields). Both start from the records' current order.
void RankCombinedByWeek(QVector<CombinedStandingsRecord>& records, const SeasonSchedule& schedule, int endWeek,
                        const ScoringOptions& options);
void RankCombinedByRange(QVector<CombinedStandingsRecord>& records, int endWeek, const ScoringOptions& options);
// The ranking of a view: One Week ranks the range, then the week (equal week
// results stay in range order); Season Totals the week, then the range.
void RankCombined(QVector<CombinedStandingsRecord>& records, CombinedView view, const SeasonSchedule& schedule,
                  int endWeek, const ScoringOptions& options);

// Whether a record is listed in a view: with showAll every record; otherwise
// One Week the members who are not season-only and picked in the week,
// Season Totals those who are not weekly-only and picked in the range.
bool CombinedRecordListed(const CombinedStandingsRecord& r, CombinedView view, bool showAll);

// ---------------------------------------------------------------------------
// Texts

// The column heading of a view by tie rule and the two sorts in use.
QString CombinedHeading(CombinedView view, const ScoringOptions& options);
// One list line; escapeName writes the padded name HTML-escaped (pages).
QString CombinedLine(const CombinedStandingsRecord& r, const QString& playingName, CombinedView view,
                     const ScoringOptions& options, bool escapeName = false);
QVector<StandingsLine> CombinedListLines(const QVector<CombinedStandingsRecord>& records,
                                         const QVector<PlayerRecord>& players, CombinedView view, bool showAll,
                                         const ScoringOptions& options, bool escapeNames = false);

// The rule lines the outputs share. minimum is empty unless the view is
// Season Totals and a minimum rule is set.
struct CombinedRuleLines {
    QString title, sort, primary, secondary, spreads, minimum;
};
// weeklySortInUse / seasonSortInUse are the shared texts ("Wins", "Points",
// "WinPct"); printout gives the printout's form of the season title.
CombinedRuleLines MakeCombinedRuleLines(const StartupSettings& s, CombinedView view,
                                        const QString& weeklySortInUse, const QString& seasonSortInUse,
                                        int startWeek, int week, bool printout = false);

// "Combined" & week & ".txt"
QString CombinedTextFileName(int week);
inline const QString kCombinedPageName = QStringLiteral("combined.htm");

// The rule lines in the order of the text file and the clipboard (title,
// sort, primary, secondary, point spreads, the minimum line when there is
// one), for StandingsTextFileLines and StandingsClipboardText.
QStringList CombinedRuleLineList(const CombinedRuleLines& rules);

// The page "combined.htm" (lines are already escaped).
void WriteCombinedPage(PageWriter& page, const StartupSettings& s, const CombinedRuleLines& rules,
                       bool overUnderPlaying, const QString& heading, const QStringList& lines);

// The six texts of the pool sorts window: weekly sort, weekly first and
// second tiebreaker, season sort, season first and second tiebreaker.
QStringList PoolSortsTexts(const StartupSettings& s, const QString& weeklySortInUse,
                           const QString& seasonSortInUse);
