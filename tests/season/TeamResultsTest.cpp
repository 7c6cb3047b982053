/*
 * Tests of how one team's season is turned into text and HTML, with the window that shows it.
 * BuildTeamSeasonResults walks the schedule in the shared state for one team code and yields two
 * sets of week lines, one with the column for the result against the spread (psLines) and one
 * without (lines), plus home, road and spread records and point totals. TeamOutputBody,
 * TeamWindowListLines, TeamTextLines and WriteTeamResultsPage lay those results out for files, the
 * window list and a page holding every team. frmTResults shows one team and sends its outputs
 * through queued answers for the output dialog. The Season fixture supplies a fixed schedule, so
 * whole lines can be compared exactly.
 */
#include "NflSeasonFixture.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "platform/Printout.h"
#include "platform/UserSettings.h"
#include "season/TeamResults.h"
#include "season/frmTResults.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace team_results_test_unit {

using namespace nfltest;

namespace {
// Separator widths: 52 under the body with the spread column, 44 under the body without it, and 56
// in the window's list.
const QString kSep52(52, '-');
const QString kSep44(44, '-');
const QString kSep56(56, '-');
} // namespace

TEST(TeamResults, WeekLinesCarryOpponentScoreRunningRecordAndSpreadResult)
{
    Season season;
    const TeamSeasonResults atl = BuildTeamSeasonResults(season.s->Schedule, *season.s, Atlanta);
    // Week 1 is a 24-17 home win, so the record reads 1 0 0; week 2 shows "TIED" because the
    // winning margin equals the spread.
    EXPECT_EQ(atl.psLines[0], "Week  1    Carolina        24-17    1  0  0    WON");
    EXPECT_EQ(atl.psLines[1], "Week  2  @ Carolina        27-20    2  0  0    TIED");   // a push
    EXPECT_EQ(atl.psLines[2], "Week  3    New Orleans     24-24    2  0  1    TIED");
    EXPECT_EQ(atl.lines[2], "Week  3    New Orleans     24-24    2  0  1");
    // A week without a game prints "OFF DATE" and changes neither the record nor the totals.
    EXPECT_EQ(atl.psLines[4], "Week  5    OFF DATE");                    // a bye
    EXPECT_EQ(atl.lines[16], "Week 17    OFF DATE");
    // A play-off week the team did not play shows the week only; index 21, the 22nd stored week,
    // stays empty.
    EXPECT_EQ(atl.psLines[18], "Week 19");                               // out of the play-offs
    EXPECT_EQ(atl.psLines[21], "");                                      // never built

    EXPECT_EQ(TeamRecordText(atl.homeWon, atl.homeLost, atl.homeTied), "1 - 0 - 1");
    EXPECT_EQ(TeamRecordText(atl.roadWon, atl.roadLost, atl.roadTied), "1 - 0 - 0");
    // Against the spread: the week 1 win, the week 2 push and the week 3 tie give 1 won and 2
    // tied.
    EXPECT_EQ(TeamRecordText(atl.atsWon, atl.atsLost, atl.atsTied), "1 - 0 - 2");
    // Totals come from the three scored games: 24+27+24 = 75 for and 17+20+24 = 61 against;
    // averages over 3 games are 25.0 and 20.33, shown with one decimal as 20.3.
    EXPECT_EQ(atl.pointsFor, 75);
    EXPECT_EQ(atl.pointsAgainst, 61);
    EXPECT_EQ(TeamAverageText(atl.pointsFor, atl.gamesPlayed), "25.0");
    EXPECT_EQ(TeamAverageText(atl.pointsAgainst, atl.gamesPlayed), "20.3");
    EXPECT_EQ(TeamSummaryLines(atl), QStringList({"Record At Home:  1-0-1   Overall PF:  75   Avg.PF: 25.0",
                                                  "Record On Road:  1-0-0   Overall PA:  61   Avg.PA: 20.3"}));

    // A win by 3 as a 7-point favourite: a win in the record, LOST against the spread.
    const TeamSeasonResults dal = BuildTeamSeasonResults(season.s->Schedule, *season.s, Dallas);
    EXPECT_EQ(dal.psLines[1], "Week  2    Denver          13-10    2  0  0    LOST");
    // A 7-35 loss is a loss against the spread as well.
    EXPECT_EQ(dal.psLines[2], "Week  3    Carolina         7-35    2  1  0    LOST");

    // A game without a score shows the opponent only and counts for nothing.
    const TeamSeasonResults mia = BuildTeamSeasonResults(season.s->Schedule, *season.s, Miami);
    // An unscored game shows the opponent padded to its column and nothing after; gamesPlayed
    // stays 0, and the average text is "0.0" rather than a division by zero.
    EXPECT_EQ(mia.psLines[0], "Week  1  @ Buffalo       ");
    EXPECT_EQ(mia.gamesPlayed, 0);
    EXPECT_EQ(TeamAverageText(mia.pointsFor, mia.gamesPlayed), "0.0");
    EXPECT_EQ(TeamSummaryLines(mia)[0], "Record At Home:  0-0-0   Overall PF:   0   Avg.PF: 0.0");

    // With no spreads the result against the spread is the straight result.
    const TeamSeasonResults gb = BuildTeamSeasonResults(season.s->Schedule, *season.s, GreenBay);
    EXPECT_EQ(gb.psLines[0], "Week  1    Chicago         24-17    1  0  0    WON");
}

