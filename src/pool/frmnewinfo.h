#pragma once
// "Info": every member's contact details and memberships in a read-only
// grid, with a printout and a comma-separated text file.
#include "core/AppState.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QTableWidget;

class frmnewinfo : public QDialog {
    Q_OBJECT
public:
    explicit frmnewinfo(AppState& state = App(), QWidget* parent = nullptr);

    QTableWidget* grdstandings() const { return m_grid; }
    // The grid's cells, row by row.
    QVector<QStringList> GridRows() const;

    void cmdprint_Click();
    void cmdtextfile_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillGrid();

    AppState& m_state;
    QTableWidget* m_grid = nullptr;
    bool m_centred = false;
};

// Opens the window modal over parent, as "&View/Print" does.
void ShowContactList(AppState& state, QWidget* parent);
