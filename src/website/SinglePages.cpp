/*
 * Maps the manager's single-page tab indices to page files and does the file work behind them:
 * existence scans, deletions and the weekly clearing. Every lookup goes through FindPageFile,
 * which matches names without regard to case, so a page is found whatever capitals it was saved
 * with. IsOwnSitePageName gathers every name the site writes itself: fixed constants, the site
 * page table, the section rows and both single-page tables. StartNewWeek uses it to skip a
 * password page whose name clashes with one of them.
 */
#include "website/SinglePages.h"

#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/PickPages.h"
#include "webpicksheet/SidePages.h"
#include "website/HomePages.h"
#include "website/MobileSite.h"
#include "website/PasswordGate.h"
#include "website/PlayerSignup.h"
#include "website/RulesPage.h"
#include "website/SectionLinks.h"
#include "website/SitePages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

// Index order matches the NFL rows' markers in SectionRows, from nfl.htm at 0 to mnf.htm at 11.
// Index 10 has no file.
const std::array<SinglePage, kSinglePageCount>& NflSinglePages()
{
    static const std::array<SinglePage, kSinglePageCount> pages{{
        {QStringLiteral("Weekly Results"), QStringLiteral("nfl.htm"), {}},
        {QStringLiteral("Team Results"), QStringLiteral("nflteams.htm"), {}},
        {QStringLiteral("This Weeks Matchups"), QStringLiteral("thisweek.htm"), {}},
        {QStringLiteral("Conference Standings"), QStringLiteral("nflconf.htm"), {}},
        {QStringLiteral("League Standings"), QStringLiteral("league.htm"), {}},
        {QStringLiteral("Super Standings"), QStringLiteral("super.htm"), {}},
        {QStringLiteral("Fav/Und Standings"), QStringLiteral("favund.htm"), {}},
        {QStringLiteral("NFL Rankings"), QStringLiteral("nflrank.htm"), {}},
        {QStringLiteral("PF/PA Statistics"), QStringLiteral("points.htm"), {}},
        {QStringLiteral("NFL Power Ratings"), QStringLiteral("power.htm"), {}},
        {QStringLiteral("NFL Interrogator"), {}, {}},
        {QStringLiteral("Mon. Nite Football"), QStringLiteral("mnf.htm"), {}},
    }};
    return pages;
}

// Index order matches the pool rows' markers, from piksheet.htm at 0 to statpack.htm at 11.
// needsPlayers is set only for indices 5, 9, 10 and 11.
const std::array<SinglePage, kSinglePageCount>& PoolSinglePages()
{
    static const std::array<SinglePage, kSinglePageCount> pages{{
        {QStringLiteral("Internet Picksheet"), QStringLiteral("piksheet.htm"), {}},
        {QStringLiteral("Player Selections"), QStringLiteral("picks.htm"), {}},
        {QStringLiteral("Weekly Standings"), QStringLiteral("weekly.htm"), {}},
        {QStringLiteral("Season Standings"), QStringLiteral("season.htm"), {}},
        {QStringLiteral("Combined Standings"), QStringLiteral("combined.htm"), {}},
        {QStringLiteral("Pool Room"), QStringLiteral("poolroom.htm"), QStringLiteral("to create the Pool Room webpage. ")},
        {QStringLiteral("Pool Statpak"), QStringLiteral("poolstat.htm"), {}},
        {QStringLiteral("Sports Box"), QStringLiteral("sportsbox.htm"), {}},
        {QStringLiteral("Digit Pool"), QStringLiteral("digit.htm"), {}},
        {QStringLiteral("Player Analysts"), QStringLiteral("panalyst.htm"),
         QStringLiteral("to create the Player Analyst webpage. ")},
        {QStringLiteral("Pool Experts"), QStringLiteral("experts.htm"), QStringLiteral("to create the Pool Experts webpage. ")},
        {QStringLiteral("Player Statpacks"), QStringLiteral("statpack.htm"),
         QStringLiteral("to create the Player Statpack webpages. ")},
    }};
    return pages;
}

QString NeedsPlayersText(const SinglePage& page)
{
    // Uses a CR LF pair as the line break between the fixed sentence and the page's own line.
    return QStringLiteral("You need to have at least one player in pool") + QStringLiteral("\r\n") + page.needsPlayers;
}

