// The survivor standings sheet, on a recording and as PDF.
#include "SurvivorPoolState.h"
#include "core/QStringPrinter.h"

#include "platform/Printout.h"
#include "sidepools/survivor/SurvivorInstance.h"
#include "sidepools/survivor/SurvivorPrint.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace survivor_print_test_unit {

namespace {

// Tests derive x positions from this width: the pool size sits at 0.7 × 11520 = 8064, and week
// columns are 11520 / 25 = 460.8 apart.
constexpr double kWidth = 11520;   // the recording's printable width

// Runs the standings printout once, in the constructor, against a recording rather than a device.
// The recording is held by shared pointer so its items can be searched after the printout object
// is gone.
struct Printed {
    std::shared_ptr<platform::PrintRecording> record = std::make_shared<platform::PrintRecording>();
    platform::PrintResult result;

    Printed(const AppState& s, SurvivorPool pool, int copies)
    {
        auto p = platform::Printout::ForRecording(record);
        result = PrintSurvivorStandings(*p, s, pool, copies);
    }
    // Returns the first text item with exactly this text, or nullptr when there is none, so
    // callers assert before dereferencing. Page 0 means any page.
    const platform::PrintItem* find(const QString& text, int page = 0) const
    {
        for (const platform::PrintItem& item : record->items)
            if (item.kind == platform::PrintItem::Text && item.text == text && (page == 0 || item.page == page))
                return &item;
        return nullptr;
    }
    // Collects every non-empty text item on the same page and at exactly the same y as the given
    // item, in recording order, so the given item itself is included. It needs a non-null item.
    QVector<const platform::PrintItem*> onLineOf(const platform::PrintItem* first) const
    {
        QVector<const platform::PrintItem*> out;
        for (const platform::PrintItem& item : record->items)
            if (item.kind == platform::PrintItem::Text && item.page == first->page && item.y == first->y &&
                !item.text.isEmpty())
                out << &item;
        return out;
    }
};

// Ann still in; Bob out in week slot 3 after a loss in slot 1.
struct PrintPool : SurvivorPoolState {
    // Ann picks team w in each week w, and Bob picks team w + 10 in weeks 2 and 4; the row test
    // below reads those two picks as a loss and the pool-ending loss. Each extra member has a
    // single pick and only lengthens the roster.
    explicit PrintPool(int extraMembers = 0)
    {
        SurvivorFixture f;
        for (int w = 1; w <= 5; ++w)
            f.game(w, 0, w, w + 10, 30, 3);
        f.member("Ann", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        f.member("Bob", {{1, 1}, {2, 12}, {3, 3}, {4, 14}, {5, 5}});
        for (int i = 0; i < extraMembers; ++i)
            f.member(QStringLiteral("Extra %1").arg(i), {{1, 1}});
        take(f);
        // Standings are computed here with the loaded defaults; a test that changes the loss or
        // tie options must compute them again.
        ComputeSurvivorStandings(s, SurvivorPool::One);
    }
};

TEST(SurvivorPrint, HeadTextsByLossesAndOptions)
{
    struct Case {
        int losses;
        bool missed;
        bool ties;
        QString noteOne;
        bool noteOneItalic;
        QString lineSeven;   // texts of step 7, joined
    };
    const Case cases[] = {
        {1, true, false, "Pool Ending Loss is Bold/Italic", true, "Missed Weeks Count As A Loss"},
        {1, false, true, "Pool Ending Loss is Bold/Italic", true, ""},
        {2, true, true, "Pool Loss is Bold", false, "Missed Weeks Count As A Loss|Pool Ending Loss is Bold/Italic"},
        {2, false, false, "Pool Loss is Bold", false, "Pool Ending Loss is Bold/Italic"},
    };
    for (const Case& c : cases) {
        PrintPool pool;
        pool.s.SurvivorLosses = qint16(c.losses);
        pool.s.SurvivorMissedWeeks = c.missed;
        pool.s.SurvivorTieGames = c.ties;
        // Needed because PrintPool computed the standings before these options were set.
        ComputeSurvivorStandings(pool.s, SurvivorPool::One);
        Printed out(pool.s, SurvivorPool::One, 1);
        ASSERT_TRUE(out.result.ok);
        const QString rule = c.losses == 1 ? "Player Eliminated After One Loss" : "Player Eliminated After 2 Losses";
        const platform::PrintItem* ruleItem = out.find(rule);
        ASSERT_TRUE(ruleItem) << c.losses;
        EXPECT_DOUBLE_EQ(ruleItem->x, 360);
        EXPECT_EQ(ruleItem->fontName, "Times New Roman");
        EXPECT_EQ(ruleItem->fontSize, 10);
        const platform::PrintItem* size = out.find("Survivor Pool Size: 2");
        ASSERT_TRUE(size);
        // The pool size shares the rule's line, at 0.7 × kWidth = 8064.
        EXPECT_DOUBLE_EQ(size->x, 0.7 * kWidth);
        EXPECT_DOUBLE_EQ(size->y, ruleItem->y);
        const platform::PrintItem* note = out.find(c.noteOne);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->fontWeight, 700);
        EXPECT_EQ(note->italic, c.noteOneItalic);
        // The ties text: nothing when a tie counts for nothing.
        EXPECT_EQ(out.find("NFL Ties Count As A Loss") != nullptr, c.ties);
        EXPECT_EQ(out.find("NFL Ties Count As A Win"), nullptr);
        // Step 7: the texts between the note's line and the rule across the page.
        double ruleY = 0;
        // The first Line item is taken as the rule across the page; the ruleY == 0 test keeps
        // later lines from replacing it.
        for (const platform::PrintItem& item : out.record->items)
            if (item.kind == platform::PrintItem::Line && ruleY == 0)
                ruleY = item.y;
        QStringList seventh;
        // Only texts more than one unit below the note and above the rule count, joined with '|'
        // in recording order; an empty string means that step printed nothing.
        for (const platform::PrintItem& item : out.record->items)
            if (item.kind == platform::PrintItem::Text && !item.text.isEmpty() && item.y > note->y + 1 &&
                item.y < ruleY)
                seventh << item.text;
        EXPECT_EQ(seventh.join('|'), c.lineSeven) << c.losses << c.missed;
    }
}

TEST(SurvivorPrint, RowStylesAndWeekColumns)
{
    PrintPool pool;
    // A start week of 0 makes the columns begin at week 1.
    pool.s.SurvivorStartWeek = 0;
    Printed out(pool.s, SurvivorPool::One, 1);
    ASSERT_TRUE(out.result.ok);
    const double step = kWidth / 25;
    // The week numbers 1..21 at (4 + i) * W / 25.
    const platform::PrintItem* heading = out.find("Player      Week --->");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->fontSize, 8);
    const QVector<const platform::PrintItem*> weeks = out.onLineOf(heading);
    // 22 items: the heading itself plus the 21 week numbers.
    ASSERT_EQ(weeks.size(), 22);
    EXPECT_EQ(weeks[1]->text, "1");
    // Week 1 is at 4 × 460.8 = 1843.2, and week 21 at 24 × 460.8 = 11059.2.
    EXPECT_DOUBLE_EQ(weeks[1]->x, 4 * step);
    EXPECT_EQ(weeks[21]->text, "21");
    EXPECT_DOUBLE_EQ(weeks[21]->x, 24 * step);

