// The pool statpak and pool analyst windows driven as a user would: loading,
// week, category, team and view changes, every output with golden files,
// failures, the program folder without TxtFiles and Webpages, and the menu.
#include "AnalysesWindowTest.h"
#include "PoolAnalystFixture.h"
#include "PoolRoomFixture.h"
#include "analyses/PlayerStatPak.h"
#include "analyses/frmPoolAnalyst.h"
#include "analyses/frmPoolStat.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/ReportOutput.h"
#include "core/WindowRegistry.h"
#include "platform/UserSettings.h"
#include "support/GoldenFile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// Declared here without a header; the menu test calls it to fill the window registry before it
// looks up commands.
void RegisterAnalysesWindows();

namespace pool_stat_windows_test_unit {

namespace {

// Collects the text of every row in order, so that whole lists can be compared before and after an
// action.
QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Uses s and folder from AnalysesWindowTest; each helper loads one fixture's roster and schedule
// into s.
class PoolWindows : public AnalysesWindowTest {
protected:
    void loadPoolRoomFixture()
    {
        pool_room_fixture::LoadInto(s, pool_room_fixture::Make());
    }
    void loadAnalystFixture()
    {
        pool_analyst_fixture::LoadInto(s, pool_analyst_fixture::Make());
        // Markup characters in a playing name and in team 8's location and name travel into the
        // category line and into the text and web outputs that are compared against golden files.
        s.Players[pool_analyst_fixture::Bob].PlayingName = FixedText(QStringLiteral("Bob <b>&"), kPlayingNameWidth);
        s.TeamLocations[8] = QStringLiteral("Big <City>");
        s.TeamNames[8] = QStringLiteral("\"Bulls\" & Co");
    }
};

// setCurrentIndex alone does not emit activated, the signal for a user's choice, so the test emits
// it by hand; index week - 1 holds week N.
void chooseWeek(QComboBox* box, int week)
{
    box->setCurrentIndex(week - 1);
    emit box->activated(week - 1);
}

// ---------------------------------------------------------------------------
// The pool statpak

TEST_F(PoolWindows, PoolStatPakWeeksAndLabels)
{
    loadPoolRoomFixture();
    frmPoolStat w(s);
    // The loaded fixture opens at week 3, with one list line for each week up to it.
    EXPECT_EQ(w.lblPoolWeek->text(), "Week 3");
    EXPECT_EQ(w.frStandings->title(), PoolStatHeader(false));
    EXPECT_EQ(w.lstPlayer->count(), 3);
    EXPECT_TRUE(w.lblConf->isHidden());
    EXPECT_EQ(w.findChild<QLabel*>("Label4(0)")->text(), " The Pool StatPak ");
    // The caption is made of two labels, the second one pixel up and to the left of the first, in
    // a different text colour.
    EXPECT_EQ(w.findChild<QLabel*>("Label4(1)")->pos() + QPoint(1, 1), w.findChild<QLabel*>("Label4(0)")->pos());
    EXPECT_NE(w.Label4_0->palette().color(QPalette::WindowText), w.Label4_1->palette().color(QPalette::WindowText));

    // Choosing week 18 writes the week back to s and adds the post-season divider as row 17.
    chooseWeek(w.cboWeek, 18);
    EXPECT_EQ(s.CurrentWeek, 18);
    EXPECT_EQ(w.lblPoolWeek->text(), "Week 18");
    EXPECT_EQ(w.lstPlayer->item(17)->text(), PostSeasonDivider());
    chooseWeek(w.cboWeek, 2);
    EXPECT_EQ(w.lblPoolWeek->text(), "Week 2");
    EXPECT_EQ(w.lstPlayer->count(), 2);
    EXPECT_EQ(w.lblWins->text(), "0.67");   // 2 wins of 3 members who picked
    // Closing with OK stores No under frmFirst in the window's settings.
    w.cmdOK->click();
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPoolStat", "frmFirst", ""), "No");
}

TEST_F(PoolWindows, PoolStatPakOutputs)
{
    loadPoolRoomFixture();
    // Points as the weekly sort order shows the confidence-points label, which the test above
    // finds hidden.
    s.WeeklySortOrder = QStringLiteral("Points");
    PrinterToRecording printer;
    frmPoolStat w(s);
    EXPECT_FALSE(w.lblConf->isHidden());

    // Each answer is queued before the click, so the output dialog takes it instead of waiting for
    // a user.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/PoolPak.txt")), "analyses/PoolPak.txt");
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Pool StatPak");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A Pool StatPak text file named PoolPak.txt\r\n was created.");

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    const QString clip = QApplication::clipboard()->text();
    // The clipboard text has a centred title and CRLF line ends, without a final one.
    EXPECT_TRUE(clip.startsWith("                     Pool StatPak for Week 3\r\n\r\nWeek  Won"));
    EXPECT_FALSE(clip.endsWith("\r\n"));
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "The Pool StatPak for Week 3 is on the Clipboard.");

    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(0, true));
    w.cmdPrint->click();
    // The printout runs to six pages, and every page carries the title.
    EXPECT_EQ(printer.record->Texts().count("Pool StatPak for Week: 3"), 6);
    EXPECT_EQ(printer.record->PageCount(), 6);

    // Yes to the question about viewing the page leads to exactly one shell open.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Pool StatPak Web Page");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "A Web Page named poolstat.htm was created.\r\n"
              "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/poolstat.htm")), "analyses/poolstat.htm");
}

