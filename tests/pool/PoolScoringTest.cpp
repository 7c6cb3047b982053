// The scoring engine on small seasons built in code, with figures worked out
// by hand.
#include "core/QStringPrinter.h"
#include "pool/PoolFixture.h"
#include "pool/PoolScoring.h"

#include <gtest/gtest.h>

namespace pool_scoring_test_unit {

namespace {

// ---------------------------------------------------------------------------
// One pick

enum class GameKind { PickedWinner, PickedLoser, TiedGame, Undecided };

// One row of the single-pick table: the options to score under, which result the pick meets, and
// the expected counts, points won and points still open.
struct PickCase {
    const char* name;
    bool ats;
    TieRuleKind tieRule;
    GameKind kind;
    int wins, losses, ties;
    float points;
    int remaining;   // of 7 possible points
};

class OnePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(OnePick, IsJudgedByItsResultAndTheTieRule)
{
    const PickCase& c = GetParam();
    PoolFixture f;
    const int m = f.member("Ann");
    // Base game: team 1 beats team 2 24-17. The switch below turns it into a tie, a push or an
    // unplayed game.
    GameRecord& g = f.game(1, 0, 1, 2, 24, 17);
    int team = 1;
    switch (c.kind) {
    case GameKind::PickedWinner: break;
    case GameKind::PickedLoser: team = 2; break;
    case GameKind::TiedGame:
        if (c.ats) {
            // Against the spread, a push sets both spread teams to 0, while the straight result
            // stays a win for team 1.
            g.SpreadWinner = g.SpreadLoser = 0;   // a push
        } else {
            // Straight up, 17-17 rewrites the same slot, and g still refers to it.
            f.game(1, 0, 1, 2, 17, 17);
        }
        break;
    // 0-0 makes the slot unplayed and resets its spread result to undecided.
    case GameKind::Undecided: f.game(1, 0, 1, 2); break;
    }
    if (c.ats && c.kind == GameKind::PickedLoser) {
        // The favourite won but did not cover: the pick of the loser wins against the spread.
        g.SpreadWinner = 2;
        g.SpreadLoser = 1;
    }
    // Every case picks with 7 points, and only the PickedLoser case picks team 2.
    f.pick(m, 1, 0, team, 7);
    ScoringOptions o = BaseOptions();
    o.AgainstSpread = c.ats;
    o.TieRule = c.tieRule;
    const WeeklyStandings s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    ASSERT_EQ(s.Rows.size(), 1);
    const WeeklyStandingRow& r = s.Rows[0];
    EXPECT_TRUE(r.Played);
    EXPECT_EQ(r.Wins, c.wins);
    EXPECT_EQ(r.Losses, c.losses);
    EXPECT_EQ(r.Ties, c.ties);
    EXPECT_FLOAT_EQ(r.PointsWon, c.points);
    // Possible points are 7 in every case; only the points won and the points still open change.
    EXPECT_EQ(r.PossiblePoints, 7);
    EXPECT_EQ(r.PointsRemaining, c.remaining);
}

// Under Win a tie or push scores like a win, and under Loss like a loss. The undecided cases leave
// all 7 points open, and TieRuleOf("") and TieRuleOf("tie") both score as a tie.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnePick,
    ::testing::Values(
        PickCase{"SuWin", false, TieRuleKind::Tie, GameKind::PickedWinner, 1, 0, 0, 7, 0},
        PickCase{"SuLoss", false, TieRuleKind::Tie, GameKind::PickedLoser, 0, 1, 0, 0, 0},
        PickCase{"SuTieAsTie", false, TieRuleKind::Tie, GameKind::TiedGame, 0, 0, 1, 3.5f, 3},   // decided 0 + 3.5 -> 4
        PickCase{"SuTieAsWin", false, TieRuleKind::Win, GameKind::TiedGame, 1, 0, 0, 7, 0},
        PickCase{"SuTieAsLoss", false, TieRuleKind::Loss, GameKind::TiedGame, 0, 1, 0, 0, 0},
        PickCase{"SuTieUnderAnOddRuleAsTie", false, TieRuleOf(""), GameKind::TiedGame, 0, 0, 1, 3.5f, 3},
        PickCase{"SuUndecided", false, TieRuleKind::Tie, GameKind::Undecided, 0, 0, 0, 0, 7},
        PickCase{"AtsCover", true, TieRuleKind::Tie, GameKind::PickedWinner, 1, 0, 0, 7, 0},
        PickCase{"AtsUnderdogCovers", true, TieRuleKind::Tie, GameKind::PickedLoser, 1, 0, 0, 7, 0},
        PickCase{"AtsPushAsTie", true, TieRuleKind::Tie, GameKind::TiedGame, 0, 0, 1, 3.5f, 3},
        PickCase{"AtsPushAsWin", true, TieRuleKind::Win, GameKind::TiedGame, 1, 0, 0, 7, 0},
        PickCase{"AtsPushAsLoss", true, TieRuleKind::Loss, GameKind::TiedGame, 0, 1, 0, 0, 0},
        PickCase{"AtsPushUnderAnOddRuleAsTie", true, TieRuleOf("tie"), GameKind::TiedGame, 0, 0, 1, 3.5f, 3},
        PickCase{"AtsUndecided", true, TieRuleKind::Tie, GameKind::Undecided, 0, 0, 0, 0, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A tie's half points go into the decided points through a running sum
// rounded half to even: 7/2 = 3.5 gives 4 from 0, so 3 remain; after a
// 1-point loss, 1 + 2.5 = 3.5 gives 4 as well; from 0, 2.5 gives 2.
TEST(DecidedPoints, RunningSumRoundsHalvesToEven)
{
    PoolFixture f;
    const int a = f.member("A"), b = f.member("B");
    f.game(1, 0, 1, 2, 10, 10);   // tied
    f.game(1, 1, 3, 4, 20, 3);    // home wins
    f.pick(a, 1, 0, 1, 5);        // tie: 0 + 2.5 -> 2
    f.pick(b, 1, 1, 4, 1);        // loss: 1
    f.pick(b, 1, 0, 2, 5);        // but slot 0 comes first: 0 + 2.5 -> 2, then + 1 = 3
    const WeeklyStandings s = ScoreWeek(f.schedule, f.players, f.count(), BaseOptions(), 0);
    // Decided points are read as possible minus remaining. A won 2.5 points, but its decided total
    // rounds to 2.
    EXPECT_EQ(s.Rows[0].PossiblePoints - s.Rows[0].PointsRemaining, 2);
    EXPECT_FLOAT_EQ(s.Rows[0].PointsWon, 2.5f);
    EXPECT_EQ(s.Rows[1].PossiblePoints - s.Rows[1].PointsRemaining, 3);

    // Slot order reversed: the loss first, 1 + 2.5 = 3.5 -> 4.
    PoolFixture g;
    const int c = g.member("C");
    g.game(1, 0, 3, 4, 20, 3);
    g.game(1, 1, 1, 2, 10, 10);
    g.pick(c, 1, 0, 4, 1);
    g.pick(c, 1, 1, 1, 5);
    const WeeklyStandings t = ScoreWeek(g.schedule, g.players, g.count(), BaseOptions(), 0);
    // The 1-point loss is decided first, so the half points land on 3.5, which rounds up to the
    // even 4.
    EXPECT_EQ(t.Rows[0].PossiblePoints - t.Rows[0].PointsRemaining, 4);
}

TEST(PossiblePoints, StraightUpCountsEverySlotAgainstTheSpreadOnlyPickedOnes)
{
    PoolFixture f;
    const int m = f.member("Ann");
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 1, 3, 4);
    f.pick(m, 1, 0, 1, 9);
    f.players[m].Points[0][1] = 4;   // points stored on a slot without a pick
    ScoringOptions o = BaseOptions();
    WeeklyStandings s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // Straight up, every slot's points count: 9 + 4 = 13. The unplayed slot 1 keeps its 4 open
    // even without a pick.
    EXPECT_EQ(s.Rows[0].PossiblePoints, 13);
    EXPECT_EQ(s.Rows[0].PointsRemaining, 4);
    o.AgainstSpread = true;
    s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // Against the spread, only the picked slot counts: 9 possible, all decided.
    EXPECT_EQ(s.Rows[0].PossiblePoints, 9);
    EXPECT_EQ(s.Rows[0].PointsRemaining, 0);
}

// ---------------------------------------------------------------------------
// Over/under

struct OverUnderCase {
    const char* name;
    bool ats;
    // Score with ScoreSeason over week 1 instead of ScoreWeek.
    bool season;
    // Whether game 0 gets a 30-3 score; otherwise it stays unplayed.
    bool gameDecided;
    // The player's over/under letter; a blank means no over/under pick.
    char letter;
    // The OverUnderPlaying switch.
    bool playing;
    int wins, losses;   // totals including the side pick (a loss when decided)
};

class OverUnder : public ::testing::TestWithParam<OverUnderCase> {};

TEST_P(OverUnder, CountsByScorerAndSwitch)
{
    const OverUnderCase& c = GetParam();
    PoolFixture f;
    const int m = f.member("Ann");
    // Team 1 wins 30-3 when the game is decided. The over/under result is set to O whether or not
    // the game has a score.
    GameRecord& g = c.gameDecided ? f.game(1, 0, 1, 2, 30, 3) : f.game(1, 0, 1, 2);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    f.pick(m, 1, 0, 2, 3, c.letter);   // the side pick loses when the game is decided
    ScoringOptions o = BaseOptions();
    o.AgainstSpread = c.ats;
    o.OverUnderPlaying = c.playing;
    int wins, losses;
    if (c.season) {
        const SeasonStandings s = ScoreSeason(f.schedule, f.players, f.count(), o, 0, 0);
        wins = s.Rows[0].TotalWins;
        losses = s.Rows[0].TotalLosses;
        // The season's decided count includes only the side game, and only when it has a score;
        // the over/under pick adds nothing to it.
        EXPECT_EQ(s.Rows[0].GamesDecided, c.gameDecided ? 1 : 0);
    } else {
        const WeeklyStandings s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
        wins = s.Rows[0].Wins;
        losses = s.Rows[0].Losses;
        EXPECT_FLOAT_EQ(s.Rows[0].PointsWon, 0.0f);   // over/under adds no points
    }
    EXPECT_EQ(wins, c.wins);
    EXPECT_EQ(losses, c.losses);
}

// The weekly score counts a right or wrong letter even on an unplayed game, in both straight-up
// and spread pools. The season score does so for unplayed games only against the spread. A blank
// letter, or the switch off, adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverUnder,
    ::testing::Values(
        OverUnderCase{"WeeklySuUndecidedCounts", false, false, false, 'O', true, 1, 0},
        OverUnderCase{"WeeklyAtsUndecidedCounts", true, false, false, 'U', true, 0, 1},
        OverUnderCase{"WeeklyDecided", false, false, true, 'O', true, 1, 1},
        OverUnderCase{"WeeklyBlankNeverCounts", false, false, true, ' ', true, 0, 1},
        OverUnderCase{"WeeklySwitchOff", false, false, true, 'O', false, 0, 1},
        OverUnderCase{"SeasonAtsUndecidedCounts", true, true, false, 'O', true, 1, 0},
        OverUnderCase{"SeasonSuUndecidedIgnored", false, true, false, 'O', true, 0, 0},
        OverUnderCase{"SeasonSuDecidedCounts", false, true, true, 'U', true, 0, 2},
        OverUnderCase{"SeasonBlankNeverCounts", true, true, false, ' ', true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OverUnder, AllSlotsDepartureJudgesUnpickedSlotsStraightUp)
{
    PoolFixture f;
    const int m = f.member("Ann");
    GameRecord& g = f.game(1, 0, 1, 2);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    f.players[m].OverUnderPicks[0][0] = 'O';   // a letter without a side pick
    ScoringOptions o = BaseOptions();
    o.OverUnderPlaying = true;
    // Without the all-slots switch, a letter on an unpicked slot is ignored.
    EXPECT_EQ(ScoreWeek(f.schedule, f.players, f.count(), o, 0).Rows[0].Wins, 0);
    o.OverUnderOnAllSlots = true;
    const WeeklyStandings w = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // With the switch on, the letter wins straight up on an unplayed game, yet Played stays false:
    // the over/under win alone does not make the week played.
    EXPECT_EQ(w.Rows[0].Wins, 1);
    EXPECT_FALSE(w.Rows[0].Played);
    // The season total counts the same win.
    EXPECT_EQ(ScoreSeason(f.schedule, f.players, f.count(), o, 0, 0).Rows[0].TotalWins, 1);
    o.AgainstSpread = true;   // the departure is for straight-up pools only
    EXPECT_EQ(ScoreWeek(f.schedule, f.players, f.count(), o, 0).Rows[0].Wins, 0);
}

// ---------------------------------------------------------------------------
// Played, tiebreaker and counters

TEST(WeeklyScoring, PlayersTiebreakersAndCounters)
{
    PoolFixture f;
    const int both = f.member("Both");
    const int seasonOnly = f.member("SeasonOnly", 2);
    const int idle = f.member("Idle");
    const int side = f.member("SideOnly");
    f.players[side].SurvivorMember = 2;   // a member of a side pool only: not in the pool
    const int weekly = f.member("WeeklyOnly", 1);
    f.game(1, 0, 1, 2, 20, 10);
    f.game(1, 15, 3, 4, 24, 21);   // Monday: total 45, margin 3
    // Every member except Idle picks slot 0; Idle only guesses.
    for (int m : {both, seasonOnly, side, weekly})
        f.pick(m, 1, 0, 1, 1);
    f.guess(both, 1, 40);
    f.guess(seasonOnly, 1, 50);
    f.guess(idle, 1, 44);
    f.guess(weekly, 1, 2);
    ScoringOptions o = BaseOptions();
    WeeklyStandings s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // The side-only member gets no row. ScoreWeek leaves the other four rows in roster order.
    ASSERT_EQ(s.Rows.size(), 4);
    EXPECT_EQ(s.Rows[3].PlayerIndex, weekly);
    // MemberIndex skips the side-only player, so roster index 4 becomes member 3.
    EXPECT_EQ(s.Rows[3].MemberIndex, 3);
    EXPECT_EQ(s.Rows[0].TiebreakerError, 5);
    EXPECT_EQ(s.Rows[1].TiebreakerError, 5);
    EXPECT_FALSE(s.Rows[2].Played);
    // Idle guessed 44 but made no pick, so its row holds neither a guess nor an error.
    EXPECT_EQ(s.Rows[2].TiebreakerGuess, 0);
    EXPECT_EQ(s.Rows[2].TiebreakerError, 0);
    // Three rows played. WeeklyPlayers leaves out the season-only member, giving 2.
    EXPECT_EQ(s.PlayedCount, 3);
    EXPECT_EQ(s.WeeklyPlayers, 2);
    o.MondayPoints = MondayRule::WinningMargin;
    s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // The margin is 24 - 21 = 3, so Both's 40 is off by 37 and WeeklyOnly's 2 is off by 1.
    EXPECT_EQ(s.Rows[0].TiebreakerError, 37);
    EXPECT_EQ(s.Rows[3].TiebreakerError, 1);

    // Without a Monday score the guess is compared with 0.
    f.game(1, 15, 3, 4);
    s = ScoreWeek(f.schedule, f.players, f.count(), o, 0);
    // With the Monday game unplayed the target is 0, so the error is the guess itself, 40.
    EXPECT_EQ(s.Rows[0].TiebreakerError, 40);
    EXPECT_EQ(MondayTarget(f.schedule, 0, MondayRule::TotalPoints), 0);
}

TEST(Percentages, TiesCountAsHalfAWin)
{
    // No games at all gives 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(WinPercentage(0, 0, 0), 0.0f);
    // (9 + 0.5) / 16 = 59.375%.
    EXPECT_FLOAT_EQ(WinPercentage(9, 6, 1), 59.375f);
    EXPECT_FLOAT_EQ(WinPercentage(2, 1, 0), float(2.0 / 3.0 * 100.0));
    QVector<WeeklyStandingRow> rows(1);
    rows[0].Wins = 1;
    rows[0].Ties = 1;
    ComputeWeeklyPercentages(rows);
    // (1 + 0.5) / 2 = 75%.
    EXPECT_FLOAT_EQ(rows[0].WinPct, 75.0f);
}

// ---------------------------------------------------------------------------
// Weekly order

WeeklyStandingRow Row(int member, int wins, int error, int guess = 0, float points = 0, float pct = 0)
{
    // Builds a row for ranking without scoring; MemberIndex and PlayerIndex both equal member.
    WeeklyStandingRow r;
    r.MemberIndex = member;
    r.PlayerIndex = member;
    r.Wins = wins;
    r.TiebreakerError = error;
    r.TiebreakerGuess = guess;
    r.PointsWon = points;
    r.WinPct = pct;
    // Marked played, because unplayed rows get no position.
    r.Played = true;
    return r;
}

// A week whose games all have a score, the Monday game totalling 40.
PoolFixture FinishedWeek()
{
    PoolFixture f;
    f.game(1, 0, 1, 2, 10, 7);
    f.game(1, 15, 3, 4, 21, 19);
    return f;
}

TEST(WeeklyOrder, StableSortsSecondThenFirstThenMainKey)
{
    const PoolFixture f = FinishedWeek();
    ScoringOptions o = BaseOptions();
    o.WeeklySort = SortKey::Points;
    o.WeeklyFirst = WeeklyTiebreaker::Wins;
    o.WeeklySecond = WeeklyTiebreaker::MonGame;
    QVector<WeeklyStandingRow> rows = {Row(0, 5, 9, 0, 30), Row(1, 6, 4, 0, 30), Row(2, 6, 2, 0, 30),
                                       Row(3, 8, 0, 0, 20), Row(4, 5, 9, 0, 30)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // The 30-point rows go first. Among them the 6-win rows are ordered by error (2 before 4), and
    // rows 0 and 4, equal in wins and error, keep roster order and share 3. Row 3's 20 points put
    // it fifth.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{2, 1, 0, 4, 3}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2, 3, 3, 5}));

    // Not used: rows equal on the key keep the roster order and share a place.
    o.WeeklyFirst = o.WeeklySecond = WeeklyTiebreaker::NotUsed;
    rows = {Row(0, 5, 9, 0, 30), Row(1, 6, 4, 0, 30), Row(2, 6, 2, 0, 30), Row(3, 8, 0, 0, 20)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // All three 30-point rows share place 1 despite their different wins, and the 20-point row
    // takes 4.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{0, 1, 2, 3}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 1, 1, 4}));

    // Win percentage as the key.
    o.WeeklySort = SortKey::WinPct;
    rows = {Row(0, 5, 0, 0, 0, 50), Row(1, 6, 0, 0, 0, 62.5f), Row(2, 6, 0, 0, 0, 50)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // 62.5 comes first. Rows 0 and 2 tie at 50, keep roster order and share 2, although row 2 has
    // more wins.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{1, 0, 2}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2, 2}));
}

TEST(WeeklyOrder, PositionsRunOneTwoTwoFour)
{
    const PoolFixture f = FinishedWeek();
    ScoringOptions o = BaseOptions();
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    QVector<WeeklyStandingRow> rows = {Row(0, 9, 1), Row(1, 8, 0), Row(2, 10, 3), Row(3, 9, 7)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // Wins 10, 9, 9, 8. The two 9-win rows share 2 although their errors differ, and the next row
    // takes 4.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{2, 0, 3, 1}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2, 2, 4}));
}

TEST(WeeklyOrder, UnrankedRowsHoldNoPositionAndDoNotBreakTheRun)
{
    const PoolFixture f = FinishedWeek();
    ScoringOptions o = BaseOptions();
    o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
    QVector<WeeklyStandingRow> rows = {Row(0, 9, 0), Row(1, 9, 0), Row(2, 9, 0), Row(3, 8, 0), Row(4, 0, 0)};
    rows[1].PoolKind = 2;       // season only
    rows[4].Played = false;
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // Row 1 is season-only and gets 0. It neither takes a number nor breaks the tie between rows 0
    // and 2, and row 3 is the third ranked row, so 3. The unplayed row 4 also gets 0.
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 0, 1, 3, 0}));
}

TEST(WeeklyOrder, BustStepOnlyWhenEveryGameHasAScore)
{
    PoolFixture f = FinishedWeek();   // Monday value 40
    ScoringOptions o = BaseOptions();
    o.MondayBustIfOver = true;
    // Guesses 41 (1 over), 37 (3 under), 40 (exact), 50 (10 over); equal wins.
    auto rows = [] {
        return QVector<WeeklyStandingRow>{Row(0, 5, 1, 41), Row(1, 5, 3, 37), Row(2, 5, 0, 40), Row(3, 5, 10, 50)};
    };
    QVector<WeeklyStandingRow> r = rows();
    RankWeeklyStandings(r, f.schedule, 0, o);
    // Rows that are not busted come first by error: row 2 (0), then row 1 (3). The busted rows
    // follow: row 0 (1), then row 3 (10).
    EXPECT_EQ(OrderOf(r), (QVector<int>{2, 1, 0, 3}));
    EXPECT_FALSE(r[0].Busted);   // a guess equal to the value is not busted
    EXPECT_TRUE(r[2].Busted);
    EXPECT_EQ(PositionsOf(r), (QVector<int>{1, 2, 3, 4}));

    // Bust rule off: by error only.
    o.MondayBustIfOver = false;
    r = rows();
    RankWeeklyStandings(r, f.schedule, 0, o);
    EXPECT_EQ(OrderOf(r), (QVector<int>{2, 0, 1, 3}));
    // r[1] is now row 0, guess 41, and it is not marked while the rule is off.
    EXPECT_FALSE(r[1].Busted);

    // A game still to play: no bust step.
    o.MondayBustIfOver = true;
    // An unplayed game in slot 1 leaves the week incomplete.
    f.game(1, 1, 5, 6);
    r = rows();
    RankWeeklyStandings(r, f.schedule, 0, o);
    // The order is by error alone, and row 0's guess over the value goes unmarked.
    EXPECT_EQ(OrderOf(r), (QVector<int>{2, 0, 1, 3}));
    EXPECT_FALSE(r[1].Busted);
}

TEST(WeeklyOrder, BustedAndUnbustedWithTheSameErrorTakeDifferentPlaces)
{
    const PoolFixture f = FinishedWeek();
    ScoringOptions o = BaseOptions();
    o.MondayBustIfOver = true;
    QVector<WeeklyStandingRow> rows = {Row(0, 5, 2, 42), Row(1, 5, 2, 38)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // Both errors are 2, but 42 is over 40 and 38 is under, so row 1 moves ahead and the two take
    // different places.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{1, 0}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2}));
    o.MondayBustIfOver = false;
    rows = {Row(0, 5, 2, 42), Row(1, 5, 2, 38)};
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // With the rule off, the equal errors share first place.
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 1}));
}

TEST(WeeklyOrder, HistoryBustStepMovesOnlyMarkedRows)
{
    const PoolFixture f = FinishedWeek();
    ScoringOptions o = BaseOptions();
    o.MondayBustIfOver = true;
    o.BustStepMarks = false;
    QVector<WeeklyStandingRow> rows = {Row(0, 5, 1, 41), Row(1, 5, 0, 40)};
    rows[1].Busted = true;   // marked by the caller, whatever the guess
    RankWeeklyStandings(rows, f.schedule, 0, o);
    // Row 1's exact guess would lead on error, but its caller-set mark moves it behind. Row 0's
    // guess of 41 is over the value yet stays unmarked, because the step does not mark rows
    // itself.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{0, 1}));
    EXPECT_FALSE(rows[0].Busted);
}

// One row of the WeeklyRowsTie table: the sort key and tiebreakers, which fields of the second row
// differ, and whether the two rows still count as tied.
struct TieCase {
    const char* name;
    SortKey sort;
    WeeklyTiebreaker first, second;
    // The second row differs from the first in: wins, error, busted.
    bool winsDiffer, errorDiffers, bustDiffers;
    bool tie;
};

class WeeklyTieTable : public ::testing::TestWithParam<TieCase> {};

TEST_P(WeeklyTieTable, DecidesSharedPositions)
{
    const TieCase& c = GetParam();
    ScoringOptions o = BaseOptions();
    o.WeeklySort = c.sort;
    o.WeeklyFirst = c.first;
    o.WeeklySecond = c.second;
    // Row a has 6 wins, error 3, 20 points and 60%; b starts as a copy, and each flag changes one
    // field.
    WeeklyStandingRow a = Row(0, 6, 3, 0, 20, 60), b = a;
    if (c.winsDiffer && c.sort == SortKey::Wins)
        FAIL() << "the main key must be equal";
    if (c.winsDiffer)
        b.Wins = 5;
    if (c.errorDiffers)
        b.TiebreakerError = 4;
    if (c.bustDiffers)
        b.Busted = true;
    EXPECT_EQ(WeeklyRowsTie(a, b, o), c.tie);
}

using WT = WeeklyTiebreaker;
// MonGame separates rows by error and by the busted flag, and Wins separates them by wins. A first
// tiebreaker that is NotUsed, or that repeats the wins sort key, ends the comparison, so the
// second is never checked (WinsWinsErrorDiffers, PointsNotUsed). The changed wins leave the
// percentage at 60, so PctNotUsed stays tied.
INSTANTIATE_TEST_SUITE_P(
    Table, WeeklyTieTable,
    ::testing::Values(
        TieCase{"WinsMonGameErrorDiffers", SortKey::Wins, WT::MonGame, WT::NotUsed, false, true, false, false},
        TieCase{"WinsMonGameBustDiffers", SortKey::Wins, WT::MonGame, WT::NotUsed, false, false, true, false},
        TieCase{"WinsMonGameEqual", SortKey::Wins, WT::MonGame, WT::Wins, false, false, false, true},
        TieCase{"WinsWinsErrorDiffers", SortKey::Wins, WT::Wins, WT::MonGame, false, true, false, true},
        TieCase{"WinsNotUsed", SortKey::Wins, WT::NotUsed, WT::NotUsed, false, true, true, true},
        TieCase{"PointsMonGameWinsDiffer", SortKey::Points, WT::MonGame, WT::NotUsed, true, false, false, true},
        TieCase{"PointsMonGameThenWinsWinsDiffer", SortKey::Points, WT::MonGame, WT::Wins, true, false, false, false},
        TieCase{"PointsMonGameErrorDiffers", SortKey::Points, WT::MonGame, WT::Wins, false, true, false, false},
        TieCase{"PointsWinsWinsDiffer", SortKey::Points, WT::Wins, WT::NotUsed, true, false, false, false},
        TieCase{"PointsWinsErrorDiffers", SortKey::Points, WT::Wins, WT::NotUsed, false, true, false, true},
        TieCase{"PointsWinsThenMonGameErrorDiffers", SortKey::Points, WT::Wins, WT::MonGame, false, true, false, false},
        TieCase{"PointsWinsThenMonGameBustDiffers", SortKey::Points, WT::Wins, WT::MonGame, false, false, true, false},
        TieCase{"PointsNotUsed", SortKey::Points, WT::NotUsed, WT::MonGame, true, true, true, true},
        TieCase{"PctMonGameErrorDiffers", SortKey::WinPct, WT::MonGame, WT::NotUsed, false, true, false, false},
        TieCase{"PctWinsThenMonGameEqual", SortKey::WinPct, WT::Wins, WT::MonGame, false, false, false, true},
        TieCase{"PctNotUsed", SortKey::WinPct, WT::NotUsed, WT::NotUsed, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyStandings, WholeWeekFromPicks)
{
    // Four members, three games and the Monday game (21-17, total 38).
    PoolFixture f;
    const int ann = f.member("Ann"), bob = f.member("Bob"), cy = f.member("Cy"), di = f.member("Di");
    f.game(1, 0, 1, 2, 24, 10);   // 1 wins
    f.game(1, 1, 3, 4, 13, 13);   // tied
    f.game(1, 2, 5, 6, 7, 28);    // 6 wins
    f.game(1, 15, 7, 8, 21, 17);  // 7 wins
    // Ann: 1, 3, 6, 7 -> 3 wins, 1 tie; points 4 + 1.5 + 2 + 1 = 8.5; guess 40 (2)
    f.pick(ann, 1, 0, 1, 4);
    f.pick(ann, 1, 1, 3, 3);
    f.pick(ann, 1, 2, 6, 2);
    f.pick(ann, 1, 15, 7, 1);
    f.guess(ann, 1, 40);
    // Bob: 2, 4, 6, 7 -> 2 wins, 1 loss, 1 tie; points 0 + 2 + 4 + 3 = 9; guess 37 (1)
    f.pick(bob, 1, 0, 2, 1);
    f.pick(bob, 1, 1, 4, 4);
    f.pick(bob, 1, 2, 6, 4);
    f.pick(bob, 1, 15, 7, 3);
    f.guess(bob, 1, 37);
    // Cy: 1, 3, 6, 7 -> as Ann, guess 36 (2)
    for (int slot : {0, 1, 2, 15})
        f.pick(cy, 1, slot, f.players[ann].Picks[0][slot], f.players[ann].Points[0][slot]);
    f.guess(cy, 1, 36);
    // Di did not play.
    ScoringOptions o = BaseOptions();
    WeeklyStandings s = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 0);
    // Ann and Cy have 3 wins and error 2 each and share first. Bob's 2 wins put him third, and Di,
    // unplayed, comes last with no position.
    EXPECT_EQ(OrderOf(s.Rows), (QVector<int>{0, 2, 1, 3}));
    EXPECT_EQ(PositionsOf(s.Rows), (QVector<int>{1, 1, 3, 0}));
    EXPECT_FLOAT_EQ(s.Rows[0].PointsWon, 8.5f);
    // (3 + 0.5) / 4 = 87.5%.
    EXPECT_FLOAT_EQ(s.Rows[0].WinPct, 87.5f);
    EXPECT_EQ(s.PlayedCount, 3);

    o.WeeklySort = SortKey::Points;
    s = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 0);
    // By points, Bob's 9 beats 8.5, and Ann and Cy still tie on points and error.
    EXPECT_EQ(OrderOf(s.Rows), (QVector<int>{1, 0, 2, 3}));
    EXPECT_EQ(PositionsOf(s.Rows), (QVector<int>{1, 2, 2, 0}));

    // Bust if over: Ann (40) went over 38, Cy (36) did not; same error 2.
    o.WeeklySort = SortKey::Wins;
    o.MondayBustIfOver = true;
    s = ComputeWeeklyStandings(f.schedule, f.players, f.count(), o, 0);
    EXPECT_EQ(OrderOf(s.Rows), (QVector<int>{2, 0, 1, 3}));
    // Busting separates Cy and Ann into 1 and 2, and Bob drops to 3.
    EXPECT_EQ(PositionsOf(s.Rows), (QVector<int>{1, 2, 3, 0}));
    Q_UNUSED(di);
}

// ---------------------------------------------------------------------------
// Season

SeasonStandingRow SRow(int member, int wins, float points, float pct, float avg, int kind = 0)
{
    // Season row for ranking without scoring. kind fills PoolKind, and 1 gives no position, as the
    // positions test shows.
    SeasonStandingRow r;
    r.MemberIndex = r.PlayerIndex = member;
    r.TotalWins = wins;
    r.TotalPointsWon = points;
    r.WinPct = pct;
    r.TiebreakerAverage = avg;
    r.PoolKind = kind;
    return r;
}

TEST(SeasonScoring, TotalsTiebreakerWeeksAndGamesDecided)
{
    PoolFixture f;
    const int ann = f.member("Ann"), bob = f.member("Bob"), wk = f.member("WeeklyOnly", 1);
    // Week 1: game 0 1 beats 2; Monday 3-4 20-10 (total 30).
    f.game(1, 0, 1, 2, 17, 3);
    f.game(1, 15, 3, 4, 20, 10);
    // Week 2: game 0 tied; Monday unplayed.
    f.game(2, 0, 1, 2, 7, 7);
    f.game(2, 15, 3, 4);
    // Ann: week 1 both right, guess 35 (5); week 2 tie (6 points) and the unplayed Monday.
    f.pick(ann, 1, 0, 1, 2);
    f.pick(ann, 1, 15, 3, 1);
    f.guess(ann, 1, 35);
    f.pick(ann, 2, 0, 2, 6);
    f.pick(ann, 2, 15, 4, 5);
    f.guess(ann, 2, 44);
    // Bob: week 1 without the Monday game; week 2 nothing.
    f.pick(bob, 1, 0, 2, 9);
    f.guess(bob, 1, 30);
    ScoringOptions o = BaseOptions();
    o.CurrentWeek = 2;
    // 0-based weeks 0 to 1 cover both weeks.
    const SeasonStandings s = ScoreSeason(f.schedule, f.players, f.count(), o, 0, 1);
    const SeasonStandingRow& a = s.Rows[0];
    EXPECT_EQ(a.WeeksPlayed, 2);
    EXPECT_EQ(a.TiebreakerWeeks, 1);           // week 2's Monday game has no score
    EXPECT_EQ(a.TiebreakerSum, 5);
    EXPECT_EQ(a.GamesDecided, 3);              // the tie counts, the unplayed game does not
    EXPECT_EQ(a.TotalWins, 2);
    EXPECT_EQ(a.TotalTies, 1);
    // 2 + 1 from week 1, plus half of the tie's 6 points, which is 3.
    EXPECT_FLOAT_EQ(a.TotalPointsWon, 6.0f);
    EXPECT_EQ(a.WeekEntries[0].Wins, 2);
    EXPECT_TRUE(a.WeekEntries[1].Played);
    const SeasonStandingRow& b = s.Rows[1];
    EXPECT_EQ(b.WeeksPlayed, 1);
    EXPECT_EQ(b.TiebreakerWeeks, 0);           // did not pick the Monday game
    EXPECT_EQ(b.TotalLosses, 1);
    EXPECT_FALSE(s.Rows[2].PlayedAny);
    EXPECT_EQ(s.PlayedCount, 2);
    // Rows 0 and 1 played. The weekly-only member made no picks.
    EXPECT_EQ(s.SeasonPlayers, 2);

    // The combined standings' range tiebreaker: every played week, scored or not.
    ScoringOptions c = o;
    c.TiebreakerWeeks = SeasonTiebreakerWeeks::EveryPlayedWeek;
    SeasonStandings r = ScoreSeason(f.schedule, f.players, f.count(), c, 0, 1);
    EXPECT_EQ(r.Rows[0].TiebreakerWeeks, 2);
    // Week 2's unscored Monday game makes the target 0, which adds the whole guess of 44 to Ann's
    // 5.
    EXPECT_EQ(r.Rows[0].TiebreakerSum, 5 + 44);
    EXPECT_EQ(r.Rows[1].TiebreakerWeeks, 1);
    // Bob's guess of 30 matches the week 1 total of 30, so his error is 0 even though he did not
    // pick the Monday game.
    EXPECT_EQ(r.Rows[1].TiebreakerSum, 0);

    ComputeTiebreakerAverages(r.Rows);
    // 49 / 2 = 24.5. A row with no counted weeks averages 0 rather than dividing by zero.
    EXPECT_FLOAT_EQ(r.Rows[0].TiebreakerAverage, 24.5f);
    EXPECT_FLOAT_EQ(r.Rows[2].TiebreakerAverage, 0.0f);
    Q_UNUSED(wk);
}

TEST(SeasonOrder, MondayAverageOfNoCountedWeekSortsFirst)
{
    ScoringOptions o = BaseOptions();
    o.SeasonSort = SortKey::Wins;
    o.SeasonFirst = SeasonTiebreaker::MNAvg;
    o.SeasonSecond = SeasonTiebreaker::NotUsed;
    QVector<SeasonStandingRow> rows = {SRow(0, 10, 0, 0, 3.5f), SRow(1, 10, 0, 0, 0), SRow(2, 11, 0, 0, 9)};
    RankSeasonStandings(rows, o);
    AssignSeasonPositions(rows, o);
    // Averages sort ascending, so among the 10-win rows row 1's 0 beats row 0's 3.5.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{2, 1, 0}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2, 3}));
}

TEST(SeasonOrder, PositionsForNonPlayersNoneForWeeklyOnly)
{
    ScoringOptions o = BaseOptions();
    o.SeasonFirst = o.SeasonSecond = SeasonTiebreaker::NotUsed;
    QVector<SeasonStandingRow> rows = {SRow(0, 10, 0, 0, 0), SRow(1, 12, 0, 0, 0, 1), SRow(2, 10, 0, 0, 0),
                                       SRow(3, 0, 0, 0, 0)};
    RankSeasonStandings(rows, o);
    AssignSeasonPositions(rows, o);
    EXPECT_EQ(OrderOf(rows), (QVector<int>{1, 0, 2, 3}));
    // The weekly-only row still sorts first by its 12 wins but holds no position. Rows 0 and 2
    // share 1, and row 3, with no wins, still gets a position, 3.
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{0, 1, 1, 3}));
}

TEST(SeasonOrder, MinimumWeeksStartsAtTheWeekEqualToTheMinimum)
{
    ScoringOptions o = BaseOptions();
    o.SeasonFirst = o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.MinSeasonOption = 1;
    o.MinSeasonWeeks = 10;
    auto rows = [] {
        QVector<SeasonStandingRow> r = {SRow(0, 90, 0, 0, 0), SRow(1, 80, 0, 0, 0), SRow(2, 80, 0, 0, 0),
                                        SRow(3, 70, 0, 0, 0)};
        r[0].WeeksPlayed = 9;
        r[1].WeeksPlayed = 10;
        r[2].WeeksPlayed = 8;
        r[3].WeeksPlayed = 10;
        return r;
    };
    QVector<SeasonStandingRow> r = rows();
    o.CurrentWeek = 9;
    RankSeasonStandings(r, o);
    // In week 9 the minimum of 10 weeks does not apply yet, so the order is plain wins.
    EXPECT_EQ(OrderOf(r), (QVector<int>{0, 1, 2, 3}));
    r = rows();
    o.CurrentWeek = 10;
    RankSeasonStandings(r, o);
    AssignSeasonPositions(r, o);
    // From week 10, rows with 10 weeks go first, so row 3's 70 wins rank above row 0's 90. The
    // places follow this order, 1 to 4.
    EXPECT_EQ(OrderOf(r), (QVector<int>{1, 3, 0, 2}));
    EXPECT_EQ(PositionsOf(r), (QVector<int>{1, 2, 3, 4}));
}

TEST(SeasonOrder, MinimumGamesStartsOnceSomeoneReachesIt)
{
    ScoringOptions o = BaseOptions();
    o.SeasonFirst = o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.MinSeasonOption = 2;
    o.MinSeasonGames = 100;
    QVector<SeasonStandingRow> r = {SRow(0, 90, 0, 0, 0), SRow(1, 80, 0, 0, 0), SRow(2, 80, 0, 0, 0)};
    r[0].GamesDecided = 99;
    r[1].GamesDecided = 98;
    r[2].GamesDecided = 97;
    EXPECT_FALSE(SeasonGamesMinimumReached(r, o));
    RankSeasonStandings(r, o);
    // Nobody has reached 100 games, so the order is plain wins.
    EXPECT_EQ(OrderOf(r), (QVector<int>{0, 1, 2}));
    r[1].GamesDecided = 100;
    EXPECT_TRUE(SeasonGamesMinimumReached(r, o));
    RankSeasonStandings(r, o);
    AssignSeasonPositions(r, o);
    // Once row 1 reaches 100 games it moves ahead of row 0's 90 wins; the others keep their wins
    // order.
    EXPECT_EQ(OrderOf(r), (QVector<int>{1, 0, 2}));
    EXPECT_EQ(PositionsOf(r), (QVector<int>{1, 2, 3}));

    // The position rule ignores the minimum: a moved-down row tied with the row before shares its place.
    QVector<SeasonStandingRow> t = {SRow(0, 80, 0, 0, 0), SRow(1, 80, 0, 0, 0)};
    t[0].GamesDecided = 10;
    t[1].GamesDecided = 100;
    RankSeasonStandings(t, o);
    AssignSeasonPositions(t, o);
    EXPECT_EQ(OrderOf(t), (QVector<int>{1, 0}));
    // Row 1 moves ahead on the minimum, but both rows have 80 wins, so they share 1.
    EXPECT_EQ(PositionsOf(t), (QVector<int>{1, 1}));
}

// One row of the SeasonRowsTie table: the sort key and tiebreakers, which fields of b differ from
// a, and whether the two rows stay tied.
struct SeasonTieCase {
    const char* name;
    SortKey sort;
    SeasonTiebreaker first, second;
    bool winsDiffer, pctDiffers, avgDiffers;
    bool tie;
};

class SeasonTieTable : public ::testing::TestWithParam<SeasonTieCase> {};

TEST_P(SeasonTieTable, DecidesSharedPositions)
{
    const SeasonTieCase& c = GetParam();
    ScoringOptions o = BaseOptions();
    o.SeasonSort = c.sort;
    o.SeasonFirst = c.first;
    o.SeasonSecond = c.second;
    // Row a has 50 wins, 100 points, 60% and an average of 5. Each flag changes one field of b.
    SeasonStandingRow a = SRow(0, 50, 100, 60, 5), b = a;
    if (c.winsDiffer)
        b.TotalWins = 49;
    if (c.pctDiffers)
        b.WinPct = 59;
    if (c.avgDiffers)
        b.TiebreakerAverage = 6;
    EXPECT_EQ(SeasonRowsTie(a, b, o), c.tie);
}

using ST = SeasonTiebreaker;
// A tiebreaker that is NotUsed, or equal to the sort key, compares nothing. When the first
// tiebreaker is one of these, the second is not checked either (WinsWins, PctPct, PointsNotUsed).
INSTANTIATE_TEST_SUITE_P(
    Table, SeasonTieTable,
    ::testing::Values(
        SeasonTieCase{"WinsMNAvgAvg", SortKey::Wins, ST::MNAvg, ST::NotUsed, false, false, true, false},
        SeasonTieCase{"WinsMNAvgPctIgnored", SortKey::Wins, ST::MNAvg, ST::Wins, false, true, false, true},
        SeasonTieCase{"WinsMNAvgThenPct", SortKey::Wins, ST::MNAvg, ST::WinPct, false, true, false, false},
        SeasonTieCase{"WinsPctThenAvg", SortKey::Wins, ST::WinPct, ST::MNAvg, false, false, true, false},
        SeasonTieCase{"WinsPctAvgIgnored", SortKey::Wins, ST::WinPct, ST::Wins, false, false, true, true},
        SeasonTieCase{"WinsWins", SortKey::Wins, ST::Wins, ST::MNAvg, false, true, true, true},
        SeasonTieCase{"PointsMNAvgThenWins", SortKey::Points, ST::MNAvg, ST::Wins, true, false, false, false},
        SeasonTieCase{"PointsMNAvgThenPct", SortKey::Points, ST::MNAvg, ST::WinPct, false, true, false, false},
        SeasonTieCase{"PointsWinsThenAvg", SortKey::Points, ST::Wins, ST::MNAvg, false, false, true, false},
        SeasonTieCase{"PointsWinsThenPct", SortKey::Points, ST::Wins, ST::WinPct, false, true, false, false},
        SeasonTieCase{"PointsWinsWins", SortKey::Points, ST::Wins, ST::NotUsed, true, false, false, false},
        SeasonTieCase{"PointsPctThenWins", SortKey::Points, ST::WinPct, ST::Wins, true, false, false, false},
        SeasonTieCase{"PointsPctThenAvg", SortKey::Points, ST::WinPct, ST::MNAvg, false, false, true, false},
        SeasonTieCase{"PointsNotUsed", SortKey::Points, ST::NotUsed, ST::Wins, true, true, true, true},
        SeasonTieCase{"PctMNAvgThenWins", SortKey::WinPct, ST::MNAvg, ST::Wins, true, false, false, false},
        SeasonTieCase{"PctMNAvgWinsIgnored", SortKey::WinPct, ST::MNAvg, ST::NotUsed, true, false, false, true},
        SeasonTieCase{"PctWinsThenAvg", SortKey::WinPct, ST::Wins, ST::MNAvg, false, false, true, false},
        SeasonTieCase{"PctPct", SortKey::WinPct, ST::WinPct, ST::MNAvg, true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeasonOrder, SortsSecondThenFirstThenMainKey)
{
    ScoringOptions o = BaseOptions();
    o.SeasonSort = SortKey::Points;
    o.SeasonFirst = SeasonTiebreaker::Wins;
    o.SeasonSecond = SeasonTiebreaker::WinPct;
    QVector<SeasonStandingRow> rows = {SRow(0, 10, 50, 40, 0), SRow(1, 12, 50, 40, 0), SRow(2, 12, 50, 45, 0),
                                       SRow(3, 9, 60, 30, 0)};
    RankSeasonStandings(rows, o);
    AssignSeasonPositions(rows, o);
    // Row 3's 60 points lead. Among the 50-point rows, 12 wins beat 10, and between the two 12-win
    // rows 45% beats 40%.
    EXPECT_EQ(OrderOf(rows), (QVector<int>{3, 2, 1, 0}));
    EXPECT_EQ(PositionsOf(rows), (QVector<int>{1, 2, 3, 4}));
}

TEST(SeasonStandings, PreviousWeekPositionsAndChange)
{
    PoolFixture f;
    const int ann = f.member("Ann"), bob = f.member("Bob"), wk = f.member("Weekly", 1);
    f.game(1, 0, 1, 2, 21, 3);
    f.game(2, 0, 1, 2, 21, 3);
    f.game(2, 1, 3, 4, 21, 3);
    f.pick(ann, 1, 0, 1);
    f.pick(bob, 1, 0, 2);
    f.pick(bob, 2, 0, 1);
    f.pick(bob, 2, 1, 3);
    f.pick(wk, 1, 0, 1);
    ScoringOptions o = BaseOptions();
    o.SeasonFirst = o.SeasonSecond = SeasonTiebreaker::NotUsed;

    o.CurrentWeek = 1;
    QVector<int> prev = BuildPreviousWeekPositions(f.schedule, f.players, f.count(), o);
    SeasonStandings s = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, 0, 0);
    // Week 1 has no earlier week, so every row shows "--".
    ApplyLastWeekChange(s.Rows, prev, 1);
    for (const SeasonStandingRow& r : s.Rows) {
        EXPECT_EQ(r.LastWeekText, "--");
        EXPECT_EQ(r.ChangeText, "--");
    }

    o.CurrentWeek = 2;
    prev = BuildPreviousWeekPositions(f.schedule, f.players, f.count(), o);
    // Week 1's standings put Ann first and Bob second; the weekly-only member has no position, 0.
    EXPECT_EQ(prev, (QVector<int>{1, 2, 0}));
    s = ComputeSeasonStandings(f.schedule, f.players, f.count(), o, 0, 1);
    ApplyLastWeekChange(s.Rows, prev, 2);
    // Bob 2 wins, Ann 1.
    EXPECT_EQ(OrderOf(s.Rows), (QVector<int>{1, 0, 2}));
    EXPECT_EQ(s.Rows[0].LastWeekText, "2");
    // A move up from 2 to 1 shows as "+ 1".
    EXPECT_EQ(s.Rows[0].ChangeText, "+ 1");
    EXPECT_EQ(s.Rows[1].LastWeekText, "1");
    EXPECT_EQ(s.Rows[1].ChangeText, "- 1");
    EXPECT_EQ(s.Rows[2].LastWeekText, "--");   // weekly only: no position either week
    EXPECT_EQ(s.Rows[2].ChangeText, "--");
}

TEST(Options, SettingsTextsAndAnyOtherValue)
{
    StartupSettings s;
    s.SpreadsInUse = "Yes";
    s.TieRule = "Loss";
    s.MondayPointsRule = "WinningMargin";
    s.MondayBustIfOver = "Yes";
    s.WeeklyFirstTiebreaker = "Wins";
    // An unknown weekly tiebreaker text reads as NotUsed, and so does an empty season one.
    s.WeeklySecondTiebreaker = "whatever";
    s.SeasonFirstTiebreaker = "WinPct";
    s.SeasonSecondTiebreaker = "";
    s.MinSeasonOption = 2;
    s.MinSeasonGames = 175;
    s.CurrentWeek = 7;
    // The sort texts are passed separately from the settings, and "playing" turns the over/under
    // switch on.
    const ScoringOptions o = MakeScoringOptions(s, "Points", "Points", "playing");
    EXPECT_TRUE(o.AgainstSpread);
    EXPECT_EQ(o.TieRule, TieRuleKind::Loss);
    EXPECT_EQ(o.MondayPoints, MondayRule::WinningMargin);
    EXPECT_TRUE(o.MondayBustIfOver);
    EXPECT_EQ(o.WeeklyFirst, WeeklyTiebreaker::Wins);
    EXPECT_EQ(o.WeeklySecond, WeeklyTiebreaker::NotUsed);
    EXPECT_EQ(o.SeasonFirst, SeasonTiebreaker::WinPct);
    EXPECT_EQ(o.SeasonSecond, SeasonTiebreaker::NotUsed);
    EXPECT_EQ(o.WeeklySort, SortKey::Points);
    EXPECT_EQ(o.SeasonSort, SortKey::Points);
    EXPECT_TRUE(o.OverUnderPlaying);
    EXPECT_EQ(o.CurrentWeek, 7);
    // A weekly sort of any other value ranks by percentage; a season one by points.
    EXPECT_EQ(WeeklySortKeyOf("x"), SortKey::WinPct);
    EXPECT_EQ(SeasonSortKeyOf("x"), SortKey::Points);
    EXPECT_EQ(TieRuleOf("x"), TieRuleKind::Other);   // scored as a tie, without tie columns
    // The switch text must match exactly: "Playing" leaves it off.
    EXPECT_FALSE(MakeScoringOptions(s, "Wins", "Wins", "Playing").OverUnderPlaying);
}

} // namespace

} // namespace pool_scoring_test_unit
