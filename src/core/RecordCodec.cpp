/*
 * Quotes items for writing and scans them back. ReadRecord reads one record from a moving
 * position. ReadRecords repeats it over a whole text while counting lines, and WholeRecordsLength
 * repeats it to find where a cut-off tail begins. RecordInt turns one item into an int.
 */
#include "core/RecordCodec.h"

#include <QVector>

// Example: He said "hi" becomes "He said ""hi""", and an empty text becomes two quotes.
QString RecordText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return RecordText(text);
}

namespace {
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
} // namespace

bool ReadRecord(const QString& text, qsizetype& pos, QStringList& items)
{
    items.clear();
    qsizetype i = pos;
    const qsizetype n = text.size();
    const QChar* d = text.constData();
    bool ok = true;
    while (true) {
        QString item;
        if (i < n && d[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                // A doubled quote adds one quote and the scan goes on; a single one closes the
                // item; none takes the rest of the text and leaves it unclosed.
                const qsizetype q = text.indexOf(QLatin1Char('"'), i);
                if (q < 0) {
                    item += QStringView(text).mid(i);
                    i = n;
                    break;
                }
                item += QStringView(text).mid(i, q - i);
                if (q + 1 < n && d[q + 1] == QLatin1Char('"')) {
                    item += QLatin1Char('"');
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                closed = true;
                break;
            }
            // Only a comma, a line end or the text's end may follow the closing quote: "ab"x is
            // damaged.
            if (!closed || (i < n && d[i] != QLatin1Char(',') && !isLineEnd(d[i])))
                ok = false;
        } else {
            const qsizetype start = i;
            while (i < n && d[i] != QLatin1Char(',') && !isLineEnd(d[i]))
                ++i;
            item = text.mid(start, i - start);
        }
        items << item;
        if (!ok) {
            while (i < n && !isLineEnd(d[i]))
                ++i;
        }
        // CR LF, a lone CR and a lone LF each end one record: x,"y""z" then CR LF gives x and y"z,
        // with pos after the LF.
        if (i >= n || isLineEnd(d[i])) {
            if (i < n && d[i] == QLatin1Char('\r'))
                ++i;
            if (i < n && d[i] == QLatin1Char('\n'))
                ++i;
            pos = i;
            return ok;
        }
        ++i;   // the comma
    }
}

QVector<RecordAt> ReadRecords(const QString& text, int* badLine)
{
    QVector<RecordAt> records;
    if (badLine)
        *badLine = 0;
    qsizetype pos = 0;
    int line = 1;
    while (pos < text.size()) {
        const qsizetype start = pos;
        RecordAt r;
        r.line = line;
        const bool ok = ReadRecord(text, pos, r.items);
        const QChar* d = text.constData();
        for (qsizetype i = start; i < pos; ++i)
            if (d[i] == QLatin1Char('\n') || (d[i] == QLatin1Char('\r') && (i + 1 >= text.size() || d[i + 1] != QLatin1Char('\n'))))
                ++line;
        if (!ok) {
            if (badLine)
                *badLine = r.line;
            return records;
        }
        records.append(std::move(r));
        if (pos == start)
            break;
    }
    return records;
}

qsizetype WholeRecordsLength(const QString& text)
{
    qsizetype pos = 0, last = 0;
    bool ok = true;
    QStringList items;
    while (pos < text.size()) {
        last = pos;
        ok = ReadRecord(text, pos, items);
    }
    // A failed last record with an odd number of quotes holds a quoted item
    // that never closes; an even number is a misplaced quote, not a cut.
    const bool closed = text.isEmpty() || (text.endsWith(QLatin1String("\r\n")) &&
                                           (ok || QStringView(text).mid(last).count(QLatin1Char('"')) % 2 == 0));
    // Example: 1,2 CR LF then 3,"ab gives 5, where the cut record starts; 1,2 alone gives 0.
    return closed ? text.size() : last;
}

bool RecordInt(const QString& item, int& value)
{
    bool ok = false;
    // " 42 " gives 42; "4.5" or an empty item fails and leaves value unchanged.
    const int v = item.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}
