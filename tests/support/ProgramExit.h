#pragma once
// The program's exit, timed in a process of its own. A test runs its own test
// program again with only itself (a GoogleTest filter) and QB_EXIT_CHILD set:
// the child (IsExitChild()) sets its case up and then quits as the program
// does (QuitAsTheProgramDoes()): every window is closed, the event loop ends
// (windows closed for good are deleted then), and the test returns, so the
// process ends as after the program's main returns. The parent times the exit
// from the child's word that it quits to the end of the process
// (TimeProgramExit()).
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

inline bool IsExitChild() { return !qEnvironmentVariableIsEmpty("QB_EXIT_CHILD"); }

// Child: runs the event loop, with start called at its beginning, until
// readyToQuit holds (at once when not given); then says "quitting" and quits
// as the main window does at the program's end. Returns when the loop ended.
inline void QuitAsTheProgramDoes(const std::function<void()>& start = {},
                                 const std::function<bool()>& readyToQuit = {})
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (readyToQuit && !readyToQuit())
            return;
        poll.stop();
        std::printf("\nquitting\n");
        std::fflush(stdout);
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, [&] {
        poll.start();
        if (start)
            start();
    });
    QCoreApplication::exec();
}

struct ExitTiming {
    bool quitting = false;   // the child said it quits
    bool ended = false;      // and then ended, within the time allowed
    qint64 ms = -1;          // from its word to its end
    QString output;          // all it wrote
};

// Parent: runs the current test again as the exit child, with the given
// variables in its environment, and times its exit.
inline ExitTiming TimeProgramExit(const QMap<QString, QString>& variables = {}, int allowedMs = 60000)
{
    ExitTiming t;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QB_EXIT_CHILD"), QStringLiteral("1"));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        env.insert(it.key(), it.value());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
    QByteArray out;
    QElapsedTimer clock;
    QElapsedTimer allowed;
    allowed.start();
    if (child.waitForStarted(30000)) {
        while (child.state() == QProcess::Running && allowed.elapsed() < allowedMs) {
            child.waitForReadyRead(5);
            out += child.readAll();
            if (!t.quitting && out.contains("\nquitting\n")) {
                t.quitting = true;
                clock.start();
            }
        }
        if (child.state() == QProcess::Running) {
            child.kill();
            child.waitForFinished(5000);
        } else if (t.quitting) {
            t.ended = true;
            t.ms = clock.elapsed();
        }
    }
    out += child.readAll();
    t.output = QString::fromLocal8Bit(out);
    return t;
}
