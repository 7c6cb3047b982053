// Home-page designs 1 and 2: the top-menu pages. Both write the drop-down
// menu data (and with it every selected report page) before the home page,
// then the page itself whole into the web folder.
#include "website/HomePages.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "platform/ProgramFolder.h"
#include "website/DesignSettings.h"
#include "website/HomeMessage.h"
#include "website/SiteBuildState.h"
#include "website/SitePieces.h"
#include "website/TopMenu.h"

#include <QFileInfo>

namespace {

// Designs 1 and 2 start alike: the home page's name, then the menu data with
// every page it links.
StoreResult StartTopMenuHome(const SectionBuild& b, QString& homePage)
{
    // The file name depends on the gate password setting. The same name goes to the menu file, so
    // its links point at the home page, and FinishHome saves the page under it.
    homePage = HomePageFile(b.design.UsePassword, b.design.Password);
    // The menu data and its pages are written before the home page. If that fails, the home page
    // is not written and the old file stays.
    return WriteTopMenuFile(b, homePage);
}

StoreResult FinishHome(const SectionBuild& b, const PageWriter& page, const QString& homePage)
{
    const StoreResult saved = page.Save(EnterWebFolder(b.app) + homePage);
    // The progress marker changes only after a successful save.
    if (saved.ok)
        b.progress.MarkHomePage();
    return saved;
}

// ---------------------------------------------------------------------------
// Design 1

// words: what the picture says, given as its alt and title text too.
QString PictureLink(const char* target, const char* picture, const char* words)
{
    // Example: ("weekly.htm", "pool-03.jpg", "Weekly Standings") gives an anchor to weekly.htm
    // around an img of pool-03.jpg, with PictureWords adding the alt and title text. The arguments
    // are literals of this file and are put in unescaped.
    return QStringLiteral("<a href=\"%1\"><img src=\"%2\" border=0%3></a>")
        .arg(QLatin1String(target), QLatin1String(picture), PictureWords(QLatin1String(words)));
}

// Design 1: the head with the title, an optional mobile redirect and page transition, and the CSS.
// Then the body with the menu scripts, the title lines, the four or five picture links, and the
// message table.
void WriteTopMenuHomeLines(const SectionBuild& b, PageWriter& page)
{
    const QString title = HtmlEscape(b.app.PoolTitle);
    page.Line(QStringLiteral("<html>"));
    page.Line(QStringLiteral("<head>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<title>") + title + QStringLiteral("</title>"));
    if (CreatesMobilePages(b.design))
        WriteMobileRedirectScript(page);
    // An empty transition writes no line.
    const QString transition = PageEnterTransition(b.design.HPTrans);
    if (!transition.isEmpty())
        page.Line(transition);

    page.Line(QStringLiteral("<STYLE>"));
    page.Line(QStringLiteral("<!-- CSS  -->"));
    page.Line(QStringLiteral("<!--"));
    page.Line(QStringLiteral("body{"));
    page.Line(QStringLiteral("background-image:url(bluegrid.gif);"));
    page.Line(QStringLiteral("background-color:blue;"));
    page.Line(QStringLiteral("font-family: Arial, Helvetica, serif;"));
    page.Line(QStringLiteral("}"));
    // The title styles go inside the CSS comment block, before it closes.
    page.Lines(HomeTitleStyle(b.design.HPTitle));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line(QStringLiteral("</head>"));

    page.Line(QStringLiteral("<body background=\"bluegrid.gif\"  bgcolor=\"000033\" text=gold>"));
    WriteMenuScripts(page);
    page.Line(QStringLiteral("<CENTER><P>&nbsp;<P>"));
    page.Lines(HomeTitleLines(b.app.PoolTitle, b.design.HPTitle, b.design.SuperTFile));

    // The picture links stand whatever the page selection says.
    page.Line(QStringLiteral("<table border=1 bordercolor=blue>"));
    page.Line(QStringLiteral("<tr><td colspan=3><font face=\"Arial\" color=aqua>Pool Picks</font></td>"
                             "<td colspan=2><font face=\"Arial\" color=aqua>Pool Standings</font></td></tr>"));
    page.Line(QStringLiteral("<tr><td colspan=3>"));
    page.Line(PictureLink("piksheet.htm", "pool-01.jpg", "Picksheet"));
    // Only the value 1 adds the smart picksheet link; other non-zero values do not.
    if (b.site.UseSmartPicksheet == 1)
        page.Line(PictureLink("smartpiksheet.htm", "pool-01.jpg", "Smart Picksheet"));
    page.Line(PictureLink("picks.htm", "pool-02.jpg", "All Picks"));
    page.Line(QStringLiteral("</td><td colspan=2>"));
    page.Line(PictureLink("weekly.htm", "pool-03.jpg", "Weekly Standings"));
    page.Line(PictureLink("season.htm", "pool-04.jpg", "Season Standings"));
    page.Line(QStringLiteral("</td></tr>"));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("<br>"));

