/*
 * Tests report delivery: DeliverReport takes a ReportJob and makes each output whose flag is set
 * on AppState, then clears those flags. The fixture points the program folder at a temporary
 * folder holding TxtFiles and Webpages. It scripts message boxes, which answer from a queue and
 * record what they showed, and records shell opens instead of running them. It also routes every
 * printout into one shared PrintRecording, so tests can read back texts, pages, documents and
 * orientation. The job's steps run in order: text file, clipboard, print, then web page. Other
 * tests cover the path helpers, name cleaning, paged line printing and the Windows-1252 CRLF text
 * writer.
 */
#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace report_output_test_unit {

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare the same.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

class ReportOutput : public ::testing::Test {
protected:
    // ASSERT here ends the test at once if the temporary folder could not be made. Both output
    // folders are created up front so the default paths land in them; single tests remove them to
    // check the fallback to the program folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::SetProgramFolder(dir.path());
        QDir(dir.path()).mkdir("TxtFiles");
        QDir(dir.path()).mkdir("Webpages");
        s = std::make_unique<AppState>();
        s->WebPagesPath = dir.filePath("Webpages") + "/";
        // Each test starts with scripted boxes and shell recording on and both records empty, so
        // dialogs and opens from an earlier test are not counted.
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        platform::RecordShellOpens(true);
        platform::ClearShellOpens();
        record = std::make_shared<platform::PrintRecording>();
        // The maker captures its own copy of the shared pointer, so every printout DeliverReport
        // asks for records into the same PrintRecording that the test inspects.
        auto rec = record;
        platform::SetPrinterPrintoutMaker([rec] { return platform::Printout::ForRecording(rec); });
    }
    void TearDown() override
    {
        // Switches off, in reverse order, everything SetUp switched on; the printout maker is
        // emptied so it no longer refers to this fixture's recording.
        platform::SetPrinterPrintoutMaker({});
        platform::ClearShellOpens();
        platform::RecordShellOpens(false);
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }

    // The job of a weekly results report: its text, file, messages and page.
    ReportJob resultsJob()
    {
        // Has three lines, a text file and a web page, but no print callback and no clipboard
        // message; tests add those as needed.
        ReportJob job;
        job.lines = {"            NFL  Results  Week 5", "", "   Carolina 21   17  ATLANTA"};
        job.textFileName = "NFLWk5.txt";
        job.textFileTitle = "NFL Results Text File";
        job.webPageName = "nfl.htm";
        job.webOfferText = PageCreatedText("A Web Page named nfl.htm was created.");
        job.webOfferTitle = "NFL Results Web Page";
        // Logs "web" before saving, so a test can see that the page writer ran and in what order,
        // even when the save fails. The returned ok decides whether the page is offered for
        // viewing.
        job.writeWebPage = [this] {
            events << "web";
            PageWriter page;
            page.Line("<HTML>");
            return page.Save(WebPagePath(*s, "nfl.htm")).ok;
        };
        return job;
    }

    QTemporaryDir dir;
    std::unique_ptr<AppState> s;
    std::shared_ptr<platform::PrintRecording> record;
    // The order in which the job's callbacks ran, as "print" and "web" entries.
    QStringList events;
};

} // namespace

TEST_F(ReportOutput, OutputFilesGoToTheirFoldersOrTheProgramFolder)
{
    EXPECT_EQ(TextFilePath("Week5.txt"), dir.filePath("TxtFiles/Week5.txt"));
    EXPECT_EQ(WebPagePath(*s, "weekly.htm"), dir.filePath("Webpages/weekly.htm"));
    // An existing file in other capitals keeps its name.
    QFile(dir.filePath("Webpages/NFL.HTM")).open(QIODevice::WriteOnly);
    EXPECT_EQ(WebPagePath(*s, "nfl.htm"), dir.filePath("Webpages/NFL.HTM"));

    // rmdir only removes an empty folder; with both folders gone, each path falls back to the
    // program folder itself.
    QDir(dir.path()).rmdir("TxtFiles");
    QDir(dir.filePath("Webpages")).removeRecursively();
    EXPECT_EQ(TextFilePath("Week5.txt"), dir.filePath("Week5.txt"));
    EXPECT_EQ(WebPagePath(*s, "weekly.htm"), dir.filePath("weekly.htm"));
    // With no web pages path set, the page folder is the program folder.
    s->WebPagesPath.clear();
    EXPECT_EQ(WebPageFolder(*s), platform::ProgramFolder());
}

