/*
 * Produces the low-position-out pool's season grid in two forms: an HTML page built in a
 * PageWriter, and a printout. Both read LowPositionEntries, the roster names and CurrentWeek.
 * cellOf is the single rule both use to decide, week by week, whether a member's cell shows a
 * score, the dropout mark (pink on the page, bold italic in print) or nothing. The pool size comes
 * from LowPositionCount, while the drop and remaining counts come from the caller's figures.
 * SortEntriesByElimination can reorder the entries beforehand; both outputs list them in whatever
 * order they hold.
 */
#include "sidepools/lowposition/LowPositionOutputs.h"

#include "sidepools/common/SidePoolPrint.h"

#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"
#include "pool/StandingsText.h"

#include <algorithm>

namespace {

const QString kCellEnd = QStringLiteral("</TD>");
const QString kWhiteCell = QStringLiteral(R"(<TD ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)");
const QString kBlackCell = QStringLiteral(R"(<TD ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)");
const QString kPinkCell =
    QStringLiteral(R"(<TD ALIGN=CENTER BGCOLOR="#ff9999"><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)");
// This differs from kWhiteCell only by a space before the closing bracket. It is used for a
// dropout week later than CurrentWeek, whose cell is left blank.
const QString kHiddenCell = QStringLiteral(R"(<TD ALIGN=CENTER ><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)");
const QString kCountCell =
    QStringLiteral(R"(<TD ALIGN=CENTER BGCOLOR="#FFFFFF"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)");

// What a member's cell of week k holds.
enum class Cell { Empty, Score, Elimination, HiddenElimination };

// Example with EliminatedWeek 5 and CurrentWeek 7: weeks 1-4 are Score, week 5 is Elimination and
// weeks 6 onward are Empty. With CurrentWeek 3 instead, week 5 becomes HiddenElimination while
// weeks 1-4 stay Score. A member still in shows scores up to CurrentWeek and nothing after.
Cell cellOf(const LowPositionRecord& e, int week, int currentWeek)
{
    if (e.EliminatedWeek == kStillInWeek)
        return week <= currentWeek ? Cell::Score : Cell::Empty;
    if (week == e.EliminatedWeek)
        return week <= currentWeek ? Cell::Elimination : Cell::HiddenElimination;
    return week < e.EliminatedWeek ? Cell::Score : Cell::Empty;
}

QString nameOf(const AppState& s, const LowPositionRecord& e)
{
    return e.PlayerIndex >= 0 && e.PlayerIndex < s.Players.size() ? s.Players[e.PlayerIndex].PlayingName : QString();
}

QString standingsBy(const QString& sort)
{
    if (sort == QLatin1String("Wins"))
        return QStringLiteral("Total Wins");
    if (sort == QLatin1String("WinPct"))
        return QStringLiteral("Winning Pct.");
    // Any sort text other than Wins or WinPct, an empty one included, is described as Confidence
    // Pts.
    return QStringLiteral("Confidence Pts.");
}


} // namespace

void SortEntriesByElimination(QVector<LowPositionRecord>& entries)
{
    // The sort is stable and descending, so members who lasted longer come first. Members dropped
    // in the same week keep their current relative order.
    std::stable_sort(entries.begin(), entries.end(), [](const LowPositionRecord& a, const LowPositionRecord& b) {
        return a.EliminatedWeek > b.EliminatedWeek;
    });
}

PageWriter BuildLowPositionPage(const AppState& s, const LowPositionOutputFigures& f)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Low Position(s) Out"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s,
                         QStringLiteral("Low Position(s) Eliminated Standings:   Week ") + QString::number(s.CurrentWeek),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);

