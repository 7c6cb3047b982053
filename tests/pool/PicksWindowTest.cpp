/*
 * Drives the frmPicks window on the pool folder that PoolFolderTest prepares. The fixture saves a
 * four-member roster, one of them survivor only, and two weeks of games; each test then builds a
 * window on the shared state. Tests press its buttons, type into its boxes and check widgets, the
 * working copy, the state and the records read back from the pool file. Controls are found by
 * object name, with row arrays named like "OpAway(3)". Message boxes go through platform: answers
 * are queued before the action that asks, and the recorded dialogs are checked afterwards.
 */
#include "RosterTestSupport.h"
#include "pool/frmPicks.h"
#include "support/ControlPlaces.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

namespace picks_window_test_unit {

using namespace roster_test;

namespace {

// Every test starts from this roster and schedule; settings a test needs differently are changed
// on state before its window is built, since the window reads them when constructed.
class PicksWindow : public PoolFolderTest {
protected:
    void SetUp() override
    {
        PoolFolderTest::SetUp();
        state->UsingConfidencePoints = true;
        state->UsingMondayTiebreaker = true;
        PlayerRecord survivorOnly = Member("Sally", 4);
        survivorOnly.SurvivorMember = 2;
        // Roster indexes are mike 0, Sally 1, Bill 2, Ann 3. Sally is survivor only and stays out
        // of the regular pool, so its order is mike, Bill, Ann. SaveRoster writes this to the pool
        // file so later reads of PoolFileRecords have a baseline.
        SetRoster({Member("mike", 1), survivorOnly, Member("Bill", 2), Member("Ann", 3)});
        SaveRoster();
        // Week 1: 14 games, game k is team 2k+1 at team 2k+2.
        SetWeek(0, Games(14));
        SetWeek(1, Games(16));
    }

    QRadioButton* option(frmPicks& w, const char* name, int row)
    {
        // A missing control records a failure naming the control and row.
        auto* b = w.findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row));
        EXPECT_NE(b, nullptr) << name << row;
        return b;
    }
    QLineEdit* box(frmPicks& w, int row)
    {
        return w.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(row));
    }
    QLabel* available(frmPicks& w, int value)
    {
        // The availability labels are zero-based, so confidence value v is lblNotUsed(v-1).
        return w.findChild<QLabel*>(QStringLiteral("lblNotUsed(%1)").arg(value - 1));
    }
    QPushButton* button(frmPicks& w, const char* name) { return w.findChild<QPushButton*>(QLatin1String(name)); }

    // Types digits into a confidence box as the keyboard would, then leaves it.
    void type(QLineEdit* b, const QString& digits, bool leave = true)
    {
        // FocusIn first and FocusOut last frame the typing as a visit to the box. Leaving is what
        // runs the range and duplicate questions, so passing leave = false types without any
        // check.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(b, &in);
        b->clear();
        TypeText(b, digits);
        if (leave) {
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(b, &out);
        }
    }
};

} // namespace

TEST_F(PicksWindow, OpensOnTheSelectedMemberOfTheRegularPool)
{
    // SelectedPlayer indexes the regular pool (mike 0, Bill 1), which maps to roster index 2. The
    // combo lists Ann, Bill, mike, so Bill sits at combo index 1; CurrentWeek counts from 1.
    state->SelectedPlayer = 1;   // the second regular member in roster order: Bill
    state->CurrentWeek = 2;
    {
        frmPicks w(*state);
        EXPECT_EQ(w.windowTitle(), "Pool Picks");
        auto* combo = w.findChild<QComboBox*>("Combo1");
        ASSERT_EQ(combo->count(), 3);
        // Only the first item is compared padded by FixedText to kPlayingNameWidth; the others are
        // compared trimmed.
        EXPECT_EQ(combo->itemText(0), FixedText("Ann", kPlayingNameWidth));
        EXPECT_EQ(combo->itemText(1).trimmed(), "Bill");
        EXPECT_EQ(combo->itemText(2).trimmed(), "mike");
        EXPECT_EQ(w.ShownMember(), 2);
        EXPECT_EQ(combo->currentIndex(), 1);
        auto* week = w.findChild<QComboBox*>("cboWeek");
        EXPECT_EQ(week->count(), 21);
        EXPECT_EQ(week->currentText(), "2");
        EXPECT_EQ(w.GameCount(), 16);
        EXPECT_EQ(w.findChild<QLabel*>("lblFavUnd")->text(), " Underdog Shows Points ");
        EXPECT_EQ(w.findChild<QLabel*>("lblTiebreaker")->text(), "Total Points");

        // Choosing a week sets CurrentWeek.
        week->setCurrentIndex(0);
        EXPECT_EQ(state->CurrentWeek, 1);
        EXPECT_EQ(w.GameCount(), 14);
        EXPECT_TRUE(w.close());
    }
    // After closing, SelectedPlayer reads 0 while CurrentWeek keeps the week last chosen.
    EXPECT_EQ(state->SelectedPlayer, 0);
    EXPECT_EQ(state->CurrentWeek, 1);
}

