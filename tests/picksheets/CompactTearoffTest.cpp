// The compact sheet (two to a landscape page) and the tear-off sheet (a
// sheet and a strip to keep): pages, halves, the strip and the text form.
#include "picksheets/CompactPicksheet.h"
#include "picksheets/TearoffPicksheet.h"
#include "picksheets/frmCompact.h"
#include "picksheets/frmTearoff.h"
#include "picksheets/PicksheetFixture.h"
#include "picksheets/SheetWindowSupport.h"

#include "platform/PrivateProfile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>

#include <map>

namespace compact_tearoff_test_unit {

using namespace picksheet_fixture;
using platform::PrintItem;

namespace {

// Runs a print function against a printout that records into a shared PrintRecording, and expects
// the function to report ok. The recording is held by a shared pointer, so it stays readable after
// the printout goes out of scope when this helper returns.
std::shared_ptr<platform::PrintRecording> Record(const std::function<platform::PrintResult(platform::Printout&)>& f)
{
    auto rec = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(rec);
    EXPECT_TRUE(f(*p).ok);
    return rec;
}

// Gives the PlayingName that Member builds for "Member 0" through "Member n−1". Tests can then
// compare headings with exactly the names the content carries.
QStringList Names(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << Member(QStringLiteral("Member %1").arg(i)).PlayingName;
    return out;
}

// ---------------------------------------------------------------------------
// Compact

PicksheetContent CompactContent(bool favUnd, int sheets)
{
    // The compact sheet always lists slot 0.
    PicksheetContent c = WeekFiveContent(favUnd, true, true);
    // One name per sheet to print. With two sheets to a page, three names give two pages.
    c.sheetNames = Names(sheets);
    c.usingMondayTiebreaker = true;
    // Every extra is switched on so that the layout tests see all the optional rows.
    c.survivor = c.survivor2 = c.margin = c.high5 = true;
    c.commentLines = QStringList{"Sheets are due by Friday noon at the office.", "Good luck!"};
    return c;
}

// Three sheets make two landscape pages. The second page has only a left sheet, yet each page must
// still have exactly one dividing rule.
TEST(CompactSheetTest, TwoSheetsAPageAndTheRuleBesideAnEmptyHalf)
{
    const auto rec = Record([](platform::Printout& p) { return PrintCompactSheet(p, CompactContent(true, 3)); });
    EXPECT_EQ(rec->orientation, platform::PageOrientation::Landscape);
    ASSERT_EQ(rec->PageCount(), 2);
    EXPECT_EQ(rec->documents, 1);
    // With W = 15120, the rule sits at D = 7560 + 180 = 7740 twips.
    const double W = 15120, D = W / 2 + 180;
    const QStringList names = Names(3);
    for (int page = 1; page <= 2; ++page) {
        int rules = 0;
        QStringList heads;
        for (const PrintItem& it : rec->PageItems(page)) {
            // The rule is a vertical line at x = D with a draw width of 4.
            if (it.kind == PrintItem::Line && it.x == D && it.x2 == D && it.drawWidth == 4)
                ++rules;
            if (it.kind == PrintItem::Text && it.text.startsWith("Player Sheet For "))
                heads << it.text.mid(17) + (it.x < D ? " left" : " right");
        }
        EXPECT_EQ(rules, 1) << "page " << page;
        if (page == 1)
            EXPECT_EQ(heads, (QStringList{names[0] + " left", names[1] + " right"}));
        else
            EXPECT_EQ(heads, (QStringList{names[2] + " left"}));
    }
}

// Runs all four combinations of favorite/underdog and the extra options.
TEST(CompactSheetTest, EveryTextStaysInItsOwnHalf)
{
    for (bool favUnd : {true, false}) {
        for (bool bothSurvivors : {true, false}) {
            PicksheetContent c = CompactContent(favUnd, 2);
            c.survivor2 = bothSurvivors;
            c.usingMondayTiebreaker = bothSurvivors;   // remembered x and centred forms alike
            const auto rec = Record([&c](platform::Printout& p) { return PrintCompactSheet(p, c); });
            const double D = 15120 / 2 + 180;
            bool rightSheet = false;
            int left = 0, right = 0;
            // Items are read in recording order. Texts before the first line are taken as the left
            // sheet and must end before D; texts after it are taken as the right sheet and must
            // start after D.
            for (const PrintItem& it : rec->items) {
                if (it.kind == PrintItem::Line)
                    rightSheet = true;
                if (it.kind != PrintItem::Text || it.text.trimmed().isEmpty())
                    continue;
                if (rightSheet) {
                    ++right;
                    EXPECT_GT(it.x, D) << it.text.toStdString();
                } else {
                    ++left;
                    EXPECT_LT(it.x2, D) << it.text.toStdString();
                }
            }
            // Both sheets carry the same content, so their text counts must match. The count above
            // 20 stops an empty recording from passing.
            EXPECT_EQ(left, right);
            EXPECT_GT(left, 20);
        }
    }
}

TEST(CompactSheetTest, SheetTableAndExtras)
{
    const PicksheetContent c = CompactContent(true, 1);
    const auto rec = Record([&c](platform::Printout& p) { return PrintCompactSheet(p, c); });
    const double W = 15120;
    // Returns the first text item equal to t. If there is none, it records a non-fatal failure and
    // returns an empty item so the remaining checks still run.
    auto find = [&rec](const QString& t) {
        for (const PrintItem& it : rec->items)
            if (it.kind == PrintItem::Text && it.text == t)
                return it;
        ADD_FAILURE() << "no " << t.toStdString();
        return PrintItem{};
    };
    const PrintItem head = find("Player Sheet For " + c.sheetNames[0]);
    EXPECT_EQ(head.x, 720);
    EXPECT_EQ(head.y, 360);
    EXPECT_EQ(head.fontSize, 12);
    // Records with one space, 10 point, 50 twips lower than the label.
    const PrintItem dallas = find("DALLAS");
    // W / 14 − 360 = 1080 − 360 = 720 twips.
    EXPECT_EQ(dallas.x, W / 14 - 360);
    const PrintItem record = find(" (1-0-0)");
    EXPECT_EQ(record.fontSize, 10);
    EXPECT_EQ(record.y, dallas.y + 50);
    EXPECT_EQ(find("___").x, 0);
    // Both survivors on one line from the left margin; the High 5 row on the
    // line right after the margin line.
    EXPECT_EQ(find(" Survivor : _______________   SurvivorII : ________________").x, 0);
    const PrintItem margin = find("Margin : _________________");
    const PrintItem high5 = find(" High 5: ________ ________ ________ ________ ________");
    // The High 5 row sits one line-height below the margin row, measured by the margin item's own
    // height.
    EXPECT_NEAR(high5.y - margin.y, margin.y2 - margin.y, 1);
    // W / 4 = 3780 twips is the centre used for the left sheet.
    EXPECT_NEAR((high5.x + high5.x2) / 2, W / 4, 1);
    // The margin row lines up with the Monday total.
    EXPECT_EQ(margin.x, find("Mon. Total Points: _______").x);
    EXPECT_EQ(find("Good luck!").fontSize, 11);
    EXPECT_NEAR((find("Good luck!").x + find("Good luck!").x2) / 2, W / 4, 1);
}

// Fixture with five members, "Member 0" to "Member 4", prepared in s and folder. The window tests
// read printer.record and the dialogs the platform layer reports as shown.
struct PicksheetWindows : SheetWindowTest {
    void SetUp() override
    {
        QStringList members;
        for (int i = 0; i < 5; ++i)
            members << QStringLiteral("Member %1").arg(i);
        PrepareSheetWindow(s, folder, members);
    }
    QList<platform::ShownDialog> Shown() { return platform::ShownDialogs(); }
};

// Five members at two per page make three pages. Page p has Member 2p − 2 on the left and, except
// on the last page, Member 2p − 1 on the right; page 3, for example, has only Member 4.
TEST_F(PicksheetWindows, CompactPutsMembersInPairsAndAlwaysListsThursday)
{
    frmCompact w(s);
    EXPECT_FALSE(w.ckthursday->isChecked());   // not preset, not consulted
    EXPECT_EQ(w.cmdOK->text(), "Creat&e");
    EXPECT_EQ(w.lblNum->text(), "Select # of Picksheets to print");
    EXPECT_EQ(w.findChild<QGroupBox*>("fraComment")->toolTip(), "Write a comment. Not a Novel !");
    EXPECT_EQ(w.findChild<QLabel*>("lblBanner")->text(), "THIS FORM PRINTS TWO PIKSHEETS PER PAGE");
    EXPECT_FALSE(w.findChild<QGroupBox*>("fraOutput")->isVisibleTo(&w));
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_TRUE(Shown().isEmpty());
    ASSERT_EQ(printer.record->PageCount(), 3);
    const double D = 15120 / 2 + 180;
    for (int page = 1; page <= 3; ++page) {
        QStringList heads;
        for (const PrintItem& it : printer.record->PageItems(page))
            if (it.kind == PrintItem::Text && it.text.startsWith("Player Sheet For "))
                heads << it.text.mid(17).trimmed() + (it.x < D ? "<" : ">");
        QStringList want{QStringLiteral("Member %1<").arg(2 * page - 2)};
        if (page < 3)
            want << QStringLiteral("Member %1>").arg(2 * page - 1);
        EXPECT_EQ(heads, want);
    }
    // BUFFALO is slot 0's team. It is printed even though the Thursday box is unticked, so the
    // compact sheet ignores that box.
    EXPECT_TRUE(printer.record->Texts().contains("BUFFALO"));   // slot 0, box unticked
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// With no number of copies chosen, OK shows a single dialog and stops before saving the comment or
// printing anything.
TEST_F(PicksheetWindows, CompactChecksTheCopiesBeforeAnything)
{
    frmCompact w(s);
    w.txtComment->setPlainText("changed");
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "You need to specify the number\nof Picksheets to print");
    EXPECT_EQ(Shown()[0].title, "Incomplete Data");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "<none>", 255, s.IniPath), "<none>");
    EXPECT_EQ(printer.record->documents, 0);
}

