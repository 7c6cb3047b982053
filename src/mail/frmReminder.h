#pragma once
// "EMAIL POOL REMINDERS": finds the members who have not picked for a week,
// prepares one reminder to all of them, and sends it through a mail account
// or writes it to a numbered text file; also prepares a group message to
// every member.
#include "mail/MailSending.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
struct AppState;

class frmReminder : public MailSendingWindow {
    Q_OBJECT
public:
    explicit frmReminder(AppState& state, QWidget* parent = nullptr);

    void FillFromBox();
    void ListMissingPicks() { listMissing(0); }
    void ListMissingSundayPicks() { listMissing(1); }
    void ListGroupAddresses();
    void WriteReminderTextFile();
    void SetSenderName();
    void SendMessage();
    void AddAttachment(const QString& path);
    void ClearAttachments();

    std::function<QString(QWidget* parent)> ChooseAttachment;

    int ReminderWeek = 0;
    QString SenderName;
    int CopyMode = 0;
    QStringList AttachmentPaths{QString()};

private:
    void listMissing(int firstSlot);
    void setCopyMode(int mode);

    AppState& m_state;
    QPushButton* cmdRegPool = nullptr;
    QPushButton* Command1 = nullptr;
    QComboBox* cboWeek = nullptr;
    QListWidget* lstMissing = nullptr;
    QPushButton* cmdGroup = nullptr;
    QComboBox* cboEmailAccounts = nullptr;
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QPlainTextEdit* txtBCC = nullptr;
    QLabel* lblCopies = nullptr;
    QButtonGroup* opCcBcc = nullptr;
    QPushButton* cmdHint = nullptr;
    QLineEdit* txtSubject = nullptr;
    QLineEdit* textAttachments = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdClear = nullptr;
    QPlainTextEdit* txtBody = nullptr;
    QPushButton* cmdSend = nullptr;
    QPushButton* cmdCancelMsg = nullptr;
    QPushButton* cmdSender = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdTextFile = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;
    QStatusBar* textStatus = nullptr;
};

void ShowReminders(AppState& state, QWidget* parent);
