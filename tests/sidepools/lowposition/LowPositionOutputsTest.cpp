// The copies dialog, the printed grid and the page "lowposition.htm".
#include "LowPositionFixture.h"

#include "platform/Shell.h"
#include "sidepools/common/CopiesDialog.h"
#include "sidepools/lowposition/LowPositionOutputs.h"
#include "sidepools/lowposition/frmnewlowman.h"
#include "support/GoldenFile.h"
#include "support/PrinterToRecording.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace low_position_outputs_test_unit {

namespace {

// Bob (first in the roster, dropped out in week 3) and Ann (still in), with
// their scores of weeks 1 to 5.
class LowPositionOutputs : public LowPositionFixture {
protected:
    int bob = 0, ann = 0;

    void SetUp() override
    {
        // Bob is added first, so he comes first in the roster and in the entries.
        bob = member("Bob <&> \"B\"");
        ann = member("Ann");
        // The elimination week is set both on the player and on his entry below.
        s.Players[bob].LowPositionWeek = 3;
        s.PoolTitle = QStringLiteral("Pool & <Friends>");
        s.LowPositionEntries = {entry(bob, 3, {2, 1, 0.5f, 0, 0}), entry(ann, kStillInWeek, {2, 3, 1, 4, 2})};
        s.CurrentWeek = 5;
    }
    // Scores fill WeekScores from index 1, so the first value is week 1 and index 0 is left as
    // default.
    LowPositionRecord entry(int player, int eliminated, std::initializer_list<float> scores)
    {
        LowPositionRecord e;
        e.PlayerIndex = qint16(player);
        e.EliminatedWeek = quint8(eliminated);
        int k = 1;
        for (float v : scores)
            e.WeekScores[k++] = v;
        return e;
    }
    std::shared_ptr<platform::PrintRecording> print(int dropCount, int copies = 1)
    {
        auto rec = std::make_shared<platform::PrintRecording>();
        auto p = platform::Printout::ForRecording(rec);
        // The print call must report success; the recording is returned for the layout checks.
        EXPECT_TRUE(PrintLowPositionGrid(*p, s, {dropCount, 1}, copies).ok);
        return rec;
    }
    // Returns the first text item with exactly this text at or below minY, or nullptr if there is
    // none.
    static const platform::PrintItem* find(const platform::PrintRecording& r, const QString& text, double minY = 0)
    {
        for (const platform::PrintItem& i : r.items)
            if (i.kind == platform::PrintItem::Text && i.text == text && i.y >= minY)
                return &i;
        return nullptr;
    }
    // The texts of the row that starts with name, in drawing order.
    static QVector<platform::PrintItem> row(const platform::PrintRecording& r, const QString& name)
    {
        QVector<platform::PrintItem> out;
        for (const platform::PrintItem& i : r.items) {
            if (i.kind != platform::PrintItem::Text)
                continue;
            if (i.text.trimmed() == name)
                out = {i};
            else if (!out.isEmpty() && i.y == out.first().y && !i.text.isEmpty())
                out.append(i);
        }
        return out;
    }
};

TEST_F(LowPositionOutputs, GoldenPagesAtWeekFiveAndWeekTwo)
{
    // The entries are sorted before the week-5 page because the page test below shows that
    // building the page is not what keeps them in order.
    SortEntriesByElimination(s.LowPositionEntries);
    ExpectGoldenBytes(BuildLowPositionPage(s, {1, 1}).Bytes(), "sidepools/lowposition/lowposition-week5.htm");
    s.CurrentWeek = 2;
    s.SpreadsInUse = QStringLiteral("Yes");
    s.WeeklySortInUse = QStringLiteral("Points");
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    s.MondayPointsRule = QStringLiteral("WinningMargin");
    ExpectGoldenBytes(BuildLowPositionPage(s, {3, -1}).Bytes(), "sidepools/lowposition/lowposition-week2.htm");
}

TEST_F(LowPositionOutputs, PageSortsTheEntriesForGoodAndTheLaterPrintoutFollows)
{
    // The constructor replays the season and replaces the entries, so the history is set again
    // afterwards.
    frmnewlowman w(s);   // the load replays: no games, nobody drops; put the history back
    s.LowPositionEntries = {entry(bob, 3, {2, 1, 0.5f}), entry(ann, kStillInWeek, {2, 3, 1, 4, 2}),
                            entry(member("Cy"), 4, {1, 1, 1, 1})};
    ASSERT_TRUE(w.OutputWeb(0));
    QVector<int> order;
    for (const LowPositionRecord& e : s.LowPositionEntries)
        order << e.PlayerIndex;
    // After OutputWeb the stored entries are ordered Ann (still in), Cy (out in week 4), Bob (out
    // in week 3): later elimination comes first.
    EXPECT_EQ(order, QVector<int>({ann, 2, bob}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(QFile::exists(folder.path(kLowPositionPageName)));   // no "Webpages": the program folder

    // The later printout draws its rows in that same order, top to bottom.
    const auto rec = print(1);
    const double annY = row(*rec, "Ann").first().y, cyY = row(*rec, "Cy").first().y, bobY = row(*rec, "Bob <&> \"B\"").first().y;
    EXPECT_LT(annY, cyY);
    EXPECT_LT(cyY, bobY);
}

TEST_F(LowPositionOutputs, PrintedHeaderForOneAndForSeveralDrops)
{
    auto rec = print(1);
    // The printable width in print units; the title's midpoint must be within 1 of its centre.
    const double w = 11520;
    const platform::PrintItem* title = find(*rec, "Low Position(s) Out Pool");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fontName, "Times New Roman");
    EXPECT_EQ(title->fontSize, 15);
    EXPECT_TRUE(title->underline);
    EXPECT_NEAR((title->x + title->x2) / 2, w / 2, 1);
    const platform::PrintItem* rule = find(*rec, "Lowest Position Eliminated");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->x, 360);
    const platform::PrintItem* size = find(*rec, " Pool Size: 2");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 0.7 * w);
    EXPECT_EQ(size->y, rule->y);
    ASSERT_TRUE(find(*rec, "Point Spreads Are Not Used"));
    // Only Ann is still in, so one remains.
    ASSERT_TRUE(find(*rec, "Remaining: 1"));
    const platform::PrintItem* note = find(*rec, "Pool Ending Loss is Bold/Italic");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->italic);
    EXPECT_EQ(note->fontWeight, 700);

    // With spreads on and three drops, both header lines change wording.
    s.SpreadsInUse = QStringLiteral("Yes");
    rec = print(3);
    EXPECT_TRUE(find(*rec, "Lowest 3 Positions are Eliminated"));
    EXPECT_TRUE(find(*rec, "Teams Must Beat Point Spread"));
}

