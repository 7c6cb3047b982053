/*
 * Drawing steps shared by the printed picksheet layouts. Each one works from the printout's
 * current position and font. PrintSheetsOnePerPage drives the pages and stops at the first printer
 * failure. PrintMondayAndPoolLines returns the Monday line's left edge, or -1.
 * PrintAtEdgeOrCentred and PrintHigh5Block then take that value to align later lines or, at -1,
 * centre them.
 */
#include "picksheets/PicksheetPrinting.h"

namespace picksheet_print {

void PrintCentredOn(platform::Printout& p, const QString& text, double centre)
{
    p.SetCurrentX(centre - p.TextWidth(text) / 2);
    p.Print(text);
}

void PrintEndingAt(platform::Printout& p, const QString& text, double x)
{
    p.SetCurrentX(x - p.TextWidth(text));
    p.PrintInline(text);
}

// The caller's font size and y are saved and restored, so the next text stays on the label's
// baseline. The team is clamped to 0..kTeamCodeCount before indexing records, so an out-of-range
// team reads an end entry instead of going past the table.
void PrintTeam(platform::Printout& p, const PicksheetContent& c, int team, bool capitals, RecordGap gap,
               double recordSize, bool lowered)
{
    p.PrintInline(RowLabel(c.labels, team, capitals));
    const double size = p.FontSize();
    p.SetFontSize(recordSize);
    const double y = p.CurrentY();
    if (lowered)
        p.SetCurrentY(y + 50);
    p.PrintInline(TeamRecordText(c.records[std::clamp(team, 0, kTeamCodeCount)], gap));
    p.SetCurrentY(y);
    p.SetFontSize(size);
}

// Only the width of the whole part is subtracted. Lines therefore align on the end of their whole
// part, with any fraction running to the right of x.
void PrintLineAnchored(platform::Printout& p, float line, double x)
{
    p.SetCurrentX(x - p.TextWidth(LineWholePart(line)));
    p.PrintInline(LineText(line));
}

void PrintSmallSheetHead(platform::Printout& p, int week, const QString& name, const QString& blank, double x,
                         double y, double centre)
{
    p.SetFontName(kFont);
    p.SetFontUnderline(false);
    p.SetFontSize(12);
    p.SetFontWeight(400);
    p.SetCurrentXY(x, y);
    p.Print(QStringLiteral("Player Sheet For ") + (name.isEmpty() ? blank : name));
    p.Print();
    p.SetFontSize(14);
    p.SetFontWeight(600);
    PrintCentredOn(p, QStringLiteral("NFL Schedule:  Week ") + QString::number(week), centre);
    p.SetFontWeight(400);
    p.Print();
}

void PrintCommentLines(platform::Printout& p, const QStringList& lines, int count, double centre)
{
    // The count is capped at the list size. Empty lines are skipped and leave no gap.
    for (int j = 0; j < std::min<int>(count, lines.size()); ++j)
        if (!lines[j].isEmpty())
            PrintCentredOn(p, lines[j], centre);
}

void PrintMondayHeading(platform::Printout& p, double centre)
{
    p.Print();
    p.SetFontUnderline(true);
    PrintCentredOn(p, QStringLiteral("Monday Nite Game"), centre);
    p.SetFontUnderline(false);
    p.Print();
}

// A new page is started only between sheets. An empty name list goes straight to EndDoc. A failure
// during a sheet returns its result at once, so EndDoc is not reached.
platform::PrintResult PrintSheetsOnePerPage(platform::Printout& p, const QStringList& sheetNames,
                                            const std::function<void(const QString& name)>& drawSheet)
{
    for (int i = 0; i < sheetNames.size(); ++i) {
        if (i > 0)
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
        drawSheet(sheetNames[i]);
        if (p.Failed())
            return p.Result();
    }
    return p.EndDoc();
}

void PrintAtEdgeOrCentred(platform::Printout& p, const QString& text, double x, double centre)
{
    if (x >= 0) {
        p.SetCurrentX(x);
        p.Print(text);
    } else {
        PrintCentredOn(p, text, centre);
    }
}

// The edge is where the centred Monday line starts. Pool blanks share that edge, or are centred
// when the tiebreaker is off and the edge stays -1.
double PrintMondayAndPoolLines(platform::Printout& p, const PicksheetContent& c, double centre)
{
    double edge = -1;
    if (c.usingMondayTiebreaker) {
        p.Print();
        const QString text = MondayLineText(c.winningMargin);
        edge = centre - p.TextWidth(text) / 2;
        p.SetCurrentX(edge);
        p.Print(text);
    }
    const std::pair<bool, QString> pools[] = {
        {c.survivor, QStringLiteral("Survivor : _________________")},
        {c.survivor2, QStringLiteral("Survivor II : _________________")},
        {c.margin, QStringLiteral("Margin : _________________")},
    };
    for (const auto& [on, text] : pools)
        if (on) {
            p.Print();
            PrintAtEdgeOrCentred(p, text, edge, centre);
        }
    return edge;
}

// After the blanks the size is 12 point, whatever it was on entry.
void PrintHigh5Block(platform::Printout& p, double x, double centre)
{
    p.SetFontUnderline(true);
    const QString head = QStringLiteral("High 5 Picks");
    if (x >= 0) {
        p.SetCurrentX(x);
        p.Print(head);
    } else {
        PrintCentredOn(p, head, centre);
    }
    p.SetFontUnderline(false);
    p.SetCurrentX(100);
    p.SetFontSize(10);
    p.Print();
    p.SetCurrentX(1200);
    p.Print(kFiveHigh5Blanks);
    p.SetFontSize(12);
}

} // namespace picksheet_print