TEST(TeamResults, BodiesFollowTheSpreadChoiceWithTheirSeparators)
{
    Season season;
    const TeamSeasonResults atl = BuildTeamSeasonResults(season.s->Schedule, *season.s, Atlanta);

    const QStringList with = TeamOutputBody(atl, true);
    // With spreads the body holds the heading, weeks 1 to 21 and one separator placed right after
    // week 17.
    ASSERT_EQ(with.size(), 1 + 21 + 1);
    EXPECT_EQ(with[0], " Week       Opponent       Result   W- L- T  PS.Result ");
    EXPECT_EQ(with[17], "Week 17    OFF DATE");
    EXPECT_EQ(with[18], kSep52);
    EXPECT_EQ(with.last(), "Week 21");

    const QStringList without = TeamOutputBody(atl, false);
    // Without spreads all 22 stored weeks appear, the empty 22nd included, so this body is one
    // line longer.
    ASSERT_EQ(without.size(), 1 + 22 + 1);
    EXPECT_EQ(without[0], " Week       Opponent       Result   W- L- T ");
    EXPECT_EQ(without[1], "Week  1    Carolina        24-17    1  0  0");
    EXPECT_EQ(without[18], kSep44);
    EXPECT_EQ(without.last(), "");

    // The window list has 21 weeks plus the separator at index 17, right after week 17.
    const QStringList list = TeamWindowListLines(atl);
    ASSERT_EQ(list.size(), 22);
    EXPECT_EQ(list[17], kSep56);

    // The text output opens with the location and name joined by two spaces, a title, a blank
    // line, then the body with spreads.
    EXPECT_EQ(TeamTextLines(atl, *season.s, true).mid(0, 4),
              QStringList({"Atlanta  Falcons", "NFL Schedule and Results", "",
                           " Week       Opponent       Result   W- L- T  PS.Result "}));
    EXPECT_EQ(TeamTextFileName(*season.s, Atlanta), "Atl.txt");
}

