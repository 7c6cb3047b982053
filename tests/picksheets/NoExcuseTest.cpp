// The no-excuse picksheet: the division standings on the left half of a
// landscape page, the week's games on the right, and its window.
#include "picksheets/NoExcusePicksheet.h"
#include "picksheets/frmNoExcuse.h"
#include "picksheets/PicksheetFixture.h"
#include "picksheets/SheetWindowSupport.h"
#include "picksheets/PrintedPicksheetWindows.h"

#include "core/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/SharedPrinter.h"
#include "season/ScheduleEntry.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace no_excuse_test_unit {

using namespace picksheet_fixture;
using platform::PrintItem;

namespace {

// W and H are the landscape page's width and height, as the rule from y 0 to H shows. M is the
// midpoint plus 180 (15120 / 2 + 180 = 7740): the x of that rule, where every left-half text must
// end and the right half begins.
constexpr double W = 15120, H = 11520, M = W / 2 + 180;
// The team numbers 15 and 25, used as Kc and Sd beside the fixture's named teams.
constexpr int Kc = 15, Sd = 25;

// AFC West after week 4 of this schedule: San Diego 2-0, Denver 1-0-1,
// Kansas City 0-1, Oakland 0-2-1 (team-number order would be 9, 15, 22, 25).
SeasonSchedule WithAfcWest()
{
    SeasonSchedule s = WeekFive();
    // Weeks 1 to 3: Sd beats Kc 20-10, Denver beats Oakland 13-3 and Sd beats Oakland 28-7. With
    // WeekFive's 20-20 Denver–Oakland tie in week 4, these give the records listed above.
    Put(s, 1, 3, Kc, Sd, 0, 0);
    Score(s, 1, 3, 10, 20);
    Put(s, 2, 3, Oakland, Denver, 0, 0);
    Score(s, 2, 3, 3, 13);
    Put(s, 3, 3, Oakland, Sd, 0, 0);
    Score(s, 3, 3, 7, 28);
    // Codes 33 and 34 are scored like a game. The standings test checks that no printed line
    // starts with "Over" or "Under".
    Put(s, 3, 5, 33, 34, 0, 0);   // the Over and Under codes never print
    Score(s, 3, 5, 1, 2);
    return s;
}

// Builds one week-5 sheet with the Thursday game and Monday game, plus the AFC West standings. The
// standings are sorted before their lines are formatted, and the sheet's records are then taken
// from those same standings, so a team's " (W-L-T)" beside its label matches its standings line.
NoExcuseContent Content(bool favUnd, bool overUnder, int sheets = 1)
{
    TeamNameTables names;
    FillTeamNames(names);
    NoExcuseContent c;
    const SeasonSchedule s = WithAfcWest();
    c.sheet = WeekFiveContent(favUnd, true, true);
    c.sheet.overUnder = overUnder;
    c.sheet.labels = PicksheetTeamLabels(names, false);
    c.standings = TallyTeamStandings(s, 0, 4);
    SortTeamStandings(c.standings);
    c.standingLines = FormatTeamStandingLines(c.standings, names.TeamLocations);
    c.sheet.records = RecordsOfStandings(c.standings);
    c.sheet.sheetNames.clear();
    // One empty name per sheet prints the blank name line. With sheets = 0 the list is empty,
    // which the no-page test relies on.
    for (int i = 0; i < sheets; ++i)
        c.sheet.sheetNames << QString();
    return c;
}

// Every optional line printed: the Monday tiebreaker, the side pools and a
// comment.
NoExcuseContent FullContent(bool favUnd)
{
    NoExcuseContent c = Content(favUnd, true);
    // The chained assignment sets all four flags true.
    c.sheet.usingMondayTiebreaker = c.sheet.survivor = c.sheet.margin = c.sheet.high5 = true;
    c.sheet.commentLines = QStringList{"Sheets are due by Friday noon at the office.", "Good luck!"};
    return c;
}

// Prints into an in-memory recording and returns it. A print that reports not ok is recorded as a
// failure without stopping the test.
std::shared_ptr<platform::PrintRecording> Record(const NoExcuseContent& c)
{
    auto rec = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(rec);
    EXPECT_TRUE(PrintNoExcuseSheet(*p, c).ok);
    return rec;
}

// Returns the first text item equal to text. On a miss it records a failure and returns a default
// PrintItem, so the caller goes on with zero coordinates.
PrintItem Find(const platform::PrintRecording& rec, const QString& text)
{
    for (const PrintItem& it : rec.items)
        if (it.kind == PrintItem::Text && it.text == text)
            return it;
    ADD_FAILURE() << "missing " << text.toStdString();
    return {};
}

TEST(NoExcuseDivisions, HeadingsAndTheFixedTeamTable)
{
    const auto& d = StandingsDivisions();
    EXPECT_EQ(d[0].heading, "NFC East        W  L  T   PF   PA    Division   Conference   vs. AFC");
    EXPECT_EQ(d[7].heading, "AFC West        W  L  T   PF   PA    Division   Conference   vs. NFC");
    // An empty schedule tallies no games, so every team is level, and each division's rows come
    // back in ascending team number in the order of the eight headings.
    const std::array<std::array<int, 4>, 8> teams = {{{8, 20, 23, 30}, {6, 10, 11, 17}, {2, 5, 19, 29},
                                                      {1, 26, 27, 28}, {4, 16, 18, 21}, {3, 7, 24, 31},
                                                      {12, 13, 14, 32}, {9, 15, 22, 25}}};
    TeamStandingTable unsorted = TallyTeamStandings(SeasonSchedule{}, 0, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d[i].heading.size(), 68);
        QVector<int> rows = DivisionRows(unsorted, d[i].division);
        EXPECT_EQ(rows, QVector<int>(teams[i].begin(), teams[i].end())) << d[i].heading.toStdString();
    }
}

