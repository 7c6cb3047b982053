#include "mail/MailMessage.h"

#include "platform/MailConnection.h"
#include "platform/SmtpClient.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QSet>

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

namespace {

using platform::GObjectPtr;

// Multiparts nested deeper than this are not read further.
constexpr int kMaxNesting = 20;
// The list reads a message's headers from at most this much of it.
constexpr qsizetype kListPrefix = 1 << 20;

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Bytes in no known character set: UTF-8 when they are valid UTF-8, else
// Latin-1.
QString fromUnknownCharset(const QByteArray& bytes)
{
    if (g_utf8_validate(bytes.constData(), bytes.size(), nullptr))
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

// A stream that reads the bytes where they are, without a copy: GMime's
// memory stream over an array that only points at them (the stream never
// writes, so the array never grows). The bytes must outlive the stream and
// every part read from it.
GMimeStream* viewStream(const QByteArray& data)
{
    GByteArray* view = g_byte_array_new();
    view->data = reinterpret_cast<guint8*>(const_cast<char*>(data.constData()));
    view->len = guint(data.size());
    GMimeStream* stream = g_mime_stream_mem_new_with_byte_array(view);
    g_mime_stream_mem_set_owner(GMIME_STREAM_MEM(stream), FALSE);
    // The array is freed with the stream; the bytes stay their owner's.
    g_object_set_data_full(G_OBJECT(stream), "qb-view", view, [](gpointer p) {
        auto* array = static_cast<GByteArray*>(p);
        array->data = nullptr;
        array->len = 0;
        g_byte_array_free(array, TRUE);
    });
    return stream;
}

// A message parsed by GMime from the bytes; null when they are no message.
// The message reads its parts from the bytes: they must outlive it.
GMimeMessage* parseMessage(const QByteArray& data)
{
    platform::EnsureMimeLibrary();
    GObjectPtr<GMimeStream> stream(viewStream(data));
    GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    return g_mime_parser_construct_message(parser.get(), nullptr);
}

// The first mailbox of a list (the members of a group count).
InternetAddressMailbox* firstMailbox(InternetAddressList* list)
{
    const int n = list ? internet_address_list_length(list) : 0;
    for (int i = 0; i < n; ++i) {
        InternetAddress* a = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(a))
            return INTERNET_ADDRESS_MAILBOX(a);
        if (INTERNET_ADDRESS_IS_GROUP(a))
            if (InternetAddressMailbox* m = firstMailbox(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a))))
                return m;
    }
    return nullptr;
}

void collectAddresses(InternetAddressList* list, QStringList& out)
{
    const int n = list ? internet_address_list_length(list) : 0;
    for (int i = 0; i < n; ++i) {
        InternetAddress* a = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
            const QString address = fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)));
            if (!address.isEmpty())
                out << address;
        } else if (INTERNET_ADDRESS_IS_GROUP(a)) {
            collectAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a)), out);
        }
    }
}

QString senderText(GMimeMessage* message, QString* address)
{
    InternetAddressMailbox* m = firstMailbox(g_mime_message_get_from(message));
    if (!m)
        return {};
    const QString addr = fromUtf8(internet_address_mailbox_get_addr(m));
    const QString name = fromUtf8(internet_address_get_name(INTERNET_ADDRESS(m))).simplified();
    if (address)
        *address = addr;
    if (addr.isEmpty())
        return name;
    return name.isEmpty() ? addr : name + QStringLiteral(" <") + addr + QLatin1Char('>');
}

QString headerValue(GMimeObject* object, const char* name)
{
    return fromUtf8(g_mime_object_get_header(object, name)).trimmed();
}

// The decoded bytes of a leaf part (its transfer encoding undone).
QByteArray partBytes(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, out.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len)) : QByteArray();
}

