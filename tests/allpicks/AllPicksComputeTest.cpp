// The all-picks computation: week and season figures on the scoring engine
// with the report's own rules, the standings order, the week's ranking and
// the consensus tally.
#include "AllPicksFixture.h"

#include <gtest/gtest.h>

namespace all_picks_compute_test_unit {

namespace {

// ---------------------------------------------------------------------------
// One pick of the home team with 4 points and an "O" over/under pick, in a
// game that the home team wins 20-17 but pushes against the spreads; the
// total went over. Undecided: no score (and the over/under letters already
// set, which the report must not count).

struct PickCase {
    const char* tieRule;
    const char* spreads;
    bool overUnder;
    bool decided;
    int wins, losses, ties;
    float points;
    bool pickWon, overUnderWon;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.tieRule << "/" << c.spreads << (c.overUnder ? "/OU" : "") << (c.decided ? "/decided" : "/undecided");
}

std::string PickCaseName(const ::testing::TestParamInfo<PickCase>& info)
{
    const PickCase& c = info.param;
    return std::string(c.tieRule) + "_Spreads" + c.spreads + (c.overUnder ? "_OU" : "_NoOU")
           + (c.decided ? "_Decided" : "_Undecided");
}

std::vector<PickCase> PickCases()
{
    std::vector<PickCase> cases = {
        // Straight up the home team simply wins, whatever the tie rule.
        {"Tie", "No", false, true, 1, 0, 0, 4, true, false},
        {"Tie", "No", true, true, 2, 0, 0, 4, true, true},
        {"Win", "No", false, true, 1, 0, 0, 4, true, false},
        {"Win", "No", true, true, 2, 0, 0, 4, true, true},
        {"Loss", "No", false, true, 1, 0, 0, 4, true, false},
        {"Loss", "No", true, true, 2, 0, 0, 4, true, true},
        // Against the spread the game is a push: the tie rule decides.
        {"Tie", "Yes", false, true, 0, 0, 1, 2, false, false},
        {"Tie", "Yes", true, true, 1, 0, 1, 2, false, true},
        {"Win", "Yes", false, true, 1, 0, 0, 4, true, false},
        {"Win", "Yes", true, true, 2, 0, 0, 4, true, true},
        {"Loss", "Yes", false, true, 0, 1, 0, 0, false, false},
        {"Loss", "Yes", true, true, 1, 1, 0, 0, false, true},
    };
    // An undecided game counts nothing, over/under included.
    for (const char* tie : {"Tie", "Win", "Loss"})
        for (const char* spreads : {"Yes", "No"})
            for (bool ou : {false, true})
                cases.push_back({tie, spreads, ou, false, 0, 0, 0, 0, false, false});
    return cases;
}

class AllPicksPickRules : public ::testing::TestWithParam<PickCase> {};

TEST_P(AllPicksPickRules, WeekAndSeasonFollowTheReportsRules)
{
    const PickCase& c = GetParam();
    AllPicksFixture f;
    f.s.TieRule = c.tieRule;
    f.s.SpreadsInUse = c.spreads;
    GameRecord& g = c.decided ? f.game(1, 0, 1, 2, 20, 17, -1.5f, 1.5f) : f.game(1, 0, 1, 2, 0, 0, -1.5f, 1.5f);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    const int m = f.member("Alice");
    f.pick(m, 1, 0, 1, 4, 'O');
    AllPicksChoices ch = f.choices();
    ch.OverUnderSetting = c.overUnder ? "playing" : "0";
    const AllPicksReport r = f.compute(ch);

    ASSERT_EQ(r.Rows.size(), 1);
    const AllPicksRow& row = r.Rows[0];
    EXPECT_EQ(row.WeekWins, c.wins);
    EXPECT_EQ(row.WeekLosses, c.losses);
    EXPECT_EQ(row.WeekTies, c.ties);
    EXPECT_FLOAT_EQ(row.WeekPoints, c.points);
    EXPECT_EQ(row.PickWon[0], c.pickWon);
    EXPECT_EQ(row.OverUnderWon[0], c.overUnderWon);
    // Week 1 is the whole season so far.
    EXPECT_EQ(row.SeasonWins, c.wins);
    EXPECT_EQ(row.SeasonLosses, c.losses);
    EXPECT_EQ(row.SeasonTies, c.ties);
    EXPECT_FLOAT_EQ(row.SeasonPoints, c.points);
    EXPECT_TRUE(r.PlayedThisWeek[m]);
}

INSTANTIATE_TEST_SUITE_P(Cases, AllPicksPickRules, ::testing::ValuesIn(PickCases()), PickCaseName);

TEST(AllPicksCompute, OverUnderOnlyWhenExactlyPlaying)
{
    AllPicksFixture f;
    GameRecord& g = f.game(1, 0, 1, 2, 20, 17);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    const int m = f.member("Alice");
    f.pick(m, 1, 0, 2, 0, 'U');   // loses the side and the total
    AllPicksChoices ch = f.choices();
    ch.OverUnderSetting = "Playing";
    EXPECT_EQ(f.compute(ch).Rows[0].WeekLosses, 1);
    ch.OverUnderSetting = "playing";
    EXPECT_EQ(f.compute(ch).Rows[0].WeekLosses, 2);
}

TEST(AllPicksCompute, PushOnTheTotalCountsNeitherWay)
{
    AllPicksFixture f;
    f.s.SpreadsInUse = "No";
    f.game(1, 0, 1, 2, 20, 17);   // letters stay blank: a push on the total
    const int m = f.member("Alice");
    f.pick(m, 1, 0, 1, 0, 'O');
    AllPicksChoices ch = f.choices();
    ch.OverUnderSetting = "playing";
    const AllPicksRow row = f.compute(ch).Rows[0];
    EXPECT_EQ(row.WeekWins, 1);
    EXPECT_EQ(row.WeekLosses, 0);
    EXPECT_FALSE(row.OverUnderWon[0]);
}

// ---------------------------------------------------------------------------
// Members and counts

TEST(AllPicksCompute, TiebreakerGuessIsSetForMembersWithoutPicks)
{
    AllPicksFixture f;
    f.game(1, 15, 1, 2, 24, 20);   // Monday total 44
    const int a = f.member("Alice");
    f.guess(a, 1, 40);             // a guess, but no pick
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(r.MondayActual, 44);
    EXPECT_FALSE(r.PlayedThisWeek[a]);
    EXPECT_EQ(r.Rows[0].TiebreakerGuess, 40);
    EXPECT_EQ(r.Rows[0].TiebreakerError, 4);
}

TEST(AllPicksCompute, SidePoolOnlyMembersAreNeverListedCountedOrTallied)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2);
    const int a = f.member("Alice");
    const int side = f.member("Side", true);
    const int b = f.member("Bob");
    f.pick(a, 1, 0, 1, 3);
    f.pick(side, 1, 0, 2, 5);
    f.pick(b, 1, 0, 2, 7);
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(PlayerOrder(r), (QVector<int>{a, b}));
    EXPECT_EQ(r.PlayedThisWeekCount, 2);
    EXPECT_FALSE(r.PlayedThisWeek[side]);
    const GameConsensusRecord& c = r.WeekConsensus[0];
    EXPECT_EQ(c.HomePicks, 1);
    EXPECT_EQ(c.AwayPicks, 1);
    EXPECT_EQ(c.HomePoints, 3);
    EXPECT_EQ(c.AwayPoints, 7);
    EXPECT_FLOAT_EQ(c.HomePercent, 50);
}

