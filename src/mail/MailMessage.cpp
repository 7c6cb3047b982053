#include "mail/MailMessage.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace {

// Multiparts nested deeper than this are not read further.
constexpr int kMaxNesting = 20;

// One header field of a header block: where it stands in the bytes and its
// value with the folded lines joined (still encoded).
struct Field {
    QByteArray name;
    QByteArray value;
    qsizetype begin = 0;   // the first byte of the name
    qsizetype end = 0;     // after the last byte of the field, before its line break
};

struct HeaderBlock {
    QList<Field> fields;
    qsizetype bodyStart = 0;   // after the empty line (or the end when there is none)
    qsizetype blockEnd = 0;    // where the empty line starts (or the end)
    bool startsAsMessage = false;   // an empty line, a field or a mailbox separator first
};

// The end of the line starting at from (before its line break) and the start
// of the next line.
std::pair<qsizetype, qsizetype> lineAt(const QByteArray& data, qsizetype from, qsizetype end)
{
    const qsizetype lf = data.indexOf('\n', from);
    if (lf < 0 || lf >= end)
        return {end, end};
    qsizetype stop = lf;
    if (stop > from && data[stop - 1] == '\r')
        --stop;
    return {stop, lf + 1};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The length of a field name at the start of the line, with the colon after
// it (and blanks before the colon); 0 when the line is no field.
qsizetype fieldNameLength(const QByteArray& data, qsizetype from, qsizetype stop, QByteArray* name)
{
    qsizetype i = from;
    while (i < stop) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c == ':' || c <= 32 || c >= 127)
            break;
        ++i;
    }
    if (i == from)
        return 0;
    qsizetype colon = i;
    while (colon < stop && isBlank(data[colon]))
        ++colon;
    if (colon >= stop || data[colon] != ':')
        return 0;
    *name = data.mid(from, i - from);
    return colon + 1 - from;
}

// Reads the header block of the bytes from begin to end. Lines that are no
// field are passed over; a first line of the form "From sender date" (a
// mailbox's separator) too.
HeaderBlock readHeaderBlock(const QByteArray& data, qsizetype begin, qsizetype end)
{
    HeaderBlock block;
    qsizetype at = begin;
    bool first = true;
    while (at < end) {
        const auto [stop, next] = lineAt(data, at, end);
        if (stop == at) {   // the empty line
            block.startsAsMessage = block.startsAsMessage || first;
            block.blockEnd = at;
            block.bodyStart = next;
            return block;
        }
        QByteArray name;
        const qsizetype prefix = isBlank(data[at]) ? 0 : fieldNameLength(data, at, stop, &name);
        if (first) {
            block.startsAsMessage = prefix > 0 || (data.mid(at, 5) == "From " && stop - at > 5);
            if (!block.startsAsMessage) {
                // No header at all: the body starts here.
                block.blockEnd = block.bodyStart = at;
                return block;
            }
        }
        first = false;
        if (prefix == 0) {
            at = next;
            continue;
        }
        Field f;
        f.name = name;
        f.begin = at;
        f.value = data.mid(at + prefix, stop - at - prefix);
        f.end = stop;
        at = next;
        while (at < end && isBlank(data[at])) {   // folded lines
            const auto [s, n] = lineAt(data, at, end);
            f.value += data.mid(at, s - at);
            f.end = s;
            at = n;
        }
        f.value = f.value.trimmed();
        block.fields << f;
    }
    block.blockEnd = block.bodyStart = end;
    return block;
}

