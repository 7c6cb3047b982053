// The player statpak's ranking cascade and one member's lines: ranks and
// ties, who takes part in which ranking, the minimum rules, the bust move,
// and week changes against a fresh load.
#include "analyses/PlayerStatPak.h"
#include "core/QStringPrinter.h"
#include "pool/PoolFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace player_stat_pak_test_unit {

namespace {

StatPakSettings settingsAt(const ScoringOptions& o, int week)
{
    StatPakSettings s;
    s.Scoring = o;
    s.Scoring.CurrentWeek = week;
    return s;
}

QVector<int> weeklyRanks(const PlayerStatPak& pak, int week)
{
    QVector<int> ranks;
    for (const StatPakRow& row : pak.Data().Rows)
        ranks << row.Weeks[week - 1].WeeklyRank;
    return ranks;
}

QVector<int> seasonRanks(const PlayerStatPak& pak, int week)
{
    QVector<int> ranks;
    for (const StatPakRow& row : pak.Data().Rows)
        ranks << row.Weeks[week - 1].SeasonRank;
    return ranks;
}

// ---------------------------------------------------------------------------
// One week, five members. Slots 0..3: the home team (odd) beats the away
// team 20-10; the Monday game (slot 15, teams 9 and 10) ends 21-14, total 35.
// A leads with four wins; B, C and D win three with the same guess; E wins two.

enum Five { A, B, C, D, E };

PoolFixture fiveMembers()
{
    PoolFixture f;
    for (const char* name : {"A", "B", "C", "D", "E"})
        f.member(QString::fromLatin1(name));
    for (int g = 0; g < 4; ++g)
        f.game(1, g, 2 * g + 1, 2 * g + 2, 20, 10);
    f.game(1, 15, 9, 10, 21, 14);
    const int wins[] = {4, 3, 3, 3, 2};
    const int guesses[] = {35, 30, 30, 30, 35};
    for (int m = A; m <= E; ++m) {
        for (int g = 0; g < 4; ++g)
            f.pick(m, 1, g, g < wins[m] ? 2 * g + 1 : 2 * g + 2, g + 1);
        f.guess(m, 1, guesses[m]);
    }
    return f;
}

struct RankCase {
    const char* name;
    std::function<void(PoolFixture&, ScoringOptions&)> change;
    QVector<int> weekly, season;   // A..E
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class StatPakRanks : public ::testing::TestWithParam<RankCase> {};

TEST_P(StatPakRanks, WeekOneRanks)
{
    PoolFixture f = fiveMembers();
    ScoringOptions o = BaseOptions();
    GetParam().change(f, o);
    PlayerStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), settingsAt(o, 1));
    EXPECT_EQ(weeklyRanks(pak, 1), GetParam().weekly);
    EXPECT_EQ(seasonRanks(pak, 1), GetParam().season);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatPakRanks,
    ::testing::Values(
        RankCase{"ThreeLevelAfterALeader", [](PoolFixture&, ScoringOptions&) {}, {1, 2, 2, 2, 5}, {1, 2, 2, 2, 5}},
        // A side-pool-only member: no results, no weekly rank, but a season
        // rank with zero figures.
        RankCase{"SidePoolOnlyMember", [](PoolFixture& f, ScoringOptions&) { f.players[C].MarginMember = 2; },
                 {1, 2, 0, 2, 4}, {1, 2, 5, 2, 4}},
        // B plays the weekly pool only (no season rank), D the season pool
        // only (no weekly rank); the others close up.
        RankCase{"SinglePoolMembers",
                 [](PoolFixture& f, ScoringOptions&) {
                     f.players[B].PoolKind = 1;
                     f.players[D].PoolKind = 2;
                 },
                 {1, 2, 2, 0, 4}, {1, 0, 2, 2, 4}},
        // Same error, C over the target and B, D under: the flags differ, so
        // they rank apart in row order, bust move or not.
        RankCase{"SameErrorOverAndUnderRankApart", [](PoolFixture& f, ScoringOptions&) { f.guess(C, 1, 40); },
                 {1, 2, 3, 4, 5}, {1, 2, 2, 2, 5}},
        RankCase{"BustMovedDownWhenEveryGameIsScored",
                 [](PoolFixture& f, ScoringOptions& o) {
                     f.guess(C, 1, 40);
                     o.MondayBustIfOver = true;
                 },
                 {1, 2, 4, 2, 5}, {1, 2, 2, 2, 5}},
        RankCase{"BustMoveSkippedWhileAGameIsUnscored",
                 [](PoolFixture& f, ScoringOptions& o) {
                     f.guess(C, 1, 40);
                     o.MondayBustIfOver = true;
                     f.game(1, 5, 21, 22);   // scheduled, 0-0
                 },
                 {1, 2, 3, 4, 5}, {1, 2, 2, 2, 5}},
        // Points: A 10, B/C/D 6, E 3.
        RankCase{"PointsOrder",
                 [](PoolFixture&, ScoringOptions& o) {
                     o.WeeklySort = SortKey::Points;
                     o.SeasonSort = SortKey::Points;
                 },
                 {1, 2, 2, 2, 5}, {1, 2, 2, 2, 5}},
        // Without consulted tiebreakers a different error does not part them.
        RankCase{"TiebreakersNotUsed",
                 [](PoolFixture& f, ScoringOptions& o) {
                     f.guess(B, 1, 20);
                     o.WeeklyFirst = WeeklyTiebreaker::NotUsed;
                     o.WeeklySecond = WeeklyTiebreaker::MonGame;
                     o.SeasonFirst = SeasonTiebreaker::NotUsed;
                 },
                 {1, 2, 2, 2, 5}, {1, 2, 2, 2, 5}}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST(StatPakCascade, WeekFiguresOfAMemberWithoutPicksStayZero)
{
    PoolFixture f = fiveMembers();
    f.member(QStringLiteral("F"));   // no picks, guess 0
    PlayerStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), settingsAt(BaseOptions(), 1));
    const StatPakRow& row = *pak.RowOf(5);
    EXPECT_FALSE(row.Weeks[0].PickedThisWeek);
    EXPECT_EQ(row.Weeks[0].TiebreakerError, 0);
    EXPECT_EQ(row.Weeks[0].WinPct, 0.0f);
    EXPECT_EQ(row.MondayGames, 0);
    EXPECT_EQ(row.Weeks[0].WeeklyRank, 0);
    EXPECT_EQ(row.Weeks[0].SeasonRank, 6);
}

