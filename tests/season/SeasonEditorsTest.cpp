// The schedule, score and spread editors driven through their controls, and a
// week entered from start to finish, read back after a restart.
#include "SeasonTestSupport.h"

#include "core/ByteIO.h"
#include "platform/PrivateProfile.h"
#include "season/frmSchedule.h"
#include "season/frmScores.h"
#include "season/frmSpreads.h"
#include "support/ControlPlaces.h"
#include "support/Mouse.h"
#include "support/TypingClock.h"

#include <QDialog>
#include <QAbstractItemView>
#include <QLabel>
#include <QMap>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

namespace season_editors_test_unit {

namespace {

class SeasonEditors : public SeasonFolder {
protected:
    static QComboBox* TeamList(QWidget* w, int list)
    {
        return Control<QComboBox>(w, QStringLiteral("Combo1(%1)").arg(list));
    }
    static void EnterGame(frmSchedule& w, int slot, int away, int home)
    {
        ChooseCode(TeamList(&w, 2 * slot), away);
        ChooseCode(TeamList(&w, 2 * slot + 1), home);
    }
    void PlayOverUnder(bool on)
    {
        platform::WritePrivateProfileString("Options", "OverUnder", on ? "playing" : "no", state->IniPath);
    }
    // A game put straight into the season, as an earlier session left it.
    GameRecord& Put(int week, int slot, int away, int home)
    {
        GameRecord& g = state->Game(week - 1, slot);
        g.AwayTeam = quint8(away);
        g.HomeTeam = quint8(home);
        return g;
    }
    QStringList Titles() const
    {
        QStringList t;
        for (const auto& d : platform::ShownDialogs())
            t << d.title;
        return t;
    }
};

float FloatAt(const QByteArray& record, int offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(record.constData() + offset);
    const quint32 bits = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

// ---------------------------------------------------------------------------
// A week from start to finish.

TEST_F(SeasonEditors, AWeekEnteredThroughTheWindowsSurvivesARestartByteForByte)
{
    PlayOverUnder(true);
    {
        frmSchedule w(*state);
        ChooseWeek(&w, 3);
        EnterGame(w, 0, 20, 8);     // NY Giants at Dallas
        EnterGame(w, 1, 3, 31);     // Baltimore at Cleveland
        EnterGame(w, 15, 18, 16);   // Monday night: New England at Miami
        Click(&w, "CmdOK");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(state->CurrentWeek, 3);
    {
        frmSpreads w(*state);   // spreads next to the underdog
        EXPECT_EQ(w.ShownWeek(), 3);
        EXPECT_EQ(Control<QLabel>(&w, "lblAway(0)")->text(), "NY Giants");
        EXPECT_TRUE(Box(&w, "txtAway", 2)->isHidden());
        Retype(Box(&w, "txtAway", 0), "3.5");    // the Giants get 3.5
        Retype(Box(&w, "txtOU", 0), "47.5");
        Retype(Box(&w, "txtHome", 1), "7");      // Cleveland gets 7
        Retype(Box(&w, "txtOU", 1), "41");
        Retype(Box(&w, "txtOU", 15), "44");
        Click(&w, "cmdOK");
    }
    {
        frmScores w(*state);
        Retype(Box(&w, "txtAway", 0), "20");
        Retype(Box(&w, "txtHome", 0), "23");
        Retype(Box(&w, "txtAway", 1), "24");
        Retype(Box(&w, "txtHome", 1), "17");
        Retype(Box(&w, "txtAway", 15), "17");
        Retype(Box(&w, "txtHome", 15), "17");
        Click(&w, "cmdOK");
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // The file: 352 records of 34 bytes, week 3 in records 33.. (week slot 2).
    const QByteArray file = SeasonFileBytes();
    ASSERT_EQ(file.size(), 11968);
    const QByteArray r = Record(file, 2, 0);
    const unsigned char expected[] = {8, 20, 23, 20, 23, 20};   // teams, scores, winner's and loser's score
    EXPECT_EQ(0, std::memcmp(r.constData(), expected, 6));
    EXPECT_EQ(FloatAt(r, 6), 0.0f);     // HomeSpread
    EXPECT_EQ(FloatAt(r, 10), 3.5f);    // AwaySpread
    EXPECT_EQ(r.mid(10, 4), QByteArray("\x00\x00\x60\x40", 4));
    EXPECT_EQ(quint8(r[14]), 8);        // Winner
    EXPECT_EQ(quint8(r[15]), 20);       // Loser
    EXPECT_EQ(quint8(r[16]), 20);       // SpreadWinner: 20 + 3.5 beats 23
    EXPECT_EQ(quint8(r[17]), 8);        // SpreadLoser
    EXPECT_EQ(r.mid(18, 4), QByteArray(4, '\0'));
    EXPECT_EQ(r.mid(22, 5), QByteArray("\x02\x02\x01\x01\x00", 5));   // conferences, divisions, Spare2
    EXPECT_EQ(FloatAt(r, 27), 47.5f);   // OverUnderLine
    EXPECT_EQ(r.mid(31, 3), QByteArray("UO\x00", 3));

    const QByteArray push = Record(file, 2, 1);   // 17 + 7 against 24; 41 against 41
    EXPECT_EQ(quint8(push[14]), 3);
    EXPECT_EQ(FloatAt(push, 6), 7.0f);
    EXPECT_EQ(push.mid(16, 2), QByteArray(2, '\0'));
    EXPECT_EQ(push.mid(22, 4), QByteArray("\x01\x01\x06\x06", 4));
    EXPECT_EQ(push.mid(31, 2), QByteArray("  "));

    const QByteArray monday = Record(file, 2, 15);   // 17-17 tie, line 44
    EXPECT_EQ(monday.mid(0, 6), QByteArray("\x10\x12\x11\x11\x11\x11", 6));
    EXPECT_EQ(monday.mid(14, 4), QByteArray(4, '\0'));   // no winner, push
    EXPECT_EQ(monday.mid(31, 2), QByteArray("UO"));

    // Not played anywhere else: undecided in the file as well.
    const QByteArray empty = Record(file, 2, 2);
    EXPECT_EQ(quint8(empty[16]), kNotDecided);
    EXPECT_EQ(empty.mid(31, 2), QByteArray("  "));

    // Restart: everything is there, and the file's spread results are the
    // ones the cover rule gives.
    SeasonSchedule asFiled{};
    ASSERT_TRUE(ReadSeasonFile(platform::ProgramFile(kSeasonFileName), asFiled).ok);
    std::unique_ptr<AppState> fresh = Restart();
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            EXPECT_EQ(fresh->Game(week, game), state->Game(week, game)) << week << "/" << game;
            EXPECT_EQ(asFiled.at(game, week), fresh->Game(week, game)) << week << "/" << game;
        }
    EXPECT_EQ(fresh->Game(2, 0).SpreadWinner, 20);
    EXPECT_EQ(fresh->Game(2, 1).SpreadWinner, 0);
}

// ---------------------------------------------------------------------------
// Schedule.

TEST_F(SeasonEditors, ScheduleListsAllCodesByLocationAndShowsTheCurrentWeek)
{
    Put(5, 0, 20, 8);
    state->TeamLocations[1] = "Zona";   // a renamed location moves, its code stays
    state->CurrentWeek = 5;
    frmSchedule w(*state);
    EXPECT_EQ(w.windowTitle(), "     SETUP  NFL  SCHEDULE");
    QComboBox* c = TeamList(&w, 31);
    ASSERT_EQ(c->count(), 35);
    EXPECT_EQ(c->itemData(0).toInt(), 0);
    EXPECT_EQ(c->itemText(0), "");
    EXPECT_EQ(c->itemData(34).toInt(), 1);
    EXPECT_EQ(c->itemText(34), "Zona");
    EXPECT_LT(c->findData(18), c->findData(20));   // New England before NY Giants
    EXPECT_EQ(TeamList(&w, 0)->currentData().toInt(), 20);
    EXPECT_EQ(TeamList(&w, 1)->currentData().toInt(), 8);
    EXPECT_EQ(TeamList(&w, 2)->currentData().toInt(), 0);
    EXPECT_EQ(Control<QComboBox>(&w, "cboWeek")->count(), 21);
    EXPECT_EQ(Control<QComboBox>(&w, "cboWeek")->currentText(), "5");

    EnterGame(w, 1, 1, 2);
    Click(&w, "CmdOK");
    EXPECT_EQ(state->Game(4, 1).AwayTeam, 1);
}

TEST_F(SeasonEditors, ScheduleOkKeepsDivisionsOfEmptiedSidesAndLeavesPseudoTeamsAlone)
{
    GameRecord& g = Put(2, 4, 20, 8);
    g.AwayConference = g.HomeConference = 2;
    g.AwayDivision = g.HomeDivision = 1;
    g.HomeScore = 30;
    g.HomeSpread = 2.5f;
    GameRecord& h = Put(2, 5, 4, 16);
    h.AwayConference = h.HomeConference = 1;
    h.AwayDivision = h.HomeDivision = 5;
    state->CurrentWeek = 2;
    frmSchedule w(*state);
    ChooseCode(TeamList(&w, 9), 0);            // slot 4: blank home team
    ChooseCode(TeamList(&w, 11), kTeamOver);   // slot 5: "Over" at home
    Click(&w, "CmdOK");
    EXPECT_EQ(g.HomeTeam, 0);
    EXPECT_EQ(g.HomeConference, 0);
    EXPECT_EQ(g.HomeDivision, 1);
    EXPECT_EQ(g.HomeScore, 30);
    EXPECT_EQ(g.HomeSpread, 2.5f);
    EXPECT_EQ(h.HomeTeam, 33);
    EXPECT_EQ(h.HomeConference, 1);
    EXPECT_EQ(h.HomeDivision, 5);
    std::unique_ptr<AppState> fresh = Restart();
    EXPECT_EQ(fresh->Game(1, 5).HomeTeam, 33);
    EXPECT_EQ(fresh->Game(1, 4).HomeDivision, 1);
}

TEST_F(SeasonEditors, ScheduleClosingCheckCoversEarlierWeeksAndTheMondayGame)
{
    state->CurrentWeek = 3;
    {
        frmSchedule w(*state);
        w.show();
        EnterGame(w, 0, 1, 2);
        ChooseWeek(&w, 4);              // the week-3 edit goes into the working copy
        platform::QueueMsgBoxAnswer(platform::Cancel);
        Click(&w, "CmdCancel");
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Cancel NFL Schedule Setup");
        EXPECT_EQ(platform::ShownDialogs()[0].prompt,
                  "The NFL Schedule has been changed.\r\nWould you like to save these changes?");
        EXPECT_EQ(platform::ShownDialogs()[0].style, platform::YesNoCancel | platform::Question);
        EXPECT_TRUE(w.isVisible());
        platform::QueueMsgBoxAnswer(platform::No);
        w.close();                      // the close box
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(state->Game(2, 0).AwayTeam, 0);   // dropped
    EXPECT_EQ(state->CurrentWeek, 4);           // the last week chosen stays
    EXPECT_FALSE(QFile::exists(platform::ProgramFile(kSeasonFileName)));

    platform::ClearShownDialogs();
    {
        frmSchedule w(*state);
        Click(&w, "CmdCancel");         // nothing changed: no question
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    }
    {
        frmSchedule w(*state);
        EnterGame(w, 15, 18, 16);
        platform::QueueMsgBoxAnswer(platform::Yes);   // Yes saves as OK does
        Click(&w, "CmdCancel");
        EXPECT_EQ(platform::ShownDialogs().size(), 1);
    }
    EXPECT_EQ(state->Game(3, 15).HomeTeam, 16);
    EXPECT_EQ(Restart()->Game(3, 15).AwayTeam, 18);
}

TEST_F(SeasonEditors, ByeTeamsListTeamsChosenNowhereAsTheListsStand)
{
    frmSchedule w(*state);
    for (int slot = 0; slot < 16; ++slot)
        EnterGame(w, slot, 2 * slot + 1, 2 * slot + 2);
    Click(&w, "cmdBye");
    EXPECT_EQ(platform::ShownDialogs().back().prompt, "Full Card This Week");
    EXPECT_EQ(platform::ShownDialogs().back().title, "Resting Up This Week");
    EXPECT_EQ(platform::ShownDialogs().back().style, platform::Information);

    EnterGame(w, 0, 3, 2);    // Baltimore twice, Arizona nowhere
    ChooseCode(TeamList(&w, 31), 0);   // Houston out
    Click(&w, "cmdBye");
    EXPECT_EQ(platform::ShownDialogs().back().prompt, "Bye Teams For Week 1\r\n\r\nArizona\r\nHouston");
}

// ---------------------------------------------------------------------------
// Scores.

TEST_F(SeasonEditors, ScoreBoxesTakeTwoDigitsOnly)
{
    Put(1, 0, 20, 8);
    frmScores w(*state);
    EXPECT_EQ(w.windowTitle(), " Enter  NFL  Game Scores");
    QLineEdit* box = Box(&w, "txtAway", 0);
    EXPECT_EQ(box->text(), "0");
    Retype(box, "749");
    EXPECT_EQ(box->text(), "74");
    Retype(box, "3a-.");
    EXPECT_EQ(box->text(), "3");
    box->selectAll();
    box->insert("-5");     // pasted text that is not a score is refused
    EXPECT_EQ(box->text(), "3");
    box->selectAll();
    box->insert("45");
    EXPECT_EQ(box->text(), "45");
    EXPECT_TRUE(Box(&w, "txtAway", 1)->isHidden());
}

TEST_F(SeasonEditors, ScoresSetResultsLettersAndSpreadResults)
{
    Put(1, 0, 20, 8).OverUnderLine = 37;      // will be a 17-17 tie
    GameRecord& played = Put(1, 1, 3, 31);    // was 24-17, emptied now
    played.AwayScore = 24;
    played.HomeScore = 17;
    played.Winner = 3;
    played.Loser = 31;
    played.WinnerScore = 24;
    played.LoserScore = 17;
    played.OverUnderLine = 40;
    played.OverUnderWinner = 'O';
    played.OverUnderLoser = 'U';
    played.HomeSpread = 3;
    Put(1, 2, 4, 16);                         // no line entered
    Put(1, 3, 5, 6).OverUnderLine = 41;       // 20-21: push
    GameRecord& half = Put(1, 4, 7, 9);       // one team only: kept, hidden
    half.AwayTeam = 0;
    half.HomeScore = 12;
    GameRecord& later = Put(9, 0, 10, 11);    // another week, letters stale
    later.HomeScore = 30;
    later.AwayScore = 3;
    later.OverUnderLine = 40;
    ComputeSpreadResults(state->Schedule);

    frmScores w(*state);
    EXPECT_TRUE(Box(&w, "txtHome", 4)->isHidden());
    EXPECT_EQ(Box(&w, "txtAway", 1)->text(), "24");
    Retype(Box(&w, "txtAway", 0), "17");
    Retype(Box(&w, "txtHome", 0), "17");
    Retype(Box(&w, "txtAway", 1), "");
    Retype(Box(&w, "txtHome", 1), "");
    Retype(Box(&w, "txtAway", 2), "10");
    Retype(Box(&w, "txtAway", 3), "20");
    Retype(Box(&w, "txtHome", 3), "21");
    Click(&w, "cmdOK");

    const GameRecord& tie = state->Game(0, 0);
    EXPECT_EQ(tie.Winner, 0);
    EXPECT_EQ(tie.Loser, 0);
    EXPECT_TRUE(tie.IsPlayed());
    EXPECT_EQ(tie.OverUnderWinner, 'U');
    EXPECT_EQ(tie.SpreadWinner, 0);
    EXPECT_EQ(played.HomeScore, 0);
    EXPECT_EQ(played.AwayScore, 0);
    EXPECT_EQ(played.Winner, 0);
    EXPECT_EQ(played.OverUnderWinner, ' ');
    EXPECT_EQ(played.OverUnderLoser, ' ');
    EXPECT_EQ(played.SpreadWinner, kNotDecided);
    EXPECT_EQ(state->Game(0, 2).OverUnderWinner, 'O');
    EXPECT_EQ(state->Game(0, 2).Winner, 4);
    EXPECT_EQ(state->Game(0, 3).OverUnderWinner, ' ');
    EXPECT_EQ(state->Game(0, 3).OverUnderLoser, ' ');
    EXPECT_EQ(half.HomeScore, 12);
    EXPECT_EQ(later.OverUnderWinner, 'U');
    EXPECT_EQ(later.OverUnderLoser, 'O');

    std::unique_ptr<AppState> fresh = Restart();
    EXPECT_EQ(fresh->Game(0, 1).SpreadWinner, kNotDecided);
    EXPECT_EQ(fresh->Game(0, 0).WinnerScore, 17);
}

TEST_F(SeasonEditors, ScoresClosingCheck)
{
    Put(1, 0, 20, 8);
    Put(2, 0, 1, 2);
    {
        frmScores w(*state);
        w.show();
        Retype(Box(&w, "txtHome", 0), "7");
        ChooseWeek(&w, 2);
        EXPECT_TRUE(w.Changed());
        platform::QueueMsgBoxAnswer(platform::Cancel);
        Click(&w, "cmdCancel");
        EXPECT_TRUE(w.isVisible());
        platform::QueueMsgBoxAnswer(platform::No);
        Click(&w, "cmdCancel");
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(Titles(), (QStringList{"Cancel NFL Scores", "Cancel NFL Scores"}));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The NFL Game Scores have been changed.\r\nWould you like to save these changes?");
    EXPECT_EQ(state->Game(0, 0).HomeScore, 0);
    EXPECT_EQ(state->CurrentWeek, 2);

    platform::ClearShownDialogs();
    {
        // A typed score of the shown week, not yet taken, is seen by the check.
        frmScores w(*state);
        Retype(Box(&w, "txtAway", 0), "14");
        platform::QueueMsgBoxAnswer(platform::Yes);
        Click(&w, "cmdCancel");
    }
    EXPECT_EQ(state->Game(1, 0).AwayScore, 14);
    EXPECT_EQ(state->Game(1, 0).Winner, 1);
    EXPECT_EQ(Restart()->Game(1, 0).SpreadWinner, 1);
}

// ---------------------------------------------------------------------------
// Spreads.

TEST_F(SeasonEditors, SpreadBoxesFollowTheBoxRulesAsKeysAreTyped)
{
    Put(1, 0, 20, 8);
    frmSpreads w(*state);
    EXPECT_EQ(w.windowTitle(), " Enter  NFL  Point  Spreads");
    QLineEdit* box = Box(&w, "txtAway", 0);
    EXPECT_EQ(box->text(), "");
    struct Case { const char* keys; const char* shown; };
    for (const Case& c : {Case{".", "0.5"}, Case{"3.2", "3."}, Case{"105", "10"}, Case{"0", ""},
                          Case{"12.55", "12.5"}, Case{"7a5", "75"}, Case{"99.5", "99.5"}}) {
        Retype(box, c.keys);
        EXPECT_EQ(box->text(), QString(c.shown)) << c.keys;
    }
    // The line box takes any key, and the same rules.
    PlayOverUnder(true);
    frmSpreads ou(*state);
    QLineEdit* line = Box(&ou, "txtOU", 0);
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), "");       // a line of 0 shows empty
    Retype(line, "44.55");
    EXPECT_EQ(line->text(), "44.5");
}

TEST_F(SeasonEditors, EntrySideDecidesWhichStoredSpreadABoxSets)
{
    Put(1, 0, 20, 8);   // Dallas at home, the favourite by 7
    Put(1, 1, 1, 2);
    state->SpreadEntrySide = "Favorite";
    {
        frmSpreads w(*state);
        EXPECT_EQ(Control<QLabel>(&w, "lblFavUnd")->text(), " Place Point Spreads Next to Favorite ");
        Retype(Box(&w, "txtHome", 0), "7");
        Click(&w, "cmdOK");
    }
    EXPECT_EQ(state->Game(0, 0).AwaySpread, 7.0f);
    EXPECT_EQ(state->Game(0, 0).HomeSpread, 0.0f);
    EXPECT_EQ(state->Game(0, 1).AwaySpread, 0.0f);   // an empty box stores 0

    state->SpreadEntrySide = "Underdog";
    frmSpreads w(*state);
    EXPECT_EQ(Control<QLabel>(&w, "lblFavUnd")->text(), " Place Point Spreads Next to Underdog ");
    EXPECT_EQ(Box(&w, "txtAway", 0)->text(), "7");   // next to the visiting underdog
    EXPECT_EQ(Box(&w, "txtHome", 0)->text(), "");
    EXPECT_TRUE(Box(&w, "txtOU", 0)->isHidden());
    EXPECT_TRUE(Control<QLabel>(&w, "Label1")->isHidden());
    EXPECT_TRUE(Box(&w, "txtAway", 2)->isHidden());
}

TEST_F(SeasonEditors, ChangingALineLeavesTheLettersUntilTheScoresAreSavedAgain)
{
    PlayOverUnder(true);
    GameRecord& g = Put(1, 0, 20, 8);
    g.HomeScore = 24;
    g.AwayScore = 20;
    g.OverUnderLine = 47.5f;
    g.OverUnderWinner = 'U';
    g.OverUnderLoser = 'O';
    {
        frmSpreads w(*state);
        EXPECT_EQ(Box(&w, "txtOU", 0)->text(), "47.5");
        Retype(Box(&w, "txtOU", 0), "40");
        Click(&w, "cmdOK");
    }
    EXPECT_EQ(g.OverUnderLine, 40.0f);
    EXPECT_EQ(g.OverUnderWinner, 'U');
    {
        frmScores w(*state);
        Click(&w, "cmdOK");
    }
    EXPECT_EQ(g.OverUnderWinner, 'O');
    EXPECT_EQ(g.OverUnderLoser, 'U');
}

TEST_F(SeasonEditors, SpreadsClosingCheck)
{
    Put(1, 0, 20, 8);
    frmSpreads w(*state);
    w.show();
    Click(&w, "cmdCancel");   // nothing changed
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    frmSpreads again(*state);
    again.show();
    Retype(Box(&again, "txtAway", 0), "6.5");
    platform::QueueMsgBoxAnswer(platform::Cancel);
    again.close();
    EXPECT_TRUE(again.isVisible());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Cancel Point Spreads");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The NFL Point Spreads have been changed.\r\nWould you like to save these changes?");
    platform::QueueMsgBoxAnswer(platform::No);
    again.close();
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(state->Game(0, 0).AwaySpread, 0.0f);
}

// ---------------------------------------------------------------------------
// Keyboard entry in the score boxes.

namespace {

// Presses a key in the widget that has the focus.
void PressFocusedKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    PressKey(target, key, modifiers, text);
}
void Tab() { PressFocusedKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }
void ShiftTab() { PressFocusedKey(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t")); }

void ShowActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    Flush();
}

} // namespace

TEST_F(SeasonEditors, TabShiftTabEscapeAndEnterWorkInTheScoreBoxes)
{
    Put(1, 0, 20, 8);
    Put(1, 1, 3, 31);
    frmScores w(*state);
    ShowActive(w);
    Box(&w, "txtAway", 0)->setFocus();
    Flush();
    TypeText(QApplication::focusWidget(), "21");
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), Box(&w, "txtHome", 0));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), Box(&w, "txtAway", 1));
    ShiftTab();
    EXPECT_EQ(QApplication::focusWidget(), Box(&w, "txtHome", 0));

    // Escape runs the closing check: the typed score is offered for saving.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    PressFocusedKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    ASSERT_EQ(Titles(), QStringList({"Cancel NFL Scores"}));
    EXPECT_TRUE(w.isVisible());

    // Enter does what OK does.
    PressFocusedKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(state->Game(0, 0).AwayScore, 21);
}

