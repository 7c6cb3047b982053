// The margin pool's setup and picks windows, driven through their controls
// and the membership drop handlers, with every box answered ahead of time.
#include "MarginFixture.h"
#include "core/QStringPrinter.h"
#include "platform/PrivateProfile.h"
#include "pool/frmPWeekly.h"
#include "sidepools/common/MembershipLists.h"
#include "sidepools/margin/frmMargin.h"
#include "sidepools/margin/frmMarginOptions.h"
#include "support/TestProgramFolder.h"
#include "support/Typing.h"
#include "support/TypingClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace margin_windows_test_unit {

namespace {

// Ann and Bob in the margin pool, Cy not, Dee in the side pools only.
class MarginWindows : public ::testing::Test {
protected:
    // Each test gets its own program folder, so Pool.dat and the ini written by one test are not
    // seen by another.
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        folder.prepare(s);
        LoadTeamLocations(s.IniPath, s);
        s.MarginPoolName = "No Margin For Error";
        MarginFixture f;
        // Ann and Bob use the default membership, which later checks read as 1. Cy gets 0 and Dee
        // gets 2. There is no schedule, since these windows do not score.
        f.member("Ann");
        f.member("Bob");
        f.member("Cy", 0);
        f.member("Dee", 2);
        s.Players = f.players;
        s.PlayerCount = qint16(s.Players.size());
        RecountMembers(s);
    }

    QString ini(const char* key) const
    {
        // "(none)" is returned for an absent key, so an unwritten key can be told apart from an
        // empty value. Values are read up to the 40-character buffer.
        return platform::GetPrivateProfileString("Margin", key, "(none)", 40, s.IniPath);
    }
    static int rowOf(const QListWidget* list, const QString& name)
    {
        // Names are stored padded to a fixed width, so they are trimmed before comparing. A name
        // not in the list gives -1, and setCurrentRow(-1) selects nothing.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == name)
                return i;
        return -1;
    }
    // Selects by team code held in item data, not by list position. An unknown code makes findData
    // return -1 and clears the choice.
    static void choose(QComboBox* list, int team) { list->setCurrentIndex(list->findData(team)); }
    // The roster as saved in "Pool.dat".
    QVector<PlayerRecord> saved() const
    {
        QVector<PlayerRecord> players;
        MemberCounts counts;
        // Reads the roster that OK or close wrote. Resizing to the stored PlayerCount drops any
        // record slots beyond the saved players.
        EXPECT_TRUE(ReadPlayerFile(folder.path("Pool.dat"), players, counts).ok);
        players.resize(counts.PlayerCount);
        return players;
    }
};

TEST_F(MarginWindows, SetupOpensWithTheSettingsOverrideAndPrize)
{
    // The start week is kept 0-based, so 3 shows as "4" both in the label and in the week list's
    // current entry.
    s.MarginStartWeek = 3;
    s.MarginActive = false;
    s.MarginNoDups = 1;
    platform::WritePrivateProfileString("Margin", "Override", "7", s.IniPath);
    platform::WritePrivateProfileString("Margin", "Prize", "012.50", s.IniPath);
    frmMarginOptions w(s);
    EXPECT_EQ(w.windowTitle(), "Margin Pool Setup");
    EXPECT_EQ(w.lblStWeek->text(), "4");
    EXPECT_EQ(w.cboWeek->count(), 17);
    EXPECT_EQ(w.cboWeek->currentText(), "4");
    EXPECT_EQ(w.txtName->text(), "No Margin For Error");
    EXPECT_TRUE(w.ckDuplicate->isChecked());
    // The popup box stays hidden while the pool is not active. ControlsActOnTheSettingsAtOnce
    // shows that it appears once the pool is activated.
    EXPECT_TRUE(w.ckPopup->isHidden());
    EXPECT_TRUE(w.ckmanageramount->isChecked());
    EXPECT_FALSE(w.txtoveride->isHidden());
    EXPECT_EQ(w.txtoveride->text(), "7");
    // "012.50" is shown normalized as "12.5". A non-zero Override checks the manager-amount box
    // and shows its text box.
    EXPECT_EQ(w.txtprize->text(), "12.5");
    EXPECT_EQ(w.findChild<QListWidget*>("lstGeneralPool")->count(), 4);
    // Dee's membership value 2 counts as membership here, unlike Cy's 0.
    EXPECT_EQ(w.MemberCount(), 3);   // Ann, Bob and Dee

    // Without an override the box stays hidden, holding "0".
    platform::WritePrivateProfileString("Margin", "Override", "0", s.IniPath);
    frmMarginOptions plain(s);
    EXPECT_FALSE(plain.ckmanageramount->isChecked());
    EXPECT_TRUE(plain.txtoveride->isHidden());
    EXPECT_EQ(plain.txtoveride->text(), "0");
}

