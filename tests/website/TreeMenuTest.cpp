/*
 * Tests WriteTreeMenuData, which writes kTreeMenuFile as a folder-tree script: a root titled with
 * the pool title, four insFld folders and insDoc links beneath them. Each case builds a
 * SectionFixture, runs the writer and reads the file back. f.calls records each page writer run as
 * "file@week", so the tests can check which weeks the pages were built for.
 */
#include "website/TreeMenu.h"

#include "SectionFixture.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace tree_menu_test_unit {

namespace {

QString TreeText(const SectionFixture& f)
{
    return QString::fromLatin1(ReadWholeFile(f.app.WebPagesPath + kTreeMenuFile));
}

} // namespace

TEST(TreeMenu, NothingTickedStillWritesTheFourFolders)
{
    SectionFixture f;
    f.app.PoolTitle = QStringLiteral("Office Pool");
    ASSERT_TRUE(WriteTreeMenuData(f.build(), QStringLiteral("index.htm")).ok);
    const QStringList lines = TreeText(f).split(QStringLiteral("\r\n"));
    // The file starts with an empty line, so the root folder line is at index 1.
    EXPECT_EQ(lines.value(0), QString());
    EXPECT_EQ(lines.value(1),
              QStringLiteral("foldersTree = gFld(\"<B><FONT COLOR=BLUE>Office Pool</FONT></B>\", \"wp-main.htm\")"));
    QStringList pool;
    int folders = 0;
    for (const QString& l : lines) {
        // Counts folder lines. While exactly one has been seen, the insDoc lines belong to the
        // first (pool) folder.
        folders += l.startsWith(QStringLiteral("   aux1 = insFld(foldersTree, gFld(")) ? 1 : 0;
        if (folders == 1 && l.startsWith(QStringLiteral("        insDoc(")))
            pool << l.trimmed();
    }
    EXPECT_EQ(folders, 4);
    EXPECT_EQ(pool, (QStringList{QStringLiteral("insDoc(aux1, gLnk(0, \"Pool Consensus\", \"consensus.htm\"))"),
                                 QStringLiteral("insDoc(aux1, gLnk(0, \"Pool History\", \"history.htm\"))")}));
    // Even with nothing ticked, the history page is written at week 5, and CurrentWeek is 5
    // afterwards.
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("history.htm@5")});
    EXPECT_EQ(f.app.CurrentWeek, 5);
}

// Survivor and sports box in the tree: the survivor page gets the sports-box
// week, the statpacks the site week after the experts' own; no signup,
// picks received, weekly winners, Monday, High 5, low position or bracket
// documents, and the high-five and low-position pages are not made.
TEST(TreeMenu, FullTreeMatchesItsGoldenWithItsWeeks)
{
    SectionFixture f;
    f.everything();
    f.app.PoolTitle = QStringLiteral("Joe's \"Big\" <Pool>");
    ASSERT_TRUE(WriteTreeMenuData(f.build(), QStringLiteral("index.htm")).ok);
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + kTreeMenuFile), QStringLiteral("website/oplinks.js"));
    EXPECT_TRUE(f.calls.contains(QStringLiteral("survivor.htm@8")));
    EXPECT_TRUE(f.calls.contains(QStringLiteral("experts.htm@9")));
    // The statpack page is written right after the experts page, with week 5 rather than the
    // experts' 9.
    EXPECT_EQ(f.calls.value(f.calls.indexOf(QStringLiteral("experts.htm@9")) + 1), QStringLiteral("statpack.htm@5"));
    EXPECT_FALSE(f.calls.join(' ').contains(QStringLiteral("high5")));
    EXPECT_FALSE(f.calls.join(' ').contains(QStringLiteral("lowposition")));
    const QString text = TreeText(f);
    // A raw "<Pool>" must be absent, which shows the pool title is escaped in the tree.
    for (const char* absent : {"signup2017", "picksin", "weeklywinners", "monday.htm", "high5", "lowposition",
                               "bracket", "picks2", "Interrogator", "http://", "<Pool>"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(f.app.CurrentWeek, 5);
}

} // namespace tree_menu_test_unit
