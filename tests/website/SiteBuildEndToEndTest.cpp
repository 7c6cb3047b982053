// The site built the way the administrator builds it: the web page manager
// opened over a program folder holding a pool with a few members, a season
// and picks, the real report pages behind it, design "Executive - All
// Browsers" chosen, the build run, then "&View".
#include "website/frmWebManager.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "support/NamedPool.h"
#include "website/HomePages.h"
#include "website/SectionFixture.h"
#include "website/SiteBuild.h"
#include "website/SitePages.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace site_build_end_to_end_test_unit {

namespace {

struct SiteBuildEndToEnd : ::testing::Test {
    TestProgramFolder folder;
    AppState s;
    SiteBuildState site;
    SitePageTable pages = StandardSitePages();
    RecordingProgress progress;

    void SetUp() override
    {
        named_pool::StartIn(s, folder.dir.path());
        named_pool::LoadNamedPool(s, {QStringLiteral("Ann Able"), QStringLiteral("Bob \"Bo\" <Ray>")},
                                  QStringLiteral("Office Pool"));
    }
    QString web(const QString& name) const { return WebPagePath(s, name); }
    QByteArray page(const QString& name) const
    {
        QFile f(web(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SiteBuildEndToEnd, ExecutiveDesignBuildsTheHomePageWithTheTickedPagesAndViewOpensIt)
{
    frmWebManager w(s, site, pages);
    // Weekly and season standings and the NFL weekly results ticked, nothing else.
    for (int i = 0; i < kSinglePageCount; ++i) {
        w.ckPool[i]->setChecked(i == 2 || i == 3);
        w.ckNFL[i]->setChecked(i == 0);
    }
    s.HomePageDesign = kExecutiveDesign;
    // The build dialog's "&Build Pool Website" with the weeks as it shows
    // them: every week the pool's current one.
    site.SetAllWeeks(s.CurrentWeek);
    w.BuildPoolWebSite(progress);

    EXPECT_TRUE(platform::ShownDialogs().isEmpty()) << platform::ShownDialogs().first().prompt.toStdString();
    EXPECT_EQ(progress.notify, kSiteBuiltText);
    EXPECT_EQ(progress.value, 0);
    const QByteArray home = page(QStringLiteral("index.htm"));
    ASSERT_FALSE(home.isEmpty());
    for (const char* link : {"<a href=weekly.htm>", "<a href=season.htm>", "<a href=nfl.htm>", "<a href=history.htm>"})
        EXPECT_TRUE(home.contains(link)) << link;
    EXPECT_FALSE(home.contains("<a href=combined.htm>"));
    for (const char* file : {"weekly.htm", "season.htm", "nfl.htm", "consensus.htm", "mobindex.htm"})
        EXPECT_TRUE(QFile::exists(web(QString::fromLatin1(file)))) << file;
    const QByteArray weekly = page(QStringLiteral("weekly.htm"));
    EXPECT_TRUE(weekly.contains("&lt;Ray&gt;"));
    EXPECT_FALSE(weekly.contains("<Ray>"));

    platform::ClearShellOpens();
    w.cmdView->click();
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QFileInfo(platform::ShellOpens()[0]).fileName(), QStringLiteral("index.htm"));
    EXPECT_EQ(QFileInfo(platform::ShellOpens()[0]).absolutePath(), QFileInfo(web("index.htm")).absolutePath());
}

} // namespace site_build_end_to_end_test_unit
