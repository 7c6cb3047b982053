#pragma once
// " Tipwright Weekly Standings": one week's standings of the pool with the
// week's result or what each member still needs, the pool totals, the week
// and sort lists, a member's picks on a double click, and the outputs (text
// file, clipboard, printout, "weekly.htm"). Every load and the OK button
// also rewrite the weekly winners page "weeklywinners.htm".
#include "pool/StandingsWindowHelpers.h"

#include <functional>

class QListWidgetItem;

class frmPWeekly : public StandingsWindow {
    Q_OBJECT
public:
    explicit frmPWeekly(AppState& s = App(), QWidget* parent = nullptr);

    // The control of this window beside the shared ones.
    QGroupBox* fraSort = nullptr;         // "Sort By"

    // Writes "weekly.htm" for CurrentWeek from the list lines and heading;
    // with showMessage, reports the page and offers to open it. Returns
    // whether the page was written.
    bool OutputWeb(bool showMessage);

    const QVector<WeeklyStandingRow>& Rows() const { return m_rows; }
    int WeeklyPlayers() const { return m_weeklyPlayers; }
    QStringList RuleLines() const;

    // Opens the picks window on SelectedPlayer; tests put their own here.
    std::function<bool(AppState&, QWidget*)> OpenPicks;

public slots:
    void cboWeek_Click();
    void cboSort_Click();
    void ckShowAll_Click();
    void lstPlayer_DblClick(QListWidgetItem* item);
    void cmdPrint_Click();
    void cmdOK_Click();

    // Closing by any means saves the geometry; OK rewrites the winners page first.
    void done(int result) override;

private:
    void scoreWeek();
    void rank();
    void fillList();
    void poolTotals();
    void tiebreakerTexts();
    void writeWinnersPage(bool onOK);

    QVector<WeeklyStandingRow> m_rows;
    int m_weeklyPlayers = 0;
};
