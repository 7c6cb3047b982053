#pragma once
// "SEND MAIL": composes one plain-text message with attachments and sends it
// through the SMTP server of a mail account. Openers may fill To, Subject and
// Body before showing it.
#include "mail/MailSending.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
struct AppState;

class frmMime : public MailSendingWindow {
    Q_OBJECT
public:
    explicit frmMime(AppState& state, QWidget* parent = nullptr);

    void FillFromBox();
    // "Add" with the path the file dialog returned (empty: nothing happens).
    void AddAttachment(const QString& path);
    void ClearAttachments();
    void Send();
    void CancelSend();

    // The paths to attach: every entry of AttachmentPaths but the spare last.
    QStringList Attachments() const { return AttachmentPaths.mid(0, AttachmentPaths.size() - 1); }
    QStringList AttachmentPaths{QString()};

    // The open-file dialog of "Add"; tests answer it ahead of time.
    std::function<QString(QWidget* parent)> ChooseAttachment;

    QLineEdit* textTo = nullptr;
    QLineEdit* textSubject = nullptr;
    QPlainTextEdit* textBody = nullptr;

private:
    AppState& m_state;
    QComboBox* cboEmailAccounts = nullptr;
    QLabel* lblInfo = nullptr;
    QLineEdit* textFrom = nullptr;
    QLineEdit* textCc = nullptr;
    QLineEdit* textBcc = nullptr;
    QLineEdit* textAttachments = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QStatusBar* textStatus = nullptr;
};

// The example address of the refusals of a missing sender or recipient.
inline const QString kExampleAddress = QStringLiteral("member@example.com");
// The two refusals.
QString MissingFromText();
QString MissingToText();

// Opens the composer modally (the menu's "&Send Mail").
void ShowMailComposer(AppState& state, QWidget* parent);
// Opens a composer of its own, not modal, deleted when closed.
frmMime* OpenMailComposer(AppState& state, QWidget* parent);