TEST(NoExcusePrint, EveryTextStaysInItsHalfAndTheRuleSplitsThePage)
{
    for (bool favUnd : {true, false}) {
        const auto rec = Record(FullContent(favUnd));
        EXPECT_EQ(rec->orientation, platform::PageOrientation::Landscape);
        ASSERT_EQ(rec->PageCount(), 1);
        int left = 0, right = 0, vertical = 0;
        for (const PrintItem& it : rec->items) {
            // Counts the single 4-wide rule that runs the full height, from 0 to H, at x M.
            if (it.kind == PrintItem::Line && it.x == M && it.x2 == M && it.y == 0 && it.y2 == H &&
                it.drawWidth == 4)
                ++vertical;
            if (it.kind != PrintItem::Text || it.text.isEmpty())
                continue;
            // A text starting left of M must also end by M. The left count must exceed 8 × 5 = 40,
            // one heading and four team lines per division, since the title and footer add more.
            if (it.x < M) {
                EXPECT_LE(it.x2, M) << it.text.toStdString();
                ++left;
            } else {
                ++right;
            }
        }
        EXPECT_EQ(vertical, 1);
        EXPECT_GT(left, 8 * 5);
        EXPECT_GT(right, 10);
        EXPECT_LT(Find(*rec, "NFL Standings").x, M);
        EXPECT_GT(Find(*rec, "Player Sheet For ______________________").x, M);
        EXPECT_GT(Find(*rec, "Good luck!").x, M);
        const PrintItem footer = Find(*rec, "Standings through week 5: fewest losses first, then most wins.");
        // The footer sits 1080 above the bottom edge H, in italics.
        EXPECT_EQ(footer.y, H - 1080);
        EXPECT_TRUE(footer.italic);
    }
}

