/*
 * Drives the pool options window against a temporary data folder. The fixture puts a three-member
 * roster on disk, reads the settings file into the shared state and opens frmOptions on that
 * state. Tests click its radio buttons, check boxes, list and tabs, then close it by OK, Cancel,
 * the close box, accept or reject. They then check the shared state, the keys in the settings
 * file, what a later ReadMainSettings reads back, and the roster a fresh load of the player file
 * gives. Every way of closing is expected to write the options and the memberships.
 */
#include "DataFolderFixture.h"

#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/frmOptions.h"
#include "support/ControlPlaces.h"
#include "support/Typing.h"
#include "platform/Help.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

// Declared without a header include; the last test calls it to register the core windows' openers.
void RegisterCoreWindows();

namespace pool_options_test_unit {

namespace {

// Each test gets a fresh data folder with the roster written and the state filled from the
// settings file before Open is called.
class PoolOptionsWindow : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        PutRoster();
        // The options as the start-up reads them from the settings file.
        ReadMainSettings(state->IniPath, *state, {}, 16777216.0);
    }

    // Each call builds a new window on the same shared state, so a second Open shows what an
    // earlier window saved.
    std::unique_ptr<frmOptions> Open() { return std::make_unique<frmOptions>(*state); }

    template <typename T = QRadioButton>
    static T* Find(QWidget* w, const QString& name)
    {
        // Looks up a child by object name. A missing child is reported as a test failure, and null
        // is returned.
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Control arrays are named as array(index), so Option(w, "opTies", 0) finds "opTies(0)".
    static QRadioButton* Option(QWidget* w, const QString& array, int i)
    {
        return Find(w, QStringLiteral("%1(%2)").arg(array).arg(i));
    }
    // click() emits clicked as well as toggling the button, so handlers tied to either signal run.
    static void Pick(QWidget* w, const QString& array, int i) { Option(w, array, i)->click(); }
    static QPushButton* Button(QWidget* w, const QString& name) { return Find<QPushButton>(w, name); }

    // The roster as a fresh read of the player file gives it.
    QVector<PlayerRecord> RosterOnFile()
    {
        // A separate AppState keeps this load from touching the window's state. The vector is cut
        // to PlayerCount so that only counted members are compared.
        AppState fresh;
        EXPECT_TRUE(LoadPlayers(fresh).ok);
        fresh.Players.resize(fresh.PlayerCount);
        return fresh.Players;
    }
};

TEST_F(PoolOptionsWindow, CancelWithoutChangesRewritesEveryKeyAndTheRoster)
{
    // With the player file removed, a Cancel with nothing changed still writes the file again,
    // along with every option key at the value the settings read gave.
    QFile::remove(Path("Pool.dat"));
    auto dlg = Open();
    dlg->show();
    Button(dlg.get(), "cmdCancel")->click();
    EXPECT_FALSE(dlg->isVisible());

    // Values compare as text, so case matters. Most choices are capitalised, side-pool switches
    // are lower case, and derived flags are 0 or 1.
    const QList<QPair<const char*, const char*>> options = {
        {"TiedGames", "Tie"},        {"PSEntrys", "Underdog"},     {"PointSpreads", "No"},
        {"MaxCPoints", "MaxGames"},  {"AllowDuplicates", "No"},    {"WeeklySort", "Wins"},
        {"WFirstTB", "MonGame"},     {"WSecondTB", "NotUsed"},     {"MondayPts", "TotalPoints"},
        {"BustIfOver", "No"},        {"UsingCPoints", "0"},        {"UsingMNTB", "1"},
        {"SeasonSort", "Wins"},      {"SFirstTB", "MNAvg"},        {"SSecondTB", "WinPct"},
        {"MinSWeeks", "12"},         {"MinSGames", "175"},         {"MinSOption", "0"},
        {"OverUnder", "no"},         {"High5", "no"},              {"Survivor", "no"},
        {"Survivor2", "no"},         {"Margin", "no"},             {"Conference", "no"},
        {"Bracket", "no"},           {"Lowman", "no"},             {"Squares1", "no"},
        {"Squares2", "no"}};
    for (const auto& [key, value] : options)
        EXPECT_EQ(Ini("Options", key), QLatin1String(value)) << key;
    // With no own site chosen, Host holds the maker's host.
    EXPECT_EQ(Ini("Options", "Host"), MakerHostName());
    EXPECT_EQ(Ini("Picksheets", "AlwaysUseLines"), "1");
    EXPECT_EQ(Ini("Picksheets", "ShowOU"), "no");
    EXPECT_EQ(Ini("Survivor", "Activate"), "0");
    EXPECT_EQ(Ini("Survivor2", "Activate2"), "0");
    EXPECT_EQ(Ini("Conference", "Activate"), "<missing>");

    // The rewritten roster must equal the state's three players, record for record.
    const QVector<PlayerRecord> onFile = RosterOnFile();
    ASSERT_EQ(onFile.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(onFile[i], state->Players[i]);
}

TEST_F(PoolOptionsWindow, OptionsChangedInTheWindowAreReadBackAtTheNextStart)
{
    auto dlg = Open();
    QWidget* w = dlg.get();
    Pick(w, "opTies", 0);
    Pick(w, "OpSpread", 0);
    // ckPS and ckAllowDuplicates start unticked, given the No defaults, so each click turns its
    // option to Yes.
    Find<QCheckBox>(w, "ckPS")->click();
    Find<QCheckBox>(w, "ckAllowDuplicates")->click();
    Pick(w, "OpCPts", 1);
    // ckAlways starts ticked, given AlwaysUseLines 1, so this click leaves PicksheetShowSpreads at
    // 0.
    Find<QCheckBox>(w, "ckAlways")->click();
    Pick(w, "OpWSort", 1);
    Pick(w, "OpMonPts", 1);
    Find<QCheckBox>(w, "ckBustIfOver")->click();
    Pick(w, "opWFirstTB", 1);
    Pick(w, "opWSecondTB", 0);
    Pick(w, "OpSSort", 2);
    Pick(w, "opMinimum", 1);
    Find<QLineEdit>(w, "txtMinGames")->setText("150");
    Pick(w, "opSFirstTB", 2);
    Pick(w, "opSSecondTB", 0);
    // These four side pools start off and the clicks turn them on. Margin is left alone and must
    // read back as inactive.
    for (const char* box : {"ChecksideHigh5", "Checksidesurvivor", "Checksidesurvivor2", "ChecksideConference"})
        Find<QCheckBox>(w, box)->click();
    Button(w, "cmdOK")->click();

    // The shared variables took the choices at once...
    EXPECT_EQ(state->TieRule, "Win");
    EXPECT_EQ(state->SpreadEntrySide, "Favorite");
    EXPECT_EQ(state->SpreadsInUse, "Yes");
    EXPECT_EQ(state->AllowDuplicatePoints, "Yes");
    EXPECT_EQ(state->ConfidencePointsScale, "GamesPlayed");
    EXPECT_EQ(state->PicksheetShowSpreads, 0);
    EXPECT_EQ(state->WeeklySortOrder, "Points");
    EXPECT_EQ(state->MondayPointsRule, "WinningMargin");
    EXPECT_EQ(state->MondayBustIfOver, "Yes");
    EXPECT_EQ(state->WeeklyFirstTiebreaker, "Wins");
    EXPECT_EQ(state->WeeklySecondTiebreaker, "MonGame");
    EXPECT_TRUE(state->UsingConfidencePoints);
    EXPECT_TRUE(state->UsingMondayTiebreaker);
    EXPECT_EQ(state->SeasonSortOrder, "WinPct");
    EXPECT_EQ(state->SeasonFirstTiebreaker, "WinPct");
    EXPECT_EQ(state->SeasonSecondTiebreaker, "Wins");
    // Picking opMinimum(1) stores 2, one more than the button index.
    EXPECT_EQ(state->MinSeasonOption, 2);
    EXPECT_EQ(state->MinSeasonGames, 150);

    // ...and the next start reads the same back.
    StartupSettings next;
    ReadMainSettings(state->IniPath, next, {}, 16777216.0);
    EXPECT_EQ(next.TieRule, state->TieRule);
    EXPECT_EQ(next.SpreadEntrySide, state->SpreadEntrySide);
    EXPECT_EQ(next.SpreadsInUse, state->SpreadsInUse);
    EXPECT_EQ(next.AllowDuplicatePoints, state->AllowDuplicatePoints);
    EXPECT_EQ(next.ConfidencePointsScale, state->ConfidencePointsScale);
    EXPECT_EQ(next.PicksheetShowSpreads, state->PicksheetShowSpreads);
    EXPECT_EQ(next.WeeklySortOrder, state->WeeklySortOrder);
    EXPECT_EQ(next.MondayPointsRule, state->MondayPointsRule);
    EXPECT_EQ(next.MondayBustIfOver, state->MondayBustIfOver);
    EXPECT_EQ(next.WeeklyFirstTiebreaker, state->WeeklyFirstTiebreaker);
    EXPECT_EQ(next.WeeklySecondTiebreaker, state->WeeklySecondTiebreaker);
    EXPECT_EQ(next.UsingConfidencePoints, state->UsingConfidencePoints);
    EXPECT_EQ(next.UsingMondayTiebreaker, state->UsingMondayTiebreaker);
    EXPECT_EQ(next.SeasonSortOrder, state->SeasonSortOrder);
    EXPECT_EQ(next.SeasonFirstTiebreaker, state->SeasonFirstTiebreaker);
    EXPECT_EQ(next.SeasonSecondTiebreaker, state->SeasonSecondTiebreaker);
    EXPECT_EQ(next.MinSeasonOption, state->MinSeasonOption);
    EXPECT_EQ(next.MinSeasonGames, state->MinSeasonGames);
    EXPECT_EQ(next.MinSeasonWeeks, state->MinSeasonWeeks);
    EXPECT_TRUE(next.High5Active);
    EXPECT_TRUE(next.SurvivorActive);
    EXPECT_TRUE(next.Survivor2Active);
    EXPECT_TRUE(next.ConferenceActive);
    EXPECT_FALSE(next.MarginActive);

    // A second opening shows what was saved.
    auto again = Open();
    EXPECT_TRUE(Option(again.get(), "opTies", 0)->isChecked());
    EXPECT_TRUE(Option(again.get(), "opMinimum", 1)->isChecked());
    EXPECT_EQ(Find<QLineEdit>(again.get(), "txtMinGames")->text(), "150");
    EXPECT_TRUE(Find<QCheckBox>(again.get(), "ChecksideConference")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(again.get(), "ChecksideBracket")->isChecked());
}

TEST_F(PoolOptionsWindow, StoredValuesAreRecognisedWithoutRegardToCase)
{
    // Stored values in other capitals still select the matching buttons. Cancel writes them back
    // in the window's own spelling, such as Win, Points and a lower-case playing.
    state->TieRule = "win";
    state->SpreadEntrySide = "FAVORITE";
    state->SeasonSortOrder = "points";
    state->SeasonFirstTiebreaker = "winpct";
    state->MinSeasonWeeks = 15;
    SetIni("Options", "Squares1", "PLAYING");
    auto dlg = Open();
    EXPECT_TRUE(Option(dlg.get(), "opTies", 0)->isChecked());
    EXPECT_TRUE(Option(dlg.get(), "OpSpread", 0)->isChecked());
    EXPECT_TRUE(Option(dlg.get(), "OpSSort", 1)->isChecked());
    EXPECT_TRUE(Option(dlg.get(), "opSFirstTB", 2)->isChecked());
    EXPECT_EQ(Find<QComboBox>(dlg.get(), "cboMinWeeks")->currentText(), "15");
    EXPECT_TRUE(Find<QCheckBox>(dlg.get(), "ChecksideSquares1")->isChecked());
    dlg->reject();
    EXPECT_EQ(Ini("Options", "TiedGames"), "Win");
    EXPECT_EQ(Ini("Options", "SeasonSort"), "Points");
    EXPECT_EQ(Ini("Options", "Squares1"), "playing");
    EXPECT_EQ(Ini("Options", "MinSWeeks"), "15");
}

TEST_F(PoolOptionsWindow, TheAdministratorsStoredHostIsShownAndKept)
{
    // Each case gives the stored Host, the opwherehost button expected to be checked, and the Host
    // expected after closing; null there means the maker's host.
    struct Case {
        const char* stored;
        int selected;
        const char* written;
    };
    const QString maker = MakerHostName();
    const Case cases[] = {
        {"http://mypool.example.org/files", 1, "http://mypool.example.org/files"},
        {"", 0, nullptr},
        {nullptr, 0, nullptr},   // no key at all
    };
    for (const Case& c : cases) {
        // Removing the settings file makes each case start without any Host key.
        QFile::remove(state->IniPath);
        if (c.stored)
            SetIni("Options", "Host", QLatin1String(c.stored));
        auto dlg = Open();
        dlg->show();
        EXPECT_TRUE(Option(dlg.get(), "opwherehost", c.selected)->isChecked()) << c.stored;
        // The own-site box is visible only with button 1. isVisible needs the window to be shown,
        // which is why show() comes first.
        EXPECT_EQ(Find<QLineEdit>(dlg.get(), "txtotherhost")->isVisible(), c.selected == 1);
        dlg->close();   // the close box saves as Cancel does
        EXPECT_EQ(Ini("Options", "Host"), c.written ? QLatin1String(c.written) : maker) << c.stored;
    }

    // The maker's host in other capitals is the maker's site.
    SetIni("Options", "Host", maker.toUpper());
    auto dlg = Open();
    EXPECT_TRUE(Option(dlg.get(), "opwherehost", 0)->isChecked());
}

TEST_F(PoolOptionsWindow, OnMySiteShowsTheHostBoxWithoutMovingTheChoices)
{
    auto dlg = Open();
    dlg->show();
    // ControlPlaces records where each control sits, and MovedControls lists any that differ.
    // Revealing the host box must therefore leave the list empty.
    const auto before = ControlPlaces(dlg.get());
    Pick(dlg.get(), "opwherehost", 1);
    EXPECT_EQ(MovedControls(before, ControlPlaces(dlg.get())), QStringList());
}

TEST_F(PoolOptionsWindow, HostChoiceFollowsTheButtons)
{
    auto dlg = Open();
    dlg->show();
    auto* box = Find<QLineEdit>(dlg.get(), "txtotherhost");
    EXPECT_FALSE(box->isVisible());
    Pick(dlg.get(), "opwherehost", 1);
    EXPECT_TRUE(box->isVisible());
    // The box opens with an example prompt rather than empty.
    const QString initial = box->text();
    EXPECT_TRUE(initial.startsWith("Enter your site here - example "));
    Button(dlg.get(), "cmdOK")->click();
    // Nothing typed: the box's initial text is what is stored.
    EXPECT_EQ(Ini("Options", "Host"), initial);

    // Going back to the maker's site hides the box, and accept writes the maker's host over the
    // stored own site.
    SetIni("Options", "Host", "http://mine.example.net");
    auto back = Open();
    back->show();
    Pick(back.get(), "opwherehost", 0);
    EXPECT_FALSE(Find<QLineEdit>(back.get(), "txtotherhost")->isVisible());
    back->accept();
    EXPECT_EQ(Ini("Options", "Host"), MakerHostName());
}

TEST_F(PoolOptionsWindow, SignupTabWritesTheMakersHostAndShowsPageOne)
{
    SetIni("Options", "Host", "http://mine.example.net");
    int signupShown = 0;
    // The opener is replaced by a counter that also checks the Host key already holds the maker's
    // host when the signup window opens.
    RegisterWindow("frmCreatePlayerSignup", [&](QWidget*) {
        ++signupShown;
        EXPECT_EQ(Ini("Options", "Host"), MakerHostName());
    });
    auto dlg = Open();
    auto* tabs = Find<QTabBar>(dlg.get(), "TabStrip1");
    auto* pages = dlg->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    // Tab 2 shows frame 2. Tab 4 has no frame of its own: it opens the signup window once and
    // shows frame 0, while the tab bar stays on 4.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(pages->currentWidget()->objectName(), "SSFrame1(2)");
    tabs->setCurrentIndex(4);
    EXPECT_EQ(signupShown, 1);
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_EQ(pages->currentWidget()->objectName(), "SSFrame1(0)");
    // Clearing the opener keeps later tests from calling a lambda whose captured counter has gone
    // out of scope.
    RegisterWindow("frmCreatePlayerSignup", {});

    // Closing writes the host choice of the window again.
    dlg->reject();
    EXPECT_EQ(Ini("Options", "Host"), "http://mine.example.net");
}

TEST_F(PoolOptionsWindow, MondayNightChoiceSurvivesPageChanges)
{
    auto dlg = Open();
    auto* tabs = Find<QTabBar>(dlg.get(), "TabStrip1");
    // The state holds the Monday points choice by the time the page changes, before any OK. The
    // button is still checked on return to the page.
    tabs->setCurrentIndex(1);
    Pick(dlg.get(), "OpMonPts", 1);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(state->MondayPointsRule, "WinningMargin");
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(Option(dlg.get(), "OpMonPts", 1)->isChecked());
    dlg->accept();
    EXPECT_EQ(Ini("Options", "MondayPts"), "WinningMargin");
}

TEST_F(PoolOptionsWindow, TiebreakersAndDerivedSwitches)
{
    auto dlg = Open();
    QWidget* w = dlg.get();
    // "No Weekly Tiebreakers" forces "No Second Tiebreaker", which can be
    // changed again afterwards.
    Pick(w, "opWFirstTB", 2);
    EXPECT_TRUE(Option(w, "opWSecondTB", 2)->isChecked());
    Pick(w, "opWSecondTB", 1);
    EXPECT_TRUE(Option(w, "opWSecondTB", 1)->isChecked());
    // Another first tiebreaker leaves the second alone.
    Pick(w, "opWFirstTB", 1);
    EXPECT_TRUE(Option(w, "opWSecondTB", 1)->isChecked());
    // Season tiebreaker 3 likewise forces second tiebreaker 3, which is written as NotUsed.
    Pick(w, "opSFirstTB", 3);
    EXPECT_TRUE(Option(w, "opSSecondTB", 3)->isChecked());
    // No Monday game anywhere and no confidence sort.
    dlg->accept();
    // UsingMNTB and UsingCPoints are not chosen directly. The window derives them from the
    // tiebreaker and sort choices and writes them with the other keys.
    EXPECT_FALSE(state->UsingMondayTiebreaker);
    EXPECT_FALSE(state->UsingConfidencePoints);
    EXPECT_EQ(Ini("Options", "UsingMNTB"), "0");
    EXPECT_EQ(Ini("Options", "UsingCPoints"), "0");
    EXPECT_EQ(Ini("Options", "SSecondTB"), "NotUsed");

    auto second = Open();
    Pick(second.get(), "OpSSort", 1);     // season sort by confidence points
    Pick(second.get(), "opWSecondTB", 0); // Monday game as second tiebreaker
    second->accept();
    EXPECT_TRUE(state->UsingConfidencePoints);
    EXPECT_TRUE(state->UsingMondayTiebreaker);
    EXPECT_EQ(Ini("Options", "UsingCPoints"), "1");
    EXPECT_EQ(Ini("Options", "UsingMNTB"), "1");
}

TEST_F(PoolOptionsWindow, SeasonMinimumFollowsTheSeasonSort)
{
    // A weeks minimum kept with the season sort by wins: selected but disabled,
    // and kept on closing.
    state->MinSeasonOption = 1;
    state->MinSeasonWeeks = 14;
    auto dlg = Open();
    QWidget* w = dlg.get();
    auto* weeks = Find<QComboBox>(w, "cboMinWeeks");
    auto* games = Find<QLineEdit>(w, "txtMinGames");
    EXPECT_TRUE(Option(w, "opMinimum", 0)->isChecked());
    EXPECT_FALSE(Option(w, "opMinimum", 0)->isEnabled());
    EXPECT_TRUE(weeks->isEnabled());
    EXPECT_FALSE(games->isEnabled());
    dlg->reject();
    // Reject keeps MinSeasonOption at 1 even though a sort by wins disables that choice.
    EXPECT_EQ(state->MinSeasonOption, 1);
    EXPECT_EQ(Ini("Options", "MinSOption"), "1");
    EXPECT_EQ(Ini("Options", "MinSWeeks"), "14");

    // Winning percentage enables the options; sorting by wins again clears them.
    auto again = Open();
    w = again.get();
    weeks = Find<QComboBox>(w, "cboMinWeeks");
    games = Find<QLineEdit>(w, "txtMinGames");
    // OpSSort(2) is winning percentage. Picking the games minimum then updates the state at once
    // and swaps which box is enabled.
    Pick(w, "OpSSort", 2);
    EXPECT_TRUE(Option(w, "opMinimum", 1)->isEnabled());
    Pick(w, "opMinimum", 1);
    EXPECT_EQ(state->MinSeasonOption, 2);
    EXPECT_TRUE(games->isEnabled());
    EXPECT_FALSE(weeks->isEnabled());
    // Going back to a sort by wins clears both minimum buttons, so accept stores option 0.
    Pick(w, "OpSSort", 0);
    EXPECT_FALSE(Option(w, "opMinimum", 0)->isChecked());
    EXPECT_FALSE(Option(w, "opMinimum", 1)->isChecked());
    EXPECT_FALSE(Option(w, "opMinimum", 1)->isEnabled());
    EXPECT_FALSE(games->isEnabled());
    again->accept();
    EXPECT_EQ(state->MinSeasonOption, 0);
    EXPECT_EQ(state->MinSeasonWeeks, 14);   // the other minimum stays
}

TEST_F(PoolOptionsWindow, GamesMinimumIsRoundedHalfToEven)
{
    // Typed text is rounded half to even: 12.5 goes down to 12 and 13.5 goes up to 14. Empty text
    // stores 0.
    const QList<QPair<const char*, int>> cases = {{"12.5", 12}, {"13.5", 14}, {"180", 180}, {"", 0},
                                                  {"99999", 175}};   // too large: kept as it was
    for (const auto& [typed, stored] : cases) {
        // Each case starts from 175, so the too-large case can show the value left unchanged.
        state->MinSeasonGames = 175;
        auto dlg = Open();
        // The games box takes input only with the winning-percentage sort and the games minimum
        // picked.
        Pick(dlg.get(), "OpSSort", 2);
        Pick(dlg.get(), "opMinimum", 1);
        Find<QLineEdit>(dlg.get(), "txtMinGames")->setText(QLatin1String(typed));
        dlg->accept();
        EXPECT_EQ(state->MinSeasonGames, stored) << typed;
        EXPECT_EQ(Ini("Options", "MinSGames"), QString::number(stored)) << typed;
    }
}

TEST_F(PoolOptionsWindow, GamesBoxTakesDigitsPointAndBackspaceOnly)
{
    auto dlg = Open();
    Pick(dlg.get(), "OpSSort", 2);
    Pick(dlg.get(), "opMinimum", 1);
    auto* games = Find<QLineEdit>(dlg.get(), "txtMinGames");
    games->clear();
    // Letters, the minus sign, blanks and other symbols are dropped as they are typed, leaving
    // 12.5. A backspace then removes the last character.
    TypeText(games, "1a2-.5 E%");
    EXPECT_EQ(games->text(), "12.5");
    TypeText(games, "\b");
    EXPECT_EQ(games->text(), "12.");
    dlg->reject();
}

TEST_F(PoolOptionsWindow, SidePoolSwitches)
{
    // A side-pool switch reads as on only for playing, in any case. A value of yes counts as off
    // and is written back as no.
    SetIni("Options", "Survivor2", "playing");
    SetIni("Options", "Conference", "PLAYING");
    SetIni("Conference", "Activate", "1");
    SetIni("Options", "Margin", "yes");   // anything but "playing" is not played
    auto dlg = Open();
    QWidget* w = dlg.get();
    auto* survivor2 = Find<QCheckBox>(w, "Checksidesurvivor2");
    auto* conference = Find<QCheckBox>(w, "ChecksideConference");
    EXPECT_TRUE(survivor2->isChecked());
    EXPECT_TRUE(conference->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(w, "Checksidemargin")->isChecked());
    survivor2->click();
    conference->click();
    Find<QCheckBox>(w, "Checksidesurvivor")->click();
    dlg->accept();
    // Survivor2's Activate2 follows its switch, but unticking Conference leaves its Activate key
    // at 1.
    EXPECT_EQ(Ini("Options", "Survivor2"), "no");
    EXPECT_EQ(Ini("Survivor2", "Activate2"), "0");
    EXPECT_EQ(Ini("Options", "Conference"), "no");
    EXPECT_EQ(Ini("Conference", "Activate"), "1");
    EXPECT_EQ(Ini("Options", "Survivor"), "playing");
    EXPECT_EQ(Ini("Survivor", "Activate"), "1");
    EXPECT_EQ(Ini("Options", "Margin"), "no");
}

TEST_F(PoolOptionsWindow, MembershipsAreEditedAndSavedOnClose)
{
    auto dlg = Open();
    QWidget* w = dlg.get();
    auto* list = Find<QListWidget>(w, "lstPlayer");
    auto* set = Button(w, "cmdSet");
    // Each line is the playing name padded to a fixed width, then the pool label. Both Pools,
    // Weekly Pool and Season Pool stand for PoolKind 0, 1 and 2.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Alice               Both Pools ");
    EXPECT_EQ(list->item(1)->text(), "Bob                 Weekly Pool ");
    EXPECT_EQ(list->item(2)->text(), "Carl                Season Pool ");
    EXPECT_FALSE(set->isEnabled());

    // Selecting a row enables cmdSet. Combo index 1 becomes PoolKind 1, which is held as pending
    // until the window closes.
    list->setCurrentRow(2);
    EXPECT_TRUE(set->isEnabled());
    Find<QComboBox>(w, "cboPOption")->setCurrentIndex(1);
    set->click();
    EXPECT_EQ(list->item(2)->text(), MembershipLine("Carl", 1));
    EXPECT_EQ(dlg->PendingPoolKinds(), (QVector<quint8>{0, 1, 1}));
    // Not saved yet...
    EXPECT_EQ(RosterOnFile()[2].PoolKind, 2);
    // ...but the window's close saves it without "&Save".
    dlg->reject();
    EXPECT_EQ(state->Players[2].PoolKind, 1);
    EXPECT_EQ(RosterOnFile()[2].PoolKind, 1);
}

TEST_F(PoolOptionsWindow, SetAllAndSave)
{
    auto dlg = Open();
    QWidget* w = dlg.get();
    auto* list = Find<QListWidget>(w, "lstPlayer");
    list->setCurrentRow(0);
    // Each set-all button applies to every member, not just the selected row, and leaves cmdSet
    // disabled.
    Button(w, "cmdSeason")->click();
    EXPECT_FALSE(Button(w, "cmdSet")->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list->item(i)->text().endsWith("  Season Pool ")) << i;
    // cmdSaveMember writes the player file at once while the window stays open.
    Button(w, "cmdSaveMember")->click();
    for (const PlayerRecord& p : RosterOnFile())
        EXPECT_EQ(p.PoolKind, 2);
    // Weekly sets every pending PoolKind to 1 and Both sets them to 0; accept then saves the last
    // choice.
    Button(w, "cmdWeekly")->click();
    EXPECT_EQ(dlg->PendingPoolKinds(), (QVector<quint8>{1, 1, 1}));
    Button(w, "cmdBoth")->click();
    EXPECT_EQ(dlg->PendingPoolKinds(), (QVector<quint8>{0, 0, 0}));
    dlg->accept();
    for (const PlayerRecord& p : RosterOnFile())
        EXPECT_EQ(p.PoolKind, 0);
}

TEST_F(PoolOptionsWindow, HelpButtonsOpenTheirContexts)
{
    // Three pages are created in the help folder, but only 1004 and 44 are expected to open: the
    // main help first, then the membership help.
    QDir(dir.path()).mkdir("help");
    for (const char* page : {"help/1001.html", "help/1004.html", "help/44.html"})
        WriteBytes(Path(page), "<html></html>");
    auto dlg = Open();
    Button(dlg.get(), "cmdHelp")->click();
    Button(dlg.get(), "cmdHelpMember")->click();
    ASSERT_EQ(platform::ShellOpens().size(), 2);
    EXPECT_EQ(platform::ShellOpens()[0], Path("help/1004.html"));
    EXPECT_EQ(platform::ShellOpens()[1], Path("help/44.html"));
    dlg->reject();
}

TEST(CoreWindowRegistration, MenuCommandsOfTheCoreWindowsHaveOpeners)
{
    // Each listed menu command must have a window opener once the core windows are registered.
    RegisterCoreWindows();
    for (const char* command : {"OptionItem(0)", "BackupItem(0)", "BackupItem(2)", "edititem(12)", "edititem(13)"})
        EXPECT_TRUE(HasWindowOpener(QLatin1String(command))) << command;
}

} // namespace

} // namespace pool_options_test_unit
