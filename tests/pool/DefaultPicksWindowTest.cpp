/*
 * Tests frmDDefaultPicks, the window that lists members who have not picked for a week and fills
 * in default picks, tiebreakers and confidence points for them. The fixture saves a four-member
 * roster to the pool file, with week 3 as current and 14 games in it. Each test opens the window
 * on that shared state, calls its button handlers directly and reads results both from
 * state->Players and from the records written back to the pool file. Dialogs are captured by
 * platform::ShownDialogs and cleared between actions so each press can be checked to show one
 * message.
 */
#include "RosterTestSupport.h"
#include "pool/frmDDefaultPicks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

#include <functional>

namespace default_picks_window_test_unit {

using namespace roster_test;

namespace {

// Returns the texts of the named QListWidget child in order, or an empty list when no child has
// that object name.
QStringList items(const frmDDefaultPicks& w, const char* list)
{
    QStringList out;
    const auto* l = w.findChild<QListWidget*>(QLatin1String(list));
    for (int i = 0; l && i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

class DefaultPicksWindow : public PoolFolderTest {
protected:
    void SetUp() override
    {
        PoolFolderTest::SetUp();
        // Week n lives at index n - 1, so SetWeek(2, ...) and the Picks[2] checks below both mean
        // the current week 3.
        state->CurrentWeek = 3;
        SetWeek(2, Games(14));
        PlayerRecord picked = MemberWithPicks("Same", 1);
        // Same name in other letter case, so a lookup by name could reach the member who did pick;
        // the window has to act on list positions instead.
        PlayerRecord twin = Member("SAME", 2);              // same name, no picks
        PlayerRecord survivorOnly = Member("Sue", 3);
        // A value of 2 keeps Sue off the regular list and puts her only on the survivor list.
        survivorOnly.SurvivorMember = 2;
        PlayerRecord high5 = Member("Hank", 4);
        high5.High5Member = 1;
        high5.MarginMember = 1;
        high5.OverUnderPicks[2].fill('O');                  // letters alone are no picks
        SetRoster({picked, twin, survivorOnly, high5});
        // Saved so the pool file starts equal to the roster and each write by the window can be
        // compared record by record.
        SaveRoster();
    }
};

} // namespace

TEST_F(DefaultPicksWindow, ListsTheMembersWithoutPicksOfTheWeek)
{
    frmDDefaultPicks w(*state);
    EXPECT_EQ(w.windowTitle(), "Players Who Haven't Submitted");
    EXPECT_EQ(w.Week(), 3);
    EXPECT_EQ(w.findChild<QComboBox*>("cboWeek")->currentText(), "3");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtMP")->text(), "0");
    // Hank counts as missing because over/under letters are no side picks; Targets holds roster
    // indices 1 and 3, the two regular members listed.
    EXPECT_EQ(items(w, "lstRegularMissing"), QStringList({"SAME", "Hank"}));
    EXPECT_EQ(items(w, "lstSurvivorMissing"), QStringList({"Sue"}));
    EXPECT_EQ(items(w, "lstMarginMissing"), QStringList({"Hank"}));
    EXPECT_EQ(items(w, "lstHigh5Missing"), QStringList({"Hank"}));
    EXPECT_EQ(w.Targets(), QVector<int>({1, 3}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Over/under and confidence controls are off by default.
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdOver")->isHidden());
    EXPECT_TRUE(w.findChild<QGroupBox*>("frConfidence")->isHidden());

    // The window keeps a week of its own.
    w.findChild<QComboBox*>("cboWeek")->setCurrentIndex(0);
    // Combo index 0 is week 1; changing it does not touch the shared CurrentWeek.
    EXPECT_EQ(w.Week(), 1);
    EXPECT_EQ(state->CurrentWeek, 3);
}

TEST_F(DefaultPicksWindow, EveryonePickedIsAnnouncedAtOnce)
{
    // With every member picked, the constructor itself shows the one announcement.
    SetRoster({MemberWithPicks("Ann", 1), MemberWithPicks("Bob", 2)});
    frmDDefaultPicks w(*state);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "All Players Have Made Picks For This Week.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Pool Reminder");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
    EXPECT_TRUE(items(w, "lstRegularMissing").isEmpty());
}

TEST_F(DefaultPicksWindow, AwayReachesTheListedMemberAndNotItsNamesake)
{
    const PlayerRecord picked = state->Players[0];
    frmDDefaultPicks w(*state);
    // The text 47 becomes each targeted member's Monday tiebreaker for the week.
    w.findChild<QLineEdit*>("txtMP")->setText("47");
    w.cmdAway_Click();

    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Regular Pool Players Who Didn't Submit Have Been Set To Away For This Week.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Pool Reminder");
    const QVector<PlayerRecord> file = PoolFileRecords();
    // The file matches memory, and member 0, named like member 1, is left exactly as before.
    EXPECT_EQ(file, state->Players);
    EXPECT_EQ(file[0], picked);
    for (int m : {1, 3}) {
        for (int g = 0; g < 14; ++g)
            EXPECT_EQ(file[m].Picks[2][g], state->Game(2, g).AwayTeam);
        EXPECT_EQ(file[m].Tiebreaker[2], 47);
    }
    // Sue is not in the regular pool, so Away gives her no picks.
    EXPECT_EQ(file[2].Picks[2][0], 0);   // survivor only

    // Still listed until the week is searched again.
    EXPECT_EQ(items(w, "lstRegularMissing"), QStringList({"SAME", "Hank"}));
    platform::ClearShownDialogs();
    // Only a new search rebuilds the lists; Sue stays listed because Away set no survivor pick,
    // and this search shows no announcement.
    w.SearchWeek(3);
    EXPECT_TRUE(items(w, "lstRegularMissing").isEmpty());
    EXPECT_EQ(items(w, "lstSurvivorMissing"), QStringList({"Sue"}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(DefaultPicksWindow, EachActionSavesAndSaysWhatItDid)
{
    // Confidence points on, and an OverUnder setting of exactly playing, reveal the controls that
    // are hidden by default.
    state->UsingConfidencePoints = true;
    platform::WritePrivateProfileString("Options", "OverUnder", "playing", state->IniPath);
    frmDDefaultPicks w(*state);
    EXPECT_FALSE(w.findChild<QPushButton*>("cmdOver")->isHidden());
    EXPECT_FALSE(w.findChild<QGroupBox*>("frConfidence")->isHidden());
    // A fixed seed makes the random picks repeatable from run to run.
    QRandomGenerator rng(3);
    w.SetRandomGenerator(&rng);

    struct Case {
        std::function<void()> press;
        const char* message;
        std::function<bool(const PlayerRecord&)> done;
    };
    // Game 0 has no favourite, so Underdogs and Favourites both give its home team; game 1's
    // favourite is the home side.
    const GameRecord& g0 = state->Game(2, 0);   // neither side favoured
    const GameRecord& g1 = state->Game(2, 1);   // home favoured
    // The cases run in order on the same window, each overwriting the last; Random is checked set
    // at slot 5 and empty at slot 15, past the 14 games, while Over reaches slot 15, and
    // confidence points run 3 to 16 over the 14 games, up or down.
    const Case cases[] = {
        {[&] { w.cmdHome_Click(); }, "Regular Pool Players Who Didn't Submit Have Been Set To Home For This Week.",
         [&](const PlayerRecord& p) { return p.Picks[2][1] == g1.HomeTeam; }},
        {[&] { w.cmdUnd_Click(); }, "Regular Pool Players Who Didn't Submit Have Been Set To Underdogs For This Week.",
         [&](const PlayerRecord& p) { return p.Picks[2][1] == g1.AwayTeam && p.Picks[2][0] == g0.HomeTeam; }},
        {[&] { w.cmdFav_Click(); }, "Regular Pool Players Who Didn't Submitt Have Been Set To Favourites For This Week.",
         [&](const PlayerRecord& p) { return p.Picks[2][1] == g1.HomeTeam && p.Picks[2][0] == g0.HomeTeam; }},
        {[&] { w.cmdRandomGms_Click(); }, "Regular Pool Players Who Didn't Submit Have Random Picks This Week.",
         [&](const PlayerRecord& p) { return p.Picks[2][5] != 0 && p.Picks[2][15] == 0; }},
        {[&] { w.cmdOver_Click(); }, "Regular Pool Players Who Didn't Submit Have Been Set To Over For This Week.",
         [&](const PlayerRecord& p) { return p.OverUnderPicks[2][15] == 'O'; }},
        {[&] { w.cmdUnder_Click(); }, "Regular Pool Players Who Didn't Submit Have Been Set To Under For This Week.",
         [&](const PlayerRecord& p) { return p.OverUnderPicks[2][0] == 'U'; }},
        {[&] { w.cmdCAscend_Click(); }, "Regular Pool Players Points Set to Ascend For This Week.",
         [&](const PlayerRecord& p) { return p.Points[2][0] == 3 && p.Points[2][13] == 16; }},
        {[&] { w.cmdCDescend_Click(); }, "Regular Pool Players Points Set to Decend For This Week.",
         [&](const PlayerRecord& p) { return p.Points[2][0] == 16 && p.Points[2][13] == 3; }},
    };
    for (const Case& c : cases) {
        platform::ClearShownDialogs();
        c.press();
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << c.message;
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, c.message);
        EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
        const QVector<PlayerRecord> file = PoolFileRecords();
        // Members 1 and 3 are the two targets; member 0 must still equal a fresh MemberWithPicks
        // after every action.
        EXPECT_TRUE(c.done(file[1])) << c.message;
        EXPECT_TRUE(c.done(file[3])) << c.message;
        EXPECT_EQ(file[0], MemberWithPicks("Same", 1)) << c.message;
    }
}

TEST_F(DefaultPicksWindow, ABadTiebreakerChangesNoMember)
{
    const QByteArray before = PoolFile();
    const QVector<PlayerRecord> players = state->Players;
    frmDDefaultPicks w(*state);
    // Empty, non-numeric and out-of-range texts are each refused before any member changes, in
    // memory or on disk.
    for (const char* text : {"", "abc", "300", "-2"}) {
        platform::ClearShownDialogs();
        w.findChild<QLineEdit*>("txtMP")->setText(text);
        w.cmdHome_Click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Monday Total Points must be a whole number from 0 to 255.");
        EXPECT_EQ(state->Players, players);
        EXPECT_EQ(PoolFile(), before);
    }
}

TEST_F(DefaultPicksWindow, AnEmptyListStillSavesAndSays)
{
    SetRoster({MemberWithPicks("Ann", 1)});
    frmDDefaultPicks w(*state);
    // With the file removed, its return after Away shows the save happens even when no one is
    // listed, holding the single member unchanged.
    QFile::remove(dir.filePath("Pool.dat"));
    platform::ClearShownDialogs();
    w.cmdAway_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Regular Pool Players Who Didn't Submit Have Been Set To Away For This Week.");
    EXPECT_EQ(PoolFileRecords(), QVector<PlayerRecord>({MemberWithPicks("Ann", 1)}));
}

} // namespace default_picks_window_test_unit
