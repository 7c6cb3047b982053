/*
 * Writes the HTML for the pool consensus: the week's consensus rows inside a table the caller has
 * opened, and the whole consensus.htm page that pairs that week table with a season-to-date table.
 * sideBlock writes a label row plus number rows for every ticked column, taking each side from a
 * callable. As a result, the spread and no-spread week tables differ only in the callables and
 * captions they pass. TallySeasonConsensus counts picks of regular-pool members over weeks 1 to
 * the given week, adds records from played games, derives percentages and signed difference texts,
 * then sorts. BuildSeasonConsensusPage writes each TABLE opening itself; the week writer writes
 * that table's close.
 */
#include "allpicks/ConsensusPages.h"

#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"

#include <algorithm>
#include <cstdlib>

namespace allpicks_cells {
QString Font(const QString& color)
{
    // Only the opening tag; titleRow is where a matching "</FONT>" is written.
    return QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"") + color + QStringLiteral("\" SIZE=\"-1\">");
}

QString Cell(const QString& opening, const QString& text)
{
    return opening + text + QStringLiteral("</TD>");
}
} // namespace allpicks_cells

namespace {
using allpicks_cells::Cell;
using allpicks_cells::Font;

const QString kTableLine =
    QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >");

// Each cell opening is built on the first call and then kept for the life of the program, so it is
// not rebuilt for every cell.
const QString& red()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#FF0000"));
    return text;
}
const QString& blue()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#0000FF"));
    return text;
}
const QString& black()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#000000"));
    return text;
}
const QString& head()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE>") + Font(QStringLiteral("#000000"));
    return text;
}
const QString& blueHead()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE BGCOLOR=BLUE>") + Font(QStringLiteral("#000000"));
    return text;
}
const QString& blueHeadWhite()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE BGCOLOR=BLUE>") + Font(QStringLiteral("#FFFFFF"));
    return text;
}
// Right-aligned opening, used for the team column of the season table.
const QString& right()
{
    static const QString text = QStringLiteral("<TD ALIGN=RIGHT>") + Font(QStringLiteral("#000000"));
    return text;
}
const QString& yellow()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"#FFFF80\">") + Font(QStringLiteral("#000000"));
    return text;
}
// Empty cell that separates the column groups of the season table in both its heading and its
// rows.
const QString kSpacer = QStringLiteral("<TD>&nbsp;</TD>");

// A black title row across span columns, white text.
void titleRow(PageWriter& page, int span, const QString& text)
{
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    page.Line(QStringLiteral("<TD ALIGN=MIDDLE COLSPAN=") + QString::number(span) + QStringLiteral(">")
              + Font(QStringLiteral("#FFFFFF")) + text + QStringLiteral("</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
}

// One side of a game in the week table.
struct Side {
    // Lets favourite/underdog and away/home selection share one shape for sideBlock.
    int team = 0;
    int picks = 0;
    float percent = 0;
    int points = 0;
};

Side awaySide(const GameConsensusRecord& c) { return {c.AwayTeam, c.AwayPicks, c.AwayPercent, c.AwayPoints}; }
Side homeSide(const GameConsensusRecord& c) { return {c.HomeTeam, c.HomePicks, c.HomePercent, c.HomePoints}; }

// A slot becomes a column only when it is ticked and its week consensus has an away team; columns
// keep slot order.
QVector<int> weekColumns(const AllPicksReport& report, const AllPicksChoices& choices)
{
    QVector<int> columns;
    for (int g = 0; g < kGameSlots; ++g)
        if (choices.GameTicked[g] && report.WeekConsensus[g].AwayTeam != 0)
            columns.append(g);
    return columns;
}

// Writes one block of rows (label row, #Picks, Pct, Pts) for the sides that
// pick(g) chooses; capitalHome puts the home team's label in capitals.
template <typename Pick>
void sideBlock(PageWriter& page, const AppState& s, const AllPicksChoices& choices, const QVector<int>& columns,
               const AllPicksReport& report, const QString& labelOpening, const QString& title, bool capitalHome,
               Pick pick)
{
    // Whether a "Pts" row is written follows WeeklySortOrder.
    const bool points = IsPointsSort(s.WeeklySortOrder);
    page.Line(QStringLiteral("<TR>"));
    page.Line(Cell(labelOpening, QStringLiteral("<B>") + title + QStringLiteral("</B>")));
    for (int g : columns) {
        const Side side = pick(g);
        QString label = TeamLabel(s, choices, side.team);
        // Home is recognised by comparing with the consensus record's HomeTeam, so the capitals
        // follow the home team into whichever block it lands.
        if (capitalHome && side.team == report.WeekConsensus[g].HomeTeam)
            label = label.toUpper();
        page.Line(Cell(black(), HtmlEscape(label)));
    }
    page.Line(QStringLiteral("</TR>"));
    // Writes one captioned row; text turns a Side into cell text. pick(g) is called again for each
    // row, so it must give the same side each time.
    auto numbers = [&](const QString& caption, auto text) {
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(labelOpening, QStringLiteral("<B>") + caption + QStringLiteral("</B>")));
        for (int g : columns)
            page.Line(black() + text(pick(g)) + QStringLiteral("</TD>"));
        page.Line(QStringLiteral("</TR>"));
    };
    numbers(QStringLiteral("#Picks:"), [](const Side& x) { return QString::number(x.picks); });
    numbers(QStringLiteral("Pct:"), [](const Side& x) { return FormatFixed(x.percent, 0) + QStringLiteral("%"); });
    if (points)
        numbers(QStringLiteral("Pts:"), [](const Side& x) { return QString::number(x.points); });
}

void spacerRow(PageWriter& page, int columns)
{
    page.Line(QStringLiteral("<TR>"));
    // The loop runs columns + 1 times, one cell for the caption column plus one per game; 5 games
    // give 6 blank cells.
    for (int i = 0; i <= columns; ++i)
        page.Line(Cell(black(), QStringLiteral("&nbsp;")));
    page.Line(QStringLiteral("</TR>"));
}

void weekTitle(PageWriter& page, const AllPicksReport& report, int tableColumns)
{
    // The span is whatever the caller passes; BuildSeasonConsensusPage passes 1 plus the number of
    // week columns.
    titleRow(page, tableColumns,
             QStringLiteral("&nbsp;Consensus Report Week ") + QString::number(report.Week) + QStringLiteral("&nbsp;"));
}
} // namespace