TEST_F(MarginWindows, ControlsActOnTheSettingsAtOnce)
{
    frmMarginOptions w(s);
    w.txtName->setText("  Big Margins  ");
    // setText does not emit editingFinished, so the signal is emitted by hand. The name is stored
    // trimmed.
    emit w.txtName->editingFinished();
    EXPECT_EQ(s.MarginPoolName, "Big Margins");
    w.ckActivate->click();
    EXPECT_TRUE(s.MarginActive);
    EXPECT_FALSE(w.ckPopup->isHidden());
    w.ckLine->click();
    EXPECT_EQ(s.MarginUseLines, 1);
    w.txtprize->setText("25.00");
    // The prize is taken on every text change: "25.00" is stored as "25", and text that is not a
    // number is stored as "0".
    EXPECT_EQ(s.MarginPrize, "25");
    w.txtprize->setText("a lot");
    EXPECT_EQ(s.MarginPrize, "0");
}

TEST_F(MarginWindows, DropsChangeOnlyTheDroppedPlayerAndRecount)
{
    frmMarginOptions w(s);
    MembershipLists* m = w.membership;
    const qint16 regular = s.RegularPoolCount;   // Ann, Bob, Cy

    // Ann is already a member: dropping her again changes nothing.
    m->general->setCurrentRow(0);
    // Dropping a player who is already a member returns false and leaves the count unchanged.
    EXPECT_FALSE(m->DropOnMembers());
    EXPECT_EQ(w.MemberCount(), 3);

    // Cy in, then the same entry out again: only Cy's membership goes.
    m->general->setCurrentRow(2);
    // Row 2 of the general list is Cy. The drop sets only his flag to 1 and raises MarginCount
    // from 3 to 4.
    ASSERT_TRUE(m->DropOnMembers());
    EXPECT_EQ(s.Players[2].MarginMember, 1);
    EXPECT_EQ(s.MarginCount, 4);
    m->members->setCurrentRow(rowOf(m->members, "Cy"));
    ASSERT_TRUE(m->DropOnTrash());
    EXPECT_EQ(s.Players[2].MarginMember, 0);
    EXPECT_EQ(s.Players[0].MarginMember, 1);
    EXPECT_EQ(s.Players[1].MarginMember, 1);
    EXPECT_EQ(s.Players[3].MarginMember, 2);

    // Dee played the side pools only; out of the margin pool she counts in
    // the regular pool at once, before the window closes.
    m->members->setCurrentRow(rowOf(m->members, "Dee"));
    // Dee leaves the margin pool and moves into the regular pool count at once, raising it by one
    // without waiting for the window to close.
    ASSERT_TRUE(m->DropOnTrash());
    EXPECT_EQ(s.RegularPoolCount, regular + 1);
    EXPECT_EQ(s.MarginCount, 2);

    // OK saves the roster, and Pool.dat then shows both Cy and Dee at membership 0.
    w.cmdOK->click();
    EXPECT_EQ(s.MarginCount, 2);
    const QVector<PlayerRecord> onDisk = saved();
    ASSERT_EQ(onDisk.size(), 4);
    EXPECT_EQ(onDisk[3].MarginMember, 0);
    EXPECT_EQ(onDisk[2].MarginMember, 0);
}

