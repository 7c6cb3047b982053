// Writes every page that members see into <folder>/Webpages with the
// program's own page writers, from a fixture pool whose members have hostile
// names, for the Chromium tests to open. Also writes <folder>/site.json: the
// pool title, the members' names as stored and the pages written.
//
//   browser_site <folder>
//
// Exits non-zero, saying why, when a writer fails or anything asks a question.
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/SeasonStore.h"
#include "core/Startup.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/UserSettings.h"
#include "nflstats/ConferenceStandings.h"
#include "nflstats/FavUndStandings.h"
#include "nflstats/LeagueStandings.h"
#include "nflstats/PointsStandings.h"
#include "nflstats/NflRankings.h"
#include "nflstats/PowerStandings.h"
#include "nflstats/SuperStandings.h"
#include "allpicks/frmMatrix.h"
#include "analyses/frmExpert.h"
#include "analyses/frmPAnalyze.h"
#include "analyses/PoolAnalyst.h"
#include "analyses/frmPStatPak.h"
#include "analyses/frmPoolStat.h"
#include "analyses/frmPoolRoom.h"
#include "sidepools/digit/DigitOutputs.h"
#include "sidepools/highfive/frmHigh5.h"
#include "sidepools/lowposition/frmnewlowman.h"
#include "sidepools/conference/frmPConference.h"
#include "platform/PrivateProfile.h"
#include "sidepools/sportsbox/SportsBoxOutputs.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "sidepools/margin/MarginPool.h"
#include "sidepools/survivor/SurvivorPage.h"
#include "browser/site/SiteWriter.h"
#include "support/NamedPool.h"
#include "pool/frmPCombined.h"
#include "pool/frmPSeason.h"
#include "pool/frmPWeekly.h"
#include "pool/frmPoolHistory.h"
#include "season/NflDisplayState.h"
#include "season/NflResults.h"
#include "season/TeamResults.h"
#include "season/frmMatchup.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/PickPages.h"
#include "webpicksheet/SidePages.h"
#include "webpicksheet/SmartPicksheet.h"
#include "webpicksheet/WebPicksheetState.h"

#include <QFile>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "sidepools/bracket/BracketPage.h"
#include "website/GateAttractions.h"
#include "website/HomeMessage.h"
#include "website/MobileSite.h"
#include "website/MondayNightPage.h"
#include "website/PasswordGate.h"
#include "website/RulesPage.h"
#include "website/TestDesignPages.h"
#include "core/HostAddresses.h"
#include "website/DesignSettings.h"
#include "website/HomePages.h"
#include "website/PlayerSignup.h"
#include "website/SiteBuildState.h"
#include "website/TopMenu.h"
#include "website/TreeMenu.h"
#include "website/SignupFixture.h"

#include <cstdio>
#include <functional>

