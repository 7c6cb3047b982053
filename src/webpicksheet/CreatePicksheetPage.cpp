/*
 * Writes the internet picksheet's page set and runs the create and test runs on it. A run first
 * fills the per-run state with PreparePageSetRun and checks that a recipient is set. WritePageSet
 * then writes the pages in a fixed order through WritePages, stopping at the first page that fails
 * and recording its name in a PageSetResult. A create run goes on to store the window's settings,
 * set CurrentWeek to the sheet's week, write the phone copies (read back from the pages just
 * written) and the smart page. A test run stops after the pages and opens the test page. The
 * frmInternet overloads wrap the same runs, refresh the window's run state, and unload the window
 * after a successful create.
 */
#include "webpicksheet/CreatePicksheetPage.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "webpicksheet/SidePages.h"
#include "webpicksheet/SmartPicksheet.h"
#include "webpicksheet/frmInternet.h"

#include <QFile>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Internet Picksheet");

// True when either survivor pool or the margin pool is active. This decides whether a test run
// refills the team list and whether a create run writes the side page's phone copy.
bool AnySidePool(const AppState& s)
{
    return s.SurvivorActive || s.Survivor2Active || s.MarginActive;
}

// Team numbers outside 1..kTeamTextCodes-1 give an empty string instead of indexing TeamLocations.
// This includes 0, which marks an unset team.
QString Location(const AppState& s, int team)
{
    return team > 0 && team < kTeamTextCodes ? s.TeamLocations[team] : QString();
}

// Saves one page of the set; a failure names the page.
bool Saved(PageSetResult& r, const QString& page, const StoreResult& result)
{
    // When a write fails, the page name and its StoreResult are kept in r so that ReportFailure
    // can name the page. Every caller returns at once on false, so nothing after the failed page
    // is written.
    if (result.ok)
        return true;
    r.failedPage = page;
    r.failure = result;
    return false;
}

// Steps 7 to 10: the pick pages (the handicapper's page first when the stat
// buttons are on), the NFL schedule pop-up and the side-pool pop-ups.
bool WritePages(AppState& s, const WebPicksheetState& st, PageSetResult& r)
{
    // The handicapper page comes first and is written only when the stat buttons are on.
    // PreparePageSetRun copies that flag from ShowNFLStats.
    if (st.ShowNFLStatButtons && !Saved(r, kHandicapPageName, WriteHandicapPage(s, st)))
        return false;
    const PickPageSet pages = BuildPickPages(s, st, ChoosePickVariant(s));
    // A test run saves the pick page under the test name, so the real pick page on disk is left as
    // it was. The side-pool-only page is written on both runs.
    const QString pickName = st.TestPicksheetMode ? kTestPageName : kPickPageName;
    if (!Saved(r, pickName, pages.pick.Save(WebPagePath(s, pickName))) ||
        !Saved(r, kSidePageName, pages.side.Save(WebPagePath(s, kSidePageName))))
        return false;
    if (!Saved(r, kNflPopupPageName, createnflpopup(s)))
        return false;
    // Both survivor pop-ups are written together whenever SurvivorPopupsWanted holds, each under
    // its pool's PopupPageName.
    if (SurvivorPopupsWanted(s)) {
        for (PopupPool pool : {PopupPool::Survivor, PopupPool::Survivor2}) {
            const QString name = PopupPageName(pool);
            if (!Saved(r, name, BuildSidePoolPopup(s, st, pool).Save(WebPagePath(s, name))))
                return false;
        }
    }
    if (MarginPopupWanted(s) && !Saved(r, PopupPageName(PopupPool::Margin), WriteMarginPopup(s, st)))
        return false;
    return true;
}

void ReportFailure(const AppState& s, const PageSetResult& r, QWidget* parent)
{
    // The message shows the full web-folder path of the failed page together with the error that
    // the store returned.
    platform::MsgBox(CannotWriteText(WebPagePath(s, r.failedPage), r.failure.error),
                     platform::OKOnly | platform::Exclamation, kTitle, parent);
}

