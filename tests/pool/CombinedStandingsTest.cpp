// The combined standings against the weekly and season standings of the
// scoring engine on one pool, the two points where they differ, and the
// texts of the list, text file, clipboard, page and printout.
#include "core/QStringPrinter.h"
#include "core/Settings.h"
#include "platform/Printout.h"
#include "pool/CombinedPrint.h"
#include "pool/CombinedStandings.h"
#include "pool/StandingsPages.h"
#include "pool/ThreeWeekPool.h"

#include <gtest/gtest.h>

namespace combined_standings_test_unit {

using namespace three_week_pool;

namespace {

// Finds the first record whose MemberIndex matches by a linear scan. Records are looked up by
// member rather than by position because RankCombined reorders them in place.
const CombinedStandingsRecord& recordOf(const QVector<CombinedStandingsRecord>& records, int memberIndex)
{
    for (const CombinedStandingsRecord& r : records)
        if (r.MemberIndex == memberIndex)
            return r;
    // A function-local static outlives the call, so the returned reference stays valid when no
    // member matches. It is default-constructed and shared by every miss.
    static const CombinedStandingsRecord none;
    // A non-fatal failure: the test keeps running and compares against the default record, so
    // later expectations on that member usually fail as well.
    ADD_FAILURE() << "no record for member " << memberIndex;
    return none;
}

// Lists member indices in the vector's current order, so a test can compare the order RankCombined
// left behind with one brace list.
QVector<int> namesOrder(const QVector<CombinedStandingsRecord>& records)
{
    QVector<int> order;
    for (const CombinedStandingsRecord& r : records)
        order.append(r.MemberIndex);
    return order;
}

// ---------------------------------------------------------------------------
// Agreement with the engine's own standings

struct AgreementCase {
    // Names the instantiated test. The other fields are copied one for one into ScoringOptions, so
    // each case varies spread scoring, tie rule, both sort keys, all four tiebreakers, the Monday
    // bust switch and the minimum-season option together.
    const char* name;
    bool ats;
    TieRuleKind tieRule;
    SortKey weeklySort, seasonSort;
    WeeklyTiebreaker weeklyFirst, weeklySecond;
    SeasonTiebreaker seasonFirst, seasonSecond;
    bool bust;
    int minOption;
};

// Empty fixture; each test takes its options from GetParam().
class AgreesWithStandings : public ::testing::TestWithParam<AgreementCase> {};

// Compares one combined computation with the engine's separate weekly and season standings. The
// combined call takes one-based weeks and the engine calls take zero-based indices: combined weeks
// start..3 match season indices start-1..2, and week 3 matches weekly index 2.
TEST_P(AgreesWithStandings, WeekViewWithWeeklyAndSeasonViewWithSeasonStandings)
{
    const AgreementCase& c = GetParam();
    const PoolFixture f = Make();
    ScoringOptions o = BaseOptions();
    o.AgainstSpread = c.ats;
    o.TieRule = c.tieRule;
    o.WeeklySort = c.weeklySort;
    o.SeasonSort = c.seasonSort;
    o.WeeklyFirst = c.weeklyFirst;
    o.WeeklySecond = c.weeklySecond;
    o.SeasonFirst = c.seasonFirst;
    o.SeasonSecond = c.seasonSecond;
    o.MondayBustIfOver = c.bust;
    o.MinSeasonOption = c.minOption;
    // These are fixed for every case, so only the AgreementCase fields differ between
    // instantiations.
    o.MinSeasonWeeks = 3;
    o.MinSeasonGames = 12;
    o.CurrentWeek = 3;

    // Start 1 covers weeks 1-3 and start 2 covers weeks 2-3. SCOPED_TRACE tags any failure with
    // the start week.
    for (int start : {1, 2}) {
        SCOPED_TRACE(start);
        const CombinedStandings combined = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, start, 3);
        ASSERT_EQ(combined.Records.size(), 5);   // Sam is in a side pool only

        // Copies the records because RankCombined sorts its argument in place. The range view
        // below ranks its own copy of the still unranked records.
        QVector<CombinedStandingsRecord> week = combined.Records;
        RankCombined(week, CombinedView::OneWeek, f.schedule, 3, o);
        const WeeklyStandings weekly = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 2);
        EXPECT_EQ(combined.PlayedWeekCount, weekly.PlayedCount);
        // Walks the engine's rows and fetches the combined record by member, so positions and
        // values are compared but row order is not; the two can order tied members differently.
        for (const WeeklyStandingRow& row : weekly.Rows) {
            SCOPED_TRACE(row.MemberIndex);
            const CombinedStandingsRecord& r = recordOf(week, row.MemberIndex);
            EXPECT_EQ(r.WeekPosition, row.Position);
            EXPECT_EQ(r.WeekWins, row.Wins);
            EXPECT_EQ(r.WeekLosses, row.Losses);
            EXPECT_EQ(r.WeekTies, row.Ties);
            EXPECT_EQ(r.WeekPointsWon, row.PointsWon);
            // Float fields are compared with EXPECT_EQ, so the combined code must produce exactly
            // the engine's values, not merely close ones.
            EXPECT_EQ(r.WeekWinPct, row.WinPct);
            EXPECT_EQ(r.WeekTiebreakerError, row.TiebreakerError);
            EXPECT_EQ(r.Busted, row.Busted);
            EXPECT_EQ(r.PlayedWeek, row.Played);
        }

