// The type-ahead every drop-down list has: a list made here, by no window of
// the program, takes a typed name whole, closed and open; a pause starts a
// new search; a search in a closed list is one choice, heard once; and a
// window's own handling of the keys comes first.
#include "platform/ListTypeAhead.h"
#include "support/Mouse.h"
#include "support/Typing.h"
#include "support/TypingClock.h"
#include "support/WaitFor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace list_type_ahead_test_unit {

namespace {

const QStringList kTeams = {" ",           "Arizona",     "Atlanta",   "Baltimore", "Carolina",   "Dallas",
                            "Denver",      "Detroit",     "Green Bay", "Kansas City", "NY Giants", "NY Jets",
                            "New England", "New Orleans", "Tampa Bay", "Washington"};

QStringList Weeks()
{
    QStringList weeks;
    for (int w = 1; w <= 21; ++w)
        weeks << QString::number(w);
    return weeks;
}

// What a window hears of a list: each change of its item and each choice,
// and whether the keyboard made it.
struct Heard {
    QStringList changes;       // currentIndexChanged, by the item's text
    QStringList choices;       // activated, by the item's text
    QStringList texts;         // textActivated
    QList<bool> withKeys;      // ChosenWithKeys at each change
};

// A window of two lists and a button that takes no focus, the first list
// active with the focus.
class ListTypeAhead : public ::testing::Test {
public:
    Heard heard;   // outlives the window, whose lists may speak as they go
    QWidget window;
    QComboBox* list = new QComboBox(&window);
    QComboBox* other = new QComboBox(&window);
    QPushButton* button = new QPushButton(QStringLiteral("&OK"), &window);

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        layout->addWidget(button);
        button->setFocusPolicy(Qt::NoFocus);
        fill(kTeams, QStringLiteral("Baltimore"));
        other->addItems(kTeams);
        QObject::connect(list, &QComboBox::currentIndexChanged, [this](int i) {
            heard.changes << list->itemText(i);
            heard.withKeys << platform::ChosenWithKeys(list);
        });
        QObject::connect(list, &QComboBox::activated, [this](int i) { heard.choices << list->itemText(i); });
        QObject::connect(list, &QComboBox::textActivated, [this](const QString& t) { heard.texts << t; });
        QObject::connect(button, &QPushButton::clicked, [this] { heard.changes << QStringLiteral("(OK)"); });
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        list->setFocus();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        list->hidePopup();
        QApplication::processEvents();
        QApplication::setKeyboardInputInterval(-1);
    }

    // The list's items and the one shown, nothing heard of it yet.
    void fill(const QStringList& items, const QString& shown)
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(list->findText(shown));
    }

    QString highlighted() const { return list->view()->currentIndex().data().toString(); }
};

// Types the parts of typed split at "|" with a pause between them, each key
// at a person's pace.
void TypeWithPauses(const QString& typed)
{
    const QStringList parts = typed.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            TypingPause();
        TypeIntoFocus(parts[i], TypingPace);
    }
}

