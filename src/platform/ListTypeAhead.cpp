#include "platform/ListTypeAhead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

extern "C" const int quillbrook_list_type_ahead_anchor = 1;

namespace platform {

namespace {

// The text typed so far into a list, kept on the list itself.
constexpr const char* kTypedSoFar = "qbListTypedSoFar";

QString TypedSoFar(const QComboBox* list)
{
    return list->property(kTypedSoFar).toString();
}

void SetTypedSoFar(QComboBox* list, const QString& typed)
{
    list->setProperty(kTypedSoFar, typed);
}

void StartAfresh(QComboBox* list)
{
    if (!TypedSoFar(list).isEmpty())
        SetTypedSoFar(list, QString());
}

// Keys that only change what the other keys do: pressed alone they act on
// nothing.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

int FirstItemBeginningWith(const QComboBox* list, const QString& typed)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    return -1;
}

// A list that is chosen from, not typed into.
QComboBox* ChoiceList(QObject* o)
{
    auto* list = qobject_cast<QComboBox*>(o);
    return list && !list->isEditable() ? list : nullptr;
}

// The list whose open view o is (the view sits in the list's popup frame).
QComboBox* ListOfOpenView(QObject* o)
{
    auto* view = qobject_cast<QAbstractItemView*>(o);
    if (!view)
        return nullptr;
    for (QObject* up = view->parent(); up; up = up->parent())
        if (auto* list = qobject_cast<QComboBox*>(up))
            return list->view() == view && !list->isEditable() ? list : nullptr;
    return nullptr;
}

enum class KeyTaken { PassOn, Swallow };

// A key pressed in the list (closed) or in its open view: updates the text
// typed so far and the item chosen or highlighted.
KeyTaken TypeIntoList(QComboBox* list, const QKeyEvent& key, bool open)
{
    if (IsModifierKey(key.key()))
        return KeyTaken::PassOn;
    const QString text = key.text();
    const bool typesACharacter = text.size() == 1 && text.at(0).isPrint() &&
                                 !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typesACharacter) {
        StartAfresh(list);
        return KeyTaken::PassOn;
    }
    QString typed = TypedSoFar(list);
    if (typed.isEmpty() && text == QLatin1String(" "))
        // Closed, the list opens as any drop-down list does; open, the
        // space changes nothing.
        return open ? KeyTaken::Swallow : KeyTaken::PassOn;
    int item = FirstItemBeginningWith(list, typed + text);
    if (item >= 0) {
        typed += text;
    } else if (text != QLatin1String(" ") && (item = FirstItemBeginningWith(list, text)) >= 0) {
        typed = text;
    }
    if (item >= 0) {
        SetTypedSoFar(list, typed);
        if (open) {
            list->view()->setCurrentIndex(list->model()->index(item, list->modelColumn(), list->rootModelIndex()));
        } else if (item != list->currentIndex()) {
            // A choice made with the keyboard, as a click on the item is:
            // the window hears of it.
            list->setCurrentIndex(item);
            emit list->activated(item);
            emit list->textActivated(list->itemText(item));
        }
    }
    return KeyTaken::Swallow;
}

void InstallListTypeAhead()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || app->findChild<ListTypeAhead*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new ListTypeAhead(app));
}

} // namespace

ListTypeAhead::ListTypeAhead(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ListTypeAhead"));
}

bool ListTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the others leave at once.
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        if (QComboBox* list = ChoiceList(watched))
            StartAfresh(list);
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (QComboBox* list = ChoiceList(watched))
        // A list that is turned off takes no keys.
        return list->isEnabled() && TypeIntoList(list, key, false) == KeyTaken::Swallow;
    if (QComboBox* list = ListOfOpenView(watched))
        return TypeIntoList(list, key, true) == KeyTaken::Swallow;
    return false;
}

// Installed as each QApplication is constructed; a program without one (a
// QCoreApplication) has no lists.
Q_COREAPP_STARTUP_FUNCTION(InstallListTypeAhead)

} // namespace platform
