/*
 * Prints the tear-off picksheet and writes it as text. For each sheet name a fresh TearoffSheet
 * draws the heading, the game rows, the Monday and side-pool lines, a thick rule, the comments and
 * then the strip, in that order. The strip places its side-pool lines by mondayX, which only
 * Extras sets, so Extras must run before Strip within one sheet. BuildTearoffText builds the same
 * sheet with fixed-width spacing and CR LF line ends, and lays the strip out three games a line
 * instead of four.
 */
#include "picksheets/TearoffPicksheet.h"

#include "picksheets/PicksheetPrinting.h"

namespace {

using namespace picksheet_print;

const QString kCrLf = QStringLiteral("\r\n");
const QString kPickBlank = QString(14, QLatin1Char('_'));

struct TearoffSheet {
    platform::Printout& p;
    const PicksheetContent& c;
    bool high5Active;
    // Default initialisers run in declaration order, so p is already bound when ScaleWidth is
    // read.
    double W = p.ScaleWidth();
    // -1 means "no Monday line on this sheet"; because each sheet builds a new TearoffSheet, it
    // never carries over from the previous name.
    double mondayX = -1;   // the sheet's Monday line, when printed

    // Centred on the page, 360 twips to the right.
    void Shifted(const QString& text) { PrintCentredOn(p, text, W / 2 + 360); }
    // Left-aligns text under the Monday line's left edge when there is one, so the side-pool lines
    // form a column with it; otherwise centres it like the rest.
    void AtMondayOrShifted(const QString& text)
    {
        if (mondayX >= 0) {
            p.SetCurrentX(mondayX);
            p.Print(text);
        } else {
            Shifted(text);
        }
    }
    void Team(int team, bool capitals) { PrintTeam(p, c, team, capitals, RecordGap::TwoSpaces, 10); }

    // Column starts follow the page width: with W = 11000 the favourite/away column is at 2750
    // (W/4 or W/3.5 = 3142) and the underdog/home column at 6875 (W/1.6).
    void Headings()
    {
        p.SetFontUnderline(true);
        p.SetCurrentX(180);
        if (c.favUnd) {
            p.PrintInline(QStringLiteral("Your Selections"));
            p.SetCurrentX(W / 4);
            p.PrintInline(QStringLiteral("Favorite"));
            const QString pts = c.overUnder ? QStringLiteral("Pts  O/U") : QStringLiteral("Pts");
            // The points heading is centred and then pushed right, further (800) when O/U is added
            // so it sits over the line and the over/under value printed after it.
            p.SetCurrentX((W - p.TextWidth(pts)) / 2 + (c.overUnder ? 800 : 360));
            p.PrintInline(pts);
            p.SetCurrentX(W / 1.6);
            p.Print(QStringLiteral("Underdog"));
        } else {
            p.PrintInline(c.overUnder ? QStringLiteral("Your Selections   Ov/Un") : QStringLiteral("Your Selections"));
            p.SetCurrentX(W / 3.5);
            p.PrintInline(QStringLiteral("Away Team"));
            p.SetCurrentX(W / 1.6);
            p.Print(QStringLiteral("Home Team"));
        }
        p.SetFontUnderline(false);
    }

    // Each row ends with p.Print(), so every game takes exactly one line plus the Monday heading
    // before a Monday game.
    void Row(const PicksheetGame& g)
    {
        if (g.IsMonday())
            PrintMondayHeading(p, W / 2 + 360);
        p.SetCurrentX(180);
        if (c.favUnd) {
            p.PrintInline(kPickBlank);
            p.SetCurrentX(W / 4);
            // The capitals flag is true for whichever side is the home team, which is what the
            // "Home teams are in CAPS" note relies on.
            Team(g.Favourite(), g.homeFavoured);
            PrintLineAnchored(p, g.line, W / 2 + 360);
            if (c.overUnder)
                p.PrintInline(QStringLiteral("   ") + LineText(g.overUnder));
            p.SetCurrentX(W / 1.6);
            Team(g.Underdog(), !g.homeFavoured);
        } else {
            // Without favourite/underdog, the over/under value comes before the pick blank rather
            // than after the line.
            p.PrintInline(c.overUnder ? QStringLiteral("   ") + LineText(g.overUnder) + kPickBlank : kPickBlank);
            p.SetCurrentX(W / 3.5);
            Team(g.away, false);
            PrintEndingAt(p, QStringLiteral("vs."), W / 2 + 360);
            p.SetCurrentX(W / 1.6);
            Team(g.home, false);
        }
        p.Print();
    }

