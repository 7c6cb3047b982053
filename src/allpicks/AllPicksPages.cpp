/*
 * Builds the two all-picks web pages as HTML text in a PageWriter and saves them.
 * BuildAllPicksPage writes a title row spanning AllPicksTableColumns cells, then three game-head
 * rows, the over/under rows when over/under is playing, a blank spacer row, one row per listed
 * member and the week's consensus rows. Every member row and head row has the same cell count: a
 * label cell, one cell per game slot with both teams, then three trailing cells.
 * WriteAllPicksPages runs RankWeek before each page because the heads, captions and pick cells
 * read GamePlayed and AnyGamePlayed, which only RankWeek sets.
 */
#include "allpicks/AllPicksPages.h"

#include "allpicks/ConsensusPages.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "pool/StandingsPages.h"

namespace {
using allpicks_cells::Cell;
using allpicks_cells::Font;

const QString kBlackColor = QStringLiteral("#000000");
const QString kPlainFont = QStringLiteral("<FONT FACE=\"MS Sans Serif\" SIZE=\"-1\">");
const QString kEmpty = QStringLiteral("<TD>&nbsp;</TD>");

// Each cell opening below is built once, on first use, as a function-local static and returned by
// reference; they differ only in font colour, top alignment and, for blackSpaced, a space before
// the tag's closing bracket.
const QString& redTop()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=TOP>") + Font(QStringLiteral("#FF0000"));
    return text;
}
const QString& blueTop()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=TOP>") + Font(QStringLiteral("#0000FF"));
    return text;
}
const QString& blackTop()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=TOP>") + Font(kBlackColor);
    return text;
}
const QString& red()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#FF0000"));
    return text;
}
const QString& black()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(kBlackColor);
    return text;
}
const QString& blackNamed()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("black"));
    return text;
}
const QString& blackSpaced()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER >") + Font(kBlackColor);
    return text;
}
const QString& plainTop()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER VALIGN=TOP>") + kPlainFont;
    return text;
}
const QString& plain()
{
    static const QString text = QStringLiteral("<TD ALIGN=CENTER>") + kPlainFont;
    return text;
}
// The opening of a winning pick's cell on picks2: the cell's background takes the win colour while
// the text stays black.
QString win(const QString& color)
{
    return QStringLiteral("<TD ALIGN=CENTER BGCOLOR=") + color + QStringLiteral(">") + Font(kBlackColor);
}

// Pads a head row with three blank cells standing in for the tiebreaker, week-figure and season
// columns, so head rows line up with member rows.
void threeEmpty(PageWriter& page)
{
    for (int i = 0; i < 3; ++i)
        page.Line(kEmpty);
}

// capitals upper-cases the label before escaping; the spread heads use it to set the home team
// apart.
QString label(const AppState& s, const AllPicksChoices& choices, int team, bool capitals)
{
    const QString text = TeamLabel(s, choices, team);
    return HtmlEscape(capitals ? text.toUpper() : text);
}

// A scored game slot shows its score on a second line under the team label; an unscored one shows
// nothing.
QString scoreText(const AllPicksReport& report, int slot, int score)
{
    return report.GamePlayed[slot] ? QStringLiteral("<br>") + QString::number(score) : QString();
}

// Adds "Score:" under the row's name once any game is scored, labelling the score lines that
// scoreText puts in the game cells.
QString firstHeadCell(const AllPicksReport& report, const QString& name)
{
    return QStringLiteral("<B>") + name + QStringLiteral("</B>")
           + (report.AnyGamePlayed ? QStringLiteral("<br>Score:") : QString());
}

// The three cells ending the last head row: "TB" only when the tiebreaker is ticked, then the
// weekly figure's head ("Pts" for any sort other than "WinPct" or "Wins"), then "Season".
void headingCells(PageWriter& page, const AppState& s, const AllPicksChoices& choices)
{
    page.Line(Cell(blackTop(), choices.TiebreakerTicked ? QStringLiteral("TB") : QStringLiteral("&nbsp;")));
    QString figure = QStringLiteral("Pts");
    if (s.WeeklySortOrder == QLatin1String("WinPct"))
        figure = QStringLiteral("WinPct");
    else if (s.WeeklySortOrder == QLatin1String("Wins"))
        figure = QStringLiteral("Wins");
    page.Line(Cell(blackTop(), figure));
    page.Line(Cell(blackTop(), QStringLiteral("Season")));
}