// Reads the stream until it holds more than limit characters (counted as
// UTF-8 counts them, never fewer than there are) or to its end; *more tells
// whether the text goes on beyond limit characters.
QByteArray readCharacters(GMimeStream* stream, qsizetype limit, bool* more)
{
    QByteArray out;
    char chunk[65536];
    qsizetype characters = 0;
    *more = false;
    for (;;) {
        const gssize n = g_mime_stream_read(stream, chunk, sizeof chunk);
        if (n <= 0)
            break;
        out.append(chunk, n);
        for (gssize i = 0; i < n; ++i)
            characters += (uchar(chunk[i]) & 0xC0) != 0x80;
        if (characters > limit) {
            *more = true;
            break;
        }
    }
    return out;
}

// The content of a leaf part as a stream, its transfer encoding undone and,
// when a character set is given, converted from it to UTF-8 (as GMime reads
// a text part); null when the part has none. Reads start at the beginning.
GMimeStream* contentStream(GMimePart* part, const char* charset)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    GMimeStream* source = content ? g_mime_data_wrapper_get_stream(content) : nullptr;
    if (!source)
        return nullptr;
    g_mime_stream_reset(source);
    GMimeStream* filtered = g_mime_stream_filter_new(source);
    const GMimeContentEncoding encoding = g_mime_data_wrapper_get_encoding(content);
    if (encoding != GMIME_CONTENT_ENCODING_DEFAULT) {
        GObjectPtr<GMimeFilter> decoder(g_mime_filter_basic_new(encoding, FALSE));
        g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtered), decoder.get());
    }
    if (charset) {
        GObjectPtr<GMimeFilter> converter(g_mime_filter_charset_new(charset, "UTF-8"));
        g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtered), converter.get());
    }
    return filtered;
}

// Bytes cut off at a limit lose the start of a UTF-8 sequence they end in.
void dropCutSequence(QByteArray& bytes)
{
    qsizetype end = bytes.size();
    for (int i = 0; i < 3 && end > 0 && (uchar(bytes[end - 1]) & 0xC0) == 0x80; ++i)
        --end;
    if (end > 0 && uchar(bytes[end - 1]) >= 0xC0)
        --end;
    bytes.truncate(end);
}

// The text of a text part in its character set, at most limit characters
// (*more tells whether it goes on); a set GMime does not know (and none) is
// read as UTF-8 when valid, else as Latin-1. Only as much of the part is
// read and converted as the limit needs.
QString partText(GMimePart* part, qsizetype limit, QString* charsetOut, bool* more)
{
    const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    *charsetOut = fromUtf8(charset).trimmed().toLower();
    *more = false;
    QString out;
    bool converted = false;
    if (charset && *charset && GMIME_IS_TEXT_PART(part)) {
        iconv_t cd = g_mime_iconv_open("UTF-8", charset);
        if (cd != (iconv_t)-1) {
            g_mime_iconv_close(cd);
            GObjectPtr<GMimeStream> text(contentStream(part, charset));
            if (text) {
                QByteArray utf8 = readCharacters(text.get(), limit, more);
                if (*more)
                    dropCutSequence(utf8);
                out = QString::fromUtf8(utf8);
                // Nothing back from bytes means GMime could not convert them.
                converted = !out.isEmpty();
            }
        }
    }
    if (!converted) {
        GObjectPtr<GMimeStream> raw(contentStream(part, nullptr));
        QByteArray bytes = raw ? readCharacters(raw.get(), limit, more) : QByteArray();
        if (*more)
            dropCutSequence(bytes);
        out = fromUnknownCharset(bytes);
    }
    if (out.size() > limit) {
        *more = true;
        out.truncate(out[limit - 1].isHighSurrogate() ? limit - 1 : limit);
    }
    return out;
}