TEST(StatPakCascade, OverUnderCountsEvenWhileTheSideIsUndecided)
{
    PoolFixture f;
    f.member(QStringLiteral("A"));
    GameRecord& g = f.game(1, 0, 1, 2);   // not played
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    f.pick(0, 1, 0, 1, 0, 'O');
    StatPakSettings s = settingsAt(BaseOptions(), 1);
    int reads = 0;
    s.ReadOverUnderPlaying = [&reads] {
        ++reads;
        return true;
    };
    PlayerStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), s);
    const StatPakRow& row = *pak.RowOf(0);
    EXPECT_EQ(row.Wins, 1);
    EXPECT_EQ(row.GamesCounted, 0) << "over/under results are no decided side picks";
    EXPECT_EQ(reads, 1);
    // The bust flag is set whatever MondayBustIfOver says: guess 0 against
    // an unplayed Monday game (target 0) is no bust, guess 5 is.
    f.guess(0, 1, 5);
    pak.Load(f.schedule, f.players, f.count(), s);
    EXPECT_TRUE(pak.RowOf(0)->Weeks[0].Bust);
    EXPECT_EQ(pak.RowOf(0)->Weeks[0].TiebreakerError, 5);
}

// ---------------------------------------------------------------------------
// The minimum rules over two weeks. X: week 1 only, four picks, one win.
// Y: one winning pick in each week. Z: week 2 only, three wins. By wins after
// week 2: Z 3, Y 2, X 1.

enum Three { X, Y, Z };

PoolFixture threeMembers()
{
    PoolFixture f;
    for (const char* name : {"X", "Y", "Z"})
        f.member(QString::fromLatin1(name));
    for (int week = 1; week <= 2; ++week)
        for (int g = 0; g < 4; ++g)
            f.game(week, g, 2 * g + 1, 2 * g + 2, 20, 10);
    for (int g = 0; g < 4; ++g)
        f.pick(X, 1, g, g == 0 ? 1 : 2 * g + 2);
    f.pick(Y, 1, 0, 1);
    f.pick(Y, 2, 0, 1);
    for (int g = 0; g < 3; ++g)
        f.pick(Z, 2, g, 2 * g + 1);
    return f;
}

struct MinimumCase {
    const char* name;
    int option, weeks, games, shownWeek;
    QVector<int> season;   // X, Y, Z in the week shown
};
void PrintTo(const MinimumCase& c, std::ostream* os) { *os << c.name; }