        QVector<CombinedStandingsRecord> range = combined.Records;
        // Uses the same view week, 3, as the week ranking; the SeasonTotals view orders by the
        // range fields.
        RankCombined(range, CombinedView::SeasonTotals, f.schedule, 3, o);
        const SeasonStandings season = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, start - 1, 2);
        EXPECT_EQ(combined.PlayedRangeCount, season.PlayedCount);
        for (const SeasonStandingRow& row : season.Rows) {
            SCOPED_TRACE(row.MemberIndex);
            const CombinedStandingsRecord& r = recordOf(range, row.MemberIndex);
            EXPECT_EQ(r.RangePosition, row.Position);
            EXPECT_EQ(r.RangeWins, row.TotalWins);
            EXPECT_EQ(r.RangeLosses, row.TotalLosses);
            EXPECT_EQ(r.RangeTies, row.TotalTies);
            EXPECT_EQ(r.RangePointsWon, row.TotalPointsWon);
            EXPECT_EQ(r.RangeWinPct, row.WinPct);
            // This is also an exact comparison, so a differing count of tiebreaker weeks fails the
            // case here.
            EXPECT_EQ(r.RangeTiebreakerAverage, row.TiebreakerAverage);
            EXPECT_EQ(r.RangeWeeksPlayed, row.WeeksPlayed);
            EXPECT_EQ(r.RangeGamesDecided, row.GamesDecided);
            EXPECT_EQ(r.PlayedRange, row.PlayedAny);
        }
    }
}

using WT = WeeklyTiebreaker;
using ST = SeasonTiebreaker;
// Five cases. The name generator returns each case's name, so names must be unique and valid as
// test names.
INSTANTIATE_TEST_SUITE_P(
    Options, AgreesWithStandings,
    ::testing::Values(
        AgreementCase{"WinsMonday", false, TieRuleKind::Tie, SortKey::Wins, SortKey::Wins, WT::MonGame, WT::NotUsed,
                      ST::MNAvg, ST::WinPct, false, 0},
        AgreementCase{"WinsMondayBust", false, TieRuleKind::Tie, SortKey::Wins, SortKey::Wins, WT::MonGame,
                      WT::Wins, ST::MNAvg, ST::Wins, true, 0},
        AgreementCase{"PointsBothWays", false, TieRuleKind::Win, SortKey::Points, SortKey::Points, WT::Wins,
                      WT::MonGame, ST::Wins, ST::MNAvg, true, 1},
        AgreementCase{"PctAgainstSpread", true, TieRuleKind::Loss, SortKey::WinPct, SortKey::WinPct, WT::NotUsed,
                      WT::NotUsed, ST::WinPct, ST::NotUsed, false, 2},
        AgreementCase{"MixedAgainstSpread", true, TieRuleKind::Tie, SortKey::Wins, SortKey::Points, WT::MonGame,
                      WT::Wins, ST::MNAvg, ST::WinPct, true, 1}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Where the combined standings differ

// Two weeks: A skips the Monday game of week 2, B picks it. Both have three wins.
PoolFixture mondaySkipPool()
{
    // Slot 15 holds each week's Monday game. In week 2 A has a guess but no pick in that slot,
    // which is the case the two standings treat differently.
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(1, 15, 7, 8, 24, 20);    // Monday 44
    f.game(2, 0, 3, 4, 10, 6);
    f.game(2, 15, 9, 10, 30, 20);   // Monday 50
    f.pick(a, 1, 0, 1);
    f.pick(a, 1, 15, 7);
    f.guess(a, 1, 44);              // off by 0
    f.pick(a, 2, 0, 3);
    f.guess(a, 2, 10);              // off by 40, Monday game not picked
    f.pick(b, 1, 0, 1);
    f.pick(b, 1, 15, 7);
    f.guess(b, 1, 40);              // off by 4
    f.pick(b, 2, 0, 4);
    f.pick(b, 2, 15, 9);
    f.guess(b, 2, 46);              // off by 4
    return f;
}

// With wins level at three, the lower average Monday error decides. The two standings disagree
// only on which of A's weeks enter that average.
TEST(CombinedDepartures, RangeTiebreakerCountsEveryWeekWithAPick)
{
    const PoolFixture f = mondaySkipPool();
    ScoringOptions o = BaseOptions();
    o.SeasonSort = SortKey::Wins;
    o.SeasonFirst = SeasonTiebreaker::MNAvg;
    o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.CurrentWeek = 2;

    // The season standings count A's first week only: average 0, A first.
    const SeasonStandings season = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, 0, 1);
    // B's average is (4 + 4) / 2 = 4, so A's 0 puts A ahead.
    EXPECT_EQ(OrderOf(season.Rows), (QVector<int>{0, 1}));
    EXPECT_FLOAT_EQ(season.Rows[0].TiebreakerAverage, 0.0f);
    // One tiebreaker week shows that week 2 was left out because A has no pick on its Monday game.
    EXPECT_EQ(season.Rows[0].TiebreakerWeeks, 1);

    // The combined standings count both of A's weeks: (0 + 40) / 2 = 20, B first.
    CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 2);
    // The sum keeps A's week-2 error of 40 even though A skipped that Monday game: 0 + 40 = 40.
    EXPECT_FLOAT_EQ(recordOf(c.Records, 0).RangeTiebreakerSum, 40.0f);
    EXPECT_FLOAT_EQ(recordOf(c.Records, 0).RangeTiebreakerAverage, 20.0f);
    // For B, (4 + 4) / 2 = 4, which is below A's 20.
    EXPECT_FLOAT_EQ(recordOf(c.Records, 1).RangeTiebreakerAverage, 4.0f);
    // Ranks weeks 1-2 as of week 2. The averages differ, so the positions are 1 and 2 rather than
    // shared.
    RankCombined(c.Records, CombinedView::SeasonTotals, f.schedule, 2, o);
    EXPECT_EQ(namesOrder(c.Records), (QVector<int>{1, 0}));
    EXPECT_EQ(recordOf(c.Records, 1).RangePosition, 1);
    EXPECT_EQ(recordOf(c.Records, 0).RangePosition, 2);
}

