/*
 * Tests the pool reset window (frmPoolReset) and the season reset window (frmNFLreset) by clicking
 * their child buttons by object name while the message boxes answer from a queue. The DataResets
 * fixture fills a data folder with a roster, a season file, sports box, box player and digit pool
 * files and several ini sections. Each test then checks which files, sections and in-memory fields
 * a choice removes and which stay. Each window asks two Yes/No questions that default to No before
 * acting, then shows a done message. Nothing chosen, a No or Cancel leaves the data as it was.
 */
#include "DataFolderFixture.h"

#include "core/Resets.h"
#include "core/frmNFLreset.h"
#include "core/frmPoolReset.h"
#include "platform/Help.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace resets_test_unit {

namespace {

// The prompts of the pool reset's first question and of the last-chance question; the season reset
// asks the same last-chance question.
const char* const kFirstPoolQuestion =
    "By selecting this option, you will lose the specified data. Do you want to continue?";
const char* const kLastChance = "One last chance to cancel. Are you sure you want to continue?";

// Beyond the roster and season, SetUp writes the sports box, box player and digit pool files. It
// also writes ini sections for the resets to remove or keep, and sets LastPlayerId and CurrentWeek
// so tests can see whether a reset restarts them.
class DataResets : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        PutRoster();
        PutSeason();
        WriteBytes(Path("SportBox.dat"), QByteArray(40, 'g'));
        QByteArray box(20, ' ');
        box[18] = char(40);
        box[19] = 0;
        WriteBytes(Path("SBPlayer.dat"), box);
        WriteBytes(Path("Digit.dat"), QByteArray(30, 'd'));
        SetIni("Digits", "Row1", "5");
        SetIni("GameNumber", "Game", "3");
        SetIni("SportsBox", "BoxPlayers", "40");
        SetIni("Options", "TiedGames", "Win");
        state->LastPlayerId = 40;
        state->CurrentWeek = 5;
        // The season file's bytes before any reset, used to prove that pool resets never touch it.
        seasonBefore = ReadBytes(Path("2017.NFL"));
    }

    bool Exists(const char* name) { return QFileInfo::exists(Path(QLatin1String(name))); }
    bool HasSection(const char* section)
    {
        // A section counts as present when it has at least one key.
        return !platform::GetPrivateProfileKeys(QLatin1String(section), state->IniPath).isEmpty();
    }

    // Runs "Ok" of a pool reset window with the given choices, both questions
    // answered Yes. Returns whether the window closed.
    bool RunPoolReset(const std::function<void(QWidget*)>& choose, int first = platform::Yes,
                      int second = platform::Yes)
    {
        // Both answers are queued before Ok is clicked, because the click asks its questions at
        // once. closed is set by QDialog::finished, so the return value tells whether the window
        // closed.
        frmPoolReset dlg(*state);
        bool closed = false;
        QObject::connect(&dlg, &QDialog::finished, [&closed] { closed = true; });
        choose(&dlg);
        platform::QueueMsgBoxAnswer(first);
        platform::QueueMsgBoxAnswer(second);
        dlg.findChild<QPushButton*>("cmdOk")->click();
        return closed;
    }
    // Looks the button up by object name, which serves radio buttons, check boxes and push buttons
    // alike.
    static void Click(QWidget* w, const char* name) { w->findChild<QAbstractButton*>(QLatin1String(name))->click(); }

    // Expects exactly three boxes: the two questions, each Yes/No with No (the second button) as
    // default, then the done message.
    void ExpectPoolQuestionsAndDone()
    {
        const auto& shown = platform::ShownDialogs();
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[0].prompt, kFirstPoolQuestion);
        EXPECT_EQ(shown[1].prompt, kLastChance);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(shown[i].title, "Reset Pool Data");
            EXPECT_EQ(shown[i].style, platform::YesNo | platform::Exclamation | platform::DefaultButton2);
        }
        EXPECT_EQ(shown[2].prompt, "Specified Data Has Been Reset.");
        EXPECT_EQ(shown[2].title, "Reset Pool Data");
        EXPECT_EQ(shown[2].style, platform::OKOnly | platform::Information);
    }

    QByteArray seasonBefore;
};