// An upper bound of the parts GMime makes of the bytes, counted without a
// parse: one when no "boundary" parameter is named anywhere, else one more
// than the lines that start with "--" (every part after the first follows
// such a line), counted only as far as needed to pass limit. *firstDelimiter
// is where the first such line starts (the size of the bytes when none does):
// the header block of the message ends before it.
qsizetype partsUpperBound(const QByteArray& data, qsizetype limit, qsizetype* firstDelimiter)
{
    *firstDelimiter = data.size();
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    qsizetype lines = 0;
    for (const char* p = begin; p < end;) {
        if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            if (lines++ == 0)
                *firstDelimiter = p - begin;
            if (lines >= limit)
                break;
        }
        // The next line starts after a line feed or a bare carriage return.
        const void* lf = memchr(p, '\n', size_t(end - p));
        const void* cr = memchr(p, '\r', size_t((lf ? static_cast<const char*>(lf) : end) - p));
        const char* next = static_cast<const char*>(cr ? cr : lf);
        if (!next)
            break;
        p = next + 1;
    }
    if (lines == 0 || QLatin1StringView(data).indexOf(QLatin1StringView("boundary"), 0, Qt::CaseInsensitive) < 0)
        return 1;
    return lines + 1;
}

// True when the bytes hold more parts than are read; *headerEnd is then
// where their header block ends at the latest.
bool tooManyParts(const QByteArray& data, qsizetype* headerEnd)
{
    return partsUpperBound(data, kMaxMessageParts, headerEnd) > kMaxMessageParts;
}

} // namespace

bool IsNotWholeNotice(QStringView line)
{
    const QStringView text = line.trimmed();
    return text == kRestOfMessageNotice || text == kUnreadHtmlNotice || text == kTooManyPartsNotice;
}

struct MailParsedParts {
    QByteArray data;   // the bytes the message reads its parts from
    GObjectPtr<GMimeMessage> message;
    QList<GMimePart*> parts;   // the attachments', owned by the message
    // Every part reads from one stream over the bytes: one reading at a
    // time, whichever thread asks.
    mutable std::mutex reading;
};

QByteArray MailAttachment::Bytes() const
{
    if (!parsed || part < 0 || part >= parsed->parts.size())
        return {};
    std::lock_guard hold(parsed->reading);
    return partBytes(parsed->parts[part]);
}

namespace {

// The parts of a message as the mailbox uses them: the first text/plain part
// that is no attachment, else the first text/html one, else the first text
// part named inline; every named or attached leaf part is an attachment.
// Attached messages (message/rfc822) are not opened.
struct Walk {
    bool haveText = false, haveHtml = false, haveInline = false;
    bool textMore = false, htmlMore = false, inlineMore = false;
    QString text, textCharset, html, htmlCharset, inlineText, inlineCharset;
    QList<MailAttachment> attachments;
    std::shared_ptr<MailParsedParts> parsed;

    void visit(GMimeObject* object, int depth)
    {
        if (!object || depth > kMaxNesting)
            return;
        if (GMIME_IS_MULTIPART(object)) {
            GMimeMultipart* multipart = GMIME_MULTIPART(object);
            const int n = g_mime_multipart_get_count(multipart);
            for (int i = 0; i < n; ++i)
                visit(g_mime_multipart_get_part(multipart, i), depth + 1);
            return;
        }
        if (!GMIME_IS_PART(object))
            return;   // an attached message
        GMimePart* part = GMIME_PART(object);
        GMimeContentType* type = g_mime_object_get_content_type(object);
        const bool plain = !type || g_mime_content_type_is_type(type, "text", "plain");
        const bool isHtml = type && g_mime_content_type_is_type(type, "text", "html");
        const QString disposition = fromUtf8(g_mime_object_get_disposition(object)).trimmed().toLower();
        const QString name = fromUtf8(g_mime_part_get_filename(part));
        const bool attachment = disposition == QLatin1String("attachment") || !name.isEmpty();
        // The text of a message is read up to the bound of what it shows;
        // an HTML body's markup too, so no markup takes long to read.
        if (!attachment && plain && !haveText) {
            haveText = true;
            text = partText(part, kMessageTextLimit, &textCharset, &textMore);
            return;
        }
        if (!attachment && isHtml && !haveHtml) {
            haveHtml = true;
            html = partText(part, kMessageTextLimit, &htmlCharset, &htmlMore);
            return;
        }
        if (plain && disposition == QLatin1String("inline") && !haveInline) {
            haveInline = true;
            inlineText = partText(part, kMessageTextLimit, &inlineCharset, &inlineMore);
        }
        MailAttachment a;
        a.name = name;
        a.contentId = fromUtf8(g_mime_part_get_content_id(part)).trimmed();
        a.parsed = parsed;
        a.part = int(parsed->parts.size());
        parsed->parts << part;
        attachments << a;
    }
};

bool isFieldName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c.unicode() <= 32 || c.unicode() >= 127 || c == QLatin1Char(':'))
            return false;
    return true;
}

} // namespace