// One week whose Monday game has no scores. The engine leaves it out of the tiebreaker; the
// combined standings count it.
TEST(CombinedDepartures, RangeTiebreakerCountsAWeekWhoseMondayGameHasNoScore)
{
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(1, 15, 7, 8);            // not played: Monday value 0
    f.pick(a, 1, 0, 1);
    f.pick(a, 1, 15, 7);
    f.guess(a, 1, 33);
    ScoringOptions o = BaseOptions();
    // Indices 0..0 select week 1 only.
    const SeasonStandings season = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, 0, 0);
    EXPECT_EQ(season.Rows[0].TiebreakerWeeks, 0);
    const CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 1);
    EXPECT_EQ(c.Records[0].RangeWeeksPlayed, 1);
    // With the Monday value at 0, A's guess of 33 is off by 33, and with one counted week that is
    // also the average.
    EXPECT_FLOAT_EQ(c.Records[0].RangeTiebreakerAverage, 33.0f);
}

// Expected week-1 wins from each scorer: the weekly and season engine against the combined week
// and range fields.
struct OverUnderCase {
    const char* name;
    bool ats;
    int weeklyWins, combinedWeekWins;    // week 1
    int seasonWins, combinedRangeWins;   // weeks 1-1
};

class CombinedOverUnder : public ::testing::TestWithParam<OverUnderCase> {};

// A picks game 0 (a win) only. Letters: game 1 (not picked, decided) "O" =
// the over, game 2 (picked, no score yet) "U" = the under.
TEST_P(CombinedOverUnder, StraightUpCountsEveryLetter)
{
    const OverUnderCase& c = GetParam();
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    f.game(1, 0, 1, 2, 21, 14);
    GameRecord& g1 = f.game(1, 1, 3, 4, 30, 28);
    g1.OverUnderWinner = 'O';
    g1.OverUnderLoser = 'U';
    GameRecord& g2 = f.game(1, 2, 5, 6);
    g2.OverUnderWinner = 'U';
    g2.OverUnderLoser = 'O';
    f.pick(a, 1, 0, 1);
    f.pick(a, 1, 2, 5, 0, 'U');
    // OverUnderPicks is indexed by zero-based week, so [0][1] is week 1's game 1. Writing it
    // directly gives that game a letter with no side picked.
    f.players[a].OverUnderPicks[0][1] = 'O';
    ScoringOptions o = BaseOptions();
    o.AgainstSpread = c.ats;
    // With this switch on, each matching letter adds a win, on top of the win from game 0.
    o.OverUnderPlaying = true;

    const WeeklyStandings weekly = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 0);
    const SeasonStandings season = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, 0, 0);
    // Combined weeks 1..1 correspond to weekly index 0 and season indices 0..0.
    const CombinedStandings combined = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 1);
    EXPECT_EQ(weekly.Rows[0].Wins, c.weeklyWins);
    EXPECT_EQ(combined.Records[0].WeekWins, c.combinedWeekWins);
    EXPECT_EQ(season.Rows[0].TotalWins, c.seasonWins);
    EXPECT_EQ(combined.Records[0].RangeWins, c.combinedRangeWins);

    // Without the switch no letter counts anywhere.
    o.OverUnderPlaying = false;
    const CombinedStandings off = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 1);
    // Only game 0's win is left, so the week and the range each show one win.
    EXPECT_EQ(off.Records[0].WeekWins, 1);
    EXPECT_EQ(off.Records[0].RangeWins, 1);
}