// ---------------------------------------------------------------------------
// Tear-off

// Eleven games in week 6, slots 0..10.
SeasonSchedule ElevenGames()
{
    // Slot k pairs teams 2k + 1 and 2k + 2. For example, slot 0 pairs teams 1 and 2 and slot 10
    // pairs teams 21 and 22, so the eleven games have distinct teams.
    SeasonSchedule s{};
    for (int slot = 0; slot < 11; ++slot)
        Put(s, 6, slot, 2 * slot + 1, 2 * slot + 2, 3.0f, -3.0f, 40.5f);
    return s;
}

PicksheetContent TearoffContent(const SeasonSchedule& s, int week, bool favUnd, bool thursday)
{
    TeamNameTables names;
    FillTeamNames(names);
    PicksheetContent c;
    c.week = week;
    // Thursday picks 0 or 1 as ListedGames' last argument. The Thursday test below shows that 1
    // leaves slot 0 off.
    c.games = ListedGames(s, week, thursday ? 0 : 1);
    c.favUnd = favUnd;
    c.labels = PicksheetTeamLabels(names, false);
    c.shortLabels = PicksheetShortLabels(names, false);
    // A single empty name gives one sheet with no member heading.
    c.sheetNames = QStringList{QString()};
    return c;
}

// The strip's texts (below the tear-off rule), grouped by print line.
std::map<double, QStringList> StripLines(const platform::PrintRecording& rec)
{
    // The width-4 line marks the tear-off rule. ruleY starts negative, so nothing is collected
    // until the rule is seen. Because the map is keyed by y, the lines come out from top to
    // bottom.
    double ruleY = -1;
    std::map<double, QStringList> lines;
    for (const PrintItem& it : rec.items) {
        if (it.kind == PrintItem::Line && it.drawWidth == 4)
            ruleY = it.y;
        else if (ruleY >= 0 && it.kind == PrintItem::Text && !it.text.trimmed().isEmpty())
            lines[it.y] << it.text;
    }
    return lines;
}