TEST(NoExcusePrint, TheFontsItNamesHaveTheirMetricTwins)
{
    // Without them the 8-point standings fall back to a wider face and run
    // into the footer (scripts/setup installs fonts-liberation2).
    const std::pair<const char*, const char*> faces[] = {
        {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};
    for (const auto& [named, twin] : faces) {
        // QFontInfo reports the family actually resolved, so a face missing on the system shows up
        // here as some other family.
        const QString family = QFontInfo(QFont(QString::fromLatin1(named))).family();
        EXPECT_TRUE(family == QLatin1String(named) || family == QLatin1String(twin)) << named << " -> "
                                                                                    << family.toStdString();
    }
}

TEST(NoExcusePrint, NoTextOverlapsAnother)
{
    // Printed with the fonts the sheet names (or their metric twins): the
    // standings blocks, their footer and the games each keep their own place.
    for (bool favUnd : {true, false}) {
        const auto rec = Record(FullContent(favUnd));
        QVector<PrintItem> texts;
        for (const PrintItem& it : rec->items)
            if (it.kind == PrintItem::Text && !it.text.trimmed().isEmpty())
                texts << it;
        ASSERT_GT(texts.size(), 50);
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j) {
                const PrintItem& a = texts[i];
                const PrintItem& b = texts[j];
                // Each of across and down is the overlap of the two boxes along one axis. Only
                // when both exceed 1 do the texts share area, so boxes that merely touch, or
                // overlap by rounding slivers, pass.
                const double across = std::min(a.x2, b.x2) - std::max(a.x, b.x);
                const double down = std::min(a.y2, b.y2) - std::max(a.y, b.y);
                EXPECT_FALSE(across > 1 && down > 1)
                    << '"' << a.text.toStdString() << "\" at " << a.x << "," << a.y << ".." << a.x2 << "," << a.y2
                    << " and \"" << b.text.toStdString() << "\" at " << b.x << "," << b.y << ".." << b.x2 << ","
                    << b.y2;
            }
    }
}

TEST(NoExcusePrint, DivisionBlocksInStandingsOrderInCourier)
{
    const NoExcuseContent c = Content(true, false);
    const auto rec = Record(c);
    QStringList afcWest;
    bool inBlock = false;
    int headings = 0;
    for (const PrintItem& it : rec->items) {
        // Only Courier New items are the standings. Each is 8 point at x 180, whatever its
        // division.
        if (it.kind != PrintItem::Text || it.fontName != "Courier New")
            continue;
        EXPECT_EQ(it.fontSize, 8);
        EXPECT_EQ(it.x, 180);
        if (it.text.contains("Division   Conference")) {
            ++headings;
            EXPECT_TRUE(it.underline);
            EXPECT_EQ(it.fontWeight, 700);
            // inBlock turns on at the AFC West heading, the last of the eight, so every non-empty
            // line after it up to the end is collected as an AFC West row.
            inBlock = it.text.startsWith("AFC West");
        } else if (!it.text.isEmpty()) {
            EXPECT_FALSE(it.underline);
            EXPECT_EQ(it.fontWeight, inBlock ? 550 : 500);
            EXPECT_EQ(it.text.size(), 68);
            EXPECT_FALSE(it.text.startsWith("Over") || it.text.startsWith("Under"));
            if (inBlock)
                afcWest << it.text;
        }
    }
    EXPECT_EQ(headings, 8);
    ASSERT_EQ(afcWest.size(), 4);
    // Sorted with fewest losses first and then most wins: Sd 2-0 (0 losses, 2 wins), Denver 1-0-1
    // (0 losses, 1 win), Kc 0-1, Oakland 0-2-1.
    const int order[] = {Sd, Denver, Kc, Oakland};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(afcWest[i].startsWith(BuiltInTeamLocation(order[i]).left(15))) << afcWest[i].toStdString();
    // The location is padded to 15 columns and followed by W, L and T in three-column fields.
    EXPECT_TRUE(afcWest[1].startsWith(BuiltInTeamLocation(Denver).leftJustified(15) + " 1  0  1"));
    // The records beside the teams come from the same standings.
    EXPECT_TRUE(rec->Texts().contains(" (1-0-1)"));
}