const Field* findField(const HeaderBlock& block, const char* name)
{
    for (const Field& f : block.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

// The text of bytes in a character set (named in any case); unknown sets are
// read as Latin-1, text in no named set as UTF-8 when it is valid UTF-8.
QString decodeCharset(const QByteArray& bytes, QByteArray charset)
{
    charset = charset.trimmed().toLower();
    if (charset.isEmpty())
        return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(bytes);
    if (charset == "us-ascii" || charset == "ascii" || charset == "iso-8859-1" || charset == "iso8859-1"
        || charset == "iso_8859-1" || charset == "latin1" || charset == "latin-1" || charset == "l1")
        return QString::fromLatin1(bytes);
    if (charset == "windows-1252" || charset == "cp1252" || charset == "x-cp1252")
        return platform::FromWindows1252(bytes);
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Base64 with everything outside its alphabet passed over.
QByteArray decodeBase64(const QByteArray& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            clean += c;
        else if (c == '=')
            break;
    }
    if (clean.size() % 4 == 1)   // a lone last character holds no byte
        clean.chop(1);
    return QByteArray::fromBase64(clean);
}

// Quoted-printable: "=XX" codes and soft line breaks ("=" at a line's end);
// an "=" that starts neither stays as it is.
QByteArray decodeQuotedPrintable(const QByteArray& text, bool underscoreIsSpace = false)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_' && underscoreIsSpace) {
            out += ' ';
            continue;
        }
        if (c != '=') {
            out += c;
            continue;
        }
        if (i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
            continue;
        }
        qsizetype j = i + 1;
        while (j < text.size() && isBlank(text[j]))
            ++j;
        if (j < text.size() && text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') {
            i = j + 1;
            continue;
        }
        if (j < text.size() && text[j] == '\n') {
            i = j;
            continue;
        }
        if (j == text.size()) {
            i = j;
            continue;
        }
        out += c;
    }
    return out;
}

// One "=?charset?B|Q?text?=" word at from: its charset and bytes, and the
// position after it; false when none starts there.
bool readEncodedWord(const QByteArray& text, qsizetype from, QByteArray* charset, QByteArray* bytes, qsizetype* after)
{
    if (!text.mid(from, 2).startsWith("=?"))
        return false;
    const qsizetype q1 = text.indexOf('?', from + 2);
    if (q1 < 0 || q1 + 2 >= text.size() || text[q1 + 2] != '?')
        return false;
    const char encoding = char(text[q1 + 1] | 0x20);
    if (encoding != 'b' && encoding != 'q')
        return false;
    const qsizetype close = text.indexOf("?=", q1 + 3);
    if (close < 0)
        return false;
    const QByteArray payload = text.mid(q1 + 3, close - q1 - 3);
    if (payload.contains(' ') || payload.contains('\t'))
        return false;
    QByteArray set = text.mid(from + 2, q1 - from - 2);
    if (const qsizetype star = set.indexOf('*'); star >= 0)   // a language after the set
        set.truncate(star);
    if (set.isEmpty())
        return false;
    *charset = set;
    *bytes = encoding == 'b' ? decodeBase64(payload) : decodeQuotedPrintable(payload, true);
    *after = close + 2;
    return true;
}

// A header text with its encoded words decoded. Blanks between two encoded
// words go; the bytes of neighbouring words in one character set are joined
// before they are read, so a character split over two words stays whole.
QString decodeHeaderText(const QByteArray& text)
{
    QString out;
    QByteArray plain, pendingSet, pendingBytes;
    auto flushWords = [&] {
        if (!pendingBytes.isEmpty())
            out += decodeCharset(pendingBytes, pendingSet);
        pendingBytes.clear();
        pendingSet.clear();
    };
    auto flushPlain = [&] {
        out += decodeCharset(plain, QByteArray());
        plain.clear();
    };
    bool lastWasWord = false;
    QByteArray blanks;   // held back after an encoded word
    qsizetype i = 0;
    while (i < text.size()) {
        QByteArray set, bytes;
        qsizetype after = 0;
        if (text[i] == '=' && readEncodedWord(text, i, &set, &bytes, &after)) {
            if (!lastWasWord || set.compare(pendingSet, Qt::CaseInsensitive) != 0) {
                flushWords();
            }
            blanks.clear();
            flushPlain();
            pendingSet = set;
            pendingBytes += bytes;
            lastWasWord = true;
            i = after;
            continue;
        }
        if (lastWasWord && isBlank(text[i])) {
            blanks += text[i++];
            continue;
        }
        if (lastWasWord) {
            flushWords();
            plain += blanks;
            blanks.clear();
            lastWasWord = false;
        }
        plain += text[i++];
    }
    flushWords();
    plain += blanks;
    flushPlain();
    return out;
}