TEST(TeamResults, ListAndPageOrderAreAlphabeticalWithoutOverAndUnder)
{
    Season season;
    // TeamCodeCount covers more codes than the 32 teams; Over and Under are left out of the list.
    const QVector<TeamListEntry> list = BuildTeamList(*season.s, season.s->TeamCodeCount);
    ASSERT_EQ(list.size(), 32);
    EXPECT_EQ(list.first().location, "Arizona");
    EXPECT_EQ(list.last().location, "Washington");

    // Page order must match the list's order exactly, code by code.
    const QVector<int> order = TeamPageOrder(*season.s);
    ASSERT_EQ(order.size(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(order[i], list[i].code) << i;

    // The Shell sort orders any range, ignoring case, and leaves the rest.
    QVector<TeamListEntry> entries;
    const char* names[] = {"zeta", "Alpha", "mike", "Bravo", "echo", "Delta", "charlie", "Golf", "foxtrot",
                           "Hotel", "india", "Juliet", "kilo", "Lima", "november", "Oscar", "papa"};
    for (int i = 0; i < 17; ++i)
        entries.append({names[i], i});
    // Sorts indices 1 to 16 inclusive and leaves index 0 ("zeta") where it is; case is ignored, so
    // "Alpha", "Bravo" and "charlie" follow one another.
    SSortWebStruct(entries, 1, 16);
    QStringList sorted;
    for (const TeamListEntry& e : entries)
        sorted << e.location;
    EXPECT_EQ(sorted, QStringList({"zeta", "Alpha", "Bravo", "charlie", "Delta", "echo", "foxtrot", "Golf",
                                   "Hotel", "india", "Juliet", "kilo", "Lima", "mike", "november", "Oscar", "papa"}));
}

TEST(TeamResults, PageHasAJumpListAndOneSectionPerTeam)
{
    Season season;
    // Angle brackets in a team name check that the page escapes them, as section[3] shows.
    season.s->TeamNames[Atlanta] = "Falcons <ATL>";
    PageWriter page;
    WriteTeamResultsPage(page, *season.s, TeamPageOrder(*season.s), TeamPageBody::AllWeeksWithSpreads);
    const QStringList& html = page.lines();
    const QString all = html.join("\n");
    EXPECT_EQ(html.first(), "<!DOCTYPE html>");
    EXPECT_TRUE(html.contains("<TITLE>NFL Team Results</TITLE>"));
    EXPECT_TRUE(all.contains("<FORM NAME=\"TFListbox\">"));
    EXPECT_TRUE(all.contains("<SELECT NAME=\"Pelko\" SIZE=1>"));
    // One option per team, valued by its position in page order: Atlanta is second alphabetically,
    // so "#2".
    EXPECT_EQ(html.filter(QRegularExpression("^<OPTION VALUE=")).size(), 32);
    EXPECT_TRUE(html.contains("<OPTION VALUE=\"#1\">Arizona</OPTION>"));
    EXPECT_TRUE(html.contains("<OPTION VALUE=\"#2\">Atlanta</OPTION>"));
    EXPECT_TRUE(html.contains("<OPTION VALUE=\"#32\">Washington</OPTION>"));
    EXPECT_TRUE(all.contains("VALUE=\"View Team\""));

    // Atlanta's section, number 2.
    const int at = html.indexOf("<A NAME=\"2\"></A>");
    ASSERT_GT(at, 0);
    // 35 lines cover one section: the anchor and top link, two title lines, two summary lines, the
    // column heading, 22 weeks with the separator after week 17, and a closing line.
    const QStringList section = html.mid(at, 35);
    EXPECT_EQ(section[1], "<A href=#TopOfPage>[Return To Top]</A><BR>");
    EXPECT_EQ(section[2], "<STRONG><FONT COLOR=#FFFF00>");
    EXPECT_EQ(section[3], "Atlanta  Falcons &lt;ATL&gt;");
    EXPECT_EQ(section[4], "NFL Schedule and Results");
    EXPECT_EQ(section[5], "</FONT></STRONG>");
    EXPECT_EQ(section[6], "Record At Home:  1-0-1   Overall PF:  75   Avg.PF: 25.0");
    EXPECT_EQ(section[8],
              "<STRONG><FONT COLOR=#FFFF00> Week       Opponent       Result   W- L- T  PS.Result </FONT></STRONG>");
    EXPECT_EQ(section[9], "Week  1    Carolina        24-17    1  0  0    WON");
    EXPECT_EQ(section[26], kSep52);
    // Unlike TeamOutputBody with spreads, the page body writes all 22 stored weeks, the empty one
    // included.
    EXPECT_EQ(section[31], "");   // the 22nd stored week
    EXPECT_EQ(section[32], "<BR><BR><HR><P></P>");

    EXPECT_TRUE(all.contains("Copyright &#169 2017<BR>"));
    EXPECT_TRUE(all.contains("Office Pool</STRONG></FONT></CENTER>"));
    EXPECT_EQ(html.mid(html.size() - 2), QStringList({"<P></P></BODY>", "</HTML>"}));
}

// ---------------------------------------------------------------------------
// The window

TEST(frmTResultsWindow, OpensOnTheSelectedTeamAndCloses)
{
    Season season;
    // SelectedTeam is the team code minus one; after OK it holds 0, not the last team shown.
    season.s->SelectedTeam = Atlanta - 1;
    {
        frmTResults w(*season.s);
        EXPECT_EQ(w.windowTitle(), "NFL Team Results");
        EXPECT_EQ(w.Combo1->count(), 32);
        EXPECT_EQ(w.Combo1->currentText(), "Atlanta");
        EXPECT_EQ(w.ShownTeam(), Atlanta);
        // The spread column is on when the window opens.
        EXPECT_TRUE(w.ckPSResults->isChecked());
        EXPECT_EQ(w.TFrame->title(), " Week       Opponent       Result   W- L- T  PS.Result ");
        EXPECT_EQ(w.lstTResults->count(), 22);
        EXPECT_EQ(w.lstTResults->item(0)->text(), "Week  1    Carolina        24-17    1  0  0    WON");
        EXPECT_EQ(w.lblHome->text(), "1 - 0 - 1");
        EXPECT_EQ(w.lblAway->text(), "1 - 0 - 0");
        EXPECT_EQ(w.lblPS->text(), "1 - 0 - 2");
        EXPECT_EQ(w.lblPointsFor->text(), "75");
        EXPECT_EQ(w.lblPointsAgainst->text(), "61");
        EXPECT_EQ(w.lblAvgPF->text(), "25.0");
        EXPECT_EQ(w.lblAvgPA->text(), "20.3");

        // Unticking switches the column heading and hides PSFrame.
        w.ckPSResults->click();
        EXPECT_EQ(w.TFrame->title(), " Week       Opponent       Result   W- L- T ");
        EXPECT_TRUE(w.PSFrame->isHidden());

        w.Combo1->setCurrentIndex(w.Combo1->findText("Dallas"));
        EXPECT_EQ(w.ShownTeam(), Dallas);
        w.cmdOK->click();
    }
    EXPECT_EQ(season.s->SelectedTeam, 0);
    // Closing stores the window's placement in the user settings under "frmTResults".
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmTResults", "frmFirst"), "No");
    EXPECT_FALSE(platform::GetSetting("Quillbrook2017", "frmTResults", "frmWidth").isEmpty());

    // SelectedTeam 0 opens on team code 1.
    frmTResults first(*season.s);
    // Opening with SelectedTeam 0 shows team code 1, the first in the list.
    EXPECT_EQ(first.ShownTeam(), 1);
    EXPECT_EQ(first.Combo1->currentText(), "Arizona");
}

TEST(frmTResultsWindow, OutputsHoldTheTeamShownAndThePageEveryTeam)
{
    Season season;
    season.s->SelectedTeam = Atlanta - 1;
    season.s->PlayerCount = 2;
    frmTResults w(*season.s);
    // Clears any answers left queued, so only the answers queued below drive the send dialog.
    ClearQueuedOutputAnswers();
    const QStringList expected = TeamTextLines(w.ShownResults(), *season.s, true);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    // The text file goes under TxtFiles as Latin-1, with CRLF after each line, the last included.
    EXPECT_EQ(season.read("TxtFiles/Atl.txt"), (expected.join("\r\n") + "\r\n").toLatin1());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Atlanta Falcons Text File");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named Atl.txt was created.");

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join("\r\n") + "\r\n");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Team Standings");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Atlanta Falcons Season Record \r\nIs Now On The Clipboard");

    auto record = std::make_shared<platform::PrintRecording>();
    // Replaces the printer with a recording for this one print, and restores it afterwards with an
    // empty maker.
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1, true));
    w.cmdPrint->click();
    platform::SetPrinterPrintoutMaker({});
    EXPECT_EQ(record->PageCount(), 2);
    // The first half of the recorded texts, blank ones dropped, must be the two title lines
    // followed by the body with spreads.
    const QStringList page1 = record->Texts().mid(0, record->Texts().size() / 2).filter(QRegularExpression("\\S"));
    EXPECT_EQ(page1, QStringList({"Atlanta  Falcons", "NFL Schedule and Results"}) +
                         TeamOutputBody(w.ShownResults(), true).filter(QRegularExpression("\\S")));
    // Week lines are printed in a fixed-pitch font so their columns line up.
    for (const platform::PrintItem& it : record->items)
        if (it.text.startsWith("Week"))
            EXPECT_EQ(it.fontName, "Courier New");

    // Not ticked: the page from the window takes the body without spreads.
    w.ckPSResults->click();
    platform::ClearShownDialogs();
    // The answer No to "view the page now" means nothing is opened, as the ShellOpens check
    // confirms.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString html = QString::fromLatin1(season.read("Webpages/nflteams.htm"));
    // The page made from the window follows the unticked box: body without spreads, CRLF line
    // ends, and the 44-wide separator.
    EXPECT_TRUE(html.contains("Week  1    Carolina        24-17    1  0  0\r\n"));
    EXPECT_FALSE(html.contains("PS.Result"));
    EXPECT_TRUE(html.contains(kSep44 + "\r\n"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Team Results");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "An NFL Team Webpage named nflteams.htm was created.\r\n\r\n"
              "NOTE: All NFL team records are now on this Webpage.\r\n"
              "You do not need to make a separate Web page for each team.\r\n"
              "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
              "Would You Like To View The Page Now?");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());

    // The site build's page always carries the spread column; the window
    // keeps showing its own team.
    ASSERT_TRUE(w.BuildWebPage().ok);
    const QString built = QString::fromLatin1(season.read("Webpages/nflteams.htm"));
    EXPECT_TRUE(built.contains("Week  1    Carolina        24-17    1  0  0    WON\r\n"));
    // BuildWebPage always uses the body with spreads: one column heading for each of the 32 teams.
    EXPECT_EQ(built.count("PS.Result"), 32);
    EXPECT_EQ(w.ShownTeam(), Atlanta);
}