TEST(AllPicksCompute, PicksInUndecidedGamesMakeAMemberActiveWithoutResults)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2);
    const int a = f.member("Alice");
    f.pick(a, 1, 0, 1);
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(r.PlayedThisWeekCount, 1);
    EXPECT_EQ(r.Rows[0].WeekWins + r.Rows[0].WeekLosses + r.Rows[0].WeekTies, 0);
}

TEST(AllPicksCompute, ConsensusOfSlotsWithoutBothTeamsStaysZero)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2);
    f.game(1, 1, 0, 3);   // a visitor only
    const int a = f.member("Alice");
    f.pick(a, 1, 0, 2);
    f.pick(a, 1, 1, 3, 9);
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(r.WeekConsensus[0].AwayTeam, 2);
    EXPECT_EQ(r.WeekConsensus[0].AwayPicks, 1);
    EXPECT_FLOAT_EQ(r.WeekConsensus[0].AwayPercent, 100);
    EXPECT_FLOAT_EQ(r.WeekConsensus[0].HomePercent, 0);
    EXPECT_EQ(r.WeekConsensus[1].AwayTeam, 0);
    EXPECT_EQ(r.WeekConsensus[1].AwayPicks, 0);
    EXPECT_EQ(r.WeekConsensus[1].AwayPoints, 0);
    // Nobody picked: 0 per cent on both sides.
    EXPECT_FLOAT_EQ(r.WeekConsensus[2].AwayPercent, 0);
}

