#pragma once
// The selection sheet window "The Sports Box": prints the empty box of a
// week for players to write their names into.
#include "core/AppState.h"
#include "core/CentredDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmSBPrint : public CentredDialog {
    Q_OBJECT
public:
    explicit frmSBPrint(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QCheckBox* ckDigits = nullptr;   // "Print Digits on Sides of Box"
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdPrint_Click();

private:
    AppState& m_s;
};

void ShowSelectionSheet(AppState& s, QWidget* parent);
