#pragma once
// "Enter NFL Game Scores": the final scores of a week's games, on a copy of
// every week's scores; OK writes them with the straight-up results and the
// over/under letters and recomputes the spread results.
#include "core/AppState.h"
#include "season/ScoreEntry.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

class frmScores : public QDialog {
    Q_OBJECT
public:
    explicit frmScores(AppState& state = App(), QWidget* parent = nullptr);

    const ScoreEdits& WorkingCopy() const { return m_edits; }
    bool Changed() const { return m_changed; }
    int ShownWeek() const { return m_week; }

    // Cancel and the close box: the closing check.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool hasBothTeams(int week, int k) const;
    void showWeek(int week);
    void takeWeek(int week);
    void onBoxChanged(QLineEdit* box);
    void onWeekChosen(int index);
    void onOK();

    AppState& m_state;
    ScoreEdits m_edits{};
    bool m_loading = false, m_changed = false, m_open = false;
    bool m_centred = false;
    int m_week = 1;
    QLabel* m_lblAway[kGameSlots] = {};
    QLineEdit* m_txtAway[kGameSlots] = {};
    QLineEdit* m_txtHome[kGameSlots] = {};
    QLabel* m_lblHome[kGameSlots] = {};
    QComboBox* m_cboWeek = nullptr;
};
