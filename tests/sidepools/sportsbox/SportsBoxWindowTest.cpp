// The sports box window, driven through its controls and drop handlers with
// every box answered ahead of time and the fills on fixed seeds.
#include "SportsBoxState.h"
#include "core/QStringPrinter.h"
#include "core/WindowGeometry.h"
#include "platform/PrivateProfile.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "support/OneByOneSorted.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace sports_box_window_test_unit {

namespace {

// Each test gets a fresh SportsBoxPool, set to week 3 with the team texts loaded, and a generator
// seeded with 2017. The window is handed &random, so every player fill and digit shuffle comes out
// the same on each run.
struct SportsBoxWindow : ::testing::Test {
    SportsBoxPool f;
    QRandomGenerator random{2017};

    // List entries are the name padded to 18 characters and then the id, for example
    // FixedText("bea", 18) + "1000". So only the first 18 characters are trimmed and compared. The
    // -1 for a name not listed is what the trash test checks after a removal.
    static int rowOf(const QListWidget* list, const QString& name)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().left(18).trimmed() == name)
                return i;
        return -1;
    }
    // The answer is queued before each click so the add prompt takes "Player i" without a real
    // dialog. The names added are "Player 1" to "Player n".
    static void addPlayers(frmSportsBox& w, int n)
    {
        for (int i = 1; i <= n; ++i) {
            platform::QueueInputAnswer(QStringLiteral("Player %1").arg(i));
            w.cmdAdd->click();
        }
    }
    // Counts the squares in Box.Shown() that hold a player; an empty record adds nothing.
    static int held(const frmSportsBox& w)
    {
        int n = 0;
        for (const BoxPlayerRecord& s : w.Box.Shown())
            n += s.empty() ? 0 : 1;
        return n;
    }
    // These give an empty string when no dialog has been shown yet, so a test can compare them
    // even after ClearShownDialogs.
    static QString lastPrompt() { return platform::ShownDialogs().isEmpty() ? QString() : platform::ShownDialogs().last().prompt; }
    static QString lastTitle() { return platform::ShownDialogs().isEmpty() ? QString() : platform::ShownDialogs().last().title; }
};