TEST_F(MarginWindows, ClosingWritesTheSectionInOrderAndTheBoxesAsTyped)
{
    platform::WritePrivateProfileString("Margin", "Override", "5", s.IniPath);
    {
        frmMarginOptions w(s);
        ASSERT_TRUE(w.ckmanageramount->isChecked());
        // Clearing the box keeps the override text box visible and sets it to "0", so "0" is what
        // the close writes.
        w.ckmanageramount->click();   // cleared: the box says 0, and stays in view
        EXPECT_EQ(w.txtoveride->text(), "0");
        EXPECT_FALSE(w.txtoveride->isHidden());
        w.txtprize->setText("ten bucks");
        // Closing a shown window runs the same save of the section as OK.
        w.show();
        w.close();
    }
    EXPECT_EQ(ini("Override"), "0");
    EXPECT_EQ(ini("Prize"), "ten bucks");
    // The ini keeps "ten bucks" as typed, but ReadMarginPrize turns text that is not a number into
    // "0".
    EXPECT_EQ(ReadMarginPrize(s.IniPath), "0");   // so the page shows no prize
    EXPECT_EQ(ReadMarginOverride(s.IniPath), 0);

    QFile file(s.IniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    int last = -1;
    for (const char* key : {"MarginName=", "UsePopup=", "NoDups=", "MissedWeeks=", "Activate=", "UseLines=",
                            "TieBreak=", "Erase=", "Prize="}) {
        // Each key must sit after the one before it. A missing key gives -1 and fails against the
        // previous position.
        const int at = text.indexOf(QLatin1String(key));
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(MarginWindows, RestartAtWeekOneAsksNothingAndLaterWeeksAsk)
{
    s.MarginStartWeek = 6;
    {
        frmMarginOptions w(s);
        // Index 0 is week 1. Restarting there asks no question and shows one OK-only box; the "&
        // 7" keeps only the button bits of the style.
        w.cboWeek->setCurrentIndex(0);
        platform::ClearShownDialogs();
        w.cmdRestart->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].style & 7, platform::OKOnly);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Margin Pool Re-Started at Week 1");
        EXPECT_EQ(s.MarginStartWeek, 0);
        EXPECT_EQ(w.lblStWeek->text(), "1");

        // Index 4 is week 5. Answering No leaves the start week at 0.
        w.cboWeek->setCurrentIndex(4);
        platform::QueueMsgBoxAnswer(platform::No);
        w.cmdRestart->click();
        EXPECT_EQ(s.MarginStartWeek, 0);

        platform::ClearShownDialogs();
        platform::QueueMsgBoxAnswer(platform::Yes);
        w.cmdRestart->click();
        // Answering Yes shows two boxes, the question and then its result. The label moves to 5.
        ASSERT_EQ(platform::ShownDialogs().size(), 2);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Re-Start Margin Pool at Week 5");
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
            "All picks from Week 1 to Week 4 will be ignored, and only missing picks starting at week 5 will count as a loss."));
        EXPECT_EQ(w.lblStWeek->text(), "5");
        w.cmdOK->click();
    }
    // After OK, Erase holds 4, the 0-based start week of week 5.
    EXPECT_EQ(ini("Erase"), "4");
}

TEST_F(MarginWindows, EraseAllClearsEveryPlayerAndThePostSeason)
{
    s.MarginStartWeek = 3;
    for (PlayerRecord& p : s.Players) {
        // Every slot holds 9, so any slot left uncleared is visible in the loop below.
        p.MarginPick.fill(9);
    }
    frmMarginOptions w(s);
    // Erasing all asks two questions. A No to the second leaves every pick in place.
    platform::QueueMsgBoxAnswer(platform::Yes);
    platform::QueueMsgBoxAnswer(platform::No);
    w.cmdErase->click();
    EXPECT_EQ(s.Players[2].MarginPick[0], 9);   // the second question said no

    platform::QueueMsgBoxAnswer(platform::Yes);
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdErase->click();
    for (const PlayerRecord& p : s.Players) {
        // All 21 slots are cleared, including the post-season slots. Memberships are kept, and the
        // start week returns to week 1.
        for (int slot = 0; slot < 21; ++slot)
            EXPECT_EQ(p.MarginPick[slot], 0) << p.PlayingName.trimmed().toStdString() << " slot " << slot;
    }
    EXPECT_EQ(s.Players[2].MarginMember, 0);   // memberships stay as they were
    EXPECT_EQ(s.Players[0].MarginMember, 1);
    EXPECT_EQ(s.MarginStartWeek, 0);
    EXPECT_EQ(w.lblStWeek->text(), "1");
}