TEST_F(DataResets, EachPoolResetRemovesExactlyItsFilesAndSections)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        std::vector<const char*> gone;        // files deleted
        bool sectionsGone;                    // [Digits] and [GameNumber]
        int players;                          // members left
    };
    const Case cases[] = {
        {"keep players", {"OpReset"}, {}, false, 3},
        {"remove players", {"OpResetAll"}, {"Pool.dat"}, false, 0},
        {"sports box keep players", {"OpResetSB"}, {"SportBox.dat"}, true, 3},
        {"remove sports box", {"OpResetSBAll"}, {"SportBox.dat", "SBPlayer.dat"}, true, 3},
        {"digit pool", {"ckResetDP"}, {"Digit.dat"}, false, 3},
        {"sports box and digit pool", {"OpResetSBAll", "ckResetDP"}, {"SportBox.dat", "SBPlayer.dat", "Digit.dat"},
         true, 3},
    };
    // TearDown and SetUp rebuild the folder for every case, since the previous case deleted files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Counts left stale by an earlier edit are counted afresh.
        state->RegularPoolCount = 99;
        state->SurvivorCount = 99;
        platform::ClearShownDialogs();
        EXPECT_TRUE(RunPoolReset([&](QWidget* w) {
            for (const char* b : c.clicks)
                Click(w, b);
        }));
        ExpectPoolQuestionsAndDone();
        for (const char* f : {"Pool.dat", "SportBox.dat", "SBPlayer.dat", "Digit.dat"}) {
            const bool gone = std::find_if(c.gone.begin(), c.gone.end(),
                                           [f](const char* g) { return qstrcmp(f, g) == 0; }) != c.gone.end();
            EXPECT_EQ(Exists(f), !gone) << f;
        }
        // Only the sports box options remove [Digits] and [GameNumber]; the digit pool choice
        // alone deletes Digit.dat but keeps both sections.
        EXPECT_EQ(HasSection("Digits"), !c.sectionsGone);
        EXPECT_EQ(HasSection("GameNumber"), !c.sectionsGone);
        // In every case BoxPlayers, TiedGames, the season file, LastPlayerId and CurrentWeek stay
        // as SetUp left them, even when all players are removed.
        EXPECT_EQ(Ini("SportsBox", "BoxPlayers"), "40");
        EXPECT_EQ(Ini("Options", "TiedGames"), "Win");
        EXPECT_EQ(ReadBytes(Path("2017.NFL")), seasonBefore);
        EXPECT_EQ(state->PlayerCount, c.players);
        const MemberCounts expected = CountMembers(state->Players, state->PlayerCount);
        EXPECT_EQ(state->RegularPoolCount, expected.RegularPoolCount);
        EXPECT_EQ(state->SurvivorCount, expected.SurvivorCount);
        EXPECT_EQ(state->RegularPoolCount, c.players ? 2 : 0);
        EXPECT_EQ(state->MarginCount, c.players ? 1 : 0);
        EXPECT_EQ(state->LastPlayerId, 40);
        EXPECT_EQ(state->CurrentWeek, 5);
    }
}

TEST_F(DataResets, KeepingPlayersClearsEveryPickButNothingElse)
{
    const QVector<PlayerRecord> before = state->Players;
    EXPECT_TRUE(RunPoolReset([](QWidget* w) { Click(w, "OpReset"); }));

    // Reloading from disk shows the cleared roster was saved: each record equals the in-memory one
    // and equals its old self after ClearPoolPicks.
    AppState fresh;
    ASSERT_TRUE(LoadPlayers(fresh).ok);
    ASSERT_EQ(fresh.PlayerCount, 3);
    for (int i = 0; i < 3; ++i) {
        const PlayerRecord& p = fresh.Players[i];
        EXPECT_EQ(p, state->Players[i]);
        PlayerRecord expected = before[i];
        ClearPoolPicks(expected);
        EXPECT_EQ(p, expected);
        // What stays.
        EXPECT_EQ(p.PlayingName, before[i].PlayingName);
        EXPECT_EQ(p.Password, before[i].Password);
        EXPECT_EQ(p.PoolKind, before[i].PoolKind);
        EXPECT_EQ(p.SurvivorMember, before[i].SurvivorMember);
        EXPECT_EQ(p.Survivor2Member, before[i].Survivor2Member);
        EXPECT_EQ(p.LowPositionWeek, 4);
        // Every week and game slot is checked: picks, points and high-five picks at 0, over/under
        // picks at a space, and each weekly pick and tiebreaker at 0.
        for (int w = 0; w < kWeekSlots; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                EXPECT_EQ(p.Picks[w][g], 0);
                EXPECT_EQ(p.Points[w][g], 0);
                EXPECT_EQ(p.High5Picks[w][g], 0);
                EXPECT_EQ(p.OverUnderPicks[w][g], ' ');
            }
            EXPECT_EQ(p.Tiebreaker[w], 0);
            EXPECT_EQ(p.SurvivorPick[w], 0);
            EXPECT_EQ(p.Survivor2Pick[w], 0);
            EXPECT_EQ(p.MarginPick[w], 0);
        }
    }
}