TEST_F(PicksWindow, DrawsTheWeekFromTheWorkingCopy)
{
    // Game 0 is team 1 at 2 and game 1 is team 3 at 4, so pick 1 is game 0's away team and pick 4
    // game 1's home team.
    state->Players[0].Picks[0][0] = 1;     // away team of game 0
    state->Players[0].Points[0][0] = 9;
    state->Players[0].Picks[0][1] = 4;     // home team of game 1
    state->Players[0].Points[0][1] = 12;
    state->Players[0].Points[0][2] = 5;    // points without a pick
    state->Players[0].OverUnderPicks[0][1] = 'U';
    state->Players[0].Tiebreaker[0] = 150;
    state->Game(0, 1).AwaySpread = 3.5f;   // home favoured

    frmPicks w(*state);
    ASSERT_EQ(w.ShownMember(), 0);
    EXPECT_EQ(w.GameCount(), 14);
    EXPECT_TRUE(option(w, "OpAway", 0)->isChecked());
    EXPECT_TRUE(option(w, "OpHome", 1)->isChecked());
    EXPECT_TRUE(option(w, "OpNone", 2)->isChecked());
    // Home is favoured in game 1, and the default layout shows points on the underdog, so the away
    // caption carries " +3.5".
    EXPECT_EQ(option(w, "OpAway", 1)->text(), "Team3 +3.5");
    EXPECT_EQ(option(w, "OpHome", 1)->text(), "Team4");
    EXPECT_TRUE(option(w, "opunder", 1)->isChecked());
    EXPECT_TRUE(option(w, "Opounone", 0)->isChecked());
    EXPECT_EQ(box(w, 0)->text(), "9");
    EXPECT_EQ(box(w, 1)->text(), "12");
    // A game without a pick has no points.
    EXPECT_EQ(box(w, 2)->text(), "");
    // The pick-less points are dropped from the working copy as well as from the box.
    EXPECT_EQ(w.WorkingCopy()[0].Points[0][2], 0);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtMP")->text(), "150");

    // Rows without a game are hidden.
    EXPECT_FALSE(w.findChild<QWidget*>("Picture1(13)")->isHidden());
    EXPECT_TRUE(w.findChild<QWidget*>("Picture1(14)")->isHidden());
    EXPECT_TRUE(w.findChild<QWidget*>("Picture1(15)")->isHidden());
    // Over/under is not in play: its options and buttons are hidden.
    EXPECT_TRUE(w.findChild<QWidget*>("Picture2(0)")->isHidden());
    EXPECT_TRUE(button(w, "cmdOver")->isHidden());

    // Available: 3..16 less the values used.
    for (int v = 1; v <= 16; ++v)
        EXPECT_EQ(available(w, v)->isHidden(), v < 3 || v == 9 || v == 12) << v;
}

TEST_F(PicksWindow, OverUnderAndConfidenceFollowTheSettings)
{
    // The over/under switch is read from the ini file, not from state.
    platform::WritePrivateProfileString("Options", "OverUnder", "playing", state->IniPath);
    state->UsingConfidencePoints = false;
    state->UsingMondayTiebreaker = false;
    state->MondayPointsRule = "WinningMargin";
    frmPicks w(*state);
    EXPECT_FALSE(w.findChild<QWidget*>("Picture2(0)")->isHidden());
    // Over/under options show only on rows with games; row 14 is past this 14-game week.
    EXPECT_TRUE(w.findChild<QWidget*>("Picture2(14)")->isHidden());
    EXPECT_FALSE(button(w, "cmdOver")->isHidden());
    EXPECT_TRUE(box(w, 0)->isHidden());
    EXPECT_TRUE(w.findChild<QGroupBox*>("frConfidence")->isHidden());
    EXPECT_TRUE(w.findChild<QLabel*>("lblHeader")->isHidden());
    EXPECT_TRUE(available(w, 16)->isHidden());
    EXPECT_TRUE(w.findChild<QLineEdit*>("txtMP")->isHidden());
    // With the Monday tiebreaker off, the caption still comes from MondayPointsRule.
    EXPECT_EQ(w.findChild<QLabel*>("lblTiebreaker")->text(), "Winning Margin");
}

