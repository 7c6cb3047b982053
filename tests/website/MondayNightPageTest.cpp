// The Monday-night page: the records going into each Monday game, the
// result column and the whole page for both picture choices.
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "website/DesignSettings.h"
#include "website/MondayNightPage.h"
#include "website/SectionLinks.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "platform/PrivateProfile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace monday_night_page_test_unit {

namespace {

void SetGame(SeasonSchedule& s, int week, int slot, int away, int home, int awayScore, int homeScore)
{
    GameRecord& g = s.at(slot, week);
    g.AwayTeam = quint8(away);
    g.HomeTeam = quint8(home);
    g.AwayScore = quint8(awayScore);
    g.HomeScore = quint8(homeScore);
}

// Week slots are 0-based: week slot 1 is week 2.
SeasonSchedule Fixture()
{
    SeasonSchedule s{};
    SetGame(s, 0, 15, 3, 4, 14, 21);     // week 1 Monday: 4 beats 3
    SetGame(s, 1, 0, 6, 5, 7, 10);       // week 2: 5 beats 6 (they meet again in week 5)
    SetGame(s, 1, 15, 7, 8, 20, 20);     // week 2 Monday: a 20 to 20 tie
    SetGame(s, 2, 3, 10, 9, 0, 0);       // week 3: 9's game not yet scored
    SetGame(s, 2, 15, 0, 0, 0, 0);       // week 3: empty Monday slot
    SetGame(s, 3, 15, 200, 4, 3, 0);     // week 4: a team number past the tables, visitor ahead
    SetGame(s, 4, 15, 6, 5, 0, 0);       // week 5 Monday: 6 at 5, not yet played
    SetGame(s, 5, 15, 7, 9, 13, 27);     // week 6 Monday: 7 (one tie) at 9 (one unscored game)
    SetGame(s, 5, 2, 7, 9, 3, 3);        // and the same teams tie earlier in that week: not counted
    SetGame(s, 17, 15, 1, 2, 9, 6);      // week 18 Monday: never shown
    return s;
}

TeamNameTables Teams()
{
    TeamNameTables t;
    t.TeamLocations[0] = "";
    t.TeamCityAbbrs[0] = "";
    for (int i = 1; i < kTeamTextCodes; ++i) {
        t.TeamLocations[i] = QStringLiteral("Town %1").arg(i);
        t.TeamCityAbbrs[i] = QStringLiteral("T%1").arg(i);
    }
    t.TeamLocations[8] = "Fish & <Chips>";
    return t;
}

// A program folder with its web folder, and a state holding the season and
// the team texts above.
struct MondayFolder {
    TestProgramFolder pf;
    AppState s;
    MondayFolder()
    {
        pf.prepare(s);
        QDir(pf.dir.path()).mkdir("Webpages");
        s.Schedule = Fixture();
        static_cast<TeamNameTables&>(s) = Teams();
    }
};

struct Record {
    int hw, hl, ht, aw, al, at;
};
Record Of(const MondayGameRecord& e)
{
    return {e.HomeWins, e.HomeLosses, e.HomeTies, e.AwayWins, e.AwayLosses, e.AwayTies};
}
bool operator==(const Record& a, const Record& b)
{
    return a.hw == b.hw && a.hl == b.hl && a.ht == b.ht && a.aw == b.aw && a.al == b.al && a.at == b.at;
}
void PrintTo(const Record& r, std::ostream* os)
{
    *os << r.hw << "-" << r.hl << "-" << r.ht << " / " << r.aw << "-" << r.al << "-" << r.at;
}

TEST(MondayNightRecords, OnlyWeeksBeforeTheMondayWeek)
{
    const MondayGames games = BuildMondayGames(Fixture());
    EXPECT_EQ(Of(games[0]), (Record{0, 0, 0, 0, 0, 0}));   // week 1: always zeros
    EXPECT_EQ(games[0].HomeTeam, 4);
    EXPECT_EQ(Of(games[1]), (Record{0, 0, 0, 0, 0, 0}));   // week 2: nobody of 7, 8 played in week 1
    EXPECT_EQ(Of(games[3]), (Record{1, 0, 0, 0, 0, 0}));   // week 4: 4 won week 1
    // Week 5: 5 and 6 met in week 2; the game counts for both.
    EXPECT_EQ(Of(games[4]), (Record{1, 0, 0, 0, 1, 0}));
    // Week 6: 7's tie counts; 9's unscored game and the same week's tie do not.
    EXPECT_EQ(Of(games[5]), (Record{0, 0, 0, 0, 0, 1}));
    for (int i = 1; i < kMondayEntries; ++i) {
        EXPECT_EQ(games[i].Week, i);
        EXPECT_EQ(games[i].GameSlot, kMondayGameSlot);
    }
    EXPECT_EQ(games[17].HomeTeam, 2);   // filled, never written
}

TEST(MondayNightRecords, NoScoresAtAll)
{
    SeasonSchedule s{};
    for (int w = 0; w < kWeekSlots; ++w)
        for (int g = 0; g < kGameSlots; ++g)
            SetGame(s, w, g, g + 1, g + 17 > 32 ? 1 : g + 17, 0, 0);
    const MondayGames games = BuildMondayGames(s);
    for (const MondayGameRecord& e : games)
        EXPECT_EQ(Of(e), (Record{0, 0, 0, 0, 0, 0}));
    PageWriter page;
    for (int i = 0; i < kMondayPageRows; ++i)
        WriteMondayNightRow(page, games, i, Teams());
    EXPECT_EQ(page.lines().filter("Stay Tuned !").size(), kMondayPageRows);
    EXPECT_EQ(page.lines().filter("0 - 0 - 0").size(), 2 * kMondayPageRows);
}

TEST(MondayNightRow, ResultColumn)
{
    const MondayGames games = BuildMondayGames(Fixture());
    const TeamNameTables teams = Teams();
    auto resultOf = [&](int i) {
        PageWriter page;
        WriteMondayNightRow(page, games, i, teams);
        return page.lines().at(9);
    };
    const QString cell = "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-2\">";
    EXPECT_EQ(resultOf(0), cell + "T4 21  T3 14</TD>");    // home ahead: home first
    EXPECT_EQ(resultOf(1), cell + "T7 20  T8 20</TD>");    // tie: visitor first
    EXPECT_EQ(resultOf(2), cell + "Stay Tuned !</TD>");    // empty slot
    EXPECT_EQ(resultOf(3), cell + " 3  T4 0</TD>");        // team 200 prints as team 0
    EXPECT_EQ(resultOf(5), cell + "T9 27  T7 13</TD>");
    PageWriter page;
    WriteMondayNightRow(page, games, 1, teams);
    EXPECT_EQ(page.lines().at(2), cell + "&nbsp;Week 2</TD>");
    EXPECT_EQ(page.lines().at(6), cell + "Fish &amp; &lt;Chips&gt;</TD>");
}

class MondayNightPageFile : public ::testing::TestWithParam<int> {};

TEST_P(MondayNightPageFile, MatchesExpectedPage)
{
    MondayFolder folder;
    TestProgramFolder& pf = folder.pf;
    AppState& s = folder.s;
    s.NFLPageBackgroundGraphic = "field.gif";
    s.NFLPageBackgroundColor = "#004000";
    s.NFLPageTitleColor = "#FFFF00";
    s.PoolTitle = "Bob's <Pool> & Co";
    s.TopMenuOnAllPages = 1;
    const int mnGraphic = GetParam();
    ASSERT_TRUE(WriteMondayNightPage(s, 1, mnGraphic).ok);
    const QByteArray bytes = ReadWholeFile(pf.path("Webpages/mnf.htm"));
    ExpectGoldenBytes(bytes, QStringLiteral("website/mnf_graphic%1.htm").arg(mnGraphic));
    EXPECT_EQ(bytes.contains("mnf_logo.gif"), mnGraphic == 0);
    EXPECT_EQ(bytes.count("&nbsp;Week "), kMondayPageRows);
    EXPECT_TRUE(bytes.contains("Bob&#39;s &lt;Pool&gt; &amp; Co </FONT></STRONG></CENTER>") ||
                bytes.contains("Bob&#x27;s &lt;Pool&gt; &amp; Co </FONT></STRONG></CENTER>"));
}
INSTANTIATE_TEST_SUITE_P(Site, MondayNightPageFile, ::testing::Values(0, 1),
                         [](const auto& info) { return "MNGraphic" + std::to_string(info.param); });

TEST(CardsPage, WrittenWholeWithItsApplet)
{
    TestProgramFolder pf;
    AppState s;
    pf.prepare(s);
    s.PoolTitle = "<b>Pool</b>";
    ASSERT_TRUE(WriteCardsPage(s, 0).ok);
    const QByteArray bytes = ReadWholeFile(pf.path("cards.htm"));   // no "Webpages": program folder
    EXPECT_TRUE(bytes.contains("THE POOL GAME ROOM"));
    EXPECT_TRUE(bytes.contains("ARCHIVE=\"gamble.jar\" CODE=\"VPBJApplet.class\" WIDTH=302 HEIGHT=302"));
    EXPECT_TRUE(bytes.contains("Tired Of Football? <P> Sit Down And Take a Break!"));
    EXPECT_FALSE(bytes.contains("Page-Enter"));
    EXPECT_FALSE(bytes.contains("<b>Pool</b>"));
}

} // namespace