    bool messageThere = false;
    const QStringList items = ReadHomeMessageItems(platform::ProgramFolder(), &messageThere);
    // The table appears only when the file exists and opens. A file with no items still gives an
    // empty table.
    if (messageThere) {
        page.Line(QStringLiteral("<div align=\"center\">"));
        page.Line(QStringLiteral("<table BGCOLOR='#ECECEC' BORDER=0 width=40% cellpadding=4 cellspacing=1 "
                                 "BORDERCOLOR='#0000FF'>"));
        page.Line(QStringLiteral("<! message after this>"));
        // Each item is escaped, so characters such as <, & and quotes in the message show as text.
        for (const QString& item : items)
            page.Line(QStringLiteral("<tr><td><b><left><font color=black>") + HtmlEscape(item) +
                      QStringLiteral("</font></td></tr>"));
        page.Line(QStringLiteral("</table>"));
    }
    page.Line();
    page.Line(QStringLiteral("</body>"));
    page.Line(QStringLiteral("</html>"));
}

// ---------------------------------------------------------------------------
// Design 2

const QString kMenuCell = QStringLiteral("<tr><td bgColor=\"#ababab\">");

// colour and text are literals of this file, put in unescaped.
void Heading(PageWriter& page, const char* colour, const char* text)
{
    page.Line(QStringLiteral("<tr><td bgColor=\"%1\"><font face=\"Georgia\" color=\"#ffffff\"><b><i>%2</i></b></font>"
                             "</td></tr>")
                  .arg(QLatin1String(colour), QLatin1String(text)));
}

// A link row; target and caption are our own or already escaped.
void LinkRow(PageWriter& page, const QString& target, const QString& caption, const QString& extra = QString())
{
    // extra is attribute text placed after href's closing quote; the Picks Received row uses it
    // for its title and onclick.
    page.Line(kMenuCell + QStringLiteral("<a href=\"") + target + QStringLiteral("\"") + extra +
              QStringLiteral("><font face=\"Georgia\" color=\"#454032\" size=\"1\"><b>") + caption +
              QStringLiteral("</b></font></a></td></tr>"));
}

// Overload for literal targets and captions.
void LinkRow(PageWriter& page, const char* target, const char* caption)
{
    LinkRow(page, QLatin1String(target), QLatin1String(caption));
}

