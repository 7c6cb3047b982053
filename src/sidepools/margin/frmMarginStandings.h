#pragma once
// The margin pool's standings: one grid row per member in ranking order, one
// column per pool week with the team picked and the points earned, coloured
// by result, and the member's wins. Opening it scores the pool and rewrites
// "margin.txt"; OutputWeb writes "margin.htm" (the site build loads the
// window without showing it and calls OutputWeb with the message off).
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/margin/MarginPool.h"

class QLabel;
class QPushButton;
class QTableWidget;

// Shows the standings modal over parent.
void ShowMarginStandings(AppState& s, QWidget* parent);

class frmMarginStandings : public CentredDialog {
    Q_OBJECT
public:
    explicit frmMarginStandings(AppState& s = App(), QWidget* parent = nullptr);

    QTableWidget* grdStandings = nullptr;
    QLabel* lblWon = nullptr;
    QLabel* lblLost = nullptr;
    QLabel* Label1 = nullptr;      // "Tie"
    QLabel* lblCount = nullptr;
    QLabel* lblMembers = nullptr;  // "Margin Pool Members"
    QLabel* picBlue = nullptr;     // hidden; its picture is tiled over the window
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "margin.htm"; with show non-zero then opens it in the browser.
    // A page that cannot be written is reported. Returns whether it was written.
    bool OutputWeb(qint16 show);

    const MarginStandings& Standings() const { return m_standings; }
    int MarginOverride() const { return m_standings.Override; }

public slots:
    void cmdPrint_Click();
    void cmdHelp_Click();
    void cmdOK_Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void SetUpMarginGrid();
    void FillMarginGrid();

    AppState& m_s;
    MarginStandings m_standings;
};
