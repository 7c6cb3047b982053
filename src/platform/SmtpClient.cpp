#include "platform/SmtpClient.h"
#include "platform/MailConnection.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringConverter>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

namespace platform {

namespace {

QMutex g_caMutex;
QString g_caFile;
QHash<int, int> g_portRedirects;


bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool isPrintableAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The text in the charset when it holds every character; else in UTF-8.
QByteArray encodeIn(const QString& text, const QString& charset, QByteArray& usedCharset)
{
    QStringEncoder encoder(charset.toLatin1().constData(), QStringEncoder::Flag::Stateless);
    QStringDecoder decoder(charset.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (encoder.isValid() && decoder.isValid()) {
        const QByteArray bytes = encoder.encode(text);
        // Only when every character comes back: an encoder may put '?' for
        // one it cannot hold.
        if (!encoder.hasError() && QString(decoder.decode(bytes)) == text) {
            usedCharset = charset.toLatin1();
            return bytes;
        }
    }
    usedCharset = "utf-8";
    return text.toUtf8();
}

// Trims the chunk so it does not end inside a UTF-8 sequence.
qsizetype utf8SafeCut(const QByteArray& bytes, qsizetype from, qsizetype length)
{
    qsizetype end = std::min(from + length, bytes.size());
    if (end == bytes.size())
        return end - from;
    while (end > from && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    return end - from;
}

// "name" <address>, or the bare address without a name.
QByteArray mailbox(const QString& name, const QString& address, const QString& charset)
{
    const QByteArray addr = "<" + address.toUtf8() + ">";
    if (name.isEmpty())
        return address.toUtf8();
    QByteArray shownName;
    if (isPrintableAscii(name)) {
        static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
        bool quote = false;
        for (QChar c : name)
            quote = quote || specials.contains(c);
        shownName = name.toLatin1();
        if (quote) {
            shownName.replace('\\', "\\\\").replace('"', "\\\"");
            shownName = '"' + shownName + '"';
        }
    } else {
        shownName = EncodeHeaderText(name, charset);
    }
    return shownName + ' ' + addr;
}

// Joins header items with ", ", folding before an item that would carry the
// line past 76 characters.
QByteArray foldedHeader(const QByteArray& field, const QList<QByteArray>& items)
{
    QByteArray out = field + ": ";
    qsizetype lineLength = out.size();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QByteArray item = items[i] + (i + 1 < items.size() ? "," : "");
        if (i > 0) {
            if (lineLength + 1 + item.size() > 76) {
                out += "\r\n ";
                lineLength = 1;
            } else {
                out += ' ';
                ++lineLength;
            }
        }
        out += item;
        lineLength += item.size();
    }
    return out + "\r\n";
}

QByteArray quotedPrintable(const QByteArray& text)
{
    // Lines end in CR LF whatever the text used.
    QByteArray normal = text;
    normal.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> lines = normal.split('\n');
    QByteArray out;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray& line = lines[l];
        QByteArray encoded;
        qsizetype lineLength = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            const bool last = i + 1 == line.size();
            QByteArray piece;
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                piece = QByteArray(1, char(c));
            else
                piece = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            if (lineLength + piece.size() > 75) {
                encoded += "=\r\n";
                lineLength = 0;
            }
            encoded += piece;
            lineLength += piece.size();
        }
        out += encoded;
        if (l + 1 < lines.size())
            out += "\r\n";
    }
    return out + "\r\n";
}

QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// filename="name" when the name is plain ASCII, else the RFC 2231 form.
QByteArray fileNameParameter(const char* parameter, const QString& name)
{
    if (isPrintableAscii(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\')))
        return QByteArray(parameter) + "=\"" + name.toLatin1() + '"';
    return QByteArray(parameter) + "*=utf-8''" + name.toUtf8().toPercentEncoding();
}

} // namespace

QList<MailRecipient> SplitRecipientList(const QString& list)
{
    QList<MailRecipient> out;
    for (const QString& entry : list.split(QLatin1Char(','))) {
        const QString e = entry.trimmed();
        if (e.isEmpty())
            continue;
        MailRecipient r;
        const qsizetype open = e.indexOf(QLatin1Char('<'));
        if (open < 0) {
            r.address = e;
        } else {
            r.name = e.left(open).trimmed();
            if (r.name.size() >= 2 && r.name.startsWith(QLatin1Char('"')) && r.name.endsWith(QLatin1Char('"')))
                r.name = r.name.mid(1, r.name.size() - 2);
            r.address = e.mid(open + 1);
            const qsizetype close = r.address.indexOf(QLatin1Char('>'));
            if (close >= 0)
                r.address.truncate(close);
            r.address = r.address.trimmed();
        }
        if (!r.address.isEmpty())
            out << r;
    }
    return out;
}

QByteArray EncodeHeaderText(const QString& text, const QString& charset)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    QByteArray used;
    const QByteArray bytes = encodeIn(text, charset, used);
    // Words of at most 75 characters, folded onto lines of their own.
    const qsizetype chunk = 39;
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = used == "utf-8" ? utf8SafeCut(bytes, i, chunk) : std::min(chunk, bytes.size() - i);
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?" + used + "?B?" + bytes.mid(i, n).toBase64() + "?=";
        i += n;
    }
    return out;
}