// Eleven games split into strip lines of 4, 4 and 3 in both layouts. The Monday line is left out
// of the count.
TEST(TearoffSheetTest, ElevenGamesMakeStripLinesOfFourFourAndThree)
{
    for (bool favUnd : {true, false}) {
        const PicksheetContent c = TearoffContent(ElevenGames(), 6, favUnd, true);
        const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
        QList<int> perLine;
        for (const auto& [y, texts] : StripLines(*rec))
            if (!texts.join("").contains("Mon. Total Points"))
                perLine << int(texts.size()) / 3;   // three items a game
        EXPECT_EQ(perLine, (QList<int>{4, 4, 3})) << favUnd;
    }
}

TEST(TearoffSheetTest, StripAnchorsFollowTheRules)
{
    // Home/away layout, Thursday ticked, so the strip starts with slot 0's game.
    PicksheetContent c = TearoffContent(ElevenGames(), 6, false, true);
    const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
    const QVector<PrintItem> items = rec->items;
    // Home/Away: the visitor ends at the anchor, "at" 360 further, the home
    // team starts 540 after the anchor; the next anchor is 1800 on.
    QVector<PrintItem> strip;
    bool below = false;
    for (const PrintItem& it : items) {
        if (it.kind == PrintItem::Line && it.drawWidth == 4)
            below = true;
        else if (below && it.kind == PrintItem::Text && !it.text.trimmed().isEmpty())
            strip << it;
    }
    // At least two games' worth of items is needed for the indices below.
    ASSERT_GE(strip.size(), 6);
    EXPECT_EQ(strip[0].text, "Ari");
    EXPECT_NEAR(strip[0].x2, 720, 0.5);
    EXPECT_EQ(strip[1].text, "at");
    EXPECT_NEAR(strip[1].x2, 1080, 0.5);
    EXPECT_NEAR(strip[2].x, 1260, 0.5);
    // The fourth item is the next visitor. It must end at 3060 twips, which is 1800 past where the
    // first home team starts.
    EXPECT_NEAR(strip[3].x2, 1260 + 1800, 0.5);
}

