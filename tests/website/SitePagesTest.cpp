#include "website/SitePages.h"

#include "website/SinglePages.h"

#include "core/AppState.h"

#include <gtest/gtest.h>

TEST(SitePages, EveryRowHasItsWriterAndAWindowUnlessWrittenAtOnce)
{
    const SitePageTable table = StandardSitePages();
    ASSERT_FALSE(table.rows().isEmpty());
    for (const SiteReportPage& p : table.rows()) {
        SCOPED_TRACE(p.file.toStdString());
        EXPECT_TRUE(bool(p.writeSilently));
        EXPECT_EQ(bool(p.showWindow), p.file != kMondayNightPageFile);
        EXPECT_EQ(p.files.value(0), p.file);
    }
}

TEST(SitePages, EverySinglePageOfBothTabsHasARowInItsSection)
{
    const SitePageTable table = StandardSitePages();
    for (const auto& [pages, section] : {std::pair{&NflSinglePages(), SiteSection::NFL},
                                         std::pair{&PoolSinglePages(), SiteSection::Pool}}) {
        for (const SinglePage& page : *pages) {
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
    EXPECT_EQ(table.Find(QStringLiteral("picks2.htm"))->file, QStringLiteral("picks.htm"));
    EXPECT_EQ(table.Find(QStringLiteral("wconpool.htm"))->file, QStringLiteral("sconpool.htm"));
    EXPECT_EQ(table.Find(QStringLiteral("nosuchpage.htm")), nullptr);
}

TEST(SitePages, SubstitutedWritersAreCalledAndAMissingRowIsAFailure)
{
    SitePageTable table = StandardSitePages();
    QStringList calls;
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