BuiltMessage BuildMessage(const SmtpMessage& m, const QByteArray& messageIdDomain)
{
    BuiltMessage b;
    const std::pair<QString, QString> headerTexts[] = {
        {QStringLiteral("sender"), m.fromName + m.fromAddress},
        {QStringLiteral("To list"), m.to},
        {QStringLiteral("Cc list"), m.cc},
        {QStringLiteral("Bcc list"), m.bcc},
        {QStringLiteral("subject"), m.subject},
    };
    for (const auto& [what, text] : headerTexts) {
        if (holdsLineBreak(text)) {
            b.error = QStringLiteral("The %1 holds a line break; the message was not sent.").arg(what);
            return b;
        }
    }

    struct Attachment {
        QString name;
        QByteArray bytes;
    };
    QList<Attachment> attachments;
    for (const QString& path : m.attachments) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            b.error = QStringLiteral("The attachment \"%1\" cannot be read: %2").arg(path, f.errorString());
            return b;
        }
        Attachment a;
        a.bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            b.error = QStringLiteral("The attachment \"%1\" cannot be read: %2").arg(path, f.errorString());
            return b;
        }
        a.name = QFileInfo(path).fileName();
        attachments << a;
    }

    const QList<MailRecipient> to = SplitRecipientList(m.to);
    const QList<MailRecipient> cc = SplitRecipientList(m.cc);
    const QList<MailRecipient> bcc = SplitRecipientList(m.bcc);
    for (const auto* list : {&to, &cc, &bcc})
        for (const MailRecipient& r : *list)
            b.envelopeTo << "<" + r.address.toUtf8() + ">";
    b.envelopeFrom = "<" + m.fromAddress.toUtf8() + ">";

    auto headerList = [&](const QList<MailRecipient>& list) {
        QList<QByteArray> items;
        for (const MailRecipient& r : list)
            items << mailbox(r.name, r.address, m.charset);
        return items;
    };

    QByteArray h;
    h += "From: " + mailbox(m.fromName, m.fromAddress, m.charset) + "\r\n";
    if (!to.isEmpty())
        h += foldedHeader("To", headerList(to));
    if (!cc.isEmpty())
        h += foldedHeader("Cc", headerList(cc));
    // Bcc recipients travel in the envelope only.
    h += "Subject: " + EncodeHeaderText(m.subject, m.charset) + "\r\n";
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    QByteArray domain = messageIdDomain;
    if (domain.isEmpty()) {
        const qsizetype at = m.fromAddress.lastIndexOf(QLatin1Char('@'));
        domain = at >= 0 ? QUrl::toAce(m.fromAddress.mid(at + 1)) : QByteArray();
        if (domain.isEmpty())
            domain = "localhost";
    }
    h += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain + ">\r\n";
    h += "MIME-Version: 1.0\r\n";

    QByteArray bodyCharset;
    const QByteArray bodyBytes = encodeIn(m.body, m.charset, bodyCharset);
    const QByteArray textPart = "Content-Type: text/plain; charset=\"" + bodyCharset + "\"\r\n"
                                "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                + quotedPrintable(bodyBytes);
    if (attachments.isEmpty()) {
        b.data = h + textPart;
    } else {
        const QByteArray boundary = "=_qb_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                    + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        QByteArray d = h + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n"
                       + "This is a multi-part message in MIME format.\r\n";
        d += "--" + boundary + "\r\n" + textPart;
        for (const Attachment& a : attachments) {
            d += "--" + boundary + "\r\n";
            d += "Content-Type: application/octet-stream; " + fileNameParameter("name", a.name) + "\r\n";
            d += "Content-Transfer-Encoding: base64\r\n";
            d += "Content-Disposition: attachment; " + fileNameParameter("filename", a.name) + "\r\n\r\n";
            d += base64Lines(a.bytes);
        }
        d += "--" + boundary + "--\r\n";
        b.data = d;
    }
    b.ok = true;
    return b;
}

void SetMailCertificateAuthorityForTests(const QString& caFile)
{
    QMutexLocker lock(&g_caMutex);
    g_caFile = caFile;
}

