#pragma once
// Comma-separated records, as the program's own data files hold them: a text
// item in double quotes (an inner quote doubled, a line break kept inside the
// quotes), a number bare as FormatNumber writes it, items joined by commas
// with no space, each record ended by CR LF. One reader takes them back.
#include "core/TextHelpers.h"

#include <QString>
#include <QStringList>

// A text item: always quoted, inner quotes doubled.
QString RecordText(const QString& text);

// A field of a spreadsheet line: quoted (inner quotes doubled) only when it
// holds a comma, a quote or a line break; as it is otherwise.
QString CsvField(const QString& text);

// Builds one record item by item.
class RecordLine {
public:
    RecordLine& text(const QString& value)
    {
        add(RecordText(value));
        return *this;
    }
    template <typename N>
    RecordLine& number(N value)
    {
        add(FormatNumber(value));
        return *this;
    }
    // The items joined by commas, without the line end.
    const QString& items() const { return m_line; }
    // The record with its CR LF.
    QString record() const { return m_line + QStringLiteral("\r\n"); }

private:
    void add(const QString& item)
    {
        if (m_any)
            m_line += QLatin1Char(',');
        m_line += item;
        m_any = true;
    }
    QString m_line;
    bool m_any = false;
};

// Reads one record of text from pos and moves pos past the line end that
// closes it. Items in double quotes may hold commas, doubled quotes and line
// breaks; an unquoted item ends at a comma or a line end. False for a damaged
// record (an unclosed quote, text after a closing quote); the rest of its
// line is then skipped.
bool ReadRecord(const QString& text, qsizetype& pos, QStringList& items);

// Reads every record of a file's text. line is the 1-based line on which each
// record starts. Stops at the first damaged record and gives its line in
// *badLine (0 when all are sound).
struct RecordAt {
    int line = 0;
    QStringList items;
};
QVector<RecordAt> ReadRecords(const QString& text, int* badLine);

// The length of text up to the end of its last whole record. The program
// ends every record it writes with CR LF, so a last record that is not
// closed by CR LF, or whose quoted item the end of the text leaves open, was
// cut: the length stops where it starts. text.size() when nothing was cut
// (an empty text included).
qsizetype WholeRecordsLength(const QString& text);

// An item as a whole number (blanks around it allowed); false when it is not one.
bool RecordInt(const QString& item, int& value);
