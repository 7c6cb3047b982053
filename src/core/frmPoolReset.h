#pragma once
// "Reset NFL And Pool Data": clears the members' picks, removes the members,
// resets the sports box and the digit pool, or starts a brand new season,
// after two questions.
#include "core/Resets.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
struct AppState;

class frmPoolReset : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolReset(AppState& state, QWidget* parent = nullptr);

    // The choices as they stand.
    PoolResetChoice Choice() const;

    // "Ok": nothing chosen closes at once; otherwise two questions, the
    // reset, the confirmation and close.
    void onOk();

protected:
    void showEvent(QShowEvent* e) override;

private:
    AppState& m_state;
    bool m_centred = false;
    QButtonGroup* m_options = nullptr;
    QCheckBox* ckResetDP = nullptr;
    QCheckBox* opNewSeason = nullptr;
};
