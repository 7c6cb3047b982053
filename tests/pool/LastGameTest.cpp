// The week's result and the last-game needs on small weeks built in code.
#include "core/QStringPrinter.h"
#include "pool/LastGame.h"
#include "pool/PoolFixture.h"

#include <gtest/gtest.h>

namespace last_game_test_unit {

namespace {

// Team numbers of the Monday game, also the indexes of their abbreviations in abbrs.
constexpr int kHome = 3, kAway = 4;

// Each test builds week 1 with a finished slot 0 game won by team 1 and an unplayed slot 15 game,
// then adds members and reads the result text written for each.
struct LastGameWeek : ::testing::Test {
    PoolFixture f;
    // Only the two Monday teams get abbreviations; texts show them padded to three characters, as
    // GB followed by a space.
    QString abbrs[kTeamTextCodes];
    ScoringOptions o = BaseOptions();

    LastGameWeek()
    {
        abbrs[kHome] = "CHI";
        abbrs[kAway] = "GB";
        f.game(1, 0, 1, 2, 21, 14);        // team 1 wins
        f.game(1, 15, kHome, kAway);       // the Monday game is the one left
    }

    // A member with `won` of 5-point wins on slots 0.. (all picking team 1 on
    // their own slots) and a pick in the last game.
    int Member(const QString& name, int wins, int lastPick, int lastPoints, int guess, int kind = 0)
    {
        const int m = f.member(name, kind);
        for (int i = 0; i < wins; ++i) {
            // Slot 0 already holds the game team 1 won; each later slot gets a game its home side
            // wins 30-3 unless one is there, so every win the helper makes is worth 5 points.
            if (i > 0 && f.schedule.games[i][0].HomeTeam == 0)
                f.game(1, i, 10 + 2 * i, 11 + 2 * i, 30, 3);
            f.pick(m, 1, i, i == 0 ? 1 : 10 + 2 * i, 5);
        }
        // A lastPick of 0 leaves the member without a pick in the Monday game.
        if (lastPick)
            f.pick(m, 1, 15, lastPick, lastPoints);
        f.guess(m, 1, guess);
        return m;
    }

    WeeklyStandings Run(WeeklyResultOutcome* outcome = nullptr)
    {
        // Standings for week index 0 come first; ApplyWeeklyResults then writes each row's
        // ResultText from those rows.
        WeeklyStandings s = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 0);
        const WeeklyResultOutcome r = ApplyWeeklyResults(s.Rows, f.schedule, f.players, 0, o, abbrs);
        if (outcome)
            *outcome = r;
        return s;
    }

