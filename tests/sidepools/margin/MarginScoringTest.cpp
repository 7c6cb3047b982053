// The margin pool's scoring: margins straight up and against the spread, the
// week's largest margin, ties, complete weeks, the penalties in their order,
// totals and the ranking.
#include "MarginFixture.h"
#include "core/QStringPrinter.h"
#include "platform/PrivateProfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace margin_scoring_test_unit {

namespace {

// Only the listed weeks are checked; weeks a case does not list are not asserted.
struct WeekExpect {
    int week;          // user week
    float margin;
    int result;        // 0 none, 1 won, 2 lost
};

// One row of the table: setup places the games and the single member's picks, and wins and total
// are read after MarginFixture::score builds, scores, totals and sorts the rows.
struct ScoreCase {
    const char* name;
    MarginRules rules;
    std::function<void(MarginFixture&, int member)> setup;   // games and picks
    std::vector<WeekExpect> weeks;
    int wins;
    float total;
};

class MarginScoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MarginScoring, WeekMarginsResultsWinsAndTotal)
{
    const ScoreCase& c = GetParam();
    MarginFixture f;
    const int m = f.member(QStringLiteral("Member"));
    c.setup(f, m);
    const QVector<MarginEntryRecord> rows = f.score(c.rules);
    ASSERT_EQ(rows.size(), 1);
    const MarginEntryRecord& row = rows[0];
    for (const WeekExpect& e : c.weeks) {
        SCOPED_TRACE(testing::Message() << "week " << e.week);
        // User weeks are 1-based, the row's arrays 0-based.
        EXPECT_FLOAT_EQ(row.WeekMargins[e.week - 1], e.margin);
        // A loss or penalty of zero must not leave -0.0, which compares equal to 0 but carries a
        // sign; signbit catches what EXPECT_FLOAT_EQ would let through.
        EXPECT_FALSE(std::signbit(row.WeekMargins[e.week - 1]) && row.WeekMargins[e.week - 1] == 0)
            << "a zero margin is never negative zero";
        EXPECT_EQ(row.Results[e.week - 1], e.result);
    }
    EXPECT_EQ(row.Wins, c.wins);
    EXPECT_FLOAT_EQ(row.TotalMargin, c.total);
}

// Weeks 3 and 9 with team 5 both times: week 3 won 24-10 (+14); week 9 won
// 21-20 beside a 40-10 game, so week 9's largest margin is 30.
void duplicateSeason(MarginFixture& f, int m)
{
    f.game(3, 0, 5, 6, 24, 10);
    f.game(9, 0, 5, 7, 21, 20);
    // Week 9's largest margin is this game's 30, which the duplicate penalty takes instead of the
    // 1-point win.
    f.game(9, 1, 8, 9, 40, 10);
    f.pick(m, 3, 5);
    f.pick(m, 9, 5);
}

// Week 1 played (largest margin 7) without a pick; week 2 won 24-10 by team
// 5; week 3 team 5 again, won 13-10 beside a 21-0 game.
void missedAndDuplicate(MarginFixture& f, int m)
{
    // Week 1's only game, a 7-point margin, has no pick: the missed-week rule costs 7, otherwise
    // the override applies, as the cases below show.
    f.game(1, 0, 1, 2, 27, 20);
    f.game(2, 0, 5, 6, 24, 10);
    f.game(3, 0, 5, 7, 13, 10);
    // Week 3's largest margin is 21 straight up and, with zero spreads, against the spread too;
    // that is what the duplicate costs when lines are used.
    f.game(3, 1, 8, 9, 21, 0);
    f.pick(m, 2, 5);
    f.pick(m, 3, 5);
}