// A new season deletes all four pool files and both sections, sets BoxPlayers to "0", restarts
// LastPlayerId at 0 and CurrentWeek at 1. It keeps TiedGames and the season file.
TEST_F(DataResets, NewSeasonResetsTheRosterSportsBoxAndDigitPoolOnly)
{
    EXPECT_TRUE(RunPoolReset([](QWidget* w) { Click(w, "opNewSeason"); }));
    ExpectPoolQuestionsAndDone();
    for (const char* f : {"Pool.dat", "SportBox.dat", "SBPlayer.dat", "Digit.dat"})
        EXPECT_FALSE(Exists(f)) << f;
    EXPECT_FALSE(HasSection("Digits"));
    EXPECT_FALSE(HasSection("GameNumber"));
    EXPECT_EQ(Ini("SportsBox", "BoxPlayers"), "0");
    EXPECT_EQ(Ini("Options", "TiedGames"), "Win");
    EXPECT_EQ(ReadBytes(Path("2017.NFL")), seasonBefore);
    EXPECT_TRUE(state->Players.isEmpty());
    EXPECT_EQ(state->PlayerCount, 0);
    EXPECT_EQ(state->RegularPoolCount, 0);
    EXPECT_EQ(state->SurvivorCount, 0);
    EXPECT_EQ(state->MarginCount, 0);
    EXPECT_EQ(state->LastPlayerId, 0);
    EXPECT_EQ(state->CurrentWeek, 1);
}

TEST_F(DataResets, LinkedChoices)
{
    frmPoolReset dlg(*state);
    auto* newSeason = dlg.findChild<QCheckBox*>("opNewSeason");
    auto* digit = dlg.findChild<QCheckBox*>("ckResetDP");
    auto* removeAll = dlg.findChild<QRadioButton*>("OpResetAll");
    EXPECT_TRUE(dlg.Choice().IsEmpty());

    // Checking new season also checks the digit pool box and the remove-players option; unchecking
    // the digit pool box unchecks new season.
    newSeason->click();
    EXPECT_TRUE(digit->isChecked());
    EXPECT_TRUE(removeAll->isChecked());
    digit->click();
    EXPECT_FALSE(newSeason->isChecked());
    newSeason->click();
    // Picking another option while new season is checked unchecks new season but leaves the digit
    // pool box checked.
    Click(&dlg, "OpResetSB");
    EXPECT_FALSE(newSeason->isChecked());
    EXPECT_TRUE(digit->isChecked());
    newSeason->click();
    Click(&dlg, "OpReset");
    EXPECT_FALSE(newSeason->isChecked());
    const PoolResetChoice c = dlg.Choice();
    EXPECT_EQ(c.option, PoolResetOption::ResetPoolData);
    EXPECT_TRUE(c.resetDigitPool);
    EXPECT_FALSE(c.newSeason);
    // The other choices are not touched by the new-season box.
    Click(&dlg, "OpResetSBAll");
    EXPECT_TRUE(digit->isChecked());
}

TEST_F(DataResets, NewSeasonThenKeepPlayersClearsOnlyPicksAndDigitPool)
{
    // The OpReset click after opNewSeason unchecks new season, so only picks and the digit pool
    // are reset; the roster, sports box files and week stay.
    EXPECT_TRUE(RunPoolReset([](QWidget* w) {
        Click(w, "opNewSeason");
        Click(w, "OpReset");
    }));
    EXPECT_TRUE(Exists("Pool.dat"));
    EXPECT_TRUE(Exists("SportBox.dat"));
    EXPECT_TRUE(Exists("SBPlayer.dat"));
    EXPECT_FALSE(Exists("Digit.dat"));
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->Players[0].Picks[0][0], 0);
    EXPECT_EQ(state->CurrentWeek, 5);
    EXPECT_EQ(Ini("SportsBox", "BoxPlayers"), "40");
}

