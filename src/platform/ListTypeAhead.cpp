#include "platform/ListTypeAhead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

std::function<qint64()>& SetClock()
{
    static std::function<qint64()> now;
    return now;
}

qint64 Now()
{
    if (const auto& now = SetClock())
        return now();
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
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

// A key that types a character: a printable character with neither Ctrl,
// Alt nor Meta held (Shift and AltGr may be).
bool TypesACharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool BeginsWith(const QComboBox* list, int item, const QString& text)
{
    return item >= 0 && item < list->count() && list->itemText(item).startsWith(text, Qt::CaseInsensitive);
}

int FirstBeginningWith(const QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (BeginsWith(list, i, text))
            return i;
    return -1;
}

// The next item after from, round the end of the list, that begins with
// text (from itself when no other does).
int NextBeginningWith(const QComboBox* list, const QString& text, int from)
{
    const int count = list->count();
    for (int step = 1; step <= count; ++step) {
        const int i = (std::max(from, -1) + step) % count;
        if (BeginsWith(list, i, text))
            return i;
    }
    return -1;
}

struct Found {
    int item = -1;   // -1: nothing fits, nothing changes
    QString typed;   // the search from now on
};

// True when text is the character over and over, case ignored.
bool OnlyThe(const QString& character, const QString& text)
{
    return !text.isEmpty() && text.compare(QString(text.size(), character.at(0)), Qt::CaseInsensitive) == 0;
}

// What the search typed so far and one more character find, from the item
// shown; before is the search that ended last (after a pause).
Found Search(const QComboBox* list, const QString& typedSoFar, const QString& character, int shown,
             const QString& before)
{
    if (!typedSoFar.isEmpty()) {
        const QString typed = typedSoFar + character;
        if (const int i = FirstBeginningWith(list, typed); i >= 0)
            return {i, typed};
        // The same character again steps on.
        if (OnlyThe(character, typed) && BeginsWith(list, shown, character))
            return {NextBeginningWith(list, character, shown), typed};
        // A space never starts a search of its own.
        if (character == QLatin1String(" "))
            return {};
    } else if (OnlyThe(character, before) && BeginsWith(list, shown, character)) {
        // The same character as the search before the pause: steps on.
        return {NextBeginningWith(list, character, shown), character};
    }
    // The character alone: the first item that begins with it.
    if (const int i = FirstBeginningWith(list, character); i >= 0)
        return {i, character};
    return {};
}

// A widget that is hidden, or going so with its window: hidden itself or
// below a widget that is (while a window hides it is hidden before its
// children hear of it).
bool OutOfSight(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

class ListSearch;

// The searches with text typed, for the pauses that end them and the clicks.
QSet<ListSearch*>& Searching()
{
    static QSet<ListSearch*> searching;
    return searching;
}

// The type-ahead of one list: the search under way, in the list closed or
// open, and the filter that takes the keys that make it. Made as the list is
// made, it is the list's first event filter and so the last to see an event
// before the list itself: the window's own filters come first.
class ListSearch : public QObject {
    Q_OBJECT
public:
    explicit ListSearch(QComboBox* list) : m_list(list)
    {
        setObjectName(QStringLiteral("ListSearch"));
        m_pause.setSingleShot(true);
        connect(&m_pause, &QTimer::timeout, this, &ListSearch::endIfPaused);
        // A choice made otherwise (a click, the wheel, the window itself)
        // ends the search unheard: the window has heard of that choice.
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_telling) {
                forget();
                m_before.clear();
            }
        });
    }

    ~ListSearch() override { Searching().remove(this); }

    static ListSearch* Of(const QComboBox* list)
    {
        return list->findChild<ListSearch*>(QString(), Qt::FindDirectChildrenOnly);
    }

    bool chosenWithKeys() const { return m_keys > 0; }

    // The list has opened: its view takes the keys now.
    void watchView()
    {
        QAbstractItemView* view = m_list->view();
        if (view == m_view)
            return;
        if (m_view)
            m_view->removeEventFilter(this);
        m_view = view;
        if (view)
            view->installEventFilter(this);
    }

    // Ends the search when the pause has come by the clock; else waits on.
    void endIfPaused()
    {
        if (m_typed.isEmpty())
            return;
        const qint64 quiet = Now() - m_lastTyped;
        if (quiet >= ListSearchPause())
            end();
        else
            m_pause.start(int(ListSearchPause() - quiet));
    }

    // Ends the search. In the closed list the window hears of the item the
    // search chose, once.
    void end()
    {
        if (!m_typed.isEmpty())
            m_before = m_typed;
        const bool choosing = m_choosing;
        forget();
        if (choosing && m_list->currentIndex() != m_itemBefore)
            tell(m_list->currentIndex());
    }

    // Ends the search, and the next one starts afresh: no letter steps on
    // from the search before.
    void startAfresh()
    {
        end();
        m_before.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool view = m_view && watched == m_view;
        if (!view && watched != m_list)
            return false;
        if (!qobject_cast<QComboBox*>(m_list)) {
            // The list is going: no window hears of it any more.
            forget();
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            return key(static_cast<QKeyEvent*>(event), view);
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!view)
                startAfresh();
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide:
            // The focus leaves, or the open list closes: the search ends.
            // A list that goes out of sight with its window (closed or
            // destroyed without a word) has no window to tell any more.
            if (OutOfSight(m_list))
                forget();
            else
                end();
            return false;
        case QEvent::Show:
            end();
            return false;
        default:
            return false;
        }
    }