bool MailMessage::LoadFromData(const QByteArray& data)
{
    *this = MailMessage{};
    // The parsed message stays while an attachment may still read from it.
    auto parsed = std::make_shared<MailParsedParts>();
    // A message of more parts than are read: its header block alone is
    // parsed, and its text is its raw text.
    qsizetype headerEnd = 0;
    const bool tooMany = tooManyParts(data, &headerEnd);
    parsed->data = tooMany ? data.left(headerEnd) : data;
    parsed->message.p = parseMessage(parsed->data);
    GMimeMessage* const message = parsed->message.get();
    if (!message)
        return false;
    m_data = data;
    GMimeHeaderList* headers = g_mime_object_get_header_list(GMIME_OBJECT(message));
    for (int i = 0, n = g_mime_header_list_get_count(headers); i < n; ++i) {
        GMimeHeader* h = g_mime_header_list_get_header_at(headers, i);
        m_headers.append({fromUtf8(g_mime_header_get_name(h)), fromUtf8(g_mime_header_get_value(h)).trimmed(),
                          g_mime_header_get_offset(h)});
    }
    m_subject = fromUtf8(g_mime_message_get_subject(message)).trimmed();
    m_sender = senderText(message, &m_senderAddress);
    collectAddresses(g_mime_message_get_to(message), m_recipients);

    if (tooMany) {
        m_tooManyParts = true;
        QByteArray raw = data.left(kRawTextLimit + 1);
        bool more = raw.size() < data.size();
        if (more)
            dropCutSequence(raw);
        m_body = fromUnknownCharset(raw);
        if (m_body.size() > kRawTextLimit) {
            more = true;
            m_body.truncate(m_body[kRawTextLimit - 1].isHighSurrogate() ? kRawTextLimit - 1 : kRawTextLimit);
        }
        m_bodyCut = more;
        return true;
    }
    Walk walk;
    walk.parsed = parsed;
    walk.visit(g_mime_message_get_mime_part(message), 0);
    if (walk.haveText) {
        m_body = walk.text;
        m_charset = walk.textCharset;
        m_bodyCut = walk.textMore;
    } else if (walk.haveHtml) {
        bool cut = false;
        m_body = HtmlToText(walk.html, kMessageTextLimit, &cut, &m_bodyUnread);
        m_charset = walk.htmlCharset;
        m_bodyCut = walk.htmlMore || cut;
    } else if (walk.haveInline) {
        m_body = walk.inlineText;
        m_charset = walk.inlineCharset;
        m_bodyCut = walk.inlineMore;
    }
    m_attachments = walk.attachments;
    return true;
}

bool MailMessage::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *this = MailMessage{};
        return false;
    }
    return LoadFromData(f.readAll());
}

platform::FileResult MailMessage::SaveToFile(const QString& path) const
{
    if (m_data.isEmpty())
        return {false, QStringLiteral("There is no message to save.")};
    return platform::WriteWholeFile(path, m_data);
}

QString MailMessage::Header(const QString& name) const
{
    for (const HeaderField& h : m_headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0)
            return h.value;
    return {};
}

