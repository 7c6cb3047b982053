// Test entry point: a QApplication under the offscreen platform, so tests can
// build windows, plus GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook2017");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