// Design 2's left column has three headed groups of links. Each link rests on a page selection
// slot, a membership flag, a count, or a file already in the web folder. Some rows are always
// written: Picks Received, Weekly Winners, Monday Night and Pool Consensus.
void WriteLeftMenuColumn(const SectionBuild& b, PageWriter& page)
{
    const AppState& a = b.app;
    const auto& pool = b.design.PoolPages;
    // Tests the file in WebPagesPath as it is now, so only a file already there brings its link.
    auto inWebFolder = [&](const QString& file) { return QFileInfo(a.WebPagesPath + file).isFile(); };

    page.Line(QStringLiteral("<td vAlign=\"top\" width=\"150\" bgColor=\"#ababab\">"));
    page.Line(QStringLiteral("<table width=\"150\" border=\"1\" cellPadding=\"2\" cellSpacing=\"0\">"));
    Heading(page, "#ff0000", "2017 Pool");
    // The signup row has its own look (blue, size 3), so it does not go through LinkRow.
    if (inWebFolder(QStringLiteral("signup2017.htm")))
        page.Line(kMenuCell + QStringLiteral("<a href=\"signup2017.htm\"><font face=\"Georgia\" color=\"blue\" "
                                             "size=\"3\"><b>Pool Signup</b></font></a></td></tr>"));
    if (b.design.IncludeRulesPage != 0)
        LinkRow(page, "rules.htm", "Rules");
    const QString manager = ReadManagerAddress(a.IniPath);
    // The row is left out only when the read gives an empty address; the address is escaped
    // because it sits inside the href.
    if (!manager.isEmpty())
        LinkRow(page, QStringLiteral("mailto:") + HtmlEscape(manager) + QStringLiteral("?subject=Football Pool"),
                QStringLiteral("Email Manager"));

    Heading(page, "#ff0000", "Picks/Standings");
    // PoolPages slots as used here: 0 pick sheet, 1 picks, 2 weekly, 3 season, 4 combined, 5 pool
    // room, 6 pool stats, 7 sportsbox, 8 digit, 9 analysts, 10 experts, 11 statpack. The rows
    // follow the order of the code, not the slot order.
    if (pool[0])
        LinkRow(page, "piksheet.htm", "Pick Sheet");
    if (b.site.UseSmartPicksheet == 1)
        LinkRow(page, "smartpiksheet.htm", "Smart Picksheet");
    if (a.SurvivorActive || a.Survivor2Active || a.MarginActive)
        LinkRow(page, "survmargonly.htm", "Survivor/Margin Only");
    // The address is escaped first for the single-quoted JavaScript string, then for the
    // double-quoted attribute. A browser undoes the HTML layer before the script runs, so the
    // order must stay.
    const QString picksIn = HtmlEscape(JsStringEscape(PicksReceivedAddress(a)));
    // href "#" together with "return false" opens the window without moving the page.
    LinkRow(page, QStringLiteral("#"), QStringLiteral("Picks Received"),
            QStringLiteral(" title=\"Picks In\" onclick=\"window.open('") + picksIn +
                QStringLiteral("','StatusBar','toolbar=yes,resizable=yes,scrollbars=yes,width=800,height=600,"
                               "left=0,top=0');return false;\""));
    if (pool[1]) {
        LinkRow(page, "picks.htm", "Player Picks ");
        LinkRow(page, "picks2.htm", "Picks-Logos");
    }
    if (pool[3])
        LinkRow(page, "season.htm", "Season ");
    if (pool[2])
        LinkRow(page, "weekly.htm", "Weekly ");
    if (pool[4])
        LinkRow(page, "combined.htm", "Combined");
    LinkRow(page, "weeklywinners.htm", "Weekly Winners ");
    if (a.LowPositionCount > 0)
        LinkRow(page, "lowposition.htm", "Lowposition ");
    // One row per number that ExistingBrackets returns; for example 2 gives "bracket2.htm"
    // captioned "Bracket 2".
    for (int n : ExistingBrackets(a))
        LinkRow(page, QStringLiteral("bracket%1.htm").arg(n), QStringLiteral("Bracket %1").arg(n));
    // Both the active pool and members are needed; ConferencePageFile picks the file name.
    if (a.ConferenceActive && b.site.HasConferenceMembers != 0)
        LinkRow(page, ConferencePageFile(a, b.design), QStringLiteral("Conference"));
    if (a.High5Count > 0)
        LinkRow(page, "high5.htm", "High 5");
    // Membership alone: the pool need not be active.
    if (b.site.HasMarginMembers != 0)
        LinkRow(page, "margin.htm", "Margin");
    if (b.site.HasSurvivorMembers != 0)
        LinkRow(page, "survivor.htm", "Survivor");
    if (b.site.HasSurvivor2Members != 0)
        LinkRow(page, "survivorII.htm", "Survivor II");
    if (pool[7])
        LinkRow(page, "sportsbox.htm", "Sportsbox");
    if (pool[8])
        LinkRow(page, "digit.htm", "Digit");
    LinkRow(page, "monday.htm", "Monday Night");

    Heading(page, "#ff0000", "Pool Stats");
    LinkRow(page, "consensus.htm", "Pool Consensus");
    if (pool[11])
        LinkRow(page, "statpack.htm", "Player Statistics");
    if (pool[9])
        LinkRow(page, "panalyst.htm", "Analysts");
    if (pool[10])
        LinkRow(page, "experts.htm", "Experts");
    if (pool[6])
        LinkRow(page, "poolstat.htm", "Pool Stats");
    if (pool[5])
        LinkRow(page, "poolroom.htm", "Pool Room");
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</td>"));
}