TEST_F(PicksWindow, RangeQuestionFollowsTheScale)
{
    struct Case {
        const char* scale;
        QString typed;
        bool asks;
    };
    // Row 4 of a 14-game week: MaxGames allows 3..16, so 2 asks; GamesPlayed allows 1..14, so 15
    // asks.
    const Case cases[] = {{"MaxGames", "3", false},    {"MaxGames", "16", false}, {"MaxGames", "2", true},
                          {"GamesPlayed", "1", false}, {"GamesPlayed", "14", false},
                          {"GamesPlayed", "15", true}};
    for (const Case& c : cases) {
        state->ConfidencePointsScale = c.scale;
        frmPicks w(*state);
        // Each case gets a fresh window and a cleared dialog record, so the count reflects only
        // this typing.
        platform::ClearShownDialogs();
        if (c.asks)
            platform::QueueMsgBoxAnswer(platform::Yes);
        type(box(w, 4), c.typed);
        if (c.asks) {
            ASSERT_EQ(platform::ShownDialogs().size(), 1) << c.scale << c.typed.toStdString();
            EXPECT_EQ(platform::ShownDialogs()[0].title, "Possible Incorrect Entry");
            const ConfidenceRange r = w.Range();
            EXPECT_EQ(platform::ShownDialogs()[0].prompt,
                      QStringLiteral("You should be entering a value between %1 and %2. Would you like to correct it ?")
                          .arg(r.Low)
                          .arg(r.High));
            // Answering Yes to correct the value empties the box.
            EXPECT_EQ(box(w, 4)->text(), "");
        } else {
            EXPECT_TRUE(platform::ShownDialogs().isEmpty()) << c.scale << c.typed.toStdString();
            // An accepted value hides its availability label right away.
            EXPECT_TRUE(available(w, c.typed.toInt())->isHidden());
        }
    }
    // Answering No keeps the value, and it is saved as it stands.
    state->ConfidencePointsScale = "GamesPlayed";
    frmPicks w(*state);
    option(w, "OpHome", 4)->setChecked(true);
    platform::QueueMsgBoxAnswer(platform::No);
    type(box(w, 4), "15");
    EXPECT_EQ(box(w, 4)->text(), "15");
    w.cmdOK_Click();
    // After No, OK writes 15 to the pool file even though it is outside the range.
    EXPECT_EQ(PoolFileRecords()[0].Points[0][4], 15);
}

TEST_F(PicksWindow, DuplicateQuestion)
{
    frmPicks w(*state);
    // "7" and "07" differ as text, so neither asks.
    type(box(w, 0), "7");
    type(box(w, 2), "07");          // not the same text
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    platform::QueueMsgBoxAnswer(platform::Yes);
    type(box(w, 5), "7");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Duplicate Value");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You have entered a duplicate number.\r\nWould you like to correct it ?");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::YesNo | platform::Critical);
    EXPECT_EQ(box(w, 5)->text(), "");

    // No goes on comparing: two other boxes hold 7, so two questions.
    box(w, 8)->setText("7");
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::No);
    platform::QueueMsgBoxAnswer(platform::No);
    type(box(w, 9), "7");
    EXPECT_EQ(platform::ShownDialogs().size(), 2);
    // Answering No to both questions leaves the typed 7 in place.
    EXPECT_EQ(box(w, 9)->text(), "7");

    // With duplicates allowed nothing is asked.
    state->AllowDuplicatePoints = "Yes";
    // AllowDuplicatePoints is read when the window is built, so a new window is needed.
    frmPicks allowed(*state);
    platform::ClearShownDialogs();
    type(box(allowed, 0), "7");
    type(box(allowed, 1), "7");
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(PicksWindow, TypingKeepsTheLastTwoDigits)
{
    frmPicks w(*state);
    // leave is false, so the value stays in the box without the range question that 34 would
    // raise.
    type(box(w, 3), "1234", false);
    EXPECT_EQ(box(w, 3)->text(), "34");
    // Letters are refused.
    TypeText(box(w, 3), "aZ!");
    EXPECT_EQ(box(w, 3)->text(), "34");

    // The tiebreaker keeps two typed characters; a stored larger value shows whole.
    auto* mp = w.findChild<QLineEdit*>("txtMP");
    mp->clear();
    TypeText(mp, "456");
    // Only the first two typed characters are kept in the tiebreaker, unlike the confidence box,
    // which keeps the last two.
    EXPECT_EQ(mp->text(), "45");
}

