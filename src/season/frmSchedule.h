#pragma once
// "SETUP NFL SCHEDULE": the visiting and home team of the 16 game slots of a
// week, on a copy of every week's teams; OK writes the season.
#include "core/AppState.h"
#include "season/ScheduleEntry.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class frmSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmSchedule(AppState& state = App(), QWidget* parent = nullptr);

    const ScheduleEdits& WorkingCopy() const { return m_edits; }
    bool Changed() const { return m_changed; }
    int ShownWeek() const { return m_week; }

    // Cancel and the close box: the closing check.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showWeek(int week);
    void takeWeek(int week);
    int selectedCode(int list) const;
    void onWeekChosen(int index);
    void onBye();
    void onOK();

    AppState& m_state;
    ScheduleEdits m_edits{};
    int m_position[kTeamCodeCount + 1] = {};   // team code -> list position
    bool m_loading = false, m_changed = false, m_open = false;
    bool m_centred = false;
    int m_week = 1;
    QComboBox* m_combo[2 * kGameSlots] = {};
    QComboBox* m_cboWeek = nullptr;
};
