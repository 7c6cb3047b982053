/*
 * Generates the JavaScript data for the browser's folder tree: a root linked to "wp-main.htm",
 * then four folders, each followed by one insDoc line per page or link. WriteTreeMenuData walks
 * the pool page list and then the NFL page list through WalkSectionPages. Its callback turns each
 * row into a document line, taking the caption from TreeMenuCaption or building it for the square
 * grids. The league and news folders come from the host addresses in the ini file. All lines go
 * into one PageWriter buffer, which is saved once at the end.
 */
#include "website/TreeMenu.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"

namespace {

using P = SectionPage;

// JavaScript-escapes the text before wrapping it in double quotes, so a quote or backslash in a
// caption or address cannot end the string literal early.
QString Quoted(const QString& text)
{
    return QLatin1Char('"') + JsStringEscape(text) + QLatin1Char('"');
}

// Folder captions are our own markup, written as they are.
QString FolderLine(const char* caption)
{
    return QStringLiteral("   aux1 = insFld(foldersTree, gFld(\"%1\", \"\"))").arg(QLatin1String(caption));
}

// Emits an insDoc call under the folder last assigned to aux1. The code passes kind 0 for pool and
// NFL pages, 1 for square grids and 2 for outside links.
QString DocLine(int kind, const QString& caption, const QString& address)
{
    return QStringLiteral("        insDoc(aux1, gLnk(%1, ").arg(kind) + Quoted(caption) + QStringLiteral(", ") +
           Quoted(address) + QStringLiteral("))");
}

} // namespace

// Pages with no case, such as Restore and the Squares pages, return an empty string; the square
// captions are built in the pool callback instead.
const char* TreeMenuCaption(SectionPage page)
{
    switch (page) {
    case P::Rules: return "Pool Rules";
    case P::Picksheet: return "Picksheet";
    case P::SmartPicksheet: return "Smart Picksheet";
    case P::SurvMargOnly: return "Survivor Margin Only ";
    case P::Picks: return "Player Selections";
    case P::Weekly: return "This Weeks Standings";
    case P::Season: return "Season Standings";
    case P::Combined: return "Combined Standings";
    case P::Consensus: return "Pool Consensus";
    case P::History: return "Pool History";
    case P::PoolRoom: return "The Pool Room";
    case P::PoolStat: return "The Pool StatPak";
    case P::SportsBox: return "The Sports Box";
    case P::Survivor: return "The Survivor Pool";
    case P::Survivor2: return "The Survivor II Pool";
    case P::Margin: return "The Margin Pool";
    case P::Conference: return "The Conference Pool";
    case P::Digit: return "The Digit Pool";
    case P::PAnalyst: return "The Player Analysts";
    case P::Experts: return "The Pool Experts";
    case P::StatPack: return "The Player Statpacks";
    case P::NflResults: return "Weekly Results";
    case P::NflTeams: return "Team Results";
    case P::ThisWeek: return "This Weeks Matchups";
    case P::NflConf: return "Conference Standings";
    case P::League: return "League Standings";
    case P::Super: return "Super Standings";
    case P::FavUnd: return "Favorite/Underdog Standings";
    case P::NflRank: return "NFL Rankings";
    case P::Points: return "PF/PA Statistics";
    case P::Power: return "Power Ratings";
    case P::MondayNight: return "Mon. Nite Football";
    default: return "";
    }
}

// Every link starts from the league site in the ini file: a leagueSite of "x" gives "x",
// "x/scores" and "x/stats".
QVector<OutsideLink> LeagueInfoLinks(const QString& iniPath)
{
    const QString league = ReadHostAddresses(iniPath).leagueSite;
    return {{QStringLiteral("NFL Home"), league},
            {QStringLiteral("NFL Scores"), league + QStringLiteral("/scores")},
            {QStringLiteral("NFL Stats"), league + QStringLiteral("/stats")}};
}

// Pairs captions with the ini's news sites by position and stops at count or at the number of
// sites, whichever is smaller. For example, count 4 with six sites gives the first four, and count
// 4 with two sites gives two.
QVector<OutsideLink> FootballNewsLinks(const QString& iniPath, int count)
{
    static const char* const captions[] = {"USA Today", "ESPN", "Sporting News", "Football Fan Site", "NFL Fans",
                                           "Pro Football Weekly"};
    const QStringList sites = ReadHostAddresses(iniPath).newsSites;
    QVector<OutsideLink> links;
    for (int i = 0; i < count && i < sites.size(); ++i)
        links.append({QString::fromLatin1(captions[i]), sites[i]});
    return links;
}