// With spreads in use (any SpreadsInUse other than "No") the rows are favourite, line and
// underdog; otherwise away, "@" and home.
void gameHeads(PageWriter& page, const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices,
               const QVector<int>& columns)
{
    const int slot = report.Week - 1;
    auto game = [&](int g) -> const GameRecord& { return s.Schedule.at(g, slot); };
    if (s.SpreadsInUse != QLatin1String("No")) {
        auto teamCell = [&](int g, bool favourite) {
            const GameRecord& x = game(g);
            // Picks the visitor when its favoured state matches the side asked for: visitor
            // favoured and favourite asked gives the visitor; visitor not favoured and underdog
            // asked also gives the visitor, since false == false.
            const bool visitor = VisitorFavoured(x) == favourite;
            const int team = visitor ? x.AwayTeam : x.HomeTeam;
            const int score = visitor ? x.AwayScore : x.HomeScore;
            // The home team is written in capitals, so in the spread layout the reader can still
            // tell home from away.
            return Cell(blackTop(), label(s, choices, team, !visitor) + scoreText(report, g, score));
        };
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(redTop(), firstHeadCell(report, QStringLiteral("Favorite"))));
        for (int g : columns)
            page.Line(teamCell(g, true));
        threeEmpty(page);
        page.Line(QStringLiteral("</TR>"));
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(red(), QStringLiteral("Line:")));
        for (int g : columns)
            page.Line(Cell(black(), FormatNumber(GameLine(game(g)))));
        threeEmpty(page);
        page.Line(QStringLiteral("</TR>"));
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(blueTop(), firstHeadCell(report, QStringLiteral("Underdog"))));
        for (int g : columns)
            page.Line(teamCell(g, false));
    } else {
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(redTop(), firstHeadCell(report, QStringLiteral("Away"))));
        for (int g : columns)
            page.Line(Cell(blackTop(), label(s, choices, game(g).AwayTeam, false)
                                           + scoreText(report, g, game(g).AwayScore)));
        threeEmpty(page);
        page.Line(QStringLiteral("</TR>"));
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(red(), QStringLiteral("&nbsp;")));
        for (int i = 0; i < columns.size(); ++i)
            page.Line(Cell(black(), QStringLiteral("@")));
        threeEmpty(page);
        page.Line(QStringLiteral("</TR>"));
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(blueTop(), firstHeadCell(report, QStringLiteral("Home"))));
        for (int g : columns)
            page.Line(Cell(blackTop(), label(s, choices, game(g).HomeTeam, false)
                                           + scoreText(report, g, game(g).HomeScore)));
    }
    // The last head row ends with the column heads instead of three blanks.
    headingCells(page, s, choices);
    page.Line(QStringLiteral("</TR>"));
}

// Two rows: each game's over/under line, then, per scored game, which side of the total won.
void overUnderRows(PageWriter& page, const AppState& s, const AllPicksReport& report, const QVector<int>& columns)
{
    const int slot = report.Week - 1;
    page.Line(QStringLiteral("<TR>"));
    page.Line(Cell(blackNamed(), QStringLiteral("Over/Under:")));
    for (int g : columns)
        page.Line(Cell(black(), FormatNumber(s.Schedule.at(g, slot).OverUnderLine)));
    threeEmpty(page);
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    // The "O/U Winner:" label appears only once some game is scored, matching the winner cells
    // below it.
    page.Line(Cell(plainTop(), report.AnyGamePlayed ? QStringLiteral("<B>O/U</B><br>Winner:") : QString()));
    for (int g : columns) {
        QString text;
        if (report.GamePlayed[g]) {
            // A blank letter on a scored game is a push on the total.
            const char letter = s.Schedule.at(g, slot).OverUnderWinner;
            text = letter == 'O' ? QStringLiteral("Ovr") : letter == 'U' ? QStringLiteral("Und") : QStringLiteral("Push");
        }
        page.Line(Cell(blackSpaced(), text));
    }
    threeEmpty(page);
    page.Line(QStringLiteral("</TR>"));
}

