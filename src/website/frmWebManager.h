#pragma once
// "Web Page Manager": where the administrator designs the pool web site and
// starts every site operation. Five tabs: the design of the pool and NFL
// looks, the password gate, the NFL and pool single pages with their status
// labels (green: the page is in the web folder, red: it is not), and the
// mobile layout. Opened modeless from the Internet menu; closing it in any way
// removes the ticker and test pages from the web folder.
#include "website/DesignSettings.h"
#include "website/MobileSite.h"
#include "website/PasswordGate.h"
#include "website/SinglePages.h"

#include <QDialog>

#include <array>

struct AppState;
struct SiteBuildState;
class SectionProgress;
class SitePageTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmWebManager : public QDialog {
    Q_OBJECT
public:
    // site: the run-time state the load fills and the site build reads;
    // pages: the report pages behind the single-page buttons.
    frmWebManager(AppState& s, SiteBuildState& site, SitePageTable& pages, QWidget* parent = nullptr);
    ~frmWebManager() override;

    // The folder the page operations work in: the web folder, or the program
    // folder when there is no "Webpages" folder.
    QString PageFolder() const;
    // -1 while the pool look is shown, 0 for the NFL look.
    int DesignTypeIsPool() const { return m_designTypeIsPool; }
    const DesignSettings& Design() const { return m_design; }
    // The build dialog edits the design variables and the week variables.
    DesignSettings& Design() { return m_design; }
    SiteBuildState& SiteState() { return m_site; }

    // Builds the whole site from the controls as they stand. dialog receives
    // the status text and the progress bar; the page markers of this window
    // turn green as pages are made. A failure is shown in the build's error
    // box and the call returns normally.
    void BuildPoolWebSite(SectionProgress& dialog);

    // The mobile place lists: "Bracket N" for each bracket page of the web
    // folder (1..64), then the fixed places.
    static QStringList MobilePlaces(const QString& webFolder);

    // What the password gate and the mobile pages take from the controls as
    // they stand (an edited mobile title lasts until the window closes).
    PasswordGateInputs GateInputs() const;
    MobileSiteInputs MobileInputs() const;

public slots:
    void cmdView_Click();
    void cmdStartNewWeek_Click();
    void cmdNFL_Click(int index);
    void cmdNFLDel_Click(int index);
    void cmdPool_Click(int index);
    void cmdPoolDel_Click(int index);
    void cmdTestDesign_Click();
    void cmdColor_Click(int index);
    void cmdSetFilename_Click(int index);
    void opPageType_Click(int index);
    // The graphic lists' selection handling for the look shown: stores the
    // entry's files (also when the window itself selects the entry).
    void cboPageBG_Click(int entry);
    void cboTitleGraphic_Click(int entry);
    void cboTableGraphic_Click(int entry);
    void cmdHex_Click();
    void cmdLinks_Click();
    void cmdDefault_Click();
    void ScanExistingPages();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildDesignsTab();
    QWidget* buildPasswordTab();
    QWidget* buildPagesTab(bool nfl);
    QWidget* buildMobileTab();
    void paint(QLabel* label, bool exists);
    void showSchemeColours();
    void showDesign();
    void takeControls();
    int colourIndex(int k) const { return (m_designTypeIsPool ? PoolBackgroundColor : NFLBackgroundColor) + k; }
    void storeSwitch(int which, bool on);
    void unload();

    AppState& m_s;
    SiteBuildState& m_site;
    SitePageTable& m_pages;
    DesignSettings m_design;
    int m_designTypeIsPool = -1;
    bool m_unloaded = false;
    bool m_loading = true;

public:
    // Controls, named as the window's object names.
    QTabWidget* TabStrip1 = nullptr;
    QPushButton *cmdStartNewWeek = nullptr, *cmdCreate = nullptr, *cmdView = nullptr, *cmdHelp = nullptr,
                *cmdOK = nullptr;
    // Designs
    std::array<QRadioButton*, 2> opPageType{};
    QLabel* lblPoolType = nullptr;
    QLineEdit* txtTitle = nullptr;
    QComboBox *cboPageBG = nullptr, *cboTitleGraphic = nullptr, *cboTableGraphic = nullptr, *cboScrollSpeed = nullptr;
    QLineEdit *txtPageBG = nullptr, *txtTitleGraphic = nullptr, *txtTableGraphic = nullptr;
    std::array<QPushButton*, 3> cmdSetFilename{};
    std::array<QPushButton*, 6> cmdColor{};
    std::array<QLabel*, 6> lblColor{};
    QPushButton *cmdHex = nullptr, *cmdLinks = nullptr, *cmdTestDesign = nullptr, *cmdDefault = nullptr;
    QCheckBox *ckTableInvisible = nullptr, *ckScrolling = nullptr, *ckBoldText = nullptr, *ckBGFixed = nullptr,
              *ckmobile = nullptr;
    // Password
    QCheckBox* ckPassword = nullptr;
    QLineEdit *txtFileName = nullptr, *txtEMail = nullptr;
    QPushButton *cmdHelp2 = nullptr, *cmdTerms = nullptr;
    std::array<QRadioButton*, 3> opPoolGraphic{};
    QComboBox* cboAnfy = nullptr;
    // NFL and pool pages
    std::array<QCheckBox*, kSinglePageCount> ckNFL{}, ckPool{};
    std::array<QPushButton*, kSinglePageCount> cmdNFL{}, cmdNFLDel{}, cmdPool{}, cmdPoolDel{};
    std::array<QLabel*, kSinglePageCount> lblCreated{}, lblPCreated{};
    std::array<QLabel*, 2> lblPool{};
    // Mobile
    std::array<QComboBox*, 13> phone1{};
    QLineEdit* txtTitleMobile = nullptr;
};

// The colours of the status labels.
inline constexpr Qt::GlobalColor kPageExistsColor = Qt::green;
inline constexpr Qt::GlobalColor kPageMissingColor = Qt::red;