TEST_F(PoolWindows, PoolStatPakHiddenLoadAndFailures)
{
    loadPoolRoomFixture();
    {
        frmPoolStat hidden(s);
        // OutputWeb(false) writes the page without any message and without opening it.
        ASSERT_TRUE(hidden.OutputWeb(false));
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        EXPECT_TRUE(platform::ShellOpens().isEmpty());
    }
    // A directory made at each output path makes the write fail; the window must report it with
    // exactly one Cannot write message and open nothing.
    for (const char* blocked : {"TxtFiles/PoolPak.txt", "Webpages/poolstat.htm"}) {
        SCOPED_TRACE(blocked);
        // The file left by earlier tests is removed first, so that mkpath can put a directory in
        // its place.
        QFile::remove(folder.path(blocked));
        ASSERT_TRUE(QDir(folder.path("")).mkpath(blocked));
        // Clearing the dialogs lets the size check count only this round's message.
        platform::ClearShownDialogs();
        frmPoolStat w(s);
        QueueSendOutputAnswer(SendOutputAnswer::To(QString(blocked).endsWith(".txt") ? frmPNFLResults::TextFile
                                                                                    : frmPNFLResults::WebPage));
        w.cmdPrint->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
        EXPECT_TRUE(platform::ShellOpens().isEmpty());
        // The directory is removed again, so the next path and later tests start clear.
        QDir(folder.path(blocked)).removeRecursively();
    }
}

// ---------------------------------------------------------------------------
// The pool analyst

TEST_F(PoolWindows, PoolAnalystRanksOnlyOnCategoryOrTeam)
{
    loadAnalystFixture();
    frmPoolAnalyst w(s);
    // A new analyst starts on the first category and the first games option.
    EXPECT_TRUE(w.opPick[0]->isChecked());
    EXPECT_TRUE(w.opWhichGames[0]->isChecked());
    EXPECT_EQ(w.frStandings->title(), PoolAnalystHeading());
    const QStringList allInvolving = listLines(w.lstPlayer);
    ASSERT_EQ(allInvolving.size(), 3) << "Cy plays the margin pool only";
    EXPECT_TRUE(allInvolving[0].startsWith("Ann                  4    0   2"));
    EXPECT_EQ(w.BuildPoolAnalystCategoryLine(), "Category: In Games Involving All Teams");
    // The team box has 34 entries, and each entry's item data is the team code that indexes
    // TeamLocations.
    EXPECT_EQ(w.cboTeam->count(), 34);
    EXPECT_EQ(w.cboTeam->itemText(0), s.TeamLocations[w.cboTeam->itemData(0).toInt()]);

    // The week and the view wait for the next ranking; the outputs carry the new week.
    chooseWeek(w.cboWeek, 2);
    w.opWhichGames[1]->click();
    EXPECT_EQ(s.CurrentWeek, 2);
    // Neither the week nor the games option ranks again, so the list stays as it was, while Report
    // already carries week 2.
    EXPECT_EQ(listLines(w.lstPlayer), allInvolving);
    EXPECT_EQ(w.Report().CurrentWeek, 2);

    // Clicking a category ranks again, now with week 2 and the second games option.
    w.opPick[0]->click();
    EXPECT_TRUE(listLines(w.lstPlayer)[0].startsWith("Ann                  3    0   1"));

    // A single team: no category stays selected; the line names the club.
    w.cboTeam->setCurrentIndex(w.cboTeam->findData(8));
    // Emitting activated stands in for the user's team choice and ranks on team 8.
    emit w.cboTeam->activated(w.cboTeam->currentIndex());
    for (QRadioButton* b : w.opPick)
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(w.BuildPoolAnalystCategoryLine(), "Category: When Betting On Big <City> \"Bulls\" & Co");
    EXPECT_TRUE(listLines(w.lstPlayer)[0].startsWith("Ann                  2    0   0"));
    // Choosing a category after a team ranks on that category, and the category line names it.
    w.opPick[2]->click();
    EXPECT_TRUE(w.opPick[2]->isChecked());
    EXPECT_EQ(w.BuildPoolAnalystCategoryLine(), "Category: When Betting On NFC East");
}

