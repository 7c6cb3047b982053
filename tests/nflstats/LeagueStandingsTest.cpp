/*
 * Checks the NFL league standings two ways. LeagueStandingsModel is given a venue, a spread flag
 * and a start-week index, then Refresh builds its division rows, league table and text lines from
 * the season state. frmLeague is built over that same state and model and is driven by clicking
 * its controls, with each output-dialog answer queued before the click. Outputs are compared with
 * expected files through ExpectSameAsFile, and shown dialogs are read back from the platform
 * recorder. The Season fixture supplies the scores, and its CurrentWeek fixes the last week
 * counted.
 */
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "nflstats/LeagueStandings.h"
#include "nflstats/frmLeague.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace league_standings_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// Collects the item texts of one list widget, top to bottom, so whole lists can be compared with a
// single EXPECT_EQ.
QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Joins every division list's rows, with a "|" after each list, so a row that moves from one list
// to another also changes the result.
QStringList allRows(const frmLeague& w)
{
    QStringList rows;
    for (const QListWidget* list : w.lstTeam)
        rows << listRows(list) << "|";
    return rows;
}

// The view, spread flag and start index are set before Refresh, so the rows Refresh builds follow
// them; startIndex is zero-based, so 0 means week 1.
LeagueStandingsModel computed(const AppState& s, TableVenue venue, bool spread, int startIndex = 0)
{
    LeagueStandingsModel m;
    m.View = venue;
    m.SpreadMode = spread;
    m.StartWeekIndex = startIndex;
    m.Refresh(s);
    return m;
}

} // namespace

// Weeks 1 to 3 of the fixture: each view's NFC South and the clubs the view
// leaves out, straight up and against the spread.
TEST(LeagueStandings, RowsOfEachViewStraightUpAndAgainstTheSpread)
{
    Season season;
    // The standings end at CurrentWeek, so every case below counts weeks 1 to 3.
    season.s->CurrentWeek = 3;
    const AppState& s = *season.s;
    struct Case {
        TableVenue venue;
        bool spread;
        QStringList nfcSouth;
    } cases[] = {
        {TableVenue::Overall, false,
         {"Atlanta         2  0  1   75   61    ", "New Orleans     1  0  1   55   27    ",
          "Carolina        1  2  0   72   58    ", "Tampa Bay       0  1  0    3   31    "}},
        // Home games only: Carolina's only home game was week 2.
        {TableVenue::AtHome, false,
         {"Atlanta         1  0  1   48   41    ", "New Orleans     1  0  0   31    3    ",
          "Tampa Bay       0  0  0    0    0    ", "Carolina        0  1  0   20   27    "}},
        {TableVenue::OnRoad, false,
         {"Atlanta         1  0  0   27   20    ", "Carolina        1  1  0   52   31    ",
          "New Orleans     0  0  1   24   24    ", "Tampa Bay       0  1  0    3   31    "}},
        // Week 2's 27-20 against a 7-point line is a push for both.
        {TableVenue::Overall, true,
         {"Atlanta         1  0  2   **   **    ", "New Orleans     1  0  1   **   **    ",
          "Carolina        1  1  1   **   **    ", "Tampa Bay       0  1  0   **   **    "}},
        {TableVenue::AtHome, true,
         {"Atlanta         1  0  1   **   **    ", "New Orleans     1  0  0   **   **    ",
          "Carolina        0  0  1   **   **    ", "Tampa Bay       0  0  0   **   **    "}},
        {TableVenue::OnRoad, true,
         {"Carolina        1  1  0   **   **    ", "Atlanta         0  0  1   **   **    ",
          "New Orleans     0  0  1   **   **    ", "Tampa Bay       0  1  0   **   **    "}},
    };
    // Each case reuses the same season state; only the model's view and spread flag change between
    // cases.
    for (const Case& c : cases) {
        // Labels any failure with the venue text and " ATS" in spread mode, because the six cases
        // share the same checks.
        SCOPED_TRACE(VenueText(c.venue).toStdString() + (c.spread ? " ATS" : ""));
        const LeagueStandingsModel m = computed(s, c.venue, c.spread);
        // Division index 2 is the NFC South, whose four rows each case spells out in full.
        EXPECT_EQ(m.DivisionRows(2), c.nfcSouth);
        // Whatever the view, each division still lists all four of its clubs, including those with
        // no game in that venue.
        for (int d = 0; d < kDivisionCount; ++d)
            EXPECT_EQ(m.DivisionRows(d).size(), 4);
        // League rows are indexed from 1 to kTablePositions; with locations no longer than 15
        // characters every row is 37 characters wide.
        for (int pos = 1; pos <= kTablePositions; ++pos)
            EXPECT_EQ(m.LeagueRows[pos].size(), 37);
        // Positions 33 and 34 lie past the rows the view shows, and the test expects no wins
        // recorded there.
        EXPECT_EQ(m.LeagueTable[33].Wins + m.LeagueTable[34].Wins, 0);
    }

    // Dallas wins 13-10 as a 7-point favourite: a win, but Denver covers.
    const LeagueStandingsModel su = computed(s, TableVenue::Overall, false);
    // Straight up, Dallas leads the NFC East at 2-1-0, scoring 41 and allowing 59.
    EXPECT_EQ(su.DivisionRows(0).first(), "Dallas          2  1  0   41   59    ");
    const LeagueStandingsModel ats = computed(s, TableVenue::Overall, true);
    // Division 7 is the AFC West; in spread mode the points columns show "**" in place of numbers,
    // and Denver's cover counts as its one ATS win.
    EXPECT_EQ(ats.DivisionRows(7),
              QStringList({"Denver          1  0  1   **   **    ", "Kansas City     0  0  0   **   **    ",
                           "Oakland         0  0  1   **   **    ", "LA Chargers     0  0  0   **   **    "}));
}

