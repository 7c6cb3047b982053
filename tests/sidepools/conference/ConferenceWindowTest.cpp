// The conference pool window: its first opening, memberships, the restart,
// the grid of each layout and what its close writes.
#include "core/PlayerStore.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "sidepools/conference/ConferenceFixture.h"
#include "sidepools/conference/frmPConference.h"
#include "support/ScreenFit.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace conference_window_test_unit {

namespace {

// Drives the conference pool window using the fixture's state s and a program folder whose profile
// file the window reads when it opens and writes on accept. SetUp prepares the folder. A test may
// seed profile keys with setIni before open builds the window, then works the widgets and checks
// the window, s, and the keys read back through ini. open gives the window an OpenPoolOptions hook
// that does nothing, so the options button runs only what a test installs. check and checked match
// roster rows by trimmed text because the list shows padded names.
class ConferenceWindowTest : public ::testing::Test, public ConferenceFixture {
protected:
    // The folder that SetUp prepares from s; the window reads and writes its profile file, and ini
    // and setIni reach that file through folder.ini().
    TestProgramFolder folder;

    // Runs before every test, so setIni calls must come after it and before open for the window to
    // see them on its first opening.
    void SetUp() override { folder.prepare(s); }

    QString ini(const QString& key, const QString& section = kConferenceSection) const
    {
        return platform::GetPrivateProfileString(section, key, QStringLiteral("<none>"), 255, folder.ini());
    }
    void setIni(const QString& key, const QString& value)
    {
        // ASSERT_TRUE in a void helper returns only from this helper when the write fails, and
        // gtest records the failure on the test.
        ASSERT_TRUE(platform::WritePrivateProfileString(kConferenceSection, key, value, folder.ini()).ok);
    }
    std::unique_ptr<frmPConference> open()
    {
        auto w = std::make_unique<frmPConference>(s);
        // An empty hook, so clicking cmdOptions opens nothing;
        // PoolOptionsKeepTheirChoiceOfActivate installs its own hook instead.
        w->OpenPoolOptions = [] {};
        return w;
    }
    static QStringList gridRow(const QTableWidget* g, int row)
    {
        QStringList out;
        // A cell with no item reads as an empty string, so a row always has one entry per column
        // and can be compared to the eight-entry lists in GridCase.
        for (int c = 0; c < g->columnCount(); ++c)
            out << (g->item(row, c) ? g->item(row, c)->text() : QString());
        return out;
    }
    static void check(frmPConference& w, const QString& name, bool on)
    {
        // The comparison trims the text because entries are padded to the playing-name width;
        // every row with that name is set, not just the first.
        for (int r = 0; r < w.lstPlayer->count(); ++r)
            if (w.lstPlayer->item(r)->text().trimmed() == name)
                w.lstPlayer->item(r)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList checked(frmPConference& w)
    {
        QStringList out;
        // Returns the trimmed names of ticked rows in list order, which is roster order.
        for (int r = 0; r < w.lstPlayer->count(); ++r)
            if (w.lstPlayer->item(r)->checkState() == Qt::Checked)
                out << w.lstPlayer->item(r)->text().trimmed();
        return out;
    }
};

TEST_F(ConferenceWindowTest, FirstOpeningShowsTheDefaults)
{
    auto w = open();
    EXPECT_EQ(w->cboActive->currentText(), "4");
    // Four names because the Active count starts at 4, each numbered from 1.
    ASSERT_EQ(w->lstConference->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->lstConference->item(i)->text(), QStringLiteral("Conference Team #%1").arg(i + 1));
    EXPECT_EQ(w->lblStWeek->text(), "1");
    EXPECT_EQ(w->cboStartWeek->currentText(), "1");
    EXPECT_TRUE(w->opSort[0]->isChecked());
    EXPECT_EQ(w->cboDefaultSort->currentText(), "Season Totals");
    EXPECT_TRUE(w->ckRulesTable->isChecked());
    EXPECT_TRUE(w->ckIncludeComments->isChecked());
    EXPECT_FALSE(w->ckHideConfTable->isChecked());
    EXPECT_EQ(w->txtComments->text(), "Add Quillbrooks Comments");
    // Neither display option is chosen on a fresh profile; CloseWritesEveryKeyAndThePlayerFile
    // shows that the first one saves WhatDisplay as "old".
    EXPECT_FALSE(w->opwhatdisplay[0]->isChecked());
    EXPECT_FALSE(w->opwhatdisplay[1]->isChecked());
    EXPECT_EQ(w->windowTitle(), "The Conference Pool");
    // Shown with its ampersand, not as a shortcut on the blank after it.
    EXPECT_EQ(ShownCaption(w->ckUseBoth->text()), "Always Create and Link Current Week & Season Webpages");
    EXPECT_EQ(s.ConferenceSort, 0);
    EXPECT_FALSE(w->Busy());
    // Regular members only, in roster order, with their 18-character names.
    ASSERT_EQ(w->lstPlayer->count(), 4);
    // The padding here is why check and checked compare trimmed text.
    EXPECT_EQ(w->lstPlayer->item(0)->text(), FixedText("Ann", kPlayingNameWidth));
    EXPECT_EQ(w->lblSort->text(), "Standings Are Determined by Confidence Points");
    EXPECT_EQ(w->lblPrimaryTB->text(), "Primary Tiebreaker is Monday Night Total Points");
    EXPECT_TRUE(w->lblSecondaryTB->isHidden());
    EXPECT_EQ(w->lblSpread->text(), "Point Spreads Are Not Used");
}

TEST_F(ConferenceWindowTest, HandEditedValuesOutOfRangeAreBroughtIntoIt)
{
    // Sort 7 is above 3, the highest sort the grid cases use, so it falls back to 0 and the
    // standings to layout 1.
    setIni("Sort", "7");
    // An Active count of 250 is clamped to 100, the same count whose last name key Conf100 is
    // written on close.
    setIni("Active", "250");
    // Conference names over 24 characters keep only their first 24.
    setIni("Conf2", "A name much longer than the twenty-four");
    auto w = open();
    EXPECT_EQ(s.ConferenceSort, 0);
    EXPECT_EQ(w->Standings().Layout, 1);
    EXPECT_EQ(w->cboActive->currentText(), "100");
    EXPECT_EQ(w->lstConference->item(1)->text(), QString("A name much longer than the twenty-four").left(24));
}

TEST_F(ConferenceWindowTest, SwitchingConferencesStoresTheChecksFirst)
{
    // Cy is a member of the second conference (index 1) only.
    join(cy, {1});
    join(eve, {0});   // survivor only: listed in the overview, not for checking
    auto w = open();
    // Tab 2 is the membership tab; the conference chooser starts on index 0, where no listed
    // player is ticked yet.
    w->TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(w->cboConference->currentIndex(), 0);
    EXPECT_TRUE(checked(*w).isEmpty());
    check(*w, "Ann", true);
    check(*w, "Bob", true);
    // Changing the conference first stores the shown ticks into ConferenceMember[0] for Ann and
    // Bob, then loads index 1, where only Cy is ticked; Eve keeps her membership although she is
    // never listed.
    w->cboConference->setCurrentIndex(1);
    EXPECT_EQ(s.Players[ann].ConferenceMember[0], 1);
    EXPECT_EQ(s.Players[bob].ConferenceMember[0], 1);
    EXPECT_EQ(s.Players[eve].ConferenceMember[0], 1);
    EXPECT_EQ(checked(*w), QStringList{"Cy"});
    EXPECT_EQ(w->MembershipConference(), 1);
    check(*w, "Bob", true);   // Bob in two conferences
    // Bob, ticked in the second conference without switching, appears under "(2)", so the update
    // button stores the current ticks before listing. Each conference is listed as "(n) name",
    // then its members after a tab with 18-character names, then a " " line; a conference without
    // members shows "\tNo Members".
    w->cmdUpdateMemberList->click();
    QStringList overview;
    for (int r = 0; r < w->lstMembers->count(); ++r)
        overview << w->lstMembers->item(r)->text();
    EXPECT_EQ(overview.mid(0, 10),
              (QStringList{"(1) Conference Team #1", "\t" + FixedText("Ann", 18), "\t" + FixedText("Bob", 18),
                           "\t" + FixedText("Eve", 18), " ", "(2) Conference Team #2", "\t" + FixedText("Bob", 18),
                           "\t" + FixedText("Cy", 18), " ", "(3) Conference Team #3"}));
    EXPECT_EQ(overview.at(10), "\tNo Members");

    // Leaving for the standings and closing keep the checks of the conference shown.
    check(*w, "Dee", true);
    // Moving to tab 4, the standings, stores Dee's tick into ConferenceMember[1].
    w->TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(s.Players[dee].ConferenceMember[1], 1);
    check(*w, "Dee", false);
    // accept stores the ticks again, so the untick made after leaving the tab is what remains.
    w->accept();
    EXPECT_EQ(s.Players[dee].ConferenceMember[1], 0);
}

TEST_F(ConferenceWindowTest, RestartAtWeekOneAndAtALaterWeek)
{
    s.CurrentWeek = 2;
    join(ann, {0});
    auto w = open();
    // Week 1: no question.
    w->cboStartWeek->setCurrentIndex(0);
    platform::ClearShownDialogs();
    w->cmdRestart->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Conference Pool Re-Started at Week 1");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Conference Pool starts at Week 1. No weeks will be skipped.");
    EXPECT_EQ(w->StartWeekSlot(), 0);

