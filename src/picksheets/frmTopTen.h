#pragma once
// The top-ten picksheet's window: the week's games over last week's and the
// season's leaders, to the printer, a text file or the clipboard.
#include "picksheets/PicksheetWindow.h"
#include "picksheets/TopTenStandings.h"

class frmTopTen : public PicksheetWindow {
    Q_OBJECT
public:
    explicit frmTopTen(AppState& s = App(), QWidget* parent = nullptr);

    // The week slot of last week: CurrentWeek - 2, at least 0.
    int LastWeekSlot = 0;

    // The sheet and the standings as the create press would send them now.
    PicksheetContent SheetContent() const;
    TopTenTables Tables() const;

protected:
    void Create() override;
};

void ShowTopTenPicksheet(AppState& s, QWidget* parent);
