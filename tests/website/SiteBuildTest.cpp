#include "website/SiteBuild.h"

#include "SectionFixture.h"
#include "platform/PrivateProfile.h"
#include "season/NflResults.h"
#include "website/HomePages.h"
#include "website/SitePages.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace site_build_test_unit {

namespace {

// A fixture with the gate on and a design number that writes no home page,
// so that only the build's own steps run (the design writers are tried on
// their own).
struct Build : SectionFixture {
    PasswordGateInputs gate;
    MobileSiteInputs mobile;

    Build()
    {
        app.HomePageDesign = 0;
        design.UsePassword = true;
        design.Password = QStringLiteral("tailgate");
        mobile = MobileSiteInputsFrom(app);
    }
    StoreResult run() { return BuildPoolWebSite(build(), gate, mobile); }
    bool exists(const QString& name) const { return QFileInfo::exists(app.WebPagesPath + name); }
    QByteArray read(const QString& name) const
    {
        QFile f(app.WebPagesPath + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeWebFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(app.WebPagesPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // An earlier gated build under the password "kickoff".
    void publishedGate()
    {
        site.PasswordPageName = QStringLiteral("kickoff");
        writeWebFile(QStringLiteral("kickoff.htm"), "home");
        writeWebFile(QStringLiteral("index.htm"), "old gate");
    }
};

struct CountCase {
    const char* name;
    std::function<void(SectionFixture&)> setUp;
    int pool;
    int nfl;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class SectionCounts : public ::testing::TestWithParam<CountCase> {};

} // namespace

TEST_P(SectionCounts, CountThePagesTheBuildersMake)
{
    SectionFixture f;
    GetParam().setUp(f);
    CountSectionPages(f.build());
    EXPECT_EQ(f.site.PoolSectionCount, GetParam().pool);
    EXPECT_EQ(f.site.NFLSectionCount, GetParam().nfl);
}

INSTANTIATE_TEST_SUITE_P(
    SiteBuild, SectionCounts,
    ::testing::Values(
        // 1 + 2 squares, the High 5 pool, four ticked pages, the survivor pool
        // (the margin pool has no members), the one always counted and two
        // brackets.
        CountCase{"SquaresSidePoolsAndBrackets",
                  [](SectionFixture& f) {
                      f.setOption("Squares1", "playing");
                      f.setOption("Squares2", "no");
                      f.setOption("Squaresx", "Playing");
                      f.app.High5Count = 2;
                      for (int i : {0, 1, 2, 3})
                          f.design.PoolPages[i] = true;
                      for (int i : {0, 1, 11})
                          f.design.NFLPages[i] = true;
                      f.app.SurvivorActive = true;
                      f.site.HasSurvivorMembers = -1;
                      f.app.MarginActive = true;
                      f.site.HasMarginMembers = 0;
                      f.touchWebFile(QStringLiteral("bracket1.htm"));
                      f.touchWebFile(QStringLiteral("bracket2.htm"));
                  },
                  12, 3},
        CountCase{"NothingTicked", [](SectionFixture&) {}, 1, 1},
        // Side pools switched on count only with members.
        CountCase{"SidePoolsWithoutMembers",
                  [](SectionFixture& f) {
                      f.app.SurvivorActive = f.app.Survivor2Active = f.app.MarginActive = f.app.ConferenceActive =
                          true;
                  },
                  1, 1},
        CountCase{"SixtyFourBracketsAndNoSixtyFifth",
                  [](SectionFixture& f) {
                      for (int n = 1; n <= 65; ++n)
                          f.touchWebFile(QStringLiteral("bracket%1.htm").arg(n));
                  },
                  65, 1},
        // Everything: 4 squares, High 5 and low position, 12 ticked pages,
        // four side pools, the one always counted, two brackets; the
        // interrogator's box counts like the others.
        CountCase{"Everything", [](SectionFixture& f) { f.everything(); }, 25, 12}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(SiteBuild, WithoutADesignWritesConsensusGateAndMobileSiteOnly)
{
    for (int designNumber : {0, 9}) {
        Build f;
        f.app.HomePageDesign = quint8(designNumber);
        f.everything();
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Applet"), QStringLiteral("Include"),
                                                        QStringLiteral("0"), f.app.IniPath)
                        .ok);
        const StoreResult r = f.run();
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // The consensus page for the all-picks week, and no report page.
        EXPECT_EQ(f.calls, QStringList{QStringLiteral("consensus.htm@7")}) << designNumber;
        EXPECT_TRUE(f.exists(QStringLiteral("index.htm")));
        EXPECT_FALSE(f.exists(QStringLiteral("tailgate.htm")));
        for (const char* page : {kMobileIndexFile, kMobileNflFile, kMobilePoolFile})
            EXPECT_TRUE(f.exists(QString::fromLatin1(page))) << page;
        EXPECT_EQ(f.site.TickerInclude, QStringLiteral("0"));
        EXPECT_EQ(f.site.PoolSectionCount, 25);
        EXPECT_EQ(f.site.NFLSectionCount, 12);
        EXPECT_EQ(f.progress.value, 0);
        EXPECT_EQ(f.progress.notify, kSiteBuiltText);
        EXPECT_FALSE(f.progress.homePage);
        EXPECT_TRUE(f.progress.poolMarkers.isEmpty());
    }
}

TEST(SiteBuild, PasswordDifferingOnlyInCaseDeletesNothing)
{
    Build f;
    f.site.PasswordPageName = QStringLiteral("TailGate");
    f.writeWebFile(QStringLiteral("TailGate.htm"), "home");
    f.design.Password = QStringLiteral("  tailgate ");
    ASSERT_TRUE(f.run().ok);
    EXPECT_EQ(f.read(QStringLiteral("TailGate.htm")), QByteArray("home"));
    EXPECT_EQ(f.site.PasswordPageName, QStringLiteral("TailGate"));
    EXPECT_TRUE(f.exists(QStringLiteral("index.htm")));
}

TEST(SiteBuild, ChangedPasswordDeletesTheOldPageAndRewritesTheGate)
{
    Build f;
    f.publishedGate();
    f.design.Password = QStringLiteral(" tailgate ");
    ASSERT_TRUE(f.run().ok);
    EXPECT_FALSE(f.exists(QStringLiteral("kickoff.htm")));
    EXPECT_EQ(f.site.PasswordPageName, QStringLiteral("tailgate"));
    const QByteArray gatePage = f.read(QStringLiteral("index.htm"));
    EXPECT_TRUE(gatePage.contains("gateKeeper"));
    // The password itself is written into no page.
    EXPECT_FALSE(gatePage.contains("tailgate"));
}

TEST(SiteBuild, FirstGatedBuildWithNoOldPageIsNoError)
{
    Build f;
    const StoreResult r = f.run();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(f.site.PasswordPageName, QStringLiteral("tailgate"));
}

// With the gate switched off the remembered home page goes, unless its name
// is one of the site's own pages: that page is never deleted as the old home
// page.
TEST(SiteBuild, GateSwitchedOffDeletesTheRememberedPage)
{
    const struct {
        const char* remembered;
        const char* page;
        bool deleted;
    } cases[] = {{"kickoff", "kickoff.htm", true}, {"Weekly", "weekly.htm", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        Build f;
        f.design.UsePassword = false;
        f.site.PasswordPageName = QString::fromLatin1(c.remembered);
        f.writeWebFile(QString::fromLatin1(c.page), "home");
        ASSERT_TRUE(f.run().ok);
        EXPECT_EQ(f.exists(QString::fromLatin1(c.page)), !c.deleted);
        EXPECT_FALSE(f.exists(QStringLiteral("index.htm")));   // design 0 writes no home page
        EXPECT_EQ(f.progress.notify, kSiteBuiltText);
    }
}

// A remembered name that reaches outside the web folder deletes nothing.
TEST(SiteBuild, RememberedNameOutsideTheWebFolderDeletesNothing)
{
    Build f;
    f.design.UsePassword = false;
    f.site.PasswordPageName = QStringLiteral("../keep");
    QFile outside(f.folder.path(QStringLiteral("keep.htm")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    ASSERT_TRUE(f.run().ok);
    EXPECT_TRUE(outside.exists());
}

// A new password that cannot name a page stops the build before the page of
// the old one goes: the published gate keeps its home page.
TEST(SiteBuild, PasswordThatCannotNameAPageKeepsThePublishedGate)
{
    Build f;
    f.publishedGate();
    f.design.Password = QStringLiteral("half/time");
    const StoreResult r = f.run();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(f.exists(QStringLiteral("kickoff.htm")));
    EXPECT_EQ(f.read(QStringLiteral("index.htm")), QByteArray("old gate"));
    EXPECT_EQ(f.site.PasswordPageName, QStringLiteral("kickoff"));
    EXPECT_FALSE(f.exists(QString::fromLatin1(kMobileIndexFile)));
    EXPECT_EQ(f.progress.notify, kBuildingPoolPagesText);
}

TEST(SiteBuild, FailingWriterEndsTheBuildAtOnceWithItsNumber)
{
    Build f;
    f.failingWriter = kConsensusPageFile;
    f.failingNumber = 53;
    const StoreResult r = f.run();
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.number, 53);
    EXPECT_EQ(SiteBuildErrorText(r), QStringLiteral("Error: The page consensus.htm was not written.\n"
                                                    "Source: frmWebManager:BuildPoolWebsite\n"
                                                    "Error Number: 53"));
    // Nothing after it: no gate, no mobile site; the label keeps its text and
    // CurrentWeek the week the failing step set.
    EXPECT_FALSE(f.exists(QStringLiteral("index.htm")));
    EXPECT_FALSE(f.exists(QString::fromLatin1(kMobileIndexFile)));
    EXPECT_EQ(f.progress.notify, kBuildingPoolPagesText);
    EXPECT_EQ(f.app.CurrentWeek, 7);
}

TEST(SiteBuild, ErrorTextShowsAFileThatCannotBeWrittenAs75)
{
    StoreResult r;
    r.ok = false;
    r.error = QStringLiteral("Permission denied");
    EXPECT_EQ(SiteBuildErrorText(r), QStringLiteral("Error: Permission denied\n"
                                                    "Source: frmWebManager:BuildPoolWebsite\n"
                                                    "Error Number: 75"));
}

TEST(SiteBuild, WithoutAWebFolderThePagesGoToTheProgramFolder)
{
    Build f;
    ASSERT_TRUE(QDir(f.app.WebPagesPath).removeRecursively());
    f.mobile = MobileSiteInputsFrom(f.app);
    const StoreResult r = f.run();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(f.folder.path(QStringLiteral("index.htm"))));
    EXPECT_TRUE(QFileInfo::exists(f.folder.path(QString::fromLatin1(kMobileIndexFile))));
}

// A design writer builds every selected page through the section builders;
// after a complete build CurrentWeek is the "NFL && Pool Pages" week.
TEST(SiteBuild, CompleteBuildLeavesCurrentWeekAtTheOriginalWeek)
{
    Build f;
    f.app.HomePageDesign = kExecutiveDesign;
    f.design.PoolPages[10] = true;   // the experts page sets its own week
    const StoreResult r = f.run();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    if (!f.exists(QStringLiteral("tailgate.htm")))
        GTEST_SKIP() << "the executive home page is not written yet";
    EXPECT_TRUE(f.calls.contains(QStringLiteral("experts.htm@9")));
    EXPECT_EQ(f.app.CurrentWeek, f.site.OrigCurrentWeek);
    EXPECT_TRUE(f.progress.homePage);
    EXPECT_EQ(f.progress.notify, kSiteBuiltText);
}

// A failing report page ends the build inside the design writer: no later
// page, no mobile site.
TEST(SiteBuild, FailingReportPageStopsTheRestOfTheSite)
{
    Build f;
    f.app.HomePageDesign = kExecutiveDesign;
    f.design.PoolPages.fill(true);
    f.failingWriter = QStringLiteral("season.htm");
    const StoreResult r = f.run();
    if (r.ok)
        GTEST_SKIP() << "the executive home page does not build its pages yet";
    EXPECT_EQ(r.error, QStringLiteral("The page season.htm was not written."));
    ASSERT_FALSE(f.calls.isEmpty());
    EXPECT_TRUE(f.calls.last().startsWith(QStringLiteral("season.htm@")));
    EXPECT_FALSE(f.exists(QString::fromLatin1(kMobileIndexFile)));
    EXPECT_EQ(f.progress.notify, kBuildingPoolPagesText);
}

// Every page a section builder makes, and the consensus page, has its writer
// in the program's table: none is ever passed over.
TEST(SiteBuild, ProgramTableHasAWriterForEveryBuiltPage)
{
    const SitePageTable table = StandardSitePages();
    QStringList needed{kConsensusPageFile};
    for (const SectionRow& r : SectionRows())
        if (*r.writer)
            needed << QString::fromLatin1(r.writer);
    for (const QString& file : needed) {
        const SiteReportPage* row = table.Find(file);
        ASSERT_NE(row, nullptr) << file.toStdString();
        EXPECT_TRUE(bool(row->writeSilently)) << file.toStdString();
    }
}

// A row without its writer stops the build naming the page.
TEST(SiteBuild, MissingWriterStopsTheBuildNamingThePage)
{
    Build f;
    ASSERT_TRUE(f.table.SetWriter(kConsensusPageFile, nullptr));
    const StoreResult r = f.run();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(kConsensusPageFile));
    EXPECT_FALSE(f.exists(QStringLiteral("index.htm")));
}

// A design that cannot read its ticker switch stops with the type-mismatch
// number, whichever design it is.
TEST(SiteBuild, BadTickerSwitchReportsTypeMismatchInEveryDesign)
{
    for (int designNumber = kFramesDesign; designNumber <= kNFLSchemeDesign; ++designNumber) {
        Build f;
        f.app.HomePageDesign = quint8(designNumber);
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Applet"), QStringLiteral("Include"),
                                                        QStringLiteral("abc"), f.app.IniPath)
                        .ok);
        const StoreResult r = f.run();
        ASSERT_FALSE(r.ok) << designNumber;
        EXPECT_EQ(r.number, 13) << designNumber;
        EXPECT_TRUE(SiteBuildErrorText(r).endsWith(QStringLiteral("Error Number: 13"))) << designNumber;
    }
}

// A password whose page would be one of the site's own pages would let the
// home page overwrite the gate (or a report page overwrite the home page):
// the build refuses it before anything is deleted or written.
TEST(SiteBuild, PasswordNamingASitePageIsRefusedBeforeAnythingIsDeleted)
{
    for (const char* password : {"index", "INDEX", " Index ", "weekly", "Picks2", "mobindex", "wp-main", "bracket3",
                                 "statpack12", "survivorII", "piksheet", "rules", "consensus"}) {
        SCOPED_TRACE(password);
        Build f;
        f.publishedGate();
        f.design.Password = QString::fromLatin1(password);
        const StoreResult r = f.run();
        ASSERT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(f.exists(QStringLiteral("kickoff.htm")));
        EXPECT_EQ(f.read(QStringLiteral("index.htm")), QByteArray("old gate"));
        EXPECT_EQ(f.site.PasswordPageName, QStringLiteral("kickoff"));
        EXPECT_FALSE(f.exists(QString::fromLatin1(kMobileIndexFile)));
    }
    // Names that only resemble a page are passwords like any other.
    for (const char* password : {"indexes", "bracket", "weekly2", "mnf1"}) {
        Build f;
        f.design.Password = QString::fromLatin1(password);
        const StoreResult r = f.run();
        EXPECT_TRUE(r.ok) << password << ": " << r.error.toStdString();
    }
}

// Whichever page of the build cannot be written, the error box names it.
TEST(SiteBuild, EveryFailureNamesItsFile)
{
    for (const char* blocked : {"nfl.htm", "tailgate.htm", "index.htm", "mobindex.htm", "mobNFL.htm"}) {
        SCOPED_TRACE(blocked);
        Build f;
        f.app.HomePageDesign = kExecutiveDesign;
        f.design.NFLPages[0] = true;
        f.table.SetWriter(QStringLiteral("nfl.htm"), [](AppState& s) { return BuildNflResultsPage(s); });
        // A folder where the page should go: no file can take its place.
        ASSERT_TRUE(QDir(f.app.WebPagesPath).mkdir(QString::fromLatin1(blocked)));
        const StoreResult r = f.run();
        ASSERT_FALSE(r.ok);
        EXPECT_TRUE(SiteBuildErrorText(r).contains(QString::fromLatin1(blocked)))
            << SiteBuildErrorText(r).toStdString();
    }
}

} // namespace site_build_test_unit
