// The standard picksheet's window: its load, the rules that show and hide the
// copies, the create press and its three outputs.
#include "picksheets/frmStandard.h"
#include "picksheets/StandardPicksheet.h"
#include "picksheets/PicksheetFixture.h"
#include "picksheets/SheetWindowSupport.h"

#include "core/WindowRegistry.h"
#include "platform/PrivateProfile.h"
#include "support/NoPrinter.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "picksheets/PrintedPicksheetWindows.h"

namespace standard_window_test_unit {

using namespace picksheet_fixture;

namespace {

// The fixture gives each test a fresh program folder and an AppState set to week 5 with three
// members, a Friday-noon comment, grouping by favourite and underdog, city labels and a
// total-points Monday tiebreaker; every window below is built from this state and writes back into
// it.
struct StandardWindow : testing::Test {
    TestProgramFolder folder;
    AppState s;
    void SetUp() override
    {
        folder.prepare(s);
        FillTeamNames(s);
        s.Schedule = WeekFive();
        s.CurrentWeek = 5;
        s.PicksheetComment = QStringLiteral("Pick Sheets are due by Friday, Noon");
        s.PicksheetGrouping = QStringLiteral("FavUnd");
        s.PicksheetTeamLabel = QStringLiteral("City");
        s.UsingMondayTiebreaker = true;
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        s.Players = {Member("Ann"), Member("Bob"), Member("Cy")};
        s.PlayerCount = 3;
        // Text output is written into the TxtFiles subfolder, so it must exist before any create
        // press; the unwritable-file test later removes write permission from this same folder.
        QDir(folder.dir.path()).mkdir("TxtFiles");
    }
    QString Ini(const QString& key, const QString& section = "Picksheets")
    {
        return platform::GetPrivateProfileString(section, key, "<none>", 255, s.IniPath);
    }
    QList<platform::ShownDialog> Shown() { return platform::ShownDialogs(); }
};

// The Thursday and QRImage keys come from the ini, while grouping, team label and comment come
// from the state; "HomeAway" selects OpGroup[1] and "Name" selects OpTName. The name and output
// radios all start unticked, so a create press is refused until the user picks them.
TEST_F(StandardWindow, LoadsTheSharedChoicesAndPresetsNothingElse)
{
    platform::WritePrivateProfileString("Picksheets", "Thursday", "1", s.IniPath);
    platform::WritePrivateProfileString("Picksheets", "QRImage", "code.png", s.IniPath);
    s.PicksheetGrouping = "HomeAway";
    s.PicksheetTeamLabel = "Name";
    frmStandard w(s);
    // The week list holds 21 entries, and the current week 5 is shown as its text "5" rather than
    // by its index.
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "5");
    EXPECT_TRUE(w.ckthursday->isChecked());
    EXPECT_EQ(w.QRImage->text(), "code.png");
    EXPECT_TRUE(w.OpGroup[1]->isChecked());
    EXPECT_TRUE(w.OpTName->isChecked());
    EXPECT_EQ(w.txtComment->toPlainText(), s.PicksheetComment);
    EXPECT_EQ(w.lblNumCopies->text(), "0");
    for (QRadioButton* b : {w.OpName[0], w.OpName[1], w.OpOutput[0], w.OpOutput[1], w.OpOutput[2]})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(w.cmdOK->text(), "&Creat&e");
}

TEST_F(StandardWindow, WeekChoiceSetsTheSharedWeekAndUnticksOnePerPlayer)
{
    frmStandard w(s);
    w.OpName[0]->click();
    EXPECT_TRUE(w.CkNum->isChecked());
    // The handler is called directly after the index changes; index 7 becomes week 8 in the shared
    // state, and any week change unticks one-per-player.
    w.cboWeek->setCurrentIndex(7);
    w.cboWeek_Click();
    EXPECT_EQ(s.CurrentWeek, 8);
    EXPECT_FALSE(w.CkNum->isChecked());
}

TEST_F(StandardWindow, NameOutputAndCountChoicesShowAndHideTheCopies)
{
    frmStandard w(s);
    // The window is shown because isVisible reports false for every child of a hidden window,
    // which would make each tuple below all false.
    w.show();
    auto shown = [&w] {
        return std::tuple{w.CkNum->isVisible(), w.hsbNumCopies->isVisible(), w.lblNumCopies->isVisible(),
                          w.lblNum->isVisible()};
    };
    // Choosing YES also picks the printer and ticks one-per-player, leaving only the tick box
    // visible.
    w.OpName[0]->click();   // YES: one per player, the printer
    EXPECT_TRUE(w.OpOutput[1]->isChecked());
    EXPECT_TRUE(w.CkNum->isChecked());
    EXPECT_EQ(shown(), std::tuple(true, false, false, false));
    // Text-file output cannot carry names, so it flips the name choice to NO and hides all four
    // copy controls.
    w.OpOutput[0]->click();   // text file: names off, no copies
    EXPECT_TRUE(w.OpName[1]->isChecked());
    EXPECT_EQ(shown(), std::tuple(false, false, false, false));
    w.OpOutput[1]->click();   // printer without names: all four
    EXPECT_EQ(shown(), std::tuple(true, true, true, true));
    // The copies label mirrors the scroll bar's value.
    w.hsbNumCopies->setValue(4);
    EXPECT_EQ(w.lblNumCopies->text(), "4");
    w.CkNum->click();   // ticking clears the count
    EXPECT_EQ(shown(), std::tuple(true, false, false, false));
    EXPECT_EQ(w.lblNumCopies->text(), "");
    w.CkNum->click();   // unticking shows it again at 0
    EXPECT_EQ(w.hsbNumCopies->value(), 0);
    EXPECT_EQ(w.lblNumCopies->text(), "0");
    // A count chosen after "YES" gives up one per player.
    w.OpName[0]->click();
    // Moving the scroll bar to a count unticks one-per-player even when YES is chosen.
    w.hsbNumCopies->setValue(2);
    EXPECT_FALSE(w.CkNum->isChecked());
}

// The comment, grouping, team label and picture are saved to both the ini and the state before the
// output check, so a refused press still keeps them. The picture name is trimmed, so "  qr.gif "
// is stored as "qr.gif".
TEST_F(StandardWindow, RefusedCreateStillWritesTheChoicesAndWarns)
{
    frmStandard w(s);
    w.txtComment->setPlainText("New comment");
    w.OpGroup[1]->setChecked(true);
    w.OpTName->setChecked(true);
    w.QRImage->setText("  qr.gif ");
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].title, "Incomplete Data");
    EXPECT_EQ(Shown()[0].prompt, "You need to specify where\nyou want the output to go to.");
    EXPECT_EQ(Ini("Comment"), "New comment");
    EXPECT_EQ(Ini("GroupBy"), "HomeAway");
    EXPECT_EQ(Ini("Team"), "Name");
    EXPECT_EQ(Ini("QRImage"), "qr.gif");
    EXPECT_EQ(s.PicksheetComment, "New comment");
    EXPECT_EQ(s.PicksheetGrouping, "HomeAway");
    EXPECT_EQ(s.PicksheetTeamLabel, "Name");

    // Shown dialogs accumulate across presses, so the list is cleared before the second press is
    // counted.
    platform::ClearShownDialogs();
    w.OpOutput[1]->click();   // printer with no count
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "You need to specify the number\nof copies to print.");
    EXPECT_EQ(Shown()[0].style, platform::OKOnly | platform::Exclamation);
    // A result of 0 means the window was neither accepted nor closed, so the user can correct the
    // choice.
    EXPECT_EQ(w.result(), 0);
}