    static QString TextOf(const WeeklyStandings& s, int member)
    {
        for (const WeeklyStandingRow& r : s.Rows)
            if (r.MemberIndex == member)
                return r.ResultText;
        // A member without a row reads as <missing>, so any text check on it fails.
        return "<missing>";
    }
};

// Two leaders on the home side, equal on points, guesses 30 and 50, Monday
// tiebreaker first, no bust rule.
TEST_F(LastGameWeek, RangesAreMidpointsBetweenRivalGuesses)
{
    o.WeeklySort = SortKey::Points;
    // A and B both reach 15 if the home side wins, so they split their guesses at the midpoint of
    // 30 and 50: A takes 0 to 40, B 40 upward; C would lead alone on 10 if the visitors win, so
    // any guess does.
    const int a = Member("A", 1, kHome, 10, 30);
    const int b = Member("B", 1, kHome, 10, 50);
    const int c = Member("C", 0, kAway, 10, 40);
    f.pick(c, 1, 0, 2, 5);   // C lost game 0
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    EXPECT_EQ(out.UnplayedGames, 1);
    EXPECT_FALSE(out.ResultHeading);
    EXPECT_EQ(TextOf(s, a), "CHI( 0-40)");
    EXPECT_EQ(TextOf(s, b), "CHI(40-* )");
    EXPECT_EQ(TextOf(s, c), "GB (Any #) ");
}

TEST_F(LastGameWeek, BustRuleRunsFromOwnGuessToOneBelowTheNextHigher)
{
    o.WeeklySort = SortKey::Points;
    // Under the bust rule A keeps 0 up to 49, one below B's guess of 50, and B runs from its own
    // guess upward.
    o.MondayBustIfOver = true;
    const int a = Member("A", 1, kHome, 10, 30);
    const int b = Member("B", 1, kHome, 10, 50);
    const int c = Member("C", 0, kAway, 10, 40);
    f.pick(c, 1, 0, 2, 5);
    const WeeklyStandings s = Run();
    EXPECT_EQ(TextOf(s, a), "CHI( 0-49)");
    EXPECT_EQ(TextOf(s, b), "CHI(50-* )");
    EXPECT_EQ(TextOf(s, c), "GB (Any #) ");
}

TEST_F(LastGameWeek, SameGuessMakesNoRange)
{
    o.WeeklySort = SortKey::Points;
    const int a = Member("A", 1, kHome, 10, 30);
    const int b = Member("B", 1, kHome, 10, 30);
    const int c = Member("C", 0, kAway, 10, 40);
    f.pick(c, 1, 0, 2, 5);
    const WeeklyStandings s = Run();
    // Equal guesses cannot be split, so neither member gets a range.
    EXPECT_EQ(TextOf(s, a), "CHI(Any #) ");
    EXPECT_EQ(TextOf(s, b), "CHI(Any #) ");
}

TEST_F(LastGameWeek, OneMemberOutOfReachIsTheWinner)
{
    o.WeeklySort = SortKey::Points;
    const int a = Member("A", 4, kHome, 10, 30);     // 20 points, 30 at best
    const int b = Member("B", 1, kAway, 10, 30);     // 5 points, 15 at best
    const int idle = Member("C", 1, 0, 0, 30);       // no pick in the last game
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    // A's 20 already beats B's best of 15, so the week is settled with one game unplayed and the
    // heading is set.
    EXPECT_TRUE(out.ResultHeading);
    EXPECT_EQ(TextOf(s, a), "Winner");
    EXPECT_EQ(TextOf(s, b), "**  ");
    EXPECT_EQ(TextOf(s, idle), "**  ");
}

TEST_F(LastGameWeek, MemberWithoutALastPickIsLeftOutEvenWhenLeading)
{
    o.WeeklySort = SortKey::Points;
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    const int leader = Member("Lead", 6, 0, 0, 30);   // 30 points, no pick in the last game
    const int a = Member("A", 2, kHome, 10, 30);      // 10 -> 20 if home wins
    const int b = Member("B", 1, kAway, 13, 30);      // 5 points ...
    f.pick(b, 1, 1, 12, 3);                           // and 3 from a second win: 8 -> 21 if the visitors win
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    EXPECT_FALSE(out.ResultHeading);
    // The leader has no pick in the last game and gets no text, and row 0's ContestStatus stays 0;
    // A needs the home side for 20 and B the visitors for 21.
    EXPECT_EQ(TextOf(s, leader), "");
    EXPECT_EQ(TextOf(s, a), "CHI");
    EXPECT_EQ(TextOf(s, b), "GB ");
    EXPECT_EQ(s.Rows[0].ContestStatus, 0);
}

TEST_F(LastGameWeek, PlainNeedsNameBothSidesWhenEitherWillDo)
{
    o.WeeklySort = SortKey::Wins;
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    o.UsingMondayTiebreaker = false;
    const int a = Member("A", 3, kHome, 1, 30);
    const int b = Member("B", 2, kAway, 1, 30);
    const int c = Member("C", 2, kAway, 1, 30);
    const int d = Member("D", 1, kAway, 1, 30);
    const WeeklyStandings s = Run();
    // If the visitors win, B and C reach A's 3 wins, so A is in either way and both sides are
    // named; D's best of 2 is out of reach.
    EXPECT_EQ(TextOf(s, a), "CHI        | GB ");
    EXPECT_EQ(TextOf(s, b), "GB ");
    EXPECT_EQ(TextOf(s, c), "GB ");
    EXPECT_EQ(TextOf(s, d), "**  ");
}

TEST_F(LastGameWeek, NobodyPickedTheLastGame)
{
    o.WeeklySort = SortKey::Wins;
    Member("A", 2, 0, 0, 30);
    Member("B", 1, 0, 0, 30);
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    // With no Monday picks nothing hangs on the last game, so no text is written.
    EXPECT_FALSE(out.ResultHeading);
    for (const WeeklyStandingRow& r : s.Rows)
        EXPECT_EQ(r.ResultText, "");
}

TEST_F(LastGameWeek, WinsThinTheContendersOfAPointsPool)
{
    o.WeeklySort = SortKey::Points;
    o.WeeklyFirst = WeeklyTiebreaker::Wins;
    const int a = Member("A", 2, kHome, 5, 30);   // 10 points from 2 wins
    const int b = Member("B", 1, kHome, 5, 30);   // 10 points from 1 win
    // Raising B's game 0 weight to 10 gives B 10 points from one win; the two stay level on points
    // either way, A always has one more win, so A is the winner now.
    f.players[b].Points[0][0] = 10;
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    EXPECT_TRUE(out.ResultHeading);
    EXPECT_EQ(TextOf(s, a), "Winner");
    EXPECT_EQ(TextOf(s, b), "**  ");
}

TEST_F(LastGameWeek, SortedByPercentageNeitherWinnersNorNeeds)
{
    o.WeeklySort = SortKey::WinPct;
    Member("A", 4, kHome, 10, 30);
    Member("B", 1, kAway, 10, 30);
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    // A WinPct sort marks neither winners nor needs.
    EXPECT_FALSE(out.ResultHeading);
    for (const WeeklyStandingRow& r : s.Rows)
        EXPECT_EQ(r.ResultText, "");
}

TEST_F(LastGameWeek, TwoGamesLeftWriteNothing)
{
    f.game(1, 1, 20, 21);
    Member("A", 1, kHome, 10, 30);
    WeeklyResultOutcome out;
    const WeeklyStandings s = Run(&out);
    // Results are written only with a single game left; two unplayed games leave the text empty.
    EXPECT_EQ(out.UnplayedGames, 2);
    EXPECT_EQ(s.Rows[0].ResultText, "");
}

TEST(WeeklyWinners, LeaderAndEveryRowTiedWithTheLeader)
{
    ScoringOptions o = BaseOptions();
    o.WeeklySort = SortKey::Wins;
    o.UsingMondayTiebreaker = false;
    // Builds a row carrying only the fields MarkWeeklyWinners compares.
    auto row = [](int wins, int error, bool played = true, int kind = 0) {
        WeeklyStandingRow r;
        r.Wins = wins;
        r.TiebreakerError = error;
        r.Played = played;
        r.PoolKind = kind;
        return r;
    };
    // The rows come already ordered; the first, of PoolKind 2, is passed over and left blank, so
    // the leader is the first 10-win row and each row equal on wins shares the win.
    QVector<WeeklyStandingRow> rows = {row(12, 0, true, 2), row(10, 4), row(10, 1), row(9, 4)};
    MarkWeeklyWinners(rows, o);
    EXPECT_EQ(rows[0].ResultText, "");   // before the leader
    EXPECT_EQ(rows[1].ResultText, "Winner");
    EXPECT_EQ(rows[2].ResultText, "Winner");
    EXPECT_EQ(rows[3].ResultText, "**  ");

    o.UsingMondayTiebreaker = true;
    // With the Monday tiebreaker on, the error must match the leader's as well.
    rows = {row(10, 4), row(10, 1), row(10, 4)};
    MarkWeeklyWinners(rows, o);
    EXPECT_EQ(rows[0].ResultText, "Winner");
    EXPECT_EQ(rows[1].ResultText, "**  ");
    EXPECT_EQ(rows[2].ResultText, "Winner");   // compared with the leader, not the row before

    o.WeeklySort = SortKey::Points;
    o.WeeklyFirst = WeeklyTiebreaker::Wins;
    o.WeeklySecond = WeeklyTiebreaker::NotUsed;
    // Points first, then wins: row 2 ties the leader on 50 points and 10 wins and wins despite its
    // different error, while row 1 has one win fewer.
    rows = {row(10, 4), row(9, 4), row(10, 0)};
    for (auto& r : rows)
        r.PointsWon = 50;
    MarkWeeklyWinners(rows, o);
    EXPECT_EQ(rows[1].ResultText, "**  ");
    EXPECT_EQ(rows[2].ResultText, "Winner");

    // Rows that did not play get no text.
    rows = {row(0, 0, false), row(0, 0, false)};
    MarkWeeklyWinners(rows, o);
    EXPECT_EQ(rows[0].ResultText, "");
    EXPECT_EQ(rows[1].ResultText, "");
}

// One formatted need: the member's guess, the rival bounds below and above, whether a range is
// needed, and whether the bust rule holds.
struct NeedCase {
    const char* name;
    bool rangeNeeded;
    int guess, low, high;
    bool bust;
    const char* home;
    const char* away;
};

class NeedTexts : public ::testing::TestWithParam<NeedCase> {};

TEST_P(NeedTexts, Format)
{
    const NeedCase& c = GetParam();
    QString abbrs[kTeamTextCodes];
    abbrs[3] = "CHI";
    abbrs[4] = "GB";
    WeeklyStandingRow r;
    r.TiebreakerGuess = c.guess;
    r.RangeNeededIfHomeWins = r.RangeNeededIfAwayWins = c.rangeNeeded;
    r.LowIfHomeWins = r.LowIfAwayWins = c.low;
    r.HighIfHomeWins = r.HighIfAwayWins = c.high;
    // Both sides get the same inputs, so the home and away texts differ only in team and spacing.
    EXPECT_EQ(AppendHomeNeed(r, 3, c.bust, abbrs), QString(c.home));
    EXPECT_EQ(AppendAwayNeed(r, 4, c.bust, abbrs), QString(c.away));
}

// Bounds halve the distance to each rival, rounding the half down: guess 40 with rivals 31 and 49
// gives 40 - 4 = 36 and 40 + 4 = 44. A low of -1 shows as 0 and a high of 250 as *. Under the bust
// rule the range runs from the member's own guess, or 0 when low is -1, to one below the higher
// rival: 5 to 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedTexts,
    ::testing::Values(NeedCase{"AnyNumber", false, 30, -1, 250, false, "CHI(Any #) ", "GB (Any #) "},
                      NeedCase{"Midpoints", true, 40, 30, 51, false, "CHI(35-45)", "GB (35-45) "},
                      NeedCase{"HalvesRoundDown", true, 40, 31, 49, false, "CHI(36-44)", "GB (36-44) "},
                      NeedCase{"OpenBelowAndAbove", true, 20, -1, 250, false, "CHI( 0-* )", "GB ( 0-* ) "},
                      NeedCase{"SmallNumbers", true, 5, 2, 8, false, "CHI( 4-6 )", "GB ( 4-6 ) "},
                      NeedCase{"UpperZero", true, 0, -1, 1, false, "CHI( 0-0)", "GB ( 0-0) "},
                      NeedCase{"BustUpper", true, 5, 5, 10, true, "CHI( 5-9 )", "GB ( 5-9 ) "},
                      NeedCase{"BustLowest", true, 30, -1, 45, true, "CHI( 0-44)", "GB ( 0-44) "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace last_game_test_unit
