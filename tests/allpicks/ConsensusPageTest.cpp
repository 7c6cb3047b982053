// consensus.htm: the week's consensus table and the season consensus by team.
#include "AllPicksFixture.h"
#include "ExpectedFiles.h"
#include "allpicks/ConsensusPages.h"

#include <QFile>
#include <gtest/gtest.h>

namespace consensus_page_test_unit {

namespace {

// A three-game week: the home favourite wins, the visiting favourite's game
// has no score, and a game with equal spreads ends tied. Week 2 has one game
// picked but not played.
void ThreeGameWeek(AllPicksFixture& f)
{
    // Week 1 holds three games: in slot 0 team 1 hosts team 2 and wins 24-20 while giving 3.5;
    // slot 1 (3 v 4) is unplayed with spreads of 7 and -7; slot 2 (5 v 6) ends 10-10 with no
    // spreads.
    f.game(1, 0, 1, 2, 24, 20, -3.5f, 3.5f);
    f.game(1, 1, 3, 4, 0, 0, 7, -7);
    f.game(1, 2, 5, 6, 10, 10);
    f.game(2, 0, 2, 1);
    const int a = f.member("Alice");
    const int b = f.member("Bob");
    f.member("Carol");
    const int side = f.member("Sid", true);
    // Pick points go to PointsOn in the season tally. The third member makes no picks.
    f.pick(a, 1, 0, 1, 3);
    f.pick(a, 1, 1, 4, 2);
    f.pick(a, 1, 2, 6, 1);
    f.pick(b, 1, 0, 2, 1);
    f.pick(b, 1, 1, 4, 3);
    f.pick(b, 1, 2, 5, 2);
    f.pick(b, 2, 0, 1, 5);
    for (int g = 0; g < 3; ++g)
        f.pick(side, 1, g, 3, 9);
}

// name chooses the expected file and the test name, while spreads and sort are written into
// SpreadsInUse and WeeklySortOrder.
struct LayoutCase {
    const char* name;
    const char* spreads;
    const char* sort;
};

// This lets gtest print the case name in failure messages instead of the raw struct bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ConsensusPageLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ConsensusPageLayouts, MatchesExpectedPage)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    f.s.SpreadsInUse = GetParam().spreads;
    f.s.WeeklySortOrder = GetParam().sort;
    // With week 2 current and computed, the week table shows week 2 and the season table covers
    // weeks 1 and 2.
    f.s.CurrentWeek = 2;
    const AllPicksChoices ch = f.choices();
    const AllPicksReport r = f.compute(ch, 2);
    // Week 2's table, week 1 and 2 in the season table.
    ASSERT_TRUE(WriteSeasonConsensusPage(f.s, r, ch).ok);
    QFile page(f.folder.path("Webpages/consensus.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // The file name is built from the case, so the Spreads_Wins case compares against
    // consensus-Spreads_Wins.htm.
    ExpectMatchesFile(bytes, QStringLiteral("consensus-") + GetParam().name + QStringLiteral(".htm"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConsensusPageLayouts,
                         ::testing::Values(LayoutCase{"Spreads_Wins", "Yes", "Wins"},
                                           LayoutCase{"Spreads_Points", "Yes", "Points"},
                                           LayoutCase{"NoSpreads_Wins", "No", "Wins"},
                                           LayoutCase{"NoSpreads_Points", "No", "Points"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConsensusPage, WeekTableOfThreeGames)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    f.s.WeeklySortOrder = "Points";
    AllPicksChoices ch = f.choices();
    const AllPicksReport r = f.compute(ch);
    // The page is built in memory through Bytes(), so no file is written; compute defaults to week
    // 1.
    const QByteArray bytes = BuildSeasonConsensusPage(f.s, r, ch).Bytes();
    ExpectMatchesFile(bytes, QStringLiteral("consensus-week1-Spreads_Points.htm"));
}

TEST(ConsensusPage, UntickedGamesLeaveOnlyTheLabelCells)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    AllPicksChoices ch = f.choices();
    // With no game ticked, each row keeps only its label cell: the title spans one column, then
    // seven label rows follow (Favorite, #Picks, Pct, a blank row, Underdog, #Picks, Pct) before
    // the table closes.
    ch.GameTicked.fill(false);
    const AllPicksReport r = f.compute(ch);
    PageWriter page;
    WriteWeekConsensusRows(page, f.s, r, ch, 1);
    const QStringList expected = {
        "<TR BGCOLOR=\"#000000\">",
        "<TD ALIGN=MIDDLE COLSPAN=1><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-1\">&nbsp;Consensus Report "
        "Week 1&nbsp;</FONT></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FF0000\" SIZE=\"-1\"><B>Favorite</B></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FF0000\" SIZE=\"-1\"><B>#Picks:</B></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FF0000\" SIZE=\"-1\"><B>Pct:</B></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-1\">&nbsp;</TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#0000FF\" SIZE=\"-1\"><B>Underdog</B></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#0000FF\" SIZE=\"-1\"><B>#Picks:</B></TD>",
        "</TR>",
        "<TR>",
        "<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#0000FF\" SIZE=\"-1\"><B>Pct:</B></TD>",
        "</TR>",
        "</TABLE><P></p>",
    };
    EXPECT_EQ(page.lines(), expected);
}

TEST(ConsensusPage, SeasonTallyCountsEveryPickAndOnlyScoredRecords)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    // The tally runs through week 2, so the picked but unplayed week-2 game counts as a pick.
    const SeasonConsensusTable t = TallySeasonConsensus(f.s, 2);
    // A team that is absent from the table comes back as a default record, so its counts read as
    // zero instead of failing the lookup.
    auto team = [&](int n) {
        for (const TeamConsensusRecord& r : t)
            if (r.TeamNumber == n)
                return r;
        return TeamConsensusRecord{};
    };
    // Arizona: picked by Alice (week 1) and Bob (week 2, not played yet);
    // Atlanta by Bob in week 1.
    EXPECT_EQ(team(1).TimesPicked, 2);
    EXPECT_EQ(team(1).OpponentPicked, 1);
    // PointsOn 8 is 3 points from week 1 plus 5 from week 2; the difference of 2 picks against 1
    // is written with a sign, a space and the number.
    EXPECT_EQ(team(1).PointsOn, 8);
    EXPECT_EQ(team(1).PickDifferenceText, "+ 1");
    EXPECT_EQ(team(1).PercentDifferenceText, "+ 33.3%");
    // Against the line Arizona won 24-3.5 = 20.5 against 20+3.5 = 23.5: a loss.
    EXPECT_EQ(team(1).Wins, 0);
    EXPECT_EQ(team(1).Losses, 1);
    EXPECT_EQ(team(2).Wins, 1);
    // The tied game is a tie for both; the unplayed one counts for neither.
    EXPECT_EQ(team(5).Ties, 1);
    EXPECT_EQ(team(6).Ties, 1);
    EXPECT_EQ(team(3).Wins + team(3).Losses + team(3).Ties, 0);
    // Baltimore (the side-pool member's pick) nobody picked: the minus forms.
    EXPECT_EQ(team(3).TimesPicked, 0);
    // The "- 2" comes from team 4's two picks in the same week-1 game against none for team 3.
    EXPECT_EQ(team(3).PickDifferenceText, "- 2");
    // Team 7 plays in no game, and a zero difference still takes the minus form, with the percent
    // padded to two whole digits.
    EXPECT_EQ(team(7).PickDifferenceText, "- 0");
    EXPECT_EQ(team(7).PercentDifferenceText, "- 00.0%");
    // Equal differences keep team-number order.
    EXPECT_LT(std::find_if(t.begin(), t.end(), [](const auto& r) { return r.TeamNumber == 7; }),
              std::find_if(t.begin(), t.end(), [](const auto& r) { return r.TeamNumber == 8; }));
}

TEST(ConsensusPage, StraightUpRecordsWithoutSpreads)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    f.s.SpreadsInUse = "No";
    // The tally covers week 1 only and uses no spreads, so team 1's 24-20 win counts straight up
    // even though it lost against the line.
    const SeasonConsensusTable t = TallySeasonConsensus(f.s, 1);
    for (const TeamConsensusRecord& r : t) {
        if (r.TeamNumber == 1)
            EXPECT_EQ(r.Wins, 1);
        if (r.TeamNumber == 2)
            EXPECT_EQ(r.Losses, 1);
    }
}

TEST(ConsensusPage, ClearedLocationsAreLeftOut)
{
    AllPicksFixture f;
    ThreeGameWeek(f);
    // A location made of spaces drops team 9 from the page, while team 10 still appears; each
    // check uses the trimmed built-in text followed by &nbsp;.
    f.s.TeamLocations[9] = "   ";
    const AllPicksChoices ch = f.choices();
    const QString page = QString::fromLatin1(BuildSeasonConsensusPage(f.s, f.compute(ch), ch).Bytes());
    EXPECT_FALSE(page.contains(BuiltInTeamLocation(9).trimmed() + "&nbsp;"));
    EXPECT_TRUE(page.contains(BuiltInTeamLocation(10).trimmed() + "&nbsp;"));
    EXPECT_FALSE(page.contains(">Over&nbsp;"));
    EXPECT_FALSE(page.contains(">Under&nbsp;"));
    EXPECT_EQ(page.count("Copyright &#169 2017<BR>"), 1);
}

} // namespace

} // namespace consensus_page_test_unit