// Two cases run on the same pool; only spread scoring changes which letters the engine scorers
// count.
INSTANTIATE_TEST_SUITE_P(
    Scorers, CombinedOverUnder,
    ::testing::Values(
        // Straight up: the weekly standings count the picked slot's letter,
        // the season standings only letters of games with a score; the
        // combined standings count all three.
        OverUnderCase{"StraightUp", false, 2, 3, 1, 3},
        // Against the spread the letters of picked slots count, as in the engine.
        OverUnderCase{"AgainstSpread", true, 2, 2, 2, 2}),
    [](const ::testing::TestParamInfo<OverUnderCase>& info) { return std::string(info.param.name); });

// A is 1-1 and B is 2-0 over weeks 1-2. With the tiebreakers off, only wins decide.
TEST(CombinedRanking, OneWeekViewKeepsEqualWeekResultsInRangeOrder)
{
    // A and B both win week 2's only game; B has the better week 1.
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(2, 0, 3, 4, 21, 14);
    f.pick(a, 1, 0, 2);
    f.pick(b, 1, 0, 1);
    f.pick(a, 2, 0, 3);
    f.pick(b, 2, 0, 3);
    ScoringOptions o = BaseOptions();
    // Turning the tiebreakers off leaves the week-2 tie unbroken, so the fallback order becomes
    // visible.
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    o.SeasonFirst = SeasonTiebreaker::NotUsed;
    o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.CurrentWeek = 2;

    // The weekly standings keep roster order.
    const WeeklyStandings weekly = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 1);
    EXPECT_EQ(OrderOf(weekly.Rows), (QVector<int>{0, 1}));
    // Both members share position 1 and are listed in roster order.
    EXPECT_EQ(PositionsOf(weekly.Rows), (QVector<int>{1, 1}));

    CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 2);
    // The one-week view ranks by week 2. Equal week results fall back to range results, so B (2-0)
    // moves ahead of A (1-1) while both keep WeekPosition 1.
    RankCombined(c.Records, CombinedView::OneWeek, f.schedule, 2, o);
    EXPECT_EQ(namesOrder(c.Records), (QVector<int>{1, 0}));
    EXPECT_EQ(c.Records[0].WeekPosition, 1);
    EXPECT_EQ(c.Records[1].WeekPosition, 1);
    // The range positions differ: 1 for B and 2 for A.
    EXPECT_EQ(c.Records[0].RangePosition, 1);
    EXPECT_EQ(c.Records[1].RangePosition, 2);
}

TEST(CombinedRanking, SeasonTotalsViewKeepsEqualRangeResultsInWeekOrder)
{
    // Equal over the range; B wins the week (the range's second week).
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(2, 0, 3, 4, 21, 14);
    f.pick(a, 1, 0, 1);
    f.pick(a, 2, 0, 4);
    f.pick(b, 1, 0, 2);
    f.pick(b, 2, 0, 3);
    ScoringOptions o = BaseOptions();
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    o.SeasonFirst = SeasonTiebreaker::NotUsed;
    o.SeasonSecond = SeasonTiebreaker::NotUsed;
    CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 2);
    // Each member is 1-1 over the range, so both get RangePosition 1. The tie falls back to week
    // 2's result, which puts B first.
    RankCombined(c.Records, CombinedView::SeasonTotals, f.schedule, 2, o);
    EXPECT_EQ(namesOrder(c.Records), (QVector<int>{1, 0}));
    EXPECT_EQ(c.Records[0].RangePosition, 1);
    EXPECT_EQ(c.Records[1].RangePosition, 1);
}

