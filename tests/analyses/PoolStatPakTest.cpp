// The pool statpak's totals: who counts, a week with unplayed picks, week
// changes against a fresh load, and the lines and averages.
#include "PoolRoomFixture.h"
#include "analyses/PlayerStatPak.h"
#include "analyses/PoolStatPak.h"
#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

namespace pool_stat_pak_test_unit {

namespace {

// Builds the settings from BaseOptions with the given current week; points switches the totals to
// the confidence-points view.
PoolStatSettings at(int week, bool points = false)
{
    PoolStatSettings s;
    s.Scoring = BaseOptions();
    s.Scoring.CurrentWeek = week;
    s.Points = points;
    return s;
}

TEST(PoolStatPakTotals, RegularMembersOnlyAndUnplayedPicks)
{
    using namespace pool_room_fixture;
    PoolFixture f = Make();
    // Week 3 is not played: Ann's pick counts her in, with her guess as the error.
    f.pick(Ann, 3, 0, 1, 2);
    f.guess(Ann, 3, 30);
    PoolStatPak pak;
    pak.Load(f.schedule, f.players, f.count(), at(3));
    const PoolStatTotals& t = pak.Totals();
    // Week 1 without Cy (margin pool only): Ann 2-0, Bob 1-1, Dee 1-1, Fay 1-0.
    EXPECT_EQ(t.Weeks[0].Wins, 5);
    EXPECT_EQ(t.Weeks[0].Losses, 2);
    EXPECT_EQ(t.Weeks[0].MembersPicked, 4);
    // One tiebreaker error per member who picked in week 1, summed: 0 + 5 + 1 + 35.
    EXPECT_EQ(t.Weeks[0].TiebreakerErrorSum, 0 + 5 + 1 + 35);
    EXPECT_EQ(t.Weeks[1].Ties, 3);
    // Confidence points won in week 2 across the members, 3 + 5 + 5 = 13, which the points report
    // later shows as 13.0.
    EXPECT_EQ(t.Weeks[1].PointsWon, 3.0f + 5.0f + 5.0f);
    EXPECT_EQ(t.Weeks[2].MembersPicked, 1);
    EXPECT_EQ(t.Weeks[2].TiebreakerErrorSum, 30);
    EXPECT_EQ(t.Weeks[2].Wins + t.Weeks[2].Losses + t.Weeks[2].Ties, 0);
    // Season wins run through the weeks: 5 in week 1, 2 in week 2 and 0 in week 3 give 7.
    EXPECT_EQ(t.Weeks[2].SeasonWins, 7);

    const PoolStatReport r = ShowPoolStat(t, 3, false);
    EXPECT_EQ(r.Header, "Week  Won   Lost Tied    Pct.      TW     TL   TT    Pct.   Played");
    // Pct counts a tie as half a win: week 1 is 5 / 7 = 71.4, week 2 is (2 + 3/2) / 5 = 70.0, and
    // the season is (7 + 3/2) / 12 = 70.8.
    EXPECT_EQ(r.Lines, QStringList({" 1)     5     2   0     71.4        5      2   0    71.4       4",
                                    " 2)     2     0   3     70.0        7      2   3    70.8       3",
                                    " 3)     0     0   0      0.0        7      2   3    70.8       1"}));
    // The averages are for the reported week, per member who picked: 0 wins over 1 member, and a
    // tiebreaker error of 30 over 1 member.
    EXPECT_EQ(r.Wins, "0.00");
    EXPECT_EQ(r.Tb, "30.00");
    EXPECT_EQ(r.Pct, "0.00");

    const PoolStatReport points = ShowPoolStat(t, 2, true);
    EXPECT_EQ(points.Header, "Week  Won   Lost Tied   CPts.      TW     TL   TT    TPts.  Played");
    EXPECT_EQ(points.Lines[1], " 2)     2     0   3     13.0        7      2   3      32.0     3");
    // Average confidence points for week 2: 13.0 over the 3 members who picked gives 4.33.
    EXPECT_EQ(points.Con, "4.33");
    // The same average also closes the text form of the report.
    EXPECT_TRUE(PoolStatTextLines(points).last().startsWith("Avg Confidence Points: 4.33"));
}

TEST(PoolStatPakTotals, WeekChangesGiveTheLinesOfAFreshLoad)
{
    PoolFixture f;
    for (int m = 0; m < 5; ++m)
        f.member(QStringLiteral("M%1").arg(m));
    for (int week = 1; week <= 12; ++week) {
        for (int g = 0; g < 4; ++g)
            f.game(week, g, 2 * g + 1, 2 * g + 2, 17, (week + g) % 3 == 0 ? 17 : 10);
        // Slot 15 holds the game that the tiebreaker guesses are measured against, scored 14 +
        // week to 7.
        f.game(week, 15, 11, 12, 14 + week, 7);
        for (int m = 0; m < 5; ++m) {
            // Each member sits out the weeks where m + week is a multiple of 4, for example member
            // 0 in weeks 4, 8 and 12, so the number of members who picked changes from week to
            // week.
            if ((m + week) % 4 == 0)
                continue;
            for (int g = 0; g < 4; ++g)
                f.pick(m, week, g, (m + g + week) % 2 ? 2 * g + 1 : 2 * g + 2, g + 1);
            // Guesses fall between 20 and 34.
            f.guess(m, week, 20 + (m * week) % 15);
        }
    }
    PoolStatSettings s = at(12, true);
    PoolStatPak moved;
    moved.Load(f.schedule, f.players, f.count(), s);
    // Going to week 9 and then to week 10 steps back past the target before stepping forward
    // again.
    for (int week : {9, 10}) {
        s.Scoring.CurrentWeek = week;
        moved.ChangeWeek(f.schedule, f.players, f.count(), s);
    }
    PoolStatPak fresh;
    // The fresh pak loads with s, whose current week is now 10.
    fresh.Load(f.schedule, f.players, f.count(), s);
    const PoolStatReport a = ShowPoolStat(moved.Totals(), 10, true);
    const PoolStatReport b = ShowPoolStat(fresh.Totals(), 10, true);
    EXPECT_EQ(a.Lines, b.Lines);
    EXPECT_EQ(PoolStatTextLines(a), PoolStatTextLines(b));
    EXPECT_EQ(moved.Totals().Wins, fresh.Totals().Wins);
    EXPECT_EQ(moved.Totals().PointsWon, fresh.Totals().PointsWon);
}

// Weeks 1 to 17 fill list indices 0 to 16, so the divider that week 18 adds sits at index 17; at
// week 17 none of the three outputs has it.
TEST(PoolStatPakTotals, PostSeasonDividerOnlyFromWeekEighteen)
{
    const PoolFixture f = pool_room_fixture::Make();
    for (int week : {17, 18}) {
        PoolStatPak pak;
        pak.Load(f.schedule, f.players, f.count(), at(week));
        const PoolStatReport r = ShowPoolStat(pak.Totals(), week, false);
        EXPECT_EQ(PoolStatListLines(r).indexOf(PostSeasonDivider()), week == 18 ? 17 : -1);
        EXPECT_EQ(PoolStatTextLines(r).contains(PostSeasonDivider()), week == 18);
        EXPECT_EQ(PoolStatClipboardText(r).contains(PostSeasonDivider()), week == 18);
    }
}

} // namespace

} // namespace pool_stat_pak_test_unit