TEST_F(LowPositionOutputs, PrintedCellsStandUnderTheirWeeks)
{
    const auto rec = print(1);
    // Each of 25 columns is 460.8 wide; week k's heading sits at column * (k + 3), for example
    // week 1 at 1843.2.
    const double column = 11520.0 / 25;
    const platform::PrintItem* heading = find(*rec, "Player      Week --->");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, 350);
    EXPECT_EQ(heading->fontSize, 8);
    // Sized 22 so that week numbers 1 to 21 index directly; -1 marks a heading that was not found.
    QVector<double> headingX(22, -1);
    for (const platform::PrintItem& i : rec->items)
        if (i.kind == platform::PrintItem::Text && i.y == heading->y && i.text != heading->text)
            headingX[i.text.toInt()] = i.x;
    for (int k = 1; k <= 21; ++k)
        EXPECT_DOUBLE_EQ(headingX[k], column * (k + 3)) << k;

    const QVector<platform::PrintItem> bobRow = row(*rec, "Bob <&> \"B\"");
    ASSERT_EQ(bobRow.size(), 4);   // the name, weeks 1 to 3, nothing after
    EXPECT_EQ(bobRow[0].x, 300);
    EXPECT_EQ(bobRow[1].text, "2");
    EXPECT_EQ(bobRow[3].text, "0.5");
    EXPECT_DOUBLE_EQ(bobRow[3].x, headingX[3]);
    // Bob's week-3 score is the pool-ending loss, so it alone is bold italic.
    EXPECT_TRUE(bobRow[3].italic);
    EXPECT_EQ(bobRow[3].fontWeight, 700);
    EXPECT_FALSE(bobRow[2].italic);
    const QVector<platform::PrintItem> annRow = row(*rec, "Ann");
    ASSERT_EQ(annRow.size(), 6);   // weeks 1 to CurrentWeek
    EXPECT_DOUBLE_EQ(annRow[5].x, headingX[5]);

    // Week 2 chosen: Bob's elimination cell is left blank, Ann stops at week 2.
    s.CurrentWeek = 2;
    const auto early = print(1);
    EXPECT_EQ(row(*early, "Bob <&> \"B\"").size(), 3);
    EXPECT_EQ(row(*early, "Ann").size(), 3);
}