// Steps 4 to 6 (test steps 3 and 4): false, after the message, when no
// recipient is set.
bool RecipientSet(const WebPicksheetState& st, QWidget* parent)
{
    // This runs after preparation has trimmed the recipient, so a recipient made only of spaces
    // counts as missing.
    if (!st.Recipient.isEmpty())
        return true;
    platform::MsgBox(kMissingRecipientText, platform::OKOnly, QString(), parent);
    return false;
}

} // namespace

PickVariant ChoosePickVariant(const AppState& s)
{
    // Lines are shown when PicksheetShowSpreads is nonzero or SpreadsInUse is exactly "Yes"
    // (case-sensitive). For example, confidence points with SpreadsInUse "Yes" give CPtsLines,
    // while straight picks with neither condition give Straight.
    const bool lines = s.PicksheetShowSpreads != 0 || s.SpreadsInUse == QLatin1String("Yes");
    if (s.UsingConfidencePoints)
        return lines ? PickVariant::CPtsLines : PickVariant::CPts;
    return lines ? PickVariant::StraightLines : PickVariant::Straight;
}

QStringList WeekTeamList(const AppState& s, const WebPicksheetState& st, PageSetRun run)
{
    QStringList teams;
    // The week slot is clamped into 0..kWeekSlots-1, so a slot out of range reads the first or
    // last week instead of reading outside the schedule.
    const int week = std::clamp(st.SheetWeekSlot, 0, kWeekSlots - 1);
    for (int slot = FirstGameSlot(st); slot < kGameSlots; ++slot) {
        const GameRecord& g = s.Schedule.at(slot, week);
        // In a test run, a game with a home team set adds two entries, and the away entry is empty
        // if no away team is set. In a create run, only teams that are set are added, so a game
        // with only an away team adds one entry.
        if (run == PageSetRun::Test) {
            if (g.HomeTeam != 0)
                teams << Location(s, g.HomeTeam) << Location(s, g.AwayTeam);
            continue;
        }
        if (g.HomeTeam != 0)
            teams << Location(s, g.HomeTeam);
        if (g.AwayTeam != 0)
            teams << Location(s, g.AwayTeam);
    }
    return teams;
}

void PreparePageSetRun(const AppState& s, WebPicksheetState& st, bool show, PageSetRun run)
{
    // The stat-button flag is refreshed on every run, so the pages follow ShowNFLStats as it
    // stands now.
    st.ShowNFLStatButtons = st.ShowNFLStats;
    if (run == PageSetRun::Create || AnySidePool(s))
        st.WeekTeamList = WeekTeamList(s, st, run);
    st.ShowCreatedMessage = run == PageSetRun::Create && show;
    st.TestPicksheetMode = run == PageSetRun::Test;

    const int index = st.MinGamesIndex;
    // Index 0 gives mode 1; indexes 1 to 15 give mode 2 with that choice; any other index, such as
    // 16, gives mode 0. The requirement is capped by the week's games: index 10 in an 8-game week
    // requires 8.
    st.MinGamesMode = index == 0 ? 1 : (index >= 1 && index <= 15 ? 2 : 0);
    st.MinGamesChoice = st.MinGamesMode == 2 ? index : 0;
    st.GamesRequired = st.MinGamesMode == 2 ? std::min(st.MinGamesChoice, st.ChosenWeekGames) : 0;

    // Both values are trimmed here, before RecipientSet checks the recipient and before
    // PageSetSettings stores them.
    st.Recipient = st.Recipient.trimmed();
    st.URLPath = st.URLPath.trimmed();
}

QByteArray MobileCopy(const QByteArray& page)
{
    QByteArray copy = page;
    // Every occurrence is replaced, not only the first one.
    copy.replace("<img", "<!img");
    return copy;
}

bool WriteMobileCopy(const AppState& s, const QString& from, const QString& to, PageSetResult& r)
{
    // This reads back the page just written to the web folder. If the open fails, from is recorded
    // as the failing page, with the file's error text.
    QFile page(WebPagePath(s, from));
    if (!page.open(QIODevice::ReadOnly)) {
        r.failedPage = from;
        r.failure = {false, page.errorString()};
        return false;
    }
    return Saved(r, to, WriteWholeFile(WebPagePath(s, to), MobileCopy(page.readAll())));
}

