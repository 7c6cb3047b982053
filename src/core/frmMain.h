#pragma once
// The main window: the menu bar from which every other window opens, the
// background behind it, the focus rule for the modeless windows and the
// task-bar icon animation while minimised.
#include <QMainWindow>
#include <QHash>
#include <QIcon>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QTimer;
struct AppState;

// Interval of the minimised-icon animation (18 frames a cycle).
constexpr int kIconFrameMilliseconds = 55;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs the load steps (settings, tables, background, folders, assets,
    // version check). checkVersion = false skips the on-line check (tests).
    void Load(bool checkVersion = true);

    // A menu command by its control name ("edititem(1)", "PSTANDITEM(0)", ...).
    QAction* Command(const QString& name) const;
    // Runs a command as a click on its menu item would.
    void RunCommand(const QString& name);

    bool MainLoadFinished() const { return m_loadFinished; }
    int IconFrame() const { return m_iconFrame; }

    // Writes and opens the weekly comments page.
    void showcomments();
    static bool CheckInternetConnection();
    static void ShowErrorMessage(int number, const QString& description);
    static bool IsFormLoaded(const QString& windowName);
    static void OpenMailLink(const QString& address, const QString& subject, const QString& body);

    // One tick of the task-bar icon animation.
    void AnimateIconTick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenus();
    QAction* addCommand(QMenu* menu, const QString& caption, const QString& name);
    bool editRefused();
    // Refuses a command that must wait until an open editor is closed.
    bool refusedWhileEditorLoaded(const QString& name);
    void openWindow(const QString& name, bool busyPointer = true);
    void refusalA(const QString& line);
    void refusalB(const QString& text, const QString& title);
    void refusalC(const QString& first, const QString& second);
    void printerSetup();
    void versionMessage();
    void visitHomePage();
    void applyStartGeometry();
    void bringModelessToTop();
    void warnOfDamagedFiles();
    bool unload();

    AppState& m_state;
    QHash<QString, QAction*> m_commands;
    QWidget* m_background = nullptr;
    QLabel* m_title0 = nullptr;
    QLabel* m_title1 = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_version = nullptr;
    QTimer* m_iconTimer = nullptr;
    QVector<QIcon> m_iconFrames;
    QIcon m_normalIcon;
    int m_iconFrame = 0;
    bool m_loadFinished = false;
    bool m_unloaded = false;
    bool m_reopeningMembers = false;
};

// Addresses of the maker's pages: settings of [Options] (keys below), empty
// when not set. The comments page is on the maker's host (HostAddresses.h).
inline constexpr char kHomePageKey[] = "HomePageUrl";
inline constexpr char kForumKey[] = "ForumUrl";
inline constexpr char kSupportKey[] = "SupportAddress";
inline constexpr char kPdfPrinterKey[] = "PdfPrinterUrl";
inline constexpr char kCommentsKey[] = "MakerHost";
QString MakerHomePageUrl(const QString& iniPath);
QString MakerForumUrl(const QString& iniPath);
QString MakerSupportAddress(const QString& iniPath);
QString PdfPrinterDownloadUrl(const QString& iniPath);
QString CommentsServiceUrl(const QString& iniPath);
// False, after saying which setting is missing (what: the thing to open),
// when address is empty.
bool AddressIsSet(const QString& address, const char* key, const QString& what, QWidget* parent);
// The text of the weekly comments page.
QString WeeklyCommentsPage(const QString& commentsServiceBase, const QString& poolAccountKey);
