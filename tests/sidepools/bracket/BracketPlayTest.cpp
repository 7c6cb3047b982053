// The bracket window: setting a bracket up, moving it on week by week, ties,
// and the page each Create / Update writes.
#include "BracketFixture.h"
#include "core/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "sidepools/bracket/BracketPage.h"
#include "sidepools/bracket/newbracket.h"
#include "support/DamagedRecordFile.h"
#include "support/FileBytes.h"
#include "support/GoldenFile.h"
#include "support/HandWrittenTexts.h"
#include "support/ScreenFit.h"
#include "support/TestProgramFolder.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace bracket_play_test_unit {

namespace {

QByteArray readFile(const QString& path) { return FileBytes(path); }

// Fails first on empty bytes, so a page that was never written reports its name instead of a
// golden mismatch.
void expectGolden(const QByteArray& actual, const QString& name)
{
    ASSERT_FALSE(actual.isEmpty()) << name.toStdString();
    ExpectGoldenBytes(actual, QStringLiteral("sidepools/bracket/") + name);
}

// pool is declared before the reference s into it, so s binds to a constructed object.
class BracketPlay : public ::testing::Test {
protected:
    TestProgramFolder folder;
    BracketPool pool;
    AppState& s = pool.s;

    void SetUp() override
    {
        folder.prepare(s);
        // Pages are written into Webpages, so the folder must exist before any Create / Update.
        QDir(folder.dir.path()).mkdir(QStringLiteral("Webpages"));
        // The angle brackets show whether the pool title is escaped on the page.
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.PoolPageTitleColor = QStringLiteral("#000080");
    }

    std::unique_ptr<newbracket> open()
    {
        // The dialog record is cleared as each window opens, so messages() holds only what that
        // window showed.
        platform::ClearShownDialogs();
        return std::make_unique<newbracket>(s);
    }
    static void choose(newbracket& w, int n)
    {
        // Setting the edit text and calling the handler directly acts like a size typed in, not
        // one picked from the list.
        w.cbplayers->setEditText(QString::number(n));
        w.cbplayers_Click();
    }
    // Fills round 1 top to bottom in the order given, then the start week.
    static void fill(newbracket& w, const QStringList& roundOne, int start)
    {
        for (int i = 0; i < roundOne.size(); ++i)
            w.Combo[0][i]->setEditText(roundOne[i]);
        w.cbstart->setEditText(QString::number(start));
    }
    QStringList messages() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            out << d.prompt;
        return out;
    }
    // The page name comes from BracketPageName, for example bracket2.htm for 2 players.
    QByteArray page(int n) const { return readFile(folder.path("Webpages/" + BracketPageName(n))); }
    QByteArray bracketFile(int n) const { return readFile(folder.path(BracketFileName(n))); }
};

TEST_F(BracketPlay, TwoPlayersGetAChampionOnceTheStartWeekIsScored)
{
    auto w = open();
    choose(*w, 2);
    fill(*w, {"Ann", "Bob"}, 1);
    w->cmdcreatebracket_Click();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(w->Combo7->currentText(), "Ann");   // position 1 beats 4
    // Each round 1 box is saved with its own record, and round 2 already holds Ann because week 1
    // is scored.
    EXPECT_EQ(bracketFile(2), QByteArray("1,1,\"Ann\",1\r\n1,1,\"Bob\",2\r\n2,1,\"Ann\",450\r\n"));
    // Round 1 shows the week's record after the name; the champion box shows the name alone with
    // its own ID.
    EXPECT_TRUE(page(2).contains("player1: { name:\"Ann (3-2)\", ID:1 },"));
    EXPECT_TRUE(page(2).contains("player1: { name:\"Ann\", ID:700 },"));
    // A Create / Update opens the written page exactly once.
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(platform::ShellOpens().first(), folder.path("Webpages/bracket2.htm"));
    // Create also writes bracketwinner.dat, ranked so that Sam's record comes first.
    EXPECT_TRUE(readFile(folder.path("bracketwinner.dat")).startsWith("1,0,\"Sam"));
}