TEST_F(PicksWindow, PointsOrTiebreakerAloneAreNotAskedAbout)
{
    // OK and Cancel both close without a question when only points and the tiebreaker were
    // entered. OK stores both, even with no pick on row 0, in the file and in state; Cancel stores
    // neither.
    for (bool pressOk : {false, true}) {
        frmPicks w(*state);
        type(box(w, 0), "16");
        w.findChild<QLineEdit*>("txtMP")->setText("41");
        if (pressOk) {
            w.cmdOK_Click();
        } else {
            w.cmdCancel_Click();
        }
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        EXPECT_FALSE(w.isVisible());
        const PlayerRecord stored = PoolFileRecords()[0];
        EXPECT_EQ(stored.Tiebreaker[0], pressOk ? 41 : 0);
        EXPECT_EQ(state->Players[0].Tiebreaker[0], pressOk ? 41 : 0);
        EXPECT_EQ(stored.Points[0][0], pressOk ? 16 : 0);
    }
}

TEST_F(PicksWindow, AwayOnAwayPicksIsNoChangeButHomeOnHomePicksIs)
{
    // Every week-1 pick starts on the away team.
    for (int g = 0; g < 14; ++g)
        state->Players[0].Picks[0][g] = state->Game(0, g).AwayTeam;
    {
        frmPicks w(*state);
        w.cmdAway_Click();
        // Pressing Away over away picks leaves Changed false, so closing asks nothing.
        EXPECT_FALSE(w.Changed());
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    }
    for (int g = 0; g < 14; ++g)
        state->Players[0].Picks[0][g] = state->Game(0, g).HomeTeam;
    frmPicks w(*state);
    // Home over home picks still counts as a change, so close asks to save.
    w.cmdHome_Click();
    EXPECT_TRUE(w.Changed());
    // Cancel on the save question keeps the window open.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Cancel Player Picks");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The Player Selections have been changed.\r\nWould you like to save these changes?");
    w.cmdAway_Click();
    platform::QueueMsgBoxAnswer(platform::No);
    // No closes without saving. The picks were set only in state, so the file still has 0 and
    // state keeps team 2.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(PoolFileRecords()[0].Picks[0][0], 0);   // nothing saved
    EXPECT_EQ(state->Players[0].Picks[0][0], 2);
}

TEST_F(PicksWindow, QuickPicksAndTheFavouriteFirstLayout)
{
    // Game 0 home favoured, game 1 away favoured, game 2 even.
    state->Game(0, 0) = Game(1, 2, 3.5f, 0);   // home favoured
    state->Game(0, 1) = Game(3, 4, 0, 3.5f);   // away favoured
    state->Game(0, 2) = Game(5, 6, 0, 0);      // neither
    frmPicks w(*state);
    auto* favFirst = w.findChild<QCheckBox*>("ckFavUnd");
    for (bool layout : {false, true}) {
        favFirst->setChecked(layout);
        // Favourite-first moves game 0's favoured home team into the left option, which is named
        // OpAway even when it holds the home team.
        EXPECT_EQ(option(w, "OpAway", 0)->text(), layout ? "Team2" : "Team1 +3.5");
        w.cmdFav_Click();
        const auto& picks = w.WorkingCopy()[0].Picks[0];
        // Quick picks ignore the layout: Fav gives home 2, away 3 and the even game's home team 6.
        // Und gives the other team in all three, so the even game goes to away team 5.
        EXPECT_EQ(picks[0], 2);
        EXPECT_EQ(picks[1], 3);
        EXPECT_EQ(picks[2], 6);
        // In favourite-first layout the favoured home team sits left, so OpAway(0) is checked
        // exactly when layout is true.
        EXPECT_TRUE(option(w, "OpAway", 0)->isChecked() == layout);
        w.cmdUnd_Click();
        EXPECT_EQ(picks[0], 1);
        EXPECT_EQ(picks[1], 4);
        EXPECT_EQ(picks[2], 5);
        EXPECT_EQ(picks[14], 0);
    }

    w.findChild<QLineEdit*>("txtMP")->setText("33");
    w.cmdClear_Click();
    for (int g = 0; g < 16; ++g) {
        EXPECT_TRUE(option(w, "OpNone", g)->isChecked());
        EXPECT_EQ(w.WorkingCopy()[0].Picks[0][g], 0);
        EXPECT_EQ(w.WorkingCopy()[0].OverUnderPicks[0][g], ' ');
    }
    // Clear sets the tiebreaker text to "0" rather than empty.
    EXPECT_EQ(w.findChild<QLineEdit*>("txtMP")->text(), "0");

    w.cmdOver_Click();
    // The Over button fills all 16 slots, including the two past this 14-game week.
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(w.WorkingCopy()[0].OverUnderPicks[0][g], 'O');

    QRandomGenerator rng(99);
    w.SetRandomGenerator(&rng);
    w.cmdRandomGms_Click();
    int aways = 0;
    for (int g = 0; g < 14; ++g) {
        const quint8 pick = w.WorkingCopy()[0].Picks[0][g];
        const char ou = w.WorkingCopy()[0].OverUnderPicks[0][g];
        // left is true when the pick sits in the left option: the home team under favourite-first
        // unless the away team is favoured, otherwise the away team. Random games pair 'O' with
        // the left team and 'U' with the right.
        const bool left = pick == (favFirst->isChecked() && !AwayFavoured(state->Game(0, g)) ? state->Game(0, g).HomeTeam
                                                                                             : state->Game(0, g).AwayTeam);
        EXPECT_EQ(ou, left ? 'O' : 'U') << g;
        aways += left ? 1 : 0;
    }
    // Seed 99 gives a mix of sides, and slot 14 has no game, so it stays unpicked.
    EXPECT_GT(aways, 0);
    EXPECT_LT(aways, 14);
    EXPECT_EQ(w.WorkingCopy()[0].Picks[0][14], 0);
}

