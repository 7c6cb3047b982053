// The pick rules every scorer shares: one pick, an over/under letter, the
// Monday target, percentages and averages, one member's week, and the
// ranking building blocks (key chains and competition positions).
#include "core/Settings.h"
#include "pool/PoolFixture.h"
#include "pool/PoolScoring.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>

namespace pick_rules_test_unit {

namespace {

// ---------------------------------------------------------------------------
// One pick

enum class Game { HomeWins, Tied, Unplayed, PushAts, UnderdogCoversAts };

// One row of the scoring table: the game's outcome, whether picks count against the spread, the
// tie rule, the member's side, and the result and points expected for a pick worth 7.
struct ScorePickCase {
    const char* name;
    Game game;
    bool ats;
    TieRuleKind tieRule;
    int pick;   // 0 none, 1 home, 2 away
    PickResult result;
    float points;   // of 7
};

class ScorePickRules : public ::testing::TestWithParam<ScorePickCase> {};

TEST_P(ScorePickRules, ResultAndPoints)
{
    const ScorePickCase& c = GetParam();
    PoolFixture f;
    const int m = f.member("Ann");
    // Each case uses week 1, slot 3, with team 1 at home and team 2 away.
    switch (c.game) {
    case Game::HomeWins: f.game(1, 3, 1, 2, 24, 17); break;
    case Game::Tied: f.game(1, 3, 1, 2, 17, 17); break;
    case Game::Unplayed: {
        // A 0-0 game: no score, and its spread result stays "not decided".
        f.game(1, 3, 1, 2);
        break;
    }
    case Game::PushAts: {
        // Home wins 24-21 outright, but both spread fields are 0, which marks a push.
        GameRecord& g = f.game(1, 3, 1, 2, 24, 21);
        g.SpreadWinner = g.SpreadLoser = 0;
        break;
    }
    case Game::UnderdogCoversAts: {
        // Same score, but the spread result goes to the visitors: team 2 covers.
        GameRecord& g = f.game(1, 3, 1, 2, 24, 21);
        g.SpreadWinner = 2;
        g.SpreadLoser = 1;
        break;
    }
    }
    // A weight of 7 lets a tie under the Tie rule show up as half, 3.5.
    if (c.pick != 0)
        f.pick(m, 1, 3, c.pick, 7);
    else
        f.players[m].Points[0][3] = 7;   // points without a pick count nothing
    // Week index 0 is the week 1 built above; ats selects whether the score or the spread fields
    // decide the pick.
    const PickScore s = ScorePick(f.schedule, f.players[m], 0, 3, c.ats, c.tieRule);
    EXPECT_EQ(s.Result, c.result);
    EXPECT_FLOAT_EQ(s.Points, c.points);
}

// The Other tie rule scores like Tie; against the spread the straight-up winner of a push gains
// nothing unless the tie rule gives it; and a 0-0 game is Undecided either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScorePickRules,
    ::testing::Values(
        ScorePickCase{"NoPick", Game::HomeWins, false, TieRuleKind::Tie, 0, PickResult::None, 0},
        ScorePickCase{"NoPickAts", Game::HomeWins, true, TieRuleKind::Win, 0, PickResult::None, 0},
        ScorePickCase{"StraightWin", Game::HomeWins, false, TieRuleKind::Tie, 1, PickResult::Win, 7},
        ScorePickCase{"StraightLoss", Game::HomeWins, false, TieRuleKind::Tie, 2, PickResult::Loss, 0},
        ScorePickCase{"TiedGameUnderTie", Game::Tied, false, TieRuleKind::Tie, 1, PickResult::Tie, 3.5f},
        ScorePickCase{"TiedGameUnderWin", Game::Tied, false, TieRuleKind::Win, 2, PickResult::Win, 7},
        ScorePickCase{"TiedGameUnderLoss", Game::Tied, false, TieRuleKind::Loss, 1, PickResult::Loss, 0},
        ScorePickCase{"TiedGameUnderOddRule", Game::Tied, false, TieRuleKind::Other, 1, PickResult::Tie, 3.5f},
        ScorePickCase{"PushUnderTie", Game::PushAts, true, TieRuleKind::Tie, 1, PickResult::Tie, 3.5f},
        ScorePickCase{"PushUnderWin", Game::PushAts, true, TieRuleKind::Win, 1, PickResult::Win, 7},
        ScorePickCase{"PushUnderLoss", Game::PushAts, true, TieRuleKind::Loss, 2, PickResult::Loss, 0},
        // The straight-up winner of a push is not a win against the spread.
        ScorePickCase{"PushIsNoStraightWin", Game::PushAts, true, TieRuleKind::Loss, 1, PickResult::Loss, 0},
        ScorePickCase{"UnderdogCovers", Game::UnderdogCoversAts, true, TieRuleKind::Tie, 2, PickResult::Win, 7},
        ScorePickCase{"FavouriteFailsToCover", Game::UnderdogCoversAts, true, TieRuleKind::Tie, 1,
                      PickResult::Loss, 0},
        // Straight up the same game counts by its score.
        ScorePickCase{"UnderdogCoversStraightUpLoses", Game::UnderdogCoversAts, false, TieRuleKind::Tie, 2,
                      PickResult::Loss, 0},
        ScorePickCase{"ZeroZeroStraightUp", Game::Unplayed, false, TieRuleKind::Win, 1, PickResult::Undecided, 0},
        ScorePickCase{"ZeroZeroAgainstTheSpread", Game::Unplayed, true, TieRuleKind::Win, 1,
                      PickResult::Undecided, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A game with a score but no spread result yet is decided straight up only.
TEST(IsGameDecided, EachWayByItsOwnField)
{
    // Both spread fields start at kNotDecided, so only a score can decide the game, and only
    // straight up.
    GameRecord g;
    g.SpreadWinner = g.SpreadLoser = kNotDecided;
    EXPECT_FALSE(IsGameDecided(g, false));
    EXPECT_FALSE(IsGameDecided(g, true));
    g.AwayScore = 3;   // 0-3: one non-zero score is enough
    EXPECT_TRUE(IsGameDecided(g, false));
    EXPECT_FALSE(IsGameDecided(g, true));
    g.SpreadWinner = g.SpreadLoser = 0;   // a push is a result
    EXPECT_TRUE(IsGameDecided(g, true));
}

// ---------------------------------------------------------------------------
// Over/under

struct OverUnderRuleCase {
    // Expected outcome of one over/under letter against the letters stored on the game.
    const char* name;
    char pickLetter;
    char winner, loser;   // the game's letters
    bool picked;
    OverUnderOutcome expected;
};

class OverUnderRules : public ::testing::TestWithParam<OverUnderRuleCase> {};

TEST_P(OverUnderRules, LetterAgainstTheGame)
{
    const OverUnderRuleCase& c = GetParam();
    PoolFixture f;
    const int m = f.member("Ann");
    GameRecord& g = f.game(1, 0, 1, 2);   // undecided: the letter is judged anyway
    g.OverUnderWinner = c.winner;
    g.OverUnderLoser = c.loser;
    // The side pick is team 1 or none, worth 0 points; the over/under letter rides on it.
    f.pick(m, 1, 0, c.picked ? 1 : 0, 0, c.pickLetter);
    EXPECT_EQ(ScoreOverUnder(f.schedule, f.players[m], 0, 0), c.expected);
}

// In this table an upper-case letter equal to the game's winner letter wins and one equal to the
// loser letter loses; blank, zero or lower-case letters, blank game letters, or no side pick give
// None.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverUnderRules,
    ::testing::Values(OverUnderRuleCase{"OverWins", 'O', 'O', 'U', true, OverUnderOutcome::Win},
                      OverUnderRuleCase{"UnderWins", 'U', 'U', 'O', true, OverUnderOutcome::Win},
                      OverUnderRuleCase{"OverLoses", 'O', 'U', 'O', true, OverUnderOutcome::Loss},
                      OverUnderRuleCase{"PushOnTheLine", 'O', ' ', ' ', true, OverUnderOutcome::None},
                      // A blank letter is no over/under pick, even against a
                      // game whose letters are blank too.
                      OverUnderRuleCase{"BlankAgainstBlankGame", ' ', ' ', ' ', true, OverUnderOutcome::None},
                      OverUnderRuleCase{"BlankAgainstResult", ' ', 'O', 'U', true, OverUnderOutcome::None},
                      OverUnderRuleCase{"UnsetStoredLetter", '\0', '\0', '\0', true, OverUnderOutcome::None},
                      OverUnderRuleCase{"LowerCaseIsNoLetter", 'o', 'O', 'U', true, OverUnderOutcome::None},
                      OverUnderRuleCase{"WithoutSidePick", 'O', 'O', 'U', false, OverUnderOutcome::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Over/under counts only under the exact text "playing".
TEST(OverUnderSwitch, OnlyTheExactTextPlays)
{
    // Default startup settings; only the third text decides OverUnderPlaying, and a change of
    // case, a trailing space or a yes does not count.
    StartupSettings s;
    for (const char* text : {"0", "no", "Playing", "playing ", "", "yes"})
        EXPECT_FALSE(MakeScoringOptions(s, "Wins", "Wins", QString::fromLatin1(text)).OverUnderPlaying) << text;
    EXPECT_TRUE(MakeScoringOptions(s, "Wins", "Wins", QStringLiteral("playing")).OverUnderPlaying);
}

// ---------------------------------------------------------------------------
// Monday target, percentage, average

TEST(MondayTarget, TotalOrMarginAndZeroWhileUnplayed)
{
    // MondayTarget takes the week index, so week 2's slot 15 is read with 1: 13 + 27 = 40 total,
    // 27 - 13 = 14 margin.
    PoolFixture f;
    f.game(2, 15, 1, 2, 13, 27);
    EXPECT_EQ(MondayTarget(f.schedule, 1, MondayRule::TotalPoints), 40);
    EXPECT_EQ(MondayTarget(f.schedule, 1, MondayRule::WinningMargin), 14);
    // An unplayed Monday game gives a target of 0 either way.
    f.game(3, 15, 1, 2);
    EXPECT_EQ(MondayTarget(f.schedule, 2, MondayRule::TotalPoints), 0);
    EXPECT_EQ(MondayTarget(f.schedule, 2, MondayRule::WinningMargin), 0);
    f.game(4, 15, 1, 2, 0, 3);   // a shutout still has a score
    EXPECT_EQ(MondayTarget(f.schedule, 3, MondayRule::WinningMargin), 3);
}

// Wins, losses and ties with the percentage expected from them.
struct PercentCase {
    const char* name;
    int wins, losses, ties;
    float pct;
};

class WinPercentageRule : public ::testing::TestWithParam<PercentCase> {};

TEST_P(WinPercentageRule, TiesCountHalf)
{
    const PercentCase& c = GetParam();
    // Ties count half a win: 9 wins and 1 tie in 16 results give 9.5 / 16 = 59.375 percent, and no
    // results give 0.
    EXPECT_FLOAT_EQ(WinPercentage(c.wins, c.losses, c.ties), c.pct);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinPercentageRule,
                         ::testing::Values(PercentCase{"NoResults", 0, 0, 0, 0.0f},
                                           PercentCase{"AllWins", 4, 0, 0, 100.0f},
                                           PercentCase{"AllTies", 0, 0, 3, 50.0f},
                                           PercentCase{"Mixed", 9, 6, 1, 59.375f},
                                           PercentCase{"Thirds", 1, 2, 0, float(100.0 / 3.0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TiebreakerAverage, ZeroWithoutJudgementsOrWithTheTiebreakerOff)
{
    // Average error is the total over the count, 15 / 4 = 3.75, and 0 when the count is 0 or the
    // tiebreaker is off.
    EXPECT_FLOAT_EQ(TiebreakerAverageOf(15, 4, true), 3.75f);
    EXPECT_FLOAT_EQ(TiebreakerAverageOf(0, 0, true), 0.0f);
    EXPECT_FLOAT_EQ(TiebreakerAverageOf(15, 4, false), 0.0f);

    // A win worth 7 and a tie worth 1.5 add 8.5 points; Undecided and None add no result, while
    // the over/under loss adds a loss, making 1-1-1 and (1 + 0.5) / 3 = 50 percent; two Monday
    // games with a total error of 5 average 2.5.
    PickTally t;
    AddPickScore(t, PickScore{PickResult::Win, 7});
    AddPickScore(t, PickScore{PickResult::Tie, 1.5f});
    AddPickScore(t, PickScore{PickResult::Undecided, 0});
    AddPickScore(t, PickScore{PickResult::None, 0});
    AddOverUnderOutcome(t, OverUnderOutcome::Loss);
    t.MondayGames = 2;
    t.TiebreakerErrorTotal = 5;
    FinishTally(t, true);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 3);
    EXPECT_FLOAT_EQ(t.PointsWon, 8.5f);
    EXPECT_FLOAT_EQ(t.WinPct, 50.0f);
    EXPECT_FLOAT_EQ(t.TiebreakerAverage, 2.5f);
}

// ---------------------------------------------------------------------------
// Members

struct MembershipCase {
    // Side-pool memberships and whether the member is still expected in the regular pool.
    const char* name;
    int survivor, survivor2, margin;
    bool regular;
};

class RegularPoolMembership : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(RegularPoolMembership, AnySidePoolOnlyMembershipLeavesThePool)
{
    const MembershipCase& c = GetParam();
    PlayerRecord p;
    p.SurvivorMember = quint8(c.survivor);
    p.Survivor2Member = quint8(c.survivor2);
    p.MarginMember = quint8(c.margin);
    // A value of 2 in any side pool means that pool only and leaves the regular pool; 0 or 1 keeps
    // the member in it.
    EXPECT_EQ(IsRegularPoolMember(p), c.regular);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegularPoolMembership,
                         ::testing::Values(MembershipCase{"NoSidePool", 0, 0, 0, true},
                                           MembershipCase{"MemberOfAll", 1, 1, 1, true},
                                           MembershipCase{"SurvivorOnly", 2, 0, 0, false},
                                           MembershipCase{"SurvivorTwoOnly", 1, 2, 1, false},
                                           MembershipCase{"MarginOnly", 0, 0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// One member's week

TEST(ScoreMemberWeek, PicksOnlyInUnplayedGamesGiveNoResultsButAGuessError)
{
    // The only pick is in an unplayed game, so there are no results, yet the guess still counts.
    PoolFixture f;
    const int m = f.member("Ann");
    f.game(1, 2, 1, 2);
    f.game(1, 15, 3, 4);   // Monday night unplayed: the target is 0
    f.pick(m, 1, 2, 1, 5);
    f.guess(m, 1, 41);
    ScoringOptions o = BaseOptions();
    // Against a target of 0 the guess of 41 is 41 off and, with the bust rule on, over the total.
    o.MondayBustIfOver = true;
    const WeekTally t = ScoreMemberWeek(f.schedule, f.players[m], 0, o);
    EXPECT_TRUE(t.PickedThisWeek);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 0);
    EXPECT_FLOAT_EQ(t.WinPct, 0.0f);
    EXPECT_EQ(t.TiebreakerGuess, 41);
    EXPECT_EQ(t.TiebreakerError, 41);
    EXPECT_TRUE(t.Bust);
}

TEST(ScoreMemberWeek, NoPickMeansNoGuessAndOverUnderOnlyWhenPlaying)
{
    PoolFixture f;
    const int m = f.member("Ann");
    const int idle = f.member("Bob");
    // The visitors win 30-10 and the game goes over; the Monday game ends 20-17 for the home side,
    // a total of 37.
    GameRecord& g = f.game(1, 0, 1, 2, 10, 30);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    f.game(1, 15, 3, 4, 20, 17);
    f.pick(m, 1, 0, 2, 4, 'O');    // side win and over/under win
    f.pick(m, 1, 15, 3, 6, 'U');   // side win; the Monday game has no letters
    f.guess(m, 1, 30);
    f.guess(idle, 1, 30);
    ScoringOptions o = BaseOptions();
    // Two side wins give 4 + 6 = 10 points, and the guess of 30 is 7 below 37.
    WeekTally t = ScoreMemberWeek(f.schedule, f.players[m], 0, o);
    EXPECT_EQ(t.Wins, 2);
    EXPECT_FLOAT_EQ(t.PointsWon, 10.0f);
    EXPECT_EQ(t.TiebreakerError, 7);
    EXPECT_FALSE(t.Bust);   // the bust rule is off
    // Over/under playing adds the slot 0 letter win as a third win but no points.
    o.OverUnderPlaying = true;
    t = ScoreMemberWeek(f.schedule, f.players[m], 0, o);
    EXPECT_EQ(t.Wins, 3);
    EXPECT_FLOAT_EQ(t.PointsWon, 10.0f);

    // Bob guessed 30 but made no pick, so his guess and error both read 0.
    const WeekTally none = ScoreMemberWeek(f.schedule, f.players[idle], 0, o);
    EXPECT_FALSE(none.PickedThisWeek);
    EXPECT_EQ(none.TiebreakerGuess, 0);
    EXPECT_EQ(none.TiebreakerError, 0);
}

// ---------------------------------------------------------------------------
// Key chains and positions

struct RankRow {
    // Row for the ranking helpers; brace initialisers list Id, Wins, Error, then Out and Position.
    int Id = 0;
    int Wins = 0;
    int Error = 0;
    bool Out = false;
    int Position = 0;
};

// Passes of adjacent swaps on a strict comparison, the order the key chain
// must reproduce.
template <typename Before>
void BubbleSort(std::vector<RankRow>& rows, Before before)
{
    // Repeats full passes until one makes no swap; swapping only on a strict before keeps equal
    // rows in their order, so each sort is stable.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            if (before(rows[i + 1], rows[i])) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
    }
}

// Row ids in their current order, for comparing two orders.
std::vector<int> Ids(const std::vector<RankRow>& rows)
{
    std::vector<int> ids;
    for (const RankRow& r : rows)
        ids.push_back(r.Id);
    return ids;
}

TEST(KeyChainSort, GivesTheOrderOfRepeatedBubbleSorts)
{
    const auto fewerErrors = [](const RankRow& a, const RankRow& b) { return a.Error < b.Error; };
    const auto moreWins = [](const RankRow& a, const RankRow& b) { return a.Wins > b.Wins; };
    // Fixed seed: 50 rounds of 1 to 39 rows with wins 0 to 3 and errors 0 to 2, so many rows tie
    // on one or both keys.
    QRandomGenerator random(2017);
    for (int round = 0; round < 50; ++round) {
        std::vector<RankRow> rows(std::size_t(random.bounded(1, 40)));
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = RankRow{int(i), int(random.bounded(4)), int(random.bounded(3))};
        // Sorting by error and then by wins yields wins first with fewer errors breaking ties; the
        // chain gets the same keys in the same order.
        std::vector<RankRow> expected = rows;
        BubbleSort(expected, fewerErrors);
        BubbleSort(expected, moreWins);

        // The chain is built over the rows, given its keys with by(), then applied back to the
        // rows; any mismatch stops the test and names the round.
        KeyChainSort chain(rows);
        chain.by(fewerErrors).by(moreWins);
        chain.applyTo(rows);
        ASSERT_EQ(Ids(rows), Ids(expected)) << "round " << round;
    }
}

TEST(KeyChainSort, EqualRowsKeepTheOrderTheyCameIn)
{
    // The order a previous week left: 3 before 1 before 2.
    std::vector<RankRow> rows{{3, 5, 1}, {1, 5, 1}, {2, 5, 0}, {4, 6, 9}};
    // Wins descending puts 4 first; among the 5-win rows error 0 puts 2 next, and 3 and 1, equal
    // on both keys, stay in their incoming order.
    KeyChainSort chain(rows);
    chain.by([](const RankRow& a, const RankRow& b) { return a.Error < b.Error; })
        .by([](const RankRow& a, const RankRow& b) { return a.Wins > b.Wins; });
    chain.applyTo(rows);
    EXPECT_EQ(Ids(rows), (std::vector<int>{4, 2, 3, 1}));
}

TEST(KeyChainSort, MoveBehindKeepsEachGroupInOrder)
{
    std::vector<RankRow> rows{{1, 9, 0, true}, {2, 8, 0}, {3, 7, 0, true}, {4, 6, 0}};
    KeyChainSort chain(rows);
    // Rows for which the test holds stay in front, so 2 and 4 lead and the out rows 1 and 3
    // follow, each group in its old order.
    chain.moveBehind([](const RankRow& r) { return !r.Out; });
    chain.applyTo(rows);
    EXPECT_EQ(Ids(rows), (std::vector<int>{2, 4, 1, 3}));
}

TEST(CompetitionPositions, SharedPlacesSkipTheNextAndUnrankedRowsGetNone)
{
    // Wins 10, 9, (unranked), 9, 8.
    std::vector<RankRow> rows{{1, 10}, {2, 9}, {3, 9, 0, true}, {4, 9}, {5, 8}};
    // Only rows passing the first test get a place; the second test says a row ties the last
    // ranked row. Places count ranked rows, so after two rows on place 2 the next is 4, and the
    // unranked row between the 9s does not break their tie.
    AssignCompetitionPositions(
        rows, [](const RankRow& r) { return !r.Out; },
        [](const RankRow& a, const RankRow& b) { return a.Wins == b.Wins; });
    std::vector<int> positions;
    for (const RankRow& r : rows)
        positions.push_back(r.Position);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 0, 2, 4}));
}

TEST(CompetitionPositions, AFirstUnrankedRowDoesNotTakePlaceOne)
{
    std::vector<RankRow> rows{{1, 10, 0, true}, {2, 9}, {3, 9}};
    AssignCompetitionPositions(
        rows, [](const RankRow& r) { return !r.Out; },
        [](const RankRow& a, const RankRow& b) { return a.Wins == b.Wins; });
    // An unranked first row gets 0, and the ranked rows start at place 1.
    EXPECT_EQ(rows[0].Position, 0);
    EXPECT_EQ(rows[1].Position, 1);
    EXPECT_EQ(rows[2].Position, 1);
}

} // namespace

} // namespace pick_rules_test_unit
