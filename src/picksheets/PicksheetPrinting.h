#pragma once
// Drawing steps the printed picksheet layouts share.
#include "picksheets/PrintedPicksheets.h"
#include "platform/Printout.h"

#include <functional>

namespace picksheet_print {

inline const QString kFont = QStringLiteral("Times New Roman");
inline const QString kFiveHigh5Blanks =
    QStringLiteral("_______________     _______________     _______________     _______________     _______________");

// Prints text centred on the x centre and ends the line.
void PrintCentredOn(platform::Printout& p, const QString& text, double centre);
// Prints text so that it ends at x, on the same line.
void PrintEndingAt(platform::Printout& p, const QString& text, double x);
// A team's label at the current position, then its record in recordSize,
// 50 twips lower (lowered = false: on the label's own line), the position
// and size restored afterwards.
void PrintTeam(platform::Printout& p, const PicksheetContent& c, int team, bool capitals, RecordGap gap,
               double recordSize, bool lowered = true);
// The line ("#0.0") with the end of its whole part at x, on the same line.
void PrintLineAnchored(platform::Printout& p, float line, double x);
// The head of a compact or tear-off sheet: "Player Sheet For " and the name
// (or blank) at x, y in 12 point, an empty line, "NFL Schedule:  Week " and
// the week in 14 point, weight 600, centred on centre, an empty line in 14
// point, weight 400.
void PrintSmallSheetHead(platform::Printout& p, int week, const QString& name, const QString& blank, double x,
                         double y, double centre);
// The non-empty comment lines among the first count, each centred on centre.
void PrintCommentLines(platform::Printout& p, const QStringList& lines, int count, double centre);
// An empty line, "Monday Nite Game" underlined and centred on centre, an
// empty line: what comes before the Monday-night game's row.
void PrintMondayHeading(platform::Printout& p, double centre);
// Draws each sheet with drawSheet, a new page between sheets, then ends the
// document; stops at the first printer error.
platform::PrintResult PrintSheetsOnePerPage(platform::Printout& p, const QStringList& sheetNames,
                                            const std::function<void(const QString& name)>& drawSheet);
// text at x (the Monday line's left edge) when x >= 0, else centred on
// centre; the line ends.
void PrintAtEdgeOrCentred(platform::Printout& p, const QString& text, double x, double centre);
// With the Monday tiebreaker, an empty line and the Monday line centred on
// centre; then for each side pool played an empty line and its blank
// ("Survivor : ", "Survivor II : ", "Margin : ") at the Monday line's left
// edge, or centred without one. Returns that edge, or -1.
double PrintMondayAndPoolLines(platform::Printout& p, const PicksheetContent& c, double centre);
// "High 5 Picks" underlined at x (centred on centre when x < 0), an empty
// line at x 100 in 10 point, the five blanks at x 1200; then 12 point.
void PrintHigh5Block(platform::Printout& p, double x, double centre);

} // namespace picksheet_print
