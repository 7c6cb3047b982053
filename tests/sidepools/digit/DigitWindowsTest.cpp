// The digit pool's players dialog and tally window, their outputs and menu
// commands, in a temporary program folder.
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/ReportOutput.h"
#include "core/WindowRegistry.h"
#include "sidepools/digit/DigitFixture.h"
#include "sidepools/digit/DigitOutputs.h"
#include "sidepools/digit/frmDPlayer.h"
#include "sidepools/digit/frmDPool.h"
#include "platform/UserSettings.h"
#include "support/OneByOneSorted.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// Declared here so the last test can call it and then check the menu openers it registers.
void RegisterDigitWindows();

namespace digit_windows_test_unit {

using namespace digit_fixture;

namespace {

// Each test gets its own program folder with TxtFiles and Webpages subfolders, the shipped team
// names, the pool title "Office Pool" and three players. Queued output answers are cleared both
// before and after the test. TearDown also resets the printer maker, so a recording printer
// installed by one test cannot reach the next.
class DigitWindows : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        QDir(folder.dir.path()).mkdir(QStringLiteral("TxtFiles"));
        QDir(folder.dir.path()).mkdir(QStringLiteral("Webpages"));
        // Assigns only the TeamNameTables part of the AppState and leaves the rest of the state as
        // prepare set it.
        static_cast<TeamNameTables&>(s) = ShippedTeams();
        s.PoolTitle = QStringLiteral("Office Pool");
        s.PlayerCount = 3;
        s.RegularPoolCount = 5;
    }
    void TearDown() override
    {
        ClearQueuedOutputAnswers();
        platform::SetPrinterPrintoutMaker({});
    }