TEST_F(ListTypeAhead, IsOnTheApplicationOnce)
{
    platform::InstallListTypeAhead();
    EXPECT_EQ(qApp->findChildren<platform::ListTypeAhead*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// ---------------------------------------------------------------------------
// What a typed sequence finds, closed and open. "|" is a pause; the other
// keys come at a person's pace.

struct Sequence {
    const char* name;
    bool weeks;          // the week list "1" .. "21", else the team list
    const char* shown;   // the item shown before the typing
    const char* typed;
    const char* found;
    bool opensClosed = false;   // closed, the last key (a space after a pause) opens the list
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class TypedSequence : public ListTypeAhead, public ::testing::WithParamInterface<Sequence> {};

TEST_P(TypedSequence, FindsItsItemInTheClosedList)
{
    const Sequence& s = GetParam();
    fill(s.weeks ? Weeks() : kTeams, QString::fromUtf8(s.shown));
    TypeWithPauses(QString::fromUtf8(s.typed));
    EXPECT_EQ(list->currentText(), QString::fromUtf8(s.found));
    EXPECT_EQ(QApplication::activePopupWidget() != nullptr, s.opensClosed);
}

TEST_P(TypedSequence, FindsItsItemInTheOpenList)
{
    const Sequence& s = GetParam();
    fill(s.weeks ? Weeks() : kTeams, QString::fromUtf8(s.shown));
    TypeIntoFocus(QStringLiteral(" "));
    ASSERT_TRUE(list->view()->isVisible());
    TypeWithPauses(QString::fromUtf8(s.typed));
    ASSERT_TRUE(list->view()->isVisible());   // typing, a space included, keeps it open
    EXPECT_EQ(highlighted(), QString::fromUtf8(s.found));
    EXPECT_EQ(list->currentText(), QString::fromUtf8(s.shown));
    TypeIntoFocus(QStringLiteral("\r"));
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentText(), QString::fromUtf8(s.found));
}

INSTANTIATE_TEST_SUITE_P(
    Searches, TypedSequence,
    ::testing::Values(Sequence{"WeekTwoPauseOneIsWeekOne", true, "5", "2|1", "1"},
                      Sequence{"WeekOneFiveIsFifteen", true, "5", "15", "15"},
                      Sequence{"WeekOnePauseSevenIsSeven", true, "5", "1|7", "7"},
                      Sequence{"WeekTwelveFromWeekTwo", true, "2", "12", "12"},
                      Sequence{"WeekOneOneIsEleven", true, "5", "11", "11"},
                      Sequence{"WeekTwelvePauseOneIsWeekOne", true, "5", "12|1", "1"},
                      Sequence{"OneD", false, "Baltimore", "d", "Dallas"},
                      Sequence{"DTwiceStepsOn", false, "Baltimore", "dd", "Denver"},
                      Sequence{"DThreeTimesStepsOn", false, "Baltimore", "ddd", "Detroit"},
                      Sequence{"DThreeTimesWithPausesStepsOn", false, "Baltimore", "d|d|d", "Detroit"},
                      Sequence{"KPauseAIsArizona", false, "Baltimore", "K|a", "Arizona"},
                      Sequence{"ALetterAfreshFindsTheFirstItem", false, "Denver", "d", "Dallas"},
                      Sequence{"ATwoWordName", false, "Baltimore", "Green Bay", "Green Bay"},
                      Sequence{"InCapitals", false, "Baltimore", "KANSAS CITY", "Kansas City"},
                      Sequence{"OneNameAfterAnother", false, "Baltimore", "NY JetsNY Giants", "NY Giants"},
                      Sequence{"ALetterThatFitsNoLongerNameStartsOver", false, "Baltimore", "DallasB", "Baltimore"},
                      Sequence{"ASpaceThatFitsNothingChangesNothing", false, "Baltimore", "Dallas ", "Dallas"},
                      Sequence{"APauseThenASpaceOpensTheClosedList", false, "Baltimore", "Green Bay| ", "Green Bay",
                               true}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// The pause is about a second, or the desktop's keyboard-input interval when
// that is longer: a name typed with gaps shorter than that is one search.
TEST_F(ListTypeAhead, ThePauseIsASecondOrTheDesktopsLongerInterval)
{
    EXPECT_GE(platform::ListSearchPause(), 1000);
    EXPECT_LE(platform::ListSearchPause(), 1500);
    QApplication::setKeyboardInputInterval(3000);
    EXPECT_EQ(platform::ListSearchPause(), 3000);
    fill(Weeks(), QStringLiteral("5"));
    TypeIntoFocus(QStringLiteral("15"), [] { typing_clock::Now() += 2500; });
    EXPECT_EQ(list->currentText(), "15");
}

// Shift for a capital and Caps Lock within a name keep the search.
TEST_F(ListTypeAhead, ModifierKeysAloneKeepTheSearch)
{
    TypeIntoFocus(QStringLiteral("Kansas"), TypingPace);
    PressKey(KeyboardFocus(), Qt::Key_CapsLock);
    TypingPace();
    for (const QChar c : QStringLiteral(" CITY")) {
        PressKey(KeyboardFocus(), KeyFor(c).key, Qt::NoModifier, c);
        TypingPace();
    }
    EXPECT_EQ(list->currentText(), "Kansas City");
}

// ---------------------------------------------------------------------------
// A search in the closed list is one choice: the list shows what it finds as
// it goes, and the window hears of it once, as of a click, in the keyboard's
// name, when the search ends.

struct Ending {
    const char* name;
    std::function<void(ListTypeAhead&)> end;
    QStringList heard;   // the changes heard, in order
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class SearchEnding : public ListTypeAhead, public ::testing::WithParamInterface<Ending> {};

TEST_P(SearchEnding, TellsTheWindowOnceOfTheNameTyped)
{
    TypeIntoFocus(QStringLiteral("Denver"), TypingPace);
    EXPECT_EQ(list->currentText(), "Denver");
    EXPECT_TRUE(heard.changes.isEmpty()) << heard.changes.join(',').toStdString();
    EXPECT_TRUE(heard.choices.isEmpty());
    GetParam().end(*this);
    EXPECT_EQ(heard.changes, GetParam().heard);
    ASSERT_FALSE(heard.withKeys.isEmpty());
    EXPECT_TRUE(heard.withKeys.first());
    EXPECT_EQ(heard.choices.value(0), "Denver");
    EXPECT_EQ(heard.texts.value(0), "Denver");
    // Once: nothing more comes of it.
    heard = {};
    TypingPause();
    EXPECT_TRUE(heard.changes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SearchEnding,
    ::testing::Values(Ending{"APause", [](ListTypeAhead&) { TypingPause(); }, {"Denver"}},
                      Ending{"Enter", [](ListTypeAhead&) { TypeIntoFocus(QStringLiteral("\r")); }, {"Denver"}},
                      Ending{"Tab", [](ListTypeAhead&) { TypeIntoFocus(QStringLiteral("\t")); }, {"Denver"}},
                      // An arrow steps on from the name typed.
                      Ending{"AnArrow", [](ListTypeAhead&) { PressKey(KeyboardFocus(), Qt::Key_Down); },
                             {"Denver", "Detroit"}},
                      Ending{"AClickOnTheList", [](ListTypeAhead& t) { ClickAt(t.list); }, {"Denver"}},
                      Ending{"AClickOnAButtonThatTakesNoFocus",
                             [](ListTypeAhead& t) { ClickAt(t.button); }, {"Denver", "(OK)"}},
                      Ending{"TheFocusLeaving",
                             [](ListTypeAhead& t) {
                                 t.other->setFocus();
                                 QApplication::processEvents();
                             },
                             {"Denver"}},
                      // Alt and the button's letter (the button shows itself
                      // pressed for a moment before it acts).
                      Ending{"AShortcut",
                             [](ListTypeAhead& t) {
                                 PressKey(KeyboardFocus(), Qt::Key_O, Qt::AltModifier, QStringLiteral("o"));
                                 EXPECT_TRUE(WaitFor([&] { return t.heard.changes.contains("(OK)"); }));
                             },
                             {"Denver", "(OK)"}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A search that ends on the item it began on changes nothing the window
// must hear of; one the window overtakes with a choice of its own is
// dropped.
TEST_F(ListTypeAhead, ASearchBackWhereItBeganOrOvertakenIsNotHeard)
{
    TypeIntoFocus(QStringLiteral("Baltimore"), TypingPace);
    TypingPause();
    EXPECT_TRUE(heard.changes.isEmpty());
    TypeIntoFocus(QStringLiteral("Den"), TypingPace);
    list->setCurrentIndex(list->findText("Arizona"));
    TypingPause();
    EXPECT_EQ(heard.changes, QStringList{"Arizona"});
    EXPECT_EQ(heard.withKeys, QList<bool>{false});
    EXPECT_EQ(list->currentText(), "Arizona");
}

// A window that notes its closing.
class NotedWindow : public QWidget {
public:
    QStringList* log = nullptr;
    void closeEvent(QCloseEvent* e) override
    {
        *log << QStringLiteral("(closing)");
        QWidget::closeEvent(e);
    }
};

// A window closed while a search is under way hears of its choice before its
// closing; one destroyed without a word hears of nothing, its lists going
// with it, and neither does a window whose list is destroyed.
TEST(ListTypeAheadWindows, AWindowClosingHearsFirstAndAWindowOrListGoneHearsNothing)
{
    enum class End { Closed, WindowGone, ListGone };
    for (const End how : {End::Closed, End::WindowGone, End::ListGone}) {
        const bool closed = how == End::Closed;
        QStringList log;
        auto* w = new NotedWindow;
        w->log = &log;
        auto* list = new QComboBox(w);
        list->addItems(kTeams);
        QObject::connect(list, &QComboBox::currentIndexChanged, w, [&log, list](int i) { log << list->itemText(i); });
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(FocusForTyping(list));
        TypeIntoFocus(QStringLiteral("Den"), TypingPace);
        if (closed) {
            w->close();
            EXPECT_EQ(log, (QStringList{"Denver", "(closing)"}));
        }
        if (how == End::ListGone)
            delete list;
        delete w;
        TypingPause();
        if (!closed)
            EXPECT_TRUE(log.isEmpty()) << log.join(',').toStdString();
    }
}

// ---------------------------------------------------------------------------
// The window's own handling comes first, and it can tell the keyboard's
// choices from the mouse's.

class KeysSeen : public QObject {
public:
    QComboBox* list = nullptr;
    QStringList seen;   // each key's text, with the item shown when it came
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->text().isEmpty())
            return false;
        seen << key->text() + QLatin1Char(':') + list->currentText();
        return key->text() == QLatin1String("x");   // the window takes "x" for itself
    }
};

TEST_F(ListTypeAhead, AWindowsOwnFilterOnTheListSeesEachKeyFirst)
{
    KeysSeen filter;
    filter.list = list;
    list->installEventFilter(&filter);
    TypeIntoFocus(QStringLiteral("Gxr"), TypingPace);
    EXPECT_EQ(filter.seen, (QStringList{"G:Baltimore", "x:Green Bay", "r:Green Bay"}));
    EXPECT_EQ(list->currentText(), "Green Bay");
    list->removeEventFilter(&filter);
}

TEST_F(ListTypeAhead, KeysAndClicksAreToldApart)
{
    // An arrow in the closed list.
    PressKey(KeyboardFocus(), Qt::Key_Down);
    EXPECT_EQ(heard.changes, QStringList{"Carolina"});
    EXPECT_EQ(heard.withKeys, QList<bool>{true});
    // Enter in the open list.
    heard = {};
    TypeIntoFocus(QStringLiteral(" Den\r"), TypingPace);
    EXPECT_EQ(heard.changes, QStringList{"Denver"});
    EXPECT_EQ(heard.withKeys, QList<bool>{true});
    // A click on an item of the open list.
    heard = {};
    TypeIntoFocus(QStringLiteral(" "));
    ASSERT_TRUE(list->view()->isVisible());
    ASSERT_TRUE(ClickItemOf(list, "Tampa Bay"));
    EXPECT_EQ(list->currentText(), "Tampa Bay");
    EXPECT_EQ(heard.changes, QStringList{"Tampa Bay"});
    EXPECT_EQ(heard.withKeys, QList<bool>{false});
    EXPECT_FALSE(platform::ChosenWithKeys(list));
}

// With the list open, a space before anything else changes nothing, and
// the list closed otherwise (a click outside) searches afresh.
TEST_F(ListTypeAhead, TheOpenListKeepsTheItemShownUntilEnter)
{
    TypeIntoFocus(QStringLiteral("  "));
    ASSERT_TRUE(list->view()->isVisible());
    EXPECT_EQ(highlighted(), "Baltimore");
    TypeIntoFocus(QStringLiteral("Green B"), TypingPace);
    EXPECT_EQ(highlighted(), "Green Bay");
    EXPECT_TRUE(heard.changes.isEmpty());
    list->hidePopup();
    TypeIntoFocus(QStringLiteral("a"));
    EXPECT_EQ(list->currentText(), "Arizona");
}

// A list with an entry box keeps the box's own typing.
TEST_F(ListTypeAhead, AnEditableListIsTypedInto)
{
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->lineEdit()->clear();
    list->setFocus();
    QApplication::processEvents();
    TypeIntoFocus(QStringLiteral("Green Bay Packers"));
    EXPECT_EQ(list->lineEdit()->text(), "Green Bay Packers");
}

// A list that is turned off takes no key.
TEST_F(ListTypeAhead, ADisabledListTakesNoKey)
{
    list->setEnabled(false);
    TypeText(list, "Green Bay");
    TypingPause();
    EXPECT_EQ(list->currentText(), "Baltimore");
    EXPECT_TRUE(heard.changes.isEmpty());
}

} // namespace

} // namespace list_type_ahead_test_unit
