#include "platform/FtpClient.h"

#include "platform/CurlHandle.h"
#include "platform/FileWriter.h"
#include "platform/ServerWork.h"
#include "platform/Transfer.h"
#include "platform/WorkerLink.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

#include <curl/curl.h>

namespace platform {

// The connection kept between requests: the handle and the multi handle that
// runs it (which holds the open connection between runs), and the watch of
// its sockets, which a stop cuts.
struct FtpClient::Session {
    CURL* curl = nullptr;
    CURLM* multi = nullptr;
    std::shared_ptr<SocketWatch> sockets = std::make_shared<SocketWatch>();
    // Worker threads only (one at a time): a leftover still to remove before
    // the next request on the server.
    std::optional<Leftover> leftover;
    ~Session() { closeQuickly(); }
    // Logs off (QUIT) within a second, or at once when the sockets are cut.
    // The connections are the multi handle's, and it logs them off with the
    // answer time of the handle last added to it.
    void closeQuickly()
    {
        if (curl && multi) {
            curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 1L);
            curl_multi_add_handle(multi, curl);
            curl_multi_remove_handle(multi, curl);
        }
        close();
    }
    void close() { EndCurlHandles(curl, multi); }
};

namespace {

struct UploadSource {
    QByteArray data;
    qsizetype offset = 0;
};

size_t readUpload(char* buffer, size_t size, size_t n, void* user)
{
    auto* src = static_cast<UploadSource*>(user);
    const qsizetype room = static_cast<qsizetype>(size * n);
    const qsizetype count = qMin(room, src->data.size() - src->offset);
    memcpy(buffer, src->data.constData() + src->offset, static_cast<size_t>(count));
    src->offset += count;
    return static_cast<size_t>(count);
}

// A body held in memory up to a limit: bytes, or entries (lines) of a listing.
struct Sink {
    QByteArray body;
    qint64 maxBytes = 0;     // 0 = no byte limit
    int maxEntries = 0;      // 0 = no entry limit
    int entries = 0;
    bool overLimit = false;
    bool overBytes = false;  // the limit reached was the byte limit
};

size_t collect(char* data, size_t size, size_t n, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qsizetype count = static_cast<qsizetype>(size * n);
    if (sink->maxBytes > 0 && sink->body.size() + count > sink->maxBytes) {
        sink->overLimit = true;
        sink->overBytes = true;
        return 0;   // ends the transfer: nothing more is read
    }
    if (sink->maxEntries > 0) {
        sink->entries += static_cast<int>(std::count(data, data + count, '\n'));
        if (sink->entries > sink->maxEntries) {
            sink->overLimit = true;
            return 0;
        }
    }
    sink->body.append(data, count);
    return size * n;
}

QString pageTooLargeText(const QString& name)
{
    return QStringLiteral("%1 is larger than %2, the largest page the site manager moves.")
        .arg(name, SizeText(Transfers().sitePageBytes));
}

// Appends a piece of text for an ASCII upload to out: libcurl itself turns
// every LF into CR LF on the wire, so lines go to it with bare LF ends. A CR
// that ends the text so far is dropped when the piece starts with its LF.
void appendWithLfEnds(QByteArray& out, const char* piece, qsizetype size)
{
    if (size > 0 && piece[0] == '\n' && out.endsWith('\r'))
        out.chop(1);
    const qsizetype start = out.size();
    out.resize(start + size);
    char* to = out.data() + start;
    const char* from = piece;
    const char* const end = piece + size;
    while (from < end) {
        const auto* cr = static_cast<const char*>(memchr(from, '\r', size_t(end - from)));
        const char* upTo = cr ? cr : end;
        memcpy(to, from, size_t(upTo - from));
        to += upTo - from;
        if (!cr)
            break;
        if (cr + 1 == end || cr[1] != '\n')
            *to++ = '\r';
        from = cr + 1;
    }
    out.resize(to - out.constData());
}

bool validHost(const QString& host)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    return re.match(host).hasMatch();
}

} // namespace

