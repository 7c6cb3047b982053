#include "platform/Pop3Client.h"

#include "platform/CurlHandle.h"
#include "platform/MailConnection.h"
#include "platform/ServerWork.h"
#include "platform/Transfer.h"

#include <QFile>
#include <QHash>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <sys/socket.h>

namespace platform {

namespace {
enum RequestKind { kConnect, kCount, kSize, kId, kRetrieve, kDelete, kClose };
struct Request {
    int kind = kConnect;
    qint32 message = 0;
};

} // namespace

// How a session reaches its client (cancel and destruction let go of it).
struct Pop3ClientLink : WorkerLink<Pop3Client> {};

struct Pop3Session {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> requests;
    std::atomic<bool> abort{false};
    // One connection per session: a lost connection ends the session instead
    // of a fresh logon, whose message numbers and deletions would start anew.
    // A cancel stops the request in progress at once and cuts the
    // connection, so no wait on the server (an answer, a name lookup, the
    // answer to QUIT) holds the worker.
    std::shared_ptr<SocketWatch> sockets = std::make_shared<SocketWatch>();
    TransferControl control;

    QByteArray url, user, password, caFile;
    QString host;
    int connectTimeout = 30;
    int responseTimeout = 60;
    int minimumRate = Pop3Client::kMinimumRate;
    qint64 largestMessage = Pop3Client::kDefaultLargestMessage;
    // Hands an event to the client's thread.
    std::function<void(std::function<void(Pop3Client&)>)> post;

