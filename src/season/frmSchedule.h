#pragma once
// "SETUP NFL SCHEDULE": the visiting and home team of the 16 game slots of a
// week, on a copy of every week's teams; OK writes the season.
#include "season/ScheduleEntry.h"
#include "season/SeasonEditor.h"

class QComboBox;
class QPushButton;

class frmSchedule : public SeasonEditor {
    Q_OBJECT
public:
    explicit frmSchedule(AppState& state = App(), QWidget* parent = nullptr);

    const ScheduleEdits& WorkingCopy() const { return m_edits; }

private:
    void showWeek(int week) override;
    bool takeWeek(int week) override;
    bool shownWeekDiffers() const override;
    void applyEdits() override;
    int selectedCode(int list) const;
    void onBye();

    ScheduleEdits m_edits{};
    int m_position[kTeamCodeCount + 1] = {};   // team code -> list position
    QComboBox* m_combo[2 * kGameSlots] = {};
    QComboBox* m_cboWeek = nullptr;
};