void WriteWeekConsensusTableLines(PageWriter& page, const AppState& s, const AllPicksReport& report,
                                  const AllPicksChoices& choices, int tableColumns)
{
    const QVector<int> columns = weekColumns(report, choices);
    // 0-based week index into the schedule, needed by VisitorFavoured.
    const int slot = report.Week - 1;
    auto favourite = [&](int g) {
        const GameConsensusRecord& c = report.WeekConsensus[g];
        // Favourite is the visitor when the visitor is favoured, else the home team; underdog
        // takes the other, so each column lists both teams once.
        return VisitorFavoured(s.Schedule.at(g, slot)) ? awaySide(c) : homeSide(c);
    };
    auto underdog = [&](int g) {
        const GameConsensusRecord& c = report.WeekConsensus[g];
        return VisitorFavoured(s.Schedule.at(g, slot)) ? homeSide(c) : awaySide(c);
    };
    weekTitle(page, report, tableColumns);
    sideBlock(page, s, choices, columns, report, red(), QStringLiteral("Favorite"), true, favourite);
    spacerRow(page, int(columns.size()));
    sideBlock(page, s, choices, columns, report, blue(), QStringLiteral("Underdog"), true, underdog);
    // Closes the table that the caller opened before this call.
    page.Line(QStringLiteral("</TABLE><P></p>"));
}

void WriteWeekConsensusTable(PageWriter& page, const AppState& s, const AllPicksReport& report,
                             const AllPicksChoices& choices, int tableColumns)
{
    const QVector<int> columns = weekColumns(report, choices);
    weekTitle(page, report, tableColumns);
    sideBlock(page, s, choices, columns, report, red(), QStringLiteral("Away"), false,
              [&](int g) { return awaySide(report.WeekConsensus[g]); });
    spacerRow(page, int(columns.size()));
    sideBlock(page, s, choices, columns, report, blue(), QStringLiteral("Home"), false,
              [&](int g) { return homeSide(report.WeekConsensus[g]); });
    page.Line(QStringLiteral("</TABLE><P></p>"));
}

void WriteWeekConsensusRows(PageWriter& page, const AppState& s, const AllPicksReport& report,
                            const AllPicksChoices& choices, int tableColumns)
{
    // Any value other than "No" takes the favourite/underdog layout.
    if (s.SpreadsInUse != QLatin1String("No"))
        WriteWeekConsensusTableLines(page, s, report, choices, tableColumns);
    else
        WriteWeekConsensusTable(page, s, report, choices, tableColumns);
}