TEST_F(SeasonEditors, AWeeksSixteenScoresTypedWithTheKeyboardAlone)
{
    for (int k = 0; k < kGameSlots; ++k)
        Put(2, k, k + 1, k + 17);
    state->CurrentWeek = 2;
    {
        frmScores w(*state);
        ShowActive(w);
        EXPECT_EQ(QApplication::focusWidget(), Box(&w, "txtAway", 0));   // the week opens on its first box
        for (int k = 0; k < kGameSlots; ++k) {
            TypeText(QApplication::focusWidget(), QString::number(k));
            Tab();
            TypeText(QApplication::focusWidget(), QString::number(40 + k));
            if (k + 1 < kGameSlots)
                Tab();
        }
        TypeText(QApplication::focusWidget(), "\r");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const auto fresh = Restart();
    fresh->CurrentWeek = 2;
    frmScores again(*fresh);
    for (int k = 0; k < kGameSlots; ++k) {
        EXPECT_EQ(fresh->Game(1, k).AwayScore, k) << k;
        EXPECT_EQ(fresh->Game(1, k).HomeScore, 40 + k) << k;
        EXPECT_EQ(Box(&again, "txtAway", k)->text(), QString::number(k)) << k;
        EXPECT_EQ(Box(&again, "txtHome", k)->text(), QString::number(40 + k)) << k;
    }
}

// Typing into a box that already has the focus, after a click has put the
// caret somewhere in its text (no selection).
struct OverTypeCase {
    const char* name;
    const char* before;
    int caret;           // -1: the whole text selected
    const char* typed;
    const char* shown;
};

void PrintTo(const OverTypeCase& c, std::ostream* os) { *os << c.name; }

class ScoreOverTyping : public SeasonEditors, public ::testing::WithParamInterface<OverTypeCase> {};

TEST_P(ScoreOverTyping, SavesWhatItShows)
{
    const OverTypeCase& c = GetParam();
    Put(1, 0, 20, 8);
    frmScores w(*state);
    QLineEdit* box = Box(&w, "txtAway", 0);
    box->setText(c.before);
    if (c.caret < 0)
        box->selectAll();
    else {
        box->deselect();
        box->setCursorPosition(c.caret);
    }
    TypeText(box, c.typed);
    EXPECT_EQ(box->text(), c.shown);
    Click(&w, "cmdOK");
    EXPECT_EQ(state->Game(0, 0).AwayScore, QString(c.shown).toInt());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreOverTyping,
    ::testing::Values(OverTypeCase{"PlaceholderCaretAfter", "0", 1, "42", "42"},
                      OverTypeCase{"PlaceholderCaretBefore", "0", 0, "42", "42"},
                      OverTypeCase{"FullBoxRefusesADigitBefore", "17", 0, "3", "17"},
                      OverTypeCase{"FullBoxRefusesADigitAfter", "17", 2, "3", "17"},
                      OverTypeCase{"OneDigitTakesOneMore", "7", 0, "32", "37"},
                      OverTypeCase{"SelectionIsReplaced", "17", -1, "3", "3"},
                      OverTypeCase{"BackspaceThenTwoDigits", "17", 2, "\b\b24", "24"}),
    [](const ::testing::TestParamInfo<OverTypeCase>& info) { return std::string(info.param.name); });

// A week with fewer games, or none, hides rows without closing them up: the
// window keeps its size, the rows stay at the top and the week list and
// buttons stay where they were.
TEST_F(SeasonEditors, WeeksWithFewerGamesMoveNothing)
{
    for (int k = 0; k < kGameSlots; ++k)
        Put(1, k, k + 1, k + 17);
    Put(2, 0, 20, 8);   // week 2: one game; week 3: none
    frmScores scores(*state);
    frmSpreads spreads(*state);
    for (QDialog* w : std::initializer_list<QDialog*>{&scores, &spreads}) {
        w->show();
        Flush();
        const auto full = ControlPlaces(w);
        const QSize size = w->size();
        for (int week : {2, 3, 1}) {
            ChooseWeek(w, week);
            Flush();
            EXPECT_EQ(w->size(), size) << week;
            EXPECT_EQ(MovedControls(full, ControlPlaces(w)), QStringList()) << week;
        }
        ChooseWeek(w, 3);
        Flush();
        EXPECT_TRUE(Box(w, "txtAway", 0)->isHidden());
        EXPECT_EQ(Control<QWidget>(w, "lblWeek")->mapTo(w, QPoint()), full.value("lblWeek").topLeft());
        platform::QueueMsgBoxAnswer(platform::No);
        w->reject();
    }
}

// ---------------------------------------------------------------------------
// The keyboard alone: Tab runs through every entry box of the week in order,
// from wherever the focus starts, and a team is chosen by typing its name.

namespace {

// The widgets Tab visits from the focus given, once round the window.
QList<QWidget*> TabCycle(QWidget& w, QWidget* start)
{
    start->setFocus();
    Flush();
    QList<QWidget*> cycle;
    for (int i = 0; i < 200; ++i) {
        Tab();
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start || !w.isAncestorOf(now))
            break;
        cycle << now;
    }
    return cycle;
}

// Of the widgets given, those whose object name begins with one of prefixes.
QStringList NamesOf(const QList<QWidget*>& widgets, const QStringList& prefixes)
{
    QStringList names;
    for (QWidget* x : widgets)
        for (const QString& prefix : prefixes)
            if (x->objectName().startsWith(prefix + QLatin1Char('(')))
                names << x->objectName();
    return names;
}

struct TabCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(AppState&)> open;
    QStringList rowBoxes;   // the control arrays of a game's entry boxes, in order
    int boxesPerArray;      // entries of each array a game has (the schedule's lists: 2)
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabThroughTheWeek : public SeasonEditors, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabThroughTheWeek, ReachesEveryEntryBoxInOrderFromTheFirstControlAndTheWeekList)
{
    const TabCase& c = GetParam();
    PlayOverUnder(true);
    for (int week : {1, 2})
        for (int k = 0; k < kGameSlots; ++k)
            Put(week, k, k + 1, k + 17);
    const std::unique_ptr<QDialog> w = c.open(*state);
    ShowActive(*w);
    QStringList expected;
    for (int k = 0; k < kGameSlots; ++k)
        for (const QString& array : c.rowBoxes)
            for (int i = 0; i < c.boxesPerArray; ++i)
                expected << QStringLiteral("%1(%2)").arg(array).arg(c.boxesPerArray * k + i);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), expected.first());   // the window opens on its first box
    auto* week = Control<QWidget>(w.get(), "cboWeek");
    for (QWidget* start : {first, week}) {
        SCOPED_TRACE(start->objectName().toStdString());
        QList<QWidget*> cycle = TabCycle(*w, start);
        cycle.prepend(start);
        EXPECT_EQ(NamesOf(cycle, c.rowBoxes), expected);
        EXPECT_TRUE(cycle.contains(week));
        if (start == week && cycle.size() > 1)
            EXPECT_EQ(cycle[1]->objectName(), expected.first());   // the week list leads to the first box
    }
    // A key that steps to the next week leaves the focus in the week list, so
    // that Tab goes on to the first box of the week now shown.
    week->setFocus();
    Flush();
    PressFocusedKey(Qt::Key_Down, Qt::NoModifier, QString());
    EXPECT_EQ(static_cast<SeasonEditor*>(w.get())->ShownWeek(), 2);
    EXPECT_EQ(QApplication::focusWidget(), week);
    Tab();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.first());
    // Escape in the week list still closes the window (nothing was changed).
    week->setFocus();
    Flush();
    PressFocusedKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

