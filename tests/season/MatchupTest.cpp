/*
 * Tests the matchup feature, from the pure functions to the two windows. ComputeMatchupTallies
 * counts each team's games played before a week, and MatchupWeekRange gives the slot bounds for
 * that count. BuildMatchupLines turns two teams' tallies into a 19-line table, and the file,
 * clipboard and HTML writers wrap that table. The frmThisWeek picker and the frmMatchup window
 * share one NflDisplayState: the picker writes the chosen visitor, home and MatchupFromThisWeek
 * flag, and the window reads them. Message boxes are checked through platform::ShownDialogs, and
 * output choices are answered from queues filled before each click.
 */
#include "NflSeasonFixture.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "platform/Printout.h"
#include "platform/UserSettings.h"
#include "core/WindowGeometry.h"
#include "season/Matchup.h"
#include "season/frmMatchup.h"
#include "season/frmTResults.h"
#include "season/frmThisWeek.h"
#include "season/frmThisWeekStats.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace matchup_test_unit {

using namespace nfltest;

namespace {

// Copies every row's text in order so a QListWidget can be compared with a QStringList; an empty
// list gives an empty QStringList.
QStringList listLines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// New Orleans at Atlanta in week 3: the table over weeks 1 and 2.
const QStringList kNoAtAtlantaWeek3 = {
    "Regular Stats",
    "   Season Record    1  0  0   31    3        2  0  0   51   37",
    "         At Home    1  0  0   31    3        1  0  0   24   17",
    "         On Road    0  0  0    0    0        1  0  0   27   20",
    "    Last 3 Weeks    1  0  0   31    3        2  0  0   51   37",
    "      Conference    1  0  0   31    3        2  0  0   51   37",
    "  Non Conference    0  0  0    0    0        0  0  0    0    0",
    "        Division    1  0  0   31    3        2  0  0   51   37",
    "",
    "Pt Spread Stats",
    "   Season Record    1  0  0   **   **        1  0  1   **   **",
    "         At Home    1  0  0   **   **        1  0  0   **   **",
    "         On Road    0  0  0   **   **        0  0  1   **   **",
    "    Last 3 Weeks    1  0  0   **   **        1  0  1   **   **",
    "      Conference    1  0  0   **   **        1  0  1   **   **",
    "  Non Conference    0  0  0   **   **        0  0  0   **   **",
    "        Division    1  0  0   **   **        1  0  1   **   **",
    "",
    "                    New Orleans              Atlanta",
};

} // namespace

