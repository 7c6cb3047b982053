#pragma once
// The system's single-byte character set, Windows-1252: the one conversion
// between text and bytes for the data files, the settings file, text reports,
// pages and PDF documents.
//
// Bytes 0x00..0x7F and 0xA0..0xFF are the characters of the same number; the
// bytes 0x80..0x9F hold the typographic characters (euro sign, curly quotes,
// dashes, ellipsis, ...). The five bytes the code page leaves unused (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, so every byte reads as a character and writes back unchanged.
//
// Header only, so that the PDF writer, which links nothing of the program,
// shares the same table.
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

namespace cp1252_detail {
// Characters of the bytes 0x80..0x9F; 0 where the code page leaves the byte unused.
inline constexpr char16_t kHighCodes[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace cp1252_detail

// The byte of a character (a Unicode code point), or -1 when the code page
// has none for it.
inline int Windows1252Byte(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return int(code);
    for (int i = 0; i < 32; ++i)
        if (cp1252_detail::kHighCodes[i] == code)
            return 0x80 + i;
    if (code >= 0x80 && code <= 0x9F && cp1252_detail::kHighCodes[code - 0x80] == 0)
        return int(code);
    return -1;
}

// The character of a byte.
inline char16_t Windows1252Char(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && cp1252_detail::kHighCodes[byte - 0x80] != 0)
        return cp1252_detail::kHighCodes[byte - 0x80];
    return char16_t(byte);
}

inline QString FromWindows1252(const char* bytes, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < size; ++i)
        d[i] = QChar(Windows1252Char(static_cast<unsigned char>(bytes[i])));
    return out;
}

inline QString FromWindows1252(const QByteArray& bytes) { return FromWindows1252(bytes.constData(), bytes.size()); }

// The bytes of a text, one per character; a character the code page cannot
// hold becomes replacement (one byte for each such character, also for one
// written with two UTF-16 units).
inline QByteArray ToWindows1252(const QString& text, char replacement = '?')
{
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codes = text.toUcs4();
    for (const uint u : codes) {
        const int b = Windows1252Byte(char32_t(u));
        out.append(b >= 0 ? static_cast<char>(b) : replacement);
    }
    return out;
}

// The characters of text that the code page cannot hold, each once, in the
// order they first appear. Empty when the whole text can be stored.
inline QString CharactersOutsideWindows1252(const QString& text)
{
    QString found;
    const QList<uint> codes = text.toUcs4();
    for (const uint u : codes) {
        if (Windows1252Byte(char32_t(u)) >= 0)
            continue;
        const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        if (!found.contains(c))
            found += c;
    }
    return found;
}

} // namespace platform