// Text file names are built from team abbreviations of the settings file
// ("<visitor>@<home>.txt", "<abbr>.txt"): separators there must not take the
// file out of "TxtFiles"; ordinary names are kept as given.
TEST_F(ReportOutput, TextFileNamesFromSettingsStayInTxtFiles)
{
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"CAR@ATL.txt", "CAR@ATL.txt"},
        {"N.O.@T.B..txt", "N.O.@T.B..txt"},
        {"../x@ATL.txt", ".._x@ATL.txt"},
        {"..\\..@ATL.txt", ".._..@ATL.txt"},
        {"/etc.txt", "_etc.txt"},
        {"a\nb.txt", "a_b.txt"},
        {"..", "__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFilePath(QString::fromLatin1(c.name)), dir.filePath(QStringLiteral("TxtFiles/") + c.file))
            << c.name;

    s->OutputToTextFile = true;
    ReportJob job = resultsJob();
    job.textFileName = "../../ou@ATL.txt";
    DeliverReport(*s, nullptr, job);
    EXPECT_EQ(QDir(dir.path()).entryList({"*@ATL.txt"}, QDir::Files), QStringList());
    EXPECT_EQ(readFile(dir.filePath("TxtFiles/.._.._ou@ATL.txt")).left(14), QByteArray("            NF"));
}

TEST_F(ReportOutput, EveryOutputInOrderThenTheFlagsAreCleared)
{
    s->OutputToTextFile = s->OutputToClipboard = s->OutputToPrinter = s->OutputToWebPage = true;
    s->CopiesToPrint = 1;
    ReportJob job = resultsJob();
    job.clipboardPrompt = "Player Standings are now on the Clipboard";
    job.clipboardTitle = "Player Standings";
    job.print = [this](platform::Printout& p) {
        // The text file and the clipboard are done by now, the page is not.
        events << "print";
        EXPECT_TRUE(QFile::exists(dir.filePath("TxtFiles/NFLWk5.txt")));
        EXPECT_EQ(platform::ShownDialogs().size(), 2);
        EXPECT_FALSE(QFile::exists(dir.filePath("Webpages/nfl.htm")));
        p.Print("NFL Results:  Week 5");
        return p.Result();
    };
    // The queued answers are used in the order the boxes appear: OK for the text file message, OK
    // for the clipboard message, and Yes to the page offer, which leads to the single shell open
    // checked below.
    platform::QueueMsgBoxAnswer(platform::OK);
    platform::QueueMsgBoxAnswer(platform::OK);
    platform::QueueMsgBoxAnswer(platform::Yes);
    DeliverReport(*s, nullptr, job);

    EXPECT_EQ(events, QStringList({"print", "web"}));
    const auto& shown = platform::ShownDialogs();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].title, "NFL Results Text File");
    EXPECT_EQ(shown[0].prompt, "A text file named NFLWk5.txt was created.");
    EXPECT_EQ(shown[0].style, platform::OKOnly | platform::Information);
    EXPECT_EQ(shown[1].title, "Player Standings");
    EXPECT_EQ(shown[1].prompt, "Player Standings are now on the Clipboard");
    EXPECT_EQ(shown[2].title, "NFL Results Web Page");
    // PageCreatedText adds a reminder line and the view question to the job's offer text, with
    // CRLF between the lines.
    EXPECT_EQ(shown[2].prompt, "A Web Page named nfl.htm was created.\r\n"
                               "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
                               "Would You Like To View The Page Now?");
    EXPECT_EQ(shown[2].style, platform::YesNo | platform::Information);

    // The text file and the clipboard both hold the lines joined with CRLF, including after the
    // last line.
    EXPECT_EQ(readFile(dir.filePath("TxtFiles/NFLWk5.txt")),
              QByteArray("            NFL  Results  Week 5\r\n\r\n   Carolina 21   17  ATLANTA\r\n"));
    EXPECT_EQ(QApplication::clipboard()->text(),
              "            NFL  Results  Week 5\r\n\r\n   Carolina 21   17  ATLANTA\r\n");
    EXPECT_EQ(record->Texts(), QStringList({"NFL Results:  Week 5"}));
    EXPECT_EQ(record->documents, 1);
    EXPECT_EQ(platform::ShellOpens(), QStringList({dir.filePath("Webpages/nfl.htm")}));

    EXPECT_FALSE(s->OutputToTextFile);
    EXPECT_FALSE(s->OutputToClipboard);
    EXPECT_FALSE(s->OutputToPrinter);
    EXPECT_FALSE(s->OutputToWebPage);
}

