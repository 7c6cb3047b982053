/*
 * Tests the "Whats New" dialog. itemsWhileOpen opens it modally through ShowWhatsNew. A zero-delay
 * timer, which runs once the modal loop starts, reads the window title and the items of the list
 * named List1, then closes the window so ShowWhatsNew returns. The second test builds the form
 * directly to check its list's count, background color and font.
 */
#include "core/whatsnewform.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace whats_new_test_unit {

namespace {

// Opens "Whats New" the way the Help menu does and returns the list's items
// as they were while it was open.
QStringList itemsWhileOpen()
{
    QStringList seen;
    QString title;
    // The timer is queued before ShowWhatsNew because that call returns only after the window
    // closes; if the window were not closed here, the test would wait forever.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        title = modal->windowTitle();
        if (auto* list = modal->findChild<QListWidget*>("List1"))
            for (int i = 0; i < list->count(); ++i)
                seen << list->item(i)->text();
        modal->close();
    });
    ShowWhatsNew(nullptr);
    EXPECT_EQ(title, QString("Whats New"));
    return seen;
}

} // namespace

TEST(WhatsNew, OpeningTwiceShowsTheSameElevenItems)
{
    // Comparing two openings shows the second holds the same items, not the first ones added
    // again.
    const QStringList first = itemsWhileOpen();
    const QStringList second = itemsWhileOpen();
    ASSERT_EQ(first.size(), 11);
    EXPECT_EQ(second, first);
    // The first item is the version heading indented by 20 spaces, and the last is a rule of 38
    // dashes indented by 3.
    EXPECT_EQ(first.front(), QString(20, ' ') + "V1.00");
    EXPECT_EQ(first.back(), QString(3, ' ') + QString(38, '-'));
    EXPECT_EQ(first[1], QString(" - Email Reminder - button to find players who have not put in sunday picks"));
    EXPECT_EQ(first[9], QString(" - New Picksheet addition.Smart Picksheet will reload players picks for resubmission"));
}

TEST(WhatsNew, LightGreyListInTheChosenFont)
{
    whatsnewform form;
    QListWidget* list = form.findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 11);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 10.2);
    EXPECT_EQ(form.font().family(), QString("Comic Sans MS"));
}

} // namespace whats_new_test_unit
