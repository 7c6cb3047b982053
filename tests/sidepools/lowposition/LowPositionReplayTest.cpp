// The replay: scoring and ranking of a week, the cut, eliminations and what
// the replay leaves in the roster, the entries and the player file.
#include "LowPositionFixture.h"

#include "platform/ProgramFolder.h"

namespace low_position_replay_test_unit {

namespace {

struct CutCase {
    const char* name;
    QVector<int> wins;          // wins of members A, B, C, ... in week 1 (5 games)
    int drop;
    QStringList listed;         // names and "-" for "Bottom Player(s)"
    QVector<int> weeks;         // LowPositionWeek of each member afterwards
    int remaining;
};

class LowPositionCut : public LowPositionFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(LowPositionCut, ListsTheCutAndDropsTheMembersBelowIt)
{
    const CutCase& c = GetParam();
    playedWeek(1, 5);
    for (int i = 0; i < c.wins.size(); ++i)
        picks(member(QString(QChar('A' + i))), 1, 5, c.wins[i]);
    const LowPositionReplayResult r = replay(c.drop);
    EXPECT_EQ(listed(r.Listing), c.listed);
    EXPECT_EQ(eliminationWeeks(), c.weeks);
    EXPECT_EQ(r.Listing.Remaining, c.remaining);
    EXPECT_EQ(r.Listing.Alive, c.wins.size());
}

const QVector<int> kIn5 = {25, 25, 25, 25, 25};

INSTANTIATE_TEST_SUITE_P(
    Table, LowPositionCut,
    ::testing::Values(
        // Positions 1, 2, 3, 3, 5 with a cut of 3: both at 3 stay, each followed by the line.
        CutCase{"TieAtTheCut", {5, 4, 3, 3, 1}, 2, {"A", "B", "C", "-", "D", "-", "E"}, {25, 25, 25, 25, 1}, 3},
        // 1, 2, 3, 3, 3 with a cut of 4: the cut falls inside the tie, nobody drops.
        CutCase{"CutInsideATie", {5, 4, 3, 3, 3}, 1, {"A", "B", "C", "D", "E"}, kIn5, 4},
        CutCase{"DropCountZero", {5, 4, 3, 2, 1}, 0, {"A", "B", "C", "D", "E", "-"}, kIn5, 5},
        CutCase{"FourTiedDropOne", {2, 2, 2, 2}, 1, {"A", "B", "C", "D"}, {25, 25, 25, 25}, 3},
        CutCase{"FourTiedDropTwo", {2, 2, 2, 2}, 2, {"A", "B", "C", "D"}, {25, 25, 25, 25}, 2},
        CutCase{"FourTiedDropThree", {2, 2, 2, 2}, 3, {"A", "-", "B", "-", "C", "-", "D", "-"}, {25, 25, 25, 25}, 1},
        CutCase{"FourTiedDropFour", {2, 2, 2, 2}, 4, {"A", "B", "C", "D"}, {1, 1, 1, 1}, 0},
        CutCase{"DropAboveTheMembersAlive", {3, 2, 1}, 5, {"A", "B", "C"}, {1, 1, 1}, -2}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(LowPositionFixture, AWeekWithoutGamesDropsOnlyWhenTheCountExceedsTheMembers)
{
    member("A");
    member("B");
    // No game anywhere: the week counts as complete, nobody has a position.
    LowPositionReplayResult r = replay(2);
    EXPECT_EQ(listed(r.Listing), QStringList({"A", "-", "B", "-"}));
    EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25}));
    r = replay(3);
    EXPECT_EQ(listed(r.Listing), QStringList({"A", "B"}));
    EXPECT_EQ(eliminationWeeks(), QVector<int>({1, 1}));
}

TEST_F(LowPositionFixture, ReplayEliminatesWeekByWeekAndSavesThePlayerFile)
{
    const int a = member("Ann"), b = member("Bob"), c = member("Cy");
    member("Not In", 0);
    for (int w = 1; w <= 4; ++w)
        playedWeek(w, 3);
    for (int w : {1, 2}) {   // all level: nobody drops
        picks(a, w, 3, 2);
        picks(b, w, 3, 2);
        picks(c, w, 3, 2);
    }
    picks(a, 3, 3, 3);
    picks(b, 3, 3, 2);
    picks(c, 3, 3, 1);   // lowest in week 3
    picks(a, 4, 3, 3);
    picks(b, 4, 3, 0);
    picks(c, 4, 3, 3);   // would lead week 4, but is out by then
    game(4, 2, 0, 0);    // week 4 still has a game without a score
    s.CurrentWeek = 4;
    s.Players[c].LowPositionWeek = 2;   // a stale week from an earlier replay is reset

    const LowPositionReplayResult r = replay(1);

    EXPECT_EQ(s.CurrentWeek, 4);
    EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25, 3, 25}));
    // Week 4 is shown: Bob is below the cut but nobody drops before the last score.
    EXPECT_EQ(r.Shown.Week, 4);
    EXPECT_EQ(listed(r.Listing), QStringList({"Ann", "-", "Bob"}));

    // The player file holds every member's week.
    QVector<PlayerRecord> saved;
    MemberCounts counts;
    ASSERT_TRUE(ReadPlayerFile(platform::ProgramFile(kPlayerFileName), saved, counts).ok);
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[a].LowPositionWeek, 25);
    EXPECT_EQ(saved[c].LowPositionWeek, 3);

    // The entries: members of the pool only, the week's score and the drop week.
    ASSERT_EQ(s.LowPositionEntries.size(), 3);
    EXPECT_EQ(s.LowPositionEntries[2].PlayerIndex, c);
    EXPECT_EQ(s.LowPositionEntries[2].EliminatedWeek, 3);
    EXPECT_EQ(s.LowPositionEntries[2].WeekScores[3], 1.0f);
    EXPECT_EQ(s.LowPositionEntries[2].WeekScores[4], 0.0f);
    EXPECT_EQ(s.LowPositionEntries[0].WeekScores[4], 2.0f);   // two of the week's scored games

    // Week 3 shown again: Cy below the line; week 4 without him. No replay, no change.
    EXPECT_EQ(listed(week(3, 1).Listing), QStringList({"Ann", "Bob", "-", "Cy"}));
    EXPECT_EQ(listed(week(4, 1).Listing), QStringList({"Ann", "-", "Bob"}));
    EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25, 3, 25}));
}

