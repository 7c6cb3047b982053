#pragma once
// "Reset NFL And Pool Data": clears the members' picks, removes the members,
// resets the sports box and the digit pool, or starts a brand new season,
// after two questions.
#include "core/CentredDialog.h"
#include "core/Resets.h"

class QButtonGroup;
class QCheckBox;
struct AppState;

class frmPoolReset : public CentredDialog {
    Q_OBJECT
public:
    explicit frmPoolReset(AppState& state, QWidget* parent = nullptr);

    // The choices as they stand.
    PoolResetChoice Choice() const;

    // "Ok": nothing chosen closes at once; otherwise two questions, the
    // reset, the confirmation and close.
    void onOk();

private:
    AppState& m_state;
    QButtonGroup* m_options = nullptr;
    QCheckBox* ckResetDP = nullptr;
    QCheckBox* opNewSeason = nullptr;
};
