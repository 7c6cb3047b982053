#pragma once
// "Tipwright Season Standings": the season standings through a chosen week,
// with last week's positions and the change, optional columns (Monday
// average, weeks played, games played, kept in [SeasonCols]), the pool
// totals, the player stat pack on a double click, and the outputs (text
// file, clipboard, printout, "season.htm").
#include "pool/StandingsWindowHelpers.h"

#include <functional>

class QListWidgetItem;

class frmPSeason : public StandingsWindow {
    Q_OBJECT
public:
    explicit frmPSeason(AppState& s = App(), QWidget* parent = nullptr);

    // Controls of this window beside the shared ones.
    QLabel* lblSort = nullptr;            // "Sort By:"
    QCheckBox* ckShowMNAvg = nullptr;
    QCheckBox* ckViewWeeks = nullptr;
    QCheckBox* ckViewGames = nullptr;

    // Writes "season.htm" from the list lines and heading; with showMessage,
    // reports the page and offers to open it. Returns whether it was written.
    bool OutputWeb(bool showMessage);

    const QVector<SeasonStandingRow>& Rows() const { return m_rows; }
    int SeasonPlayers() const { return m_seasonPlayers; }
    QStringList RuleLines() const;

    // Opens the player stat pack on SelectedPlayer (PlayerPreselected set);
    // by default the main window's "Player StatPak" command when one is
    // registered. Tests put their own here.
    std::function<void(AppState&, QWidget*)> OpenStatPak;

public slots:
    void cboWeek_Click();
    void cboSort_Click();
    void ckShowMNAvg_Click();
    void ckViewWeeks_Click();
    void ckViewGames_Click();
    void ckShowAll_Click();
    void lstPlayer_DblClick(QListWidgetItem* item);
    void cmdPrint_Click();
    void cmdOK_Click();

    // Closing by any means saves the geometry and [SeasonCols].
    void done(int result) override;

private:
    SeasonColumns columns() const;
    void buildHeading();
    void buildStandings();
    void fillList();
    void poolTotals();
    void tiebreakerTexts();

    int m_firstWeekSlot = 0;
    QVector<SeasonStandingRow> m_rows;
    QVector<int> m_previousPositions;
    int m_seasonPlayers = 0;
};
