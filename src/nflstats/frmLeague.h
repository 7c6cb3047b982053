#pragma once
// "NFL League Standings": the eight divisions side by side, overall, at home
// or on the road, straight up or against the spread, over a range of weeks.
#include "nflstats/LeagueStandings.h"
#include "nflstats/NflTableWindow.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

class frmLeague : public NflTableWindow {
    Q_OBJECT
public:
    explicit frmLeague(AppState& s = App(), LeagueStandingsModel& model = LeagueStandings(),
                       QWidget* parent = nullptr);

    QGroupBox* frTeam[kDivisionCount] = {};
    QListWidget* lstTeam[kDivisionCount] = {};
    QRadioButton* OpOverall = nullptr;
    QRadioButton* OpHome = nullptr;
    QRadioButton* OpRoad = nullptr;
    QCheckBox* ckPSpread = nullptr;

    // Writes "league.htm" for the model's range; no message.
    StoreResult BuildWebPage() { return m_model.BuildWebPage(m_s); }
    // The site build's call: no window needed.
    static StoreResult BuildWebPage(const AppState& s) { return LeagueStandings().BuildWebPage(s); }

public slots:
    void OpOverall_Click();
    void OpHome_Click();
    void OpRoad_Click();
    void ckPSpread_Click();

protected:
    int& StartWeekIndex() override { return m_model.StartWeekIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;

private:
    void refreshFor(TableVenue venue);
    LeagueStandingsModel& m_model;
};
