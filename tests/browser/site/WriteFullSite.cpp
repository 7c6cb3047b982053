// Builds the whole pool web site in one run, as the build dialog does, with
// the program's own site build and report page table, from a pool whose
// members have hostile names: once in each of the eight home-page designs, each
// in a program folder of its own, every pool and NFL page ticked. The link
// walk in Chromium (sitewalk.test.mjs) follows every link from the home page.
//
//   browser_fullsite <folder>
//
// Writes <folder>/design<N>/Webpages for designs 1, 3 and 4 (the sites the
// link walk follows) and for the other five designs, and
// <folder>/fullsite.json: the pool title, the members' names as typed and as
// stored, and per site its design, web folder, home page, the gate's page and
// the pool host addresses its links may name; and the stock backgrounds of
// the design settings. The two survivor pools show the two survivor
// backgrounds. Exits non-zero, saying why,
// when the build fails, a home page is missing or anything asks a question.
#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/SeasonStore.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/UserSettings.h"
#include "browser/site/SiteWriter.h"
#include "support/NamedPool.h"
#include "website/DesignSettings.h"
#include "website/HomePages.h"
#include "website/MobileSite.h"
#include "website/PasswordGate.h"
#include "website/PlayerSignup.h"
#include "website/SignupFixture.h"
#include "website/SiteBuild.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "website/SitePieces.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// The names as the members typed them; the roster keeps the first
// kPlayingNameWidth characters of each.
const QStringList kTypedNames = {
    QStringLiteral("<b>\"Al\" & 'Bo'</b>"),
    QStringLiteral("Zoe </pre><u>u</u>"),
    QStringLiteral("<script>x()</script>"),
    QStringLiteral("Jos\u00e9 M\u00fcller"),
    QStringLiteral("Ned \\n O'Neil"),
};
const QString kPoolTitle = QStringLiteral("Office <Pool> & \"Co\"");
const QString kSitePassword = QStringLiteral("Tundra");

// One site of the run: its design, the gate, the mobile pages, the squares
// grids and the signup page.
struct SiteChoice {
    int design;
    bool gate;
    bool mobile;
    bool squares;
    bool signup;
};

const SiteChoice kSites[] = {
    {kTopMenuDesign, true, false, false, true},
    {kFramesDesign, false, false, true, false},
    {kExecutiveDesign, false, true, true, true},
    // The other designs, for the pages' looks: their home pages differ.
    {kTablesDesign, false, false, false, false},
    {kWoodgrainDesign, false, false, false, false},
    {kGrassDesign, false, false, false, false},
    {kPoolSchemeDesign, false, false, false, false},
    {kNFLSchemeDesign, false, false, false, false},
};

bool g_failed = false;

void Fail(const QString& what)
{
    std::fprintf(stderr, "browser_fullsite: %s\n", qPrintable(what));
    g_failed = true;
}

// The program state as start-up leaves it in a fresh program folder, with
// the pool loaded: every member in each side pool, the first two conferences
// split between them.
void LoadProgram(AppState& s, const QString& programFolder)
{
    platform::SetProgramFolder(programFolder);
    platform::SetUserSettingsFile(QDir(programFolder).filePath(QStringLiteral("user-settings.ini")));
    named_pool::StartIn(s, programFolder);
    named_pool::LoadNamedPool(s, kTypedNames, kPoolTitle);
    named_pool::JoinEverySidePool(s);
    // The second survivor pool on the other survivor background, so that
    // both grounds of the survivor pages are photographed.
    s.Survivor2Background = 1;
    s.PoolAccountKey = QStringLiteral("AB12");
    platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"),
                                        QStringLiteral("keeper@pool.invalid"), s.IniPath);
}