TEST_F(BracketPlay, FourPlayersRoundByRoundAndReloadShowsTheChampion)
{
    {
        auto w = open();
        choose(*w, 4);
        fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 1);
        w->Title->setText("Fall <Classic>");
        w->cmdcreatebracket_Click();
        // Week 1 decides round 1, so round 2 is filled, while the final stays on its placeholder
        // until week 2 is scored.
        EXPECT_EQ(w->Combo[1][0]->currentText(), "Ann");
        EXPECT_EQ(w->Combo[1][1]->currentText(), "Cal");
        EXPECT_EQ(w->Combo7->currentText(), "Champion");
        expectGolden(page(4), "after-round-one-wins.htm");
    }
    // Week 2 scored: Ann wins her game, Cal loses his.
    pool.game(2, 0, 1, 2, 10, 3);
    pool.picks(0, {{{0, 1, 1}}}, 0, 2);
    pool.picks(2, {{{0, 2, 1}}}, 0, 2);
    // Raising the current week to 2 lets the final count week 2.
    s.CurrentWeek = 2;
    s.WeeklySortOrder = "Points";
    {
        auto w = open();
        choose(*w, 4);
        // Reload restores the start week, the title and the round 2 names from the saved files.
        w->Command3_Click();
        EXPECT_EQ(w->cbstart->currentText(), "1");
        EXPECT_EQ(w->Title->text(), "Fall <Classic>");
        EXPECT_EQ(w->Combo[1][1]->currentText(), "Cal");
        w->cmdcreatebracket_Click();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(w->Combo7->currentText(), "Ann");
        expectGolden(page(4), "after-final-points.htm");
    }
    // A third window, reloaded, must show the champion saved by the second one.
    auto w = open();
    choose(*w, 4);
    w->Command3_Click();
    EXPECT_EQ(w->Combo7->currentText(), "Ann");
    EXPECT_EQ(w->Combo[0][3]->currentText(), "Dee");
    // The final is the third round for 4 players, so its record starts with 3.
    EXPECT_TRUE(bracketFile(4).endsWith("3,1,\"Ann\",450\r\n"));
}

TEST_F(BracketPlay, ATieInTheFinalIsMarkedAndSettledTheWeekAfter)
{
    {
        auto w = open();
        choose(*w, 2);
        fill(*w, {"Ann", "Fay"}, 1);   // both first in week 1
        w->cmdcreatebracket_Click();
        // The champion box and both finalists in round 1 are marked magenta.
        EXPECT_EQ(w->Combo7->currentText(), "** Tied **");
        EXPECT_TRUE(w->IsMagenta(7, 1));
        EXPECT_TRUE(w->IsMagenta(1, 1));
        EXPECT_TRUE(w->IsMagenta(1, 2));
        // Both tied names are named in one message.
        EXPECT_EQ(messages(), QStringList{"** Tied game ** - Ann/Fay\nYou must decide who advances"});
        // The tie marker is saved, so a reload shows it again.
        EXPECT_TRUE(bracketFile(2).endsWith("2,1,\"** Tied **\",450\r\n"));
    }
    s.CurrentWeek = 2;   // week 2 has a game to come
    auto w = open();
    choose(*w, 2);
    w->Command3_Click();
    EXPECT_EQ(w->Combo7->currentText(), "** Tied **");
    // Typing a name over the tie marker is how the user decides who advances.
    w->Combo7->setEditText("Fay");
    w->cmdcreatebracket_Click();
    // The message comes because week 2 is not scored, yet the typed champion is still saved and
    // written.
    EXPECT_EQ(messages(), QStringList{"Games still in progress - not all scores entered"});
    EXPECT_TRUE(bracketFile(2).endsWith("2,1,\"Fay\",450\r\n"));
    EXPECT_TRUE(page(2).contains("player1: { name:\"Fay\", ID:700 },"));
    // The standings header names the current week.
    EXPECT_TRUE(page(2).contains("Bracket Standings:   Week 2"));
}

TEST_F(BracketPlay, TheStartWeekWithoutAScoreNeitherAsksNorAdvances)
{
    s.CurrentWeek = 2;
    auto w = open();
    choose(*w, 2);
    fill(*w, {"Ann", "Bob"}, 2);
    w->cmdcreatebracket_Click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w->Combo7->currentText(), "Champion");
    // An unscored round 1 shows names without a record and nothing advances.
    EXPECT_TRUE(page(2).contains("player1: { name:\"Ann\", ID:1 },"));
}

