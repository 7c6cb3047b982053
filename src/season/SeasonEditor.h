#pragma once
// What the season editors (schedule, spreads, scores) share: a working copy of
// every week shown one week at a time through the week list, OK that writes
// the copy into the season and the season file, and the closing check that
// offers to save what was changed.
#include "core/AppState.h"
#include "core/CentredDialog.h"

#include <QList>
#include <QString>

class QComboBox;

class SeasonEditor : public CentredDialog {
    Q_OBJECT
public:
    bool Changed() const { return m_changed; }
    int ShownWeek() const { return m_week; }

    // Cancel and the close box: the closing check.
    void reject() override;

protected:
    // changedPrompt and cancelTitle: the closing check's question.
    SeasonEditor(AppState& state, QWidget* parent, const QString& changedPrompt, const QString& cancelTitle);

    // Opening, once the controls are built and the working copy is taken:
    // shows the week CurrentWeek and fills the week list with weeks 1..21.
    // entryBoxes: the week's entry boxes in the order Tab visits them, right
    // after the week list; the window opens on the first of them.
    void openOnCurrentWeek(QComboBox* weekList, const QList<QWidget*>& entryBoxes);

    // A week chosen with the keys shows the week and leaves the focus in the
    // list; a week chosen otherwise puts the focus in the week's first entry
    // box when that is shown.
    void onWeekChosen(int index);
    void onOK();

    AppState& m_state;
    int m_week = 1;

private:
    // The working copy's week into the controls.
    virtual void showWeek(int week) = 0;
    // The controls into the working copy's week; true when they differed.
    virtual bool takeWeek(int week) = 0;
    // True when the controls differ from the working copy's shown week.
    virtual bool shownWeekDiffers() const = 0;
    // The working copy into the season (and what follows from it).
    virtual void applyEdits() = 0;

    QString m_changedPrompt, m_cancelTitle;
    bool m_loading = false, m_changed = false, m_open = false;
    QComboBox* m_weekList = nullptr;
    QList<QWidget*> m_entryBoxes;
};
