/*
 * Holds the ordered table of pool and NFL section pages, and the code that decides whether each
 * page is built, builds it and links it. SectionRows is the one static table. SectionSelected
 * tests a row against the app, site and design state, and MakeSectionPage sets the shared
 * CurrentWeek and runs the row's writer. The walkers (WalkSectionPages, WritePoolSectionLinks and
 * WriteNFLSectionLinks) chain these steps row by row and stop at the first failed write.
 * MakeSectionPage rewrites app.CurrentWeek in place, so the Restore rows placed later in the order
 * matter: they bring the week back to OrigCurrentWeek for the pages that follow.
 */
#include "website/SectionLinks.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"

#include <QFileInfo>

namespace {

using P = SectionPage;
using W = SectionWeek;
constexpr SiteSection kPool = SiteSection::Pool;
constexpr SiteSection kNFL = SiteSection::NFL;

// Upper bound of the bracket page numbers that ExistingBrackets probes. Each number costs one
// file-existence check.
constexpr int kBracketPages = 64;

// Reads key from the [Options] section of the ini file and accepts "playing" in any case, with
// surrounding spaces trimmed. A missing key reads as empty and gives false.
bool Playing(const AppState& app, const char* key)
{
    return platform::GetPrivateProfileString(QStringLiteral("Options"), QString::fromLatin1(key), QString(), 80,
                                             app.IniPath)
               .trimmed()
               .compare(QStringLiteral("playing"), Qt::CaseInsensitive) == 0;
}

// The name is appended directly to WebPagesPath, so this relies on that path ending in a
// separator.
bool InWebFolder(const AppState& app, const QString& file)
{
    return QFileInfo::exists(app.WebPagesPath + file);
}

// The address goes into the tag as given, neither quoted nor escaped; callers that need either do
// it first (QuotedLink, the picks-received link). Each link ends with an empty paragraph for
// spacing.
QString Link(const QString& address, const QString& text)
{
    return QStringLiteral("<LI><a href=") + address + QStringLiteral(">") + text + QStringLiteral("</a><P></P>");
}

// Escapes the address and wraps it in double quotes. The squares addresses go through here.
QString QuotedLink(const QString& address, const QString& text)
{
    return Link(QLatin1Char('"') + HtmlEscape(address) + QLatin1Char('"'), text);
}

} // namespace

