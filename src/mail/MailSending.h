#pragma once
// The sending procedure shared by the mail composer and the reminders window:
// fills the window's SMTP client from an account and the window's boxes,
// sends, and waits (letting queued events run) until the server closed the
// send, it failed, or the user cancelled; then shows the outcome in the status
// text and a message box.
#include "core/CentredDialog.h"
#include "core/MailAccounts.h"
#include "platform/SmtpClient.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

// The texts of one message as the window's boxes hold them.
struct MailBoxTexts {
    QString from, to, cc, bcc, subject, body;
    QStringList attachments;   // full paths, the spare entry left out
};

// The texts of the outcome.
inline const QString kCancelledText = QStringLiteral("Operation is canceled by user.");
inline const QString kDeliveredText = QStringLiteral("Message was delivered successfully");
inline const QString kSslFailedText = QStringLiteral("failed to load SSL library!");

class MailSender : public QObject {
    Q_OBJECT
public:
    // window: the window whose boxes are sent; the message boxes sit on it.
    explicit MailSender(QWidget* window);
    ~MailSender() override;

    platform::SmtpClient& Smtp() { return *m_smtp; }

    struct Controls {
        QPushButton* send = nullptr;
        QPushButton* cancel = nullptr;
        std::function<void(const QString&)> status;
        // OnSending; by default "Disconnecting..." once all was handed over.
        std::function<void(qint32 sent, qint32 total)> sending;
    };
    enum class Outcome { NotSent, Delivered, Failed, Cancelled, WindowClosed };

    // The send and its wait. Returns once the send has ended; WindowClosed
    // when the window closed meanwhile (nothing of it is then touched).
    Outcome Send(const EmailAccountRecord& account, const MailBoxTexts& texts, const Controls& controls);
    bool Sending() const { return m_wait != nullptr; }

    // "Cancel": ends the send; the wait ends with the cancelled text.
    void Cancel();
    // The window is closing: the connection ends and so does the wait.
    void WindowClosing();

private:
    struct Wait;
    QPointer<QWidget> m_window;
    platform::SmtpClient* m_smtp;
    std::shared_ptr<Wait> m_wait;
};

// ---- Pieces the two sending windows share ---------------------------------
class QLineEdit;

// A sending window: the tiled blue background (picBlue), its own SMTP client
// (m_oSmtp), and every way of closing ends a send in progress.
class MailSendingWindow : public CentredDialog {
    Q_OBJECT
public:
    explicit MailSendingWindow(QWidget* parent = nullptr);
    MailSender& Sender() { return *m_oSmtp; }
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    // The send controls with the status texts shown in the status bar.
    MailSender::Controls StatusControls(QStatusBar* status, QPushButton* send, QPushButton* cancel);

    MailSender* m_oSmtp = nullptr;
    QLabel* picBlue = nullptr;
};

// The sender of an account as the From boxes show it: "name <address>".
QString SenderText(const EmailAccountRecord& account);

// "Add": the path goes into the spare last entry of paths, a new spare entry
// follows, and the box gets the file's name and "; ". An empty path (the
// dialog was cancelled) changes nothing.
void AddAttachmentPath(QStringList& paths, QLineEdit* box, const QString& path);
// "Clear": one spare entry again and an empty box.
void ClearAttachmentPaths(QStringList& paths, QLineEdit* box);
// The open-file dialog of "Add" ("All files(*.*)").
QString ChooseAttachmentFile(QWidget* parent);
// The attachments box: disabled, on the tool-tip background.
QLineEdit* AttachmentsBox(const char* objectName);
// A label in yellow on the window's tiled background.
QLabel* YellowLabel(const QString& text);