// With Thursday unticked, slot 0's teams appear neither on the sheet nor on the strip, while later
// games do. Ticking the box brings them back.
TEST(TearoffSheetTest, ThursdayUntickedLeavesSlotZeroOffSheetAndStrip)
{
    const SeasonSchedule s = WeekFive();
    const PicksheetContent c = TearoffContent(s, 5, true, false);
    const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
    const QStringList texts = rec->Texts();
    for (const char* t : {"BUFFALO", "BUF", "Mia"})
        EXPECT_FALSE(texts.contains(t)) << t;
    EXPECT_TRUE(texts.contains("DAL"));
    const PicksheetContent with = TearoffContent(s, 5, true, true);
    const auto rec2 = Record([&with](platform::Printout& p) { return PrintTearoffSheet(p, with, false); });
    EXPECT_TRUE(rec2->Texts().contains("BUF"));
    EXPECT_TRUE(rec2->Texts().contains("BUFFALO"));
}

TEST(TearoffSheetTest, OverUnderInHomeAwayLeadsEachPickBlank)
{
    PicksheetContent c = TearoffContent(WeekFive(), 5, false, false);
    c.overUnder = true;
    const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
    const QStringList texts = rec->Texts();
    EXPECT_TRUE(texts.contains("Your Selections   Ov/Un"));
    for (const char* row : {"   47.0______________", "   38.5______________", "   44.0______________",
                            "   45.5______________"})
        EXPECT_TRUE(texts.contains(row)) << row;
    // A bare blank would mean a pick line was printed without its over/under total.
    EXPECT_FALSE(texts.contains("______________"));
}

