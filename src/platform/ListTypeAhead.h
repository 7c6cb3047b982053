#pragma once
// Choosing an item of a drop-down list by typing its text, spaces included,
// for every drop-down list of the program in one place.
//
// Each typed character extends the text typed so far, and the first item
// whose text begins with it (case ignored) is chosen. A character that fits
// no item starts the search over from itself (or, fitting nothing alone
// either, changes nothing). A space typed before anything else opens the
// list, as in any drop-down list. The search starts afresh when the list gets
// or loses the focus, is clicked, or gets a key that acts (an arrow, Home,
// End, a page key, Escape, Tab, Enter, or any other key that types nothing).
// A modifier key pressed alone (Shift, Ctrl, Alt, AltGr, Caps Lock, Meta) and
// key releases leave it as it is: "Green Bay" typed with Shift for its
// capitals is one search.
//
// With the list open, the same typing moves the highlight of the open list
// (Enter then takes the highlighted item); a space before anything else
// changes nothing there.
//
// One filter on the application serves every list that cannot be typed into
// (a QComboBox that is not editable), wherever and whenever it is made: it is
// installed when the QApplication is constructed, once, by every program that
// links this library. An editable list keeps the typing of its entry box. The
// text typed so far is kept on each list itself and goes with it.
#include <QObject>

namespace platform {

class ListTypeAhead : public QObject {
    Q_OBJECT
public:
    explicit ListTypeAhead(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform

// Defined with the filter; the platform library's link options name it, so
// that every program linking the library keeps the filter and installs it,
// though nothing calls it.
extern "C" const int quillbrook_list_type_ahead_anchor;