bool MailMessage::SetHeader(const QString& name, const QString& value)
{
    if (m_data.isEmpty() || !isFieldName(name) || platform::HoldsControlCharacter(value))
        return false;
    QByteArray fieldValue = value.toUtf8();
    bool ascii = true;
    for (QChar c : value)
        ascii = ascii && c.unicode() < 127;
    if (!ascii) {
        platform::EnsureMimeLibrary();
        gchar* encoded = g_mime_utils_header_encode_text(nullptr, fieldValue.constData(), "utf-8");
        fieldValue = encoded;
        g_free(encoded);
    }
    const QByteArray field = name.toLatin1() + ": " + fieldValue;

    // The line break the message's first line uses.
    const qsizetype lf = m_data.indexOf('\n');
    const QByteArray lineBreak = lf > 0 && m_data[lf - 1] != '\r' ? QByteArray("\n") : QByteArray("\r\n");

    // The field GMime found, when its offset names it: replaced up to the end
    // of its last folded line.
    QByteArray data = m_data;
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_headers.size() && index < 0; ++i)
        if (m_headers[i].name.compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    const QByteArray nameBytes = name.toLatin1();
    if (index >= 0) {
        const qint64 at = m_headers[index].offset;
        const bool named = at >= 0 && at + nameBytes.size() < data.size()
                           && data.mid(at, nameBytes.size()).compare(nameBytes, Qt::CaseInsensitive) == 0;
        if (named) {
            qsizetype end = at;
            for (;;) {
                const qsizetype next = data.indexOf('\n', end);
                if (next < 0) {
                    end = data.size();
                    break;
                }
                if (next + 1 < data.size() && (data[next + 1] == ' ' || data[next + 1] == '\t')) {
                    end = next + 1;
                    continue;
                }
                end = next > at && data[next - 1] == '\r' ? next - 1 : next;
                break;
            }
            data.replace(at, end - at, field);
            m_data = data;
            m_headers[index].value = value;
            return rereadUnlessPrivate(name);
        }
    }
    // A new field goes first: the header block then holds it however its
    // end is written. (After a mailbox's "From " line when there is one.)
    // A "From " line that ends in a bare carriage return or in no line end
    // at all is no mailbox line that a reader knows: the field goes before
    // it, so the field never joins that line.
    qsizetype at = 0;
    if (data.startsWith("From ") && lf >= 0 && data.lastIndexOf('\r', lf - 2) < 0)
        at = lf + 1;
    data.insert(at, field + lineBreak);
    m_data = data;
    if (index >= 0)
        m_headers[index].value = value;
    else
        m_headers.prepend({name, value, -1});
    return rereadUnlessPrivate(name);
}

bool MailMessage::rereadUnlessPrivate(const QString& name)
{
    // A private "X-" field changes nothing else; any other may change what
    // the message shows, so it is read again.
    if (name.startsWith(QLatin1String("X-"), Qt::CaseInsensitive))
        return true;
    const QByteArray data = m_data;
    return LoadFromData(data);
}

MailListEntry ReadMailListEntry(const QByteArray& data)
{
    MailListEntry e;
    e.size = data.size();
    QByteArray prefix = data.size() > kListPrefix ? data.left(kListPrefix) : data;
    // Of a message with more parts than are read, the header block alone.
    if (qsizetype headerEnd = 0; tooManyParts(prefix, &headerEnd))
        prefix.truncate(headerEnd);
    GObjectPtr<GMimeMessage> message(parseMessage(prefix));
    if (!message)
        return e;
    e.loaded = true;
    e.sender = senderText(message.get(), nullptr);
    e.subject = fromUtf8(g_mime_message_get_subject(message.get())).trimmed();
    e.dateText = headerValue(GMIME_OBJECT(message.get()), "Date");
    e.read = !headerValue(GMIME_OBJECT(message.get()), kReadMark.toLatin1().constData()).isEmpty();
    return e;
}

QDateTime MailHeaderDate(const QString& dateHeader)
{
    if (dateHeader.trimmed().isEmpty())
        return {};
    platform::EnsureMimeLibrary();
    GDateTime* d = g_mime_utils_header_decode_date(dateHeader.toUtf8().constData());
    if (!d)
        return {};
    const QDateTime out(QDate(g_date_time_get_year(d), g_date_time_get_month(d), g_date_time_get_day_of_month(d)),
                        QTime(g_date_time_get_hour(d), g_date_time_get_minute(d), g_date_time_get_second(d)));
    g_date_time_unref(d);
    return out;
}