TEST_F(PoolWindows, PoolAnalystOutputs)
{
    loadAnalystFixture();
    frmPoolAnalyst w(s);
    w.cboTeam->setCurrentIndex(w.cboTeam->findData(8));
    // cmdTeam ranks on the team chosen in the box, so the outputs below are all for team 8.
    w.cmdTeam->click();

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/Zedudava.txt")), "analyses/Zedudava.txt");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A text file named Zedudava.txt has been created.");

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    const QString clip = QApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith("                   The Pool Analyst for Week 1\r\n\r\nCategory: "));
    // The analyst's clipboard text keeps its final CRLF, unlike the statpak's.
    EXPECT_TRUE(clip.endsWith("N/A \r\n"));
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "The Pool Analyst for Week 1 is on the Clipboard");

    // No to viewing the page means no shell open, but the page is still written.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Pool Analyst Web Page");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/zedudava.htm")), "analyses/zedudava.htm");
}

// A list longer than a page continues with the heading only; each copy
// begins on a new page.
TEST_F(PoolWindows, PoolAnalystPrintoutOverSeveralPages)
{
    PoolFixture f = pool_analyst_fixture::Make();
    // Eighty extra members push the list past one printed page.
    for (int i = 0; i < 80; ++i)
        f.member(QStringLiteral("Member %1").arg(i));
    pool_analyst_fixture::LoadInto(s, f);
    PrinterToRecording printer;
    frmPoolAnalyst w(s);
    // Two copies: the title and the category appear once per copy and the heading on every page,
    // all within one print document.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    w.cmdPrint->click();
    ASSERT_GE(printer.record->PageCount(), 4);
    EXPECT_EQ(printer.record->Texts().count("The Pool Analyst: Week 1"), 2);
    EXPECT_EQ(printer.record->Texts().count(PoolAnalystHeading()), printer.record->PageCount());
    EXPECT_EQ(printer.record->Texts().count("Category: In Games Involving All Teams"), 2);
    EXPECT_EQ(printer.record->documents, 1);
}

TEST_F(PoolWindows, FilesLandInTheProgramFolderWithoutTheirFolders)
{
    loadAnalystFixture();
    // With both output folders removed, every file is expected directly in the program folder.
    QDir(folder.path("TxtFiles")).removeRecursively();
    QDir(folder.path("Webpages")).removeRecursively();
    frmPoolAnalyst analyst(s);
    for (int output : {frmPNFLResults::TextFile, frmPNFLResults::WebPage}) {
        QueueSendOutputAnswer(SendOutputAnswer::To(output));
        analyst.cmdPrint->click();
    }
    frmPoolStat statpak(s);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    statpak.cmdPrint->click();
    // The statpak web page is written through OutputWeb, with no dialog answer queued.
    ASSERT_TRUE(statpak.OutputWeb(false));
    for (const char* name : {"Zedudava.txt", "zedudava.htm", "PoolPak.txt", "poolstat.htm"})
        EXPECT_TRUE(QFile::exists(folder.path(name))) << name;
}

TEST_F(PoolWindows, MenuCommandsAreRegistered)
{
    // Registration has to come before the lookups, and each listed menu command needs an opener.
    RegisterAnalysesWindows();
    for (const char* command : {"PoolItem(6)", "PoolItem(9)", "PoolItem(12)", "PoolItem(13)"})
        EXPECT_TRUE(FindWindowOpener(QString::fromLatin1(command))) << command;
    loadAnalystFixture();
    {
        frmPoolAnalyst w(s);
        // The inner scope destroys the window after OK, before the setting is read.
        w.cmdOK->click();
    }
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPoolAnalyst", "frmFirst", ""), "No");
}

} // namespace

} // namespace pool_stat_windows_test_unit