// ---------------------------------------------------------------------------
// Standings order

TEST(AllPicksCompute, UnknownWeeklySortOrdersBySeasonPoints)
{
    // The engine's own reading would sort by percentage; the report sorts by points.
    AllPicksFixture f;
    f.s.WeeklySortOrder = "Bogus";
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 1, 3, 4, 21, 7);
    f.game(1, 2, 5, 6, 21, 7);
    const int a = f.member("Alice");   // two wins on few points, one loss: better percentage
    const int b = f.member("Bob");     // one win on many points, two losses
    f.pick(a, 1, 0, 1, 1);
    f.pick(a, 1, 1, 3, 2);
    f.pick(a, 1, 2, 6, 3);
    f.pick(b, 1, 0, 1, 9);
    f.pick(b, 1, 1, 4, 1);
    f.pick(b, 1, 2, 6, 1);
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(PlayerOrder(r), (QVector<int>{b, a}));
    EXPECT_FLOAT_EQ(r.Rows[0].SeasonPoints, 9);
    EXPECT_FLOAT_EQ(r.Rows[0].SeasonPercent, 0);   // percentages only for "WinPct"
}

TEST(AllPicksCompute, SeasonOrderUsesNoSeasonTiebreaker)
{
    AllPicksFixture f;
    f.s.SeasonFirstTiebreaker = "MNAvg";
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 15, 3, 4, 20, 10);   // Monday total 30
    const int a = f.member("Alice");
    const int b = f.member("Bob");
    const int c = f.member("Carol");
    for (int m : {a, b, c}) {
        f.pick(m, 1, 0, 1);
        f.pick(m, 1, 15, 3);
    }
    f.guess(a, 1, 60);
    f.guess(b, 1, 30);
    f.guess(c, 1, 31);
    AllPicksChoices ch = f.choices();
    // Equal season wins keep roster order (the engine's MNAvg tiebreaker would put Bob first).
    EXPECT_EQ(PlayerOrder(f.compute(ch)), (QVector<int>{a, b, c}));
}

TEST(AllPicksCompute, WinPctSortsBySeasonPercentage)
{
    AllPicksFixture f;
    f.s.WeeklySortOrder = "WinPct";
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 1, 3, 4, 21, 7);
    const int a = f.member("Alice");   // 1 of 2
    const int b = f.member("Bob");     // 1 of 1
    f.pick(a, 1, 0, 1);
    f.pick(a, 1, 1, 4);
    f.pick(b, 1, 0, 1);
    const AllPicksReport r = f.compute(f.choices());
    EXPECT_EQ(PlayerOrder(r), (QVector<int>{b, a}));
    EXPECT_FLOAT_EQ(r.Rows[0].SeasonPercent, 100);
    EXPECT_FLOAT_EQ(r.Rows[1].WeekPercent, 50);
}

TEST(AllPicksCompute, AlphabeticalOrderKeepsRosterOrderThroughRankWeek)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2, 21, 7);
    const int a = f.member("Alice");
    const int b = f.member("Bob");
    f.pick(a, 1, 0, 2);
    f.pick(b, 1, 0, 1);
    const AllPicksChoices ch = f.choices(false);
    AllPicksReport r = f.compute(ch);
    RankWeek(r, f.s.Schedule, f.s, ch);
    EXPECT_EQ(PlayerOrder(r), (QVector<int>{a, b}));
    EXPECT_TRUE(r.AnyGamePlayed);
}

