#pragma once
// " NFL  Favorite/Underdog  Standings": one conference's clubs by division
// with their records against the spread as favourites or as underdogs,
// overall, at home or on the road, over a range of weeks.
#include "nflstats/ConferenceFrames.h"
#include "nflstats/FavUndStandings.h"

class QRadioButton;

class frmFavUnd : public ConferenceFramesWindow {
    Q_OBJECT
public:
    explicit frmFavUnd(AppState& s = App(), FavUndStandingsModel& model = FavUndStandings(),
                       QWidget* parent = nullptr);

    QRadioButton* OpOverall = nullptr;
    QRadioButton* OpHome = nullptr;
    QRadioButton* OpRoad = nullptr;
    QRadioButton* OpFav = nullptr;
    QRadioButton* OpUnd = nullptr;
    QRadioButton* OpAFC = nullptr;
    QRadioButton* OpNFC = nullptr;

    // Writes the page for the model's range; no message.
    StoreResult BuildWebPage() { return m_model.BuildWebPage(m_s); }
    // The site build's call: no window needed.
    static StoreResult BuildWebPage(const AppState& s) { return FavUndStandings().BuildWebPage(s); }

public slots:
    void OpOverall_Click();
    void OpHome_Click();
    void OpRoad_Click();
    void OpFav_Click();
    void OpUnd_Click();
    void OpNFC_Click();
    void OpAFC_Click();

protected:
    int& StartWeekIndex() override { return m_model.StartWeekIndex; }
    void RefreshView() override;
    ReportJob MakeReportJob() override;

private:
    void RefreshFavUndView(TableVenue venue);
    TableVenue selectedVenue() const;
    FavUndStandingsModel& m_model;
};
