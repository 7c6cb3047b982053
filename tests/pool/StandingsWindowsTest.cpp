// The weekly and season standings windows on a small pool, driven as a user
// would: loading, week and sort changes, show all, double clicks and outputs.
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/Printout.h"
#include "platform/SharedPrinter.h"
#include "platform/PrivateProfile.h"
#include "platform/UserSettings.h"
#include "pool/PoolFixture.h"
#include "pool/StandingsPages.h"
#include "pool/frmPSeason.h"
#include "pool/frmPWeekly.h"
#include "support/ControlPlaces.h"
#include "support/NoPrinter.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Drives the weekly and season standings windows on a small pool and checks what they show and
// what they write. SetUp fills AppState from a PoolFixture with two weeks of games, five members,
// their picks and the scoring rules, and routes every printout into a shared PrintRecording. Tests
// open frmPWeekly or frmPSeason on that state and act through controls or queued dialog answers.
// They then compare list items, labels, files under the test folder, the clipboard, shown dialogs
// and recorded print texts. TearDown clears the printer hook and queued answers so they cannot
// carry into the next test.
void RegisterStandingsWindows();

namespace standings_windows_test_unit {

namespace {

// Pads to the same 18-character playing-name field the windows use, so expected list lines can be
// built here.
QString Pad(const QString& name) { return FixedText(name, kPlayingNameWidth); }
// The quotes and angle brackets show whether each output escapes names for HTML.
const QString kBo = QStringLiteral("Bo \"Q\" <b>");

// A missing file returns "<missing>" instead of failing, so the contains checks simply fail.
// Latin-1 maps each byte to one character.
QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromLatin1(f.readAll());
}

// Week 1: 1 beats 2; Monday 3 beats 4, 21-17 (38). Week 2: 5 beats 6; the
// Monday game 7 v 8 is still to play.
class StandingsWindows : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;
    // The printer-maker lambda captures its own copy of this shared pointer, so printouts made
    // during the test all land in this recording.
    std::shared_ptr<platform::PrintRecording> record = std::make_shared<platform::PrintRecording>();

    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.path("")).mkdir("Webpages");
        QDir(folder.path("")).mkdir("TxtFiles");
        platform::SetPrinterPrintoutMaker([rec = record] { return platform::Printout::ForRecording(rec); });
        // Answers left queued by an earlier test would otherwise answer this test's dialogs.
        ClearQueuedOutputAnswers();

        PoolFixture f;
        f.game(1, 0, 1, 2, 24, 10);
        f.game(1, 15, 3, 4, 21, 17);
        f.game(2, 0, 5, 6, 14, 7);
        f.game(2, 15, 7, 8);
        // Cy gets pool kind 2, so he is marked "S" in the weekly list. Di gets kind 1 and is
        // marked "W" in the season list. Ed has picks only in week 2.
        const int ann = f.member("Ann"), bo = f.member(kBo), cy = f.member("Cy", 2), di = f.member("Di", 1),
                  ed = f.member("Ed");
        f.pick(ann, 1, 0, 1, 2);
        f.pick(ann, 1, 15, 3, 1);
        // The guess is the Monday total: Ann's 40 against the 38 played gives her tiebreaker error
        // of 2, and Bo's 38 gives 0.
        f.guess(ann, 1, 40);
        f.pick(ann, 2, 0, 5, 2);
        f.pick(ann, 2, 15, 7, 1);
        f.guess(ann, 2, 30);
        f.pick(bo, 1, 0, 1, 2);
        f.pick(bo, 1, 15, 4, 1);
        f.guess(bo, 1, 38);
        f.pick(bo, 2, 0, 6, 2);
        f.pick(bo, 2, 15, 8, 1);
        f.guess(bo, 2, 35);
        f.pick(cy, 1, 0, 1, 2);
        f.pick(cy, 1, 15, 3, 1);
        f.guess(cy, 1, 50);
        f.pick(di, 1, 0, 2, 2);
        f.pick(di, 1, 15, 3, 1);
        f.guess(di, 1, 38);
        f.pick(ed, 2, 0, 5, 2);
        s.Schedule = f.schedule;
        s.Players = f.players;
        s.PlayerCount = qint16(f.count());
        // Recounts after the roster is replaced so the member counts match the new Players.
        RecountMembers(s);
        // These abbreviations name teams 7 and 8 in the week-2 Needs cells.
        s.TeamCityAbbrs[7] = "NYG";
        s.TeamCityAbbrs[8] = "DAL";

        s.CurrentWeek = 1;
        s.TieRule = "Tie";
        s.SpreadsInUse = "No";
        // Tie rule "Tie", sort by wins and the Monday total-points tiebreaker set up the expected
        // headings and cells of the tests below.
        s.WeeklySortOrder = "Wins";
        s.WeeklyFirstTiebreaker = "MonGame";
        s.WeeklySecondTiebreaker = "NotUsed";
        s.MondayPointsRule = "TotalPoints";
        s.MondayBustIfOver = "No";
        s.UsingMondayTiebreaker = true;
        s.SeasonSortOrder = "Wins";
        s.SeasonFirstTiebreaker = "MNAvg";
        s.SeasonSecondTiebreaker = "WinPct";
        s.PoolTitle = "Office <Pool>";
        s.PoolPageTitleColor = "#FFFFFF";
        s.PoolPageHeadingColor = "#FFFF00";
    }

    void TearDown() override
    {
        platform::SetPrinterPrintoutMaker({});
        ClearQueuedOutputAnswers();
    }

    static QStringList Items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