// A parameter value with backslash escapes, inside quotes or not.
QByteArray unquote(const QByteArray& value)
{
    const QByteArray v = value.trimmed();
    if (!v.startsWith('"'))
        return v;
    QByteArray out;
    for (qsizetype i = 1; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size())
            out += v[++i];
        else if (v[i] == '"')
            break;
        else
            out += v[i];
    }
    return out;
}

// A structured header value "type; name=value; ...": the first item in lower
// case and the parameters by their lower-case names, decoded (quotes, RFC 2231
// "name*" and "name*N*" forms, encoded words in quoted values).
struct StructuredValue {
    QByteArray value;
    std::map<QByteArray, QString> params;
    QString param(const char* name) const
    {
        const auto it = params.find(name);
        return it == params.end() ? QString() : it->second;
    }
};

StructuredValue readStructured(const QByteArray& text)
{
    QList<QByteArray> items;
    QByteArray item;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size()) {
            item += c;
            item += text[++i];
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            items << item;
            item.clear();
        } else {
            item += c;
        }
    }
    items << item;

    StructuredValue out;
    out.value = items.takeFirst().trimmed().toLower();
    struct Extended {
        std::map<int, std::pair<QByteArray, bool>> pieces;   // number: bytes, percent-encoded
    };
    std::map<QByteArray, Extended> extended;
    for (const QByteArray& p : items) {
        const qsizetype eq = p.indexOf('=');
        if (eq <= 0)
            continue;
        QByteArray name = p.left(eq).trimmed().toLower();
        const QByteArray raw = p.mid(eq + 1);
        if (!name.contains('*')) {
            if (!out.params.count(name))
                out.params[name] = decodeHeaderText(unquote(raw));
            continue;
        }
        const bool encoded = name.endsWith('*');
        if (encoded)
            name.chop(1);
        int number = 0;
        if (const qsizetype star = name.indexOf('*'); star >= 0) {
            bool ok = false;
            number = name.mid(star + 1).toInt(&ok);
            if (!ok || number < 0 || number > 999)
                continue;
            name.truncate(star);
        }
        extended[name].pieces.emplace(number, std::make_pair(unquote(raw), encoded));
    }
    for (const auto& [name, e] : extended) {
        QByteArray charset, bytes;
        for (const auto& [number, piece] : e.pieces) {
            QByteArray part = piece.first;
            if (piece.second && number == 0) {   // charset'language'value
                const qsizetype q1 = part.indexOf('\'');
                const qsizetype q2 = q1 < 0 ? -1 : part.indexOf('\'', q1 + 1);
                if (q2 >= 0) {
                    charset = part.left(q1);
                    part = part.mid(q2 + 1);
                }
            }
            bytes += piece.second ? QByteArray::fromPercentEncoding(part) : part;
        }
        out.params[name] = decodeCharset(bytes, charset);   // the extended form wins
    }
    return out;
}

struct Mailbox {
    QString name;
    QString address;
};