    // digit.dat is written as the plain concatenation of packed records, with no header. The
    // ASSERT inside this void helper only returns from the helper, not from the test.
    void writePlayers(const QVector<DigitPlayerRecord>& players)
    {
        QByteArray bytes;
        for (const DigitPlayerRecord& p : players)
            bytes += PackDigitPlayer(p);
        QFile f(folder.path(QStringLiteral("digit.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes(const QString& name) const
    {
        QFile f(folder.path(name));
        // A missing or unreadable file reads as an empty array, so byte comparisons still work
        // after a file has been removed.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList listed(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Chooses the team by the number stored as item data, not by its row, so the tests do not
    // depend on the order of the combo box.
    static void selectTeam(frmDPlayer& d, int team) { d.Combo1->setCurrentIndex(d.Combo1->findData(team)); }
    // Follows the user's own steps: Add enables the name box, then a name and a team are entered
    // and Update commits the entry.
    static void add(frmDPlayer& d, const QString& name, int team)
    {
        d.cmdAdd->click();
        d.TxtAddPl->setText(name);
        selectTeam(d, team);
        d.cmdUpdate->click();
    }
    // Gives each dialog shown since the last clear as "title: prompt", in the order they were
    // shown.
    static QStringList prompts()
    {
        QStringList out;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            out << d.title + QStringLiteral(": ") + d.prompt;
        return out;
    }
};

// ---------------------------------------------------------------------------
// Players dialog

TEST_F(DigitWindows, PlayersOpenOnAMissingFileEmptyAndCreateIt)
{
    // Opening with no digit.dat creates the file and leaves the dialog in "Null" mode with editing
    // disabled. The team box lists 32 teams from Arizona to Washington, and names are limited to
    // 17 characters.
    frmDPlayer d(s);
    EXPECT_EQ(d.lstPlayer->count(), 0);
    EXPECT_EQ(d.lblNum->text(), QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo::exists(folder.path(QStringLiteral("digit.dat"))));
    EXPECT_EQ(d.Mode(), QStringLiteral("Null"));
    EXPECT_FALSE(d.cmdUpdate->isEnabled());
    EXPECT_FALSE(d.cmdEdit->isEnabled());
    EXPECT_FALSE(d.cmdRemove->isEnabled());
    EXPECT_FALSE(d.TxtAddPl->isEnabled());
    ASSERT_EQ(d.Combo1->count(), 32);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Arizona"));
    EXPECT_EQ(d.Combo1->itemText(31), QStringLiteral("Washington"));
    EXPECT_EQ(d.TxtAddPl->maxLength(), 17);
}

// Each record is 24 bytes: 18 name bytes padded with spaces, one team byte, then five zero bytes.
// Two players therefore take 48 bytes, and the second record starts at offset 24. Update stays
// disabled while the name box is empty. In the list, the name sits in a 20-column field before the
// team name.
TEST_F(DigitWindows, AddedPlayerIsSavedAsATwentyFourByteRecord)
{
    frmDPlayer d(s);
    d.cmdAdd->click();
    EXPECT_EQ(d.Mode(), QStringLiteral("Add"));
    EXPECT_TRUE(d.TxtAddPl->isEnabled());
    d.TxtAddPl->setText(QStringLiteral("Alice"));
    EXPECT_TRUE(d.cmdUpdate->isEnabled());
    d.TxtAddPl->clear();
    EXPECT_FALSE(d.cmdUpdate->isEnabled());
    d.TxtAddPl->setText(QStringLiteral("Alice"));
    selectTeam(d, Denver);
    d.cmdUpdate->click();
    EXPECT_EQ(listed(d.lstPlayer), QStringList{QStringLiteral("Alice               Denver")});
    EXPECT_EQ(d.lblNum->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.TxtAddPl->text().isEmpty());
    EXPECT_TRUE(d.PlayersEdited());

    // A name of 17 characters is kept whole.
    add(d, QStringLiteral("Bartholomew Quinn"), Arizona);
    d.cmdOK->click();
    // OK must leave no Temp.dat behind in the program folder.
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("Temp.dat"))));
    const QByteArray bytes = fileBytes(QStringLiteral("digit.dat"));
    ASSERT_EQ(bytes.size(), 48);
    EXPECT_EQ(bytes.left(18), QByteArray("Alice             "));
    EXPECT_EQ(quint8(bytes[18]), Denver);
    EXPECT_EQ(bytes.mid(19, 5), QByteArray(5, '\0'));
    EXPECT_EQ(bytes.mid(24, 18), QByteArray("Bartholomew Quinn "));
    EXPECT_EQ(quint8(bytes[42]), Arizona);
}

// Identical entries are both kept. An edited entry is taken out and put back at its sorted place,
// so renaming Zoe to Abe moves her to the top. The file is then saved in list order.
TEST_F(DigitWindows, EqualEntriesAreAllowedAndAnEditMovesToItsNewPlace)
{
    writePlayers({Player(QStringLiteral("Zoe"), 1), Player(QStringLiteral("Bob"), Miami)});
    frmDPlayer d(s);
    // The signup import's team 1 is Arizona; the list stands sorted.
    EXPECT_EQ(listed(d.lstPlayer), (QStringList{QStringLiteral("Bob                 Miami"),
                                                QStringLiteral("Zoe                 Arizona")}));
    add(d, QStringLiteral("Bob"), Miami);
    EXPECT_EQ(d.lstPlayer->count(), 3);
    EXPECT_EQ(d.lstPlayer->item(1)->text(), QStringLiteral("Bob                 Miami"));

    // Row 2 is Zoe because the list is sorted, with the two Bobs above her.
    d.lstPlayer->setCurrentRow(2);   // Zoe
    EXPECT_TRUE(d.cmdEdit->isEnabled());
    d.cmdEdit->click();
    EXPECT_EQ(d.Mode(), QStringLiteral("Edit"));
    EXPECT_EQ(d.TxtAddPl->text(), QStringLiteral("Zoe"));
    EXPECT_EQ(d.Combo1->currentData().toInt(), Arizona);
    d.TxtAddPl->setText(QStringLiteral("Abe"));
    selectTeam(d, Seattle);
    d.cmdUpdate->click();
    EXPECT_EQ(listed(d.lstPlayer), (QStringList{QStringLiteral("Abe                 Seattle"),
                                                QStringLiteral("Bob                 Miami"),
                                                QStringLiteral("Bob                 Miami")}));
    EXPECT_FALSE(d.TxtAddPl->isEnabled());
    EXPECT_FALSE(d.cmdEdit->isEnabled());

    d.cmdOK->click();
    QVector<DigitPlayerRecord> saved;
    ASSERT_TRUE(ReadDigitPlayerFile(folder.dir.path(), saved).ok);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0], Player(QStringLiteral("Abe"), Seattle));
    EXPECT_EQ(saved[1], saved[2]);
}