// ---------------------------------------------------------------------------
// Weekly standings

TEST_F(StandingsWindows, WeeklyLoadShowsTheWeekItsWinnerAndTotals)
{
    s.WeeklySortInUse = "Points";   // the load takes the setting again
    frmPWeekly w(s);
    EXPECT_EQ(w.windowTitle(), " Tipwright Weekly Standings");
    EXPECT_EQ(s.WeeklySortInUse, "Wins");
    EXPECT_EQ(w.cboSort->currentText(), "Wins");
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "1");
    EXPECT_EQ(w.frStandings->title(), "Pos Players              W  L  T    Pct.  T/B  Result   ");
    // Ann wins both week-1 games. Bo and Di each go 1-1 with error 0, so they share position 2 and
    // show "**" instead of a result.
    EXPECT_EQ(Items(w.lstPlayer),
              (QStringList{"  1 " + Pad("Ann") + "   2  0  0   100.0    2  Winner",
                           "  2 " + Pad(kBo) + "   1  1  0    50.0    0  **  ",
                           "  2 " + Pad("Di") + "   1  1  0    50.0    0  **  "}));
    // The item data holds the member index, here 3 for Di, not the row's place in the list.
    EXPECT_EQ(w.lstPlayer->item(2)->data(Qt::UserRole).toInt(), 3);
    // Five members are in the pool, but only Ann, Bo and Di play the weekly pool in week 1, so the
    // averages divide by 3: 4 / 3 = 1.33 and 2 / 3 = 0.67.
    EXPECT_EQ(w.lblPoolNum->text(), "5");
    EXPECT_EQ(w.lblPool[1]->text(), "Weekly Players");
    EXPECT_EQ(w.lblActiveNum->text(), "3");
    EXPECT_EQ(w.lblLeft->text(), " Week 1 ");
    EXPECT_EQ(w.lblTotW->text(), "4");
    EXPECT_EQ(w.lblTotL->text(), "2");
    EXPECT_EQ(w.lblAvgW->text(), "1.33");
    EXPECT_EQ(w.lblAvgL->text(), "0.67");
    EXPECT_EQ(w.lblAvgT->text(), "0.00");
    EXPECT_EQ(w.lblPrimaryTB->text(), "1st Tiebreaker: MN Total Points");
    EXPECT_EQ(w.lblSecondaryTB->text(), "2nd Tiebreaker: Not Used");

    // The winners page was rewritten and its work file is gone.
    const QString page = ReadAll(folder.path("Webpages/weeklywinners.htm"));
    EXPECT_TRUE(page.contains("                             W   L  T    Pct  TB Avg\r\n"));
    EXPECT_TRUE(page.contains("Week  1: " + Pad("Ann") + "  2   0  0  100.0   2\r\n"));
    EXPECT_TRUE(page.contains("Office &lt;Pool&gt; </FONT></STRONG></CENTER>"));
    // The temporary work file used to build the winners page is removed once the page is written.
    EXPECT_FALSE(QFile::exists(folder.path("tempwinner")));
}