TEST_F(BracketPlay, AWeekWithoutGamesCountsAsScoredAndAdvances)
{
    // Week 5 has no game; Ann and Cal picked anyway, Ann with the smaller error.
    pool.picks(0, {{{0, 1, 1}}}, 0, 5);
    pool.picks(2, {{{0, 1, 1}}}, 10, 5);
    s.CurrentWeek = 5;
    auto w = open();
    choose(*w, 4);
    fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 4);
    // With start week 4, round 1 is week 4 and round 2 is week 5, so round 2 is filled in by hand.
    w->Combo[1][0]->setEditText("Ann");
    w->Combo[1][1]->setEditText("Cal");
    w->cmdcreatebracket_Click();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(w->Combo7->currentText(), "Ann");
}

// The smaller position wins and 0 means no position: 0 against 7 gives the second, 3 against 0 the
// first, 2 against 5 the first, and 0-0 or 2-2 is a tie.
TEST_F(BracketPlay, APlayerWithoutAPositionLosesAndTwoWithoutOneTie)
{
    EXPECT_EQ(BracketMatchWinner(0, 7), 2);
    EXPECT_EQ(BracketMatchWinner(3, 0), 1);
    EXPECT_EQ(BracketMatchWinner(0, 0), 0);
    EXPECT_EQ(BracketMatchWinner(2, 2), 0);
    EXPECT_EQ(BracketMatchWinner(2, 5), 1);
    // Sam (season pool only) stands first in week 1 with position 0: Bob beats him.
    auto w = open();
    choose(*w, 2);
    fill(*w, {"Sam", "Bob"}, 1);
    w->cmdcreatebracket_Click();
    // Sam stands first but has position 0, so Bob wins.
    EXPECT_EQ(w->Combo7->currentText(), "Bob");
}

TEST_F(BracketPlay, ReloadAndLoadPlayersSayWhatIsMissing)
{
    auto w = open();
    w->Command3_Click();
    choose(*w, 8);
    w->Command3_Click();
    w->cmdloadplayers_Click();
    // One message for each missing step, in the order they were clicked.
    EXPECT_EQ(messages(), (QStringList{"You need to specify # of players then click reload bracket",
                                       "you are trying to load a bracket you haven't created yet",
                                       " You haven't imported players yet"}));
    platform::ClearShownDialogs();
    QFile::copy(QB_FIXTURES_DIR "/sidepools/bracket/bracketplayers.dat", folder.path("bracketplayers.dat"));
    w->cmdloadplayers_Click();
    // Once the player file exists, the start week is the next thing checked.
    EXPECT_EQ(messages(), QStringList{" You need to set the starting Week number"});
    w->cbstart->setEditText("3");
    w->cmdloadplayers_Click();
    // Imported names fill round 1 in file order, including non-ASCII ones.
    EXPECT_EQ(w->Combo[0][3]->currentText(), QString::fromUtf8("Dée Dupré"));
    EXPECT_EQ(w->Combo[0][4]->currentText(), "Eve");
    // Boxes past the last imported name stay empty.
    EXPECT_TRUE(w->Combo[0][5]->currentText().isEmpty());   // fewer names than players
    EXPECT_TRUE(w->Combo[0][7]->currentText().isEmpty());
    // Round 2 is reset to its placeholder names.
    EXPECT_EQ(w->Combo[1][0]->currentText(), "Winner Round 1");
}

TEST_F(BracketPlay, ATextThatIsNoPlayerOfTheBracketIsRefusedAndNothingWritten)
{
    auto w = open();
    choose(*w, 8);
    fill(*w, {"Ann", "Bob", "Cal", "Dee", "Eve", "Fay", "Sam", "Zoe"}, 3);
    // Combo[2] is the third round column, which the message names as Round 3.
    w->Combo[2][1]->setEditText("Zed");   // a member picked from a list, not a player here
    w->cmdcreatebracket_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains("Round 3"));
    EXPECT_TRUE(messages().first().contains("\"Zed\""));
    EXPECT_FALSE(QFile::exists(folder.path("bracket8.dat")));
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/bracket8.htm")));
    // The refusal comes before any write: no bracket file, no page and no Start key in the ini
    // file.
    EXPECT_TRUE(platform::GetPrivateProfileString("Bracket8", "Start", "", 20, s.IniPath).isEmpty());
}