// Callbacks of one request, called on the worker thread.
struct RequestContext {
    std::function<void(const QString&)> debug;
    std::function<void(qint64)> progress;
    TransferControl* control;
};

static int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto* ctx = static_cast<RequestContext*>(user);
    const QString text = QString::fromLatin1(data, static_cast<qsizetype>(size));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString prefix = type == CURLINFO_HEADER_OUT ? QStringLiteral("> ")
                           : type == CURLINFO_HEADER_IN ? QStringLiteral("< ")
                                                        : QStringLiteral("* ");
    for (QString line : lines) {
        line = line.trimmed();
        if (!line.isEmpty())
            ctx->debug(prefix + FtpClient::MaskedDebugLine(line));
    }
    return 0;
}

static int progressCallback(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* ctx = static_cast<RequestContext*>(user);
    if (ctx->control->stopped())
        return 1;
    const qint64 now = static_cast<qint64>(qMax(dlnow, ulnow));
    ctx->control->bytesNow = now;
    const qint64 total = static_cast<qint64>(qMax(dltotal, ultotal));
    if (total > ctx->control->bytesTotal)
        ctx->control->bytesTotal = total;
    ctx->progress(now);
    return 0;
}

// One request on its worker thread. It shares what it uses with the client,
// so that it can run on alone when the client ends first; it reaches the
// client only through post, which drops its events once the client is gone.
struct FtpClient::Job {
    std::shared_ptr<Session> session;
    std::shared_ptr<TransferControl> control;
    Snapshot snap;
    std::function<void(std::function<void(FtpClient&)>)> post;
    std::function<void(const QString&)> localWriteHook;   // tests only
    std::atomic<qint64> lastProgress{-1};

    bool stopped() const { return control->stopped(); }
    void debug(const QString& line)
    {
        post([line](FtpClient& c) { emit c.Debug(line); });
    }
    void progress(qint64 bytes)
    {
        if (lastProgress.exchange(bytes) != bytes)
            post([bytes](FtpClient& c) { emit c.Progress(bytes); });
    }
    // One libcurl request (handle passed as void*); returns the libcurl code
    // and sets *error on failure.
    int perform(const std::function<void(void*)>& configure, QString* error);
    // Goes to the folder of dirUrl (logging on when needed) without a
    // transfer, and sends command there when one is given.
    int sendCommand(const QByteArray& dirUrl, const QByteArray& command, QString* error);
    // One attempt within kCleanUpMs, on the request's own control (so a stop
    // ends it too), to remove a leftover; a missing file is no matter.
    void removeLeftover(const Leftover& leftover);
    // Closing the handle logs off (QUIT) and ends the connection, within a
    // second whatever the server does, at once when stopped.
    void dropConnection() { session->closeQuickly(); }
};

FtpClient::FtpClient(QObject* parent)
    : QObject(parent), m_control(std::make_shared<TransferControl>()), m_session(std::make_shared<Session>()),
      m_link(std::make_shared<WorkerLink<FtpClient>>())
{
    EnsureCurlGlobal();
    m_link->client = this;
    // Requests run one at a time, each completing before the next starts:
    // every event that arrives is the current request's.
    m_post = WorkerLink<FtpClient>::Poster(m_link, [](FtpClient&) { return true; });
}

FtpClient::~FtpClient()
{
    m_link->letGo();
    // A request still running is stopped and left to end on its own: on the
    // server at once (its connection is cut), in its local work at the next
    // piece. It holds the session and closes it as it ends (at once, its
    // sockets being cut), and the program's exit waits for it; its leftover
    // is given up with the client.
    if (m_worker.joinable()) {
        m_control->stop();
        m_worker.detach();
        return;
    }
    // The log-off of an idle connection goes on alone: a server that stopped
    // answering holds it a second at most, and neither the window nor the
    // program's exit (which cuts it) waits for it.
    if (m_session->curl || m_session->multi) {
        std::shared_ptr<Session> session = std::move(m_session);
        ServerWork::Ticket ticket = ServerWork::Enter([sockets = session->sockets] { sockets->cut(); });
        std::thread([session, ticket]() mutable {
            session->closeQuickly();
            session.reset();
        }).detach();
    }
}

