// The pool experts' rules on a small fixture: who the expert of each game is,
// the experts' and the pool's week lines under each tie rule, the game
// columns, and the report lines the outputs share.
#include "ExpertsFixture.h"
#include "analyses/PoolExperts.h"
#include "core/Settings.h"
#include "platform/Printout.h"

#include <gtest/gtest.h>

namespace pool_experts_test_unit {

namespace {

using namespace experts_fixture;

PoolExpertsView show(const PoolFixture& f, const ExpertsSettings& settings, int week)
{
    TeamNameTables teams;
    SetTeams(teams);
    return ShowWeekExperts(f.schedule, f.players, f.count(), teams, settings, week - 1);
}

QString name(const QString& n) { return n.leftJustified(18); }

TEST(PoolExperts, EachGameNamesTheMemberWithTheBestRecordInItsTeamsGames)
{
    const PoolExpertsView v = show(Make(), {}, 3);
    // An earlier meeting of the same two teams counts twice: Eve 3-0 on two
    // games; a survivor II member is ranked like any other.
    EXPECT_EQ(v.Rows[0].Player, name("Eve"));
    EXPECT_EQ(v.Rows[0].Record, " 3-0");
    EXPECT_EQ(v.Rows[0].Pick, "Ari");
    EXPECT_EQ(v.Rows[0].Won, "Yes");
    // Equal wins (Ann 3-0-1, Eve 3-0-0): the higher percentage leads; ties
    // are not shown. The game is not played: the visitor stands as winner, 0 to 0.
    EXPECT_EQ(v.Rows[1].Player, name("Eve"));
    EXPECT_EQ(v.Rows[1].Record, " 3-0");
    EXPECT_EQ(v.Rows[1].Won, "***");
    EXPECT_EQ(v.Rows[1].Game, "Bal at Buf");
    EXPECT_EQ(v.Rows[1].Winner + v.Rows[1].WonScore + v.Rows[1].Loser + v.Rows[1].LossScore, "Bal0Buf0");
    // No earlier games: the first member who plays more than the survivor pool.
    EXPECT_EQ(v.Rows[2].Player, name("Ann"));
    EXPECT_EQ(v.Rows[2].Record, " 0-0");
    EXPECT_EQ(v.Rows[2].Won, "Tie");
    EXPECT_EQ(v.RecordWeek, "Expert Records are From Week 1 to Week 2");
    EXPECT_EQ(v.WeekText, "Week 3 Stats");
}

TEST(PoolExperts, InWeekOneEveryRecordIsEmptyAndTheFirstActiveMemberLeads)
{
    const PoolExpertsView v = show(Make(), {}, 1);
    for (int g : {0, 1}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(v.Rows[g].Player, name("Ann")) << "the survivor-only member never leads";
        EXPECT_EQ(v.Rows[g].Record, " 0-0");
    }
    EXPECT_EQ(v.Rows[0].Pick, "Atl");
    EXPECT_EQ(v.Rows[0].Won, "No");
    EXPECT_EQ(v.RecordWeek, "Expert Records are From Week 1 to Week 0");
}

TEST(PoolExperts, ASurvivorOnlyMemberWithTheBestPicksNeverLeads)
{
    PoolFixture f = Make();
    // Sal picked every winner of weeks 1 and 2 but counts nothing; with the
    // others' picks gone everybody stands 0-0-0 and Ann leads.
    for (int m : {Ann, Bob, Eve})
        f.players[m].Picks = {};
    f.pick(Sal, 1, 1, 4);
    f.pick(Sal, 2, 0, 1);
    const PoolExpertsView v = show(f, {}, 3);
    EXPECT_EQ(v.Rows[0].Player, name("Ann"));
    EXPECT_EQ(v.Rows[0].Pick, "***");
    EXPECT_EQ(v.PoolWLT, "0 - 0 - 0") << "nor is counted in the pool line";
}

TEST(PoolExperts, EmptySlotsAndAnEmptyRosterShowBlanks)
{
    PoolFixture f = Make();
    const PoolExpertsView v = show(f, {}, 3);
    const ExpertGameRow& empty = v.Rows[5];
    EXPECT_EQ(empty.Game + empty.Player + empty.Record + empty.Pick + empty.Won + empty.WonScore, "      ");
    EXPECT_EQ(empty.Winner + empty.Loser + empty.LossScore, "      ");

    f.players.clear();
    const PoolExpertsView none = show(f, {}, 3);
    EXPECT_EQ(none.Rows[0].Game, "Ari at Atl") << "the games still show";
    EXPECT_EQ(none.Rows[0].Player + none.Rows[0].Record + none.Rows[0].Pick + none.Rows[0].Won, "    ");
    EXPECT_EQ(none.ExpertWLT, "0 - 0 - 0");
    EXPECT_EQ(none.ExpertPct, "0.00");
    EXPECT_EQ(none.PoolWLT, "0 - 0 - 0");
    EXPECT_EQ(none.PoolPct, "0.00");
}

// The week lines under each tie rule, straight up and against the spread
// (the fixture's spread results follow the scores, a level game a push).
struct LineCase {
    const char* name;
    bool againstSpread;
    TieRuleKind tieRule;
    const char* levelGame;   // lblWon of the tied game
    const char* expertWLT;
    const char* expertPct;
    const char* poolWLT;
    const char* poolPct;
};

class ExpertLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ExpertLines, TheExpertsAndThePoolCountTheWeekAlike)
{
    const LineCase& c = GetParam();
    const PoolExpertsView v = show(Make(), {c.againstSpread, c.tieRule}, 3);
    EXPECT_EQ(v.Rows[2].Won, c.levelGame);
    EXPECT_EQ(v.ExpertWLT, c.expertWLT);
    EXPECT_EQ(v.ExpertPct, c.expertPct);
    EXPECT_EQ(v.PoolWLT, c.poolWLT);
    EXPECT_EQ(v.PoolPct, c.poolPct);
}

INSTANTIATE_TEST_SUITE_P(
    TieRules, ExpertLines,
    ::testing::Values(
        // Experts: Eve's win and Ann's level game; pool: Ann lost and level, Bob and Eve won.
        LineCase{"TieStraightUp", false, TieRuleKind::Tie, "Tie", "1 - 0 - 1", "75.00", "2 - 1 - 1", "62.50"},
        LineCase{"WinStraightUp", false, TieRuleKind::Win, "Yes", "2 - 0 - 0", "100.00", "3 - 1 - 0", "75.00"},
        LineCase{"LossStraightUp", false, TieRuleKind::Loss, "No", "1 - 1 - 0", "50.00", "2 - 2 - 0", "50.00"},
        LineCase{"WinAgainstSpread", true, TieRuleKind::Win, "Yes", "2 - 0 - 0", "100.00", "3 - 1 - 0", "75.00"},
        LineCase{"TieAgainstSpread", true, TieRuleKind::Tie, "Tie", "1 - 0 - 1", "75.00", "2 - 1 - 1", "62.50"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(PoolExperts, TheWeekOfAGameWithoutSpreadResultIsUndecidedAgainstTheSpread)
{
    PoolFixture f = Make();
    f.schedule.games[0][2].SpreadWinner = f.schedule.games[0][2].SpreadLoser = kNotDecided;
    const PoolExpertsView v = show(f, {true, TieRuleKind::Tie}, 3);
    EXPECT_EQ(v.Rows[0].Won, "***");
    EXPECT_EQ(v.ExpertWLT, "0 - 0 - 1");
}

TEST(PoolExperts, ReportLinesStandInTheirColumns)
{
    const QStringList lines = ExpertsReportLines(show(Make(), {}, 3));
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[0], "                          THE POOL EXPERTS");
    EXPECT_EQ(lines[2], "   Game     Expert          Record  Pick   Won?   Game Result");
    EXPECT_EQ(lines[3], QString(62, '-'));
    EXPECT_EQ(lines[4], "Ari at Atl  Eve                3-0  Ari    Yes   Ari 24  Atl 17");
    EXPECT_EQ(lines[5], "Bal at Buf  Eve                3-0  Buf    ***   Bal 0   Buf 0");
    EXPECT_EQ(lines[8], "            " + QString(18, ' ') + "   " + "       " + "      " + "    " + "    " + "    " + "  ")
        << "an empty slot keeps the blanks of its labels";
    EXPECT_EQ(lines[22], "  Pool Experts                         Pool (Overall)");
    EXPECT_EQ(lines[25], "   1 - 0 - 1                               2 - 1 - 1");
    EXPECT_EQ(lines[28], "     75.00                                  62.50");
}

TEST(PoolExperts, ThePrintoutHoldsTheSameGameAndSummaryLines)
{
    const PoolExpertsView v = show(Make(), {}, 3);
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintExperts(*p, v).ok);
    p->EndDoc();
    const QStringList report = ExpertsReportLines(v);
    QStringList expected = report.mid(2, 1) + report.mid(4, 16) + report.mid(22);
    expected.prepend(kExpertsTitle);
    QStringList printed;
    for (const QString& t : record->Texts())
        if (!t.isEmpty())
            printed << t;
    expected.removeAll(QString());
    EXPECT_EQ(printed, expected);
}

} // namespace

} // namespace pool_experts_test_unit