// The editors that show the season one week at a time.
const TabCase kWeekEditors[] = {
    {"Schedule", [](AppState& s) { return std::unique_ptr<QDialog>(new frmSchedule(s)); }, {"Combo1"}, 2},
    {"Scores", [](AppState& s) { return std::unique_ptr<QDialog>(new frmScores(s)); }, {"txtAway", "txtHome"}, 1},
    {"Spreads", [](AppState& s) { return std::unique_ptr<QDialog>(new frmSpreads(s)); }, {"txtAway", "txtHome", "txtOU"}, 1},
    {"SpreadsImport", [](AppState& s) { return std::unique_ptr<QDialog>(new frmnewspreads(s)); },
     {"txtAway", "txtHome", "txtOU"}, 1},
};

std::string WeekEditorName(const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Windows, TabThroughTheWeek, ::testing::ValuesIn(kWeekEditors), WeekEditorName);

// A week typed into the week list, as people type it, shows that week and
// leaves the focus in the list, as an arrow does: no digit of it goes into an
// entry box. A week chosen with the mouse puts the focus in the first box.
class TypeAWeek : public TabThroughTheWeek {};

TEST_P(TypeAWeek, ShowsTheWeekAndKeepsTheFocusInTheList)
{
    const TabCase& c = GetParam();
    for (int week : {1, 2, 12, 13})
        for (int k = 0; k < 2; ++k)
            Put(week, k, k + 1, k + 17).HomeScore = quint8(week);
    const AppState before = *state;
    state->CurrentWeek = 2;
    const std::unique_ptr<QDialog> w = c.open(*state);
    ShowActive(*w);
    auto* editor = static_cast<SeasonEditor*>(w.get());
    auto* week = Control<QComboBox>(w.get(), "cboWeek");
    ASSERT_TRUE(FocusForTyping(week));
    TypeIntoFocus(QStringLiteral("12"), TypingPace);
    TypingPause();
    EXPECT_EQ(week->currentText(), "12");
    EXPECT_EQ(editor->ShownWeek(), 12);
    EXPECT_EQ(QApplication::focusWidget(), week);
    // An arrow: the next week, the focus stays.
    PressKey(KeyboardFocus(), Qt::Key_Down);
    EXPECT_EQ(editor->ShownWeek(), 13);
    EXPECT_EQ(QApplication::focusWidget(), week);
    // A week typed into the open list and taken with Enter.
    TypeIntoFocus(QStringLiteral(" 12\r"), TypingPace);
    EXPECT_EQ(editor->ShownWeek(), 12);
    EXPECT_EQ(QApplication::focusWidget(), week);
    // The mouse: the first box of the week takes the focus.
    ASSERT_TRUE(ClickItemOf(week, "1"));
    EXPECT_EQ(editor->ShownWeek(), 1);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.rowBoxes.first() + QStringLiteral("(0)"));
    // Nothing typed went anywhere else.
    QPushButton* ok = w->findChild<QPushButton*>(QStringLiteral("CmdOK"));
    if (!ok)
        ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    for (int slot = 0; slot < kGameSlots * 22; ++slot) {
        const GameRecord& was = before.Game(slot / kGameSlots, slot % kGameSlots);
        const GameRecord& now = state->Game(slot / kGameSlots, slot % kGameSlots);
        EXPECT_EQ(std::tuple(now.HomeTeam, now.AwayTeam, now.HomeScore, now.AwayScore, now.HomeSpread, now.AwaySpread),
                  std::tuple(was.HomeTeam, was.AwayTeam, was.HomeScore, was.AwayScore, was.HomeSpread, was.AwaySpread))
            << "week " << slot / kGameSlots + 1 << ", game " << slot % kGameSlots;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TypeAWeek, ::testing::ValuesIn(kWeekEditors), WeekEditorName);

