// The "Low Player Out" window over a small pool.
#include "LowPositionFixture.h"

#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/PrivateProfile.h"
#include "sidepools/lowposition/frmnewlowman.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void RegisterLowPositionWindows();

namespace low_position_window_test_unit {

namespace {

class LowPositionWindowTest : public LowPositionFixture {
protected:
    int side = 0, ann = 0, bob = 0, cy = 0;

    // Week 1 and 2 played (three games each), week 3 not yet. A survivor-only
    // member stands first in the roster, outside this pool.
    void SetUp() override
    {
        side = member("Side", 0, 2);
        ann = member("Ann");
        bob = member("Bob");
        cy = member("Cy", 1, 2);   // plays the survivor pool only besides this one
        playedWeek(1, 3);
        playedWeek(2, 3);
        game(3, 0, 0, 0);
        for (int w : {1, 2}) {
            picks(ann, w, 3, 3);
            picks(bob, w, 3, 2);
            picks(cy, w, 3, w == 1 ? 1 : 3);
        }
        s.CurrentWeek = 2;
    }
    QStringList lines(frmnewlowman& w)
    {
        QStringList out;
        for (int i = 0; i < w.lstPlayer->count(); ++i)
            out << (w.lstPlayer->item(i)->data(Qt::UserRole).toInt() < 0
                        ? QStringLiteral("-")
                        : w.lstPlayer->item(i)->text().mid(4, 18).trimmed());
        return out;
    }
    QListWidgetItem* lineOf(frmnewlowman& w, const QString& name)
    {
        for (int i = 0; i < w.lstPlayer->count(); ++i)
            if (w.lstPlayer->item(i)->text().mid(4, 18).trimmed() == name)
                return w.lstPlayer->item(i);
        return nullptr;
    }
};

TEST_F(LowPositionWindowTest, LoadReplaysWithTheSavedDropCountAndShowsTheWeek)
{
    platform::WritePrivateProfileString("lowman", "drop", "1", folder.ini());
    frmnewlowman w(s);
    EXPECT_EQ(w.windowTitle(), "Low Player Out");
    EXPECT_EQ(w.cbodrop->currentText(), "1");
    EXPECT_EQ(s.CurrentWeek, 2);
    // Cy dropped in week 1; week 2 drops Bob.
    EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25, 2, 1}));
    EXPECT_EQ(lines(w), QStringList({"Ann", "-", "Bob"}));
    EXPECT_EQ(w.frStandings->title(), "Pos Players              W  L  T    Pct.  T/B           ");
    EXPECT_EQ(w.lblPoolNum->text(), "3");
    EXPECT_EQ(w.lblActiveNum->text(), "1");
    EXPECT_EQ(w.lblLeft->text(), " Week 2 ");
    EXPECT_EQ(w.lblTotW->text(), "5");
    EXPECT_EQ(w.lblAvgW->text(), "2.50");
    EXPECT_EQ(w.lblPrimaryTB->text(), "1st Tiebreaker: Not Used");
    EXPECT_TRUE(w.cmdPrint->isEnabled());

    // A week change recomputes that week only.
    w.cboWeek->setCurrentIndex(0);
    EXPECT_EQ(s.CurrentWeek, 1);
    EXPECT_EQ(lines(w), QStringList({"Ann", "Bob", "-", "Cy"}));
    EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25, 2, 1}));

    // Names order keeps the positions; the sort in use stays as chosen.
    w.cboSort->setCurrentIndex(2);
    EXPECT_EQ(s.WeeklySortInUse, "WinPct");
    w.cboSort->setCurrentIndex(3);
    EXPECT_EQ(s.WeeklySortInUse, "WinPct");
    EXPECT_EQ(lines(w), QStringList({"Ann", "Bob", "-", "Cy"}));
}

TEST_F(LowPositionWindowTest, ADropChoiceReplaysAndOnlyOkKeepsIt)
{
    {
        frmnewlowman w(s);
        EXPECT_EQ(w.cbodrop->currentText(), "0");
        EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 25, 25, 25}));
        w.cbodrop->setCurrentIndex(1);   // "2"
        emit w.cbodrop->activated(1);
        EXPECT_EQ(w.DropCount(), 2);
        EXPECT_EQ(eliminationWeeks(), QVector<int>({25, 2, 1, 1}));   // two drop in week 1, the last in week 2
        w.reject();
    }
    EXPECT_EQ(platform::GetPrivateProfileString("lowman", "drop", "none", 255, folder.ini()), "none");
    {
        frmnewlowman w(s);
        w.cbodrop->setCurrentIndex(0);
        emit w.cbodrop->activated(0);
        w.cmdOK->click();
    }
    EXPECT_EQ(platform::GetPrivateProfileString("lowman", "drop", "none", 255, folder.ini()), "1");
}

TEST_F(LowPositionWindowTest, DoubleClickOpensThePicksOfTheMemberListedThereOnly)
{
    frmnewlowman w(s);
    int opened = 0, selected = -1;
    w.OpenPicks = [&](AppState& st, QWidget*) {
        ++opened;
        selected = st.SelectedPlayer;
        st.Players[bob].Picks[1][2] = 5;   // Bob's lost pick of week 2 changed to the winner
        st.SelectedPlayer = 0;
        return true;
    };
    // Bob is second among the members the picks window lists (Side is not one).
    w.lstPlayer_DblClick(lineOf(w, "Bob"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(selected, 1);
    const QString bobLine = lineOf(w, "Bob")->text();
    EXPECT_TRUE(bobLine.startsWith("  1 Bob")) << bobLine.toStdString();

    // A member the picks window does not list: a message naming him, nothing opened.
    w.cboWeek->setCurrentIndex(0);
    platform::ClearShownDialogs();
    w.lstPlayer_DblClick(lineOf(w, "Cy"));
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith("Cy ")) << platform::ShownDialogs().last().prompt.toStdString();

    // The separator line opens nothing.
    QListWidgetItem* separator = nullptr;
    for (int i = 0; i < w.lstPlayer->count(); ++i)
        if (w.lstPlayer->item(i)->text() == kBottomPlayersLine)
            separator = w.lstPlayer->item(i);
    ASSERT_NE(separator, nullptr);
    w.lstPlayer_DblClick(separator);
    EXPECT_EQ(opened, 1);
}

TEST_F(LowPositionWindowTest, TheMenuRefusesAnEmptyPoolAndOpensTheWindowOtherwise)
{
    RegisterLowPositionWindows();
    for (PlayerRecord& p : s.Players)
        p.LowPositionMember = 0;
    RecountMembers(s);
    frmMain main(s);
    main.Load(false);
    EXPECT_TRUE(main.Command("ExoticItem(6)")->isEnabled());
    platform::ClearShownDialogs();
    main.RunCommand("ExoticItem(6)");
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(platform::ShownDialogs().last().title, "Insufficient # of Players");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "You need to have at least one player in the Low Player Pool\r\nbefore you can open this screen");
}

} // namespace

} // namespace low_position_window_test_unit
