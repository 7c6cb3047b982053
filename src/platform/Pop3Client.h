#pragma once
// Receives mail from a POP3 server, on libcurl.
//
// The client works request by request, as the mailbox window drives it: each
// request is queued and carried out in order on a worker thread that keeps
// one connection open, and its outcome arrives as a signal on the thread that
// owns the client, in the order the requests were made:
//   Connect             -> OnConnected (the logon was accepted)
//   GetTotalOfMails     -> OnGetTotalOfMails(count)
//   GetMsgSize(n)       -> OnGetMsgSize(size, n)
//   GetMsgID(n)         -> OnGetMsgID(unique id, n)
//   Retrieve(n)         -> OnRetrieve(n), OnReceiving(bytes, n)..., OnRetrieved(whole text, n)
//                          (progress comes in steps of at least kProgressBytes,
//                          no more often than every kProgressIntervalMs, the
//                          last step just before OnRetrieved; the message itself
//                          arrives whole, once)
//   Delete(n)           -> OnDeleted(n)   (the server removes it at the close)
//   Close               -> OnClosed       (QUIT: deletions take effect)
// Any failure (refused logon, lost connection, a server that stops answering
// within the timeouts, a refused request, an answer that is no POP3 answer
// (reported at once, quoting it), an answer that cannot be true such
// as more than kMaxMessages messages or a negative size, a message larger
// than the largest one allowed) is reported by OnError; the
// connection then ends (without QUIT) and the requests still queued are
// forgotten. A connection that failed or was lost never reaches QUIT, so the
// server keeps the messages of its deletions. Cancel() returns at once and
// nothing more is reported; the worker ends on its own, at once (its
// connection is cut, so it waits for no answer of the server), and owns what
// it uses, so the client may be destroyed right after. At the program's exit
// a session still running is stopped as by Cancel().
//
// Every command has a total time limit: one answer's time for a single-line
// answer, and for a message that plus a second for every minimum-rate bytes
// of its announced size, so a server that trickles cannot hold the check for
// ever. A message is never read into memory beyond the largest size allowed.
//
// Port 995 with SSL is encrypted from the first byte (pop3s); the server's
// certificate is always verified.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

struct Pop3Session;
struct Pop3ClientLink;

class Pop3Client : public QObject {
    Q_OBJECT
public:
    explicit Pop3Client(QObject* parent = nullptr);
    ~Pop3Client() override;   // cancels the work in progress (without waiting for it)

    // Cancels the work and goes back to plain POP3 on port 110.
    void Reset();
    void SetServerPort(int port) { m_port = port; }
    int ServerPort() const { return m_port; }
    // 0 when encryption is available (it is then used), else non-zero.
    int InitSSL();
    // Seconds before an unreachable or silent server ends the work, and the
    // slowest rate (bytes a second) a message may arrive at as a whole.
    void SetTimeouts(int connectSeconds, int responseSeconds, int minimumRate = kMinimumRate);
    // Messages larger than this are not retrieved (OnError instead).
    void SetLargestMessage(qint64 bytes) { m_largestMessage = bytes; }
    qint64 LargestMessage() const { return m_largestMessage; }

    static constexpr qint32 kMaxMessages = 100000;
    static constexpr int kMinimumRate = 8192;
    static constexpr qint64 kDefaultLargestMessage = 50LL * 1024 * 1024;
    // OnReceiving comes for no fewer bytes and no more often than these.
    static constexpr qint64 kProgressBytes = 64 * 1024;
    static constexpr int kProgressIntervalMs = 50;

    void Connect(const QString& host, const QString& user, const QString& password);
    void GetTotalOfMails();
    void GetMsgSize(qint32 message);
    void GetMsgID(qint32 message);
    void Retrieve(qint32 message);
    void Delete(qint32 message);
    void Close();
    void Cancel();
    bool Busy() const { return m_session != nullptr; }

    // Forgets a session that has ended (its last event calls it).
    void finishSession();

signals:
    void OnConnected();
    void OnGetTotalOfMails(qint32 count);
    void OnGetMsgSize(qint32 size, qint32 message);
    void OnGetMsgID(const QString& id, qint32 message);
    void OnRetrieve(qint32 message);
    void OnReceiving(qint32 bytes, qint32 message);
    void OnRetrieved(const QByteArray& data, qint32 message);
    void OnDeleted(qint32 message);
    void OnClosed();
    void OnError(qint32 code, const QString& description);

private:
    void queue(int kind, qint32 message);

    int m_port = 110;
    bool m_ssl = false;
    int m_connectTimeout = 30;
    int m_responseTimeout = 60;
    int m_minimumRate = kMinimumRate;
    qint64 m_largestMessage = kDefaultLargestMessage;
    quint64 m_sessionNumber = 0;
    std::shared_ptr<Pop3Session> m_session;
    std::shared_ptr<Pop3ClientLink> m_link;   // the session's way back to this client
};

} // namespace platform