TEST_F(StandingsWindows, WeeklyShowAllMarksSeasonOnlyAndNonPlayers)
{
    frmPWeekly w(s);
    // Cy's 2 season-only wins join the totals: 6 wins over 4 players gives 1.50. Ed, marked "X"
    // with no picks, is not counted as active.
    w.ckShowAll->click();
    const QStringList lines = Items(w.lstPlayer);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith("  S " + Pad("Cy")));
    EXPECT_TRUE(lines[4].startsWith("  X " + Pad("Ed")));
    EXPECT_EQ(w.lblPool[1]->text(), "All Players");
    EXPECT_EQ(w.lblActiveNum->text(), "4");
    EXPECT_EQ(w.lblTotW->text(), "6");
    EXPECT_EQ(w.lblAvgW->text(), "1.50");
}

TEST_F(StandingsWindows, ShowAllPlayersChangesTextsButMovesNothing)
{
    frmPWeekly weekly(s);
    frmPSeason season(s);
    // Each window is shown, then its control places and size are captured before and after the
    // show-all click.
    for (QWidget* w : std::initializer_list<QWidget*>{&weekly, &season}) {
        w->show();
        const auto before = ControlPlaces(w);
        const QSize size = w->size();
        auto* showAll = w->findChild<QCheckBox*>("ckShowAll");
        ASSERT_NE(showAll, nullptr);
        showAll->click();
        EXPECT_EQ(w->findChild<QLabel*>("lblPool(1)")->text(), "All Players");
        EXPECT_EQ(MovedControls(before, ControlPlaces(w)), QStringList()) << w->objectName().toStdString();
        EXPECT_EQ(w->size(), size);
    }
}

TEST_F(StandingsWindows, WeeklyWeekAndSortChanges)
{
    frmPWeekly w(s);
    // Index 1 is week 2, which also sets s.CurrentWeek. Its Monday game is unplayed, so the
    // heading gets Needs and OR.
    w.cboWeek->setCurrentIndex(1);
    EXPECT_EQ(s.CurrentWeek, 2);
    EXPECT_EQ(w.frStandings->title(),
              "Pos Players              W  L  T    Pct.  T/B    Needs        OR         ");
    const QStringList lines = Items(w.lstPlayer);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("  1 " + Pad("Ed") + "   1  0  0   100.0    0  "));   // no pick in the last game
    // Ann's cell lists the Monday outcomes that would win her the week, and Bo's lists his single
    // outcome.
    EXPECT_EQ(lines[1], "  2 " + Pad("Ann") + "   1  0  0   100.0   30  NYG(Any #) | DAL( 0-32) ");
    EXPECT_EQ(lines[2], "  3 " + Pad(kBo) + "   0  1  0     0.0   35  DAL(33-* ) ");

    // Points: Ann can no longer be caught by anyone with a pick in the last
    // game; Ed, level on points, is left out of it.
    w.cboSort->setCurrentIndex(1);
    EXPECT_EQ(s.WeeklySortInUse, "Points");
    EXPECT_EQ(w.frStandings->title(), "Pos Players              W  L  T    Pts.  T/B P/R  Result   ");
    const QStringList points = Items(w.lstPlayer);
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], "  1 " + Pad("Ed") + "   1  0  0     2.0    0     **  ");
    EXPECT_EQ(points[1], "  2 " + Pad("Ann") + "   1  0  0     2.0   30  1  Winner");

    // Names: roster order, the places of the key in use kept.
    w.cboSort->setCurrentIndex(3);
    // Sorting by names leaves WeeklySortInUse at the last real key.
    EXPECT_EQ(s.WeeklySortInUse, "Points");
    const QStringList byName = Items(w.lstPlayer);
    ASSERT_EQ(byName.size(), 3);
    EXPECT_TRUE(byName[0].startsWith("  2 " + Pad("Ann")));
    EXPECT_TRUE(byName[1].startsWith("  3 " + Pad(kBo)));
    EXPECT_TRUE(byName[2].startsWith("  1 " + Pad("Ed")));

    // Win percentage: neither winners nor needs.
    w.cboSort->setCurrentIndex(2);
    EXPECT_EQ(w.frStandings->title(), "Pos Players             W  L  T    Pct.  T/B   ");
    for (const WeeklyStandingRow& r : w.Rows())
        EXPECT_EQ(r.ResultText, "");
}