namespace {

// What an element is to a reader of its text.
enum class ElementKind { Inline, Hidden, Block, LineBreak, Picture, Cell, Preformatted };

// The kind of an element node, found by its name in one table (each node is
// asked twice, and deep markup has many nodes).
ElementKind kindOf(const xmlNode* node)
{
    static const std::unordered_map<std::string_view, ElementKind> kinds = [] {
        std::unordered_map<std::string_view, ElementKind> k;
        // Elements whose content a reader never sees.
        for (const char* name : {"head", "script", "style", "title", "template"})
            k.emplace(name, ElementKind::Hidden);
        // Elements that stand on lines of their own.
        for (const char* name :
             {"address", "article", "aside", "blockquote", "body", "caption", "center", "dd", "details", "dir", "div",
              "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
              "header", "hr", "html", "legend", "li", "main", "menu", "nav", "ol", "p", "section", "summary",
              "table", "tbody", "tfoot", "thead", "tr", "ul"})
            k.emplace(name, ElementKind::Block);
        k.emplace("pre", ElementKind::Preformatted);   // a block too
        k.emplace("br", ElementKind::LineBreak);
        k.emplace("img", ElementKind::Picture);
        k.emplace("td", ElementKind::Cell);
        k.emplace("th", ElementKind::Cell);
        return k;
    }();
    // Names are compared in lower case; no name of the table is longer.
    char lower[16];
    const char* name = reinterpret_cast<const char*>(node->name);
    std::size_t n = 0;
    for (; name && name[n]; ++n) {
        if (n == sizeof lower)
            return ElementKind::Inline;
        lower[n] = char(std::tolower(static_cast<unsigned char>(name[n])));
    }
    const auto it = kinds.find(std::string_view(lower, n));
    return it == kinds.end() ? ElementKind::Inline : it->second;
}

// Writes the text a reader sees of the markup: blanks folded, a line of its
// own for each block, a line break for each <br>; at most limit characters.
class HtmlTextWriter {
public:
    explicit HtmlTextWriter(qsizetype limit) : m_limit(limit) {}

    void walk(xmlNode* root)
    {
        // Without recursion: nesting as deep as the markup likes costs no
        // stack.
        xmlNode* node = root;
        while (node && !m_full) {
            if (enter(node) && node->children) {
                node = node->children;
                continue;
            }
            for (;;) {
                leave(node);
                if (node == root) {
                    node = nullptr;
                    break;
                }
                if (node->next) {
                    node = node->next;
                    break;
                }
                node = node->parent;
            }
        }
    }

    QString text()
    {
        endLine();
        qsizetype end = m_out.size();
        while (end > 0 && m_out[end - 1].isSpace())
            --end;
        m_out.truncate(end);
        return m_out;
    }
    bool full() const { return m_full; }

private:
    // True when the node's children are to be walked.
    bool enter(const xmlNode* node)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            addText(QString::fromUtf8(reinterpret_cast<const char*>(node->content)));
            return false;
        }
        if (node->type != XML_ELEMENT_NODE)
            return false;
        switch (kindOf(node)) {
        case ElementKind::Hidden:
            return false;
        case ElementKind::LineBreak:
            breakLine();
            return false;
        case ElementKind::Picture: {
            // A picture keeps its source ("cid:..." is placed later); nothing
            // it names is opened. A "data:" source is the picture's own
            // bytes, no address: it is left out.
            xmlChar* src = xmlGetProp(node, BAD_CAST "src");
            if (src) {
                const QString source = QString::fromUtf8(reinterpret_cast<const char*>(src)).trimmed();
                if (!source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                    addText(source);
                xmlFree(src);
            }
            return false;
        }
        case ElementKind::Cell:
            m_blank = true;   // cells of a row stand apart
            return true;
        case ElementKind::Block:
            endLine();
            return true;
        case ElementKind::Preformatted:
            endLine();
            ++m_pre;
            return true;
        case ElementKind::Inline:
            return true;
        }
        return true;
    }