TEST_F(DataResets, NothingChosenOrANoAnswerChangesNothing)
{
    const QByteArray pool = ReadBytes(Path("Pool.dat"));
    // Nothing chosen: closes at once, without a question.
    EXPECT_TRUE(RunPoolReset([](QWidget*) {}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // No to the first question ends after one question, and No to the second after two; either way
    // the window closes and nothing changes.
    for (const auto& [first, second, questions] : {std::tuple{platform::No, platform::Yes, 1},
                                                    std::tuple{platform::Yes, platform::No, 2}}) {
        platform::ClearShownDialogs();
        EXPECT_TRUE(RunPoolReset([](QWidget* w) { Click(w, "opNewSeason"); }, first, second));
        EXPECT_EQ(platform::ShownDialogs().size(), questions);
        EXPECT_TRUE(Exists("Digit.dat"));
        EXPECT_EQ(ReadBytes(Path("Pool.dat")), pool);
        EXPECT_EQ(state->PlayerCount, 3);
        EXPECT_EQ(state->CurrentWeek, 5);
    }
    platform::ClearShownDialogs();
    {
        frmPoolReset dlg(*state);
        Click(&dlg, "OpResetAll");
        // Cancel closes with Rejected and asks nothing.
        Click(&dlg, "cmdCancel");
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(ReadBytes(Path("Pool.dat")), pool);
}

// The questions default to No: Enter, Enter (the scripted boxes' default
// answers) wipes nothing, in either reset.
TEST_F(DataResets, DefaultAnswersWipeNothing)
{
    const QByteArray pool = ReadBytes(Path("Pool.dat"));
    {
        // No answers are queued, so every box takes its default No.
        frmPoolReset dlg(*state);
        Click(&dlg, "opNewSeason");
        Click(&dlg, "cmdOk");
    }
    {
        frmNFLreset dlg(*state);
        Click(&dlg, "Option2");
        Click(&dlg, "cmdOk");
        // The season window stays open after a No to its first question, so Ok is clicked again
        // and asks again; both answers are No.
        Click(&dlg, "cmdOk");
    }
    EXPECT_EQ(ReadBytes(Path("Pool.dat")), pool);
    EXPECT_EQ(ReadBytes(Path("2017.NFL")), seasonBefore);
    EXPECT_TRUE(Exists("Digit.dat"));
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->Game(0, 0).HomeScore, 24);
}

TEST_F(DataResets, PoolResetWindowLayoutAndHelp)
{
    frmPoolReset dlg(*state);
    EXPECT_EQ(dlg.windowTitle(), "Reset NFL And Pool Data");
    // All six choices start unchecked.
    for (const char* name : {"OpReset", "OpResetAll", "OpResetSB", "OpResetSBAll", "ckResetDP", "opNewSeason"})
        EXPECT_FALSE(dlg.findChild<QAbstractButton*>(QLatin1String(name))->isChecked()) << name;
    // Help opens the pool reset help page through the shell.
    Click(&dlg, "cmdHelp");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(platform::ShellOpens()[0], platform::HelpPageFor(platform::HelpTopic::ResetPoolData));
}

// ---- NFL reset ---------------------------------------------------------------

class NFLReset : public DataResets {
protected:
    // Runs "Ok" with the given option and answers; returns whether the window closed.
    bool Run(const char* option, std::initializer_list<int> answers)
    {
        frmNFLreset dlg(*state);
        bool closed = false;
        QObject::connect(&dlg, &QDialog::finished, [&closed] { closed = true; });
        // A null option clicks nothing, leaving no choice made.
        if (option)
            Click(&dlg, option);
        for (int a : answers)
            platform::QueueMsgBoxAnswer(a);
        Click(&dlg, "cmdOk");
        return closed;
    }
    void ExpectQuestions(int count)
    {
        const auto& shown = platform::ShownDialogs();
        // Checks only the first count boxes as the season questions; ASSERT_GE lets a done message
        // follow them.
        ASSERT_GE(shown.size(), count);
        const char* prompts[] = {"By selecting this option, you will lose all NFL data. Do you want to continue?",
                                 kLastChance};
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(shown[i].prompt, prompts[i]);
            EXPECT_EQ(shown[i].title, "Reset NFL Data");
            EXPECT_EQ(shown[i].style, platform::YesNo | platform::Exclamation | platform::DefaultButton2);
        }
    }
};

// Keeping the schedule keeps each game's teams, conferences and divisions. It zeroes scores,
// spreads, winners and the over/under line, blanks the over/under results and saves the season.
// Spread results become kNotDecided, not a push, so the game(0,0) result checked first is undone.
TEST_F(NFLReset, KeepScheduleZeroesResultsAndRecomputesSpreadResults)
{
    ASSERT_EQ(state->Game(0, 0).SpreadWinner, 9);   // the away team covered
    const GameRecord before = state->Game(0, 0);
    EXPECT_TRUE(Run("Option1", {platform::Yes, platform::Yes}));
    ExpectQuestions(2);
    ASSERT_EQ(platform::ShownDialogs().size(), 3);
    EXPECT_EQ(platform::ShownDialogs()[2].prompt, "All Team Data has been reset.");
    EXPECT_EQ(platform::ShownDialogs()[2].title, "NFL Team Data Deleted");

    // Reloading the saved season shows the file matches memory in every slot.
    AppState fresh;
    ASSERT_TRUE(LoadSeason(fresh).ok);
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& onFile = fresh.Game(w, g);
            EXPECT_EQ(onFile, state->Game(w, g));
            EXPECT_EQ(onFile.HomeScore, 0);
            EXPECT_EQ(onFile.AwayScore, 0);
            EXPECT_EQ(onFile.HomeSpread, 0);
            EXPECT_EQ(onFile.AwaySpread, 0);
            EXPECT_EQ(onFile.Winner, 0);
            EXPECT_EQ(onFile.OverUnderLine, 0);
            EXPECT_EQ(onFile.OverUnderWinner, ' ');
            EXPECT_EQ(onFile.OverUnderLoser, ' ');
            // No game is a push: every one is undecided again.
            EXPECT_EQ(onFile.SpreadWinner, kNotDecided);
            EXPECT_EQ(onFile.SpreadLoser, kNotDecided);
        }
    }
    const GameRecord& after = state->Game(0, 0);
    EXPECT_EQ(after.HomeTeam, before.HomeTeam);
    EXPECT_EQ(after.AwayTeam, before.AwayTeam);
    EXPECT_EQ(after.HomeConference, before.HomeConference);
    EXPECT_EQ(after.AwayDivision, before.AwayDivision);
    EXPECT_EQ(state->Game(1, 0).HomeTeam, 9);
}