// The displayed order must equal what inserting the file's entries one at a time into a sorted
// list would give. Entries that differ only by capitals therefore keep the order they have in the
// file instead of being reordered among themselves.
TEST_F(DigitWindows, PlayersOpenInTheOrderAddingThemOneByOneGives)
{
    QVector<DigitPlayerRecord> players;
    QStringList texts;
    for (const QString& name : TextsWithTiesInCapitals()) {
        players << Player(name, Denver);
        texts << DigitPlayerEntryText(name, Denver, s);
    }
    writePlayers(players);
    frmDPlayer d(s);
    EXPECT_EQ(listed(d.lstPlayer), OneByOneSorted(texts));
    QStringList names;
    // The name is taken from the fixed-width name field of each entry and trimmed, leaving the
    // team name out.
    for (const QString& entry : listed(d.lstPlayer))
        names << entry.left(kDigitEntryNameWidth).trimmed();
    // Equal but for capitals: in the file's order.
    EXPECT_EQ(names, (QStringList{"Al", "al", "Amy", "amy", "AMY", "aMy", "bob", "Bob", "BOB", "carl", "zoe", "zOE"}));
}

// The delete question has No as its default button. Answering No keeps both players and disables
// Remove. The inner scope destroys the first dialog before the file is compared, so any write on
// closing would be caught.
TEST_F(DigitWindows, DeleteAndCancelAskBeforeAnythingIsLost)
{
    writePlayers({Player(QStringLiteral("Amy"), Chicago), Player(QStringLiteral("Bob"), Miami)});
    const QByteArray before = fileBytes(QStringLiteral("digit.dat"));
    {
        frmDPlayer d(s);
        d.show();
        d.lstPlayer->setCurrentRow(0);
        platform::ClearShownDialogs();
        platform::QueueMsgBoxAnswer(platform::No);
        d.cmdRemove->click();
        EXPECT_EQ(prompts(), QStringList{QStringLiteral("Delete Player: Are you sure you want to delete Amy .\r"
                                                        "No record of the player will remain in Digit Pool !")});
        EXPECT_EQ(platform::ShownDialogs().first().style & platform::DefaultButton2, platform::DefaultButton2);
        EXPECT_EQ(d.lstPlayer->count(), 2);
        EXPECT_FALSE(d.cmdRemove->isEnabled());
        // Nothing changed: Cancel closes without a question or a write.
        platform::ClearShownDialogs();
        d.cmdCancel->click();
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(fileBytes(QStringLiteral("digit.dat")), before);

    frmDPlayer d(s);
    d.show();
    d.lstPlayer->setCurrentRow(0);
    // Yes removes Amy. This counts as an edit, so Cancel now asks whether to save the change.
    platform::QueueMsgBoxAnswer(platform::Yes);
    d.cmdRemove->click();
    EXPECT_EQ(d.lblNum->text(), QStringLiteral("1"));
    // Cancel, then No: the dialog stays, then closes without writing.
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Cancel);
    d.cmdCancel->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Cancel Player Editing: The Players File has been changed.\r\n"
                                                    "Would you like to save these changes?")});
    platform::QueueMsgBoxAnswer(platform::No);
    d.cmdCancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(fileBytes(QStringLiteral("digit.dat")), before);

    // Yes saves as OK does.
    frmDPlayer again(s);
    again.show();
    again.lstPlayer->setCurrentRow(1);
    platform::QueueMsgBoxAnswer(platform::Yes);
    again.cmdRemove->click();
    platform::QueueMsgBoxAnswer(platform::Yes);
    again.cmdCancel->click();
    EXPECT_EQ(fileBytes(QStringLiteral("digit.dat")), PackDigitPlayer(Player(QStringLiteral("Amy"), Chicago)));
}

// A team byte of 200 is past the team table, so the entry shows the padded name with no team name
// after it.
TEST_F(DigitWindows, DamagedTeamByteShowsNoTeam)
{
    writePlayers({Player(QStringLiteral("Odd"), 200)});
    frmDPlayer d(s);
    EXPECT_EQ(listed(d.lstPlayer), QStringList{QStringLiteral("Odd                 ")});
}

// ---------------------------------------------------------------------------
// Tally window

