// The survivor setup windows, driven through their controls and the drop
// handlers, with every box answered ahead of time.
#include "SurvivorPoolState.h"
#include "core/QStringPrinter.h"

#include "platform/PrivateProfile.h"
#include "platform/Printout.h"
#include "sidepools/common/MembershipLists.h"
#include "sidepools/survivor/SurvivorInstance.h"
#include "sidepools/survivor/frmNewSurvivor.h"
#include "support/NoPrinter.h"
#include "support/Typing.h"
#include "support/TypingClock.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace survivor_window_test_unit {

namespace {

// Four players: Ann, Bob and Cy in the pool, Dee not; two scored weeks.
struct SetupFixture : SurvivorPoolState {
    // Week 1 is team 5 against team 6, scored 24 to 10, and week 2 is team 7 against team 8,
    // scored 17 to 20. Ann and Cy picked 5 and Bob picked 6, so the tests treat Bob's week 1 as a
    // loss. Dee's trailing 0 keeps her out of the pool. Current week 3 places the window after
    // both scored weeks.
    explicit SetupFixture(SurvivorPool pool = SurvivorPool::One)
    {
        SurvivorFixture f;
        f.pool = pool;
        f.game(1, 0, 5, 6, 24, 10);
        f.game(2, 0, 7, 8, 17, 20);
        f.member("Ann", {{1, 5}, {2, 8}});
        f.member("Bob", {{1, 6}});
        f.member("Cy", {{1, 5}});
        f.member("Dee", {}, 0);
        take(f);
        s.CurrentWeek = 3;
    }

    // Selects by item data, the team number, not by text; a number not in the list gives index -1
    // and clears the choice.
    static void choose(QComboBox* list, int team) { list->setCurrentIndex(list->findData(team)); }
    // The titles of all recorded dialogs, in the order shown.
    static QStringList titles()
    {
        QStringList t;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            t << d.title;
        return t;
    }
};

// Names in the lists are padded to a fixed width, hence the trim. It returns -1 when the name is
// absent, which setCurrentRow treats as no selection.
int RowOf(const QListWidget* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed() == name)
            return i;
    return -1;
}

TEST(SurvivorWindow, LoadsControlsListsAndStandings)
{
    SetupFixture f;
    // The stored start week is zero-based, so 1 is shown as "2" in the label below.
    f.s.SurvivorStartWeek = 1;
    {
        // Scoped so the twin window is destroyed before the window under test is built.
        frmNewSurvivorII other(f.s);   // the twin's names differ
        EXPECT_NE(other.findChild<QComboBox*>("cboGames2"), nullptr);
        EXPECT_NE(other.findChild<QListWidget*>("lstSurvivorPool2"), nullptr);
    }

    frmNewSurvivorI w(f.s);
    EXPECT_EQ(w.objectName(), "frmNewSurvivorI");
    EXPECT_EQ(w.windowTitle(), "The Survivor Pool");
    EXPECT_EQ(w.lblStartWeek->text(), "2");
    ASSERT_NE(w.findChild<QComboBox*>("Combo1(20)"), nullptr);
    const QComboBox* week1 = w.Combo1[0];
    // A blank entry carrying team 0 comes first, then the team names; the team number is the item
    // data, not the row.
    ASSERT_EQ(week1->count(), 33);
    EXPECT_EQ(week1->itemData(0).toInt(), 0);
    EXPECT_EQ(week1->itemText(1), "Arizona");
    EXPECT_EQ(week1->itemData(week1->findText("Atlanta")).toInt(), 2);
    // TeamListPositions maps a team number to its row in each week's list.
    EXPECT_EQ(w.TeamListPositions()[2], week1->findText("Atlanta"));
    // The first member's picks are shown.
    EXPECT_EQ(w.lstPlayer->count(), 3);
    EXPECT_EQ(w.ShownMemberIndex(), 0);
    // Ann's stored picks, teams 5 and 8, fill the week lists.
    EXPECT_EQ(w.Combo1[0]->currentData().toInt(), 5);
    EXPECT_EQ(w.Combo1[1]->currentData().toInt(), 8);
    // The missing-picks weeks start at the start week.
    EXPECT_EQ(w.cboMissing->itemText(0), "2");
    // Members and the standings grid: 18 rows, 21 columns from week 2.
    EXPECT_EQ(w.WindowMemberCount(), 3);
    // The general list holds the whole roster, members or not.
    EXPECT_EQ(w.findChild<QListWidget*>("lstGeneralPool")->count(), 4);
    // Row 0 and column 0 hold headings, so the week cells start at (1, 1).
    EXPECT_EQ(w.grdstandings->rowCount(), 18);
    EXPECT_EQ(w.grdstandings->columnCount(), 21);
    EXPECT_EQ(w.grdstandings->item(0, 1)->text(), "Wk2");
    EXPECT_EQ(w.lblPlayers->text(), "3");
    // From week 2 on: Ann won, Bob and Cy missed week 2 (one loss each).
    EXPECT_EQ(w.lblRemaining->text(), "3");
    EXPECT_EQ(w.grdstandings->item(1, 0)->text().trimmed(), "Ann");
    EXPECT_EQ(w.grdstandings->item(1, 1)->background().color(), QColor(0, 255, 204));
    // Opening the window writes survivor.txt into the program folder.
    EXPECT_TRUE(QFile::exists(f.folder.path("survivor.txt")));
}