TEST(TearoffSheetTest, MondayHeadingOnlyWithSlot15ButTheStripAlwaysHasItsMondayLine)
{
    // WeekFive(false) here and WeekFive(true) below decide whether the "Monday Nite Game" heading
    // is printed.
    PicksheetContent c = TearoffContent(WeekFive(false), 5, true, false);
    c.usingMondayTiebreaker = false;
    c.survivor = true;
    const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
    EXPECT_FALSE(rec->Texts().contains("Monday Nite Game"));
    const auto strip = StripLines(*rec);
    // The map's last entry has the largest y, so it is the bottom line of the strip.
    const QStringList last = std::prev(strip.end())->second;
    // The Monday line, the survivor line and nothing else share the last
    // print line; the CAPS note follows on the next.
    bool found = false;
    for (const auto& [y, texts] : strip)
        if (texts.contains("Mon. Total Points: _______")) {
            found = true;
            EXPECT_TRUE(texts.contains("Survivor : _________________"));
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(last, QStringList{"Home teams are in CAPS"});
    const PicksheetContent monday = TearoffContent(WeekFive(true), 5, true, false);
    const auto rec2 = Record([&monday](platform::Printout& p) { return PrintTearoffSheet(p, monday, false); });
    EXPECT_TRUE(rec2->Texts().contains("Monday Nite Game"));
}

TEST(TearoffSheetTest, SheetExtrasFollowOnTheNextLineAtTheMondayEdge)
{
    PicksheetContent c = TearoffContent(WeekFive(), 5, true, false);
    c.usingMondayTiebreaker = true;
    c.survivor = c.survivor2 = c.margin = true;
    const auto rec = Record([&c](platform::Printout& p) { return PrintTearoffSheet(p, c, false); });
    QVector<PrintItem> sheet;
    // The sheet's texts are the ones recorded before the first line.
    for (const PrintItem& it : rec->items) {
        if (it.kind == PrintItem::Line)
            break;
        if (it.kind == PrintItem::Text)
            sheet << it;
    }
    auto find = [&sheet](const QString& t) {
        for (const PrintItem& it : sheet)
            if (it.text == t)
                return it;
        ADD_FAILURE() << t.toStdString();
        return PrintItem{};
    };
    const PrintItem monday = find("Mon. Total Points: _______");
    // 11520 / 2 + 360 = 6120 twips.
    EXPECT_NEAR((monday.x + monday.x2) / 2, 11520 / 2 + 360, 1);
    double y = monday.y, h = monday.y2 - monday.y;
    for (const char* t : {"Survivor : _________________", "Survivor II : _________________",
                          "Margin : _________________"}) {
        const PrintItem it = find(t);
        EXPECT_EQ(it.x, monday.x) << t;
        // Each extra must sit one Monday-line height below the one before it: survivor, then
        // survivor II, then margin.
        EXPECT_NEAR(it.y, y + h, 1) << t;
        y = it.y;
    }
}

// Joins the lines with CR LF and adds no separator after the last line.
QString CrLf(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// The six header lines shared by both golden texts.
const QStringList kTearHead{"", "      Player Name ___________________________", "",
                            "                  NFL  Schedule", "                       Week  5", ""};

// The text form shows the survivor line and the Monday total, but not survivor II, margin, High 5
// or over/under. Of the four comment lines, only "Due Friday" and "Luck" reach the output.
TEST(TearoffTextTest, FavUndGolden)
{
    PicksheetContent c = WeekFiveContent(true);
    c.usingMondayTiebreaker = true;
    c.survivor = true;
    c.survivor2 = c.margin = c.high5 = c.overUnder = true;   // not in the text
    c.commentLines = QStringList{"Due Friday", "", "Luck", "Never printed"};
    EXPECT_EQ(BuildTearoffText(c).toStdString(),
              CrLf(kTearHead + QStringList{
                       "Pks    Favorite         Pts     Underdog",
                       "      _____________________________________   ",
                       "_____  DALLAS           7.0     NY Giants",
                       "_____  Seattle         10.5     DENVER",
                       "_____  MIAMI            0.0     Oakland",
                       "",
                       "                Monday Nite Game",
                       "",
                       "_____  DALLAS           2.5     Denver",
                       "",
                       "           Mon. Total Points: _______",
                       "               Survivor : _____________",
                       "",
                       "",
                       "           Home teams are in CAPS",
                       "------------------------------------------------",
                       "",
                       "",
                       "Due Friday",
                       "Luck",
                       "",
                       "DAL  7.0 NyG     Sea 10.5 DEN     MIA  0.0 Oak",
                       "",
                       "DAL  2.5 Den",
                       "",
                       "Mon. Total Points: _______  Home teams are in CAPS"})
                  .toStdString());
}

TEST(TearoffTextTest, HomeAwayGoldenPadsShortLabels)
{
    PicksheetContent c = WeekFiveContent(false, false);
    c.winningMargin = true;   // the strip's line even without the tiebreaker
    // Kansas City at New England: two-letter labels are right-aligned in
    // three and the next game is spaced to fill five.
    PicksheetGame kc;
    kc.slot = 5;
    kc.away = 15;
    kc.home = 18;
    // Inserting at index 1 puts the Kansas City game second, both on the sheet and in the strip.
    c.games.insert(1, kc);
    EXPECT_EQ(BuildTearoffText(c).toStdString(),
              CrLf(kTearHead + QStringList{
                       "Pks    Away Team           Home Team",
                       "      _____________________________________   ",
                       "_____  NY Giants           Dallas",
                       "_____  Kansas City         New England",
                       "_____  Seattle             Denver",
                       "_____  Oakland             Miami",
                       "",
                       "------------------------------------------------",
                       "",
                       "",
                       "",
                       "NyG vs. Dal      Kc vs. Ne      Sea vs. Den",
                       "",
                       "Oak vs. Mia",
                       "",
                       "Mon. Winning Margin: _______"})
                  .toStdString());
}

// The output choice is checked before the number of copies. The comment is saved once the output
// check passes, even though the copies check then stops the print.
TEST_F(PicksheetWindows, TearoffChecksTheOutputFirstThenTheCopies)
{
    frmTearoff w(s);
    EXPECT_TRUE(w.ckthursday->isChecked());
    w.txtComment->setPlainText("changed");
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "You need to specify where you want the output to go.");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "<none>", 255, s.IniPath), "<none>");
    // Clearing the list means the next check counts only the new dialog.
    platform::ClearShownDialogs();
    w.OpOutput[1]->click();
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "You need to specify the number\nof copies to print");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "<none>", 255, s.IniPath), "changed");
}

