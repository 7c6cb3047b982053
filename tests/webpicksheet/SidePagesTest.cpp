// The pages beside the pick page: the team schedule grid, the handicapper's
// page, the NFL schedule pop-up and the survivor and margin pop-ups.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/PrivateProfile.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/GameFixture.h"
#include "webpicksheet/SidePages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>

namespace side_pages_test_unit {

namespace {

// A small season. Week 1: 1 beats 2 at home 24-10, 4 wins at 3 20-13, 5 and
// 6 tie 17-17, 7 and 8 end 0-0; 9 has a bye. Week 2: 2 hosts 1 (not played),
// 9 beats 3 at home 31-3. Week 5: slot 0 (the week's first game) 10 at 1,
// slot 1 empty, slot 2 holds one team only, slot 3 8 at 5 scored 14-21.
// Week 18 (post-season): 3 at 1, 27-30.
struct SidePagesTest : testing::Test {
    TestProgramFolder folder;
    AppState s;
    WebPicksheetState st;

    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.path("")).mkpath("Webpages");
        LoadAllTeamTexts();
        // Week 10 is current, so the NFL pop-up shades weeks 1 to 9 and leaves weeks 10 to 17
        // plain.
        s.CurrentWeek = 10;
        // Arguments are week, slot, away, home, away score, home score, so team 1 beats 2 at home
        // 24-10.
        Game(1, 0, 2, 1, 10, 24);
        Game(1, 1, 4, 3, 20, 13);
        Game(1, 2, 6, 5, 17, 17);
        Game(1, 3, 8, 7, 0, 0);
        Game(2, 0, 1, 2);
        Game(2, 1, 3, 9, 3, 31);
        Game(5, 0, 10, 1);
        // s.Game counts weeks from 0, so (4, 2) is week 5, slot 2. Only a home team is set, which
        // leaves a one-team slot.
        s.Game(4, 2).HomeTeam = 12;
        Game(5, 3, 8, 5, 14, 21);
        Game(18, 0, 3, 1, 27, 30);
        // SetUp sorts the abbreviations once. A test that reloads the team texts must sort them
        // again.
        st.SortedCityAbbrs = SortCityAbbrs(s.TeamCityAbbrs);
        // Sheet slot 4 is week 5. The handicap golden file and most grid cases are built for this
        // week.
        st.SheetWeekSlot = 4;
    }
    void LoadAllTeamTexts()
    {
        LoadTeamNames(s.IniPath, s);
        LoadTeamLocations(s.IniPath, s);
        LoadTeamNameAbbreviations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
    }
    // Week is counted from 1 here. s.Game and the grid's week slots count from 0, so week 18 is
    // grid slot 17.
    void Game(int week, int slot, int away, int home, int awayScore = 0, int homeScore = 0)
    {
        SetGame(s, week, slot, away, home, awayScore, homeScore);
    }
    // The returned reference is used before the next append, because a later append may move the
    // roster.
    PlayerRecord& AddPlayer(const QString& name)
    {
        PlayerRecord p;
        // The name is padded to kPlayingNameWidth, the way stored names are.
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        s.Players.append(p);
        // PlayerCount is kept equal to the roster size after each add.
        s.PlayerCount = qint16(s.Players.size());
        return s.Players.last();
    }
    // Lines are joined with "\n", so checks such as "\nvar max = 4\n" can match across line ends.
    QString Text(const PageWriter& page) const { return page.lines().join(QStringLiteral("\n")); }
};

// ---- Team schedule grid -------------------------------------------------------

struct GridCell {
    // The name becomes the test name suffix.
    const char* name;
    // sheetWeekSlot picks the weeks the grid covers. team indexes the row directly. weekSlot is a
    // 0-based column.
    int sheetWeekSlot, team, weekSlot;
    // The two scores are seen from the row's team, so an away loser shows its own 10 against 24.
    int opponent, own, other;
    const char* result;
    const char* site;
};

// Each case gets a fresh season from SetUp, because the parameter is mixed into the fixture.
class GridCells : public SidePagesTest, public testing::WithParamInterface<GridCell> {};

