#pragma once
// Small text pieces the statpaks and the pool analyst lay their lines out with.
#include <QString>
#include <QtGlobal>

namespace analyses_text {

// Spaces put in front up to width characters.
inline QString PadLeft(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }
inline QString PadLeft(qint64 value, int width) { return PadLeft(QString::number(value), width); }
// Spaces put behind up to width characters.
inline QString PadRight(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }
// Preceded by (66 - its length) / 2 spaces.
inline QString Centred66(const QString& text)
{
    return QString(qMax(0, int((66 - text.size()) / 2)), QLatin1Char(' ')) + text;
}
// A space and n dashes.
inline QString Dashes(int n) { return QStringLiteral(" ") + QString(n, QLatin1Char('-')); }

} // namespace analyses_text