    page.Line(QStringLiteral("Standings Determined By: ") + standingsBy(s.WeeklySortInUse));
    page.Line(WeeklyTiebreakerText(QStringLiteral("Primary Tiebreaker: "), s.WeeklyFirstTiebreaker, s.MondayPointsRule));
    page.Line(
        WeeklyTiebreakerText(QStringLiteral("Secondary Tiebreaker: "), s.WeeklySecondTiebreaker, s.MondayPointsRule));
    page.Line(PointSpreadsLine(s));
    // A drop count of 1 gets its own singular wording; any other value, 0 included, goes into the
    // plural sentence.
    page.Line(f.DropCount == 1 ? QStringLiteral("Last Player Is Eliminated")
                               : QStringLiteral("Bottom %1 Positions are Eliminated").arg(f.DropCount));
    if (s.SpreadsInUse == QLatin1String("Yes"))
        page.Line(QStringLiteral("Picks are vs. Point Spread"));
    page.Line(QStringLiteral("</td></tr></table>"));

    page.Line(QStringLiteral("<TABLE BORDER=1 CELLPADDING=2 BGCOLOR=BLACK>"));
    page.Line(QStringLiteral(R"(<TD COLSPAN=1 ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">Color Codes</FONT></TD>)"));
    page.Line(kWhiteCell + QStringLiteral("Pool Size</FONT></TD>"));
    page.Line(kWhiteCell + QStringLiteral("Remaining</FONT></TD>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral(R"(<TD ALIGN=CENTER BGCOLOR="#ff9999"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">Eliminated</FONT></TD>)"));
    // Pool Size is the stored LowPositionCount, not a count of the entries; Remaining is the
    // caller's figure as given.
    page.Line(kCountCell + QString::number(s.LowPositionCount) + QStringLiteral("</FONT></TD>"));
    page.Line(kCountCell + QString::number(f.Remaining) + QStringLiteral("</FONT></TD>"));
    page.Lines({QStringLiteral("</TR></TABLE>"), QStringLiteral("<BR>"), QString()});

    page.Line(QStringLiteral(R"(<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR="C0C0C0" >)"));
    page.Line(QStringLiteral(R"(<TR BGCOLOR="#000000">)"));
    page.Line(kWhiteCell + QStringLiteral("Player / Week") + kCellEnd);
    for (int k = 1; k <= kSeasonWeeks; ++k)
        page.Line(kWhiteCell + QString::number(k) + kCellEnd);
    page.Line(QStringLiteral("</TR>"));

    for (const LowPositionRecord& e : s.LowPositionEntries) {
        // Entries whose player is outside the roster, or whose membership is no longer exactly 1,
        // are left off the page. The printout lists every entry.
        if (e.PlayerIndex < 0 || e.PlayerIndex >= s.Players.size() || s.Players[e.PlayerIndex].LowPositionMember != 1)
            continue;
        page.Line(QStringLiteral("<TR>"));
        // The name is trimmed and escaped so padding and markup characters in it do not reach the
        // table.
        page.Line(kBlackCell + HtmlEscape(nameOf(s, e).trimmed()) + kCellEnd);
        for (int k = 1; k <= kSeasonWeeks; ++k) {
            // Both cell texts are built for every week and the switch picks one. An Elimination
            // cell still shows that week's score, on pink.
            const QString score = FormatNumber(e.WeekScores[k]) + kCellEnd;
            const QString empty = QStringLiteral("&nbsp;") + kCellEnd;
            switch (cellOf(e, k, s.CurrentWeek)) {
            case Cell::Score: page.Line(kBlackCell + score); break;
            case Cell::Empty: page.Line(kBlackCell + empty); break;
            case Cell::Elimination: page.Line(kPinkCell + score); break;
            case Cell::HiddenElimination: page.Line(kHiddenCell + empty); break;
            }
        }
        page.Line(QStringLiteral("</TR>"));
    }

    page.Line(QStringLiteral("</TABLE><P></p>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"red\" >") + PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Lines({QStringLiteral("<P></P></BODY>"), QStringLiteral("</HTML>")});
    return page;
}

platform::PrintResult PrintLowPositionGrid(platform::Printout& p, const AppState& s, const LowPositionOutputFigures& f,
                                           int copies)
{
    // Zero or negative copies print nothing and return a default result without touching the
    // orientation.
    if (copies <= 0)
        return {};
    p.SetOrientation(platform::PageOrientation::Portrait);
    const double width = p.ScaleWidth();
    // The width is split into 25 columns and week k is placed at column k+3, leaving the first
    // columns for names. right is 70% of the width, where the pool-size and remaining counts go.
    const double column = width / 25;
    const double right = 0.7 * width;
    const QString title = QStringLiteral("Low Position(s) Out Pool");

    for (int copy = 0; copy < copies; ++copy) {
        // Every copy after the first starts on a fresh page. A failed page break ends printing
        // with that result.
        if (copy > 0)
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
        // 1. The title after a blank line.
        SetTimesFont(p, 10);
        p.SetCurrentXY(0, 0);
        p.Print();
        SetTimesFont(p, 15, false, false, true);
        p.SetCurrentX(width / 2 - p.TextWidth(title) / 2);
        p.Print(title);

        // 2. The three header lines.
        SetTimesFont(p, 10);
        p.Print();
        p.SetCurrentX(360);
        p.PrintInline(f.DropCount == 1 ? QStringLiteral("Lowest Position Eliminated")
                                       : QStringLiteral("Lowest %1 Positions are Eliminated").arg(f.DropCount));
        p.SetCurrentX(right);
        p.Print(QStringLiteral(" Pool Size: ") + QString::number(s.LowPositionCount));
        p.SetCurrentX(360);
        p.PrintInline(s.SpreadsInUse == QLatin1String("Yes") ? QStringLiteral("Teams Must Beat Point Spread")
                                                             : QStringLiteral("Point Spreads Are Not Used"));
        p.SetCurrentX(right);
        p.Print(QStringLiteral("Remaining: ") + QString::number(f.Remaining));
        p.SetCurrentX(right);
        SetTimesFont(p, 10, true, true);
        p.Print(QStringLiteral("Pool Ending Loss is Bold/Italic"));
        SetTimesFont(p, 10);

        // 3. A blank line, the rule.
        p.Print();
        p.SetDrawWidth(2);
        RuleAcross(p, p.CurrentY() + 50);

        // 4. The grid heading.
        SetTimesFont(p, 8);
        p.SetCurrentX(0);
        p.Print();
        p.SetCurrentY(p.CurrentY() + 75);
        p.SetCurrentX(350);
        p.PrintInline(QStringLiteral("Player      Week --->"));
        for (int k = 1; k <= kSeasonWeeks; ++k) {
            p.SetCurrentX(column * (k + 3));
            p.PrintInline(QString::number(k));
        }
        p.Print();
        RuleAcross(p, p.CurrentY() + 75);

        // 5. One row per entry.
        for (const LowPositionRecord& e : s.LowPositionEntries) {
            // When the pen is within 1440 units of the page bottom, a new page starts. The rows
            // continue after a blank line, without repeating the grid heading.
            if (p.CurrentY() > p.ScaleHeight() - 1440) {
                if (const platform::PrintResult r = p.NewPage(); !r)
                    return r;
                p.SetCurrentXY(720, 0);
                SetTimesFont(p, 8);
                p.Print();
            }
            SetTimesFont(p, 8);
            p.SetCurrentY(p.CurrentY() + 75);
            p.SetCurrentX(300);
            p.PrintInline(nameOf(s, e));
            for (int k = 1; k <= kSeasonWeeks; ++k) {
                const Cell c = cellOf(e, k, s.CurrentWeek);
                // Only Score and Elimination cells print; Empty and HiddenElimination leave the
                // column blank.
                if (c != Cell::Score && c != Cell::Elimination)
                    continue;
                // The dropout week's score is set in bold italic, matching the legend printed in
                // the header. The font goes back to plain before the row ends.
                SetTimesFont(p, 8, c == Cell::Elimination, c == Cell::Elimination);
                p.SetCurrentX(column * (k + 3));
                p.PrintInline(FormatNumber(e.WeekScores[k]));
            }
            SetTimesFont(p, 8);
            p.Print();
            RuleAcross(p, p.CurrentY() + 75);
            // A printer failure is checked once per row and returned at once, so no further rows
            // or copies are attempted.
            if (p.Failed())
                return p.Result();
        }
    }
    return p.EndDoc();
}