    // Week 5, answered No: the list's own click has set it already.
    w->cboStartWeek->setCurrentIndex(4);
    // The handler is called directly as the list's click would call it; the slot is zero-based, so
    // week 5 is 4.
    w->cboStartWeek_Click();
    EXPECT_EQ(w->StartWeekSlot(), 4);
    platform::ClearShownDialogs();
    // With No queued, the question is the only dialog and the start week label keeps showing 1.
    platform::QueueMsgBoxAnswer(platform::No);
    w->cmdRestart->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Start Conference Pool at Week 5");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Pool Records from Week 1 to Week 4 will be ignored, and only Pool Records starting at week 5 will be "
              "counted.\n\nAre you sure you would like to continue?");
    EXPECT_EQ(w->lblStWeek->text(), "1");

    // Yes.
    platform::ClearShownDialogs();
    // With Yes, the question and a confirming notice make two dialogs. With the pool starting at
    // week 5 and CurrentWeek at 2, none of Ann's records count, so her season wins are 0.
    platform::QueueMsgBoxAnswer(platform::Yes);
    w->cmdRestart->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[1].title, "Re-Start Conference Pool at Week 5");
    EXPECT_EQ(platform::ShownDialogs()[1].prompt,
              "All Pool Records before this week will be ignored in the Pool.\n\nThe Conference Pool now starts at week 5.");
    EXPECT_EQ(w->lblStWeek->text(), "5");
    EXPECT_EQ(w->StartWeekSlot(), 4);
    EXPECT_EQ(ConferenceFixture::row(w->Standings(), ann).SeasonWins, 0);
    w->accept();
    // The profile keeps the zero-based slot 4, not the week number 5.
    EXPECT_EQ(ini("StartWeek"), "4");
}

