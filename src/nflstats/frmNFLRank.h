#pragma once
// The NFL rankings window: the clubs ranked over a range of weeks by one of
// eight criteria, straight up or against the spread, in one list or grouped
// by conference. Its state is the run-long NflRankings(): the window shows
// what that holds when the site build has loaded it already.
#include "nflstats/NflRankings.h"
#include "nflstats/NflTableWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

class frmNFLRank : public NflTableWindow {
    Q_OBJECT
public:
    explicit frmNFLRank(AppState& s = App(), NflRankModel& model = NflRankings(), QWidget* parent = nullptr);

    QGroupBox* frTeam = nullptr;
    QListWidget* lstTeam = nullptr;
    QCheckBox* ckPSpread = nullptr;
    QRadioButton* ckConference = nullptr;   // "Sort By Conference": once chosen, kept until the window closes
    QGroupBox* frSort = nullptr;            // "Sort By"
    QComboBox* cboSort = nullptr;
    QLabel* lblNFLYear = nullptr;

    const NflRankModel& Model() const { return m_model; }

    // The site build's page: the state is loaded when it is not; no window,
    // no message.
    static StoreResult BuildWebPage(const AppState& s) { return NflRankings().BuildWebPage(s); }

public slots:
    void cboSort_Click();
    void ckPSpread_Click();
    void ckConference_Click();

protected:
    int& StartWeekIndex() override { return m_model.StartWeekIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showState();
    NflRankModel& m_model;
};
