#pragma once
// The fixed-width texts of the weekly and season standings: column headings,
// list lines, pool totals, the tiebreaker captions and the rule lines the
// outputs share, and the lines of the weekly winners page.
#include "core/Settings.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>

// text right-aligned in width (a longer text is kept whole).
QString RightAligned(const QString& text, int width);

// One line of a standings list and the member it stands for.
struct StandingsLine {
    QString text;
    int memberIndex = 0;      // the row's MemberIndex (the list item's data)
    int rowIndex = 0;         // index of the row in the sorted rows
};

struct PoolTotalsText {
    QString wins, losses, ties;              // sums
    QString avgWins, avgLosses, avgTies;     // "#0.00"
};

// ---------------------------------------------------------------------------
// Weekly standings

// The list heading by sort, tie rule and the week's unplayed games; with
// resultHeading the "Result" heading of a week that one member can no
// longer lose.
QString WeeklyHeading(SortKey sort, bool tieColumn, int unplayedGames, bool resultHeading);

// One list line. showAll marks season-only members "S" and non-players "X".
QString WeeklyListLine(const WeeklyStandingRow& row, const QString& playingName, bool showAll,
                       const ScoringOptions& options);
// The lines of the listed rows in their order: every row with showAll,
// otherwise the rows that played and are not season-only.
QVector<StandingsLine> WeeklyListLines(const QVector<WeeklyStandingRow>& rows, const QVector<PlayerRecord>& players,
                                       bool showAll, const ScoringOptions& options);

// Sums over every row (showAll) or the rows that are not season-only;
// averages over divisor ("0.00" when it is 0).
PoolTotalsText WeeklyPoolTotals(const QVector<WeeklyStandingRow>& rows, bool showAll, int divisor);

// "1st Tiebreaker: ..." / "2nd Tiebreaker: ..." captions.
QString WeeklyTiebreakerCaption(bool first, const QString& tiebreaker, const QString& mondayPointsRule);

// The five rule lines of the outputs: "Player Standings:   Week n",
// "Standings Determined By: ...", the two tiebreakers, the point spreads.
QStringList WeeklyRuleLines(const StartupSettings& s, const QString& weeklySortInUse, int week);
// The printout's short tiebreaker forms ("Primary TB: ...").
QString WeeklyPrintTiebreaker(bool first, const QString& tiebreaker, const QString& mondayPointsRule);
// prefix and a weekly tiebreaker as the rule lines name it ("Monday Night
// Winning Margin" / "Monday Night Total Points", "Wins", "Not Used").
QString WeeklyTiebreakerText(const QString& prefix, const QString& tiebreaker, const QString& mondayPointsRule);
QString PointSpreadsLine(const StartupSettings& s);

// ---------------------------------------------------------------------------
// Weekly winners page

// Column heading by tie rule and weekly sort setting; onOK selects the
// spacing used when the page is rewritten from the OK button.
QString WeeklyWinnersHeading(bool tieColumn, bool byPoints, bool onOK);

struct WeeklyWinnerEntry {
    int week = 0;             // 1-based
    QString playingName;      // 18 characters as stored
    int wins = 0, losses = 0, ties = 0;
    QString percentage;       // rounded to one decimal, as text
    int tiebreakerError = 0;
    float pointsWon = 0;
};
// The page line of one winner; the name is escaped after its padding.
QString WeeklyWinnerLine(const WeeklyWinnerEntry& e, bool tieColumn, bool byPoints, bool onOK,
                         bool usingMondayTiebreaker);

// The work file's record of one winner: comma-separated, the name and the
// percentage in double quotes with a quote inside written twice, so that a
// comma or a line break inside them is kept.
QString WeeklyWinnerRecord(const WeeklyWinnerEntry& e);
// Reads one record written by WeeklyWinnerRecord; false when it is not one.
bool ParseWeeklyWinnerRecord(const QString& record, WeeklyWinnerEntry& e);
// The whole work file: one record per winner, each ended by CR LF.
QString WeeklyWinnerFileText(const QVector<WeeklyWinnerEntry>& winners);
// Reads the work file back: every record, also one whose quoted name holds
// a line break; a damaged record is skipped.
QVector<WeeklyWinnerEntry> ParseWeeklyWinnerFile(const QString& text);

// ---------------------------------------------------------------------------
// Season standings

struct SeasonColumns {
    bool ties = false;        // TieRule "Tie"
    bool points = false;      // SeasonSortOrder or SeasonSortInUse "Points"
    bool mondayAverage = true;
    bool weeks = true;
    bool games = true;
};

QString SeasonHeading(const SeasonColumns& c);
QString SeasonListLine(const SeasonStandingRow& row, const QString& playingName, bool showAll,
                       const SeasonColumns& c, const ScoringOptions& options);
// Every row with showAll, otherwise the rows that played in the range and
// are not weekly-only.
QVector<StandingsLine> SeasonListLines(const QVector<SeasonStandingRow>& rows, const QVector<PlayerRecord>& players,
                                       bool showAll, const SeasonColumns& c, const ScoringOptions& options);
// Sums over every row (showAll) or the rows that are not weekly-only.
PoolTotalsText SeasonPoolTotals(const QVector<SeasonStandingRow>& rows, bool showAll, int divisor);

QString SeasonTiebreakerCaption(bool first, const QString& tiebreaker);
// "Season Standings:   Week n", "Standings Determined By: ...", the two
// tiebreakers, the point spreads.
QStringList SeasonRuleLines(const StartupSettings& s, const QString& seasonSortInUse, int week);
QString SeasonPrintTiebreaker(bool first, const QString& tiebreaker);
// prefix and a season tiebreaker as the rule lines name it ("Avg MN Diff.",
// "Wins", "Win Pct.", "Not Used").
QString SeasonTiebreakerText(const QString& prefix, const QString& tiebreaker);
