#pragma once
// "Pool History": every member's results week by week through a chosen week,
// the weekly pool (each week's result and place) or the season pool (the
// totals and place after each week), first to third places in colour; and
// the page "history.htm".
#include "core/AppState.h"
#include "pool/PoolHistory.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Shows the pool history modal over parent.
void ShowPoolHistory(AppState& state, QWidget* parent);

class frmPoolHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolHistory(AppState& s = App(), QWidget* parent = nullptr);
    ~frmPoolHistory() override;

    QTableWidget* grdStandings = nullptr;
    QComboBox* cboView = nullptr;
    QComboBox* cboWeek = nullptr;
    QCheckBox* ckSeasonSort = nullptr;
    QRadioButton* opDefaultSort[2] = {};
    QCheckBox* ckActivate = nullptr;
    QCheckBox* ckExcludeSeason = nullptr;
    QLabel* lblFirstPlace = nullptr;
    QLabel* lblSecondPlace = nullptr;
    QLabel* lblThirdPlace = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "history.htm"; with message non-zero reports the page and
    // offers to open it. Returns whether the page was written (a failure is
    // always reported).
    bool OutputWeb(qint16 message);

    const QVector<HistoryRecord>& Records() const { return m_records; }
    HistoryView View() const { return m_view; }
    int SelectedWeek() const { return m_week; }

public slots:
    void cboView_Click();
    void cboWeek_Click();
    void ckSeasonSort_Click();
    void ckActivate_Click();
    void ckExcludeSeason_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void cmdOK_Click();

    void done(int result) override;

private:
    ScoringOptions options() const;
    void setUpGrid();
    void compute();
    void rankForView();
    void fillGrid();
    void writeSettings();

    AppState& m_s;
    QVector<HistoryRecord> m_records;
    HistoryView m_view = HistoryView::Weekly;
    int m_week = 1;
    bool m_sortByTotals = false;
    bool m_excludeSeason = false;
    bool m_loading = false;
    bool m_closed = false;
};