// The message sits in a 3 by 3 frame of scroll pictures. Unlike design 1, the frame and its inner
// table are written even when there is no message file; the list is then empty.
void WriteMessageColumn(PageWriter& page)
{
    page.Line(QStringLiteral("<td vAlign=\"top\"><center>"));
    page.Line(QStringLiteral("<table width=\"80%\" border=\"0\" cellPadding=\"0\" cellSpacing=\"0\">"));
    page.Line(QStringLiteral("<tr><td width=\"30\" height=\"30\"><img src=\"scroll_top_left.gif\" width=\"30\" "
                             "height=\"30\"></td><td background=\"scroll_top.gif\"></td><td width=\"30\" "
                             "height=\"30\"><img src=\"scroll_top_right.gif\" width=\"30\" height=\"30\"></td></tr>"));
    page.Line(QStringLiteral("<tr><td background=\"scroll_left.gif\"></td><td background=\"scroll_body.gif\">"));
    page.Line(QStringLiteral("<div align=\"center\">"));
    page.Line(QStringLiteral("<table width=\"700\" cellPadding=\"4\" cellSpacing=\"6\">"));
    page.Line(QStringLiteral("<! message after this>"));
    // Items are escaped, as in design 1.
    for (const QString& item : ReadHomeMessageItems(platform::ProgramFolder()))
        page.Line(QStringLiteral("<tr><td><b><left>") + HtmlEscape(item) + QStringLiteral("</td></tr>"));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</div>"));
    page.Line(QStringLiteral("</td><td background=\"scroll_right.gif\"></td></tr>"));
    page.Line(QStringLiteral("<tr><td width=\"30\" height=\"30\"><img src=\"scroll_bottom_left.gif\" width=\"30\" "
                             "height=\"30\"></td><td background=\"scroll_bottom.gif\"></td><td width=\"30\" "
                             "height=\"30\"><img src=\"scroll_bottom_right.gif\" width=\"30\" height=\"30\"></td></tr>"));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</center></td>"));
}

// Design 2's right column: three outside addresses read from the settings file, each escaped for
// its href, then the fixed NFL page links.
void WriteRightColumn(const SectionBuild& b, PageWriter& page)
{
    page.Line(QStringLiteral("<td vAlign=\"top\" align=\"middle\" width=\"150\">"));
    page.Line(QStringLiteral("<!right column>"));
    page.Line(QStringLiteral("<table width=\"150\" border=\"1\" cellPadding=\"2\" cellSpacing=\"0\">"));
    Heading(page, "#0000ff", "Web Links");
    const QString iniPath = b.app.IniPath;
    LinkRow(page, HtmlEscape(ReadHostAddresses(iniPath).leagueSite), QStringLiteral("NFL Web Site"));
    LinkRow(page, HtmlEscape(PointSpreadsUrl(iniPath)), QStringLiteral("Current Point Spreads"));
    LinkRow(page, HtmlEscape(InjuryReportUrl(iniPath)), QStringLiteral("NFL Injuries"));
    Heading(page, "#0000ff", "# Crunchers");
    // The NFL pages are linked whether or not this build made them.
    LinkRow(page, "nfl.htm", "NFL Weekly Results");
    LinkRow(page, "nflteams.htm", "NFL Team Results");
    LinkRow(page, "thisweek.htm", "This Weeks Matchups");
    LinkRow(page, "nflconf.htm", "Conference Standings");
    LinkRow(page, "league.htm", "League Standings");
    LinkRow(page, "favund.htm", "Favorites/Underdogs");
    LinkRow(page, "nflrank.htm", "NFL Rankings");
    LinkRow(page, "points.htm", "PF/PA Statistics");
    LinkRow(page, "power.htm", "NFL Power Rankings");
    // Slot 5 of NFLPages is the only NFL selection this column tests.
    if (b.design.NFLPages[5])
        LinkRow(page, "super.htm", "NFL Super Standings");
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</td>"));
}

