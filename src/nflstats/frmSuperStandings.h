#pragma once
// The super standings window: one grid of every club's records in three
// views, straight up or against the spread, from its own reading of the
// season file. Its state is the run-long SuperStandings(): the window shows
// what that holds when the site build has loaded it already.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "nflstats/SuperStandings.h"

#include <QIcon>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmSuperStandings : public CentredDialog {
    Q_OBJECT
public:
    explicit frmSuperStandings(AppState& s = App(), SuperStandingsModel& model = SuperStandings(),
                               QWidget* parent = nullptr);

    QTableWidget* ListView1 = nullptr;
    QRadioButton* cmdallgames[3] = {};   // "Overall", "As Favorites", "As Underdogs"
    QCheckBox* ckSpread = nullptr;
    QLabel* Label1 = nullptr;            // "From"
    QComboBox* cboStWeek = nullptr;
    QLabel* Label2 = nullptr;            // "To"
    QComboBox* cboEndWeek = nullptr;
    QComboBox* cboStYear = nullptr;      // hidden
    QComboBox* cboEndYear = nullptr;     // hidden
    QPushButton* cmdPrint = nullptr;     // "HTML"
    QPushButton* cmdOK = nullptr;

    bool Loading() const { return m_loading; }
    const SuperStandingsModel& Model() const { return m_model; }

    // The site build's page; no window, no message.
    static StoreResult BuildWebPage(const AppState& s) { return SuperStandings().BuildWebPage(s); }

    // The page from the list as shown; returns the result of the write.
    StoreResult WriteSuperPageFromList();

    // The clubs' small pictures: helmets on screens of more than 256
    // colours, else logos; picture n + 1 is club n's (a null icon when
    // its file is missing).
    static QVector<QIcon> ClubPictures(double displayColours);

public slots:
    void cmdallgames_Click();
    void ckSpread_Click();
    void cboStWeek_Click();
    void cboEndWeek_Click();
    void cboYear_Click();
    void cmdPrint_Click();
    void cmdOK_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }   // Esc closes as OK does

private:
    void refresh();
    void showState();
    AppState& m_s;
    SuperStandingsModel& m_model;
    QVector<QIcon> m_pictures;
    bool m_loading = true;
};
