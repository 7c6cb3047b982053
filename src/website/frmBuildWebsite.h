#pragma once
// "Build a Pool Website": where the administrator sets the weeks of the
// site's pages, the home-page design, the title graphic, the page
// transitions, the rules page and the Monday-night options, and starts the
// build. Opened modally by the web page manager, whose design and week
// variables it edits in place. It also creates, edits and shows the default
// rules page.
#include "core/CentredDialog.h"
#include "website/SectionLinks.h"

#include <array>

struct AppState;
class frmWebManager;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmBuildWebsite : public CentredDialog, public SectionProgress {
    Q_OBJECT
public:
    frmBuildWebsite(AppState& s, frmWebManager& manager, QWidget* parent = nullptr);
    ~frmBuildWebsite() override;

    // -1 once an option changed since the load or the last build; "&View"
    // builds first while it is set.
    int Dirty = 0;
    // The favourite team (a team number, 0 = none), kept for the run.
    static quint8 FavouriteTeam;

    // The captions of the transition lists; position = stored value.
    static const QStringList& TransitionCaptions();

    // The status label and the bar, for the site build.
    void SetMaximum(int maximum) override;
    void SetValue(int value) override;
    int Value() const override;
    void SetNotify(const QString& text) override;

public slots:
    void cmdBuild_Click();
    void cmdView_Click();
    void cmdSet_Click();
    void cmdCreateRules_Click();
    void cmdEditRules_Click();
    void cmdViewRules_Click();
    void cboDesign_Click(int position);
    void opTitle_Click(int option);

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    QWidget* buildWeeksTab();
    QWidget* buildHomePageTab();
    QWidget* buildRulesTab();
    QWidget* buildEffectsTab();
    QWidget* buildMondayTab();
    void load();
    void unload();
    void showRulesMarker();
    quint8& transition(int k);
    QString webFolder() const;

    AppState& m_s;
    frmWebManager& m_manager;
    bool m_unloaded = false;

public:
    // Controls, named as the window's object names.
    QTabWidget* TabStrip1 = nullptr;
    QLabel* lblNotify = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *cmdHint = nullptr, *cmdView = nullptr, *cmdExit = nullptr, *cmdBuild = nullptr;
    // Weeks: "NFL & Pool Pages", "Internet Picksheet", "All Picks Report",
    // "Pool Experts", "Sports Box", "This Weeks Matchups".
    std::array<QComboBox*, 6> cboWeek{};
    QComboBox* cboTeam = nullptr;
    QPushButton* cmdHelpWeeks = nullptr;
    // Home page
    QComboBox* cboDesign = nullptr;
    std::array<QRadioButton*, 8> opTitle{};
    QLineEdit* txtSuperTFile = nullptr;
    QPushButton* cmdSet = nullptr;
    QCheckBox* ckTopMenu = nullptr;
    QPushButton *cmdTopMenu = nullptr, *cmdHomeMessage = nullptr;
    // Rules page
    QCheckBox* ckRules = nullptr;
    QPushButton *cmdCreateRules = nullptr, *cmdEditRules = nullptr, *cmdViewRules = nullptr;
    QLabel* lblRules = nullptr;
    // Page effects: pool, NFL, picksheet, MNF, password, home, rules, card room.
    std::array<QComboBox*, 8> cboTrans{};
    QPushButton* cmdHelpEffects = nullptr;
    // Monday night
    std::array<QRadioButton*, 2> opMNGraphic{};
    QCheckBox* ckMNSong = nullptr;
    QWidget* lblMNFHeading = nullptr;
};
