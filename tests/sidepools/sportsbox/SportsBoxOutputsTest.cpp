// The sports box printout, the selection sheet and the page "sportsbox.htm".
#include "SportsBoxState.h"
#include "core/QStringPrinter.h"
#include "platform/PrivateProfile.h"
#include "sidepools/sportsbox/SportsBoxOutputs.h"
#include "sidepools/sportsbox/frmSBPrint.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "support/PrinterToRecording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace sports_box_outputs_test_unit {

namespace {

// The result is empty when the file cannot be opened, so comparing a missing ini before and after
// still works.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Week 3's box: Tennessee (12) at home against team 5, Ann holding the
// squares of row 7 and Bob square 99; the edges in natural order.
struct FilledBox : SportsBoxPool {
    SportsBoxState box;
    // Week 3 is index 2 of the grid. The default score of 24-17 with natural edges gives square 74
    // (row 7 from 17, column 4 from 24), which lands on Cy & Co. The markup in the title and names
    // tests the escaping.
    explicit FilledBox(int homeScore = 24, int awayScore = 17)
    {
        s.PoolTitle = "Our <b>Pool</b>";
        s.PoolPageTitleColor = "#112233";
        s.PoolPageHeadingColor = "#445566";
        game(3, 12, 5, homeScore, awayScore);
        BoxGrid grid{};
        for (int c = 0; c < 10; ++c)
            grid[2][70 + c] = BoxHolder("Ann <x>", 11);
        grid[2][99] = BoxHolder("Bob", 12);
        grid[2][74] = BoxHolder("Cy & Co", 13);
        EXPECT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
        box = LoadSportsBox(s.IniPath, BoxGridFilePath(), s.Schedule, 3);
    }
    // The lines are joined with newlines so a check can span two adjacent table cells.
    QString page(const SportsBoxState& b) { return BuildSportsBoxPage(s, b).lines().join("\n"); }
};

// Only the text items of one page are kept, in recorded order, so two pages can be compared item
// by item.
QVector<platform::PrintItem> texts(const platform::PrintRecording& r, int page)
{
    QVector<platform::PrintItem> out;
    for (const platform::PrintItem& i : r.PageItems(page))
        if (i.kind == platform::PrintItem::Text)
            out << i;
    return out;
}

TEST(SportsBoxPage, ScoredGameWithAHeldWinningSquare)
{
    FilledBox f;
    ASSERT_TRUE(f.box.BoxGameScored);
    ASSERT_EQ(f.box.WinningSquare, 74);
    const QString page = f.page(f.box);
    // The winner cell escapes the name but does not pad it.
    EXPECT_TRUE(page.contains("<TD ALIGN=LEFT><B><FONT COLOR=BLUE>Cy &amp; Co</FONT></B></TD>\n<TD ALIGN=LEFT><B>Box 74</B></TD>"));
    EXPECT_TRUE(page.contains("<TD WIDTH=5% BGCOLOR=\"#FFFFCC\" ALIGN=CENTER><FONT COLOR=BLUE><B>74</B></FONT></TD>"));
    EXPECT_EQ(page.count("#FFFFCC"), 1);
    // Names padded to 18, then escaped.
    EXPECT_TRUE(page.contains("<TD ALIGN=LEFT><FONT COLOR=#112233>74: <FONT COLOR=#445566><B>Cy &amp; Co           </B></FONT></FONT></TD>"));
    EXPECT_TRUE(page.contains(">70: Ann &lt;x&gt;           </FONT></TD>"));
    EXPECT_TRUE(page.contains("<TD COLSPAN=1 ALIGN=LEFT><FONT COLOR=#112233>99: Bob               </FONT></TD>"));
    // Square 5 is unsold. Single-digit square numbers carry two &nbsp; so they line up with
    // two-digit ones.
    EXPECT_TRUE(page.contains(">5&nbsp;&nbsp;: <B><FONT COLOR=#112233>Not Sold</FONT></B></FONT></TD>"));
    EXPECT_FALSE(page.contains("<x>"));
    EXPECT_TRUE(page.contains("Our &lt;b&gt;Pool&lt;/b&gt; </STRONG></FONT></CENTER>"));
    EXPECT_EQ(page.count("<TR>"), 4 + 12 + 34);
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.endsWith("<P></P></BODY>\n</HTML>"));
}