TEST(SurvivorWindow, TeamAlreadyUsedWarnsButBlankNever)
{
    SetupFixture f;
    frmNewSurvivorI w(f.s);
    platform::ClearShownDialogs();
    // Blank in week 4 after a team, while week 3 is blank too.
    SetupFixture::choose(w.Combo1[3], 12);
    SetupFixture::choose(w.Combo1[3], 0);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Team 5 is already used by Ann in week 1, so exactly one warning appears, and the choice is
    // not undone.
    SetupFixture::choose(w.Combo1[3], 5);   // Ann picked 5 in week 1
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "This team has already been used !");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Invalid Team");
    EXPECT_EQ(w.Combo1[3]->currentData().toInt(), 5);   // the choice stays
}

// A team typed into a week's closed list, as people type it, is one choice:
// the check of teams already used sees the team typed, not each letter on
// the way. Ann has Carolina in week 1 and Dallas in week 2.
class SurvivorTypedPick : public ::testing::TestWithParam<SurvivorPool> {};

TEST_P(SurvivorTypedPick, IsCheckedWhenTypedWhole)
{
    SetupFixture f(GetParam());
    std::unique_ptr<frmNewSurvivor> w;
    if (GetParam() == SurvivorPool::One)
        w = std::make_unique<frmNewSurvivorI>(f.s);
    else
        w = std::make_unique<frmNewSurvivorII>(f.s);
    platform::ClearShownDialogs();
    // An ASSERT inside the lambda returns only from the lambda, so the test goes on after a failed
    // focus. The pause lets the typed text settle into one choice.
    const auto type = [](QComboBox* list, const QString& name) {
        ASSERT_TRUE(FocusForTyping(list));
        TypeIntoFocus(name, TypingPace);
        TypingPause();
    };
    type(w->Combo1[2], QStringLiteral("Chicago"));   // "C" passes Carolina
    type(w->Combo1[3], QStringLiteral("Denver"));    // "D" passes Dallas
    EXPECT_TRUE(f.titles().isEmpty()) << f.titles().join(", ").toStdString();
    // Chicago resolves to team 6 and Denver to team 9.
    EXPECT_EQ(w->Combo1[2]->currentData().toInt(), 6);
    EXPECT_EQ(w->Combo1[3]->currentData().toInt(), 9);
    // Carolina, typed whole, is team 5, already used in week 1, so this time the warning appears
    // once.
    type(w->Combo1[4], QStringLiteral("Carolina"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "This team has already been used !");
    EXPECT_EQ(w->Combo1[4]->currentData().toInt(), 5);
    // OK stores the week lists into Ann's picks for the pool under test, so the first five weeks
    // read 5, 8, 6, 9, 5.
    w->cmdOK->click();
    const PlayerRecord& ann = f.s.Players[0];
    const WeekBytes& picks = GetParam() == SurvivorPool::One ? ann.SurvivorPick : ann.Survivor2Pick;
    EXPECT_EQ(std::vector<int>(picks.begin(), picks.begin() + 5), (std::vector<int>{5, 8, 6, 9, 5}));
}

INSTANTIATE_TEST_SUITE_P(Pools, SurvivorTypedPick, ::testing::Values(SurvivorPool::One, SurvivorPool::Two),
                         [](const ::testing::TestParamInfo<SurvivorPool>& info) {
                             // Gives each instantiation a readable suffix instead of an index.
                             return info.param == SurvivorPool::One ? std::string("SurvivorI")
                                                                    : std::string("SurvivorII");
                         });

TEST(SurvivorWindow, DropsChangeTheRightMembershipAndRecount)
{
    SetupFixture f;
    frmNewSurvivorI w(f.s);
    MembershipLists* m = w.membership;
    const int countBefore = w.lstPlayer->count();

    // Nothing selected: no drop does anything.
    m->general->setCurrentRow(-1);
    EXPECT_FALSE(m->DropOnMembers());

    // Row 3 of the general list is Dee, because that list keeps roster order.
    m->general->setCurrentRow(3);   // Dee
    ASSERT_TRUE(m->DropOnMembers());
    // One drop updates the player's flag, the window's count and the state's count together.
    EXPECT_EQ(f.s.Players[3].SurvivorMember, 1);
    EXPECT_EQ(w.WindowMemberCount(), 4);
    EXPECT_EQ(f.s.SurvivorCount, 4);
    // Dropping an existing member again returns false and adds no second row.
    EXPECT_FALSE(m->DropOnMembers());   // already a member
    EXPECT_EQ(m->members->count(), 4);
    // Not in the Picks tab before the window is opened again.
    EXPECT_EQ(w.lstPlayer->count(), countBefore);

    // The members list is sorted: Dee is not at the place she has in the roster.
    m->members->setCurrentRow(RowOf(m->members, "Dee"));
    ASSERT_TRUE(m->DropOnTrash());
    EXPECT_EQ(f.s.Players[3].SurvivorMember, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.s.Players[i].SurvivorMember, 1) << i;
    EXPECT_EQ(w.WindowMemberCount(), 3);
    EXPECT_EQ(f.s.SurvivorCount, 3);
    // The picks of a removed member stay.
    m->members->setCurrentRow(RowOf(m->members, "Bob"));
    ASSERT_TRUE(m->DropOnTrash());
    // Removing Bob clears only his membership; his week-1 pick, team 6, stays.
    EXPECT_EQ(f.s.Players[1].SurvivorPick[0], 6);

    // After OK, a new window lists only Ann and Cy in the Picks tab.
    w.cmdOK_Click();
    frmNewSurvivorI again(f.s);
    EXPECT_EQ(again.lstPlayer->count(), 2);
}

TEST(SurvivorWindow, MissingPicksUsesTheLossOnlyPassOnRowsOfItsOwn)
{
    SetupFixture f;
    f.s.SurvivorLosses = 1;
    f.s.Schedule.games[1][1].HomeTeam = 9;
    f.s.Schedule.games[1][1].AwayTeam = 10;
    f.s.Schedule.games[1][1].HomeScore = 3;
    f.s.Schedule.games[1][1].AwayScore = 7;
    frmNewSurvivorI w(f.s);
    // A copy of the standings built at load, compared at the end to show the missing-picks passes
    // did not replace them.
    const QVector<SurvivorEntryRecord> atLoad = f.s.SurvivorEntries;
    platform::ClearShownDialogs();
    // Week 2: Bob and Cy have no pick; Bob is out in week 1 already, Cy is
    // put out by this very missed week: neither is listed.
    w.cboMissing->setCurrentIndex(1);
    w.cmdMissing_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Missing Picks: Week 2");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Every Player Has Made a Pick For Week 2");

    // With two losses allowed, Bob's week-1 loss plus his missed week 2 makes two, which puts him
    // out that very week, so he is not listed. Cy picked the winner in week 1, so her missed week
    // is only her first loss, and she is listed.
    f.s.SurvivorLosses = 2;
    platform::ClearShownDialogs();
    w.cmdMissing_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The Following Player(s) Have Not Made Picks For Week 2\r\n\r\nCy\r\n");
    // The style is the bitwise OR of the button set and the icon.
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Exclamation);
    // The standings of the load stay for "Output".
    ASSERT_EQ(f.s.SurvivorEntries.size(), atLoad.size());
    for (int i = 0; i < atLoad.size(); ++i) {
        EXPECT_EQ(f.s.SurvivorEntries[i].PlayerIndex, atLoad[i].PlayerIndex);
        EXPECT_EQ(f.s.SurvivorEntries[i].Results, atLoad[i].Results);
    }
}

