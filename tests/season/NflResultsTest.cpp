/*
 * Tests the weekly NFL results. BuildNflResultLines turns each game slot into left and right team
 * and score strings: the winner goes left, home teams are in capitals and the underdog's spread is
 * marked. NflReportLines lays those lines out as the fixed-width report that the text file,
 * clipboard and web page reuse. PrintNflResults places each team, spread and score as a separate
 * item. The frmNFLResults window shows the same lines in label arrays and sends output through
 * queued answers.
 */
#include "NflSeasonFixture.h"
#include "support/PrinterToRecording.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "platform/Printout.h"
#include "season/NflResults.h"
#include "season/frmNFLResults.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QDir>
#include <gtest/gtest.h>

namespace nfl_results_test_unit {

using namespace nfltest;

namespace {

// Expected week-1 report: slots 0 to 4 in order, then slot 15 under the Monday heading, then the
// closing note.
const QStringList kWeek1Report = {
    "            NFL  Results  Week 1",
    "",
    "       +3.5 ATLANTA 24  17  Carolina           ",
    "        +3.5 Dallas 21  14  NY GIANTS          ",
    "             Denver 20  20  OAKLAND            ",
    "           +7 Miami  0   0  BUFFALO            ",
    "            LA RAMS 30  10  Seattle +6.5       ",
    "",
    "               Monday Night Game",
    "",
    "          GREEN BAY 24  17  Chicago            ",
    "",
    "",
    "              Home teams are in CAPS",
};

// Joins with CRLF and adds no trailing break; the text file adds one of its own.
QString crlfText(const QStringList& lines) { return lines.join("\r\n"); }

} // namespace

TEST(NflResults, ResultLinesPutTheWinnerLeftHomeInCapitalsAndMarkTheUnderdog)
{
    Season season;
    // With the BothTeams rule, the unplayed Miami game still gets a line; the web page further
    // down also shows a slot with only a home team.
    const NflResultLines lines = BuildNflResultLines(season.s->Schedule, *season.s, 1, NflSlotRule::BothTeams);
    struct Case { int slot; const char* left; const char* leftScore; const char* rightScore; const char* right; };
    const Case cases[] = {
        {0, "+3.5 ATLANTA", "24", "17", "Carolina"},      // home underdog won
        {1, "+3.5 Dallas", "21", "14", "NY GIANTS"},      // visiting underdog won
        {2, "Denver", "20", "20", "OAKLAND"},             // a tie: visitor left
        {3, "+7 Miami", "0", "0", "BUFFALO"},             // not played: visitor left
        {4, "LA RAMS", "30", "10", "Seattle +6.5"},       // visiting underdog lost
        {15, "GREEN BAY", "24", "17", "Chicago"},         // no spreads: no mark
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines[c.slot].leftTeam, c.left) << c.slot;
        EXPECT_EQ(lines[c.slot].leftScore, c.leftScore) << c.slot;
        EXPECT_EQ(lines[c.slot].rightScore, c.rightScore) << c.slot;
        EXPECT_EQ(lines[c.slot].rightTeam, c.right) << c.slot;
    }
    for (int k = 5; k < 15; ++k)
        EXPECT_TRUE(lines[k].isEmpty()) << k;

    // A home underdog that lost stands on the right with its mark after it.
    SetGame(*season.s, 4, 0, Carolina, Atlanta, 28, 14, 0, 3);
    const NflResultLines w4 = BuildNflResultLines(season.s->Schedule, *season.s, 4, NflSlotRule::BothTeams);
    EXPECT_EQ(w4[0].leftTeam, "Carolina");
    EXPECT_EQ(w4[0].rightTeam, "ATLANTA +3");
    // Equal spreads mark nobody.
    SetGame(*season.s, 4, 1, Dallas, Denver, 10, 13, 2.5f, 2.5f);
    // Game takes a zero-based week, so Game(3, 1) is week 4, slot 1: Denver won 13–10 at home, and
    // equal spreads of 2.5 mark neither team.
    EXPECT_EQ(BuildNflResultLine(season.s->Game(3, 1), *season.s).leftTeam, "DENVER");
    EXPECT_EQ(BuildNflResultLine(season.s->Game(3, 1), *season.s).rightTeam, "Dallas");
}

