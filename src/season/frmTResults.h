#pragma once
// "NFL Team Results": one team's season week by week with its home, road and
// spread records and its points, as a text file, clipboard text, a printout
// or the page "nflteams.htm" with every team. Opens on team SelectedTeam + 1.
#include "core/AppState.h"
#include "season/TeamResults.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmTResults : public QDialog {
    Q_OBJECT
public:
    explicit frmTResults(AppState& s = App(), QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;          // the teams, each carrying its code
    QGroupBox* TFrame = nullptr;          // caption: the column header in use
    QListWidget* lstTResults = nullptr;
    QGroupBox* PSFrame = nullptr;         // " vs. Point Spread "
    QLabel* lblPS = nullptr;
    QCheckBox* ckPSResults = nullptr;     // "Show PS Results"
    QLabel* lblHome = nullptr;
    QLabel* lblAway = nullptr;
    QLabel* lblPointsFor = nullptr;
    QLabel* lblPointsAgainst = nullptr;
    QLabel* lblAvgPF = nullptr;
    QLabel* lblAvgPA = nullptr;
    QLabel* Image2 = nullptr;             // the team's logo; hidden without one
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "nflteams.htm" with every team, in alphabetical order of
    // location; uses no control.
    StoreResult BuildWebPage();
    // Sorts entries lower..upper of the page's team array by location.
    void SSortWebStruct(int lower, int upper);

    // The team shown (its code, 0 when none) and its season.
    int ShownTeam() const { return m_team.team; }
    const TeamSeasonResults& ShownResults() const { return m_team; }

public slots:
    void Combo1_Click();
    void ckPSResults_Click();
    void cmdPrint_Click();
    void cmdOK_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc closes as OK does

private:
    void showTeam(int code);
    void showLogo(int code);
    bool withSpreads() const;

    AppState& m_s;
    TeamSeasonResults m_team;
    QVector<TeamListEntry> m_pageEntries;
    bool m_closed = false;
};

// Shows the team results window modal on team SelectedTeam + 1, as the
// matchup windows' team buttons do.
void ShowTeamResults(AppState& s, QWidget* parent);
// Tests replace the modal opening; an empty function restores it.
void SetTeamResultsOpener(std::function<void(AppState&, QWidget*)> opener);
