// The survivor standings engine: judging, elimination, missed weeks,
// duplicates, the loss-only pass and the standings order.
#include "SurvivorFixture.h"
#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace survivor_engine_test_unit {

namespace {

// Each case builds a fixture, computes the standings and checks only the first row: its results
// for user weeks 1 to 5, its counts and its week out, plus the number of members still in.
struct EngineCase {
    const char* name;
    std::function<void(SurvivorFixture&)> setup;
    const char* results;   // user weeks 1..5
    int wins;
    int losses;
    int eliminatedWeek;    // week slot, 25 still in
    int remaining;
};

// Week 1: 5 beats 6 at home, 7 and 8 tie; week 2: 9 beats 10 on the road,
// 11 v 12 not played yet; week 3: 13 beats 14; week 4: 15 beats 16.
void Season(SurvivorFixture& f)
{
    // The arguments are the user week, the game slot, the home team, the away team and the scores.
    // Week 2's 11 against 12 has no score, so that week stays undecided.
    f.game(1, 0, 5, 6, 24, 10);
    f.game(1, 1, 7, 8, 17, 17);
    f.game(2, 0, 10, 9, 3, 20);
    f.game(2, 1, 11, 12);
    f.game(3, 0, 13, 14, 30, 7);
    f.game(4, 0, 15, 16, 21, 14);
}

void SpreadGame(SurvivorFixture& f)
{
    // The stored spread winner and loser say 5 and 6. The cases below expect the result worked out
    // from the scores and spreads instead.
    GameRecord& g = f.game(1, 0, 5, 6, 24, 21, -3.5f, 3.5f);
    g.SpreadWinner = 5;
    g.SpreadLoser = 6;
    f.rules.useLines = true;
}

const EngineCase kEngineCases[] = {
    {"PickOnByeWeekGetsNothing",
     [](SurvivorFixture& f) {
         Season(f);
         // Team 20 has no game in week 1, so that pick gets no result. Week 2 has no pick, but 11
         // against 12 is still unscored, so no missed-week loss is given yet.
         f.member("Bye", {{1, 20}, {3, 13}, {4, 15}});
     },
     "- - W W -", 2, 0, 25, 1},
    {"MissedWeekWaitsForLastScore",
     [](SurvivorFixture& f) {
         Season(f);
         f.rules.losses = 3;
         // Three losses are allowed, so the two misses in weeks 1 and 4 (each counted as L) leave
         // the member still in.
         f.member("Missing", {{3, 13}});   // week 2 has a game to play; weeks 1 and 4 are missed
     },
     "L - W L -", 1, 2, 25, 1},
    {"MissedWeeksOffCountNothing",
     [](SurvivorFixture& f) {
         Season(f);
         f.rules.missedWeeks = false;
         f.member("Missing", {{3, 13}});
     },
     "- - W - -", 1, 0, 25, 1},
    {"TieWithOptionOffRecordsNothing",
     [](SurvivorFixture& f) {
         Season(f);
         // Team 7 tied 17 to 17 in week 1. With tie games off, that gives no result and no loss.
         f.member("Tie", {{1, 7}, {2, 9}, {3, 13}, {4, 15}});
     },
     "- W W W -", 3, 0, 25, 1},
    {"TieWithOptionOnIsALoss",
     [](SurvivorFixture& f) {
         Season(f);
         f.rules.tieGames = true;
         f.member("Tie", {{1, 8}, {2, 9}, {3, 13}, {4, 15}});
     },
     "L W W W -", 3, 1, 25, 1},
    {"LoserPoolStraightUp",
     [](SurvivorFixture& f) {
         Season(f);
         f.rules.loserPool = true;
         // In a loser pool the picked team must lose. Team 6 losing is a W and team 9 winning is
         // an L. The second L comes in week 4, so the member goes out in slot 3 with the default
         // limit of 2.
         f.member("Loser", {{1, 6}, {2, 9}, {3, 14}, {4, 15}});
     },
     "W L W L -", 2, 2, 3, 0},
    {"SpreadAwayCovers",
     [](SurvivorFixture& f) {
         // 24 - 3.5 = 20.5 against 21 + 3.5 = 24.5: the away team wins
         // against the spread, whatever the stored result says.
         SpreadGame(f);
         f.member("Away", {{1, 6}});
     },
     "W - - - -", 1, 0, 25, 1},
    {"SpreadHomeFailsToCover",
     [](SurvivorFixture& f) {
         SpreadGame(f);
         f.member("Home", {{1, 5}});
     },
     "L - - - -", 0, 1, 25, 1},
    {"SpreadPushIsATieGame",
     [](SurvivorFixture& f) {
         f.game(1, 0, 5, 6, 24, 21, -1.5f, 1.5f);   // 22.5 against 22.5
         f.rules.useLines = true;
         f.rules.tieGames = true;
         f.member("Push", {{1, 6}});
     },
     "L - - - -", 0, 1, 25, 1},
    {"SameTeamThreeWinsOutInWeekThree",
     [](SurvivorFixture& f) {
         f.game(1, 0, 5, 6, 24, 10);
         f.game(2, 0, 5, 7, 24, 10);
         f.game(3, 0, 8, 5, 3, 10);
         // Team 5 wins all three games, so all three count as wins. The repeats in weeks 2 and 3
         // still turn those results to L, and the limit is reached in slot 2.
         f.member("Repeat", {{1, 5}, {2, 5}, {3, 5}});
     },
     "W L L - -", 3, 3, 2, 0},
    {"DuplicateInUnplayedWeekIsALossAtOnce",
     [](SurvivorFixture& f) {
         Season(f);
         f.game(5, 0, 17, 5);   // not played yet
         // Week 5's game is unscored, yet picking team 5 a second time is an L straight away.
         f.member("Early", {{1, 5}, {3, 13}, {4, 15}, {5, 5}});
     },
     "W - W W L", 3, 1, 25, 1},
    {"DuplicateAfterAGameLossAddsNothing",
     [](SurvivorFixture& f) {
         f.game(1, 0, 5, 6, 24, 10);
         f.game(2, 0, 5, 7, 10, 24);
         // Team 5 loses the repeat in week 2, and the result is one loss, not two.
         f.member("Lost", {{1, 5}, {2, 5}});
     },
     "W L - - -", 1, 1, 25, 1},
    {"OneLossOutLaterWeeksStillCount",
     [](SurvivorFixture& f) {
         Season(f);
         f.rules.losses = 1;
         // With a limit of one, the week 1 loss puts the member out in slot 0. The results and
         // counts for weeks 2 to 4 are still filled in.
         f.member("Once", {{1, 6}, {2, 9}, {3, 14}, {4, 15}});
     },
     "L W L W -", 2, 2, 0, 0},
    {"StartWeekIgnoresEarlierPicksAndGames",
     [](SurvivorFixture& f) {
         // startWeek is a slot, so 4 means the pool starts at user week 5. The week 3 loss is
         // ignored, and only the week 6 win counts, which falls outside the five weeks shown.
         f.rules.startWeek = 4;   // the pool starts at week 5
         f.game(3, 0, 5, 6, 0, 30);
         f.game(6, 0, 5, 7, 30, 3);
         f.member("Late", {{3, 5}, {6, 5}});
     },
     "- - - - -", 1, 0, 25, 1},
};

class SurvivorEngineCases : public testing::TestWithParam<EngineCase> {};

TEST_P(SurvivorEngineCases, FirstRowAsExpected)
{
    const EngineCase& c = GetParam();
    SurvivorFixture f;
    c.setup(f);
    const SurvivorStandings st = f.compute();
    ASSERT_FALSE(st.rows.isEmpty());
    const SurvivorEntryRecord& row = st.rows[0];
    EXPECT_EQ(ResultsText(row, 5), QString::fromLatin1(c.results));
    EXPECT_EQ(row.Wins, c.wins);
    EXPECT_EQ(row.Losses, c.losses);
    EXPECT_EQ(row.EliminatedWeek, c.eliminatedWeek);
    EXPECT_EQ(st.remaining, c.remaining);
}

INSTANTIATE_TEST_SUITE_P(Engine, SurvivorEngineCases, testing::ValuesIn(kEngineCases),
                         [](const testing::TestParamInfo<EngineCase>& i) { return std::string(i.param.name); });

TEST(SurvivorEngine, StartWeekRowsHoldNoEarlierPicksAndLaterResultsCount)
{
    SurvivorFixture f;
    f.rules.startWeek = 4;
    f.game(3, 0, 5, 6, 0, 30);
    f.game(6, 0, 5, 7, 30, 3);
    f.member("Late", {{3, 5}, {6, 5}});
    const SurvivorStandings st = f.compute();
    // The week 3 pick is dropped from the row (slot 2 reads 0), while week 6 in slot 5 holds a
    // win.
    EXPECT_EQ(st.rows[0].Picks[2], 0);
    EXPECT_EQ(st.rows[0].Results[5], 1);
}

TEST(SurvivorEngine, NoMembers)
{
    SurvivorFixture f;
    Season(f);
    // A membership of 0 leaves the player out of the pool. There are no rows, no one remaining and
    // no rows from the loss-only pass either.
    f.member("Outsider", {{1, 5}}, 0);
    const SurvivorStandings st = f.compute();
    EXPECT_EQ(st.entryCount(), 0);
    EXPECT_EQ(st.remaining, 0);
    EXPECT_TRUE(f.lossesOnly().isEmpty());
}

TEST(SurvivorEngine, LaterLossesMoveNeitherEliminationNorRemaining)
{
    SurvivorFixture f;
    f.rules.losses = 2;
    for (int w = 1; w <= 5; ++w)
        f.game(w, 0, 5, 6, 30, 3);
    f.member("Sinking", {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}});
    // With duplicates allowed, team 6 can be picked again and again. Each of its five losses
    // counts, but elimination stays at slot 1, where the second loss came.
    f.rules.noDups = false;
    const SurvivorStandings st = f.compute();
    EXPECT_EQ(st.rows[0].Losses, 5);
    EXPECT_EQ(st.rows[0].EliminatedWeek, 1);
    EXPECT_EQ(st.remaining, 0);
}