TEST(SurvivorWindow, DuplicatePicksBox)
{
    SetupFixture f;
    frmNewSurvivorI w(f.s);
    platform::ClearShownDialogs();
    // At first Ann's picks are 5 and 8, so there are no duplicates.
    w.cmdVerify_Click();
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "No Players Have Made Duplicate Picks.");
    // With team 5 in weeks 1, 5 and 7, the pairs (1,5), (1,7) and (5,7) are equal, and each pair
    // lists Ann once, giving three lines.
    SetupFixture::choose(w.Combo1[4], 5);
    SetupFixture::choose(w.Combo1[6], 5);
    w.cmdVerify_Click();   // stores the week lists first
    EXPECT_EQ(platform::ShownDialogs().last().title, "Check Pool For Duplicate Picks");
    // Three equal pairs among weeks 1, 5 and 7.
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "The Following Player(s) Have Duplicate Picks:\r\n\r\nAnn\r\nAnn\r\nAnn\r\n");
}

TEST(SurvivorWindow, RestartAsksOnlyAfterWeekOne)
{
    SetupFixture f;
    f.s.SurvivorStartWeek = 3;
    frmNewSurvivorI w(f.s);
    platform::ClearShownDialogs();
    // Row 0 is week 1: no question is asked, only an information box, and start week 0 is stored.
    w.cboWeek->setCurrentIndex(0);
    w.cmdRestart_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].style & platform::YesNo, 0);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Survivor Pool Re-Started at Week 1");
    EXPECT_EQ(f.s.SurvivorStartWeek, 0);
    EXPECT_EQ(w.lblStartWeek->text(), "1");

    platform::ClearShownDialogs();
    // The answer is queued before the click because the question box takes its answer from the
    // queue.
    platform::QueueMsgBoxAnswer(platform::Yes);
    // Row 5 is week 6; after Yes, the stored start week is 5 and the label shows "6".
    w.cboWeek->setCurrentIndex(5);
    w.cmdRestart_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Re-Start Survivor Pool at Week 6");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "You only need to use this if option \"Missed Weeks Count As a Loss\" is checked and you are starting "
              "the pool after the season has begun.\r\n\r\nAll picks from Week 1 to Week 5 will be ignored, and only "
              "missing picks starting at week 6 will count as a loss.\r\n\r\nAre you sure you would like to continue?");
    EXPECT_EQ(platform::ShownDialogs()[1].prompt,
              "The Survivior Pool now starts at week 6.\r\n\r\nAll Picks before this week will be ignored in the Pool.");
    EXPECT_EQ(f.s.SurvivorStartWeek, 5);
    EXPECT_EQ(w.lblStartWeek->text(), "6");

    // Survivor II's titles.
    SetupFixture g(SurvivorPool::Two);
    frmNewSurvivorII two(g.s);
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Yes);
    two.cboWeek->setCurrentIndex(5);
    two.cmdRestart_Click();
    // Survivor II's question and its closing box word the pool's name differently.
    EXPECT_EQ(SetupFixture::titles(),
              (QStringList{"Re-Start Survivor II Pool at Week 6", "Re-Start Survivor Pool II at Week 6"}));
    // Saying No changes nothing.
    platform::QueueMsgBoxAnswer(platform::No);
    two.cboWeek->setCurrentIndex(8);
    two.cmdRestart_Click();
    EXPECT_EQ(g.s.Survivor2StartWeek, 5);
}

