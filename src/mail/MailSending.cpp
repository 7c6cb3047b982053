/*
 * Runs one SMTP send for a sending window and blocks the caller until it ends, while Qt events
 * keep being handled. Send fills the client, starts it and spins a fresh event loop until the
 * shared Wait is closed. Closing comes from the client's error or closed signal, from Cancel, or
 * from WindowClosing. Outcome flags on the Wait decide the text shown afterwards. The rest are
 * small helpers for the attachment box, the labels and the tiled dialog.
 */
#include "mail/MailSending.h"

#include "core/Backgrounds.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QPushButton>
#include <QWidget>

// Shared by Send's loop and the signal lambdas, which hold it by shared_ptr. It therefore outlives
// the MailSender when the window closes mid-send.
struct MailSender::Wait {
    bool closed = false;
    bool cancelled = false;
    bool failed = false;
    bool windowClosed = false;
    QString errorText;
    QEventLoop* loop = nullptr;

    // Safe to call before the loop exists: closed alone then keeps Send from entering exec.
    void end()
    {
        closed = true;
        if (loop)
            loop->quit();
    }
};

MailSender::MailSender(QWidget* window)
    : QObject(window), m_window(window), m_smtp(new platform::SmtpClient(this))
{
}

// Ends a send still waiting, so Send's loop never stays blocked on a client that is being
// destroyed.
MailSender::~MailSender()
{
    WindowClosing();
}

MailSender::Outcome MailSender::Send(const EmailAccountRecord& account, const MailBoxTexts& texts,
                                     const Controls& c)
{
    // Guarded pointers: the buttons or window may be deleted while the nested loop runs events.
    QPointer<QPushButton> send = c.send;
    QPointer<QPushButton> cancel = c.cancel;
    QPointer<QWidget> window = m_window;
    platform::SmtpClient& smtp = *m_smtp;
    // Restores the idle state: Send usable again, Cancel off.
    auto ready = [send, cancel] {
        if (send)
            send->setEnabled(true);
        if (cancel)
            cancel->setEnabled(false);
    };

    if (send)
        send->setEnabled(false);
    if (cancel)
        cancel->setEnabled(true);

    // Nothing of an earlier send remains: no credentials, no encryption.
    smtp.Reset();
    // The port is kept in 16 bits: read them as the unsigned port number.
    smtp.SetServerPort(quint16(account.SMTPPORT));
    smtp.SetUserName(QString());
    smtp.SetPassword(QString());

    const QString from = texts.from.trimmed();
    const QString to = texts.to.trimmed();
    const QString cc = texts.cc.trimmed();
    const QString bcc = texts.bcc.trimmed();

    smtp.SetServerAddress(account.SMTPHost);
    if (!account.SMTPHost.isEmpty()) {
        if (account.UseSecureCon == 1) {
            smtp.SetUserName(account.SecureName);
            smtp.SetPassword(account.SecurePassword);
        }
        // InitSSL reports failure with a nonzero result; the send stops before any connection and
        // the buttons are restored.
        if (account.SSLSMTP == 1 && smtp.InitSSL() != 0) {
            platform::MsgBox(kSslFailedText, platform::OKOnly, QString(), window);
            ready();
            return Outcome::NotSent;
        }
        if (account.SSLSMTP == 1 && smtp.ServerPort() == 465)
            smtp.SetSSLStartMode(0);
    }
    smtp.SetCharset(QStringLiteral("iso-8859-1"));
    QString name, address;
    SplitAddress(from, name, address);
    smtp.SetFrom(name, address);
    // The second argument picks the recipient kind: 0, 1 and 2 go with To, Cc and Bcc here.
    smtp.AddRecipient(to, 0);
    smtp.AddRecipient(cc, 1);
    smtp.AddRecipient(bcc, 2);
    for (const QString& path : texts.attachments)
        smtp.AddAttachment(path);
    smtp.SetSubject(texts.subject);
    smtp.SetBodyText(texts.body);

    auto status = c.status;
    auto sending = c.sending;
    // The default reports only when everything was handed over; a total of 0 never shows it.
    if (!sending)
        sending = [status](qint32 sent, qint32 total) {
            if (sent != 0 && sent == total && status)
                status(QStringLiteral("Disconnecting..."));
        };
    if (status)
        status(QStringLiteral("Connecting %1 ...").arg(account.SMTPHost));

    auto wait = std::make_shared<Wait>();
    m_wait = wait;
    // The connections end with this object, at the end of the send.
    QObject events;
    QObject::connect(&smtp, &platform::SmtpClient::OnConnected, &events, [status] {
        if (status)
            status(QStringLiteral("Connected"));
    });
    QObject::connect(&smtp, &platform::SmtpClient::OnAuthenticated, &events, [status] {
        if (status)
            status(QStringLiteral("Authorized"));
    });
    QObject::connect(&smtp, &platform::SmtpClient::OnSending, &events, sending);
    QObject::connect(&smtp, &platform::SmtpClient::OnError, &events, [wait](qint32, const QString& why) {
        wait->failed = true;
        wait->errorText = why;
        wait->end();
    });
    QObject::connect(&smtp, &platform::SmtpClient::OnClosed, &events, [wait] { wait->end(); });

    smtp.Send();
    // Repeats until closed is set, so the wait cannot end early if a loop returns for another
    // reason.
    while (!wait->closed) {
        QEventLoop loop;
        wait->loop = &loop;
        if (!wait->closed)
            loop.exec();
        wait->loop = nullptr;
    }
    // From here on, this object and the window may be gone.
    if (wait->windowClosed)
        return Outcome::WindowClosed;
    // Reached only when the window is still open; WindowClosing has already cleared m_wait
    // otherwise.
    m_wait.reset();

    QString text;
    Outcome outcome;
    // Cancel is checked before failure because the abort it triggers may also raise an error
    // signal.
    if (wait->cancelled) {
        text = kCancelledText;
        outcome = Outcome::Cancelled;
    } else if (wait->failed) {
        text = wait->errorText;
        outcome = Outcome::Failed;
    } else {
        text = kDeliveredText;
        outcome = Outcome::Delivered;
    }
    if (status)
        status(text);
    platform::MsgBox(text, platform::OKOnly, QString(), window);
    ready();
    return outcome;
}