TEST(SportsBoxPage, UnscoredAndUnsoldWinners)
{
    FilledBox unscored(0, 0);
    QString page = unscored.page(unscored.box);
    // The literal is split so the two question marks cannot form a trigraph with the next
    // character. At 0-0 there is no winner and no highlighted square.
    EXPECT_TRUE(page.contains("<TD ALIGN=LEFT><B>&nbsp;</B></TD>\n<TD ALIGN=LEFT><B>Box ?" "?</B></TD>"));
    EXPECT_FALSE(page.contains("#FFFFCC"));
    EXPECT_TRUE(page.contains("<TD COLSPAN=1 ALIGN=LEFT><FONT COLOR=#112233>99: Bob"));

    // 20 - 13: square 30, nobody's.
    FilledBox unsold(20, 13);
    ASSERT_EQ(unsold.box.WinningSquare, 30);
    page = unsold.page(unsold.box);
    EXPECT_TRUE(page.contains("<TD ALIGN=LEFT><B><FONT COLOR=BLUE>Not Sold</FONT></B></TD>\n<TD ALIGN=LEFT><B>Box 30</B></TD>"));
    EXPECT_TRUE(page.contains("<TD WIDTH=5% BGCOLOR=\"#FFFFCC\" ALIGN=CENTER><FONT COLOR=BLUE><B>30</B></FONT></TD>"));
    EXPECT_TRUE(page.contains(">30: <FONT COLOR=#445566><B>Not Sold</B></FONT></FONT></TD>"));

    // Square 99 empty reads without the colour.
    unsold.box.Shown()[99] = BoxHolder(QString(), 0);
    EXPECT_TRUE(unsold.page(unsold.box).contains("<TD COLSPAN=1 ALIGN=LEFT><FONT COLOR=#112233>99: <B>Not Sold</B></FONT></TD>"));

    // A blank team text.
    unsold.s.Game(2, 15).AwayTeam = 0;
    EXPECT_TRUE(unsold.page(unsold.box).contains("<TD ALIGN=LEFT><B>Away Team</B></TD>\n<TD ALIGN=LEFT><B>&nbsp; </B></TD>"));
}

// Building the page for week 9 from nothing must not change the current week, alter the ini,
// create either data file or show a dialog. All 100 squares read Not Sold, and each digit appears
// twice, once on the top edge and once on the left.
TEST(SportsBoxPage, TheSiteBuildsPageOfAWeekNeverOpened)
{
    SportsBoxPool f;
    f.s.CurrentWeek = 9;
    const QByteArray iniBefore = readFile(f.s.IniPath);
    ASSERT_TRUE(WriteSportsBoxPage(f.s).ok);
    EXPECT_EQ(f.s.CurrentWeek, 9);
    EXPECT_EQ(readFile(f.s.IniPath), iniBefore);
    EXPECT_FALSE(QFile::exists(f.folder.path("SportBox.Dat")));
    EXPECT_FALSE(QFile::exists(f.folder.path("SBPlayer.dat")));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QString page = QString::fromLatin1(readFile(f.folder.path("Webpages/sportsbox.htm")));
    EXPECT_TRUE(page.contains("The SportsBox For Week: 9"));
    EXPECT_EQ(page.count("Not Sold"), 100);
    EXPECT_TRUE(page.contains("Box ?" "?"));
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(page.count(QStringLiteral("<TD WIDTH=5% ALIGN=CENTER><B><FONT COLOR=RED>%1</FONT></B></TD>").arg(d)), 2);
}

TEST(SportsBoxPage, WindowWritesThePageAndOffersIt)
{
    FilledBox f;
    frmSportsBox w(f.s);
    // The first answer chooses a web page; the second answers Yes to opening it, which must give
    // exactly one shell open.
    QueueCopiesAnswer(CopiesAnswer::WebPage());
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdPrint->click();
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/sportsbox.htm")));
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Sports Box");
    EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith("A Web Page named sportsbox.htm has been created.\r\n"));
    EXPECT_EQ(platform::ShellOpens().size(), 1);
}

// ---------------------------------------------------------------------------

TEST(SportsBoxPrint, PagesPerCopyAndEveryTextInPlace)
{
    // With 0 copies no page is printed. With 3 copies, every page must repeat page 1's texts at
    // the same places.
    FilledBox f;
    for (int copies : {0, 3}) {
        auto record = std::make_shared<platform::PrintRecording>();
        auto p = platform::Printout::ForRecording(record);
        ASSERT_TRUE(PrintSportsBox(*p, f.s, f.box, copies).ok);
        EXPECT_EQ(record->PageCount(), copies == 0 ? 0 : copies);
        if (copies == 0)
            continue;
        const auto first = texts(*record, 1);
        for (int page = 2; page <= copies; ++page) {
            const auto other = texts(*record, page);
            ASSERT_EQ(other.size(), first.size());
            for (int i = 0; i < first.size(); ++i)
                EXPECT_EQ(std::tie(other[i].text, other[i].x, other[i].y), std::tie(first[i].text, first[i].x, first[i].y));
        }
        // Square numbers inside their squares; ownership numbers end at their x.
        int squareNumbers = 0, owners = 0;
        for (const platform::PrintItem& t : first) {
            bool isNumber = false;
            const int n = t.text.toInt(&isNumber);
            if (isNumber && t.fontSize == 10) {
                ++squareNumbers;
                const int r = n / 10, c = n % 10;
                // Square n sits at row n/10 and column n%10 in 600-unit cells. Square 74's number
                // must lie between x 3835 and 4435 and between y 5720 and 6320.
                EXPECT_GT(t.x, 1435 + 600 * c);
                EXPECT_LT(t.x2, 2035 + 600 * c);
                EXPECT_GT(t.y, 1520 + 600 * r);
                EXPECT_LT(t.y2, 2120 + 600 * r);
            }
            if (isNumber && t.fontSize == 8) {
                ++owners;
                // Owner numbers form five columns 2000 units apart. Square 74 must end near x
                // 200+2000*4 = 8200.
                EXPECT_NEAR(t.x2, 200 + 2000 * (n % 5), 1.0) << n;
            }
        }
        EXPECT_EQ(squareNumbers, 100);
        EXPECT_EQ(owners, 100);
        const QStringList all = record->Texts();
        EXPECT_TRUE(all.contains("Tennessee : 24"));
        EXPECT_TRUE(all.contains("Cy & Co"));
        EXPECT_TRUE(all.contains(": " + FixedText("Ann <x>", 18)));
        EXPECT_TRUE(all.contains("The Sports Box  Week 3"));
    }
}

