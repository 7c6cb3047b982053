// Test entry point: a QApplication under the offscreen platform, so tests can
// build windows, plus GoogleTest.
#include "platform/ListTypeAhead.h"
#include "support/TypingClock.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook2017");
    // As the program does: every drop-down list takes a name typed whole.
    platform::InstallListTypeAhead();
    typing_clock::Use();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