TEST_F(BracketPlay, TypedSizesAndWeeksOutsideTheListsAreRefused)
{
    auto w = open();
    w->cbplayers->setEditText("65");
    w->cbplayers_Click();
    w->cbplayers->setEditText("8");
    w->cbplayers_Click();
    w->cbstart->setEditText("22");
    w->cmdcreatebracket_Click();
    // Both the size 65 and the week 22 are refused, each in its own message, and the later valid
    // size 8 does not hide the week error.
    EXPECT_EQ(messages(), (QStringList{"Choose a number of players from 2 to 64.", "Choose a start week from 1 to 21."}));
    EXPECT_FALSE(QFile::exists(folder.path("bracket8.dat")));
}

TEST_F(BracketPlay, ANewBracketBeforeItsStartWeekWritesItsFilesAndAnUnadvancedPage)
{
    auto w = open();
    choose(*w, 4);
    fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 3);
    w->Title->setText("Fall <Classic> & \"more\"");
    w->Textrules->setPlainText("Smaller position wins.\nTies: <you> decide.");
    w->cmdcreatebracket_Click();
    EXPECT_TRUE(messages().isEmpty());
    expectGolden(page(4), "new-four-before-start.htm");
    // Line ends are saved as CR LF, with one after the last line.
    EXPECT_EQ(readFile(folder.path("4rules.txt")), QByteArray("Smaller position wins.\r\nTies: <you> decide.\r\n"));
    // The title is stored in the ini file as typed, markup and quotes included.
    EXPECT_EQ(platform::GetPrivateProfileString("bracket4", "Title", "", 50, s.IniPath), "Fall <Classic> & \"more\"");
    // A second Create / Update keeps the previous file as the backup.
    w->cmdcreatebracket_Click();
    // Nothing changed between the two writes, so the backup equals the current file.
    EXPECT_EQ(readFile(folder.path("bkBracket4.dat")), bracketFile(4));
}

// Rules typed over several lines are kept with CR LF line ends: Reload brings
// them back as typed, so every Create / Update after it writes the same file
// and the same page.
TEST_F(BracketPlay, TypedRulesComeBackAsTypedAndAreWrittenAgainUnchanged)
{
    const QString typed = "Smaller position wins.\nTies: the Host decides!\n\nEntry $5 (no refunds).";
    // Each \n becomes CR LF, the blank line is kept, and a final CR LF is added.
    const QByteArray bytes = "Smaller position wins.\r\nTies: the Host decides!\r\n\r\nEntry $5 (no refunds).\r\n";
    QByteArray firstPage;
    {
        auto w = open();
        choose(*w, 4);
        fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 3);
        w->Textrules->setFocus();
        // Typed key by key, so the text reaches the box the way a user's typing would.
        TypeText(w->Textrules, typed);
        ASSERT_EQ(w->Textrules->toPlainText(), typed);
        w->cmdcreatebracket_Click();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(readFile(folder.path("4rules.txt")), bytes);
        firstPage = page(4);
        // Three reload and update cycles in a row must each leave the file and the page byte for
        // byte as the first write left them.
        for (int round = 1; round <= 3; ++round) {
            w->Command3_Click();
            EXPECT_EQ(w->Textrules->toPlainText(), typed) << round;
            w->cmdcreatebracket_Click();
            EXPECT_EQ(readFile(folder.path("4rules.txt")), bytes) << round;
            EXPECT_EQ(page(4), firstPage) << round;
        }
    }
    // A window opened afresh reads the same text.
    auto w = open();
    choose(*w, 4);
    w->Command3_Click();
    EXPECT_EQ(w->Textrules->toPlainText(), typed);
    w->cmdcreatebracket_Click();
    EXPECT_EQ(readFile(folder.path("4rules.txt")), bytes);
    EXPECT_EQ(page(4), firstPage);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// A rules file written by hand (LF ends, no final line end, no-break spaces)
