// The top-ten sheet on paper and in its window: the standings halves under
// their heads, the footer band, the window's choices and the menu run into a
// PDF that agrees with the pool's standings.
#include "picksheets/TopTenPicksheet.h"
#include "picksheets/frmTopTen.h"
#include "picksheets/PicksheetFixture.h"
#include "picksheets/SheetWindowSupport.h"
#include "picksheets/PrintedPicksheetWindows.h"

#include "core/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/SharedPrinter.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace top_ten_sheet_test_unit {

using namespace picksheet_fixture;
using platform::PrintItem;

namespace {

// W and H are the page width and height in the recording's units. u, a twentieth of the width, is
// the column grid the sheet is laid on. For example, 7.5 * u = 4320.
constexpr double W = 11520, H = 15120, u = W / 20;

// Two weekly lines against three season lines, so the third printed line has only its season half.
// WinPercentage counts a tie as half a win: Ann's 10-5-1 gives 10.5 / 16 = 65.625, shown as 65.6.
// Bob's 1-15-0 gives 6.25, shown as 6.3.
TopTenTables SampleTables(bool mondayTiebreaker)
{
    TopTenTables t;
    t.mondayTiebreaker = mondayTiebreaker;
    t.weekly = {{Member("Ann").PlayingName, 10, 5, 1, 3, WinPercentage(10, 5, 1)},
                {Member("Bob").PlayingName, 1, 15, 0, 12, WinPercentage(1, 15, 0)}};
    t.season = {{Member("Cy").PlayingName, 40, 23, 1, WinPercentage(40, 23, 1)},
                {Member("Di").PlayingName, 38, 26, 0, WinPercentage(38, 26, 0)},
                {Member("Ed").PlayingName, 9, 3, 0, WinPercentage(9, 3, 0)}};
    return t;
}

// Measures text with a throwaway recording printout in the sheet's font. The tests use it to find
// where a value's whole part ends.
double Width(const QString& text, double size)
{
    auto m = platform::Printout::ForRecording(std::make_shared<platform::PrintRecording>());
    m->SetFontName("Times New Roman");
    m->SetFontSize(size);
    return m->TextWidth(text);
}

// Prints the sheet once into a recording. find returns the first text item whose text matches
// exactly. When none matches, it records a failure and returns a default item, so the test goes
// on.
struct Printed {
    std::shared_ptr<platform::PrintRecording> rec = std::make_shared<platform::PrintRecording>();
    explicit Printed(const PicksheetContent& c, const TopTenTables& t)
    {
        auto p = platform::Printout::ForRecording(rec);
        EXPECT_TRUE(PrintTopTenSheet(*p, c, t).ok);
    }
    PrintItem find(const QString& text) const
    {
        for (const PrintItem& it : rec->items)
            if (it.kind == PrintItem::Text && it.text == text)
                return it;
        ADD_FAILURE() << "missing " << text.toStdString();
        return {};
    }
};

TEST(TopTenPrint, StandingsHalvesUnderTheirHeadsAndTheFooterBand)
{
    PicksheetContent c = WeekFiveContent(true);
    const Printed pr(c, SampleTables(false));
    // The top-ten sheet is printed upright, on a single page.
    EXPECT_EQ(pr.rec->orientation, platform::PageOrientation::Portrait);
    ASSERT_EQ(pr.rec->PageCount(), 1);

    const PrintItem weeklyHead = pr.find("Last Week's Weekly Pool Standings");
    const PrintItem seasonHead = pr.find("Season Standings");
    EXPECT_EQ(weeklyHead.y, seasonHead.y);
    EXPECT_TRUE(weeklyHead.underline && seasonHead.underline);
    EXPECT_EQ(weeklyHead.fontSize, 11);
    // The weekly head is centred 300 units left of 0.3 W. The season head is centred at 0.75 W.
    EXPECT_NEAR((weeklyHead.x + weeklyHead.x2) / 2, 0.3 * W - 300, 1);
    EXPECT_NEAR((seasonHead.x + seasonHead.x2) / 2, 0.75 * W, 1);
    EXPECT_NEAR(pr.find("TB").x2, 7.5 * u, 1);
    EXPECT_NEAR(pr.find("TT").x2, 17 * u, 1);
    // find returns the first match, and the weekly "Pct." is drawn before the season one.
    const PrintItem pct = pr.find("Pct.");   // the weekly one comes first
    EXPECT_NEAR((pct.x + pct.x2) / 2, 8.5 * u, 1);

    // The lines: names at their edges, "NA" without the Monday tiebreaker,
    // the values' whole parts ending on the same edge.
    const PrintItem ann = pr.find(Member("Ann").PlayingName);
    EXPECT_NEAR(ann.x, 0.2 * u, 1);
    const PrintItem na = pr.find("NA");
    EXPECT_EQ(na.y, ann.y);
    EXPECT_NEAR(na.x2, 7.5 * u, 1);
    // Values are aligned on their decimal point. "65.6" starts where the width of "65" in 11 point
    // ends exactly on 8.5 u. "6.3" ends its "6" on the same edge.
    EXPECT_NEAR(pr.find("65.6").x + Width("65", 11), 8.5 * u, 1);
    EXPECT_NEAR(pr.find("6.3").x + Width("6", 11), 8.5 * u, 1);
    // The season names start 180 units left of 11 u and share each line's height with the weekly
    // half.
    EXPECT_NEAR(pr.find(Member("Cy").PlayingName).x, 11 * u - 180, 1);
    EXPECT_EQ(pr.find(Member("Cy").PlayingName).y, ann.y);
    EXPECT_NEAR(pr.find("63.3").x + Width("63", 11), 18.5 * u, 1);
    EXPECT_NEAR(pr.find("75.0").x + Width("75", 11), 18.5 * u, 1);
    // The third line has only its season half.
    const PrintItem ed = pr.find(Member("Ed").PlayingName);
    EXPECT_GT(ed.y, pr.find(Member("Bob").PlayingName).y);
    // Counts the text on Ed's line in the left half of the page. It must be none, because the
    // weekly list has only two lines.
    int onEdsLine = 0;
    for (const PrintItem& it : pr.rec->items)
        onEdsLine += it.kind == PrintItem::Text && it.y == ed.y && it.x < W / 2;
    EXPECT_EQ(onEdsLine, 0);

    // The footer band: a rule of width 3 at H - 720, two 8-point bold lines
    // (the first italic), another rule.
    QVector<PrintItem> thick;
    for (const PrintItem& it : pr.rec->items)
        if (it.kind == PrintItem::Line && it.drawWidth == 3)
            thick << it;
    // Only rules drawn with width 3 are gathered. The first sits above the standings, and the next
    // two enclose the footer band.
    ASSERT_EQ(thick.size(), 3);   // above the standings, and the band's two
    EXPECT_EQ(thick[1].y, H - 720);
    EXPECT_EQ(thick[1].x2, W);
    QVector<PrintItem> footer;
    // The footer is the text strictly between the band's two rules.
    for (const PrintItem& it : pr.rec->items)
        if (it.kind == PrintItem::Text && it.y > thick[1].y && it.y < thick[2].y)
            footer << it;
    ASSERT_EQ(footer.size(), 2);
    EXPECT_TRUE(footer[0].italic && !footer[1].italic);
    EXPECT_EQ(footer[0].fontSize, 8);
    EXPECT_EQ(footer[0].fontWeight, 700);
    EXPECT_GT(ed.y, thick[0].y);
    EXPECT_LT(ed.y, thick[1].y);
}

TEST(TopTenPrint, GameRowsAndHeadsFollowTheGrouping)
{
    // Grouping by favourite and underdog. Over/under, the Monday tiebreaker and both survivor
    // pools are turned on, so every extra line is printed.
    PicksheetContent c = WeekFiveContent(false);
    c.overUnder = true;
    c.usingMondayTiebreaker = true;
    c.survivor = c.survivor2 = true;
    TopTenTables t = SampleTables(true);
    t.weeklyPoints = true;
    t.seasonPoints = true;
    const Printed pr(c, t);
    EXPECT_NEAR(pr.find("Selections   Ov/Un").x, u, 1);
    EXPECT_NEAR(pr.find("Away Team").x, 4.5 * u, 1);
    EXPECT_NEAR(pr.find("Home Team").x, 12 * u, 1);
    // The over/under value prints as a decimal with a blank to write in.
    EXPECT_TRUE(pr.rec->Texts().contains("   47.0______________"));
    const PrintItem giants = pr.find(c.labels[Giants]);
    EXPECT_NEAR(giants.x, 4.5 * u, 1);
    // The record comes from the weeks before the sheet's week. It sits on the team name's line, in
    // 10 point.
    const PrintItem record = pr.find("  (0-1-0)");   // the Giants lost in week 4
    EXPECT_EQ(record.y, giants.y);                     // not lowered
    EXPECT_EQ(record.fontSize, 10);
    EXPECT_NEAR(pr.find("vs.").x2, W / 2, 1);
    // The extras start at the Monday line's left edge.
    const double monday = pr.find("Mon. Total Points: _______").x;
    // Each extra line shares the Monday line's left edge, so they stack in one column.
    EXPECT_EQ(pr.find("Survivor : _________________").x, monday);
    EXPECT_EQ(pr.find("Survivor II : _________________").x, monday);
    EXPECT_TRUE(pr.rec->Texts().contains("Pts."));
    EXPECT_TRUE(pr.rec->Texts().contains("TPts."));
    // The 3 is Ann's tiebreaker value from SampleTables, right-aligned on the same edge as "TB".
    EXPECT_NEAR(pr.find("3").x2, 7.5 * u, 1);   // Ann's Monday difference under "TB"
}

TEST(TopTenPrint, PdfIsSoundWithBothHalves)
{
    // Both external tools are needed. When either is missing the test is skipped rather than
    // failed.
    for (const char* tool : {"pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("topten.pdf");
    PicksheetContent c = WeekFiveContent(true);
    c.usingMondayTiebreaker = true;
    c.high5 = c.margin = true;
    c.commentLines = QStringList{"Sheets are due by Friday noon."};
    c.sheetNames = QStringList{Member("Ann").PlayingName, Member("Bob").PlayingName};
    {
        auto p = platform::Printout::ForPdfFile(pdf);
        ASSERT_TRUE(PrintTopTenSheet(*p, c, SampleTables(true)).ok);
    }
    int code = -1;
    RunPdfTool("qpdf", {"--check", pdf}, &code);
    EXPECT_EQ(code, 0);
    const QString out = RunPdfTool("pdftotext", {"-layout", pdf, "-"});
    // Two sheet names give two pages, each with its own standings head. Hence two heads and two
    // form feeds.
    EXPECT_EQ(out.count("Last Week's Weekly Pool Standings"), 2);
    EXPECT_EQ(out.count("\f"), 2);
    // One text line must hold both halves in order: Ann's weekly figures, then Cy's season
    // figures.
    EXPECT_TRUE(out.contains(QRegularExpression("Ann +10 +5 +1 +3 +65\\.6 +Cy +40 +23 +1 +63\\.3")));
    // Setting QB_KEEP_PDF copies the PDF out of the temporary folder before that folder is
    // removed.
    if (const QString keep = qEnvironmentVariable("QB_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(pdf, keep);
}

// ---------------------------------------------------------------------------
// The window

struct TopTenWindow : SheetWindowTest {
    void SetUp() override
    {
        // Three members are enrolled and both tables sort by wins.
        PrepareSheetWindow(s, folder, {"Ann", "Bob", "Cy"});
        s.WeeklySortOrder = s.SeasonSortOrder = QStringLiteral("Wins");
        s.UsingMondayTiebreaker = true;
        // Bob picks Dallas in week 4, slot 0, so he tops last week's table on a week-5 sheet.
        s.Players[1].Picks[3][0] = Dallas;   // Bob won week 4
    }
};

// LastWeekSlot is the column of the week before the chosen one. Weeks 1 and 2 both give 0, and
// week 10 gives 8. Each choice also writes s.CurrentWeek.
TEST_F(TopTenWindow, CaptionsAndLastWeekFollowTheWeekChosen)
{
    frmTopTen w(s);
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame1")->title(), "The Top Ten Picksheet");
    EXPECT_EQ(w.findChild<QLabel*>("lblBanner")->text(),
              " This Picksheet Includes the Top Ten Weekly and Season Leaders. ");
    EXPECT_EQ(w.lblNum->text(), "Select # of Copies If Printing");
    EXPECT_EQ(w.cmdOK->text(), "Creat&e");
    EXPECT_TRUE(w.ckthursday->isChecked());
    EXPECT_EQ(w.QRImage, nullptr);
    EXPECT_EQ(w.LastWeekSlot, 3);
    const std::pair<int, int> choices[] = {{1, 0}, {2, 0}, {10, 8}};
    for (const auto& [week, slot] : choices) {
        w.cboWeek->setCurrentIndex(week - 1);
        // setCurrentIndex does not emit activated, so the signal is raised by hand to run the
        // window's handler.
        emit w.cboWeek->activated(week - 1);
        EXPECT_EQ(s.CurrentWeek, week);
        EXPECT_EQ(w.LastWeekSlot, slot);
    }
}

TEST_F(TopTenWindow, TextFileHoldsTheStandingsAndTheChoicesAreWritten)
{
    platform::WritePrivateProfileString("Picksheets", "QRImage", "keep.gif", s.IniPath);
    frmTopTen w(s);
    // 200 characters with a single space at index 80, the only place a line may break by word.
    w.txtComment->setPlainText(QString(200, 'x').replace(80, 1, " "));
    w.OpTName->click();
    w.OpOutput[0]->click();
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Selection Sheet Text File");
    QFile file(folder.path("TxtFiles/Pksht5.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // Bob's week-4 win shows as 1-0-0 both in last week's half and in the season half.
    EXPECT_TRUE(text.contains("Bob                1  0  0   0  100.0Bob                     1    0   0   100.0\r\n"));
    EXPECT_TRUE(text.contains("COWBOYS"));   // team names chosen
    // Pressing Create stores the window's choices in the profile. The QRImage entry written before
    // the window opened must survive untouched.
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Team", "", 255, s.IniPath), "Name");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "GroupBy", "", 255, s.IniPath), "FavUnd");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "", 255, s.IniPath).size(), 200);
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "QRImage", "", 255, s.IniPath), "keep.gif");
    // The first line keeps 80 x's and the space, 81 characters. The 119 x's after it hold no space
    // and need two more lines, so there are three lines.
    EXPECT_EQ(w.CommentLines().size(), 3);   // broken at 85
    EXPECT_EQ(w.CommentLines()[0].size(), 81);
}

TEST_F(TopTenWindow, PrinterNeedsACountOrOnePerPlayer)
{
    frmTopTen w(s);
    w.OpOutput[1]->click();
    w.cmdOK->click();
    // Printer output with no copy count is refused with a dialog, and nothing reaches the printer.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to specify the number\nof copies to print.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
    EXPECT_EQ(printer.record->documents, 0);
    // One copy per player needs no count: three members give three pages, and the dialog is
    // accepted.
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_EQ(printer.record->PageCount(), 3);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// From the menu, against the pool's own standings

TEST(TopTenMenu, WeekFourSheetAgreesWithTheStandingsOfWeekThree)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TestProgramFolder folder;
    // The printer choice and the whole application state are saved here. They are restored at the
    // end, because the test changes the shared App().
    const platform::PrinterChoice before = platform::CurrentPrinterChoice();
    AppState& s = App();
    const AppState saved = App();
    folder.prepare(s);
    FillTeamNames(s);
    s.Schedule = SeasonSchedule{};
    s.CurrentWeek = 4;
    s.SpreadsInUse = "No";
    s.TieRule = "Tie";
    s.MondayPointsRule = "TotalPoints";
    s.MondayBustIfOver = "No";
    s.UsingMondayTiebreaker = true;
    s.WeeklySortOrder = "Wins";
    s.WeeklyFirstTiebreaker = "MonGame";
    s.WeeklySecondTiebreaker = "NotUsed";
    s.SeasonSortOrder = "Wins";
    s.SeasonFirstTiebreaker = "MNAvg";
    s.SeasonSecondTiebreaker = "WinPct";
    s.MinSeasonOption = 0;
    // Three weeks of eight games, all scored: the home team wins slots
    // whose number is even; every member picks every game.
    for (int week = 1; week <= 3; ++week)
        for (int k = 0; k < 8; ++k) {
            const int slot = k == 7 ? 15 : k;
            GameRecord& g = s.Schedule.at(slot, week - 1);
            g.AwayTeam = quint8(2 * k + 1);
            g.HomeTeam = quint8(2 * k + 2);
            g.AwayScore = quint8(k % 2 ? 24 : 10 + k);
            g.HomeScore = quint8(k % 2 ? 13 + week : 27);
            g.Winner = g.AwayScore > g.HomeScore ? g.AwayTeam : g.HomeTeam;
            g.Loser = g.AwayScore > g.HomeScore ? g.HomeTeam : g.AwayTeam;
        }
    s.Players.clear();
    const char* names[] = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus"};
    for (int i = 0; i < 7; ++i) {
        // Flo gets kind 1 and Gus kind 2. Kind 1 keeps Flo out of the season table, and kind 2
        // keeps Gus out of the weekly one.
        PlayerRecord p = Member(names[i], i == 5 ? 1 : (i == 6 ? 2 : 0));
        for (int week = 1; week <= 3; ++week) {
            for (int k = 0; k < 8; ++k) {
                const int slot = k == 7 ? 15 : k;
                // Whether member i picks the home side varies with member, week and game, so the
                // records differ. Every slot still gets a pick.
                const bool home = ((i * 7 + week * 3 + k * 5) % 3) != 0;
                p.Picks[week - 1][slot] = quint8(home ? 2 * k + 2 : 2 * k + 1);
            }
            // Guesses fall between 30 and 54, so the Monday tiebreaker separates members tied on
            // wins.
            p.Tiebreaker[week - 1] = quint8(30 + (i * 11 + week * 5) % 25);
        }
        s.Players << p;
    }
    s.PlayerCount = 7;
    RegisterPrintedPicksheetWindows();
    const QString pdf = folder.path("topten.pdf");
    platform::PrinterChoice choice;
    choice.pdfFile = pdf;
    platform::ApplyPrinterChoice(choice);

    // Runs the window through its menu item and prints one copy to the PDF chosen above.
    ActOnMenuWindow<frmTopTen>("PiksheetItem(5)", [](frmTopTen* w) {
        w->OpOutput[1]->click();
        w->hsbNumCopies->setValue(1);
        w->cmdOK->click();
    });
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    QStringList weekly, season;
    for (const QString& line : RunPdfTool("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        // A weekly row with an optional season half at its end. Capture 1 is the weekly name and
        // capture 7 the season name.
        static const QRegularExpression row("^\\s*(\\w+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+([\\d.]+)"
                                            "(?:\\s+(\\w+)\\s+\\d+\\s+\\d+\\s+\\d+\\s+[\\d.]+)?\\s*$");
        // Lines with 20 or more leading blanks are season halves whose weekly side is empty.
        static const QRegularExpression seasonOnly("^\\s{20,}(\\w+)\\s+\\d+\\s+\\d+\\s+\\d+\\s+[\\d.]+\\s*$");
        if (const auto m = row.match(line); m.hasMatch()) {
            weekly << m.captured(1);
            if (!m.captured(7).isEmpty())
                season << m.captured(7);
        } else if (const auto m2 = seasonOnly.match(line); m2.hasMatch()) {
            season << m2.captured(1);
        }
    }
    // The pool's standings of week 3 and of weeks 1 to 3: every member played
    // every game and every game is scored, so the sheet's rules agree.
    const ScoringOptions o = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QString());
    QStringList wantWeekly, wantSeason;
    for (const WeeklyStandingRow& r : ComputeWeeklyStandings(s.Schedule, s.Players, 7, o, 2).Rows)
        if (r.PoolKind != 2)
            wantWeekly << s.Players[r.PlayerIndex].PlayingName.trimmed();
    for (const SeasonStandingRow& r : ComputeSeasonStandings(s.Schedule, s.Players, 7, o, 0, 2).Rows)
        if (r.PoolKind != 1)
            wantSeason << s.Players[r.PlayerIndex].PlayingName.trimmed();
    EXPECT_EQ(weekly, wantWeekly);
    EXPECT_EQ(season, wantSeason);
    // Seven members minus the season-only Gus leaves six weekly lines, all within the ten shown.
    EXPECT_EQ(weekly.size(), 6);
    EXPECT_FALSE(weekly.contains("Gus"));
    EXPECT_FALSE(season.contains("Flo"));

    platform::ApplyPrinterChoice(before);
    App() = saved;
}

} // namespace

// Typing into the comment box: the top-ten window sets no limit.
TEST_F(TopTenWindow, CommentTakesMoreThan228Characters)
{
    frmTopTen w(s);
    w.show();
    // TypeAtEnd types "yyy" after 227 characters and all 230 remain, so the box sets no length
    // cap.
    EXPECT_EQ(TypeAtEnd(w.txtComment, QString(227, 'x'), "yyy").size(), 230);
    w.txtComment->setPlainText(QString(260, 'x'));
    EXPECT_EQ(w.Comment().size(), 260);
}

} // namespace top_ten_sheet_test_unit
