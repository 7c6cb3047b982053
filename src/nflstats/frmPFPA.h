#pragma once
// The points for and against window: the clubs ranked by the points they
// scored or allowed over a range of weeks, per game or in total, in all,
// home or road games, in two lists by rank or by conference.
#include "nflstats/PointsStandings.h"
#include "nflstats/RankedListsWindow.h"

class QCheckBox;
class QRadioButton;

class frmPFPA : public RankedListsWindow {
    Q_OBJECT
public:
    explicit frmPFPA(AppState& s = App(), QWidget* parent = nullptr);

    QRadioButton* OpOverall = nullptr;
    QRadioButton* OpHome = nullptr;
    QRadioButton* OpRoad = nullptr;
    QCheckBox* ckTP = nullptr;    // "Use Total Points"
    QCheckBox* ckPA = nullptr;    // "Use Points Allowed"
    QCheckBox* ckSBC = nullptr;   // "Sort By Conference"

    const PointsStandingsModel& Model() const { return m_model; }

    // The site build's page: weeks 1..CurrentWeek; no window, no message.
    static StoreResult BuildWebPage(const AppState& s) { return BuildPointsWebPage(s); }

public slots:
    void OpView_Click();
    void ckBox_Click();

protected:
    int& StartWeekIndex() override { return m_startIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;

private:
    PointsStandingsModel m_model;
    int m_startIndex = 0;
};
