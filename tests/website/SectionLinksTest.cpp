/*
 * Tests the two section-link builders, WritePoolSectionLinks and WriteNFLSectionLinks, over
 * SectionFixture, whose page writers only record "file@week" and fail on request. Each test sets
 * the design ticks, the side pools and their membership flags, calls one or both builders with a
 * fresh SectionBuild, and checks the list lines appended, the order and weeks of the writer calls,
 * the progress bar and markers, and the week left in app.CurrentWeek. One test compares both lists
 * together against a golden file, a parameterized test covers which conference page is linked, and
 * the failure test checks that the list stops at the first writer that fails or has no row.
 */
#include "website/SectionLinks.h"

#include "SectionFixture.h"
#include "core/HostAddresses.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace section_links_test_unit {

namespace {

// Joins with CRLF and adds a CRLF after the last line, as Latin-1 bytes, so the golden comparison
// also covers the final line ending: {"a", "b"} gives "a\r\nb\r\n".
QByteArray Joined(const QStringList& lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace

// With nothing ticked, the pool list still gets four fixed lines and the history writer is the
// only call. It runs at week 5, OrigCurrentWeek, although the fixture starts app.CurrentWeek at 3.
TEST(SectionLinks, NothingTickedStillLinksTheFixedPoolPagesAndWritesTheHistory)
{
    SectionFixture f;
    QStringList pool, nfl;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), pool).ok);
    ASSERT_TRUE(WriteNFLSectionLinks(f.build(), nfl).ok);
    // The picks-received address is built from the host settings in the ini file plus the account
    // key, so only its tail is checked.
    const QString picksIn = HostPicksReceivedUrl(f.app.IniPath, QStringLiteral("AB12"));
    EXPECT_TRUE(picksIn.endsWith(QStringLiteral("/users2017/NFLVask/AB12/picksin.php")));
    EXPECT_EQ(pool, (QStringList{
                        QStringLiteral("<LI><a href=") + picksIn + QStringLiteral(">Picks Received This Week</a><P></P>"),
                        QStringLiteral("<LI><a href=weeklywinners.htm>Weekly Winners </a><P></P>"),
                        QStringLiteral("<LI><a href=consensus.htm>Pool Consensus </a><P></P>"),
                        QStringLiteral("<LI><a href=history.htm>Pool History </a><P></P>"),
                    }));
    EXPECT_TRUE(nfl.isEmpty());
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("history.htm@5")});
    EXPECT_TRUE(f.progress.poolMarkers.isEmpty());
    EXPECT_TRUE(f.progress.nflMarkers.isEmpty());
    // The builder leaves CurrentWeek on OrigCurrentWeek (5), not on the 3 it started with.
    EXPECT_EQ(f.app.CurrentWeek, 5);
}

// Each writer once, in list order, with its week: the sports-box week stays
// in force down to the conference pool, the digit pool and later pages get
// the site week again, and both builders end on the site week.
TEST(SectionLinks, EveryWriterRunsOnceInOrderWithItsWeek)
{
    SectionFixture f;
    f.everything();
    QStringList pool, nfl;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), pool).ok);
    EXPECT_EQ(f.app.CurrentWeek, f.site.OrigCurrentWeek);
    // A week different from every site week shows that the NFL matchup pages use the week in force
    // when the NFL builder starts: "nfl.htm@2" and "nflteams.htm@2".
    f.app.CurrentWeek = 2;
    ASSERT_TRUE(WriteNFLSectionLinks(f.build(), nfl).ok);
    EXPECT_EQ(f.app.CurrentWeek, f.site.OrigCurrentWeek);
    EXPECT_EQ(f.calls, (QStringList{
                           "piksheet.htm@6", "picks.htm@7", "weekly.htm@5", "season.htm@5", "combined.htm@5",
                           "history.htm@5", "poolroom.htm@5", "poolstat.htm@5", "sportsbox.htm@8",
                           "lowposition.htm@8", "high5.htm@8", "survivor.htm@8", "survivorII.htm@8",
                           "margin.htm@8", "sconpool.htm@8", "digit.htm@5", "panalyst.htm@5", "experts.htm@9",
                           "statpack.htm@5",
                           // NFL: the matchups for their week, then the site week; nothing for the interrogator
                           "nfl.htm@2", "nflteams.htm@2", "thisweek.htm@10", "nflconf.htm@5", "league.htm@5",
                           "super.htm@5", "favund.htm@5", "nflrank.htm@5", "points.htm@5", "power.htm@5",
                           "mnf.htm@5"}));
    // Twelve pool markers, 0 to 11. The NFL set lacks only 10, the interrogator box, which makes
    // no page.
    EXPECT_EQ(f.progress.poolMarkers, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(f.progress.nflMarkers, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(f.progress.notify, QStringLiteral("Building NFL Webpages"));
    // The bar stays at the value the NFL builder last set.
    EXPECT_EQ(f.progress.value, 11);
}

// The whole of both lists on a site with nearly everything: the smart
// picksheet without the internet picksheet, rules never created, a survivor
// pool without members, the wide conference standings, brackets 2 and 5 only.
TEST(SectionLinks, FullListsMatchTheirGolden)
{
    SectionFixture f;
    f.everything();
    f.design.PoolPages[0] = false;
    f.site.HasSurvivorMembers = 0;
    f.app.ConferenceSort = 3;
    QStringList lines;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), lines).ok);
    // Both builders append to the same list, so the golden holds the pool lines followed by the
    // NFL lines.
    ASSERT_TRUE(WriteNFLSectionLinks(f.build(), lines).ok);
    // Host names are settings: the golden holds the defaults.
    ExpectGoldenBytes(Joined(lines), QStringLiteral("website/section_links.htm"));
    EXPECT_FALSE(f.calls.contains(QStringLiteral("piksheet.htm@6")));
    EXPECT_FALSE(f.calls.contains(QStringLiteral("survivor.htm@8")));
    EXPECT_TRUE(f.progress.poolMarkers.contains(0));   // by the smart picksheet
}

