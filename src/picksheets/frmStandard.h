#pragma once
// The standard picksheet's window: one sheet a page, to the printer, a text
// file or the clipboard.
#include "picksheets/PicksheetWindow.h"

class frmStandard : public PicksheetWindow {
    Q_OBJECT
public:
    explicit frmStandard(AppState& s = App(), QWidget* parent = nullptr);

    // The sheet as the create press would send it now.
    PicksheetContent SheetContent() const;

protected:
    void Create() override;
};

void ShowStandardPicksheet(AppState& s, QWidget* parent);
