#pragma once
// " Tipwright Weekly Standings": one week's standings of the pool with the
// week's result or what each member still needs, the pool totals, the week
// and sort lists, a member's picks on a double click, and the outputs (text
// file, clipboard, printout, "weekly.htm"). Every load and the OK button
// also rewrite the weekly winners page "weeklywinners.htm".
#include "core/AppState.h"
#include "pool/PoolScoring.h"
#include "pool/StandingsText.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmPWeekly : public QDialog {
    Q_OBJECT
public:
    explicit frmPWeekly(AppState& s = App(), QWidget* parent = nullptr);

    // Controls, named as the window names them.
    QGroupBox* frStandings = nullptr;     // caption: the list heading
    QListWidget* lstPlayer = nullptr;
    QLabel* lblPrimaryTB = nullptr;
    QLabel* lblSecondaryTB = nullptr;
    QLabel* lblLeft = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* lblTotW = nullptr;
    QLabel* lblTotL = nullptr;
    QLabel* lblTotT = nullptr;
    QLabel* lblAvgW = nullptr;
    QLabel* lblAvgL = nullptr;
    QLabel* lblAvgT = nullptr;
    QComboBox* cboWeek = nullptr;
    QGroupBox* fraSort = nullptr;         // "Sort By"
    QComboBox* cboSort = nullptr;
    QCheckBox* ckShowAll = nullptr;
    QLabel* lblPool[2] = {};
    QLabel* lblPoolNum = nullptr;
    QLabel* lblActiveNum = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Writes "weekly.htm" for CurrentWeek from the list lines and heading;
    // with showMessage, reports the page and offers to open it. Returns
    // whether the page was written.
    bool OutputWeb(bool showMessage);

    // What the window holds, for its outputs and for tests.
    const QVector<WeeklyStandingRow>& Rows() const { return m_rows; }
    const QStringList& ListLines() const { return m_lines; }
    QString Heading() const { return m_heading; }
    int PlayedCount() const { return m_playedCount; }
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
    void cmdHelp_Click();

    // Closing by any means saves the geometry; OK rewrites the winners page first.
    void done(int result) override;

private:
    ScoringOptions options() const;
    void scoreWeek();
    void rank();
    void fillList();
    void poolTotals();
    void tiebreakerTexts();
    void writeWinnersPage(bool onOK);

    AppState& m_s;
    QString m_overUnder;
    bool m_busy = false;
    bool m_byName = false;
    bool m_showAll = false;
    QVector<WeeklyStandingRow> m_rows;
    int m_playedCount = 0;
    int m_weeklyPlayers = 0;
    QString m_heading;
    QStringList m_lines;
};