// The pairs show lastSlot is week minus 2 and firstLast3Slot is week minus 4, clipped at 0. For
// example, week 6 gives last slot 4 (week 5) and first slot 2 (week 3), and week 1 gives lastSlot
// -1, meaning no earlier week.
TEST(Matchup, WeekRangesOfTheTallies)
{
    struct Case { int week; int last; int first3; };
    // Weeks 1 to 4 hit the clipping of the three-week window at slot 0; 6 and 21 show the
    // unclipped rule.
    const Case cases[] = {{1, -1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {6, 4, 2}, {21, 19, 17}};
    for (const Case& c : cases) {
        // Streaming the week into the failure message names the case that broke.
        EXPECT_EQ(MatchupWeekRange(c.week).lastSlot, c.last) << c.week;
        EXPECT_EQ(MatchupWeekRange(c.week).firstLast3Slot, c.first3) << c.week;
    }
}

TEST(Matchup, TalliesCountPlayedGamesBeforeTheWeek)
{
    Season season;
    // Week 1: nothing counts.
    const MatchupTallyTable none = ComputeMatchupTallies(season.s->Schedule, 1);
    for (const MatchupTally& t : none)
        EXPECT_EQ(t.Season.W + t.Season.L + t.Season.T + t.SeasonATS.W + t.SeasonATS.T, 0);

    const MatchupTallyTable t3 = ComputeMatchupTallies(season.s->Schedule, 3);
    // BuildMatchupLines takes the home team first and the visitor second, yet the table puts the
    // visitor, New Orleans, in the left column.
    EXPECT_EQ(BuildMatchupLines(t3, *season.s, Atlanta, NewOrleans), kNoAtAtlantaWeek3);
    // The game without a score counts nowhere.
    EXPECT_EQ(t3[Miami].Season.W + t3[Miami].Season.L + t3[Miami].Season.T, 0);
    EXPECT_EQ(t3[Miami].SeasonATS.W + t3[Miami].SeasonATS.L + t3[Miami].SeasonATS.T, 0);
    // A tie: both teams a T and their own points; across conferences.
    EXPECT_EQ(t3[Oakland].Season.T, 1);
    EXPECT_EQ(t3[Oakland].Home.T, 1);
    EXPECT_EQ(t3[Denver].Road.T, 1);
    EXPECT_EQ(t3[Denver].Division.T, 1);   // same division
    // Denver lost by 3 with 7 points: covered on the road.
    EXPECT_EQ(t3[Denver].Road.L, 1);
    EXPECT_EQ(t3[Denver].RoadATS.W, 1);
    // This is the same Denver game seen from the home side: Dallas won but did not cover, an ATS
    // loss.
    EXPECT_EQ(t3[Dallas].HomeATS.L, 1);
    // Dallas beat Denver: a non-conference game.
    EXPECT_EQ(t3[Dallas].Season.W, 2);
    // Dallas has two season wins but only one conference win, so the win over Denver is left out
    // of Conference only.
    EXPECT_EQ(t3[Dallas].Conference.W, 1);

    // Week 5: the last three weeks are weeks 2..4; the division tie of week 3
    // gives both teams a T with their own points.
    const MatchupTallyTable t5 = ComputeMatchupTallies(season.s->Schedule, 5);
    EXPECT_EQ(t5[Atlanta].Season.W, 2);
    EXPECT_EQ(t5[Atlanta].Season.T, 1);
    // Atlanta's window covers weeks 2 to 4: the 27–20 win of week 2 and the 24–24 tie of week 3
    // give W 1, T 1, PF 27+24=51 and PA 20+24=44. The 24–17 win of week 1 falls outside the
    // window.
    EXPECT_EQ(t5[Atlanta].Last3.W, 1);
    EXPECT_EQ(t5[Atlanta].Last3.T, 1);
    EXPECT_EQ(t5[Atlanta].Last3.PF, 51);
    EXPECT_EQ(t5[Atlanta].Last3.PA, 44);
    EXPECT_EQ(t5[Atlanta].Division.T, 1);
    // New Orleans' division sums are the 31–3 win of week 1 plus 24 each way from the week-3
    // division tie.
    EXPECT_EQ(t5[NewOrleans].Division.PF, 31 + 24);
    EXPECT_EQ(t5[NewOrleans].Division.PA, 3 + 24);
    EXPECT_EQ(t5[Atlanta].DivisionATS.T, 2);   // the push of week 2 and the tie
}

TEST(Matchup, OutputFormsAddNotesBlanksAndTitles)
{
    Season season;
    const MatchupTallyTable t3 = ComputeMatchupTallies(season.s->Schedule, 3);
    const QStringList lines = BuildMatchupLines(t3, *season.s, Atlanta, NewOrleans);
    // Five header lines (title, blank, game title, one unchecked line, column heading) come before
    // the 19 table lines.
    const QStringList file = MatchupTextFileLines(lines, *season.s, NewOrleans, Atlanta);
    ASSERT_EQ(file.size(), 5 + 19);
    EXPECT_EQ(file[0], "                        This Weeks Matchups");
    EXPECT_EQ(file[1], "");
    EXPECT_EQ(file[2], "                        New Orleans at Atlanta");
    // The file's heading adds a NOTES column over the table's column heading.
    EXPECT_EQ(file[4], "Category            W  L  T   PF   PA        W  L  T   PF   PA   NOTES");
    EXPECT_EQ(file[5], "Regular Stats");
    // Each of the 14 data rows (7 per section) gets a " ________" notes blank; section headings,
    // blank lines and the team-name footer get none.
    EXPECT_EQ(file[6], "   Season Record    1  0  0   31    3        2  0  0   51   37 ________");
    EXPECT_EQ(file[13], "");
    EXPECT_EQ(file[14], "Pt Spread Stats");
    EXPECT_EQ(file[21], "        Division    1  0  0   **   **        1  0  1   **   ** ________");
    EXPECT_EQ(file[23], "                    New Orleans              Atlanta");
    EXPECT_EQ(file.filter(" ________").size(), 14);

    // The clipboard form drops the blank line after the title and moves it after the game title.
    // From the column heading on, it matches the file line for line.
    const QStringList clip = MatchupClipboardLines(lines, *season.s, NewOrleans, Atlanta);
    EXPECT_EQ(clip.mid(0, 4), QStringList({"                        This Weeks Matchups",
                                           "                        New Orleans at Atlanta", "",
                                           "Category            W  L  T   PF   PA        W  L  T   PF   PA   NOTES"}));
    EXPECT_EQ(clip.mid(4), file.mid(5));
    // The file name joins the two teams' short names around "@", visitor first.
    EXPECT_EQ(MatchupTextFileName(*season.s, NewOrleans, Atlanta), "No@Atl.txt");

    // A visiting location longer than its column keeps a blank before the home team.
    season.s->TeamLocations[NewOrleans] = "A Very Long Location Name!";
    // Row 18 is the team-name footer. The visitor's name is padded to a fixed column, and a name
    // longer than that column still gets one space before the home team.
    EXPECT_EQ(BuildMatchupLines(t3, *season.s, Atlanta, NewOrleans)[18],
              "                    A Very Long Location Name! Atlanta");
}

TEST(Matchup, PageHasEveryGameWithBothTeams)
{
    Season season;
    season.s->CurrentWeek = 3;
    // SetGame takes week, slot, visitor and home; a visitor of 0 leaves the slot with only its
    // home team.
    SetGame(*season.s, 3, 4, 0, Houston);   // a home team alone: no option, no section
    QStringList last;
    PageWriter page;
    // Passing true ends the page with "<P></P></BODY>", while the call below with false ends with
    // a plain "</BODY>". The last list receives the table lines of the last game written.
    WriteMatchupPage(page, *season.s, ComputeMatchupTallies(season.s->Schedule, 3), true, &last);
    const QStringList& html = page.lines();
    const QString all = html.join("\n");
    EXPECT_TRUE(html.contains("<TITLE>This Weeks Matchups</TITLE>"));
    EXPECT_TRUE(all.contains("This Weeks Matchups: Week 3"));
    // Options are numbered 1, 2, … in the order of the games with both teams, and each option's
    // value links to that game's anchor.
    EXPECT_EQ(html.filter(QRegularExpression("^<OPTION ")),
              QStringList({"<OPTION VALUE=\"#1\">New Orleans @ Atlanta</OPTION>",
                           "<OPTION VALUE=\"#2\">Carolina @ Dallas</OPTION>"}));
    EXPECT_TRUE(all.contains("VALUE=\"View Matchup\""));
    EXPECT_TRUE(all.contains(
        "onClick=\"window.location=document.TFListbox.Pelko.options[document.TFListbox.Pelko.selectedIndex].value\""));
    // Each game's section is a blank line, the anchor, a return-to-top link, the centred game
    // title, one unchecked line, the column heading, the 19 table lines and a horizontal rule.
    const int first = html.indexOf("<A NAME=\"1\"></A>");
    ASSERT_GT(first, 0);
    EXPECT_EQ(html[first - 1], "");
    EXPECT_EQ(html[first + 1], "<A href=#TopOfPage>[Return To Top]</A><BR>");
    EXPECT_EQ(html[first + 2], "<CENTER><FONT COLOR=#FFFF00>New Orleans at Atlanta</FONT></CENTER>");
    EXPECT_EQ(html[first + 4], "Category            W  L  T   PF   PA        W  L  T   PF   PA");
    EXPECT_EQ(html.mid(first + 5, 19), kNoAtAtlantaWeek3);
    EXPECT_EQ(html[first + 24], "<P><HR><P>");
    // The Houston slot has no visitor, so there is no third anchor.
    EXPECT_FALSE(all.contains("<A NAME=\"3\">"));
    // The last game written is Carolina at Dallas, so its footer ends up in last.
    EXPECT_EQ(last[18], "                    Carolina                 Dallas");
    EXPECT_EQ(html.mid(html.size() - 2), QStringList({"<P></P></BODY>", "</HTML>"}));

    PageWriter fromWindow;
    WriteMatchupPage(fromWindow, *season.s, ComputeMatchupTallies(season.s->Schedule, 3), false);
    EXPECT_EQ(fromWindow.lines().mid(fromWindow.lines().size() - 2), QStringList({"</BODY>", "</HTML>"}));
}

// ---------------------------------------------------------------------------
// The picker and the won-lost window

TEST(frmThisWeekWindow, ListsTheWeeksGamesAndTakesTheFirstWhenNoneIsChosen)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 2;
    // Constructing the picker sets MatchupFromThisWeek and shows the season's current week in
    // cboWeek.
    frmThisWeek picker(*season.s, d);
    EXPECT_EQ(picker.windowTitle(), "This Weeks Matchups");
    EXPECT_TRUE(d.MatchupFromThisWeek);
    EXPECT_EQ(picker.cboWeek->currentText(), "2");
    // The radio buttons can be reached both by the object name "OpGame(n)" and through the OpGame
    // array.
    EXPECT_EQ(picker.findChild<QRadioButton*>("OpGame(0)")->text(), "Atlanta at Carolina");
    EXPECT_EQ(picker.OpGame[2]->text(), "Tampa Bay at New Orleans");
    // Week 2 has three games, so the buttons from index 3 on are hidden.
    EXPECT_TRUE(picker.OpGame[3]->isHidden());
    EXPECT_TRUE(picker.OpGame[15]->isHidden());

    // Clicking a game's button writes its visitor and home into the shared state.
    picker.OpGame[1]->click();
    EXPECT_EQ(d.MatchupVisitor, Denver);
    EXPECT_EQ(d.MatchupHome, Dallas);

    // A new week forgets the choice; View takes the first game.
    d.MatchupFromThisWeek = false;
    // Index 0 is week 1. Changing the week sets the season's CurrentWeek, raises
    // MatchupFromThisWeek again and clears the chosen game.
    picker.cboWeek->setCurrentIndex(0);
    EXPECT_EQ(season.s->CurrentWeek, 1);
    EXPECT_TRUE(d.MatchupFromThisWeek);
    EXPECT_FALSE(picker.GameChosen());
    EXPECT_FALSE(picker.OpGame[15]->isHidden());
    EXPECT_EQ(picker.OpGame[15]->text(), "Chicago at Green Bay");
    // With no game chosen, View picks slot 0 and checks its button.
    picker.cmdViewWL->click();
    ASSERT_NE(picker.MatchupWindow(), nullptr);
    EXPECT_EQ(d.MatchupVisitor, Carolina);
    EXPECT_EQ(d.MatchupHome, Atlanta);
    EXPECT_TRUE(picker.OpGame[0]->isChecked());
    picker.MatchupWindow()->close();
    // Lets the events queued by the close run before the test goes on.
    QApplication::processEvents();

    // A week without games: both buttons do nothing.
    picker.cboWeek->setCurrentIndex(9);
    for (QRadioButton* o : picker.OpGame)
        EXPECT_TRUE(o->isHidden());
    picker.cmdViewWL->click();
    picker.cmdViewStats->click();
    // No game exists in week 10, so neither window was created.
    EXPECT_EQ(picker.MatchupWindow(), nullptr);
    EXPECT_EQ(picker.StatsWindow(), nullptr);
}