TEST_F(LowPositionOutputs, ALongPoolBreaksThePageWithTheReset)
{
    // 120 extra members overflow the first page.
    for (int i = 0; i < 120; ++i) {
        const int p = member(QStringLiteral("M%1").arg(i));
        s.LowPositionEntries.append(entry(p, kStillInWeek, {1}));
    }
    const auto rec = print(1);
    ASSERT_GE(rec->PageCount(), 2);
    const QVector<platform::PrintItem> second = rec->PageItems(2);
    ASSERT_FALSE(second.isEmpty());
    // Before the break the last row started no lower than the page less an inch.
    double lastRowOnFirst = 0;
    for (const platform::PrintItem& i : rec->PageItems(1))
        if (i.kind == platform::PrintItem::Text && i.x == 300)
            lastRowOnFirst = std::max(lastRowOnFirst, i.y);
    // The bound works out to 15120 - 1440 + 75 + 300 = 14055.
    EXPECT_LE(lastRowOnFirst, 15120 - 1440 + 75 + 300);
    const platform::PrintItem* firstName = nullptr;
    for (const platform::PrintItem& i : second)
        if (i.kind == platform::PrintItem::Text && i.x == 300) {
            firstName = &i;
            break;
        }
    ASSERT_TRUE(firstName);
    // The first name on page two is back at regular weight and size 8, so the header's bold does
    // not carry over.
    EXPECT_EQ(firstName->fontSize, 8);
    EXPECT_EQ(firstName->fontWeight, 400);
    EXPECT_GT(firstName->y, 0);
}