TEST(SurvivorWindow, EraseAllThenAChosenTeamIsStored)
{
    SetupFixture f;
    {
        frmNewSurvivorI w(f.s);
        platform::ClearShownDialogs();
        platform::QueueMsgBoxAnswer(platform::Yes);
        // Two queued Yes answers cover the questions among the three boxes, which all share one
        // title.
        platform::QueueMsgBoxAnswer(platform::Yes);
        w.cmdErase_Click();
        EXPECT_EQ(SetupFixture::titles(), QStringList(3, "Restart Survivor Pool With Current Pool Members"));
        for (const PlayerRecord& p : f.s.Players)
            EXPECT_EQ(p.SurvivorPick[0], 0);
        // Erasing also resets the shown week lists to the blank entry.
        EXPECT_EQ(w.Combo1[0]->currentData().toInt(), 0);
        // A team chosen after the erase is stored by OK: week 3 gets 20 while week 1 stays
        // cleared.
        SetupFixture::choose(w.Combo1[2], 20);
        w.cmdOK_Click();
    }
    EXPECT_EQ(f.s.Players[0].SurvivorPick[2], 20);
    EXPECT_EQ(f.s.Players[0].SurvivorPick[0], 0);
    // And on file.
    QVector<PlayerRecord> onFile;
    MemberCounts counts;
    // Reads Pool.dat back to show that OK also wrote the erase and the new pick to disk.
    ASSERT_TRUE(ReadPlayerFile(f.folder.path("Pool.dat"), onFile, counts).ok);
    EXPECT_EQ(onFile[0].SurvivorPick[2], 20);
}

