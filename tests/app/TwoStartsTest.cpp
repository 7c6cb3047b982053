// Two starts on one program folder. Each start is the program's own run
// (RunProgram, as main() calls it) in a process of its own: this test program
// run again with only this test and QB_START_CHILD set. A second start while
// the first runs says so and ends before it touches any file; once the first
// is killed, its lock file no longer stops the next start.
#include "app/ProgramStart.h"
#include "core/PlayerStore.h"
#include "core/ProgramLock.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "support/FileBytes.h"
#include "support/TestChild.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace two_starts_test_unit {

namespace {

bool IsStartChild() { return !qEnvironmentVariableIsEmpty("QB_START_CHILD"); }

void say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// One line for a box's text.
QString oneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("|")); }

// The child: the program started on the folder QB_START_FOLDER, its boxes
// answered ahead, no on-line check. It says "running" once its main window is
// up; with QB_START_CHILD "quit" it then closes as the user closes it, with
// "stay" it runs until killed. At its end it lists the boxes it showed and
// ends with the run's exit code.
[[noreturn]] void RunStartChild()
{
    const bool quit = qEnvironmentVariable("QB_START_CHILD") == QLatin1String("quit");
    platform::SetProgramFolder(qEnvironmentVariable("QB_START_FOLDER"));
    platform::SetUserSettingsFile(qEnvironmentVariable("QB_START_USER"));
    platform::ScriptDialogs(true);
    platform::ForceInternetConnected(0);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmMain") && w->isVisible()) {
                poll.stop();
                say(QStringLiteral("running"));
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
        say(QStringLiteral("box: ") + d.title + QStringLiteral(" / ") + oneLine(d.prompt));
    say(QStringLiteral("exit %1").arg(code));
    _exit(code);
}

// A start of the program as a process of its own.
struct Start : TestChild {
    Start(const QString& mode, const QString& folder, const QString& userSettings)
        : TestChild({{QStringLiteral("QB_START_CHILD"), mode},
                     {QStringLiteral("QB_START_FOLDER"), folder},
                     {QStringLiteral("QB_START_USER"), userSettings}})
    {
    }
};

// Every file and folder below folder, with the bytes of each file.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(f.filePath());
        files.insert(name, f.isDir() ? QByteArray("<folder>") : FileBytes(f.filePath()));
    }
    return files;
}

} // namespace

TEST(TwoStartsOnOneFolder, TheSecondSaysSoAndEndsWithoutTouchingAFileAKilledOnesLockDoesNotStopTheNext)
{
    if (IsStartChild())
        RunStartChild();

    QTemporaryDir folder, user;
    const QString pf = folder.path();
    const QString userSettings = user.filePath(QStringLiteral("user-settings.ini"));
    QByteArray roster;
    for (const char* name : {"Al", "Bea"}) {
        PlayerRecord p;
        p.PlayingName = FixedText(QString::fromLatin1(name), kPlayingNameWidth);
        p.PlayerId = static_cast<qint16>(roster.size() / kPlayerRecordSize + 1);
        roster += PackPlayerRecord(p);
    }
    ASSERT_TRUE(PutFileBytes(folder.filePath("Pool.dat"), roster));
    ASSERT_TRUE(PutFileBytes(folder.filePath("Quillbrook2017.ini"), "[Quillbrook2017]\r\nCurrentWeek=5\r\n"));
    const QString lockFile = folder.filePath(QString::fromLatin1(kProgramLockFileName));

    Start first(QStringLiteral("stay"), pf, userSettings);
    ASSERT_TRUE(first.waitFor("running\n")) << first.shown();
    ASSERT_TRUE(QFileInfo(lockFile).isFile());
    // The first one is in the middle of saves: the roster's work file of the
    // whole-file writer and of the roster save.
    const QString writerWork = folder.filePath("Pool.dat.~quillbrook-work-Q1w2E3");
    const QString rosterWork = folder.filePath("PTemp.dat");
    ASSERT_TRUE(PutFileBytes(writerWork, roster.left(kPlayerRecordSize + 10)));
    ASSERT_TRUE(PutFileBytes(rosterWork, roster.left(kPlayerRecordSize)));
    const QMap<QString, QByteArray> before = Snapshot(pf);
    ASSERT_TRUE(before.contains("2017.NFL"));   // made by the first one's start
    ASSERT_TRUE(before.contains("Webpages"));

    {
        Start second(QStringLiteral("stay"), pf, userSettings);
        ASSERT_TRUE(second.waitForEnd()) << second.shown();
        EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process.exitCode(), kAlreadyRunningExitCode) << second.shown();
        const QString box = QStringLiteral("box: Quillbrook2017 / ") + oneLine(AlreadyRunningText(pf)) +
                            QStringLiteral("\nexit %1\n").arg(kAlreadyRunningExitCode);
        EXPECT_TRUE(QString::fromLocal8Bit(second.output).endsWith(box)) << second.shown();
        EXPECT_FALSE(second.output.contains("running\n")) << second.shown();
    }
    const QMap<QString, QByteArray> after = Snapshot(pf);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(first.process.state(), QProcess::Running) << first.shown();

    // Killed, the first one leaves its lock file behind; the next start
    // takes the folder over, and its clean-up removes the killed one's work
    // files.
    first.kill();
    ASSERT_TRUE(QFileInfo(lockFile).isFile());
    Start next(QStringLiteral("quit"), pf, userSettings);
    ASSERT_TRUE(next.waitForEnd()) << next.shown();
    EXPECT_EQ(next.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.process.exitCode(), 0) << next.shown();
    EXPECT_TRUE(next.output.contains("running\n")) << next.shown();
    EXPECT_FALSE(next.output.contains("box: ")) << next.shown();
    EXPECT_FALSE(QFileInfo::exists(writerWork));
    EXPECT_FALSE(QFileInfo::exists(rosterWork));
    EXPECT_EQ(FileBytes(folder.filePath("Pool.dat")), roster);
    // Its lock ends with it.
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

} // namespace two_starts_test_unit