TEST(NoExcusePrint, OverUnderRowsFollowTheGrouping)
{
    struct Case {
        const char* name;
        bool favUnd, overUnder;
        QString head;
        double headX;
    };
    // Each case names the underlined column head and its x, derived from M and W. For example, the
    // plain heads start at M + W / 14 - 360.
    const Case cases[] = {
        {"FavUndPlain", true, false, "Favorite", M + W / 14 - 360},
        {"FavUndOverUnder", true, true, "Pts  Ov/Un", M + W / 4.8},
        {"HomeAwayPlain", false, false, "Away Team", M + W / 14 - 360},
        {"HomeAwayOverUnder", false, true, " Ovr/Und    Away team", M + W / 16 - 560},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto rec = Record(Content(k.favUnd, k.overUnder));
        const PrintItem head = Find(*rec, k.head);
        EXPECT_NEAR(head.x, k.headX, 1);
        EXPECT_TRUE(head.underline);
        const QStringList texts = rec->Texts();
        // Giants at Dallas: Dallas favoured by 7, total 47.
        if (!k.favUnd && k.overUnder) {
            // Home/away with over/under replaces the "___" pick blanks with an "O - U" cell at M +
            // 50 holding the 47.0 total, and the away label moves to M + W / 10.
            EXPECT_FALSE(texts.contains("___"));
            const PrintItem ou = Find(*rec, "O - U    47.0");
            EXPECT_EQ(ou.x, M + 50);
            EXPECT_NEAR(Find(*rec, BuiltInTeamLocation(Giants)).x, M + W / 10, 1);
        } else {
            EXPECT_TRUE(texts.contains("___"));
            // The "   47.0" total beside the spread appears only with Fav/Und and over/under both
            // on.
            EXPECT_EQ(texts.contains("   47.0"), k.favUnd && k.overUnder);
        }
        if (k.favUnd) {
            // Fav/Und puts the home favourite in capitals, here Dallas at 7.0. Home/away prints
            // "vs.", ending at M + W / 4 + 180.
            EXPECT_TRUE(texts.contains(BuiltInTeamLocation(Dallas).toUpper()));
            EXPECT_TRUE(texts.contains("7.0"));
        } else {
            EXPECT_NEAR(Find(*rec, "vs.").x2, M + W / 4 + 180, 1);
        }
        // Records one space from the label, 10 point, 50 twips lower.
        const PrintItem giants = Find(*rec, BuiltInTeamLocation(Giants));
        // The Giants lost week 4 to Dallas, so their record reads 0-1-0.
        const PrintItem record = Find(*rec, " (0-1-0)");
        EXPECT_EQ(record.fontSize, 10);
        EXPECT_EQ(record.y, giants.y + 50);
    }
}

TEST(NoExcusePrint, ExtrasCentredWithoutAMondayLineAndAtItsEdgeWithOne)
{
    for (bool monday : {false, true}) {
        NoExcuseContent c = Content(false, false);
        c.sheet.usingMondayTiebreaker = monday;
        c.sheet.survivor = c.sheet.high5 = true;
        const auto rec = Record(c);
        const PrintItem survivor = Find(*rec, "Survivor : _________________");
        const PrintItem high5 = Find(*rec, "High 5 Picks:");
        if (monday) {
            const double edge = Find(*rec, "Mon. Total Points: _______").x;
            EXPECT_EQ(survivor.x, edge);
            EXPECT_EQ(high5.x, edge);
        } else {
            // M + W / 4 is the centre of the right half (7740 + 3780 = 11520), where each extra is
            // centred when there is no Monday line.
            EXPECT_NEAR((survivor.x + survivor.x2) / 2, M + W / 4, 1);
            EXPECT_NEAR((high5.x + high5.x2) / 2, M + W / 4, 1);
        }
        // The five High 5 blanks start 180 in from the rule in both cases.
        EXPECT_EQ(Find(*rec, "__________ __________ __________ __________ __________").x, M + 180);
    }
}