TEST(SurvivorWindow, NewPoolResetLeavesNothingToStoreBack)
{
    SetupFixture f(SurvivorPool::Two);
    {
        frmNewSurvivorII w(f.s);
        platform::ClearShownDialogs();
        platform::QueueMsgBoxAnswer(platform::Yes);
        platform::QueueMsgBoxAnswer(platform::Yes);
        w.cmdNew_Click();
        EXPECT_EQ(platform::ShownDialogs().last().prompt, "A new Survivior II Pool can now be created.");
        EXPECT_EQ(SetupFixture::titles(), QStringList(3, "Create New Survivor II Pool"));
        // After the reset, the picks list, the week lists and the member count are all empty.
        EXPECT_EQ(w.lstPlayer->count(), 0);
        EXPECT_EQ(w.Combo1[0]->count(), 0);
        EXPECT_EQ(w.WindowMemberCount(), 0);
        // Survivor II writes the player file only when it closes.
        EXPECT_FALSE(QFile::exists(f.folder.path("Pool.dat")));
        w.cmdOK_Click();
    }
    // Every player loses membership, and every pick is zeroed.
    for (const PlayerRecord& p : f.s.Players) {
        EXPECT_EQ(p.Survivor2Member, 0);
        EXPECT_EQ(p.Survivor2Pick, WeekBytes{});
    }
    EXPECT_EQ(f.s.Survivor2Count, 0);
    EXPECT_EQ(f.s.Survivor2StartWeek, 0);
    EXPECT_TRUE(QFile::exists(f.folder.path("Pool.dat")));
}

TEST(SurvivorWindow, ErasePlayerPicks)
{
    SetupFixture f;
    frmNewSurvivorI w(f.s);
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdErasePlayer_Click();
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    // The box title carries the padded name, while the prompt uses the plain name.
    EXPECT_EQ(platform::ShownDialogs()[0].title, FixedText("Ann", kPlayingNameWidth));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "This option will erase Ann's Survivor picks for the entire season.\r\n\r\nAre you sure you would like "
              "to continue ?");
    // One Yes clears Ann's whole season of picks, resets the shown list, and writes Pool.dat.
    EXPECT_EQ(f.s.Players[0].SurvivorPick, WeekBytes{});
    EXPECT_EQ(w.Combo1[0]->currentData().toInt(), 0);
    EXPECT_TRUE(QFile::exists(f.folder.path("Pool.dat")));
}

