// The pool room window driven as a user would: loading, the week list, the
// "GET" buttons, the outputs and their failures, the menu command and the
// remembered geometry.
#include "PoolRoomFixture.h"
#include "analyses/frmPoolRoom.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/ReportOutput.h"
#include "core/Startup.h"
#include "core/frmMain.h"
#include "core/WindowRegistry.h"
#include "platform/UserSettings.h"
#include "support/GoldenFile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

// Registers the analyses windows' menu openers; the menu tests call it before looking up
// PoolItem(9).
void RegisterAnalysesWindows();

namespace pool_room_window_test_unit {

namespace {

using namespace pool_room_fixture;

// Collects the item texts so a combo box can be compared whole with a computed list.
QStringList comboLines(const QComboBox* box)
{
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->itemText(i);
    return lines;
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Each test gets a prepared program folder with Webpages and TxtFiles subfolders, so outputs land
// where the golden-file checks look for them.
class PoolRoomWindow : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        // Cleared before and after each test so answers queued by one test cannot be used by the
        // next.
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        QDir(folder.path("")).mkdir("Webpages");
        QDir(folder.path("")).mkdir("TxtFiles");
        LoadInto(s, Make());
        // Set up the same way as the PoolRoomOutputs fixture, so pages and text files can be
        // compared with the same golden files.
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.PoolPageHeadingColor = QStringLiteral("#800000");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.PoolPageLeftTitleGraphic = QStringLiteral("pool_two.gif");
        s.Players[Bob].PlayingName = FixedText(QStringLiteral("Bob <b>&"), kPlayingNameWidth);
    }
    void TearDown() override { ClearQueuedOutputAnswers(); }
};

TEST_F(PoolRoomWindow, LoadFillsTheFourListsForTheCurrentWeek)
{
    frmPoolRoom w(s);
    const PoolRoomLists expected = ComputePoolRoom(s);
    EXPECT_EQ(listLines(w.lstFirstLast), expected.FirstLast);
    EXPECT_EQ(comboLines(w.cboHottest), expected.Hottest);
    EXPECT_EQ(comboLines(w.cboBestMN), expected.BestMN);
    EXPECT_EQ(comboLines(w.cboBestTB), expected.BestTB);
    EXPECT_EQ(w.cboHottest->currentIndex(), 0);
    // The week list has 21 entries; the current week 3 is selected.
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "3");
    EXPECT_EQ(w.cboStWeek->currentText(), "1");
    EXPECT_EQ(w.cboEndWeek->currentText(), "3");
    EXPECT_EQ(w.lblStat->text(), "                             W   L  T    Pct  T/B");
    EXPECT_EQ(w.findChild<QLabel*>("Label1(2)")->text(), "                                              TB Avg ");
    EXPECT_EQ(w.SSFrame3->title(), "THE  POOLS  5 HOTTEST  PLAYERS");
    EXPECT_EQ(w.cmdPrint->text(), "&Print");
    // Loading the window shows no dialog.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(PoolRoomWindow, ChangingTheWeekClearsThreeListsUntilEachGet)
{
    frmPoolRoom w(s);
    const QStringList hottest = comboLines(w.cboHottest);
    w.cboWeek->setCurrentIndex(1);
    // Emitted by hand because setCurrentIndex does not emit activated, which Qt only sends for
    // user choices.
    emit w.cboWeek->activated(1);
    EXPECT_EQ(s.CurrentWeek, 2);
    EXPECT_EQ(w.lstFirstLast->count(), 0);
    EXPECT_EQ(w.cboBestMN->count(), 0);
    EXPECT_EQ(w.cboBestTB->count(), 0);
    // The hottest list keeps its lines because it uses its own week range.
    EXPECT_EQ(comboLines(w.cboHottest), hottest);

    w.cmdFirstLast->click();
    // Six lines after GET: week 2 is current, so weeks 1 and 2 give three lines each.
    EXPECT_EQ(w.lstFirstLast->count(), 6);
    w.cmdBestMN->click();
    w.cmdBestTB->click();
    EXPECT_EQ(w.cboBestMN->count(), 3);
    EXPECT_EQ(w.cboBestTB->count(), 3);

    // The hottest range is its own: week 3 alone, in which nobody picked.
    w.cboStWeek->setCurrentIndex(2);
    w.cboEndWeek->setCurrentIndex(2);
    w.cmdHottest->click();
    EXPECT_TRUE(comboLines(w.cboHottest).first().endsWith("0   0  0    0.0   0.0"));
    EXPECT_EQ(s.CurrentWeek, 2) << "the range lists leave the current week alone";
}

TEST_F(PoolRoomWindow, NeverShownWindowWritesBothPagesSilently)
{
    frmPoolRoom w(s);
    // OutputWeb(false) writes both pages without a dialog or opening the page.
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/poolroom.htm")), "analyses/poolroom.htm");
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/monday.htm")), "analyses/monday.htm");
}

TEST_F(PoolRoomWindow, PagesLandInTheProgramFolderWithoutWebpages)
{
    // With no Webpages subfolder the pages are written to the program folder itself.
    QDir(folder.path("Webpages")).removeRecursively();
    frmPoolRoom w(s);
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_TRUE(QFile::exists(folder.path("poolroom.htm")));
    EXPECT_TRUE(QFile::exists(folder.path("monday.htm")));
}

TEST_F(PoolRoomWindow, PrintToEachOutputInTurn)
{
    PrinterToRecording printer;
    frmPoolRoom w(s);

    // Each click uses one queued answer to choose where the output goes.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/PoolRoom.txt")), "analyses/PoolRoom.txt");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs().last().title, "The PoolRoom");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A text file named PoolRoom.txt has been created.");
    EXPECT_FALSE(s.OutputToTextFile);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    ExpectGoldenBytes(QApplication::clipboard()->text().toLatin1(), "analyses/poolroom-clipboard.txt");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "The PoolRoom Stats for Week 3 is on the Clipboard");

