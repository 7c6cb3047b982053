/*
 * Builds the lookup table that ties each report page file to its owning window and to a silent
 * writer, and runs pages through that table. StandardSitePages assembles the rows with Row.
 * Windows come from the Modal or ModalWithModel factories or from small lambdas. Writers come from
 * Hidden and HiddenBool, from model-based page builders, or from the picksheet writer. Find
 * matches any of a row's files without regard to case and returns the first row that matches.
 * ProgramSitePages keeps one table for the whole run, and SetWriter and SetWindow change its rows
 * in place.
 */
#include "website/SitePages.h"

#include "allpicks/frmMatrix.h"
#include "analyses/frmExpert.h"
#include "analyses/frmPAnalyze.h"
#include "analyses/frmPStatPak.h"
#include "analyses/frmPoolRoom.h"
#include "analyses/frmPoolStat.h"
#include "core/AppState.h"
#include "nflstats/frmConference.h"
#include "nflstats/frmFavUnd.h"
#include "nflstats/frmLeague.h"
#include "nflstats/frmNFLRank.h"
#include "nflstats/frmPFPA.h"
#include "nflstats/frmPower.h"
#include "nflstats/frmSuperStandings.h"
#include "platform/Dialogs.h"
#include "pool/frmPCombined.h"
#include "pool/frmPSeason.h"
#include "pool/frmPWeekly.h"
#include "pool/frmPoolHistory.h"
#include "season/NflResults.h"
#include "season/TeamResults.h"
#include "season/frmMatchup.h"
#include "season/frmNFLResults.h"
#include "season/frmTResults.h"
#include "season/frmThisWeek.h"
#include "sidepools/conference/frmPConference.h"
#include "sidepools/digit/frmDPool.h"
#include "sidepools/highfive/frmHigh5.h"
#include "sidepools/lowposition/frmnewlowman.h"
#include "sidepools/margin/frmMarginStandings.h"
#include "sidepools/sportsbox/SportsBoxOutputs.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "sidepools/survivor/SurvivorPage.h"
#include "sidepools/survivor/frmNewSurvivor.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/frmInternet.h"
#include "website/DesignSettings.h"
#include "website/MondayNightPage.h"
#include "website/SiteBuildState.h"

namespace {

// Turns a writer's bool into a StoreResult. A failure carries text naming the page, such as "The
// page weekly.htm was not written.", and its path stays empty.
StoreResult Written(bool ok, const QString& file)
{
    StoreResult r;
    r.ok = ok;
    if (!ok)
        r.error = QStringLiteral("The page ") + file + QStringLiteral(" was not written.");
    return r;
}

// A report window shown modally and deleted when it returns.
template <class Window>
std::function<void(AppState&, QWidget*)> Modal()
{
    // The window lives on the stack, so it is destroyed as soon as exec() returns from the modal
    // loop.
    return [](AppState& s, QWidget* parent) {
        Window w(s, parent);
        w.exec();
    };
}

// An NFL standings window over the program's shared standings model.
template <class Window, class Model>
std::function<void(AppState&, QWidget*)> ModalWithModel(Model model)
{
    // The model accessor is captured by value and called at each show, so the window gets the
    // standings object the accessor returns at that moment.
    return [model](AppState& s, QWidget* parent) {
        Window w(s, model(), parent);
        w.exec();
    };
}

// A pool report window loaded without being shown, its writer called with the
// message off, then unloaded.
template <class Window, class Write>
std::function<StoreResult(AppState&)> Hidden(const QString& file, Write write)
{
    // The window is a local that is never shown; returning from write destroys it, which is what
    // unloads it after the page is written.
    return [file, write](AppState& s) -> StoreResult {
        Window w(s);
        return write(w, file);
    };
}

template <class Window>
std::function<StoreResult(AppState&)> HiddenBool(const QString& file)
{
    // OutputWeb(0) gives only a bool. The file name serves only for the failure text and does not
    // choose which page is written.
    return Hidden<Window>(file, [](Window& w, const QString& f) { return Written(w.OutputWeb(0), f); });
}

void ShowInternetPicksheetModal(AppState& s, QWidget* parent)
{
    // A hidden instance left over from a build is deleted before a new window opens, so two
    // picksheet windows do not exist at once; a visible instance is kept.
    if (frmInternet* loaded = frmInternet::Loaded(); loaded && !loaded->isVisible())
        delete loaded;   // left loaded by a build whose recipient was empty
    frmInternet w(s, parent);
    w.exec();
}

// The picksheet writer: the window is loaded without being shown and its
// page set writes the pages. With no recipient the page set says so and the
// window stays loaded (hidden); the build goes on.
StoreResult WritePicksheetSilently(AppState& s)
{
    if (frmInternet* loaded = frmInternet::Loaded(); loaded && !loaded->isVisible())
        delete loaded;
    // The window is created on the heap so it can outlive this call. When no recipient is set it
    // stays loaded and hidden, and the next call here or in ShowInternetPicksheetModal finds it
    // through Loaded() and deletes it.
    auto* w = new frmInternet(s);
    // The recipient is checked before writing. With an empty recipient the write result is ignored
    // and success is returned, so the build goes on.
    const bool recipient = !w->state().Recipient.trimmed().isEmpty();
    const bool written = CreatePicksheetPage(*w, false);
    if (!recipient)
        return {};
    return Written(written, QStringLiteral("piksheet.htm"));
}

// The naming file is the first entry of files, or an empty string when the list is empty, because
// value(0) returns a default in that case.
SiteReportPage Row(SiteSection section, QStringList files, std::function<void(AppState&, QWidget*)> window,
             std::function<StoreResult(AppState&)> writer)
{
    SiteReportPage p;
    p.file = files.value(0);
    p.files = std::move(files);
    p.section = section;
    p.showWindow = std::move(window);
    p.writeSilently = std::move(writer);
    return p;
}

} // namespace

