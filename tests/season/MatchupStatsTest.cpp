#include "NflSeasonFixture.h"
#include "core/QStringPrinter.h"
#include "season/MatchupStats.h"
#include "season/frmTResults.h"
#include "season/frmThisWeek.h"
#include "season/frmThisWeekStats.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace matchup_stats_test_unit {

using namespace nfltest;

namespace {

// A played box score: the home side's figures from h, the visitor's from v.
BoxScoreRecord Box(int home, int visitor, int homePoints, int visitorPoints)
{
    BoxScoreRecord r;
    r.HomeTeam = static_cast<quint8>(home);
    r.VisitingTeam = static_cast<quint8>(visitor);
    r.Home.Final = static_cast<quint8>(homePoints);
    r.Visitor.Final = static_cast<quint8>(visitorPoints);
    r.Home.Q1 = static_cast<quint8>(homePoints);
    r.Visitor.Q4 = static_cast<quint8>(visitorPoints);
    return r;
}

int rowOf(const QVector<QStringList>& rows, const QString& label)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].value(0) == label)
            return i;
    return -1;
}

QStringList tableRow(const QTableWidget* t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

} // namespace

TEST(MatchupStats, SeasonAndRollingWindowsTakeTheRightGames)
{
    BoxScoreTable box;
    // Atlanta: week 1 home 20-10, week 2 at Carolina 14-21, week 3 bye, week 4 home 30-30.
    box.at(0, 0) = Box(Atlanta, Dallas, 20, 10);
    box.at(3, 1) = Box(Carolina, Atlanta, 21, 14);
    box.at(2, 3) = Box(Atlanta, Denver, 30, 30);
    box.at(5, 4) = Box(Atlanta, Miami, 40, 0);   // week 5: the week shown, not counted

    TeamStatsRecord own, opp;
    AccumulateSeasonStats(box, Atlanta, 1, own, opp);
    EXPECT_EQ(own.Games, 0);   // week 1: nothing before it

    own = {}, opp = {};
    AccumulateSeasonStats(box, Atlanta, 5, own, opp);
    EXPECT_EQ(own.Games, 3);
    EXPECT_EQ(opp.Games, 3);
    EXPECT_EQ(StatsRecordText(own), "1-1-1");
    EXPECT_EQ(own.Totals.Final, 64);
    EXPECT_EQ(opp.Totals.Final, 61);
    EXPECT_EQ(own.Totals.Q1, 50);    // its two home games' first quarters
    EXPECT_EQ(own.Totals.Q4, 14);

    // Rolling window of 2: the two most recent games, across the bye.
    own = {}, opp = {};
    AccumulateRollingStats(box, Atlanta, 5, 2, own, opp);
    EXPECT_EQ(own.Games, 2);
    EXPECT_EQ(own.Totals.Final, 44);
    EXPECT_EQ(StatsRecordText(own), "0-1-1");

    // A window of 5 with 3 games played uses all 3 and divides by 3.
    own = {}, opp = {};
    AccumulateRollingStats(box, Atlanta, 5, 5, own, opp);
    EXPECT_EQ(own.Games, 3);
    EXPECT_FLOAT_EQ(StatValue(own, 0), 64.0f / 3);
}