TEST_F(PicksWindow, ConfidenceButtons)
{
    // 14 games on MaxGames give 3..16, so ascending fills 3+g and uses every value, hiding all 16
    // labels (1 and 2 lie outside the range).
    frmPicks w(*state);   // MaxGames, 14 games: 3 .. 16
    w.cmdCAscend_Click();
    for (int g = 0; g < 14; ++g)
        EXPECT_EQ(w.WorkingCopy()[0].Points[0][g], 3 + g);
    for (int v = 1; v <= 16; ++v)
        EXPECT_TRUE(available(w, v)->isHidden()) << v;
    EXPECT_TRUE(w.Changed());

    w.cmdCDescend_Click();
    for (int g = 0; g < 14; ++g)
        EXPECT_EQ(box(w, g)->text(), QString::number(16 - g));

    QRandomGenerator rng(5);
    w.SetRandomGenerator(&rng);
    w.cmdRandomPts_Click();
    QVector<int> given;
    for (int g = 0; g < 14; ++g)
        given << box(w, g)->text().toInt();
    std::sort(given.begin(), given.end());
    // Random points are checked as a permutation of the range by sorting.
    EXPECT_EQ(given, OrderedConfidencePoints("MaxGames", 14, true));

    w.cmdCClear_Click();
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(box(w, g)->text(), "");
    // Clearing empties all 16 boxes and shows the labels 3..16 again.
    for (int v = 1; v <= 16; ++v)
        EXPECT_EQ(available(w, v)->isHidden(), v < 3) << v;
}

TEST_F(PicksWindow, MovingBetweenWeeksAndMembersKeepsTheirChoices)
{
    frmPicks w(*state);
    w.cmdHome_Click();
    auto* week = w.findChild<QComboBox*>("cboWeek");
    // Switching weeks keeps week 1's Home choices in the working copy; week 2 starts unpicked.
    week->setCurrentIndex(1);
    EXPECT_TRUE(option(w, "OpNone", 0)->isChecked());
    w.cmdAway_Click();
    auto* combo = w.findChild<QComboBox*>("Combo1");
    // Combo index 0 is Ann, roster index 3, whose picks are untouched.
    combo->setCurrentIndex(0);     // Ann
    EXPECT_EQ(w.ShownMember(), 3);
    EXPECT_TRUE(option(w, "OpNone", 0)->isChecked());
    combo->setCurrentIndex(2);     // mike again, week 2
    EXPECT_TRUE(option(w, "OpAway", 0)->isChecked());
    week->setCurrentIndex(0);
    EXPECT_TRUE(option(w, "OpHome", 0)->isChecked());

    // OK writes every member and week in one save. Week 2 game 15 is team 31 at 32, so Away stored
    // 31; the file then matches state exactly.
    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Saved());
    const QVector<PlayerRecord> file = PoolFileRecords();
    EXPECT_EQ(file[0].Picks[0][0], 2);
    EXPECT_EQ(file[0].Picks[1][0], 1);
    EXPECT_EQ(file[0].Picks[1][15], 31);
    EXPECT_EQ(file[3].Picks[0][0], 0);
    EXPECT_EQ(file, state->Players);
}

