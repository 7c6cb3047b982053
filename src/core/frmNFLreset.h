#pragma once
// "Reset NFL File": clears the NFL results while keeping the schedule, or
// deletes the whole season, after two questions.
#include "core/CentredDialog.h"
#include "core/Resets.h"

class QButtonGroup;
struct AppState;

class frmNFLreset : public CentredDialog {
    Q_OBJECT
public:
    explicit frmNFLreset(AppState& state, QWidget* parent = nullptr);

    NFLResetOption Choice() const;

    // "Ok": nothing chosen closes; a No to the first question keeps the
    // window open, a No to the second closes it.
    void onOk();

private:
    AppState& m_state;
    QButtonGroup* m_options = nullptr;
};