TEST_F(SportsBoxWindow, OpensOnTheCurrentWeekWithTheClearEntryFirst)
{
    // Home team 12 beats away team 5 by 24 to 17. The winning square is row 7 (from the away 17)
    // times 10 plus column 4 (from the home 24), which gives 74, the value checked below.
    f.game(3, 12, 5, 24, 17);
    ASSERT_TRUE(SaveBoxPlayers(BoxPlayerFilePath(), {BoxHolder("zoe", 7), BoxHolder("Al", 8), BoxHolder("bea", 1000)},
                               f.s.IniPath, 1000)
                    .ok);
    frmSportsBox w(f.s, nullptr, &random);
    EXPECT_EQ(w.windowTitle(), "The Sports Bar");
    EXPECT_EQ(w.cboWeek->currentText(), "3");
    EXPECT_EQ(w.cboGame->currentText(), "16");
    // There are three saved players plus the clear entry, which always sits in row 0. The rest are
    // ordered without regard to capitals: "Al", "bea", "zoe".
    ASSERT_EQ(w.lstPlayer->count(), 4);
    EXPECT_EQ(w.lstPlayer->item(0)->text(), FixedText("** Clear Box **", 18) + "  0");
    EXPECT_EQ(w.lstPlayer->item(1)->text().trimmed().left(2), "Al");
    EXPECT_EQ(w.lstPlayer->item(2)->text(), FixedText("bea", 18) + "1000");
    EXPECT_EQ(w.lstPlayer->item(3)->text().left(3), "zoe");
    EXPECT_EQ(w.lblHomeTeam->text(), "Tennessee");
    EXPECT_EQ(w.lblAwaySc->text(), "17");
    // With the natural digits on both edges, home 24 lands on top column 4 and away 17 on left row
    // 7. That is why lblTop[4] and square 74 are the ones shown in blue.
    EXPECT_EQ(w.Box.WinningSquare, 74);
    EXPECT_EQ(w.lblTop[4]->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(w.lblBox[74]->palette().color(QPalette::Window), QColor(Qt::blue));
    // The squares stand where the box's layout puts them.
    EXPECT_EQ(w.lblBox[57]->geometry().topLeft(), QPoint(TwipsToPixelsX(1005 + 345 * 7), TwipsToPixelsY(1260 + 345 * 5)));
    // The left edge labels are found by object name, so the row label at index 9 must keep the
    // name "lblLeft(9)".
    EXPECT_EQ(w.findChild<QLabel*>("lblLeft(9)")->geometry().left(), TwipsToPixelsX(600));
}

TEST_F(SportsBoxWindow, PlayersOpenInTheOrderAddingThemOneByOneGives)
{
    QVector<BoxPlayerRecord> players;
    QStringList texts;
    // Each name is saved with id 7. Its expected entry text is built with the same
    // BoxPlayerEntryText the window uses, so only the order can differ.
    for (const QString& name : TextsWithTiesInCapitals()) {
        players << BoxHolder(name, 7);
        texts << BoxPlayerEntryText(players.last());
    }
    ASSERT_TRUE(SaveBoxPlayers(BoxPlayerFilePath(), players, f.s.IniPath, 7).ok);
    frmSportsBox w(f.s, nullptr, &random);
    QStringList listed, names;
    // The loop starts at row 1 to skip the clear entry, which is checked on its own.
    for (int row = 1; row < w.lstPlayer->count(); ++row) {
        listed << w.lstPlayer->item(row)->text();
        names << listed.last().left(18).trimmed();
    }
    EXPECT_EQ(w.lstPlayer->item(0)->text(), FixedText("** Clear Box **", 18) + "  0");
    EXPECT_EQ(listed, OneByOneSorted(texts));
    // Equal but for capitals: in the file's order.
    EXPECT_EQ(names, (QStringList{"Al", "al", "Amy", "amy", "AMY", "aMy", "bob", "Bob", "BOB", "carl", "zoe", "zOE"}));
}

TEST_F(SportsBoxWindow, PlayerFillsNeedPlayersButTheDigitsDoNot)
{
    frmSportsBox w(f.s, nullptr, &random);
    // With no players listed, every player fill is refused. The radio button stays unchecked, the
    // "Insufficient # of Players" warning is shown and no square gets filled. None of this counts
    // as a change to the box.
    for (QRadioButton* fill : {w.opOPB, w.opOPBox, w.OpEqual, w.OpREqual, w.opGrid}) {
        platform::ClearShownDialogs();
        fill->click();
        EXPECT_FALSE(fill->isChecked()) << fill->objectName().toStdString();
        EXPECT_EQ(lastTitle(), "Insufficient # of Players");
        EXPECT_EQ(held(w), 0);
    }
    EXPECT_FALSE(w.Box.BoxChanged);
    // The digit shuffle needs no players, and it does mark the box as changed.
    w.opDigits->click();
    EXPECT_TRUE(w.opDigits->isChecked());
    EXPECT_TRUE(w.Box.BoxChanged);
    QString top;
    for (QLabel* l : w.lblTop)
        top += l->text();
    // Sorting the ten top labels and comparing them with kNaturalDigits shows the shuffle is a
    // permutation of 0 to 9, whatever order the seed gave.
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, kNaturalDigits);
}