    // Bob: Ari plain (win), Ten bold (loss), Bal plain, Jac bold italic (out), nothing after.
    const platform::PrintItem* bob = out.find(FixedText("Bob", kPlayingNameWidth));
    ASSERT_TRUE(bob);
    const QVector<const platform::PrintItem*> cells = out.onLineOf(bob);
    // The name plus four picks: Bob's week-5 pick is not printed because he is out after week 4.
    ASSERT_EQ(cells.size(), 5);
    const struct { const char* text; int weight; bool italic; } expected[] = {
        {"Ari", 400, false}, {"Ten", 700, false}, {"Bal", 400, false}, {"Jac", 700, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i + 1]->text, expected[i].text);
        // Pick i sits in column 4 + i; weight 700 is bold and 400 is normal.
        EXPECT_DOUBLE_EQ(cells[i + 1]->x, (4 + i) * step);
        EXPECT_EQ(cells[i + 1]->fontWeight, expected[i].weight) << i;
        EXPECT_EQ(cells[i + 1]->italic, expected[i].italic) << i;
    }
    // Ann still in: a cell for every week, blank abbreviations included.
    const platform::PrintItem* ann = out.find(FixedText("Ann", kPlayingNameWidth));
    ASSERT_TRUE(ann);
    EXPECT_LT(ann->y, bob->y);
}

