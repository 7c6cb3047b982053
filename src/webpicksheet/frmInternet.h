#pragma once
// "Internet Picksheet": the settings of the web picksheet pages on four tabs
// (a fifth opens the cut-off dialog), the week of the pages and the buttons
// that write them. The window's state (WebPicksheetState) is all that the
// page writers read; a window loaded without being shown has the same state
// as a shown one.
#include "webpicksheet/WebPicksheetState.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
struct AppState;

class frmInternet : public QDialog {
    Q_OBJECT
public:
    explicit frmInternet(AppState& s, QWidget* parent = nullptr);
    ~frmInternet() override;

    const WebPicksheetState& state() const { return m_state; }
    WebPicksheetState& state() { return m_state; }
    AppState& app() { return m_s; }

    // The instance that is loaded (shown or not), if any.
    static frmInternet* Loaded();

    // The page set: "Creat&e Picksheet" calls the writer with the message
    // flag on, "Test Picksheet" the test writer. Installed by the page set;
    // without it both buttons stay disabled.
    using PageSetWriter = std::function<void(frmInternet& window)>;
    static void SetPageSetWriters(PageSetWriter create, PageSetWriter test);

    // Shows what a page set run changed in the state: the trimmed recipient
    // and address boxes and the week's team list.
    void ShowRunState();
    // Unloads the window (made with new): it is no longer Loaded() and is
    // deleted once control returns to the event loop.
    void Unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettingsTab();
    QWidget* buildTableTab();
    QWidget* buildPageTab();
    QWidget* buildSubmissionTab();
    void showState();
    void connectEvents();
    // A colour button with its swatch.
    QHBoxLayout* colorRow(int which);
    void showSwatch(int which);
    void onColor(int which);
    void onSetFilename(int button);
    void onSubBackgroundSet();
    void onTab(int index);
    void onSubBackgroundChoice(int index);

    AppState& m_s;
    WebPicksheetState m_state;
    QString m_host;
    int m_pageTab = 0;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* m_pages = nullptr;
    // Tab 1
    QCheckBox *cksmart = nullptr, *ckthursday = nullptr, *ckShowOU = nullptr, *ckNFLStats = nullptr,
              *ckPartial = nullptr, *ckPassword = nullptr, *ckShowPS = nullptr;
    std::array<QRadioButton*, 2> opSaveNames{};
    QComboBox* cboMinGames = nullptr;
    QLineEdit *txtComments = nullptr, *txtMailTo = nullptr, *txtPath = nullptr;
    // Tab 2
    std::array<QPushButton*, kWebColorCount> cmdColor{};
    std::array<QLabel*, kWebColorCount> m_swatches{};
    QComboBox* cboBorderSize = nullptr;
    std::array<QRadioButton*, 3> opTableGraphic{};
    std::array<QRadioButton*, 3> opTableBackground{};
    QCheckBox* ckTransparentHeader = nullptr;
    QLineEdit* txtTableBGFile = nullptr;
    std::array<QPushButton*, 4> cmdSetFilename{};
    // Tab 3
    QComboBox *cboCommentGraphic = nullptr, *cboTitleGraphic = nullptr, *cboBackgroundGraphic = nullptr;
    QLineEdit *txtUserCommentGraphic = nullptr, *txtUserTitleGraphic = nullptr, *txtUserBackgroundGraphic = nullptr;
    std::array<QRadioButton*, 2> opPlaceInstructions{};
    QCheckBox* ckPKScroll = nullptr;
    // Tab 4
    QLabel* lblSubDescription = nullptr;
    QLineEdit *txtOpeningLine = nullptr, *txtClosingLine = nullptr, *txtsubbg = nullptr;
    QComboBox* cboSubBackgroundGraphic = nullptr;
    QPushButton* cmdsubbg = nullptr;
    QLabel* lblsubbg = nullptr;
    // Below the tabs and hidden
    QComboBox* cboWeek = nullptr;
    QPushButton *cmdCreate = nullptr, *cmdTest = nullptr;
    QComboBox* cboActivate = nullptr;
    QCheckBox *ckMusic = nullptr, *ckShowTGraphic = nullptr, *ckScroll = nullptr;
};

// The Picksheets menu's "&Internet": a loaded window that is hidden (left by
// a site build) is unloaded first, so the menu always shows a freshly loaded
// window; a shown one is brought to the front.
void ShowInternetPicksheet(AppState& s, QWidget* parent);