TEST_F(SportsBoxWindow, FillsAndTheClearAndResetButtons)
{
    frmSportsBox w(f.s, nullptr, &random);
    addPlayers(w, 7);
    EXPECT_EQ(w.ListedPlayerCount(), 7);
    w.OpEqual->click();
    // Seven players split 100 squares as 14 each, which is 98. Under OpEqual the 2 left over stay
    // empty, and the labels show exactly the squares held.
    EXPECT_EQ(held(w), 98);
    int shown = 0;
    for (QLabel* l : w.lblBox)
        shown += l->text().isEmpty() ? 0 : 1;
    EXPECT_EQ(shown, 98);

    w.OpREqual->click();
    // OpREqual leaves no square empty.
    EXPECT_EQ(held(w), 100);
    w.opDigits->click();
    // Clear empties every square and unchecks the player fill, but keeps the digit option checked.
    // Reset is what unchecks the digits and puts both edges back to natural order.
    w.cmdClear->click();
    EXPECT_EQ(held(w), 0);
    EXPECT_FALSE(w.OpREqual->isChecked());
    EXPECT_TRUE(w.opDigits->isChecked());
    w.cmdReset->click();
    EXPECT_FALSE(w.opDigits->isChecked());
    EXPECT_EQ(w.Box.Top, kNaturalDigits);
    EXPECT_EQ(w.Box.Left, kNaturalDigits);
}