// Traces: a completed week without a pick loses the largest margin, 31-3 = 28 over 27-20 = 7;
// spread margins round half to even, 5 - 0.5 = 4.5 to 4 and 6 - 0.5 = 5.5 to 6; with both rules
// off the override 5 still replaces weeks 1 and 3, so -5 + 14 - 5 = 4; against the spread the
// duplicate costs week 3's 21, giving -5 + 14 - 21 = -12.
const std::vector<ScoreCase> kCases = {
    {"StraightWinAddsTheMargin", Rules(false, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 27, 20); f.pick(m, 1, 1); },
     {{1, 7, 1}}, 1, 7},
    {"StraightLossSubtractsTheMargin", Rules(false, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 10, 13); f.pick(m, 1, 1); },
     {{1, -3, 2}}, 0, -3},
    {"StraightTieEarnsNothing", Rules(false, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 17, 17); f.pick(m, 1, 2); },
     {{1, 0, 0}}, 0, 0},
    {"SpreadHomePickFailsToCover", Rules(true, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 20, 14, -3.5f, 3.5f); f.pick(m, 1, 1); },
     {{1, -1, 2}}, 0, -1},
    {"SpreadAwayPickCoversByAHalf", Rules(true, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 20, 17, -3.5f, 0); f.pick(m, 1, 2); },
     {{1, 0.5f, 1}}, 1, 0.5f},
    {"SpreadPushIsATie", Rules(true, true, true),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 20, 14, -3, 3); f.pick(m, 1, 1); },
     {{1, 0, 0}}, 0, 0},
    {"UnplayedGameKeepsTheWeekIncomplete", Rules(false, true, true),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2, 27, 20); f.game(1, 1, 3, 4); },
     {{1, 0, 0}}, 0, 0},
    {"NilNilFinalIsNotPlayed", Rules(false, true, true, 5),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2, 0, 0); },
     {{1, 0, 0}}, 0, 0},
    {"PickWithoutAGameThatWeek", Rules(false, true, true, 5),
     [](MarginFixture& f, int m) { f.game(1, 0, 1, 2, 27, 20); f.pick(m, 1, 30); },
     {{1, 0, 0}}, 0, 0},
    {"CompletedWeekWithoutAPickLosesTheLargestMargin", Rules(false, true, false),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2, 27, 20); f.game(1, 1, 3, 4, 3, 31); },
     {{1, -28, 2}}, 0, -28},
    {"DuplicateLosesTheLargestMarginAndItsWin", Rules(false, false, true), duplicateSeason,
     {{3, 14, 1}, {9, -30, 2}}, 1, -16},
    {"DuplicateKeepsItsWinWithoutThePenalty", Rules(false, false, false), duplicateSeason,
     {{3, 14, 1}, {9, 1, 1}}, 2, 15},
    {"FutureDuplicateIsALossOfNothingYet", Rules(false, false, true),
     [](MarginFixture& f, int m) {
         // Week 9's only game is unplayed, so the duplicate is already a loss while the largest
         // played margin that week is 0.
         f.game(3, 0, 5, 6, 24, 10);
         f.game(9, 0, 5, 7);
         f.pick(m, 3, 5);
         f.pick(m, 9, 5);
     },
     {{3, 14, 1}, {9, 0, 2}}, 1, 14},
    {"FutureDuplicateLosesTheLargestPlayedMargin", Rules(false, false, true),
     [](MarginFixture& f, int m) {
         // The same with a played 30-20 game beside it: the duplicate costs its 10, total 14 - 10
         // = 4.
         f.game(3, 0, 5, 6, 24, 10);
         f.game(9, 0, 5, 7);
         f.game(9, 1, 8, 9, 30, 20);
         f.pick(m, 3, 5);
         f.pick(m, 9, 5);
     },
     {{3, 14, 1}, {9, -10, 2}}, 1, 4},
    {"OverrideAloneStraightUp", Rules(false, false, false, 5), missedAndDuplicate,
     {{1, -5, 2}, {2, 14, 1}, {3, -5, 2}}, 1, 4},
    {"OverrideAloneAgainstTheSpread", Rules(true, false, false, 5), missedAndDuplicate,
     {{1, -5, 2}, {2, 14, 1}, {3, -5, 2}}, 1, 4},
    {"LargestSpreadMarginHalfRoundsDownToEven", Rules(true, true, false),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2, 20, 15, 0, 0.5f); },
     {{1, -4, 2}}, 0, -4},
    {"LargestSpreadMarginHalfRoundsUpToEven", Rules(true, true, false),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2, 21, 15, 0, 0.5f); },
     {{1, -6, 2}}, 0, -6},
    {"MissedWeekRuleOverridesTheOverride", Rules(false, true, false, 5), missedAndDuplicate,
     {{1, -7, 2}, {2, 14, 1}, {3, -5, 2}}, 1, 2},
    {"DuplicateCostsTheOverrideStraightUp", Rules(false, false, true, 5), missedAndDuplicate,
     {{1, -5, 2}, {2, 14, 1}, {3, -5, 2}}, 1, 4},
    {"DuplicateCostsTheLargestMarginAgainstTheSpread", Rules(true, false, true, 5), missedAndDuplicate,
     {{1, -5, 2}, {2, 14, 1}, {3, -21, 2}}, 1, -12},
    {"PicksBeforeTheStartWeekTakeNoPart", Rules(false, true, true, 0, 2),
     [](MarginFixture& f, int m) {
         // StartWeek 2 leaves user weeks 1 and 2 at zero with no result; only week 3 counts, 13-10
         // for +3.
         f.game(1, 0, 1, 2, 27, 20);            // week 1: missed, but before the pool
         f.game(2, 0, 5, 6, 24, 10);
         f.game(3, 0, 5, 7, 13, 10);
         f.pick(m, 2, 5);                       // before the pool: no duplicate later
         f.pick(m, 3, 5);
     },
     {{1, 0, 0}, {2, 0, 0}, {3, 3, 1}}, 1, 3},
    {"PostSeasonWeeksNeverCount", Rules(false, true, true),
     [](MarginFixture& f, int m) {
         // Week 17 scores normally; week 18's 20-point win leaves a zero margin and no result.
         f.game(17, 0, 5, 6, 24, 10);
         f.game(18, 0, 5, 7, 30, 10);
         f.pick(m, 17, 5);
         f.pick(m, 18, 5);
     },
     {{17, 14, 1}, {18, 0, 0}}, 1, 14},
    {"NoPicksBeforeAnyGame", Rules(false, true, true, 5),
     [](MarginFixture& f, int) { f.game(1, 0, 1, 2); f.game(2, 0, 3, 4); },
     {{1, 0, 0}, {2, 0, 0}}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarginScoring, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarginScoringRows, RowsAreScoredOnlyOnceFresh)
{
    // The engine adds to what a row holds: a second scoring of the same rows
    // doubles the margins, so the standings always rebuild the rows first.
    MarginFixture f;
    const int m = f.member(QStringLiteral("A"));
    f.game(1, 0, 1, 2, 27, 20);
    f.pick(m, 1, 1);
    QVector<MarginEntryRecord> rows = BuildMarginList(f.players, 1, 0);
    ScoreMarginPool(rows, f.schedule, Rules(false, true, true));
    ScoreMarginPool(rows, f.schedule, Rules(false, true, true));
    // 7 + 7 from the two passes over the same 27-20 win.
    EXPECT_FLOAT_EQ(rows[0].WeekMargins[0], 14);
    EXPECT_EQ(rows[0].Wins, 2);
}