// Winning text is bold on picks.htm and green bold on picks2.htm; unmarked text is returned
// unchanged.
QString mark(const QString& text, bool marked, PicksPageKind kind)
{
    if (!marked)
        return text;
    if (kind == PicksPageKind::Picks)
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    return QStringLiteral("<font color=green><b>") + text + QStringLiteral("</b></font>");
}

// Builds one member's cell for game g; an unticked game gives an empty cell and a missing pick
// (team 0) a non-breaking space, both still keeping the picks2 win background when the pick is
// marked won.
QString pickCell(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices, const AllPicksRow& row,
                 int g, PicksPageKind kind, const QString& winColorHtml)
{
    const int slot = report.Week - 1;
    const PlayerRecord& p = s.Players[row.PlayerIndex];
    const bool won = row.PickWon[g];
    const QString opening = (kind == PicksPageKind::Picks2 && won) ? win(winColorHtml) : black();
    if (!choices.GameTicked[g])
        return Cell(opening, QString());
    const int team = p.Picks[slot][g];
    if (team == 0)
        return Cell(opening, QStringLiteral("&nbsp;"));
    QString text;
    // On picks2 a logo image named by the team number precedes the label.
    if (kind == PicksPageKind::Picks2)
        text = QStringLiteral("<img src = ") + QString::number(team) + QStringLiteral("l.gif><br>");
    const QString l = label(s, choices, team, false);
    // Three layouts: with the "Points" sort, the label and the confidence points (blank when 0);
    // with over/under playing and city labels, the label and "Ovr"/"Und", each marked by its own
    // result; otherwise just the label.
    if (IsPointsSort(s.WeeklySortOrder)) {
        const int points = p.Points[slot][g];
        text += mark(l + QStringLiteral("<BR>") + (points ? QString::number(points) : QStringLiteral("&nbsp;")), won,
                     kind);
    } else if (choices.OverUnderPlaying() && !choices.UseNames) {
        const char letter = p.OverUnderPicks[slot][g];
        const QString ou = letter == 'O' ? QStringLiteral("Ovr") : letter == 'U' ? QStringLiteral("Und") : QString();
        text += mark(l, won, kind) + QStringLiteral("<br>") + mark(ou, row.OverUnderWon[g], kind);
    } else {
        text += mark(l, won, kind);
    }
    return Cell(opening, text);
}

// Rows come in report.Rows order, filtered by ListedRows; the tiebreaker cell reads "N/A" when the
// Monday tiebreaker is not in use and is blank when unticked.
void memberRows(PageWriter& page, const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices,
                const QVector<int>& columns, PicksPageKind kind, const QString& winColorHtml)
{
    const int slot = report.Week - 1;
    for (const AllPicksRow* row : ListedRows(report, choices)) {
        const PlayerRecord& p = s.Players[row->PlayerIndex];
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(black(), HtmlEscape(p.PlayingName.trimmed())));
        for (int g : columns)
            page.Line(pickCell(s, report, choices, *row, g, kind, winColorHtml));
        QString tiebreaker = QStringLiteral("&nbsp;");
        if (choices.TiebreakerTicked)
            tiebreaker = s.UsingMondayTiebreaker ? QString::number(p.Tiebreaker[slot]) : QStringLiteral("N/A");
        page.Line(Cell(black(), tiebreaker));
        page.Line(Cell(black(), FigureText(s.WeeklySortOrder, row->WeekPercent, row->WeekWins, row->WeekPoints)));
        page.Line(Cell(black(), FigureText(s.WeeklySortOrder, row->SeasonPercent, row->SeasonWins, row->SeasonPoints)));
        page.Line(QStringLiteral("</TR>"));
    }
}
} // namespace

// The profile buffer holds 13 characters; only the first 12 are kept and trimmed before parsing as
// a base-10 whole number.
qint32 ReadWinColor(const QString& iniPath)
{
    const QString text = platform::GetPrivateProfileString(QStringLiteral("picks2"), QStringLiteral("wincolour"),
                                                           QStringLiteral("0"), 13, iniPath)
                             .left(12)
                             .trimmed();
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok ? value : 0;
}

