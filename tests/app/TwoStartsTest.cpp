// Two starts on one program folder. Each start is the program's own run
// (RunProgram, as main() calls it) in a process of its own (Start). A second
// start while the first runs says so and ends before it touches any file;
// once the first is killed, its lock file no longer stops the next start. Nor
// does a lock file of any bytes; something else of its name stops a start,
// which names it. On a disk that keeps no locks the program starts without.
#include "app/ProgramStart.h"
#include "core/ProgramLock.h"
#include "support/FileBytes.h"
#include "support/ProgramStartChild.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace two_starts_test_unit {

namespace {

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

// Expects every file and folder of before, with the same bytes, and no other.
void ExpectUntouched(const QMap<QString, QByteArray>& before, const QString& folder)
{
    const QMap<QString, QByteArray> after = Snapshot(folder);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

} // namespace

TEST(TwoStartsOnOneFolder, TheSecondSaysSoAndEndsWithoutTouchingAFileAKilledOnesLockDoesNotStopTheNext)
{
    if (IsStartChild())
        RunStartChild();

    QTemporaryDir folder, user;
    const QString pf = folder.path();
    const QString userSettings = user.filePath(QStringLiteral("user-settings.ini"));
    const QByteArray roster = MakePoolFolder(folder.path());
    ASSERT_FALSE(roster.isEmpty());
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
        const QString box = QStringLiteral("box: Quillbrook2017 / ") + OneLine(AlreadyRunningText(pf)) +
                            QStringLiteral("\nexit %1\n").arg(kAlreadyRunningExitCode);
        EXPECT_TRUE(QString::fromLocal8Bit(second.output).endsWith(box)) << second.shown();
        EXPECT_FALSE(second.output.contains("running\n")) << second.shown();
    }
    ExpectUntouched(before, pf);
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
    // Its lock ends with it; the file stays, for the next start to lock.
    EXPECT_TRUE(QFileInfo(lockFile).isFile());
    ProgramFolderLock after(pf);
    EXPECT_EQ(after.take(), ProgramFolderLock::Outcome::Taken);
}

// A start that finds something left under the lock file's name. A file,
// whatever it holds, is no sign of a program running: the program starts.
// Something that can serve no lock (a folder, a link) makes the start name it
// and end before it touches a file: without a lock, a second program could
// start on the folder as well.
struct OddLockCase {
    const char* name;
    const char* bytes;   // a file of these bytes, or nullptr
    enum { File, Folder, DanglingLink } kind;
    bool runs;
};
void PrintTo(const OddLockCase& c, std::ostream* os) { *os << c.name; }

const OddLockCase kOddLocks[] = {
    {"EmptyFile", "", OddLockCase::File, true},
    {"Garbage", "\x7f" "ELF\x02\x01\x01 not a lock", OddLockCase::File, true},
    {"Folder", nullptr, OddLockCase::Folder, false},
    {"DanglingLink", nullptr, OddLockCase::DanglingLink, false},
};

class StartWithOddLockFile : public ::testing::TestWithParam<OddLockCase> {};

TEST_P(StartWithOddLockFile, AFileOfAnyBytesIsTakenSomethingElseIsNamedAndTheStartEnds)
{
    if (IsStartChild())
        RunStartChild();
    const OddLockCase& c = GetParam();

    QTemporaryDir folder, user, elsewhere;
    const QString pf = folder.path();
    const QString userSettings = user.filePath(QStringLiteral("user-settings.ini"));
    const QByteArray roster = MakePoolFolder(folder.path());
    ASSERT_FALSE(roster.isEmpty());
    const QString lockFile = folder.filePath(QString::fromLatin1(kProgramLockFileName));
    const QString nowhere = elsewhere.filePath(QStringLiteral("nothing-here"));
    switch (c.kind) {
    case OddLockCase::File:
        ASSERT_TRUE(PutFileBytes(lockFile, QByteArray(c.bytes)));
        break;
    case OddLockCase::Folder:
        ASSERT_TRUE(QDir().mkdir(lockFile));
        break;
    case OddLockCase::DanglingLink:
        ASSERT_TRUE(QFile::link(nowhere, lockFile));
        break;
    }
    const QMap<QString, QByteArray> before = Snapshot(pf);

    Start start(QStringLiteral("quit"), pf, userSettings);
    ASSERT_TRUE(start.waitForEnd()) << start.shown();
    EXPECT_EQ(start.process.exitStatus(), QProcess::NormalExit);
    if (c.runs) {
        EXPECT_EQ(start.process.exitCode(), 0) << start.shown();
        EXPECT_TRUE(start.output.contains("running\n")) << start.shown();
        EXPECT_FALSE(start.output.contains("box: ")) << start.shown();
        EXPECT_EQ(FileBytes(folder.filePath("Pool.dat")), roster);
        return;
    }
    ProgramFolderLock lock(pf);
    ASSERT_EQ(lock.take(), ProgramFolderLock::Outcome::Unusable);
    const QString text = UnusableLockFileText(lock);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(lockFile))) << text.toStdString();
    EXPECT_EQ(start.process.exitCode(), kLockFileUnusableExitCode) << start.shown();
    const QString box = QStringLiteral("box: Quillbrook2017 / ") + OneLine(text) +
                        QStringLiteral("\nexit %1\n").arg(kLockFileUnusableExitCode);
    EXPECT_TRUE(QString::fromLocal8Bit(start.output).endsWith(box)) << start.shown();
    EXPECT_FALSE(start.output.contains("running\n")) << start.shown();
    ExpectUntouched(before, pf);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartWithOddLockFile, ::testing::ValuesIn(kOddLocks),
                         [](const auto& i) { return std::string(i.param.name); });

// A disk on which the system keeps no locks (every lock call fails): no start
// can tell whether a program runs there, and the program starts without the
// lock rather than never. Nor can its clean-up tell whether a work file's
// writer is alive: it leaves the work files.
TEST(StartOnADiskThatKeepsNoLocks, RunsWithoutTheLockAndLeavesTheWorkFilesItCannotJudge)
{
    if (IsStartChild())
        RunStartChild();
    QTemporaryDir folder, user;
    const QString pf = folder.path();
    const QByteArray roster = MakePoolFolder(pf);
    ASSERT_FALSE(roster.isEmpty());
    const QString writerWork = folder.filePath("Pool.dat.~quillbrook-work-Q1w2E3");
    const QString rosterWork = folder.filePath("PTemp.dat");
    ASSERT_TRUE(PutFileBytes(writerWork, roster.left(10)));
    ASSERT_TRUE(PutFileBytes(rosterWork, roster.left(20)));

    StartOptions noLocks;
    noLocks.noLocks = true;
    Start start(QStringLiteral("quit"), pf, user.filePath(QStringLiteral("user-settings.ini")), noLocks);
    EXPECT_TRUE(start.ranAndEnded()) << start.shown();
    EXPECT_EQ(FileBytes(writerWork), roster.left(10));
    EXPECT_EQ(FileBytes(rosterWork), roster.left(20));
    EXPECT_EQ(FileBytes(folder.filePath("Pool.dat")), roster);

    // With locks, the next start takes them for what they are: no live
    // writer holds them.
    Start next(QStringLiteral("quit"), pf, user.filePath(QStringLiteral("user-settings.ini")));
    EXPECT_TRUE(next.ranAndEnded()) << next.shown();
    EXPECT_FALSE(QFileInfo::exists(writerWork));
    EXPECT_FALSE(QFileInfo::exists(rosterWork));
}

} // namespace two_starts_test_unit
