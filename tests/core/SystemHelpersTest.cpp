/*
 * Tests the version text and the dial-up status calls. It also tests two window helpers: one
 * centers a widget on the primary screen and one selects a line box's whole text. Each window test
 * also calls its helper with nullptr, which must return without crashing.
 */
#include "core/SystemHelpers.h"
#include "core/WindowHelpers.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace system_helpers_test_unit {

TEST(SystemHelpers, VersionTextHasTwoDigitMinor)
{
    // The minor number is padded to at least two digits but never cut, so 1 gives "01" while 123
    // stays "123".
    EXPECT_EQ(FormatProgramVersion(2, 10), "2.10");
    EXPECT_EQ(FormatProgramVersion(2, 1), "2.01");
    EXPECT_EQ(FormatProgramVersion(17, 3), "17.03");
    EXPECT_EQ(FormatProgramVersion(17, 123), "17.123");
}

TEST(SystemHelpers, NoDialUpConnection)
{
    // Set to 0 first, so the check below shows IsDialUpConnected wrote a nonzero code when no
    // connection exists, and the last check shows HangUpDialUp sets it back to 0.
    DialUpResultCode = 0;
    EXPECT_FALSE(IsDialUpConnected());
    EXPECT_NE(DialUpResultCode, 0);
    HangUpDialUp();
    EXPECT_EQ(DialUpResultCode, 0);
}

TEST(WindowHelpers, CenterFormCentresOnTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QWidget w;
    w.resize(300, 200);
    w.move(0, 0);
    CenterForm(&w);
    const QRect area = screen->geometry();
    const QRect frame = w.frameGeometry();
    // One pixel is allowed because an odd leftover width or height cannot split evenly between the
    // two sides.
    EXPECT_NEAR(frame.left() - area.left(), area.right() - frame.right(), 1);
    EXPECT_NEAR(frame.top() - area.top(), area.bottom() - frame.bottom(), 1);
    CenterForm(nullptr);
}

TEST(WindowHelpers, SelectAllTextSelectsTheWholeText)
{
    QLineEdit box;
    box.setText("Sam Slick");
    box.setCursorPosition(3);
    SelectAllText(&box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), "Sam Slick");
    SelectAllText(nullptr);
}

} // namespace system_helpers_test_unit