void FtpClient::setTotalLimit(int fixedSeconds, qint64 minBytesPerSecond)
{
    m_totalFixed = qMax(1, fixedSeconds);
    m_totalMinRate = qMax<qint64>(1, minBytesPerSecond);
}

void FtpClient::setTimeouts(int connectSeconds, int lowSpeedSeconds)
{
    m_connectTimeout = qMax(1, connectSeconds);
    m_lowSpeedTime = qMax(1, lowSpeedSeconds);
}

QString FtpClient::StateText(State state)
{
    switch (state) {
    case Idle: return QStringLiteral("Idle");
    case Connecting: return QStringLiteral("Connecting");
    case Connected: return QStringLiteral("Connected");
    case ChangingDirectory: return QStringLiteral("Changing directory");
    case Listing: return QStringLiteral("Retrieving the directory listing");
    case Sending: return QStringLiteral("Sending a file");
    case Receiving: return QStringLiteral("Receiving a file");
    case Deleting: return QStringLiteral("Deleting a file");
    case Disconnecting: return QStringLiteral("Disconnecting");
    }
    return QString();
}

QString FtpClient::stateText() const { return StateText(m_state); }

bool FtpClient::IsSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return !name.contains(QLatin1String(".."));
}

QStringList FtpClient::ListedNames(const QByteArray& listing, int* leftOut)
{
    QStringList names;
    int longer = 0;
    qsizetype from = 0;
    while (from < listing.size()) {
        qsizetype end = listing.indexOf('\n', from);
        if (end < 0)
            end = listing.size();
        qsizetype length = end - from;
        if (length > 0 && listing.at(end - 1) == '\r')
            --length;
        // A name of more than kLongestName characters takes more than that
        // many bytes: only a line within four bytes a character is read.
        if (length > qsizetype(kLongestName) * 4) {
            ++longer;
        } else if (length > 0) {
            const QString name = QString::fromUtf8(listing.constData() + from, length);
            if (name.size() > kLongestName)
                ++longer;
            else
                names.append(name);
        }
        from = end + 1;
    }
    if (leftOut)
        *leftOut = longer;
    return names;
}