TEST_F(LowPositionFixture, EntriesOnlyForMembersWithTheMembershipExactlyOne)
{
    member("Zero", 0);
    member("One");
    member("Two", 2);
    member("Also One");
    ASSERT_EQ(s.LowPositionCount, 3);
    const QVector<LowPositionRecord> entries = BuildLowPositionEntries(s.Players, s.PlayerCount);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].PlayerIndex, 1);
    EXPECT_EQ(entries[1].PlayerIndex, 3);
}

TEST_F(LowPositionFixture, PositionsStartAtTheFirstRowWithAPickAndCountEveryRowAfter)
{
    s.UsingMondayTiebreaker = true;
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    playedWeek(1, 2);
    game(1, 15, 20, 10);   // Monday target 30
    const int loser = member("Loser"), none = member("None"), sideOnly = member("Side Only", 1, 2);
    const int late = member("Late");
    pick(loser, 1, 0, false);
    s.Players[loser].Tiebreaker[0] = 20;    // error 10
    pick(sideOnly, 1, 1, false);
    s.Players[sideOnly].Tiebreaker[0] = 25; // error 5
    // "None" and "Late" have no pick: error 0, so they lead the tiebreaker.
    const LowPositionStandings st = week(1).Shown;
    QVector<int> order, positions;
    for (const WeeklyStandingRow& r : st.Rows) {
        order << r.PlayerIndex;
        positions << r.Position;
    }
    EXPECT_EQ(order, QVector<int>({none, late, sideOnly, loser}));
    // Rows above the first pick have none; the side-only member is ranked.
    EXPECT_EQ(positions, QVector<int>({0, 0, 1, 2}));

    // With "Late" on top by wins, "None" (no pick) follows him and takes
    // the running count like every later row.
    pick(late, 1, 0, true);
    pick(late, 1, 1, true);
    const LowPositionStandings st2 = week(1).Shown;
    QVector<int> order2, positions2;
    for (const WeeklyStandingRow& r : st2.Rows) {
        order2 << r.PlayerIndex;
        positions2 << r.Position;
    }
    EXPECT_EQ(order2, QVector<int>({late, none, sideOnly, loser}));
    EXPECT_EQ(positions2, QVector<int>({1, 2, 3, 4}));
}

struct ScoreCase {
    const char* name;
    SortKey sort;
    int wins, losses, ties;
    float points;
    float expected;
};

class LowPositionWeekScores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LowPositionWeekScores, HoldTheMainColumnAsShown)
{
    const ScoreCase& c = GetParam();
    WeeklyStandingRow r;
    r.Wins = c.wins;
    r.Losses = c.losses;
    r.Ties = c.ties;
    r.PointsWon = c.points;
    r.WinPct = WinPercentage(c.wins, c.losses, c.ties);
    EXPECT_FLOAT_EQ(LowPositionWeekScore(r, c.sort), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LowPositionWeekScores,
                         ::testing::Values(ScoreCase{"Wins", SortKey::Wins, 2, 1, 0, 7.5f, 2.0f},
                                           ScoreCase{"PointsHalf", SortKey::Points, 2, 1, 1, 7.5f, 7.5f},
                                           ScoreCase{"WinPctRounded", SortKey::WinPct, 2, 1, 0, 0, 66.7f},
                                           ScoreCase{"WinPctWithTie", SortKey::WinPct, 1, 1, 1, 0, 50.0f}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace low_position_replay_test_unit