// ---------------------------------------------------------------------------
// The week's ranking

struct RankCase {
    const char* name;
    const char* sort;
    const char* first;
    const char* second;
    const char* bust;
    bool lastGameScored;
    QVector<int> order;   // by member number
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

std::string RankCaseName(const ::testing::TestParamInfo<RankCase>& info) { return info.param.name; }

// Four members, all on slot 0 (home wins) and on the Monday game (home wins,
// total 45). Slot 1 is scored or not; Dave alone picks it right, and only
// when it is scored does it count.
//   Alice guess 50 (error 5, over), Bob 40 (5), Carol 44 (1), Dave 60 (15, over).
// Points: Alice 10, Bob 12, Carol 3, Dave 2 (+5 on slot 1 once scored).
class AllPicksRankWeek : public ::testing::TestWithParam<RankCase> {};

TEST_P(AllPicksRankWeek, OrdersByMainKeyThenTiebreakers)
{
    const RankCase& c = GetParam();
    AllPicksFixture f;
    f.s.WeeklySortOrder = c.sort;
    f.s.WeeklyFirstTiebreaker = c.first;
    f.s.WeeklySecondTiebreaker = c.second;
    f.s.MondayBustIfOver = c.bust;
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 1, 3, 4, c.lastGameScored ? 21 : 0, c.lastGameScored ? 7 : 0);
    f.game(1, 15, 5, 6, 25, 20);
    const int guesses[4] = {50, 40, 44, 60};
    const int points[4] = {10, 12, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const int m = f.member(QStringLiteral("M%1").arg(i));
        f.pick(m, 1, 0, 1, points[i]);
        f.pick(m, 1, 15, 5);
        f.guess(m, 1, guesses[i]);
    }
    f.pick(3, 1, 1, 3, 5);
    const AllPicksChoices ch = f.choices();
    AllPicksReport r = f.compute(ch);
    RankWeek(r, f.s.Schedule, f.s, ch);
    EXPECT_EQ(PlayerOrder(r), c.order);
    // A second ranking keeps the order (both pages list alike).
    RankWeek(r, f.s.Schedule, f.s, ch);
    EXPECT_EQ(PlayerOrder(r), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllPicksRankWeek,
    ::testing::Values(
        // Dave's second win counts only once slot 1 is scored.
        RankCase{"WinsMonGameUnscored", "Wins", "MonGame", "NotUsed", "Yes", false, {2, 0, 1, 3}},
        RankCase{"WinsMonGameBustScored", "Wins", "MonGame", "NotUsed", "Yes", true, {3, 2, 1, 0}},
        RankCase{"WinsMonGameNoBustScored", "Wins", "MonGame", "NotUsed", "No", true, {3, 2, 0, 1}},
        RankCase{"WinsNoTiebreakers", "Wins", "NotUsed", "NotUsed", "Yes", true, {3, 0, 1, 2}},
        RankCase{"PointsMonGame", "Points", "MonGame", "NotUsed", "Yes", true, {1, 0, 3, 2}},
        RankCase{"WinPctWinsThenMonGame", "WinPct", "Wins", "MonGame", "No", true, {3, 2, 0, 1}}),
    RankCaseName);

TEST(AllPicksCompute, RankWeekWithoutScoresKeepsStandingsOrder)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2);
    f.game(1, 1, 0, 3, 14, 0);   // a score in a slot without both teams does not count
    const int a = f.member("Alice");
    const int b = f.member("Bob");
    f.guess(a, 1, 90);
    f.guess(b, 1, 0);
    const AllPicksChoices ch = f.choices();
    AllPicksReport r = f.compute(ch);
    RankWeek(r, f.s.Schedule, f.s, ch);
    EXPECT_FALSE(r.AnyGamePlayed);
    EXPECT_FALSE(r.GamePlayed[1]);
    EXPECT_EQ(PlayerOrder(r), (QVector<int>{a, b}));
}

} // namespace

} // namespace all_picks_compute_test_unit
