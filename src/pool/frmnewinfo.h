#pragma once
// "Info": every member's contact details and memberships in a read-only
// grid, with a printout and a comma-separated text file.
#include "core/AppState.h"
#include "core/CentredDialog.h"

#include <QStringList>
#include <QVector>

class QTableWidget;

class frmnewinfo : public CentredDialog {
    Q_OBJECT
public:
    explicit frmnewinfo(AppState& state = App(), QWidget* parent = nullptr);

    QTableWidget* grdstandings() const { return m_grid; }
    // The grid's cells, row by row.
    QVector<QStringList> GridRows() const;

    void cmdprint_Click();
    void cmdtextfile_Click();

protected:

private:
    void fillGrid();

    AppState& m_state;
    QTableWidget* m_grid = nullptr;
};

// Opens the window modal over parent, as "&View/Print" does.
void ShowContactList(AppState& state, QWidget* parent);
