#pragma once
// The key rule of the numeric entry boxes (scores, spreads, tiebreakers,
// options): only digits, and the decimal point where a box takes one, are
// typed. Every key that types no character passes on to the box and its
// window untouched: Backspace, Delete, the arrows, Tab and Shift+Tab, Enter,
// Escape and shortcuts.
class QKeyEvent;
class QLineEdit;

enum class NumericKeys { Digits, DigitsAndPoint };

// True when the key types printable text (as opposed to a moving, window or
// shortcut key).
bool TypesCharacter(const QKeyEvent& key);

// Handles one key press in a numeric box; true when the key is eaten.
// With a length limit (maxLength > 0), a character that would make the text
// longer than the limit is refused, so what shows is always what was typed
// first; and a lone "0" (the placeholder of an empty score) is replaced by the
// first digit typed, wherever the caret stands.
bool FilterNumericKey(QLineEdit* box, const QKeyEvent& key, NumericKeys keys, int maxLength = 0);