    // Worker thread only.
    QByteArray lastOk, lastErr;   // the server's last single-line answers
    QByteArray unexpected;         // the first line that is no POP3 answer; ends the session
    qint64 linesIn = 0;            // the server's answer lines so far (the first is the greeting)
    bool strictAnswers = false;    // every answer line must be "+OK" or "-ERR" (after the logon)
    qint64 unreported = 0;         // bytes of the message not yet reported by OnReceiving
    std::chrono::steady_clock::time_point lastReport;
    QByteArray body;
    qint32 current = 0;
    qint64 bodyLimit = 0;          // more than this ends the transfer
    bool bodyTooLarge = false;
    QHash<qint32, qint64> sizes;   // the announced size of each message
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

int watchReplies(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* s = static_cast<Pop3Session*>(user);
    for (QByteArray line : QByteArray(data, qsizetype(size)).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const bool greeting = ++s->linesIn == 1;
        if (line.startsWith("+OK"))
            s->lastOk = line;
        else if (line.startsWith("-ERR"))
            s->lastErr = line;
        else if ((greeting || s->strictAnswers) && s->unexpected.isEmpty())
            s->unexpected = line;   // libcurl would wait on for an answer that never comes
    }
    return 0;
}

// Hands the bytes received since the last report to the client.
void reportProgress(Pop3Session& s)
{
    if (s.unreported <= 0)
        return;
    const qint32 bytes = qint32(s.unreported);
    const qint32 message = s.current;
    s.unreported = 0;
    s.lastReport = std::chrono::steady_clock::now();
    s.post([bytes, message](Pop3Client& c) { emit c.OnReceiving(bytes, message); });
}

size_t receive(char* data, size_t size, size_t count, void* user)
{
    auto* s = static_cast<Pop3Session*>(user);
    const size_t n = size * count;
    if (s->abort.load())
        return 0;
    if (s->body.size() + qint64(n) > s->bodyLimit) {
        s->bodyTooLarge = true;
        return 0;
    }
    s->body.append(data, qsizetype(n));
    // libcurl hands a message over about a line at a time: the client hears
    // of it in steps, not line by line.
    s->unreported += qint64(n);
    if (s->unreported >= Pop3Client::kProgressBytes
        && std::chrono::steady_clock::now() - s->lastReport
               >= std::chrono::milliseconds(Pop3Client::kProgressIntervalMs))
        reportProgress(*s);
    return n;
}

int watchAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* s = static_cast<Pop3Session*>(user);
    return s->abort.load() || !s->unexpected.isEmpty() ? 1 : 0;
}

// A failure as the user reads it: the server's own refusal when it gave
// one, else what went wrong with the connection. The password never shows.
QString describeFailure(const Pop3Session& s, CURLcode result)
{
    QString text;
    if (!s.unexpected.isEmpty())
        text = UnexpectedAnswerText(s.host, s.unexpected);
    else if (result == CURLE_OPERATION_TIMEDOUT)
        text = QStringLiteral("The server did not answer in time (%1 at %2).")
                   .arg(QString::fromLatin1(s.errorBuffer[0] ? s.errorBuffer : curl_easy_strerror(result)), s.host);
    else if (!s.lastErr.isEmpty())
        text = QString::fromLatin1(s.lastErr);
    else if (s.errorBuffer[0])
        text = QString::fromLatin1(s.errorBuffer);
    else
        text = QString::fromLatin1(curl_easy_strerror(result));
    if (!s.password.isEmpty())
        text.replace(QString::fromUtf8(s.password), QStringLiteral("****"));
    return text;
}

// The numbers of a single-line answer "+OK a b": the first and the second.
QList<QByteArray> answerFields(const QByteArray& line)
{
    return line.mid(3).trimmed().split(' ');
}

CURL* openHandle(Pop3Session& s)
{
    CURL* e = curl_easy_init();
    if (!e)
        return nullptr;
    SetUpCurlHandle(e, {.errorBuffer = s.errorBuffer,
                        .progress = watchAbort,
                        .progressData = &s,
                        .connectSeconds = s.connectTimeout,
                        .answerSeconds = s.responseTimeout,
                        .exchange = watchReplies,
                        .exchangeData = &s,
                        .caFile = s.caFile.constData(),
                        .sockets = s.sockets.get()});
    curl_easy_setopt(e, CURLOPT_USERNAME, s.user.constData());
    curl_easy_setopt(e, CURLOPT_PASSWORD, s.password.constData());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
    return e;
}

// Ends the session's work at once, from any thread: the worker leaves its
// wait for a request, and its connection is cut.
void StopSession(Pop3Session& s)
{
    {
        std::lock_guard lock(s.mutex);
        s.abort = true;
    }
    s.wake.notify_one();
    s.control.stop();
}

// One request on the open connection (kept by multi between requests):
// command (empty for RETR) on the message number (0 for none), within its
// time limit.
CURLcode perform(CURLM* multi, CURL* e, Pop3Session& s, const char* command, qint32 message, bool withBody,
                 long limitMs)
{
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limitMs);
    QByteArray url = s.url + "/";
    if (message > 0)
        url += QByteArray::number(message);
    s.lastOk.clear();
    s.lastErr.clear();
    s.unexpected.clear();
    s.errorBuffer[0] = 0;
    s.body.clear();
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(e, CURLOPT_NOBODY, withBody ? 0L : 1L);
    QString runError;   // the error buffer says as much
    CURLcode result = CURLcode(RunInterruptibly(multi, e, s.control, &runError));
    // A single-line answer must be there and be "+OK".
    if (result == CURLE_OK && !withBody && s.lastOk.isEmpty())
        result = CURLE_WEIRD_SERVER_REPLY;
    // A server ends an answer with its end marker and then waits for the
    // next command: a connection that is closed (or has more to read) after
    // the answer cut it off.
    if (result == CURLE_OK && withBody) {
        char probe = 0;
        const curl_socket_t open = s.sockets->onlyOpen();
        if (open == CURL_SOCKET_BAD || recv(open, &probe, 1, MSG_PEEK | MSG_DONTWAIT) >= 0) {
            result = CURLE_PARTIAL_FILE;
            qstrncpy(s.errorBuffer, "The server closed the connection before the end of the message.",
                     CURL_ERROR_SIZE);
        }
    }
    return result;
}