TEST(MatchupStats, AdvantagesFollowTheRuleOfEachRow)
{
    TeamStatsRecord v, vOpp, h, hOpp;
    v.Games = vOpp.Games = 2;
    h.Games = hOpp.Games = 1;
    // The visitor rushes for more per game; its opponents rushed for fewer.
    v.Totals.NetYardsRushing = 300;    // 150 a game
    h.Totals.NetYardsRushing = 120;
    vOpp.Totals.NetYardsRushing = 160; // 80 a game
    hOpp.Totals.NetYardsRushing = 90;
    // Intercepted less often per game: the home team. Its opponents were intercepted more.
    v.Totals.TimesIntercepted = 4;     // 2 a game
    h.Totals.TimesIntercepted = 1;
    vOpp.Totals.TimesIntercepted = 2;  // 1 a game
    hOpp.Totals.TimesIntercepted = 3;
    // Equal points per game: a tie.
    v.Totals.Final = 40;
    h.Totals.Final = 20;
    // Sacks but no pass attempts: the passing rates stay 0.
    v.Totals.TimesSacked = 3;
    v.Totals.NetYardsPassing = -20;
    // Touchdowns split into rushing, passing and other.
    h.Totals.Touchdowns = 4;
    h.Totals.RushingTouchdowns = 1;
    h.Totals.PassingTouchdowns = 2;

    const StatsComparison c = CompareTeamStats(v, vOpp, h, hOpp, "NO", "ATL");
    EXPECT_EQ(c.offenceAdvantage[12], "NO");    // Net Yards Rushing
    EXPECT_EQ(c.defenceAdvantage[12], "NO");    // its opponents gained fewer: lower is better
    EXPECT_EQ(c.offenceAdvantage[20], "ATL");   // Times Intercepted, lower better
    EXPECT_EQ(c.defenceAdvantage[20], "ATL");   // Interceptions (D), higher better
    EXPECT_EQ(c.offenceAdvantage[0], "TIE");
    EXPECT_EQ(c.offenceAdvantage[6], "");       // a row without advantage
    EXPECT_FLOAT_EQ(c.visitorOffence[18], 0);   // completion percentage
    EXPECT_FLOAT_EQ(c.visitorOffence[19], 0);   // average gain per pass play
    EXPECT_EQ(StatTotal(c.home, 31), 1);        // other touchdowns
    EXPECT_EQ(c.gamesDiff, -1);

    const QVector<QStringList> rows = StatsListRows(c);
    EXPECT_EQ(rows[0], QStringList({"Games Played", "2", "", "", "1", "", "", "1", ""}));
    EXPECT_EQ(rows[rowOf(rows, "Net Yards Rushing")],
              QStringList({"Net Yards Rushing", "300", "150.0", "", "120", "120.0", "", "30.0", "NO"}));
    EXPECT_EQ(rows[rowOf(rows, "  Comp. Pct.")], QStringList({"  Comp. Pct.", "", "0.0%", "", "", "0.0%", "", "0.0%", "TIE"}));
}

TEST(MatchupStats, ListHasItsRowsInOrderWithSpacers)
{
    const StatsComparison c = CompareTeamStats({}, {}, {}, {}, "NO", "ATL");
    const QVector<QStringList> rows = StatsListRows(c);
    // Games Played, 3 header rows, 36 offence rows and 12 spacers, 2 header
    // rows, 34 defence rows and 10 spacers.
    ASSERT_EQ(rows.size(), 1 + 3 + 36 + 12 + 2 + 34 + 10);
    EXPECT_EQ(rows[2], QStringList({"***** On Offense *****", "*****", "*****", "", "*****", "*****", "", "*****", "*****"}));
    EXPECT_EQ(rows[4][0], "Points Scored");
    EXPECT_EQ(rows[5][0], "Points Per 100 Yds.");
    EXPECT_EQ(rows[6][0], " ");
    EXPECT_EQ(rows.last()[0], "Time On Field (Min.) (D)");
    EXPECT_EQ(rows[rowOf(rows, "***** On Defense *****") - 1][0], " ");
    EXPECT_EQ(rows[rowOf(rows, "Fumbles Recovered (D)") + 1][0], " ");
    EXPECT_EQ(rows[rowOf(rows, "Fumbles Recovered (D)") + 2][0], "Touchdowns (D)");
    // With nothing counted: zeros and TIE, rows without advantage stay empty.
    EXPECT_EQ(rows[rowOf(rows, "Points Per 100 Yds.")], QStringList({"Points Per 100 Yds.", "", "0.00", "", "", "0.00", "", "0.00", "TIE"}));
    EXPECT_EQ(rows[rowOf(rows, "First Downs-Total (D)")][7], "0.00");
    EXPECT_EQ(rows[rowOf(rows, "Field Goals Made (D)")][8], "");
    EXPECT_EQ(rows[rowOf(rows, "Penalties")], QStringList({"Penalties", "0", "0.0", "", "0", "0.0", "", "0.0", "TIE"}));
    for (const QStringList& r : rows)
        EXPECT_NE(r.value(8), "NO");
}

