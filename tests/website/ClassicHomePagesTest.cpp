// Home-page designs 4 to 8 (picture and scheme designs) and the dispatch of
// the design number.
#include "website/HomePages.h"

#include "SectionFixture.h"
#include "support/GoldenFile.h"
#include "website/HomeMessage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace classic_home_pages_test_unit {

namespace {

struct HomeProgress : RecordingProgress {
    bool homeMarked = false;
    void MarkHomePage() override { homeMarked = true; }
};

using DesignWriter = StoreResult (*)(const SectionBuild&);

struct HomeFixture : SectionFixture {
    HomeProgress home;

    HomeFixture()
    {
        app.PoolTitle = QStringLiteral("Sam's <Pool> & \"Co\"");
        app.PageHoverColor = QStringLiteral("#FFFF00");
        app.PoolPageLinkColor = QStringLiteral("#0000FF");
        app.PoolPageVisitedLinkColor = QStringLiteral("#800080");
        app.PoolPageBackgroundGraphic = QStringLiteral("bluerock.jpg");
        app.PoolPageBackgroundColor = QStringLiteral("#000080");
        app.PoolPageTitleColor = QStringLiteral("#FFD700");
        app.PoolPageHeadingColor = QStringLiteral("#FFFFFF");
        app.PoolPageFontColor = QStringLiteral("#F0F0F0");
        app.PoolPageTableColor = QStringLiteral("#003366");
        app.PoolPageBorderColor = QStringLiteral("#C0C0C0");
        app.PoolPageTableGraphic = QStringLiteral("marble.jpg");
        app.PoolPageLeftTitleGraphic = QStringLiteral("hptitle.gif");
        app.PoolPageTransition = 1;
        app.NFLPageBackgroundGraphic = QStringLiteral("field.jpg");
        app.NFLPageBackgroundColor = QStringLiteral("#006400");
        app.NFLPageTitleColor = QStringLiteral("#FFFFFF");
        app.NFLPageHeadingColor = QStringLiteral("#FFFF00");
        app.NFLPageFontColor = QStringLiteral("#E0E0E0");
        app.NFLPageTableColor = QStringLiteral("#004000");
        app.NFLPageBorderColor = QStringLiteral("#808080");
        app.NFLPageTableGraphic = QStringLiteral("turf.jpg");
        app.NFLPageLeftTitleGraphic = QStringLiteral("pool_one.gif");
        app.NFLPageTransition = 7;
        app.ScrollingSpeed = 1.5f;
        design.HPTrans = 3;
        design.PoolPages[2] = true;   // weekly standings
        design.NFLPages[0] = true;    // NFL weekly results
        // The ticker switch starts off as "0", so the plain pages carry no ticker row; the
        // PictureTickerRow cases expect "0" to give no row.
        site.TickerInclude = QStringLiteral("0");
    }

    // The gate ticked with a password typed between blanks, the pool title
    // picture, the ticker and mobile pages on, every page, scrolling
    // backgrounds, a pictured pool table and an invisible NFL table.
    void gated()
    {
        // Starts from the full setup of everything() and then overrides only the gate, title,
        // ticker, mobile, scrolling and table settings, so a gated page differs from a plain one
        // in just these switches.
        everything();
        design.UsePassword = true;
        // The blanks around the password are kept on purpose: the golden test expects the page
        // under the trimmed name, MyPool7.htm.
        design.Password = QStringLiteral("  MyPool7 ");
        design.HPTitle = 4;
        design.CreateMobilePages = QStringLiteral("y");
        site.TickerInclude = QStringLiteral("1");
        app.PoolPageScrolling = 1;
        app.NFLPageScrolling = 1;
        app.PoolPageTableGraphicOn = 1;
        app.NFLPageTableInvisible = 1;
    }