// Design 2: the head, the mobile redirect, the menu scripts, then a table holding the escaped
// title, an optional title graphic and a three-column row.
void WriteTablesHomeLines(const SectionBuild& b, PageWriter& page)
{
    const QString title = HtmlEscape(b.app.PoolTitle);
    page.Line(QStringLiteral("<html>"));
    page.Line(QStringLiteral("<META http-equiv=Expires content=-1>"));
    page.Line(QStringLiteral("<META http-equiv=Content-Type content=\"text/html; charset=iso-8859-1\">"));
    page.Line(QStringLiteral("<head>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<title>") + title + QStringLiteral("</title>"));
    page.Line(QStringLiteral("</HEAD>"));
    if (CreatesMobilePages(b.design))
        WriteMobileRedirectScript(page);
    WriteMenuScripts(page);

    page.Line(QStringLiteral("<CENTER>"));
    page.Line(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
    page.Line(QStringLiteral("<P>&nbsp;<P>"));
    page.Line(QStringLiteral("<BR>"));
    page.Line(QStringLiteral("<center>"));
    page.Line(QStringLiteral("<BODY vLink=\"#3333aa\" link=\"#5555ff\" bgColor=\"#ababab\"  >"));
    page.Line(QStringLiteral("<center>"));

    page.Line(QStringLiteral("<table width=\"90%\" border=\"0\" borderColor=\"#b9b19f\" borderColorLight=\"#dedede\" "
                             "borderColorDark=\"#7a7a7a\" cellPadding=\"2\">"));
    page.Line(QStringLiteral("<tr><td>"));
    page.Line(QStringLiteral("<center><font face=\"Georgia\" color=\"#000000\"><b>") + title +
              QStringLiteral("<br><br></b></font></center>"));
    // The graphic line is written only when TitleGraphicTag gives a tag.
    const QString graphic = TitleGraphicTag(b.design.HPTitle, b.design.SuperTFile);
    if (!graphic.isEmpty())
        page.Line(QStringLiteral("<br><br><center>") + graphic + QStringLiteral("</center>"));
    page.Line(QStringLiteral("</td></tr>"));
    page.Line(QStringLiteral("<tr><td>"));

    page.Line(QStringLiteral("<!LEFT COLUMN>"));
    page.Line(QStringLiteral("<table width=\"90%\" border=\"0\">"));
    page.Line(QStringLiteral("<tr>"));
    // Each column writes its own cell, so this order sets them left to right.
    WriteLeftMenuColumn(b, page);
    WriteMessageColumn(page);
    WriteRightColumn(b, page);
    page.Line(QStringLiteral("</tr>"));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</td></tr>"));
    page.Line(QStringLiteral("</table>"));

    page.Line(QStringLiteral("</FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("</tbody>"));
    page.Line(QStringLiteral("</html>"));
}

} // namespace

// Steps: name and menu file, then the page lines, then the save, each stopping at the first
// failure.
StoreResult WriteTopMenuHomePage(const SectionBuild& b)
{
    QString homePage;
    if (const StoreResult r = StartTopMenuHome(b, homePage); !r.ok)
        return r;
    PageWriter page;
    WriteTopMenuHomeLines(b, page);
    return FinishHome(b, page, homePage);
}

// As design 1, with the tables layout.
StoreResult WriteTablesHomePage(const SectionBuild& b)
{
    QString homePage;
    if (const StoreResult r = StartTopMenuHome(b, homePage); !r.ok)
        return r;
    PageWriter page;
    WriteTablesHomeLines(b, page);
    return FinishHome(b, page, homePage);
}
