/*
 * Filters key presses for numeric line edits. TypesCharacter separates keys that type text from
 * moving, window and shortcut keys. FilterNumericKey then eats any typed character that is not
 * allowed, and with a length limit it refuses input past the limit. It also replaces a lone "0"
 * placeholder itself.
 */
#include "core/NumericEntry.h"

#include <QKeyEvent>
#include <QLineEdit>

bool TypesCharacter(const QKeyEvent& key)
{
    // Ctrl and Meta combinations are shortcuts and pass through. Alt combinations are not excluded
    // here.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    for (const QChar c : text)
        if (c.isPrint())
            return true;
    return false;
}

// Returns true to eat the key. Any character in the key's text that is not allowed eats the whole
// key.
bool FilterNumericKey(QLineEdit* box, const QKeyEvent& key, NumericKeys keys, int maxLength)
{
    if (!TypesCharacter(key))
        return false;
    const QString text = key.text();
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool point = c == QLatin1Char('.') && keys == NumericKeys::DigitsAndPoint;
        if (!digit && !point)
            return true;
    }
    // Without a limit, or in a read-only box, an allowed key passes to the box unchanged.
    if (maxLength <= 0 || box->isReadOnly())
        return false;
    // The box's text is replaced by the typed text, cut to the limit, and the key is eaten because
    // it has already been inserted. For example, typing 7 in "0" with the caret after it gives
    // "7", not "07".
    if (box->text() == QLatin1String("0") && !box->hasSelectedText()) {
        box->selectAll();
        box->insert(text.left(maxLength));
        return true;
    }
    // kept counts the characters that will survive the typing. For example, with limit 2 and text
    // "12", typing with "2" selected gives 1 + 1 = 2 and passes, while typing with nothing
    // selected gives 3 and is eaten.
    const qsizetype kept = box->text().size() - box->selectedText().size();
    return kept + text.size() > maxLength;
}