class DigitPoolWindow : public DigitWindows {
protected:
    // Adds a Chicago–Washington game in each of weeks 1 to 10, with Chicago's score running from
    // 10 to 19 against a fixed 14. This sits on top of the Denver schedule. "Dot <b>" carries HTML
    // characters so the page output can be checked for escaping.
    void SetUp() override
    {
        DigitWindows::SetUp();
        DenverNineWeeks(s.Schedule);
        for (int w = 1; w <= 10; ++w)
            Game(s.Schedule, w, 2, Chicago, Washington, 10 + w - 1, 14);
        writePlayers({Player(QStringLiteral("Ann"), Denver), Player(QStringLiteral("Ben"), Atlanta),
                      Player(QStringLiteral("Cal"), Chicago), Player(QStringLiteral("Dot <b>"), Denver)});
        s.CurrentWeek = 12;
    }
    // Reads the file as Latin-1; a missing file gives an empty string.
    QString read(const QString& name) const { return QString::fromLatin1(fileBytes(name)); }
};

// The week box holds 21 weeks and opens at the current week, with name sorting off and the third
// view, both teams and players, selected. Chicago's scores from 10 to 19 end in every digit; its
// line heads the list and ends with "Bingo!". Each team line is followed by its players, indented
// one space and tagged with the team's short name.
TEST_F(DigitPoolWindow, OpensOnBothSortedHighToLowAtTheCurrentWeek)
{
    frmDPool w(s);
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(w.ckSort->isChecked());
    EXPECT_TRUE(w.OpShow[2]->isChecked());
    EXPECT_EQ(w.lblHeading->text(), DigitPoolHeading());
    const QStringList lines = listed(w.lstDigit);
    EXPECT_EQ(lines, w.ViewLines());
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chicago")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Bingo!")));
    EXPECT_EQ(lines[1], QStringLiteral(" Cal (Chi)"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Denver")));
    EXPECT_EQ(lines[4], QStringLiteral(" Ann (Den)"));
    EXPECT_EQ(lines[5], QStringLiteral(" Dot <b> (Den)"));
}

// Changing the week writes the new week back into s.CurrentWeek and relists. The players view puts
// Cal first, and the teams view lists all 32 teams.
TEST_F(DigitPoolWindow, WeekAndViewChoicesRecomputeAndRelist)
{
    frmDPool w(s);
    w.OpShow[1]->click();
    EXPECT_TRUE(listed(w.lstDigit)[0].startsWith(QStringLiteral("Cal (Chi)")));

    w.cboWeek->setCurrentIndex(0);
    EXPECT_EQ(s.CurrentWeek, 1);
    QStringList lines = listed(w.lstDigit);
    // Week 1 alone: Chicago 10, Denver 20, so one digit each; Atlanta none.
    // Equal counts keep the order the players had.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Cal (Chi) ")));
    // In week 1, Denver's 20 marks only the first column; the other nine columns show X and the
    // total at the end is 1.
    EXPECT_EQ(lines[1], QStringLiteral("Ann (Den)").leftJustified(25) + "1  X  X  X  X  X  X  X  X  X    1  ");
    EXPECT_EQ(lines[3], QStringLiteral("Ben (Atl)").leftJustified(25) + EmptyDigitRow());

    w.ckSort->click();   // name order
    lines = listed(w.lstDigit);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ann ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Ben ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Cal ")));

    w.OpShow[0]->click();
    lines = listed(w.lstDigit);
    EXPECT_EQ(lines.size(), 32);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Arizona")));
}

// One DeliverOutputs call handles both chosen outputs in turn: the text file's notice is answered
// with OK, and the page's question is answered with Yes. Every output flag is cleared afterwards.
// The Yes makes the page open through the shell exactly once. The text file follows the
// DigitTextFileLines layout joined with CRLF.
TEST_F(DigitPoolWindow, TextFileAndPageInOneAnswerComeInOrderWithTheirMessages)
{
    frmDPool w(s);
    platform::ClearShownDialogs();
    s.OutputToTextFile = true;
    s.OutputToWebPage = true;
    platform::QueueMsgBoxAnswer(platform::OK);
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.DeliverOutputs();

    EXPECT_EQ(prompts(),
              (QStringList{QStringLiteral("The Digit Pool: A text file named Digit.txt has been created."),
                           QStringLiteral("The Digit Pool Web Page: A Web Page named digit.htm has been created.\r\n"
                                          "Don't forget to update your Pool Home Page.\r\n\r\n"
                                          "Would You Like To View The Page Now?")}));
    EXPECT_FALSE(s.OutputToTextFile || s.OutputToWebPage || s.OutputToClipboard || s.OutputToPrinter);
    const QString text = read(QStringLiteral("TxtFiles/digit.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n") + QString(22, ' ') + "Digit Pool for Week 12\r\n\r\n\r\n" +
                                DigitPoolHeading() + "\r\n\r\n" + w.ViewLines().first() + "\r\n"));
    EXPECT_TRUE(read(QStringLiteral("Webpages/digit.htm")).contains(QStringLiteral(" Dot &lt;b&gt; (Den)")));
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens().first().endsWith(QStringLiteral("digit.htm")));
}

