#pragma once
// Sends one plain-text message with attachments to an SMTP server, on libcurl.
//
// A window fills the message through the setters (Reset() empties it), then
// Send() starts the delivery on a worker thread and returns at once; progress
// and the end arrive as signals on the thread that owns the client:
// OnConnected (the server greeted), OnAuthenticated (the logon was
// accepted), OnSending (bytes of the message handed over so far, of all),
// then either OnClosed (the server accepted the message) or OnError (nothing
// more follows). Abort() ends a send in progress and returns at once; nothing
// is reported for it. The worker ends on its own, at once (its connection is
// cut, so no answer of the server is waited for), and owns what it uses: the
// client may go right after. At the program's exit a send still running is
// stopped as by Abort().
// Every answer has a time limit, and so has the whole send, in proportion to
// the size of the message; an answer that is no SMTP answer ends the send at
// once, and the report quotes it.
//
// Port 465 with SSL is encrypted from the first byte (smtps); SSL on any other
// port is a STARTTLS that must succeed. The server's certificate is always
// verified.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace platform {

struct SmtpSendJob;
struct SmtpClientLink;

// One recipient of a list: the address and the display name (may be empty).
struct MailRecipient {
    QString name;
    QString address;
    bool operator==(const MailRecipient&) const = default;
};

// A recipient list as GMime's address-list parser reads it: entries are
// separated by commas outside quotes, each a bare address, a name followed
// by the address in angle brackets, or a group whose members count. An entry
// that is not an address, or a control character anywhere (TAB aside), makes
// the list fail with the reason (the offending text quoted).
struct RecipientList {
    QList<MailRecipient> recipients;
    QString error;   // empty when the list was read
    bool ok() const { return error.isEmpty(); }
};
RecipientList SplitRecipientList(const QString& list);

// Everything of one message.
struct SmtpMessage {
    QString host;
    int port = 25;
    QString user, password;      // no logon when the user is empty
    bool ssl = false;
    int sslStartMode = -1;       // 0 = TLS from the first byte
    QString charset = QStringLiteral("iso-8859-1");
    QString fromName, fromAddress;
    QString to, cc, bcc;         // comma-separated lists
    QStringList attachments;     // full paths, in order
    QString subject, body;
};

// The message as it travels, built with GMime: its bytes (headers and MIME
// body, CR LF lines) and the envelope. Fails (with the reason) when an
// attachment cannot be read, a recipient entry is not an address, or a
// header text holds a control character (a TAB only in an address).
struct BuiltMessage {
    bool ok = false;
    QString error;
    QByteArray data;
    QByteArray envelopeFrom;
    QList<QByteArray> envelopeTo;   // To, Cc and Bcc, in that order
};
BuiltMessage BuildMessage(const SmtpMessage& message, const QByteArray& messageIdDomain = {});

class SmtpClient : public QObject {
    Q_OBJECT
public:
    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;   // aborts a send in progress (without waiting for it)

    // Empties the message and forgets host, credentials and encryption.
    void Reset();
    void SetServerAddress(const QString& host) { m_message.host = host; }
    void SetServerPort(int port) { m_message.port = port; }
    int ServerPort() const { return m_message.port; }
    void SetUserName(const QString& user) { m_message.user = user; }
    void SetPassword(const QString& password) { m_message.password = password; }
    // 0 when encryption is available (it is then used), else non-zero.
    int InitSSL();
    // 0: encrypted from the first byte (smtps); otherwise (the default) a
    // STARTTLS that must succeed.
    void SetSSLStartMode(int mode) { m_message.sslStartMode = mode; }
    void SetCharset(const QString& charset) { m_message.charset = charset; }
    void SetFrom(const QString& name, const QString& address)
    {
        m_message.fromName = name;
        m_message.fromAddress = address;
    }
    // kind 0 To, 1 Cc, 2 Bcc; the list is read (SplitRecipientList) when sent.
    void AddRecipient(const QString& list, int kind);
    void AddAttachment(const QString& path) { m_message.attachments << path; }
    void SetSubject(const QString& subject) { m_message.subject = subject; }
    void SetBodyText(const QString& body) { m_message.body = body; }
    const SmtpMessage& Message() const { return m_message; }

    // Starts the delivery; returns at once.
    void Send();
    // Ends a send in progress; its later events are dropped.
    void Abort();
    bool Busy() const { return m_job != nullptr; }

    // Seconds before a silent server or a stalled connection ends the send;
    // the whole send may take the connection, one answer per command and a
    // second for every minimumRate bytes of the message, never more.
    void SetTimeouts(int connectSeconds, int responseSeconds, int minimumRate = kMinimumRate);
    static constexpr int kMinimumRate = 8192;

    // Forgets a send that has ended (its last event calls it).
    void finishJob();

signals:
    void OnConnected();
    void OnAuthenticated();
    void OnSending(qint32 sent, qint32 total);
    void OnError(qint32 code, const QString& description);
    void OnClosed();

private:

    SmtpMessage m_message;
    int m_connectTimeout = 30;
    int m_responseTimeout = 60;
    int m_minimumRate = kMinimumRate;
    quint64 m_sendNumber = 0;
    std::shared_ptr<SmtpSendJob> m_job;   // the send in progress
    std::shared_ptr<SmtpClientLink> m_link;   // the send's way back to this client
};

// For tests only: a certificate authority file trusted instead of the
// system's (the loopback test servers' own certificate); empty = the
// system's. Verification itself is never turned off.
void SetMailCertificateAuthorityForTests(const QString& caFile);
// For tests only: connections to port `from` go to port `to` (the loopback
// servers cannot listen on 465 or 587); to = 0 removes the redirection.
void RedirectMailPortForTests(int from, int to);

} // namespace platform
