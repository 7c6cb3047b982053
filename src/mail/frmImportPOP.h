#pragma once
// "Import Pool Picks": the pool's mailbox. Fetches the messages of the
// active mail account's POP3 server into the local message store, lists and
// shows them, saves them or their attachments, replies through the
// composer, and hands a shown or pasted picks text to the e-mailed picks
// import. While it is loaded the Edits menu refuses its editors.
#include "core/CentredDialog.h"
#include "mail/MailMessage.h"
#include "mail/MessageStore.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <memory>
#include <vector>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
struct AppState;
class frmMime;
struct ImportPopLink;
namespace platform {
class Pop3Client;
}

// The Date column: the Date header read by GMime's date parser, as the
// sender's clock showed it (the zone not applied); invalid when it cannot be
// read.
QDateTime MailListDate(const QString& dateHeader);

// The status text for a server message left there for its size.
QString TooLargeText(qint32 message, qint64 size, qint64 largest);
// The per-user setting "Importer" "LargestMessageMB": messages larger than
// this many megabytes are left on the server (default 50).
qint64 LargestMessageSetting();

// The most characters a shown message puts in the box.
constexpr qsizetype kShownTextLimit = kMessageTextLimit + 4096;

// The text a shown message puts in the box, lines joined by CR LF: "From: <"
// address ">", "To: " with "<" address "> " per recipient, "Subject: ", an
// empty line and the body. At most kShownTextLimit characters. A text that
// is not the whole message says so in a line of its own (the notices of
// MailMessage.h): a message of more parts than are read starts its body with
// one, HTML that could not be read to its end and a text longer than the
// bound (or a body read only in part) end with one.
QString ShownMessageText(const MailMessage& message);

// The most pictures a shown message places in its text.
constexpr int kMaxShownPictures = 20;

// The pictures of a message placed in its text, and where to write them.
struct PlacedPictures {
    QString text;
    QList<int> attachments;   // indexes into the message's attachments
    QStringList paths;        // the file of each
};

// Points the text at the first kMaxShownPictures pictures of a message
// (attachments ending in .gif, .jpg, .bmp or .png), each to be saved into
// folder under its cleaned name: the first "cid:" and content id is
// replaced by its path, a picture without content id gets an image tag
// appended. Each picture is placed once, and only while the text stays
// within kShownTextLimit characters; a message with more pictures gets a
// line saying how many more it holds. Writes nothing.
PlacedPictures PlacePictures(const MailMessage& message, const QString& folder, QString text);

// Writes the placed pictures of the message (any thread may, while the
// window goes on with the message), each whole under its name but without
// waiting for the disk: they are a view of a message that keeps them. Stops
// before the next picture once cancel is set. A picture that cannot be
// written is left out.
void WritePictures(const MailMessage& message, const PlacedPictures& placed, const std::atomic<bool>& cancel);

// A message file read for the mailbox to show.
struct ShownMessage {
    MailMessage message;   // empty when the file is no message
    QString text;          // what the box shows
    PlacedPictures pictures;
};
// Reads the message file and builds what the window shows of it: the text
// of ShownMessageText with the pictures placed for pictureFolder and, in an
// iso-8859-1 message, the Windows-1252 characters put back. Writes nothing;
// any thread may call it.
ShownMessage ReadShownMessage(const QString& file, const QString& pictureFolder);

// Saves every attachment into folder under its cleaned name; the first
// failure is returned.
platform::FileResult SaveAttachments(const MailMessage& message, const QString& folder);

// "Dialog Caption": the attachment names, a folder chooser standing for the
// drive and folder lists, "Save" and "Cancel".
class frmAttachments : public CentredDialog {
    Q_OBJECT
public:
    frmAttachments(const MailMessage& message, QWidget* parent = nullptr);
    QListWidget* lstAttachments = nullptr;
    QLineEdit* Dir1 = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void save();
    const MailMessage& m_message;
};

class frmImportPOP : public CentredDialog {
    Q_OBJECT
public:
    explicit frmImportPOP(AppState& state, QWidget* parent = nullptr);
    ~frmImportPOP() override;

    void loadMails();
    void ImportPicks(int Tdex);

    // Buttons.
    void CheckForMessages();
    void ShowMessage(QTreeWidgetItem* row);
    void SaveAs();
    void Attachment();
    void DeleteMessage();
    void DeleteAll();
    void Reply();
    void Compose();
    void GetFromClipboard();
    void OpenClipboard();
    void SaveConnectionSettings();
    void Hint();
    void Help();
    void DialIn();
    void HangUp();
    void ConfigureAccounts();

