/*
 * Builds a MIME message from an SmtpMessage with GMime and sends it over SMTP with libcurl on a
 * detached worker thread. Send checks the host and the message on the client's thread, fills an
 * SmtpSendJob that the worker shares, and enters a ServerWork ticket whose stop sets abort and
 * cuts the job's sockets. On the worker, libcurl's callbacks feed the message, watch the server's
 * replies and poll the abort flag, and report progress, connection, logon and the outcome through
 * the job's post function. Each event is posted with a check that the client's send number still
 * matches, so after Abort, the destructor or a newer Send it no longer counts.
 */
#include "platform/SmtpClient.h"
#include "platform/CurlHandle.h"
#include "platform/MailConnection.h"
#include "platform/ServerWork.h"
#include "platform/Transfer.h"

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
// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <climits>
#include <mutex>
#include <thread>
#include <tuple>


namespace platform {

namespace {

// Guards both g_caFile and g_portRedirects; every reader and writer of either takes it.
QMutex g_caMutex;
QString g_caFile;
// Maps a server port to the port actually dialled; a port with no entry is used as it is.
QHash<int, int> g_portRedirects;

// Only space through tilde pass; an empty text passes too. MailHostForUrl uses this to hand a host
// to the URL unconverted.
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
    // A charset name Qt does not know makes either converter invalid, and the text falls straight
    // to UTF-8. Example: a text holding "€" with charset "iso-8859-1" cannot round-trip, so
    // usedCharset becomes "utf-8".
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

// The charset GMime encodes a header text in: the message's when it holds
// every character, else UTF-8.
QByteArray headerCharset(const QString& text, const QString& charset)
{
    // Runs the same round-trip test as the body, so a display name or subject holding a character
    // the message's charset lacks is labelled UTF-8.
    QByteArray used;
    (void)encodeIn(text, charset, used);
    return used;
}

// Walks groups recursively so their members join out as plain mailboxes; a mailbox whose trimmed
// address is empty is dropped, and a null list yields nothing.
void collectMailboxes(InternetAddressList* list, QList<MailRecipient>& out)
{
    const int n = list ? internet_address_list_length(list) : 0;
    for (int i = 0; i < n; ++i) {
        InternetAddress* a = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
            MailRecipient r;
            const char* name = internet_address_get_name(a);
            r.name = name ? QString::fromUtf8(name).trimmed() : QString();
            r.address = QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a))).trimmed();
            if (!r.address.isEmpty())
                out << r;
        } else if (INTERNET_ADDRESS_IS_GROUP(a)) {
            collectMailboxes(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a)), out);
        }
    }
}

// Keeps only the first invalid-address warning, so the error names the first bad entry; a null
// item shows as "?", and other warning codes are ignored.
void noteBadEntry(gint64, GMimeParserWarning code, const gchar* item, gpointer user)
{
    auto* bad = static_cast<QString*>(user);
    if (code == GMIME_WARN_INVALID_ADDRESS_LIST && bad->isEmpty())
        *bad = item ? QString::fromUtf8(item).trimmed() : QStringLiteral("?");
}

// A data wrapper holding bytes as they are (no transfer encoding yet).
GMimeDataWrapper* wrapBytes(const QByteArray& bytes)
{
    // GMIME_CONTENT_ENCODING_DEFAULT marks the bytes as not yet encoded; the part's transfer
    // encoding is chosen later, by whoever adds the wrapper.
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    return g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT);
}

} // namespace

// Allowed time is baseSeconds (at least 1) in milliseconds plus the bytes at minimumRate bytes per
// second (at least 1), clamped to LONG_MAX; negative bytes count as zero. Example: 120000 bytes,
// base 30, rate 1000 gives 30000 + 120000 = 150000 ms.
long TransferTimeLimitMs(qint64 bytes, int baseSeconds, int minimumRate)
{
    const qint64 rate = std::max(1, minimumRate);
    const qint64 ms = qint64(std::max(1, baseSeconds)) * 1000 + std::max<qint64>(0, bytes) * 1000 / rate;
    return long(std::min<qint64>(ms, qint64(LONG_MAX)));
}

