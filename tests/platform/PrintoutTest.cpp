#include "platform/Dialogs.h"
#include "platform/Printout.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedPrinter.h"
#include "support/FileBytes.h"
#include "support/LimitedChild.h"
#include "support/NoPrinter.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace printout_test_unit {

using namespace platform;

namespace {

// Text of a PDF by the poppler tool; pages are separated by form feeds.
QString pdfText(const QString& path, bool layout = false)
{
    QProcess p;
    QStringList args;
    if (layout)
        args << "-layout";
    args << path << "-";
    p.start("pdftotext", args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString& path)
{
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

// A small report as the display windows draw one: a centred underlined title,
// lines at fixed columns, a rule, and a second page.
void drawSample(Printout& p)
{
    p.Print();
    p.SetCurrentXY(720, 720);
    p.SetFontName("Arial");
    p.SetFontSize(24);
    p.SetFontUnderline(true);
    p.SetFontWeight(600);
    const QString title = "NFL Results:  Week 5";
    p.SetCurrentX((p.ScaleWidth() - p.TextWidth(title)) / 2);
    p.Print(title);
    p.SetFontUnderline(false);
    p.SetFontSize(12);
    p.SetFontWeight(400);
    p.SetCurrentX(p.ScaleWidth() / 16);
    p.PrintInline("Carolina");
    p.SetCurrentX(p.ScaleWidth() / 1.7);
    p.Print("ATLANTA");
    p.SetDrawWidth(2);
    p.Line(0, p.CurrentY() + 50, p.ScaleWidth(), p.CurrentY() + 50);
    p.NewPage();
    p.Print("Home teams are in CAPS");
}

} // namespace

TEST(Printout, PdfFileHoldsTheTextOfEveryPageInOrder)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    auto p = Printout::ForPdfFile(path);
    EXPECT_EQ(p->target(), Printout::Target::PdfFile);
    // Letter less a quarter inch all round.
    EXPECT_NEAR(p->ScaleWidth(), 11520, 1);
    EXPECT_NEAR(p->ScaleHeight(), 15120, 1);
    drawSample(*p);
    EXPECT_EQ(p->Page(), 2);
    ASSERT_TRUE(p->EndDoc().ok);
    ASSERT_TRUE(QFileInfo::exists(path));

    const QString info = pdfInfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2")));
    EXPECT_TRUE(info.contains("612 x 792")) << info.toStdString();

    const QStringList pages = pdfText(path).split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("NFL Results: Week 5") || pages[0].contains("NFL Results:  Week 5"))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Carolina"));
    EXPECT_TRUE(pages[0].contains("ATLANTA"));
    EXPECT_FALSE(pages[0].contains("Home teams"));
    EXPECT_TRUE(pages[1].contains("Home teams are in CAPS"));
    // Carolina and ATLANTA were drawn on one line, Carolina first.
    const QString laid = pdfText(path, true);
    const QRegularExpression sameLine("Carolina\\s+ATLANTA");
    EXPECT_TRUE(laid.contains(sameLine)) << laid.toStdString();
}

TEST(Printout, LandscapePdfTurnsThePage)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.pdf");
    auto p = Printout::ForPdfFile(path);
    p->SetOrientation(PageOrientation::Landscape);
    EXPECT_NEAR(p->ScaleWidth(), 15120, 1);
    EXPECT_NEAR(p->ScaleHeight(), 11520, 1);
    p->SetCurrentXY(p->ScaleWidth() - 2000, 720);
    p->SetFontName("Courier New");
    p->Print("RIGHT EDGE");
    ASSERT_TRUE(p->EndDoc().ok);
    EXPECT_TRUE(pdfInfo(path).contains("792 x 612"));
    EXPECT_TRUE(pdfText(path).contains("RIGHT EDGE"));
}

TEST(Printout, MeasuresTextAlikeOnPdfAndRecording)
{
    QTemporaryDir dir;
    auto pdf = Printout::ForPdfFile(dir.filePath("m.pdf"));
    auto rec = Printout::ForRecording(std::make_shared<PrintRecording>());
    for (Printout* p : {pdf.get(), rec.get()}) {
        p->SetFontName("Courier New");
        p->SetFontSize(12);
    }
    const QString text = "Player Standings:   Week 5";
    // A fixed-pitch 12-point font is about 0.6 em (144 twips) a character.
    EXPECT_NEAR(rec->TextWidth(text), 26 * 144, 26 * 144 * 0.1);
    EXPECT_NEAR(pdf->TextWidth(text), rec->TextWidth(text), rec->TextWidth(text) * 0.05);
    EXPECT_NEAR(pdf->TextHeight(), rec->TextHeight(), rec->TextHeight() * 0.1);
    // 12 points is 240 twips; a line is a little more.
    EXPECT_GE(rec->TextHeight(), 240);
    EXPECT_LE(rec->TextHeight(), 360);
    EXPECT_DOUBLE_EQ(rec->TextHeight("a\r\nb"), 2 * rec->TextHeight());
    rec->SetFontSize(24);
    const double w24 = rec->TextWidth(text);
    rec->SetFontSize(12);
    EXPECT_NEAR(w24, 2 * rec->TextWidth(text), rec->TextWidth(text) * 0.1);
}

