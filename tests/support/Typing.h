#pragma once
// Typing into a widget as a keyboard or an input method does: one key press
// per character (a character outside the 16-bit range is one press too).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void TypeKey(QWidget* widget, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
}

inline void TypeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        TypeKey(widget, text.mid(i, n));
        i += n;
    }
}