TEST(MarginScoringRows, AMemberWithoutPicksBeforeAnyGameAndAnEmptyPool)
{
    MarginFixture f;
    // Membership 0 keeps the only member out, so the pool is empty; membership 2 still counts as
    // in, and a member with no picks and no games scores zero.
    f.member(QStringLiteral("Out"), 0);
    EXPECT_TRUE(f.score(Rules(false, true, true)).isEmpty());
    f.member(QStringLiteral("In"), 2);
    const auto rows = f.score(Rules(false, true, true));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].PlayerIndex, 1);
    EXPECT_FLOAT_EQ(rows[0].TotalMargin, 0);
    EXPECT_EQ(rows[0].Wins, 0);
}

// ---------------------------------------------------------------------------
// Ranking

TEST(MarginRanking, TotalThenWinsThenRosterOrder)
{
    struct R { int index; float total; int wins; };
    // The 12s come first in roster order (1, then 5, both without wins); of the 10s, index 2 leads
    // with two wins, then 0 and 3 by roster; -3 is last despite five wins.
    const std::vector<R> given = {{0, 10, 1}, {1, 12, 0}, {2, 10, 2}, {3, 10, 1}, {4, -3, 5}, {5, 12, 0}};
    QVector<MarginEntryRecord> rows;
    for (const R& r : given) {
        MarginEntryRecord e;
        e.PlayerIndex = qint16(r.index);
        e.TotalMargin = r.total;
        e.Wins = quint8(r.wins);
        rows.append(e);
    }
    SortMarginEntries(rows);
    QVector<int> order;
    for (const auto& r : rows)
        order.append(r.PlayerIndex);
    EXPECT_EQ(order, (QVector<int>{1, 5, 2, 0, 3, 4}));
}