namespace {

// The names as the members typed them. The roster keeps the first
// kPlayingNameWidth characters of each.
const QStringList kTypedNames = {
    QStringLiteral("<script>alert(1)</script>"),
    QStringLiteral("Al \"Ace\" O'Neil & co"),
    QStringLiteral("Maximilian Brookes"),   // exactly kPlayingNameWidth characters
    QStringLiteral("Ned \\n </pre> Vu"),
    QStringLiteral("Jos\u00e9 M\u00fcller"),
};
const QString kPoolTitle = QStringLiteral("Office <Pool> & \"Co\"");

bool g_failed = false;

void Fail(const QString& what)
{
    std::fprintf(stderr, "browser_site: %s\n", qPrintable(what));
    g_failed = true;
}

// The three-week pool with every member of the regular pool in both its
// weekly and season parts, named with the hostile names.
void LoadFixturePool(AppState& s)
{
    named_pool::LoadNamedPool(s, kTypedNames, kPoolTitle);
    s.MondayBustIfOver = QStringLiteral("No");   // three different weekly winners
    // The title as text in the H1 line, not the stock title pictures that carry a title of their own.
    s.PoolPageLeftTitleGraphic = QStringLiteral("hptitle.gif");
    s.NFLPageLeftTitleGraphic = QStringLiteral("hptitle.gif");
}

bool Saved(const StoreResult& r, const QString& page)
{
    if (!r.ok)
        Fail(page + QStringLiteral(": ") + r.error);
    return r.ok;
}

// A page made of the shared page parts in one look, every option of the look
// switched on, with the members' names in its preformatted block.
StoreResult WriteFramedPage(const AppState& s, const QString& name, bool nflLook)
{
    StartupSettings look = s;
    look.PoolPageScrolling = look.NFLPageScrolling = 1;
    look.PoolPageTableInvisible = look.NFLPageTableInvisible = 0;
    look.PoolPageTableGraphicOn = look.NFLPageTableGraphicOn = 1;
    look.PoolPageTableGraphic = look.NFLPageTableGraphic = QStringLiteral("linen.jpg");
    look.PoolPageBoldText = look.NFLPageBoldText = 1;
    PageWriter page;
    const QString subtitle = QStringLiteral("Members of ") + s.PoolTitle;
    if (nflLook) {
        WriteNFLPageHead(page, look, s.PoolTitle, s.PageHoverColor, 0);
        WriteNFLPageBodyTop(page, look, subtitle);
        WriteNFLTableStart(page, look);
    } else {
        WritePoolPageHead(page, look, s.PoolTitle, s.PageHoverColor, 0);
        WritePoolPageBodyTop(page, look, subtitle, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
        WritePoolTableStart(page, look);
    }
    for (int i = 0; i < s.PlayerCount; ++i)
        page.Line(HtmlEscape(QStringLiteral("%1 %2 %3").arg(i + 1, 3).arg(s.Players[i].PlayingName).arg(i * 7, 4)));
    page.Line(look.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE>")
                                    : QStringLiteral("</PRE></FONT></TD></TR></TABLE>"));
    WriteMobileRedirectScript(page);
    page.Line(QStringLiteral("</CENTER></BODY></HTML>"));
    return page.Save(WebPagePath(s, name));
}

// The web picksheet's state for the pool's current week, taking names from
// the drop-down list (namesOption 1) or a browser cookie (0).
WebPicksheetState PicksheetState(const AppState& s, int namesOption)
{
    WebPicksheetState st;
    st.SortedCityAbbrs = SortCityAbbrs(s.TeamCityAbbrs);
    st.SheetWeekSlot = std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks) - 1;
    st.PoolNamesOption = namesOption;
    return st;
}

// The pool with two more side-pool members whose names break markup and
// script strings, each holding picks in the first weeks.
AppState WithPopupMembers(const AppState& s)
{
    AppState more = s;
    const QStringList names = {QStringLiteral("<b>x</b>"), QStringLiteral("a\"b\\c</script>")};
    for (const QString& name : names) {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.SurvivorMember = p.Survivor2Member = p.MarginMember = 1;
        p.SurvivorPick[0] = p.Survivor2Pick[0] = p.MarginPick[0] = quint8(more.Players.size());
        p.SurvivorPick[1] = p.Survivor2Pick[1] = p.MarginPick[1] = 20;
        more.Players.append(p);
    }
    more.PlayerCount = qint16(more.Players.size());
    return more;
}

// A side-pool pop-up of the pool with the two added members.
bool WritePopup(const AppState& s, PopupPool pool, int namesOption, const QString& file)
{
    const AppState more = WithPopupMembers(s);
    return Saved(BuildSidePoolPopup(more, PicksheetState(more, namesOption), pool).Save(WebPagePath(s, file)), file);
}

// The pick pages of a variant as the window's load gives them for the
// current week, saved under the given names.
bool WritePickPagesAs(AppState& s, PickVariant variant, int namesOption, bool overUnder, const QString& pickFile,
                      const QString& sideFile, bool stats = true, bool passwords = true, bool partial = false)
{
    WebPicksheetState st = LoadWebPicksheetState(s);
    ChooseWeek(st, s.Schedule, std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks) - 1);
    st.PoolNamesOption = namesOption;
    st.ShowOU = overUnder;
    st.ShowNFLStatButtons = stats;
    st.UsePasswords = passwords;
    st.ValidateOff = partial;
    st.TestPicksheetMode = false;
    st.WeekTeamList.clear();
    for (int g = FirstGameSlot(st); g < kGameSlots; ++g) {
        const GameRecord& game = s.Game(st.SheetWeekSlot, g);
        if (game.HomeTeam != 0 && game.AwayTeam != 0)
            st.WeekTeamList << s.TeamLocations[game.HomeTeam] << s.TeamLocations[game.AwayTeam];
    }
    const PickPageSet pages = BuildPickPages(s, st, variant);
    return Saved(pages.pick.Save(WebPagePath(s, pickFile)), pickFile) &&
           Saved(pages.side.Save(WebPagePath(s, sideFile)), sideFile);
}

// One page pair of each writer in two of its forms, so that between them
// every writer is seen with names from a list and from a cookie, with and
// without the tiebreaker, the side pools and the stat buttons (and the
// straight writers with and without over/under); one allows partial
// submissions. The pages are
// <name>-piksheet.htm and <name>-survmargonly.htm.
struct PickSitePair {
    const char* name;
    PickVariant variant;
    int namesOption;
    bool tiebreaker, sidePools, stats, overUnder, partial = false;
};

const PickSitePair kPickSitePairs[] = {
    {"cpts-list-tiebreak-sides-stats", PickVariant::CPts, 1, true, true, true, false},
    {"cpts-cookie", PickVariant::CPts, 0, false, false, false, false},
    {"cptslines-list-sides", PickVariant::CPtsLines, 1, false, true, false, false},
    {"cptslines-cookie-tiebreak-stats", PickVariant::CPtsLines, 0, true, false, true, false},
    {"straight-list-tiebreak-ou", PickVariant::Straight, 1, true, false, false, true},
    {"straight-cookie-sides-stats", PickVariant::Straight, 0, false, true, true, false, true},
    {"straightlines-list-stats-ou", PickVariant::StraightLines, 1, false, false, true, true},
    {"straightlines-cookie-tiebreak-sides", PickVariant::StraightLines, 0, true, true, false, false},
};

