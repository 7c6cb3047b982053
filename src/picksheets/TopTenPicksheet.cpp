/*
 * Prints the top-ten picksheet and writes it as text. For each sheet name a fresh TopTenSheet
 * draws the head, the game headings and rows, the Monday and pool lines with comments, the two
 * standings tables side by side, and a footer pinned near the page bottom. Horizontal positions
 * are mostly multiples of u, a twentieth of the page width; vertical spacing is tightened with
 * negative Down steps after printed lines. mondayX is set by Extras and read by its later lines.
 * BuildTopTenText reuses the shared sheet text and appends the standings as fixed-width columns.
 */
#include "picksheets/TopTenPicksheet.h"

#include "picksheets/PicksheetPrinting.h"

namespace {

using namespace picksheet_print;

const QString kCrLf = QStringLiteral("\r\n");

struct TopTenSheet {
    platform::Printout& p;
    const PicksheetContent& c;
    const TopTenTables& tables;
    double W = p.ScaleWidth();
    // Column unit: with W = 11000, u = 550, so 4.5u = 2475 and 12u = 6600.
    double u = W / 20;
    // Stays -1 until Extras takes the value PrintMondayAndPoolLines returns.
    double mondayX = -1;   // the Monday line's left edge, when printed

    void Centred(const QString& text) { PrintCentredOn(p, text, W / 2); }
    void AtMondayOrCentred(const QString& text) { PrintAtEdgeOrCentred(p, text, mondayX, W / 2); }
    void Down(double twips) { p.SetCurrentY(p.CurrentY() + twips); }
    // Draws a full-width rule at the current Y and returns the pen to the left edge of that Y, so
    // the next print starts there.
    void Rule(int width)
    {
        const double y = p.CurrentY();
        p.SetDrawWidth(width);
        p.Line(0, y, W, y);
        p.SetDrawWidth(1);
        p.SetCurrentXY(0, y);
    }
    void At(double x, const QString& text)
    {
        p.SetCurrentX(x);
        p.PrintInline(text);
    }
    void Team(int team, bool capitals) { PrintTeam(p, c, team, capitals, RecordGap::TwoSpaces, 10, false); }
    // A "#0.0" value with the end of its whole part at x.
    void Value(float value, double x)
    {
        const QString text = TopTenValueText(value, 0);
        // Only the part before the point is measured, so values line up on their point: "12.5"
        // starts at x minus the width of "12".
        const QString whole = text.left(text.indexOf(QLatin1Char('.')));
        p.SetCurrentX(x - p.TextWidth(whole));
        p.PrintInline(text);
    }

    void Head(const QString& name)
    {
        p.SetFontName(kFont);
        p.SetFontUnderline(false);
        p.SetFontWeight(400);
        p.SetFontSize(12);
        p.SetCurrentXY(720, 240);
        p.Print();
        p.SetCurrentX(720);
        // An empty name prints a 17-underscore blank for the member to fill in.
        p.Print(QStringLiteral("Player Sheet For ") + (name.isEmpty() ? QString(17, QLatin1Char('_')) : name));
        p.Print();
        Centred(QStringLiteral("NFL Schedule:  Week ") + QString::number(c.week));
        p.Print();
        // Negative Down moves the pen back up, closing some of the space the last Print left.
        Down(-100);
    }

    void Headings()
    {
        p.SetFontUnderline(true);
        if (c.favUnd) {
            At(u + 100, QStringLiteral("Selections"));
            At(4.5 * u, QStringLiteral("Favorite"));
            if (c.overUnder) {
                const QString pts = QStringLiteral("Pts  O/U");
                // With O/U the heading is centred 300 right of the page centre, over the line and
                // the over/under value printed after it.
                At(W / 2 + 300 - p.TextWidth(pts) / 2, pts);
            } else {
                const QString pts = QStringLiteral("Pts");
                At(W / 2 - p.TextWidth(pts) / 2, pts);
            }
            p.SetCurrentX(12 * u);
            p.Print(QStringLiteral("Underdog"));
        } else {
            At(u, c.overUnder ? QStringLiteral("Selections   Ov/Un") : QStringLiteral("Selections"));
            At(4.5 * u, QStringLiteral("Away Team"));
            p.SetCurrentX(12 * u);
            p.Print(QStringLiteral("Home Team"));
        }
        p.SetFontUnderline(false);
        p.Print();
        Down(-100);
    }