TEST_F(ReportOutput, OnlyTheChosenOutputIsMade)
{
    s->OutputToClipboard = true;
    ReportJob job = resultsJob();
    // clipboardText, when set, is what goes on the clipboard in place of the joined lines. No
    // clipboardPrompt is set, so no message follows.
    job.clipboardText = "exact text";
    job.print = [this](platform::Printout& p) {
        events << "print";
        return p.Result();
    };
    DeliverReport(*s, nullptr, job);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("TxtFiles/NFLWk5.txt")));
    EXPECT_EQ(QApplication::clipboard()->text(), "exact text");
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());   // no clipboard message asked for
    EXPECT_FALSE(s->OutputToClipboard);
}

TEST_F(ReportOutput, NothingChosenDoesNothing)
{
    // All output flags keep their AppState defaults, which these checks show to be off: no
    // callback runs and no file, dialog or print item appears.
    ReportJob job = resultsJob();
    DeliverReport(*s, nullptr, job);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(record->items.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("TxtFiles/NFLWk5.txt")));
}

TEST_F(ReportOutput, TextFileWithoutTxtFilesFolderAndWithItsOwnMessage)
{
    // Without TxtFiles the file goes to the program folder. textFilePrompt, when set, replaces the
    // default message text.
    QDir(dir.path()).rmdir("TxtFiles");
    s->OutputToTextFile = true;
    ReportJob job = resultsJob();
    job.textFilePrompt = "A text file named NFLWk5.txt was created and placed in directory TxtFiles.";
    DeliverReport(*s, nullptr, job);
    EXPECT_TRUE(QFile::exists(dir.filePath("NFLWk5.txt")));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, job.textFilePrompt);
}

TEST_F(ReportOutput, UnwritableTextFileIsReportedAndTheOtherOutputsGoOn)
{
    // A folder where the file should go cannot be replaced by the file.
    QDir(dir.filePath("TxtFiles")).mkdir("NFLWk5.txt");
    s->OutputToTextFile = s->OutputToWebPage = true;
    // OK closes the error box; No declines the page offer, so the page is written but not opened.
    platform::QueueMsgBoxAnswer(platform::OK);
    platform::QueueMsgBoxAnswer(platform::No);
    DeliverReport(*s, nullptr, resultsJob());
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains("NFLWk5.txt: "));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_EQ(events, QStringList({"web"}));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());   // No: the page is not opened
    EXPECT_FALSE(s->OutputToTextFile);
    EXPECT_FALSE(s->OutputToWebPage);
}

