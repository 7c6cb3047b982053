// The pool experts window driven as the web page manager and the site build
// drive it: loading, the week list, the animation, every output and its
// failures, and the page written by a window never shown.
#include "ExpertsFixture.h"
#include "analyses/RaisedLabels.h"
#include "analyses/frmExpert.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "platform/UserSettings.h"
#include "support/GoldenFile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace experts_window_test_unit {

namespace {

using namespace experts_fixture;

// Loads the experts fixture at week 3. The title and Eve's name carry <, & and quotes, so the
// golden page records how they are written into HTML.
class ExpertsWindow : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        // Output answers are queued per click. Clearing them before and after each test keeps an
        // answer one test left unused from driving the next.
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        QDir(folder.path("")).mkdir("Webpages");
        QDir(folder.path("")).mkdir("TxtFiles");
        LoadInto(s, Make());
        s.PoolTitle = QStringLiteral("Our <Office> & Pool");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.PoolPageLeftTitleGraphic = QStringLiteral("left.gif");
        s.PoolPageBackgroundGraphic = QStringLiteral("linen.jpg");
        // This runs after LoadInto, which copies Players from the fixture and would otherwise
        // overwrite it. FixedText pads the name to the width the label comparison at the load test
        // expects.
        s.Players[Eve].PlayingName = FixedText(QStringLiteral("Eve <b>&\"x\""), kPlayingNameWidth);
    }
    void TearDown() override { ClearQueuedOutputAnswers(); }
};

TEST_F(ExpertsWindow, LoadShowsTheCurrentWeekAndTheWeekListRecomputes)
{
    frmExpert w(s);
    EXPECT_EQ(w.windowTitle(), "The Pool Experts");
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "3");
    EXPECT_EQ(w.lblPlayer[0]->text(), s.Players[Eve].PlayingName);
    // Eve's slot-0 record is 3-0, with week 1's game of the same teams counted twice.
    EXPECT_EQ(w.lblRecord[0]->text(), " 3-0");
    EXPECT_EQ(w.lblGame[0]->text(), "Ari at Atl");
    EXPECT_EQ(w.lblWonScore[0]->text(), "24");
    // These are the experts' results in week 3. Eve won slot 0 with team 1, slot 1 is unplayed,
    // and Ann tied slot 2 with team 5. That gives 1 - 0 - 1.
    EXPECT_EQ(w.lblExpertWLT->text(), "1 - 0 - 1");
    EXPECT_EQ(w.lblPoolPct->text(), "62.50");
    EXPECT_EQ(w.findChild<QLabel*>("lblCurrentWeek(2)")->text(), "Week 3 Stats");
    EXPECT_EQ(w.findChild<QLabel*>("Label1(1)")->text(), "The Pool Experts");
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 200);

    // Choosing week 1 writes 1 into the shared s.CurrentWeek and recomputes. There is no earlier
    // week, so everyone is 0-0 and Ann, the first member who plays beyond the survivor pool,
    // leads, padded to 18 characters.
    w.cboWeek->setCurrentIndex(0);
    emit w.cboWeek->activated(0);
    EXPECT_EQ(s.CurrentWeek, 1);
    EXPECT_EQ(w.lblRecordWeek->text(), "Expert Records are From Week 1 to Week 0");
    EXPECT_EQ(w.lblPlayer[0]->text(), QStringLiteral("Ann").leftJustified(18));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(ExpertsWindow, PicturesStayFourFramesApartAndAClickSwitchesTheTimer)
{
    frmExpert w(s);
    // One tick puts picture 0 at frame 5 and picture 1 at frame 1. Four more ticks wrap picture 0
    // past 8 back to 1 and move picture 1 to 5, so the two stay four frames apart.
    w.Timer1_Timer();
    EXPECT_EQ(w.PictureCounter(0), 5);
    EXPECT_EQ(w.PictureCounter(1), 1);
    for (int i = 0; i < 4; ++i)
        w.Timer1_Timer();
    EXPECT_EQ(w.PictureCounter(0), 1) << "after 8 back to 1";
    EXPECT_EQ(w.PictureCounter(1), 5);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // A press and release on Image2[1] stops the timer. A release alone on Image2[0] starts it
    // again.
    QApplication::sendEvent(w.Image2[1], &press);
    QApplication::sendEvent(w.Image2[1], &release);
    EXPECT_FALSE(w.Timer1->isActive());
    QApplication::sendEvent(w.Image2[0], &release);
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(ExpertsWindow, NeverShownWindowWritesThePageSilently)
{
    frmExpert w(s);
    // With false, OutputWeb writes experts.htm without any message box or shell open. The page is
    // then compared byte for byte with its golden file.
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/experts.htm")), "analyses/experts.htm");
}

TEST_F(ExpertsWindow, AnEmptyRosterStillGivesAPageOfBlanks)
{
    s.Players.clear();
    s.PlayerCount = 0;
    RecountMembers(s);
    frmExpert w(s);
    ASSERT_TRUE(w.OutputWeb(false));
    const QByteArray page = ReadWholeFile(folder.path("Webpages/experts.htm"));
    // With no members, the page still lists week 3's games and scores and shows zeroed records in
    // the expert columns.
    EXPECT_TRUE(page.contains(("Ari at Atl" + QString(40, ' ') + "Ari 24  Atl 17").toLatin1()));
    EXPECT_TRUE(page.contains(("   0 - 0 - 0" + QString(31, ' ') + "0 - 0 - 0").toLatin1()));
}

TEST_F(ExpertsWindow, PrintToEachOutputInTurn)
{
    PrinterToRecording printer;
    frmExpert w(s);
    const QStringList lines = ExpertsReportLines(w.View());

    // Each click on Print takes the next queued answer as its destination.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/Experts.txt")), "analyses/Experts.txt");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Pool Experts");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A text file named Experts.txt was created.");
    // The text-file flag in the shared state is reset once the file has been written.
    EXPECT_FALSE(s.OutputToTextFile);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // The clipboard holds the report lines joined with CRLF, plus a trailing CRLF.
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join("\r\n") + "\r\n");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "The Pool Expert stats are on the clipboard");

    // One per player: a copy for each of the five members, each on its page.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(0, true));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->Texts().count("The Pool Experts"), 5);
    EXPECT_EQ(printer.record->PageCount(), 5);
    EXPECT_EQ(printer.record->Texts().count(lines[4]), 5);

    // The Yes answer to the "view now" question is what causes the single shell open of
    // experts.htm. cleanPath evens out separator differences before the paths are compared.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Pool Experts Web Page");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "A Web Page named experts.htm was created.\r\n"
              "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QDir::cleanPath(platform::ShellOpens()[0]), QDir::cleanPath(folder.path("Webpages/experts.htm")));
}