TEST(LeagueStandings, EmptyRangeListsEveryDivisionInTeamOrderWithZeros)
{
    Season season;
    season.s->CurrentWeek = 3;
    // Start index 4 is week 5, after the current week 3, so no game counts and each division lists
    // its clubs in team order with all figures zero.
    const LeagueStandingsModel m = computed(*season.s, TableVenue::Overall, false, 4);   // weeks 5 to 3
    EXPECT_EQ(m.DivisionRows(0), QStringList({"Dallas          0  0  0    0    0    ",
                                              "NY Giants       0  0  0    0    0    ",
                                              "Philadelphia    0  0  0    0    0    ",
                                              "Washington      0  0  0    0    0    "}));
    const QStringList lines = m.StandingsLines(*season.s);
    // The title shows the start index plus one and the end week as given, even when the range is
    // empty.
    EXPECT_EQ(lines[0], "NFL Standings Between Week 5 And 3");
    // The second line pads the venue name to a fixed width and then names the mode, "Regular
    // Standings" straight up.
    EXPECT_EQ(lines[1], "Overall      Regular Standings");
}

TEST(LeagueStandings, LongLocationIsWrittenWholeAndHeadingsAreExact)
{
    Season season;
    // Fifteen characters still leave one space before the wins column.
    season.s->TeamLocations[Dallas] = "Dallas-Fort Wth";   // 15: fits
    // Sixteen characters are not cut: the location runs straight into the wins column, one space
    // in, and the row becomes 38 wide.
    season.s->TeamLocations[Denver] = "Denver Colorado!";  // 16: the row grows
    const LeagueStandingsModel m = computed(*season.s, TableVenue::Overall, false);
    EXPECT_EQ(LeagueRowText(*season.s, m.LeagueTable[1], false).size(), 37);
    // A record with only its team set prints zeros; in spread mode the points columns become "**".
    LeagueTeamRecord r;
    r.Team = Denver;
    EXPECT_EQ(LeagueRowText(*season.s, r, true), "Denver Colorado! 0  0  0   **   **    ");
    // LeagueHeading takes the division index and pads the division name to 16 columns before the W
    // L T PF PA labels.
    EXPECT_EQ(LeagueHeading(0), "NFC East        W  L  T   PF   PA");
    EXPECT_EQ(LeagueHeading(5), "AFC North       W  L  T   PF   PA");
}

