#pragma once
// "The Pool StatPak": the whole regular pool's results week by week to the
// chosen week, with the averages of that week per member who picked; and the
// outputs ("PoolPak.txt", clipboard, printout, "poolstat.htm"). The site
// build loads it without showing it and calls OutputWeb(false).
#include "analyses/PoolStatPak.h"
#include "core/AppState.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

void ShowPoolStatPak(AppState& s, QWidget* parent);

class frmPoolStat : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolStat(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* Label4_0 = nullptr;   // " The Pool StatPak " in the highlight colour
    QLabel* Label4_1 = nullptr;   // the same in the dark-shadow colour, one pixel up and left
    QComboBox* cboWeek = nullptr;
    QLabel* Label7 = nullptr;     // " WEEK ENDING "
    QLabel* lblPoolWeek = nullptr;
    QGroupBox* frStandings = nullptr;   // caption: the column header
    QListWidget* lstPlayer = nullptr;
    QLabel* Label6_0 = nullptr;
    QLabel* Label6_1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWins = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblLosses = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPct = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblTb = nullptr;
    QLabel* lblConf = nullptr;
    QLabel* lblCon = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Writes "poolstat.htm"; with showMessage a failure is reported and the
    // written page offered for viewing. Returns whether it was written.
    bool OutputWeb(bool showMessage);
    const PoolStatReport& Report() const { return m_report; }

public slots:
    void cboWeek_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();
    void done(int result) override;

private:
    void showWeeks();

    AppState& m_s;
    PoolStatSettings m_settings;
    PoolStatPak m_pak;
    PoolStatReport m_report;
};