// Keeps only printable ASCII bytes, then trims and cuts to 60 characters, so a binary or long
// answer from a server that speaks no SMTP stays readable on one line.
QString UnexpectedAnswerText(const QString& host, const QByteArray& answer)
{
    QString printable;
    for (char c : answer)
        if (c >= 0x20 && c <= 0x7E)
            printable += QLatin1Char(c);
    return QStringLiteral("The server %1 sent an answer that was not expected: \"%2\".")
        .arg(host, printable.trimmed().left(60));
}

RecipientList SplitRecipientList(const QString& list)
{
    RecipientList out;
    // A TAB is white space between the parts of an entry (a display name
    // folded with it); addresses come out of the parser without it.
    if (HoldsControlCharacter(list, ControlCharacters::TabAllowed)) {
        out.error = QStringLiteral("The address list \"%1\" holds a control character.").arg(list.simplified());
        return out;
    }
    // Text made only of separators and blanks, such as ", ;", is an empty list, not an error: both
    // recipients and error stay empty.
    QString rest = list;
    rest.remove(QLatin1Char(',')).remove(QLatin1Char(';'));
    if (rest.trimmed().isEmpty())
        return out;
    EnsureMimeLibrary();
    GMimeParserOptions* options = g_mime_parser_options_new();
    QString bad;
    g_mime_parser_options_set_warning_callback(options, noteBadEntry, &bad);
    // The callback writes into bad only while the parse runs, so the options can be freed right
    // after it.
    InternetAddressList* parsed = internet_address_list_parse(options, list.toUtf8().constData());
    g_mime_parser_options_free(options);
    if (parsed) {
        collectMailboxes(parsed, out.recipients);
        g_object_unref(parsed);
    }
    // A parse that warns of nothing yet yields no mailbox still fails, naming the whole trimmed
    // list.
    if (bad.isEmpty() && out.recipients.isEmpty())
        bad = list.trimmed();
    // Any bad entry voids the whole list, so a caller never goes on with only part of it.
    if (!bad.isEmpty()) {
        out.recipients.clear();
        out.error = QStringLiteral("\"%1\" is not an e-mail address.").arg(bad);
    }
    return out;
}