    void Row(const PicksheetGame& g)
    {
        if (g.IsMonday()) {
            p.Print();
            Down(-150);
            p.SetFontUnderline(true);
            Centred(QStringLiteral("Monday Nite Game"));
            p.SetFontUnderline(false);
            p.Print();
            Down(-100);
        }
        // Each game row starts 75 lower, giving rows a little more space than a plain line.
        Down(75);
        if (c.favUnd) {
            At(u, QString(13, QLatin1Char('_')));
            p.SetCurrentX(4.5 * u);
            Team(g.Favourite(), g.homeFavoured);
            PrintLineAnchored(p, g.line, W / 2);
            if (c.overUnder)
                p.PrintInline(QStringLiteral("   ") + LineText(g.overUnder));
            p.SetCurrentX(12 * u);
            Team(g.Underdog(), !g.homeFavoured);
        } else {
            const QString blank(14, QLatin1Char('_'));
            // Without favourite/underdog, the over/under value is printed before the pick blank.
            At(180, c.overUnder ? QStringLiteral("   ") + LineText(g.overUnder) + blank : blank);
            p.SetCurrentX(4.5 * u);
            Team(g.away, false);
            PrintEndingAt(p, QStringLiteral("vs."), W / 2);
            p.SetCurrentX(12 * u);
            Team(g.home, false);
        }
        p.Print();
    }

    void Extras()
    {
        // The shared helper prints the Monday and pool lines and returns the left edge the later
        // lines align to.
        mondayX = PrintMondayAndPoolLines(p, c, W / 2);
        if (c.high5) {
            p.Print();
            PrintHigh5Block(p, mondayX, W / 2);
        }
        if (c.favUnd) {
            p.Print();
            Down(-180);
            AtMondayOrCentred(QStringLiteral("Home teams are in CAPS"));
        }
        p.Print();
        Down(-150);
        PrintCommentLines(p, c.commentLines, 3, W / 2);
    }

    void Standings()
    {
        p.Print();
        Rule(3);
        p.Print();
        p.SetFontSize(11);
        p.SetFontUnderline(true);
        const QString weekly = QStringLiteral("Last Week's Weekly Pool Standings");
        // The weekly heading is centred 300 left of 0.3 W, over the left table; the season heading
        // is centred on 0.75 W over the right one.
        At(0.3 * W - 300 - p.TextWidth(weekly) / 2, weekly);
        PrintCentredOn(p, QStringLiteral("Season Standings"), 0.75 * W);
        p.SetFontUnderline(false);
        p.Print();

        At(0.2 * u, QStringLiteral("Name"));
        PrintEndingAt(p, QStringLiteral("W"), 4.5 * u);
        PrintEndingAt(p, QStringLiteral("L"), 5.5 * u);
        PrintEndingAt(p, QStringLiteral("T"), 6.5 * u);
        PrintEndingAt(p, QStringLiteral("TB"), 7.5 * u);
        // Both headings and values follow the same sort-order flags that chose points or
        // percentage in BuildTopTenTables.
        const QString weeklyHead = tables.weeklyPoints ? QStringLiteral("Pts.") : QStringLiteral("Pct.");
        At(8.5 * u - p.TextWidth(weeklyHead) / 2, weeklyHead);
        At(11 * u - 180, QStringLiteral("Name"));
        PrintEndingAt(p, QStringLiteral("TW"), 15 * u);
        PrintEndingAt(p, QStringLiteral("TL"), 16 * u);
        PrintEndingAt(p, QStringLiteral("TT"), 17 * u);
        const QString seasonHead = tables.seasonPoints ? QStringLiteral("TPts.") : QStringLiteral("Pct.");
        At(18.5 * u - p.TextWidth(seasonHead) / 2, seasonHead);
        p.Print();
        Rule(2);
        Down(50);

        // Runs to the longer of the two lists; a row past the end of one list leaves that half
        // blank.
        for (int r = 0; r < tables.LineCount(); ++r) {
            Down(50);
            if (r < tables.weekly.size()) {
                const TopTenWeeklyLine& l = tables.weekly[r];
                At(0.2 * u, l.name);
                PrintEndingAt(p, QString::number(l.wins), 4.5 * u);
                PrintEndingAt(p, QString::number(l.losses), 5.5 * u);
                PrintEndingAt(p, QString::number(l.ties), 6.5 * u);
                // The tiebreaker column shows "NA" when the Monday tiebreaker is off.
                PrintEndingAt(p, tables.mondayTiebreaker ? QString::number(l.mondayDiff) : QStringLiteral("NA"),
                              7.5 * u);
                Value(l.value, 8.5 * u);
            }
            if (r < tables.season.size()) {
                const TopTenSeasonLine& l = tables.season[r];
                At(11 * u - 180, l.name);
                PrintEndingAt(p, QString::number(l.wins), 15 * u);
                PrintEndingAt(p, QString::number(l.losses), 16 * u);
                PrintEndingAt(p, QString::number(l.ties), 17 * u);
                Value(l.value, 18.5 * u);
            }
            p.Print();
        }
        Down(50);
        Rule(2);
    }

