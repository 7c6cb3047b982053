/*
 * Gives the schedule, spread and score editors one behaviour. Opening shows the current week and
 * links the week list to the entry boxes. Choosing another week first takes the shown week's
 * controls into the working copy and then shows the new week. OK takes the shown week, applies the
 * copy to the season and saves it. Cancel asks whether to save when anything differs.
 */
#include "season/SeasonEditor.h"

#include "platform/Dialogs.h"
#include "platform/ListTypeAhead.h"
#include "platform/ProgramFolder.h"
#include "season/EditorHelpers.h"

#include <QComboBox>

SeasonEditor::SeasonEditor(AppState& state, QWidget* parent, const QString& changedPrompt,
                           const QString& cancelTitle)
    : CentredDialog(parent), m_state(state), m_changedPrompt(changedPrompt), m_cancelTitle(cancelTitle)
{
}

void SeasonEditor::openOnCurrentWeek(QComboBox* weekList, const QList<QWidget*>& entryBoxes)
{
    platform::EnterProgramFolder();
    // onWeekChosen ignores every index change while m_loading is set, so showing and filling the
    // first week is not taken as a choice.
    m_loading = true;
    m_open = true;
    m_changed = false;
    m_weekList = weekList;
    m_entryBoxes = entryBoxes;
    m_week = ShownWeekOf(m_state.CurrentWeek);
    showWeek(m_week);
    FillWeekList(weekList, m_week);
    // The connection is made only after the list is filled, so filling it does not reach
    // onWeekChosen.
    connect(weekList, &QComboBox::currentIndexChanged, this, &SeasonEditor::onWeekChosen);
    // Tab runs from the week list through the entry boxes in the order given.
    QWidget* previous = weekList;
    for (QWidget* box : entryBoxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    if (!entryBoxes.isEmpty() && !entryBoxes.first()->isHidden())
        entryBoxes.first()->setFocus();
    m_loading = false;
}

void SeasonEditor::onWeekChosen(int index)
{
    if (m_loading || index < 0)
        return;
    // The outgoing week must be taken before m_week moves on, or its edits would be lost.
    if (takeWeek(m_week))
        m_changed = true;
    // Index 0 is week 1. CurrentWeek follows the shown week at once, even if the editor is later
    // cancelled.
    m_week = index + 1;
    m_state.CurrentWeek = qint16(m_week);
    showWeek(m_week);
    // A week chosen with the keys (an arrow, a typed week, Enter in the open
    // list) leaves the focus in the list for the next key.
    if (!platform::ChosenWithKeys(m_weekList) && isVisible() && !m_entryBoxes.isEmpty() && !m_entryBoxes.first()->isHidden())
        m_entryBoxes.first()->setFocus();
}

void SeasonEditor::onOK()
{
    // The shown week has not been taken since the last week change, so it is taken here before the
    // copy is applied.
    takeWeek(m_week);
    applyEdits();
    SaveSeasonAndReport(m_state, this);
    m_open = false;
    m_changed = false;
    accept();
}

void SeasonEditor::reject()
{
    if (m_open) {
        // The shown week has not been through takeWeek yet, so its controls are compared directly.
        if (shownWeekDiffers())
            m_changed = true;
        if (m_changed) {
            const int answer = platform::MsgBox(m_changedPrompt, platform::YesNoCancel | platform::Question,
                                                m_cancelTitle, this);
            if (answer == platform::Yes) {
                onOK();
                return;
            }
            // Any answer other than Yes or No keeps the window open.
            if (answer != platform::No)
                return;
        }
        // With m_open cleared, a later reject closes the window without asking.
        m_open = false;
    }
    QDialog::reject();
}
