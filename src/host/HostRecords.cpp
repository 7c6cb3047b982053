/*
 * Splits a host file's bytes into numbered non-blank lines decoded from Windows-1252, splits each
 * line into comma-separated items that may be double-quoted, and reads integer items with an empty
 * item counting as 0.
 */
#include "host/HostRecords.h"

#include "platform/Windows1252.h"

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

bool ReadHostRecord(const QString& line, QStringList& items)
{
    items.clear();
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isBlank(line[i]))
            ++i;
        // A quoted item is taken exactly as it stands between the quotes, with no escape for a
        // quote inside it. After the closing quote only blanks may come before the comma or the
        // line end, so "a,b" , c gives "a,b" and "c".
        if (i < n && line[i] == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0)
                return false;
            items << line.mid(i + 1, close - i - 1);
            i = close + 1;
            while (i < n && isBlank(line[i]))
                ++i;
            if (i < n && line[i] != QLatin1Char(','))
                return false;
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            // An unquoted item runs to the next comma and is trimmed.
            items << line.mid(i, end - i).trimmed();
            i = end;
        }
        if (i >= n)
            return true;
        // A trailing comma gives an empty last item, so "a," gives "a" and "", and an empty line
        // gives one empty item.
        ++i;   // past the comma: another item follows, perhaps empty
    }
}

bool ReadHostInteger(const QString& item, int& value)
{
    const QString t = item.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    // Base 10 accepts a leading sign; a value too large for int fails.
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

QVector<HostLine> HostFileLines(const QByteArray& bytes)
{
    QVector<HostLine> lines;
    // CR is removed before decoding, so both CR LF and LF line ends work. lineNumber is the
    // 1-based position in the file, counting the blank and whitespace-only lines that are dropped.
    const QList<QByteArray> raw = bytes.split('\n');
    lines.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        QByteArray l = raw[i];
        if (l.endsWith('\r'))
            l.chop(1);
        const QString text = platform::FromWindows1252(l);
        if (!text.trimmed().isEmpty())
            lines.append({i + 1, text});
    }
    return lines;
}
