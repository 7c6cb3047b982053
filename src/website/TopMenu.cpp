/*
 * Writes the JavaScript settings file for the site's drop-down top menu. It first writes fixed
 * menu style variables and empty hook functions, then one first-level menu for the pool pages. NFL
 * pages, a custom link group, NFL information links and NFL news links each add a menu when
 * enabled, numbered in that order. Every menu line declares its entry count ahead of its entries,
 * so the pool count is computed before the section walk writes them. The function also resets the
 * interrogator tick in the design's NFL page flags and the custom menu's TFMenu value, and it
 * drives the progress display through the pool and NFL phases.
 */
#include "website/TopMenu.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"
#include "website/TreeMenu.h"

namespace {

using P = SectionPage;
// Index of the interrogator page in the design's NFL page ticks; that page is kept out of the top
// menu.
constexpr int kInterrogator = 10;

struct MenuSetting {
    const char* name;
    const char* value;
    const char* comment;
};

// Emitted in order as JavaScript variable declarations; the value text is written as is, so string
// values carry their own quotes.
const MenuSetting kSettings[] = {
    {"LowBgColor", "'#000000'", "Background colour when the mouse is not over"},
    {"LowSubBgColor", "'#000000'", "Background colour of sub items when the mouse is not over"},
    {"HighBgColor", "'#99ccff'", "Background colour when the mouse is over"},
    {"HighSubBgColor", "'#000080'", "Background colour of sub items when the mouse is over"},
    {"FontLowColor", "'#99ccff'", "Font colour when the mouse is not over"},
    {"FontSubLowColor", "'#ff8080'", "Font colour of sub items when the mouse is not over"},
    {"FontHighColor", "'#000000'", "Font colour when the mouse is over"},
    {"FontSubHighColor", "'#ffffff'", "Font colour of sub items when the mouse is over"},
    {"BorderColor", "'#0000ff'", "Border colour"},
    {"BorderSubColor", "'#0000ff'", "Border colour of sub items"},
    {"BorderWidth", "1", "Border width"},
    {"BorderBtwnElmnts", "1", "Border between elements: 1 or 0"},
    {"FontFamily", "\"arial, helvetica, sans-serif\"", "Font family of the menu items"},
    {"FontSize", "9", "Font size of the menu items"},
    {"FontBold", "0", "Bold menu items: 1 or 0"},
    {"FontItalic", "0", "Italic menu items: 1 or 0"},
    {"MenuTextCentered", "'center'", "Item text position: 'left', 'center' or 'right'"},
    {"MenuCentered", "'center'", "Menu horizontal position: 'left', 'center' or 'right'"},
    {"MenuVerticalCentered", "'top'", "Menu vertical position: 'top', 'middle', 'bottom' or 'static'"},
    {"ChildOverlap", ".2", "Horizontal overlap of child and parent"},
    {"ChildVerticalOverlap", ".2", "Vertical overlap of child and parent"},
    {"StartTop", "0", "Menu offset from the top"},
    {"StartLeft", "1", "Menu offset from the left"},
    {"VerCorrect", "0", "Multiple frames: vertical correction"},
    {"HorCorrect", "0", "Multiple frames: horizontal correction"},
    {"LeftPaddng", "3", "Left padding of the item text"},
    {"TopPaddng", "2", "Top padding of the item text"},
    {"FirstLineHorizontal", "1", "First level items side by side: 1 or 0"},
    {"MenuFramesVertical", "1", "Frames in columns or rows: 1 or 0"},
    {"DissapearDelay", "1000", "Delay before the menu folds away, in milliseconds"},
    {"TakeOverBgColor", "1", "Menu frame takes over the background colour of the item frame"},
    {"FirstLineFrame", "'navig'", "Frame where the first level appears"},
    {"SecLineFrame", "'space'", "Frame where the sub levels appear"},
    {"DocTargetFrame", "'space'", "Frame where the target documents appear"},
    {"TargetLoc", "''", "Span id for a relatively positioned menu"},
    {"HideTop", "0", "Hide the first level when loading new document: 1 or 0"},
    {"MenuWrap", "1", "Put the menu back in view when it falls off the screen: 1 or 0"},
    {"RightToLeft", "0", "Right to left unfolding: 1 or 0"},
    {"UnfoldsOnClick", "0", "Level 1 unfolds on click: 1 or 0"},
    {"WebMasterCheck", "0", "Menu tree checking on or off: 1 or 0"},
    {"ShowArrow", "0", "Show the arrow pictures: 1 or 0"},
    {"KeepHilite", "1", "Keep the selection highlighted: 1 or 0"},
    {"Arrws", "['tri.gif',5,10,'tridown.gif',10,5,'trileft.gif',5,10]", "Arrow pictures: file, width, height"},
};

// Wraps text in double quotes after JavaScript escaping, so it can sit inside a JavaScript string
// literal.
QString Str(const QString& text)
{
    return QLatin1Char('"') + JsStringEscape(text) + QLatin1Char('"');
}

// A caption shown as HTML by the menu script.
QString Caption(const QString& text)
{
    // The text is HTML-escaped first and then JavaScript-escaped, since the script puts the
    // decoded string into the page as HTML.
    return Str(HtmlEscape(text));
}

// A first-level menu line; count must equal the number of Menu k_n entries written after it.
QString MenuLine(int k, const QString& caption, const QString& link, int count)
{
    return QStringLiteral("Menu%1=new Array(").arg(k) + Caption(caption) + QLatin1Char(',') + Str(link) +
           QStringLiteral(",\"\",%1,20,110);").arg(count);
}

// A leaf entry with zero children; the Brackets entries leave out the trailing semicolon.
QString EntryLine(int k, int n, const QString& caption, const QString& link, bool semicolon = true)
{
    return QStringLiteral("Menu%1_%2=new Array(").arg(k).arg(n) + Caption(caption) + QLatin1Char(',') + Str(link) +
           QStringLiteral(",\"\",0,20,150)") + (semicolon ? QStringLiteral(";") : QString());
}

const char* PoolCaption(SectionPage page)
{
    switch (page) {
    case P::Signup: return "Signup Page";
    case P::Rules: return "Pool Rules";
    case P::Picksheet: return "Picksheet";
    case P::SmartPicksheet: return "Smart Picksheet";
    case P::SurvMargOnly: return "Survivor Margin Only ";
    case P::Weekly: return "Weekly Standings";
    case P::WeeklyWinners: return "Weekly Winners";
    case P::MondayRecord: return "Monday Night Record";
    case P::Season: return "Season Standings";
    case P::Combined: return "Combined Standings";
    case P::Consensus: return "Pool Consensus";
    case P::History: return "Pool History";
    case P::PoolRoom: return "PoolRoom";
    case P::PoolStat: return "Pool Statpak";
    case P::SportsBox: return "Sports Box";
    case P::Survivor: return "Survivor Pool";
    case P::Survivor2: return "Survivor II Pool";
    case P::Margin: return "Margin Pool";
    case P::High5: return "High 5 Pool";
    case P::LowPosition: return "Low Position Out Pool";
    case P::Conference: return "Conference Pool";
    case P::Digit: return "Digit Pool";
    case P::PAnalyst: return "Player Analysts";
    case P::Experts: return "Pool Experts";
    case P::StatPack: return "Player Statpacks";
    // NFL pages as the tree names them, but for these two.
    case P::FavUnd: return "Fav/Und Standings";
    case P::Points: return "NFL PF/PA";
    // Pages not listed here take their caption from the tree menu.
    default: return TreeMenuCaption(page);
    }
}

// Entries a page adds to the pool menu when present.
int PoolEntries(const SectionBuild& b, SectionPage page)
{
    // Must agree with how many entry lines the walk below writes for each page: none for Restore,
    // two for Picks and Squares34, one per existing bracket, and one for everything else.
    switch (page) {
    case P::Restore: return 0;
    case P::Picks: case P::Squares34: return 2;
    case P::Brackets: return int(ExistingBrackets(b.app).size());
    default: return 1;
    }
}

} // namespace