struct TypedTeamCase {
    const char* name;
    const char* typed;   // "{Down}" and the like: a key that types nothing, pressed alone
    int code;
};

void PrintTo(const TypedTeamCase& c, std::ostream* os) { *os << c.name; }

// Types text as a keyboard does, each key to where the keyboard's keys go
// then; a key name in braces is that key pressed and released alone. Caps Lock, pressed, locks the capitals until pressed again:
// a letter then comes in capitals without Shift.
void TypeWithKeys(const QString& typed)
{
    static const QMap<QString, int> keys = {
        {"Down", Qt::Key_Down},         {"Up", Qt::Key_Up},         {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},           {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Shift", Qt::Key_Shift},       {"Ctrl", Qt::Key_Control},  {"Alt", Qt::Key_Alt},
        {"AltGr", Qt::Key_AltGr},       {"CapsLock", Qt::Key_CapsLock}, {"Meta", Qt::Key_Meta},
    };
    bool capsLock = false;
    const auto typeText = [&](const QString& text) {
        for (const QChar c : text) {
            if (capsLock && c.isLetter())
                PressKey(KeyboardFocus(), KeyFor(c).key, Qt::NoModifier, c.toUpper());
            else
                TypeKey(KeyboardFocus(), c);
        }
    };
    qsizetype i = 0;
    while (i < typed.size()) {
        const qsizetype open = typed.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            typeText(typed.mid(i));
            return;
        }
        typeText(typed.mid(i, open - i));
        const qsizetype close = typed.indexOf(QLatin1Char('}'), open);
        ASSERT_GT(close, open) << typed.toStdString();
        const QString name = typed.mid(open + 1, close - open - 1);
        ASSERT_TRUE(keys.contains(name)) << name.toStdString();
        PressKey(KeyboardFocus(), keys[name]);
        if (keys[name] == Qt::Key_CapsLock)
            capsLock = !capsLock;
        i = close + 1;
    }
}