QJsonObject BuildSite(const QString& programFolder, const SiteChoice& c)
{
    AppState s;
    LoadProgram(s, programFolder);
    s.HomePageDesign = quint8(c.design);
    if (c.squares)
        for (const char* key : {"Squares1", "Squares2", "Squaresx"})
            platform::WritePrivateProfileString(QStringLiteral("Options"), QString::fromLatin1(key),
                                                QStringLiteral("playing"), s.IniPath);
    if (c.signup) {
        PageWriter page;
        page.Lines(PlayerSignupPageLines(
            signup_fixture::Mixed(HostScriptUrl(s.IniPath, QString::fromLatin1(kSignupScriptName)))));
        const StoreResult r = page.Save(WebPagePath(s, QStringLiteral("signup2017.htm")));
        if (!r.ok)
            Fail(QStringLiteral("signup2017.htm: ") + r.error);
    }

    // The web page manager's load, then its choices: every page ticked.
    DesignSettings design;
    SiteBuildState site;
    LoadSiteBuildState(s, site);
    LoadDesignSettings(s.IniPath, s, design, site);
    design.PoolPages.fill(true);
    design.NFLPages.fill(true);
    design.UsePassword = c.gate;
    design.Password = kSitePassword;
    design.CreateMobilePages = c.mobile ? QStringLiteral("y") : QStringLiteral("n");
    design.EnableMobile = c.mobile;

    PasswordGateInputs gate;
    gate.look = kGateAnimation;
    gate.contact = QStringLiteral("keeper@pool.invalid");
    gate.poolTitle = s.PoolTitle;
    MobileSiteInputs mobile = MobileSiteInputsFrom(s);
    mobile.sportsBox = true;
    mobile.digitPool = true;

    const SitePageTable pages = StandardSitePages();
    SectionProgress progress;
    const StoreResult built = BuildPoolWebSite(SectionBuild{s, site, design, pages, progress}, gate, mobile);
    const QString name = QStringLiteral("design %1").arg(c.design);
    if (!built.ok)
        Fail(name + QStringLiteral(": ") + SiteBuildErrorText(built).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    for (const platform::ShownDialog& d : platform::ShownDialogs())
        Fail(name + QStringLiteral(": asked \"") + d.title + QStringLiteral("\": ") + d.prompt);
    platform::ClearShownDialogs();

    const QString homePage = c.gate ? kSitePassword + QStringLiteral(".htm") : QString::fromLatin1(kGatePageFile);
    QStringList entries{homePage};
    if (c.gate)
        entries << QString::fromLatin1(kGatePageFile);
    for (const QString& file : entries)
        if (!QFileInfo::exists(WebPagePath(s, file)))
            Fail(name + QStringLiteral(": ") + file + QStringLiteral(" was not written"));

    QJsonArray hostAddresses{PicksReceivedAddress(s)};
    for (int grid = 1; grid <= 4; ++grid)
        hostAddresses.append(SquaresAddress(s, grid));
    QJsonObject o;
    o.insert(QStringLiteral("design"), c.design);
    o.insert(QStringLiteral("webFolder"), QDir(s.WebPagesPath).absolutePath());
    o.insert(QStringLiteral("homePage"), homePage);
    o.insert(QStringLiteral("gate"), c.gate);
    o.insert(QStringLiteral("mobile"), c.mobile);
    o.insert(QStringLiteral("squares"), c.squares);
    o.insert(QStringLiteral("rulesIncluded"), design.IncludeRulesPage != 0);
    o.insert(QStringLiteral("hostAddresses"), hostAddresses);
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const QString folder = FolderArgument(argc, argv, "browser_fullsite");
    if (folder.isEmpty())
        return 2;
    const QDir root(folder);
    platform::ScriptDialogs(true);
    platform::RecordShellOpens(true);
    platform::ForceInternetConnected(0);

    // QB_FULLSITE_DESIGNS ("1,3,4") writes only those designs' sites.
    QList<int> only;
    for (const QString& d : qEnvironmentVariable("QB_FULLSITE_DESIGNS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        only.append(d.trimmed().toInt());
    QJsonArray sites;
    for (const SiteChoice& c : kSites) {
        if (!only.isEmpty() && !only.contains(c.design))
            continue;
        const QString programFolder = root.filePath(QStringLiteral("design%1").arg(c.design));
        if (!QDir().mkpath(programFolder)) {
            Fail(QStringLiteral("cannot create ") + programFolder);
            return 1;
        }
        sites.append(BuildSite(programFolder, c));
    }

    QJsonArray members;
    for (const QString& typed : kTypedNames) {
        QJsonObject m;
        m.insert(QStringLiteral("typed"), typed);
        m.insert(QStringLiteral("stored"), FixedText(typed, kPlayingNameWidth).trimmed());
        members.append(m);
    }
    QJsonObject out;
    out.insert(QStringLiteral("poolTitle"), kPoolTitle);
    out.insert(QStringLiteral("members"), members);
    out.insert(QStringLiteral("sites"), sites);
    // The backgrounds the design settings offer, for the legibility checks.
    QJsonArray backgrounds;
    for (const StockGraphic& g : StockBackgroundGraphics) {
        QJsonObject b;
        b.insert(QStringLiteral("caption"), QLatin1String(g.Caption));
        b.insert(QStringLiteral("file"), QLatin1String(g.File));
        backgrounds.append(b);
    }
    out.insert(QStringLiteral("stockBackgrounds"), backgrounds);
    const StoreResult saved =
        WriteWholeFile(root.filePath(QStringLiteral("fullsite.json")), QJsonDocument(out).toJson());
    if (!saved.ok)
        Fail(saved.error);
    return g_failed ? 1 : 0;
}
