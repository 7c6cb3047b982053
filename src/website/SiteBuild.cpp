#include "website/SiteBuild.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "website/DesignSettings.h"
#include "website/HomeMessage.h"
#include "website/HomePages.h"
#include "website/SinglePages.h"
#include "website/SiteBuildState.h"

#include <QFileInfo>

namespace {

// The home page of an earlier gated build, removed when the password
// changes or the gate is switched off. A stored name that cannot name a page
// of the web folder deletes nothing.
void DeleteProtectedHomePage(const QString& folder, const QString& passwordPageName)
{
    if (!IsPlainPageName(passwordPageName) || !PasswordPageProblem(passwordPageName).isEmpty() ||
        IsOwnSitePageName(passwordPageName + QStringLiteral(".htm")))
        return;
    DeletePageFile(folder, passwordPageName + QStringLiteral(".htm"));
}

StoreResult Failed(const QString& error)
{
    StoreResult r;
    r.ok = false;
    r.error = error;
    return r;
}

// The gate: the page of the old password goes when the password changed
// (letter case aside) or the gate is off; with the gate on "index.htm" asks
// for the password.
StoreResult BuildPasswordGate(const SectionBuild& b, const QString& folder, const PasswordGateInputs& gate)
{
    if (!b.design.UsePassword) {
        DeleteProtectedHomePage(folder, b.site.PasswordPageName);
        return {};
    }
    const QString password = b.design.Password.trimmed();
    // A password that cannot name the home page is refused before the page
    // of the old one is removed, so the gate already published keeps its page.
    const QString problem = PasswordPageProblem(password);
    if (!problem.isEmpty())
        return Failed(problem);
    // A password naming one of the site's own pages ("index") would have the
    // home page overwrite the gate, or a report page the home page.
    if (IsOwnSitePageName(password + QStringLiteral(".htm")))
        return Failed(kPasswordNamesASitePageText);
    if (password.compare(b.site.PasswordPageName, Qt::CaseInsensitive) != 0) {
        DeleteProtectedHomePage(folder, b.site.PasswordPageName);
        b.site.PasswordPageName = password;
    }
    return WritePasswordGate(folder, password, gate);
}

} // namespace

void CountSectionPages(const SectionBuild& b)
{
    using P = SectionPage;
    int pool = 0;
    int nfl = 0;
    if (SectionSelected(b, P::Squares1))
        ++pool;
    if (SectionSelected(b, P::Squares2))
        ++pool;
    if (SectionSelected(b, P::Squares34))
        pool += 2;
    if (b.app.High5Count > 0)
        ++pool;
    if (b.app.LowPositionCount > 0)
        ++pool;
    for (int i = 0; i < kPageSelectionCount; ++i) {
        if (b.design.PoolPages[i])
            ++pool;
        if (b.design.NFLPages[i])
            ++nfl;
    }
    for (P page : {P::Survivor, P::Survivor2, P::Margin, P::Conference})
        if (SectionSelected(b, page))
            ++pool;
    ++pool;   // every build counts one page more
    pool += int(ExistingBrackets(b.app).size());
    b.site.PoolSectionCount = pool > 0 ? pool : 1;
    b.site.NFLSectionCount = nfl > 0 ? nfl : 1;
}

StoreResult BuildPoolWebSite(const SectionBuild& b, const PasswordGateInputs& gate, const MobileSiteInputs& mobile)
{
    // Every page lands in the web folder, or in the program folder when there
    // is no "Webpages" folder.
    const QString folder = WebPageFolder(b.app);

    b.site.TickerInclude = ReadTickerSettings(b.app.IniPath);
    b.progress.SetNotify(kBuildingPoolPagesText);

    b.app.CurrentWeek = qint16(b.site.AllPicksWeek);
    StoreResult r = b.pages.WriteSilently(kConsensusPageFile, b.app);
    if (!r.ok)
        return r;

    r = BuildPasswordGate(b, folder, gate);
    if (!r.ok)
        return r;

    CountSectionPages(b);

    r = WriteHomePageDesign(b, b.app.HomePageDesign);
    if (!r.ok)
        return r;

    r = WriteMobileSite(mobile);
    if (!r.ok)
        return r;

    b.progress.SetValue(0);
    b.progress.SetNotify(kSiteBuiltText);
    return {};
}

QString SiteBuildErrorText(const StoreResult& failure)
{
    // A file the failure is about is named, unless the reason names it already.
    QString reason = failure.error;
    if (!failure.path.isEmpty() && !reason.contains(QFileInfo(failure.path).fileName(), Qt::CaseInsensitive))
        reason = CannotWriteText(failure.path, reason);
    return QStringLiteral("Error: %1\nSource: frmWebManager:BuildPoolWebsite\nError Number: %2")
        .arg(reason)
        .arg(failure.number ? failure.number : 75);
}