TEST(frmThisWeekWindow, DamagedSeasonFileTeamCodesNameNoTeam)
{
    Season season;
    NflDisplayState d;
    // A hand-edited season file: week 1 slot 4 names visiting team 200 and
    // slot 3 home team 35, one past the last code.
    GameRecord bad = season.s->Game(0, 4);
    bad.AwayTeam = 200;
    GameRecord past = season.s->Game(0, 3);
    past.HomeTeam = 35;
    // Packs every record back in week and slot order, swapping in the two damaged records, to
    // write a whole season file.
    QByteArray bytes;
    for (int w = 0; w < kWeekSlots; ++w)
        for (int k = 0; k < kGameSlots; ++k)
            bytes += PackGameRecord(w == 0 && k == 4 ? bad : (w == 0 && k == 3 ? past : season.s->Game(w, k)));
    QFile f(season.path(kSeasonFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The file must still read without error even though two team codes lie outside the known
    // range.
    ASSERT_TRUE(ReadSeasonFile(season.path(kSeasonFileName), season.s->Schedule).ok);

    season.s->CurrentWeek = 1;
    frmThisWeek picker(*season.s, d);
    EXPECT_EQ(picker.OpGame[0]->text(), "Carolina at Atlanta");
    // An unknown code gives an empty name rather than failing, and the " at " between the names
    // stays.
    EXPECT_EQ(picker.OpGame[3]->text(), "Miami at ");
    EXPECT_EQ(picker.OpGame[4]->text(), " at LA Rams");
    picker.OpGame[4]->click();
    // The raw code 200 is stored in the state as is, and the matchup window still opens on it.
    EXPECT_EQ(d.MatchupVisitor, 200);
    picker.cmdViewWL->click();
    ASSERT_NE(picker.MatchupWindow(), nullptr);
    picker.MatchupWindow()->close();
    QApplication::processEvents();
}

TEST(frmMatchupWindow, ShowsTheGameStepsThroughTheWeekAndReturnsToThePicker)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 3;
    frmThisWeek picker(*season.s, d);
    picker.show();
    picker.OpGame[0]->click();
    picker.cmdViewWL->click();
    frmMatchup* w = picker.MatchupWindow();
    ASSERT_NE(w, nullptr);
    // Opening the matchup window hides the picker and clears MatchupFromThisWeek.
    EXPECT_TRUE(picker.isHidden());
    EXPECT_FALSE(d.MatchupFromThisWeek);
    EXPECT_EQ(w->windowTitle(), "     AWAY TEAM IS ON LEFT   HOME  TEAM IS ON RIGHT");
    // The group box framing the list carries the column heading as its title.
    EXPECT_EQ(w->SSFrame1->title(), "Category            W  L  T   PF   PA        W  L  T   PF   PA");
    EXPECT_EQ(listLines(w->List1), kNoAtAtlantaWeek3);

    // Previous on slot 0 warns and keeps the table.
    w->cmdPrevious->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "There are no other games scheduled for this week.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "This Weeks Matchups");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_EQ(listLines(w->List1), kNoAtAtlantaWeek3);

    // Next reaches a slot with only a home team too, then warns at the end.
    SetGame(*season.s, 3, 6, 0, Houston);
    // Next skips the empty slots 2 to 5. Unlike the page, it stops at slot 6, which has only a
    // home team.
    w->cmdNext->click();
    EXPECT_EQ(d.MatchupGame, 1);
    EXPECT_EQ(d.MatchupVisitor, Carolina);
    EXPECT_EQ(w->List1->item(18)->text(), "                    Carolina                 Dallas");
    w->cmdNext->click();
    EXPECT_EQ(d.MatchupGame, 6);
    EXPECT_EQ(d.MatchupHome, Houston);
    platform::ClearShownDialogs();
    // Past slot 6 there is no further game, so Next warns once.
    w->cmdNext->click();
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
    // Previous steps back from slot 6 over the empty slots to slot 1.
    w->cmdPrevious->click();
    EXPECT_EQ(d.MatchupGame, 1);

    // The team buttons open the team results on that team.
    QList<int> opened;
    // The opener is swapped for a recorder. SelectedTeam is stored zero-based, one below the team
    // code.
    SetTeamResultsOpener([&opened](AppState& s, QWidget*) { opened << s.SelectedTeam; });
    w->cmdAway->click();
    w->cmdHome->click();
    // An empty function restores the default opener so later tests are not affected.
    SetTeamResultsOpener({});
    EXPECT_EQ(opened, QList<int>({Carolina - 1, Dallas - 1}));

    // Closing selects the game shown in the picker and shows it again.
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(picker.isHidden());
    EXPECT_TRUE(picker.OpGame[1]->isChecked());
    // Closing the window leaves SelectedTeam at 0, whatever the team buttons set.
    EXPECT_EQ(season.s->SelectedTeam, 0);
    // The close writes "No" under frmFirst in the settings.
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmMatchup", "frmFirst"), "No");

    // Reopened without a week change: the earlier tallies are kept.
    SetGame(*season.s, 1, 5, Atlanta, Houston, 50, 0);
    picker.OpGame[0]->click();
    picker.cmdViewWL->click();
    ASSERT_NE(picker.MatchupWindow(), nullptr);
    // Atlanta's new 50–0 week-1 win is not in the table, which proves the tallies computed at the
    // first opening were reused.
    EXPECT_EQ(listLines(picker.MatchupWindow()->List1), kNoAtAtlantaWeek3);
    picker.MatchupWindow()->close();
    QApplication::processEvents();
}

TEST(frmMatchupWindow, OutputsGiveTheSameTableEachTime)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 3;
    season.s->CopiesToPrint = 1;
    d.MatchupVisitor = NewOrleans;
    d.MatchupHome = Atlanta;
    // The state is set directly, as the picker would leave it, and the window is built without a
    // picker.
    d.MatchupFromThisWeek = true;
    frmMatchup w(*season.s, d);
    // Clears any answers left queued so that each click below takes only its own answer.
    ClearQueuedOutputAnswers();
    const QStringList file = MatchupTextFileLines(kNoAtAtlantaWeek3, *season.s, NewOrleans, Atlanta);

    auto record = std::make_shared<platform::PrintRecording>();
    // Printing goes to the recording until the maker is reset to empty two lines below.
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
    w.cmdPrint->click();
    platform::SetPrinterPrintoutMaker({});
    EXPECT_EQ(record->orientation, platform::PageOrientation::Landscape);
    // The printout carries the title and game without padding, then the file's lines from the
    // column heading on. Blank items are left out of the comparison.
    EXPECT_EQ(record->Texts().filter(QRegularExpression("\\S")),
              QStringList({"This Weeks Matchups", "New Orleans at Atlanta"}) + file.mid(4).filter(QRegularExpression("\\S")));

    // Printing first changes nothing in the text file that follows.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    // The text file holds the lines joined by CRLF, with one trailing CRLF, in Latin-1.
    EXPECT_EQ(season.read("TxtFiles/No@Atl.txt"), (file.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(d.MatchupLastOutputFile, "No@Atl.txt");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A text file named No@Atl.txt was created.");
    EXPECT_EQ(listLines(w.List1), kNoAtAtlantaWeek3);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              MatchupClipboardLines(kNoAtAtlantaWeek3, *season.s, NewOrleans, Atlanta).join("\r\n") + "\r\n");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "New Orleans at Atlanta is on the clipboard");

    // The page from the window uses the tallies on hand and marks the manager's label.
    QWidget manager;
    manager.setWindowTitle("Web Page Manager");
    auto* created = new QLabel(&manager);
    // The window's page output colours this label green, so the test provides a widget titled like
    // the manager holding a label with this object name.
    created->setObjectName("lblCreated(2)");
    platform::ClearShownDialogs();
    // Answering No to the offer to view the page keeps anything from being opened.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString html = QString::fromLatin1(season.read("Webpages/thisweek.htm"));
    EXPECT_TRUE(html.contains(kNoAtAtlantaWeek3[1] + "\r\n"));
    EXPECT_TRUE(html.endsWith("</BODY>\r\n</HTML>\r\n"));
    // A page written from the window ends with a plain "</BODY>" rather than the "<P></P>"
    // trailer.
    EXPECT_FALSE(html.contains("<P></P></BODY>"));
    EXPECT_EQ(created->palette().color(QPalette::WindowText), QColor(Qt::green));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A Web Page named thisweek.htm was created.\r\n\r\n"
              "NOTE: All NFL matchups for this week are now on this Webpage.\r\n"
              "You do not need to make a separate Web page for each matchup.\r\n"
              "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    EXPECT_EQ(listLines(w.List1), kNoAtAtlantaWeek3);
}