    void leave(const xmlNode* node)
    {
        if (node->type != XML_ELEMENT_NODE)
            return;
        switch (kindOf(node)) {
        case ElementKind::Preformatted:
            --m_pre;
            endLine();
            break;
        case ElementKind::Block:
            endLine();
            break;
        default:
            break;
        }
    }

    bool atLineStart() const { return m_out.isEmpty() || m_out.back() == QLatin1Char('\n'); }

    void put(QChar c)
    {
        if (m_out.size() >= m_limit) {
            m_full = true;
            return;
        }
        m_out += c;
    }

    void trimLineEnd()
    {
        qsizetype end = m_out.size();
        while (end > 0 && m_out[end - 1] == QLatin1Char(' '))
            --end;
        m_out.truncate(end);
    }

    // The next text starts a line of its own.
    void endLine()
    {
        m_blank = false;
        if (atLineStart())
            return;
        trimLineEnd();
        put(QLatin1Char('\n'));
    }

    void breakLine()
    {
        m_blank = false;
        trimLineEnd();
        put(QLatin1Char('\n'));
    }

    void addText(const QString& text)
    {
        for (QChar c : text) {
            if (m_full)
                return;
            if (m_pre > 0) {
                if (c == QLatin1Char('\n'))
                    breakLine();
                else if (c != QLatin1Char('\r'))
                    put(c == QChar::Nbsp ? QLatin1Char(' ') : c);
                continue;
            }
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
                || c == QLatin1Char('\f')) {
                m_blank = true;
                continue;
            }
            if (m_blank && !atLineStart() && m_out.back() != QLatin1Char(' '))
                put(QLatin1Char(' '));
            m_blank = false;
            // A no-break space is a blank that is never folded.
            put(c == QChar::Nbsp ? QLatin1Char(' ') : c);
        }
    }

    QString m_out;
    qsizetype m_limit;
    bool m_full = false;
    bool m_blank = false;   // blanks came since the last character
    int m_pre = 0;
};

} // namespace

QString HtmlToText(const QString& html, qsizetype limit, bool* cut, bool* unread)
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    if (cut)
        *cut = false;
    if (unread)
        *unread = false;
    const QByteArray utf8 = html.toUtf8();
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    if (!context) {
        if (unread)
            *unread = true;
        return {};
    }
    // The markup is read as it is, with no network and nothing loaded:
    // neither the files, devices nor addresses it names are ever opened. The
    // huge-document option lifts the parser's depth limit of 256 (the
    // markup is already bounded in size).
    htmlDocPtr document =
        htmlCtxtReadMemory(context, utf8.constData(), int(std::min<qsizetype>(utf8.size(), INT_MAX)), nullptr, "UTF-8",
                           HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | XML_PARSE_HUGE);
    // A parser that stopped (a limit it still has, no memory) leaves out
    // the rest of the markup.
    if (unread)
        *unread = context->disableSAX != 0;
    htmlFreeParserCtxt(context);
    if (!document)
        return {};
    HtmlTextWriter writer(limit);
    writer.walk(xmlDocGetRootElement(document));
    xmlFreeDoc(document);
    if (cut)
        *cut = writer.full();
    return writer.text();
}

QString CleanAttachmentName(const QString& name)
{
    QString base = name;
    const qsizetype cut = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        base = base.mid(cut + 1);
    QString clean;
    for (QChar c : base)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            clean += c;
    clean = clean.trimmed();
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QStringLiteral("attachment");
    return clean;
}

QString ReplaceWindowsCodes(QString text)
{
    for (QChar& c : text) {
        const ushort u = c.unicode();
        if ((u >= 130 && u <= 140) || (u >= 145 && u <= 156) || u == 159)
            c = QChar(platform::cp1252_detail::kHighCodes[u - 0x80]);
    }
    return text;
}