TEST(Printout, RecordingFollowsThePrintPosition)
{
    auto record = std::make_shared<PrintRecording>();
    auto p = Printout::ForRecording(record);
    EXPECT_NEAR(p->ScaleWidth(), 11520, 0.01);
    p->SetFontName("Times New Roman");
    p->SetFontSize(12);
    p->SetFontWeight(500);
    const double lineH = p->TextHeight();

    p->SetCurrentXY(360, 1000);
    p->Print("first");
    EXPECT_DOUBLE_EQ(p->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p->CurrentY(), 1000 + lineH);
    p->Print();   // an empty line moves down too
    EXPECT_DOUBLE_EQ(p->CurrentY(), 1000 + 2 * lineH);

    p->SetCurrentX(360);
    p->PrintInline("left ");
    EXPECT_DOUBLE_EQ(p->CurrentX(), 360 + p->TextWidth("left "));
    EXPECT_DOUBLE_EQ(p->CurrentY(), 1000 + 2 * lineH);
    p->SetFontItalic(true);
    p->Print("right");

    p->Line(0, 5000, 11520, 5000);
    EXPECT_DOUBLE_EQ(p->CurrentX(), 11520);
    EXPECT_DOUBLE_EQ(p->CurrentY(), 5000);
    p->Box(100, 100, 200, 300, Qt::gray);
    ASSERT_TRUE(p->NewPage().ok);
    EXPECT_DOUBLE_EQ(p->CurrentY(), 0);
    p->Print("second page");
    ASSERT_TRUE(p->EndDoc().ok);

    EXPECT_EQ(record->Texts(), QStringList({"first", "left ", "right", "second page"}));
    EXPECT_EQ(record->documents, 1);
    EXPECT_EQ(record->PageCount(), 2);
    const QVector<PrintItem> page1 = record->PageItems(1);
    ASSERT_EQ(page1.size(), 5);
    EXPECT_EQ(page1[0].fontName, "Times New Roman");
    EXPECT_EQ(page1[0].fontWeight, 500);
    EXPECT_DOUBLE_EQ(page1[0].x, 360);
    EXPECT_DOUBLE_EQ(page1[0].y, 1000);
    EXPECT_FALSE(page1[1].italic);
    EXPECT_TRUE(page1[2].italic);
    EXPECT_DOUBLE_EQ(page1[2].x, page1[1].x2);   // "right" starts where "left " ends
    EXPECT_EQ(page1[3].kind, PrintItem::Line);
    EXPECT_EQ(page1[4].kind, PrintItem::FilledBox);
    EXPECT_EQ(record->PageItems(2).size(), 1);
}

TEST(Printout, OrientationAndCopiesReachTheRecording)
{
    auto record = std::make_shared<PrintRecording>();
    auto p = Printout::ForRecording(record);
    p->SetOrientation(PageOrientation::Landscape);
    p->SetCopies(3);
    EXPECT_GT(p->ScaleWidth(), p->ScaleHeight());
    p->Print("x");
    p->EndDoc();
    EXPECT_EQ(record->orientation, PageOrientation::Landscape);
    EXPECT_EQ(record->copies, 3);
}

TEST(Printout, NothingDrawnEndsNoDocument)
{
    auto record = std::make_shared<PrintRecording>();
    auto p = Printout::ForRecording(record);
    EXPECT_TRUE(p->EndDoc().ok);
    EXPECT_EQ(record->documents, 0);
    EXPECT_TRUE(record->items.isEmpty());
}

TEST(Printout, UnwritablePdfReportsAnErrorAndDrawsNothingMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/report.pdf");
    auto p = Printout::ForPdfFile(path);
    p->Print("line");
    EXPECT_TRUE(p->Failed());
    const PrintResult r = p->Result();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    p->Print("more");
    EXPECT_FALSE(p->NewPage().ok);
    EXPECT_EQ(p->EndDoc().error, r.error);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(Printout, SharedPrinterSetToAPdfFilePrintsThere)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    QPrinter& printer = SharedPrinter();
    const QPrinter::OutputFormat oldFormat = printer.outputFormat();
    const QString oldName = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("shared.pdf"));
    {
        auto p = Printout::ForSharedPrinter("Shared");
        EXPECT_EQ(p->target(), Printout::Target::SharedPrinter);
        EXPECT_GT(p->ScaleWidth(), 0);
        p->SetCurrentXY(720, 720);
        p->Print("Shared printer page");
        EXPECT_TRUE(p->EndDoc().ok);
    }
    printer.setOutputFileName(oldName);
    printer.setOutputFormat(oldFormat);
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_TRUE(pdfText(dir.filePath("shared.pdf")).contains("Shared printer page"));
}