    // One per player: a copy for each of the six members.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(0, true));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->Texts().count("PoolRoom Stats For Week 3"), 6);
    EXPECT_EQ(printer.record->documents, 1);

    // The Yes answers the question about viewing the page, so the shell opens poolroom.htm once;
    // monday.htm is written with it.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "The PoolRoom");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "A Web Page named poolroom.htm has been created.\r\n"
              "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QDir::cleanPath(platform::ShellOpens()[0]), QDir::cleanPath(folder.path("Webpages/poolroom.htm")));
    EXPECT_TRUE(QFile::exists(folder.path("Webpages/monday.htm")));
}

// A file that cannot be written (here a folder stands in its place) is
// reported; nothing says it was created and no page is offered.
TEST_F(PoolRoomWindow, OutputsThatCannotBeWrittenAreReportedNotAnnounced)
{
    struct Case {
        const char* blocked;
        int output;
    };
    for (const Case& c : {Case{"TxtFiles/PoolRoom.txt", frmPNFLResults::TextFile},
                          Case{"Webpages/poolroom.htm", frmPNFLResults::WebPage},
                          Case{"Webpages/monday.htm", frmPNFLResults::WebPage}}) {
        SCOPED_TRACE(c.blocked);
        // A folder created at the file's path makes the write fail.
        ASSERT_TRUE(QDir(folder.path("")).mkpath(c.blocked));
        // Cleared for each case so the one expected dialog is the only one counted.
        platform::ClearShownDialogs();
        frmPoolRoom w(s);
        QueueSendOutputAnswer(SendOutputAnswer::To(c.output));
        w.cmdPrint->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write ")) << platform::ShownDialogs()[0].prompt.toStdString();
        EXPECT_EQ(platform::ShownDialogs()[0].title, "The PoolRoom");
        EXPECT_TRUE(platform::ShellOpens().isEmpty());
        // A blocked page makes OutputWeb fail for either of the two pages.
        if (c.output == frmPNFLResults::WebPage)
            EXPECT_FALSE(w.OutputWeb(false));
        // Removed so the next case starts with nothing blocked.
        QDir(folder.path(c.blocked)).removeRecursively();
    }
}

TEST_F(PoolRoomWindow, MenuCommandOpensItAndTheWindowKeepsItsPlace)
{
    RegisterAnalysesWindows();
    EXPECT_TRUE(FindWindowOpener(QStringLiteral("PoolItem(9)")));
    {
        // Scoped so the window is destroyed, and its size and settings stored, before they are
        // read back below.
        frmPoolRoom w(s);
        w.resize(900, 640);
        w.cmdOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // After the window closes, its frmFirst setting is "No".
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPoolRoom", "frmFirst", ""), "No");
    frmPoolRoom again(s);
    // A new window takes back the size the first one was given.
    EXPECT_EQ(again.size(), QSize(900, 640));
}

// With no member in the regular pool the menu command refuses and opens nothing.
TEST_F(PoolRoomWindow, MenuRefusesWithoutARegularMember)
{
    RegisterAnalysesWindows();
    AppState empty;
    // An empty state with no members, loaded as at start-up.
    SplashLoadState(empty);
    frmMain w(empty);
    w.Load(false);
    ASSERT_NE(w.Command("PoolItem(9)"), nullptr);
    // The command stays enabled; the refusal comes only when it runs, with a single message and no
    // window opened.
    EXPECT_TRUE(w.Command("PoolItem(9)")->isEnabled());
    platform::ClearShownDialogs();
    w.RunCommand("PoolItem(9)");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Insufficient # of Players");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to have at least one player in pool\r\nto enter the Pool Room. ");
}

} // namespace

} // namespace pool_room_window_test_unit