    // Build this after changing any setting in a test, because the writer sees app, site, design,
    // table and the progress recorder as they are at this call.
    SectionBuild homeBuild() { return SectionBuild{app, site, design, table, home}; }
    QString web(const QString& name) const { return app.WebPagesPath + name; }
    // With no name given it reads index.htm, the file the plain pages and the failure tests check.
    QByteArray page(const QString& name = QStringLiteral("index.htm")) const { return ReadWholeFile(web(name)); }
};

struct DesignCase {
    const char* name;
    int design;
    DesignWriter writer;
};

// Each design number 4 to 8 is paired with its writer; the number also picks the golden file name,
// and the name becomes the test suffix.
const DesignCase kDesigns[] = {
    {"Executive", 4, WriteExecutiveHomePage},     {"Woodgrain", 5, WriteWoodgrainHomePage},
    {"Grass", 6, WriteGrassHomePage},             {"PoolScheme", 7, WritePoolDesignHomePage},
    {"NFLScheme", 8, WriteNFLDesignHomePage},
};

// gtest uses this overload to print the case in failure messages instead of dumping its bytes.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

std::string DesignName(const ::testing::TestParamInfo<DesignCase>& i) { return i.param.name; }

// ---------------------------------------------------------------------------
// Whole pages

struct GoldenCase {
    DesignCase d;
    bool gated;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.d.name << (c.gated ? " gated" : " plain"); }

class ClassicHomeGolden : public ::testing::TestWithParam<GoldenCase> {};

// Covers each design, plain and gated, against a stored page, and checks that the home page is
// marked and that the two report pages switched on in the fixture were written.
TEST_P(ClassicHomeGolden, PageMatchesItsGoldenAndMarksTheHomePage)
{
    const GoldenCase c = GetParam();
    HomeFixture f;
    if (c.gated)
        f.gated();
    // A failed build stops the test here and prints the writer's error text, since the golden
    // comparison would only add noise.
    const StoreResult r = c.d.writer(f.homeBuild());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // A gated build writes its page under the trimmed password plus ".htm" and must leave no
    // index.htm behind.
    const QString file = c.gated ? QStringLiteral("MyPool7.htm") : QStringLiteral("index.htm");
    if (c.gated)
        EXPECT_FALSE(QFile::exists(f.web(QStringLiteral("index.htm"))));
    // For example, the gated Grass case compares against website/home-design6-gated.htm.
    ExpectGoldenBytes(f.page(file),
                      QStringLiteral("website/home-design%1-%2.htm").arg(c.d.design).arg(c.gated ? "gated" : "plain"));
    EXPECT_TRUE(f.home.homeMarked);
    // The report pages were written through the lists.
    EXPECT_TRUE(f.calls.contains(QStringLiteral("weekly.htm@5")));
    // These two entries match the pages switched on in the fixture: PoolPages[2] for the weekly
    // standings and NFLPages[0] for the NFL results.
    EXPECT_TRUE(f.calls.contains(QStringLiteral("nfl.htm@5")));
}

std::vector<GoldenCase> GoldenCases()
{
    // Gives ten cases: five designs, each built once plain and once gated.
    std::vector<GoldenCase> cases;
    for (const DesignCase& d : kDesigns)
        for (bool gated : {false, true})
            cases.push_back({d, gated});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, ClassicHomeGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& i) {
                             // Gives names such as GrassGated or ExecutivePlain.
                             return std::string(i.param.d.name) + (i.param.gated ? "Gated" : "Plain");
                         });

// ---------------------------------------------------------------------------
// Failures: the old home page stays, nothing is marked.

class ClassicHomeFailure : public ::testing::TestWithParam<DesignCase> {};

// An index.htm holding known bytes is written first, inside its own block, so the QFile is closed
// before the writer runs. The weekly writer is then made to fail, and the test expects an error
// naming that page, the old bytes unchanged and no home mark.
TEST_P(ClassicHomeFailure, FailingReportWriterLeavesTheOldHomePage)
{
    HomeFixture f;
    {
        QFile old(f.web(QStringLiteral("index.htm")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old home page\r\n");
    }
    f.failingWriter = QStringLiteral("weekly.htm");
    const StoreResult r = GetParam().writer(f.homeBuild());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("weekly.htm"))) << r.error.toStdString();
    EXPECT_EQ(f.page(), QByteArray("old home page\r\n"));
    EXPECT_FALSE(f.home.homeMarked);
}