TEST(SurvivorPrint, NewPageWithoutHeadingAndCopiesWithHeading)
{
    // 150 extra members plus Ann and Bob make 152 rows, enough to run onto a second page; two
    // copies are asked for.
    PrintPool pool(150);
    Printed out(pool.s, SurvivorPool::One, 2);
    ASSERT_TRUE(out.result.ok);
    // Both copies go into a single print document.
    EXPECT_EQ(out.record->documents, 1);
    int headings = 0;
    int namesOnPageTwo = 0;
    int lastPage = 0;
    for (const platform::PrintItem& item : out.record->items) {
        lastPage = std::max(lastPage, item.page);
        if (item.text == "Player      Week --->")
            ++headings;
        if (item.page == 2 && item.text.startsWith("Extra"))
            ++namesOnPageTwo;
        if (item.kind == platform::PrintItem::Text && item.page >= 1)
            EXPECT_LE(item.y, 15120);
    }
    // One heading per copy; a continuation page of the same copy gets none.
    EXPECT_EQ(headings, 2);
    EXPECT_GT(namesOnPageTwo, 0);
    EXPECT_EQ(out.find("Player      Week --->", 2), nullptr);
    EXPECT_EQ(out.find("The Survivor Pool", 2), nullptr);
    // The second copy starts on a page of its own with the pool's name.
    const platform::PrintItem* secondTitle = nullptr;
    for (const platform::PrintItem& item : out.record->items)
        if (item.text == "The Survivor Pool" && item.page > 1)
            secondTitle = &item;
    ASSERT_TRUE(secondTitle);
    EXPECT_TRUE(secondTitle->underline);
    EXPECT_EQ(secondTitle->fontSize, 15);
    EXPECT_GT(lastPage, secondTitle->page);
}

// Zero copies still reports success, but nothing is drawn and no document is started.
TEST(SurvivorPrint, NoCopiesPrintsNothing)
{
    PrintPool pool;
    Printed out(pool.s, SurvivorPool::One, 0);
    EXPECT_TRUE(out.result.ok);
    EXPECT_TRUE(out.record->items.isEmpty());
    EXPECT_EQ(out.record->documents, 0);
}

TEST(SurvivorPrint, PdfPassesQpdfCheck)
{
    const QString qpdf = QStandardPaths::findExecutable("qpdf");
    if (qpdf.isEmpty())
        GTEST_SKIP() << "qpdf is not installed";
    for (const SurvivorPool which : {SurvivorPool::One, SurvivorPool::Two}) {
        PrintPool pool(80);
        // Every player is made a member of pool two so that its sheet has rows; its standings are
        // computed here because PrintPool computed only pool one.
        for (PlayerRecord& p : pool.s.Players)
            p.Survivor2Member = 1;
        ComputeSurvivorStandings(pool.s, SurvivorPool::Two);
        const QString path = pool.folder.path(which == SurvivorPool::One ? "one.pdf" : "two.pdf");
        auto p = platform::Printout::ForPdfFile(path);
        ASSERT_TRUE(PrintSurvivorStandings(*p, pool.s, which, 2).ok);
        QProcess check;
        check.start(qpdf, {"--check", path});
        // Allows qpdf 60 seconds; exit code 0 means its structural check found no errors, and its
        // output is shown when it fails.
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

} // namespace

} // namespace survivor_print_test_unit
