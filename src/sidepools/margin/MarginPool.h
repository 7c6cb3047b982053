#pragma once
// The margin pool's model: the scoring of the members' weekly picks by the
// winning and losing margins of the picked teams, the season totals and the
// ranking, the standings grid's cell texts, the list file "margin.txt" and
// the standings page "margin.htm". Everything here takes its inputs as
// arguments, so the standings are computed and written with no window shown.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QStringList>
#include <QVector>

class PageWriter;
struct AppState;

// The last week slot of the margin pool (week 17); the post-season never counts.
constexpr int kMarginLastWeekSlot = 16;

inline const QString kMarginListFileName = QStringLiteral("margin.txt");
inline const QString kMarginStandingsPageName = QStringLiteral("margin.htm");

// The result colours of the grid and the page.
inline const QString kMarginWinHtml = QStringLiteral("#00FFCC");
inline const QString kMarginLossHtml = QStringLiteral("#FF9999");

// The settings the scoring reads.
struct MarginRules {
    bool UseLines = false;      // judged against the point spread
    bool MissedWeeks = false;   // a completed week without a pick loses the week's largest margin
    bool NoDups = false;        // a duplicate pick loses the week's largest margin
    int StartWeek = 0;          // first pool week as a 0-based week slot
    int Override = 0;           // the manager's loss amount; 0 or less: none
};

MarginRules MarginRulesOf(const AppState& s, int marginOverride);

// The first and one-past-last week slot of the pool (an empty range when the
// start week lies after week 17).
int MarginFirstWeekSlot(int startWeek);
int MarginPoolWeekCount(int startWeek);

// The "Override" setting as a whole number: the number the text begins with
// (0 without one), rounded to a whole number, halves to even.
int MarginOverrideFromText(const QString& text);
// Reads [Margin] "Override" (default "0", at most 10 characters).
int ReadMarginOverride(const QString& iniPath);

// Scores every row for the pool weeks: Results, WeekMargins and Wins. Adds to
// what the rows hold, so the rows must be freshly built (BuildMarginList).
void ScoreMarginPool(QVector<MarginEntryRecord>& rows, const SeasonSchedule& schedule,
                     const MarginRules& rules);
// TotalMargin of every row: the sum of its pool weeks' margins.
void TotalMarginEntries(QVector<MarginEntryRecord>& rows, int startWeek);
// Ranks the rows: total descending, then wins descending, then as they were
// (roster order).
void SortMarginEntries(QVector<MarginEntryRecord>& rows);

// What the standings window's opening computes.
struct MarginStandings {
    QVector<MarginEntryRecord> Rows;   // ranked
    int Override = 0;
    QString Prize;                     // the prize's value as text ("0" for none)
};

// The whole opening computation on the shared state: reads "Override" and
// the prize, rebuilds s.MarginEntries, scores, totals and ranks them, sets
// s.MarginPrize, and returns the result. A pool without members gives no rows.
MarginStandings ComputeMarginStandings(AppState& s);

// ---------------------------------------------------------------------------
// The picks checks

// The trimmed names of the members with equal picks in two pool weeks, one
// per such pair of weeks (week slots j < k, startWeek <= j <= 15, k <= 16),
// in roster order.
QStringList MarginDuplicatePickNames(const QVector<PlayerRecord>& players, int playerCount, int startWeek);
// The trimmed names of the members without a pick in week slot weekSlot, in
// roster order.
QStringList MarginMissingPickNames(const QVector<PlayerRecord>& players, int playerCount, int startWeek,
                                   int weekSlot);

// ---------------------------------------------------------------------------
// The standings grid

enum class MarginCellResult { None = 0, Won = 1, Lost = 2 };

struct MarginGridCell {
    QString Text;   // two lines separated by "\n", or empty
    MarginCellResult Result = MarginCellResult::None;
};

struct MarginGridRow {
    QString PlayerText;                 // the name as stored, "\n", the total in brackets
    QVector<MarginGridCell> Weeks;      // one per pool week
    QString WinsText;
};

// Rows of the grid: fewer than 18 members give 18, else the members + 2.
int MarginGridRowCount(int members);
// Columns: Player, one per pool week, Wins.
int MarginGridColumnCount(int startWeek);
// "Player", "Wk6" .. "Wk17", "Wins".
QStringList MarginGridHeadings(int startWeek);
// "(+12.5)", "(0)", "(-3)".
QString MarginTotalText(float total);
QVector<MarginGridRow> MarginGridRows(const QVector<MarginEntryRecord>& rows,
                                      const QVector<PlayerRecord>& players,
                                      const TeamNameTables& teams, int startWeek);

// ---------------------------------------------------------------------------
// The list file

// One line per member and week slot from the start week to currentWeek - 1:
// the trimmed playing name, a comma and the trimmed location of the pick.
QStringList MarginListLines(const QVector<MarginEntryRecord>& rows, const QVector<PlayerRecord>& players,
                            const TeamNameTables& teams, int startWeek, int currentWeek);
// "margin.txt" in the program folder.
QString MarginListFilePath();
StoreResult WriteMarginListFile(const AppState& s, const MarginStandings& standings);

// ---------------------------------------------------------------------------
// The page

// The lines of "margin.htm".
void WriteMarginStandingsPage(PageWriter& page, const AppState& s, const MarginStandings& standings);
// Writes "margin.htm" into the web folder; path receives the page's path.
StoreResult SaveMarginStandingsPage(const AppState& s, const MarginStandings& standings, QString* path = nullptr);
