/*
 * Checks the two home-page writers, TopMenu and Tables, against golden pages and against the
 * links, message rows and title pictures their settings call for. Every test builds a fresh
 * HomeFixture and changes its app, site or design fields. It then passes f.build() to a writer and
 * reads the written pages back from the fixture's web folder. Some tests also inspect the
 * fixture's record of page calls and its home marker. The parameterized suites run each check once
 * per design or once per HPTitle case.
 */
#include "HomeFixture.h"

#include "core/TextHelpers.h"
#include "website/TopMenu.h"

#include <gtest/gtest.h>

namespace menu_home_pages_test_unit {

namespace {

using Writer = StoreResult (*)(const SectionBuild&);

// Pairs the writer under test with a name that serves as both the gtest suffix and the golden-file
// prefix.
struct MenuDesign {
    const char* name;
    Writer write;
};
// One suite run per entry; for example "TopMenu" makes the first test read
// "website/home/TopMenu-plain.htm".
const MenuDesign kMenuDesigns[] = {{"TopMenu", WriteTopMenuHomePage}, {"Tables", WriteTablesHomePage}};

// gtest needs the suffix to hold only letters, digits and underscores, which both names do.
std::string DesignName(const testing::TestParamInfo<MenuDesign>& info)
{
    return info.param.name;
}

class MenuHomeDesign : public testing::TestWithParam<MenuDesign> {};

} // namespace

// Both settings sets against their goldens; the plain set builds the whole
// site, the second the gate's page under the trimmed password.
TEST_P(MenuHomeDesign, MatchesItsGoldensOnBothSettingsSets)
{
    // Copied once because both blocks below build their golden paths from it.
    const std::string name = GetParam().name;
    {
        // Each block gets its own fixture, so files from the first build cannot satisfy checks in
        // the second.
        HomeFixture f;
        f.everything();
        // ASSERT stops the test here, so no golden compare runs on a page that was never written.
        ASSERT_TRUE(GetParam().write(f.build()).ok);
        ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + "index.htm"),
                          QString::fromStdString("website/home/" + name + "-plain.htm"));
        // After a good build the home is marked; the failing-page test below expects the opposite.
        EXPECT_TRUE(f.home.homeMarked);
        // The fixture records each page call, and this build must include that exact entry.
        EXPECT_TRUE(f.calls.contains(QStringLiteral("weekly.htm@5")));
    }
    {
        HomeFixture f;
        f.secondSet();
        ASSERT_TRUE(GetParam().write(f.build()).ok);
        // Under the second set no index.htm appears; the home page is "Secret Page.htm" instead.
        EXPECT_FALSE(f.webFileExists(QStringLiteral("index.htm")));
        ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + "Secret Page.htm"),
                          QString::fromStdString("website/home/" + name + "-gate.htm"));
        // The menu links back to the home page by the same name.
        EXPECT_TRUE(f.webText(kTopMenuFile).contains(QLatin1String("Secret Page.htm")));
        // The literal "<Pool>" and "<b>bold" must not reach the page as written, while the mobile
        // index link must be there.
        const QString page = f.webText(QStringLiteral("Secret Page.htm"));
        EXPECT_FALSE(page.contains(QLatin1String("<Pool>")));
        EXPECT_TRUE(page.contains(QLatin1String("mobindex.htm")));
        EXPECT_FALSE(page.contains(QLatin1String("<b>bold")));
    }
}

// A failing report page ends the build before the home page: the page of the
// last build stays as it was and the markers stay.
TEST_P(MenuHomeDesign, FailingPageLeavesTheOldHomePage)
{
    HomeFixture f;
    f.everything();
    // An empty index.htm stands in place beforehand; if it is still empty afterward, the home page
    // was not rewritten.
    f.touchWebFile(QStringLiteral("index.htm"));
    // Names the report page whose write the fixture makes fail.
    f.failingWriter = QStringLiteral("season.htm");
    const StoreResult r = GetParam().write(f.build());
    EXPECT_FALSE(r.ok);
    // The error must name the failing page; the streamed text shows the actual error when the
    // check fails.
    EXPECT_TRUE(r.error.contains(QLatin1String("season.htm"))) << r.error.toStdString();
    EXPECT_TRUE(ReadWholeFile(f.app.WebPagesPath + "index.htm").isEmpty());
    EXPECT_FALSE(f.home.homeMarked);
}