QVector<PageSetSetting> PageSetSettings(const AppState& s, const WebPicksheetState& st)
{
    const QString look = QStringLiteral("IPicksheet"), sheets = QStringLiteral("Picksheets");
    const auto n = [](qint64 v) { return QString::number(v); };
    const auto one = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Any value other than lowercase "yes" is stored as "no"; a color is stored as its number in
    // st.Colors.
    const auto yesNo = [](const QString& v) { return v == QLatin1String("yes") ? QStringLiteral("yes") : QStringLiteral("no"); };
    const auto color = [&](WebColor c) { return QString::number(st.Colors[c]); };
    // The list order is the write order. Most keys go to the look section, the run options to the
    // sheets section, and Comments alone to its own section.
    return {
        {look, QStringLiteral("TableGraphic"), n(st.TableGraphicMode)},
        {look, QStringLiteral("TableBackground"), n(st.TableBackgroundOption)},
        {look, QStringLiteral("PKScroll"), n(st.PickPageScroll)},
        {look, QStringLiteral("TableBGColor"), color(TableBGColor)},
        {look, QStringLiteral("TableBGraphic"), st.TableBackgroundFile},
        {look, QStringLiteral("TableBorder"), n(st.TableBorderSize)},
        {look, QStringLiteral("BorderColor"), color(BorderColor)},
        {look, QStringLiteral("TableFont"), color(TableFont)},
        {look, QStringLiteral("HeaderFont"), color(HeaderFont)},
        {look, QStringLiteral("HeaderColor"), color(HeaderColor)},
        {look, QStringLiteral("THeader"), st.TransparentHeader ? QStringLiteral("YES") : QStringLiteral("NO")},
        {look, QStringLiteral("IPlacement"), st.InstructionsPlacement == 0 ? QStringLiteral("0") : QStringLiteral("1")},
        {look, QStringLiteral("PageText"), color(PageText)},
        {look, QStringLiteral("PageColor"), color(PageColor)},
        {look, QStringLiteral("PageBG"), n(st.PageBackgroundIndex)},
        {look, QStringLiteral("UserBGFileName"), st.UserBackgroundFile.trimmed()},
        {look, QStringLiteral("UserTitleFileName"), st.UserTitleFile.trimmed()},
        {look, QStringLiteral("TGraphic"), n(st.TitleGraphicIndex)},
        {look, QStringLiteral("CGraphic"), n(st.CommentGraphicIndex)},
        {look, QStringLiteral("UserCommentFileName"), st.UserCommentFile.trimmed()},
        {look, QStringLiteral("PoolNames"), st.PoolNamesOption == 0 ? QStringLiteral("0") : QStringLiteral("1")},
        {look, QStringLiteral("SScroll"), yesNo(st.SubPageScroll)},
        {look, QStringLiteral("MusicOn"), yesNo(st.SongOfWeekOn)},
        {look, QStringLiteral("ShowTGraphic"), yesNo(st.WeeklyGraphicOn)},
        {look, QStringLiteral("OpeningLine"), st.OpeningLine.trimmed()},
        {look, QStringLiteral("ClosingLine"), st.ClosingLine.trimmed()},
        {look, QStringLiteral("SubTextColor"), color(SubTextColor)},
        {look, QStringLiteral("SubBGColor"), color(SubBGColor)},
        {look, QStringLiteral("SubPageBG"), n(st.SubPageBackgroundIndex)},
        {sheets, QStringLiteral("AlwaysUseLines"), one(s.PicksheetShowSpreads != 0)},
        {QStringLiteral("IPicksheets"), QStringLiteral("Comments"), st.Comments.trimmed()},
        {sheets, QStringLiteral("URLPath"), st.URLPath},
        {sheets, QStringLiteral("Recipient"), st.Recipient},
        {sheets, QStringLiteral("UsePasswords"), one(st.UsePasswords)},
        // The smart page is offered only when every game is to be picked.
        {sheets, QStringLiteral("UseSmart"), one(st.UseSmart && st.MinGamesIndex == 16)},
        {sheets, QStringLiteral("ValidateOff"), one(st.ValidateOff)},
        {sheets, QStringLiteral("ShowNFLStats"), one(st.ShowNFLStats)},
        {sheets, QStringLiteral("Thursday"), one(st.Thursday)},
        {sheets, QStringLiteral("MinGames2"), n(st.MinGamesIndex)},
        {sheets, QStringLiteral("ShowOU"), st.ShowOU ? QStringLiteral("playing") : QStringLiteral("no")},
    };
}

