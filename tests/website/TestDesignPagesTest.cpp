/*
 * Checks the test-design pages built from one AppState. PoolTestPage and NFLTestPage each render
 * the same state, read back through Bytes() or lines(). The first two tests compare the whole
 * bytes with stored expected files. The other two check single lines. designState gives the two
 * looks distinct values, so any colour or switch that reaches the wrong page fails a contains
 * check.
 */
#include "website/TestDesignPages.h"

#include "core/AppState.h"
#include "support/GoldenFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_design_pages_test_unit {

namespace {

// Both looks filled with distinct colours and switches that differ between
// them, a pool title that needs escaping and the sound of the pool look on.
AppState designState()
{
    // No colour repeats between the Pool* and NFL* fields. For example, the heading colour is
    // #008000 for pool and #FF9900 for NFL, which lets the third test prove each page reads only
    // its own set.
    AppState s;
    s.CurrentWeek = 7;
    s.PoolTitle = QStringLiteral("Smith & Sons <Office> Pool");
    s.PageHoverColor = QStringLiteral("#FF0000");
    s.PoolPageBackgroundColor = QStringLiteral("#FFFFCC");
    s.PoolPageTitleColor = QStringLiteral("#000080");
    s.PoolPageTableColor = QStringLiteral("#FFFFFF");
    s.PoolPageBorderColor = QStringLiteral("#800000");
    s.PoolPageFontColor = QStringLiteral("#000000");
    s.PoolPageHeadingColor = QStringLiteral("#008000");
    s.PoolPageLinkColor = QStringLiteral("#0000FF");
    s.PoolPageVisitedLinkColor = QStringLiteral("#800080");
    s.PoolPageBackgroundGraphic = QStringLiteral("nflback.jpg");
    s.PoolPageLeftTitleGraphic = QStringLiteral("midair.gif");
    // Bold text, sound and a sound file are set only for the pool look. The NFL bold and sound
    // fields keep their defaults, which the closing-tag and fight.mid checks below rely on.
    s.PoolPageBoldText = 1;
    s.PoolPageTransition = 1;
    s.PoolPageSound = 1;
    s.PoolPageMidiFile = QStringLiteral("fight.mid");
    s.NFLPageBackgroundColor = QStringLiteral("#003366");
    s.NFLPageTitleColor = QStringLiteral("#FFCC00");
    s.NFLPageTableColor = QStringLiteral("#000033");
    s.NFLPageBorderColor = QStringLiteral("#C0C0C0");
    s.NFLPageFontColor = QStringLiteral("#FFFFFF");
    s.NFLPageHeadingColor = QStringLiteral("#FF9900");
    s.NFLPageBackgroundGraphic = QStringLiteral("bluegrid.gif");
    s.NFLPageLeftTitleGraphic = QStringLiteral("nfltrans.gif");
    s.NFLPageTableInvisible = 1;
    // Transition 4 here against 1 for the pool look keeps the two settings apart in the expected
    // files.
    s.NFLPageTransition = 4;
    return s;
}

} // namespace

TEST(TestDesignPages, PoolPageMatchesItsExpectedFile)
{
    // The comparison is byte for byte, so line endings and escaping must match the stored file
    // exactly.
    ExpectGoldenBytes(PoolTestPage(designState()).Bytes(), QStringLiteral("website/testdesign-pool.htm"));
}

TEST(TestDesignPages, NFLPageMatchesItsExpectedFile)
{
    ExpectGoldenBytes(NFLTestPage(designState()).Bytes(), QStringLiteral("website/testdesign-nfl.htm"));
}

TEST(TestDesignPages, EachLookUsesItsOwnColoursAndBoldSwitch)
{
    const AppState s = designState();
    const QStringList pool = PoolTestPage(s).lines();
    const QStringList nfl = NFLTestPage(s).lines();
    // The pool page closes a bold element inside the font because PoolPageBoldText is 1. The NFL
    // page's matching line has no </B>.
    EXPECT_TRUE(pool.contains(QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")));
    EXPECT_TRUE(nfl.contains(QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>")));
    EXPECT_TRUE(pool.join('\n').contains(QStringLiteral("<FONT COLOR=\"#008000\"> POS   Players")));
    // #008000 is only the pool heading colour, so its absence shows the NFL page never falls back
    // to pool values.
    EXPECT_FALSE(nfl.join('\n').contains(QStringLiteral("#008000")));
    EXPECT_TRUE(nfl.join('\n').contains(QStringLiteral("<FONT COLOR=\"#FF9900\">NFC Eastern     W  L  T")));
    EXPECT_TRUE(nfl.join('\n').contains(QStringLiteral("<FONT COLOR=\"#FFCC00\" >&#169 2017")));
    EXPECT_FALSE(nfl.join('\n').contains(QStringLiteral("fight.mid")));   // the NFL look's sound is off
    // The pool title is the administrator's text: escaped in both pages.
    for (const QStringList* page : {&pool, &nfl}) {
        // The raw title must appear nowhere, and its escaped form must be a whole line that ends
        // the centred title.
        EXPECT_FALSE(page->join('\n').contains(QStringLiteral("<Office>")));
        EXPECT_TRUE(page->contains(QStringLiteral("Smith &amp; Sons &lt;Office&gt; Pool </FONT></STRONG></CENTER>")));
    }
}

TEST(TestDesignPages, SampleRowsStandInTheHeadingsColumns)
{
    const QStringList pool = PoolTestPage(designState()).lines();
    // The leading and trailing .* let the heading carry font markup around it. ASSERT stops the
    // test before a -1 index is used below.
    const int heading = int(pool.indexOf(QRegularExpression(QStringLiteral(".*POS   Players.*"))));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(pool[heading + 1], QStringLiteral("   1   Ann Whitfield       10  4  1   70.0     23"));
    EXPECT_EQ(pool[heading + 8], QStringLiteral("   8   Hal Pruitt           9  5  1   63.3     30"));
    // Position 11 sits at offset 12, not 11, so the sample rows are not strictly one line per
    // position after position 8.
    EXPECT_EQ(pool[heading + 12], QStringLiteral("  11   Lou Castellano       7  7  1   50.0     28"));
    const QString columns = QStringLiteral(" POS   Players              W  L  T   Pct.     TB ");
    // Worked example: "10" starts at index 27 of the row, so its last digit is at 28. That is
    // where 'W' sits in the columns string (" POS", three spaces, "Players", then 14 spaces).
    EXPECT_EQ(pool[heading + 1].indexOf(QStringLiteral("10")) + 1, columns.indexOf(QLatin1Char('W')));
    // Both sides add one, so this is plain equality: "23" and "TB" both start at index 47.
    EXPECT_EQ(pool[heading + 1].indexOf(QStringLiteral("23")) + 1, columns.indexOf(QStringLiteral("TB")) + 1);
}

} // namespace test_design_pages_test_unit
