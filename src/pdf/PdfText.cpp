#include "pdf/PdfText.h"

#include <QList>

#include <charconv>
#include <cmath>

namespace pdf {

QByteArray FormatPdfNumber(double value)
{
    if (!std::isfinite(value))
        return QByteArrayLiteral("0");
    // to_chars ignores the locale and rounds the exact binary value, ties to even.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    if (res.ec != std::errc())
        return QByteArrayLiteral("0");
    QByteArray text(buf, static_cast<int>(res.ptr - buf));
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    if (text == "-0")
        text = "0";
    return text;
}

QByteArray EscapePdfText(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\\' || c == '(' || c == ')')
            out.append('\\');
        out.append(c);
    }
    return out;
}

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte unused.
constexpr char16_t kHighCodes[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char WinAnsiByte(uint u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kHighCodes[i] == u)
            return static_cast<char>(0x80 + i);
    }
    // The five unused bytes stand for the control characters of the same value.
    if (u >= 0x80 && u <= 0x9F && kHighCodes[u - 0x80] == 0)
        return static_cast<char>(u);
    return '?';
}

} // namespace

QByteArray ToWinAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codes = text.toUcs4();
    for (const uint u : codes)
        out.append(WinAnsiByte(u));
    return out;
}

} // namespace pdf