class TypeATeam : public SeasonEditors, public ::testing::WithParamInterface<TypedTeamCase> {};

TEST_P(TypeATeam, ChoosesTheTeamNamed)
{
    const TypedTeamCase& c = GetParam();
    Put(1, 0, 20, 8);   // the lists start on a team, not on the blank entry
    frmSchedule w(*state);
    ShowActive(w);
    QComboBox* list = TeamList(&w, 1);
    list->setFocus();
    Flush();
    TypeWithKeys(QString::fromUtf8(c.typed));
    EXPECT_EQ(list->currentData().toInt(), c.code) << list->currentText().toStdString();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);   // typing opens no list
    EXPECT_EQ(QApplication::focusWidget(), list);
    Click(&w, "CmdOK");
    EXPECT_EQ(state->Game(0, 0).HomeTeam, c.code);
    EXPECT_EQ(state->Game(0, 0).AwayTeam, 20);
}

// Every name of two words, typed as people type it (Shift for the capitals).
const TypedTeamCase kTwoWordNames[] = {
    {"GreenBay", "Green Bay", 11},     {"KansasCity", "Kansas City", 15},     {"NewEngland", "New England", 18},
    {"NewOrleans", "New Orleans", 19}, {"NYGiants", "NY Giants", 20},         {"NYJets", "NY Jets", 21},
    {"LAChargers", "LA Chargers", 25}, {"SanFrancisco", "San Francisco", 26}, {"LARams", "LA Rams", 28},
    {"TampaBay", "Tampa Bay", 29},
};