// Each page has one row, except Restore, which appears several times. marker indexes the design's
// PoolPages or NFLPages array and the progress marker; -1 means none. Outside pages such as the
// squares grids have an empty file and writer and are only linked.
const QVector<SectionRow>& SectionRows()
{
    // The Restore rows sit after pages that shift CurrentWeek, such as Picks, Experts and
    // ThisWeek, so the rows below them are written for OrigCurrentWeek again.
    static const QVector<SectionRow> rows = {
        {P::Signup, kPool, "signup2017.htm", "", W::Current, -1, "Pool Signup Page "},
        {P::Rules, kPool, "rules.htm", "", W::Current, -1, "Pool Rules "},
        {P::PicksReceived, kPool, "", "", W::Current, -1, "Picks Received This Week"},
        {P::Picksheet, kPool, "piksheet.htm", "piksheet.htm", W::Picksheet, 0, "This Weeks Picksheet "},
        {P::SmartPicksheet, kPool, "smartpiksheet.htm", "", W::Picksheet, 0, "Smart Picksheet "},
        {P::SurvMargOnly, kPool, "survmargonly.htm", "", W::Current, -1, "Survivor Margin Only Picksheet "},
        {P::Picks, kPool, "picks.htm", "picks.htm", W::AllPicks, 1, "This Weeks Player Selections "},
        {P::Restore, kPool, "", "", W::Orig, -1, ""},
        {P::Weekly, kPool, "weekly.htm", "weekly.htm", W::Current, 2, "This Weeks Pool Standings "},
        {P::Season, kPool, "season.htm", "season.htm", W::Current, 3, "Season Pool Standings "},
        {P::Combined, kPool, "combined.htm", "combined.htm", W::Current, 4, "Combined Standings "},
        {P::WeeklyWinners, kPool, "weeklywinners.htm", "", W::Current, -1, "Weekly Winners "},
        {P::Consensus, kPool, "consensus.htm", "", W::Current, -1, "Pool Consensus "},
        {P::History, kPool, "history.htm", "history.htm", W::Current, -1, "Pool History "},
        {P::PoolRoom, kPool, "poolroom.htm", "poolroom.htm", W::Current, 5, "The Pool Room "},
        {P::PoolStat, kPool, "poolstat.htm", "poolstat.htm", W::Current, 6, "The Pool StatPak "},
        {P::SportsBox, kPool, "sportsbox.htm", "sportsbox.htm", W::SportsBox, 7, "The Sports Box "},
        {P::Squares1, kPool, "", "", W::Current, -1, "Squares Grid 1 "},
        {P::Squares2, kPool, "", "", W::Current, -1, "Squares Grid 2 "},
        {P::Squares34, kPool, "", "", W::Current, -1, "Squares Grid 3 "},
        {P::LowPosition, kPool, "lowposition.htm", "lowposition.htm", W::Current, -1, "The Low Position(s) Out Pool "},
        {P::High5, kPool, "high5.htm", "high5.htm", W::Current, -1, "The High 5 Pool "},
        {P::Survivor, kPool, "survivor.htm", "survivor.htm", W::Current, -1, "The Survivor Pool "},
        {P::Survivor2, kPool, "survivorII.htm", "survivorII.htm", W::Current, -1, "The Survivor II Pool "},
        {P::Margin, kPool, "margin.htm", "margin.htm", W::Current, -1, "The Margin Pool "},
        {P::Conference, kPool, "sconpool.htm", "sconpool.htm", W::Current, -1, "The Conference Pool "},
        {P::Restore, kPool, "", "", W::Orig, -1, ""},
        {P::Digit, kPool, "digit.htm", "digit.htm", W::Current, 8, "The Digit Pool "},
        {P::PAnalyst, kPool, "panalyst.htm", "panalyst.htm", W::Current, 9, "The Player Analysts"},
        {P::Experts, kPool, "experts.htm", "experts.htm", W::Experts, 10, " The Pool Experts "},
        {P::Restore, kPool, "", "", W::Orig, -1, ""},
        {P::StatPack, kPool, "statpack.htm", "statpack.htm", W::Current, 11, " The Player Statpacks "},
        {P::Brackets, kPool, "", "", W::Current, -1, " Bracket"},
        {P::MondayRecord, kPool, "monday.htm", "", W::Current, -1, ""},

        {P::NflResults, kNFL, "nfl.htm", "nfl.htm", W::Current, 0, " NFL Weekly Results "},
        {P::NflTeams, kNFL, "nflteams.htm", "nflteams.htm", W::Current, 1, " NFL Team Results "},
        {P::ThisWeek, kNFL, "thisweek.htm", "thisweek.htm", W::ThisWeeksMatches, 2, " This Weeks Matchups "},
        {P::Restore, kNFL, "", "", W::Orig, -1, ""},
        {P::NflConf, kNFL, "nflconf.htm", "nflconf.htm", W::Current, 3, " NFL Conference Standings "},
        {P::League, kNFL, "league.htm", "league.htm", W::Current, 4, " NFL League Standings "},
        {P::Super, kNFL, "super.htm", "super.htm", W::Current, 5, " NFL Super Standings "},
        {P::FavUnd, kNFL, "favund.htm", "favund.htm", W::Current, 6, " NFL Favorite/Underdog Standings "},
        {P::NflRank, kNFL, "nflrank.htm", "nflrank.htm", W::Current, 7, " NFL Rankings "},
        {P::Points, kNFL, "points.htm", "points.htm", W::Current, 8, " NFL PF/PA Statistics "},
        {P::Power, kNFL, "power.htm", "power.htm", W::Current, 9, " NFL Power Ratings "},
        {P::Interrogator, kNFL, "", "", W::Current, 10, ""},
        {P::MondayNight, kNFL, "mnf.htm", "mnf.htm", W::Current, 11, " Mon. Nite Football "},
    };
    return rows;
}

// A linear search. For Restore it returns the first, pool-section Restore row; every Restore row
// has no writer and no marker, so each one only resets the week.
const SectionRow& SectionRowOf(SectionPage page)
{
    for (const SectionRow& r : SectionRows())
        if (r.page == page)
            return r;
    return SectionRows().front();   // not reached: every page has a row
}

