// The printed all-picks report, drawn on a recording and on a PDF file.
#include "ScoredWeek.h"
#include "allpicks/AllPicksText.h"
#include "allpicks/frmMatrix.h"
#include "core/ReportOutput.h"
#include "platform/Printout.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

namespace printed_report_test_unit {

using platform::PrintItem;
using platform::PrintRecording;
using platform::Printout;

namespace {

// Checks the printed all-picks report: PrintAllPicks draws on a recording Printout that keeps each
// text and line item with its position, page and font weight, and once on a PDF read back through
// pdftotext. Printed ranks one report, prints it once, and keeps the column width c, a 24th of the
// print width, and the page height, so tests can state positions as column multiples. Tests cover
// column placement, bold only on won picks, page breaks, where the consensus block sits, several
// copies in one document, and frmMatrix's printer path. That path uses a printout maker injected
// through SetPrinterPrintoutMaker, which each test clears afterwards.
struct Printed {
    // Shared, so the recorded items outlive the Printout that wrote them.
    std::shared_ptr<PrintRecording> record = std::make_shared<PrintRecording>();
    double c = 0;
    double height = 0;

    // One copy of the report of f's week 1, ranked as Create ranks it.
    Printed(AllPicksFixture& f, const AllPicksChoices& ch, bool withResults)
    {
        AllPicksReport r = f.compute(ch);
        RankWeek(r, f.s.Schedule, f.s, ch);
        std::unique_ptr<Printout> p = Printout::ForRecording(record);
        c = double(float(p->ScaleWidth() / 24));
        height = p->ScaleHeight();
        EXPECT_TRUE(PrintAllPicks(*p, f.s, r, ch, withResults).ok);
        // EndDoc must succeed too, so a failure when finishing the document is caught as well as
        // one while drawing.
        EXPECT_TRUE(p->EndDoc().ok);
    }
    // Every text item whose text matches exactly, in drawing order across pages.
    QVector<PrintItem> texts(const QString& text) const
    {
        QVector<PrintItem> found;
        for (const PrintItem& it : record->items)
            if (it.kind == PrintItem::Text && it.text == text)
                found.append(it);
        return found;
    }
    // Points into record->items, so it is valid only while this Printed lives; nullptr when the
    // text is absent, which tests use with EXPECT_TRUE and EXPECT_FALSE.
    const PrintItem* first(const QString& text) const
    {
        for (const PrintItem& it : record->items)
            if (it.kind == PrintItem::Text && it.text == text)
                return &it;
        return nullptr;
    }
};

// Each extra member picks team 1 in slot 0 of week 1, so rows grow without changing the games.
void AddMembers(AllPicksFixture& f, int count)
{
    for (int i = 0; i < count; ++i) {
        const int m = f.member(QStringLiteral("Extra %1").arg(i));
        f.pick(m, 1, 0, 1);
    }
}

TEST(PrintedReport, GameColumnsFollowTheGamesOfTheWeek)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2, 21, 7);
    f.game(1, 5, 3, 4, 21, 7);
    f.game(1, 9, 0, 6);   // a visitor alone still takes a column
    const int a = f.member("Alice");
    f.pick(a, 1, 0, 1);
    const Printed p(f, f.choices(), true);
    // Worked columns: the games take columns 4 to 7 in slot order, then Wins at 8 and Tot. at 9;
    // the Favorite label sits in column 1 and member names at 0.
    EXPECT_DOUBLE_EQ(p.first("ARI")->x, 4 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Buf")->x, 5 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Chi")->x, 6 * p.c);
    EXPECT_DOUBLE_EQ(p.first("TB")->x, 7 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Wins")->x, 8 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Tot.")->x, 9 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Favorite")->x, p.c);
    EXPECT_DOUBLE_EQ(p.first("Alice             ")->x, 0);
}

TEST(PrintedReport, SixteenGamesPutTotalsInColumnTwentyTwo)
{
    AllPicksFixture f;
    for (int g = 0; g < kGameSlots; ++g)
        f.game(1, g, 1 + 2 * g, 2 + 2 * g, 10, 3);
    const Printed p(f, f.choices(), true);
    // With every slot filled, Wins and Tot. move out to columns 21 and 22.
    EXPECT_DOUBLE_EQ(p.first("Wins")->x, 21 * p.c);
    EXPECT_DOUBLE_EQ(p.first("Tot.")->x, 22 * p.c);
}