// Grey scale chosen in Printer Setup holds for a PDF too: colours and
// pictures come out as shades of grey.
TEST(Printout, GrayScaleChosenForAPdfMakesItGrey)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const PrinterChoice before = CurrentPrinterChoice();
    QTemporaryDir dir;
    PrinterChoice chosen;
    chosen.pdfFile = dir.filePath("grey.pdf");
    ApplyPrinterChoice(chosen);
    SharedPrinter().setColorMode(QPrinter::GrayScale);
    QImage blue(96, 96, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    {
        auto p = Printout::ForSharedPrinter("Grey");
        p->SetForeColor(Qt::red);
        p->Box(0, 0, 1440, 1440, Qt::red);
        p->PaintPicture(blue, 2880, 0);
        ASSERT_TRUE(p->EndDoc().ok);
    }
    SharedPrinter().setColorMode(QPrinter::Color);
    ApplyPrinterChoice(before);

    QProcess render;
    render.start("pdftoppm", {"-r", "36", "-singlefile", dir.filePath("grey.pdf"), dir.filePath("grey")});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(dir.filePath("grey.ppm"));
    ASSERT_FALSE(page.isNull());
    // Half an inch into each, past the page's margin.
    const double margin = QPrinter(QPrinter::HighResolution).pageLayout().paintRect(QPageLayout::Inch).left();
    for (const double inch : {0.5, 2.5}) {
        const QColor c = page.pixelColor(qRound((margin + inch) * 36), qRound((margin + 0.5) * 36));
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() < 200)
            << inch << ": " << c.name().toStdString();
    }
}

// A print that fails to start (a file that cannot be made); the set-up chosen
// afterwards must be taken (not refused by a printer left active) and must
// serve every later print.
TEST(Printout, SharedPrinterRecoversAfterAFailedPrintAndKeepsItsSetUp)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const PrinterChoice before = CurrentPrinterChoice();
    QTemporaryDir dir;
    QPrinter& unusable = SharedPrinter();
    unusable.setOutputFormat(QPrinter::PdfFormat);
    unusable.setOutputFileName(dir.filePath("missing-folder/lost.pdf"));
    {
        auto p = Printout::ForSharedPrinter("Lost");
        p->Print("lost");
        const PrintResult r = p->EndDoc();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
    }

    PrinterChoice chosen;
    chosen.pdfFile = dir.filePath("after.pdf");
    chosen.copies = 2;
    chosen.orientation = PageOrientation::Landscape;
    ApplyPrinterChoice(chosen);
    PrinterChoice now = CurrentPrinterChoice();
    EXPECT_EQ(now.pdfFile, chosen.pdfFile);
    EXPECT_EQ(now.copies, 2);
    EXPECT_EQ(now.orientation, PageOrientation::Landscape);

    for (const char* text : {"First after set-up", "Second after set-up"}) {
        auto p = Printout::ForSharedPrinter("After set-up");
        EXPECT_EQ(p->Orientation(), PageOrientation::Landscape);
        EXPECT_EQ(p->Copies(), 2);
        p->SetOrientation(PageOrientation::Portrait);   // one report's own choice
        p->SetCopies(1);
        p->Print(text);
        EXPECT_TRUE(p->EndDoc().ok) << text;
        EXPECT_TRUE(pdfText(chosen.pdfFile).contains(text)) << text;
    }
    // A report's own orientation and copies leave the set-up as chosen.
    now = CurrentPrinterChoice();
    EXPECT_EQ(now.pdfFile, chosen.pdfFile);
    EXPECT_EQ(now.copies, 2);
    EXPECT_EQ(now.orientation, PageOrientation::Landscape);
    ApplyPrinterChoice(before);
}

TEST(Printout, ScriptedPrinterSetupAppliesTheQueuedChoiceOrCancels)
{
    const PrinterChoice before = CurrentPrinterChoice();
    ScriptDialogs(true);
    ClearQueuedPrinterSetupAnswers();
    EXPECT_FALSE(RunPrinterSetup(nullptr));
    EXPECT_EQ(CurrentPrinterChoice().pdfFile, before.pdfFile);
    PrinterChoice chosen;
    chosen.pdfFile = QDir::temp().filePath("setup-choice.pdf");
    chosen.copies = 3;
    QueuePrinterSetupAnswer(chosen);
    EXPECT_TRUE(RunPrinterSetup(nullptr));
    EXPECT_EQ(CurrentPrinterChoice().pdfFile, chosen.pdfFile);
    EXPECT_EQ(CurrentPrinterChoice().copies, 3);
    ScriptDialogs(false);
    ApplyPrinterChoice(before);
}