TEST(SurvivorEngine, LossOnlyPassSetsNoResultsWinsOrDuplicates)
{
    SurvivorFixture f;
    f.rules.losses = 1;
    f.game(1, 0, 5, 6, 24, 10);
    f.game(2, 0, 5, 7, 24, 10);
    f.game(3, 0, 8, 9, 24, 10);
    // Team 5 picked twice would be a duplicate, but this pass counts no duplicate loss, so Winner
    // has 0 losses and is still in (25).
    f.member("Winner", {{1, 5}, {2, 5}, {3, 8}});   // a duplicate in week 2
    // Missing weeks 2 and 3 counts two losses. The first of them, in slot 1, reaches the limit of
    // 1.
    f.member("Missed", {{1, 5}});                    // misses weeks 2 and 3
    // Lost has losses in weeks 1 and 2 and misses week 3, which makes three. Elimination stays at
    // slot 0.
    f.member("Lost", {{1, 6}, {2, 7}});
    const QVector<SurvivorEntryRecord> rows = f.lossesOnly();
    ASSERT_EQ(rows.size(), 3);
    // Roster order kept.
    EXPECT_EQ(rows[0].PlayerIndex, 0);
    EXPECT_EQ(rows[2].PlayerIndex, 2);
    for (const SurvivorEntryRecord& r : rows) {
        EXPECT_EQ(r.Wins, 0);
        EXPECT_EQ(ResultsText(r, 4), "- - - -");
    }
    EXPECT_EQ(rows[0].Losses, 0);
    EXPECT_EQ(rows[0].EliminatedWeek, 25);
    EXPECT_EQ(rows[1].Losses, 2);
    EXPECT_EQ(rows[1].EliminatedWeek, 1);
    EXPECT_EQ(rows[2].Losses, 3);
    EXPECT_EQ(rows[2].EliminatedWeek, 0);
}