// Checks every header text, then the three address lists, then reads every attachment; each
// failure returns with only error set, and ok is set only after the MIME tree has been written
// out, so no caller sees a half-built message as done.
BuiltMessage BuildMessage(const SmtpMessage& m, const QByteArray& messageIdDomain)
{
    BuiltMessage b;
    // A TAB is folding white space in a header: a subject or a display name
    // may hold one (a reply to a folded subject does); an address may not.
    using enum ControlCharacters;
    const std::tuple<QString, QString, ControlCharacters> headerTexts[] = {
        {QStringLiteral("sender"), m.fromName, TabAllowed},
        {QStringLiteral("sender"), m.fromAddress, NoneAllowed},
        {QStringLiteral("To list"), m.to, TabAllowed},
        {QStringLiteral("Cc list"), m.cc, TabAllowed},
        {QStringLiteral("Bcc list"), m.bcc, TabAllowed},
        {QStringLiteral("subject"), m.subject, TabAllowed},
    };
    for (const auto& [what, text, allowed] : headerTexts) {
        if (HoldsControlCharacter(text, allowed)) {
            b.error = QStringLiteral("The %1 holds a control character (a line break or the like); the message was not sent.")
                          .arg(what);
            return b;
        }
    }
    const std::pair<QString, QString> lists[] = {
        {QStringLiteral("To list"), m.to}, {QStringLiteral("Cc list"), m.cc}, {QStringLiteral("Bcc list"), m.bcc}};
    // Index 0, 1, 2 follow the order of lists (To, Cc, Bcc), which the mailbox loops below rely
    // on.
    QList<MailRecipient> parsed[3];
    for (int k = 0; k < 3; ++k) {
        RecipientList r = SplitRecipientList(lists[k].second);
        if (!r.ok()) {
            b.error = QStringLiteral("In the %1: %2 The message was not sent.").arg(lists[k].first, r.error);
            return b;
        }
        parsed[k] = r.recipients;
    }

    struct Attachment {
        QString name;
        QByteArray bytes;
    };
    QList<Attachment> attachments;
    // Each file is read whole into memory before anything is built; an error during the read is
    // caught as well as a failed open.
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

    for (const auto& list : parsed)
        for (const MailRecipient& r : list)
            b.envelopeTo << "<" + r.address.toUtf8() + ">";
    // The sender address is not parsed; it is only wrapped in angle brackets.
    b.envelopeFrom = "<" + m.fromAddress.toUtf8() + ">";

    EnsureMimeLibrary();
    GObjectPtr<GMimeMessage> message(g_mime_message_new(TRUE));
    // The charset comes from the display name alone, and an empty name is passed as null so no
    // name is written. The list keeps the address, so the local reference is dropped after the
    // add.
    auto addMailbox = [&](GMimeAddressType type, const QString& name, const QString& address) {
        InternetAddress* a = internet_address_mailbox_new(name.isEmpty() ? nullptr : name.toUtf8().constData(),
                                                          address.toUtf8().constData());
        internet_address_set_charset(a, headerCharset(name, m.charset).constData());
        internet_address_list_add(g_mime_message_get_addresses(message.get(), type), a);
        g_object_unref(a);
    };
    addMailbox(GMIME_ADDRESS_TYPE_FROM, m.fromName, m.fromAddress);
    for (const MailRecipient& r : parsed[0])
        addMailbox(GMIME_ADDRESS_TYPE_TO, r.name, r.address);
    for (const MailRecipient& r : parsed[1])
        addMailbox(GMIME_ADDRESS_TYPE_CC, r.name, r.address);
    // Bcc recipients travel in the envelope only.
    g_mime_message_set_subject(message.get(), m.subject.toUtf8().constData(),
                               headerCharset(m.subject, m.charset).constData());
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message.get(), now);
    g_date_time_unref(now);
    QByteArray domain = messageIdDomain;
    if (domain.isEmpty()) {
        const qsizetype at = m.fromAddress.lastIndexOf(QLatin1Char('@'));
        domain = at >= 0 ? QUrl::toAce(m.fromAddress.mid(at + 1)) : QByteArray();
        if (domain.isEmpty())
            domain = "localhost";
    }
    // A random UUID makes the local part, so each build gets a new Message-ID.
    const QByteArray messageId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain;
    g_mime_message_set_message_id(message.get(), messageId.constData());

    // The text: lines end in CR LF on the wire whatever the box used.
    QString body = m.body;
    // CR LF and a lone CR both become LF, so every line ending is the same single LF before the
    // text is encoded.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray bodyCharset;
    // The body goes out in the message's charset when that holds every character, else in UTF-8;
    // the part's charset parameter names whichever was used.
    const QByteArray bodyBytes = encodeIn(body, m.charset, bodyCharset);
    GMimeTextPart* text = g_mime_text_part_new_with_subtype("plain");
    {
        GObjectPtr<GMimeDataWrapper> content(wrapBytes(bodyBytes));
        g_mime_part_set_content(GMIME_PART(text), content.get());
    }
    g_mime_text_part_set_charset(text, bodyCharset.constData());
    // Quoted-printable keeps mostly-ASCII text readable while any byte still crosses the wire as
    // ASCII.
    g_mime_part_set_content_encoding(GMIME_PART(text), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);

    // Without attachments the text part is the whole body; otherwise a multipart/mixed holds the
    // text first, then each file in the given order as base64 application/octet-stream with its
    // file name.
    if (attachments.isEmpty()) {
        g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(text));
    } else {
        GObjectPtr<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
        g_mime_multipart_set_prologue(mixed.get(), "This is a multi-part message in MIME format.");
        g_mime_multipart_add(mixed.get(), GMIME_OBJECT(text));
        for (const Attachment& a : attachments) {
            GObjectPtr<GMimePart> part(g_mime_part_new_with_type("application", "octet-stream"));
            GObjectPtr<GMimeDataWrapper> content(wrapBytes(a.bytes));
            g_mime_part_set_content(part.get(), content.get());
            g_mime_object_set_disposition(GMIME_OBJECT(part.get()), GMIME_DISPOSITION_ATTACHMENT);
            g_mime_part_set_filename(part.get(), a.name.toUtf8().constData());
            g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_BASE64);
            g_mime_multipart_add(mixed.get(), GMIME_OBJECT(part.get()));
        }
        g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixed.get()));
    }
    // The message or the multipart now holds the text part, so the reference from its creation is
    // dropped.
    g_object_unref(text);

    // Cloning null gives the default options; only the newline format changes, to CR LF.
    GMimeFormatOptions* format = g_mime_format_options_clone(nullptr);
    g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
    GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
    const gssize written = g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), format, out.get());
    g_mime_format_options_free(format);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    // On failure ok stays false. The byte array belongs to the stream, so its bytes are copied
    // into data before out lets the stream go.
    if (written < 0 || !bytes) {
        b.error = QStringLiteral("The message could not be put together.");
        return b;
    }
    b.data = QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    b.ok = true;
    return b;
}

