// The printed picksheets as the administrator reaches them: from the
// Picksheets menu to a PDF printer, a text file and the clipboard.
#include "picksheets/PicksheetFixture.h"
#include "picksheets/SheetWindowSupport.h"
#include "picksheets/PicksheetWindow.h"
#include "picksheets/PrintedPicksheetWindows.h"

#include "core/WindowRegistry.h"
#include "platform/SharedPrinter.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

namespace menu_flow_test_unit {

using namespace picksheet_fixture;

namespace {

// Runs on the shared App() state. When the fixture is built, saved copies that state and before
// copies the printer choice; TearDown puts both back, so the season, roster and PDF printer set
// here don't carry into later tests.
struct MenuFlow : testing::Test {
    TestProgramFolder folder;
    platform::PrinterChoice before = platform::CurrentPrinterChoice();
    AppState& s = App();
    AppState saved = App();

    void SetUp() override
    {
        folder.prepare(s);
        FillTeamNames(s);
        s.Schedule = WeekFive();
        s.CurrentWeek = 5;
        s.PicksheetComment = QStringLiteral("Pick Sheets are due by Friday, Noon");
        s.PicksheetGrouping = QStringLiteral("HomeAway");
        s.PicksheetTeamLabel = QStringLiteral("City");
        s.UsingMondayTiebreaker = true;
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        // The roster is rebuilt and PlayerCount is kept equal to its size, five; the PDF checks
        // expect one "Player Sheet For" per member.
        s.Players.clear();
        for (const char* n : {"Ann", "Bob", "Cy", "Di", "Ed"})
            s.Players << Member(n);
        s.PlayerCount = 5;
        // Text output goes under TxtFiles, where the first test reads Pksht5.txt back.
        QDir(folder.dir.path()).mkdir("TxtFiles");
        RegisterPrintedPicksheetWindows();
    }
    void TearDown() override
    {
        platform::ApplyPrinterChoice(before);
        App() = saved;
    }
    void PrintToPdf(const QString& pdf)
    {
        platform::PrinterChoice choice;
        choice.pdfFile = pdf;
        platform::ApplyPrinterChoice(choice);
    }
    // Opens the menu command's window and acts on it once it is up.
    void Open(const QString& command, const std::function<void(PicksheetWindow*)>& act)
    {
        ActOnMenuWindow<PicksheetWindow>(command, act);
    }
    // -layout keeps the printed columns in the text, and "-" sends it to standard output, which
    // RunPdfTool returns.
    static QString PdfText(const QString& pdf) { return RunPdfTool("pdftotext", {"-layout", pdf, "-"}); }
};

TEST_F(MenuFlow, StandardSheetWithALongAddressToPdfThenTextAndClipboard)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = folder.path("standard.pdf");
    PrintToPdf(pdf);
    // The address is 25 + 70 = 95 characters. With the 16-character "Picks online at " in front,
    // the comment is 111 long. It breaks after "at ", and the address, being longer than a line,
    // is cut at 65 characters, so its first 65 must appear whole in the PDF and in the text file.
    const QString address = QStringLiteral("https://example.org/pool/") + QString(70, 'p');
    Open("PiksheetItem(2)", [&](PicksheetWindow* w) {
        w->txtComment->setPlainText(QStringLiteral("Picks online at ") + address);
        w->OpGroup[0]->click();
        w->OpName[0]->click();
        w->cmdOK->click();
        EXPECT_FALSE(w->isVisible());   // closed after printing
    });
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count("Player Sheet For"), 5);
    EXPECT_TRUE(text.contains("Ed"));
    EXPECT_TRUE(text.contains(address.left(65)));   // the address cut at the line width
    EXPECT_TRUE(text.contains("Home teams are in CAPS"));

    Open("PiksheetItem(2)", [&](PicksheetWindow* w) {
        EXPECT_TRUE(w->OpGroup[0]->isChecked());   // kept from the last create
        // OpOutput[0] sends the same sheet to TxtFiles/Pksht5.txt, named for week 5, instead of
        // the printer.
        w->OpOutput[0]->click();
        w->cmdOK->click();
    });
    QFile file(folder.path("TxtFiles/Pksht5.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(address.left(65).toLatin1()));
    Open("PiksheetItem(2)", [&](PicksheetWindow* w) {
        // OpOutput[2] puts that text on the clipboard. The file ends with a CRLF that the
        // clipboard text lacks, so one is added before the bytes are compared.
        w->OpOutput[2]->click();
        w->cmdOK->click();
    });
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1() + "\r\n", bytes);
}

TEST_F(MenuFlow, CompactForFiveNamedMembersAndTearoffForOne)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString compact = folder.path("compact.pdf");
    PrintToPdf(compact);
    Open("PiksheetItem(3)", [&](PicksheetWindow* w) {
        w->OpName[0]->click();
        w->cmdOK->click();
    });
    const QString text = PdfText(compact);
    EXPECT_EQ(text.count("Player Sheet For"), 5);
    // pdftotext ends each page with a form feed, so three of them mean the five compact sheets
    // fill three pages.
    EXPECT_EQ(text.count("\f"), 3);   // three pages

    const QString tearoff = folder.path("tearoff.pdf");
    PrintToPdf(tearoff);
    Open("PiksheetItem(4)", [&](PicksheetWindow* w) {
        // Tear-off output with the copies slider at 1 gives a single sheet. The short label "NyG"
        // and the Monday "Total Points" line come from the fixture's TotalPoints rule with the
        // tiebreaker on.
        w->OpOutput[1]->click();
        w->hsbNumCopies->setValue(1);
        w->cmdOK->click();
    });
    const QString strip = PdfText(tearoff);
    EXPECT_EQ(strip.count("Player Sheet For"), 1);
    EXPECT_TRUE(strip.contains("NyG"));
    EXPECT_TRUE(strip.contains("Mon. Total Points"));
}

} // namespace

} // namespace menu_flow_test_unit