std::string TypedTeamCaseName(const ::testing::TestParamInfo<TypedTeamCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TwoWordNames, TypeATeam, ::testing::ValuesIn(kTwoWordNames), TypedTeamCaseName);

INSTANTIATE_TEST_SUITE_P(
    Names, TypeATeam,
    ::testing::Values(TypedTeamCase{"AsTypedInLowerCase", "green bay", 11},
                      TypedTeamCase{"InCapitals", "KANSAS CITY", 15},
                      TypedTeamCase{"NYGiantsAfterNYJets", "NY JetsNY Giants", 20},
                      TypedTeamCase{"NYGiantsFromTheirPrefix", "NY ", 20},
                      TypedTeamCase{"LARamsFromTheirPrefix", "LA R", 28},
                      TypedTeamCase{"NewOrleansAfterNewEngland", "New O", 19},
                      TypedTeamCase{"ALetterThatFitsNoLongerNameStartsOver", "DallasB", 3},
                      TypedTeamCase{"Over", "Over", 33},
                      // Modifier keys pressed alone change nothing typed so far.
                      TypedTeamCase{"ModifierKeysAloneKeepTheSearch",
                                    "Green{Ctrl}{Alt}{AltGr}{CapsLock}{Meta}{Shift} Bay", 11},
                      // Caps Lock pressed within a name, the rest typed in
                      // capitals without Shift.
                      TypedTeamCase{"CapsLockWithinAName", "Kansas{CapsLock} CITY{CapsLock}", 15},
                      // A key that acts starts the search afresh: one letter
                      // after it chooses the first team of that letter, not
                      // the team the letters typed before it would go on to.
                      TypedTeamCase{"AnArrowBetweenTwoNames", "New England{Down}Tampa Bay", 29},
                      TypedTeamCase{"AnArrowMovesAndTheNextLetterStartsAfresh", "Mi{Down}a", 1},
                      TypedTeamCase{"UpThenOneLetter", "De{Up}t", 29},
                      TypedTeamCase{"HomeThenAName", "Tampa{Home}Kansas City", 15},
                      TypedTeamCase{"HomeThenOneLetter", "Ne{Home}w", 30},
                      TypedTeamCase{"EndThenOneLetter", "Ch{End}i", 13},
                      TypedTeamCase{"PageUpThenOneLetter", "Ph{PageUp}i", 13},
                      TypedTeamCase{"PageDownThenAName", "Dallas{PageDown}NY Giants", 20},
                      TypedTeamCase{"PageDownThenOneLetter", "Da{PageDown}l", 25},
                      TypedTeamCase{"BackspaceThenOneLetter", "Se\b" "a", 1}),
    TypedTeamCaseName);

