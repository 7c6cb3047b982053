#pragma once
// "Reset NFL File": clears the NFL results while keeping the schedule, or
// deletes the whole season, after two questions.
#include "core/Resets.h"

#include <QDialog>

class QButtonGroup;
struct AppState;

class frmNFLreset : public QDialog {
    Q_OBJECT
public:
    explicit frmNFLreset(AppState& state, QWidget* parent = nullptr);

    NFLResetOption Choice() const;

    // "Ok": nothing chosen closes; a No to the first question keeps the
    // window open, a No to the second closes it.
    void onOk();

protected:
    void showEvent(QShowEvent* e) override;

private:
    AppState& m_state;
    bool m_centred = false;
    QButtonGroup* m_options = nullptr;
};