QString FindPageFile(const QString& folder, const QString& name)
{
    // An empty name, such as the Interrogator's, is never found, so it scans as absent and is
    // never deleted.
    if (name.isEmpty())
        return {};
    const QDir dir(folder);
    // The exact name is tried first and costs one stat. The directory is listed only when that
    // fails.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Listed, not matched as a pattern: a name may hold "*", "?" or "[".
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

bool PageFileExists(const QString& folder, const QString& name)
{
    return !FindPageFile(folder, name).isEmpty();
}

void DeletePageFile(const QString& folder, const QString& name)
{
    const QString path = FindPageFile(folder, name);
    if (!path.isEmpty())
        QFile::remove(path);
}

ExistingPages ScanExistingPages(const QString& folder)
{
    ExistingPages e;
    e.homePage = PageFileExists(folder, kHomePageFile);
    for (int i = 0; i < kSinglePageCount; ++i) {
        e.nfl[i] = PageFileExists(folder, NflSinglePages()[i].file);
        e.pool[i] = PageFileExists(folder, PoolSinglePages()[i].file);
    }
    return e;
}

bool DeleteNflSinglePage(const QString& folder, int index)
{
    // The Interrogator index returns false without touching the folder, as does any index out of
    // range.
    if (index < 0 || index >= kSinglePageCount || index == kInterrogatorIndex)
        return false;
    DeletePageFile(folder, NflSinglePages()[index].file);
    return true;
}

void DeletePoolSinglePage(const QString& folder, int index)
{
    if (index < 0 || index >= kSinglePageCount)
        return;
    DeletePageFile(folder, PoolSinglePages()[index].file);
    // Index 0, the picksheet, also removes the smart picksheet file.
    if (index == 0)
        DeletePageFile(folder, kSmartPicksheetFile);
}

bool IsPlainPageName(const QString& name)
{
    // Rejects empty names and names that would refer to the folder itself or to its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

bool IsOwnSitePageName(const QString& pageFile)
{
    // Built once, on the first call. All names are lower-cased and empty ones dropped, so the
    // lookup below works without regard to case.
    static const QSet<QString> fixed = [] {
        QStringList names = {QString::fromLatin1(kGatePageFile), kFramedMainPage, kFramedTreePage,
                             QString::fromLatin1(kMobileIndexFile), QString::fromLatin1(kMobileNflFile),
                             QString::fromLatin1(kMobilePoolFile), QString::fromLatin1(kRulesPageFile),
                             QString::fromLatin1(kSignupPageName), kTestDesignFile, kTickerFile,
                             kSmartPicksheetFile, kPickPageName, kTestPageName, kSidePageName,
                             kMobilePickPageName, kMobileSidePageName, kHandicapPageName, kNflPopupPageName,
                             QStringLiteral("spopup.htm"), QStringLiteral("spopup2.htm"), QStringLiteral("mpopup.htm"),
                             QStringLiteral("cards.htm")};
        const SitePageTable table = StandardSitePages();
        for (const SiteReportPage& row : table.rows())
            names << row.files;
        for (const SectionRow& row : SectionRows())
            names << QString::fromLatin1(row.file);
        for (const SinglePage& page : NflSinglePages())
            names << page.file;
        for (const SinglePage& page : PoolSinglePages())
            names << page.file;
        QSet<QString> set;
        for (const QString& name : names)
            if (!name.isEmpty())
                set.insert(name.toLower());
        return set;
    }();
    // The number must have at least one digit: "Bracket12.htm" matches, but "bracket.htm" does
    // not.
    static const QRegularExpression numbered(QStringLiteral("^(bracket|statpack|panalyst)\\d+\\.htm$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return fixed.contains(pageFile.toLower()) || numbered.match(pageFile).hasMatch();
}

void StartNewWeek(const QString& folder, const QString& passwordPageName)
{
    DeletePageFile(folder, kHomePageFile);
    for (int i = 0; i < kSinglePageCount; ++i) {
        DeleteNflSinglePage(folder, i);
        DeletePoolSinglePage(folder, i);
    }
    // Side-pool and history pages that belong to neither single-page table.
    for (const char* name : {"survivor.htm", "survivorII.htm", "margin.htm", "history.htm"})
        DeletePageFile(folder, QString::fromLatin1(name));
    const QDir dir(folder);
    // The "*" also matches nothing, so plain panalyst.htm and statpack.htm are removed along with
    // numbered ones such as panalyst3.htm.
    for (const char* pattern : {"panalyst*.htm", "statpack*.htm"}) {
        // Name filters match without regard to case unless asked otherwise.
        const QStringList matches = dir.entryList({QString::fromLatin1(pattern)}, QDir::Files | QDir::Hidden);
        for (const QString& m : matches)
            QFile::remove(dir.filePath(m));
    }
    // For example, a password of "weekly" names weekly.htm, one of the site's own pages, so
    // nothing is deleted for it. A password containing a separator deletes nothing.
    if (IsPlainPageName(passwordPageName) && !IsOwnSitePageName(passwordPageName + QStringLiteral(".htm")))
        DeletePageFile(folder, passwordPageName + QStringLiteral(".htm"));
}

QString StartNewWeekQuestion()
{
    return QStringLiteral("This will delete all Web pages so you easily see") + QStringLiteral("\r\n") +
           QStringLiteral(" which pages need to be created for the current week.");
}