// A linear search over the rows and then each row's files. "Weekly.HTM" finds the weekly row, and
// when a file is listed by two rows the earlier row wins.
const SiteReportPage* SitePageTable::Find(const QString& file) const
{
    for (const SiteReportPage& p : m_rows)
        for (const QString& f : p.files)
            if (f.compare(file, Qt::CaseInsensitive) == 0)
                return &p;
    return nullptr;
}

SiteReportPage* SitePageTable::Find(const QString& file)
{
    // The mutable overload reuses the const search and casts the result back, so both overloads
    // always agree on which row they find.
    return const_cast<SiteReportPage*>(std::as_const(*this).Find(file));
}

bool SitePageTable::SetWriter(const QString& file, std::function<StoreResult(AppState&)> writer)
{
    SiteReportPage* p = Find(file);
    if (p) {
        // Clearing the design writer makes the design overload of WriteSilently fall back to this
        // writer. This is how a replaced writer also stands in for the design writer of "mnf.htm".
        p->writeSilently = std::move(writer);
        p->writeWithDesign = nullptr;
    }
    return p != nullptr;
}

bool SitePageTable::SetWindow(const QString& file, std::function<void(AppState&, QWidget*)> window)
{
    SiteReportPage* p = Find(file);
    if (p)
        p->showWindow = std::move(window);
    return p != nullptr;
}

bool SitePageTable::ShowWindow(const QString& file, AppState& s, QWidget* parent) const
{
    const SiteReportPage* p = Find(file);
    if (!p || !p->showWindow)
        return false;
    p->showWindow(s, parent);
    return true;
}

StoreResult SitePageTable::WriteSilently(const QString& file, AppState& s) const
{
    const SiteReportPage* p = Find(file);
    // A file no row claims, or a row without a writer, becomes the same "was not written" failure
    // that names the requested file.
    if (!p || !p->writeSilently)
        return Written(false, file);
    return p->writeSilently(s);
}

StoreResult SitePageTable::WriteSilently(const QString& file, AppState& s, const DesignSettings& design) const
{
    const SiteReportPage* p = Find(file);
    // The design writer is preferred. Rows without one, and the "mnf.htm" row after SetWriter, use
    // the plain writer.
    if (p && p->writeWithDesign)
        return p->writeWithDesign(s, design);
    return WriteSilently(file, s);
}

