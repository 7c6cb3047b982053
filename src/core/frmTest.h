#pragma once
// The splash notice: a borderless dark-blue panel telling what the splash
// option is for, closed with "&OK".
#include "core/CentredDialog.h"

class frmTest : public CentredDialog {
    Q_OBJECT
public:
    explicit frmTest(QWidget* parent = nullptr);

};