// The mailboxes of an address list: "Name <address>", "\"Quoted, Name\"
// <address>", bare addresses, comments passed over, and the members of
// groups ("team: a@x, b@x;").
QList<Mailbox> readAddressList(const QByteArray& text)
{
    QList<Mailbox> out;
    QByteArray phrase, angle;
    bool hasAngle = false;
    auto finish = [&] {
        Mailbox m;
        QByteArray address = hasAngle ? angle : phrase;
        if (hasAngle) {
            if (const qsizetype colon = address.lastIndexOf(':'); colon >= 0)   // a source route
                address = address.mid(colon + 1);
            m.name = decodeHeaderText(phrase.simplified()).simplified();
        }
        address.replace(' ', QByteArray()).replace('\t', QByteArray());
        m.address = decodeCharset(address, QByteArray());
        if (!m.address.isEmpty())
            out << m;
        phrase.clear();
        angle.clear();
        hasAngle = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                phrase += text[i];
            }
        } else if (c == '(') {
            for (int depth = 1; ++i < text.size() && depth > 0;) {
                if (text[i] == '\\')
                    ++i;
                else if (text[i] == '(')
                    ++depth;
                else if (text[i] == ')')
                    --depth;
            }
            --i;
            phrase += ' ';
        } else if (c == '<') {
            const qsizetype close = text.indexOf('>', i + 1);
            const qsizetype stop = close < 0 ? text.size() : close;
            angle = text.mid(i + 1, stop - i - 1).trimmed();
            hasAngle = true;
            i = stop;
        } else if (c == ',' || c == ';') {
            finish();
        } else if (c == ':' && !hasAngle) {
            phrase.clear();   // a group's name
        } else {
            phrase += c;
        }
    }
    finish();
    return out;
}

QString mailboxText(const Mailbox& m)
{
    return m.name.isEmpty() ? m.address : m.name + QStringLiteral(" <") + m.address + QLatin1Char('>');
}

// The parts of a message as the mailbox uses them: the first text/plain part
// that is no attachment, else the first text/html one, and every other leaf
// part as an attachment. Attached messages (message/rfc822) are not opened.
struct Walk {
    explicit Walk(const QByteArray& bytes) : data(bytes) {}
    const QByteArray& data;
    bool haveText = false, haveHtml = false;
    QString text, textCharset, html, htmlCharset;
    QList<MailAttachment> attachments;

    void entity(const HeaderBlock& block, qsizetype end, int depth);
    void multipart(const QByteArray& boundary, qsizetype begin, qsizetype end, int depth);
};

QByteArray fieldValue(const HeaderBlock& block, const char* name)
{
    const Field* f = findField(block, name);
    return f ? f->value : QByteArray();
}

QByteArray decodeTransfer(const QByteArray& body, const QByteArray& encoding)
{
    const QByteArray e = encoding.trimmed().toLower();
    if (e == "base64")
        return decodeBase64(body);
    if (e == "quoted-printable")
        return decodeQuotedPrintable(body);
    return body;   // 7bit, 8bit, binary and unknown ones
}

void Walk::entity(const HeaderBlock& block, qsizetype end, int depth)
{
    const StructuredValue type = readStructured(fieldValue(block, "Content-Type"));
    const QByteArray mediaType = type.value.contains('/') ? type.value : QByteArray("text/plain");
    if (mediaType.startsWith("multipart/")) {
        const QString boundary = type.param("boundary");
        if (!boundary.isEmpty() && depth < kMaxNesting)
            multipart(boundary.toUtf8(), block.bodyStart, end, depth + 1);
        return;
    }
    if (mediaType == "message/rfc822")
        return;
    const StructuredValue disposition = readStructured(fieldValue(block, "Content-Disposition"));
    QString name = disposition.param("filename");
    if (name.isEmpty())
        name = type.param("name");
    const bool attachment = disposition.value == "attachment" || !name.isEmpty();
    const QByteArray bytes =
        decodeTransfer(data.mid(block.bodyStart, end - block.bodyStart), fieldValue(block, "Content-Transfer-Encoding"));
    if (!attachment && mediaType == "text/plain" && !haveText) {
        haveText = true;
        textCharset = type.param("charset").toLower();
        text = decodeCharset(bytes, textCharset.toLatin1());
        return;
    }
    if (!attachment && mediaType == "text/html" && !haveHtml) {
        haveHtml = true;
        htmlCharset = type.param("charset").toLower();
        html = decodeCharset(bytes, htmlCharset.toLatin1());
        return;
    }
    MailAttachment a;
    a.name = name;
    QByteArray id = fieldValue(block, "Content-ID").trimmed();
    if (id.startsWith('<'))
        id = id.mid(1, id.indexOf('>') < 0 ? -1 : id.indexOf('>') - 1);
    a.contentId = decodeCharset(id.trimmed(), QByteArray());
    a.bytes = bytes;
    attachments << a;
}