void SetMailCertificateAuthorityForTests(const QString& caFile)
{
    QMutexLocker lock(&g_caMutex);
    g_caFile = caFile;
}

// to == 0 removes the redirect of from; any other value replaces an earlier one. Example: (25,
// 2525) makes a send to port 25 dial 2525.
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

// How a send reaches its client (abort and destruction let go of it).
struct SmtpClientLink : WorkerLink<SmtpClient> {};

// Shared through shared_ptr by the client (m_job) and the worker (runJob's argument), so it lives
// until both let go. Send fills every field before the thread starts.
struct SmtpSendJob {
    std::atomic<bool> abort{false};
    // Stopped with abort, so the send's waits end at once: its sockets are
    // cut (libcurl's wait for the answer to QUIT included).
    TransferControl control;
    // Held by shared_ptr because Send also hands it to control.sockets, the watch that a stop
    // cuts.
    std::shared_ptr<SocketWatch> sockets = std::make_shared<SocketWatch>();
    BuiltMessage message;
    QByteArray url, user, password;
    QString host;
    bool startTls = false;
    int connectTimeout = 30;
    int responseTimeout = 60;
    int minimumRate = SmtpClient::kMinimumRate;
    QByteArray caFile;
    // Hands an event to the client's thread.
    std::function<void(std::function<void(SmtpClient&)>)> post;

