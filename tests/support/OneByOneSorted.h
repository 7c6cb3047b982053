#pragma once
// What a sorted list shows when texts are added to it one after the other:
// each goes after every entry that does not come after it, letter case aside.
// The plain reference the windows' one-sort loading must agree with.
#include <QString>
#include <QStringList>

// Texts with ties in different capitals, given in no order: "amy", "Amy" and
// "AMY" are one text to the list, and must keep the order they came in.
inline QStringList TextsWithTiesInCapitals()
{
    return {"zoe", "Amy", "bob", "amy", "Bob", "AMY", "carl", "BOB", "Al", "aMy", "zOE", "al"};
}

inline QStringList OneByOneSorted(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts) {
        qsizetype row = 0;
        while (row < shown.size() && QString::compare(shown[row], text, Qt::CaseInsensitive) <= 0)
            ++row;
        shown.insert(row, text);
    }
    return shown;
}