QString FtpClient::MaskedDebugLine(const QString& line)
{
    if (line.left(5).compare(QLatin1String("PASS "), Qt::CaseInsensitive) == 0 ||
        line.compare(QLatin1String("PASS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PASS ****");
    return line;
}

QString FtpClient::ResolvePath(const QString& current, const QString& request, bool* ok)
{
    *ok = true;
    QStringList parts = request.startsWith(QLatin1Char('/')) ? QStringList()
                                                             : current.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& seg : request.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (seg == QLatin1String("."))
            continue;
        if (seg == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        if (!IsSafeName(seg)) {
            *ok = false;
            return current;
        }
        parts.append(seg);
    }
    return parts.join(QLatin1Char('/'));
}

QByteArray FtpClient::urlFor(const QString& path, const QString& name) const
{
    QByteArray url = "ftp://" + m_host.toLatin1() + "/";
    auto escape = [](const QString& seg) {
        const QByteArray raw = seg.toUtf8();
        char* e = curl_easy_escape(nullptr, raw.constData(), static_cast<int>(raw.size()));
        const QByteArray out(e);
        curl_free(e);
        return out;
    };
    for (const QString& seg : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        url += escape(seg) + "/";
    if (!name.isEmpty())
        url += escape(name);
    return url;
}

void FtpClient::setState(State s)
{
    const State old = m_state;
    m_state = s;
    if (old != s)
        emit StateChanged(s, old);
}

FtpStart FtpClient::run(State state, std::function<Outcome(Job&)> work)
{
    if (m_busy.exchange(true))
        return busyStart();
    if (m_worker.joinable())
        m_worker.join();
    // No worker runs now: the sockets of a stopped request may open again.
    m_session->sockets->allow();
    m_control = std::make_shared<TransferControl>();
    m_control->sockets = m_session->sockets;
    setState(state);
    auto job = std::make_shared<Job>();
    job->session = m_session;
    job->control = m_control;
    job->snap = snapshot();
    job->post = m_post;
    job->localWriteHook = m_localWriteHook;
    const bool onServer = state != Connecting && state != Disconnecting;
    // The program's exit stops the request as Stop does.
    ServerWork::Ticket ticket = ServerWork::Enter([control = m_control] { control->stop(); });
    m_worker = std::thread([onServer, job, ticket = std::move(ticket), work = std::move(work)]() mutable {
        if (onServer && job->session->leftover)
            job->removeLeftover(*std::exchange(job->session->leftover, std::nullopt));
        const Outcome o = work(*job);
        job->post([o](FtpClient& c) { c.finish(o); });
        // What the request holds goes before its ticket: when the client has
        // ended, the session closes here, and the exit waits for that too.
        work = nullptr;
        job.reset();
        ticket.reset();
    });
    return {};
}

void FtpClient::finish(Outcome o)
{
    if (m_worker.joinable())
        m_worker.join();
    m_namesLeftOut = o.namesLeftOut;
    m_connected = o.connected;
    if (o.pathChanged)
        m_path = o.newPath;
    if (!m_connected)
        m_path.clear();
    m_busy = false;
    setState(m_connected ? Connected : Idle);
    for (const QString& item : o.items)
        emit DirItem(item);
    emit Done(o.method, o.errorCode, o.errorString);
}

// One libcurl request on the session's handle (its connection kept between
// requests), on the worker thread: the common options, then the request's own.
int FtpClient::Job::perform(const std::function<void(void*)>& configure, QString* error)
{
    if (!session->curl)
        session->curl = curl_easy_init();
    if (!session->multi)
        session->multi = curl_multi_init();
    CURL* curl = session->curl;
    TransferControl* control = this->control.get();
    control->bytesNow = 0;
    if (control->fixedMs == 0) {
        control->fixedMs = static_cast<qint64>(snap.totalFixed) * 1000;
        control->minBytesPerSecond = snap.totalMinRate;
    }
    if (!curl || !session->multi) {
        *error = QStringLiteral("The FTP client could not start.");
        return CURLE_FAILED_INIT;
    }
    curl_easy_reset(curl);
    RequestContext ctx{[this](const QString& l) { debug(l); }, [this](qint64 b) { progress(b); }, control};
    char errbuf[CURL_ERROR_SIZE] = {0};
    const QByteArray user = snap.user.toUtf8();
    const QByteArray password = snap.password.toUtf8();
    SetUpCurlHandle(curl, {.errorBuffer = errbuf,
                           .progress = progressCallback,
                           .progressData = &ctx,
                           .connectSeconds = snap.connectTimeout,
                           .answerSeconds = snap.lowSpeedTime,
                           .exchange = debugCallback,
                           .exchangeData = &ctx,
                           .protocols = "ftp",
                           .sockets = session->sockets.get()});
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(snap.connectTimeout) * 1000L);
    if (snap.active)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    configure(curl);
    QString runError;
    const CURLcode rc = static_cast<CURLcode>(RunInterruptibly(session->multi, curl, *control, &runError));
    if (rc != CURLE_OK) {
        QString text = !runError.isEmpty()
                           ? runError
                           : NameHostWhole(QString::fromLatin1(errbuf[0] ? errbuf : curl_easy_strerror(rc)).trimmed(),
                                           snap.host);
        long reply = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
        if (reply >= 400 && !text.contains(QString::number(reply)))
            text += QStringLiteral(" (server reply %1)").arg(reply);
        *error = text;
    }
    // The handle keeps no pointer into this frame.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    return rc;
}

FtpClient::Snapshot FtpClient::snapshot() const
{
    return {m_host, m_user, m_password, m_activeMode, m_binary, m_connectTimeout, m_lowSpeedTime, m_totalFixed,
            m_totalMinRate};
}

QString FtpClient::BareHost(const QString& host)
{
    static const QRegularExpression port(QStringLiteral(":[0-9]{1,5}$"));
    return QString(host).remove(port);
}

QString FtpClient::NameHostWhole(QString text, const QString& host)
{
    // libcurl names the host without its port.
    const QString name = BareHost(host);
    constexpr int kLeast = 16;   // a shorter end is no sure sign of the name
    if (name.size() <= kLeast || text.contains(name))
        return text;
    // The first place from which the rest of the text is the name's start.
    for (qsizetype at = text.indexOf(QStringView(name).left(kLeast)); at >= 0;
         at = text.indexOf(QStringView(name).left(kLeast), at + 1)) {
        if (QStringView(name).startsWith(QStringView(text).mid(at))) {
            text.truncate(at);
            return text + name;
        }
    }
    return text;
}

void FtpClient::Job::removeLeftover(const Leftover& leftover)
{
    control->fixedMs = kCleanUpMs;
    control->minBytesPerSecond = 0;
    QString ignored;
    sendCommand(leftover.dirUrl, "*DELE " + leftover.name, &ignored);
    control->fixedMs = 0;   // the request's own first run sets its limit
}

FtpStart FtpClient::busyStart()
{
    return {kBusy, QStringLiteral("The FTP client is busy with another request.")};
}

std::optional<FtpStart> FtpClient::cannotStart(const QString* name) const
{
    if (busy())
        return busyStart();
    if (!m_connected)
        return FtpStart{kNotConnected, QStringLiteral("Not connected to a server.")};
    if (name && !IsSafeName(*name))
        return FtpStart{kRefusedName, QStringLiteral("The file name is not valid on the server.")};
    return std::nullopt;
}

int FtpClient::Job::sendCommand(const QByteArray& dirUrl, const QByteArray& command, QString* error)
{
    curl_slist* quote = command.isEmpty() ? nullptr : curl_slist_append(nullptr, command.constData());
    const int rc = perform([&](void* c) {
        curl_easy_setopt(c, CURLOPT_URL, dirUrl.constData());
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_QUOTE, quote);
    }, error);
    curl_slist_free_all(quote);
    return rc;
}

FtpStart FtpClient::connectToServer()
{
    if (busy())
        return busyStart();
    if (!validHost(m_host))
        return {kRefusedName, QStringLiteral("The host name is not valid.")};
    const QByteArray url = "ftp://" + m_host.toLatin1() + "/";
    return run(Connecting, [url](Job& job) {
        Outcome o;
        o.method = kConnected;
        job.dropConnection();   // a new log-on drops any earlier connection
        const int rc = job.sendCommand(url, QByteArray(), &o.errorString);
        o.errorCode = rc;
        o.connected = rc == CURLE_OK;
        o.pathChanged = true;
        // A leftover of an earlier session goes now when it is on this server.
        std::optional<Leftover>& leftover = job.session->leftover;
        if (leftover && (!o.connected || !leftover->dirUrl.startsWith(url)))
            leftover.reset();
        if (leftover)
            job.removeLeftover(*std::exchange(leftover, std::nullopt));
        return o;
    });
}

FtpStart FtpClient::disconnectFromServer()
{
    return run(Disconnecting, [](Job& job) {
        Outcome o;
        o.method = kDisconnected;
        job.dropConnection();
        return o;
    });
}

FtpStart FtpClient::changeDirectory()
{
    if (const auto refused = cannotStart())
        return *refused;
    bool ok = false;
    const QString path = ResolvePath(m_path, m_requestedDir.trimmed(), &ok);
    if (!ok)
        return {kRefusedName, QStringLiteral("The directory name is not valid.")};
    const QByteArray url = urlFor(path);
    return run(ChangingDirectory, [url, path](Job& job) {
        Outcome o;
        o.method = kDirChanged;
        o.connected = true;
        const int rc = job.sendCommand(url, QByteArray(), &o.errorString);
        o.errorCode = rc;
        o.pathChanged = rc == CURLE_OK;
        o.newPath = path;
        return o;
    });
}

FtpStart FtpClient::listDirectory()
{
    if (const auto refused = cannotStart())
        return *refused;
    const QByteArray url = urlFor(m_path);
    const QString folder = m_path.isEmpty() ? QStringLiteral("/") : m_path;
    return run(Listing, [url, folder](Job& job) {
        Outcome o;
        o.method = kListed;
        o.connected = true;
        Sink sink;
        sink.maxEntries = Transfers().listingEntries;
        sink.maxBytes = Transfers().listingBytes;
        const int rc = job.perform([&](void* c) {
            curl_easy_setopt(c, CURLOPT_URL, url.constData());
            curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        }, &o.errorString);
        o.errorCode = rc;
        if (sink.overBytes)
            o.errorString = QStringLiteral("The listing of %1 is larger than %2, the most the site manager shows.")
                                .arg(folder, SizeText(sink.maxBytes));
        else if (sink.overLimit)
            o.errorString = QStringLiteral("The listing of %1 has more than %2 entries, the most the site manager shows.")
                                .arg(folder, QLocale(QLocale::English).toString(Transfers().listingEntries));
        if (rc == CURLE_OK)
            o.items = ListedNames(sink.body, &o.namesLeftOut);
        return o;
    });
}

FtpClient::UploadBytes FtpClient::ReadUploadBytes(const QString& path, bool binary,
                                                  const std::function<bool()>& stopped)
{
    UploadBytes out;
    const qint64 limit = Transfers().sitePageBytes;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.result = UploadBytes::Unreadable;
        out.error = f.errorString();
        return out;
    }
    if (f.size() > limit) {
        out.result = UploadBytes::TooLarge;
        return out;
    }
    out.data.reserve(f.size());
    QByteArray piece;
    qint64 read = 0;
    for (;;) {
        if (stopped()) {
            out.result = UploadBytes::Stopped;
            out.data = QByteArray();
            return out;
        }
        // One byte beyond the limit tells a file that grew past it.
        const qint64 want = qMin(kLocalPieceBytes, limit + 1 - read);
        piece.resize(want);
        const qint64 n = f.read(piece.data(), want);
        if (n < 0) {
            out.result = UploadBytes::Unreadable;
            out.error = f.errorString();
            out.data = QByteArray();
            return out;
        }
        if (n == 0)
            break;
        read += n;
        if (read > limit) {
            out.result = UploadBytes::TooLarge;
            out.data = QByteArray();
            return out;
        }
        if (binary)
            out.data.append(piece.constData(), n);
        else
            appendWithLfEnds(out.data, piece.constData(), n);
    }
    return out;
}

