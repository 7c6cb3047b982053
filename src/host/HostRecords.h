#pragma once
// The record syntax of every file the pool host keeps: one record a line,
// items separated by commas, texts in double quotes (which may hold commas),
// numbers bare.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The items of one line; false when a quoted text is not closed or something
// other than blanks stands between its closing quote and the next comma.
bool ReadHostRecord(const QString& line, QStringList& items);

// A host integer item: blank is 0 (as a bare empty item reads), else an
// optionally signed whole number. False for any other text.
bool ReadHostInteger(const QString& item, int& value);

struct HostLine {
    int lineNumber = 0;   // 1-based line of the file
    QString text;
};
// The non-blank lines of a host file (Windows-1252, CR LF or LF line ends).
QVector<HostLine> HostFileLines(const QByteArray& bytes);
