#pragma once
// "This Weeks Matchups": the games of a week, one of which is chosen to be
// compared in the won-lost matchup or the statistics matchup. Each matchup
// window hides this one while it is open and shows it again, with the game it
// showed last selected, when it closes.
#include "core/AppState.h"
#include "season/NflDisplayState.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class frmMatchup;
class frmThisWeekStats;

class frmThisWeek : public QDialog {
    Q_OBJECT
public:
    explicit frmThisWeek(AppState& s = App(), NflDisplayState& d = NflDisplays(), QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;            // "This  Weeks  Matchups"
    QRadioButton* OpGame[kGameSlots] = {};  // "OpGame(0)".."OpGame(15)"
    QLabel* lblMonday = nullptr;            // "Mondays Game"
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdViewWL = nullptr;
    QPushButton* cmdViewStats = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Selects game slot i as a click on its option does.
    void SetCurrentGame(int i);

    bool GameChosen() const { return m_gameChosen; }
    // The matchup windows opened last (null once closed).
    frmMatchup* MatchupWindow() const;
    frmThisWeekStats* StatsWindow() const;

public slots:
    void OpGame_Click(int index);
    void cboWeek_Click();
    void cmdViewWL_Click();
    void cmdViewStats_Click();
    void cmdHelp_Click();
    void cmdCancel_Click();

private:
    void showWeekOptions();
    bool takeDefaultGame();

    AppState& m_s;
    NflDisplayState& m_d;
    bool m_loading = false;
    bool m_gameChosen = false;
    int m_weekIndex = 0;
    QPointer<frmMatchup> m_matchup;
    QPointer<frmThisWeekStats> m_stats;
};

// Opens the game picker modal, as the web page manager's list of NFL pages
// does. The picker lives on while a matchup window it opened is showing and
// is deleted when it is closed.
void OpenThisWeeksMatchups(AppState& s, NflDisplayState& d, QWidget* parent);