TEST_F(StandardWindow, CommentStopsAt228Characters)
{
    frmStandard w(s);
    // Setting the text in code bypasses typing limits; Comment() still returns only the first 228
    // of the 300 characters.
    w.txtComment->setPlainText(QString(300, 'x'));
    EXPECT_EQ(w.Comment().size(), 228);
}

// Typing stops at 228 characters in the standard window, and a paste only
// adds what fits.
TEST_F(StandardWindow, CommentTypingStopsAt228Characters)
{
    frmStandard w(s);
    w.show();
    // With 227 characters already present, only the first of the three typed "y" fits, giving 228.
    EXPECT_EQ(TypeAtEnd(w.txtComment, QString(227, 'x'), "yyy"), QString(227, 'x') + "y");
    w.txtComment->setPlainText(QString(220, 'x'));
    w.txtComment->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("0123456789");
    w.txtComment->paste();
    // Pasting ten characters after 220 keeps only eight of them, again stopping at 228.
    EXPECT_EQ(w.txtComment->toPlainText(), QString(220, 'x') + "01234567");
}

// Printed sheets go to a recording printer instead of a real device.
struct PrintedSheets : StandardWindow {
    PrinterToRecording printer;
    QStringList NameLines()
    {
        QStringList out;
        // The heading is 28 spaces plus "Player Sheet For ", which is 45 characters, so mid(45)
        // returns exactly the name or blank line that follows it.
        for (const QString& t : printer.record->Texts())
            if (t.startsWith("                            Player Sheet For "))
                out << t.mid(45);
        return out;
    }
};