// A new administrator without a printer: each print becomes a new PDF file
// in "PDF", named after the report, and the window names it; once Printer
// Setup chooses a PDF file, the next print lands there as before.
TEST_F(StandingsWindows, WithNoPrinterPrintsBecomePdfsUntilPrinterSetupChoosesAFile)
{
    // The test needs the PDF text extractor to read back what was printed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    NoPrinter noPrinter;
    // Clearing the maker sends prints down the real shared-printer path, which, without a printer,
    // saves PDFs.
    platform::SetPrinterPrintoutMaker({});   // the real shared printer
    QDir(folder.path("")).mkdir("PDF");
    auto pdfText = [](const QString& path) {
        QProcess text;
        text.start("pdftotext", {"-layout", path, "-"});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    };

    frmMain main(s);
    main.Load(false);
    frmPWeekly w(s);
    // The second print gets " (2)" added to its name instead of overwriting the first file.
    for (const QString name : {"Weekly Standings.pdf", "Weekly Standings (2).pdf"}) {
        platform::ClearShownDialogs();
        QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
        w.cmdPrint->click();
        const QString path = folder.path("PDF/" + name);
        ASSERT_FALSE(platform::ShownDialogs().isEmpty()) << name.toStdString();
        EXPECT_EQ(platform::ShownDialogs().last().title, "Printout Saved As PDF");
        EXPECT_EQ(platform::ShownDialogs().last().prompt,
                  "The printout was saved as a PDF file:\r\n" + QDir::toNativeSeparators(path));
        const QByteArray bytes = FileBytes(path);
        EXPECT_TRUE(IsWholePdf(bytes)) << name.toStdString();
        EXPECT_EQ(PdfPageCount(bytes), 1) << name.toStdString();
        const QString printed = pdfText(path);
        EXPECT_TRUE(printed.contains("Player Standings:")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("Ann")) << printed.toStdString();
    }
    // Both files remain, listed in name order.
    EXPECT_EQ(NoPrinter::PdfFolderEntries(), QStringList({"Weekly Standings (2).pdf", "Weekly Standings.pdf"}));

    platform::PrinterChoice pdf;
    pdf.pdfFile = folder.path("standings.pdf");
    platform::QueuePrinterSetupAnswer(pdf);
    // This command runs Printer Setup, which takes the queued PDF file choice.
    main.RunCommand("OptionItem(4)");
    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
    w.cmdPrint->click();
    // Printing into the chosen file shows no dialog and adds nothing to the PDF folder.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(pdfText(pdf.pdfFile).contains("Player Standings:"));
    EXPECT_EQ(NoPrinter::PdfFolderEntries().size(), 2);
}

TEST_F(StandingsWindows, WeeklyDoubleClickOpensPicksAndRecomputes)
{
    frmPWeekly w(s);
    int opened = -1;
    w.OpenPicks = [&](AppState& st, QWidget*) {
        opened = st.SelectedPlayer;
        st.Players[0].Picks[1][15] = 0;   // Ann takes back her Monday pick of week 2
        st.CurrentWeek = 2;
        st.SelectedPlayer = 0;
        return true;
    };
    // Item 1 is Bo, member index 1.
    emit w.lstPlayer->itemDoubleClicked(w.lstPlayer->item(1));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.cboWeek->currentText(), "2");
    EXPECT_EQ(w.lblLeft->text(), " Week 2 ");
    // Only Bo has a pick in the last game now: he alone can win it.
    EXPECT_EQ(w.frStandings->title(), "Pos Players              W  L  T    Pct.  T/B  Result   ");
    EXPECT_TRUE(Items(w.lstPlayer).last().endsWith("  Winner"));
}

