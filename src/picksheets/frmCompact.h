#pragma once
// The compact picksheet's window: two sheets a landscape page, printer only.
#include "picksheets/PicksheetWindow.h"

class frmCompact : public PicksheetWindow {
    Q_OBJECT
public:
    explicit frmCompact(AppState& s = App(), QWidget* parent = nullptr);

    // The sheets as the create press would print them now.
    PicksheetContent SheetContent() const;

protected:
    void Create() override;
};

void ShowCompactPicksheet(AppState& s, QWidget* parent);