    void done(int result) override;

    // The dialogs that tests answer ahead of time.
    std::function<QString(QWidget* parent, const QString& startFolder)> ChooseSaveFile;
    std::function<void(frmAttachments& dialog)> RunAttachments;
    std::function<void(QWidget* parent)> RunAccountSettings;

    // Tests: called on the thread of each piece of work the window hands
    // away, before it starts ("load": a message read to be shown; "release":
    // the message shown before let go; "pictures": the pictures of the
    // message shown written), so a test can hold it.
    void SetAwayHookForTests(std::function<void(const QString& work)> hook) { m_awayHook = std::move(hook); }

    platform::Pop3Client& Pop3() { return *m_oPop3; }
    MessageStore& Store() { return g_oStore; }
    QString StatusText() const;

    // Controls.
    QTabWidget* TabStrip1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 2> opDelete{};
    QLabel* lblDun = nullptr;
    QLineEdit* txtDunUser = nullptr;
    QLineEdit* txtDunPassword = nullptr;
    QTreeWidget* lsvMails = nullptr;
    QPushButton *cmdCheck = nullptr, *cmdReply = nullptr, *cmdCompose = nullptr, *cmdDialIn = nullptr,
                *cmdHangUp = nullptr, *cmdAttachment = nullptr, *cmdSaveAs = nullptr, *cmdDelete = nullptr,
                *cmdDeleteAll = nullptr, *cmdGetClipboard = nullptr, *cmdOpenClipboard = nullptr,
                *cmdConfigure = nullptr, *cmdSaveSettings = nullptr, *cmdChangeAccount = nullptr,
                *cmdExit = nullptr, *cmdHint = nullptr, *cmdHelp = nullptr;
    std::array<QPlainTextEdit*, 2> txtPicks{};
    std::array<QPlainTextEdit*, 2> txtVerify{};
    std::array<QCheckBox*, 2> ckPassword{};
    std::array<QComboBox*, 2> cboMinGames{};
    std::array<QPushButton*, 2> cmdImport{};

    // Window state.
    qint32 MessageTotal = 0;
    QVector<QString> MessageIds;     // 1..MessageTotal (entry 0 unused)
    QVector<qint32> MessageSizes;
    qint32 LastToRetrieve = 0;
    int RetrieveCount = 0;
    qint64 BytesReceived = 0;
    bool MailCheckFailed = false;
    QList<qint32> LeftTooLarge;      // server messages left there for their size
    bool LeaveOnServer = true;
    int SelectedRow = -1;
    QString SelectedMessageId;
    QString InBoxValue;
    QString WrongPasswordPrompt;
    QString High5Setting, OverUnderSetting;
    QStringList TeamLocationCopy;

private:
    void setStatus(const QString& text);
    void fillAccounts();
    void hideMessageButtons();
    // Tells of read marks that could not be written to their messages.
    void reportWriteFailures();
    void connectClient();
    void closeConnection(const QString& status);
    // The size of the message after n, or the close after the last one.
    void nextMessage(qint32 n);
    // Ends the check with the status text; the store stays as it is.
    void failCheck(const QString& why);
    // The composer this window opened, opened again when it was closed.
    frmMime* composerWindow();
    // A retrieved message is in the store (or failed to be): the check goes
    // on, unless it ended meanwhile.
    void messageStored(qint32 n, quint64 check, quint64 ticket);
    // Stops the writes of pictures still running (they end by themselves).
    void stopPictureWrites();
    // The message read for the show under way: the window shows it.
    void messageRead(ShownMessage& shown);
    // Leaves the show under way, if any (the list is refilled or emptied):
    // what it read is dropped, and the list is enabled again.
    void dropShow();

    std::vector<std::shared_ptr<std::atomic<bool>>> m_pictureWrites;   // their cancels
    quint64 m_check = 0;   // counts the mail checks begun and cancelled
    quint64 m_show = 0;    // counts the shows begun and dropped
    std::shared_ptr<std::atomic<bool>> m_showCancel;   // of the show under way
    std::shared_ptr<ImportPopLink> m_link;   // how the window's workers reach it
    std::function<void(const QString&)> m_awayHook;

    AppState& m_state;
    platform::Pop3Client* m_oPop3 = nullptr;
    MessageStore g_oStore;
    MailMessage g_oMsg;
    QPointer<frmMime> m_composer;
    QIcon m_readIcon, m_unreadIcon;
    QString m_checkHost;
    bool m_unloaded = false;
};

// Opens the window modeless (one at a time), from the Imports menu.
void ShowImportPOP(AppState& state, QWidget* parent);