// reloaded and written again unchanged gets the program's line ends, gains no
// line and keeps every character; only a file with no line end at all after
// its last line is told as cut.
class HandWrittenRules : public BracketPlay, public ::testing::WithParamInterface<HandWrittenText> {};
TEST_P(HandWrittenRules, ReloadedAndWrittenUnchanged)
{
    {
        auto w = open();
        choose(*w, 4);
        fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 3);
        w->cmdcreatebracket_Click();
    }
    // The bracket is created first so the reload finds its files, then the rules file is
    // overwritten with the hand-written bytes.
    ASSERT_TRUE(PutFileBytes(folder.path("4rules.txt"), GetParam().file));
    // The second round checks that the rewritten file stays the same and that a cut file is
    // reported only the first time.
    for (int round = 1; round <= 2; ++round) {
        auto w = open();
        choose(*w, 4);
        w->Command3_Click();
        w->cmdcreatebracket_Click();
        EXPECT_EQ(readFile(folder.path("4rules.txt")), GetParam().saved) << "after reload and update " << round;
        if (GetParam().cut && round == 1) {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].startsWith("\"4rules.txt\": its text is cut off")) << messages()[0].toStdString();
        } else {
            EXPECT_TRUE(messages().isEmpty()) << round << ": " << messages().join('|').toStdString();
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Bracket, HandWrittenRules, ::testing::ValuesIn(kHandWrittenTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BracketPlay, ACutBracketFileIsToldOnReloadAndKeptAsideBeforeTheNextUpdate)
{
    {
        auto w = open();
        choose(*w, 4);
        fill(*w, {"Ann", "Bob", "Cal", "Dee"}, 3);
        w->cmdcreatebracket_Click();
    }
    // The complete file as first written, kept to compare with what is left after the cut.
    const QByteArray sound = bracketFile(4);
    ASSERT_TRUE(sound.endsWith("5,1,\"Champion\",450\r\n")) << sound.toStdString();
    // Cut inside the champion's code, which would read as 45.
    const QByteArray cut = sound.left(sound.size() - 3);
    ASSERT_TRUE(PutFileBytes(folder.path("bracket4.dat"), cut));

    auto w = open();
    choose(*w, 4);
    w->Command3_Click();
    // Only one dialog appears, naming the damaged file.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Damaged Data Files");
    EXPECT_TRUE(messages()[0].startsWith("\"bracket4.dat\": its last record is cut off")) << messages()[0].toStdString();
    EXPECT_EQ(w->Combo[0][3]->currentText(), "Dee");
    EXPECT_TRUE(w->Combo7->currentText().isEmpty());   // the cut record is left out

    w->cmdcreatebracket_Click();
    EXPECT_EQ(messages().size(), 1);   // said once
    // The cut bytes must be found kept aside in a copy before the file is rewritten.
    ExpectDamagedCopy(folder.path("bracket4.dat"), cut, true);
    // Every whole record is written again.
    EXPECT_EQ(bracketFile(4), sound.left(sound.lastIndexOf("5,1,\"Champion\"")));
}

TEST_F(BracketPlay, HintAndTheMenuEntry)
{
    auto w = open();
    w->cmdHint_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs().first().title, "Some Helpful Hints");
    // The hint text uses CR LF line ends.
    EXPECT_TRUE(platform::ShownDialogs().first().prompt.startsWith("Entering Players:\r\nSet the number"));
    EXPECT_EQ(w->windowTitle(), "Vask Bracket Pool");
    // One combo per box over seven columns: 64+32+16+8+4+2+1 = 127.
    EXPECT_EQ(w->findChildren<QComboBox*>(QRegularExpression("^Combo[1-7]\\(")).size(), 127);
    // Round 3 boxes offer the round 2 winner placeholder in their list.
    EXPECT_NE(w->findChild<QComboBox*>("Combo3(16)")->findText("Winner Round 2"), -1);
}

TEST_F(BracketPlay, FitsASmallScreenAndScrollsToTheChampion)
{
    auto w = open();
    w->show();
    QApplication::processEvents();
    // An empty fault text means the window fits the screen.
    EXPECT_EQ(ScreenFitFault(w.get()), QString());
    // The rules box stands whole in the window; the round columns scroll
    // sideways until the Champion box shows.
    const QRect rules(w->Textrules->mapTo(w.get(), QPoint(0, 0)), w->Textrules->size());
    EXPECT_TRUE(w->rect().contains(rules)) << rules.right() << " " << w->width();
    auto* scroll = w->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QApplication::processEvents();   // the columns laid out in the scrolled area
    // Scrolled fully right, the champion box must lie inside the viewport.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect champion(w->Combo7->mapTo(scroll->viewport(), QPoint(0, 0)), w->Combo7->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(champion))
        << champion.x() << "+" << champion.width() << " in " << scroll->viewport()->width();
    // The scroll area itself stays inside the window.
    EXPECT_TRUE(w->rect().contains(QRect(scroll->mapTo(w.get(), QPoint(0, 0)), scroll->size())));
}

} // namespace

} // namespace bracket_play_test_unit
