// The conference pool's standings: tallies, conference sums, the layouts,
// their sorts and the individual leaders, on the small fixture.
#include "sidepools/conference/ConferenceFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace conference_standings_test_unit {

namespace {

// ---------------------------------------------------------------------------
// Layout table

struct LayoutCase {
    // Each case gives the weekly sort text, the sort number from 0 to 3 (season totals, season
    // averages, week totals, week averages), and the layout expected.
    const char* name;
    const char* weeklySort;
    int sort;
    int layout;
};

class ConferenceLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ConferenceLayoutTable, ChoosesTheLayout)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(ChooseConferenceLayout(QString::fromLatin1(c.weeklySort), c.sort), c.layout);
}

// "Points" gives layouts 1, 2, 5 and 6. "WinPct" uses 4 for both season sorts and 8 for both week
// sorts. "Wins" shares 4 and 8 with it for averages. A sort outside 0 to 3 gives 0.
const LayoutCase kLayoutCases[] = {
    {"PointsSeasonTotals", "Points", 0, 1},    {"PointsSeasonAverages", "Points", 1, 2},
    {"PointsWeekTotals", "Points", 2, 5},      {"PointsWeekAverages", "Points", 3, 6},
    {"WinPctSeasonTotals", "WinPct", 0, 4},    {"WinPctSeasonAverages", "WinPct", 1, 4},
    {"WinPctWeekTotals", "WinPct", 2, 8},      {"WinPctWeekAverages", "WinPct", 3, 8},
    {"WinsSeasonTotals", "Wins", 0, 3},        {"WinsSeasonAverages", "Wins", 1, 4},
    {"WinsWeekTotals", "Wins", 2, 7},          {"WinsWeekAverages", "Wins", 3, 8},
    {"OtherOrderCountsAsWins", "wins", 0, 3},  {"SortAboveRangeChoosesNone", "Points", 4, 0},
    {"NegativeSortChoosesNone", "Wins", -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConferenceLayoutTable, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------

class ConferenceStandingsTest : public ::testing::Test, public ConferenceFixture {};

// Ann's season figures add weeks 1 and 2: 3 + 1 = 4 wins, 15 + 5 = 20 points, and tiebreaker
// errors 0 + 2 = 2. The week figures are week 2 alone.
TEST_F(ConferenceStandingsTest, MemberTalliesFollowTheEngineWeekByWeek)
{
    join(ann, {0});
    const ConferencePoolStandings st = weekChange(2, 0);
    const ConferenceMemberRow& a = row(st, ann);
    EXPECT_EQ(a.SeasonWins, 4);
    EXPECT_EQ(a.SeasonLosses, 0);
    EXPECT_FLOAT_EQ(a.SeasonPoints, 20);
    EXPECT_FLOAT_EQ(a.SeasonTiebreakerTotal, 2);   // 0 in week 1, 2 in week 2
    EXPECT_EQ(a.WeekWins, 1);
    EXPECT_FLOAT_EQ(a.WeekPoints, 5);
    EXPECT_EQ(a.TiebreakerGuess, 36);
    EXPECT_EQ(a.WeekTiebreakerError, 2);
    // The Monday target is week 2's Monday total, 20 + 14 = 34.
    EXPECT_EQ(st.MondayTargetShown, 34);
    // Cy picked nothing in week 2: no guess, no error that week.
    const ConferenceMemberRow& c = row(st, cy);
    EXPECT_EQ(c.TiebreakerGuess, 0);
    EXPECT_EQ(c.WeekTiebreakerError, 0);
    EXPECT_FLOAT_EQ(c.SeasonTiebreakerTotal, 5);
    // A survivor-only member has no figures.
    EXPECT_EQ(row(st, eve).SeasonWins, 0);
    // The spare row stays zero at the end.
    ASSERT_EQ(st.Members.size(), s.Players.size() + 1);
    EXPECT_EQ(st.Members.last().PlayerIndex, 0);
    EXPECT_EQ(st.Members.last().SeasonWins, 0);
}

// Ann picked over and Bob under on a game whose result is over. Only the lower-case "playing"
// counts these picks: Ann's 3 wins become 4 and Bob's 1 loss becomes 2. "4" and "Playing" leave
// both as they were.
TEST_F(ConferenceStandingsTest, OverUnderCountsOnlyWhilePlaying)
{
    s.Game(0, 0).OverUnderWinner = 'O';
    s.Game(0, 0).OverUnderLoser = 'U';
    s.Players[ann].OverUnderPicks[0][0] = 'O';
    s.Players[bob].OverUnderPicks[0][0] = 'U';
    for (const auto& [setting, annWins, bobLosses] :
         {std::tuple{"playing", 4, 2}, std::tuple{"4", 3, 1}, std::tuple{"Playing", 3, 1}}) {
        const ConferencePoolStandings st = RecomputeConferenceStandings(s.Schedule, s.Players,
                                                                    rules(QString::fromLatin1(setting)), 1, 0, 0);
        EXPECT_EQ(row(st, ann).WeekWins, annWins) << setting;
        EXPECT_EQ(row(st, bob).WeekLosses, bobLosses) << setting;
    }
}

// Bob counts in full in both conferences. Conference 0 is Ann and Bob, with 15 + 10 = 25 points
// and 3 + 2 = 5 wins. Conference 1 is Bob, Cy and Eve, with 10 + 5 + 0 = 15 points, 2 + 1 = 3
// wins, 1 + 2 = 3 losses and tiebreaker errors 5 + 5 = 10.
TEST_F(ConferenceStandingsTest, MemberInTwoConferencesCountsInFullInEach)
{
    join(ann, {0});
    join(bob, {0, 1});
    join(cy, {1});
    join(eve, {1});
    const ConferencePoolStandings st = weekChange(1, 0);   // layout 1
    ASSERT_EQ(st.Layout, 1);
    const ConferenceRow& a = conference(st, 0);
    const ConferenceRow& b = conference(st, 1);
    EXPECT_EQ(a.MemberCount, 2);
    EXPECT_FLOAT_EQ(a.SeasonPoints, 25);
    EXPECT_FLOAT_EQ(a.SeasonWins, 5);
    EXPECT_EQ(b.MemberCount, 3);   // the survivor-only member counts
    EXPECT_FLOAT_EQ(b.SeasonPoints, 15);
    EXPECT_FLOAT_EQ(b.SeasonWins, 3);
    EXPECT_FLOAT_EQ(b.SeasonLosses, 3);
    EXPECT_FLOAT_EQ(b.SeasonTiebreaker, 10);
    EXPECT_TRUE(row(st, eve).InConference);
    EXPECT_FALSE(row(st, dee).InConference);
    // Conference 0 comes first on its 25 points against 15.
    EXPECT_EQ(conferenceOrder(st), (QVector<int>{0, 1}));
}

// Conference 2 has Ann, Bob and Cy; conference 0 has Cy and Dee, with (5 + 0) / 2 = 2.5.
TEST_F(ConferenceStandingsTest, AveragingLayoutDividesWinsAndPointsButNotLossesOrTies)
{
    join(ann, {2});
    join(bob, {2});
    join(cy, {2, 0});
    join(dee, {0});
    const ConferencePoolStandings st = weekChange(1, 1);   // "Points", season averages: layout 2
    ASSERT_EQ(st.Layout, 2);
    const ConferenceRow& big = conference(st, 2);
    EXPECT_FLOAT_EQ(big.SeasonRating, 10);            // 30 points over 3 members
    EXPECT_FLOAT_EQ(big.SeasonWins, 2);               // (3 + 2 + 1) / 3
    EXPECT_FLOAT_EQ(big.SeasonLosses, 3);             // a total
    EXPECT_FLOAT_EQ(big.WeekRating, 10);
    EXPECT_FLOAT_EQ(conference(st, 0).SeasonRating, 2.5f);
    // The empty conferences keep zeros, never infinities or NaN, and sort behind.
    for (const ConferenceRow& c : st.Conferences) {
        EXPECT_TRUE(std::isfinite(c.SeasonWins) && std::isfinite(c.SeasonRating)) << c.ConferenceNumber;
        EXPECT_TRUE(std::isfinite(c.WeekWins) && std::isfinite(c.WeekRating)) << c.ConferenceNumber;
    }
    // Sorted by rating: conference 2 at 10, then conference 0 at 2.5, then the inactive conference
    // 1.
    EXPECT_EQ(st.Conferences[0].ConferenceNumber, 2);
    EXPECT_EQ(st.Conferences[1].ConferenceNumber, 0);
    EXPECT_EQ(st.Conferences[2].ConferenceNumber, 1);   // inactive rows keep their order behind
    // Members are never averaged.
    EXPECT_FLOAT_EQ(row(st, ann).SeasonPoints, 15);
}

struct TiebreakerCase {
    const char* name;
    const char* weeklySort;
    int sort;
    float seasonTb;
    float weekTb;
};

class ConferenceTiebreakerFigures : public ::testing::TestWithParam<TiebreakerCase>, public ConferenceFixture {};

// Ann and Bob in conference 0 at week 2 give season errors 0 + 5 + 2 + 3 = 10 and week errors 2 +
// 3 = 5. The averages over two members are 5 and 2.5.
TEST_P(ConferenceTiebreakerFigures, TotalsOrAveragesFollowTheSort)
{
    const TiebreakerCase& c = GetParam();
    s.WeeklySortOrder = QString::fromLatin1(c.weeklySort);
    join(ann, {0});
    join(bob, {0});   // errors 0 and 5 in week 1, 2 and 3 in week 2
    const ConferencePoolStandings st = weekChange(2, c.sort);
    EXPECT_FLOAT_EQ(conference(st, 0).SeasonTiebreaker, c.seasonTb);
    EXPECT_FLOAT_EQ(conference(st, 0).WeekTiebreaker, c.weekTb);
}

// The sort number, not the layout, decides totals against averages: WinPct sorts 0 and 1 share
// layout 4, yet give 10 and 5.
const TiebreakerCase kTiebreakerCases[] = {
    {"SeasonTotals", "Points", 0, 10, 5},
    {"SeasonAverages", "Points", 1, 5, 2.5f},
    {"WeekTotals", "Points", 2, 10, 5},
    {"WeekAverages", "Points", 3, 5, 2.5f},
    {"WinPctSeasonTotalsStayTotals", "WinPct", 0, 10, 5},
    {"WinPctWeekTotalsStayTotals", "WinPct", 2, 10, 5},
    {"WinPctAverages", "WinPct", 1, 5, 2.5f},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConferenceTiebreakerFigures, ::testing::ValuesIn(kTiebreakerCases),
                         [](const ::testing::TestParamInfo<TiebreakerCase>& i) { return std::string(i.param.name); });

// Ann's conference 3 leads Dee's conference 0 on 15 points to 0. All kConferenceCount rows are
// kept, with the inactive ones behind in number order.
TEST_F(ConferenceStandingsTest, InactiveConferenceTakesPartInTheSortsButHasNoMembers)
{
    join(dee, {0});
    join(ann, {3});
    const ConferencePoolStandings st = weekChange(1, 0);
    EXPECT_EQ(conferenceOrder(st), (QVector<int>{3, 0}));
    ASSERT_EQ(st.Conferences.size(), kConferenceCount);
    EXPECT_EQ(st.Conferences[1].ConferenceNumber, 1);   // inactive rows keep number order
    EXPECT_FALSE(conference(st, 1).isActive());
    EXPECT_TRUE(MembersOfConference(st, s.Players, 1).isEmpty());
}

// The bust only takes effect once every game of the week has a score.
TEST_F(ConferenceStandingsTest, BustMovesOverGuessersBackOnlyOnceTheWeekIsComplete)
{
    s.MondayBustIfOver = QStringLiteral("Yes");
    join(ann, {0});
    join(bob, {0});
    // Week 2, "Points", week totals: layout 5. Ann and Bob both have 5 points;
    // Ann's guess 36 is 2 over the 34, Bob's 31 is 3 under.
    ConferencePoolStandings st = weekChange(2, 2);
    ASSERT_EQ(st.Layout, 5);
    EXPECT_EQ(order(st).mid(0, 2), (QVector<int>{ann, bob}));
    EXPECT_TRUE(row(st, ann).IsLeader);
    EXPECT_FALSE(row(st, bob).IsLeader);
    EXPECT_FALSE(row(st, ann).Bust);

    // After the score, week 2 is complete, so Ann's over-guess busts her behind Bob. Bob then
    // becomes the leader.
    score(s.Game(1, 1), 14, 7);   // the last game of week 2 gets its score
    st = weekChange(2, 2);
    EXPECT_EQ(order(st).mid(0, 2), (QVector<int>{bob, ann}));
    EXPECT_TRUE(row(st, ann).Bust);
    EXPECT_TRUE(row(st, bob).IsLeader);
    EXPECT_FALSE(row(st, ann).IsLeader);

    // With the bust rule back off, Ann returns to first on her smaller error, 2 against 3.
    s.MondayBustIfOver = QStringLiteral("No");
    st = weekChange(2, 2);
    EXPECT_EQ(order(st).mid(0, 2), (QVector<int>{ann, bob}));
}

// Ann and Cy are level on points and tiebreaker and sit in different conferences, so both are
// marked leaders. Bob is not.
TEST_F(ConferenceStandingsTest, TwoMembersTiedAtTheTopAreBothLeaders)
{
    // Cy takes Ann's picks and guess: equal points and tiebreaker totals.
    s.Players[cy].Picks = s.Players[ann].Picks;
    s.Players[cy].Points = s.Players[ann].Points;
    s.Players[cy].Tiebreaker = s.Players[ann].Tiebreaker;
    join(ann, {0});
    join(cy, {1});
    join(bob, {1});
    const ConferencePoolStandings st = weekChange(1, 0);   // "Points", first tiebreaker "MonGame"
    EXPECT_EQ(order(st).mid(0, 3), (QVector<int>{ann, cy, bob}));
    EXPECT_TRUE(row(st, ann).IsLeader);
    EXPECT_TRUE(row(st, cy).IsLeader);
    EXPECT_FALSE(row(st, bob).IsLeader);
}

// Ann is first overall but in no conference, so she is not a leader; the lead goes to Bob, on 10
// points against Cy's 5. With no memberships left, no row is a leader.
TEST_F(ConferenceStandingsTest, LeadersSkipMembersOfNoConference)
{
    join(bob, {0});
    join(cy, {0});
    const ConferencePoolStandings st = weekChange(1, 0);
    EXPECT_EQ(order(st).first(), ann);   // best, but in no conference
    EXPECT_FALSE(row(st, ann).IsLeader);
    EXPECT_TRUE(row(st, bob).IsLeader);
    EXPECT_FALSE(row(st, cy).IsLeader);

    s.Players[bob].ConferenceMember[0] = 0;
    s.Players[cy].ConferenceMember[0] = 0;
    const ConferencePoolStandings none = weekChange(1, 0);
    for (const ConferenceMemberRow& m : none.Members)
        EXPECT_FALSE(m.IsLeader);
}

TEST_F(ConferenceStandingsTest, WinsLayoutRanksByWinsThenTiebreakerTotal)
{
    s.WeeklySortOrder = QStringLiteral("Wins");
    // Bob and Cy: Bob 2 wins; make Cy 2 wins with a better guess.
    s.Players[cy].Picks[0][0] = 1;
    s.Players[cy].Tiebreaker[0] = 44;   // error 1 against Bob's 5
    join(bob, {0});
    join(cy, {0});
    const ConferencePoolStandings st = weekChange(1, 0);
    ASSERT_EQ(st.Layout, 3);
    EXPECT_EQ(order(st).mid(0, 3), (QVector<int>{ann, cy, bob}));
    // 2 wins in 3 games is stored as the percentage 200 / 3, about 66.67.
    EXPECT_FLOAT_EQ(row(st, cy).SeasonWinPct, 200.0f / 3);
    EXPECT_TRUE(row(st, cy).IsLeader);
    EXPECT_FALSE(row(st, bob).IsLeader);
}

// Lowering the active count from 6 to 4 clears every membership numbered 4 or above in the player
// records, Bob's included. Raising the count again does not bring them back.
TEST_F(ConferenceStandingsTest, PruningAfterLoweringTheCountDropsTheCutOffMemberships)
{
    join(ann, {0, 4, 5});
    join(bob, {5});
    weekChange(1, 0, 6);
    EXPECT_EQ(s.Players[ann].ConferenceMember[5], 1);
    const ConferencePoolStandings st = weekChange(1, 0, 4);
    EXPECT_EQ(s.Players[ann].ConferenceMember[0], 1);
    EXPECT_EQ(s.Players[ann].ConferenceMember[4], 0);
    EXPECT_EQ(s.Players[ann].ConferenceMember[5], 0);
    EXPECT_EQ(s.Players[bob].ConferenceMember[5], 0);
    EXPECT_EQ(conferenceOrder(st), (QVector<int>{0}));
    // Raising the count again brings the conferences back without members.
    const ConferencePoolStandings again = weekChange(1, 0, 6);
    EXPECT_FALSE(conference(again, 4).isActive());
    EXPECT_FALSE(conference(again, 5).isActive());
}

TEST_F(ConferenceStandingsTest, StartWeekAfterTheWeekShownLeavesSeasonFiguresZero)
{
    join(ann, {0});
    // The start argument 3 lies after week 1, so no week counts towards the season; week 1's own
    // figures still appear.
    const ConferencePoolStandings st = weekChange(1, 0, 4, 3);
    const ConferenceMemberRow& a = row(st, ann);
    EXPECT_EQ(a.SeasonWins, 0);
    EXPECT_FLOAT_EQ(a.SeasonPoints, 0);
    EXPECT_FLOAT_EQ(a.SeasonTiebreakerTotal, 0);
    EXPECT_EQ(a.WeekWins, 3);   // the week still counts
    EXPECT_FLOAT_EQ(conference(st, 0).SeasonPoints, 0);

    // Start at week 2: only week 2 in the season.
    const ConferencePoolStandings later = weekChange(2, 0, 4, 1);
    // Start 1 with week 2 counts week 2 alone, which gives Ann 1 season win.
    EXPECT_EQ(row(later, ann).SeasonWins, 1);
}

// At week 2 with Ann and Bob in conference 0, layout 1 shows season points 20 + 15 = 35.0, record
// 7 - 1 - 0 and tiebreaker 10. It then shows the week's 10.0, 2 - 0 - 0 and 5.
TEST_F(ConferenceStandingsTest, ValueTextsPerLayout)
{
    join(ann, {0});
    join(bob, {0});
    struct Case {
        int sort;
        const char* weeklySort;
        QStringList conference;
        QStringList member;   // Ann's
    };
    // Layout 2 halves the conference figures: 35 / 2 = 17.50 and 7 / 2 = 3.50. The Wins layout
    // shows 7 of 8 as 87.50. The WinPct week layout shows the week before the season.
    const Case cases[] = {
        {0, "Points", {"35.0", "7 - 1 - 0", "10", "10.0", "2 - 0 - 0", "5"}, {"20.0", "4 - 0 - 0", "2", "5.0", "1 - 0 - 0", "2"}},
        {1, "Points", {"17.50", "3.50", "5.00", "5.00", "1.00", "2.50"}, {"20.0", "4 - 0 - 0", "2", "5.0", "1 - 0 - 0", "2"}},
        {0, "Wins", {"7 - 1 - 0", "87.50", "10", "2 - 0 - 0", "100.00", "5"}, {"4 - 0 - 0", "100.00", "2", "1 - 0 - 0", "100.00", "2"}},
        {2, "WinPct", {"100.00", "2 - 0 - 0", "5.00", "87.50", "7 - 1 - 0", "10.00"}, {"100.00", "1 - 0 - 0", "2", "100.00", "4 - 0 - 0", "2"}},
    };
    for (const Case& c : cases) {
        s.WeeklySortOrder = QString::fromLatin1(c.weeklySort);
        const ConferencePoolStandings st = weekChange(2, c.sort);
        EXPECT_EQ(ConferenceValues(conference(st, 0), st.Layout, true), c.conference) << st.Layout;
        EXPECT_EQ(MemberValues(row(st, ann), st.Layout, true), c.member) << st.Layout;
        // With the tiebreaker off, the two tiebreaker positions, 2 and 5, read N/A.
        const QStringList off = ConferenceValues(conference(st, 0), st.Layout, false);
        EXPECT_EQ(off[2], "N/A");
        EXPECT_EQ(off[5], "N/A");
    }
}

} // namespace

} // namespace conference_standings_test_unit