TEST_F(MarginWindows, NewPoolEmptiesTheMembership)
{
    // Slot 20 is a post-season slot. It is cleared by New along with every membership.
    s.Players[0].MarginPick[20] = 4;
    frmMarginOptions w(s);
    platform::QueueMsgBoxAnswer(platform::Yes);
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdNew->click();
    for (const PlayerRecord& p : s.Players)
        EXPECT_EQ(p.MarginMember, 0);
    EXPECT_EQ(s.Players[0].MarginPick[20], 0);
    EXPECT_EQ(w.membership->members->count(), 0);
    EXPECT_EQ(s.MarginCount, 0);
    // With the margin pool emptied, all four players count in the regular pool.
    EXPECT_EQ(s.RegularPoolCount, 4);
    w.cmdOK->click();
    EXPECT_EQ(s.MarginCount, 0);
}

TEST_F(MarginWindows, WeeklyStandingsCountTheMembersWithoutARestart)
{
    {
        frmMarginOptions w(s);
        MembershipLists* m = w.membership;
        // Cy is added, then Dee and Bob are removed, leaving Ann and Cy: 2 members.
        m->general->setCurrentRow(2);   // Cy in
        ASSERT_TRUE(m->DropOnMembers());
        m->members->setCurrentRow(rowOf(m->members, "Dee"));   // side pools only: out
        ASSERT_TRUE(m->DropOnTrash());
        m->members->setCurrentRow(rowOf(m->members, "Bob"));
        ASSERT_TRUE(m->DropOnTrash());
        w.cmdOK->click();
    }
    EXPECT_EQ(s.MarginCount, 2);
    frmPWeekly weekly(s);
    // The weekly window built after OK shows 4, read from the counts that the drops updated.
    EXPECT_EQ(weekly.lblPoolNum->text(), "4");
}

// ---------------------------------------------------------------------------
// Picks window

TEST_F(MarginWindows, PicksShowByCodeWhateverTheListOrder)
{
    s.Players[1].MarginPick[3] = 12;
    s.Players[1].MarginPick[16] = 34;
    // Slot 17 is week 18. The window neither shows it nor overwrites it when saving.
    s.Players[1].MarginPick[17] = 5;   // week 18 is not the window's
    frmMargin w(s);
    EXPECT_EQ(w.windowTitle(), "Margin Pool Selections");
    // Only members are listed (Ann, Bob, Dee), each item holding its roster index, so Dee's item
    // holds 3.
    ASSERT_EQ(w.lstPlayer->count(), 3);   // Ann, Bob, Dee in roster order
    EXPECT_EQ(w.lstPlayer->itemText(2).trimmed(), "Dee");
    EXPECT_EQ(w.lstPlayer->itemData(2).toInt(), 3);
    // There are 35 entries: a blank entry with code 0 followed by the teams, so code 12 is found
    // by data rather than by position.
    ASSERT_EQ(w.Combo1[0]->count(), 35);
    EXPECT_EQ(w.Combo1[0]->itemData(0).toInt(), 0);
    EXPECT_EQ(w.Combo1[0]->itemText(1), "Arizona");

    w.lstPlayer->setCurrentIndex(1);
    EXPECT_EQ(w.CurrentMember(), 1);
    EXPECT_EQ(w.Combo1[3]->currentText(), "Tennessee");
    EXPECT_EQ(w.Combo1[3]->currentData().toInt(), 12);
    // Code 34 in slot 16, week 17, shows as "Under".
    EXPECT_EQ(w.Combo1[16]->currentText(), "Under");
    EXPECT_EQ(w.Combo1[4]->currentData().toInt(), 0);

    // Switching back stores what the lists show.
    choose(w.Combo1[0], 7);
    w.lstPlayer->setCurrentIndex(0);
    EXPECT_EQ(s.Players[1].MarginPick[0], 7);
    EXPECT_EQ(s.Players[1].MarginPick[17], 5);
}