bool WritePickSitePair(const AppState& s, const PickSitePair& p)
{
    AppState pool = s;
    pool.UsingMondayTiebreaker = p.tiebreaker;
    pool.MondayPointsRule = QStringLiteral("TotalPoints");
    pool.SurvivorActive = pool.Survivor2Active = pool.MarginActive = p.sidePools;
    pool.PicksheetShowSpreads = (p.variant == PickVariant::CPtsLines || p.variant == PickVariant::StraightLines) ? 1 : 0;
    pool.SpreadsInUse = QStringLiteral("No");
    const QString name = QString::fromLatin1(p.name);
    // The password box only with names from the list, as the cookie pages
    // of a pool without passwords are the common form.
    return WritePickPagesAs(pool, p.variant, p.namesOption, p.overUnder, name + QStringLiteral("-piksheet.htm"),
                            name + QStringLiteral("-survmargonly.htm"), p.stats, p.namesOption == 1, p.partial);
}

// The pick pages of every form of the submit checks: the four variants in
// each games-to-play mode, with and without the tiebreaker and partial
// submissions, on a week of eight game rows (slots 1..7 and the Monday game)
// with lines and over/under, High 5 and the side pools on. Straight pages
// carry the over/under rows. Two more: duplicate points allowed, and a
// tiebreaker rule that writes no box. Returns what each page was written with.
QJsonArray WritePickCheckPages(const AppState& pool)
{
    AppState s = pool;
    const int week = std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks) - 1;
    for (int g = 0; g < 8; ++g) {
        GameRecord& game = s.Game(week, g);
        game.AwayTeam = quint8(g + 1);
        game.HomeTeam = quint8(g + 17);
        game.HomeSpread = g % 2 ? 3.5f : -3.5f;
        game.AwaySpread = -game.HomeSpread;
        game.OverUnderLine = 44.5f;
    }
    s.SurvivorActive = s.Survivor2Active = s.MarginActive = true;
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    s.AllowDuplicatePoints = QStringLiteral("No");
    const QString high5 = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"),
                                                            QStringLiteral("no"), 255, s.IniPath);
    platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"), QStringLiteral("playing"),
                                        s.IniPath);
    const struct {
        PickVariant v;
        const char* name;
    } variants[] = {{PickVariant::CPts, "cpts"},
                    {PickVariant::CPtsLines, "cptslines"},
                    {PickVariant::Straight, "straight"},
                    {PickVariant::StraightLines, "straightlines"}};
    QJsonArray out;
    const auto write = [&](PickVariant v, const QString& variant, int mode, bool tiebreaker, bool partial,
                           const QString& extra) {
        WebPicksheetState st = LoadWebPicksheetState(s);
        ChooseWeek(st, s.Schedule, week);
        st.PoolNamesOption = 1;
        st.UsePasswords = mode == 0;
        st.ShowOU = true;
        st.ValidateOff = partial;
        st.MinGamesMode = mode;
        st.GamesRequired = 5;
        st.TestPicksheetMode = false;
        st.WeekTeamList.clear();
        for (const PickRow& r : PickRows(s.Schedule, st))
            st.WeekTeamList << s.TeamLocations[s.Game(week, r.slot).HomeTeam]
                            << s.TeamLocations[s.Game(week, r.slot).AwayTeam];
        s.UsingMondayTiebreaker = tiebreaker;
        const QString file = QStringLiteral("checks-%1-m%2-tb%3-p%4%5.htm")
                                 .arg(variant)
                                 .arg(mode)
                                 .arg(int(tiebreaker))
                                 .arg(int(partial))
                                 .arg(extra);
        const PickPageSet pages = BuildPickPages(s, st, v);
        if (!Saved(pages.pick.Save(WebPagePath(s, file)), file))
            return;
        QJsonObject o;
        o.insert(QStringLiteral("file"), file);
        o.insert(QStringLiteral("variant"), variant);
        o.insert(QStringLiteral("mode"), mode);
        o.insert(QStringLiteral("tiebreaker"), tiebreaker);
        o.insert(QStringLiteral("partial"), partial);
        o.insert(QStringLiteral("password"), st.UsePasswords);
        o.insert(QStringLiteral("gamesRequired"), st.GamesRequired);
        o.insert(QStringLiteral("duplicatesAllowed"), s.AllowDuplicatePoints == QLatin1String("Yes"));
        o.insert(QStringLiteral("tiebreakerRule"), s.MondayPointsRule);
        o.insert(QStringLiteral("week"), week + 1);
        out.append(o);
    };
    for (const auto& variant : variants)
        for (int mode : {0, 1, 2})
            for (bool tiebreaker : {false, true})
                for (bool partial : {false, true})
                    write(variant.v, QString::fromLatin1(variant.name), mode, tiebreaker, partial, QString());
    s.AllowDuplicatePoints = QStringLiteral("Yes");
    for (int mode : {0, 1})
        write(PickVariant::CPts, QStringLiteral("cpts"), mode, false, false, QStringLiteral("-dups"));
    s.MondayPointsRule = QStringLiteral("Closest");
    write(PickVariant::CPts, QStringLiteral("cpts"), 0, true, false, QStringLiteral("-norule"));
    write(PickVariant::Straight, QStringLiteral("straight"), 2, true, false, QStringLiteral("-norule"));
    platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"), high5, s.IniPath);
    return out;
}

