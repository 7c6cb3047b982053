#pragma once
// " The VuZaded NFL Sheet ": prints, for two consecutive weeks, a sheet with
// each game and blanks on which the spreads and final scores are written by
// hand before they are typed in.
#include "core/AppState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class frmVuZaded : public QDialog {
    Q_OBJECT
public:
    explicit frmVuZaded(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* lblBanner = nullptr;   // " The VuZaded NFL Sheet "
    QComboBox* cboWeek = nullptr;  // "1  &  2" .. "20  &  21"
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The first week of the chosen pair.
    int ChosenWeek() const;

public slots:
    void cmdPrint_Click();
    void cmdCancel_Click();

private:
    AppState& m_s;
};