// The pool flags use the same index as the row's marker; for example, Weekly reads pool[2] and has
// marker 2. Any other page falls through to the NFL test below the switch.
bool SectionSelected(const SectionBuild& b, SectionPage page)
{
    const AppState& a = b.app;
    const SiteBuildState& site = b.site;
    const auto& pool = b.design.PoolPages;
    switch (page) {
    case P::Signup: return InWebFolder(a, QStringLiteral("signup2017.htm"));
    case P::Rules: return b.design.IncludeRulesPage != 0;
    case P::PicksReceived: case P::Restore: case P::WeeklyWinners: case P::Consensus: case P::History:
    case P::MondayRecord:
        return true;
    case P::Picksheet: return pool[0];
    case P::SmartPicksheet: return site.UseSmartPicksheet == 1;
    case P::SurvMargOnly: return a.SurvivorActive || a.Survivor2Active || a.MarginActive;
    case P::Picks: return pool[1];
    case P::Weekly: return pool[2];
    case P::Season: return pool[3];
    case P::Combined: return pool[4];
    case P::PoolRoom: return pool[5];
    case P::PoolStat: return pool[6];
    case P::SportsBox: return pool[7];
    case P::Squares1: return Playing(a, "Squares1");
    case P::Squares2: return Playing(a, "Squares2");
    // One key, "Squaresx", covers grids 3 and 4 together.
    case P::Squares34: return Playing(a, "Squaresx");
    case P::LowPosition: return a.LowPositionCount > 0;
    case P::High5: return a.High5Count > 0;
    case P::Survivor: return a.SurvivorActive && site.HasSurvivorMembers != 0;
    case P::Survivor2: return a.Survivor2Active && site.HasSurvivor2Members != 0;
    case P::Margin: return a.MarginActive && site.HasMarginMembers != 0;
    case P::Conference: return a.ConferenceActive && site.HasConferenceMembers != 0;
    case P::Digit: return pool[8];
    case P::PAnalyst: return pool[9];
    case P::Experts: return pool[10];
    case P::StatPack: return pool[11];
    // Each evaluation rescans the folder for up to 64 bracket files.
    case P::Brackets: return !ExistingBrackets(a).isEmpty();
    case P::Interrogator: return false;   // makes nothing, ticked or not
    default: break;
    }
    // An NFL page is selected when its marker indexes a ticked NFLPages entry; for example, League
    // with marker 4 reads NFLPages[4]. A non-NFL page reaching here gives false.
    const SectionRow& row = SectionRowOf(page);
    return row.section == kNFL && row.marker >= 0 && b.design.NFLPages[row.marker];
}

StoreResult MakeSectionPage(const SectionBuild& b, const SectionRow& row)
{
    // Writes through the reference into the shared AppState. The new week outlasts the call, which
    // is why later rows depend on the Restore rows.
    qint16& week = b.app.CurrentWeek;
    switch (row.week) {
    case W::Current: break;
    case W::Orig: week = qint16(b.site.OrigCurrentWeek); break;
    case W::Picksheet: week = qint16(b.site.PicksheetWeek); break;
    case W::AllPicks: week = qint16(b.site.AllPicksWeek); break;
    case W::SportsBox: week = qint16(b.site.SportsBoxWeek); break;
    case W::Experts: week = qint16(b.site.ExpertsWeek); break;
    case W::ThisWeeksMatches: week = qint16(b.site.ThisWeeksMatches); break;
    }
    // An empty writer name (first character zero) means there is nothing to write, only the week
    // change.
    if (*row.writer) {
        // The writer's name selects the row of the site page table. The week set above is already
        // in place when it runs.
        const StoreResult r = b.pages.WriteSilently(QString::fromLatin1(row.writer), b.app, b.design);
        if (!r.ok)
            return r;
    }
    // Reached only after a successful write, so a failed page never turns its marker green.
    if (row.marker >= 0)
        b.progress.MarkMade(row.section, row.marker);
    return {};
}

QString PicksReceivedAddress(const AppState& app)
{
    return HostPicksReceivedUrl(app.IniPath, app.PoolAccountKey);
}

// Grids 1 and 2 use the OneTwo set and grids 3 and 4 use the ThreeFour set. Odd grids use
// Square1.php and even grids use Square2.php; for example, grid 3 gives ThreeFour with
// Square1.php, and grid 4 gives ThreeFour with Square2.php.
QString SquaresAddress(const AppState& app, int grid)
{
    const SquaresGrids grids = grid <= 2 ? SquaresGrids::OneTwo : SquaresGrids::ThreeFour;
    const QString page = (grid % 2 == 1) ? QStringLiteral("Square1.php") : QStringLiteral("Square2.php");
    return SquaresPageUrl(app.IniPath, app.PoolAccountKey, grids, page);
}

