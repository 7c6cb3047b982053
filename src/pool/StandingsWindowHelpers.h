#pragma once
// What the standings windows share: layout and output helpers, and
// StandingsWindow, the window part the weekly and season standings are built
// on (the standings frame with its list, the pool totals, the week list, the
// pool counts, the Print, OK and Help buttons, and the list and totals
// routines behind them).
#include "core/AppState.h"
#include "core/ListHeading.h"
#include "core/ReportOutput.h"
#include "pool/PoolScoring.h"
#include "pool/PoolWidgets.h"
#include "pool/StandingsText.h"

#include <QDialog>
#include <QStringList>

class PageWriter;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
namespace platform {
class FolderNoCase;
}

// The text file and clipboard parts of a standings report: the rule lines,
// the heading and the list lines, with the "Player Standings" messages.
ReportJob StandingsReportJob(const QStringList& rules, const QString& heading, const QStringList& lines,
                             const QString& textFileName);

// How SavePoolPage saves a page and what it shows.
struct PoolPageSave {
    QString pageName;              // in the Webpages folder
    QString title;                 // of the messages
    QString createdText;           // the offer's text above its question
    bool reportFailure = true;     // "Cannot write ", the path and the reason
    bool offer = true;             // offer to view the written page
    bool enterProgramFolder = false;   // the program folder current again once saved
    // When set, the page name is looked up in this listing of the Webpages
    // folder (one listing for a run of pages) instead of the folder itself.
    const platform::FolderNoCase* folder = nullptr;
};
// Saves page as how says. Returns whether it was written.
bool SavePoolPage(const AppState& s, const PageWriter& page, const PoolPageSave& how, QWidget* parent);

class StandingsWindow : public QDialog {
    Q_OBJECT
public:
    // Controls, named as the windows name them.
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
    QComboBox* cboSort = nullptr;
    QCheckBox* ckShowAll = nullptr;
    QLabel* lblPool[2] = {};
    QLabel* lblPoolNum = nullptr;
    QLabel* lblActiveNum = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // What the window holds, for its outputs and for tests.
    const QStringList& ListLines() const { return m_lines; }
    QString Heading() const { return m_heading; }
    int PlayedCount() const { return m_playedCount; }

public slots:
    void cmdHelp_Click();

protected:
    // Reads the over/under setting; the controls are made by the builders
    // below, called where each window makes them.
    explicit StandingsWindow(AppState& s, QWidget* parent);

    // frStandings with lblLeft, lstPlayer (fixed pitch, listPointSize) and
    // the two tiebreaker captions.
    void createStandingsFrame(int listPointSize);
    // Picture1 with the pool's won, lost and tied totals and averages.
    void createTotalsBox();
    // lblPool(0) "Pool Size" and lblPool(1) (playersCaption) with their numbers.
    QGridLayout* createCounts(const QString& playersCaption);
    // cmdPrint, cmdOK and cmdHelp, one under the other.
    QVBoxLayout* createButtons();

    // Keeps CurrentWeek within the season and lists weeks 1 to SeasonWeeks
    // with it selected.
    void fillWeekList();
    ScoringOptions options() const;
    // The weekly sort box: "Wins", "Con. Pts", "Win Pct.", "Names" (item data
    // 1..4), with the entry of WeeklySortInUse selected ("Names" for any
    // other value when namesForOthers, else the first entry).
    void fillWeeklySortBox(bool namesForOthers);
    // The sort box's choice: 1..3 set WeeklySortInUse and clear the names
    // order, 4 sets the names order. False when nothing is chosen.
    bool applyWeeklySortChoice();

    // Shows the list lines, the count of the players listed ("All Players"
    // with Show All, else playersCaption with players) and the week.
    void showList(const QVector<StandingsLine>& lines, int players, const QString& playersCaption);
    void showTotals(const PoolTotalsText& t);

    AppState& m_s;
    QString m_overUnder;
    bool m_busy = false;
    bool m_byName = false;
    bool m_showAll = false;
    int m_playedCount = 0;
    QString m_heading;
    QStringList m_lines;
};