// YES with three members prints three pages, each named, with no dialog, and accepts the window.
TEST_F(PrintedSheets, YesPrintsOneSheetPerMemberWithTheirNames)
{
    frmStandard w(s);
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(NameLines(), (QStringList{s.Players[0].PlayingName, s.Players[1].PlayingName, s.Players[2].PlayingName}));
    EXPECT_EQ(printer.record->PageCount(), 3);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(PrintedSheets, ACountPrintsThatManyBlankSheetsAndNamesNoMissingMember)
{
    {
        // The inner scope ends the first window before the recording is cleared and a second
        // window is built.
        frmStandard w(s);
        w.OpName[1]->click();
        w.OpOutput[1]->click();
        w.hsbNumCopies->setValue(3);
        w.cmdOK->click();
        EXPECT_EQ(NameLines(), QStringList(3, "__________________________"));
    }
    printer.record->items.clear();
    frmStandard w(s);
    w.OpName[0]->click();
    // Asking for 5 sheets with only 3 members prints the three names first, then two blank name
    // lines.
    w.hsbNumCopies->setValue(5);   // more sheets than members
    w.cmdOK->click();
    const QString blank = "__________________________";
    EXPECT_EQ(NameLines(), (QStringList{s.Players[0].PlayingName, s.Players[1].PlayingName,
                                        s.Players[2].PlayingName, blank, blank}));
}

TEST_F(PrintedSheets, ThursdayBoxDecidesSlotZeroAndLabelsFollowTheChoice)
{
    frmStandard w(s);
    // With team-name labels and Thursday unticked, "Dolphins" is absent from the print while
    // "COWBOYS" still appears; ticking Thursday with city labels brings "Miami" back.
    w.OpTName->setChecked(true);
    w.OpOutput[1]->click();
    w.hsbNumCopies->setValue(1);
    w.ckthursday->setChecked(false);
    w.cmdOK->click();
    EXPECT_FALSE(printer.record->Texts().contains("Dolphins"));   // Miami away on Thursday
    EXPECT_TRUE(printer.record->Texts().contains("COWBOYS"));
    printer.record->items.clear();
    frmStandard again(s);
    again.OpCName->setChecked(true);
    again.OpOutput[1]->click();
    again.hsbNumCopies->setValue(1);
    again.ckthursday->setChecked(true);
    again.cmdOK->click();
    EXPECT_TRUE(printer.record->Texts().contains("Miami"));
}

TEST_F(PrintedSheets, MissingPictureKeepsTheWindowOpenUnderThePrinterTitle)
{
    // A picture file that does not exist stops printing before any document starts, names the file
    // under the printer-error title and leaves the window open.
    frmStandard w(s);
    w.OpOutput[1]->click();
    w.hsbNumCopies->setValue(1);
    w.QRImage->setText("nothere.gif");
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].title, "Unable to Print, Please check your Printer");
    EXPECT_TRUE(Shown()[0].prompt.contains("nothere.gif"));
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(printer.record->documents, 0);
}