TEST_P(GridCells, CellOfTheTeamsWeek)
{
    const GridCell& c = GetParam();
    // The grid is rebuilt for each case, because the covered weeks depend on c.sheetWeekSlot. Slot
    // 18 reaches column 17, but slot 9 does not.
    const TeamScheduleGrid grid = BuildTeamScheduleGrid(s.Schedule, c.sheetWeekSlot);
    const TeamScheduleRecord& row = grid[c.team];
    EXPECT_EQ(row.Opponent[c.weekSlot], c.opponent);
    EXPECT_EQ(row.OwnScore[c.weekSlot], c.own);
    EXPECT_EQ(row.OpponentScore[c.weekSlot], c.other);
    EXPECT_EQ(row.ResultText[c.weekSlot], QString::fromLatin1(c.result));
    EXPECT_EQ(row.SiteText[c.weekSlot], QString::fromLatin1(c.site));
}

// Home cells carry two non-breaking spaces and away cells "@ ". A 0-0 score counts as not played.
// A bye and a one-team slot leave opponent 0 with an empty site. Week 18's 30-27 home win for team
// 1 shows only on the post-season page.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridCells,
    testing::Values(GridCell{"HomeWin", 4, 1, 0, 2, 24, 10, " (W)", "&nbsp;&nbsp;"},
                    GridCell{"AwayLoss", 4, 2, 0, 1, 10, 24, " (L)", "@ "},
                    GridCell{"AwayWin", 4, 4, 0, 3, 20, 13, " (W)", "@ "},
                    GridCell{"Tie", 4, 6, 0, 5, 17, 17, " (T)", "@ "},
                    GridCell{"ZeroZeroIsNotPlayed", 4, 7, 0, 8, 0, 0, "", "&nbsp;&nbsp;"},
                    GridCell{"NotPlayedYet", 4, 2, 1, 1, 0, 0, "", "&nbsp;&nbsp;"},
                    GridCell{"Bye", 4, 9, 0, 0, 0, 0, "", ""},
                    GridCell{"OneTeamSlotIsNoGame", 4, 12, 4, 0, 0, 0, "", ""},
                    GridCell{"PostSeasonPageCountsPlayoffs", 18, 1, 17, 3, 30, 27, " (W)", "&nbsp;&nbsp;"},
                    GridCell{"RegularPageLeavesPlayoffsOut", 9, 1, 17, 0, 0, 0, "", ""}),
    [](const testing::TestParamInfo<GridCell>& info) { return std::string(info.param.name); });

TEST_F(SidePagesTest, GridTotalsCountScoresOfEveryCoveredWeek)
{
    // The stored winner is wrong on purpose: the result comes from the scores.
    s.Game(1, 1).Winner = 2;
    s.Game(1, 1).Loser = 9;
    // At sheet slot 0 the totals still cover all regular weeks. Team 5 is 1-0-1 from week 1's tie
    // and week 5's 21-14 home win.
    const TeamScheduleGrid regular = BuildTeamScheduleGrid(s.Schedule, 0);
    EXPECT_EQ((std::array{regular[1].Wins, regular[1].Losses, regular[1].Ties}), (std::array<quint8, 3>{1, 0, 0}));
    EXPECT_EQ(regular[1].PointsFor, 24);
    EXPECT_EQ(regular[1].PointsAgainst, 10);
    // Team 3 lost 13-20 and 3-31, which gives 0-2 with 16 for and 51 against.
    EXPECT_EQ((std::array{regular[3].Wins, regular[3].Losses}), (std::array<quint8, 2>{0, 2}));
    EXPECT_EQ(regular[3].PointsFor, 16);
    EXPECT_EQ(regular[3].PointsAgainst, 51);
    EXPECT_EQ((std::array{regular[5].Wins, regular[5].Losses, regular[5].Ties}), (std::array<quint8, 3>{1, 0, 1}));
    EXPECT_EQ(regular[6].Ties, 1);
    // Team 7's 0-0 game counts as neither a tie nor a game.
    EXPECT_EQ(regular[7].Ties + regular[7].Wins + regular[7].Losses, 0);
    const TeamScheduleGrid late = BuildTeamScheduleGrid(s.Schedule, 17);
    EXPECT_EQ(late[1].Wins, 2);
    // Slot 17 adds the week-18 30-27 win: 24 + 30 = 54 points and 2 wins.
    EXPECT_EQ(late[1].PointsFor, 54);
    // Rows 33 and 34 stay default-constructed.
    EXPECT_EQ(late[33], TeamScheduleRecord{});
    EXPECT_EQ(late[34], TeamScheduleRecord{});
}

