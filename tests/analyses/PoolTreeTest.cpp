// The pool tree's week sheet in its four variants (confidence points or not,
// against the spread or straight up) under each tie rule, the half-even
// points total, the tiebreaker value and the members the tree lists.
#include "analyses/PoolTree.h"
#include "pool/PoolFixture.h"

#include <gtest/gtest.h>

namespace pool_tree_test_unit {

namespace {

// One member's week 1: a won pick of 10 points, a level game picked for 7, a
// lost pick of 3 and a won pick of 1; a pick of an unplayed game and a game
// not picked. Monday night 21-14 (total 35), the member's guess 30.
// Week 2: one pick, the Monday game unplayed, the guess 40.
PoolFixture TreeWeek()
{
    PoolFixture f;
    const int m = f.member(QStringLiteral("Ann"));
    f.game(1, 0, 1, 2, 24, 17);
    f.pick(m, 1, 0, 1, 10);
    f.game(1, 1, 3, 4, 7, 7);
    f.pick(m, 1, 1, 3, 7);
    f.game(1, 2, 5, 6, 20, 3);
    f.pick(m, 1, 2, 6, 3);
    f.game(1, 3, 7, 8, 13, 10);
    f.pick(m, 1, 3, 7, 1);
    f.game(1, 4, 9, 10);
    f.pick(m, 1, 4, 9, 5);
    f.game(1, 5, 11, 12, 9, 3);
    f.game(1, 15, 13, 14, 21, 14);
    f.guess(m, 1, 30);
    f.game(2, 0, 1, 2, 10, 3);
    f.pick(m, 2, 0, 2, 4);
    f.game(2, 15, 13, 14);
    f.guess(m, 2, 40);
    return f;
}

TeamNameTables Teams()
{
    TeamNameTables t;
    for (int code = 0; code < kTeamTextCodes; ++code)
        t.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
    return t;
}

struct TreeCase {
    const char* name;
    bool points;
    bool againstSpread;
    TieRuleKind tieRule;
    // "Won?|Pts|Record|TPts" of the four decided picks.
    std::array<const char*, 4> rows;
};

class TreeVariants : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeVariants, RowsShowTheRunningRecordAndPointsOrPercentage)
{
    const TreeCase& c = GetParam();
    const PoolFixture f = TreeWeek();
    PoolTreeSettings settings;
    settings.UsingConfidencePoints = c.points;
    settings.AgainstSpread = c.againstSpread;
    settings.TieRule = c.tieRule;
    const PoolTreeWeek week = ScoreTreeWeek(f.schedule, Teams(), f.players[0], 0, settings);
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const TreePickTexts& t = week.Picks[g];
        const QString shown = t.Won + '|' + (c.points ? t.Pts : QStringLiteral("-")) + '|' + t.Record + '|' + t.TPts;
        EXPECT_EQ(shown, QString::fromLatin1(c.rows[g]));
    }
    // The unplayed game: the pick only. The game not picked: blanks.
    EXPECT_EQ(week.Picks[4].Pick, "Den");
    EXPECT_EQ(week.Picks[4].Won + week.Picks[4].Record + week.Picks[4].TPts, "      ");
    EXPECT_EQ(week.Picks[5].Pick + week.Picks[5].Won, "    ");
    EXPECT_EQ(week.Tb, "5");
}

INSTANTIATE_TEST_SUITE_P(
    FourVariants, TreeVariants,
    ::testing::Values(
        TreeCase{"PointsStraightUpTie", true, false, TieRuleKind::Tie,
                 {"Won|10|1-0-0|10", "Tied|3.5|1-0-1|14", "Lost|(3)|1-1-1|14", "Won|1|2-1-1|15"}},
        TreeCase{"PointsAgainstSpreadTie", true, true, TieRuleKind::Tie,
                 {"Won|10| 1-0-0|10", "Tied|3.5| 1-0-1|14", "Lost|(3)| 1-1-1|14", "Won|1| 2-1-1|15"}},
        TreeCase{"PercentStraightUpTie", false, false, TieRuleKind::Tie,
                 {"Won|-|1-0-0|100.0", "Tied|-|1-0-1|75.0", "Lost|-|1-1-1|50.0", "Won|-|2-1-1|62.5"}},
        TreeCase{"PercentAgainstSpreadTie", false, true, TieRuleKind::Tie,
                 {"Won|-| 1-0-0|100.0", "Tied|-| 1-0-1|75.0", "Lost|-| 1-1-1|50.0", "Won|-| 2-1-1|62.5"}},
        TreeCase{"PointsStraightUpWin", true, false, TieRuleKind::Win,
                 {"Won|10|1-0-0|10", "Won|7|2-0-0|17", "Lost|(3)|2-1-0|17", "Won|1|3-1-0|18"}},
        TreeCase{"PercentAgainstSpreadWin", false, true, TieRuleKind::Win,
                 {"Won|-| 1-0-0|100.0", "Won|-| 2-0-0|100.0", "Lost|-| 2-1-0|66.7", "Won|-| 3-1-0|75.0"}},
        TreeCase{"PointsAgainstSpreadLoss", true, true, TieRuleKind::Loss,
                 {"Won|10| 1-0-0|10", "Lost|(7)| 1-1-0|10", "Lost|(3)| 1-2-0|10", "Won|1| 2-2-0|11"}},
        TreeCase{"PercentStraightUpLoss", false, false, TieRuleKind::Loss,
                 {"Won|-|1-0-0|100.0", "Lost|-|1-1-0|50.0", "Lost|-|1-2-0|33.3", "Won|-|2-2-0|50.0"}}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST(PoolTree, TiedPointsRoundTheTotalHalfToEven)
{
    struct Case {
        int total, points, expected;
    };
    for (const Case& c : {Case{10, 7, 14}, Case{11, 3, 12}, Case{0, 1, 0}, Case{1, 1, 2}, Case{4, 8, 8},
                          Case{5, 0, 5}, Case{2, 5, 4}}) {
        SCOPED_TRACE(c.total * 100 + c.points);
        EXPECT_EQ(AddHalfPointsHalfEven(qint16(c.total), c.points), c.expected);
    }
}

TEST(PoolTree, TheTiebreakerValueNeedsAPickAndMeasuresAnUnplayedMondayFromZero)
{
    const PoolFixture f = TreeWeek();
    const PoolTreeSettings settings;
    EXPECT_EQ(ScoreTreeWeek(f.schedule, Teams(), f.players[0], 1, settings).Tb, "40");
    EXPECT_EQ(ScoreTreeWeek(f.schedule, Teams(), f.players[0], 2, settings).Tb.trimmed(), "");
}

TEST(PoolTree, ListsTheRegularPoolOnlyWithKeysIntoTheRoster)
{
    PoolFixture f;
    f.member(QStringLiteral("Ann"));
    f.players[f.member(QStringLiteral("Sal"))].SurvivorMember = 2;
    f.players[f.member(QStringLiteral("Tom"))].Survivor2Member = 2;
    f.players[f.member(QStringLiteral("Mo"))].MarginMember = 2;
    f.member(QStringLiteral("Bob"));
    const QVector<PoolTreeMember> members = PoolTreeMembers(f.players, f.count());
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].Key, "P0");
    EXPECT_EQ(members[1].Key, "P4");
    EXPECT_EQ(members[1].Name, QStringLiteral("Bob").leftJustified(18));
    EXPECT_TRUE(PoolTreeMembers({}, 0).isEmpty());
}

} // namespace

} // namespace pool_tree_test_unit