TEST_F(StandingsWindows, WeeklyOutputsHoldTheSameLines)
{
    frmPWeekly w(s);
    const QStringList rules = {"Player Standings:   Week 1", "Standings Determined By: Total Wins",
                               "Primary Tiebreaker: Monday Night Total Points", "Secondary Tiebreaker: Not Used",
                               "Point Spreads: Not Used"};
    EXPECT_EQ(w.RuleLines(), rules);

    // The text file is named after the week, and the output flag is cleared again afterwards.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QString text = ReadAll(folder.path("TxtFiles/Week1.txt"));
    QStringList expected = rules;
    expected << "" << w.Heading() << "";
    expected += w.ListLines();
    EXPECT_EQ(text, expected.join("\r\n") + "\r\n");
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A text file named Week1.txt was created.");
    EXPECT_EQ(platform::ShownDialogs().last().title, "Player Standings Text File");
    EXPECT_FALSE(s.OutputToTextFile);

    // The clipboard copy has no blank line after the heading, unlike the text file.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    QStringList clip = rules;
    clip << "" << w.Heading();
    clip += w.ListLines();
    EXPECT_EQ(QApplication::clipboard()->text(), clip.join("\r\n") + "\r\n");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "Player Standings are now on the Clipboard");

    // Two copies print every text twice but within a single document.
    s.CopiesToPrint = 2;
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    w.cmdPrint->click();
    const QStringList printed = record->Texts();
    EXPECT_EQ(printed.count("Player Standings:   Week 1"), 2);
    EXPECT_EQ(printed.count("Primary TB: Mon. Night Tot. Pts"), 2);
    EXPECT_EQ(printed.count(w.Heading()), 2);
    EXPECT_EQ(printed.count(w.ListLines()[1]), 2);
    EXPECT_EQ(record->documents, 1);

    // Answering No declines opening the page, so nothing is handed to the shell.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString page = ReadAll(folder.path("Webpages/weekly.htm"));
    EXPECT_TRUE(page.contains("Standings Determined By: Total Wins\r\n"));
    EXPECT_FALSE(page.contains("Player Standings:   Week 1\r\nStandings"));
    EXPECT_TRUE(page.contains("<FONT COLOR=\"#FFFF00\" >" + w.Heading() + "</FONT>"));
    // Bo's 10-character name is padded by 8 spaces, counted before escaping.
    EXPECT_TRUE(page.contains("  2 Bo &quot;Q&quot; &lt;b&gt;" + QString(8, ' ') + "   1  1  0    50.0    0  **  \r\n"));
    EXPECT_TRUE(page.contains("</PRE></FONT></TD></TR></TABLE><P></P>"));
    EXPECT_TRUE(page.endsWith("<P></P></BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(platform::ShownDialogs().last().title, "Weekly Pool Standings Web Page");
    EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith(
        "A Weekly Standings Web Page named weekly.htm was created.\r\n"
        "Don't forget to update your Vededu Zodo Home Page."));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

TEST_F(StandingsWindows, WeeklyOkRewritesTheWinnersPageAndSavesGeometry)
{
    // With tie rule Win in week 2, the page written at load lists the week-1 winner without a tie
    // column.
    s.TieRule = "Win";
    s.CurrentWeek = 2;
    // A winner whose name holds quotes and a comma goes through the work file intact.
    s.Players[0].PlayingName = Pad("Al \"Ace\", Jr");
    {
        frmPWeekly w(s);
        const QString atLoad = ReadAll(folder.path("Webpages/weeklywinners.htm"));
        EXPECT_TRUE(atLoad.contains("                             W   L   Pct  TB Avg\r\n"));
        EXPECT_TRUE(atLoad.contains("Week  1: Al &quot;Ace&quot;, Jr" + QString(6, ' ') + "  2   0  100.0   2\r\n"));
        w.cmdOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const QString onOK = ReadAll(folder.path("Webpages/weeklywinners.htm"));
    // After OK the page is written again, now with the wider Pct column.
    EXPECT_TRUE(onOK.contains("                             W   L      Pct  TB Avg\r\n"));
    EXPECT_TRUE(onOK.contains("Week  1: Al &quot;Ace&quot;, Jr" + QString(6, ' ') + "  2   0     100.0   2\r\n"));
    EXPECT_FALSE(QFile::exists(folder.path("tempwinner")));
    // Closing with OK stores the window's first-run flag as "No".
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPoolStn", "frmFirst", ""), "No");
}

TEST_F(StandingsWindows, WinnersPageKeepsAWinnerWhoseNameHoldsALineBreak)
{
    // A damaged or imported roster: the work file must read back what it holds.
    s.Players[0].PlayingName = Pad("Ann\r\nLee");
    frmPWeekly w(s);
    const QString page = ReadAll(folder.path("Webpages/weeklywinners.htm"));
    EXPECT_TRUE(page.contains("Week  1: Ann\r\nLee" + QString(10, ' ') + "  2   0  0  100.0   2\r\n")) << page.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path("tempwinner")));
}