void RedirectMailPortForTests(int from, int to)
{
    QMutexLocker lock(&g_caMutex);
    if (to == 0)
        g_portRedirects.remove(from);
    else
        g_portRedirects.insert(from, to);
}

// ---------------------------------------------------------------------------
// The send on its worker thread

struct SmtpSendJob {
    std::atomic<bool> abort{false};
    BuiltMessage message;
    QByteArray url, user, password;
    bool startTls = false;
    int connectTimeout = 30;
    int responseTimeout = 60;
    QByteArray caFile;
    // Hands an event to the client's thread.
    std::function<void(std::function<void(SmtpClient&)>)> post;

    // Worker thread only.
    qsizetype offset = 0;
    bool sendingStarted = false;
    bool connected = false;
    QByteArray lastErrorReply;   // the server's last refusal still standing
    int lastErrorCode = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* job = static_cast<SmtpSendJob*>(user);
    const qint32 total = qint32(job->message.data.size());
    if (!job->sendingStarted) {
        job->sendingStarted = true;
        job->post([total](SmtpClient& c) { emit c.OnSending(0, total); });
    }
    const size_t room = size * count;
    const size_t left = size_t(job->message.data.size() - job->offset);
    const size_t n = std::min(room, left);
    if (n == 0)
        return 0;
    memcpy(buffer, job->message.data.constData() + job->offset, n);
    job->offset += qsizetype(n);
    const qint32 sent = qint32(job->offset);
    job->post([sent, total](SmtpClient& c) { emit c.OnSending(sent, total); });
    return n;
}

// The server's answers: the first greeting is the connection, 235 the logon.
int watchReplies(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* job = static_cast<SmtpSendJob*>(user);
    const QList<QByteArray> lines = QByteArray(data, qsizetype(size)).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.size() < 3)
            continue;
        bool isNumber = false;
        const int code = line.left(3).toInt(&isNumber);
        if (!isNumber)
            continue;
        if (code >= 400) {
            job->lastErrorCode = code;
            job->lastErrorReply = line;
        } else if (code != 221) {   // the answer to QUIT after a refusal
            job->lastErrorCode = 0;
            job->lastErrorReply.clear();
        }
        if (code == 220 && !job->connected) {
            job->connected = true;
            job->post([](SmtpClient& c) { emit c.OnConnected(); });
        } else if (code == 235) {
            job->post([](SmtpClient& c) { emit c.OnAuthenticated(); });
        }
    }
    return 0;
}

int watchAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<SmtpSendJob*>(user)->abort.load() ? 1 : 0;
}

// A failure as the user reads it: the server's own answer when it refused,
// else what went wrong with the connection. The password never shows.
QString describeFailure(const SmtpSendJob& job, CURLcode result)
{
    QString text;
    if (job.lastErrorCode >= 400 && result != CURLE_OPERATION_TIMEDOUT)
        text = QString::fromLatin1(job.lastErrorReply);
    else if (result == CURLE_OPERATION_TIMEDOUT)
        text = QStringLiteral("The server did not answer in time (%1).")
                   .arg(QString::fromLatin1(job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(result)));
    else if (job.errorBuffer[0])
        text = QString::fromLatin1(job.errorBuffer);
    else
        text = QString::fromLatin1(curl_easy_strerror(result));
    if (!job.password.isEmpty()) {
        const QString password = QString::fromUtf8(job.password);
        text.replace(password, QStringLiteral("****"));
        text.replace(QString::fromLatin1(job.password.toBase64()), QStringLiteral("****"));
    }
    return text;
}

void runJob(std::shared_ptr<SmtpSendJob> job)
{
    CURL* e = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!e || !multi) {
        if (e)
            curl_easy_cleanup(e);
        if (multi)
            curl_multi_cleanup(multi);
        job->post([](SmtpClient& c) {
            c.finishJob();
            emit c.OnError(CURLE_FAILED_INIT, QStringLiteral("The mail connection could not be set up."));
        });
        return;
    }
    curl_slist* recipients = nullptr;
    for (const QByteArray& r : job->message.envelopeTo)
        recipients = curl_slist_append(recipients, r.constData());

    curl_easy_setopt(e, CURLOPT_URL, job->url.constData());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorBuffer);
    if (!job->user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, job->user.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, job->password.constData());
    }
    curl_easy_setopt(e, CURLOPT_USE_SSL, long(job->startTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job->caFile.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, job->caFile.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, job->message.envelopeFrom.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(e, CURLOPT_READDATA, job.get());
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(job->message.data.size()));
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, watchReplies);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, job.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, watchAbort);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(job->connectTimeout));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(job->responseTimeout));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(job->responseTimeout));

    curl_multi_add_handle(multi, e);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running && !job->abort.load()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running)
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        if (msg->msg == CURLMSG_DONE)
            result = msg->data.result;
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
    curl_multi_cleanup(multi);
    curl_slist_free_all(recipients);

    if (job->abort.load())
        return;   // the client has forgotten this send
    if (result == CURLE_OK) {
        job->post([](SmtpClient& c) {
            c.finishJob();
            emit c.OnClosed();
        });
    } else {
        const QString why = describeFailure(*job, result);
        const qint32 code = job->lastErrorCode >= 400 ? job->lastErrorCode : qint32(result);
        job->post([code, why](SmtpClient& c) {
            c.finishJob();
            emit c.OnError(code, why);
        });
    }
}

} // namespace