TEST_F(PicksheetWindows, TearoffTextFileAndClipboardHoldTheText)
{
    frmTearoff w(s);
    w.OpOutput[0]->click();
    // A second window with the same settings gives the expected text without running the first
    // window's OK.
    const QString text = [&] {
        frmTearoff probe(s);
        return BuildTearoffText(probe.SheetContent());
    }();
    w.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].title, "Tear-Off Sheet Text File");
    EXPECT_EQ(Shown()[0].prompt, "A text file named Pksht5.txt was created.");
    QFile f(folder.path("TxtFiles/Pksht5.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Either strip form is accepted, depending on whether the window's settings give the
    // favorite/underdog or the home/away layout.
    EXPECT_TRUE(bytes.contains("BUF  3.5 MIA") || bytes.contains("Mia  3.5 BUF"));
    frmTearoff clip(s);
    clip.OpOutput[2]->click();
    clip.cmdOK->click();
    // The clipboard holds the same Latin-1 bytes as the file, except for the file's final CR LF.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1() + "\r\n", bytes);
}

TEST_F(PicksheetWindows, TearoffPrintsOneSheetPerMember)
{
    frmTearoff w(s);
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_TRUE(Shown().isEmpty());
    // One page per member: five members give five pages.
    EXPECT_EQ(printer.record->PageCount(), 5);
    EXPECT_TRUE(printer.record->Texts().contains("Player Sheet For " + s.Players[4].PlayingName));
}

// ---------------------------------------------------------------------------
// As PDF files

QString RunTool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    // Runs the program, waits up to 60 seconds, stores the exit code if a pointer was given, and
    // returns only standard output, decoded as UTF-8.
    QProcess tool;
    tool.start(program, args);
    tool.waitForFinished(60000);
    if (exitCode)
        *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST(CompactTearoffPdfTest, PdfsAreSoundAndTheCompactHalvesHold)
{
    // The test is skipped unless both tools are found on the path.
    for (const char* tool : {"pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    QTemporaryDir dir;
    const QString compact = dir.filePath("compact.pdf"), tearoff = dir.filePath("tearoff.pdf");
    {
        // The surrounding block makes the printout go out of scope before the tools read the file.
        auto p = platform::Printout::ForPdfFile(compact);
        ASSERT_TRUE(PrintCompactSheet(*p, CompactContent(true, 2)).ok);
    }
    {
        PicksheetContent c = TearoffContent(ElevenGames(), 6, true, true);
        c.overUnder = c.high5 = c.survivor = true;
        auto p = platform::Printout::ForPdfFile(tearoff);
        ASSERT_TRUE(PrintTearoffSheet(*p, c, true).ok);
    }
    for (const QString& pdf : {compact, tearoff}) {
        int code = -1;
        // qpdf --check must exit with 0 for both files.
        RunTool("qpdf", {"--check", pdf}, &code);
        EXPECT_EQ(code, 0) << pdf.toStdString();
    }
    // Landscape Letter: the rule at D = W / 2 + 180 twips; the two sheet
    // heads on either side of it.
    const QString html = RunTool("pdftotext", {"-bbox", compact, "-"});
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
    // A width above 700 points separates landscape Letter (792 points) from portrait (612 points).
    EXPECT_GT(page.match(html).captured(1).toDouble(), 700);   // 792 points wide
    static const QRegularExpression member(
        QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>Member</word>"));
    QList<double> xs;
    for (auto m = member.globalMatch(html); m.hasNext();)
        xs << m.next().captured(1).toDouble();
    ASSERT_EQ(xs.size(), 2);
    // At 72 points per inch, the page's midpoint is 396 points. One "Member" head must fall on
    // each side of it.
    EXPECT_LT(xs[0], 396);
    EXPECT_GT(xs[1], 396);
}

} // namespace

} // namespace compact_tearoff_test_unit
