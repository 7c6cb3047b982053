/*
 * Builds the Monday-night page and the card-game break page as lines of HTML and saves each into
 * the web folder. BuildMondayGames walks the season schedule once per week: it copies that week's
 * Monday-slot game into an entry and counts both teams' results over the earlier weeks.
 * WriteMondayNightLines then writes one table row per entry through WriteMondayNightRow. Team
 * names come from the location and city-abbreviation tables, and colours, backgrounds and the top
 * menu come from the startup settings. The cards page stands apart and takes only the settings and
 * its transition.
 */
#include "website/MondayNightPage.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "website/SitePieces.h"

namespace {

// Opening of every data cell; each caller appends the cell text and the closing </TD>.
const QString kCell = QStringLiteral("<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-2\">");

// Adds a game to the tally only when team is the tallied mondayTeam. teamScore is that team's own
// score, so the caller swaps the two scores when the team played away. Equal scores count as a
// tie.
void CountResult(int mondayTeam, int team, int teamScore, int otherScore, quint8& wins, quint8& losses,
                 quint8& ties)
{
    if (mondayTeam != team)
        return;
    if (teamScore > otherScore)
        ++wins;
    else if (teamScore < otherScore)
        ++losses;
    else
        ++ties;
}

// Shown as wins - losses - ties, for example 3 - 1 - 0.
QString Record(int wins, int losses, int ties)
{
    return QStringLiteral("%1 - %2 - %3").arg(wins).arg(losses).arg(ties);
}

} // namespace

// Entry c = i + 1 takes week slot c's Monday game and counts its two teams' results over weeks
// 0..i, the weeks before it; for i = 2, entry 3 counts weeks 0, 1 and 2. The entry is reset first,
// so a repeated call does not add to old counts.
void TallyMondayNightRecords(const SeasonSchedule& schedule, int i, MondayGames& games)
{
    const int c = i + 1;
    const GameRecord& monday = schedule.at(kMondayGameSlot, c);
    MondayGameRecord& e = games[c];
    e = MondayGameRecord{};
    e.HomeTeam = monday.HomeTeam;
    e.AwayTeam = monday.AwayTeam;
    e.HomeScore = monday.HomeScore;
    e.AwayScore = monday.AwayScore;
    e.Week = quint8(c);
    e.GameSlot = kMondayGameSlot;
    // Every game slot of every earlier week is searched, since a team may have played in any slot.
    for (int w = 0; w <= i; ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = schedule.at(g, w);
            // A game with both scores zero is treated as not yet played and counts for nobody.
            if (game.HomeScore == 0 && game.AwayScore == 0)
                continue;
            // Four checks cover each of the entry's two teams against the game's home side and its
            // away side, with the scores ordered from the checked side's view.
            CountResult(e.HomeTeam, game.HomeTeam, game.HomeScore, game.AwayScore, e.HomeWins, e.HomeLosses,
                        e.HomeTies);
            CountResult(e.AwayTeam, game.HomeTeam, game.HomeScore, game.AwayScore, e.AwayWins, e.AwayLosses,
                        e.AwayTies);
            CountResult(e.HomeTeam, game.AwayTeam, game.AwayScore, game.HomeScore, e.HomeWins, e.HomeLosses,
                        e.HomeTies);
            CountResult(e.AwayTeam, game.AwayTeam, game.AwayScore, game.HomeScore, e.AwayWins, e.AwayLosses,
                        e.AwayTies);
        }
}

// Entry 0 has no earlier weeks, so only its teams and scores are copied and its records stay zero.
// The loop runs i from 0 to 16 and so fills entries 1 to 17, which builds every entry.
MondayGames BuildMondayGames(const SeasonSchedule& schedule)
{
    MondayGames games{};
    const GameRecord& first = schedule.at(kMondayGameSlot, 0);
    games[0].HomeTeam = first.HomeTeam;
    games[0].AwayTeam = first.AwayTeam;
    games[0].HomeScore = first.HomeScore;
    games[0].AwayScore = first.AwayScore;
    for (int i = 0; i < kMondayEntries - 1; ++i)
        TallyMondayNightRecords(schedule, i, games);
    return games;
}