TEST_F(PicksWindow, APickOfATeamNoLongerInTheGameIsKept)
{
    // Game 3 is team 7 at 8, so 30 matches neither option and none is checked.
    state->Players[0].Picks[0][3] = 30;   // not a team of game 3
    frmPicks w(*state);
    EXPECT_FALSE(option(w, "OpAway", 3)->isChecked());
    EXPECT_FALSE(option(w, "OpHome", 3)->isChecked());
    EXPECT_FALSE(option(w, "OpNone", 3)->isChecked());
    w.StorePage();
    // Storing the page keeps a pick no option shows and marks nothing changed.
    EXPECT_EQ(w.WorkingCopy()[0].Picks[0][3], 30);
    EXPECT_FALSE(w.Changed());
    // Choosing a side replaces it.
    option(w, "OpHome", 3)->click();
    w.StorePage();
    // Clicking Home replaces 30 with 8 and marks the window changed.
    EXPECT_EQ(w.WorkingCopy()[0].Picks[0][3], 8);
    EXPECT_TRUE(w.Changed());
}

TEST_F(PicksWindow, HintText)
{
    frmPicks w(*state);
    w.cmdHelp_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Entering Player Selections");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
}

TEST_F(PicksWindow, ShownModalForACallerAndSavedByOk)
{
    state->SelectedPlayer = 2;   // Ann
    state->CurrentWeek = 1;
    // The timer fires once the modal loop runs, so the callback finds the window as the active
    // modal widget. SelectedPlayer 2 is Ann, roster index 3.
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<frmPicks*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ShownMember(), 3);
        w->findChild<QComboBox*>("cboWeek")->setCurrentIndex(1);
        w->cmdHome_Click();
        w->cmdOK_Click();
    });
    // ShowPicksWindow returns true when OK saved. Afterwards state holds SelectedPlayer 0 and the
    // week chosen in the combo (2).
    EXPECT_TRUE(ShowPicksWindow(*state, nullptr));
    EXPECT_EQ(state->SelectedPlayer, 0);
    EXPECT_EQ(state->CurrentWeek, 2);
    EXPECT_EQ(PoolFileRecords()[3].Picks[1][0], 2);

    // Closing without changes makes ShowPicksWindow return false.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(ShowPicksWindow(*state, nullptr));
}

// The digit filter of the point and tiebreaker boxes leaves the moving and
// window keys alone: Tab moves on, Escape reaches the window's cancel.
TEST_F(PicksWindow, TabAndEscapePassTheDigitFilter)
{
    frmPicks w(*state);
    // The window must be shown and active for focus to move.
    w.show();
    QApplication::setActiveWindow(&w);
    auto* mp = w.findChild<QLineEdit*>("txtMP");
    // The same check covers a confidence box and the tiebreaker box.
    for (QLineEdit* b : {box(w, 0), mp}) {
        b->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), b);
        PressKey(b, Qt::Key_Tab, Qt::NoModifier, "\t");
        EXPECT_NE(QApplication::focusWidget(), b) << b->objectName().toStdString();
    }
    mp->setFocus();
    // Escape in the tiebreaker closes the window, as Cancel would with nothing changed.
    PressKey(mp, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_FALSE(w.isVisible());
}

// A week without games keeps the rows' room: the buttons keep their size and
// place instead of spreading over the window.
TEST_F(PicksWindow, AWeekWithoutGamesMovesAndStretchesNothing)
{
    state->CurrentWeek = 2;
    frmPicks w(*state);
    w.show();
    QApplication::processEvents();
    // Geometry is recorded while the 16-game week 2 is shown, so the empty week is compared with a
    // full layout.
    const auto full = ControlPlaces(&w);
    const QSize size = w.size();
    w.findChild<QComboBox*>("cboWeek")->setCurrentIndex(4);   // week 5: no games
    QApplication::processEvents();
    EXPECT_TRUE(w.findChild<QWidget*>("Picture1(0)")->isHidden());
    // MovedControls lists the names of controls whose place differs, so an empty list means
    // nothing moved.
    EXPECT_EQ(MovedControls(full, ControlPlaces(&w)), QStringList());
    EXPECT_EQ(w.size(), size);
}

} // namespace picks_window_test_unit
