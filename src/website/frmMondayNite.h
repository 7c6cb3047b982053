#pragma once
// "Monday Night Web Page": the choice of the Monday-night page's picture
// block (MNGraphic 0 the animation block, 1 none). Nothing opens it: the
// build dialog offers the same choice.
#include "core/CentredDialog.h"

class QRadioButton;

class frmMondayNite : public CentredDialog {
    Q_OBJECT
public:
    // mnGraphic is the setting the dialog edits; OK sets it.
    explicit frmMondayNite(int& mnGraphic, QWidget* parent = nullptr);

private:
    int& m_mnGraphic;
    QRadioButton* m_opMNGraphic[2] = {};
};