// 0 maps to white rather than black, so the default setting leaves winning cells on picks2 white.
QString WinColorHtmlOf(qint32 winColor)
{
    return winColor == 0 ? QStringLiteral("#FFFFFF") : ColorToHtml(quint32(winColor));
}

// With 14 game slots holding both teams and the default extra column, 3 + 14 + 1 = 18, which is
// the name cell, the 14 game cells and the three trailing cells.
int AllPicksTableColumns(const SeasonSchedule& schedule, int week, int extraColumns)
{
    return 3 + int(SlotsWithBothTeams(schedule, week - 1).size()) + extraColumns;
}

// Without standings order the alphabetical caption is used whatever the weekly sort; with it, any
// sort other than "WinPct" or "Wins" reads as confidence points.
QString AllPicksPageCaption(const QString& weeklySortOrder, bool standingsOrder, bool anyGamePlayed)
{
    QString caption = QStringLiteral("Pool Members Sorted In Alphabetical Order");
    if (standingsOrder) {
        if (weeklySortOrder == QLatin1String("WinPct"))
            caption = QStringLiteral("Pool Members Sorted By Winning Percentage");
        else if (weeklySortOrder == QLatin1String("Wins"))
            caption = QStringLiteral("Pool Members Sorted By Wins");
        else
            caption = QStringLiteral("Pool Members Sorted By Confidence Points");
    }
    return anyGamePlayed ? caption + QStringLiteral("  (Bold=Win)") : caption;
}

PageWriter BuildAllPicksPage(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices,
                             PicksPageKind kind, const QString& winColorHtml)
{
    // The game columns and the title span both come from week slot report.Week - 1, so the caption
    // row spans exactly the cells below it.
    const QVector<int> columns = SlotsWithBothTeams(s.Schedule, report.Week - 1);
    const int tableColumns = AllPicksTableColumns(s.Schedule, report.Week);
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Player Selections"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Player Selections For Week ") + QString::number(report.Week),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    if (s.PoolPageScrolling)
        WriteScrollingBackgroundScript(page, s);
    page.Line();
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER COLSPAN=") + QString::number(tableColumns) + QStringLiteral(">")
              + Font(QStringLiteral("#FFFFFF")) + QStringLiteral("&nbsp;")
              + AllPicksPageCaption(s.WeeklySortOrder, choices.StandingsOrder, report.AnyGamePlayed)
              + QStringLiteral("&nbsp;</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));

    gameHeads(page, s, report, choices, columns);
    if (choices.OverUnderPlaying())
        overUnderRows(page, s, report, columns);
    // A spacer row of blank cells separates the heads from the member rows.
    page.Line(QStringLiteral("<TR>"));
    for (int i = 0; i < tableColumns; ++i)
        page.Line(Cell(plain(), QStringLiteral("&nbsp;")));
    page.Line(QStringLiteral("</TR>"));
    memberRows(page, s, report, choices, columns, kind, winColorHtml);

    // The consensus rows follow the members and use the same span.
    WriteWeekConsensusRows(page, s, report, choices, tableColumns);
    WritePoolPageFooter(page, s, true, kAllPicksPageNotice, QStringLiteral("<br>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

AllPicksPagesResult WriteAllPicksPages(const AppState& s, AllPicksReport& report, const AllPicksChoices& choices)
{
    AllPicksPagesResult result;
    RankWeek(report, s.Schedule, s, choices);
    const QString winColorHtml = WinColorHtmlOf(ReadWinColor(s.IniPath));
    // Only the first failing page is recorded in failedPath and error; a later failure is neither
    // recorded nor listed in written.
    auto save = [&](PicksPageKind kind, const QString& name) {
        const QString path = WebPagePath(s, name);
        const StoreResult saved = BuildAllPicksPage(s, report, choices, kind, winColorHtml).Save(path);
        if (saved.ok) {
            result.written.append(path);
        } else if (result.ok) {
            result.ok = false;
            result.failedPath = path;
            result.error = saved.error;
        }
    };
    save(PicksPageKind::Picks, kPicksPageName);
    // picks2.htm is built from a report ranked again just before it, as picks.htm was.
    RankWeek(report, s.Schedule, s, choices);
    save(PicksPageKind::Picks2, kPicks2PageName);
    return result;
}
