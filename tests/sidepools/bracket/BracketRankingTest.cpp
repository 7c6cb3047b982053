// The bracket's weekly ranking and "bracketwinner.dat".
#include "BracketFixture.h"
#include "sidepools/bracket/BracketRanking.h"
#include "support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace bracket_ranking_test_unit {

namespace {

struct RankCase {
    const char* name;
    const char* sort;
    const char* first;
    const char* second;
    bool bustIfOver;
    int currentWeek;
    int week;
    const char* expected;   // "name:position" in ranked order
};

class BracketRanking : public ::testing::TestWithParam<RankCase> {};

TEST_P(BracketRanking, OrderAndPositions)
{
    const RankCase& c = GetParam();
    BracketPool pool;
    pool.s.WeeklyFirstTiebreaker = c.first;
    pool.s.WeeklySecondTiebreaker = c.second;
    pool.s.MondayBustIfOver = c.bustIfOver ? "Yes" : "No";
    if (c.week == 2) {
        pool.picks(0, {{{0, 1, 1}}}, 10, 2);   // Ann: error 10 while the Monday game is unplayed
        pool.picks(1, {{{0, 2, 1}}}, 5, 2);    // Bob: error 5
    }
    const ScoringOptions o = BracketScoringOptions(pool.s, c.sort, c.currentWeek);
    const QVector<WeeklyStandingRow> rows = RankBracketWeek(pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, c.week);
    QStringList got;
    for (const WeeklyStandingRow& r : rows)
        got << pool.s.Players[r.PlayerIndex].PlayingName.trimmed() + ":" + QString::number(r.Position);
    EXPECT_EQ(got.join(' ').toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BracketRanking,
    ::testing::Values(
        // Equal wins and error share a place; the next one skips; the
        // season-only member at the top has none; Eve without a pick is placed.
        RankCase{"WinsMonGame", "Wins", "MonGame", "NotUsed", false, 1, 1,
                 "Sam:0 Ann:1 Fay:1 Cal:3 Bob:4 Dee:5 Eve:6"},
        // The current week complete: Cal (over the target) goes behind Bob
        // whose error is larger.
        RankCase{"WinsMonGameBustCurrentWeekComplete", "Wins", "MonGame", "NotUsed", true, 1, 1,
                 "Sam:0 Ann:1 Fay:1 Bob:3 Cal:4 Dee:5 Eve:6"},
        // Week 1 is complete but the current week 2 is not: nobody busts.
        RankCase{"BustWaitsForTheCurrentWeek", "Wins", "MonGame", "NotUsed", true, 2, 1,
                 "Sam:0 Ann:1 Fay:1 Cal:3 Bob:4 Dee:5 Eve:6"},
        RankCase{"WinsWinsMonGame", "Wins", "Wins", "MonGame", false, 1, 1,
                 "Sam:0 Ann:1 Fay:1 Cal:1 Bob:1 Dee:5 Eve:6"},
        RankCase{"WinsNotUsed", "Wins", "NotUsed", "NotUsed", false, 1, 1,
                 "Sam:0 Ann:1 Bob:1 Cal:1 Fay:1 Dee:5 Eve:6"},
        // Equal points and wins: the smaller error first, different places.
        RankCase{"PointsWinsMonGame", "Points", "Wins", "MonGame", false, 1, 1,
                 "Sam:0 Dee:1 Ann:2 Fay:2 Cal:4 Bob:5 Eve:6"},
        RankCase{"PointsWinsNotUsed", "Points", "Wins", "NotUsed", false, 1, 1,
                 "Sam:0 Dee:1 Ann:2 Cal:2 Fay:2 Bob:5 Eve:6"},
        RankCase{"PointsMonGameWins", "Points", "MonGame", "Wins", false, 1, 1,
                 "Sam:0 Dee:1 Ann:2 Fay:2 Cal:4 Bob:5 Eve:6"},
        // The percentage is formed, so "WinPct" ranks by it.
        RankCase{"WinPctNotUsed", "WinPct", "NotUsed", "NotUsed", false, 1, 1,
                 "Sam:0 Ann:1 Bob:1 Cal:1 Fay:1 Dee:5 Eve:6"},
        RankCase{"WinPctMonGame", "WinPct", "MonGame", "NotUsed", false, 1, 1,
                 "Sam:0 Ann:1 Fay:1 Cal:3 Bob:4 Dee:5 Eve:6"},
        // Week 2 unplayed: members without a pick (error 0) finish on top
        // and get no place; Bob is the first who picked.
        RankCase{"NoPickOnTop", "Wins", "MonGame", "NotUsed", false, 2, 2,
                 "Cal:0 Dee:0 Eve:0 Sam:0 Fay:0 Bob:1 Ann:2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BracketWinnerFile, OneBlockPerWeekInRankedOrderWithTheMembersOfTheRegularPool)
{
    BracketPool pool;
    TestProgramFolder folder;
    const ScoringOptions o = BracketScoringOptions(pool.s, "Wins", 1);
    ASSERT_TRUE(WriteBracketWinnerFile(folder.dir.path(), pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, 1));
    QFile f(folder.path("bracketwinner.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("1,0,\"Sam               \",5,0,0,15\r\n"
                                 "1,1,\"Ann               \",3,2,0,12\r\n"));
    EXPECT_TRUE(bytes.contains("1,6,\"Eve               \",0,0,0,0\r\n"));   // no pick: error 0
    EXPECT_FALSE(bytes.contains("Sur"));
    QVector<BracketResultRow> rows;
    ASSERT_TRUE(ReadBracketWinnerFile(folder.dir.path(), rows, nullptr));
    EXPECT_EQ(rows.size(), 7);
}

TEST(BracketWinnerFile, HalfPointsAreWrittenAsTheyAre)
{
    BracketPool pool;
    pool.game(1, 4, 9, 10, 14, 14);                    // a tie
    pool.s.Players[0].Picks[0][4] = 9;
    pool.s.Players[0].Points[0][4] = 7;
    const ScoringOptions o = BracketScoringOptions(pool.s, "Points", 1);
    const QByteArray bytes = BracketWinnerFileBytes(pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, 1);
    EXPECT_TRUE(bytes.contains("\"Ann               \",3,2,0,15.5\r\n")) << bytes.toStdString();
}

TEST(BracketWinnerFile, WeeksOneToTheCurrentWeekInBlocks)
{
    for (int current : {1, 21}) {
        BracketPool pool;
        const ScoringOptions o = BracketScoringOptions(pool.s, "Wins", current);
        QVector<BracketResultRow> rows;
        ASSERT_TRUE(ParseBracketWinnerFile(
            BracketWinnerFileBytes(pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, current), rows, nullptr));
        ASSERT_EQ(rows.size(), 7 * current);
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].Week, i / 7 + 1);
    }
}

TEST(BracketWinnerFile, OverUnderLettersNeverCount)
{
    BracketPool pool;
    for (int slot = 0; slot < 4; ++slot) {
        pool.s.Schedule.games[slot][0].OverUnderWinner = 'O';
        pool.s.Schedule.games[slot][0].OverUnderLoser = 'U';
        pool.s.Players[0].OverUnderPicks[0][slot] = 'O';
    }
    pool.s.WeeklySortOrder = "Wins";
    const ScoringOptions o = BracketScoringOptions(pool.s, "Wins", 1);
    EXPECT_FALSE(o.OverUnderPlaying);
    const QVector<WeeklyStandingRow> rows = RankBracketWeek(pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, 1);
    for (const WeeklyStandingRow& r : rows)
        if (r.PlayerIndex == 0)
            EXPECT_EQ(r.Wins, 3);
}

} // namespace

} // namespace bracket_ranking_test_unit