// The home message: a comma splits a line into rows (the second without its
// leading blank), a quoted line stays one row without its quotes, the text
// is escaped. No file: design 1 has no message table, design 2 an empty one.
TEST_P(MenuHomeDesign, HomeMessageGivesOneRowPerField)
{
    HomeFixture f;
    // Trace: "Dues are due, see Bob" gives the rows "Dues are due" and "see Bob". The quoted line
    // stays one row, "Week 3, the big one". "<i>x</i>" becomes "&lt;i&gt;x&lt;/i&gt;".
    f.writeMessage("Dues are due, see Bob\r\n\r\n\"Week 3, the big one\"\r\n<i>x</i>\r\n");
    ASSERT_TRUE(GetParam().write(f.build()).ok);
    const QString page = f.webText(QStringLiteral("index.htm"));
    // Only text after the marker is searched, so the title or menu cannot satisfy the row checks.
    const QString after = page.mid(page.indexOf(QLatin1String("<! message after this>")));
    // Each row is matched with its neighbouring > and <, which pins the cell edges, not just the
    // words.
    for (const char* row : {"Dues are due<", ">see Bob<", ">Week 3, the big one<", ">&lt;i&gt;x&lt;/i&gt;<"})
        EXPECT_TRUE(after.contains(QLatin1String(row))) << row;
    EXPECT_FALSE(after.contains(QLatin1String("> see Bob")));
    EXPECT_FALSE(after.contains(QLatin1String("\"Week 3")));
    // The blank input line must not turn into an empty row in either form.
    EXPECT_FALSE(after.contains(QLatin1String("<tr><td><b><left></td>")));
    EXPECT_FALSE(after.contains(QLatin1String("<font color=black></font>")));

    // No message file is written for this fixture.
    HomeFixture none;
    ASSERT_TRUE(GetParam().write(none.build()).ok);
    const QString bare = none.webText(QStringLiteral("index.htm"));
    if (GetParam().write == WriteTopMenuHomePage) {
        EXPECT_FALSE(bare.contains(QLatin1String("message after this")));
    } else {
        const QString table = bare.mid(bare.indexOf(QLatin1String("<! message after this>")));
        // The Tables design keeps the marker and closes the table right after it, with no rows
        // between.
        EXPECT_TRUE(table.startsWith(QLatin1String("<! message after this>\r\n</table>")));
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, MenuHomeDesign, testing::ValuesIn(kMenuDesigns), DesignName);

// ---------------------------------------------------------------------------
// The title picture and the shadowed title's colours by HPTitle.

namespace {

// One HPTitle setting with the picture tag, heading colour and top margin it must produce.
struct TitleCase {
    const char* name;
    int hpTitle;
    const char* superTFile;
    const char* image;        // the tag expected, "" for none
    const char* headingStyle; // design 1's ".heading" colour rule
    const char* margin;
};
// For example, "OwnAsStored" uses the stored file name with its quotes escaped to &quot;, while
// "None7" shows no picture even though own.gif is set.
const TitleCase kTitleCases[] = {
    {"Stock0", 0, "", "<img src=\"hptitle.gif\">", ".heading { color: black;", "-42px"},
    {"RedStock4", 4, "", "<img src=\"pool_one.gif\">", ".heading { color: red;", "-38px"},
    {"RedStock5", 5, "", "<img src=\"pool_two.gif\">", ".heading { color: red;", "-38px"},
    {"OwnAsStored", 6, "My Title \"1\".GIF", "<img src=\"My Title &quot;1&quot;.GIF\">", ".heading { color: black;",
     "-42px"},
    {"None7", 7, "own.gif", "", ".heading { color: black;", "-42px"},
};

std::string TitleCaseName(const testing::TestParamInfo<TitleCase>& info)
{
    return info.param.name;
}

class TitleGraphicCase : public testing::TestWithParam<TitleCase> {};

} // namespace

TEST_P(TitleGraphicCase, BothMenuDesignsShowThePictureOfHPTitle)
{
    const TitleCase& c = GetParam();
    // Every case runs both designs, so the picture choice must agree between them.
    for (Writer write : {WriteTopMenuHomePage, WriteTablesHomePage}) {
        HomeFixture f;
        f.design.HPTitle = quint8(c.hpTitle);
        f.design.SuperTFile = QString::fromLatin1(c.superTFile);
        ASSERT_TRUE(write(f.build()).ok);
        const QString page = f.webText(QStringLiteral("index.htm"));
        // An empty image string skips the positive check; the absence checks below still apply.
        if (*c.image)
            EXPECT_TRUE(page.contains(QLatin1String(c.image))) << page.toStdString();
        // Every known picture name that is not part of the expected tag must be absent. For
        // RedStock4 "pool_one" is skipped and the other four must be missing; for None7 all five
        // must be missing.
        for (const char* other : {"hptitle", "pool_one", "pool_two", "own.gif", "My Title"})
            if (!QLatin1String(c.image).contains(QLatin1String(other)))
                EXPECT_FALSE(page.contains(QLatin1String(other))) << other;
        // Only design 1 writes the ".heading" rule and the margin, so only it is checked for them.
        if (write == WriteTopMenuHomePage) {
            EXPECT_TRUE(page.contains(QLatin1String(c.headingStyle)));
            EXPECT_TRUE(page.contains(QStringLiteral("margin-top: ") + QLatin1String(c.margin)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HPTitle, TitleGraphicCase, testing::ValuesIn(kTitleCases), TitleCaseName);

// ---------------------------------------------------------------------------
// Design 1's picture links stand whatever the selection; the smart picksheet
// only with UseSmartPicksheet 1.

TEST(TopMenuHomePage, PictureLinksIgnoreTheSelection)
{
    HomeFixture f;
    ASSERT_TRUE(WriteTopMenuHomePage(f.build()).ok);
    const QString page = f.webText(QStringLiteral("index.htm"));
    // All four picture links appear with the fixture's default selection.
    for (const char* link : {"piksheet.htm", "picks.htm", "weekly.htm", "season.htm"})
        EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"%1\">").arg(QLatin1String(link)))) << link;
    EXPECT_FALSE(page.contains(QLatin1String("smartpiksheet.htm")));
    EXPECT_TRUE(page.contains(QLatin1String("src='menu_com.js'")));

    // The same fixture is reused, so the second build overwrites index.htm with the smart link in
    // place.
    f.site.UseSmartPicksheet = 1;
    ASSERT_TRUE(WriteTopMenuHomePage(f.build()).ok);
    EXPECT_TRUE(f.webText(QStringLiteral("index.htm")).contains(QLatin1String("<a href=\"smartpiksheet.htm\">")));
}

// ---------------------------------------------------------------------------
// Design 2's left menu.

namespace {

// Cuts the left menu out of a page: from "<!LEFT COLUMN>" up to the message marker, so links
// elsewhere on the page cannot satisfy menu checks.
QString MenuPart(const QString& page)
{
    const qsizetype from = page.indexOf(QLatin1String("<!LEFT COLUMN>"));
    return page.mid(from, page.indexOf(QLatin1String("<! message after this>")) - from);
}

} // namespace

// Survivor and margin rows follow membership alone, so a pool that is not
// active still gets its row (and no page from this build).
TEST(TablesHomePage, SideRowsFollowMembershipAlone)
{
    HomeFixture f;
    // -1 marks membership; the active flags are set to false so that only membership can produce
    // the rows.
    f.site.HasSurvivorMembers = -1;
    f.site.HasMarginMembers = -1;
    f.app.SurvivorActive = false;
    f.app.MarginActive = false;
    ASSERT_TRUE(WriteTablesHomePage(f.build()).ok);
    const QString menu = MenuPart(f.webText(QStringLiteral("index.htm")));
    EXPECT_TRUE(menu.contains(QLatin1String("<a href=\"survivor.htm\">")));
    EXPECT_TRUE(menu.contains(QLatin1String("<a href=\"margin.htm\">")));
    EXPECT_FALSE(menu.contains(QLatin1String("survivorII.htm")));
    EXPECT_FALSE(menu.contains(QLatin1String("survmargonly.htm")));
    // No survivor page call happens in this build even though its row is in the menu.
    EXPECT_FALSE(f.calls.join(' ').contains(QLatin1String("survivor")));
}

TEST(TablesHomePage, AllSixtyFourBracketPagesInAscendingOrder)
{
    HomeFixture f;
    // The files are made from 64 down, so neither creation order nor name order (bracket10 sorts
    // before bracket2) yields the ascending list.
    for (int n = 64; n >= 1; --n)
        f.touchWebFile(QStringLiteral("bracket%1.htm").arg(n));
    ASSERT_TRUE(WriteTablesHomePage(f.build()).ok);
    const QString menu = MenuPart(f.webText(QStringLiteral("index.htm")));
    // Starting at -1 also catches a missing link, since indexOf then gives -1, which is not
    // greater than -1.
    qsizetype last = -1;
    for (int n = 1; n <= 64; ++n) {
        const qsizetype at = menu.indexOf(QStringLiteral("<a href=\"bracket%1.htm\">").arg(n));
        ASSERT_GT(at, last) << n;
        // The caption must lie within the 200 characters that follow its link.
        EXPECT_TRUE(menu.mid(at, 200).contains(QStringLiteral("<b>Bracket %1</b>").arg(n))) << n;
        last = at;
    }
}

// Rows under conditions other than a tick: the manager's address, the
// conference page by its display choice, the NFL pages always and the super
// standings only when ticked.
TEST(TablesHomePage, ConditionalRows)
{
    HomeFixture f;
    f.app.ConferenceActive = true;
    f.site.HasConferenceMembers = -1;
    // With sort 2 and the default display this gives wconpool.htm; after WhatDisplay becomes "NEW"
    // below, it gives vaskconference.htm.
    f.app.ConferenceSort = 2;
    // Stores the manager's address in the ini file; its quote must come out as &quot; inside the
    // mailto link.
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Applet"), QStringLiteral("mail"),
                                                    QStringLiteral("boss\"@pool.test"), f.app.IniPath)
                    .ok);
    ASSERT_TRUE(WriteTablesHomePage(f.build()).ok);
    QString page = f.webText(QStringLiteral("index.htm"));
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"mailto:boss&quot;@pool.test?subject=Football Pool\">")));
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"wconpool.htm\">")));
    for (const char* nfl : {"nfl.htm", "nflteams.htm", "thisweek.htm", "nflconf.htm", "league.htm", "favund.htm",
                            "nflrank.htm", "points.htm", "power.htm"})
        EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"%1\">").arg(QLatin1String(nfl)))) << nfl;
    // The super standings stay out until NFLPages[5] is set below, and the signup row stays out
    // until its file exists.
    EXPECT_FALSE(page.contains(QLatin1String("super.htm")));
    EXPECT_FALSE(page.contains(QLatin1String("signup2017.htm")));
    EXPECT_TRUE(page.contains(QLatin1String("'StatusBar','toolbar=yes")));

    // Storing an empty value removes the mailto row from the next build.
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Applet"), QStringLiteral("mail"), QString(),
                                                    f.app.IniPath)
                    .ok);
    f.design.WhatDisplay = QStringLiteral("NEW");
    f.design.NFLPages[5] = true;
    // The signup row follows the presence of this file in the web folder.
    f.touchWebFile(QStringLiteral("signup2017.htm"));
    ASSERT_TRUE(WriteTablesHomePage(f.build()).ok);
    page = f.webText(QStringLiteral("index.htm"));
    EXPECT_FALSE(page.contains(QLatin1String("mailto:")));
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"vaskconference.htm\">")));
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"super.htm\">")));
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"signup2017.htm\">")));
}

} // namespace menu_home_pages_test_unit
