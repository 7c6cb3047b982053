#include "nflstats/TeamRecordRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace team_record_rules_test_unit {

namespace {

// A game as the score and spread editors store it: the spread is the points
// given to one side, 0 to the other.
GameRecord game(int home, int away, int homeScore, int awayScore, float homeSpread = 0, float awaySpread = 0)
{
    GameRecord g;
    g.HomeTeam = static_cast<quint8>(home);
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeScore = static_cast<quint8>(homeScore);
    g.AwayScore = static_cast<quint8>(awayScore);
    g.HomeSpread = homeSpread;
    g.AwaySpread = awaySpread;
    if (homeScore != awayScore) {
        g.Winner = static_cast<quint8>(homeScore > awayScore ? home : away);
        g.Loser = static_cast<quint8>(homeScore > awayScore ? away : home);
    }
    g.HomeConference = g.AwayConference = 1;
    g.HomeDivision = 1;
    g.AwayDivision = 2;
    return g;
}

constexpr auto W = GameResult::Win;
constexpr auto L = GameResult::Loss;
constexpr auto T = GameResult::Tie;
constexpr auto Home = GameSide::Home;
constexpr auto Road = GameSide::Road;

struct GameCase {
    const char* name;
    GameRecord g;
    bool played;
    GameResult homeStraight, homeSpread, roadSpread;
    std::optional<GameSide> favourite;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class GameRules : public ::testing::TestWithParam<GameCase> {};

TEST_P(GameRules, ResultsAndFavouriteOfBothSides)
{
    const GameCase& c = GetParam();
    EXPECT_EQ(IsPlayedGame(c.g), c.played);
    EXPECT_EQ(StraightUpResult(c.g, Home), c.homeStraight);
    EXPECT_EQ(ScoreResult(c.g, Home), c.homeStraight);
    EXPECT_EQ(SpreadResult(c.g, Home), c.homeSpread);
    EXPECT_EQ(SpreadResult(c.g, Road), c.roadSpread);
    EXPECT_EQ(FavouriteSide(c.g), c.favourite);
}

GameRecord withStoredSpreadResult(GameRecord g, quint8 winner)
{
    g.SpreadWinner = winner;
    g.SpreadLoser = winner;
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameRules,
    ::testing::Values(
        // Favourite at home wins 20-17 laying 3.5: a straight-up win, but the road side covers.
        GameCase{"HomeWinsButRoadCovers", game(1, 2, 20, 17, 0, 3.5f), true, W, L, W, Home},
        GameCase{"RoadFavouriteCovers", game(1, 2, 10, 24, 6.5f, 0), true, L, L, W, Road},
        // No line and a drawn score: a push for both, no favourite.
        GameCase{"NoLineDraw", game(1, 2, 17, 17), true, T, T, T, std::nullopt},
        GameCase{"NoLineDecidedByScore", game(1, 2, 3, 7), true, L, L, W, std::nullopt},
        // A favourite winning by exactly the line pushes.
        GameCase{"WinByExactlyTheLine", game(1, 2, 27, 20, 0, 7), true, W, T, T, Home},
        GameCase{"EqualNonZeroSpreadsGiveNoFavourite", game(1, 2, 21, 14, 3, 3), true, W, W, L, std::nullopt},
        GameCase{"ZeroZeroIsNotPlayed", game(1, 2, 0, 0, 0, 3), false, T, L, W, Home},
        GameCase{"OnlyOneScoreIsPlayed", game(1, 2, 0, 3), true, L, L, W, std::nullopt},
        // The stored spread result (55: not decided, or plainly wrong) is never read.
        GameCase{"StoredSpreadResultIgnored", withStoredSpreadResult(game(1, 2, 20, 17, 0, 3.5f), kNotDecided), true,
                 W, L, W, Home},
        GameCase{"StoredSpreadWinnerWrong", withStoredSpreadResult(game(1, 2, 20, 17, 0, 3.5f), 1), true, W, L, W,
                 Home}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST(GameRules, StraightUpReadsTheStoredWinnerAndScoreResultTheScores)
{
    GameRecord g = game(1, 2, 20, 17);
    g.Winner = 2;   // the stored result disagrees with the scores
    g.Loser = 1;
    EXPECT_EQ(StraightUpResult(g, Home), L);
    EXPECT_EQ(StraightUpResult(g, Road), W);
    EXPECT_EQ(ScoreResult(g, Home), W);
    EXPECT_EQ(ScoreResult(g, Road), L);
    g.Winner = 0;
    EXPECT_EQ(StraightUpResult(g, Road), T);
}

TEST(GameRules, DivisionAndConferenceComeFromTheGamesBytes)
{
    GameRecord g = game(8, 20, 1, 0);   // two NFC East clubs entered with differing bytes
    g.HomeConference = 1;
    g.AwayConference = 2;
    g.HomeDivision = 1;
    g.AwayDivision = 1;
    EXPECT_FALSE(IsConferenceGame(g));
    EXPECT_TRUE(IsDivisionGame(g));
    g.HomeConference = g.AwayConference = g.HomeDivision = g.AwayDivision = 0;
    EXPECT_TRUE(IsConferenceGame(g));
    EXPECT_TRUE(IsDivisionGame(g));
}

TEST(GameRules, SpreadTotalsAreComparedInSinglePrecision)
{
    // 0.1 + 0.2 is not 0.3 in double precision, but both totals round to the same single.
    GameRecord g = game(1, 2, 10, 10, 0.3f, 0.3f);
    EXPECT_EQ(SpreadResult(g, Home), T);
    g.HomeSpread = 0.5f;
    EXPECT_EQ(SpreadResult(g, Home), W);
}

struct StreakCase {
    const char* name;
    std::vector<GameResult> results;
    StreakState expected;
};

void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class Streaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(Streaks, CurrentStreakAfterTheResults)
{
    StreakState s;
    for (GameResult r : GetParam().results)
        s = AddToStreak(s, r);
    EXPECT_EQ(s, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Streaks,
    ::testing::Values(StreakCase{"NoGames", {}, {0, 0, 0, 0}},
                      // A bye adds nothing, so win, bye, win is two wins in a row.
                      StreakCase{"WinByeWin", {W, W}, {2, 2, 0, 0}},
                      StreakCase{"WinWinLossTie", {W, W, L, T}, {0, 0, 0, 1}},
                      StreakCase{"FirstTieStartsATieStreak", {T}, {0, 0, 0, 1}},
                      StreakCase{"TwoTies", {T, T}, {0, 0, 0, 2}},
                      StreakCase{"LossesAfterAWin", {W, L, L, L}, {1, 0, 3, 0}}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

TEST(WinningPercentage, FractionWithHalfTiesAndZeroWithoutGames)
{
    EXPECT_FLOAT_EQ(nfl::WinningPercentage(0, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(nfl::WinningPercentage(1, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(nfl::WinningPercentage(2, 1, 1), 2.5f / 4.0f);
    EXPECT_FLOAT_EQ(nfl::WinningPercentage(0, 0, 3), 0.5f);
    EXPECT_EQ(nfl::WinningPercentage(10, 1, 0), 10.0f / 11.0f);
}

struct Rec {
    quint8 Team = 0;
    quint8 Wins = 0, Losses = 0, Ties = 0;
};

std::vector<int> sortedTeams(TeamTable<Rec>& table)
{
    SortStandings(TablePositions(table));
    std::vector<int> order;
    for (int i = 1; i <= kTablePositions; ++i)
        order.push_back(table[i].Team);
    return order;
}

TEST(SortStandings, WinsThenFewerLossesThenTeamNumberTiesNoKey)
{
    TeamTable<Rec> table;
    ClearTeamTable(table);
    auto set = [&](int team, int w, int l, int t) {
        table[team].Wins = static_cast<quint8>(w);
        table[team].Losses = static_cast<quint8>(l);
        table[team].Ties = static_cast<quint8>(t);
    };
    set(3, 10, 6, 0);
    set(7, 10, 5, 1);   // fewer losses: above 3
    set(5, 9, 6, 0);
    set(4, 9, 6, 1);    // same wins and losses as 5: team order, the tie no key
    set(9, 11, 0, 0);
    set(20, 1, 0, 0);   // fewer wins than a 9-6 team ranks below it
    const std::vector<int> order = sortedTeams(table);
    const std::vector<int> top = {9, 7, 3, 4, 5, 20};
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), top);
    // The rest (0-0-0, including 33 and 34) in team-number order.
    EXPECT_EQ(order[6], 1);
    EXPECT_EQ(order[7], 2);
    EXPECT_EQ(order.back(), 34);
}

TEST(SortStandings, AnEmptyRangeLeavesTeamNumberOrder)
{
    SeasonSchedule schedule{};
    schedule.at(0, 4).HomeScore = 7;   // played, but outside the range
    TeamTable<Rec> table;
    ClearTeamTable(table);
    int counted = 0;
    ForEachCountedGame(schedule, 5, 3, [&](const GameRecord&) { ++counted; });
    EXPECT_EQ(counted, 0);
    const std::vector<int> order = sortedTeams(table);
    for (int i = 0; i < kTablePositions; ++i)
        EXPECT_EQ(order[i], i + 1);
}

TEST(CountedGames, WalkWeeksThenSlotsAndSkipUnplayedGames)
{
    SeasonSchedule schedule{};
    schedule.at(3, 1).HomeScore = 10;   // week 2, slot 3
    schedule.at(0, 2).AwayScore = 3;    // week 3, slot 0
    schedule.at(15, 1).HomeScore = 1;   // week 2, Monday night
    schedule.at(5, 1).HomeTeam = 4;     // scheduled, not played
    schedule.at(0, 0).HomeScore = 9;    // week 1: outside the range
    std::vector<std::pair<int, int>> seen;
    ForEachCountedGame(schedule, 1, 2, [&](const GameRecord& g) { seen.emplace_back(g.HomeScore, g.AwayScore); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 0}, {1, 0}, {0, 3}}));
}

TEST(DivisionTable, ListsRealClubsOfEachDivisionInTableOrder)
{
    TeamTable<Rec> table;
    ClearTeamTable(table);
    std::swap(table[8], table[30]);   // Washington above Dallas in NFC East
    QVector<int> teams;
    for (int pos : ListedPositions(table, 0))
        teams << table[pos].Team;
    EXPECT_EQ(teams, QVector<int>({30, 20, 23, 8}));
    int listed = 0;
    for (int d = 0; d < kDivisionCount; ++d)
        listed += ListedPositions(table, d).size();
    EXPECT_EQ(listed, 32);   // 33 and 34 never
    EXPECT_EQ(DivisionName(3), "NFC West");
    EXPECT_EQ(DivisionIndexOf(kTeamOver), -1);
}

} // namespace

} // namespace team_record_rules_test_unit
