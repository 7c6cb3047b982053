/*
 * Lays out the compact picksheet, two sheets per landscape page. PrintCompactSheet builds one
 * CompactSheet at offset 0 and one at offset D for each pair of sheet names. Each CompactSheet
 * prints into the shared Printout in a fixed order: sheet head, column headings, one row per game,
 * pool extras, comment lines. Every X position is computed from the page width W plus the offset
 * o, so the same code draws both halves, and the right flag only moves a few positions.
 */
#include "picksheets/CompactPicksheet.h"

#include "picksheets/PicksheetPrinting.h"

namespace {

using namespace picksheet_print;

// One sheet at offset o (0 on the left, D on the right).
struct CompactSheet {
    platform::Printout& p;
    const PicksheetContent& c;
    double W, o;
    bool right;

    // Anchor for the centred items of this half: a quarter of the page width past the offset, so
    // 0.25W on the left sheet and 0.75W + 180 on the right one, since D is W/2 + 180.
    double Quarter() const { return W / 4 + o; }

    void Team(int team, bool capitals) { PrintTeam(p, c, team, capitals, RecordGap::OneSpace, 10); }

    void Headings()
    {
        p.SetFontUnderline(true);
        p.SetCurrentX(W / 14 - 360 + o);
        if (c.favUnd) {
            p.PrintInline(QStringLiteral("Favorite"));
            const QString pts = QStringLiteral("Pts");
            p.SetCurrentX(Quarter() + 240 - p.TextWidth(pts) / 2);
            p.PrintInline(pts);
            p.SetCurrentX(W / 3.2 - 180 + o);
            p.Print(QStringLiteral("Underdog"));
        } else {
            p.PrintInline(QStringLiteral("Away Team"));
            p.SetCurrentX(right ? W / 3.2 - 240 + o : W / 3.2 - 180);
            p.Print(QStringLiteral("Home Team"));
        }
        p.SetFontUnderline(false);
    }

    void Row(const PicksheetGame& g)
    {
        if (g.IsMonday())
            PrintMondayHeading(p, Quarter());
        p.SetCurrentX(right ? o + 180 : 0);
        p.PrintInline(QStringLiteral("___"));
        p.SetCurrentX(W / 14 - 360 + o);
        if (c.favUnd) {
            // The capitals flag marks the home team: the favourite is capitalised when the home
            // side is favoured, and the underdog otherwise, which is what the closing "Home teams
            // are in CAPS" note relies on.
            Team(g.Favourite(), g.homeFavoured);
            PrintLineAnchored(p, g.line, Quarter() + 240);
            p.SetCurrentX(W / 3.2 - 180 + o);
            Team(g.Underdog(), !g.homeFavoured);
        } else {
            Team(g.away, false);
            PrintEndingAt(p, QStringLiteral("vs."), right ? Quarter() + 180 : Quarter());
            p.SetCurrentX(W / 3.2 - 240 + o);
            Team(g.home, false);
        }
        p.Print();
    }

    void Extras()
    {
        // -1 means no Monday tiebreaker line has been printed; once it is, its left edge is kept
        // here and later items start at that edge instead of being centred on Quarter().
        double mondayX = -1;
        auto item = [&](const QString& text) {
            p.Print();
            if (mondayX >= 0) {
                p.SetCurrentX(mondayX);
                p.Print(text);
            } else {
                PrintCentredOn(p, text, Quarter());
            }
        };
        if (c.usingMondayTiebreaker) {
            p.Print();
            const QString text = MondayLineText(c.winningMargin);
            mondayX = Quarter() - p.TextWidth(text) / 2;
            p.SetCurrentX(mondayX);
            p.Print(text);
        }
        if (c.survivor && c.survivor2) {
            p.Print();
            if (right) {
                PrintCentredOn(p, QStringLiteral("Survivor : _____________   SurvivorII : ______________"), Quarter());
            } else {
                p.SetCurrentX(0);
                p.Print(QStringLiteral(" Survivor : _______________   SurvivorII : ________________"));
            }
        } else if (c.survivor) {
            item(QStringLiteral("Survivor : _________________"));
        } else if (c.survivor2) {
            item(QStringLiteral("Survivor II : _________________"));
        }
        if (c.margin)
            item(QStringLiteral("Margin : _________________"));
        // Unlike the items above, the High 5 line gets no blank line before it and is centred even
        // after a Monday line.
        if (c.high5)
            PrintCentredOn(p, QStringLiteral(" High 5: ________ ________ ________ ________ ________"), Quarter());
        if (c.favUnd)
            item(QStringLiteral("Home teams are in CAPS"));
    }

    void Print(const QString& name)
    {
        PrintSmallSheetHead(p, c.week, name, QStringLiteral("______________________"), 720 + o, 360, Quarter());
        Headings();
        p.Print();
        for (const PicksheetGame& g : c.games)
            Row(g);
        Extras();
        p.SetFontSize(11);
        p.Print();
        PrintCommentLines(p, c.commentLines, 4, right ? W * 0.75 : W / 4);
    }
};

} // namespace

platform::PrintResult PrintCompactSheet(platform::Printout& p, const PicksheetContent& c)
{
    p.SetOrientation(platform::PageOrientation::Landscape);
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    const double D = W / 2 + 180;
    const int sheets = int(c.sheetNames.size());
    // Sheets go two per page. With 5 names k takes 0, 2 and 4, giving three pages, and the last
    // page holds only a left sheet though the divider is still drawn. With no names nothing is
    // printed before EndDoc.
    for (int k = 0; k < sheets; k += 2) {
        CompactSheet{p, c, W, 0, false}.Print(c.sheetNames[k]);
        p.SetForeColor(Qt::black);
        p.SetDrawWidth(4);
        p.Line(D, 0, D, H);
        p.SetDrawWidth(1);
        if (k + 1 < sheets)
            CompactSheet{p, c, W, D, true}.Print(c.sheetNames[k + 1]);
        if (p.Failed())
            return p.Result();
        // A new page is started only when another pair follows, so none is begun after the last
        // pair; with 5 names NewPage runs after k = 0 and k = 2.
        if (k < sheets - 2)
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
    }
    return p.EndDoc();
}
