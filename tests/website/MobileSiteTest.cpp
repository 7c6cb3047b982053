// The three mobile pages: the chosen buttons of the index page, the fixed NFL
// page, the pool page's buttons under their conditions, and the navigation
// row with and without a side pool.
#include "core/PageHelpers.h"
#include "support/GoldenFile.h"
#include "website/MobileSite.h"
#include "website/SitePieces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mobile_site_test_unit {

namespace {

// Creates an empty file; a failed ASSERT returns only from this helper, not from the calling test.
void Touch(const QString& folder, const QString& file)
{
    QFile f(QDir(folder).filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A web folder holding some of the optional pages: rules, margin, survivor
// II, the old conference page and two bracket pages.
struct MobileFixture {
    QTemporaryDir dir;
    MobileSiteInputs in;

    MobileFixture()
    {
        const QString web = dir.path() + QLatin1Char('/');
        for (const char* f : {"rules.htm", "margin.htm", "survivorII.htm", "sconpool.htm", "bracket2.htm",
                              "bracket64.htm"})
            Touch(web, QLatin1String(f));
        // Every slot starts as "TBA", so each test fills only the choices it needs.
        in.choices.fill(QStringLiteral("TBA"));
        // A quote, angle brackets and an ampersand, so the escaped title can be checked.
        in.title = QStringLiteral("Office \"Big\" <Pool> & Co");
        in.whatDisplay = QStringLiteral("old");
        in.webFolder = web;
        in.bracketFolder = web;
        // The button table comes from the files made above; its ini path names a file the fixture
        // never creates.
        in.buttons = BuildMobileButtonTable(web, in.whatDisplay, dir.filePath(QStringLiteral("none.ini")),
                                            QStringLiteral("ABCD"));
    }
    // Runs one page writer on the fixture's inputs and joins its lines with '\n', so checks can
    // span lines.
    QString Page(void (*write)(PageWriter&, const MobileSiteInputs&)) const
    {
        PageWriter page;
        write(page, in);
        return page.lines().join(QLatin1Char('\n'));
    }
};

TEST(MobileSite, WritesTheThreePagesAsTheGoldenFiles)
{
    MobileFixture f;
    // Thirteen choices mixing letter case, an unknown caption, "TBA"/"tba" and "Home".
    f.in.choices = {QStringLiteral("Weekly"),     QStringLiteral("season"),      QStringLiteral("Not A Button"),
                    QStringLiteral("Combined"),   QStringLiteral("tba"),         QStringLiteral("Bracket 2"),
                    QStringLiteral("TBA"),        QStringLiteral("NFL Injuries"), QStringLiteral("Rules"),
                    QStringLiteral("TBA"),        QStringLiteral("Pool Room"),   QStringLiteral("Survivor II"),
                    QStringLiteral("Home")};
    f.in.sidePoolActive = true;
    f.in.digitPool = true;
    ASSERT_TRUE(WriteMobileSite(f.in));
    for (const char* file : {kMobileIndexFile, kMobileNflFile, kMobilePoolFile})
        ExpectGoldenBytes(ReadWholeFile(f.dir.filePath(QLatin1String(file))),
                          QStringLiteral("website/") + QLatin1String(file));
}

TEST(MobileSite, AllChoicesTbaLeaveTitleAndNavigationOnly)
{
    MobileFixture f;
    const QString page = f.Page(WriteMobileIndexLines);
    // With every choice TBA, only the navigation row's five linked cells remain.
    EXPECT_EQ(page.count(QLatin1String("<td align=\"center\"><a href")), 5);   // the navigation row only
    EXPECT_EQ(page.count(QLatin1String("<tr>\n</tr><tr>\n</tr>")), 3);
    EXPECT_TRUE(page.contains(QLatin1String("<title>Office &quot;Big&quot; &lt;Pool&gt; &amp; Co</title>")));
}

// A choice that is no caption keeps its caption cell but has no picture,
// so the captions after it stand under the wrong pictures; the thirteenth
// choice is never placed.
TEST(MobileSite, UnknownChoiceLosesItsPictureOnlyAndLastChoiceIsNeverPlaced)
{
    MobileFixture f;
    // Trace: choices 0 and 3 give the Weekly and Season pictures side by side in one row, because
    // choice 2 has no picture.
    f.in.choices[0] = QStringLiteral("Weekly");
    f.in.choices[2] = QStringLiteral("No <Such> Page");
    f.in.choices[3] = QStringLiteral("Season");
    f.in.choices[12] = QStringLiteral("Home");
    const QString page = f.Page(WriteMobileIndexLines);
    EXPECT_TRUE(page.contains(QLatin1String("<tr>\n<td align=\"center\"><a href=weekly.htm><img border=\"0\" "
                                            "src=\"Weekly.png\" width=\"170\" alt=\"Weekly\" title=\"Weekly\"></a></td>\n"
                                            "<td align=\"center\"><a href=season.htm><img border=\"0\" src=\"Season.png\" "
                                            "width=\"170\" alt=\"Season\" title=\"Season\"></a></td>\n</tr><tr>")));
    EXPECT_TRUE(page.contains(QLatin1String("<b>No &lt;Such&gt; Page</b>")));
    // Choice 12 would link mobindex.htm; its absence shows that choice is not placed.
    EXPECT_FALSE(page.contains(QLatin1String("href=mobindex.htm")));   // "Home" as a chosen button
}

TEST(MobileSite, NavigationRowHasSixButtonsOnlyWithASidePool)
{
    struct Case {
        bool sidePool;
        int width;
        int buttons;
    };
    // Two widths without a side pool, and one with a side pool.
    for (const Case c : {Case{false, 150, 5}, Case{false, 170, 5}, Case{true, 170, 6}}) {
        PageWriter page;
        MobileNavigationRow(page, c.sidePool, c.width);
        const QString text = page.lines().join(QLatin1Char('\n'));
        EXPECT_EQ(text.count(QLatin1String("<a href=")), c.buttons) << c.sidePool;
        // With width 170 and a side pool there are six links but only five width="170", so the
        // side-pool button does not take the passed width.
        EXPECT_EQ(text.count(QStringLiteral("width=\"%1\"").arg(c.width)), c.width == 150 ? c.buttons : 5);
        EXPECT_EQ(text.contains(QLatin1String("mobsurvmargonly.htm")), c.sidePool);
        EXPECT_TRUE(text.contains(QLatin1String("<hr size=\"4\" width=\"75%\" NOSHADE color=\"#FFFFFF\">")));
    }
}

TEST(MobileSite, PoolPageButtonsFollowTheirConditions)
{
    struct Case {
        const char* whatDisplay;
        bool newPagePresent;
        bool sportsBox;
        QString expectConference;   // empty: no conference button
    };
    // "new" without vaskconference.htm gives no conference button, while "NEW" with the file links
    // that page. "old" and "" link sconpool.htm, which the fixture created.
    for (const Case& c : {Case{"new", false, false, QString()}, Case{"NEW", true, true, "vaskconference.htm"},
                          Case{"old", false, false, "sconpool.htm"}, Case{"", false, true, "sconpool.htm"}}) {
        MobileFixture f;
        // The button table was built with "old" in the constructor, so only the writer's own
        // reading of whatDisplay changes between cases.
        f.in.whatDisplay = QLatin1String(c.whatDisplay);
        f.in.sportsBox = c.sportsBox;
        if (c.newPagePresent)
            Touch(f.in.webFolder, QStringLiteral("vaskconference.htm"));
        const QString page = f.Page(WriteMobilePoolLines);
        EXPECT_EQ(page.contains(QLatin1String("<b>Conference</b>")), !c.expectConference.isEmpty()) << c.whatDisplay;
        if (!c.expectConference.isEmpty())
            EXPECT_TRUE(page.contains(QStringLiteral("href=\"%1\"").arg(c.expectConference))) << c.whatDisplay;
        EXPECT_EQ(page.contains(QLatin1String("sportsbox.htm")), c.sportsBox);
        // digitPool is left unset here, and the page must carry no digit link.
        EXPECT_FALSE(page.contains(QLatin1String("digit.htm")));
        EXPECT_FALSE(page.contains(QLatin1String("survivor.htm\"")));   // not in the folder
        // bracket64.htm was created and bracket1.htm was not, so only the first link may appear.
        EXPECT_TRUE(page.contains(QLatin1String("href=\"bracket64.htm\"")));
        EXPECT_FALSE(page.contains(QLatin1String("bracket1.htm")));
    }
}

}  // namespace

} // namespace mobile_site_test_unit