TEST(MarginRanking, EqualTotalsFromScoringRankByWins)
{
    // A: 7 from one win; B: +10 and -3 from a win and a loss. Equal totals;
    // C: two wins, +3 and +4 -> 7 as well, most wins first.
    MarginFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    const int c = f.member(QStringLiteral("C"));
    // A: team 1 wins 27-20, +7. B: team 3 wins 20-10, +10, then team 5 loses 10-13, -3. C: team 9
    // wins 13-10, +3, then team 7 wins 14-10, +4.
    f.game(1, 0, 1, 2, 27, 20);
    f.game(1, 1, 3, 4, 20, 10);
    f.game(2, 0, 5, 6, 10, 13);
    f.game(2, 1, 7, 8, 14, 10);
    f.game(1, 2, 9, 10, 13, 10);
    f.pick(a, 1, 1);
    f.pick(b, 1, 3);
    f.pick(b, 2, 5);
    f.pick(c, 1, 9);
    f.pick(c, 2, 7);
    // Both rules off, so A's week 2 without a pick costs nothing and all three total 7; C leads on
    // two wins, and A, one win like B, stays ahead by roster order.
    const auto rows = f.score(Rules(false, false, false));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].PlayerIndex, c);
    EXPECT_EQ(rows[1].PlayerIndex, a);
    EXPECT_EQ(rows[2].PlayerIndex, b);
}

// ---------------------------------------------------------------------------
// The override setting

struct OverrideCase { const char* name; const char* text; int expected; };

class MarginOverrideText : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(MarginOverrideText, ReadsAsAWholeNumber)
{
    QTemporaryDir dir;
    // Writes the Margin/Override key to a fresh ini file so each text is read back through
    // ReadMarginOverride alone.
    const QString ini = dir.filePath(QStringLiteral("q.ini"));
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Margin"), QStringLiteral("Override"),
                                                    QString::fromLatin1(GetParam().text), ini));
    EXPECT_EQ(ReadMarginOverride(ini), GetParam().expected);
}

// Numbers round half to even (5.5 to 6, 4.5 to 4), a leading number with spaces before and text
// after is read, text that is no number gives 0, the sign is kept and a value past the int range
// becomes 2147483647.
INSTANTIATE_TEST_SUITE_P(Texts, MarginOverrideText,
                         ::testing::Values(OverrideCase{"Whole", "7", 7}, OverrideCase{"HalfToEvenUp", "5.5", 6},
                                           OverrideCase{"HalfToEvenDown", "4.5", 4},
                                           OverrideCase{"NotANumber", "abc", 0},
                                           OverrideCase{"LeadingNumber", " 12 points", 12},
                                           OverrideCase{"Negative", "-3", -3},
                                           OverrideCase{"Huge", "99999999999", 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarginOverrideSetting, MissingKeyIsNoOverride)
{
    QTemporaryDir dir;
    // A file that does not exist reads as 0, the same as no override.
    EXPECT_EQ(ReadMarginOverride(dir.filePath(QStringLiteral("none.ini"))), 0);
}

} // namespace

} // namespace margin_scoring_test_unit