// No printer on the machine: the sheets become a whole PDF file in "PDF",
// named after the picksheet, the window names it and closes; the next print
// makes another file.
TEST_F(StandardWindow, WithNoPrinterTheSheetsBecomeANewPdfEachPrint)
{
    // With no printer the output becomes a PDF file; the second pass finds the first file already
    // there and writes " (2)", so neither print overwrites the other.
    NoPrinter noPrinter;
    QDir(folder.dir.path()).mkdir("PDF");
    for (const QString name : {"Standard Picksheet.pdf", "Standard Picksheet (2).pdf"}) {
        platform::ClearShownDialogs();
        frmStandard w(s);
        w.OpName[0]->click();   // one sheet for each of the three members
        w.cmdOK->click();
        const QString path = folder.path("PDF/" + name);
        ASSERT_EQ(Shown().size(), 1) << name.toStdString();
        EXPECT_EQ(Shown()[0].title, "Printout Saved As PDF");
        EXPECT_EQ(Shown()[0].prompt, "The printout was saved as a PDF file:\r\n" + QDir::toNativeSeparators(path));
        const QByteArray bytes = FileBytes(path);
        EXPECT_TRUE(IsWholePdf(bytes)) << name.toStdString();
        // Three pages, one per member, because YES was chosen.
        EXPECT_EQ(PdfPageCount(bytes), 3) << name.toStdString();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // Both files remain in the folder after the loop.
    EXPECT_EQ(NoPrinter::PdfFolderEntries(), QStringList({"Standard Picksheet (2).pdf", "Standard Picksheet.pdf"}));
}

TEST_F(StandardWindow, TextFileHoldsTheSheetAndTheClipboardTheSame)
{
    // Week 5 text output is written as Pksht5.txt in TxtFiles, with CRLF line ends and a final
    // CRLF.
    frmStandard w(s);
    w.OpOutput[0]->click();
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "A text file named Pksht5.txt was created.");
    EXPECT_EQ(Shown()[0].title, "Selection Sheet Text File");
    EXPECT_EQ(Shown()[0].style, platform::OKOnly | platform::Information);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    QFile f(folder.path("TxtFiles/Pksht5.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const PicksheetContent c = frmStandard(s).SheetContent();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.startsWith("\r\n Player Name"));
    EXPECT_TRUE(bytes.contains(" ________  DALLAS           7.0     NY Giants\r\n"));
    EXPECT_TRUE(bytes.contains("Mon. Total Points"));

    platform::ClearShownDialogs();
    frmStandard clip(s);
    // Clipboard output takes the same sheet text; the file has one extra trailing CRLF, which is
    // added before comparing.
    clip.OpOutput[2]->click();
    clip.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "Week 5 Picksheet has been sent to the Clipboard");
    EXPECT_EQ(Shown()[0].title, "Clipboard");
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1() + "\r\n", bytes);
}

TEST_F(StandardWindow, UnwritableTextFileIsReportedAndTheWindowStays)
{
    // Only read and execute are left on the folder; if a probe file can still be written, as under
    // elevated rights, the test is skipped.
    QFile::setPermissions(folder.path("TxtFiles"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(folder.path("TxtFiles/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    frmStandard w(s);
    w.OpOutput[0]->click();
    w.cmdOK->click();
    // Permissions are restored before any assertion, so a failing ASSERT cannot leave the folder
    // undeletable for the fixture's cleanup.
    QFile::setPermissions(folder.path("TxtFiles"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].prompt.startsWith("Cannot write "));
    EXPECT_TRUE(Shown()[0].prompt.contains("Pksht5.txt"));
    // A failed write reports the file name and leaves the window open.
    EXPECT_EQ(w.result(), 0);
}

TEST(PrintedPicksheetMenu, StandardIsOnTheMenu)
{
    // Registration adds an opener under the menu key "PiksheetItem(2)".
    RegisterPrintedPicksheetWindows();
    EXPECT_TRUE(HasWindowOpener("PiksheetItem(2)"));
}

} // namespace

} // namespace standard_window_test_unit
