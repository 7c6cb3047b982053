// The player analyst's tallies on a small fixture, as a table of cases: which
// rows receive each counted pick in the three views, under each way of
// judging; and the line texts.
#include "AnalystFixture.h"
#include "analyses/PlayerAnalyst.h"

#include <gtest/gtest.h>

namespace player_analyst_test_unit {

namespace {

enum Table { Summary, TeamsInvolving, TeamsOn, TeamsAgainst, DivisionsInvolving, DivisionsOn, DivisionsAgainst };

struct Expect {
    Table table;
    int row;
    const char* record;   // "W-L-T points"
};

struct TallyCase {
    const char* name;
    bool againstSpread;
    TieRuleKind tieRule;
    int first, last;   // week slots
    std::vector<Expect> expected;
};

QString shown(const AnalystTally& t)
{
    return QStringLiteral("%1-%2-%3 %4").arg(t.Wins).arg(t.Losses).arg(t.Ties).arg(double(t.PointsWon));
}

class AnalystTallies : public ::testing::TestWithParam<TallyCase> {};

TEST_P(AnalystTallies, EachPickReachesItsRows)
{
    const TallyCase& c = GetParam();
    const PoolFixture f = analyst_fixture::Make();
    AnalystSettings settings;
    settings.AgainstSpread = c.againstSpread;
    settings.TieRule = c.tieRule;
    const AnalystRecords r = ComputeAnalystRecords(f.schedule, f.players[0], c.first, c.last, settings);
    for (const Expect& e : c.expected) {
        SCOPED_TRACE(testing::Message() << "table " << e.table << " row " << e.row);
        AnalystTally t;
        switch (e.table) {
        case Summary: t = r.Summary[e.row]; break;
        case TeamsInvolving: t = r.TeamsInvolving[e.row]; break;
        case TeamsOn: t = r.TeamsOn[e.row]; break;
        case TeamsAgainst: t = AgainstTally(r.TeamsInvolving[e.row], r.TeamsOn[e.row], true); break;
        case DivisionsInvolving: t = r.DivisionsInvolving[e.row]; break;
        case DivisionsOn: t = r.DivisionsOn[e.row]; break;
        case DivisionsAgainst: t = AgainstTally(r.DivisionsInvolving[e.row], r.DivisionsOn[e.row], true); break;
        }
        EXPECT_EQ(shown(t), QString::fromLatin1(e.record));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, AnalystTallies,
    ::testing::Values(
        // A win in a game of teams 5 and 9: both teams' involving rows, the
        // picked team's on row, the opponent's against row.
        TallyCase{"WinCountsForBothTeams", false, TieRuleKind::Tie, 0, 0,
                  {{TeamsInvolving, 5, "1-0-0 4"}, {TeamsInvolving, 9, "1-0-0 4"}, {TeamsOn, 5, "1-0-0 4"},
                   {TeamsOn, 9, "0-0-0 0"}, {TeamsAgainst, 9, "1-0-0 4"}, {TeamsAgainst, 5, "0-0-0 0"},
                   {Summary, OverallRecord, "2-1-0 10"}, {Summary, NfcHomeTeams, "1-0-0 4"},
                   {Summary, NfcRoadTeams, "1-1-0 6"}, {Summary, NfcFavorites, "1-0-0 4"}}},
        // San Francisco at Arizona: two results in the NFC West's involving row, one
        // on, one against; equal spreads: no favourite or underdog row.
        TallyCase{"GameWithinOneDivision", false, TieRuleKind::Tie, 0, 0,
                  {{DivisionsInvolving, 3, "2-0-0 12"}, {DivisionsOn, 3, "1-0-0 6"},
                   {DivisionsAgainst, 3, "1-0-0 6"}, {Summary, NfcUnderdogs, "0-1-0 0"},
                   {Summary, AfcFavorites, "0-0-0 0"}, {Summary, AfcUnderdogs, "0-0-0 0"}}},
        // The unplayed game never counts straight up; the over/under rows stay empty.
        TallyCase{"UnplayedAndOverUnderRows", false, TieRuleKind::Tie, 0, 1,
                  {{TeamsInvolving, 3, "0-0-0 0"}, {TeamsInvolving, 33, "0-0-0 0"}, {TeamsInvolving, 34, "0-0-0 0"},
                   {Summary, OverallRecord, "2-2-0 10"}, {Summary, AfcHomeTeams, "0-1-0 0"},
                   {Summary, AfcUnderdogs, "0-0-0 0"}, {TeamsAgainst, 5, "0-1-0 0"}}},
        // A push against the spread under each tie rule, seen through the
        // subtraction in the opponent's against row.
        TallyCase{"PushTie", true, TieRuleKind::Tie, 0, 0,
                  {{TeamsOn, 20, "0-0-1 4"}, {TeamsAgainst, 8, "0-0-1 4"}, {DivisionsInvolving, 0, "0-0-2 8"},
                   {Summary, NfcUnderdogs, "0-0-1 4"}}},
        TallyCase{"PushWin", true, TieRuleKind::Win, 0, 0,
                  {{TeamsOn, 20, "1-0-0 8"}, {TeamsAgainst, 8, "1-0-0 8"}, {Summary, OverallRecord, "3-0-0 18"}}},
        TallyCase{"PushLoss", true, TieRuleKind::Loss, 0, 0,
                  {{TeamsOn, 20, "0-1-0 0"}, {TeamsAgainst, 8, "0-1-0 0"}, {Summary, OverallRecord, "2-1-0 10"}}},
        // A first week after the last: nothing.
        TallyCase{"FirstWeekAfterLast", false, TieRuleKind::Tie, 1, 0,
                  {{Summary, OverallRecord, "0-0-0 0"}, {TeamsInvolving, 5, "0-0-0 0"}}}),
    [](const ::testing::TestParamInfo<TallyCase>& info) { return std::string(info.param.name); });

TEST(PlayerAnalyst, LineTextsKeepTheirColumns)
{
    AnalystTally t;
    t.Wins = 12;
    t.Losses = 3;
    t.Ties = 1;
    t.PointsWon = 12.5f;
    t.WinPct = WinPercentage(12, 3, 1);
    EXPECT_EQ(SummaryValueText(t, false), " 16    12   3 1   78.1");
    EXPECT_EQ(SummaryValueText(t, true), " 16    12   3 1   12.5");
    EXPECT_EQ(RecordRowText(QStringLiteral("Arizona"), t, false), "Arizona       12  3 1  78.1");
    EXPECT_EQ(RecordRowText(QStringLiteral("A Very Long Location"), AnalystTally{}, false),
              "A Very Long L  0  0 0   0.0");
    EXPECT_EQ(RecordRowText(QStringLiteral("Arizona"), t, false).size(), 27);
}

TEST(PlayerAnalyst, TeamsWithOneLocationPairTheirOwnViews)
{
    PoolFixture f = analyst_fixture::Make();
    TeamNameTables teams;
    for (int code = 0; code < kTeamTextCodes; ++code)
        teams.TeamLocations[code] = BuiltInTeamLocation(code);
    teams.TeamLocations[9] = teams.TeamLocations[5];   // edited: Denver reads "Carolina"
    const PlayerAnalystView v = BuildPlayerAnalystView(f.schedule, teams, f.players[0], 0, 0, {});
    int carolina = -1, denver = -1;
    for (int i = 0; i < v.Teams.size(); ++i) {
        if (v.Teams[i].Code == 5)
            carolina = i;
        if (v.Teams[i].Code == 9)
            denver = i;
    }
    ASSERT_EQ(denver, carolina + 1) << "same location: team-code order";
    EXPECT_TRUE(v.Teams[carolina].On.contains("  1  0 0 100.0"));
    EXPECT_TRUE(v.Teams[denver].On.contains("  0  0 0   0.0"));
    EXPECT_TRUE(v.Teams[denver].Against.contains("  1  0 0 100.0"));
    EXPECT_EQ(v.Teams.size(), 34);
}

} // namespace

} // namespace player_analyst_test_unit