// Writes nine cells in the order of the header: a blank, the week, away name and record, a spacer,
// home name and record, a spacer and the result.
void WriteMondayNightRow(PageWriter& page, const MondayGames& games, int i, const TeamNameTables& teams)
{
    const MondayGameRecord& e = games[i];
    auto location = [&](int team) { return HtmlEscape(SiteTeamText(teams.TeamLocations, team)); };
    auto abbr = [&](int team) { return HtmlEscape(SiteTeamText(teams.TeamCityAbbrs, team)); };
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD></TD>"));
    page.Line(kCell + QStringLiteral("&nbsp;Week %1</TD>").arg(i + 1));
    page.Line(kCell + location(e.AwayTeam) + QStringLiteral("</TD>"));
    page.Line(kCell + Record(e.AwayWins, e.AwayLosses, e.AwayTies) + QStringLiteral("</TD>"));
    page.Line(QStringLiteral("<TD>&nbsp;</TD>"));
    page.Line(kCell + location(e.HomeTeam) + QStringLiteral("</TD>"));
    page.Line(kCell + Record(e.HomeWins, e.HomeLosses, e.HomeTies) + QStringLiteral("</TD>"));
    page.Line(QStringLiteral("<TD>&nbsp;</TD>"));
    QString result;
    // Both scores zero means not yet played. Otherwise the higher score comes first and a tie
    // lists the away side first; for home 24 and away 17 the cell reads the home abbreviation and
    // 24, two spaces, then the away abbreviation and 17.
    if (e.HomeScore != 0 || e.AwayScore != 0) {
        const QString home = abbr(e.HomeTeam) + QLatin1Char(' ') + QString::number(e.HomeScore);
        const QString away = abbr(e.AwayTeam) + QLatin1Char(' ') + QString::number(e.AwayScore);
        result = e.AwayScore < e.HomeScore ? home + QStringLiteral("  ") + away : away + QStringLiteral("  ") + home;
    } else {
        result = QStringLiteral("Stay Tuned !");
    }
    page.Line(kCell + result + QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line();
}

// Writes the head, the body opening, the optional picture block, the table and the footer in that
// order; WriteSiteHeadStart opens the head and it is closed here.
void WriteMondayNightLines(PageWriter& page, const SeasonSchedule& schedule, const TeamNameTables& teams,
                           const StartupSettings& s, int mnfTrans, int mnGraphic)
{
    WriteSiteHeadStart(page, mnfTrans, QStringLiteral("Monday Night Football"));
    page.Line(QStringLiteral("<Script Language=\"JavaScript\">"));
    page.Line(QStringLiteral("</Script>"));
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY BACKGROUND=\"%1\"  BGCOLOR=\"%2\" TEXT=WHITE>")
                  .arg(HtmlEscape(s.NFLPageBackgroundGraphic), HtmlEscape(s.NFLPageBackgroundColor)));
    WriteTopMenuScripts(page, s);
    if (s.NFLPageScrolling != 0)
        WriteScrollingBackgroundScript(page, s);
    page.Line(QStringLiteral("<CENTER>"));
    // With the menu on every page, two blank paragraphs push the title below it.
    if (s.TopMenuOnAllPages != 0) {
        page.Line(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
        page.Line(QStringLiteral("<P>&nbsp;<P>"));
    }
    page.Line(QStringLiteral("<H2><FONT COLOR=\"%1\">Monday Night Football!</FONT></H2>")
                  .arg(HtmlEscape(s.NFLPageTitleColor)));
    // Only mnGraphic 0 writes the fixed picture block; any other value leaves it out.
    if (mnGraphic == 0) {
        page.Line(QStringLiteral("<table border=1 cellpadding=5 bgcolor=black>"));
        page.Line(QStringLiteral("<tr>"));
        page.Line(QStringLiteral("<td align=center><img src=\"abc-booth.jpg\"></td>"));
        page.Line(QStringLiteral("<td align=center><img src=\"middle.jpg\"></td>"));
        page.Line(QStringLiteral("<td align=center><img src=\"cleader.jpg\"></td>"));
        page.Line(QStringLiteral("</tr>"));
        page.Line(QStringLiteral("<tr>"));
        page.Line(QStringLiteral("<td></td>"));
        page.Line(QStringLiteral("<td align=middle><font size=+2 color=gold>Monday<br>Night<br>Football</font>"
                                 "<br><img src=\"mnf_logo.gif\"></td>"));
        page.Line(QStringLiteral("<td></td>"));
        page.Line(QStringLiteral("</tr>"));
        page.Line(QStringLiteral("</table>"));
    }
    page.Line(QStringLiteral("<BR>"));
    page.Line(QStringLiteral("<FONT COLOR=\"%1\"><B>Weekly Schedule &amp; Results</B></FONT></TD>")
                  .arg(HtmlEscape(s.NFLPageTitleColor)));
    page.Line(QStringLiteral("<P>"));
    page.Line(QStringLiteral("<P>"));
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    const QString head = QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-2\">&nbsp;%1&nbsp;</FONT></TD>");
    // The first header cell spans two columns, covering each row's blank cell and week cell; the
    // seven labels cover the remaining seven cells.
    page.Line(QStringLiteral("<TD ALIGN=CENTER COLSPAN=2>") + head.arg(QStringLiteral("Monday Night")));
    for (const char* label : {"Away Team", "Record", "  ", "Home Team", "Record", "  ", "Result"})
        page.Line(QStringLiteral("<TD ALIGN=CENTER>") + head.arg(QString::fromLatin1(label)));
    page.Line(QStringLiteral("</TR>"));
    const MondayGames games = BuildMondayGames(schedule);
    // Only the first kMondayPageRows entries are shown, so entry 17 is built but not written.
    for (int i = 0; i < kMondayPageRows; ++i)
        WriteMondayNightRow(page, games, i, teams);
    page.Line(QStringLiteral("</TABLE><P>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"%1\">Copyright &#169 2017<BR>").arg(HtmlEscape(s.NFLPageTitleColor)));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// s serves both as the team name tables and as the settings; the page is saved as mnf.htm under