    // Worker thread only.
    qsizetype offset = 0;
    // Makes the first read post OnSending(0, total) once, before any byte is counted.
    bool sendingStarted = false;
    // Only the first 220 is the greeting: 220 also answers STARTTLS, and without this flag
    // OnConnected would fire twice.
    bool connected = false;
    QByteArray lastErrorReply;   // the server's last refusal still standing
    int lastErrorCode = 0;
    QByteArray unexpected;       // the first line that is no SMTP answer; ends the send
    // libcurl writes its failure text here; zero-filled, so an empty first byte means it wrote
    // none.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl's read callback: copies the next slice from offset into libcurl's buffer and posts the
// bytes sent so far; returning 0 ends the upload. Example: a 10000-byte message and a 16384-byte
// buffer give one call posting (10000, 10000), then a call returning 0.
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

// "250 ok", "250-more": a reply starts with its code of three digits.
bool isReplyLine(const QByteArray& line)
{
    // Only the three leading digits are checked, so "250" and "250-more" pass and "HTTP/1.1 400"
    // fails.
    if (line.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (line[i] < '0' || line[i] > '9')
            return false;
    return true;
}

// The server's answers: the first greeting is the connection, 235 the logon.
// A line that is no answer ends the send at once (libcurl would wait on).
int watchReplies(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    // Only data received from the server is read; commands sent and other traffic are ignored. It
    // always returns 0.
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* job = static_cast<SmtpSendJob*>(user);
    // One call may bring several lines, such as a multi-line EHLO answer, so each line is judged
    // alone.
    const QList<QByteArray> lines = QByteArray(data, qsizetype(size)).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!isReplyLine(line)) {
            if (job->unexpected.isEmpty()) {
                job->unexpected = line;
                // No goodbye either: libcurl would wait for the answer to
                // QUIT from a server that does not speak SMTP. The stop cuts
                // the connection.
                job->control.stop();
            }
            continue;
        }
        // A refusal (400 and up) is remembered and any later answer below 400 clears it, so only a
        // refusal still standing at the end is reported. 221 leaves it alone: "550 no such user"
        // followed by "221 bye" keeps the 550.
        const int code = line.left(3).toInt();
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

// A nonzero return makes libcurl end the transfer, so an abort is noticed at the next progress
// call even where no socket wait is cut.
int watchAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<SmtpSendJob*>(user)->abort.load() ? 1 : 0;
}

// A failure as the user reads it: the server's own answer when it refused,
// else what went wrong with the connection. The password never shows.
QString describeFailure(const SmtpSendJob& job, CURLcode result)
{
    // Order of choice: a line that is no SMTP answer, then a standing refusal (unless the whole
    // send ran out of time), then the timeout, then libcurl's own text. Example: a 535 logon
    // refusal is shown as the server sent it.
    QString text;
    if (!job.unexpected.isEmpty())
        text = UnexpectedAnswerText(job.host, job.unexpected);
    else if (job.lastErrorCode >= 400 && result != CURLE_OPERATION_TIMEDOUT)
        text = QString::fromLatin1(job.lastErrorReply);
    else if (result == CURLE_OPERATION_TIMEDOUT)
        text = QStringLiteral("The server did not answer in time (%1).")
                   .arg(QString::fromLatin1(job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(result)));
    else if (job.errorBuffer[0])
        text = QString::fromLatin1(job.errorBuffer);
    else
        text = QString::fromLatin1(curl_easy_strerror(result));
    // Text from the server or libcurl may quote the logon, so both the password and its base64
    // form are masked.
    if (!job.password.isEmpty()) {
        const QString password = QString::fromUtf8(job.password);
        text.replace(password, QStringLiteral("****"));
        text.replace(QString::fromLatin1(job.password.toBase64()), QStringLiteral("****"));
    }
    return text;
}

// Runs on the detached thread; the ticket parameter keeps the send counted by ServerWork until
// this function returns. After the run it frees the handles, then posts at most one final event,
// OnClosed or OnError, and none after an abort.
void runJob(std::shared_ptr<SmtpSendJob> job, ServerWork::Ticket)
{
    CURL* e = nullptr;
    CURLM* multi = nullptr;
    // Even without handles the client is told: finishJob drops its job and an error is emitted.
    if (!NewCurlHandles(e, multi)) {
        job->post([](SmtpClient& c) {
            c.finishJob();
            emit c.OnError(CURLE_FAILED_INIT, QStringLiteral("The mail connection could not be set up."));
        });
        return;
    }
    // One RCPT per envelope address, in the order BuildMessage produced them.
    curl_slist* recipients = nullptr;
    for (const QByteArray& r : job->message.envelopeTo)
        recipients = curl_slist_append(recipients, r.constData());

    // Every callback receives the raw job pointer; it stays valid because this function holds the
    // shared_ptr until the handles are cleaned up.
    SetUpCurlHandle(e, {.errorBuffer = job->errorBuffer,
                        .progress = watchAbort,
                        .progressData = job.get(),
                        .connectSeconds = job->connectTimeout,
                        .answerSeconds = job->responseTimeout,
                        .exchange = watchReplies,
                        .exchangeData = job.get(),
                        .caFile = job->caFile.constData(),
                        .sockets = job->sockets.get()});
    curl_easy_setopt(e, CURLOPT_URL, job->url.constData());
    if (!job->user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, job->user.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, job->password.constData());
    }
    curl_easy_setopt(e, CURLOPT_USE_SSL, long(job->startTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, job->message.envelopeFrom.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(e, CURLOPT_READDATA, job.get());
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(job->message.data.size()));
    // The whole send: the connection, one answer for each command (greeting,
    // EHLO twice, STARTTLS, the logon, MAIL, every RCPT, DATA and its end)
    // and the message at no less than the minimum rate.
    const int commands = 8 + int(job->message.envelopeTo.size());
    // Example: 3 recipients give 11 answers; with 30 s to connect and 60 s per answer the base is
    // 30 + 11 × 60 = 690 s, and 200000 bytes at 1000 bytes per second add 200 s, so 890000 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                     TransferTimeLimitMs(job->message.data.size(),
                                         job->connectTimeout + commands * job->responseTimeout, job->minimumRate));

    QString runError;   // the error buffer says as much
    const CURLcode result = CURLcode(RunInterruptibly(multi, e, job->control, &runError));
    // Cleanup comes before the abort check, so an aborted send still frees its handles and
    // recipient list.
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
        // A line that is no SMTP answer reports CURLE_WEIRD_SERVER_REPLY, a standing refusal
        // reports its SMTP code (such as 550), anything else libcurl's result; so OnError's code
        // may be either kind of number.
        const qint32 code = !job->unexpected.isEmpty() ? qint32(CURLE_WEIRD_SERVER_REPLY)
                            : job->lastErrorCode >= 400 ? job->lastErrorCode
                                                        : qint32(result);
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