// A file that cannot be written (a folder stands in its place) is reported;
// nothing says it was created and no page is offered.
TEST_F(ExpertsWindow, OutputsThatCannotBeWrittenAreReportedNotAnnounced)
{
    // Each case gives the path to block with a folder, the output to choose and the dialog title
    // expected.
    struct Case {
        const char* blocked;
        int output;
        const char* title;
    };
    for (const Case& c : {Case{"TxtFiles/Experts.txt", frmPNFLResults::TextFile, "The Pool Experts"},
                          Case{"Webpages/experts.htm", frmPNFLResults::WebPage, "The Pool Experts Web Page"}}) {
        SCOPED_TRACE(c.blocked);
        ASSERT_TRUE(QDir(folder.path("")).mkpath(c.blocked));
        // Dialogs are cleared and a new window is built for each case, so the count of one refers
        // only to this case. The folder is removed afterwards so the next case can write.
        platform::ClearShownDialogs();
        frmExpert w(s);
        QueueSendOutputAnswer(SendOutputAnswer::To(c.output));
        w.cmdPrint->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
        EXPECT_EQ(platform::ShownDialogs()[0].title, c.title);
        EXPECT_TRUE(platform::ShellOpens().isEmpty());
        QDir(folder.path(c.blocked)).removeRecursively();
    }
}

TEST_F(ExpertsWindow, KeepsItsPlace)
{
    {
        frmExpert w(s);
        w.resize(820, 600);
        w.cmdOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FALSE(w.Timer1->isActive());
    }
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmExpert", "frmFirst", ""), "No");
    frmExpert again(s);
    EXPECT_EQ(again.size(), QSize(820, 600));
}

} // namespace

} // namespace experts_window_test_unit
