// The pool tree window as the administrator uses it: the menu command, the
// tree of members and weeks, and a week's sheet with and without confidence
// points.
#include "analyses/RaisedLabels.h"
#include "analyses/frmPoolTree.h"
#include "core/WindowRegistry.h"
#include "platform/UserSettings.h"
#include "pool/PoolFixture.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Declared here without a header; the menu test calls it before it checks for the opener.
void RegisterAnalysesWindows();

namespace pool_tree_window_test_unit {

namespace {

class PoolTreeWindow : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    // Roster: index 0 is a regular member, index 1 is survivor-only, and index 2 is a regular
    // member with markup in the name; only index 2 picks. Week 1 has a won 10-point pick, a
    // 7-point pick on a 7-7 game, and a slot-15 game scored 21-14 against a guess of 30. Week 2
    // has one game and no pick.
    void SetUp() override
    {
        folder.prepare(s);
        PoolFixture f;
        f.member(QStringLiteral("Ann"));
        f.players[f.member(QStringLiteral("Sal"))].SurvivorMember = 2;
        f.member(QStringLiteral("Bob <i>"));
        f.game(1, 0, 1, 2, 24, 17);
        f.pick(2, 1, 0, 1, 10);
        f.game(1, 1, 3, 4, 7, 7);
        f.pick(2, 1, 1, 3, 7);
        f.game(1, 15, 5, 6, 21, 14);
        f.guess(2, 1, 30);
        f.game(2, 0, 1, 2, 10, 3);
        s.Schedule = f.schedule;
        s.Players = f.players;
        s.PlayerCount = qint16(f.count());
        // The member counts are recomputed once the roster is in s.
        RecountMembers(s);
        for (int code = 0; code < kTeamTextCodes; ++code)
            s.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
        // Straight-up picks, ties kept as ties, the total-points Monday rule and confidence points
        // give the sheet checked below.
        s.SpreadsInUse = QStringLiteral("No");
        s.TieRule = QStringLiteral("Tie");
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        s.UsingConfidencePoints = true;
    }

    static QTreeWidgetItem* root(const frmPoolTree& w) { return w.TreeView1->topLevelItem(0); }
    static QString name(const frmPoolTree& w) { return w.lblName->text(); }
};

TEST_F(PoolTreeWindow, TheTreeHoldsTheRegularMembersEachWithTwentyOneWeeks)
{
    frmPoolTree w(s);
    ASSERT_EQ(w.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* r = root(w);
    EXPECT_EQ(frmPoolTree::NodeKey(r), "r");
    EXPECT_EQ(r->text(0), "The Pool Tree");
    ASSERT_EQ(r->childCount(), 2) << "the survivor-only member has no node";
    // Keys carry roster indices, so the survivor-only member at index 1 leaves a gap: P0, then P2.
    EXPECT_EQ(frmPoolTree::NodeKey(r->child(0)), "P0");
    EXPECT_EQ(frmPoolTree::NodeKey(r->child(1)), "P2");
    EXPECT_EQ(r->child(1)->text(0), QStringLiteral("Bob <i>").leftJustified(18));
    // Each member node has 21 week children, the last one labelled Week 21.
    ASSERT_EQ(r->child(1)->childCount(), 21);
    EXPECT_EQ(r->child(1)->child(20)->text(0), "Week 21");

    // An empty roster still gives the root node, with no children.
    s.Players.clear();
    s.PlayerCount = 0;
    frmPoolTree empty(s);
    EXPECT_EQ(root(empty)->childCount(), 0);
}

TEST_F(PoolTreeWindow, ClickingNodesShowsTheirCaptionsAndAWeekItsSheet)
{
    frmPoolTree w(s);
    QTreeWidgetItem* bob = root(w)->child(1);
    // A member node puts the padded name into both the title and the name label and blanks the
    // week label.
    w.ShowTreeNode(bob);
    EXPECT_EQ(w.windowTitle(), bob->text(0));
    EXPECT_EQ(name(w), bob->text(0));
    EXPECT_EQ(w.lblWeek->text(), "  ");

    w.ShowTreeNode(bob->child(0));
    EXPECT_EQ(w.windowTitle(), bob->text(0) + "  Week 1");
    EXPECT_EQ(w.findChild<QLabel*>("lblWeek(1)")->text(), "Week 1");
    EXPECT_EQ(w.lblGame[0]->text(), "Atl at Ari");
    EXPECT_EQ(w.lblWon[1]->text(), "Tied");
    // The tied 7-point pick counts for half, 3.5, and 10 + 3.5 rounds half to even to 14 in the
    // running total.
    EXPECT_EQ(w.lblPts[1]->text(), "3.5");
    EXPECT_EQ(w.lblTPts[1]->text(), "14");
    // The tiebreaker value is the distance between the slot-15 total, 21 + 14 = 35, and the guess
    // of 30.
    EXPECT_EQ(w.lblTb->text(), "5");

    // Week 2 has no pick: the game columns only, and no tiebreaker value.
    w.ShowTreeNode(bob->child(1));
    EXPECT_EQ(w.lblGame[0]->text(), "Atl at Ari");
    EXPECT_EQ(w.lblWon[0]->text().trimmed(), "");
    EXPECT_EQ(w.lblTb->text().trimmed(), "");

    // The root clears the game and name labels and brings back the plain title.
    w.ShowTreeNode(root(w));
    EXPECT_EQ(w.windowTitle(), "The Pool Tree");
    EXPECT_EQ(w.lblGame[0]->text(), " ");
    EXPECT_EQ(name(w), "  ");
}

TEST_F(PoolTreeWindow, WithoutConfidencePointsThePointsColumnGivesWayToThePercentage)
{
    s.UsingConfidencePoints = false;
    frmPoolTree w(s);
    EXPECT_TRUE(w.lblHdrPts->isHidden());
    EXPECT_TRUE(w.lblPts[0]->isHidden());
    EXPECT_EQ(w.lblHdrTPts->text(), "Pct.");
    w.ShowTreeNode(root(w)->child(1)->child(0));
    // Without points, the total column shows the win percentage with a tie as half a win: (1 +
    // 0.5) / 2 = 75.0.
    EXPECT_EQ(w.lblTPts[1]->text(), "75.0");

    s.UsingConfidencePoints = true;
    frmPoolTree withPoints(s);
    EXPECT_FALSE(withPoints.lblHdrPts->isHidden());
    EXPECT_EQ(withPoints.lblHdrTPts->text(), " TPts. ");
}

TEST_F(PoolTreeWindow, MenuCommandIsRegisteredAndTheWindowKeepsItsPlace)
{
    RegisterAnalysesWindows();
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PoolItem(10)")));
    {
        frmPoolTree w(s);
        // The size set before OK is stored, and the next window opens at that size.
        w.resize(900, 620);
        w.cmdOk->click();
    }
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPoolTree", "frmFirst", ""), "No");
    frmPoolTree again(s);
    EXPECT_EQ(again.size(), QSize(900, 620));
}

} // namespace

} // namespace pool_tree_window_test_unit