FtpStart FtpClient::upload()
{
    const QString name = m_target;
    if (const auto refused = cannotStart(&name))
        return *refused;
    const QString temp = name + QStringLiteral(".part");
    const QByteArray url = urlFor(m_path, temp);
    const QByteArray dirUrl = urlFor(m_path);
    const QString source = m_source;
    return run(Sending, [url, dirUrl, source, name, temp](Job& job) {
        Outcome o;
        o.method = kUploaded;
        o.connected = true;
        const bool binary = job.snap.binary;
        UploadBytes page = ReadUploadBytes(source, binary, [&job] { return job.stopped(); });
        switch (page.result) {
        case UploadBytes::Ready:
            break;
        case UploadBytes::Stopped:
            o.method = kCancelled;   // nothing went to the server
            return o;
        case UploadBytes::TooLarge:
            o.errorCode = CURLE_FILESIZE_EXCEEDED;
            o.errorString = pageTooLargeText(name);
            return o;
        case UploadBytes::Unreadable:
            o.errorCode = CURLE_READ_ERROR;
            o.errorString = QStringLiteral("Cannot read %1: %2").arg(source, page.error);
            return o;
        }
        UploadSource src{std::move(page.data)};
        job.control->bytesTotal = src.data.size();
        const QByteArray rnfr = "RNFR " + temp.toUtf8();
        const QByteArray rnto = "RNTO " + name.toUtf8();
        curl_slist* post = curl_slist_append(nullptr, rnfr.constData());
        post = curl_slist_append(post, rnto.constData());
        const int rc = job.perform([&](void* c) {
            curl_easy_setopt(c, CURLOPT_URL, url.constData());
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
            curl_easy_setopt(c, CURLOPT_READDATA, &src);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(src.data.size()));
            curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
            curl_easy_setopt(c, CURLOPT_POSTQUOTE, post);
        }, &o.errorString);
        curl_slist_free_all(post);
        // Leave no part of the file on the server. After a Stop, or when the
        // server stopped answering, nothing waits on it now: the temporary
        // copy goes before the next request instead.
        const Leftover leftover{dirUrl, temp.toUtf8()};
        if (rc == CURLE_ABORTED_BY_CALLBACK || rc == CURLE_OPERATION_TIMEDOUT || rc == CURLE_FTP_ACCEPT_TIMEOUT)
            job.session->leftover = leftover;
        else if (rc != CURLE_OK)
            job.removeLeftover(leftover);
        if (rc == CURLE_ABORTED_BY_CALLBACK) {
            o.method = kCancelled;
            o.errorString.clear();
        } else {
            o.errorCode = rc;
        }
        return o;
    });
}