void MailSender::Cancel()
{
    // Does nothing when no send is running. m_wait stays set until Send's loop clears it.
    if (!m_wait)
        return;
    m_smtp->Abort();
    m_wait->cancelled = true;
    m_wait->end();
}

void MailSender::WindowClosing()
{
    if (!m_wait)
        return;
    m_smtp->Abort();
    m_wait->windowClosed = true;
    m_wait->end();
    // Cleared at once, so Sending() turns false and a second call does nothing.
    m_wait.reset();
}

void AddAttachmentPath(QStringList& paths, QLineEdit* box, const QString& path)
{
    if (path.isEmpty())
        return;
    // Requires paths to hold at least its spare last entry, as ClearAttachmentPaths leaves it.
    paths.last() = path;
    paths << QString();
    const QString shown = QDir::fromNativeSeparators(path);
    box->setText(box->text() + shown.mid(FindLast(shown, QStringLiteral("/"))) + QStringLiteral("; "));
}

void ClearAttachmentPaths(QStringList& paths, QLineEdit* box)
{
    paths = QStringList{QString()};
    box->clear();
}

QString ChooseAttachmentFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("All files(*.*) (*)"));
}

QLineEdit* AttachmentsBox(const char* objectName)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(objectName));
    box->setEnabled(false);
    QPalette pal = box->palette();
    // The box is always disabled, so the Disabled roles are the ones that give its colours.
    pal.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Disabled, QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    box->setPalette(pal);
    return box;
}

QLabel* YellowLabel(const QString& text)
{
    auto* l = new QLabel(text);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::yellow);
    l->setPalette(pal);
    return l;
}

MailSendingWindow::MailSendingWindow(QWidget* parent) : CentredDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    picBlue = new QLabel(this);
    picBlue->setObjectName(QStringLiteral("picBlue"));
    picBlue->setPixmap(QPixmap::fromImage(BlueTilePicture()));
    // Kept hidden: the label only holds the picture that paintEvent tiles over the window.
    picBlue->hide();
    m_oSmtp = new MailSender(this);
}

void MailSendingWindow::done(int result)
{
    // Every way of closing the dialog passes through done, so any send in progress ends before the
    // window goes.
    m_oSmtp->WindowClosing();
    CentredDialog::done(result);
}

void MailSendingWindow::paintEvent(QPaintEvent* e)
{
    CentredDialog::paintEvent(e);
    QPainter painter(this);
    TilePicture(painter, picBlue->pixmap().toImage(), size());
}

MailSender::Controls MailSendingWindow::StatusControls(QStatusBar* status, QPushButton* send, QPushButton* cancel)
{
    MailSender::Controls controls;
    controls.send = send;
    controls.cancel = cancel;
    QPointer<QStatusBar> bar = status;
    // A status text sent after the bar is destroyed is dropped. No sending callback is set, so
    // Send uses its default.
    controls.status = [bar](const QString& text) {
        if (bar)
            bar->showMessage(text);
    };
    return controls;
}

QString SenderText(const EmailAccountRecord& account)
{
    return account.UserName + QStringLiteral(" <") + account.EMail + QLatin1Char('>');
}