    void Extras()
    {
        if (c.usingMondayTiebreaker) {
            p.Print();
            const QString text = MondayLineText(c.winningMargin);
            // mondayX is the left edge of the centred Monday text: centre W/2 + 360 minus half its
            // width.
            mondayX = W / 2 + 360 - p.TextWidth(text) / 2;
            p.SetCurrentX(mondayX);
            p.Print(text);
        }
        // These follow directly on the next line.
        if (c.survivor)
            AtMondayOrShifted(QStringLiteral("Survivor : _________________"));
        if (c.survivor2)
            AtMondayOrShifted(QStringLiteral("Survivor II : _________________"));
        if (c.margin)
            AtMondayOrShifted(QStringLiteral("Margin : _________________"));
        // The High 5 block gets mondayX as it stands, which is -1 when no Monday line was printed.
        if (c.high5) {
            p.Print();
            PrintHigh5Block(p, mondayX, W / 2);
        }
        if (c.favUnd) {
            p.Print();
            AtMondayOrShifted(QStringLiteral("Home teams are in CAPS"));
        }
    }

    // Prints four games a print line; each game starts 1800 after where the previous game's last
    // label began. Without favourite/underdog, away ends at the anchor and home starts at anchor +
    // 540, so anchors run 720, 3060, 5400, 7740.
    void Strip()
    {
        double anchor = 720;
        double lastItem = 0;
        for (int i = 0; i < c.games.size(); ++i) {
            const PicksheetGame& g = c.games[i];
            // After every fourth game two line breaks leave an empty line and the anchor returns
            // to the left margin.
            if (i > 0 && i % 4 == 0) {
                p.Print();
                p.Print();
                anchor = 720;
            } else if (i > 0) {
                anchor = lastItem + 1800;
            }
            if (c.favUnd) {
                PrintEndingAt(p, RowLabel(c.shortLabels, g.Favourite(), g.homeFavoured), anchor);
                anchor += 360;
                PrintLineAnchored(p, g.line, anchor);
                // The underdog follows whatever width the line took, 180 past the current X, so
                // the next game's anchor depends on the printed text.
                anchor = p.CurrentX() + 180;
                p.SetCurrentX(anchor);
                p.PrintInline((c.overUnder ? QStringLiteral("  O - U ") : QString()) +
                              RowLabel(c.shortLabels, g.Underdog(), !g.homeFavoured));
                lastItem = anchor;
            } else {
                PrintEndingAt(p, RowLabel(c.shortLabels, g.away, false), anchor);
                PrintEndingAt(p, QStringLiteral("at"), anchor + 360);
                p.SetCurrentX(anchor + 540);
                p.PrintInline(RowLabel(c.shortLabels, g.home, false));
                lastItem = anchor + 540;
            }
        }
        p.Print();
        p.Print();
        // The strip always has the Monday line; the side-pool lines share
        // its print line, each ending the line it is on.
        p.SetCurrentX(360);
        p.PrintInline(MondayLineText(c.winningMargin));
        if (c.survivor)
            Shifted(QStringLiteral("Survivor : _________________"));
        if (c.survivor2)
            Shifted(QStringLiteral("Survivor II : _________________"));
        if (c.margin) {
            // Reuses the sheet's Monday position from Extras; without it the margin line is
            // centred on the left quarter of the page.
            if (mondayX >= 0) {
                p.SetCurrentX(mondayX);
                p.Print(QStringLiteral("Margin : _________________"));
            } else {
                PrintCentredOn(p, QStringLiteral("Margin : _________________"), W / 4);
            }
        }
        if (c.favUnd) {
            p.SetCurrentX(5000);
            p.PrintInline(QStringLiteral("Home teams are in CAPS"));
        }
        if (c.high5) {
            p.Print();
            p.Print();
            // The two line breaks above follow c.high5 even when high5Active leaves the block out.
            if (high5Active)
                PrintHigh5Block(p, mondayX, W / 2);
        }
    }