// Deleting everything removes the season file and clears every game in memory; the roster file
// stays.
TEST_F(NFLReset, EverythingDeletesTheSeason)
{
    EXPECT_TRUE(Run("Option2", {platform::Yes, platform::Yes}));
    ExpectQuestions(2);
    ASSERT_EQ(platform::ShownDialogs().size(), 3);
    EXPECT_EQ(platform::ShownDialogs()[2].prompt, "You are now ready to input a new season.");
    EXPECT_EQ(platform::ShownDialogs()[2].title, "NFL Season Deleted");
    EXPECT_FALSE(Exists("2017.NFL"));
    for (int w = 0; w < kWeekSlots; ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            EXPECT_EQ(state->Game(w, g).HomeTeam, 0);
            EXPECT_EQ(state->Game(w, g).AwayTeam, 0);
            EXPECT_EQ(state->Game(w, g).HomeScore, 0);
            EXPECT_EQ(state->Game(w, g).SpreadWinner, kNotDecided);
        }
    EXPECT_TRUE(Exists("Pool.dat"));
}

TEST_F(NFLReset, QuestionsAndNothingChosen)
{
    // Nothing chosen closes without a question.
    EXPECT_TRUE(Run(nullptr, {}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // No to the first question leaves the window open.
    EXPECT_FALSE(Run("Option2", {platform::No}));
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
    ExpectQuestions(1);
    // No to the second closes it.
    platform::ClearShownDialogs();
    EXPECT_TRUE(Run("Option1", {platform::Yes, platform::No}));
    EXPECT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(ReadBytes(Path("2017.NFL")), seasonBefore);
    EXPECT_EQ(state->Game(0, 0).HomeScore, 24);

    // The window starts with no choice, and Cancel leaves the season file in place.
    frmNFLreset dlg(*state);
    EXPECT_EQ(dlg.windowTitle(), "Reset NFL File");
    EXPECT_EQ(dlg.Choice(), NFLResetOption::None);
    Click(&dlg, "Option2");
    Click(&dlg, "cmdCancel");
    EXPECT_TRUE(Exists("2017.NFL"));
}

} // namespace

} // namespace resets_test_unit
