#pragma once
// Text helpers of the PDF writer: numbers, literal strings and the single-byte
// code page (Windows-1252, declared to viewers as WinAnsiEncoding) in which
// the writer puts every text into the file.
#include <QByteArray>
#include <QString>

namespace pdf {

// A number rounded to three decimals (ties to even) as the shortest decimal
// text: no exponent, no trailing zeros, no point for a whole value, "0" before
// the point below 1, and always "." as decimal point whatever the locale.
// 12 -> "12", 595.2 -> "595.2", 128/255 -> "0.502", 0.0004 -> "0".
QByteArray FormatPdfNumber(double value);

// Escapes a literal string: "\" -> "\\", "(" -> "\(", ")" -> "\)".
QByteArray EscapePdfText(const QByteArray& text);

// The Windows-1252 bytes of a text, one byte per character; a character that
// has no byte there becomes "?".
QByteArray ToWinAnsi(const QString& text);

} // namespace pdf