    void Footer()
    {
        // The footer is placed 720 above the bottom of the page, regardless of where the standings
        // ended.
        p.SetCurrentXY(0, p.ScaleHeight() - 720);
        Rule(3);
        Down(50);
        p.SetFontSize(8);
        p.SetFontWeight(700);
        p.SetFontItalic(true);
        Centred(QStringLiteral("Standings of last week and of the season through last week; equal members in roster order."));
        p.SetFontItalic(false);
        const QString title = c.poolTitle.trimmed();
        // With a blank title and week 7 this reads "Week 7 Picksheet"; otherwise the title, two
        // spaces, a dash and the week.
        Centred(title.isEmpty() ? QStringLiteral("Week ") + QString::number(c.week) + QStringLiteral(" Picksheet")
                                : title + QStringLiteral("  -  Week ") + QString::number(c.week));
        p.SetFontWeight(400);
        Down(50);
        Rule(3);
    }

    void Draw(const QString& name)
    {
        Head(name);
        Headings();
        for (const PicksheetGame& g : c.games)
            Row(g);
        Extras();
        Standings();
        Footer();
    }
};

} // namespace

platform::PrintResult PrintTopTenSheet(platform::Printout& p, const PicksheetContent& c, const TopTenTables& tables)
{
    // Orientation and font are set once before any sheet; the empty line is the first output of
    // the document.
    p.SetOrientation(platform::PageOrientation::Portrait);
    p.SetFontName(kFont);
    p.SetFontSize(12);
    p.Print();
    return PrintSheetsOnePerPage(p, c.sheetNames, [&](const QString& name) {
        // A new TopTenSheet per name keeps mondayX from carrying over between pages.
        TopTenSheet sheet{p, c, tables};
        sheet.Draw(name);
    });
}

QString BuildTopTenText(const PicksheetContent& c, const TopTenTables& tables)
{
    // Game part of the text comes from the shared sheet builder; the standings follow below it.
    QString t = BuildSheetText(c, false, 3);
    t += kCrLf + kCrLf + QStringLiteral("   Last Week's Weekly Pool Standings") + QString(21, QLatin1Char(' ')) +
         QStringLiteral("Season Standings") + kCrLf + kCrLf;
    t += QStringLiteral("Name") + QString(15, QLatin1Char(' ')) + QStringLiteral("W  L  T  TB   ") +
         (tables.weeklyPoints ? QStringLiteral("Pts.") : QStringLiteral("Pct.")) + QStringLiteral("    Name") +
         QString(15, QLatin1Char(' ')) + QStringLiteral("W    L   T    ") +
         (tables.seasonPoints ? QStringLiteral("Pts.") : QStringLiteral("Pct.")) + kCrLf + kCrLf;
    for (int r = 0; r < tables.LineCount(); ++r) {
        t += r < tables.weekly.size() ? TopTenWeeklyText(tables.weekly[r], tables.mondayTiebreaker)
                                      : QString(37, QLatin1Char(' '));
        if (r < tables.season.size())
            t += TopTenSeasonText(tables.season[r]);
        t += kCrLf;
    }
    return t;
}