FtpStart FtpClient::download()
{
    const QString name = m_source;
    if (const auto refused = cannotStart(&name))
        return *refused;
    const QByteArray url = urlFor(m_path, name);
    const QString target = m_target;
    return run(Receiving, [url, name, target](Job& job) {
        Outcome o;
        o.method = kDownloaded;
        o.connected = true;
        Sink sink;
        sink.maxBytes = Transfers().sitePageBytes;
        const int rc = job.perform([&](void* c) {
            curl_easy_setopt(c, CURLOPT_URL, url.constData());
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
            curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.maxBytes));
            curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, job.snap.binary ? 0L : 1L);
        }, &o.errorString);
        if (rc == CURLE_ABORTED_BY_CALLBACK) {
            o.method = kCancelled;
            o.errorString.clear();
            return o;
        }
        o.errorCode = rc;
        if (sink.overLimit || rc == CURLE_FILESIZE_EXCEEDED)
            o.errorString = pageTooLargeText(name);
        if (rc != CURLE_OK)
            return o;
        // The local file changes only now, whole; a stop before the end
        // leaves it as it was.
        if (job.localWriteHook)
            job.localWriteHook(target);
        const FileResult written = WriteWholeFile(target, sink.body, [&job] { return job.stopped(); });
        if (written.stopped) {
            o.method = kCancelled;
            o.errorCode = 0;
        } else if (!written.ok) {
            o.errorCode = CURLE_WRITE_ERROR;
            o.errorString = QStringLiteral("Cannot write %1: %2").arg(target, written.error);
        }
        return o;
    });
}

FtpStart FtpClient::deleteFile()
{
    const QString name = m_target;
    if (const auto refused = cannotStart(&name))
        return *refused;
    const QByteArray url = urlFor(m_path);
    return run(Deleting, [url, name](Job& job) {
        Outcome o;
        o.method = kDeleted;
        o.connected = true;
        const int rc = job.sendCommand(url, "DELE " + name.toUtf8(), &o.errorString);
        o.errorCode = rc;
        return o;
    });
}

void FtpClient::abortTransfer()
{
    // Only a request in progress: the stop cuts the connection it uses.
    if (m_busy)
        m_control->stop();
}

} // namespace platform
