#pragma once
// Small window routines shared by the NFL editors.
#include "core/SeasonStore.h"

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct AppState;

// Watches an entry box: selects its whole text when it gets the focus, lets
// through only the typed characters allowed (the numeric key rule: moving,
// window and shortcut keys untouched), and hands Enter to onEnter when one is
// given (the key is then swallowed; without one Enter reaches the window's
// default button). maxLength: the numeric boxes' length limit (0 none).
class EntryBoxFilter : public QObject {
public:
    enum Keys { AnyKey, Digits, DigitsAndPoint };
    EntryBoxFilter(QLineEdit* box, Keys keys, std::function<void(QLineEdit*)> onEnter = {}, int maxLength = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
    Keys m_keys;
    std::function<void(QLineEdit*)> m_onEnter;
    int m_maxLength;
};

// The week a week list opens on: CurrentWeek, brought into 1..21.
int ShownWeekOf(int currentWeek);

// Fills a week list with the weeks 1..21 and selects the week given.
void FillWeekList(QComboBox* weekList, int week);

// The bottom row of a window with a week list: the caption "Week" over the
// list at the left, the buttons (none of them a default button) at the right.
QHBoxLayout* WeekListAndButtons(QWidget* parent, QComboBox* weekList, std::initializer_list<QPushButton*> buttons);

// The controls of game slot k in the score and spread windows: the visiting
// team's name, its box, the home team's box and the home team's name
// ("lblAway(k)", "txtAway(k)", "txtHome(k)", "lblHome(k)"), placed in columns
// 0 to 3 of the grid's row given.
struct GameRowControls {
    QLabel* lblAway;
    QLineEdit* txtAway;
    QLineEdit* txtHome;
    QLabel* lblHome;
};
GameRowControls AddGameRow(QWidget* parent, QGridLayout* grid, int k, int row);

// Writes the season and says so when the file could not be written; the
// season in memory stays as edited. Returns whether the file was written.
bool SaveSeasonAndReport(AppState& state, QWidget* parent);

// Shows a dialog modal and waits until it is closed. Unlike exec(), hiding the
// dialog meanwhile does not end the wait.
int RunModal(QDialog& dialog);