// The smart picksheet of the current week as the window's load gives it,
// posting to the smart script's path on the serving host.
bool WriteSmartPage(AppState& s, int namesOption, const QString& file)
{
    WebPicksheetState st = LoadWebPicksheetState(s);
    ChooseWeek(st, s.Schedule, std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks) - 1);
    st.PoolNamesOption = namesOption;
    st.UsePasswords = true;
    st.Recipient = QStringLiteral("admin@example.invalid");
    return Saved(BuildSmartPicksheet(s, st, QStringLiteral("/cgi-bin/smartp2017.cgi")).Save(WebPagePath(s, file)), file);
}

// The phone copy of a page already written.
bool WriteMobilePage(const AppState& s, const QString& from, const QString& to)
{
    PageSetResult r;
    return WriteMobileCopy(s, from, to, r) || Saved(r.failure, r.failedPage);
}

struct SitePage {
    QString file;
    std::function<bool(AppState&)> write;
};

// The bracket page of the five members, round 1 decided and not yet
// advanced, as the bracket window's Create / Update writes it.
bool WriteBracketSitePage(AppState& s)
{
    QStringList names;
    for (int i = 0; i < kTypedNames.size(); ++i)
        names << s.Players[i].PlayingName.trimmed();
    const BracketBoxes created = BracketBoxesOfNames(names.size(), names);
    BracketPageInput in;
    in.Players = int(names.size());
    in.Boxes = created;
    in.Boxes.box(2, 1) = names[0];
    in.Title = kPoolTitle;
    in.Rules = QStringLiteral("The smaller position wins <always>.");
    in.StartWeekText = QStringLiteral("1");
    in.CurrentWeek = s.CurrentWeek;
    in.WeeklySortInUse = s.WeeklySortOrder;
    in.Settings = &s;
    PageWriter page;
    WriteBracketPageHead(page, in);
    WriteBracketNotAdvanced(page, in, SlotTableFromBoxes(created));
    WriteBracketPageEnd(page, s);
    const QString file = BracketPageName(in.Players);
    return Saved(page.Save(WebPagePath(s, file)), file);
}

// The conference pool's pages from a window loaded without being shown, as
// the site build does: every member in one of two conferences.
bool WriteConferencePages(AppState& s, const char* display)
{
    for (int i = 0; i < s.Players.size(); ++i)
        s.Players[i].ConferenceMember[i % 2] = 1;
    platform::WritePrivateProfileString(QStringLiteral("Conference"), QStringLiteral("WhatDisplay"),
                                        QString::fromLatin1(display), s.IniPath);
    s.ConferenceBothPages = true;
    frmPConference w(s);
    const bool ok = !w.OutputWeb(0).isEmpty();
    w.Unload();
    return ok;
}

// The pages followed by both pages of every pick page pair.
QVector<SitePage> WithPickSitePairs(QVector<SitePage> pages)
{
    for (const PickSitePair& pair : kPickSitePairs)
        for (const char* page : {"-piksheet.htm", "-survmargonly.htm"})
            pages.push_back({QString::fromLatin1(pair.name) + QString::fromLatin1(page),
                             [&pair](const AppState& s) { return WritePickSitePair(s, pair); }});
    return pages;
}

// A signup page as its window writes it, posting to the maker's signup
// script; the signup page of the site is the mixed one.
bool WriteSignupPage(const AppState& s, PlayerSignupChoices (*choices)(const QString&), const QString& file)
{
    PageWriter page;
    page.Lines(PlayerSignupPageLines(choices(HostScriptUrl(s.IniPath, QString::fromLatin1(kSignupScriptName)))));
    return Saved(page.Save(WebPagePath(s, file)), file);
}

// Every page, with the call that writes it as the site build does: pool pages
// through their windows loaded without showing them, NFL pages through their
// page builders.
// The three mobile pages, with a hostile choice among the chosen buttons.
bool WriteBrowserMobileSite(AppState& s)
{
    MobileSiteInputs in = MobileSiteInputsFrom(s);
    in.choices = {QStringLiteral("Weekly"),   QStringLiteral("Season"),       QStringLiteral("<b>x</b> & \"y\""),
                  QStringLiteral("Combined"), QStringLiteral("Pool Experts"), QStringLiteral("TBA"),
                  QStringLiteral("High 5"),   QStringLiteral("NFL Rankings"), QStringLiteral("Pool Room"),
                  QStringLiteral("Margin"),   QStringLiteral("Bracket 5"),    QStringLiteral("Home"),
                  QStringLiteral("TBA")};
    in.sportsBox = true;
    in.digitPool = true;
    return Saved(WriteMobileSite(in), "mobile pages");
}

// The site page table over the pages written already: its writers do not
// write them again.
SitePageTable PagesWrittenAlready()
{
    QVector<SiteReportPage> rows;
    for (const SectionRow& r : SectionRows())
        if (*r.writer)
            rows.append({QString::fromLatin1(r.writer), {QString::fromLatin1(r.writer)}, r.section, {},
                         [](AppState&) { return StoreResult{}; }});
    return SitePageTable(rows);
}

// The pages the menus and link lists of the site take ("Include on Pool
// Home Page").
void SelectLinkedPages(DesignSettings& d)
{
    for (int i : {1, 2, 3, 5, 6, 7})
        d.PoolPages[i] = true;
    for (int i : {0, 1, 2, 9, 11})
        d.NFLPages[i] = true;
}

