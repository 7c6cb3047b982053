#pragma once
// The margin pool's setup window: the pool's name and rules, its members
// (dragged between "General Pool" and the margin member list), and the
// restart, erase-all and new-pool actions. Every change acts at once on the
// shared settings and the roster; closing writes the [Margin] section and the
// player file. There is no cancel.
#include "core/AppState.h"
#include "core/CentredDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class MembershipLists;

class frmMarginOptions : public CentredDialog {
    Q_OBJECT
public:
    explicit frmMarginOptions(AppState& s = App(), QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    QLabel* lblStWeek = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    // Options
    QLineEdit* txtName = nullptr;
    QCheckBox* ckLine = nullptr;
    QCheckBox* ckActivate = nullptr;
    QCheckBox* ckPopup = nullptr;
    QPushButton* cmdHint = nullptr;
    QCheckBox* ckMTiebreaker = nullptr;
    QCheckBox* ckDuplicate = nullptr;
    QCheckBox* ckMissedWeek = nullptr;
    QCheckBox* ckmanageramount = nullptr;
    QLabel* Lbloveride = nullptr;
    QLineEdit* txtoveride = nullptr;
    QLineEdit* txtprize = nullptr;
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdRestart = nullptr;
    QPushButton* cmdErase = nullptr;
    QPushButton* cmdNew = nullptr;
    // Membership: lstGeneralPool, lstSurvivorPool (the margin members), imgTrash
    MembershipLists* membership = nullptr;

    int MemberCount() const;

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();
    void cmdHint_Click();
    void cmdRestart_Click();
    void cmdErase_Click();
    void cmdNew_Click();
    void ckmanageramount_Click(bool on);

    // Every way of closing saves.
    void done(int r) override;

private:
    QWidget* buildOptionsTab();
    QWidget* buildMembershipTab();
    void load();
    void showStartWeek();
    void Unload();

    AppState& m_s;
    bool m_unloaded = false;
};

// Shows the setup window modally.
void ShowMarginOptions(AppState& s, QWidget* parent);
