#pragma once
// The current test run again as a process of its own: this test program with
// only the current test (a GoogleTest filter) and the given variables in its
// environment, by which the test knows that it is the child and what to do.
// A real process started afresh, not a fork of the test program (which runs
// threads of its own): the child is ended as a program is killed (SIGKILL),
// and once its parent is gone its input ends, which a child that waits can
// take for its end.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include <gtest/gtest.h>

struct TestChild {
    QProcess process;
    QByteArray output;   // all it wrote so far, both channels

    // beforeStart runs in the child between its fork and the start of the
    // test program (only calls that are safe there: setuid(), ...).
    explicit TestChild(const QMap<QString, QString>& variables, const std::function<void()>& beforeStart = {})
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Started in a folder that exists: the test program's current folder
        // may be a test's temporary folder, gone by now.
        process.setWorkingDirectory(QCoreApplication::applicationDirPath());
        if (beforeStart)
            process.setChildProcessModifier(beforeStart);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=%1.%2")
                           .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
    }
    ~TestChild() { kill(); }
    TestChild(const TestChild&) = delete;
    TestChild& operator=(const TestChild&) = delete;

    // Waits (a bound for a child that hangs, far above any start on a loaded
    // machine) until its output holds text; false when it ended or hung first.
    bool waitFor(const QByteArray& text, int ms = 120000)
    {
        QDeadlineTimer deadline(ms);
        while (!output.contains(text) && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process.waitForReadyRead(20);
            output += process.readAll();
        }
        output += process.readAll();
        return output.contains(text);
    }
    // The rest of its first whole line of output that begins with prefix,
    // once there; empty when it ended or hung first.
    QByteArray waitForLine(const QByteArray& prefix, int ms = 120000)
    {
        QDeadlineTimer deadline(ms);
        for (;;) {
            qsizetype from = -1;
            if (output.startsWith(prefix))
                from = prefix.size();
            else if (const qsizetype at = output.indexOf('\n' + prefix); at >= 0)
                from = at + 1 + prefix.size();
            if (from >= 0) {
                const qsizetype end = output.indexOf('\n', from);
                if (end >= 0)
                    return output.mid(from, end - from);
            }
            if (process.state() == QProcess::NotRunning || deadline.hasExpired())
                return {};
            process.waitForReadyRead(20);
            output += process.readAll();
        }
    }
    // Waits for its end; false when it hung.
    bool waitForEnd(int ms = 120000)
    {
        const bool ended = process.waitForFinished(ms);
        output += process.readAll();
        return ended;
    }
    // Killed as a program is killed: nothing of its own runs any more.
    void kill()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(30000);
        output += process.readAll();
    }
    std::string shown() const { return output.toStdString(); }
};