TEST_F(SidePagesTest, GridBeforeAnyScoreHasOpponentsAndNoRecords)
{
    // Every score of every game slot and week slot is zeroed, but the pairings stay.
    for (int g = 0; g < kGameSlots; ++g)
        for (int w = 0; w < kWeekSlots; ++w)
            s.Schedule.at(g, w).HomeScore = s.Schedule.at(g, w).AwayScore = 0;
    const TeamScheduleGrid grid = BuildTeamScheduleGrid(s.Schedule, 4);
    // Rows 1 to 34 get no record and no result text in any grid column. Opponents still fill in,
    // as team 3's week-2 cell shows.
    for (int t = 1; t <= 34; ++t) {
        EXPECT_EQ(grid[t].Wins + grid[t].Losses + grid[t].Ties, 0) << t;
        for (int w = 0; w < kGridWeekSlots; ++w)
            EXPECT_TRUE(grid[t].ResultText[w].isEmpty()) << t << " " << w;
    }
    EXPECT_EQ(grid[3].Opponent[1], 9);
}

// ---- Handicapper's page ---------------------------------------------------------

TEST_F(SidePagesTest, HandicapPageGoldenForWeekFive)
{
    // The page is written to disk at sheet slot 4 and compared byte for byte with the golden file.
    ASSERT_TRUE(WriteHandicapPage(s, st).ok);
    const QByteArray page = ReadWholeFile(s.WebPagesPath + kHandicapPageName);
    ExpectGoldenBytes(page, QStringLiteral("webpicksheet/handicap-week5.htm"));
    // The week's first game has its section though the pick page may leave
    // it out; the empty and the one-team slots have none.
    const QString text = QString::fromLatin1(page);
    // Sections follow the week-5 game slots. Slot 0 (10 at 1) and slot 3 (8 at 5) get one each.
    EXPECT_TRUE(text.contains("<a name='g0'></a>"));
    EXPECT_FALSE(text.contains("<a name='g1'>"));
    EXPECT_FALSE(text.contains("<a name='g2'>"));
    EXPECT_TRUE(text.contains("<a name='g3'></a>"));
    // Weeks without a game of 10 (16), 1 (14), 8 (15) and 5 (15).
    EXPECT_EQ(text.count("<td align=center>Off Date</td>"), 60);
}

TEST_F(SidePagesTest, HandicapPageForAPostSeasonWeekShowsTwentyTwoWeeks)
{
    // Sheet slot 18 is week 19. The week-19 game, 3 beating 4 at home 14-7, gives the golden page
    // a post-season score.
    st.SheetWeekSlot = 18;
    Game(19, 4, 4, 3, 7, 14);
    ASSERT_TRUE(WriteHandicapPage(s, st).ok);
    const QByteArray page = ReadWholeFile(s.WebPagesPath + kHandicapPageName);
    ExpectGoldenBytes(page, QStringLiteral("webpicksheet/handicap-week19.htm"));
    const QString text = QString::fromLatin1(page);
    // Each week row opens with a numbered centred cell. Exactly 22 of them appear, and the last is
    // week 22.
    EXPECT_EQ(text.count(QRegularExpression("<tr><td align=center>\\d+</td>")), 22);
    EXPECT_TRUE(text.contains("<tr><td align=center>22</td>"));
}

TEST_F(SidePagesTest, HandicapTeamNamesFromTheSettingsAreEscaped)
{
    // Raw markup goes into team 10's location. Team 10 plays in week 5's first game, so it appears
    // on the page.
    ASSERT_TRUE(platform::WritePrivateProfileString("Team Location", "10", "<i>Den&", s.IniPath).ok);
    LoadAllTeamTexts();
    // The page is built in memory from a week-5 grid, without writing a file.
    const QString text = Text(BuildHandicapPage(s, st, BuildTeamScheduleGrid(s.Schedule, 4)));
    EXPECT_TRUE(text.contains("&lt;i&gt;Den&amp;"));
    EXPECT_FALSE(text.contains("<i>"));
}

// ---- NFL schedule pop-up ----------------------------------------------------------

