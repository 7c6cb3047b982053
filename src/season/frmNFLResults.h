#pragma once
// " NFL  Results": one week's games with their scores and spreads, the bye
// teams, and the same list as a text file, clipboard text, a printout or the
// page "nfl.htm".
#include "core/AppState.h"
#include "season/NflResults.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class frmNFLResults : public QDialog {
    Q_OBJECT
public:
    explicit frmNFLResults(AppState& s = App(), QWidget* parent = nullptr);

    // Per game slot: left team, left score, right score, right team.
    QLabel* lblWonT[kGameSlots] = {};
    QLabel* lblWon[kGameSlots] = {};
    QLabel* lblLost[kGameSlots] = {};
    QLabel* lblLostT[kGameSlots] = {};
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdBye = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "nfl.htm" for CurrentWeek from the season itself; touches no
    // control, so it works on a window that was never shown.
    StoreResult BuildWebPage();
    // Builds the report text of CurrentWeek and writes nothing.
    void OutputPDF_RTF();

    // The week shown and its result lines.
    int ShownWeek() const { return m_week; }
    const NflResultLines& ResultLines() const { return m_lines; }
    QString ReportText() const { return NflReportText(m_lines, m_week); }

public slots:
    void cboWeek_Click();
    void cmdBye_Click();
    void cmdPrint_Click();
    void cmdOK_Click();

private:
    void showWeek(int week);

    AppState& m_s;
    NflResultLines m_lines{};
    int m_week = 1;
    bool m_loading = false;
};
