#pragma once
// The margin pool's picks window: every member's pick of weeks 1 to 17, with
// the duplicate-pick and missing-pick checks. The picks change in place and
// the player file is saved when the window closes; there is no cancel.
#include "core/AppState.h"
#include "core/CentredDialog.h"

#include <array>

class QComboBox;
class QPushButton;

class frmMargin : public CentredDialog {
    Q_OBJECT
public:
    explicit frmMargin(AppState& s = App(), QWidget* parent = nullptr);

    static constexpr int kWeekLists = 17;

    QComboBox* lstPlayer = nullptr;
    std::array<QComboBox*, kWeekLists> Combo1{};
    QComboBox* cboMissing = nullptr;
    QPushButton* cmdMissing = nullptr;
    QPushButton* cmdVerify = nullptr;
    QPushButton* cmdErase = nullptr;
    QPushButton* cmdOK = nullptr;

    // The roster index whose picks the week lists show (-1: none).
    int CurrentMember() const { return m_current; }
    // Position of each team code in the sorted week lists.
    const std::array<int, kTeamCodeCount + 1>& TeamListPositions() const { return m_positions; }

    void ShowMarginPicks();
    void StoreMarginPicks();

public slots:
    void lstPlayer_Click();
    void Combo1_Click(int week);
    void cmdVerify_Click();
    void cmdMissing_Click();
    void cmdErase_Click();
    void cmdOK_Click();

    // Every way of closing stores and saves.
    void done(int r) override;

private:
    void load();
    void Unload();

    AppState& m_s;
    int m_current = -1;
    bool m_loading = false;
    bool m_filling = false;
    bool m_unloaded = false;
    std::array<int, kTeamCodeCount + 1> m_positions{};
};

// Shows the picks window modally.
void ShowMarginPicks(AppState& s, QWidget* parent);