TEST(NflResults, ReportTextHasItsFixedWidthsAndMondayHeading)
{
    Season season;
    const NflResultLines lines = BuildNflResultLines(season.s->Schedule, *season.s, 1, NflSlotRule::BothTeams);
    EXPECT_EQ(NflReportLines(lines, 1), kWeek1Report);

    // Without a Monday-night game there is no heading; a week without games
    // keeps only the title and the note.
    const NflResultLines w2 = BuildNflResultLines(season.s->Schedule, *season.s, 2, NflSlotRule::BothTeams);
    EXPECT_FALSE(NflReportLines(w2, 2).contains("               Monday Night Game"));
    const NflResultLines w9 = BuildNflResultLines(season.s->Schedule, *season.s, 9, NflSlotRule::BothTeams);
    // Week 9 has no games: the title and the note remain, with three blank lines between them.
    EXPECT_EQ(NflReportLines(w9, 9), QStringList({"            NFL  Results  Week 9", "", "", "",
                                                  "              Home teams are in CAPS"}));
    EXPECT_EQ(NflResultsTextFileName(5), "NFLWk5.txt");
}

TEST(NflResults, ByeTeamsInCodeOrderOrAFullCard)
{
    Season season;
    // Teams without a game are listed in code order, one per line, after the heading and a blank
    // line.
    const QString byes = NflByeTeamsText(season.s->Schedule, *season.s, 1);
    EXPECT_TRUE(byes.startsWith("Bye Teams For Week 1\r\n\r\nArizona\r\nBaltimore\r\nCincinnati\r\n"));
    EXPECT_TRUE(byes.endsWith("\r\nCleveland\r\nHouston"));   // code 32 is listed
    EXPECT_FALSE(byes.contains("Over"));
    EXPECT_FALSE(byes.contains("Atlanta"));
    // Week 1 has six games, so 20 of 32 teams rest: two breaks after the heading plus 19 between
    // the names make 21.
    EXPECT_EQ(byes.count("\r\n"), 1 + 20);

    // Sixteen games of 32 different teams: nobody rests.
    for (int k = 0; k < 16; ++k)
        SetGame(*season.s, 7, k, 2 * k + 1, 2 * k + 2);
    EXPECT_EQ(NflByeTeamsText(season.s->Schedule, *season.s, 7), "Bye Teams For Week 7\r\nFull Card This Week");
}

TEST(NflResults, PageListsSlotsWithAHomeTeamAndEscapesNames)
{
    Season season;
    season.s->CurrentWeek = 1;
    // The ampersand and angle brackets must come out as HTML entities on the page.
    season.s->TeamLocations[Denver] = "Denver & <Co>";
    // A slot with only its home team set is on the page but not in the window.
    SetGame(*season.s, 1, 5, 0, Houston);
    PageWriter page;
    WriteNflResultsPage(page, *season.s, 1);
    const QStringList& html = page.lines();
    EXPECT_EQ(html.first(), "<!DOCTYPE html>");
    EXPECT_TRUE(html.contains("<TITLE>NFL Weekly Results</TITLE>"));
    EXPECT_TRUE(html.join("\n").contains("NFL Results: Week 1"));
    EXPECT_TRUE(html.contains("      Denver &amp; &lt;Co&gt; 20  20  OAKLAND            "));
    // The missing visitor leaves its column blank, and the home team still appears in capitals.
    EXPECT_TRUE(html.contains("                     0   0  HOUSTON            "));
    EXPECT_TRUE(html.contains("</PRE></FONT></TD></TR></TABLE><P></P>"));
    EXPECT_EQ(html.mid(html.size() - 2), QStringList({"<P></P></BODY>", "</HTML>"}));

    // Bold text adds a closing B tag inside the table's end, and sound puts the sound tag on the
    // next line.
    season.s->NFLPageBoldText = 1;
    season.s->NFLPageSound = 1;
    season.s->NFLPageMidiFile = "nfl.mid";
    PageWriter bold;
    WriteNflResultsPage(bold, *season.s, 1);
    const int end = bold.lines().indexOf("</PRE></B></FONT></TD></TR></TABLE><P></P>");
    ASSERT_GT(end, 0);
    EXPECT_EQ(bold.lines()[end + 1], BuildSoundTag(*season.s, "nfl.mid"));
}