TEST(NoExcusePrint, NoSheetsEndTheDocumentWithNoPage)
{
    // The document is ended before anything is drawn: nothing reaches the
    // printer, not even a blank page.
    const auto rec = Record(Content(true, false, 0));
    // Zero sheet names leave no page and no drawn item. Two names give two pages.
    EXPECT_EQ(rec->PageCount(), 0);
    EXPECT_TRUE(rec->items.isEmpty());
    const auto two = Record(Content(true, false, 2));
    EXPECT_EQ(two->PageCount(), 2);
}

// ---------------------------------------------------------------------------
// The window

struct NoExcuseWindow : SheetWindowTest {
    void SetUp() override
    {
        // The test uses the fixture's own AppState s, not App(). PrepareSheetWindow writes
        // Thursday=1, and it is overwritten with "0" here, so the window opens with the box
        // unticked. "Name" is chosen for the team label, which the print test shows still prints
        // cities.
        PrepareSheetWindow(s, folder, {"Member 0", "Member 1", "Member 2"});
        s.Schedule = WithAfcWest();
        s.PicksheetTeamLabel = QStringLiteral("Name");
        platform::WritePrivateProfileString("Picksheets", "Thursday", "0", s.IniPath);
    }
};

TEST_F(NoExcuseWindow, CaptionsAndTheChoicesItHasNot)
{
    frmNoExcuse w(s);
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame1")->title(), " The No Excuse Picksheet ");
    EXPECT_EQ(w.findChild<QLabel*>("lblBanner")->text(),
              " This Picksheet Includes NFL League/Division/Conference Standings ");
    EXPECT_EQ(w.lblNum->text(), "Select # of Picksheets to print");
    EXPECT_EQ(w.cmdOK->text(), "Creat&e");
    EXPECT_TRUE(w.cmdCancel->isDefault());
    // isVisibleTo(&w) checks the frames are hidden within the window without it being shown.
    EXPECT_FALSE(w.findChild<QGroupBox*>("fraOutput")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QGroupBox*>("fraLabel")->isVisibleTo(&w));
    EXPECT_FALSE(w.ckthursday->isChecked());
}

TEST_F(NoExcuseWindow, CopiesCheckedBeforeAnythingIsWritten)
{
    frmNoExcuse w(s);
    w.txtComment->setPlainText("changed");
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to specify the number\nof Picksheets to print");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "<none>", 255, s.IniPath), "<none>");
    EXPECT_EQ(printer.record->documents, 0);
}

TEST_F(NoExcuseWindow, PrintsCityLabelsAndCountsTheThursdayGameLeftOffTheSheet)
{
    // Week 5's Thursday game is scored already but the box is unticked.
    Score(s.Schedule, 5, 0, 27, 3);   // Miami beats Buffalo
    frmNoExcuse w(s);
    // 150 'c' characters with a space at index 60. At width 65 the break falls after that space,
    // giving a 61-character first line. The other 89 characters form one word cut into 65 and 24,
    // so there are three lines in all.
    w.txtComment->setPlainText(QString(150, 'c').replace(60, 1, " "));
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Three members, with OpName[0], give three pages.
    EXPECT_EQ(printer.record->PageCount(), 3);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QStringList texts = printer.record->Texts();
    EXPECT_FALSE(texts.contains(BuiltInTeamLocation(Buffalo)));   // not on the right half
    EXPECT_FALSE(texts.contains(BuiltInTeamLocation(Buffalo).toUpper()));
    EXPECT_TRUE(texts.contains(BuiltInTeamLocation(Dallas).toUpper()));   // cities, though "Name" was chosen
    bool miamiCounted = false;
    for (const QString& line : w.TeamStandingLines())
        miamiCounted |= line.startsWith(BuiltInTeamLocation(Miami).leftJustified(15) + " 1  0  0   27    3");
    EXPECT_TRUE(miamiCounted);
    // No loss first, most wins next, then team number: San Diego 2-0, then
    // the 1-0 teams Dallas, Denver (1-0-1) and Miami.
    QVector<int> leaders;
    // Rows are read from index 1 through 4.
    for (int r = 1; r <= 4; ++r)
        leaders << w.TeamStandings()[r].Team;
    EXPECT_EQ(leaders, QVector<int>({Sd, Dallas, Denver, Miami}));
    // The label choice is not written to the profile, the grouping is written as FavUnd and the
    // whole 150-character comment is kept, unbroken.
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Team", "<none>", 255, s.IniPath), "<none>");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "GroupBy", "", 255, s.IniPath), "FavUnd");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Comment", "", 255, s.IniPath).size(), 150);
    EXPECT_EQ(w.CommentLines().size(), 3);   // broken at 65
    EXPECT_EQ(w.CommentLines()[0].size(), 61);
}