    void Print(const QString& name)
    {
        PrintSmallSheetHead(p, c.week, name, QStringLiteral("_________________"), 720, 180, W / 2 + 360);
        Headings();
        p.Print();
        for (const PicksheetGame& g : c.games)
            Row(g);
        Extras();
        p.Print();
        // The rule is drawn at the current Y with width 4, then the pen is put back at the left
        // edge of that same Y so the next line starts under the rule.
        const double y = p.CurrentY();
        p.SetForeColor(Qt::black);
        p.SetDrawWidth(4);
        p.Line(0, y, W, y);
        p.SetDrawWidth(1);
        p.SetCurrentXY(0, y);
        p.Print();
        PrintCommentLines(p, c.commentLines, 3, W / 2);
        p.Print();
        Strip();
    }
};

} // namespace

platform::PrintResult PrintTearoffSheet(platform::Printout& p, const PicksheetContent& c, bool high5Active)
{
    // The lambda builds a new TearoffSheet per name, so per-sheet state such as mondayX starts
    // fresh each page.
    return PrintSheetsOnePerPage(p, c.sheetNames,
                                 [&](const QString& name) { TearoffSheet{p, c, high5Active}.Print(name); });
}

QString BuildTearoffText(const PicksheetContent& c)
{
    QString t = TextSheetHead(QStringLiteral("      Player Name ___________________________"), 18, 23, c.week);
    // Appends one line with CR LF; called with no argument it adds an empty line.
    auto line = [&t](const QString& s = QString()) { t += s + kCrLf; };
    line(c.favUnd ? QStringLiteral("Pks    Favorite         Pts     Underdog")
                  : QStringLiteral("Pks    Away Team           Home Team"));
    line(QStringLiteral("      ") + QString(37, QLatin1Char('_')) + QStringLiteral("   "));
    for (const PicksheetGame& g : c.games) {
        if (g.IsMonday()) {
            line();
            line(QStringLiteral("                Monday Nite Game"));
            line();
        }
        line(TextGameRow(c.labels, c.favUnd, g, QStringLiteral("_____  ")));
    }
    // The Monday and survivor lines begin with a line break instead of ending with one, so they
    // continue the last game row's text.
    if (c.usingMondayTiebreaker)
        t += kCrLf + QStringLiteral("           ") + MondayLineText(c.winningMargin);
    if (c.survivor)
        t += kCrLf + QStringLiteral("               Survivor : _____________") + kCrLf;
    if (c.favUnd)
        t += kCrLf + kCrLf + QStringLiteral("           Home teams are in CAPS");
    t += kCrLf + QString(48, QLatin1Char('-')) + kCrLf + kCrLf;
    // At most the first three comment lines are written, and empty ones are skipped rather than
    // left as blank lines.
    for (int j = 0; j < std::min<int>(3, c.commentLines.size()); ++j)
        if (!c.commentLines[j].isEmpty())
            t += kCrLf + c.commentLines[j];
    t += kCrLf + kCrLf;
    // The strip: three games a line, an empty line between lines.
    QString previousLast;
    for (int i = 0; i < c.games.size(); ++i) {
        const PicksheetGame& g = c.games[i];
        if (i > 0 && i % 3 == 0)
            t += kCrLf + kCrLf;
        else if (i > 0)
            t += QString(3 + std::max(0, 5 - int(previousLast.size())), QLatin1Char(' '));
        if (c.favUnd) {
            previousLast = RowLabel(c.shortLabels, g.Underdog(), !g.homeFavoured);
            t += RowLabel(c.shortLabels, g.Favourite(), g.homeFavoured).rightJustified(3) + QLatin1Char(' ') +
                 LineText(g.line).rightJustified(4) + QLatin1Char(' ') + previousLast;
        } else {
            previousLast = RowLabel(c.shortLabels, g.home, false);
            t += RowLabel(c.shortLabels, g.away, false).rightJustified(3) + QStringLiteral(" vs. ") + previousLast;
        }
    }
    // The strip's Monday line is written whether or not the Monday tiebreaker is in use.
    t += kCrLf + kCrLf + MondayLineText(c.winningMargin);
    if (c.favUnd)
        t += QStringLiteral("  Home teams are in CAPS");
    return t;
}