private:
    QComboBox* m_list;
    QPointer<QAbstractItemView> m_view;
    QString m_typed;             // the search typed so far
    QString m_before;            // the search that ended last, ended by a pause or so
    qint64 m_lastTyped = 0;      // by the clock, when its last character came
    bool m_choosing = false;     // the closed list shows an item the window has not heard of
    int m_itemBefore = -1;       // the item shown when that began
    int m_keys = 0;              // the keyboard's choices are being told
    bool m_telling = false;      // the window is hearing of the search's choice
    bool m_passingOn = false;    // a key goes on to the open list's own handling
    QTimer m_pause;

    // The search ends without a word to the window.
    void forget()
    {
        m_pause.stop();
        m_typed.clear();
        m_choosing = false;
        Searching().remove(this);
    }

    // A key pressed in the list, closed or open (in its view). Qt asks the
    // list whether it keeps a key for itself (ShortcutOverride) before a
    // shortcut may take it, and then, unless a shortcut took it, delivers it.
    bool key(QKeyEvent* key, bool open)
    {
        if (m_passingOn || m_list->isEditable() || !m_list->isEnabled() || IsModifierKey(key->key()))
            return false;
        const bool press = key->type() == QEvent::KeyPress;
        if (press)
            endIfPaused();
        if (TypesACharacter(*key)) {
            // A space before anything else opens the closed list (the list
            // itself does that, below) and changes nothing in the open one.
            const bool opens = m_typed.isEmpty() && key->text() == QLatin1String(" ");
            if (!opens || open) {
                // Kept for the search, not for a shortcut.
                if (press && !opens)
                    type(key->text(), open);
                key->accept();
                return true;
            }
        } else {
            // A key that acts (a shortcut among them) acts on the choice
            // typed so far, and the next search starts afresh.
            startAfresh();
        }
        // The list's own handling of the key comes next, and runs here in
        // the keyboard's name.
        const QPointer<ListSearch> self(this);
        ++m_keys;
        if (!open) {
            // This filter is the list's last: the list itself is next.
            static_cast<QObject*>(m_list)->event(key);
        } else {
            // The open list's own filter (Enter takes the item highlighted)
            // comes after this one: the key goes round once more.
            m_passingOn = true;
            QCoreApplication::sendEvent(m_view, key);
            if (self)
                m_passingOn = false;
            // It went as far as it goes: not once more from here.
            if (press)
                key->accept();
        }
        if (self)
            --m_keys;
        return true;
    }

    // One more typed character: the closed list shows what the search finds,
    // the open list highlights it.
    void type(const QString& character, bool open)
    {
        const int shown = open ? m_view->currentIndex().row() : m_list->currentIndex();
        const Found found = Search(m_list, m_typed, character, shown, m_before);
        m_lastTyped = Now();
        if (found.item >= 0) {
            m_typed = found.typed;
            if (open) {
                m_view->setCurrentIndex(
                    m_list->model()->index(found.item, m_list->modelColumn(), m_list->rootModelIndex()));
            } else {
                if (!m_choosing) {
                    m_choosing = true;
                    m_itemBefore = m_list->currentIndex();
                }
                if (found.item != m_list->currentIndex()) {
                    const QSignalBlocker quiet(m_list);
                    m_list->setCurrentIndex(found.item);
                }
            }
        }
        if (!m_typed.isEmpty()) {
            Searching().insert(this);
            m_pause.start(ListSearchPause());
        }
    }

    // The window hears of the search's choice as of a click on the item, in
    // the keyboard's name.
    void tell(int chosen)
    {
        const QPointer<ListSearch> self(this);
        const QPointer<QComboBox> list(m_list);
        const QString text = m_list->itemText(chosen);
        ++m_keys;
        m_telling = true;
        emit list->currentIndexChanged(chosen);
        if (list)
            emit list->currentTextChanged(text);
        if (list)
            emit list->activated(chosen);
        if (list)
            emit list->textActivated(text);
        if (self) {
            --m_keys;
            m_telling = false;
        }
    }
};