// The players view has one line per player, four in all. Each cmdPrint click takes its destination
// from the next queued answer of the output dialog.
TEST_F(DigitPoolWindow, PlayersViewGoesToAllFourOutputs)
{
    frmDPool w(s);
    w.OpShow[1]->click();
    const QStringList lines = w.ViewLines();
    ASSERT_EQ(lines.size(), 4);
    const QString first = lines.first();
    ASSERT_TRUE(first.startsWith(QStringLiteral("Cal (Chi)")));

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    EXPECT_TRUE(read(QStringLiteral("TxtFiles/digit.txt")).endsWith(lines.join("\r\n") + "\r\n"));

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    EXPECT_EQ(QApplication::clipboard()->text(), DigitClipboardText(12, DigitPoolHeading(), lines));
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("The Digit Pool: The Digit Pool for Week 12 is on the Clipboard")});

    auto record = std::make_shared<platform::PrintRecording>();
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1, true));   // one per player: PlayerCount copies
    w.cmdPrint->click();
    // Three copies, matching the PlayerCount of 3 set in SetUp. The players view is printed with
    // underlining on.
    EXPECT_EQ(record->Texts().count(first), 3);
    for (const platform::PrintItem& it : record->items)
        if (it.text == first)
            EXPECT_TRUE(it.underline);

    // No to "view the page now" means nothing is opened. The page holds the player lines but no
    // team header lines.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString page = read(QStringLiteral("Webpages/digit.htm"));
    EXPECT_TRUE(page.contains(first + "\r\n"));
    EXPECT_FALSE(page.contains(QStringLiteral("Chicago ")));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

// The first window's opening view, both sorted, gives the expected page. Changing that window's
// view and sort before OK must not change what a later build writes. The second window is never
// shown, and OutputWeb(0) writes silently with no dialog. The page ends with CRLF, and
// WriteDigitPoolPage, which needs no window, writes the same bytes.
TEST_F(DigitPoolWindow, SiteBuildPageShowsBothSortedWhateverWasShownLast)
{
    s.CurrentWeek = 10;
    QString expected;
    {
        frmDPool shown(s);
        expected = BuildDigitPage(s, 10, DigitPoolHeading(), shown.ViewLines()).lines().join("\r\n");
        shown.OpShow[0]->click();
        shown.ckSort->click();
        shown.cmdOK->click();
    }
    frmDPool hidden(s);
    platform::ClearShownDialogs();
    ASSERT_TRUE(hidden.OutputWeb(0));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_FALSE(hidden.isVisible());
    const QString page = read(QStringLiteral("Webpages/digit.htm"));
    EXPECT_EQ(page, expected + "\r\n");

    // The same page with no window at all.
    QFile::remove(folder.path(QStringLiteral("Webpages/digit.htm")));
    ASSERT_TRUE(WriteDigitPoolPage(s).ok);
    EXPECT_EQ(read(QStringLiteral("Webpages/digit.htm")), page);
}

// Closing with OK records frmFirst as "No" under frmDPool; "Yes" is the value read when nothing is
// stored. Registering the digit windows adds menu openers for both DigitItem(0) and DigitItem(1).
TEST_F(DigitPoolWindow, ClosingKeepsTheGeometryAndTheMenuOpensBoth)
{
    {
        frmDPool w(s);
        w.cmdOK->click();
    }
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Quillbrook2017"), QStringLiteral("frmDPool"),
                                   QStringLiteral("frmFirst"), QStringLiteral("Yes")),
              QStringLiteral("No"));
    RegisterDigitWindows();
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("DigitItem(0)")));
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("DigitItem(1)")));
}

} // namespace

} // namespace digit_windows_test_unit