SeasonConsensusTable TallySeasonConsensus(const AppState& s, int week)
{
    // Value-initialised; TeamNumber equals the index here and keeps each record's team after the
    // sort reorders the array.
    SeasonConsensusTable t{};
    for (int i = 0; i < kTeamTextCodes; ++i)
        t[i].TeamNumber = i;
    // Week is clamped into 1..kLastWeek, so 0 tallies week 1 only and a larger week tallies all
    // weeks; last is 0-based.
    const int last = std::clamp(week, 1, kLastWeek) - 1;
    // PlayerCount is clamped to the vector's size, so the loop stays within s.Players.
    const int n = std::clamp<int>(s.PlayerCount, 0, int(s.Players.size()));
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = s.Players[i];
        if (!p.InRegularPool())
            continue;
        for (int j = 0; j <= last; ++j)
            for (int k = 0; k < kGameSlots; ++k) {
                const int pick = p.Picks[j][k];
                // 0 means no pick; codes at or past kTeamTextCodes have no table entry and are
                // skipped.
                if (pick == 0 || pick >= kTeamTextCodes)
                    continue;
                const GameRecord& g = s.Schedule.at(k, j);
                // If the pick is the home team the opponent is the away team, otherwise the home
                // team.
                const int opponent = pick == g.HomeTeam ? g.AwayTeam : g.HomeTeam;
                const int points = p.Points[j][k];
                t[pick].TimesPicked += 1;
                // The same points go to the picked team's PointsOn and the opponent's
                // PointsAgainst. Example: an 8-point pick of A over B adds 8 to A.PointsOn and 8
                // to B.PointsAgainst.
                t[pick].PointsOn += points;
                if (opponent < kTeamTextCodes) {
                    t[opponent].OpponentPicked += 1;
                    t[opponent].PointsAgainst += points;
                }
            }
    }
    // Records of the scored games, against the line unless spreads are off.
    const bool againstLine = s.SpreadsInUse != QLatin1String("No");
    for (int j = 0; j <= last; ++j)
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = s.Schedule.at(k, j);
            // Unplayed games add nothing to the win-loss-tie records.
            if (!g.IsPlayed())
                continue;
            // Against the line each side's spread is added to its score. Example: home 20 with
            // -3.5 gives 16.5, and away 17 with +3.5 gives 20.5, so the away team wins.
            const double home = againstLine ? g.HomeScore + double(g.HomeSpread) : g.HomeScore;
            const double away = againstLine ? g.AwayScore + double(g.AwaySpread) : g.AwayScore;
            const bool homeCounts = g.HomeTeam >= 1 && g.HomeTeam <= 32;
            const bool awayCounts = g.AwayTeam >= 1 && g.AwayTeam <= 32;
            // Teams outside 1..32 are redirected to this local record, so their results are
            // dropped.
            TeamConsensusRecord dummy;
            TeamConsensusRecord& h = homeCounts ? t[g.HomeTeam] : dummy;
            TeamConsensusRecord& a = awayCounts ? t[g.AwayTeam] : dummy;
            if (home > away) {
                ++h.Wins;
                ++a.Losses;
            } else if (home < away) {
                ++a.Wins;
                ++h.Losses;
            } else {
                // Equal adjusted scores count as a tie for both teams.
                ++h.Ties;
                ++a.Ties;
            }
        }
    // Index 0 is skipped and keeps zero percentages and empty difference texts.
    for (int i = 1; i < kTeamTextCodes; ++i) {
        TeamConsensusRecord& r = t[i];
        const qint32 n2 = r.TimesPicked + r.OpponentPicked;
        // With no picks for or against, both percentages stay 0.
        if (n2 >= 1) {
            r.PickedPercent = float(r.TimesPicked) / float(n2) * 100.0f;
            r.OpponentPercent = float(r.OpponentPicked) / float(n2) * 100.0f;
        }
        const qint32 d = r.TimesPicked - r.OpponentPicked;
        // A difference of zero or less gets "- ": 4 gives "+ 4", 0 gives "- 0", -3 gives "- 3".
        r.PickDifferenceText = d >= 1 ? QStringLiteral("+ ") + QString::number(d)
                                      : QStringLiteral("- ") + QString::number(std::abs(d));
        r.PercentDifference = r.PickedPercent - r.OpponentPercent;
        // Same sign rule: a zero percentage difference is shown with "- ".
        r.PercentDifferenceText = (r.PercentDifference > 0 ? QStringLiteral("+ ") : QStringLiteral("- "))
                                  + FormatFixed(std::abs(r.PercentDifference), 1, 2) + QStringLiteral("%");
        r.PointsDifference = float(r.PointsOn - r.PointsAgainst);
        r.PointsDifferenceText = (r.PointsDifference > 0 ? QStringLiteral("+ ") : QStringLiteral("- "))
                                 + FormatNumber(std::abs(r.PointsDifference));
    }
    const bool byPoints = IsPointsSort(s.WeeklySortOrder);
    // Highest difference first; being stable and starting in team order, ties stay in team-number
    // order.
    std::stable_sort(t.begin(), t.end(), [byPoints](const TeamConsensusRecord& a, const TeamConsensusRecord& b) {
        return byPoints ? a.PointsDifference > b.PointsDifference : a.PercentDifference > b.PercentDifference;
    });
    return t;
}