TEST(PrintedReport, BoldExactlyOnWonPicksAndNeverWithoutResults)
{
    ScoredWeek f;
    const Printed with(f, f.pageChoices(), true);
    QStringList bold;
    for (const PrintItem& it : with.record->items)
        if (it.kind == PrintItem::Text && it.fontWeight > 550)
            bold << it.text;
    // Exactly two bold texts: one for each member who picked the winning Ari.
    EXPECT_EQ(bold, (QStringList{"Ari", "Ari"}));   // Alice and the escaped-name member
    EXPECT_TRUE(with.first("(Winning Picks are in Bold)"));
    EXPECT_TRUE(with.first("Point Spread"));

    const Printed without(f, f.pageChoices(), false);
    for (const PrintItem& it : without.record->items) {
        if (it.kind == PrintItem::Text)
            EXPECT_LE(it.fontWeight, 550) << it.text.toStdString();
        if (it.kind == PrintItem::Line)   // member rules only: no head rules
            EXPECT_DOUBLE_EQ(it.x, 0);
    }
    EXPECT_FALSE(without.first("(Winning Picks are in Bold)"));
    EXPECT_FALSE(without.first("Score"));
    EXPECT_FALSE(without.first("Tot."));
    EXPECT_TRUE(without.first("Wins"));
}

TEST(PrintedReport, WithoutResultsTheSeasonFigureLinesUpOnItsWholePart)
{
    ScoredWeek f;
    f.s.WeeklySortOrder = "WinPct";
    const Printed p(f, f.pageChoices(), false);
    const PrintItem* hundred = p.first("100.0");
    const PrintItem* eighty = p.first("83.3");
    ASSERT_TRUE(hundred && eighty);
    std::unique_ptr<Printout> measure = Printout::ForRecording(std::make_shared<PrintRecording>());
    measure->SetFontName("Times New Roman");
    measure->SetFontSize(8);
    // Four game columns: the whole parts end 375 twips right of column 9.
    const double end = 375 + 9 * p.c;
    // "100" and "83" have different widths, so equal sums show both figures end their whole part
    // at the same x.
    EXPECT_NEAR(hundred->x + measure->TextWidth("100"), end, 0.01);
    EXPECT_NEAR(eighty->x + measure->TextWidth("83"), end, 0.01);
}

TEST(PrintedReport, MemberRowsBreakThePageWithoutRepeatingTheHeads)
{
    ScoredWeek f;
    // 150 extra members force the rows onto more than one page.
    AddMembers(f, 150);
    const Printed p(f, f.pageChoices(), true);
    ASSERT_GT(p.record->PageCount(), 1);
    // The title and the column heads are drawn once, on page 1 only.
    EXPECT_EQ(p.texts("Player Selections:  Week 1").size(), 1);
    EXPECT_EQ(p.texts("Point Spread").size(), 1);
    EXPECT_EQ(p.texts("TB").size(), 1);
    // Page 2 starts with a member row one line below the top.
    const QVector<PrintItem> page2 = p.record->PageItems(2);
    ASSERT_FALSE(page2.isEmpty());
    // Page 2 opens with a member rule between 0 and 400 down, not with repeated heads.
    EXPECT_EQ(page2.first().kind, PrintItem::Line);
    EXPECT_GT(page2.first().y, 0);
    EXPECT_LT(page2.first().y, 400);
    for (const PrintItem& it : p.record->items)
        if (it.kind == PrintItem::Text)
            EXPECT_LE(it.y2, p.height + 1) << it.text.toStdString() << " on page " << it.page;
}

TEST(PrintedReport, ConsensusBlockNeverRunsOffThePage)
{
    // Whatever the number of members, the block stays on one page within it.
    for (int extra = 40; extra <= 110; extra += 2) {
        ScoredWeek f;
        f.s.WeeklySortOrder = "Points";
        AddMembers(f, extra);
        const Printed p(f, f.pageChoices(), true);
        const QVector<PrintItem> titles = p.texts("Pool Consensus");
        ASSERT_EQ(titles.size(), 1);
        const QVector<PrintItem> pts = p.texts("Pts:");
        ASSERT_EQ(pts.size(), 2);
        // The last "Pts:" line sits on the same page as the block's title, so the block never
        // splits.
        EXPECT_EQ(pts.last().page, titles.first().page) << extra;
        for (const PrintItem& it : p.record->items)
            if (it.kind == PrintItem::Text)
                ASSERT_LE(it.y2, p.height + 1) << extra << ": " << it.text.toStdString();
    }
}

