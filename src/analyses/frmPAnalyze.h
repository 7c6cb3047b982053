#pragma once
// "The Player Analyst": a member's handicapping record over a range of weeks
// by team, division, home and road, favourite and underdog; with the text
// file, clipboard, printout and a page per member. The site build loads it
// without showing it and calls OutputWeb.
#include "analyses/PlayerAnalyst.h"
#include "core/AppState.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Opens the player analyst modally over parent.
void ShowPlayerAnalyst(AppState& s, QWidget* parent);

class frmPAnalyze : public QDialog {
    Q_OBJECT
public:
    explicit frmPAnalyze(AppState& s = App(), QWidget* parent = nullptr);

    QComboBox* CboPlayer = nullptr;
    QComboBox* cboStart = nullptr;
    QComboBox* cboEnd = nullptr;
    QGroupBox* FrTeamOA = nullptr;
    QGroupBox* FrDivOA = nullptr;
    QGroupBox* FrTeamON = nullptr;
    QGroupBox* FrDivON = nullptr;
    QComboBox* cboTeamOA = nullptr;
    QComboBox* cboDivOA = nullptr;
    QComboBox* cboTeamON = nullptr;
    QComboBox* cboDivON = nullptr;
    QLabel* lblWonLoss = nullptr;
    // lblOverall, lblAFCHome, lblAFCAway, lblNFCHome, lblNFCAway, lblAFCFav,
    // lblAFCUnd, lblNFCFav, lblNFCUnd: in the summary rows' order.
    std::array<QLabel*, kSummaryRows> lblSummary{};
    QLabel* Image1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes a page per listed member and "panalyst.htm"; with showMessage
    // a failure is reported and the written link page offered. Returns
    // whether every page was written.
    bool OutputWeb(bool showMessage);

    // What the window shows for the selected member.
    const PlayerAnalystView& View() const { return m_view; }
    int StartWeekSlot() const { return m_startWeekSlot; }

public slots:
    void CboPlayer_Click();
    void cboStart_Click();
    void cboEnd_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    void done(int result) override;

private:
    void recompute();
    int selectedPlayer() const;

    AppState& m_s;
    bool m_loading = false;
    bool m_justLoaded = true;
    int m_startWeekSlot = 0;
    PlayerAnalystView m_view;
};