// A ticker switch that is neither a number nor True or False ends the build
// with the type-mismatch error before any report page is written.
TEST_P(ClassicHomeFailure, TickerSwitchThatIsNoSwitchStopsBeforeAnyPage)
{
    // Each value gets a fresh fixture, so no earlier run leaves calls or files behind.
    for (const char* value : {"", "yes", "1x"}) {
        HomeFixture f;
        f.site.TickerInclude = QString::fromLatin1(value);
        const StoreResult r = GetParam().writer(f.homeBuild());
        EXPECT_FALSE(r.ok) << value;
        // The failure must carry number 13 and exactly the text TickerIncludeError builds from the
        // rejected value.
        EXPECT_EQ(r.number, 13) << value;
        EXPECT_EQ(r.error, TickerIncludeError(QString::fromLatin1(value)));
        // An empty call list shows the switch is checked before any report page is started.
        EXPECT_TRUE(f.calls.isEmpty()) << value;
        EXPECT_FALSE(QFile::exists(f.web(QStringLiteral("index.htm")))) << value;
        EXPECT_FALSE(f.home.homeMarked);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ClassicHomeFailure, ::testing::ValuesIn(kDesigns), DesignName);

// ---------------------------------------------------------------------------
// The ticker row of the picture designs.

struct TickerCase {
    const char* name;
    const char* value;
    bool row;
};

void PrintTo(const TickerCase& c, std::ostream* os) { *os << c.name; }

class PictureTickerRow : public ::testing::TestWithParam<TickerCase> {};

TEST_P(PictureTickerRow, RowUnderTheLogoOnlyWhenTheSwitchIsOn)
{
    // The blank row each picture design puts under its logo: Executive and Woodgrain use cells 120
    // and 480 wide, Grass uses 145 and 455.
    const struct {
        DesignWriter writer;
        const char* row;
    } designs[] = {
        {WriteExecutiveHomePage, "<TD WIDTH=120><P>&nbsp;</P></TD>\r\n<TD WIDTH=480>\r\n</TD>"},
        {WriteWoodgrainHomePage, "<TD WIDTH=120><P>&nbsp;</P></TD>\r\n<TD WIDTH=480>\r\n</TD>"},
        {WriteGrassHomePage, "<TD WIDTH=145><P>&nbsp;</P></TD>\r\n<TD WIDTH=455>\r\n</TD>"},
    };
    for (const auto& d : designs) {
        HomeFixture f;
        f.site.TickerInclude = QString::fromLatin1(GetParam().value);
        ASSERT_TRUE(d.writer(f.homeBuild()).ok);
        // The row must appear exactly when the case says the switch is on, for each of the three
        // designs.
        EXPECT_EQ(f.page().contains(d.row), GetParam().row) << d.row;
    }
}

// Any non-zero number counts as on, "-1" included. The words true and false are read regardless of
// case, so "FALSE" is off.
INSTANTIATE_TEST_SUITE_P(Values, PictureTickerRow,
                         ::testing::Values(TickerCase{"Zero", "0", false}, TickerCase{"One", "1", true},
                                           TickerCase{"MinusOne", "-1", true}, TickerCase{"TrueWord", "true", true},
                                           TickerCase{"FalseWord", "FALSE", false}),
                         [](const ::testing::TestParamInfo<TickerCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// The title picture of the grass design.

struct TitleCase {
    const char* name;
    int hpTitle;
    const char* superTFile;
    const char* image;   // empty: no picture in the title cell
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class GrassTitlePicture : public ::testing::TestWithParam<TitleCase> {};

TEST_P(GrassTitlePicture, TitleCellCarriesThePictureOfHPTitle)
{
    HomeFixture f;
    f.design.HPTitle = GetParam().hpTitle;
    f.design.SuperTFile = QString::fromLatin1(GetParam().superTFile);
    ASSERT_TRUE(WriteGrassHomePage(f.homeBuild()).ok);
    const QByteArray page = f.page();
    // The title text arrives escaped: the apostrophe as &#39;, the angle brackets as &lt; and
    // &gt;, the ampersand as &amp; and the quotes as &quot;.
    const QByteArray titleCell = "<CENTER><H1><I><FONT COLOR=YELLOW> Sam&#39;s &lt;Pool&gt; &amp; &quot;Co&quot; "
                                 "</FONT></I></H1><P></p>\r\n";
    ASSERT_TRUE(page.contains(titleCell));
    const QByteArray expected = QByteArray(GetParam().image);
    // With no picture expected, the second paragraph follows the title cell directly and no img
    // tag appears anywhere on the page.
    if (expected.isEmpty()) {
        EXPECT_TRUE(page.contains(titleCell + "<P></p>\r\n"));
        EXPECT_FALSE(page.contains("<img src="));
    } else {
        EXPECT_TRUE(page.contains(titleCell + expected + "\r\n<P></p>\r\n")) << page.toStdString();
    }
}

// HPTitle 4 gives pool_one.gif. HPTitle 6 uses SuperTFile as stored, keeping its spaces and
// capitals and escaping a quote as &quot;. Values 7 and 9 put no picture in the title cell.
INSTANTIATE_TEST_SUITE_P(
    Titles, GrassTitlePicture,
    ::testing::Values(TitleCase{"PoolOne", 4, "", "<img src=\"pool_one.gif\">"},
                      TitleCase{"OwnPictureAsStored", 6, "My Title.GIF", "<img src=\"My Title.GIF\">"},
                      TitleCase{"OwnPictureWithQuote", 6, "a\"b.gif", "<img src=\"a&quot;b.gif\">"},
                      TitleCase{"None", 7, "mine.gif", ""}, TitleCase{"AboveSeven", 9, "mine.gif", ""}),
    [](const ::testing::TestParamInfo<TitleCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// The welcome heading of the scheme designs.

struct WelcomeCase {
    const char* name;
    int design;
    const char* leftTitle;
    bool welcome;
};

void PrintTo(const WelcomeCase& c, std::ostream* os) { *os << c.name; }

class SchemeWelcome : public ::testing::TestWithParam<WelcomeCase> {};

TEST_P(SchemeWelcome, HeadingUnlessThePoolPictureCarriesTheTitle)
{
    const WelcomeCase c = GetParam();
    HomeFixture f;
    // Both left title pictures get the same value, so the case holds whichever scheme the design
    // reads.
    f.app.PoolPageLeftTitleGraphic = f.app.NFLPageLeftTitleGraphic = QString::fromLatin1(c.leftTitle);
    ASSERT_TRUE(WriteHomePageDesign(f.homeBuild(), c.design).ok);
    const QByteArray page = f.page();
    EXPECT_EQ(page.contains("Welcome to the Home Page Of"), c.welcome);
    // The picture tag must be there in every case; design 8 closes it with "</BR>" while design 7
    // uses "<BR>".
    EXPECT_TRUE(page.contains("<IMG SRC=\"" + QByteArray(c.leftTitle) + "\">" + (c.design == 8 ? "</BR>" : "<BR>")));
}

// In design 7, pool_one and pool_two pictures suppress the welcome heading in any letter case,
// while other pictures keep it. Design 8 always shows the heading.
INSTANTIATE_TEST_SUITE_P(Pictures, SchemeWelcome,
                         ::testing::Values(WelcomeCase{"PoolOneInCapitals", 7, "POOL_ONE.GIF", false},
                                           WelcomeCase{"PoolTwoMixedCase", 7, "Pool_Two.gif", false},
                                           WelcomeCase{"OtherPicture", 7, "hptitle.gif", true},
                                           WelcomeCase{"NFLDesignAlways", 8, "pool_one.gif", true}),
                         [](const ::testing::TestParamInfo<WelcomeCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Dispatch

struct DispatchCase {
    const char* name;
    int design;
    const char* mark;   // empty: nothing is written
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class HomeDesignDispatch : public ::testing::TestWithParam<DispatchCase> {};

// Numbers outside 4 to 8, such as 0 and 9, still report success but must leave the web folder
// empty, start no report page and not mark the home page. Each other number is recognised by a
// picture that only its design puts on the page; designs 7 and 8 show the fixture's pool and NFL
// backgrounds.
TEST_P(HomeDesignDispatch, NumberRunsItsWriterOrNothing)
{
    HomeFixture f;
    const StoreResult r = WriteHomePageDesign(f.homeBuild(), GetParam().design);
    EXPECT_TRUE(r.ok);
    const QByteArray mark(GetParam().mark);
    if (mark.isEmpty()) {
        EXPECT_TRUE(QDir(f.app.WebPagesPath).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(f.calls.isEmpty());
        EXPECT_FALSE(f.home.homeMarked);
    } else {
        EXPECT_TRUE(f.page().contains(mark));
        EXPECT_TRUE(f.home.homeMarked);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, HomeDesignDispatch,
                         ::testing::Values(DispatchCase{"Zero", 0, ""}, DispatchCase{"Nine", 9, ""},
                                           DispatchCase{"Executive", 4, "execlogo.jpg"},
                                           DispatchCase{"Woodgrain", 5, "woodlogo.jpg"},
                                           DispatchCase{"Grass", 6, "homepge2.jpg"},
                                           DispatchCase{"PoolScheme", 7, "bluerock.jpg"},
                                           DispatchCase{"NFLScheme", 8, "field.jpg"}),
                         [](const ::testing::TestParamInfo<DispatchCase>& i) { return std::string(i.param.name); });

} // namespace

} // namespace classic_home_pages_test_unit