TEST(SportsBoxPrint, CancelledCopiesDialogPrintsNothing)
{
    FilledBox f;
    PrinterToRecording printer;
    frmSportsBox w(f.s);
    QueueCopiesAnswer(CopiesAnswer::Cancel(CopiesDialog::Printer, 2));
    w.cmdPrint->click();
    EXPECT_TRUE(printer.record->items.isEmpty());
    QueueCopiesAnswer(CopiesAnswer::ToPrinter(2));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->PageCount(), 2);
}

TEST(SportsBoxPrint, SelectionSheetNamesTheWeeksGameAndDigitsOnRequest)
{
    SportsBoxPool f;
    // Week 5 has its box game at home to Tennessee (team 12), and week 19 at home to Baltimore
    // (team 3). The text "7" must appear twice only when digits are requested.
    f.game(5, 12, 7, 0, 0);        // week 5, Monday night
    f.game(19, 3, 4, 0, 0, 1);     // week 19, first game
    struct Case {
        int week;
        bool digits;
        const char* home;
    };
    for (const Case& c : {Case{5, false, "Home Team: Tennessee"}, Case{5, true, "Home Team: Tennessee"},
                          Case{19, false, "Home Team: Baltimore"}}) {
        SCOPED_TRACE(c.week);
        auto record = std::make_shared<platform::PrintRecording>();
        auto p = platform::Printout::ForRecording(record);
        ASSERT_TRUE(PrintSelectionSheet(*p, f.s, c.week, c.digits).ok);
        const QStringList all = record->Texts();
        EXPECT_TRUE(all.contains(c.home)) << all.join('|').toStdString();
        EXPECT_EQ(all.count("7"), c.digits ? 2 : 0);
        EXPECT_EQ(record->PageCount(), 1);
    }
    // From its window: a print closes it, the week chosen becomes the current one.
    PrinterToRecording printer;
    frmSBPrint w(f.s);
    // The combo starts on "3". Index 4 is week 5, and choosing it sets CurrentWeek to 5 before the
    // print.
    EXPECT_EQ(w.cboWeek->currentText(), "3");
    w.cboWeek->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
    emit w.cboWeek->activated(4);
    EXPECT_EQ(f.s.CurrentWeek, 5);
    w.ckDigits->setChecked(true);
    // The window is shown first, so its being hidden after Print proves the print closed it.
    w.show();
    w.cmdPrint->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(printer.record->Texts().contains("The Sports Box  Week 5"));
}

TEST(SportsBoxPrint, PdfsPassQpdfCheck)
{
    const QString qpdf = QStandardPaths::findExecutable("qpdf");
    if (qpdf.isEmpty())
        GTEST_SKIP() << "qpdf is not installed";
    FilledBox f;
    const QString box = f.folder.path("box.pdf"), sheet = f.folder.path("sheet.pdf");
    {
        auto p = platform::Printout::ForPdfFile(box);
        ASSERT_TRUE(PrintSportsBox(*p, f.s, f.box, 3).ok);
        auto q = platform::Printout::ForPdfFile(sheet);
        ASSERT_TRUE(PrintSelectionSheet(*q, f.s, 3, true).ok);
    }
    for (const QString& path : {box, sheet}) {
        QProcess check;
        check.start(qpdf, {"--check", path});
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return;
    QProcess text;
    text.start("pdftotext", {box, "-"});
    text.waitForFinished(30000);
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    // Three copies give three titles. Both spellings are counted because the text extraction may
    // keep or collapse the double space.
    EXPECT_EQ(all.count("The Sports Box Week 3") + all.count("The Sports Box  Week 3"), 3);
    EXPECT_TRUE(all.contains("BOX WINNER"));
}

} // namespace

} // namespace sports_box_outputs_test_unit