// Unticking "Show PS Results" takes the spread column out of the list and
// moves no control; Escape closes the window as OK does.
TEST(frmTResultsWindow, ShowPsResultsChangesOnlyTheContentAndEscapeCloses)
{
    Season season;
    season.s->SelectedTeam = Atlanta - 1;
    frmTResults w(*season.s);
    w.show();
    // The window must be active for the Escape presses below to reach its controls.
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Controls whose geometry must stay the same when the box is unticked.
    const QList<QWidget*> fixed = {w.ckPSResults, w.cmdOK, w.cmdPrint, w.lblHome, w.lblAvgPA, w.TFrame,
                                   w.lstTResults};
    QList<QRect> before;
    for (QWidget* c : fixed)
        before << c->geometry();
    const QSize size = w.size();

    w.ckPSResults->click();
    QApplication::processEvents();
    QStringList lines;
    for (int i = 0; i < w.lstTResults->count(); ++i)
        lines << w.lstTResults->item(i)->text();
    EXPECT_EQ(lines.value(0), "Week  1    Carolina        24-17    1  0  0");
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QRegularExpression("WON|LOST|TIED"))) << line.toStdString();
    EXPECT_TRUE(lines.contains(kSep44));
    for (int i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(fixed[i]->geometry(), before[i]) << fixed[i]->objectName().toStdString();
    EXPECT_EQ(w.size(), size);

    w.ckPSResults->click();
    EXPECT_EQ(w.lstTResults->item(0)->text(), "Week  1    Carolina        24-17    1  0  0    WON");

    // From whichever control has the focus.
    for (QWidget* focus : std::initializer_list<QWidget*>{w.lstTResults, w.Combo1, w.ckPSResults}) {
        w.show();
        focus->setFocus();
        PressKey(focus, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        EXPECT_FALSE(w.isVisible()) << focus->objectName().toStdString();
    }
    // Closing with Escape leaves SelectedTeam at 0, as OK does.
    EXPECT_EQ(season.s->SelectedTeam, 0);
}

} // namespace team_results_test_unit
