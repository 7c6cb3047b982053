#pragma once
// " NFL  Conference Standings": one conference's four divisions with their
// division, conference and other-conference records, straight up or against
// the spread, over a range of weeks.
#include "nflstats/ConferenceFrames.h"
#include "nflstats/ConferenceStandings.h"

class QCheckBox;
class QRadioButton;

class frmConference : public ConferenceFramesWindow {
    Q_OBJECT
public:
    explicit frmConference(AppState& s = App(), ConferenceStandingsModel& model = ConferenceStandings(),
                           QWidget* parent = nullptr);

    QRadioButton* OpNFC = nullptr;
    QRadioButton* OpAFC = nullptr;
    QCheckBox* ckPSpread = nullptr;

    // Writes the page for the model's range; no message.
    StoreResult BuildWebPage() { return m_model.BuildWebPage(m_s); }
    // The site build's call: no window needed.
    static StoreResult BuildWebPage(const AppState& s) { return ConferenceStandings().BuildWebPage(s); }

public slots:
    void OpNFC_Click();
    void OpAFC_Click();
    void ckPSpread_Click();

protected:
    int& StartWeekIndex() override { return m_model.StartWeekIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;

private:
    ConferenceStandingsModel& m_model;
};