TEST_F(NoExcuseWindow, EmptyRosterWithOnePerPlayerPrintsNoPage)
{
    // With the roster empty and one sheet per player, nothing prints, no prompt appears and the
    // window still accepts.
    s.Players.clear();
    s.PlayerCount = 0;
    frmNoExcuse w(s);
    w.OpName[0]->click();
    w.cmdOK->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(printer.record->PageCount(), 0);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// From the menu into a PDF

TEST(NoExcuseMenu, PrintsToPdfWithBothHalves)
{
    // The test skips when either tool is missing from PATH.
    for (const char* tool : {"pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    TestProgramFolder folder;
    // A plain TEST, so App() and the printer choice are saved and restored here by hand rather
    // than by a fixture.
    const platform::PrinterChoice before = platform::CurrentPrinterChoice();
    AppState& s = App();
    const AppState saved = App();
    folder.prepare(s);
    FillTeamNames(s);
    s.Schedule = WithAfcWest();
    s.CurrentWeek = 5;
    s.Players.clear();
    s.Players << Member("Ann") << Member("Bob");
    s.PlayerCount = 2;
    s.UsingMondayTiebreaker = true;
    RegisterPrintedPicksheetWindows();
    const QString pdf = folder.path("noexcuse.pdf");
    platform::PrinterChoice choice;
    choice.pdfFile = pdf;
    platform::ApplyPrinterChoice(choice);
    ActOnMenuWindow<frmNoExcuse>("PiksheetItem(6)", [](frmNoExcuse* w) {
        w->OpName[0]->click();
        w->cmdOK->click();
    });
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    int code = -1;
    // qpdf --check exits with 0 only for a PDF whose structure it accepts.
    RunPdfTool("qpdf", {"--check", pdf}, &code);
    EXPECT_EQ(code, 0);
    const QString out = RunPdfTool("pdftotext", {"-layout", pdf, "-"});
    // Two members give two sheets, each with its standings half and its player half.
    EXPECT_EQ(out.count("NFL Standings"), 2);
    EXPECT_EQ(out.count("Player Sheet For"), 2);
    EXPECT_TRUE(out.contains("Ann"));
    EXPECT_TRUE(out.contains("AFC West"));
    // Setting QB_KEEP_PDF to a path keeps a copy of the printed PDF there.
    if (const QString keep = qEnvironmentVariable("QB_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(pdf, keep);

    platform::ApplyPrinterChoice(before);
    App() = saved;
}

} // namespace

// Typing into the comment box: the no-excuse window sets no limit.
TEST_F(NoExcuseWindow, CommentTakesMoreThan228Characters)
{
    frmNoExcuse w(s);
    w.show();
    // 227 characters plus the three typed ones give 230. Setting 260 directly stays 260, so
    // neither typing nor setting the text trims it.
    EXPECT_EQ(TypeAtEnd(w.txtComment, QString(227, 'x'), "yyy").size(), 230);
    w.txtComment->setPlainText(QString(260, 'x'));
    EXPECT_EQ(w.Comment().size(), 260);
}

} // namespace no_excuse_test_unit