void Attach(QComboBox* list)
{
    // Given its list once made, so that the list's own child-added check
    // finds it.
    auto* search = new ListSearch(list);
    list->installEventFilter(search);
    search->setParent(list);
}

// Runs what on every search under way (there is one at most: the focus
// list's).
void EachSearch(void (ListSearch::*what)())
{
    QList<QPointer<ListSearch>> searches;
    for (ListSearch* s : Searching())
        searches << s;
    for (const QPointer<ListSearch>& s : searches)
        if (s)
            (s->*what)();
}

} // namespace

void InstallListTypeAhead()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || app->findChild<ListTypeAhead*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new ListTypeAhead(app));
}

bool ChosenWithKeys(const QComboBox* list)
{
    const ListSearch* search = list ? ListSearch::Of(list) : nullptr;
    return search && search->chosenWithKeys();
}

int ListSearchPause()
{
    return std::max(1000, QApplication::keyboardInputInterval());
}

void SetListSearchClock(std::function<qint64()> now)
{
    SetClock() = std::move(now);
}

void EndPausedListSearches()
{
    EachSearch(&ListSearch::endIfPaused);
}

ListTypeAhead::ListTypeAhead(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ListTypeAhead"));
}

bool ListTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here; none is taken.
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::Polish:
        // A list gets its search as it is made: the first child it is given
        // (its item model) comes before any window could set a filter of
        // its own on it. A list made before the type-ahead was set up gets
        // its search as it is first shown.
        if (auto* list = qobject_cast<QComboBox*>(watched); list && !ListSearch::Of(list))
            Attach(list);
        return false;
    case QEvent::Show:
        // A list opens: its popup, a child window of the list.
        if (watched->isWidgetType()) {
            auto* popup = static_cast<QWidget*>(watched);
            if (popup->windowType() == Qt::Popup)
                if (auto* list = qobject_cast<QComboBox*>(popup->parentWidget()))
                    if (ListSearch* search = ListSearch::Of(list))
                        search->watchView();
        }
        return false;
    case QEvent::Close:
        // A window's closing comes after the choice typed so far (a window
        // destroyed without closing hears no more: its platform window's
        // close is not the window's).
        if (!watched->isWidgetType())
            return false;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click anywhere comes after the choice typed so far.
        if (!Searching().isEmpty())
            EachSearch(&ListSearch::end);
        return false;
    default:
        return false;
    }
}

} // namespace platform

#include "ListTypeAhead.moc"