TEST(NflResults, PrintoutPlacesBothTeamsWithTheirOwnSpreadsAndScores)
{
    Season season;
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintNflResults(*p, season.s->Schedule, *season.s, 1).ok);
    // Closes the document before the recorded items are read.
    p->EndDoc();
    const QStringList texts = record->Texts().filter(QRegularExpression("\\S"));
    // Blank items are filtered out. A spread is its own smaller item beside the team it belongs
    // to, and the score dash is a separate item too.
    const QStringList expected = {
        "NFL Results:  Week 1",
        "ATLANTA", "+3.5", "24", "-", "17", "Carolina",
        "Dallas", "+3.5", "21", "-", "14", "NY GIANTS",
        "Denver", "20", "-", "20", "OAKLAND",
        "Miami", "+7", "0", "-", "0", "BUFFALO",
        "LA RAMS", "30", "-", "10", "Seattle", "+6.5",
        "Monday Night Game",
        "GREEN BAY", "24", "-", "17", "Chicago",
        "Home teams are in CAPS",
    };
    EXPECT_EQ(texts, expected);
    // Positions are fractions of the page width: the left team at 1/16 and the right team at
    // 1/1.7. The left score's right edge falls within one unit of width/2.2.
    const double width = p->ScaleWidth();
    for (const platform::PrintItem& it : record->items) {
        if (it.text == "ATLANTA")
            EXPECT_DOUBLE_EQ(it.x, width / 16);
        if (it.text == "Carolina")
            EXPECT_DOUBLE_EQ(it.x, width / 1.7);
        if (it.text == "+3.5")
            EXPECT_DOUBLE_EQ(it.fontSize, 12);
        if (it.text == "NFL Results:  Week 1") {
            EXPECT_TRUE(it.underline);
            EXPECT_EQ(it.fontWeight, 600);
            EXPECT_DOUBLE_EQ(it.fontSize, 24);
        }
        if (it.text == "24")
            EXPECT_NEAR(it.x2, width / 2.2, 1);   // right-aligned
    }
}

// ---------------------------------------------------------------------------
// The window

TEST(frmNFLResultsWindow, OpensOnTheCurrentWeekAndAWeekChoiceSetsIt)
{
    Season season;
    season.s->CurrentWeek = 2;
    // Constructing the window clears the printer, text file and clipboard flags.
    season.s->OutputToPrinter = season.s->OutputToTextFile = season.s->OutputToClipboard = true;
    frmNFLResults w(*season.s);
    EXPECT_EQ(w.windowTitle(), " NFL  Results");
    EXPECT_FALSE(season.s->OutputToPrinter || season.s->OutputToTextFile || season.s->OutputToClipboard);
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "2");
    EXPECT_EQ(w.ShownWeek(), 2);
    EXPECT_EQ(w.findChild<QLabel*>("lblWonT(0)")->text(), "Atlanta");
    // In week 2, Atlanta won away and stands left; home Carolina, the +7 underdog, lost and stands
    // right in capitals.
    EXPECT_EQ(w.findChild<QLabel*>("lblLostT(0)")->text(), "CAROLINA +7");
    EXPECT_TRUE(w.lblWonT[3]->isHidden());

    w.cboWeek->setCurrentIndex(0);
    // Choosing a week in the combo box sets the season's CurrentWeek and refills the labels.
    EXPECT_EQ(season.s->CurrentWeek, 1);
    EXPECT_EQ(w.lblWonT[0]->text(), "+3.5 ATLANTA");
    EXPECT_EQ(w.lblWon[0]->text(), "24");
    EXPECT_EQ(w.lblLost[0]->text(), "17");
    EXPECT_EQ(w.lblLostT[0]->text(), "Carolina");
    EXPECT_FALSE(w.lblWonT[15]->isHidden());
    // All four labels of an empty slot are hidden, while slot 15 stays shown.
    for (QLabel* l : {w.lblWonT[5], w.lblWon[5], w.lblLost[5], w.lblLostT[5]})
        EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(w.ReportText(), crlfText(kWeek1Report));

    w.cmdBye->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Resting Up This Week");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
    // The Bye button shows the same text that NflByeTeamsText builds, in an information box.
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, NflByeTeamsText(season.s->Schedule, *season.s, 1));
}

