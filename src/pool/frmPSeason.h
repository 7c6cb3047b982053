#pragma once
// "Tipwright Season Standings": the season standings through a chosen week,
// with last week's positions and the change, optional columns (Monday
// average, weeks played, games played, kept in [SeasonCols]), the pool
// totals, the player stat pack on a double click, and the outputs (text
// file, clipboard, printout, "season.htm").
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

class frmPSeason : public QDialog {
    Q_OBJECT
public:
    explicit frmPSeason(AppState& s = App(), QWidget* parent = nullptr);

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
    QLabel* lblSort = nullptr;            // "Sort By:"
    QComboBox* cboSort = nullptr;
    QCheckBox* ckShowMNAvg = nullptr;
    QCheckBox* ckViewWeeks = nullptr;
    QCheckBox* ckViewGames = nullptr;
    QCheckBox* ckShowAll = nullptr;
    QLabel* lblPool[2] = {};
    QLabel* lblPoolNum = nullptr;
    QLabel* lblActiveNum = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Writes "season.htm" from the list lines and heading; with showMessage,
    // reports the page and offers to open it. Returns whether it was written.
    bool OutputWeb(bool showMessage);

    const QVector<SeasonStandingRow>& Rows() const { return m_rows; }
    const QStringList& ListLines() const { return m_lines; }
    QString Heading() const { return m_heading; }
    int PlayedCount() const { return m_playedCount; }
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
    void cmdHelp_Click();

    // Closing by any means saves the geometry and [SeasonCols].
    void done(int result) override;

private:
    ScoringOptions options() const;
    SeasonColumns columns() const;
    void buildHeading();
    void buildStandings();
    void fillList();
    void poolTotals();
    void tiebreakerTexts();

    AppState& m_s;
    QString m_overUnder;
    bool m_busy = false;
    bool m_byName = false;
    bool m_showAll = false;
    int m_firstWeekSlot = 0;
    QVector<SeasonStandingRow> m_rows;
    QVector<int> m_previousPositions;
    int m_playedCount = 0;
    int m_seasonPlayers = 0;
    QString m_heading;
    QStringList m_lines;
};
