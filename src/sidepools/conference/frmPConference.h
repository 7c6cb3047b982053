#pragma once
// "frmPConference": the conference pool's one window. It sets the pool up
// (title, number of conferences, names, members, start week, sorts, output
// options), shows the standings of any week in its grid and writes the
// pool's pages. Memberships change the shared roster in place; every close
// (also after a hidden use by the site build) writes [Conference] and the
// player file.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/conference/ConferenceSettings.h"
#include "sidepools/conference/ConferencePoolStandings.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// Shows the window modal over parent, with the hourglass pointer during the load.
void ShowConferencePool(AppState& s, QWidget* parent);

class frmPConference : public CentredDialog {
    Q_OBJECT
public:
    explicit frmPConference(AppState& s = App(), QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    // Conference options
    QRadioButton* opwhatdisplay[2] = {};   // (0) old look, (1) new look
    QPushButton* cmdHintLink = nullptr;
    QCheckBox* ckUseBoth = nullptr;
    QCheckBox* ckActivate = nullptr;
    QComboBox* cboDefaultSort = nullptr;
    QPushButton* cmdHintDefault = nullptr;
    QRadioButton* opSort[4] = {};
    QPushButton* cmdHintSort = nullptr;
    QComboBox* cboActive = nullptr;
    QComboBox* cboStartWeek = nullptr;
    QPushButton* cmdRestart = nullptr;
    QLabel* lblStWeek = nullptr;
    QLineEdit* txtName = nullptr;
    // Conference names
    QListWidget* lstConference = nullptr;
    QLineEdit* txtConfName = nullptr;
    QPushButton* cmdUpdateCName = nullptr;
    QLabel* lblNote = nullptr;
    // Members
    QComboBox* cboConference = nullptr;
    QListWidget* lstPlayer = nullptr;
    QListWidget* lstMembers = nullptr;
    QPushButton* cmdUpdateMemberList = nullptr;
    // Output options
    QCheckBox* ckHideConfTable = nullptr;
    QPushButton* cmdConfTableHint = nullptr;
    QPushButton* cmdOptions = nullptr;
    QLineEdit* txtComments = nullptr;
    QCheckBox* ckIncludeComments = nullptr;
    QCheckBox* ckRulesTable = nullptr;
    QLabel* lblSort = nullptr;
    QLabel* lblPrimaryTB = nullptr;
    QLabel* lblSecondaryTB = nullptr;
    QLabel* lblSpread = nullptr;
    // Standings
    QTableWidget* vsConf = nullptr;
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Opens the pool options window (modal); tests replace it.
    std::function<void()> OpenPoolOptions;

    // The week change of the week shown: CurrentWeek, pruning, recomputation,
    // layout, sorts and the grid.
    void WeekChange(int week);

    // Writes the pages of the display chosen from the rows as the window
    // shows them (the old display when neither is chosen); with flag
    // non-zero opens the page in the browser. The rows and the grid end as
    // before. Returns the names of the pages written, empty when a page
    // could not be written (the error is shown).
    QStringList OutputWeb(int flag);

    // Writes [Conference], stores the members page's checks and saves the
    // player file; once. Every close runs it; the site build calls it after
    // a hidden use.
    void Unload();

    const ConferencePoolStandings& Standings() const { return m_st; }
    const ConferenceSettings& Settings() const { return m_settings; }
    int StartWeekSlot() const { return m_settings.StartWeek; }
    bool Busy() const { return m_busy; }
    int MembershipConference() const { return m_membershipConference; }

    void done(int result) override;

public slots:
    void TabStrip1_Click(int index);
    void cmdHint_Click(const QString& text);
    void ckUseBoth_Click();
    void ckActivate_Click();
    void opSort_Click(int index);
    void cboActive_Click();
    void cboStartWeek_Click();
    void cmdRestart_Click();
    void txtName_KeyUp();
    void txtName_LostFocus();
    void lstConference_Click();
    void cmdUpdateCName_Click();
    void cboConference_Click();
    void cmdUpdateMemberList_Click();
    void cmdOptions_Click();
    void cboWeek_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildOptionsPage();
    QWidget* buildNamesPage();
    QWidget* buildMembersPage();
    QWidget* buildOutputPage();
    QWidget* buildStandingsPage();

    void SetRuleLabels();
    void FillConferenceList();
    void FillConferenceCombo();
    void FillMemberOverview();
    void LoadChecks(int conference);
    void StoreChecks();
    void Recompute();
    void FillGrid();
    void CollectOutputOptions();
    ConferenceRules Rules() const;

    AppState& m_s;
    ConferenceSettings m_settings;
    ConferencePoolStandings m_st;
    bool m_busy = true;
    bool m_membershipReady = false;
    bool m_checksShown = false;   // lstPlayer shows a conference's checks
    int m_membershipConference = 0;
    bool m_unloaded = false;
};