void runSession(std::shared_ptr<Pop3Session> s, ServerWork::Ticket)
{
    CURL* e = openHandle(*s);
    CURLM* multi = e ? curl_multi_init() : nullptr;
    // The end of the handles: the end of the connection, with QUIT unless
    // the connection was cut first.
    auto closeHandles = [&] { EndCurlHandles(e, multi); };
    auto fail = [&](qint32 code, const QString& why) {
        s->post([code, why](Pop3Client& c) {
            c.finishSession();
            emit c.OnError(code, why);
        });
    };
    if (!e || !multi) {
        closeHandles();
        fail(CURLE_FAILED_INIT, QStringLiteral("The mail connection could not be set up."));
        return;
    }
    for (;;) {
        Request r;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return s->abort.load() || !s->requests.empty(); });
            if (s->abort.load())
                break;
            r = s->requests.front();
            s->requests.pop_front();
        }
        if (r.kind == kClose) {
            // The QUIT goes with the end of the handles; the server then
            // removes the messages deleted in this session.
            closeHandles();
            s->post([](Pop3Client& c) {
                c.finishSession();
                emit c.OnClosed();
            });
            return;
        }
        CURLcode result = CURLE_OK;
        const qint32 n = r.message;
        // An answer that cannot be true ends the session with its own text.
        QString impossible;
        const long answerMs = TransferTimeLimitMs(0, s->responseTimeout, s->minimumRate);
        switch (r.kind) {
        case kConnect:
            // The greeting, CAPA, USER, PASS and the NOOP.
            result = perform(multi, e, *s, "NOOP", 0, false,
                             TransferTimeLimitMs(0, s->connectTimeout + 5 * s->responseTimeout, s->minimumRate));
            if (result == CURLE_OK) {
                s->strictAnswers = true;
                s->post([](Pop3Client& c) { emit c.OnConnected(); });
            }
            break;
        case kCount:
            result = perform(multi, e, *s, "STAT", 0, false, answerMs);
            if (result == CURLE_OK) {
                const QByteArray field = answerFields(s->lastOk).value(0);
                bool ok = false;
                const qint64 count = field.toLongLong(&ok);
                if (!ok || count < 0 || count > Pop3Client::kMaxMessages) {
                    impossible = QStringLiteral("The server %1 announced %2 messages, which cannot be true "
                                                "(at most %3 are read); nothing was fetched.")
                                     .arg(s->host, QString::fromLatin1(field.left(40)))
                                     .arg(Pop3Client::kMaxMessages);
                } else {
                    const qint32 total = qint32(count);
                    s->post([total](Pop3Client& c) { emit c.OnGetTotalOfMails(total); });
                }
            }
            break;
        case kSize:
            result = perform(multi, e, *s, "LIST", n, false, answerMs);
            if (result == CURLE_OK) {
                const QByteArray field = answerFields(s->lastOk).value(1);
                bool ok = false;
                const qint64 size = field.toLongLong(&ok);
                if (!ok || size < 0 || size > std::numeric_limits<qint32>::max()) {
                    impossible = QStringLiteral("The server %1 announced a size of \"%2\" for message %3, which "
                                                "cannot be true; nothing more was fetched.")
                                     .arg(s->host, QString::fromLatin1(field.left(40)))
                                     .arg(n);
                } else {
                    s->sizes.insert(n, size);
                    const qint32 announced = qint32(size);
                    s->post([announced, n](Pop3Client& c) { emit c.OnGetMsgSize(announced, n); });
                }
            }
            break;
        case kId:
            result = perform(multi, e, *s, "UIDL", n, false, answerMs);
            if (result == CURLE_OK) {
                const QString id = QString::fromLatin1(answerFields(s->lastOk).value(1));
                if (id.isEmpty())
                    result = CURLE_WEIRD_SERVER_REPLY;
                else
                    s->post([id, n](Pop3Client& c) { emit c.OnGetMsgID(id, n); });
            }
            break;
        case kRetrieve: {
            // The announced size sets the time limit; a message larger than
            // allowed is not fetched at all.
            if (!s->sizes.contains(n)) {
                result = perform(multi, e, *s, "LIST", n, false, answerMs);
                bool ok = false;
                const qint64 size = result == CURLE_OK ? answerFields(s->lastOk).value(1).toLongLong(&ok) : -1;
                if (result == CURLE_OK && (!ok || size < 0)) {
                    impossible = QStringLiteral("The server %1 announced no usable size for message %2; it was "
                                                "not fetched.")
                                     .arg(s->host)
                                     .arg(n);
                    break;
                }
                if (result != CURLE_OK)
                    break;
                s->sizes.insert(n, size);
            }
            const qint64 size = s->sizes.value(n);
            if (size > s->largestMessage) {
                impossible = QStringLiteral("Message %1 on the server %2 is larger (%3 bytes) than the largest "
                                            "message allowed (%4 bytes); it was not fetched.")
                                 .arg(n)
                                 .arg(s->host)
                                 .arg(size)
                                 .arg(s->largestMessage);
                break;
            }
            s->current = n;
            s->bodyLimit = s->largestMessage;
            s->bodyTooLarge = false;
            s->unreported = 0;
            s->lastReport = std::chrono::steady_clock::now();
            s->post([n](Pop3Client& c) { emit c.OnRetrieve(n); });
            result = perform(multi, e, *s, nullptr, n, true,
                             TransferTimeLimitMs(size, s->responseTimeout, s->minimumRate));
            if (s->bodyTooLarge) {
                s->body.clear();
                impossible = QStringLiteral("Message %1 from the server %2 grew larger than the largest message "
                                            "allowed (%3 bytes); it was not kept.")
                                 .arg(n)
                                 .arg(s->host)
                                 .arg(s->largestMessage);
                break;
            }
            if (result == CURLE_OK) {
                reportProgress(*s);
                QByteArray data = std::move(s->body);
                s->body = QByteArray();
                s->post([data, n](Pop3Client& c) { emit c.OnRetrieved(data, n); });
            }
            break;
        }
        case kDelete:
            result = perform(multi, e, *s, "DELE", n, false, answerMs);
            if (result == CURLE_OK)
                s->post([n](Pop3Client& c) { emit c.OnDeleted(n); });
            break;
        }
        if (s->abort.load())
            break;
        if (result != CURLE_OK || !impossible.isEmpty()) {
            const QString why = impossible.isEmpty() ? describeFailure(*s, result) : impossible;
            if (result == CURLE_OK || !s->unexpected.isEmpty())
                result = CURLE_WEIRD_SERVER_REPLY;
            // Leave without QUIT (the deletions of the session do not take
            // effect) and without a wait for a server that may be gone: the
            // connection is cut first.
            s->sockets->cut();
            closeHandles();
            fail(qint32(result), why);
            return;
        }
    }
    // Cancelled: the client has forgotten this session. Its connection was
    // cut: the end of the handles sends no QUIT and waits for no answer.
    closeHandles();
}

} // namespace

