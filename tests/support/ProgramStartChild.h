#pragma once
// A start of the program in a process of its own: the program's own run
// (RunProgram, as main() calls it) on a program folder, in the current test
// run again with only the current test (TestChild) and QB_START_CHILD set.
// A test that starts one begins with
//     if (IsStartChild())
//         RunStartChild();
// The child's boxes are answered ahead and it makes no on-line check. It says
// "running" once its main window is up; with the mode "quit" it then closes
// as the user closes it, with "stay" it runs until killed. At its end it
// lists the boxes it showed ("box: <title> / <text>") and ends with the run's
// exit code ("exit <code>").
//
// Also, as a test asks:
//  - noLocks: the system keeps no locks (every lock call fails), as on a
//    file system that keeps none;
//  - holdLookIn: the start-up's clean-up stops as it begins to look in that
//    folder, says "looking: <folder>" and goes on once the test lets it
//    (goOn()).
#include "app/ProgramStart.h"
#include "core/PlayerStore.h"
#include "core/WorkFiles.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "support/FileBytes.h"
#include "support/TestChild.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

inline bool IsStartChild() { return !qEnvironmentVariableIsEmpty("QB_START_CHILD"); }

// One line for a box's text.
inline QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("|")); }

namespace start_child_detail {

inline void Say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Waits for a line on the input; its end (the test gone) goes on too.
inline void WaitForLine()
{
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(0, &c, 1);
        if (n == 0 || (n < 0 && errno != EINTR) || (n == 1 && c == '\n'))
            return;
    }
}

} // namespace start_child_detail

[[noreturn]] inline void RunStartChild()
{
    using start_child_detail::Say;
    const bool quit = qEnvironmentVariable("QB_START_CHILD") == QLatin1String("quit");
    platform::SetProgramFolder(qEnvironmentVariable("QB_START_FOLDER"));
    platform::SetUserSettingsFile(qEnvironmentVariable("QB_START_USER"));
    platform::ScriptDialogs(true);
    platform::ForceInternetConnected(0);
    if (!qEnvironmentVariableIsEmpty("QB_START_NO_LOCKS"))
        platform::FailFileLocksForTests(ENOLCK);
    if (const QString hold = qEnvironmentVariable("QB_START_HOLD_LOOK"); !hold.isEmpty()) {
        const QString held = QFileInfo(hold).canonicalFilePath();
        SetCleanUpLookHookForTests([held](const QString& folder) {
            if (QFileInfo(folder).canonicalFilePath() != held)
                return;
            Say(QStringLiteral("looking: ") + held);
            start_child_detail::WaitForLine();
        });
    }
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmMain") && w->isVisible()) {
                poll.stop();
                Say(QStringLiteral("running"));
                if (quit) {
                    QApplication::closeAllWindows();
                    QCoreApplication::quit();
                }
                return;
            }
        }
    });
    poll.start();
    const int code = RunProgram();
    for (const platform::ShownDialog& d : platform::ShownDialogs())
        Say(QStringLiteral("box: ") + d.title + QStringLiteral(" / ") + OneLine(d.prompt));
    Say(QStringLiteral("exit %1").arg(code));
    _exit(code);
}

struct StartOptions {
    bool noLocks = false;
    QString holdLookIn{};
};

// A start of the program as a process of its own.
struct Start : TestChild {
    Start(const QString& mode, const QString& folder, const QString& userSettings, const StartOptions& options = {})
        : TestChild(variables(mode, folder, userSettings, options))
    {
    }
    // Lets a clean-up held by holdLookIn go on.
    void goOn()
    {
        process.write("\n");
        process.waitForBytesWritten(30000);
    }
    // It ran: its main window came up, it showed no box and ended with 0.
    bool ranAndEnded()
    {
        return waitForEnd() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
               output.contains("running\n") && !output.contains("box: ");
    }

private:
    static QMap<QString, QString> variables(const QString& mode, const QString& folder, const QString& userSettings,
                                            const StartOptions& options)
    {
        QMap<QString, QString> v{{QStringLiteral("QB_START_CHILD"), mode},
                                 {QStringLiteral("QB_START_FOLDER"), folder},
                                 {QStringLiteral("QB_START_USER"), userSettings}};
        if (options.noLocks)
            v.insert(QStringLiteral("QB_START_NO_LOCKS"), QStringLiteral("1"));
        if (!options.holdLookIn.isEmpty())
            v.insert(QStringLiteral("QB_START_HOLD_LOOK"), options.holdLookIn);
        return v;
    }
};

// A program folder with a roster of two and a settings file; returns the
// roster's bytes (empty when the folder could not be filled).
inline QByteArray MakePoolFolder(const QString& folder)
{
    QByteArray roster;
    for (const char* name : {"Al", "Bea"}) {
        PlayerRecord p;
        p.PlayingName = FixedText(QString::fromLatin1(name), kPlayingNameWidth);
        p.PlayerId = static_cast<qint16>(roster.size() / kPlayerRecordSize + 1);
        roster += PackPlayerRecord(p);
    }
    if (!PutFileBytes(QDir(folder).filePath("Pool.dat"), roster) ||
        !PutFileBytes(QDir(folder).filePath("Quillbrook2017.ini"), "[Quillbrook2017]\r\nCurrentWeek=5\r\n"))
        return {};
    return roster;
}