TEST_F(MarginWindows, TeamAlreadyUsedWarnsOnlyAgainstEarlierWeeks)
{
    frmMargin w(s);
    platform::ClearShownDialogs();
    // Team 20 in week 2 is the first use of that team and gives no warning.
    choose(w.Combo1[1], 20);   // week 2
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Week 9 repeats week 2's team, so it warns. The choice is kept all the same.
    choose(w.Combo1[8], 20);   // week 9: warns, and the choice stays
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "This team has already been used !");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Invalid Team");
    EXPECT_EQ(w.Combo1[8]->currentData().toInt(), 20);

    platform::ClearShownDialogs();
    choose(w.Combo1[1], 0);
    // Week 2 takes the team again while only the later week 9 holds it, which does not warn.
    // Choosing the blank entry never warns.
    choose(w.Combo1[1], 20);   // week 2 again while week 9 holds it
    choose(w.Combo1[8], 0);    // the blank entry
    choose(w.Combo1[9], 0);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

// A team typed into a week's closed list, as people type it, is one choice:
// the check of teams already used sees the team typed, not each letter on
// the way.
TEST_F(MarginWindows, ATypedPickIsCheckedWhenTypedWhole)
{
    s.Players[0].MarginPick[0] = 5;   // Ann: Carolina in week 1
    s.Players[0].MarginPick[1] = 8;   // and Dallas in week 2
    frmMargin w(s);
    platform::ClearShownDialogs();
    const auto type = [](QComboBox* list, const QString& name) {
        ASSERT_TRUE(FocusForTyping(list));
        TypeIntoFocus(name, TypingPace);
        TypingPause();
    };
    // The typed "C" would pass through Carolina, already used in week 1, and "D" through Dallas in
    // week 2. Neither passing match may raise the warning.
    type(w.Combo1[2], QStringLiteral("Chicago"));   // "C" passes Carolina
    type(w.Combo1[3], QStringLiteral("Denver"));    // "D" passes Dallas
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(w.Combo1[2]->currentData().toInt(), 6);
    EXPECT_EQ(w.Combo1[3]->currentData().toInt(), 9);
    // Carolina typed whole is a real repeat of week 1, so it warns once and the pick is kept. The
    // saved picks become 5, 8, 6, 9, 5.
    type(w.Combo1[4], QStringLiteral("Carolina"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "This team has already been used !");
    w.cmdOK->click();
    const WeekBytes& picks = saved()[0].MarginPick;
    EXPECT_EQ(std::vector<int>(picks.begin(), picks.begin() + 5), (std::vector<int>{5, 8, 6, 9, 5}));
}

TEST_F(MarginWindows, DuplicateCheckListsOneNamePerPairFromTheStartWeek)
{
    struct Case {
        const char* name;
        int startWeek;
        std::vector<std::pair<int, int>> picks;   // user week, team
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"three weeks give three pairs", 0, {{1, 6}, {5, 6}, {9, 6}}, {"Ann", "Ann", "Ann"}},
        {"weeks before the start week are left out", 3, {{1, 6}, {5, 6}, {9, 6}}, {"Ann"}},
        {"week 17 counts, week 18 never", 0, {{2, 6}, {17, 6}, {18, 6}}, {"Ann"}},
        {"no pick is no duplicate", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Players[0].MarginPick.fill(0);
        for (auto [week, team] : c.picks)
            s.Players[0].MarginPick[week - 1] = quint8(team);
        EXPECT_EQ(MarginDuplicatePickNames(s.Players, s.PlayerCount, c.startWeek), c.expected);
    }

    // A non-member's duplicate is no one's business.
    s.Players[0].MarginPick.fill(0);
    // Cy, who is not a member, picks team 3 twice. His picks are ignored and no name is returned.
    s.Players[2].MarginPick[0] = s.Players[2].MarginPick[1] = 3;
    EXPECT_TRUE(MarginDuplicatePickNames(s.Players, s.PlayerCount, 0).isEmpty());
}

TEST_F(MarginWindows, ChecksSeeWhatIsOnScreen)
{
    s.MarginStartWeek = 2;
    s.Players[0].MarginPick[2] = 4;
    s.Players[3].MarginPick[2] = 4;
    frmMargin w(s);
    // Start week 2 lists weeks 3..17, which is 15 entries. Each entry holds its 0-based week as
    // data.
    ASSERT_EQ(w.cboMissing->count(), 15);
    EXPECT_EQ(w.cboMissing->itemText(0), "3");
    EXPECT_EQ(w.cboMissing->itemData(0).toInt(), 2);

    // Bob has no pick for week 3 yet; Ann's duplicate is only on screen.
    choose(w.Combo1[3], 4);
    platform::ClearShownDialogs();
    w.cmdVerify->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Check Pool For Duplicate Picks");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The Following Player(s) Have Duplicate Picks:\r\n\r\nAnn\r\n");

    w.cmdMissing->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "Missing Picks: Week 3");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "The Following Player(s) Have Not Made Picks For Week 3\r\n\r\nBob\r\n");

    w.lstPlayer->setCurrentIndex(1);
    // Bob's week-3 pick is made on screen just before the check, and the check counts it, so every
    // player has picked for week 3.
    choose(w.Combo1[2], 9);   // changed just before the check
    w.cmdMissing->click();
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "Every Player Has Made a Pick For Week 3");
    // The 0x70 mask keeps the icon bits of the style, here the information icon.
    EXPECT_EQ(platform::ShownDialogs().last().style & 0x70, platform::Information);
}