TEST(PrintedReport, CopiesGiveIdenticalPageSetsInOneDocument)
{
    ScoredWeek f;
    AddMembers(f, 90);
    AllPicksChoices ch = f.pageChoices();
    AllPicksReport r = f.compute(ch);
    RankWeek(r, f.s.Schedule, f.s, ch);
    auto single = std::make_shared<PrintRecording>();
    {
        std::unique_ptr<Printout> p = Printout::ForRecording(single);
        PrintAllPicks(*p, f.s, r, ch, true);
        p->EndDoc();
    }
    const int pages = single->PageCount();
    auto record = std::make_shared<PrintRecording>();
    // The injected maker sends PrintReportCopies into the shared recording.
    platform::SetPrinterPrintoutMaker([record] { return Printout::ForRecording(record); });
    ReportJob job;
    job.copies = 3;
    job.print = [&](Printout& p) { return PrintAllPicks(p, f.s, r, ch, true); };
    EXPECT_TRUE(PrintReportCopies(f.s, job).ok);
    platform::SetPrinterPrintoutMaker({});
    EXPECT_EQ(record->documents, 1);
    // Three copies go into one document with three times the pages.
    ASSERT_EQ(record->PageCount(), 3 * pages);
    auto pageTexts = [&](int page) {
        QStringList t;
        for (const PrintItem& it : record->PageItems(page))
            t << it.text + QString::number(it.x) + "," + QString::number(it.y);
        return t;
    };
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(pageTexts(page), pageTexts(page + pages));
        EXPECT_EQ(pageTexts(page), pageTexts(page + 2 * pages));
    }
}

TEST(PrintedReport, OnePerPlayerWithAnEmptyRosterPrintsNothing)
{
    AllPicksFixture f;
    f.game(1, 0, 1, 2);
    auto record = std::make_shared<PrintRecording>();
    platform::SetPrinterPrintoutMaker([record] { return Printout::ForRecording(record); });
    platform::WritePrivateProfileString("AllPicks", "Output", "1", f.s.IniPath);
    {
        frmMatrix w(f.s);
        // One per player with no members prints nothing: no document is started, and the dialog
        // still closes as accepted.
        w.CkNum->click();
        w.cmdOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    platform::SetPrinterPrintoutMaker({});
    EXPECT_EQ(record->documents, 0);
    EXPECT_TRUE(record->items.isEmpty());
}

TEST(PrintedReport, DeviceErrorIsShownAndCreateStillCompletes)
{
    ScoredWeek f;
    // The folder does not exist, so the PDF cannot be written.
    const QString pdf = f.folder.path("no-such-folder/allpicks.pdf");
    platform::SetPrinterPrintoutMaker([pdf] { return Printout::ForPdfFile(pdf); });
    platform::WritePrivateProfileString("AllPicks", "Output", "1", f.s.IniPath);
    frmMatrix w(f.s);
    w.hsbNumCopies->setValue(3);
    w.cmdOK->click();
    platform::SetPrinterPrintoutMaker({});
    // A PDF that cannot be written: its own title, the file named.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Printout Not Saved As PDF");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains(QDir::toNativeSeparators(pdf)))
        << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    // The consensus page is still written and the dialog still closes as accepted after the print
    // error.
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/consensus.htm")));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(PrintedReport, PdfShowsTitleNamesAndConsensus)
{
    // Skipped rather than failed where pdftotext is not installed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ScoredWeek f;
    const QString pdf = f.folder.path("allpicks.pdf");
    {
        AllPicksChoices ch = f.pageChoices();
        AllPicksReport r = f.compute(ch);
        RankWeek(r, f.s.Schedule, f.s, ch);
        std::unique_ptr<Printout> p = Printout::ForPdfFile(pdf);
        ASSERT_TRUE(PrintAllPicks(*p, f.s, r, ch, true).ok);
        ASSERT_TRUE(p->EndDoc().ok);
    }
    QProcess tool;
    // The "-" argument sends the extracted text to standard output.
    tool.start("pdftotext", {pdf, "-"});
    // Waits up to 30 seconds for pdftotext to finish.
    tool.waitForFinished(30000);
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    for (const char* expected : {"Player Selections:", "Alice", "Bob", "Carol", "Pool Consensus", "Favorite",
                                 "Underdog", "# Picks:", "Pct:", "67%"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

} // namespace

} // namespace printed_report_test_unit