TEST(Printout, PrinterPrintoutMakerCanBeReplacedAndRestored)
{
    auto record = std::make_shared<PrintRecording>();
    SetPrinterPrintoutMaker([record] { return Printout::ForRecording(record); });
    EXPECT_EQ(NewPrinterPrintout("Sheet")->target(), Printout::Target::Recording);
    SetPrinterPrintoutMaker({});
    EXPECT_EQ(NewPrinterPrintout("Sheet")->target(), Printout::Target::SharedPrinter);
}

TEST(Printout, PrintErrorsShowTheDescriptionUnderEitherTitle)
{
    ScriptDialogs(true);
    ClearShownDialogs();
    ShowPrintError("The printer is out of paper.");
    ShowPrintError("Paper jam", true);
    ASSERT_EQ(ShownDialogs().size(), 2);
    EXPECT_EQ(ShownDialogs()[0].title, "Unable To Print, Please Check Your Printer");
    EXPECT_EQ(ShownDialogs()[0].prompt, "The printer is out of paper.");
    EXPECT_EQ(ShownDialogs()[0].style, OKOnly | Exclamation);
    EXPECT_EQ(ShownDialogs()[1].title, "Unable to Print, Please check your Printer");
    ClearShownDialogs();
    ScriptDialogs(false);
}

// ---------------------------------------------------------------------------
// The system has no printer: every document becomes a PDF file of its own in
// the program folder's "PDF" folder.

namespace {

struct NoPrinterPrintouts : testing::Test {
    QTemporaryDir dir;
    NoPrinter noPrinter;
    const QString previous = QDir::currentPath();
    void SetUp() override
    {
        SetProgramFolder(dir.path());
        ASSERT_TRUE(QDir(dir.path()).mkdir("PDF"));
        ScriptDialogs(true);
        ClearShownDialogs();
    }
    void TearDown() override
    {
        ClearShownDialogs();
        ScriptDialogs(false);
        QDir::setCurrent(previous);   // out of the folder before it goes
    }
    // Two pages under title: text, then text and " page 2".
    static PrintResult printTwoPages(const QString& title, const QString& text)
    {
        auto p = Printout::ForSharedPrinter(title);
        p->SetCurrentXY(720, 720);
        p->Print(text);
        p->NewPage();
        p->Print(text + " page 2");
        return p->EndDoc();
    }
};

} // namespace

TEST_F(NoPrinterPrintouts, EachDocumentBecomesAWholeNewPdfNamedAfterThePrintout)
{
    const PrintResult first = printTwoPages("Standard Picksheet", "First print");
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.pdfFile, NoPrinter::PdfFolderFile("Standard Picksheet.pdf"));
    const QByteArray firstBytes = FileBytes(first.pdfFile);
    EXPECT_TRUE(IsWholePdf(firstBytes));
    EXPECT_EQ(PdfPageCount(firstBytes), 2);

    const PrintResult second = printTwoPages("Standard Picksheet", "Second print");
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    EXPECT_EQ(second.pdfFile, NoPrinter::PdfFolderFile("Standard Picksheet (2).pdf"));
    EXPECT_TRUE(IsWholePdf(FileBytes(second.pdfFile)));
    EXPECT_EQ(FileBytes(first.pdfFile), firstBytes);

    // A file of the user's under the next name is left alone.
    ASSERT_TRUE(PutFileBytes(NoPrinter::PdfFolderFile("Standard Picksheet (3).pdf"), "not ours"));
    const PrintResult fourth = printTwoPages("Standard Picksheet", "Fourth print");
    EXPECT_EQ(fourth.pdfFile, NoPrinter::PdfFolderFile("Standard Picksheet (4).pdf"));
    EXPECT_EQ(FileBytes(NoPrinter::PdfFolderFile("Standard Picksheet (3).pdf")), "not ours");

    // No work file is left beside them.
    EXPECT_EQ(NoPrinter::PdfFolderEntries(),
              (QStringList{"Standard Picksheet (2).pdf", "Standard Picksheet (3).pdf", "Standard Picksheet (4).pdf",
                           "Standard Picksheet.pdf"}));
    if (havePoppler()) {
        const QStringList pages = pdfText(second.pdfFile).split('\f');
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains("Second print"));
        EXPECT_TRUE(pages[1].contains("Second print page 2"));
        EXPECT_TRUE(pdfInfo(second.pdfFile).contains(QRegularExpression("Pages:\\s+2")));
    }
    // The shared printer's set-up is what it was: no file chosen.
    EXPECT_TRUE(CurrentPrinterChoice().pdfFile.isEmpty());
}