// A start of 3 with an end of 2 leaves the range empty, while week 2 itself is still scored.
TEST(CombinedRanges, StartAfterTheEndScoresNoWeek)
{
    const PoolFixture f = Make();
    ScoringOptions o = BaseOptions();
    CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 3, 2);
    EXPECT_EQ(c.PlayedRangeCount, 0);
    EXPECT_GT(c.PlayedWeekCount, 0);
    for (const CombinedStandingsRecord& r : c.Records) {
        EXPECT_FALSE(r.PlayedRange);
        EXPECT_EQ(r.RangeWins + r.RangeLosses + r.RangeTies, 0);
        EXPECT_EQ(r.RangeWeeksPlayed, 0);
    }
    RankCombined(c.Records, CombinedView::SeasonTotals, f.schedule, 2, o);
    // With the flag false, the list leaves out members with no range play, here all of them. With
    // it true, it lists all five records anyway.
    EXPECT_TRUE(CombinedListLines(c.Records, f.players, CombinedView::SeasonTotals, false, o).isEmpty());
    EXPECT_EQ(CombinedListLines(c.Records, f.players, CombinedView::SeasonTotals, true, o).size(), 5);
}

TEST(CombinedRanges, AWeekWithoutPicksListsNobody)
{
    const PoolFixture f = Make();
    ScoringOptions o = BaseOptions();
    // Make()'s pool has no picks in week 4, yet weeks 1-4 still give all five members range play.
    CombinedStandings c = ComputeCombinedStandings(f.schedule, f.players, f.count(), o, 1, 4);
    EXPECT_EQ(c.PlayedWeekCount, 0);
    EXPECT_EQ(c.PlayedRangeCount, 5);
    RankCombined(c.Records, CombinedView::OneWeek, f.schedule, 4, o);
    // Nobody played the view week, so the one-week list is empty.
    EXPECT_TRUE(CombinedListLines(c.Records, f.players, CombinedView::OneWeek, false, o).isEmpty());
}

// ---------------------------------------------------------------------------
// Texts

CombinedStandingsRecord sampleRecord()
{
    // A hand-set record for the text tests. Busted marks the tiebreaker error with '*', and
    // RangeWinPct 62.25 prints with one decimal as 62.3.
    CombinedStandingsRecord r;
    r.MemberIndex = 0;
    r.WeekWins = 9;
    r.WeekLosses = 5;
    r.WeekTies = 1;
    r.WeekPointsWon = 87.5f;
    r.WeekWinPct = 62.5f;
    r.WeekTiebreakerError = 7;
    r.Busted = true;
    r.WeekPosition = 2;
    r.PlayedWeek = true;
    r.RangeWins = 101;
    r.RangeLosses = 60;
    r.RangeTies = 3;
    r.RangePointsWon = 1234.5f;
    r.RangeWinPct = 62.25f;
    r.RangePosition = 12;
    r.PlayedRange = true;
    return r;
}

// The one-week line shows week position, name, week W L T, Pct., tiebreaker error, then range TW
// TL TT, Pct. and range position. The season view puts the range columns first and ends with the
// week position.
TEST(CombinedTexts, LinesFollowTheColumnsOfTheirView)
{
    ScoringOptions o = BaseOptions();
    o.UsingMondayTiebreaker = true;
    o.MondayBustIfOver = true;
    const CombinedStandingsRecord r = sampleRecord();
    const QString name = QStringLiteral("Ann");

    o.WeeklySort = SortKey::Wins;
    o.SeasonSort = SortKey::Wins;
    o.TieRule = TieRuleKind::Tie;
    EXPECT_EQ(CombinedLine(r, name, CombinedView::OneWeek, o),
              QStringLiteral("  2 Ann                  9  5  1    62.5   7*  101   60   3    62.3    12"));
    EXPECT_EQ(CombinedLine(r, name, CombinedView::SeasonTotals, o),
              QStringLiteral(" 12 Ann                  101   60   3     62.3    9  5  1    62.5   7*     2"));

    // Points and no T columns.
    o.WeeklySort = SortKey::Points;
    o.SeasonSort = SortKey::Points;
    // The Win tie rule drops the T and TT columns, and with bust off the '*' disappears.
    o.TieRule = TieRuleKind::Win;
    o.MondayBustIfOver = false;
    EXPECT_EQ(CombinedLine(r, name, CombinedView::OneWeek, o),
              QStringLiteral("  2 Ann                  9  5    87.5   7   101   60   1234.5   12"));
    EXPECT_EQ(CombinedLine(r, name, CombinedView::SeasonTotals, o),
              QStringLiteral(" 12 Ann                  101   60   1234.5    9  5    87.5   7     2"));

    // Without the Monday tiebreaker, the T/B column shows N/A in place of the error.
    o.UsingMondayTiebreaker = false;
    EXPECT_TRUE(CombinedLine(r, name, CombinedView::OneWeek, o).contains(QStringLiteral("87.5  N/A  ")));
}

