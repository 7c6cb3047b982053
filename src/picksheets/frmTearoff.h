#pragma once
// The tear-off picksheet's window: a sheet with a strip to keep, to the
// printer, a text file or the clipboard.
#include "picksheets/PicksheetWindow.h"

class frmTearoff : public PicksheetWindow {
    Q_OBJECT
public:
    explicit frmTearoff(AppState& s = App(), QWidget* parent = nullptr);

    // The sheet as the create press would send it now.
    PicksheetContent SheetContent() const;

protected:
    void Create() override;
};

void ShowTearoffPicksheet(AppState& s, QWidget* parent);