// the path from EnterWebFolder.
StoreResult WriteMondayNightPage(const AppState& s, int mnfTrans, int mnGraphic)
{
    PageWriter page;
    WriteMondayNightLines(page, s.Schedule, s, s, mnfTrans, mnGraphic);
    return page.Save(EnterWebFolder(s) + QStringLiteral("mnf.htm"));
}

// A fixed page: the applet cell spans two rows between four suit pictures, two on each side. Only
// the transition, the top-menu spacing and the pool title vary.
void WriteCardsLines(PageWriter& page, const StartupSettings& s, int cTrans)
{
    WriteSiteHeadStart(page, cTrans, QStringLiteral("THE POOL GAME ROOM"));
    page.Line(QStringLiteral("<STYLE type=\"text/css\">"));
    page.Lines(ShadowTitleStyle(QStringLiteral("#000080"), QStringLiteral("#FFD700"), QStringLiteral("-43px")));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY BACKGROUND=\"blue.gif\">"));
    WriteTopMenuScripts(page, s);
    page.Line(QStringLiteral("<CENTER>"));
    if (s.TopMenuOnAllPages != 0)
        page.Line(QStringLiteral("<P>&nbsp;<P>"));
    page.Lines(ShadowTitleLines(QStringLiteral("THE POOL GAME ROOM")));
    page.Line(QStringLiteral("<P>"));
    page.Line(QStringLiteral("<TABLE BORDER=0 CELLPADDING=4>"));
    page.Line(QStringLiteral("<TR><TD><img src=\"heart.jpg\"></TD>"));
    page.Line(QStringLiteral("<TD ROWSPAN=2 ALIGN=CENTER BGCOLOR=GREEN>"));
    page.Line(QStringLiteral("<APPLET ARCHIVE=\"gamble.jar\" CODE=\"VPBJApplet.class\" WIDTH=302 HEIGHT=302></APPLET>"));
    page.Line(QStringLiteral("<P><FONT COLOR=WHITE><B>Tired Of Football? <P> Sit Down And Take a Break!</B></FONT>"));
    page.Line(QStringLiteral("</TD><TD><img src=\"spade.jpg\"></TD></TR>"));
    page.Line(QStringLiteral("<TR><TD><img src=\"club.jpg\"></TD><TD><img src=\"diamond.jpg\"></TD></TR>"));
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("<P><FONT SIZE=-2 COLOR=WHITE>Card game applet by its author, used with permission.</FONT>"));
    page.Line(QStringLiteral("<P><STRONG><FONT COLOR=WHITE>Copyright &#169 2017<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// Saved as cards.htm under the path from EnterWebFolder.
StoreResult WriteCardsPage(const AppState& s, int cTrans)
{
    PageWriter page;
    WriteCardsLines(page, s, cTrans);
    return page.Save(EnterWebFolder(s) + QStringLiteral("cards.htm"));
}