TEST(SurvivorEngine, StandingsOrder)
{
    // Still in first; then by week out, latest first; within a week fewer
    // losses; then more wins; then roster order.
    SurvivorFixture f;
    f.rules.losses = 2;
    f.rules.noDups = false;
    f.rules.missedWeeks = false;
    f.game(1, 0, 5, 6, 30, 3);
    f.game(2, 0, 7, 8, 30, 3);
    f.game(3, 0, 9, 10, 30, 3);
    f.game(4, 0, 11, 12, 30, 3);
    // With a limit of 2, A loses in weeks 1 and 2 and is out in slot 1. B has one loss and is
    // still in.
    const int outWeek2 = f.member("A", {{1, 6}, {2, 8}});
    const int inOneLoss = f.member("B", {{1, 6}, {2, 7}});
    // C and G each reach two losses in slot 2. C has one win and G has none, so C comes first. F
    // is also out in slot 2 but has three losses, so it follows G.
    const int outWeek3 = f.member("C", {{1, 6}, {2, 7}, {3, 10}});
    // D and E are both still in with two wins and no losses. They tie, and roster order puts D
    // first.
    const int inTwoWins = f.member("D", {{1, 5}, {2, 7}});
    const int inTwoWinsToo = f.member("E", {{1, 5}, {3, 9}});
    const int outWeek3MoreLosses = f.member("F", {{1, 6}, {2, 7}, {3, 10}, {4, 12}});
    const int outWeek3NoWins = f.member("G", {{2, 8}, {3, 10}});
    const SurvivorStandings st = f.compute();
    QVector<int> order;
    for (const SurvivorEntryRecord& r : st.rows)
        order << r.PlayerIndex;
    EXPECT_EQ(order, (QVector<int>{inTwoWins, inTwoWinsToo, inOneLoss, outWeek3, outWeek3NoWins, outWeek3MoreLosses,
                                   outWeek2}));
    // Three members are still in: D, E and B.
    EXPECT_EQ(st.remaining, 3);
}

TEST(SurvivorEngine, NoPickNeverMatchesTheEmptySideOfAOneTeamSlot)
{
    SurvivorFixture f;
    f.rules.missedWeeks = false;
    // The away team is 0, which is also the value of "no pick". The member with no picks must not
    // take on that side's 14-point win or loss.
    f.game(1, 0, 5, 0, 0, 14);
    f.member("Nobody");
    EXPECT_EQ(f.compute().rows[0].Losses, 0);
}

} // namespace

} // namespace survivor_engine_test_unit