TEST(frmMatchupWindow, BuildWebPageRecomputesWithoutTheWindow)
{
    Season season;
    NflDisplayState d;
    d.MatchupFromThisWeek = true;
    season.s->CurrentWeek = 3;
    // The static builder computes the tallies itself, clears MatchupFromThisWeek, keeps the last
    // game's table in MatchupLines and shows no message.
    ASSERT_TRUE(frmMatchup::BuildWebPage(*season.s, d).ok);
    EXPECT_FALSE(d.MatchupFromThisWeek);
    EXPECT_EQ(d.MatchupTallies[Atlanta].Season.W, 2);
    EXPECT_EQ(d.MatchupLines.value(18), "                    Carolina                 Dallas");
    const QString html = QString::fromLatin1(season.read("Webpages/thisweek.htm"));
    EXPECT_TRUE(html.endsWith("<P></P></BODY>\r\n</HTML>\r\n"));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST(frmMatchupWindow, KeepsItsGeometryByTheConvention)
{
    Season season;
    NflDisplayState d;
    season.s->CurrentWeek = 2;
    QPoint closedAt;
    {
        frmMatchup w(*season.s, d);
        // The default width is 8325 twips, converted to pixels.
        EXPECT_EQ(w.width(), TwipsToPixelsX(8325));
        w.show();
        w.setGeometry(50, 70, 640, 420);
        closedAt = w.pos();   // where the frame stands
        // Closing saves the size and frame position, and leaving the block destroys the window.
        w.close();
    }
    frmMatchup again(*season.s, d);
    EXPECT_EQ(again.size(), QSize(640, 420));
    // A new window takes back both the saved size and the frame position.
    EXPECT_EQ(again.pos(), closedAt);
}

} // namespace matchup_test_unit
