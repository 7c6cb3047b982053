#pragma once
// "Players Who Haven't Submitted": the members without picks in a chosen
// week, and default picks for those of the weekly and season pool, saved at
// once.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "pool/PicksDefaults.h"


class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRandomGenerator;

class frmDDefaultPicks : public CentredDialog {
    Q_OBJECT
public:
    explicit frmDDefaultPicks(AppState& state = App(), QWidget* parent = nullptr);

    // The week shown (1..21) and the members the actions apply to (indexes
    // into Players, found by the last search).
    int Week() const { return m_week; }
    const QVector<int>& Targets() const { return m_targets; }

    // Searches a week (1..21) as choosing it in the week list does.
    void SearchWeek(int week);

    void cmdAway_Click();
    void cmdHome_Click();
    void cmdFav_Click();
    void cmdUnd_Click();
    void cmdRandomGms_Click();
    void cmdOver_Click();
    void cmdUnder_Click();
    void cmdCAscend_Click();
    void cmdCDescend_Click();
    void cmdExit_Click();
    void cmdHelp_Click();

    void SetRandomGenerator(QRandomGenerator* rng) { m_rng = rng; }

protected:

private:
    void sides(DefaultSide side, const QString& message);
    void finish(const QString& message);

    AppState& m_state;
    QListWidget* m_lstRegular = nullptr;
    QListWidget* m_lstSurvivor = nullptr;
    QListWidget* m_lstMargin = nullptr;
    QListWidget* m_lstHigh5 = nullptr;
    QComboBox* m_cboWeek = nullptr;
    QLineEdit* m_txtMP = nullptr;
    QGroupBox* m_frQuikPix = nullptr;
    QGroupBox* m_frConfidence = nullptr;
    QPushButton* m_cmdOver = nullptr;
    QPushButton* m_cmdUnder = nullptr;
    QRandomGenerator* m_rng = nullptr;
    QVector<int> m_targets;
    int m_week = 1;
};

// Opens the window modal over parent, as "Default No Picks Submitted" does.
void ShowDefaultPicksWindow(AppState& state, QWidget* parent);
