#pragma once
// Typing into a widget as a keyboard does, event for event.
//
// A key held with modifiers comes as the modifier keys' presses (Shift, then
// Ctrl, Alt, Meta), the key's press and release with the modifiers held, and
// the modifier keys' releases in the opposite order. A modifier key's own
// event is made with the modifiers held before it, as the X server reports
// them; Qt then shows its press with itself held and its release without.
//
// A character of a US keyboard comes on its key: a capital letter or a
// shifted symbol (~!@#$%^&*()_+{}|:"<>?) with Shift held, any other without.
// '\b', '\t', '\r' (and '\n'), '\x1b' are the Backspace, Tab, Enter and
// Escape keys. A character no key of that keyboard types (é, ☃, a character
// outside the 16-bit range) comes as a layout that has it gives it: one key,
// pressed and released, with the character as its text.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QString>
#include <QWidget>

#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

namespace typing_detail {

inline void Send(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

inline constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
};

} // namespace typing_detail

// Presses and releases one key with the modifiers given held, their own
// presses and releases around it.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    using namespace typing_detail;
    // A key may close and delete the widget: what follows is then not sent.
    const QPointer<QWidget> target = widget;
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : kModifierKeys)
        if (target && (modifiers & modifier)) {
            Send(target, QEvent::KeyPress, modifierKey, held, QString());
            held |= modifier;
        }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        if (target)
            Send(target, type, key, modifiers, text);
    for (auto m = std::rbegin(kModifierKeys); m != std::rend(kModifierKeys); ++m)
        if (target && (modifiers & m->first)) {
            Send(target, QEvent::KeyRelease, m->second, held, QString());
            held &= ~m->first;
        }
}

struct KeyForCharacter {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The key that types one character (one or two 16-bit units) and the
// modifiers held for it.
inline KeyForCharacter KeyFor(const QString& character)
{
    KeyForCharacter k;
    k.text = character;
    if (character.isEmpty())
        return k;
    const char32_t c = character.toUcs4().value(0);
    switch (c) {
    case U'\b':
        k.key = Qt::Key_Backspace;
        return k;
    case U'\t':
        k.key = Qt::Key_Tab;
        return k;
    case U'\r':
    case U'\n':
        k.key = Qt::Key_Return;
        k.text = QStringLiteral("\r");
        return k;
    case U'\x1b':
        k.key = Qt::Key_Escape;
        return k;
    default:
        break;
    }
    // Qt's code of a character key is the character itself, a letter's in
    // upper case.
    k.key = int(QChar::toUpper(c));
    constexpr std::string_view kShiftedSymbols = "~!@#$%^&*()_+{}|:\"<>?";
    const bool shiftedSymbol = c < 0x80 && kShiftedSymbols.find(char(c)) != std::string_view::npos;
    if ((c >= U'A' && c <= U'Z') || shiftedSymbol)
        k.modifiers = Qt::ShiftModifier;
    return k;
}

// Types one character (one or two 16-bit units).
inline void TypeKey(QWidget* widget, const QString& character)
{
    const KeyForCharacter k = KeyFor(character);
    PressKey(widget, k.key, k.modifiers, k.text);
}

inline void TypeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        TypeKey(widget, text.mid(i, n));
        i += n;
    }
}

// Where the keyboard's keys go now: the open list's view (the focus of the
// popup), else the widget with the focus.
inline QWidget* KeyboardFocus()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Types text as a keyboard does, each key to where the keyboard's keys go
// once the key before it was handled (a key may open a list, close it or
// move the focus). between runs before each key after the first.
inline void TypeIntoFocus(const QString& text, const std::function<void()>& between = {})
{
    for (qsizetype i = 0; i < text.size();) {
        if (i > 0 && between)
            between();
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (QWidget* target = KeyboardFocus())
            TypeKey(target, text.mid(i, n));
        i += n;
    }
}

// Brings the page holding the control to the front in each tab set or stack
// it is in; false when a tab on the way cannot be chosen.
inline bool ShowPageOf(QWidget* control)
{
    QWidget* window = control->window();
    for (QWidget* x = control; x && x != window; x = x->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(x->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            const int page = tabs->indexOf(x);
            if (!tabs->isTabEnabled(page))
                return false;
            tabs->setCurrentIndex(page);
        } else {
            stack->setCurrentWidget(x);
        }
    }
    QApplication::processEvents();
    return true;
}

// Gives the control the focus anew in its window, shown and active, as a
// click elsewhere and Tab back would; false when it does not take it.
inline bool FocusForTyping(QWidget* control)
{
    QWidget* window = control->window();
    if (!ShowPageOf(control))
        return false;
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    control->clearFocus();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return QApplication::focusWidget() == control;
}