// The maximum is taken from PoolSectionCount. Each SetValue is recorded: 0 at the start, 1 after
// the picksheet, 2 after the smart picksheet.
TEST(SectionLinks, PicksheetMovesTheBarToOneAndTheSmartPicksheetOneFurther)
{
    SectionFixture f;
    f.design.PoolPages[0] = true;
    f.site.UseSmartPicksheet = 1;
    f.site.PoolSectionCount = 14;
    QStringList lines;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), lines).ok);
    EXPECT_EQ(f.progress.maximum, 14);
    EXPECT_EQ(f.progress.values, (QVector<int>{0, 1, 2}));
}

// Index 10 is the interrogator: ticking it alone adds no line, calls no writer and sets no marker.
TEST(SectionLinks, OnlyTheInterrogatorTickedMakesNothing)
{
    SectionFixture f;
    f.design.NFLPages[10] = true;
    QStringList lines;
    ASSERT_TRUE(WriteNFLSectionLinks(f.build(), lines).ok);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(f.calls.isEmpty());
    EXPECT_TRUE(f.progress.nflMarkers.isEmpty());
}

// sort goes to app.ConferenceSort, whatDisplay to design.WhatDisplay, and file is the link target
// expected. name only labels the generated test.
struct ConferenceCase {
    const char* name;
    int sort;
    const char* whatDisplay;
    const char* file;
};

class ConferenceLink : public ::testing::TestWithParam<ConferenceCase> {};

TEST_P(ConferenceLink, LinksThePageTheConferenceWindowWrites)
{
    SectionFixture f;
    f.app.ConferenceActive = true;
    f.site.HasConferenceMembers = -1;
    f.app.ConferenceSort = GetParam().sort;
    f.design.WhatDisplay = QString::fromLatin1(GetParam().whatDisplay);
    QStringList lines;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), lines).ok);
    EXPECT_TRUE(lines.contains(QStringLiteral("<LI><a href=%1>The Conference Pool </a><P></P>").arg(GetParam().file)))
        << lines.join('\n').toStdString();
}

// Sorts 0 and 1 link sconpool.htm and sorts 2 and 3 link wconpool.htm. A WhatDisplay of "new" in
// any capitals links vaskconference.htm whatever the sort, while "old" or an empty value leaves
// the sort to decide.
INSTANTIATE_TEST_SUITE_P(
    Sorts, ConferenceLink,
    ::testing::Values(ConferenceCase{"Sort0", 0, "", "sconpool.htm"}, ConferenceCase{"Sort1Old", 1, "old", "sconpool.htm"},
                      ConferenceCase{"Sort2", 2, "", "wconpool.htm"}, ConferenceCase{"Sort3Old", 3, "Old", "wconpool.htm"},
                      ConferenceCase{"NewDisplay", 0, "NEW", "vaskconference.htm"},
                      ConferenceCase{"NewDisplayWide", 3, "new", "vaskconference.htm"}),
    [](const ::testing::TestParamInfo<ConferenceCase>& i) { return std::string(i.param.name); });

// A failing writer ends the build with its error; the rest of the list is
// not written. A page the table has no writer for is the same error.
TEST(SectionLinks, AWriterFailureStopsTheListNamingThePage)
{
    // The first pass empties the table, so piksheet.htm, the first page written, already has no
    // row. The second pass fails at season.htm. In neither pass do season.htm or the later
    // history.htm reach the list.
    for (const bool missingRow : {false, true}) {
        SCOPED_TRACE(missingRow);
        SectionFixture f;
        f.everything();
        if (missingRow)
            f.table = SitePageTable();
        else
            f.failingWriter = QStringLiteral("season.htm");
        QStringList lines;
        const StoreResult r = WritePoolSectionLinks(f.build(), lines);
        ASSERT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(missingRow ? QStringLiteral("piksheet.htm") : QStringLiteral("season.htm")));
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("season.htm")));
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("history.htm")));
    }
}

// An account key holding markup must appear with &lt; and &gt; in both the picks-in address and
// the grid 1 link. "playing" for Squares1 is what adds that link.
TEST(SectionLinks, AddressesAreEscapedAsWritten)
{
    SectionFixture f;
    f.app.PoolAccountKey = QStringLiteral("A<b>");
    f.setOption("Squares1", "playing");
    QStringList lines;
    ASSERT_TRUE(WritePoolSectionLinks(f.build(), lines).ok);
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(all.contains(QStringLiteral("A&lt;b&gt;/picksin.php>")));
    EXPECT_TRUE(all.contains(QStringLiteral("A&lt;b&gt;Square1.php\">Squares Grid 1 </a>")));
}

} // namespace section_links_test_unit
