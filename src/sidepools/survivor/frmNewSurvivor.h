#pragma once
// The survivor setup windows frmNewSurvivorI and frmNewSurvivorII: the
// pool's options, its members (dragged between "General Pool" and the
// members list), every member's pick of each week, the duplicate and
// missing-pick checks, the resets, the standings grid and the way to the
// printout and the page. The window changes the shared settings, memberships
// and picks in place and saves them when it closes; there is no cancel.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/common/CopiesDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class MembershipLists;
struct SurvivorInstance;

class frmNewSurvivor : public CentredDialog {
    Q_OBJECT
public:
    frmNewSurvivor(SurvivorPool pool, AppState& s, QWidget* parent);

    static constexpr int kWeekLists = 21;

    // Controls, named as the window names them (survivor II's with "2"
    // where its names differ).
    QTabWidget* TabStrip1 = nullptr;
    QLabel* lblStartWeek = nullptr;          // the start week number
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    // Options
    QLineEdit* txtName = nullptr;
    QLineEdit* txtprize = nullptr;
    QComboBox* cboGames = nullptr;
    QCheckBox* ckActivate = nullptr;
    QCheckBox* ckPopup = nullptr;
    QPushButton* cmdHint = nullptr;
    QCheckBox* ckDuplicate = nullptr;
    QCheckBox* ckLoser = nullptr;
    QCheckBox* ckTieGames = nullptr;
    QCheckBox* ckLine = nullptr;
    QCheckBox* ckMissedGames = nullptr;
    QPushButton* cmdErase = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdRestart = nullptr;
    QComboBox* cboWeek = nullptr;
    // Membership
    MembershipLists* membership = nullptr;   // lstGeneralPool, lstSurvivorPool, imgTrash
    // Web page design
    std::array<QRadioButton*, 3> opMidi{};
    std::array<QRadioButton*, 2> opBackground{};
    QPushButton* cmdWebPage = nullptr;
    // Picks
    QListWidget* lstPlayer = nullptr;
    QPushButton* cmdErasePlayer = nullptr;
    std::array<QComboBox*, kWeekLists> Combo1{};
    QPushButton* cmdVerify = nullptr;
    QPushButton* cmdMissing = nullptr;
    QComboBox* cboMissing = nullptr;
    // Standings
    QTableWidget* grdstandings = nullptr;
    QLabel* lblPlayers = nullptr;            // SurvivorEntryCount at load
    QLabel* lblRemaining = nullptr;          // SurvivorsRemaining at load
    QPushButton* cmdPrint = nullptr;         // "Output"

    // The answer of the copies dialog: SurCopies, UsePrinter, MakeWPage.
    CopiesAnswerVars Copies;

    int WindowMemberCount() const;
    int ShownMemberIndex() const { return m_shownMember; }
    // Position of each team 0..32 in the sorted week lists.
    const std::array<int, 33>& TeamListPositions() const { return m_teamPositions; }

    void ShowSurvivorPicks();
    void StoreSurvivorPicks();
    void SetUpSurvivorGrid();
    void FillSurvivorGrid();
    // Writes the pool's page with this window's writer variant (OutputWeb /
    // OutputWeb2).
    void OutputWeb(int showMessage);

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();
    void cmdHint_Click();
    void cmdErase_Click();
    void cmdNew_Click();
    void cmdRestart_Click();
    void cmdWebPage_Click();
    void cmdErasePlayer_Click();
    void cmdVerify_Click();
    void cmdMissing_Click();
    void cmdPrint_Click();
    void lstPlayer_Click();
    void Combo1_Click(int week);

    // Every way of closing saves (there is no cancel).
    void done(int r) override;

private:
    QString name(const char* control) const;   // the control's name in this instance
    QWidget* buildOptionsTab();
    QWidget* buildMembershipTab();
    QWidget* buildDesignTab();
    QWidget* buildPicksTab();
    QWidget* buildStandingsTab();
    void load();
    void fillWeekLists();
    void emptyPicksTab();
    void showStartWeek();
    void membershipChanged();
    bool savePlayers();
    void Unload();

    SurvivorPool m_pool;
    const SurvivorInstance& m_inst;
    AppState& m_s;
    int m_shownMember = -1;
    bool m_loading = false;
    bool m_picksShown = true;
    bool m_unloaded = false;
    std::array<int, 33> m_teamPositions{};
};

class frmNewSurvivorI : public frmNewSurvivor {
    Q_OBJECT
public:
    explicit frmNewSurvivorI(AppState& s = App(), QWidget* parent = nullptr)
        : frmNewSurvivor(SurvivorPool::One, s, parent) {}
};

class frmNewSurvivorII : public frmNewSurvivor {
    Q_OBJECT
public:
    explicit frmNewSurvivorII(AppState& s = App(), QWidget* parent = nullptr)
        : frmNewSurvivor(SurvivorPool::Two, s, parent) {}
    // Survivor II's name of the setup window's page writer.
    void OutputWeb2(int showMessage) { OutputWeb(showMessage); }
};

// Shows the pool's setup window modally.
void ShowSurvivorSetup(AppState& s, SurvivorPool pool, QWidget* parent);
