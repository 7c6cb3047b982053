#pragma once
// Choosing an item of a drop-down list by typing its text, spaces included,
// for every drop-down list of the program in one place.
//
// A search is the text typed into a list since the last pause. Each typed
// character extends it, and the first item whose text begins with the search
// (case ignored) is shown. The same character typed again, in one search or
// after a pause, steps on to the next item that begins with it ("d", "d",
// "d": Dallas, Denver, Detroit), unless a longer item begins with the doubled
// text ("1", "1": week 11). A character that fits no item starts the search
// over from itself; fitting nothing alone either, it changes nothing. A space
// typed before anything else opens the list, as in any drop-down list.
//
// A search ends at a pause between typed characters (ListSearchPause), at a
// key that acts (an arrow, Home, End, a page key, Escape, Tab, Enter, a key
// held with Ctrl or Alt, or any other key that types nothing), when the list
// loses or gets the focus, at a click anywhere and when a window closes. A
// modifier key pressed alone (Shift, Ctrl, Alt, AltGr, Caps Lock, Meta) and
// key releases leave it as it is: "Green Bay" typed with Shift for its
// capitals is one search.
//
// A search in a closed list is one choice. The list shows what the typing
// found as it goes, and its window hears of the choice once, when the search
// ends, as of a click on the item (currentIndexChanged, currentTextChanged,
// activated, textActivated), and only when the item differs from the one the
// search began on. A window that checks each choice checks the name typed,
// not each letter of it. A choice the window makes itself in the meantime
// ends the search unheard, and so does the list's going out of sight with
// its window (hidden or destroyed with no closing).
//
// In an open list the same typing moves the highlight; Enter then takes the
// highlighted item as the list itself does.
//
// The type-ahead handles a key after the list's window has: a window's own
// event filter on the list sees the key first and may take it. A choice the
// keyboard makes (a key the closed list handles, the end of a typed search,
// a key that chooses in the open list) is told the window while
// ChosenWithKeys is true for the list, so that a window treating keys and
// clicks apart tells them apart for typed choices too.
//
// InstallListTypeAhead sets it up, once, right after the QApplication is
// made; every drop-down list made from then on has it. A list that can be
// typed into (an editable QComboBox) keeps the typing of its entry box.
#include <QObject>

#include <functional>

class QComboBox;

namespace platform {

// Sets up the type-ahead of every drop-down list made from now on. Called
// where the program and the tests make their QApplication; calling it again
// changes nothing.
void InstallListTypeAhead();

// True while the list's window hears of a choice the keyboard made in it.
bool ChosenWithKeys(const QComboBox* list);

// The pause between typed characters that ends a search: about a second, or
// the desktop's keyboard-input interval when that is set longer.
int ListSearchPause();

// The clock pauses are measured by, in milliseconds: the system's steady
// clock, or the one a test sets (an empty function sets the system's back).
// A test that moves its clock on calls EndPausedListSearches, as the
// type-ahead's timer would.
void SetListSearchClock(std::function<qint64()> now);
void EndPausedListSearches();

// The filter on the application that gives each drop-down list its
// type-ahead as the list is made. It takes no event itself.
class ListTypeAhead : public QObject {
    Q_OBJECT
public:
    explicit ListTypeAhead(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
