/*
 * Turns numbers and text into the byte forms the PDF writer puts into dictionaries and content
 * streams. Callers convert text with ToWinAnsi first and escape the resulting bytes afterwards.
 */
#include "pdf/PdfText.h"

#include "platform/Windows1252.h"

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
    // Example: 0.5 prints as "0.500" and is trimmed to "0.5". 12 prints as "12.000" and becomes
    // "12." then "12".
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

QByteArray ToWinAnsi(const QString& text)
{
    return platform::ToWindows1252(text, '?');
}

} // namespace pdf