TEST(CombinedTexts, PositionMarksByKindAndPicks)
{
    ScoringOptions o = BaseOptions();
    struct Case {
        int kind;
        bool playedWeek, playedRange;
        const char* weekMark;
        const char* rangeMark;
    };
    // In these rows, kind 1 always marks the range column W and kind 2 always marks the week
    // column S, whatever the played flags. Kind 0 shows X for a side that was not played.
    const Case cases[] = {
        {0, true, true, "2", "12"},
        {0, false, true, "X", "12"},
        {0, true, false, "2", "X"},
        {1, true, true, "2", "W"},
        {2, true, true, "S", "12"},
        {2, false, false, "S", "X"},
        {1, false, false, "X", "W"},
    };
    for (const Case& c : cases) {
        CombinedStandingsRecord r = sampleRecord();
        r.PoolKind = c.kind;
        r.PlayedWeek = c.playedWeek;
        r.PlayedRange = c.playedRange;
        const QString week = CombinedLine(r, QStringLiteral("N"), CombinedView::OneWeek, o);
        const QString season = CombinedLine(r, QStringLiteral("N"), CombinedView::SeasonTotals, o);
        SCOPED_TRACE(week.toStdString());
        // The view's own position mark fills the first three characters and the other view's mark
        // the last six. The season view swaps them.
        EXPECT_EQ(week.left(3).trimmed(), QLatin1String(c.weekMark));
        EXPECT_EQ(week.right(6).trimmed(), QLatin1String(c.rangeMark));
        EXPECT_EQ(season.left(3).trimmed(), QLatin1String(c.rangeMark));
        EXPECT_EQ(season.right(6).trimmed(), QLatin1String(c.weekMark));
    }
    // A listed member without a position (rebuilt records in name order).
    CombinedStandingsRecord r = sampleRecord();
    // Zero positions print X even though both played flags are true.
    r.WeekPosition = 0;
    r.RangePosition = 0;
    EXPECT_EQ(CombinedLine(r, QStringLiteral("N"), CombinedView::OneWeek, o).left(3), QStringLiteral("  X"));
    EXPECT_EQ(CombinedLine(r, QStringLiteral("N"), CombinedView::SeasonTotals, o).left(3), QStringLiteral("  X"));
}

TEST(CombinedTexts, HeadingsDropTheTieColumnsWithoutTheTieRule)
{
    ScoringOptions o = BaseOptions();
    o.TieRule = TieRuleKind::Tie;
    // Headings follow the same column rules as the lines. The last column names the other view's
    // rank: S in the week view and W in the season view.
    EXPECT_EQ(CombinedHeading(CombinedView::OneWeek, o),
              QStringLiteral("Pos Players              W  L  T    Pct.  T/B   TW   TL  TT    Pct.   S Rank"));
    // The Loss tie rule drops the T and TT columns.
    o.TieRule = TieRuleKind::Loss;
    o.WeeklySort = SortKey::Points;
    o.SeasonSort = SortKey::Points;
    EXPECT_EQ(CombinedHeading(CombinedView::SeasonTotals, o),
              QStringLiteral("Pos Players               TW   TL      TPts.   W  L    Pts.  T/B  W Rank"));
    // The week columns follow the weekly sort (Pts.) and the range columns the season sort (Pct.).
    o.SeasonSort = SortKey::WinPct;
    EXPECT_EQ(CombinedHeading(CombinedView::OneWeek, o),
              QStringLiteral("Pos Players              W  L     Pts.  T/B   TW   TL    Pct.  S Rank"));
}