TEST_F(SportsBoxWindow, WinnerFollowsTheDropsAndTheDigits)
{
    // Home 24 and away 17 put the winner on square 74 while the edges are natural.
    f.game(3, 1, 2, 24, 17);
    frmSportsBox w(f.s, nullptr, &random);
    addPlayers(w, 1);
    w.lstPlayer->setCurrentRow(rowOf(w.lstPlayer, "Player 1"));
    w.DropOnSquare(74);
    EXPECT_EQ(w.lblWinner->text(), "Player 1");
    // A held square shows the holder's id. The only player added here gets f.s.LastPlayerId.
    EXPECT_EQ(w.lblBox[74]->text(), QString::number(f.s.LastPlayerId));

    // The home team's 4 taken off the top edge moves the winner to column 0;
    // the square left shows black on white.
    platform::QueueInputAnswer("9");
    // The queued "9" replaces top digit 4. The home 4 then no longer appears on the top edge, and
    // the new winning square 70 holds nobody, so the winner label goes blank.
    w.EditTopDigit(4);
    EXPECT_EQ(w.Box.WinningSquare, 70);
    EXPECT_EQ(w.lblBox[74]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.lblBox[74]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(w.lblBox[70]->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(w.lblWinner->text(), "");
    EXPECT_TRUE(w.Box.BoxChanged);   // an edited edge is a change

    w.DropOnSquare(70);
    EXPECT_EQ(w.lblWinner->text(), "Player 1");
    // Dropping the clear entry empties the square, and the winner label and the square's text go
    // blank with it.
    w.lstPlayer->setCurrentRow(0);   // the clear entry
    w.DropOnSquare(70);
    EXPECT_EQ(w.lblWinner->text(), "");
    EXPECT_TRUE(w.Box.Shown()[70].empty());
    EXPECT_EQ(w.lblBox[70]->text(), "");
}

TEST_F(SportsBoxWindow, EdgeEditorTakesOneDigitOnly)
{
    frmSportsBox w(f.s, nullptr, &random);
    struct Case {
        const char* answer;
        bool left;
        bool error;
    };
    // An empty answer is taken quietly for the top edge but warned about on the left. A second
    // character or a letter is warned about on either edge. Only "7" on the left is kept, so
    // lblTop[2] stays at its natural "2".
    for (const Case& c : {Case{"", false, false}, Case{"", true, true}, Case{"12", false, true}, Case{"x", true, true},
                          Case{"7", true, false}}) {
        SCOPED_TRACE(std::string(c.answer) + (c.left ? " left" : " top"));
        platform::ClearShownDialogs();
        platform::QueueInputAnswer(c.answer);
        c.left ? w.EditLeftDigit(2) : w.EditTopDigit(2);
        ASSERT_GE(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Manually Randomize Digits");
        // Each edit first shows the "Manually Randomize Digits" prompt, which has three lines. A
        // bad answer then adds "Wake Up!" as the last dialog.
        EXPECT_EQ(platform::ShownDialogs()[0].prompt.count("\r\n"), 2);
        EXPECT_EQ(lastTitle() == "Wake Up!", c.error);
    }
    EXPECT_EQ(w.lblLeft[2]->text(), "7");
    EXPECT_EQ(w.lblTop[2]->text(), "2");
}

TEST_F(SportsBoxWindow, TrashRemovesFromTheListButNotFromTheSquares)
{
    frmSportsBox w(f.s, nullptr, &random);
    addPlayers(w, 2);
    w.lstPlayer->setCurrentRow(rowOf(w.lstPlayer, "Player 2"));
    w.DropOnSquare(10);
    w.lstPlayer->setCurrentRow(0);
    platform::ClearShownDialogs();
    // Dropping the clear entry on the trash does nothing and shows nothing, so the entry stays in
    // row 0.
    w.DropOnTrash();   // the clear entry stays
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    w.lstPlayer->setCurrentRow(rowOf(w.lstPlayer, "Player 2"));
    w.DropOnTrash();
    EXPECT_EQ(rowOf(w.lstPlayer, "Player 2"), -1);
    // Removing a listed player shows a notice titled with the padded name. The notice says the
    // removal is kept only after saving.
    EXPECT_EQ(lastTitle(), FixedText("Player 2", 18));
    EXPECT_EQ(lastPrompt(), "If you want to PERMANENTLY remove this player, click\r\nthe \"Save Players to File\" button "
                            "before exiting the Sports Box.");
    // The trash takes the player off the list only; square 10 still holds the name.
    EXPECT_EQ(w.Box.Shown()[10].PlayerName.trimmed(), "Player 2");
    w.cmdSave->click();
    // After the removal only Player 1 is left beside the clear entry, and the saved file is 20
    // bytes.
    EXPECT_EQ(f.read("SBPlayer.dat").size(), 20);
}

TEST_F(SportsBoxWindow, ImportAddsEachMemberOnceAndByExactName)
{
    f.member("Ann", 3);
    f.member("Bob", 4);
    // "ann" differs from "Ann" only by capitals, and both are imported as separate entries.
    f.member("ann", 5);
    frmSportsBox w(f.s, nullptr, &random);
    platform::QueueInputAnswer("Bob");
    w.cmdAdd->click();
    // Qt::UserRole holds the entry's id. Keeping it shows the hand-added Bob is not replaced by
    // the member Bob with id 4.
    const int handAdded = w.lstPlayer->item(rowOf(w.lstPlayer, "Bob"))->data(Qt::UserRole).toInt();
    w.cmdImport->click();
    // A second import adds nothing, because every member's exact name is already listed. Importing
    // does not mark the box as changed.
    w.cmdImport->click();
    EXPECT_EQ(w.lstPlayer->count(), 4);   // clear, Ann, ann, the hand-added Bob
    EXPECT_EQ(w.lstPlayer->item(rowOf(w.lstPlayer, "Bob"))->data(Qt::UserRole).toInt(), handAdded);
    EXPECT_NE(handAdded, 4);
    EXPECT_FALSE(w.Box.BoxChanged);
}

TEST_F(SportsBoxWindow, SwitchingWeeksKeepsTheEdgesOfTheWeekLeft)
{
    // Week 4's game is 10 to 3. That is row 3, column 0 on natural edges, which makes square 30.
    f.game(4, 1, 2, 10, 3);
    frmSportsBox w(f.s, nullptr, &random);
    platform::QueueInputAnswer("9");
    w.EditTopDigit(0);
    // The combo index is the week minus 1. Changing it moves f.s.CurrentWeek and shows week 4's
    // own edges.
    w.cboWeek->setCurrentIndex(3);
    EXPECT_EQ(f.s.CurrentWeek, 4);
    EXPECT_EQ(w.lblTop[0]->text(), "0");
    EXPECT_EQ(w.Box.WinningSquare, 30);
    w.cboWeek->setCurrentIndex(2);
    // Going back to week 3 brings back the top edge edited before the switch, so each week keeps
    // its own digits.
    EXPECT_EQ(w.lblTop[0]->text(), "9");
    EXPECT_EQ(w.Box.Top, "9123456789");
}

TEST_F(SportsBoxWindow, ClosingAsksAboutChangesAndOkSaves)
{
    f.game(3, 1, 2, 24, 17);
    {
        frmSportsBox w(f.s, nullptr, &random);
        addPlayers(w, 1);
        w.lstPlayer->setCurrentRow(1);
        // The drop marks the box as changed, and that is what makes closing ask first.
        w.DropOnSquare(74);
        w.show();
        platform::ClearShownDialogs();
        platform::QueueMsgBoxAnswer(platform::Cancel);
        // Answering Cancel to "Cancel SportsBox Entries" keeps the window open. Answering No
        // closes it without saving.
        w.cmdCancel->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(lastTitle(), "Cancel SportsBox Entries");
        platform::QueueMsgBoxAnswer(platform::No);
        w.cmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    }
    // No grid file with any content is left after the No answer.
    EXPECT_FALSE(QFile(BoxGridFilePath()).size() > 0);
    {
        frmSportsBox w(f.s, nullptr, &random);
        addPlayers(w, 1);
        w.lstPlayer->setCurrentRow(1);
        w.DropOnSquare(74);
        // Game index 0 is game 1, and it is written as "1" under Week3 when OK saves.
        w.cboGame->setCurrentIndex(0);
        w.cmdOK->click();
    }
    EXPECT_EQ(f.read(kBoxGridFileName).size(), 44000);
    EXPECT_EQ(platform::GetPrivateProfileString("GameNumber", "Week3", "", 8, f.s.IniPath), "1");
    // Top21 is written with the natural digits even though week 21 was never touched.
    EXPECT_EQ(platform::GetPrivateProfileString("Digits", "Top21", "", 13, f.s.IniPath), "0123456789");
    BoxGrid grid{};
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    // The grid's first index is the week slot, so week 3 is [2]. The drop onto square 74 is saved
    // there.
    EXPECT_FALSE(grid[2][74].empty());
}

TEST_F(SportsBoxWindow, LoadedHiddenItAsksNothingAndKeepsTheWeek)
{
    // The ini's Top3 value becomes week 3's top edge.
    platform::WritePrivateProfileString("Digits", "Top3", "3071592846", f.s.IniPath);
    {
        frmSportsBox w(f.s, nullptr, &random);
        EXPECT_EQ(w.Box.Top, "3071592846");
    }
    // A window that is built and destroyed without being shown asks nothing and saves no game
    // number. It also leaves CurrentWeek as it was.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(f.s.CurrentWeek, 3);
    EXPECT_EQ(platform::GetPrivateProfileString("GameNumber", "Week3", "(none)", 8, f.s.IniPath), "(none)");
}

TEST_F(SportsBoxWindow, AFileThatCannotBeWrittenIsNamedAndTheWindowStays)
{
    // A folder named SportBox.Dat stands where the grid file must be written.
    ASSERT_TRUE(QDir(f.folder.dir.path()).mkdir("SportBox.Dat"));   // in the way of the grid file
    frmSportsBox w(f.s, nullptr, &random);
    platform::ClearShownDialogs();
    addPlayers(w, 1);
    w.lstPlayer->setCurrentRow(1);
    w.DropOnSquare(5);
    w.show();
    w.cmdOK->click();
    EXPECT_TRUE(w.isVisible());
    // The failed save names the file in its message and leaves the window open. The changed flag
    // and the drop are kept.
    EXPECT_TRUE(lastPrompt().contains("SportBox.Dat")) << lastPrompt().toStdString();
    EXPECT_TRUE(w.Box.BoxChanged);
    EXPECT_EQ(w.Box.Shown()[5].PlayerName.trimmed(), "Player 1");
    platform::QueueMsgBoxAnswer(platform::No);
    // The No answer closes the window without another save.
    w.cmdCancel->click();
}

} // namespace

} // namespace sports_box_window_test_unit
