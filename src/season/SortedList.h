#pragma once
// The program's sorted lists (the team list of the team texts editor, the
// team drop-downs of the schedule) order their entries as text without
// regard to case, the way the list controls they were first written for did.
#include <QString>
#include <QStringList>
#include <QVector>

// True when a sorts before b (case-insensitive text order).
bool SortsBefore(const QString& a, const QString& b);

// The position at which text goes into a list already in sorted order: after
// every entry that does not sort after it, so equal entries keep the order in
// which they were added.
int SortedInsertPosition(const QStringList& sorted, const QString& text);

// The indexes 0..texts.size()-1 in the order a sorted list shows the texts
// when they are added one after the other (equal texts in their order), found
// in one sort.
QVector<int> SortedOrder(const QStringList& texts);