// A home page of the designs with link lists, over the report pages written
// before it (their writers are not run again). The gate's password names the
// page, as a site with the gate on does; the scheme designs scroll and send
// small screens to the mobile home page.
bool WriteListHomePage(AppState& s, int design)
{
    const SitePageTable noRewrite = PagesWrittenAlready();
    DesignSettings d;
    SiteBuildState site;
    site.SetAllWeeks(s.CurrentWeek);
    site.TickerInclude = QStringLiteral("1");
    SelectLinkedPages(d);
    d.UsePassword = true;
    d.Password = QStringLiteral("home-design%1").arg(design);
    d.HPTitle = 6;
    d.SuperTFile = QStringLiteral("hptitle2.gif");
    d.CreateMobilePages = design >= kPoolSchemeDesign ? QStringLiteral("y") : QStringLiteral("n");
    AppState look = s;
    look.PoolPageScrolling = look.NFLPageScrolling = design >= kPoolSchemeDesign ? 1 : 0;
    look.PoolPageTableGraphicOn = 1;
    look.PoolPageTableGraphic = QStringLiteral("linen.jpg");
    SectionProgress progress;
    const SectionBuild build{look, site, d, noRewrite, progress};
    return Saved(WriteHomePageDesign(build, design), d.Password + QStringLiteral(".htm"));
}

// A home page design over the pages written before it. The gate is ticked
// with the page's own name as the password, so each design keeps its own
// home page beside the gate's "index.htm". Every report page is selected,
// the side pools have members, the ticker and (but for design 2) the mobile
// pages are on, and the home message holds a comma, a quoted line and markup.
bool WriteBrowserHomeDesign(AppState& s, int design, const char* name)
{
    const SitePageTable table = PagesWrittenAlready();
    DesignSettings d;
    d.PoolPages.fill(true);
    d.NFLPages.fill(true);
    d.UsePassword = true;
    d.Password = QString::fromLatin1(name);
    d.HPTitle = design == kTopMenuDesign ? 4 : 0;
    d.CreateMobilePages = design == kTablesDesign ? QStringLiteral("n") : QStringLiteral("y");
    SiteBuildState site;
    site.SetAllWeeks(s.CurrentWeek);
    site.UseSmartPicksheet = 1;
    site.HasSurvivorMembers = site.HasSurvivor2Members = site.HasMarginMembers = -1;
    site.CustomMenu.NFLInfo = 0;
    site.CustomMenu.NFLLinks = 0;
    const QString folder = platform::ProgramFolder();
    const StoreResult message = SaveHomeMessage(folder, s.IniPath,
                                                QStringLiteral("Dues by week 3, see <b>Ann</b> & \"Bo\"\n"
                                                               "\"Picks close Sunday, 1 pm\""),
                                                QStringLiteral("keeper@pool.test"))
                                        .file;
    // The picksheet is ticked: its recipient must be set, or the menu asks.
    const QString recipient = platform::GetPrivateProfileString(QStringLiteral("Picksheets"),
                                                                QStringLiteral("Recipient"), QString(), 255, s.IniPath);
    platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"),
                                        QStringLiteral("picks@pool.test"), s.IniPath);
    SectionProgress progress;
    const StoreResult r = WriteHomePageDesign(SectionBuild{s, site, d, table, progress}, design);
    platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"), recipient,
                                        s.IniPath);
    return Saved(message, "homemsg.txt") && Saved(r, QString::fromLatin1(name));
}

