#pragma once
// The statistics matchup "Week n Matchups": the two teams of one of this
// week's games compared statistic by statistic from the box scores (points by
// quarter, record, offence and defence figures with their differences and the
// side that has the advantage), over the season before the week or over a
// rolling window of each team's last games.
#include "core/AppState.h"
#include "season/NflDisplayState.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class frmThisWeek;

class frmThisWeekStats : public QDialog {
    Q_OBJECT
public:
    // picker: the game picker to hide while open and to return to (may be null).
    explicit frmThisWeekStats(AppState& s = App(), NflDisplayState& d = NflDisplays(),
                              frmThisWeek* picker = nullptr, QWidget* parent = nullptr);

    QPushButton* cmdAway = nullptr;
    QPushButton* cmdHome = nullptr;
    // Points by quarter: visitor (T) and home (N) rows.
    QLabel* lblTQ1 = nullptr; QLabel* lblTQ2 = nullptr; QLabel* lblTQ3 = nullptr; QLabel* lblTQ4 = nullptr;
    QLabel* lblTOT = nullptr; QLabel* lblTFinal = nullptr;
    QLabel* lblNQ1 = nullptr; QLabel* lblNQ2 = nullptr; QLabel* lblNQ3 = nullptr; QLabel* lblNQ4 = nullptr;
    QLabel* lblNOT = nullptr; QLabel* lblNFinal = nullptr;
    QLabel* lblPoints = nullptr;
    QPushButton* cmdBoxscores = nullptr;
    QLabel* lblThenWLT = nullptr;   // visitor's record
    QLabel* lblNowWLT = nullptr;    // home team's record
    QLabel* lblOThen = nullptr;
    QLabel* lblDThen = nullptr;
    QLabel* lblONow = nullptr;
    QLabel* lblDNow = nullptr;
    QLabel* lblGroupA[3] = {};
    QLabel* lblGroupB[3] = {};
    QRadioButton* opMethod[2] = {};
    QComboBox* cboGames = nullptr;
    QTableWidget* ListView1 = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPrint = nullptr;   // hidden, does nothing
    QLabel* Picture1 = nullptr;        // the picture tiled over the window

    // Recomputes and shows everything.
    void RefreshStatsMatchup();
    const StatsComparison& Comparison() const { return m_comparison; }
    bool PointsAllowedView() const { return m_pointsAllowed; }

public slots:
    void cmdOK_Click();
    void cmdAway_Click();
    void cmdHome_Click();
    void cmdHelp_Click();
    void cmdBoxscores_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void opMethod_Click(int index);
    void cboGames_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc closes as OK does
    void paintEvent(QPaintEvent* e) override;

private:
    void ShowTeamStats();
    void showQuarters();
    void stepTo(int slot);

    AppState& m_s;
    NflDisplayState& m_d;
    QPointer<frmThisWeek> m_picker;
    StatsComparison m_comparison;
    QString m_visitorAbbr, m_homeAbbr;
    bool m_loading = false;
    bool m_pointsAllowed = false;
    bool m_tableBuilt = false;
    bool m_closed = false;
};