// One layout case: the weekly sort order and Sort key to seed, the layout they must produce, and
// the texts of the grid's two header rows.
struct GridCase {
    const char* name;
    const char* weeklySort;
    int sort;
    int layout;
    // Eight entries, one per grid column; an empty string is a cell with no text.
    QStringList row0;
    QStringList row1;
};

class ConferenceGridLayouts : public ConferenceWindowTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ConferenceGridLayouts, HeadersRowsAndValues)
{
    const GridCase& c = GetParam();
    s.WeeklySortOrder = QString::fromLatin1(c.weeklySort);
    s.CurrentWeek = 2;
    // Ann joins conference 0 and Bob joins conferences 0 and 2, so two conferences have members
    // and Bob is listed under both.
    join(ann, {0});
    join(bob, {0, 2});
    setIni("Sort", QString::number(c.sort));
    auto w = open();
    // The weekly sort and the Sort key together choose the layout. For example, Wins with Sort 0
    // gives 3, and Wins with Sort 3 gives 8.
    ASSERT_EQ(w->Standings().Layout, c.layout);
    const QTableWidget* g = w->vsConf;
    EXPECT_EQ(g->columnCount(), 8);
    EXPECT_EQ(gridRow(g, 0), c.row0);
    EXPECT_EQ(gridRow(g, 1), c.row1);
    // The SEASON and WEEK headings each span three columns (1 to 3 and 5 to 7), with column 4
    // between them as the spacer.
    EXPECT_EQ(g->columnSpan(0, 1), 3);
    EXPECT_EQ(g->columnSpan(0, 5), 3);
    EXPECT_TRUE(g->item(1, 1)->font().bold());
    EXPECT_EQ(g->item(1, 1)->foreground().color(), QColor(Qt::blue));
    // Conference table, a blank row, then each conference with its members.
    const QStringList conf0 = ConferenceValues(ConferenceFixture::conference(w->Standings(), 0), c.layout, true);
    QStringList names;
    // Column 0 from grid row 2 down: the conference table, a blank row, then each conference
    // heading followed by its members as "-> name".
    for (int r = 2; r < g->rowCount(); ++r)
        names << (g->item(r, 0) ? g->item(r, 0)->text() : QString());
    // The ranking decides which of the two conferences with members comes first, so both expected
    // orders are derived from conferenceOrder.
    const bool conference2First = ConferenceFixture::conferenceOrder(w->Standings()).first() == 2;
    const QString first = conference2First ? "Conference Team #3" : "Conference Team #1";
    const QString second = conference2First ? "Conference Team #1" : "Conference Team #3";
    EXPECT_EQ(names.mid(0, 3), (QStringList{first, second, QString()}));
    EXPECT_EQ(names.value(3), first);
    // The blank after the first listing is at 4+1 when conference 2 (Bob only) leads, or at 4+2
    // when conference 0 (Ann and Bob) leads.
    EXPECT_EQ(names.value(4 + (conference2First ? 1 : 2)), QString());
    EXPECT_TRUE(names.contains("-> Ann"));
    EXPECT_EQ(names.count("-> Bob"), 2);
    // Adds 2 because names starts at grid row 2; indexOf finds the conference table row, which
    // comes before the heading of the same name.
    const int row = 2 + names.indexOf("Conference Team #1");
    QStringList values = gridRow(g, row).mid(1);
    values.removeAt(3);   // the spacer column
    EXPECT_EQ(values, conf0);