PageSetResult WritePageSet(AppState& s, WebPicksheetState& st, PageSetRun run)
{
    PageSetResult r;
    if (!WritePages(s, st, r))
        return r;
    if (run == PageSetRun::Test) {
        r.written = true;
        return r;
    }
    // Settings are written only by a create run, and only after every page succeeded. report is
    // called once, after all the writes.
    SettingsWrites writes(s.IniPath);
    for (const PageSetSetting& w : PageSetSettings(s, st))
        writes.write(w.section, w.key, w.value);
    writes.report();
    // CurrentWeek is one-based, so slot 0 becomes week 1. It is set before the phone copies, so a
    // failed copy still leaves the settings and the week stored.
    s.CurrentWeek = qint16(st.SheetWeekSlot + 1);
    if (!WriteMobileCopy(s, kPickPageName, kMobilePickPageName, r))
        return r;
    if (AnySidePool(s) && !WriteMobileCopy(s, kSidePageName, kMobileSidePageName, r))
        return r;
    // The smart page when its box is ticked, also when the box was hidden
    // after the load.
    if (st.UseSmart && !Saved(r, kSmartPageName, createsmart(s, st)))
        return r;
    r.written = true;
    return r;
}

namespace {

bool RunCreate(AppState& s, WebPicksheetState& st, bool show, QWidget* parent)
{
    PreparePageSetRun(s, st, show, PageSetRun::Create);
    if (!RecipientSet(st, parent))
        return false;
    const PageSetResult r = WritePageSet(s, st, PageSetRun::Create);
    if (!r.written) {
        ReportFailure(s, r, parent);
        return false;
    }
    // This flag is true only for a create run with show on, so the site build (show off) writes
    // silently unless a step fails.
    if (st.ShowCreatedMessage)
        ShowPagesCreatedMessage(st);
    return true;
}

bool RunTest(AppState& s, WebPicksheetState& st, QWidget* parent)
{
    PreparePageSetRun(s, st, false, PageSetRun::Test);
    if (!RecipientSet(st, parent))
        return false;
    const PageSetResult r = WritePageSet(s, st, PageSetRun::Test);
    if (!r.written) {
        ReportFailure(s, r, parent);
        return false;
    }
    // The shell opens the test page only after the whole set has been written.
    platform::ShellOpen(WebPagePath(s, kTestPageName));
    return true;
}

} // namespace

bool CreatePicksheetPage(AppState& s, WebPicksheetState& st, bool show)
{
    // With no parent, the messages of the run have no owning window.
    return RunCreate(s, st, show, nullptr);
}

bool TestPicksheet(AppState& s, WebPicksheetState& st)
{
    return RunTest(s, st, nullptr);
}

bool CreatePicksheetPage(frmInternet& window, bool show)
{
    // ShowRunState is called whether or not the run wrote the set; the window is unloaded only on
    // success.
    const bool written = RunCreate(window.app(), window.state(), show, &window);
    window.ShowRunState();
    if (written)
        window.Unload();
    return written;
}

bool TestPicksheet(frmInternet& window)
{
    const bool written = RunTest(window.app(), window.state(), &window);
    window.ShowRunState();
    return written;
}

void InstallPageSetWriters()
{
    // Both lambdas drop the result. The button's create run always passes show on, so it shows the
    // created-pages message.
    frmInternet::SetPageSetWriters([](frmInternet& w) { CreatePicksheetPage(w, true); },
                                   [](frmInternet& w) { TestPicksheet(w); });
}
