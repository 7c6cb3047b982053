// The all-picks report window: its load, the week list, the colour button,
// Create with each output, and the calls the site build makes on a window
// that is never shown.
#include "AllPicksFixture.h"
#include "allpicks/frmMatrix.h"
#include "core/WindowRegistry.h"
#include "platform/Printout.h"
#include "platform/PrivateProfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

// The menu test at the end calls this to register the window openers it checks.
void RegisterAllPicksWindows();

namespace matrix_window_test_unit {

namespace {

QString ini(const AllPicksFixture& f, const QString& section, const QString& key)
{
    return platform::GetPrivateProfileString(section, key, QStringLiteral("<none>"), 255, f.s.IniPath);
}

void write(const AllPicksFixture& f, const QString& section, const QString& key, const QString& value)
{
    platform::WritePrivateProfileString(section, key, value, f.s.IniPath);
}

class MatrixWindow : public ::testing::Test {
protected:
    AllPicksFixture f;
    // The working folder is recorded at construction so the Create tests can check it is the same
    // afterwards.
    QString startFolder = QDir::currentPath();

    void SetUp() override
    {
        // Week 1 has a played game with spreads, an unplayed game, and a slot with a visitor but
        // home team 0; week 2 has one game. Only two of the three members pick in week 1, so the
        // active count is 2.
        f.game(1, 0, 1, 2, 24, 20, -3.5f, 3.5f);
        f.game(1, 1, 3, 4, 0, 0, 7, -7);
        f.game(1, 2, 0, 6);   // a visitor only
        f.game(2, 0, 5, 6);
        const int a = f.member("Alice");
        const int b = f.member("Bob");
        f.member("Carol");
        f.pick(a, 1, 0, 1);
        f.pick(b, 1, 1, 4);
    }
    // The printout maker is reset to an empty function so a recording installed by a printer test
    // does not reach the next test.
    void TearDown() override { platform::SetPrinterPrintoutMaker({}); }
};

TEST_F(MatrixWindow, LoadsWithDefaultsWhenNothingIsSaved)
{
    frmMatrix w(f.s);
    EXPECT_EQ(w.windowTitle(), " ");
    EXPECT_EQ(w.SSFrame1->title(), "THE  ALL- PICKS  REPORT");
    EXPECT_TRUE(w.OpOutput[2]->isChecked());
    EXPECT_FALSE(w.fraCopies->isVisibleTo(&w));
    EXPECT_TRUE(w.OpSort[1]->isChecked());   // "Names"
    EXPECT_EQ(w.OpSort[0]->text(), "Total Wins");
    EXPECT_TRUE(w.OpActive->isChecked());
    EXPECT_TRUE(w.OpCity->isChecked());
    EXPECT_TRUE(w.cktiebreaker->isChecked());
    // The pool count is all three members, while the active count is only the two with week-1
    // picks.
    EXPECT_EQ(w.lblPoolNum->text(), "3");
    EXPECT_EQ(w.lblActiveNum->text(), "2");
    EXPECT_EQ(w.cmdwincolour->text(), "set win backgroound");
    // Game columns: both teams show their cities, a visitor alone is ticked
    // but shows "---", an empty slot is hidden and unticked.
    EXPECT_EQ(w.Text2[0]->text(), f.s.TeamCityAbbrs[1]);
    EXPECT_EQ(w.Text3[0]->text(), f.s.TeamCityAbbrs[2]);
    EXPECT_TRUE(w.ckpgame[2]->isChecked());
    EXPECT_EQ(w.Text2[2]->text(), "---");
    EXPECT_FALSE(w.ckpgame[3]->isChecked());
    EXPECT_FALSE(w.ckpgame[3]->isVisibleTo(&w));
}

// saved is the text stored under the Output key, and output is the index of the radio button
// expected to be checked.
struct OutputCase {
    const char* name;
    const char* saved;
    int output;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class MatrixSavedOutput : public MatrixWindow, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(MatrixSavedOutput, SelectsTheOutput)
{
    write(f, "AllPicks", "Output", GetParam().saved);
    frmMatrix w(f.s);
    EXPECT_EQ(w.ReportOutput(), GetParam().output);
    EXPECT_TRUE(w.OpOutput[GetParam().output]->isChecked());
    EXPECT_EQ(w.fraCopies->isVisibleTo(&w), GetParam().output == 1);
}

// Text that is not a number selects 0, while values above 2, negatives and numbers too large for
// an int select 2; the copies frame is shown only for output 1.
INSTANTIATE_TEST_SUITE_P(Values, MatrixSavedOutput,
                         ::testing::Values(OutputCase{"TextFile", "0", 0}, OutputCase{"Printer", "1", 1},
                                           OutputCase{"WebPage", "2", 2}, OutputCase{"NotANumber", "abc", 0},
                                           OutputCase{"AboveTwo", "3", 2}, OutputCase{"Negative", "-1", 2},
                                           OutputCase{"TooLarge", "99999999999999999999999", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatrixWindow, SavedChoicesAreSelected)
{
    // A saved "Standings" checks OpSort[0], whose label follows WeeklySortOrder: "WinPct" gives
    // "Winning Percentage", where "Wins" gave "Total Wins".
    write(f, "AllPicks", "APSort", "Standings");
    write(f, "AllPicks", "PrintCopies", "Entire");
    f.s.PicksheetTeamLabel = "Name";
    f.s.WeeklySortOrder = "WinPct";
    frmMatrix w(f.s);
    EXPECT_TRUE(w.OpSort[0]->isChecked());
    EXPECT_EQ(w.OpSort[0]->text(), "Winning Percentage");
    EXPECT_TRUE(w.OpEntire->isChecked());
    EXPECT_TRUE(w.OpName->isChecked());
}

TEST_F(MatrixWindow, WeekChangeWritesCurrentWeekAndTicksEveryGameAgain)
{
    frmMatrix w(f.s);
    w.ckpgame[0]->setChecked(false);
    // Choosing index 1 writes CurrentWeek 2 into the state at once; week 2 has no picks, so the
    // active count is 0, slot 0 shows team 5's city and slot 1 is hidden.
    w.cboWeek->setCurrentIndex(1);
    EXPECT_EQ(f.s.CurrentWeek, 2);
    EXPECT_EQ(w.Report().Week, 2);
    EXPECT_EQ(w.lblActiveNum->text(), "0");
    EXPECT_EQ(w.Text2[0]->text(), f.s.TeamCityAbbrs[5]);
    EXPECT_FALSE(w.ckpgame[1]->isVisibleTo(&w));
    // Changing weeks ticks every shown game again, wiping the unticked box.
    w.ckpgame[0]->setChecked(false);
    w.cboWeek->setCurrentIndex(0);
    EXPECT_TRUE(w.ckpgame[0]->isChecked());
    EXPECT_TRUE(w.ckpgame[1]->isChecked());
}

TEST_F(MatrixWindow, ColourButtonWritesAtOnceAndCancelLeavesTheKey)
{
    frmMatrix w(f.s);
    QColor offered;
    // The colour chooser is replaced so that no dialog opens, and the colour offered to it is
    // captured.
    w.ChooseColor = [&](const QColor& initial, QWidget*) -> std::optional<QColor> {
        offered = initial;
        return QColor(0x10, 0x20, 0x30);
    };
    w.cmdwincolour->click();
    // The key is written at the click, before OK, with blue in the high byte: red 0x10, green 0x20
    // and blue 0x30 are stored as 0x302010.
    EXPECT_EQ(ini(f, "picks2", "wincolour"), QString::number(0x302010));
    w.ChooseColor = [&](const QColor& initial, QWidget*) -> std::optional<QColor> {
        offered = initial;
        return std::nullopt;
    };
    // A chooser returning nullopt acts as a cancel: the key keeps its value, and the colour
    // offered was the one saved before.
    w.cmdwincolour->click();
    EXPECT_EQ(offered, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(ini(f, "picks2", "wincolour"), QString::number(0x302010));
    // Cancel writes no AllPicks keys.
    w.cmdCancel->click();
    EXPECT_EQ(ini(f, "AllPicks", "Output"), "<none>");
}

TEST_F(MatrixWindow, CreateWarnsWithoutCopiesAndWritesNothing)
{
    // Printer output with no copy count chosen only warns: no keys are saved, no consensus page is
    // written, and the dialog result stays 0.
    write(f, "AllPicks", "Output", "1");
    frmMatrix w(f.s);
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to specify the number\r\nof copies to print");
    EXPECT_EQ(ini(f, "AllPicks", "APSort"), "<none>");
    EXPECT_FALSE(QFile::exists(f.folder.path("Webpages/consensus.htm")));
    EXPECT_EQ(w.result(), 0);
}

TEST_F(MatrixWindow, CreateWarnsWithoutAnOutput)
{
    frmMatrix w(f.s);
    // Turning off exclusivity lets all three output buttons be unchecked, a state the user cannot
    // reach.
    w.OpOutput[0]->group()->setExclusive(false);
    for (QRadioButton* b : w.OpOutput)
        b->setChecked(false);
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to specify where you want the output to go.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
}

TEST_F(MatrixWindow, CreateTextFileWritesReportKeysAndConsensusPage)
{
    frmMatrix w(f.s);
    w.OpOutput[0]->click();
    // These are text-file output, name labels, standings order and entire copies; for week 1 the
    // file is Pks1.txt.
    w.OpName->setChecked(true);
    w.OpSort[0]->setChecked(true);
    w.OpEntire->setChecked(true);
    w.cmdOK->click();
    EXPECT_TRUE(QFile::exists(f.folder.path("TxtFiles/Pks1.txt")));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Selection Sheet Text File");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named Pks1.txt was created.");
    EXPECT_EQ(ini(f, "AllPicks", "Output"), "0");
    EXPECT_EQ(ini(f, "Picksheets", "Team"), "Name");
    EXPECT_EQ(ini(f, "AllPicks", "APSort"), "Standings");
    EXPECT_EQ(ini(f, "AllPicks", "PrintCopies"), "Entire");
    EXPECT_EQ(f.s.PicksheetTeamLabel, "Name");
    // Written in the order Output, Team, APSort, PrintCopies into a fresh file.
    QFile file(f.s.IniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // The key order in the new ini file is checked: Output comes before the [Picksheets] section,
    // and APSort before PrintCopies.
    EXPECT_LT(text.indexOf("Output="), text.indexOf("[Picksheets]"));
    EXPECT_LT(text.indexOf("APSort="), text.indexOf("PrintCopies="));
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/consensus.htm")));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(QDir::currentPath(), startFolder);
}

TEST_F(MatrixWindow, CreateWebPageOffersBothPagesAndOpensThePathsWritten)
{
    frmMatrix w(f.s);
    // The queued Yes answers the view question, so both pages are opened; paths are compared in
    // canonical form because the written path may be spelled differently.
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Player Selection Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Web Page named picks & picks2 were created.\r\nDon't forget to update your Vededu Zodo Home "
              "Page.\r\n\r\nWould You Like To View The Pages Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 2);
    EXPECT_EQ(QFileInfo(platform::ShellOpens()[0]).canonicalFilePath(),
              QFileInfo(f.folder.path("Webpages/picks.htm")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(platform::ShellOpens()[1]).canonicalFilePath(),
              QFileInfo(f.folder.path("Webpages/picks2.htm")).canonicalFilePath());
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/consensus.htm")));
    EXPECT_EQ(QDir::currentPath(), startFolder);
}

TEST_F(MatrixWindow, CreatePrinterPrintsTheChosenCopiesInOneDocument)
{
    auto record = std::make_shared<platform::PrintRecording>();
    // The recording printout gathers the printed text, so the two copies can be counted inside a
    // single document.
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    write(f, "AllPicks", "Output", "1");
    frmMatrix w(f.s);
    w.hsbNumCopies->setValue(2);
    w.cmdOK->click();
    EXPECT_EQ(record->documents, 1);
    EXPECT_EQ(record->Texts().count("Player Selections:  Week 1"), 2);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(ini(f, "AllPicks", "Output"), "1");
}

TEST_F(MatrixWindow, OnePerPlayerPrintsACopyPerRosterMember)
{
    auto record = std::make_shared<platform::PrintRecording>();
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    // The fourth member is side-pool only, and with one copy per player the copies bar is hidden
    // and four copies print.
    f.member("Sid", true);   // side-pool-only members count for the copies
    write(f, "AllPicks", "Output", "1");
    frmMatrix w(f.s);
    w.CkNum->click();
    EXPECT_FALSE(w.hsbNumCopies->isVisibleTo(&w));
    w.cmdOK->click();
    EXPECT_EQ(record->Texts().count("Player Selections:  Week 1"), 4);
}

TEST_F(MatrixWindow, LockedConsensusPageIsReportedAndCreateFinishes)
{
    // A folder with the page's name makes the page unwritable; the second dialog, after the
    // text-file notice, reports the file and the reason, and Create still accepts.
    QDir(f.folder.path("Webpages")).mkpath("consensus.htm");   // a folder in the page's place
    frmMatrix w(f.s);
    w.OpOutput[0]->click();
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_TRUE(platform::ShownDialogs()[1].prompt.startsWith("Cannot write "));
    EXPECT_TRUE(platform::ShownDialogs()[1].prompt.contains("consensus.htm: "));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(MatrixWindow, SiteBuildCallsOnAHiddenWindowShowNothing)
{
    frmMatrix w(f.s);
    // Calls from the site build on a window that is never shown return a StoreResult, show no
    // dialog, open nothing and leave the working folder as it was, yet write all three pages.
    const StoreResult consensus = w.CreateSeasonConsensusWebPage();
    const StoreResult pages = w.CreateWebPage(false);
    EXPECT_TRUE(consensus.ok);
    EXPECT_TRUE(pages.ok);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    EXPECT_EQ(QDir::currentPath(), startFolder);
    for (const char* page : {"consensus.htm", "picks.htm", "picks2.htm"})
        EXPECT_TRUE(QFile::exists(f.folder.path(QStringLiteral("Webpages/") + page))) << page;
}

TEST_F(MatrixWindow, FailedPageWriteIsReturnedWithoutADialog)
{
    // With picks.htm blocked by a folder, the error names that file and is returned with no
    // dialog, while picks2.htm is still written.
    QDir(f.folder.path("Webpages")).mkpath("picks.htm");
    frmMatrix w(f.s);
    const StoreResult r = w.CreateWebPage(false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("picks.htm: "));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // The other page is still written whole.
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/picks2.htm")));
}

} // namespace


TEST(AllPicksMenu, CommandsAreRegistered)
{
    // Registration adds openers under these two command names.
    RegisterAllPicksWindows();
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PoolItem(15)")));
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PoolItem(0)")));
}

} // namespace matrix_window_test_unit