// The table above holds every two-word name of the team list.
TEST_F(SeasonEditors, TheTypingTableHoldsEveryTwoWordName)
{
    QStringList inTable;
    for (const TypedTeamCase& c : kTwoWordNames)
        inTable << QString::fromUtf8(c.typed);
    QStringList twoWords;
    for (int code = 1; code <= kTeamCodeCount; ++code)
        if (state->TeamLocations[code].trimmed().contains(QLatin1Char(' ')))
            twoWords << state->TeamLocations[code].trimmed();
    std::sort(inTable.begin(), inTable.end());
    std::sort(twoWords.begin(), twoWords.end());
    EXPECT_EQ(inTable, twoWords);
}

// Typing a name in one list and then in the next: each list's search starts
// afresh, and a space before any letter still opens the list.
TEST_F(SeasonEditors, EachTeamListSearchesAfreshAndASpaceAloneOpensIt)
{
    frmSchedule w(*state);
    ShowActive(w);
    TeamList(&w, 0)->setFocus();
    Flush();
    TypeText(QApplication::focusWidget(), "Green Bay");
    Tab();
    TypeText(QApplication::focusWidget(), "Chicago");
    EXPECT_EQ(TeamList(&w, 0)->currentData().toInt(), 11);
    EXPECT_EQ(TeamList(&w, 1)->currentData().toInt(), 6);
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), TeamList(&w, 2));
    TypeText(QApplication::focusWidget(), " ");
    EXPECT_TRUE(TeamList(&w, 2)->view()->isVisible());
    TeamList(&w, 2)->hidePopup();
    Click(&w, "CmdOK");
    EXPECT_EQ(state->Game(0, 0).AwayTeam, 11);
    EXPECT_EQ(state->Game(0, 0).HomeTeam, 6);
}

} // namespace

} // namespace season_editors_test_unit