    // Hiding the conference table drops its rows.
    w->ckHideConfTable->setChecked(true);
    // The grid is rebuilt only on a week change, so hiding the table shows once week 2 is redrawn.
    w->WeekChange(2);
    // With the table gone, row 2 has no item and row 3 already holds a blue line of the conference
    // listing.
    EXPECT_EQ(g->item(2, 0), nullptr);
    EXPECT_EQ(g->item(3, 0)->foreground().color(), QColor(Qt::blue));
}

// Layouts 1 to 4 put SEASON first and layouts 5 to 8 the current week first. Under Points, Sort 1
// and 3 show averages. Under Wins or WinPct, the win columns replace points, with Win Pct. leading
// for WinPct or Sort 3.
const GridCase kGridCases[] = {
    {"Layout1", "Points", 0, 1, {"CONFERENCES", "SEASON", "", "", "", "WEEK 2", "", ""},
     {"", "Points", "W - L - T", "TB", "", "Points", "W - L - T", "TB"}},
    {"Layout2", "Points", 1, 2, {"CONFERENCES", "SEASON AVG.", "", "", "", "WEEK 2 AVG.", "", ""},
     {"", "Avg Pts.", "Avg. Wins", "TB", "", "Avg. Pts.", "Avg. Wins", "TB"}},
    {"Layout3", "Wins", 0, 3, {"CONFERENCES", "SEASON", "", "", "", "WEEK 2", "", ""},
     {"", "W - L - T", "Win Pct.", "TB", "", "W - L - T", "Win Pct.", "TB"}},
    {"Layout4", "WinPct", 0, 4, {"CONFERENCES", "SEASON", "", "", "", "WEEK 2", "", ""},
     {"", "Win Pct.", "W - L - T", "TB", "", "Win Pct.", "W - L - T", "TB"}},
    {"Layout5", "Points", 2, 5, {"CONFERENCES", "WEEK 2", "", "", "", "SEASON", "", ""},
     {"", "Points", "W - L - T", "TB", "", "Points", "W - L - T", "TB"}},
    {"Layout6", "Points", 3, 6, {"CONFERENCES", "WEEK 2 AVG.", "", "", "", "SEASON AVG.", "", ""},
     {"", "Avg Pts.", "Avg Wins", "TB", "", "Avg Pts.", "Avg Wins", "TB"}},
    {"Layout7", "Wins", 2, 7, {"CONFERENCES", "WEEK 2", "", "", "", "SEASON", "", ""},
     {"", "W - L - T", "Win Pct.", "TB", "", "W - L - T", "Win Pct.", "TB"}},
    {"Layout8", "Wins", 3, 8, {"CONFERENCES", "WEEK 2", "", "", "", "SEASON", "", ""},
     {"", "Win Pct.", "W - L - T", "TB", "", "Win Pct.", "W - L - T", "TB"}},
};