class StatPakMinimum : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(StatPakMinimum, SeasonRanks)
{
    const MinimumCase& c = GetParam();
    PoolFixture f = threeMembers();
    ScoringOptions o = BaseOptions();
    o.SeasonFirst = o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.MinSeasonOption = c.option;
    o.MinSeasonWeeks = c.weeks;
    o.MinSeasonGames = c.games;
    PlayerStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), settingsAt(o, c.shownWeek));
    EXPECT_EQ(seasonRanks(pak, c.shownWeek), c.season);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatPakMinimum,
    ::testing::Values(MinimumCase{"NoRule", 0, 2, 4, 2, {3, 2, 1}},
                      MinimumCase{"WeeksReachedByTheWeekShown", 1, 2, 0, 2, {3, 1, 2}},
                      MinimumCase{"WeeksNotYetReached", 1, 3, 0, 2, {3, 2, 1}},
                      // Week 1 shown: the week shown is below the minimum, nothing moves.
                      MinimumCase{"WeekShownBeforeTheMinimum", 1, 2, 0, 1, {1, 1, 3}},
                      MinimumCase{"GamesReachedBySomeone", 2, 0, 4, 2, {1, 3, 2}},
                      MinimumCase{"GamesReachedByNobody", 2, 0, 5, 2, {3, 2, 1}}),
    [](const ::testing::TestParamInfo<MinimumCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Week changes against a fresh load: ten weeks of mixed results.

PoolFixture tenWeeks()
{
    PoolFixture f;
    for (int m = 0; m < 7; ++m)
        f.member(QStringLiteral("M%1").arg(m), m == 5 ? 2 : m == 6 ? 1 : 0);
    for (int week = 1; week <= 10; ++week) {
        for (int g = 0; g < 5; ++g) {
            const int score = (week + g) % 4 == 0 ? 17 : 10 + g;   // some ties
            f.game(week, g, 2 * g + 1, 2 * g + 2, 17, score);
        }
        f.game(week, 15, 11, 12, 20 + week, 10);
        for (int m = 0; m < 7; ++m) {
            bool any = false;
            for (int g = 0; g < 5; ++g) {
                const int choice = (m * 7 + week * 3 + g * 5) % 4;
                if (choice == 0)
                    continue;
                f.pick(m, week, g, choice == 1 ? 2 * g + 2 : 2 * g + 1, g + 1);
                any = true;
            }
            if (any)
                f.guess(m, week, 25 + (m * week) % 20);
        }
    }
    return f;
}

TEST(StatPakCascade, WeekChangesGiveTheFiguresOfAFreshLoad)
{
    const PoolFixture f = tenWeeks();
    ScoringOptions o = BaseOptions();
    o.WeeklySort = SortKey::Points;
    o.MondayBustIfOver = true;
    StatPakSettings s = settingsAt(o, 10);
    s.UsingConfidencePoints = true;
    PlayerStatPak moved;
    moved.Load(f.schedule, f.players, f.count(), s);
    for (int week : {6, 8}) {
        s.Scoring.CurrentWeek = week;
        moved.ChangeWeek(f.schedule, f.players, s);
    }
    EXPECT_EQ(moved.ComputedThroughWeek, 8);
    PlayerStatPak fresh;
    fresh.Load(f.schedule, f.players, f.count(), s);

    for (int i = 0; i < f.count(); ++i) {
        SCOPED_TRACE(i);
        const StatPakRow& a = *moved.RowOf(i);
        const StatPakRow& b = *fresh.RowOf(i);
        EXPECT_EQ(a.Wins, b.Wins);
        EXPECT_EQ(a.Losses, b.Losses);
        EXPECT_EQ(a.Ties, b.Ties);
        EXPECT_EQ(a.PointsWon, b.PointsWon);
        EXPECT_EQ(a.GamesCounted, b.GamesCounted);
        EXPECT_EQ(a.TiebreakerErrorTotal, b.TiebreakerErrorTotal);
        EXPECT_EQ(a.MondayGames, b.MondayGames);
        EXPECT_EQ(a.TiebreakerAverage, b.TiebreakerAverage);
        for (int w = 0; w < 8; ++w) {
            EXPECT_EQ(a.Weeks[w].SeasonWins, b.Weeks[w].SeasonWins);
            EXPECT_EQ(a.Weeks[w].SeasonPoints, b.Weeks[w].SeasonPoints);
            EXPECT_EQ(a.Weeks[w].WinPct, b.Weeks[w].WinPct);
            EXPECT_EQ(a.Weeks[w].SeasonWinPct, b.Weeks[w].SeasonWinPct);
            EXPECT_EQ(a.Weeks[w].SeasonTiebreakerTotal, b.Weeks[w].SeasonTiebreakerTotal);
        }
        const StatPakMember ma = ShowStatPakMember(moved, f.players, i, s);
        const StatPakMember mb = ShowStatPakMember(fresh, f.players, i, s);
        EXPECT_EQ(ma.Wins, mb.Wins);
        EXPECT_EQ(ma.Losses, mb.Losses);
        EXPECT_EQ(ma.Pct, mb.Pct);
        EXPECT_EQ(ma.Tb, mb.Tb);
        EXPECT_EQ(ma.Con, mb.Con);
        EXPECT_EQ(ma.Lines.size(), 8);
    }
    // The weeks dropped lose their counts from the totals.
    PlayerStatPak unwound = fresh;
    unwound.UnwindStatPakWeeks(0, 7);
    for (const StatPakRow& row : unwound.Data().Rows) {
        EXPECT_EQ(row.Wins + row.Losses + row.Ties + row.GamesCounted + row.MondayGames + row.TiebreakerErrorTotal, 0);
        EXPECT_EQ(row.PointsWon, 0.0f);
    }
}

// ---------------------------------------------------------------------------
// One member's lines

TEST(StatPakLines, LayoutRankLettersAndAverages)
{
    PoolFixture f = fiveMembers();
    f.players[B].PoolKind = 1;
    f.players[D].PoolKind = 2;
    f.guess(C, 1, 40);
    f.member(QStringLiteral("F"));   // picks nothing
    f.game(2, 0, 1, 2, 20, 10);
    f.pick(A, 2, 0, 2, 1);   // a loss
    f.guess(A, 2, 3);
    ScoringOptions o = BaseOptions();
    o.MondayBustIfOver = true;
    const StatPakSettings s = settingsAt(o, 2);
    PlayerStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), s);

    const StatPakMember a = ShowStatPakMember(pak, f.players, A, s);
    EXPECT_EQ(a.Header, "Week  W  L  T   Pct.  T/B   TW   TL   TT    Pct.  TTB  WRank  SRank");
    EXPECT_EQ(a.Lines, QStringList({" 1)   4  0  0  100.0   0     4    0   0   100.0     0    1      1",
                                    " 2)   0  1  0    0.0   3*    4    1   0    80.0     3    1      1"}));
    EXPECT_EQ(a.Wins, "2.00");
    EXPECT_EQ(a.Losses, "0.50");
    EXPECT_EQ(a.Pct, "80.00");
    EXPECT_EQ(a.Tb, "1.50");
    EXPECT_EQ(a.WRank, "1.00");
    EXPECT_EQ(a.SRank, "1.00");

    // A's guess of week 2 is over the target of a Monday game not yet
    // played (0): busted and marked. C busted in week 1; no pick in week 2: "X".
    const StatPakMember c = ShowStatPakMember(pak, f.players, C, s);
    EXPECT_TRUE(c.Lines[0].contains(" 5*")) << c.Lines[0].toStdString();
    EXPECT_TRUE(c.Lines[1].endsWith("    X      2")) << c.Lines[1].toStdString();
    EXPECT_EQ(ShowStatPakMember(pak, f.players, B, s).SRank, "N/A");
    EXPECT_TRUE(ShowStatPakMember(pak, f.players, B, s).Lines[0].endsWith("      W"));
    EXPECT_EQ(ShowStatPakMember(pak, f.players, D, s).WRank, "N/A");
    EXPECT_TRUE(ShowStatPakMember(pak, f.players, D, s).Lines[0].contains("    S  "));

    // Points orders and the Monday tiebreaker off.
    StatPakSettings points = s;
    points.Scoring.WeeklySort = SortKey::Points;
    points.Scoring.SeasonSort = SortKey::Points;
    points.Scoring.UsingMondayTiebreaker = false;
    PlayerStatPak pointsPak;
    pointsPak.Load(f.schedule, f.players, f.count(), points);
    const StatPakMember ap = ShowStatPakMember(pointsPak, f.players, A, points);
    EXPECT_EQ(ap.Header, "Week  W  L  T   Pts.  T/B   TW   TL   TT   TPts.  TTB  WRank  SRank");
    EXPECT_EQ(ap.Lines[0], " 1)   4  0  0   10.0  N/A    4    0   0     10.0  N/A    1      1");
    EXPECT_EQ(ap.Tb, " N/A");
    EXPECT_EQ(ap.Con, "5.00");
}

TEST(StatPakLines, PostSeasonDividerOnlyFromWeekEighteen)
{
    PoolFixture f = fiveMembers();
    for (int week : {17, 18}) {
        const StatPakSettings s = settingsAt(BaseOptions(), week);
        PlayerStatPak pak;
        pak.Load(f.schedule, f.players, f.count(), s);
        const StatPakMember m = ShowStatPakMember(pak, f.players, A, s);
        const QStringList listed = StatPakListLines(m);
        EXPECT_EQ(listed.contains(PostSeasonDivider()), week == 18);
        EXPECT_EQ(StatPakTextLines(m).contains(PostSeasonDivider()), week == 18);
        if (week == 18)
            EXPECT_EQ(listed.indexOf(PostSeasonDivider()), 17);
    }
}

} // namespace

} // namespace player_stat_pak_test_unit