TEST(SurvivorWindow, ChoosingAnotherMemberStoresAndSavesOnlyForSurvivorOne)
{
    for (const SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
        SetupFixture f(pool);
        std::unique_ptr<frmNewSurvivor> w;
        if (pool == SurvivorPool::One)
            w = std::make_unique<frmNewSurvivorI>(f.s);
        else
            w = std::make_unique<frmNewSurvivorII>(f.s);
        // Team 30 is chosen for Ann in week 3; moving to Bob's row stores it into Ann's record
        // first.
        SetupFixture::choose(w->Combo1[2], 30);
        w->lstPlayer->setCurrentRow(1);
        EXPECT_EQ(Survivor(pool).Picks(f.s.Players[0])[2], 30);
        EXPECT_EQ(w->ShownMemberIndex(), 1);
        // Bob's own week-1 pick, team 6, is then loaded into the lists.
        EXPECT_EQ(w->Combo1[0]->currentData().toInt(), 6);
        EXPECT_EQ(QFile::exists(f.folder.path("Pool.dat")), pool == SurvivorPool::One);
    }
}

TEST(SurvivorWindow, ClosingWritesTheSectionAndLeavesTheCurrentWeek)
{
    SetupFixture f;
    {
        frmNewSurvivorI w(f.s);
        // setText alone emits neither editingFinished nor textEdited, and setCurrentIndex does not
        // emit activated, so the signals the window listens to are emitted by hand.
        w.txtName->setText("  Last One Standing  ");
        emit w.txtName->editingFinished();
        w.cboGames->setCurrentIndex(3);
        emit w.cboGames->activated(3);
        w.txtprize->setText("$50");
        emit w.txtprize->textEdited("$50");
        w.ckTieGames->click();
        w.show();
        w.close();   // the close box saves as OK does
    }
    // Closing the window does not move the program's current week.
    EXPECT_EQ(f.s.CurrentWeek, 3);
    // The name is stored trimmed of its padding.
    EXPECT_EQ(f.s.SurvivorPoolName, "Last One Standing");
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor", "SurName", "", 50, f.s.IniPath), "Last One Standing");
    // Row 3 of the games list is saved as "4".
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor", "Losses", "", 50, f.s.IniPath), "4");
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor", "TieGames", "", 50, f.s.IniPath), "1");
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor", "Prize", "", 50, f.s.IniPath), "0");
    EXPECT_EQ(f.s.SurvivorCount, 3);
    EXPECT_TRUE(QFile::exists(f.folder.path("Pool.dat")));
}

TEST(SurvivorWindow, ViewPageInBrowser)
{
    SetupFixture f;
    // With the loser pool set, the page writer adds the skull picture.
    f.s.SurvivorLoserPool = 1;
    frmNewSurvivorI w(f.s);
    platform::ClearShownDialogs();
    // The page is written and opened without any box; exactly one shell open is recorded.
    w.cmdWebPage_Click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("Webpages/survivor.htm"));
    // The page writer's pictures: the skull.
    EXPECT_TRUE(SurvivorPoolState::read(f.webFile("survivor.htm")).contains(R"(<TD><img src="sm-skull.jpg"></TD>)"));

    // Without members: the error and no page.
    platform::ClearShellOpens();
    // Two Yes answers let the new-pool reset empty the members, after which the page is refused
    // with an error and nothing is opened.
    platform::QueueMsgBoxAnswer(platform::Yes);
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdNew_Click();
    platform::ClearShownDialogs();
    w.cmdWebPage_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need at least one player in the Survivor Pool to create a Webpage");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Empty Survivor Pool");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

// The page viewed from the window shows the prize typed in it, and the typed
// prize is what the window saves, for both pools.
TEST(SurvivorWindow, ViewPageKeepsTheTypedPrize)
{
    for (SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
        SCOPED_TRACE(pool == SurvivorPool::One ? "survivor I" : "survivor II");
        SetupFixture f(pool);
        const SurvivorInstance& inst = Survivor(pool);
        // The ini prize is set to "0" first, so a "50" on the page can only come from the typed
        // box.
        platform::WritePrivateProfileString(inst.section, inst.Key("Prize"), "0", f.s.IniPath);
        std::unique_ptr<frmNewSurvivor> w;
        if (pool == SurvivorPool::One)
            w = std::make_unique<frmNewSurvivorI>(f.s);
        else
            w = std::make_unique<frmNewSurvivorII>(f.s);
        // setText does not emit textEdited, so the signal is emitted to make the window take the
        // typed prize.
        w->txtprize->setText("50");
        emit w->txtprize->textEdited("50");
        w->cmdWebPage_Click();

        // Each pool writes its own page name, taken from its instance.
        const QByteArray page = SurvivorPoolState::read(f.webFile(inst.pageName));
        EXPECT_TRUE(page.contains("Prize $$")) << page.toStdString();
        EXPECT_TRUE(page.contains(">50</FONT></TD>"));
        EXPECT_EQ(inst.Options(f.s).Prize, "50");
        EXPECT_EQ(w->txtprize->text(), "50");

        // Closing through the close box saves the typed prize to the pool's ini key.
        w->show();
        w->close();
        EXPECT_EQ(platform::GetPrivateProfileString(inst.section, inst.Key("Prize"), "", 50, f.s.IniPath), "50");
    }
}

