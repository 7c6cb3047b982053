// The pool analyst's ranking: which games count and how often for each
// category, team and view, the order, and the listed lines.
#include "PoolAnalystFixture.h"
#include "analyses/PoolAnalyst.h"
#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace pool_analyst_test_unit {

namespace {

using namespace pool_analyst_fixture;

struct Tally {
    int PlayerIndex, Wins, Losses, Ties;
    float PointsWon;
    bool operator==(const Tally&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Tally& t)
{
    return os << "{" << t.PlayerIndex << ": " << t.Wins << "-" << t.Losses << "-" << t.Ties << " " << t.PointsWon << "}";
}

struct AnalystCase {
    const char* name;
    int category, team;
    AnalystView view;
    int week;
    std::function<void(PoolFixture&, ScoringOptions&)> change;
    std::vector<Tally> expected;   // in ranked order
};
void PrintTo(const AnalystCase& c, std::ostream* os) { *os << c.name; }

const auto noChange = [](PoolFixture&, ScoringOptions&) {};
constexpr AnalystView kInvolving = AnalystView::InGamesInvolving;
constexpr AnalystView kBetting = AnalystView::WhenBettingOn;

class PoolAnalystRanking : public ::testing::TestWithParam<AnalystCase> {};

TEST_P(PoolAnalystRanking, TalliesInRankedOrder)
{
    const AnalystCase& c = GetParam();
    PoolFixture f = Make();
    ScoringOptions o = BaseOptions();
    o.CurrentWeek = c.week;
    c.change(f, o);
    PoolAnalystSelection sel;
    sel.Category = c.category;
    sel.Team = c.team;
    sel.View = c.view;
    const QVector<PoolAnalystRow> rows = RankPoolAnalyst(f.schedule, f.players, f.count(), sel, o);
    ASSERT_EQ(rows.size(), f.count() + 1);
    std::vector<Tally> got;
    for (int i = 0; i < f.count(); ++i)
        got.push_back({rows[i].PlayerIndex, rows[i].Wins, rows[i].Losses, rows[i].Ties, rows[i].PointsWon});
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(rows.last().Wins + rows.last().Losses + rows.last().Ties, 0) << "the last row is never filled";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolAnalystRanking,
    ::testing::Values(
        // Every decided game twice; the unplayed game and week 2 not at all.
        AnalystCase{"AllTeamsInvolvingCountsTwice", 0, 0, kInvolving, 1, noChange,
                    {{Ann, 4, 0, 2, 14}, {Cy, 2, 0, 0, 10}, {Bob, 0, 4, 2, 2}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"AllTeamsBettingOnCountsOnce", 0, 0, kBetting, 1, noChange,
                    {{Ann, 2, 0, 1, 7}, {Cy, 1, 0, 0, 5}, {Bob, 0, 2, 1, 1}, {Dee, 0, 0, 0, 0}}},
        // A game inside the division: twice involving it, once betting on it.
        AnalystCase{"DivisionGameInvolvingTwice", 2, 0, kInvolving, 1, noChange,
                    {{Ann, 2, 0, 0, 6}, {Cy, 2, 0, 0, 10}, {Bob, 0, 2, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"DivisionGameBettingOnOnce", 2, 0, kBetting, 1, noChange,
                    {{Ann, 1, 0, 0, 3}, {Cy, 1, 0, 0, 5}, {Bob, 0, 1, 0, 0}, {Dee, 0, 0, 0, 0}}},
        // AFC West: 9-1 once and the level 15-22 twice involving; betting on
        // it, the level game counts for the picked side (home 15, away 22).
        AnalystCase{"LevelGameInvolving", 10, 0, kInvolving, 1, noChange,
                    {{Ann, 1, 0, 2, 6}, {Bob, 0, 1, 2, 2}, {Cy, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"LevelGameBettingOn", 10, 0, kBetting, 1, noChange,
                    {{Ann, 1, 0, 1, 4}, {Bob, 0, 0, 1, 1}, {Cy, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"OverAsTheTeamCountsNothing", -1, 33, kInvolving, 2, noChange,
                    {{Ann, 0, 0, 0, 0}, {Bob, 0, 0, 0, 0}, {Cy, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"UnderAsTheTeamCountsNothing", -1, 34, kBetting, 2, noChange,
                    {{Ann, 0, 0, 0, 0}, {Bob, 0, 0, 0, 0}, {Cy, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"OneTeamThroughWeekTwo", -1, 8, kInvolving, 2, noChange,
                    {{Ann, 2, 0, 0, 4}, {Cy, 1, 0, 0, 5}, {Bob, 0, 1, 0, 0}, {Dee, 0, 0, 0, 0}}},
        // Ordered by points with no second key; equal keys in roster order.
        AnalystCase{"OrderedByPoints", -1, 8, kBetting, 1,
                    [](PoolFixture&, ScoringOptions& o) { o.SeasonSort = SortKey::Points; },
                    {{Cy, 1, 0, 0, 5}, {Ann, 1, 0, 0, 3}, {Bob, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        AnalystCase{"EqualKeysInRosterOrder", -1, 8, kBetting, 1, noChange,
                    {{Ann, 1, 0, 0, 3}, {Cy, 1, 0, 0, 5}, {Bob, 0, 0, 0, 0}, {Dee, 0, 0, 0, 0}}},
        // Against the spread: a push is a tie, twice in games involving all
        // teams (two halves of the points); the unset spread result counts nothing.
        AnalystCase{"PushAgainstTheSpread", 0, 0, kInvolving, 1,
                    [](PoolFixture& f, ScoringOptions& o) {
                        o.AgainstSpread = true;
                        f.schedule.at(0, 0).SpreadWinner = f.schedule.at(0, 0).SpreadLoser = 0;
                        f.schedule.at(1, 0).SpreadWinner = f.schedule.at(1, 0).SpreadLoser = kNotDecided;
                    },
                    {{Ann, 0, 0, 4, 7}, {Bob, 0, 0, 4, 3}, {Cy, 0, 0, 2, 5}, {Dee, 0, 0, 0, 0}}}),
    [](const ::testing::TestParamInfo<AnalystCase>& info) { return std::string(info.param.name); });

TEST(PoolAnalystList, SidePoolMembersLeftOutAndThePointsColumn)
{
    const PoolFixture f = Make();
    ScoringOptions o = BaseOptions();
    o.SeasonSort = SortKey::Points;   // ordered by points ...
    PoolAnalystSelection sel;
    const QVector<PoolAnalystRow> rows = RankPoolAnalyst(f.schedule, f.players, f.count(), sel, o);
    // ... while the column shows "N/A " (the weekly order is not "Points").
    EXPECT_EQ(ShowPoolAnalystList(rows, f.players, f.count(), false),
              QStringList({"Ann                  4    0   2   83.3    N/A ",
                           "Bob                  0    4   2   16.7    N/A ",
                           "Dee                  0    0   0    0.0    N/A "}));
    const QStringList shown = ShowPoolAnalystList(rows, f.players, f.count(), true);
    EXPECT_EQ(shown[0], "Ann                  4    0   2   83.3    14.0");
    EXPECT_EQ(PoolAnalystHeading(), " Tipwrights          W    L   T    Pct.   Pts.");
    for (const QString& line : shown)
        EXPECT_EQ(line.size(), PoolAnalystHeading().size());

    // Percentages are equal in both views of all teams.
    sel.View = AnalystView::WhenBettingOn;
    const QVector<PoolAnalystRow> betting = RankPoolAnalyst(f.schedule, f.players, f.count(), sel, o);
    EXPECT_EQ(betting[0].WinPct, rows[0].WinPct);
}

} // namespace

} // namespace pool_analyst_test_unit