QString MailCertificateAuthorityFile()
{
    QMutexLocker lock(&g_caMutex);
    return g_caFile;
}

int MailConnectPort(int port)
{
    QMutexLocker lock(&g_caMutex);
    return g_portRedirects.value(port, port);
}

QByteArray MailHostForUrl(const QString& host)
{
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        return "[" + host.toLatin1() + "]";
    if (isPrintableAscii(host))
        return host.toLatin1();
    return QUrl::toAce(host);
}

// A host name, an IPv4 address or a bracketed IPv6 address: nothing that can
// change what the address names.
bool IsPlainMailHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    for (QChar c : host) {
        const bool ok = c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')
                        || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('[')
                        || c == QLatin1Char(']');
        if (!ok)
            return false;
    }
    return true;
}

SmtpClient::SmtpClient(QObject* parent) : QObject(parent)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

SmtpClient::~SmtpClient()
{
    Abort();
}

void SmtpClient::Reset()
{
    m_message = SmtpMessage{};
}

int SmtpClient::InitSSL()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !(info->features & CURL_VERSION_SSL))
        return 1;
    m_message.ssl = true;
    return 0;
}

void SmtpClient::AddRecipient(const QString& list, int kind)
{
    QString& target = kind == 0 ? m_message.to : kind == 1 ? m_message.cc : m_message.bcc;
    if (list.trimmed().isEmpty())
        return;
    if (!target.isEmpty())
        target += QLatin1Char(',');
    target += list;
}

void SmtpClient::SetTimeouts(int connectSeconds, int responseSeconds)
{
    m_connectTimeout = connectSeconds;
    m_responseTimeout = responseSeconds;
}

void SmtpClient::Send()
{
    Abort();
    const quint64 number = ++m_sendNumber;
    auto failAtOnce = [this, number](const QString& why) {
        QMetaObject::invokeMethod(
            this,
            [this, number, why] {
                if (m_sendNumber == number)
                    emit OnError(-1, why);
            },
            Qt::QueuedConnection);
    };
    const QString host = m_message.host.trimmed();
    if (host.isEmpty()) {
        failAtOnce(QStringLiteral("No SMTP server is set for this account."));
        return;
    }
    if (!IsPlainMailHost(host)) {
        failAtOnce(QStringLiteral("The SMTP server name \"%1\" is not a valid host name.").arg(host));
        return;
    }
    BuiltMessage built = BuildMessage(m_message);
    if (!built.ok) {
        failAtOnce(built.error);
        return;
    }
    if (built.envelopeTo.isEmpty()) {
        failAtOnce(QStringLiteral("The message has no recipient."));
        return;
    }

    auto job = std::make_shared<SmtpSendJob>();
    job->message = std::move(built);
    const bool implicitTls = m_message.ssl && m_message.sslStartMode == 0;
    job->url = (implicitTls ? "smtps://" : "smtp://") + MailHostForUrl(host) + ":"
               + QByteArray::number(MailConnectPort(m_message.port));
    job->startTls = m_message.ssl && !implicitTls;
    job->user = m_message.user.toUtf8();
    job->password = m_message.password.toUtf8();
    job->connectTimeout = m_connectTimeout;
    job->responseTimeout = m_responseTimeout;
    job->caFile = QFile::encodeName(MailCertificateAuthorityFile());
    job->post = [this, number](std::function<void(SmtpClient&)> event) {
        QMetaObject::invokeMethod(
            this,
            [this, number, event = std::move(event)] {
                if (m_sendNumber == number)
                    event(*this);
            },
            Qt::QueuedConnection);
    };
    m_job = job;
    m_thread = std::thread(runJob, job);
}

void SmtpClient::finishJob()
{
    if (m_thread.joinable())
        m_thread.join();
    m_job.reset();
}

void SmtpClient::Abort()
{
    ++m_sendNumber;
    if (m_job)
        m_job->abort = true;
    finishJob();
}

} // namespace platform