TEST(CombinedTexts, NamesInPagesAreEscapedAfterPadding)
{
    ScoringOptions o = BaseOptions();
    const CombinedStandingsRecord r = sampleRecord();
    const QString plain = CombinedLine(r, QStringLiteral("<b>Al & Co"), CombinedView::OneWeek, o);
    // Padding happens before escaping, so <, > and & become &lt;, &gt; and &amp;. This lengthens
    // the name by 3 + 3 + 4 = 10 characters, and the page line's later columns start 10 characters
    // later.
    const QString page = CombinedLine(r, QStringLiteral("<b>Al & Co"), CombinedView::OneWeek, o, true);
    EXPECT_TRUE(plain.contains(QStringLiteral("<b>Al & Co         ")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;Al &amp; Co         ")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
    // The columns after the name are the same.
    EXPECT_EQ(page.mid(4 + 18 + 10), plain.mid(4 + 18));
}

TEST(CombinedTexts, RuleLinesByViewAndRange)
{
    StartupSettings s;
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    s.WeeklySecondTiebreaker = QStringLiteral("MonGame");
    s.MondayPointsRule = QStringLiteral("WinningMargin");
    s.SeasonFirstTiebreaker = QStringLiteral("MNAvg");
    s.SeasonSecondTiebreaker = QStringLiteral("Other");
    s.SpreadsInUse = QStringLiteral("Yes");
    s.MinSeasonOption = 2;
    s.MinSeasonGames = 40;

    // Week view with weekly sort Points over weeks 1..7. A range starting at 1 shows only the end
    // week in the title.
    CombinedRuleLines w = MakeCombinedRuleLines(s, CombinedView::OneWeek, QStringLiteral("Points"),
                                                QStringLiteral("Wins"), 1, 7);
    EXPECT_EQ(w.title, QStringLiteral("Player Standings:   Week 7"));
    EXPECT_EQ(w.sort, QStringLiteral("Standings Determined By: Confidence Pts."));
    // The same MonGame value gets different abbreviations in the primary and secondary lines.
    EXPECT_EQ(w.primary, QStringLiteral("Primary TB: Mon. Night Winning. Margin"));
    EXPECT_EQ(w.secondary, QStringLiteral("Secondary TB: Mon. Night Win. Margin"));
    EXPECT_EQ(w.spreads, QStringLiteral("Point Spreads: In Use"));
    // The week view has no minimum line.
    EXPECT_TRUE(w.minimum.isEmpty());
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    // Start 3 puts a range in the title, and TotalPoints changes the Monday wording.
    w = MakeCombinedRuleLines(s, CombinedView::OneWeek, QStringLiteral("WinPct"), QStringLiteral("Wins"), 3, 7);
    EXPECT_EQ(w.title, QStringLiteral("Player Standings:   Week 3 To 7"));
    EXPECT_EQ(w.sort, QStringLiteral("Standings Determined By: Winning Pct."));
    EXPECT_EQ(w.primary, QStringLiteral("Primary TB: Mon. Night Total. Points"));
    EXPECT_EQ(w.secondary, QStringLiteral("Secondary TB: Mon. Night Tot. Pts"));

    // The season view uses the season sort text and the season tiebreakers; Other shows as Not
    // Used.
    CombinedRuleLines t = MakeCombinedRuleLines(s, CombinedView::SeasonTotals, QStringLiteral("Points"),
                                                QStringLiteral("Wins"), 1, 7);
    EXPECT_EQ(t.title, QStringLiteral("Season Standings:   Week 7"));
    EXPECT_EQ(t.sort, QStringLiteral("Standings Determined By: Total Wins"));
    EXPECT_EQ(t.primary, QStringLiteral("Primary TB: Avg MN Diff."));
    EXPECT_EQ(t.secondary, QStringLiteral("Secondary TB: Not Used"));
    EXPECT_EQ(t.minimum, QStringLiteral("Minimum Games Needed: 40"));
    // These two calls pass an empty weekly sort. Their titles have no colon, and a range repeats
    // Week before its end.
    EXPECT_EQ(MakeCombinedRuleLines(s, CombinedView::SeasonTotals, {}, QStringLiteral("Wins"), 1, 7, true).title,
              QStringLiteral("Season Standings   Week 7"));
    EXPECT_EQ(MakeCombinedRuleLines(s, CombinedView::SeasonTotals, {}, QStringLiteral("Wins"), 2, 7).title,
              QStringLiteral("Season Standings   Week 2 To Week 7"));
    // Option 1 switches the minimum line from games to weeks.
    s.MinSeasonOption = 1;
    s.MinSeasonWeeks = 5;
    EXPECT_EQ(MakeCombinedRuleLines(s, CombinedView::SeasonTotals, {}, {}, 1, 7).minimum,
              QStringLiteral("Minimum Weeks Needed: 5"));
}

TEST(CombinedTexts, RuleListAndPage)
{
    CombinedRuleLines rules{QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("Q"),
                            QStringLiteral("Point Spreads: Not Used"), QStringLiteral("Minimum Weeks Needed: 3")};
    const QStringList lines{QStringLiteral("line 1"), QStringLiteral("line 2")};
    // The minimum line comes last and is left out when empty.
    EXPECT_EQ(CombinedRuleLineList(rules),
              (QStringList{"T", "S", "P", "Q", "Point Spreads: Not Used", "Minimum Weeks Needed: 3"}));
    rules.minimum.clear();
    EXPECT_EQ(CombinedRuleLineList(rules), (QStringList{"T", "S", "P", "Q", "Point Spreads: Not Used"}));

    StartupSettings s;
    s.PoolTitle = QStringLiteral("Smith & Sons");
    s.PoolPageHeadingColor = QStringLiteral("#112233");
    s.PoolPageTitleColor = QStringLiteral("#445566");
    s.PoolPageBoldText = 1;
    PageWriter page;
    rules.minimum = QStringLiteral("Minimum Weeks Needed: 3");
    // After the rule lines come an Over/Under line that the rules do not hold, a blank line, the
    // heading in the heading colour, another blank line and the member lines.
    WriteCombinedPage(page, s, rules, true, QStringLiteral("H"), lines);
    const QStringList& out = page.lines();
    EXPECT_EQ(out.first(), QStringLiteral("<!DOCTYPE html>"));
    // Finds the sort line, which the title T precedes.
    const int sort = out.indexOf(QStringLiteral("S"));
    ASSERT_GT(sort, 0);
    EXPECT_EQ(out.mid(sort, 11),
              (QStringList{"S", "P", "Q", "Point Spreads: Not Used", "Over/Under: In Use", "Minimum Weeks Needed: 3",
                           "", "<FONT COLOR=\"#112233\">H</FONT>", "", "line 1", "line 2"}));
    // Then come the closing markup, the notice in the title colour, and the pool title with &
    // escaped.
    EXPECT_EQ(out.mid(sort + 11),
              (QStringList{"</PRE></B></FONT></TD></TR></TABLE><P></P>",
                           "<STRONG><FONT COLOR=\"#445566\">" + PoolPageRightsNotice() + "<BR>",
                           "Smith &amp; Sons </FONT></STRONG></CENTER>", "<P></P></BODY>", "</HTML>"}));
    EXPECT_TRUE(page.lines().join('\n').contains(QStringLiteral("Complete Pool Standings")));
}

TEST(CombinedTexts, PrintoutRepeatsTheHeadingOnEveryPage)
{
    // 120 member lines force a second page. The heading must be printed once on each page.
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    CombinedRuleLines rules{QStringLiteral("Season Standings   Week 4"), QStringLiteral("Standings Determined By: Total Wins"),
                            QStringLiteral("Primary TB: Wins"), QStringLiteral("Secondary TB: Not Used"),
                            QStringLiteral("Point Spreads: In Use"), QStringLiteral("Minimum Weeks Needed: 3")};
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines.append(QStringLiteral("member line %1").arg(i));
    ASSERT_TRUE(PrintCombinedStandings(*p, rules, QStringLiteral("HEADING"), lines).ok);
    ASSERT_TRUE(p->EndDoc().ok);
    const QStringList texts = record->Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Season Standings   Week 4")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Point Spreads: In Use")));
    // The minimum line is not printed, even though the rules hold it.
    EXPECT_FALSE(texts.contains(QStringLiteral("Minimum Weeks Needed: 3")));
    EXPECT_GE(record->PageCount(), 2);
    EXPECT_EQ(texts.count(QStringLiteral("HEADING")), record->PageCount());
    for (const platform::PrintItem& item : record->items) {
        if (item.kind == platform::PrintItem::Text && item.text.startsWith(QStringLiteral("member line"))) {
            EXPECT_EQ(item.fontName, QStringLiteral("Courier New"));
            EXPECT_EQ(item.fontWeight, 500);
            EXPECT_TRUE(item.underline);
            // 15120 - 720 = 14400 is the largest y a member line may have.
            EXPECT_LE(item.y, 15120 - 720);
        }
        if (item.text == QStringLiteral("Season Standings   Week 4"))
            EXPECT_DOUBLE_EQ(item.x, 360);
        if (item.text == QStringLiteral("Secondary TB: Not Used"))
            EXPECT_DOUBLE_EQ(item.x, 11520 * 0.6);
    }
    // The last member line appears exactly once, so a page break repeats no member line.
    EXPECT_EQ(texts.count(QStringLiteral("member line 119")), 1);
}

TEST(CombinedTexts, PoolSortsTexts)
{
    StartupSettings s;
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    s.WeeklySecondTiebreaker = QStringLiteral("Wins");
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    s.SeasonFirstTiebreaker = QStringLiteral("MNAvg");
    s.SeasonSecondTiebreaker = QStringLiteral("WinPct");
    // Six texts in order: weekly sort, weekly first and second tiebreakers, season sort, season
    // first and second tiebreakers.
    EXPECT_EQ(PoolSortsTexts(s, QStringLiteral("WinPct"), QStringLiteral("Points")),
              (QStringList{"Winning Pct.", "MN Total. Points", "Wins", "Confidence Pts.", "MN Differential",
                           "Winning Pct."}));
    // The Monday points rule changes the MonGame text, and NotUsed maps to Not Used.
    s.MondayPointsRule = QStringLiteral("WinningMargin");
    s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
    s.SeasonSecondTiebreaker = QStringLiteral("NotUsed");
    EXPECT_EQ(PoolSortsTexts(s, QStringLiteral("Wins"), QStringLiteral("Wins")),
              (QStringList{"Wins", "MN Winning Margin", "Not Used", "Wins", "MN Differential", "Not Used"}));
}

} // namespace

} // namespace combined_standings_test_unit