// The site page table writes the page with the picture chosen in the design
// settings, so the manager's button and the site build give the same page.
TEST(MondayNightPageFile, SitePageTableUsesTheStoredPicture)
{
    MondayFolder folder;
    TestProgramFolder& pf = folder.pf;
    AppState& s = folder.s;
    for (const char* graphic : {"0", "1"}) {
        SCOPED_TRACE(graphic);
        platform::WritePrivateProfileString(QStringLiteral("WebPages"), QStringLiteral("MNGraphic"),
                                            QString::fromLatin1(graphic), s.IniPath);
        ASSERT_TRUE(StandardSitePages().WriteSilently(kMondayNightPageFile, s).ok);
        EXPECT_EQ(ReadWholeFile(pf.path("Webpages/mnf.htm")).contains("mnf_logo.gif"), graphic[0] == '0');
    }
}

// The site build writes the page with the picture and the transition chosen
// in the build dialog, which the manager holds, not with those the settings
// file held before.
TEST(MondayNightPageFile, SiteBuildFollowsTheDesignAsHeld)
{
    MondayFolder folder;
    TestProgramFolder& pf = folder.pf;
    AppState& s = folder.s;
    platform::WritePrivateProfileString(QStringLiteral("WebPages"), QStringLiteral("MNGraphic"), QStringLiteral("0"),
                                        s.IniPath);
    platform::WritePrivateProfileString(QStringLiteral("WebPages"), QStringLiteral("MNFTrans"), QStringLiteral("0"),
                                        s.IniPath);
    SiteBuildState site;
    DesignSettings design;
    SectionProgress progress;
    const SitePageTable table = StandardSitePages();
    struct Case {
        int graphic, transition;
        bool logo;
        const char* transitionLine;
    } cases[] = {
        {1, 1, false, "BlendTrans(Duration = 4)"},
        {0, 5, true, "RevealTrans(Duration=4,Transition=3)"},
    };
    for (const Case& c : cases) {
        design.MNGraphic = quint8(c.graphic);
        design.MNFTrans = quint8(c.transition);
        const SectionBuild b{s, site, design, table, progress};
        ASSERT_TRUE(MakeSectionPage(b, SectionRowOf(SectionPage::MondayNight)).ok);
        const QByteArray page = ReadWholeFile(pf.path("Webpages/mnf.htm"));
        EXPECT_EQ(page.contains("mnf_logo.gif"), c.logo) << c.graphic;
        EXPECT_TRUE(page.contains(c.transitionLine)) << c.transition;
    }
}

} // namespace monday_night_page_test_unit
