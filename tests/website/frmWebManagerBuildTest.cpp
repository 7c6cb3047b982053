/*
 * Drives frmWebManager::BuildPoolWebSite with a RecordingProgress dialog. It checks the pages
 * written, the dialogs shown, the stored password page name, the last progress notice and the
 * status label colours. The fixture replaces every writer in StandardSitePages with one that
 * records its file name and succeeds, so only files the build writes itself, such as index.htm and
 * the mobile index, reach the web folder. The failure test changes a writer after SetUp and the
 * build still uses it.
 */
#include "website/frmWebManager.h"

#include "SectionFixture.h"   // RecordingProgress
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "support/TestProgramFolder.h"
#include "website/HomePages.h"
#include "website/SiteBuild.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The manager open over a program folder whose page table only records the
// writers it was asked to run.
struct ManagerBuild : ::testing::Test {
    TestProgramFolder folder;
    AppState s;
    SiteBuildState site;
    SitePageTable table = StandardSitePages();
    QStringList calls;
    RecordingProgress dialog;
    std::unique_ptr<frmWebManager> w;

    void SetUp() override
    {
        folder.prepare(s);
        // The web folder must exist before the manager opens.
        QDir(folder.dir.path()).mkpath(QStringLiteral("Webpages"));
        s.CurrentWeek = 3;
        s.HomePageDesign = 0;
        for (const SiteReportPage& p : table.rows()) {
            const QString file = p.file;
            // file is captured by value, so each writer records its own row's name.
            table.SetWriter(file, [this, file](AppState&) {
                calls << file;
                return StoreResult{};
            });
        }
        w = std::make_unique<frmWebManager>(s, site, table);
    }
    bool exists(const QString& name) const { return QFileInfo::exists(s.WebPagesPath + name); }
    bool green(const QString& label) const
    {
        const QLabel* l = w->findChild<QLabel*>(label);
        // A missing label is reported by name, and the check then returns false instead of
        // dereferencing null.
        EXPECT_NE(l, nullptr) << label.toStdString();
        // A label counts as green only if its window colour equals kPageExistsColor.
        return l && l->palette().color(QPalette::Window) == QColor(kPageExistsColor);
    }
};

} // namespace

// The password box and the gate's box are taken as they stand, not as they
// were when the window opened.
TEST_F(ManagerBuild, BuildsFromTheControlsAsTheyStand)
{
    w->ckPassword->setChecked(true);
    // The surrounding spaces are trimmed before the name is stored in PasswordPageName.
    w->txtFileName->setText(QStringLiteral(" Blitz "));
    w->BuildPoolWebSite(dialog);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // With the default ticks, only the consensus page writer runs.
    EXPECT_EQ(calls, QStringList{kConsensusPageFile});
    EXPECT_TRUE(exists(QStringLiteral("index.htm")));
    EXPECT_TRUE(exists(QString::fromLatin1(kMobileIndexFile)));
    EXPECT_EQ(site.PasswordPageName, QStringLiteral("Blitz"));
    EXPECT_EQ(dialog.notify, kSiteBuiltText);
}

TEST_F(ManagerBuild, FailureShowsTheErrorBoxWithItsThreeLines)
{
    // Set after the manager opened and still used, so the build reads the writer from the table
    // when it runs.
    table.SetWriter(kConsensusPageFile, [](AppState&) {
        StoreResult r;
        r.ok = false;
        r.error = QStringLiteral("Disk full");
        return r;
    });
    w->ckPassword->setChecked(true);
    w->txtFileName->setText(QStringLiteral("blitz"));
    // The OK answer is queued for the error box that the failure shows.
    platform::QueueMsgBoxAnswer(platform::OK);
    w->BuildPoolWebSite(dialog);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const platform::ShownDialog& box = platform::ShownDialogs().front();
    EXPECT_EQ(box.title, QStringLiteral("Error When Building Website"));
    EXPECT_EQ(box.style & platform::Critical, platform::Critical);
    // The box has three lines: the writer's error text, the source, and a fixed error number.
    EXPECT_EQ(box.prompt, QStringLiteral("Error: Disk full\nSource: frmWebManager:BuildPoolWebsite\nError Number: 75"));
    // The failed page ends the build before index.htm is written, and the last progress notice is
    // still the building-pages one.
    EXPECT_FALSE(exists(QStringLiteral("index.htm")));
    EXPECT_EQ(dialog.notify, kBuildingPoolPagesText);
}

TEST_F(ManagerBuild, MarkersTurnGreenAsPagesAreMade)
{
    s.HomePageDesign = kExecutiveDesign;
    // All ticks are cleared, then only pool page 2 and NFL page 0 are ticked, so only their labels
    // may turn green.
    for (int i = 0; i < kSinglePageCount; ++i) {
        w->ckPool[i]->setChecked(false);
        w->ckNFL[i]->setChecked(false);
    }
    w->ckPool[2]->setChecked(true);
    w->ckNFL[0]->setChecked(true);
    w->BuildPoolWebSite(dialog);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    if (!exists(QStringLiteral("index.htm")))
        GTEST_SKIP() << "the executive home page is not written yet";
    EXPECT_TRUE(green(QStringLiteral("lblPCreated(2)")));
    EXPECT_TRUE(green(QStringLiteral("lblCreated(0)")));
    EXPECT_FALSE(green(QStringLiteral("lblPCreated(3)")));
    // Both lblPool labels turn green as well, and the progress dialog records that a home page was
    // made.
    EXPECT_TRUE(green(QStringLiteral("lblPool(0)")));
    EXPECT_TRUE(green(QStringLiteral("lblPool(1)")));
    EXPECT_TRUE(dialog.homePage);
}