// Titles come from windows and pools' own names: the file name keeps to the
// "PDF" folder whatever they hold.
TEST_F(NoPrinterPrintouts, TitlesBecomeSafeFileNames)
{
    const struct {
        const char* what;
        QString title;
        QString name;
    } cases[] = {
        {"spaces round and within", " Tipwright  Weekly\tStandings ", "Tipwright Weekly Standings.pdf"},
        {"path separators", "../../Pool/Week 5", ".._.._Pool_Week 5.pdf"},
        {"a backslash", "Win\\Name", "Win_Name.pdf"},
        {"a control character", "Line\x01" "Break", "Line_Break.pdf"},
        {"only dots", "..", "__.pdf"},
        {"blank", "   ", "Printout.pdf"},
        {"quotes and brackets", "Joe's \"Last Man\" (Survivor)", "Joe's \"Last Man\" (Survivor).pdf"},
        {"too long", QString(300, 'x'), QString(150, 'x') + ".pdf"},
    };
    for (const auto& c : cases) {
        const PrintResult r = printTwoPages(c.title, "text");
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.pdfFile, NoPrinter::PdfFolderFile(c.name)) << c.what;
        EXPECT_EQ(QFileInfo(r.pdfFile).absolutePath(), QFileInfo(PdfFolder()).absoluteFilePath()) << c.what;
        EXPECT_TRUE(IsWholePdf(FileBytes(r.pdfFile))) << c.what;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"PDF"});
}

// A document abandoned or never finished leaves nothing under any name.
TEST_F(NoPrinterPrintouts, AbandonedDocumentLeavesNoFile)
{
    {
        auto p = Printout::ForSharedPrinter("Report");
        p->Print("first page");
        p->NewPage();
        p->Print("second page");
        p->KillDoc();
        EXPECT_TRUE(p->Result().pdfFile.isEmpty());
    }
    {
        auto p = Printout::ForSharedPrinter("Report");
        p->Print("never ended");
    }
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty());
    const PrintResult r = printTwoPages("Report", "ended");
    EXPECT_EQ(r.pdfFile, NoPrinter::PdfFolderFile("Report.pdf"));
}

TEST_F(NoPrinterPrintouts, PdfFolderIsFoundMadeAgainOrReportedWhenItCannotBe)
{
    // Another case of its name.
    ASSERT_TRUE(QDir(dir.path()).rename("PDF", "pdf"));
    PrintResult r = printTwoPages("Report", "text");
    EXPECT_EQ(r.pdfFile, dir.filePath("pdf/Report.pdf"));

    // Gone since the start-up: made again.
    ASSERT_TRUE(QDir(dir.filePath("pdf")).removeRecursively());
    r = printTwoPages("Report", "text");
    EXPECT_EQ(r.pdfFile, dir.filePath("PDF/Report.pdf"));
    EXPECT_TRUE(IsWholePdf(FileBytes(r.pdfFile)));

    // A file in its place: the print fails and says where it was going.
    ASSERT_TRUE(QDir(dir.filePath("PDF")).removeRecursively());
    ASSERT_TRUE(PutFileBytes(dir.filePath("PDF"), "a file"));
    r = printTwoPages("Report", "text");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.pdfFile.isEmpty());
    EXPECT_TRUE(r.error.startsWith("The printout could not be written to " + dir.filePath("PDF/Report.pdf")))
        << r.error.toStdString();
    EXPECT_EQ(FileBytes(dir.filePath("PDF")), "a file");
}

TEST_F(NoPrinterPrintouts, ShowPrintResultNamesTheSavedFileOrShowsTheError)
{
    const PrintResult saved = printTwoPages("Weekly Standings", "text");
    ShowPrintResult(saved, false, nullptr);
    ShowPrintResult(PrintResult{}, false, nullptr);   // a printer's print: nothing to say
    ShowPrintResult(PrintResult::Failed("Paper jam"), true, nullptr);
    ASSERT_EQ(ShownDialogs().size(), 2);
    EXPECT_EQ(ShownDialogs()[0].title, "Printout Saved As PDF");
    EXPECT_EQ(ShownDialogs()[0].prompt,
              "The printout was saved as a PDF file:\r\n" + QDir::toNativeSeparators(dir.filePath("PDF/Weekly Standings.pdf")));
    EXPECT_EQ(ShownDialogs()[0].style, OKOnly | Information);
    EXPECT_EQ(ShownDialogs()[1].title, "Unable to Print, Please check your Printer");
    EXPECT_EQ(ShownDialogs()[1].prompt, "Paper jam");
}