TEST_F(SidePagesTest, NflPopupGoldenWithWeeksBeforeTheCurrentShaded)
{
    // The page is written to disk and compared with the week-10 golden file.
    ASSERT_TRUE(createnflpopup(s).ok);
    const QByteArray page = ReadWholeFile(s.WebPagesPath + kNflPopupPageName);
    ExpectGoldenBytes(page, QStringLiteral("webpicksheet/nflpopup-week10.htm"));
    const QString text = QString::fromLatin1(page);
    // 32 teams times weeks 1 to 9 are shaded style2. The 8 remaining regular weeks are style1.
    EXPECT_EQ(text.count("class=\"style2\""), 32 * 9);
    EXPECT_EQ(text.count("class=\"style1\""), 32 * 8);

    // Abbreviations changed in the settings do not reach this page.
    ASSERT_TRUE(platform::WritePrivateProfileString("Team City Abr", "1", "XYZ", s.IniPath).ok);
    LoadAllTeamTexts();
    ASSERT_EQ(s.TeamCityAbbrs[1], "XYZ");
    ASSERT_TRUE(createnflpopup(s).ok);
    // The rewritten file is byte-identical, because this page takes its abbreviations from
    // DefaultTeamCityAbbrs.
    EXPECT_EQ(ReadWholeFile(s.WebPagesPath + kNflPopupPageName), page);
}

TEST_F(SidePagesTest, NflPopupCells)
{
    // Cells of team 1 (home in week 1, away in week 2) and of 6 (a tie away).
    const QVector<PopupWeekCell> one = FillPopupTeamRow(s, 1);
    ASSERT_EQ(one.size(), s.SeasonWeeks);
    const QString two = s.DefaultTeamCityAbbrs[2];
    EXPECT_EQ(one[0].OpponentText, two);
    // The team's own score comes first, so the home winner reads W-24-10.
    EXPECT_EQ(one[0].ResultMark + one[0].ScoreText, "W-24-10");
    EXPECT_EQ(one[1].OpponentText, "@ " + two);
    // Week 2 is scheduled but unscored, so the mark and score are empty.
    EXPECT_EQ(one[1].ResultMark + one[1].ScoreText, "");
    EXPECT_EQ(one[2].OpponentText, "BYE");
    // The post-season never shows: no "BYE" after week 17.
    EXPECT_EQ(one[18].OpponentText, "");
    const QVector<PopupWeekCell> six = FillPopupTeamRow(s, 6);
    EXPECT_EQ(six[0].OpponentText, "@ " + s.DefaultTeamCityAbbrs[5]);
    EXPECT_EQ(six[0].ResultMark + six[0].ScoreText, "T-17-17");
    // A later slot of the same week overwrites the cell.
    Game(3, 7, 6, 11, 3, 6);
    Game(3, 9, 6, 12);
    const QVector<PopupWeekCell> again = FillPopupTeamRow(s, 6);
    EXPECT_EQ(again[2].OpponentText, "@ " + s.DefaultTeamCityAbbrs[12]);
    // Only the slot-9 game shows, and with no score, because the later slot replaced the earlier
    // cell.
    EXPECT_EQ(again[2].ResultMark + again[2].ScoreText, "");
}

TEST_F(SidePagesTest, NflPopupBeforeAnyScheduleIsAllByes)
{
    // With an empty schedule and week 1 current, no week comes before the current one, so nothing
    // is shaded. All 32 × 17 regular cells read BYE.
    s.Schedule = SeasonSchedule{};
    s.CurrentWeek = 1;
    const QString text = Text(BuildNflPopupPage(s));
    EXPECT_EQ(text.count("<td class=\"style1\">BYE<br></td>"), 32 * 17);
    EXPECT_FALSE(text.contains("style2\">"));
}

// ---- Survivor and margin pop-ups --------------------------------------------------

struct PopupCase {
    const char* name;
    // setup changes the fixture before the page is built.
    std::function<void(SidePagesTest&)> setup;
    // check receives the joined page text and the fixture, for expected abbreviations.
    std::function<void(const QString& page, const SidePagesTest&)> check;
};