TEST(frmNFLResultsWindow, EveryOutputHoldsTheSameLines)
{
    Season season;
    // With three players and the per-player choice, the printer gets one page for each.
    season.s->PlayerCount = 3;
    frmNFLResults w(*season.s);
    ClearQueuedOutputAnswers();

    // Text file.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    EXPECT_EQ(season.read("TxtFiles/NFLWk1.txt"), (crlfText(kWeek1Report) + "\r\n").toLatin1());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Results Text File");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named NFLWk1.txt was created.");

    // Clipboard: exactly the report text, no message.
    platform::ClearShownDialogs();
    // Seeding the clipboard proves that the click below replaced its text.
    QApplication::clipboard()->setText("old");
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    EXPECT_EQ(QApplication::clipboard()->text(), crlfText(kWeek1Report));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // Printer, one per player: a page per copy.
    {
        // The record collects what is printed within this block.
        PrinterToRecording printer;
        QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1, true));
        w.cmdPrint->click();
        EXPECT_EQ(printer.record->documents, 1);
        EXPECT_EQ(printer.record->PageCount(), 3);
        EXPECT_EQ(printer.record->Texts().count("NFL Results:  Week 1"), 3);
        EXPECT_EQ(printer.record->Texts().count("Home teams are in CAPS"), 3);
    }
    // And as a PDF file.
    {
        const QString pdf = season.path("results.pdf");
        platform::SetPrinterPrintoutMaker([pdf] { return platform::Printout::ForPdfFile(pdf); });
        QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
        w.cmdPrint->click();
        platform::SetPrinterPrintoutMaker({});
        // The file starts with the PDF header bytes, so a PDF was written.
        EXPECT_TRUE(season.read("results.pdf").startsWith("%PDF"));
    }

    // Web page, then the offer to view it.
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString html = QString::fromLatin1(season.read("Webpages/nfl.htm"));
    for (const QString& line : kWeek1Report)
        if (!line.isEmpty())
            EXPECT_TRUE(html.contains(line + "\r\n")) << line.toStdString();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Results Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A Web Page named nfl.htm was created.\r\nDon't forget to update your Vededu Zodo Home Page."
              "\r\n\r\nWould You Like To View The Page Now?");
    // Answering Yes opens the written page once.
    EXPECT_EQ(platform::ShellOpens(), QStringList({season.path("Webpages/nfl.htm")}));

    // After every kind of output, the window leaves all four output flags cleared.
    EXPECT_FALSE(season.s->OutputToTextFile || season.s->OutputToClipboard || season.s->OutputToPrinter ||
                 season.s->OutputToWebPage);
}

TEST(frmNFLResultsWindow, BuildWebPageOnAHiddenWindowWritesTheCurrentWeek)
{
    Season season;
    season.s->CurrentWeek = 1;
    frmNFLResults w(*season.s);
    season.s->CurrentWeek = 2;   // the site build sets the week after loading
    ASSERT_TRUE(w.BuildWebPage().ok);
    // Building the page does not show the window, and it uses the CurrentWeek in force at build
    // time rather than at construction.
    EXPECT_FALSE(w.isVisible());
    const QString html = QString::fromLatin1(season.read("Webpages/nfl.htm"));
    EXPECT_TRUE(html.contains("NFL Results: Week 2"));
    EXPECT_TRUE(html.contains("            NFL  Results  Week 2\r\n"));
    // The hidden window's page holds week 2's lines, not week 1's.
    EXPECT_TRUE(html.contains("            Atlanta 27  20  CAROLINA +7        \r\n"));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // Without a "Webpages" folder the page goes to the program folder.
    QDir(season.path("Webpages")).removeRecursively();
    ASSERT_TRUE(w.BuildWebPage().ok);
    // The page lands in the season's own folder instead.
    EXPECT_TRUE(QFile::exists(season.path("nfl.htm")));
}

} // namespace nfl_results_test_unit