TEST_F(MarginWindows, ErasePlayerAndCloseSave)
{
    s.Players[1].MarginPick[0] = 3;
    s.Players[1].MarginPick[16] = 8;
    s.Players[1].MarginPick[18] = 8;
    {
        frmMargin w(s);
        w.lstPlayer->setCurrentIndex(1);
        platform::ClearShownDialogs();
        // Answering No to the erase question leaves Bob's week-1 pick of 3 in place.
        platform::QueueMsgBoxAnswer(platform::No);
        w.cmdErase->click();
        EXPECT_EQ(platform::ShownDialogs()[0].title.trimmed(), "Bob");
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
            "This option will erase Bob's Margin picks for the entire season."));
        EXPECT_EQ(w.Combo1[0]->currentData().toInt(), 3);

        platform::QueueMsgBoxAnswer(platform::Yes);
        // Answering Yes clears every shown week. A later choice for week 6 is still saved on
        // close.
        w.cmdErase->click();
        EXPECT_EQ(w.Combo1[0]->currentData().toInt(), 0);
        EXPECT_EQ(w.Combo1[16]->currentData().toInt(), 0);
        choose(w.Combo1[5], 11);
        w.show();
        w.close();
    }
    const QVector<PlayerRecord> onDisk = saved();
    ASSERT_EQ(onDisk.size(), 4);
    EXPECT_EQ(onDisk[1].MarginPick[0], 0);
    EXPECT_EQ(onDisk[1].MarginPick[5], 11);
    // Slot 18 is a post-season slot. The window leaves it alone, and the save does not change the
    // current week.
    EXPECT_EQ(onDisk[1].MarginPick[18], 8);   // the post-season is not the window's
    EXPECT_EQ(s.CurrentWeek, AppState().CurrentWeek);
}

} // namespace

} // namespace margin_windows_test_unit