class PopupCases : public SidePagesTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(PopupCases, Page)
{
    // setup runs first, because a case may reload abbreviations. The sort on the next line then
    // uses the new ones.
    GetParam().setup(*this);
    st.SortedCityAbbrs = SortCityAbbrs(s.TeamCityAbbrs);
    // Every case builds the Survivor pool's pop-up in memory.
    GetParam().check(Text(BuildSidePoolPopup(s, st, PopupPool::Survivor)), *this);
}

// The survarray entry of the roster's first member.
QString FirstEntry(const QString& page)
{
    // The multiline anchors match only a whole survarray[0] line, with an optional carriage
    // return. The capture is its argument list, or an empty string when no line matches.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^survarray\\[0\\] = new survlist\\((.*)\\);\r?$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(page);
    return m.captured(1);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupCases,
    testing::Values(
        PopupCase{"CookieWithNoMemberHasOnlyTheHeader",
                  [](SidePagesTest& t) {
                      // With names option 0, only pool members are listed. Ann is only a margin
                      // member, so no entry is written, though the loop script remains.
                      t.st.PoolNamesOption = 0;
                      t.AddPlayer("Ann").MarginMember = 1;
                  },
                  [](const QString& page, const SidePagesTest&) {
                      EXPECT_FALSE(page.contains("survarray[0]"));
                      EXPECT_TRUE(page.contains("for (var i = 0; i < survarray.length; i++)"));
                      EXPECT_FALSE(page.contains("%3D"));
                  }},
        PopupCase{"CookieShowsMembersOnly",
                  [](SidePagesTest& t) {
                      t.st.PoolNamesOption = 0;
                      t.AddPlayer("Ann");
                      // Only Bob is a survivor member, so he becomes entry 0 and no entry 1
                      // exists.
                      t.AddPlayer("Bob").SurvivorMember = 1;
                  },
                  [](const QString& page, const SidePagesTest&) {
                      EXPECT_TRUE(FirstEntry(page).startsWith("\"Bob\","));
                      EXPECT_FALSE(page.contains("survarray[1]"));
                  }},
        PopupCase{"TeamPickedTwiceIsGreyOnce",
                  [](SidePagesTest& t) {
                      PlayerRecord& p = t.AddPlayer("Ann");
                      // Team 9 picked in slots 0 and 3 is wrapped in the escaped p tag just once.
                      p.SurvivorPick[0] = p.SurvivorPick[3] = 9;
                  },
                  [](const QString& page, const SidePagesTest& t) {
                      const QString entry = FirstEntry(page);
                      EXPECT_EQ(entry.count("\\u003Cp\\u003E"), 1);
                      EXPECT_TRUE(entry.contains("\"\\u003Cp\\u003E" + t.s.TeamCityAbbrs[9] + "\\u003C/p\\u003E\""));
                  }},
        PopupCase{"PostSeasonPickLeavesTheColumnWhite",
                  [](SidePagesTest& t) { t.AddPlayer("Ann").SurvivorPick[17] = 9; },
                  [](const QString& page, const SidePagesTest&) { EXPECT_FALSE(FirstEntry(page).contains("\\u003Cp\\u003E")); }},
        PopupCase{"ChangedAbbreviationStillGreysTheUsedTeam",
                  [](SidePagesTest& t) {
                      // Team 9's abbreviation becomes AAA, and the texts are reloaded.
                      ASSERT_TRUE(platform::WritePrivateProfileString("Team City Abr", "9", "AAA", t.s.IniPath).ok);
                      t.LoadAllTeamTexts();
                      t.AddPlayer("Ann").SurvivorPick[2] = 9;
                  },
                  [](const QString& page, const SidePagesTest&) {
                      // The new abbreviation sorts first and is the used one.
                      EXPECT_TRUE(FirstEntry(page).startsWith("\"Ann\",\"\\u003Cp\\u003EAAA\\u003C/p\\u003E\","));
                  }},
        PopupCase{"ListMaxIsTheRosterPlusOne",
                  [](SidePagesTest& t) {
                      // With names option 1, the whole roster is listed and max is 3 players + 1 =
                      // 4.
                      t.st.PoolNamesOption = 1;
                      t.AddPlayer("Ann");
                      t.AddPlayer("Bob");
                      t.AddPlayer("Cy");
                  },
                  [](const QString& page, const SidePagesTest&) {
                      EXPECT_TRUE(page.contains("\nvar max = 4\n"));
                      // The extra entry at index 3 is a filler with one "-" per team, 32 in all.
                      EXPECT_TRUE(page.contains("survarray[3] = new survlist(\"No Data on File\"" +
                                                QString(",\"-\"").repeated(32) + ");"));
                      // Every roster entry, in the pool or not.
                      EXPECT_TRUE(page.contains("survarray[1] = new survlist(\"Bob\""));
                  }},
        PopupCase{"NamesAreEscapedForHtmlAndScript",
                  [](SidePagesTest& t) {
                      t.st.PoolNamesOption = 0;
                      // These names hold a quote, a backslash and a closing script tag.
                      t.AddPlayer("a\"b\\c</script>").SurvivorMember = 1;
                      t.AddPlayer("<b>x</b>").SurvivorMember = 1;
                  },
                  [](const QString& page, const SidePagesTest&) {
                      EXPECT_TRUE(page.contains("new survlist(\"a\\u0026quot;b\\\\c\\u0026lt;/script\\u0026gt;\","));
                      EXPECT_TRUE(page.contains("new survlist(\"\\u0026lt;b\\u0026gt;x\\u0026lt;/b\\u0026gt;\","));
                      // Only the page's own two script blocks close, so no name added a closing
                      // tag.
                      EXPECT_EQ(page.count("</script>", Qt::CaseInsensitive), 2);   // the two script blocks
                  }}),
    [](const testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

TEST_F(SidePagesTest, PopupPagesWrittenWithTheirTitlesAndPicks)
{
    // Each pool gets a different first-week pick: team 1 for Survivor, 2 for Survivor II, 3 for
    // Margin.
    PlayerRecord& p = AddPlayer("Ann");
    p.SurvivorPick[0] = 1;
    p.Survivor2Pick[0] = 2;
    p.MarginPick[0] = 3;
    ASSERT_TRUE(WriteSurvivorPopups(s, st).ok);
    ASSERT_TRUE(WriteMarginPopup(s, st).ok);
    const struct {
        const char* file;
        const char* title;
        int team;
    } pages[] = {{"spopup.htm", "Survivor Picks", 1}, {"spopup2.htm", "Survivor II Picks", 2}, {"mpopup.htm", "Margin Picks", 3}};
    for (const auto& want : pages) {
        const QString page = QString::fromLatin1(ReadWholeFile(s.WebPagesPath + want.file));
        EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>%1</TITLE>").arg(want.title))) << want.file;
        // Each page shows exactly one greyed pick, its own pool's team, so no pick from another
        // pool leaks into it.
        EXPECT_EQ(FirstEntry(page).count("\\u003Cp\\u003E"), 1) << want.file;
        EXPECT_TRUE(FirstEntry(page).contains("\\u003Cp\\u003E" + s.TeamCityAbbrs[want.team] + "\\u003C/p\\u003E")) << want.file;
    }
}

TEST_F(SidePagesTest, PopupsAreWantedUnderTheirSwitches)
{
    // Nothing is switched on by default, and Survivor2Active alone does not request the pages.
    EXPECT_FALSE(SurvivorPopupsWanted(s));
    s.Survivor2Active = true;
    EXPECT_FALSE(SurvivorPopupsWanted(s));
    s.SurvivorUsePopup = 1;   // the other pool's switch is enough
    EXPECT_TRUE(SurvivorPopupsWanted(s));
    s.MarginUsePopup = 1;
    // The margin pop-up needs both its switch and MarginActive.
    EXPECT_FALSE(MarginPopupWanted(s));
    s.MarginActive = true;
    EXPECT_TRUE(MarginPopupWanted(s));
}

TEST_F(SidePagesTest, AFailedWriteIsReported)
{
    // A folder where the page should be: nothing can replace it.
    ASSERT_TRUE(QDir(s.WebPagesPath).mkpath("spopup2.htm"));
    ASSERT_TRUE(QDir(s.WebPagesPath).mkpath("nflpopup.htm"));
    const StoreResult r = WriteSurvivorPopups(s, st);
    // That single failure is enough to make the whole result fail with a message.
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // The NFL pop-up is blocked the same way and also fails.
    EXPECT_FALSE(createnflpopup(s).ok);
}

} // namespace

} // namespace side_pages_test_unit
