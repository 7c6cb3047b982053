// The type-ahead every drop-down list has: a list made here, by no window of
// the program, takes a typed name whole, closed and open.
#include "platform/ListTypeAhead.h"
#include "support/Typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace list_type_ahead_test_unit {

namespace {

const QStringList kTeams = {" ",         "Arizona",     "Baltimore",   "Green Bay", "Kansas City", "NY Giants",
                            "NY Jets",   "New England", "New Orleans", "Tampa Bay", "Washington"};

// A window of two lists, the first active with the focus.
class ListTypeAhead : public ::testing::Test {
protected:
    QWidget window;
    QComboBox* list = new QComboBox(&window);
    QComboBox* other = new QComboBox(&window);

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        list->addItems(kTeams);
        list->setCurrentIndex(list->findText("Baltimore"));
        other->addItems(kTeams);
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
    }

    // Where the keyboard's keys go: the open list's view, else the focus.
    static QWidget* KeyTarget()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }
};

TEST_F(ListTypeAhead, IsOnTheApplicationOnce)
{
    EXPECT_EQ(qApp->findChildren<platform::ListTypeAhead*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(ListTypeAhead, AClosedListTakesANameWholeAndASpaceAloneOpensIt)
{
    // The window hears of the choice as of a click on the item.
    QStringList told;
    QObject::connect(list, &QComboBox::textActivated, [&](const QString& t) { told << t; });
    int toldIndex = -1;
    QObject::connect(list, &QComboBox::activated, [&](int i) { toldIndex = i; });
    TypeText(KeyTarget(), "Green Bay");
    EXPECT_EQ(list->currentText(), "Green Bay");
    EXPECT_EQ(told, QStringList{"Green Bay"});   // once: the rest of the name keeps the item
    EXPECT_EQ(toldIndex, list->findText("Green Bay"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The other list starts afresh, and a space before anything opens it.
    other->setFocus();
    QApplication::processEvents();
    TypeText(KeyTarget(), "New O");
    EXPECT_EQ(other->currentText(), "New Orleans");
    list->setFocus();
    QApplication::processEvents();
    TypeText(KeyTarget(), " ");
    EXPECT_TRUE(list->view()->isVisible());
}

// With the list open, the typed name moves the highlight whatever the pauses
// between its keys, a letter that fits no longer name starts the search over,
// and Enter takes the item highlighted.
TEST_F(ListTypeAhead, AnOpenListHighlightsTheNameTypedAndEnterTakesIt)
{
    const auto highlighted = [this] { return list->view()->currentIndex().data().toString(); };
    TypeText(KeyTarget(), " ");
    ASSERT_TRUE(list->view()->isVisible());
    TypeText(KeyTarget(), " ");   // a second space, before any letter, changes nothing
    EXPECT_EQ(highlighted(), "Baltimore");
    TypeText(KeyTarget(), "NY Jets");
    EXPECT_EQ(highlighted(), "NY Jets");
    TypeText(KeyTarget(), "Kansas");
    QThread::msleep(QApplication::keyboardInputInterval() + 100);   // a pause within the name
    TypeText(KeyTarget(), " City");
    EXPECT_EQ(highlighted(), "Kansas City");
    EXPECT_EQ(list->currentText(), "Baltimore");
    TypeText(KeyTarget(), "\r");
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentText(), "Kansas City");
    // Closed otherwise (a click on an item or outside), the list searches
    // afresh.
    TypeText(KeyTarget(), " Green B");
    ASSERT_TRUE(list->view()->isVisible());
    list->hidePopup();
    TypeText(KeyTarget(), "a");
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
    TypeText(KeyTarget(), "Green Bay Packers");
    EXPECT_EQ(list->lineEdit()->text(), "Green Bay Packers");
}

// A list that is turned off takes no key.
TEST_F(ListTypeAhead, ADisabledListTakesNoKey)
{
    list->setEnabled(false);
    TypeText(list, "Green Bay");
    EXPECT_EQ(list->currentText(), "Baltimore");
}

} // namespace

} // namespace list_type_ahead_test_unit