TEST(frmThisWeekStatsWindow, EmptyBoxScoresShowZerosAndTie)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 3;
    frmThisWeek picker(*season.s, d);
    picker.show();
    picker.OpGame[1]->click();   // Carolina at Dallas
    picker.cmdViewStats->click();
    frmThisWeekStats* w = picker.StatsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(w->windowTitle(), "Week 3 Matchups");
    EXPECT_EQ(w->cmdAway->text(), "Carolina (Away)");
    EXPECT_EQ(w->cmdHome->text(), "Dallas (Home)");
    EXPECT_EQ(w->lblGroupA[0]->text(), "CAR");
    EXPECT_EQ(w->lblGroupB[2]->text(), "DAL");
    EXPECT_EQ(w->lblThenWLT->text(), "0-0-0");
    EXPECT_EQ(w->lblNowWLT->text(), "0-0-0");
    EXPECT_EQ(w->lblOThen->text(), "Off: 0");
    EXPECT_EQ(w->lblDNow->text(), "Def: 0");
    EXPECT_EQ(w->lblTFinal->text(), "0");
    EXPECT_TRUE(w->cmdPrint->isHidden());
    EXPECT_EQ(w->cboGames->count(), 30);
    EXPECT_EQ(w->cboGames->itemText(0), "1 Game");
    EXPECT_EQ(w->cboGames->itemText(29), "30 Games");
    EXPECT_TRUE(w->opMethod[0]->isChecked());
    const QStringList points = tableRow(w->ListView1, 4);
    EXPECT_EQ(points, QStringList({"Points Scored", "0", "0.0", "", "0", "0.0", "", "0.0", "TIE"}));

    // Previous and Next find no game.
    w->cmdNext->click();
    w->cmdPrevious->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "There are no other games scheduled for this week.");

    // Choices survive to the next opening; the quarter view stays as chosen.
    w->cmdBoxscores->click();
    EXPECT_EQ(w->lblPoints->text(), "Total Points Allowed");
    EXPECT_EQ(w->cmdBoxscores->text(), "&View PF Boxscores");
    w->opMethod[1]->click();
    EXPECT_EQ(d.StatsUseRolling, 1);
    w->cboGames->setCurrentIndex(4);
    EXPECT_TRUE(w->PointsAllowedView());
    EXPECT_EQ(w->lblPoints->text(), "Total Points Allowed");

    QList<int> opened;
    SetTeamResultsOpener([&opened](AppState& s, QWidget*) { opened << s.SelectedTeam; });
    w->cmdHome->click();
    SetTeamResultsOpener({});
    EXPECT_EQ(opened, QList<int>({Dallas - 1}));

    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(picker.isHidden());
    EXPECT_EQ(d.StatsGamesChoice, 4);
    picker.cmdViewStats->click();
    ASSERT_NE(picker.StatsWindow(), nullptr);
    EXPECT_EQ(picker.StatsWindow()->cboGames->currentIndex(), 4);
    EXPECT_TRUE(picker.StatsWindow()->opMethod[1]->isChecked());
    picker.StatsWindow()->close();
    QApplication::processEvents();
}

TEST(frmThisWeekStatsWindow, ShowsBoxScoreFiguresWhenTheyAreThere)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 3;
    d.BoxScores.at(0, 0) = Box(Atlanta, Carolina, 24, 17);
    d.BoxScores.at(0, 1) = Box(Carolina, Atlanta, 20, 27);
    d.BoxScores.at(0, 2) = Box(Atlanta, NewOrleans, 0, 0);   // the week shown
    d.BoxScores.at(1, 2) = Box(Dallas, Carolina, 0, 0);
    d.MatchupHome = Atlanta;
    d.MatchupVisitor = NewOrleans;
    frmThisWeekStats w(*season.s, d);
    EXPECT_EQ(d.StatsGame, 0);
    EXPECT_EQ(w.lblNowWLT->text(), "2-0-0");
    EXPECT_EQ(w.lblNQ1->text(), "24");       // own first quarters
    EXPECT_EQ(w.lblNFinal->text(), "51");
    EXPECT_EQ(w.lblONow->text(), "Off: 1");  // Points Scored only
    EXPECT_EQ(tableRow(w.ListView1, 4),
              QStringList({"Points Scored", "0", "0.0", "", "51", "25.5", "", "25.5", "ATL"}));
    w.cmdBoxscores->click();
    EXPECT_EQ(w.lblNFinal->text(), "37");    // points allowed

    w.cmdNext->click();
    EXPECT_EQ(d.StatsGame, 1);
    EXPECT_EQ(d.MatchupHome, Dallas);
    EXPECT_EQ(d.MatchupVisitor, Carolina);
    EXPECT_EQ(w.cmdHome->text(), "Dallas (Home)");
    EXPECT_EQ(w.lblThenWLT->text(), "0-2-0");
}

} // namespace matchup_stats_test_unit