namespace {

struct FullDiskPrint {
    const char* what;
    long long diskBytes;   // the small disk put over the "PDF" folder
    bool fullAtStart;      // nothing of it is free when the printout starts
    bool pictures;         // each page carries a picture that no compression makes small
    bool chosenFile;       // into a file chosen in Printer Setup, which holds an earlier printout
    bool lastWeeks = false;   // last week's "Weekly Standings.pdf" is in "PDF" already
};

// A picture of noise: some hundred kilobytes in any PDF.
QImage noisePicture()
{
    QImage picture(300, 300, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

// Takes every byte left on the disk of folder.
void fillDisk(const QString& folder)
{
    QFile filler(QDir(folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    for (int n = 1024; n >= 1; n /= 2) {
        while (filler.write(block.constData(), n) == n) {
        }
    }
}

} // namespace

// A full disk while a printout becomes a PDF: the print stops, the box says
// which PDF file could not be written and why, under a title that does not
// blame a printer, and no file is left behind (a file chosen in Printer Setup
// keeps the printout it held). With last week's sheet under the printout's
// name, the box names the file the printout was to become, and last week's
// is kept as it was. The disk is a real small one, in a child.
TEST_F(NoPrinterPrintouts, FullDiskNamesThePdfFileAndTheCauseAndLeavesNoFile)
{
    if (!SmallDiskAvailable())
        GTEST_SKIP() << "this system lets no child mount a small disk (neither root nor user namespaces)";
    const FullDiskPrint cases[] = {
        {"full before the printout starts", 4096, true, false, false},
        {"fills up in the middle of the document", 16 * 1024, false, true, false},
        {"full, into a file chosen in Printer Setup", 1024 * 1024, true, false, true},
        {"full before the printout starts, last week's sheet there", 8192, true, false, false, true},
        {"fills up in the middle, last week's sheet there", 16 * 1024, false, true, false, true},
    };
    const QByteArray lastWeeksBytes = "%PDF-1.4 last week's standings";
    const QImage picture = noisePicture();
    const QString chosen = NoPrinter::PdfFolderFile("Chosen.pdf");
    const QChar kPart(0x1e);   // between the parts of the child's answer
    for (const FullDiskPrint& c : cases) {
        ChildLimits limits;
        limits.smallDisk = PdfFolder();
        limits.smallDiskBytes = c.diskBytes;
        const QString got = RunLimitedChild(limits, [&] {
            QByteArray earlier;
            if (c.chosenFile) {
                PrinterChoice choice;
                choice.pdfFile = chosen;
                ApplyPrinterChoice(choice);
                if (!printTwoPages("Weekly Standings", "earlier").ok)
                    return QStringLiteral("<the earlier printout failed>");
                earlier = FileBytes(chosen);
            }
            const QString lastWeeks = NoPrinter::PdfFolderFile("Weekly Standings.pdf");
            if (c.lastWeeks && !PutFileBytes(lastWeeks, lastWeeksBytes))
                return QStringLiteral("<last week's sheet not made>");
            if (c.fullAtStart)
                fillDisk(PdfFolder());
            ClearShownDialogs();
            int failedAtPage = 0;
            PrintResult r;
            {
                auto p = Printout::ForSharedPrinter("Weekly Standings");
                for (int page = 1; page <= 4 && !failedAtPage; ++page) {
                    if (page > 1 && !p->NewPage().ok)
                        failedAtPage = page;
                    p->SetCurrentXY(720, 720);
                    p->Print(QStringLiteral("Week 5, page %1").arg(page));
                    if (c.pictures)
                        p->PaintPicture(picture, 720, 1440);
                }
                r = p->EndDoc();
                if (!r)
                    p->KillDoc();
            }
            ShowPrintResult(r, false, nullptr);
            QStringList entries = NoPrinter::PdfFolderEntries();
            entries.removeAll("filler");
            const QString box = ShownDialogs().isEmpty()
                                    ? QStringLiteral("<no box>")
                                    : ShownDialogs()[0].title + QLatin1Char('\n') + ShownDialogs()[0].prompt;
            const bool changed = (c.chosenFile && FileBytes(chosen) != earlier) ||
                                 (c.lastWeeks && FileBytes(lastWeeks) != lastWeeksBytes);
            return QStringList{box, entries.join(QLatin1Char('|')), QString::number(failedAtPage),
                               changed ? QStringLiteral("changed") : QStringLiteral("kept")}
                .join(kPart);
        });
        const QStringList parts = got.split(kPart);
        if (parts.size() != 4) {
            ADD_FAILURE() << c.what << ": " << got.toStdString();
            continue;
        }
        const QStringList lines = parts[0].split(QLatin1Char('\n')) + parts.mid(1);
        if (lines.size() != 5) {
            ADD_FAILURE() << c.what << ": " << got.toStdString();
            continue;
        }
        // The file the printout was to become: never last week's sheet.
        const QString file = c.chosenFile  ? chosen
                             : c.lastWeeks ? NoPrinter::PdfFolderFile("Weekly Standings (2).pdf")
                                           : NoPrinter::PdfFolderFile("Weekly Standings.pdf");
        EXPECT_EQ(lines[0], "Printout Not Saved As PDF") << c.what;
        EXPECT_EQ(lines[1], "The printout could not be written to " + QDir::toNativeSeparators(file) + ": " +
                                NoSpaceText() + ".")
            << c.what;
        EXPECT_EQ(lines[2], c.chosenFile  ? QString("Chosen.pdf")
                            : c.lastWeeks ? QString("Weekly Standings.pdf")
                                          : QString())
            << c.what;
        if (c.pictures)
            EXPECT_GT(lines[3].toInt(), 1) << c.what << ": the disk was to fill before the document ended";
        EXPECT_EQ(lines[4], "kept") << c.what;
    }
    // The child's disk went with it; the folder here was never written.
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty());
}

namespace {
// Runs Printer Setup's own dialog as a person does: once it is up, the file
// output it offers is read, a file name is typed over it when one is given,
// and the dialog's own Print (or Cancel) button is pressed. A box the dialog
// puts up instead of closing is read and closed, and the dialog with it, so
// the run ends whatever the dialog does; so does a run still open after 30 s.
struct SetupDialogRun {
    QString offeredFile;
    bool found = false;
    bool result = false;
    QStringList boxes;   // what the boxes the dialog put up said
    bool timedOut = false;
};
SetupDialogRun runPrinterSetupDialog(bool print, const QString& typedFile = QString())
{
    SetupDialogRun run;
    ScriptDialogs(false);
    QPointer<QPrintDialog> dialog;
    bool pressed = false;
    const QDeadlineTimer deadline(30000);
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (deadline.hasExpired()) {
            run.timedOut = true;
            if (auto* open = qobject_cast<QDialog*>(modal))
                open->reject();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            run.boxes << box->text();
            box->reject();
            if (dialog)
                QMetaObject::invokeMethod(dialog.data(), &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        auto* dlg = qobject_cast<QPrintDialog*>(modal);
        if (!dlg || pressed)
            return;
        pressed = true;
        dialog = dlg;
        run.found = true;
        auto* file = dlg->findChild<QLineEdit*>("filename");
        if (file)
            run.offeredFile = file->text();
        if (file && !typedFile.isEmpty()) {
            file->setFocus();
            PressKey(file, Qt::Key_A, Qt::ControlModifier);
            TypeText(file, typedFile);
        }
        auto* buttons = dlg->findChild<QDialogButtonBox*>();
        QAbstractButton* button =
            buttons ? buttons->button(print ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) : nullptr;
        if (button)   // pressed once this tick is over, so that a box it brings up is seen
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        else
            dlg->reject();
    });
    answer.start();
    run.result = RunPrinterSetup(nullptr);
    answer.stop();
    ScriptDialogs(true);
    return run;
}
} // namespace

// Printer Setup on a machine without a printer offers a file in the "PDF"
// folder whose name says that each printout keeps its own name. Its own
// Print button takes that offer as it stands, and the printouts after it go
// on getting names of their own there; the offer itself leaves no file. A
// file name typed over the offer gets every printout instead.
TEST_F(NoPrinterPrintouts, PrinterSetupAcceptsItsOwnOfferThroughItsPrintButton)
{
    const QString offer = PdfFolder() + "/<name of the printout>.pdf";

    const SetupDialogRun cancelled = runPrinterSetupDialog(false);
    ASSERT_TRUE(cancelled.found);
    EXPECT_FALSE(cancelled.result);
    EXPECT_EQ(cancelled.offeredFile, offer);
    EXPECT_TRUE(cancelled.boxes.isEmpty()) << cancelled.boxes.join(" | ").toStdString();
    EXPECT_TRUE(CurrentPrinterChoice().pdfFile.isEmpty());

    const SetupDialogRun accepted = runPrinterSetupDialog(true);
    ASSERT_TRUE(accepted.found);
    EXPECT_FALSE(accepted.timedOut);
    EXPECT_TRUE(accepted.boxes.isEmpty()) << accepted.boxes.join(" | ").toStdString();
    EXPECT_TRUE(accepted.result);
    EXPECT_EQ(accepted.offeredFile, offer);
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty()) << NoPrinter::PdfFolderEntries().join(", ").toStdString();
    EXPECT_EQ(printTwoPages("Season Standings", "one").pdfFile, NoPrinter::PdfFolderFile("Season Standings.pdf"));
    EXPECT_EQ(printTwoPages("Season Standings", "two").pdfFile,
              NoPrinter::PdfFolderFile("Season Standings (2).pdf"));
    EXPECT_EQ(NoPrinter::PdfFolderEntries(), (QStringList{"Season Standings (2).pdf", "Season Standings.pdf"}));

    // Printer Setup again: the same offer, still taken as it stands.
    const SetupDialogRun again = runPrinterSetupDialog(true);
    EXPECT_EQ(again.offeredFile, offer);
    EXPECT_TRUE(again.result);
    EXPECT_EQ(printTwoPages("Season Standings", "three").pdfFile,
              NoPrinter::PdfFolderFile("Season Standings (3).pdf"));

    // A file of the user's own: every printout goes into it, none to "PDF".
    const QString chosen = dir.filePath("Chosen.pdf");
    const SetupDialogRun typed = runPrinterSetupDialog(true, chosen);
    EXPECT_TRUE(typed.boxes.isEmpty()) << typed.boxes.join(" | ").toStdString();
    ASSERT_TRUE(typed.result);
    for (const char* text : {"first", "second"}) {
        const PrintResult r = printTwoPages("Season Standings", text);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.pdfFile.isEmpty());
        EXPECT_TRUE(IsWholePdf(FileBytes(chosen)));
        if (havePoppler())
            EXPECT_TRUE(pdfText(chosen).contains(text)) << text;
    }
    EXPECT_EQ(NoPrinter::PdfFolderEntries().size(), 3);
}

// Printer Setup offers its file in "PDF" even when the folder was removed
// while the program runs: it makes the folder again first, so the dialog's
// own check of the offer on Print passes and the printouts go there.
TEST_F(NoPrinterPrintouts, PrinterSetupMakesThePdfFolderAgainBeforeItOffersAFileThere)
{
    ASSERT_TRUE(QDir(dir.filePath("PDF")).removeRecursively());
    const SetupDialogRun accepted = runPrinterSetupDialog(true);
    ASSERT_TRUE(accepted.found);
    EXPECT_FALSE(accepted.timedOut);
    EXPECT_TRUE(accepted.boxes.isEmpty()) << accepted.boxes.join(" | ").toStdString();
    EXPECT_TRUE(accepted.result);
    EXPECT_EQ(accepted.offeredFile, dir.filePath("PDF") + "/<name of the printout>.pdf");
    EXPECT_TRUE(QFileInfo(dir.filePath("PDF")).isDir());
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty()) << NoPrinter::PdfFolderEntries().join(", ").toStdString();
    EXPECT_EQ(printTwoPages("Season Standings", "one").pdfFile, NoPrinter::PdfFolderFile("Season Standings.pdf"));
}