Pop3Client::Pop3Client(QObject* parent) : QObject(parent)
{
    EnsureCurlGlobal();
}

Pop3Client::~Pop3Client()
{
    Cancel();
}

void Pop3Client::Reset()
{
    Cancel();
    m_port = 110;
    m_ssl = false;
}

int Pop3Client::InitSSL()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !(info->features & CURL_VERSION_SSL))
        return 1;
    m_ssl = true;
    return 0;
}

void Pop3Client::SetTimeouts(int connectSeconds, int responseSeconds, int minimumRate)
{
    m_connectTimeout = connectSeconds;
    m_responseTimeout = responseSeconds;
    m_minimumRate = minimumRate;
}

void Pop3Client::Connect(const QString& hostText, const QString& user, const QString& password)
{
    Cancel();
    const quint64 number = ++m_sessionNumber;
    const QString host = hostText.trimmed();
    if (!IsPlainMailHost(host)) {
        const QString why = host.isEmpty()
                                ? QStringLiteral("No POP3 server is set for this account.")
                                : QStringLiteral("The POP3 server name \"%1\" is not a valid host name.").arg(host);
        QMetaObject::invokeMethod(
            this,
            [this, number, why] {
                if (m_sessionNumber == number)
                    emit OnError(-1, why);
            },
            Qt::QueuedConnection);
        return;
    }
    auto s = std::make_shared<Pop3Session>();
    s->url = (m_ssl ? "pop3s://" : "pop3://") + MailHostForUrl(host) + ":"
             + QByteArray::number(MailConnectPort(m_port));
    s->user = user.toUtf8();
    s->password = password.toUtf8();
    s->caFile = QFile::encodeName(MailCertificateAuthorityFile());
    s->connectTimeout = m_connectTimeout;
    s->responseTimeout = m_responseTimeout;
    s->minimumRate = m_minimumRate;
    s->largestMessage = m_largestMessage;
    s->bodyLimit = m_largestMessage;
    s->host = host;
    s->sockets->setMostOpens(1);
    s->control.sockets = s->sockets;
    auto link = std::make_shared<Pop3ClientLink>();
    link->client = this;
    s->post = Pop3ClientLink::Poster(link, [number](Pop3Client& c) { return c.m_sessionNumber == number; });
    s->requests.push_back({kConnect, 0});
    m_session = s;
    m_link = link;
    // The worker shares the session and the link; it is never waited for. At
    // the program's exit it is stopped as by Cancel().
    ServerWork::Ticket ticket = ServerWork::Enter([s] { StopSession(*s); });
    std::thread(runSession, s, std::move(ticket)).detach();
}

void Pop3Client::queue(int kind, qint32 message)
{
    if (!m_session)
        return;
    {
        std::lock_guard lock(m_session->mutex);
        m_session->requests.push_back({kind, message});
    }
    m_session->wake.notify_one();
}

void Pop3Client::GetTotalOfMails() { queue(kCount, 0); }
void Pop3Client::GetMsgSize(qint32 message) { queue(kSize, message); }
void Pop3Client::GetMsgID(qint32 message) { queue(kId, message); }
void Pop3Client::Retrieve(qint32 message) { queue(kRetrieve, message); }
void Pop3Client::Delete(qint32 message) { queue(kDelete, message); }
void Pop3Client::Close() { queue(kClose, 0); }

void Pop3Client::Cancel()
{
    ++m_sessionNumber;   // events still on their way are dropped
    if (m_session)
        StopSession(*m_session);
    // The worker ends on its own once it sees the abort; it posts nothing
    // more to this client.
    finishSession();
}

void Pop3Client::finishSession()
{
    if (m_link)
        m_link->letGo();
    m_link.reset();
    m_session.reset();
}

} // namespace platform