PageWriter BuildSeasonConsensusPage(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices)
{
    const SeasonConsensusTable season = TallySeasonConsensus(s, report.Week);
    const bool byPoints = IsPointsSort(s.WeeklySortOrder);
    // One caption column plus one per week column; this is the week title's span.
    const int tableColumns = 1 + int(weekColumns(report, choices).size());

    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHeadTiled(page, s, QStringLiteral("Pool Consensus"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Pool Consensus"), s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    if (s.PoolPageScrolling)
        WriteScrollingBackgroundScript(page, s);
    page.Line();

    page.Line(kTableLine);
    WriteWeekConsensusRows(page, s, report, choices, tableColumns);

    page.Line(kTableLine);
    // The title's span and sort caption follow the same points test as the extra "Pts" columns
    // below.
    titleRow(page, byPoints ? 13 : 9,
             QStringLiteral("Season To Date Consensus<br>")
                 + (byPoints ? QStringLiteral("( Sorted By Difference in Confidence Points Wagered )")
                             : QStringLiteral("( Sorted By Difference in Percentage of Times Picked )")));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#FF0000\">"));
    page.Line(Cell(head(), byPoints ? QStringLiteral("Team<br>vs. Line") : QStringLiteral("Team")));
    page.Line(Cell(black(), QStringLiteral("Times<br>Picked")));
    page.Line(Cell(black(), QStringLiteral("Opp.<br>Picked")));
    page.Line(Cell(head(), QStringLiteral("Diff.")));
    page.Line(kSpacer);
    page.Line(Cell(head(), QStringLiteral("Pct.")));
    page.Line(Cell(black(), QStringLiteral("Opp.<br>Pct.")));
    // The sort key's Diff heading is highlighted: blue for percentage, or white-on-blue in the
    // points group when sorting by points.
    page.Line(Cell(byPoints ? head() : blueHead(), QStringLiteral("Diff.")));
    if (byPoints) {
        page.Line(kSpacer);
        page.Line(Cell(head(), QStringLiteral("Pts.<br>Bet")));
        page.Line(Cell(head(), QStringLiteral("Opp.<br>Pts.")));
        page.Line(Cell(blueHeadWhite(), QStringLiteral("Diff.")));
    }
    page.Line(QStringLiteral("</TR>"));

    for (const TeamConsensusRecord& r : season) {
        // Teams with a blank location or named "Over" or "Under" get no row; the rest keep the
        // sorted order.
        const QString location = s.TeamLocations[r.TeamNumber].trimmed();
        if (location.isEmpty() || location == QLatin1String("Over") || location == QLatin1String("Under"))
            continue;
        page.Line(QStringLiteral("<TR>"));
        // The team cell reads "location  (wins-losses-ties)".
        page.Line(Cell(right(), HtmlEscape(location) + QStringLiteral("&nbsp;&nbsp;(") + QString::number(r.Wins)
                                    + QStringLiteral("-") + QString::number(r.Losses) + QStringLiteral("-")
                                    + QString::number(r.Ties) + QStringLiteral(")")));
        page.Line(Cell(black(), QString::number(r.TimesPicked)));
        page.Line(Cell(black(), QString::number(r.OpponentPicked)));
        page.Line(Cell(black(), r.PickDifferenceText));
        page.Line(kSpacer);
        page.Line(Cell(black(), FormatFixed(r.PickedPercent, 1, 2) + QStringLiteral("%")));
        page.Line(Cell(black(), FormatFixed(r.OpponentPercent, 1, 2) + QStringLiteral("%")));
        // Yellow marks the column the table is sorted by.
        page.Line(Cell(byPoints ? black() : yellow(), r.PercentDifferenceText));
        if (byPoints) {
            page.Line(kSpacer);
            page.Line(Cell(black(), QString::number(r.PointsOn)));
            page.Line(Cell(black(), QString::number(r.PointsAgainst)));
            page.Line(Cell(yellow(), r.PointsDifferenceText));
        }
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE><P></p>"));
    WritePoolPageFooter(page, s, true, kAllPicksPageNotice);
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult WriteSeasonConsensusPage(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices)
{
    // Builds the whole page in memory, then returns Save's result unchanged.
    return BuildSeasonConsensusPage(s, report, choices).Save(WebPagePath(s, kConsensusPageName));
}