const QVector<SitePage>& SitePages()
{
    static const QVector<SitePage> pages = WithPickSitePairs({
        {QStringLiteral("weekly.htm"), [](AppState& s) { return frmPWeekly(s).OutputWeb(false); }},
        // Written by the weekly standings window's load.
        {QStringLiteral("weeklywinners.htm"), [](AppState& s) { frmPWeekly w(s); return true; }},
        {QStringLiteral("season.htm"), [](AppState& s) { return frmPSeason(s).OutputWeb(false); }},
        {QStringLiteral("combined.htm"), [](AppState& s) { return frmPCombined(s).OutputWeb(0); }},
        {QStringLiteral("history.htm"), [](AppState& s) { return frmPoolHistory(s).OutputWeb(0); }},
        {QStringLiteral("poolroom.htm"), [](AppState& s) { return frmPoolRoom(s).OutputWeb(false); }},
        {QStringLiteral("monday.htm"), [](AppState& s) { return frmPoolRoom(s).OutputWeb(false); }},
        {QStringLiteral("experts.htm"), [](AppState& s) { return frmExpert(s).OutputWeb(false); }},
        {QStringLiteral("panalyst.htm"), [](AppState& s) { return frmPAnalyze(s).OutputWeb(false); }},
        // The statpak writes a page per member and the link page at once.
        {QStringLiteral("statpack.htm"), [](AppState& s) { return frmPStatPak(s).OutputWeb(false); }},
        {QStringLiteral("statpack1.htm"), [](AppState& s) { return frmPStatPak(s).OutputWeb(false); }},
        {QStringLiteral("poolstat.htm"), [](AppState& s) { return frmPoolStat(s).OutputWeb(false); }},
        // Written only from its window; here its page as the window makes it
        // for all teams in the games involving them.
        {QStringLiteral("zedudava.htm"),
         [](AppState& s) {
             ScoringOptions o = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QString());
             PoolAnalystReport r;
             r.CurrentWeek = s.CurrentWeek;
             r.CategoryLine = QStringLiteral("Category: In Games Involving All Teams");
             r.Lines = ShowPoolAnalystList(RankPoolAnalyst(s.Schedule, s.Players, s.PlayerCount, {}, o), s.Players,
                                           s.PlayerCount, true);
             return Saved(BuildPoolAnalystPage(s, r).Save(WebPagePath(s, kPoolAnalystPageName)), "zedudava.htm");
         }},
        // The web page manager's design test (the pool look).
        {QStringLiteral("testdesign.htm"),
         [](AppState& s) { return Saved(WritePoolTestPage(s), "testdesign.htm"); }},
        {QStringLiteral("nfl.htm"), [](AppState& s) { return Saved(BuildNflResultsPage(s), "nfl.htm"); }},
        {QStringLiteral("nflteams.htm"), [](AppState& s) { return Saved(BuildTeamResultsPage(s), "nflteams.htm"); }},
        {QStringLiteral("thisweek.htm"),
         [](AppState& s) {
             NflDisplayState d;
             return Saved(frmMatchup::BuildWebPage(s, d), "thisweek.htm");
         }},
        {QStringLiteral("league.htm"),
         [](AppState& s) { return Saved(LeagueStandings().BuildWebPage(s), "league.htm"); }},
        {QStringLiteral("nflconf.htm"),
         [](AppState& s) { return Saved(ConferenceStandings().BuildWebPage(s), "nflconf.htm"); }},
        {QStringLiteral("mnf.htm"), [](AppState& s) { return Saved(WriteMondayNightPage(s, 1, 0), "mnf.htm"); }},
        // The build dialog's default rules page, with a reveal transition.
        {QStringLiteral("rules.htm"),
         [](AppState& s) { return Saved(WriteDefaultRulesPage(WebPageFolder(s), s.PoolTitle, 5), "rules.htm"); }},
        {QStringLiteral("favund.htm"),
         [](AppState& s) { return Saved(FavUndStandings().BuildWebPage(s), "favund.htm"); }},
        {QStringLiteral("power.htm"), [](AppState& s) { return Saved(BuildPowerWebPage(s), "power.htm"); }},
        {QStringLiteral("points.htm"), [](AppState& s) { return Saved(BuildPointsWebPage(s), "points.htm"); }},
        {QStringLiteral("super.htm"),
         [](AppState& s) {
             // The super standings count from the season file, as saved.
             Saved(SaveSeasonFile(platform::ProgramFile(kSeasonFileName), s.Schedule), "2017.NFL");
             return Saved(SuperStandings().BuildWebPage(s), "super.htm");
         }},
        {QStringLiteral("nflrank.htm"),
         [](AppState& s) { return Saved(NflRankings().BuildWebPage(s), "nflrank.htm"); }},
        // The all-picks report writes both pick pages at once.
        {QStringLiteral("picks.htm"),
         [](AppState& s) { return Saved(frmMatrix(s).CreateWebPage(false), "picks.htm"); }},
        {QStringLiteral("picks2.htm"),
         [](AppState& s) { return Saved(frmMatrix(s).CreateWebPage(false), "picks2.htm"); }},
        {QStringLiteral("consensus.htm"),
         [](AppState& s) { return Saved(frmMatrix(s).CreateSeasonConsensusWebPage(), "consensus.htm"); }},
        {QStringLiteral("margin.htm"),
         [](AppState& s) {
             return Saved(SaveMarginStandingsPage(s, ComputeMarginStandings(s)), "margin.htm");
         }},
        {QStringLiteral("survivor.htm"),
         [](AppState& s) { return Saved(PublishSurvivorPage(s, SurvivorPool::One), "survivor.htm"); }},
        {QStringLiteral("survivorII.htm"),
         [](AppState& s) { return Saved(PublishSurvivorPage(s, SurvivorPool::Two), "survivorII.htm"); }},
        {QStringLiteral("high5.htm"), [](AppState& s) { return frmHigh5(s).OutputWeb(0); }},
        {QStringLiteral("lowposition.htm"),
         [](AppState& s) {
             // Every member plays; the window is loaded (the replay runs)
             // without being shown, as the site build does.
             for (PlayerRecord& p : s.Players)
                 p.LowPositionMember = 1;
             RecountMembers(s);
             return frmnewlowman(s).OutputWeb(0);
         }},
        {QStringLiteral("bracket5.htm"), WriteBracketSitePage},
        {QStringLiteral("sconpool.htm"), [](AppState& s) { return WriteConferencePages(s, "old"); }},
        {QStringLiteral("wconpool.htm"), [](AppState& s) { return WriteConferencePages(s, "old"); }},
        {QStringLiteral("vaskconference.htm"), [](AppState& s) { return WriteConferencePages(s, "new"); }},
        {QStringLiteral("digit.htm"), [](AppState& s) { return Saved(WriteDigitPoolPage(s), "digit.htm"); }},
        {QStringLiteral("sportsbox.htm"),
         [](AppState& s) {
             // The members hold squares of the week, its game scored; the
             // window is loaded without being shown, as the site build does.
             BoxGrid grid{};
             const int week = std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks) - 1;
             const int members = std::min<int>(s.Players.size(), 5);
             for (int i = 0; i < members; ++i)
                 for (int k = 0; k < 20; ++k)
                     grid[week][i * 20 + k] = BoxHolder(s.Players[i].PlayingName, qint16(i + 1));
             if (!Saved(WriteBoxGrid(BoxGridFilePath(), grid), "SportBox.Dat"))
                 return false;
             frmSportsBox(s).OutputWeb(0);
             return Saved(QFile::exists(WebPagePath(s, kSportsBoxPageName))
                              ? StoreResult{}
                              : StoreResult{false, QStringLiteral("not written")},
                          "sportsbox.htm");
         }},
        {QStringLiteral("nflpopup.htm"), [](AppState& s) { return Saved(createnflpopup(s), "nflpopup.htm"); }},
        {QStringLiteral("handicap.htm"),
         [](AppState& s) { return Saved(WriteHandicapPage(s, PicksheetState(s, 1)), "handicap.htm"); }},
        // The survivor pop-ups in the list variant, the margin pop-up and a
        // copy of the survivor pop-up in the cookie variant.
        {QStringLiteral("spopup.htm"),
         [](AppState& s) { return WritePopup(s, PopupPool::Survivor, 1, "spopup.htm"); }},
        {QStringLiteral("spopup2.htm"),
         [](AppState& s) { return WritePopup(s, PopupPool::Survivor2, 1, "spopup2.htm"); }},
        {QStringLiteral("mpopup.htm"), [](AppState& s) { return WritePopup(s, PopupPool::Margin, 0, "mpopup.htm"); }},
        {QStringLiteral("cookie-spopup.htm"),
         [](AppState& s) { return WritePopup(s, PopupPool::Survivor, 0, "cookie-spopup.htm"); }},
        // The pick pages: the confidence variant with the names list, and a
        // straight page with over/under rows taking names from a cookie.
        {QStringLiteral("piksheet.htm"),
         [](AppState& s) {
             return WritePickPagesAs(s, PickVariant::CPts, 1, false, kPickPageName, kSidePageName);
         }},
        {QStringLiteral("survmargonly.htm"),
         [](AppState& s) {
             return WritePickPagesAs(s, PickVariant::CPts, 1, false, kPickPageName, kSidePageName);
         }},
        {QStringLiteral("straight-piksheet.htm"),
         [](AppState& s) {
             return WritePickPagesAs(s, PickVariant::Straight, 0, true, "straight-piksheet.htm",
                                     "straight-survmargonly.htm");
         }},
        // A confidence page of a pool that plays High 5: the point marking
        // and the High 5 counter.
        {QStringLiteral("scripts-piksheet.htm"),
         [](AppState& s) {
             AppState points = s;
             points.UsingConfidencePoints = true;
             const QString high5 = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"),
                                                                     QStringLiteral("no"), 255, s.IniPath);
             platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"),
                                                 QStringLiteral("playing"), s.IniPath);
             const bool ok = WritePickPagesAs(points, PickVariant::CPts, 1, false, "scripts-piksheet.htm",
                                              "scripts-survmargonly.htm");
             platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"), high5, s.IniPath);
             return ok;
         }},
        {kMobilePickPageName, [](AppState& s) { return WriteMobilePage(s, kPickPageName, kMobilePickPageName); }},
        {kMobileSidePageName, [](AppState& s) { return WriteMobilePage(s, kSidePageName, kMobileSidePageName); }},
        {kSmartPageName, [](AppState& s) { return WriteSmartPage(s, 1, kSmartPageName); }},
        {QStringLiteral("cookie-smartpiksheet.htm"),
         [](AppState& s) { return WriteSmartPage(s, 0, QStringLiteral("cookie-smartpiksheet.htm")); }},
        {QStringLiteral("framed-pool.htm"),
         [](AppState& s) { return Saved(WriteFramedPage(s, "framed-pool.htm", false), "framed-pool.htm"); }},
        {QStringLiteral("framed-nfl.htm"),
         [](AppState& s) { return Saved(WriteFramedPage(s, "framed-nfl.htm", true), "framed-nfl.htm"); }},
        {QStringLiteral("signup2017.htm"),
         [](AppState& s) { return WriteSignupPage(s, signup_fixture::Mixed, QStringLiteral("signup2017.htm")); }},
        {QStringLiteral("signup-required.htm"),
         [](AppState& s) {
             return WriteSignupPage(s, signup_fixture::AllRequired, QStringLiteral("signup-required.htm"));
         }},
        {QStringLiteral("signup-nothing.htm"),
         [](AppState& s) {
             return WriteSignupPage(s, signup_fixture::NothingOffered, QStringLiteral("signup-nothing.htm"));
         }},
        // The password gate in its animated look; the site password is the
        // one gate.test.mjs answers with.
        {QStringLiteral("index.htm"),
         [](AppState& s) {
             PasswordGateInputs in;
             in.look = kGateAnimation;
             in.animation = kPageFlips;
             in.contact = QStringLiteral("keeper\"><b>@pool.test");
             in.poolTitle = s.PoolTitle;
             return Saved(WritePasswordGate(WebPageFolder(s), QStringLiteral("tundra"), in), "index.htm");
         }},
        // The home pages of the designs with link lists.
        {QStringLiteral("home-design4.htm"), [](AppState& s) { return WriteListHomePage(s, kExecutiveDesign); }},
        {QStringLiteral("home-design5.htm"), [](AppState& s) { return WriteListHomePage(s, kWoodgrainDesign); }},
        {QStringLiteral("home-design6.htm"), [](AppState& s) { return WriteListHomePage(s, kGrassDesign); }},
        {QStringLiteral("home-design7.htm"), [](AppState& s) { return WriteListHomePage(s, kPoolSchemeDesign); }},
        {QStringLiteral("home-design8.htm"), [](AppState& s) { return WriteListHomePage(s, kNFLSchemeDesign); }},
        // The home page designs 1, 2 and 3 (the frameset and its two pages),
        // each under its own name.
        {QStringLiteral("home-topmenu.htm"),
         [](AppState& s) { return WriteBrowserHomeDesign(s, kTopMenuDesign, "home-topmenu"); }},
        {QStringLiteral("home-tables.htm"),
         [](AppState& s) { return WriteBrowserHomeDesign(s, kTablesDesign, "home-tables"); }},
        {QStringLiteral("home-framed.htm"),
         [](AppState& s) { return WriteBrowserHomeDesign(s, kFramesDesign, "home-framed"); }},
        {kFramedMainPage, [](AppState& s) { return WriteBrowserHomeDesign(s, kFramesDesign, "home-framed"); }},
        {kFramedTreePage, [](AppState& s) { return WriteBrowserHomeDesign(s, kFramesDesign, "home-framed"); }},
        // The mobile pages, written last as the build does: the pool page's
        // buttons follow the pages already in the web folder.
        {QStringLiteral("mobindex.htm"), WriteBrowserMobileSite},
        {QStringLiteral("mobNFL.htm"), WriteBrowserMobileSite},
        {QStringLiteral("mobPool.htm"), WriteBrowserMobileSite},
    });
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const QString folder = FolderArgument(argc, argv, "browser_site");
    if (folder.isEmpty())
        return 2;
    if (!QDir().mkpath(folder)) {
        Fail(QStringLiteral("cannot create ") + folder);
        return 1;
    }

    platform::SetProgramFolder(folder);
    platform::SetUserSettingsFile(QDir(folder).filePath(QStringLiteral("user-settings.ini")));
    platform::ScriptDialogs(true);
    platform::RecordShellOpens(true);
    platform::ForceInternetConnected(0);

    AppState s;
    named_pool::StartIn(s, folder);
    LoadFixturePool(s);
    // Every member plays the side pools too, so their pages show the names.
    named_pool::JoinSidePools(s);

    QJsonArray written;
    for (const SitePage& p : SitePages()) {
        QFile::remove(WebPagePath(s, p.file));
        if (!p.write(s))
            Fail(p.file + QStringLiteral(": not written"));
        else if (!QFileInfo::exists(WebPagePath(s, p.file)))
            Fail(p.file + QStringLiteral(": missing after its writer ran"));
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            Fail(p.file + QStringLiteral(": asked \"") + d.title + QStringLiteral("\": ") + d.prompt);
        platform::ClearShownDialogs();
        written.append(p.file);
    }

    // The drop-down menu data and the tree data over the pages written above
    // (their writers are not run again).
    {
        const SitePageTable noRewrite = PagesWrittenAlready();
        DesignSettings design;
        SiteBuildState site;
        site.SetAllWeeks(s.CurrentWeek);
        site.CustomMenu.NFLInfo = 0;
        site.CustomMenu.NFLLinks = 0;
        SelectLinkedPages(design);
        SectionProgress progress;
        const SectionBuild build{s, site, design, noRewrite, progress};
        for (const StoreResult& r : {WriteTopMenuFile(build, QStringLiteral("weekly.htm")),
                                     WriteTreeMenuData(build, QStringLiteral("weekly.htm"))})
            if (!r.ok)
                Fail(r.error);
        platform::ClearShownDialogs();
    }

    QJsonArray members;
    for (int i = 0; i < kTypedNames.size(); ++i) {
        QJsonObject m;
        m.insert(QStringLiteral("typed"), kTypedNames[i]);
        m.insert(QStringLiteral("stored"), s.Players[i].PlayingName.trimmed());
        members.append(m);
    }
    QJsonObject site;
    site.insert(QStringLiteral("webFolder"), QDir(s.WebPagesPath).absolutePath());
    site.insert(QStringLiteral("poolTitle"), kPoolTitle);
    site.insert(QStringLiteral("nameWidth"), kPlayingNameWidth);
    site.insert(QStringLiteral("members"), members);
    site.insert(QStringLiteral("pages"), written);
    site.insert(QStringLiteral("pickCheckPages"), WritePickCheckPages(s));
    const StoreResult saved = WriteWholeFile(QDir(folder).filePath(QStringLiteral("site.json")),
                                             QJsonDocument(site).toJson());
    if (!saved.ok)
        Fail(saved.error);
    return g_failed ? 1 : 0;
}