TEST(SurvivorWindow, OutputToThePageOrThePrinter)
{
    SetupFixture f;
    f.s.SurvivorLoserPool = 1;
    frmNewSurvivorI w(f.s);

    // OK at once: the web page with this window's hand picture and the offer.
    platform::ClearShownDialogs();
    // An OK with no copies means the web page is written; the queued No answers the box offered
    // afterwards.
    QueueCopiesAnswer(CopiesAnswer::OkAtOnce());
    platform::QueueMsgBoxAnswer(platform::No);
    w.cmdPrint_Click();
    EXPECT_TRUE(w.Copies.webPage);
    // The loser pool uses this window's hand picture on the page.
    EXPECT_TRUE(SurvivorPoolState::read(f.webFile("survivor.htm")).contains("losersurvivorhand.gif"));
    EXPECT_EQ(platform::ShownDialogs().last().title, "Survivor Pool Web Page");

    // The printer: two copies on a recording.
    auto record = std::make_shared<platform::PrintRecording>();
    // Printing is routed to a recording, and the maker is reset right after so later prints are
    // not affected.
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    QueueCopiesAnswer(CopiesAnswer::ToPrinter(2));
    w.cmdPrint_Click();
    platform::SetPrinterPrintoutMaker({});
    // Two copies print as one document, each with its own title.
    EXPECT_EQ(record->documents, 1);
    EXPECT_EQ(record->Texts().count("The Survivor Pool"), 2);

    // Cancel: nothing.
    QueueCopiesAnswer(CopiesAnswer::Cancel());
    platform::ClearShownDialogs();
    w.cmdPrint_Click();
    EXPECT_EQ(w.Copies.copies, 0);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

// No printer on the machine: the standings become a whole PDF file in "PDF"
// named after the pool (its name made safe as a file name), the window names
// it, and the next print makes another file.
TEST(SurvivorWindow, WithNoPrinterTheStandingsBecomeANewPdfEachPrint)
{
    SetupFixture f;
    NoPrinter noPrinter;
    // The PDF folder must exist before the fallback can write into it.
    QDir(f.folder.path("")).mkdir("PDF");
    // The slash is not allowed in a file name, so the file is named Office_Survivor.
    Survivor(SurvivorPool::One).Options(f.s).PoolName = "Office/Survivor";
    frmNewSurvivorI w(f.s);
    // The second print finds the first file in place and adds " (2)" instead of overwriting it.
    for (const QString name : {"Office_Survivor.pdf", "Office_Survivor (2).pdf"}) {
        platform::ClearShownDialogs();
        QueueCopiesAnswer(CopiesAnswer::ToPrinter(2));
        w.cmdPrint_Click();
        const QString path = f.folder.path("PDF/" + name);
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << name.toStdString();
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Printout Saved As PDF");
        EXPECT_EQ(platform::ShownDialogs()[0].prompt,
                  "The printout was saved as a PDF file:\r\n" + QDir::toNativeSeparators(path));
        const QByteArray bytes = FileBytes(path);
        EXPECT_TRUE(IsWholePdf(bytes)) << name.toStdString();
        EXPECT_EQ(PdfPageCount(bytes), 2) << name.toStdString();   // two copies, a page each
    }
    // Both files remain in the folder after the two prints.
    EXPECT_EQ(NoPrinter::PdfFolderEntries(), QStringList({"Office_Survivor (2).pdf", "Office_Survivor.pdf"}));
}

} // namespace

} // namespace survivor_window_test_unit