TEST_F(StandingsWindows, TypographicNameReachesEveryPageAndTextReportAsWindows1252)
{
    const QString zoe = QString::fromUtf8("Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac");
    // These are the bytes the pages and text reports are expected to hold for the name.
    const QByteArray zoeBytes("Zo\xeb \x96 \x93" "Ace\x94 \x80");
    s.Players[0].PlayingName = Pad(zoe);
    auto bytes = [&](const char* name) {
        QFile f(folder.path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    {
        frmPWeekly w(s);
        ASSERT_TRUE(w.OutputWeb(false));
        QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
        w.cmdPrint->click();
    }
    {
        frmPSeason w(s);
        ASSERT_TRUE(w.OutputWeb(false));
        QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
        w.cmdPrint->click();
    }
    for (const char* page : {"Webpages/weekly.htm", "Webpages/weeklywinners.htm", "Webpages/season.htm"}) {
        const QByteArray b = bytes(page);
        EXPECT_TRUE(b.contains("<HEAD>\r\n<meta charset=\"windows-1252\">\r\n")) << page;
        EXPECT_TRUE(b.contains(zoeBytes)) << page;
    }
    for (const char* report : {"TxtFiles/Week1.txt", "TxtFiles/Season1.txt"}) {
        const QByteArray b = bytes(report);
        EXPECT_TRUE(b.contains(zoeBytes)) << report;
        // A '?' would mean a character was replaced during encoding.
        EXPECT_FALSE(b.contains('?')) << report;
    }
}

TEST_F(StandingsWindows, TieColumnsStandOnlyUnderExactlyTie)
{
    // Only the exact, case-sensitive "Tie" adds tie columns to the weekly list, the winners page
    // and the season heading.
    const struct { const char* rule; bool columns; } cases[] = {
        {"Tie", true}, {"", false}, {"tie", false}, {"Ties", false}, {"Win", false}, {"Loss", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        s.TieRule = c.rule;
        {
            frmPWeekly weekly(s);
            EXPECT_EQ(weekly.frStandings->title().startsWith("Pos Players              W  L  T "), c.columns);
            EXPECT_EQ(Items(weekly.lstPlayer).value(0).startsWith("  1 " + Pad("Ann") + "   2  0  0 "), c.columns);
            const QString winners = ReadAll(folder.path("Webpages/weeklywinners.htm"));
            EXPECT_EQ(winners.contains("                             W   L  T    Pct  TB Avg\r\n"), c.columns);
        }
        frmPSeason season(s);
        EXPECT_EQ(season.frStandings->title().startsWith(" Pos Players               TW   TL  TT "), c.columns);
    }
}

// ---------------------------------------------------------------------------
// Season standings

TEST_F(StandingsWindows, SeasonLoadWithLastWeekAndChange)
{
    // In week 2, Last Wk holds last week's place and Change the move: Ed goes from 4 to 3 ("+ 1"),
    // Bo from 3 to 4 ("- 1"), and Ann stays at 1 ("--").
    s.CurrentWeek = 2;
    frmPSeason w(s);
    EXPECT_EQ(w.windowTitle(), "Tipwright Season Standings");
    EXPECT_EQ(w.cboSort->currentText(), "Wins");
    EXPECT_TRUE(w.ckShowMNAvg->isChecked());
    EXPECT_EQ(w.frStandings->title(),
              " Pos Players               TW   TL  TT   Pct.  TB Avg   Wks    Gms   Last Wk  Change");
    const QStringList lines = Items(w.lstPlayer);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "  1 " + Pad("Ann") + "     3    0   0  100.0     2.0     2       3     1       --");
    EXPECT_TRUE(lines[1].startsWith("  2 " + Pad("Cy")));
    EXPECT_EQ(lines[2], "  3 " + Pad("Ed") + "     1    0   0  100.0     0.0     1       1     4      + 1");
    EXPECT_EQ(lines[3], "  4 " + Pad(kBo) + "     1    2   0   33.3     0.0     2       3     3      - 1");
    EXPECT_EQ(w.lblPool[1]->text(), "Season Players");
    EXPECT_EQ(w.lblActiveNum->text(), "4");
    EXPECT_EQ(w.lblTotW->text(), "7");
    EXPECT_EQ(w.lblPrimaryTB->text(), "1st Tiebreaker: MN Diff (Avg)");
    EXPECT_EQ(w.lblSecondaryTB->text(), "2nd Tiebreaker: Win Pct.");

    // Show all adds the weekly-only member, marked "W".
    w.ckShowAll->click();
    const QStringList all = Items(w.lstPlayer);
    ASSERT_EQ(all.size(), 5);
    EXPECT_TRUE(all[3].startsWith("  W " + Pad("Di")));
    EXPECT_EQ(w.lblActiveNum->text(), "5");
    EXPECT_EQ(w.lblPool[1]->text(), "All Players");

    // Week 1: no previous week.
    w.cboWeek->setCurrentIndex(0);
    for (const SeasonStandingRow& r : w.Rows()) {
        EXPECT_EQ(r.LastWeekText, "--");
        EXPECT_EQ(r.ChangeText, "--");
    }
}

TEST_F(StandingsWindows, SeasonColumnsFollowTheBoxesAndAreKept)
{
    // A stored MNAvg of "0" leaves the TB Avg box unchecked at load.
    platform::WritePrivateProfileString("SeasonCols", "MNAvg", "0", s.IniPath);
    s.CurrentWeek = 2;
    {
        frmPSeason w(s);
        EXPECT_FALSE(w.ckShowMNAvg->isChecked());
        EXPECT_TRUE(w.ckViewGames->isChecked());
        EXPECT_EQ(w.Heading(), " Pos Players               TW   TL  TT   Pct.   Wks    Gms   Last Wk  Change");
        w.ckViewWeeks->click();
        w.ckViewGames->click();
        EXPECT_EQ(w.Heading(), " Pos Players               TW   TL  TT   Pct.  Last Wk  Change");
        EXPECT_EQ(Items(w.lstPlayer)[0], "  1 " + Pad("Ann") + "     3    0   0  100.0     1       --");

        // Points as the sort adds the points column.
        w.cboSort->setCurrentIndex(2);
        EXPECT_EQ(s.SeasonSortInUse, "Points");
        EXPECT_TRUE(w.Heading().contains("Pct.    CPts."));
        w.cmdOK->click();
    }
    // OK writes each box's state back to the profile.
    EXPECT_EQ(platform::GetPrivateProfileString("SeasonCols", "MNAvg", "", 10, s.IniPath), "0");
    EXPECT_EQ(platform::GetPrivateProfileString("SeasonCols", "Weeks", "", 10, s.IniPath), "0");
    EXPECT_EQ(platform::GetPrivateProfileString("SeasonCols", "Games", "", 10, s.IniPath), "0");
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPSeason3", "frmFirst", ""), "No");
}

TEST_F(StandingsWindows, SeasonMinimumMarksAndPage)
{
    s.CurrentWeek = 2;
    s.SeasonSortOrder = "WinPct";
    // With a minimum of 3 decided games, Ed (1 game) and Cy (2) are marked with "*" and placed
    // behind Ann and Bo despite Ed's 100%.
    s.MinSeasonOption = 2;
    s.MinSeasonGames = 3;
    frmPSeason w(s);
    // Ann and Bo reached 3 decided games; Ed (1) and Cy (2) move behind.
    const QStringList lines = Items(w.lstPlayer);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("  1 " + Pad("Ann")));
    EXPECT_TRUE(lines[1].startsWith("  2 " + Pad(kBo)));
    EXPECT_TRUE(lines[2].startsWith("  3 " + Pad("Ed")));
    EXPECT_TRUE(lines[2].contains("      *1"));
    EXPECT_TRUE(lines[3].startsWith("  4 " + Pad("Cy")));
    EXPECT_TRUE(lines[3].contains("      *2"));

    // Answering Yes opens the written page once through the shell.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString page = ReadAll(folder.path("Webpages/season.htm"));
    EXPECT_TRUE(page.contains("Standings Determined By: Win Pct.\r\n"));
    EXPECT_TRUE(page.contains("Minimum Games Needed: 3\r\n"));
    EXPECT_TRUE(page.contains("<FONT COLOR=\"#FFFF00\">" + w.Heading().trimmed() + "</FONT>"));
    EXPECT_TRUE(page.contains("Bo &quot;Q&quot; &lt;b&gt;"));
    EXPECT_EQ(platform::ShownDialogs().last().title, "Vededu Zodo Standings Web Page");
    EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith(
        "A Seasons Standings Web Page named season.htm was created.\r\nDon't forget to update your Pool Home Page."));
    ASSERT_EQ(platform::ShellOpens().size(), 1);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    QStringList expected = w.RuleLines();
    // Unlike the weekly file, the season file uses the trimmed heading.
    expected << "" << w.Heading().trimmed() << "";
    expected += w.ListLines();
    EXPECT_EQ(ReadAll(folder.path("TxtFiles/Season2.txt")), expected.join("\r\n") + "\r\n");

    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
    w.cmdPrint->click();
    const QStringList printed = record->Texts();
    EXPECT_TRUE(printed.contains("Season Standings:   Week 2"));
    EXPECT_TRUE(printed.contains("Primary TB: Avg MN Diff."));
    EXPECT_TRUE(printed.contains(w.ListLines()[3]));
}

TEST_F(StandingsWindows, SeasonDoubleClickOpensTheStatPakAndFollowsItsWeek)
{
    s.CurrentWeek = 2;
    frmPSeason w(s);
    int selected = -1;
    bool preselected = false;
    w.OpenStatPak = [&](AppState& st, QWidget*) {
        selected = st.SelectedPlayer;
        preselected = st.PlayerPreselected;
        st.CurrentWeek = 1;
        st.SelectedPlayer = 0;
        st.PlayerPreselected = false;
    };
    // Item 3 of the season list is Bo, member index 1.
    emit w.lstPlayer->itemDoubleClicked(w.lstPlayer->item(3));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(preselected);
    EXPECT_EQ(w.cboWeek->currentText(), "1");
    EXPECT_EQ(w.lblLeft->text(), " Week 1 ");
}

TEST(StandingsRegistration, MenuCommandsHaveOpeners)
{
    // Registration must give both standings menu commands an opener.
    RegisterStandingsWindows();
    EXPECT_TRUE(HasWindowOpener("PSTANDITEM(0)"));
    EXPECT_TRUE(HasWindowOpener("PSTANDITEM(1)"));
}

} // namespace

} // namespace standings_windows_test_unit
