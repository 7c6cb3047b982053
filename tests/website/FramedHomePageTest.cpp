#include "HomeFixture.h"

#include "website/TreeMenu.h"

#include <gtest/gtest.h>

namespace framed_home_page_test_unit {

namespace {

void ExpectFramedGoldens(const HomeFixture& f, const QString& homePage, const QString& set)
{
    const QString dir = QStringLiteral("website/home/framed-") + set + QLatin1Char('-');
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + homePage), dir + QStringLiteral("frameset.htm"));
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + kFramedMainPage), dir + kFramedMainPage);
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + kFramedTreePage), dir + kFramedTreePage);
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + kTreeMenuFile), dir + kTreeMenuFile);
}

} // namespace

TEST(FramedHomePage, PlainSetMatchesItsGoldens)
{
    HomeFixture f;
    f.everything();
    f.site.TickerInclude = QStringLiteral("0");
    ASSERT_TRUE(CreateFramedHomePage(f.build()).ok);
    ExpectFramedGoldens(f, QStringLiteral("index.htm"), QStringLiteral("plain"));
    EXPECT_TRUE(f.home.homeMarked);
    EXPECT_TRUE(f.calls.contains(QStringLiteral("weekly.htm@5")));
}

// The gate's password names the frameset only; the other three keep their
// names. The redirect is on the tree page alone.
TEST(FramedHomePage, GateSetMatchesItsGoldensAndRedirectsOnlyFromTheTree)
{
    HomeFixture f;
    f.secondSet();
    ASSERT_TRUE(CreateFramedHomePage(f.build()).ok);
    EXPECT_FALSE(f.webFileExists(QStringLiteral("index.htm")));
    ExpectFramedGoldens(f, QStringLiteral("Secret Page.htm"), QStringLiteral("gate"));
    EXPECT_TRUE(f.webText(kFramedTreePage).contains(QLatin1String("mobindex.htm")));
    for (const QString& file : {QStringLiteral("Secret Page.htm"), kFramedMainPage})
        EXPECT_FALSE(f.webText(file).contains(QLatin1String("mobindex.htm"))) << file.toStdString();
    EXPECT_FALSE(f.webText(kFramedMainPage).contains(QLatin1String("<Pool>")));
    EXPECT_FALSE(f.webText(kFramedTreePage).contains(QLatin1String("<Pool>")));
}

// ---------------------------------------------------------------------------
// The ticker switch on the main page: on, the slot stands empty and the bar
// is written once (under the table); off, the bar also stands in the slot;
// a value that is no switch stops the build after the frameset.

namespace {

struct TickerCase {
    const char* name;
    const char* include;
    bool ok;
    int bars;
};
const TickerCase kTickerCases[] = {
    {"Zero", "0", true, 2}, {"One", "1", true, 1}, {"False", "false", true, 2},
    {"MinusOne", "-1", true, 1}, {"Word", "yes", false, 0}, {"Empty", "", false, 0},
};

std::string TickerName(const testing::TestParamInfo<TickerCase>& info)
{
    return info.param.name;
}

class FramedTicker : public testing::TestWithParam<TickerCase> {};

} // namespace

TEST_P(FramedTicker, MainPageFollowsTheTickerSwitch)
{
    const TickerCase& c = GetParam();
    HomeFixture f;
    f.site.TickerInclude = QString::fromLatin1(c.include);
    const StoreResult r = CreateFramedHomePage(f.build());
    ASSERT_EQ(r.ok, c.ok) << r.error.toStdString();
    EXPECT_TRUE(f.webFileExists(QStringLiteral("index.htm")));
    if (!c.ok) {
        EXPECT_TRUE(r.error.contains(QLatin1String("Include"))) << r.error.toStdString();
        EXPECT_FALSE(f.webFileExists(kFramedMainPage));
        EXPECT_FALSE(f.webFileExists(kTreeMenuFile));
        EXPECT_FALSE(f.home.homeMarked);
        return;
    }
    const QString main = f.webText(kFramedMainPage);
    const QString beforeTable = main.left(main.indexOf(QLatin1String("<TABLE")));
    EXPECT_EQ(beforeTable.contains(QLatin1String("hpbar.gif")), c.bars == 2);
    EXPECT_TRUE(main.mid(main.indexOf(QLatin1String("</TR></TABLE>"))).contains(QLatin1String("hpbar.gif")));
}

INSTANTIATE_TEST_SUITE_P(Include, FramedTicker, testing::ValuesIn(kTickerCases), TickerName);

// The main page's title colours and picture by HPTitle.
TEST(FramedHomePage, MainPageTitleByHPTitle)
{
    HomeFixture f;
    f.design.HPTitle = 4;
    ASSERT_TRUE(CreateFramedHomePage(f.build()).ok);
    QString main = f.webText(kFramedMainPage);
    EXPECT_TRUE(main.contains(QLatin1String(".heading { color: red;")));
    EXPECT_TRUE(main.contains(QLatin1String(".headinghl { color: darkred; margin-top: -38px;")));
    EXPECT_TRUE(main.contains(QLatin1String("<img src=\"pool_one.gif\">")));

    f.design.HPTitle = 7;
    ASSERT_TRUE(CreateFramedHomePage(f.build()).ok);
    main = f.webText(kFramedMainPage);
    EXPECT_TRUE(main.contains(QLatin1String(".headinghl { color: #D4AF00; margin-top: -42px;")));
    const qsizetype title = main.indexOf(QLatin1String("class=\"headinghl\""));
    const qsizetype bar = main.indexOf(QLatin1String("<TABLE"));
    EXPECT_FALSE(main.mid(title, bar - title).contains(QLatin1String("<img")));
}

// A failing report page inside the tree leaves the tree data of the last
// build and the markers as they were.
TEST(FramedHomePage, FailingPageKeepsTheOldTreeData)
{
    HomeFixture f;
    f.everything();
    f.touchWebFile(kTreeMenuFile);
    f.failingWriter = QStringLiteral("season.htm");
    EXPECT_FALSE(CreateFramedHomePage(f.build()).ok);
    EXPECT_TRUE(ReadWholeFile(f.app.WebPagesPath + kTreeMenuFile).isEmpty());
    EXPECT_FALSE(f.home.homeMarked);
}

} // namespace framed_home_page_test_unit
