#pragma once
// The power ratings window: the clubs ranked by their power rating over a
// range of weeks, all games, home or road games, by the points or the games
// formula, in two lists by rank or by conference.
#include "nflstats/PowerStandings.h"
#include "nflstats/RankedListsWindow.h"

class QCheckBox;
class QLabel;
class QRadioButton;

class frmPower : public RankedListsWindow {
    Q_OBJECT
public:
    explicit frmPower(AppState& s = App(), QWidget* parent = nullptr);

    QRadioButton* OpOverall = nullptr;
    QRadioButton* OpHome = nullptr;
    QRadioButton* OpRoad = nullptr;
    QRadioButton* OpPoints = nullptr;
    QRadioButton* OpGames = nullptr;
    QCheckBox* ckSBC = nullptr;   // "Sort By Conference"
    QCheckBox* ckSBA = nullptr;   // "Sort By Adjusted Rating"
    QLabel* Label2[2] = {};       // the title and its shadow

    const PowerStandingsModel& Model() const { return m_model; }

    // The site build's page: weeks 1..CurrentWeek, all games; no message.
    static StoreResult BuildWebPage(const AppState& s) { return BuildPowerWebPage(s); }

public slots:
    void OpPoints_Click();
    void OpGames_Click();
    void OpView_Click();
    void ckSBC_Click();
    void ckSBA_Click();

protected:
    int& StartWeekIndex() override { return m_startIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;

private:
    StoreResult writeWindowPage() const;
    PowerStandingsModel m_model;
    int m_startIndex = 0;
};
