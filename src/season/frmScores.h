#pragma once
// "Enter NFL Game Scores": the final scores of a week's games, on a copy of
// every week's scores; OK writes them with the straight-up results and the
// over/under letters and recomputes the spread results.
#include "season/ScoreEntry.h"
#include "season/SeasonEditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class frmScores : public SeasonEditor {
    Q_OBJECT
public:
    explicit frmScores(AppState& state = App(), QWidget* parent = nullptr);

    const ScoreEdits& WorkingCopy() const { return m_edits; }

private:
    bool hasBothTeams(int week, int k) const;
    void showWeek(int week) override;
    bool takeWeek(int week) override;
    bool shownWeekDiffers() const override;
    void applyEdits() override;
    void onBoxChanged(QLineEdit* box);

    ScoreEdits m_edits{};
    QLabel* m_lblAway[kGameSlots] = {};
    QLineEdit* m_txtAway[kGameSlots] = {};
    QLineEdit* m_txtHome[kGameSlots] = {};
    QLabel* m_lblHome[kGameSlots] = {};
    QComboBox* m_cboWeek = nullptr;
};
