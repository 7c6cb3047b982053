#include "mail/MailMessage.h"

#include "platform/Windows1252.h"

#include <QFile>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <mutex>

namespace {

void initGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Frees a GLib-allocated text on leaving the scope.
struct GText {
    char* p = nullptr;
    ~GText() { g_free(p); }
};

template <typename T>
struct GRef {
    T* p = nullptr;
    ~GRef()
    {
        if (p)
            g_object_unref(p);
    }
};

QByteArray partBytes(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GRef<GMimeStream> mem{g_mime_stream_mem_new()};
    g_mime_data_wrapper_write_to_stream(content, mem.p);
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.p));
    return array ? QByteArray(reinterpret_cast<const char*>(array->data), qsizetype(array->len)) : QByteArray();
}

struct Walk {
    GMimeObject* text = nullptr;   // the first text/plain part that is not an attachment
    GMimeObject* html = nullptr;   // else the first text/html one
    QList<GMimeObject*> parts;
};

void collect(GMimeObject*, GMimeObject* part, gpointer user)
{
    auto* w = static_cast<Walk*>(user);
    if (GMIME_IS_MESSAGE_PART(part) || !GMIME_IS_PART(part))
        return;
    GMimePart* p = GMIME_PART(part);
    GMimeContentType* type = g_mime_object_get_content_type(part);
    const bool attachment = g_mime_part_is_attachment(p) || g_mime_part_get_filename(p);
    if (!attachment && type && g_mime_content_type_is_type(type, "text", "plain") && !w->text) {
        w->text = part;
        return;
    }
    if (!attachment && type && g_mime_content_type_is_type(type, "text", "html") && !w->html) {
        w->html = part;
        return;
    }
    w->parts << part;
}

// The message of the bytes (null when they are not one).
GMimeMessage* parseMessage(const QByteArray& data)
{
    initGMime();
    GRef<GMimeStream> stream{g_mime_stream_mem_new_with_buffer(data.constData(), size_t(data.size()))};
    GRef<GMimeParser> parser{g_mime_parser_new_with_stream(stream.p)};
    return g_mime_parser_construct_message(parser.p, nullptr);
}

QString mailboxText(InternetAddress* address, bool addressOnly)
{
    if (!INTERNET_ADDRESS_IS_MAILBOX(address))
        return {};
    const QString addr = fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
    const QString name = fromUtf8(internet_address_get_name(address)).trimmed();
    if (addressOnly || name.isEmpty())
        return addr;
    return name + QStringLiteral(" <") + addr + QLatin1Char('>');
}

} // namespace

bool MailMessage::LoadFromData(const QByteArray& data)
{
    *this = MailMessage{};
    GRef<GMimeMessage> message{parseMessage(data)};
    if (!message.p)
        return false;
    m_data = data;
    GMimeObject* object = GMIME_OBJECT(message.p);

    m_subject = fromUtf8(g_mime_message_get_subject(message.p));
    GMimeHeaderList* headers = g_mime_object_get_header_list(object);
    const int headerCount = headers ? g_mime_header_list_get_count(headers) : 0;
    for (int i = 0; i < headerCount; ++i) {
        GMimeHeader* h = g_mime_header_list_get_header_at(headers, i);
        m_headers.append({fromUtf8(g_mime_header_get_name(h)), fromUtf8(g_mime_header_get_value(h)).trimmed()});
    }
    if (InternetAddressList* from = g_mime_message_get_from(message.p)) {
        for (int i = 0; i < internet_address_list_length(from) && m_senderAddress.isEmpty(); ++i) {
            InternetAddress* a = internet_address_list_get_address(from, i);
            m_sender = mailboxText(a, false);
            m_senderAddress = mailboxText(a, true);
        }
    }
    if (InternetAddressList* to = g_mime_message_get_addresses(message.p, GMIME_ADDRESS_TYPE_TO)) {
        for (int i = 0; i < internet_address_list_length(to); ++i) {
            const QString a = mailboxText(internet_address_list_get_address(to, i), true);
            if (!a.isEmpty())
                m_recipients << a;
        }
    }

    Walk walk;
    g_mime_message_foreach(message.p, collect, &walk);   // the top part included
    if (GMimeObject* body = walk.text ? walk.text : walk.html) {
        GText text{g_mime_text_part_get_text(GMIME_TEXT_PART(body))};
        m_body = fromUtf8(text.p);
        m_charset = fromUtf8(g_mime_object_get_content_type_parameter(body, "charset")).toLower();
    }
    for (GMimeObject* part : walk.parts) {
        GMimePart* p = GMIME_PART(part);
        MailAttachment a;
        a.name = fromUtf8(g_mime_part_get_filename(p));
        a.contentId = fromUtf8(g_mime_object_get_content_id(part));
        a.bytes = partBytes(p);
        m_attachments << a;
    }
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
    for (const auto& h : m_headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool MailMessage::SetHeader(const QString& name, const QString& value)
{
    if (m_data.isEmpty() || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))
        || name.isEmpty() || name.contains(QLatin1Char(':')))
        return false;
    GRef<GMimeMessage> message{parseMessage(m_data)};
    if (!message.p)
        return false;
    g_mime_object_set_header(GMIME_OBJECT(message.p), name.toUtf8().constData(), value.toUtf8().constData(),
                             nullptr);
    GText bytes{g_mime_object_to_string(GMIME_OBJECT(message.p), nullptr)};
    if (!bytes.p)
        return false;
    const QByteArray data(bytes.p);
    return LoadFromData(data);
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