// Copies per printout: CopiesToPrint normally; with OnePerPlayer, RegularPoolCount (4 here) or
// copiesPerPlayer when that is not -1. For example, {2, true, 6} prints 6. Each copy is on its own
// page, so texts and pages are both that count.
TEST_F(ReportOutput, CopiesOrOnePerMemberWithANewPageBetween)
{
    struct Case { int copies; bool onePerPlayer; int perPlayer; int expected; };
    const Case cases[] = {
        {3, false, -1, 3},
        {0, true, -1, 4},   // one per member of the regular pool
        {2, true, 6, 6},    // a report counting every player
        {0, false, -1, 0},
    };
    for (const Case& c : cases) {
        // Each case clears the recording, and sets OutputToPrinter again because DeliverReport
        // cleared it in the previous case.
        record->items.clear();
        record->documents = 0;
        s->RegularPoolCount = 4;
        s->CopiesToPrint = c.copies;
        s->OnePerPlayer = c.onePerPlayer;
        s->OutputToPrinter = true;
        ReportJob job = resultsJob();
        job.copiesPerPlayer = c.perPlayer;
        job.printLandscape = true;
        job.print = [](platform::Printout& p) {
            p.SetCurrentXY(720, 720);
            p.Print("copy");
            return p.Result();
        };
        DeliverReport(*s, nullptr, job);
        EXPECT_EQ(record->Texts().size(), c.expected) << c.copies << c.onePerPlayer;
        EXPECT_EQ(record->PageCount(), c.expected) << c.copies << c.onePerPlayer;
        // All copies go into one document; with zero copies no document is started.
        EXPECT_EQ(record->documents, c.expected > 0 ? 1 : 0);
        if (c.expected > 0)
            EXPECT_EQ(record->orientation, platform::PageOrientation::Landscape);
        EXPECT_FALSE(s->OutputToPrinter);
    }
}

TEST_F(ReportOutput, PrintsInThePrintersOwnOrientationUnlessTheJobAsksForLandscape)
{
    // The printer stands in landscape, as its user set it.
    auto printer = std::make_shared<platform::PrintRecording>();
    platform::SetPrinterPrintoutMaker([printer] {
        auto p = platform::Printout::ForRecording(printer);
        p->SetOrientation(platform::PageOrientation::Landscape);
        return p;
    });
    // printLandscape only forces landscape; when false, the printer's own landscape setting is
    // kept. resultsJob sets no print callback, and the job's lines still reach the printer.
    for (const bool askLandscape : {false, true}) {
        printer->items.clear();
        s->CopiesToPrint = 1;
        s->OnePerPlayer = false;
        s->OutputToPrinter = true;
        ReportJob job = resultsJob();
        job.printLandscape = askLandscape;
        DeliverReport(*s, nullptr, job);
        EXPECT_EQ(printer->orientation, platform::PageOrientation::Landscape) << askLandscape;
        EXPECT_FALSE(printer->Texts().isEmpty());
    }
    // A portrait printer stays portrait for a job that asks nothing.
    platform::SetPrinterPrintoutMaker([printer] { return platform::Printout::ForRecording(printer); });
    s->OutputToPrinter = true;
    DeliverReport(*s, nullptr, resultsJob());
    EXPECT_EQ(printer->orientation, platform::PageOrientation::Portrait);
}

TEST_F(ReportOutput, LinesArePrintedInAFixedPitchFontAcrossPages)
{
    QStringList lines;
    // 120 lines are enough for at least two pages.
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintLines(*p, lines).ok);
    p->EndDoc();
    EXPECT_EQ(record->Texts(), lines);
    EXPECT_GE(record->PageCount(), 2);
    // Each text item is placed at x = 720 and kept inside a 720-unit margin at top and bottom,
    // with one unit of tolerance at the bottom.
    for (const platform::PrintItem& it : record->items) {
        if (it.kind != platform::PrintItem::Text)
            continue;
        EXPECT_EQ(it.fontName, "Courier New");
        EXPECT_DOUBLE_EQ(it.x, 720);
        EXPECT_GE(it.y, 720);
        EXPECT_LE(it.y2, p->ScaleHeight() - 720 + 1);
    }
}

