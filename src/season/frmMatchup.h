#pragma once
// The won-lost matchup "     AWAY TEAM IS ON LEFT   HOME  TEAM IS ON RIGHT":
// the visiting and the home team of one of this week's games side by side,
// each with its records in seven categories, straight up and against the
// spread, over the games before the week shown. Previous and Next step
// through the week's games; the table goes to a text file, the clipboard, the
// printer or the page "thisweek.htm" with every game of the week.
#include "core/AppState.h"
#include "season/NflDisplayState.h"

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QListWidget;
class QPushButton;
class frmThisWeek;

class frmMatchup : public QDialog {
    Q_OBJECT
public:
    // picker: the game picker to hide while open and to return to (may be null).
    explicit frmMatchup(AppState& s = App(), NflDisplayState& d = NflDisplays(), frmThisWeek* picker = nullptr,
                        QWidget* parent = nullptr);

    QGroupBox* SSFrame1 = nullptr;   // caption: the column heading
    QListWidget* List1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdAway = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdOK = nullptr;

    // Computes the tallies for CurrentWeek and writes "thisweek.htm"; uses no
    // control of the window, asks nothing.
    StoreResult BuildWebPage();
    static StoreResult BuildWebPage(AppState& s, NflDisplayState& d);
    // Each only runs the tally pass for CurrentWeek.
    void OutputPDF_RTF();
    void OutputPDF_RTF_Table();

    // The tally pass and the table of home and visitor.
    static void ComputeMatchupTallies(AppState& s, NflDisplayState& d);
    void BuildMatchupLines(int home, int visitor);

public slots:
    void cmdOK_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdAway_Click();
    void cmdHome_Click();
    void cmdPrint_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc closes as OK does

private:
    void showLines();
    void stepTo(int slot);
    StoreResult writeWindowPage();

    AppState& m_s;
    NflDisplayState& m_d;
    QPointer<frmThisWeek> m_picker;
    bool m_closed = false;
};