// A file output named as Printer Setup's offer but in another folder stands
// for the printouts' own names in that folder: each printout becomes a new
// file there, and no file of the offer's name is made, there or in "PDF".
TEST_F(NoPrinterPrintouts, AnOfferNamedFileInAnotherFolderGivesEachPrintoutItsOwnNameThere)
{
    QTemporaryDir other;
    PrinterChoice choice;
    choice.pdfFile = other.filePath("<name of the printout>.pdf");
    QueuePrinterSetupAnswer(choice);
    ASSERT_TRUE(RunPrinterSetup(nullptr));
    const PrintResult first = printTwoPages("Report", "first");
    const PrintResult second = printTwoPages("Report", "second");
    EXPECT_EQ(first.pdfFile, other.filePath("Report.pdf"));
    EXPECT_EQ(second.pdfFile, other.filePath("Report (2).pdf"));
    EXPECT_TRUE(IsWholePdf(FileBytes(other.filePath("Report.pdf"))));
    EXPECT_TRUE(IsWholePdf(FileBytes(other.filePath("Report (2).pdf"))));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Report (2).pdf", "Report.pdf"}));
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty()) << NoPrinter::PdfFolderEntries().join(", ").toStdString();
}

// A file chosen in Printer Setup gets every printout, as before: no file of
// its own in "PDF" and nothing to announce.
TEST_F(NoPrinterPrintouts, FileChosenInPrinterSetupGetsThePrintoutAsBefore)
{
    PrinterChoice chosen;
    chosen.pdfFile = dir.filePath("chosen.pdf");
    QueuePrinterSetupAnswer(chosen);
    ASSERT_TRUE(RunPrinterSetup(nullptr));
    for (const char* text : {"first", "second"}) {
        const PrintResult r = printTwoPages("Report", text);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.pdfFile.isEmpty());
        ShowPrintResult(r, false, nullptr);
        EXPECT_TRUE(IsWholePdf(FileBytes(chosen.pdfFile)));
        if (havePoppler())
            EXPECT_TRUE(pdfText(chosen.pdfFile).contains(text));
    }
    EXPECT_TRUE(ShownDialogs().isEmpty());
    EXPECT_TRUE(NoPrinter::PdfFolderEntries().isEmpty());
}

} // namespace printout_test_unit