// Each case's name field becomes the test suffix, for example
// Cases/ConferenceGridLayouts.HeadersRowsAndValues/Layout3.
INSTANTIATE_TEST_SUITE_P(Cases, ConferenceGridLayouts, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

TEST_F(ConferenceWindowTest, StandingsSortTakesEffectAtTheNextWeekChange)
{
    s.CurrentWeek = 2;
    join(ann, {0});
    auto w = open();
    EXPECT_EQ(w->Standings().Layout, 1);
    // The click sets ConferenceSort to 3 at once, but the grid keeps layout 1 until the standings
    // are redrawn.
    w->opSort[3]->click();
    EXPECT_EQ(s.ConferenceSort, 3);
    EXPECT_EQ(w->Standings().Layout, 1);
    // Entering tab 4 redraws the grid: Points with sort 3 gives layout 6.
    w->TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(w->Standings().Layout, 6);
    s.WeeklySortOrder = QStringLiteral("Wins");
    w->cboWeek->setCurrentIndex(0);
    // Choosing week 1 redraws the grid with the Wins sort set just above, which gives layout 8,
    // and moves CurrentWeek to 1.
    w->cboWeek_Click();
    EXPECT_EQ(w->Standings().Layout, 8);
    EXPECT_EQ(s.CurrentWeek, 1);
    // The standings sort is not saved: the default output sort is.
    w->accept();
    // Sort holds 0 from cboDefaultSort, and accept resets ConferenceSort to it, dropping the 3
    // chosen for the standings.
    EXPECT_EQ(ini("Sort"), "0");
    EXPECT_EQ(s.ConferenceSort, 0);
}

TEST_F(ConferenceWindowTest, TiebreakerCellsShowNotAvailableWithTheMondayTiebreakerOff)
{
    s.UsingMondayTiebreaker = false;
    join(ann, {0});
    auto w = open();
    // Row 2 is the first conference table row; columns 3 and 7 are the season and week TB columns.
    EXPECT_EQ(w->vsConf->item(2, 3)->text(), "N/A");
    EXPECT_EQ(w->vsConf->item(2, 7)->text(), "N/A");
}

TEST_F(ConferenceWindowTest, CloseWritesEveryKeyAndThePlayerFile)
{
    join(eve, {0});
    s.ConferenceBothPages = true;   // the start-up default
    auto w = open();
    w->txtName->setText("  Office  Teams ");
    // The lost-focus handler trims the ends but keeps the inner double space, as the saved key and
    // the reopened title show.
    w->txtName_LostFocus();
    w->lstConference->setCurrentRow(1);
    // A blank name is saved as "No Name".
    w->txtConfName->setText("  ");
    w->cmdUpdateCName->click();
    EXPECT_EQ(w->lstConference->item(1)->text(), "No Name");
    w->lstConference->setCurrentRow(2);
    // The ampersand and angle brackets are stored as typed, with only the outer blanks trimmed.
    w->txtConfName->setText(" Hawks & <Doves> ");
    w->cmdUpdateCName->click();
    // Index 5 is an Active count of 6, since the list starts at 1.
    w->cboActive->setCurrentIndex(5);
    w->cboActive_Click();
    w->opwhatdisplay[0]->setChecked(true);
    w->ckUseBoth->click();   // on by default: now off
    w->ckActivate->click();  // off by default: now on
    // Default sort index 2 is saved as Sort 2, and the close copies it into ConferenceSort.
    w->cboDefaultSort->setCurrentIndex(2);
    w->ckHideConfTable->setChecked(true);
    w->ckRulesTable->setChecked(false);
    w->txtComments->setText("  Keep it friendly  ");
    w->TabStrip1->setCurrentIndex(2);
    check(*w, "Cy", true);
    w->accept();

    EXPECT_EQ(ini("WhatDisplay"), "old");
    EXPECT_EQ(ini("ConferenceName"), "Office  Teams");
    EXPECT_EQ(ini("Conf1"), "Conference Team #1");
    EXPECT_EQ(ini("Conf2"), "No Name");
    EXPECT_EQ(ini("Conf3"), "Hawks & <Doves>");
    // Name keys are written up to Conf100 although only six conferences are active.
    EXPECT_EQ(ini("Conf100"), "Conference Team #100");
    // 0 is the zero-based slot of week 1, the start week left unchanged.
    EXPECT_EQ(ini("StartWeek"), "0");
    EXPECT_EQ(ini("Sort"), "2");
    EXPECT_EQ(ini("Activate"), "1");
    EXPECT_EQ(ini("ConfUseBoth"), "0");
    EXPECT_EQ(ini("Active"), "6");
    EXPECT_EQ(ini("ShowRules"), "0");
    // Only the comment text changed; ckIncludeComments stayed on, so ShowComments is 1.
    EXPECT_EQ(ini("ShowComments"), "1");
    EXPECT_EQ(ini("HideConfTable"), "1");
    EXPECT_EQ(ini("Comments"), "Keep it friendly");
    EXPECT_EQ(s.ConferenceSort, 2);

    AppState reread;
    // A fresh AppState read from the player file confirms the memberships were saved: Cy's tick
    // added, Eve kept, Ann never a member.
    ASSERT_TRUE(LoadPlayers(reread).ok);
    ASSERT_EQ(reread.Players.size(), s.Players.size());
    EXPECT_EQ(reread.Players[cy].ConferenceMember[0], 1);
    EXPECT_EQ(reread.Players[eve].ConferenceMember[0], 1);
    EXPECT_EQ(reread.Players[ann].ConferenceMember[0], 0);

    // Reopened, the window shows what was left.
    auto again = open();
    EXPECT_EQ(again->windowTitle(), "Office  Teams");
    EXPECT_EQ(again->cboActive->currentText(), "6");
    EXPECT_TRUE(again->opwhatdisplay[0]->isChecked());
    EXPECT_EQ(again->cboDefaultSort->currentIndex(), 2);
    EXPECT_TRUE(again->opSort[2]->isChecked());
}

TEST_F(ConferenceWindowTest, PoolOptionsKeepTheirChoiceOfActivate)
{
    auto w = open();
    // The click sets s.ConferenceActive at once, before any close.
    w->ckActivate->click();
    EXPECT_TRUE(s.ConferenceActive);
    // This hook writes Activate 0 to the profile and switches the weekly sort, as the options
    // window could do.
    w->OpenPoolOptions = [this] {
        platform::WritePrivateProfileString(kConferenceSection, QStringLiteral("Activate"), QStringLiteral("0"),
                                            folder.ini());
        s.WeeklySortOrder = QStringLiteral("Wins");
    };
    // After the hook the window reads Activate back and redraws the sort label, so the profile's 0
    // overrides the earlier click and is what accept saves.
    w->cmdOptions->click();
    EXPECT_FALSE(s.ConferenceActive);
    EXPECT_FALSE(w->ckActivate->isChecked());
    EXPECT_EQ(w->lblSort->text(), "Standings Are Determined by Wins");
    w->accept();
    EXPECT_EQ(ini("Activate"), "0");
}

TEST_F(ConferenceWindowTest, EnteringATextBoxSelectsItsText)
{
    auto w = open();
    // The window must be shown and events processed, since selection happens as the box takes
    // focus.
    w->show();
    // Tab 3 holds the comments box.
    w->TabStrip1->setCurrentIndex(3);
    w->txtComments->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->txtComments->selectedText(), "Add Quillbrooks Comments");
    w->hide();
}

} // namespace

} // namespace conference_window_test_unit