// The window's outputs over weeks 1 to 3, each view of the box.
TEST(frmLeagueWindow, TextFileClipboardAndPageMatchTheExpectedFiles)
{
    Season season;
    season.s->CurrentWeek = 3;
    LeagueStandingsModel model;
    // The window and the test share one model, so settings changed through the window can be read
    // straight from the model.
    frmLeague w(*season.s, model);

    // The answer is queued before the click because the print button opens the output dialog,
    // which takes the next queued answer.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    // The file name carries the current week, 3.
    ExpectSameAsFile(season.read("TxtFiles/League3.txt"), "League3.txt");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named League3.txt was created.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL League Text File");

    w.OpRoad->click();
    w.ckPSpread->click();
    // Clearing the dialog record lets the next check count only the clipboard's confirmation.
    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    const QString clip = QApplication::clipboard()->text();
    ExpectSameAsFile(clip.toLatin1(), "League3-road-spread.txt");
    // Clipboard lines end in CRLF, and the last row is the AFC West's last club.
    EXPECT_TRUE(clip.endsWith("LA Chargers     0  0  0   **   **    \r\n"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The NFL League Standings are on the clipboard");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL League Standings");

    // The window's BuildWebPage writes the six-section page to Webpages/league.htm.
    ASSERT_TRUE(w.BuildWebPage().ok);
    ExpectSameAsFile(season.read("Webpages/league.htm"), "league.htm");
}

TEST(frmLeagueWindow, WritingThePageLeavesTheShownViewAndLaterOutputsAsTheyWere)
{
    Season season;
    season.s->CurrentWeek = 3;
    LeagueStandingsModel model;
    frmLeague w(*season.s, model);
    w.OpRoad->click();
    w.ckPSpread->click();
    // Snapshots of the lists, the text lines and the league rows for the on-road, spread view,
    // taken before the page is written.
    const QStringList before = allRows(w);
    const QStringList linesBefore = model.StandingsLines(*season.s);
    const auto tableBefore = model.LeagueRows;

    // Answering No to viewing the page keeps the shell from opening it, which the check below
    // confirms.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_TRUE(QFile::exists(season.path("Webpages/league.htm")));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());

    // Writing the page runs all six views, yet the window and model come back to the on-road,
    // spread view.
    EXPECT_EQ(allRows(w), before);
    EXPECT_EQ(model.LeagueRows, tableBefore);
    EXPECT_TRUE(model.SpreadMode);
    EXPECT_EQ(model.View, TableVenue::OnRoad);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    // A text file written after the page starts with the same lines the model gave before it, so
    // the page left nothing stale behind.
    EXPECT_EQ(QString::fromLatin1(season.read("TxtFiles/League3.txt")).split("\r\n").mid(0, linesBefore.size()),
              linesBefore);
    EXPECT_TRUE(linesBefore[1].endsWith("On Road      vs. Point Spread"));
}

TEST(frmLeagueWindow, PageSixSectionsSideBySideWithoutAWindow)
{
    Season season;
    season.s->CurrentWeek = 2;
    LeagueStandingsModel model;   // never shown: counts from week 1
    model.StartWeekIndex = 1;     // the first week the window last showed
    // The ampersand and angle brackets test HTML escaping of team texts.
    season.s->TeamLocations[Atlanta] = "Atl & <Falcons>";
    // No window exists, so no confirmation dialog is shown.
    ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QStringList html = QString::fromLatin1(season.read("Webpages/league.htm")).split("\r\n");
    // Start index 1 and current week 2 give one week; each of the six sections, three venues times
    // two modes, carries that range line.
    EXPECT_EQ(html.count("Between Week 2 And 2"), 6);
    EXPECT_EQ(html.count("<BR><HR><BR>"), 6);
    const qsizetype hr = html.indexOf("<HR>");
    ASSERT_GT(hr, 0);
    // Two lines after the lone "<HR>" comes a section heading, here the overall,
    // against-the-spread one.
    EXPECT_EQ(html[hr + 2], "<B>Overall      vs. Point Spread</B>");
    // The page pairs an NFC division with an AFC division on each line, nine spaces after the
    // 33-character NFC heading.
    const QString pairHeading = "<FONT COLOR=\"#FFFF00\">NFC South       W  L  T   PF   PA         "
                                "AFC South       W  L  T   PF   PA</FONT>";
    const qsizetype south = html.indexOf(pairHeading);
    ASSERT_GT(south, 0);
    // AFC rows start in column 43; the team texts are escaped.
    EXPECT_EQ(html[south + 1], "Atl &amp; &lt;Falcons&gt; 1  0  0   27   20         "
                               "Tennessee       0  0  0    0    0    ");
    // "Atl & <Falcons>" is 15 characters; escaping adds 10, so Tennessee starts 10 places past
    // index 42: the column is counted before escaping.
    EXPECT_EQ(html[south + 1].indexOf("Tennessee"), 42 + QString("&amp;&lt;&gt;").size() - 3);
    EXPECT_TRUE(html.contains("<STRONG><FONT COLOR=\"#FFFFFF\" >Copyright &#169 2017<BR>"));
    EXPECT_TRUE(html.contains("Office Pool </FONT></STRONG></CENTER>"));
    // Only one line closes a centred block, so the footer is written once for the whole page.
    EXPECT_EQ(html.filter("</CENTER>").size(), 1);
}

TEST(frmLeagueWindow, PrintsOneCopyWhateverTheDialogAsks)
{
    Season season;
    season.s->CurrentWeek = 3;
    LeagueStandingsModel model;
    frmLeague w(*season.s, model);
    // Printing for the rest of the test goes to this recording instead of a device.
    PrinterToRecording printer;
    // Three copies are asked for, yet the checks below expect one document of one page.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(3));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->documents, 1);
    EXPECT_EQ(printer.record->PageCount(), 1);
    const QStringList texts = printer.record->Texts();
    EXPECT_EQ(texts.count("NFL Standings Between Week 1 And 3"), 1);
    const auto items = printer.record->items;
    // Returns a default PrintItem when no item has the text, so a missing item fails the checks
    // that follow rather than crashing.
    auto find = [&](const QString& text) {
        for (const platform::PrintItem& it : items)
            if (it.text == text)
                return it;
        return platform::PrintItem{};
    };
    const platform::PrintItem title = find("NFL Standings Between Week 1 And 3");
    EXPECT_EQ(title.fontName, "Arial");
    EXPECT_EQ(title.fontSize, 11);
    EXPECT_TRUE(title.underline);
    EXPECT_EQ(title.fontWeight, 700);
    // The title's midpoint is within 1 of half of 11520.
    EXPECT_NEAR((title.x + title.x2) / 2, 11520 / 2, 1);   // centred
    const platform::PrintItem heading = find("AFC West        W  L  T   PF   PA");
    EXPECT_EQ(heading.fontName, "Courier New");
    // Headings and rows share the left edge 720 and the Courier New font, keeping the fixed-width
    // columns aligned.
    EXPECT_EQ(heading.x, 720);
    EXPECT_TRUE(heading.underline);
    const platform::PrintItem row = find("Atlanta         2  0  1   75   61    ");
    EXPECT_EQ(row.x, 720);
    EXPECT_FALSE(row.underline);
    // Rows use normal weight 400, against the title's bold 700, and have no underline.
    EXPECT_EQ(row.fontWeight, 400);
}

} // namespace league_standings_test_unit