StoreResult WriteTreeMenuData(const SectionBuild& b, const QString& homePage)
{
    Q_UNUSED(homePage);   // the tree's root opens "wp-main.htm", never the home page itself
    PageWriter js;
    b.progress.SetMaximum(b.site.PoolSectionCount);
    b.progress.SetValue(0);
    js.Line();
    // The title is HTML-escaped first and then JS-escaped, because it sits inside HTML markup that
    // is itself inside a JavaScript string literal.
    js.Line(QStringLiteral("foldersTree = gFld(\"<B><FONT COLOR=BLUE>") + JsStringEscape(HtmlEscape(b.app.PoolTitle)) +
            QStringLiteral("</FONT></B>\", \"wp-main.htm\")"));
    js.Line(FolderLine("<B>Our Pool Pages</B>"));

    const QVector<SectionPage> pool = {
        P::Rules, P::Picksheet, P::SmartPicksheet, P::SurvMargOnly, P::Picks, P::Restore, P::Weekly, P::Season,
        P::Combined, P::Consensus, P::History, P::PoolRoom, P::PoolStat, P::SportsBox, P::Survivor, P::Survivor2,
        P::Margin, P::Conference, P::Restore, P::Digit, P::PAnalyst, P::Experts, P::Restore, P::StatPack,
        P::Squares1, P::Squares2, P::Squares34};
    StoreResult r = WalkSectionPages(b, pool, [&](const SectionRow& row) {
        const QString caption = QString::fromLatin1(TreeMenuCaption(row.page));
        switch (row.page) {
        // The conference document points at the file chosen from the app state and the design, not
        // at the row's own file.
        case P::Conference: js.Line(DocLine(0, caption, ConferencePageFile(b.app, b.design))); break;
        case P::Squares1:
        case P::Squares2: {
            // Squares1 gives grid 1 and anything else reaching here gives grid 2. The address is
            // the external squares page with its scheme removed.
            const int grid = row.page == P::Squares1 ? 1 : 2;
            js.Line(DocLine(1, QStringLiteral("Square %1 Grid").arg(grid), WithoutScheme(SquaresAddress(b.app, grid))));
            break;
        }
        // This one row yields two documents, one for grid 3 and one for grid 4.
        case P::Squares34:
            for (int grid : {3, 4})
                js.Line(DocLine(1, QStringLiteral("Square %1 Grid").arg(grid), WithoutScheme(SquaresAddress(b.app, grid))));
            break;
        default: js.Line(DocLine(0, caption, QString::fromLatin1(row.file))); break;
        }
    });
    // Returning here skips js.Save, so a failed walk writes no tree file at all.
    if (!r.ok)
        return r;

    // CurrentWeek is reset to the first week box's choice, which cmdBuild_Click stored in
    // OrigCurrentWeek, before the NFL pages are built.
    b.app.CurrentWeek = qint16(b.site.OrigCurrentWeek);
    b.progress.SetMaximum(b.site.NFLSectionCount);
    b.progress.SetValue(0);
    b.progress.SetNotify(QStringLiteral("Building NFL Webpages"));
    js.Line(FolderLine("<B>Our NFL Pages</B>"));
    const QVector<SectionPage> nfl = {P::NflResults, P::NflTeams, P::ThisWeek, P::Restore, P::NflConf, P::League,
                                      P::Super, P::FavUnd, P::NflRank, P::Points, P::Power, P::Interrogator,
                                      P::MondayNight};
    // Unlike the pool callback, this callback advances the progress bar itself, one step per NFL
    // row.
    r = WalkSectionPages(b, nfl, [&](const SectionRow& row) {
        js.Line(DocLine(0, QString::fromLatin1(TreeMenuCaption(row.page)), QString::fromLatin1(row.file)));
        b.progress.SetValue(b.progress.Value() + 1);
    });
    if (!r.ok)
        return r;

    js.Line(FolderLine("<B>NFL Info</B>"));
    for (const OutsideLink& l : LeagueInfoLinks(b.app.IniPath))
        js.Line(DocLine(2, l.caption, WithoutScheme(l.address)));
    js.Line(FolderLine("<B>NFL News</B>"));
    for (const OutsideLink& l : FootballNewsLinks(b.app.IniPath, 4))
        js.Line(DocLine(2, l.caption, WithoutScheme(l.address)));
    // The path is plain concatenation, so WebPagesPath must already end with a separator.
    return js.Save(b.app.WebPagesPath + kTreeMenuFile);
}