TEST_F(ReportOutput, PrintErrorStopsThePrintoutAndShowsItsDescription)
{
    // A failed print result stops after the first of three copies and ends no document. Only the
    // failure text is shown, under one of two titles chosen by picksheetErrorTitle. The web page
    // is still written.
    for (bool picksheetTitle : {false, true}) {
        platform::ClearShownDialogs();
        record->items.clear();
        events.clear();
        s->CopiesToPrint = 3;
        s->OnePerPlayer = false;
        s->OutputToPrinter = s->OutputToWebPage = true;
        ReportJob job = resultsJob();
        // With no offer text the page is written but nothing is offered, so the error is the only
        // dialog.
        job.webOfferText.clear();   // the page writer makes its own offer
        job.picksheetErrorTitle = picksheetTitle;
        int copiesDrawn = 0;
        job.print = [&copiesDrawn](platform::Printout& p) {
            ++copiesDrawn;
            p.Print("copy");
            return platform::PrintResult::Failed("The printer is out of paper.");
        };
        DeliverReport(*s, nullptr, job);
        EXPECT_EQ(copiesDrawn, 1);
        EXPECT_EQ(record->documents, 0);
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The printer is out of paper.");
        EXPECT_EQ(platform::ShownDialogs()[0].title, picksheetTitle ? "Unable to Print, Please check your Printer"
                                                                    : "Unable To Print, Please Check Your Printer");
        EXPECT_EQ(events, QStringList({"web"}));
        EXPECT_FALSE(s->OutputToPrinter);
        EXPECT_FALSE(s->OutputToWebPage);
    }
}

TEST_F(ReportOutput, PageNotWrittenIsNotOffered)
{
    s->OutputToWebPage = true;
    ReportJob job = resultsJob();
    // A page writer that reports failure gets no offer, and the flag is still cleared.
    job.writeWebPage = [] { return false; };
    DeliverReport(*s, nullptr, job);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_FALSE(s->OutputToWebPage);
}

TEST_F(ReportOutput, OfferAndCreatedMessages)
{
    // OfferToViewPage returns whether the answer was Yes, and only Yes opens the path through the
    // shell.
    platform::QueueMsgBoxAnswer(platform::No);
    EXPECT_FALSE(OfferToViewPage("/x/weekly.htm", PageCreatedText("A Weekly Standings Web Page named weekly.htm was created."),
                                 "Weekly Pool Standings Web Page"));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    platform::QueueMsgBoxAnswer(platform::Yes);
    EXPECT_TRUE(OfferToViewPage("/x/weekly.htm", "Made.", "T"));
    EXPECT_EQ(platform::ShellOpens(), QStringList({"/x/weekly.htm"}));

    // The page-created notice is an OK-only information box naming the file and the Webpages
    // directory. shown[1] is the "Made." offer.
    ReportPageCreated("high5.htm", "High 5 Pool");
    const auto& shown = platform::ShownDialogs();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].prompt, "A Weekly Standings Web Page named weekly.htm was created.\r\n"
                               "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
                               "Would You Like To View The Page Now?");
    EXPECT_EQ(shown[2].prompt, "A Webpage named high5.htm was created and placed in the Webpages directory.");
    EXPECT_EQ(shown[2].title, "High 5 Pool");
    EXPECT_EQ(shown[2].style, platform::OKOnly | platform::Information);
}

TEST_F(ReportOutput, TextLinesAreWindows1252WithCrLf)
{
    const QString path = dir.filePath("TxtFiles/t.txt");
    // In Windows-1252, é is E9, € is 80, the curly quotes are 93 and 94 and the en dash is 96. The
    // snowman has no byte and is written as '?'. Each line ends in CRLF.
    ASSERT_TRUE(WriteTextLines(path, {QString::fromUtf8("Café"), "", QString::fromUtf8("5€ “Ace” – \u2603")}).ok);
    EXPECT_EQ(readFile(path), QByteArray("Caf\xE9\r\n\r\n5\x80 \x93" "Ace\x94 \x96 ?\r\n"));
    // Every line, the last one included, gets a CRLF; no lines give an empty string.
    EXPECT_EQ(JoinLinesCrLf({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(JoinLinesCrLf({}), "");
}

} // namespace report_output_test_unit