SitePageTable StandardSitePages()
{
    using S = SiteSection;
    QVector<SiteReportPage> rows;

    // Pool pages.
    rows << Row(S::Pool, {QStringLiteral("piksheet.htm"), QStringLiteral("mobpiksheet.htm"),
                          QStringLiteral("smartpiksheet.htm"), QStringLiteral("survmargonly.htm"),
                          QStringLiteral("mobsurvmargonly.htm")},
                ShowInternetPicksheetModal, WritePicksheetSilently);
    rows << Row(S::Pool, {QStringLiteral("picks.htm"), QStringLiteral("picks2.htm")}, Modal<frmMatrix>(),
                [](AppState& s) { frmMatrix w(s); return w.CreateWebPage(false); });
    // The consensus page shares the frmMatrix window with the picks row but has its own writer,
    // which the site build calls before anything else.
    rows << Row(S::Pool, {kConsensusPageFile}, Modal<frmMatrix>(),
                [](AppState& s) { frmMatrix w(s); return w.CreateSeasonConsensusWebPage(); });
    rows << Row(S::Pool, {QStringLiteral("weekly.htm"), QStringLiteral("weeklywinners.htm")}, Modal<frmPWeekly>(),
                HiddenBool<frmPWeekly>(QStringLiteral("weekly.htm")));
    rows << Row(S::Pool, {QStringLiteral("season.htm")}, Modal<frmPSeason>(),
                HiddenBool<frmPSeason>(QStringLiteral("season.htm")));
    rows << Row(S::Pool, {QStringLiteral("combined.htm")}, Modal<frmPCombined>(),
                HiddenBool<frmPCombined>(QStringLiteral("combined.htm")));
    rows << Row(S::Pool, {QStringLiteral("history.htm")}, Modal<frmPoolHistory>(),
                HiddenBool<frmPoolHistory>(QStringLiteral("history.htm")));
    // "monday.htm" belongs to the pool room row and is distinct from "mnf.htm", so a lookup of it
    // runs the pool room writer.
    rows << Row(S::Pool, {QStringLiteral("poolroom.htm"), QStringLiteral("monday.htm")}, Modal<frmPoolRoom>(),
                HiddenBool<frmPoolRoom>(QStringLiteral("poolroom.htm")));
    rows << Row(S::Pool, {QStringLiteral("poolstat.htm")}, Modal<frmPoolStat>(),
                HiddenBool<frmPoolStat>(QStringLiteral("poolstat.htm")));
    rows << Row(S::Pool, {QStringLiteral("sportsbox.htm")},
                [](AppState& s, QWidget* parent) { frmSportsBox w(s, parent); w.exec(); },
                [](AppState& s) { return WriteSportsBoxPage(s); });
    rows << Row(S::Pool, {QStringLiteral("lowposition.htm")}, Modal<frmnewlowman>(),
                HiddenBool<frmnewlowman>(QStringLiteral("lowposition.htm")));
    rows << Row(S::Pool, {QStringLiteral("high5.htm")}, Modal<frmHigh5>(),
                HiddenBool<frmHigh5>(QStringLiteral("high5.htm")));
    rows << Row(S::Pool, {QStringLiteral("survivor.htm")},
                [](AppState& s, QWidget* parent) { frmNewSurvivor w(SurvivorPool::One, s, parent); w.exec(); },
                [](AppState& s) { return PublishSurvivorPage(s, SurvivorPool::One); });
    rows << Row(S::Pool, {QStringLiteral("survivorII.htm")},
                [](AppState& s, QWidget* parent) { frmNewSurvivor w(SurvivorPool::Two, s, parent); w.exec(); },
                [](AppState& s) { return PublishSurvivorPage(s, SurvivorPool::Two); });
    rows << Row(S::Pool, {QStringLiteral("margin.htm")}, Modal<frmMarginStandings>(),
                HiddenBool<frmMarginStandings>(QStringLiteral("margin.htm")));
    rows << Row(S::Pool,
                {QStringLiteral("sconpool.htm"), QStringLiteral("wconpool.htm"), QStringLiteral("vaskconference.htm")},
                Modal<frmPConference>(), [](AppState& s) {
                    frmPConference w(s);
                    // The page counts as written when OutputWeb returns non-empty text. The window
                    // is then unloaded explicitly, and the failure text names sconpool.htm when
                    // ConferenceSort is below 2 and wconpool.htm otherwise.
                    const bool written = !w.OutputWeb(0).isEmpty();
                    w.Unload();
                    return Written(written, s.ConferenceSort < 2 ? QStringLiteral("sconpool.htm")
                                                                 : QStringLiteral("wconpool.htm"));
                });
    rows << Row(S::Pool, {QStringLiteral("digit.htm")}, Modal<frmDPool>(),
                HiddenBool<frmDPool>(QStringLiteral("digit.htm")));
    rows << Row(S::Pool, {QStringLiteral("panalyst.htm")}, Modal<frmPAnalyze>(),
                HiddenBool<frmPAnalyze>(QStringLiteral("panalyst.htm")));
    rows << Row(S::Pool, {QStringLiteral("experts.htm")}, Modal<frmExpert>(),
                HiddenBool<frmExpert>(QStringLiteral("experts.htm")));
    rows << Row(S::Pool, {QStringLiteral("statpack.htm")}, Modal<frmPStatPak>(),
                HiddenBool<frmPStatPak>(QStringLiteral("statpack.htm")));

    // NFL pages: written from their models, no window loaded.
    rows << Row(S::NFL, {QStringLiteral("nfl.htm")}, Modal<frmNFLResults>(),
                [](AppState& s) { return BuildNflResultsPage(s); });
    rows << Row(S::NFL, {QStringLiteral("nflteams.htm")}, Modal<frmTResults>(),
                [](AppState& s) { return BuildTeamResultsPage(s); });
    rows << Row(S::NFL, {QStringLiteral("thisweek.htm")},
                [](AppState& s, QWidget* parent) { frmThisWeek w(s, NflDisplays(), parent); w.exec(); },
                [](AppState& s) { return frmMatchup::BuildWebPage(s, NflDisplays()); });
    rows << Row(S::NFL, {QStringLiteral("nflconf.htm")}, ModalWithModel<frmConference>([] -> auto& { return ConferenceStandings(); }),
                [](AppState& s) { return frmConference::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("league.htm")}, ModalWithModel<frmLeague>([] -> auto& { return LeagueStandings(); }),
                [](AppState& s) { return frmLeague::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("super.htm")}, ModalWithModel<frmSuperStandings>([] -> auto& { return SuperStandings(); }),
                [](AppState& s) { return frmSuperStandings::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("favund.htm")}, ModalWithModel<frmFavUnd>([] -> auto& { return FavUndStandings(); }),
                [](AppState& s) { return frmFavUnd::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("nflrank.htm")}, ModalWithModel<frmNFLRank>([] -> auto& { return NflRankings(); }),
                [](AppState& s) { return frmNFLRank::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("points.htm")}, Modal<frmPFPA>(),
                [](AppState& s) { return frmPFPA::BuildWebPage(s); });
    rows << Row(S::NFL, {QStringLiteral("power.htm")}, Modal<frmPower>(),
                [](AppState& s) { return frmPower::BuildWebPage(s); });
    // The page's transition and picture are design settings of the site: as
    // stored when no manager holds them, else as the manager holds them.
    rows << Row(S::NFL, {kMondayNightPageFile}, nullptr, [](AppState& s) {
        DesignSettings design;
        SiteBuildState scratch;
        LoadDesignSettings(s.IniPath, s, design, scratch);
        return WriteMondayNightPage(s, design.MNFTrans, design.MNGraphic);
    });
    // rows.last() is the "mnf.htm" row just appended. Its design writer uses the transition and
    // picture the manager holds rather than the stored ones.
    rows.last().writeWithDesign = [](AppState& s, const DesignSettings& design) {
        return WriteMondayNightPage(s, design.MNFTrans, design.MNGraphic);
    };
    return SitePageTable(std::move(rows));
}

SitePageTable& ProgramSitePages()
{
    // Built on the first call and kept for the run, so writers or windows replaced through
    // SetWriter or SetWindow stay in effect for every later lookup.
    static SitePageTable table = StandardSitePages();
    return table;
}