TEST_F(LowPositionOutputs, PrintButtonPrintsOnePerPlayerOrWritesThePage)
{
    PrinterToRecording printer;
    frmnewlowman w(s);
    s.LowPositionEntries = {entry(bob, 3, {2, 1, 0.5f}), entry(ann, kStillInWeek, {2, 3, 1, 4, 2})};

    // One copy per player overrides the 7 asked for: two entries give two copies, printed in one
    // document.
    QueueCopiesAnswer(CopiesAnswer::ToPrinter(7, true));
    w.cmdPrint->click();
    EXPECT_TRUE(w.UsePrinter());
    EXPECT_EQ(w.lowCopies(), 2);
    EXPECT_EQ(printer.record->Texts().count("Low Position(s) Out Pool"), 2);
    EXPECT_EQ(printer.record->documents, 1);

    // Web page: written into "Webpages", offered, and Yes opens that file.
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir("Webpages"));
    // The queued Yes answers the offer to view the page, which leads to the single shell open.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueCopiesAnswer(CopiesAnswer::WebPage());
    w.cmdPrint->click();
    EXPECT_TRUE(w.MakeWPage());
    const QString page = folder.path("Webpages/" + kLowPositionPageName);
    EXPECT_TRUE(QFile::exists(page));
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(platform::ShownDialogs().last().title, "Low Position(s) Web Page");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "A Web Page named lowposition.htm was created.\r\nDon't forget to update your Pool Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QFileInfo(platform::ShellOpens().first()).absoluteFilePath(), QFileInfo(page).absoluteFilePath());

    // Cancel: nothing printed or written, the answers cleared.
    QFile::remove(page);
    const int printed = printer.record->documents;
    // A cancelled dialog clears the printer and web flags and the copy count, even with a count of
    // 3 entered.
    QueueCopiesAnswer(CopiesAnswer::Cancel(CopiesDialog::Printer, 3));
    w.cmdPrint->click();
    EXPECT_FALSE(w.UsePrinter());
    EXPECT_FALSE(w.MakeWPage());
    EXPECT_EQ(w.lowCopies(), 0);
    EXPECT_EQ(printer.record->documents, printed);
    EXPECT_FALSE(QFile::exists(page));
}

TEST_F(LowPositionOutputs, APageThatCannotBeWrittenIsShownOnlyWithTheMessageFlag)
{
    frmnewlowman w(s);
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath("Webpages/" + kLowPositionPageName));   // a folder in its place
    platform::ClearShownDialogs();
    // With message flag 0 a failed write is silent; with 1 a message naming the page is shown;
    // neither opens anything.
    EXPECT_FALSE(w.OutputWeb(0));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_FALSE(w.OutputWeb(1));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs().first().prompt.contains(kLowPositionPageName));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

TEST_F(LowPositionOutputs, CopiesDialogScrollTickAndCancel)
{
    CopiesAnswerVars vars;
    // The last argument, 9, becomes the copy count once one-per-player is ticked.
    CopiesDialog d(CopiesDialogKind::LowPosition, vars, 9);
    EXPECT_EQ(d.objectName(), "frmLowCopies");
    // The dialog opens with the web page chosen, the scroll bar hidden and the copy box at 1.
    EXPECT_EQ(d.SelectedOutput(), CopiesDialog::WebPage);
    EXPECT_TRUE(d.hsbCopies->isHidden());
    EXPECT_EQ(d.hsbCopies->maximum(), 200);
    EXPECT_EQ(d.hsbCopies->pageStep(), 5);
    EXPECT_EQ(d.txtCopies->text(), "1");

    d.SelectOutput(CopiesDialog::Printer);
    d.ckOnePerPlayer->setChecked(true);
    d.ckOnePerPlayer_Click();
    EXPECT_TRUE(d.hsbCopies->isHidden());
    EXPECT_TRUE(d.lblCopies->isHidden());
    EXPECT_TRUE(d.txtCopies->isHidden());
    EXPECT_EQ(vars.copies, 9);
    d.hsbCopies->setValue(0);   // shown before: 1, so the tick goes
    EXPECT_FALSE(d.ckOnePerPlayer->isChecked());
    d.ckOnePerPlayer->setChecked(true);
    d.hsbCopies->setValue(4);   // shown before: 0, so the tick stays
    EXPECT_TRUE(d.ckOnePerPlayer->isChecked());
    d.cmdOK_Click();
    EXPECT_TRUE(vars.printer);
    // At OK a ticked one-per-player keeps copies at 9, whatever the scroll bar last showed.
    EXPECT_EQ(vars.copies, 9);   // the tick wins over the number shown

    // Cancel after OK still resets both flags and the count to 0.
    d.cmdCancel_Click();
    EXPECT_FALSE(vars.printer);
    EXPECT_FALSE(vars.webPage);
    EXPECT_EQ(vars.copies, 0);
}

} // namespace

} // namespace low_position_outputs_test_unit