// The parts between the boundary lines; text before the first one and after
// the closing one is passed over, and a missing closing line ends the last
// part at the end of the enclosing part.
void Walk::multipart(const QByteArray& boundary, qsizetype begin, qsizetype end, int depth)
{
    const QByteArray dashes = "--" + boundary;
    qsizetype partStart = -1;
    qsizetype at = begin;
    while (at < end) {
        const auto [stop, next] = lineAt(data, at, end);
        bool closing = false, isBoundary = false;
        if (stop - at >= dashes.size() && data[at] == '-' && QByteArrayView(data).sliced(at, dashes.size()) == dashes) {
            QByteArrayView rest = QByteArrayView(data).sliced(at + dashes.size(), stop - at - dashes.size());
            if (rest.startsWith("--")) {
                closing = true;
                rest = rest.sliced(2);
            }
            isBoundary = rest.trimmed().isEmpty();
        }
        if (isBoundary) {
            if (partStart >= 0) {
                // The line break before the boundary line belongs to it.
                qsizetype partEnd = at;
                if (partEnd > partStart && data[partEnd - 1] == '\n')
                    --partEnd;
                if (partEnd > partStart && data[partEnd - 1] == '\r')
                    --partEnd;
                entity(readHeaderBlock(data, partStart, partEnd), partEnd, depth);
            }
            if (closing)
                return;
            partStart = next;
        }
        at = next;
    }
    if (partStart >= 0 && partStart < end)
        entity(readHeaderBlock(data, partStart, end), end, depth);
}

} // namespace

bool MailMessage::LoadFromData(const QByteArray& data)
{
    *this = MailMessage{};
    const HeaderBlock block = readHeaderBlock(data, 0, data.size());
    if (!block.startsAsMessage)
        return false;
    m_data = data;
    for (const Field& f : block.fields)
        m_headers.append({QString::fromLatin1(f.name), decodeHeaderText(f.value).trimmed()});
    m_subject = Header(QStringLiteral("Subject"));
    for (const Mailbox& m : readAddressList(fieldValue(block, "From"))) {
        m_sender = mailboxText(m);
        m_senderAddress = m.address;
        break;
    }
    for (const Mailbox& m : readAddressList(fieldValue(block, "To")))
        m_recipients << m.address;

    Walk walk(data);
    walk.entity(block, data.size(), 0);
    if (walk.haveText) {
        m_body = walk.text;
        m_charset = walk.textCharset;
    } else if (walk.haveHtml) {
        m_body = walk.html;
        m_charset = walk.htmlCharset;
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
    for (const auto& h : m_headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool MailMessage::SetHeader(const QString& name, const QString& value)
{
    if (m_data.isEmpty() || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || name.isEmpty())
        return false;
    for (QChar c : name)
        if (c.unicode() <= 32 || c.unicode() >= 127 || c == QLatin1Char(':'))
            return false;
    const QByteArray fieldName = name.toLatin1();
    bool ascii = true;
    for (QChar c : value)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    const QByteArray fieldValue =
        ascii ? value.toLatin1() : "=?utf-8?B?" + value.toUtf8().toBase64() + "?=";
    const QByteArray field = fieldName + ": " + fieldValue;

    const HeaderBlock block = readHeaderBlock(m_data, 0, m_data.size());
    QByteArray data = m_data;
    if (const Field* f = findField(block, fieldName.constData())) {
        data.replace(f->begin, f->end - f->begin, field);
    } else {
        // The line break of the first line.
        const qsizetype lf = m_data.indexOf('\n');
        const QByteArray lineBreak = lf < 0 || (lf > 0 && m_data[lf - 1] == '\r') ? "\r\n" : "\n";
        qsizetype at = block.blockEnd;
        if (at > 0 && m_data[at - 1] != '\n')   // a last header line with no line break
            data.insert(at, lineBreak + field);
        else
            data.insert(at, field + lineBreak);
    }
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
