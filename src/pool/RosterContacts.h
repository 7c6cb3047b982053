#pragma once
// The contact list: every member's details and memberships as grid rows,
// the comma-separated text file "PoolInfo.txt" and the landscape printout.
#include "core/PlayerStore.h"
#include "core/RecordCodec.h"   // CsvField
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int kContactColumns = 13;
inline const QString kContactFileName = QStringLiteral("PoolInfo.txt");

// Row 0 holds the headings ("Player" and "E-Mail" keep their trailing
// blanks), rows 1.. one member each in roster order.
QVector<QStringList> ContactRows(const QVector<PlayerRecord>& players, int playerCount);
QStringList ContactHeadings();
QStringList ContactRow(const PlayerRecord& p);

// A cell that a spreadsheet would run as a formula (one that starts with "="
// or "@", or with "+" or "-" not followed by a plain number such as a phone
// number) with an apostrophe before it, so that it opens as text; other
// cells as they are.
QString GuardSpreadsheetCell(const QString& text);
// The lines of the text file: each row's cells trimmed, guarded against
// formulas and joined by commas, then one empty line.
QStringList ContactFileLines(const QVector<QStringList>& rows);

// The printout: title, heading line and one line per member at the print
// columns of the list, each followed by a thin line across the page.
// Columns are measured in the average character width of the font. A list
// longer than a page goes on with the heading line on the next page.
platform::PrintResult PrintContactList(platform::Printout& p, const QVector<QStringList>& rows);
// The x position (twips) of a print column (1 = the left edge).
double PrintColumnX(int column, double averageCharWidth);