// Without the "new" display, a ConferenceSort of 0 or 1 gives sconpool.htm, and 2 or more gives
// wconpool.htm.
QString ConferencePageFile(const AppState& app, const DesignSettings& design)
{
    if (design.WhatDisplay.trimmed().compare(QStringLiteral("new"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("vaskconference.htm");
    return app.ConferenceSort < 2 ? QStringLiteral("sconpool.htm") : QStringLiteral("wconpool.htm");
}

QVector<int> ExistingBrackets(const AppState& app)
{
    QVector<int> found;
    for (int n = 1; n <= kBracketPages; ++n)
        if (InWebFolder(app, QStringLiteral("bracket%1.htm").arg(n)))
            found << n;
    return found;
}

// The order list decides which pages are tried and in what order. A Restore row is always made but
// never passed to visit, so visit sees only real pages.
StoreResult WalkSectionPages(const SectionBuild& b, const QVector<SectionPage>& order,
                             const std::function<void(const SectionRow&)>& visit)
{
    for (SectionPage page : order) {
        if (!SectionSelected(b, page))
            continue;
        const SectionRow& row = SectionRowOf(page);
        if (const StoreResult r = MakeSectionPage(b, row); !r.ok)
            return r;
        if (page != P::Restore)
            visit(row);
    }
    return {};
}

QString WithoutScheme(const QString& address)
{
    const qsizetype at = address.indexOf(QStringLiteral("://"));
    return at < 0 ? address : address.mid(at + 3);
}

StoreResult WritePoolSectionLinks(const SectionBuild& b, QStringList& lines)
{
    // The bar's maximum comes from the site state, not from counting the selected rows here.
    b.progress.SetMaximum(b.site.PoolSectionCount);
    b.progress.SetValue(0);
    // MondayRecord is skipped in this list, so its row is neither made nor linked from here.
    for (const SectionRow& row : SectionRows()) {
        if (row.section != kPool || row.page == P::MondayRecord || !SectionSelected(b, row.page))
            continue;
        if (const StoreResult r = MakeSectionPage(b, row); !r.ok)
            return r;
        const QString text = QString::fromLatin1(row.linkText);
        switch (row.page) {
        case P::Restore: break;
        // The address is escaped here because Link writes it as given.
        case P::PicksReceived: lines << Link(HtmlEscape(PicksReceivedAddress(b.app)), text); break;
        // Picks also adds a second link, to picks2.htm, which has no row of its own and is not
        // written by this loop.
        case P::Picks:
            lines << Link(QString::fromLatin1(row.file), text);
            lines << Link(QStringLiteral("picks2.htm"), QStringLiteral("This Weeks Player Selections With Logos "));
            break;
        case P::Squares1: lines << QuotedLink(SquaresAddress(b.app, 1), text); break;
        case P::Squares2: lines << QuotedLink(SquaresAddress(b.app, 2), text); break;
        case P::Squares34:
            // The single row for grids 3 and 4 yields two links with fixed texts.
            lines << QuotedLink(SquaresAddress(b.app, 3), QStringLiteral("Squares Grid 3 "));
            lines << QuotedLink(SquaresAddress(b.app, 4), QStringLiteral("Squares Grid 4 "));
            break;
        case P::Conference: lines << Link(ConferencePageFile(b.app, b.design), text); break;
        // One link per existing bracket file, with the number appended to the row text, for
        // example " Bracket2" for bracket2.htm.
        case P::Brackets:
            for (int n : ExistingBrackets(b.app))
                lines << Link(QStringLiteral("bracket%1.htm").arg(n), text + QString::number(n));
            break;
        default: lines << Link(QString::fromLatin1(row.file), text); break;
        }
        // Only Picksheet (which sets the bar to 1) and SmartPicksheet (which adds one) move the
        // bar in this loop.
        if (row.page == P::Picksheet)
            b.progress.SetValue(1);
        else if (row.page == P::SmartPicksheet)
            b.progress.SetValue(b.progress.Value() + 1);
    }
    return {};
}

// Each selected NFL row other than Restore adds one link and one progress step. Interrogator is
// never selected, so it gets no link.
StoreResult WriteNFLSectionLinks(const SectionBuild& b, QStringList& lines)
{
    b.progress.SetMaximum(b.site.NFLSectionCount);
    b.progress.SetValue(0);
    b.progress.SetNotify(QStringLiteral("Building NFL Webpages"));
    for (const SectionRow& row : SectionRows()) {
        if (row.section != kNFL || !SectionSelected(b, row.page))
            continue;
        if (const StoreResult r = MakeSectionPage(b, row); !r.ok)
            return r;
        // The Restore row has already reset the week above but gets no link and no progress step.
        if (row.page == P::Restore)
            continue;
        lines << Link(QString::fromLatin1(row.file), QString::fromLatin1(row.linkText));
        b.progress.SetValue(b.progress.Value() + 1);
    }
    return {};
}