StoreResult WriteTopMenuFile(const SectionBuild& b, const QString& homePage)
{
    // The progress display first counts through the pool sections; the NFL phase resets it further
    // down.
    b.progress.SetMaximum(b.site.PoolSectionCount);
    b.progress.SetValue(0);

    auto& nflTicks = b.design.NFLPages;
    // Cleared before counting, so the interrogator page never adds to the NFL entry count.
    nflTicks[kInterrogator] = false;
    int nflCount = 0;
    for (bool ticked : nflTicks)
        nflCount += ticked ? 1 : 0;
    const CustomMenuRecord& custom = b.site.CustomMenu;
    const QVector<int> customLinks = custom.LinksInUse();

    // A non-blank [Picksheets] Recipient value decides whether the plain picksheet can appear in
    // the menu.
    const bool recipient = !platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"),
                                                              QString(), 48, b.app.IniPath)
                                .trimmed()
                                .isEmpty();
    // The walk and the count both use this order. Restore occurs three times and adds no entries.
    QVector<SectionPage> pool = {P::Signup, P::Rules, P::Picksheet, P::SmartPicksheet, P::SurvMargOnly, P::Picks,
                                 P::PicksReceived, P::Restore, P::Weekly, P::WeeklyWinners, P::MondayRecord,
                                 P::Season, P::Combined, P::Consensus, P::History, P::PoolRoom, P::PoolStat,
                                 P::SportsBox, P::Survivor, P::Survivor2, P::Margin, P::High5, P::LowPosition,
                                 P::Brackets, P::Conference, P::Restore, P::Digit, P::PAnalyst, P::Experts,
                                 P::Restore, P::StatPack, P::Squares1, P::Squares2, P::Squares34};
    const bool picksheetTicked = SectionSelected(b, P::Picksheet);
    // With no recipient, the picksheet page is dropped from both the count and the walk, and the
    // administrator is told below if it had been ticked.
    if (!recipient)
        pool.removeAll(P::Picksheet);

    // Starts at 1 for the Home Page entry. For example, with Picks and Brackets ticked and three
    // existing brackets, the count is 1 + 2 + 3 = 6.
    int poolCount = 1;   // the home page
    for (SectionPage page : pool)
        if (SectionSelected(b, page))
            poolCount += PoolEntries(b, page);

    const bool nflInfo = custom.NFLInfo == 1, nflLinks = custom.NFLLinks == 1;
    // Each bool adds 0 or 1: the pool menu is always present and is followed by up to four
    // optional groups.
    const int menus = 1 + (nflCount > 0) + custom.ShowsCustomGroup() + nflInfo + nflLinks;

    PageWriter js;
    js.Line(QStringLiteral("    var NoOffFirstLineMenus=%1;          // Number of first level items").arg(menus));
    for (const MenuSetting& m : kSettings) {
        // FontFamily is the only setting written without a closing semicolon.
        const bool semicolon = qstrcmp(m.name, "FontFamily") != 0;
        js.Line(QStringLiteral("    var %1=%2%3").arg(QLatin1String(m.name), QLatin1String(m.value),
                                                    semicolon ? QStringLiteral(";") : QString()) +
                QStringLiteral("   // ") + QLatin1String(m.comment));
    }
    js.Line();
    js.Line(QStringLiteral("function BeforeStart(){return}"));
    js.Line(QStringLiteral("function AfterBuild(){return}"));
    js.Line(QStringLiteral("function BeforeFirstOpen(){return}"));
    js.Line(QStringLiteral("function AfterCloseAll(){return}"));

    // The message appears only when the picksheet was ticked and was removed for lack of a
    // recipient.
    if (picksheetTicked && !recipient)
        platform::MsgBox(kMissingRecipientText + QStringLiteral("\n") + kPicksheetNotCreatedText, platform::OKOnly);

    js.Line(MenuLine(1, QStringLiteral("Our Pool Pages"), homePage, poolCount));
    int n = 0;
    // Each call takes the next entry number of menu 1; the home entry takes number 1, so the pages
    // continue from 2.
    auto entry = [&](const QString& caption, const QString& link, bool semicolon = true) {
        js.Line(QStringLiteral("    ") + EntryLine(1, ++n, caption, link, semicolon));
    };
    entry(QStringLiteral("Home Page"), homePage);
    // Each row's page chooses its caption and link; pages with several links write several
    // numbered entries.
    StoreResult r = WalkSectionPages(b, pool, [&](const SectionRow& row) {
        const QString caption = QString::fromLatin1(PoolCaption(row.page));
        switch (row.page) {
        case P::Picks:
            entry(QStringLiteral("Weekly Picks 1"), QStringLiteral("picks.htm"));
            entry(QStringLiteral("Weekly Picks 2"), QStringLiteral("picks2.htm"));
            break;
        case P::PicksReceived:
            // The link is JavaScript code that opens the address in a new window. The address sits
            // in single quotes inside a double-quoted string, so it is escaped twice.
            js.Line(QStringLiteral("    Menu1_%1=new Array(").arg(++n) + Caption(QStringLiteral("Picks Received")) +
                    QStringLiteral(",\"javascript:window.open('") +
                    JsStringEscape(JsStringEscape(PicksReceivedAddress(b.app))) + QStringLiteral("')\",\"\",0);"));
            break;
        case P::Brackets:
            // One entry per bracket page found, matching the count from PoolEntries.
            for (int k : ExistingBrackets(b.app))
                entry(QStringLiteral("Bracket %1").arg(k), QStringLiteral("bracket%1.htm").arg(k), false);
            break;
        case P::Conference: entry(caption, ConferencePageFile(b.app, b.design)); break;
        case P::Squares1: entry(QStringLiteral("Squares #1"), SquaresAddress(b.app, 1)); break;
        case P::Squares2: entry(QStringLiteral("Squares #2"), SquaresAddress(b.app, 2)); break;
        case P::Squares34:
            entry(QStringLiteral("Squares #3"), SquaresAddress(b.app, 3));
            entry(QStringLiteral("Squares #4"), SquaresAddress(b.app, 4));
            break;
        default: entry(caption, QString::fromLatin1(row.file)); break;
        }
    });
    // A failed walk returns its result at once, and the menu file is not saved.
    if (!r.ok)
        return r;
    js.Line();

    // k numbers the menus in the order they are written, matching the menus count. For example,
    // with NFL pages and NFL Info enabled but no custom group, the pool is Menu1, NFL Menu2 and
    // NFL Info Menu3.
    int k = 1;
    if (nflCount > 0) {
        b.progress.SetMaximum(b.site.NFLSectionCount);
        b.progress.SetValue(0);
        b.progress.SetNotify(QStringLiteral("Building NFL Webpages"));
        ++k;
        // The NFL entry count comes from the ticks counted above, with the interrogator excluded.
        js.Line(MenuLine(k, QStringLiteral("Our NFL Pages"), homePage, nflCount));
        int m = 0;
        const QVector<SectionPage> nfl = {P::NflResults, P::NflTeams, P::ThisWeek, P::Restore, P::NflConf,
                                          P::League, P::Super, P::FavUnd, P::NflRank, P::Points, P::Power,
                                          P::Interrogator, P::MondayNight};
        r = WalkSectionPages(b, nfl, [&](const SectionRow& row) {
            js.Line(EntryLine(k, ++m, QString::fromLatin1(PoolCaption(row.page)), QString::fromLatin1(row.file)));
        });
        if (!r.ok)
            return r;
        // The interrogator tick is cleared again after the NFL walk, so it stays off when the
        // function returns.
        nflTicks[kInterrogator] = false;
    }
    if (custom.ShowsCustomGroup()) {
        ++k;
        js.Line();
        // Shows only the custom links in use, each taken from the same index in the name and URL
        // lists.
        js.Line(MenuLine(k, custom.Title, homePage, int(customLinks.size())));
        int m = 0;
        for (int i : customLinks)
            js.Line(EntryLine(k, ++m, custom.LinkNames[i], custom.LinkUrls[i]));
    }
    if (nflInfo) {
        ++k;
        js.Line();
        // Outside links are read from the ini file, and the entry count is taken from how many are
        // returned.
        const QVector<OutsideLink> links = LeagueInfoLinks(b.app.IniPath);
        js.Line(MenuLine(k, QStringLiteral("NFL Info"), homePage, int(links.size())));
        int m = 0;
        for (const OutsideLink& l : links)
            js.Line(EntryLine(k, ++m, l.caption, l.address));
    }
    if (nflLinks) {
        ++k;
        js.Line();
        // News links are read from the ini file with the argument 6, and the count follows what is
        // returned.
        const QVector<OutsideLink> links = FootballNewsLinks(b.app.IniPath, 6);
        js.Line(MenuLine(k, QStringLiteral("NFL Links"), homePage, int(links.size())));
        int m = 0;
        for (const OutsideLink& l : links)
            js.Line(EntryLine(k, ++m, l.caption, l.address));
    }
    // The custom menu's TFMenu value is reset as a side effect of writing the file.
    b.site.CustomMenu.TFMenu = 0;
    js.Line();
    // The file name is appended straight to WebPagesPath, so that path has to end in a separator.
    return js.Save(b.app.WebPagesPath + kTopMenuFile);
}
