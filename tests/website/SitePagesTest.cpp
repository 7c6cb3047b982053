/*
 * Tests the site page table returned by StandardSitePages. Each row holds a file name, its other
 * file names, a section, a silent writer and a window opener. The tests check these rows against
 * the NFL and Pool single-page lists, look rows up by any of their files with letter case ignored,
 * and swap a row's writer. They also run two real writers: the picksheet writer, which depends on
 * a recipient in the ini file, and the sports box writer, which reports a page it could not write.
 */
#include "website/SitePages.h"

#include "website/SinglePages.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/GameFixture.h"
#include "webpicksheet/frmInternet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace site_pages_test_unit {

TEST(SitePages, EveryRowHasItsWriterAndAWindowUnlessWrittenAtOnce)
{
    const SitePageTable table = StandardSitePages();
    ASSERT_FALSE(table.rows().isEmpty());
    for (const SiteReportPage& p : table.rows()) {
        SCOPED_TRACE(p.file.toStdString());
        EXPECT_TRUE(bool(p.writeSilently));
        // Only the Monday night page row has no window, because it is written at once.
        EXPECT_EQ(bool(p.showWindow), p.file != kMondayNightPageFile);
        // A row's own file is always the first entry of its files list.
        EXPECT_EQ(p.files.value(0), p.file);
    }
}

TEST(SitePages, EverySinglePageOfBothTabsHasARowInItsSection)
{
    const SitePageTable table = StandardSitePages();
    for (const auto& [pages, section] : {std::pair{&NflSinglePages(), SiteSection::NFL},
                                         std::pair{&PoolSinglePages(), SiteSection::Pool}}) {
        for (const SinglePage& page : *pages) {
            // Entries with an empty file name have no page and need no row.
            if (page.file.isEmpty())
                continue;
            SCOPED_TRACE(page.file.toStdString());
            const SiteReportPage* row = table.Find(page.file);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->section, section);
        }
    }
}

TEST(SitePages, PagesAreFoundByAnyOfTheirFilesWithoutRegardToCase)
{
    const SitePageTable table = StandardSitePages();
    ASSERT_NE(table.Find(QStringLiteral("PICKS2.HTM")), nullptr);
    // Any alternate file finds its row: "picks2.htm" resolves to the "picks.htm" row and
    // "wconpool.htm" to "sconpool.htm"; an unknown name gives null.
    EXPECT_EQ(table.Find(QStringLiteral("picks2.htm"))->file, QStringLiteral("picks.htm"));
    EXPECT_EQ(table.Find(QStringLiteral("wconpool.htm"))->file, QStringLiteral("sconpool.htm"));
    EXPECT_EQ(table.Find(QStringLiteral("nosuchpage.htm")), nullptr);
}

TEST(SitePages, SubstitutedWritersAreCalledAndAMissingRowIsAFailure)
{
    SitePageTable table = StandardSitePages();
    QStringList calls;
    // SetWriter returns true only when a row has that file. A default StoreResult counts as ok,
    // and WriteSilently calls the substitute exactly once.
    ASSERT_TRUE(table.SetWriter(QStringLiteral("weekly.htm"), [&calls](AppState&) {
        calls << QStringLiteral("weekly");
        return StoreResult{};
    }));
    EXPECT_FALSE(table.SetWriter(QStringLiteral("nosuchpage.htm"), {}));
    AppState s;
    EXPECT_TRUE(table.WriteSilently(QStringLiteral("weekly.htm"), s).ok);
    EXPECT_EQ(calls, QStringList{QStringLiteral("weekly")});
    EXPECT_FALSE(table.WriteSilently(QStringLiteral("nosuchpage.htm"), s).ok);
}

// The site build writes the picksheet through its page set on a hidden
// window; without a recipient it says so, writes nothing and goes on.
TEST(SitePages, PicksheetRowWritesThePageSetOrSaysTheRecipientIsMissing)
{
    TestProgramFolder folder;
    AppState s;
    folder.prepare(s);
    QDir(folder.path("")).mkpath("Webpages");
    LoadTeamLocations(s.IniPath, s);
    s.CurrentWeek = 8;
    // Sixteen games in week 8; slot i pairs team i+1 with team i+17, so teams 1 to 32 each play
    // once.
    for (int slot = 0; slot < 16; ++slot)
        SetGame(s, 8, slot, slot + 1, slot + 17);
    // The writer reads the recipient from the Recipient key in the Picksheets section of the
    // program's ini file.
    const auto recipient = [&s](const QString& to) {
        platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"), to, s.IniPath);
    };
    const QString page = WebPagePath(s, QStringLiteral("piksheet.htm"));

    recipient(QStringLiteral("admin@example.invalid"));
    EXPECT_TRUE(StandardSitePages().WriteSilently(QStringLiteral("piksheet.htm"), s).ok);
    EXPECT_TRUE(QFileInfo::exists(page));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(frmInternet::Loaded(), nullptr);
    // Runs pending deferred deletions so that objects queued with deleteLater by the first write
    // are gone before the second run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(QFile::remove(page));
    recipient(QString());
    EXPECT_TRUE(StandardSitePages().WriteSilently(QStringLiteral("piksheet.htm"), s).ok);
    EXPECT_FALSE(QFileInfo::exists(page));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs().first().prompt, kMissingRecipientText);
    // The run without a recipient leaves its form loaded, so the test deletes it.
    delete frmInternet::Loaded();
}

TEST(SitePages, SportsBoxRowReportsAPageItCouldNotWriteWithoutAMessage)
{
    TestProgramFolder folder;
    AppState s;
    folder.prepare(s);
    QDir(folder.path("")).mkpath("Webpages");
    s.CurrentWeek = 4;
    // The record is cleared because this test has no scripted fixture and must see only its own
    // dialogs.
    platform::ClearShownDialogs();

    EXPECT_TRUE(StandardSitePages().WriteSilently(QStringLiteral("sportsbox.htm"), s).ok);
    const QString page = WebPagePath(s, QStringLiteral("sportsbox.htm"));
    EXPECT_TRUE(QFileInfo(page).isFile());

    // A folder in the page's place: the page cannot be written.
    ASSERT_TRUE(QFile::remove(page));
    // A directory where the page should be makes the write fail; the row returns not ok and shows
    // no message.
    ASSERT_TRUE(QDir().mkpath(page));
    EXPECT_FALSE(StandardSitePages().WriteSilently(QStringLiteral("sportsbox.htm"), s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

} // namespace site_pages_test_unit
