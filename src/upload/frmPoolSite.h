#pragma once
// "The Pool Site Manager": logs on to the pool's FTP server, shows and changes
// the server's directory and uploads the web folder's files one at a time
// (text files in ASCII, the rest in binary), each finished upload starting
// the next. Also downloads a server file into the web folder and deletes one.
#include "core/CentredDialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
struct AppState;

namespace platform {
class FtpClient;
}

class frmPoolSite : public CentredDialog {
    Q_OBJECT
public:
    // client: the FTP client to drive (tests pass one of their own); null
    // makes the window's own.
    explicit frmPoolSite(AppState& s, QWidget* parent = nullptr, platform::FtpClient* client = nullptr);
    ~frmPoolSite() override;

    platform::FtpClient* Client() const { return m_client; }
    QTimer* RetryTimer() const { return tmrRetry; }
    QTimer* ConnectingTimer() const { return tmrConnecting; }
    bool ConnectPending() const { return m_connectPending; }
    const QStringList& UploadFiles() const { return m_uploadFiles; }
    QString WebFolderPath() const { return m_webFolder; }

    // The right-button menu of the server list (shown over a current entry).
    QMenu* ServerListMenu() const { return mnuServer; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void cmdConnect_Click();
    void cmdDisconnect_Click();
    void cmdSave_Click();
    void cmdChangeDir_Click();
    void cmdUploadAscii_Click();
    void cmdUploadBinary_Click();
    void cmdStop_Click();
    void selectAll(QListWidget* list, QPushButton* button, bool& toggle);
    void List1_Click(QListWidgetItem* item);
    void List1_DblClick(QListWidgetItem* item);
    void List1_MenuRequested(const QPoint& at);
    void mnuDelete_Click();
    void mnuDownload_Click();
    void mnuChangeDir_Click();
    void mnuGoUp_Click();

    void onDone(int lastMethod, int errorCode, const QString& errorString);
    void onDirItem(const QString& item);
    void onProgress(qint64 bytes);
    void onStateChanged(int newState, int oldState);
    void onDebug(const QString& message);

    void startUpload(QListWidget* list, int transferType);
    void sendNextFile();
    void endUploadRun();
    void listDirectory();
    void download(const QString& name);
    void showDisconnected();
    void showConnectedIdle();
    void setTitle(const QString& title);
    // text for the status line, with each of names (from the server, of any
    // length) in it shortened in the middle so the line shows it whole.
    QString fitStatus(QString text, const QStringList& names) const;

    AppState& m_s;
    platform::FtpClient* m_client = nullptr;
    QString m_webFolder;
    QStringList m_uploadFiles;
    // The entries of the listing on its way; the server list shows them
    // when the whole listing has come.
    QStringList m_listed;
    int m_uploadPosition = 0;
    bool m_connectPending = false;
    QString m_progressPrefix;
    bool m_selectAllHTM = false;
    bool m_selectAllGraphic = false;

    QLabel* Picture1 = nullptr;
    QLabel* picConnect = nullptr;
    QLineEdit* txtHost = nullptr;
    QLineEdit* txtLogonName = nullptr;
    QLineEdit* txtLogonPassword = nullptr;
    QRadioButton* optPassive = nullptr;
    QRadioButton* optActive = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdDisconnect = nullptr;
    QPushButton* cmdHangUp = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHelp = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* txtDirectory = nullptr;
    QPushButton* cmdChangeDir = nullptr;
    QListWidget* lstHTM = nullptr;
    QListWidget* lstGraphic = nullptr;
    QPushButton* cmdSelectAllHTM = nullptr;
    QPushButton* cmdSelectAllGraphic = nullptr;
    QPushButton* cmdUploadAscii = nullptr;
    QPushButton* cmdUploadBinary = nullptr;
    QPushButton* cmdStop = nullptr;
    QLabel* lblStatus = nullptr;
    QPlainTextEdit* txtDebug = nullptr;
    QMenu* mnuServer = nullptr;
    QTimer* tmrRetry = nullptr;
    QTimer* tmrConnecting = nullptr;
};

// Opens the window modeless (one at a time), from the Internet menu.
void ShowPoolSiteManager(AppState& s, QWidget* parent);