// The redirected port, or port itself when none is set.
int MailConnectPort(int port)
{
    QMutexLocker lock(&g_caMutex);
    return g_portRedirects.value(port, port);
}

// A host holding ':' and no bracket is an IPv6 address and is bracketed ("::1" gives "[::1]"); a
// printable ASCII host passes as it is; any other name becomes its ACE form.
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
    // isLetterOrNumber accepts any Unicode letter or digit, so an international name passes here
    // and MailHostForUrl converts it later; '/', '@', '?' or a space fail.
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
    EnsureCurlGlobal();
}

SmtpClient::~SmtpClient()
{
    // A client destroyed with a send in flight aborts it; the worker holds its own reference to
    // the job, so the job may outlive the client.
    Abort();
}

void SmtpClient::Reset()
{
    m_message = SmtpMessage{};
}

// 1 when the libcurl in use lacks TLS support; else 0, and the next Send uses TLS in the way
// sslStartMode picks.
int SmtpClient::InitSSL()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !(info->features & CURL_VERSION_SSL))
        return 1;
    m_message.ssl = true;
    return 0;
}

// kind 0 is To, 1 is Cc, any other value Bcc. Lists are joined with commas and parsed only by
// Send, so a bad address shows only then; a blank list is ignored.
void SmtpClient::AddRecipient(const QString& list, int kind)
{
    QString& target = kind == 0 ? m_message.to : kind == 1 ? m_message.cc : m_message.bcc;
    if (list.trimmed().isEmpty())
        return;
    if (!target.isEmpty())
        target += QLatin1Char(',');
    target += list;
}

// Seconds to connect, seconds per server answer, and the slowest bytes per second the message may
// go at; all three feed the send's total time limit.
void SmtpClient::SetTimeouts(int connectSeconds, int responseSeconds, int minimumRate)
{
    m_connectTimeout = connectSeconds;
    m_responseTimeout = responseSeconds;
    m_minimumRate = minimumRate;
}

// Aborts any earlier send first, so a client runs at most one job. A failed check is reported by a
// queued call, so OnError arrives after Send returns, and only if no newer Send or Abort came in
// between.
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
    job->host = host;
    job->user = m_message.user.toUtf8();
    job->password = m_message.password.toUtf8();
    job->connectTimeout = m_connectTimeout;
    job->responseTimeout = m_responseTimeout;
    job->minimumRate = m_minimumRate;
    job->caFile = QFile::encodeName(MailCertificateAuthorityFile());
    // The stop cuts this watch, which ends every libcurl wait on the job's sockets.
    job->control.sockets = job->sockets;
    auto link = std::make_shared<SmtpClientLink>();
    link->client = this;
    job->post = SmtpClientLink::Poster(link, [number](SmtpClient& c) { return c.m_sendNumber == number; });
    m_job = job;
    m_link = link;
    // The worker shares the job and the link; it is never waited for. At the
    // program's exit it is stopped as by Abort().
    ServerWork::Ticket ticket = ServerWork::Enter([job] {
        job->abort = true;
        job->control.stop();
    });
    // The ticket moves into the thread, so it is released only when runJob returns.
    std::thread(runJob, job, std::move(ticket)).detach();
}

// With no job it only resets pointers that are already empty; the link is let go before the job is
// dropped.
void SmtpClient::finishJob()
{
    if (m_link)
        m_link->letGo();
    m_link.reset();
    m_job.reset();
}

void SmtpClient::Abort()
{
    ++m_sendNumber;   // events still on their way are dropped
    if (m_job) {
        m_job->abort = true;
        m_job->control.stop();
    }
    // The worker ends on its own, at once (its connection is cut); it posts
    // nothing more to this client.
    finishJob();
}

} // namespace platform
