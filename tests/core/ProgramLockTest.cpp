// The program folder's lock: the system's lock on the open lock file, held by
// a running program however long it runs and let go of when it ends, however
// it ends. What the file holds is no sign of a program running; something of
// its name that can serve no lock is never followed and stops the start. The
// start-up's clean-up leaves the lock file, and the backup does not copy it.
// The other programs are processes of their own (FolderLockHolder).
#include "core/Backup.h"
#include "core/ProgramLock.h"
#include "core/WorkFiles.h"
#include "support/FileBytes.h"
#include "support/FolderLockHolder.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace program_lock_test_unit {

namespace {

QString LockFileOf(const QTemporaryDir& folder)
{
    return folder.filePath(QString::fromLatin1(kProgramLockFileName));
}

// A lock file's bytes as an older program wrote them: its process id, the
// name of its program file and its computer's name, a line each.
QByteArray OwnerLines(qint64 pid, const QString& host)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
}

// The process id of a program that has ended.
qint64 DeadPid()
{
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"), {});
    if (!gone.waitForStarted(30000))
        return -1;
    const qint64 pid = gone.processId();
    gone.waitForFinished(30000);
    return pid;
}

} // namespace

TEST(ProgramFolderLock, ARunningProgramHoldsItAKilledOnesIsTakenOver)
{
    if (IsFolderLockChild())
        HoldFolderLockChild();
    QTemporaryDir folder;
    const QString lockFile = LockFileOf(folder);
    FolderLockHolder first(folder.path());
    ASSERT_EQ(first.outcome, 'T') << first.shown();
    ASSERT_TRUE(QFileInfo(lockFile).isFile());

    // A start while it runs is refused and leaves the file as it was.
    const QByteArray held = FileBytes(lockFile);
    {
        ProgramFolderLock second(folder.path());
        EXPECT_EQ(second.take(), ProgramFolderLock::Outcome::HeldByAnother);
        EXPECT_FALSE(second.holds());
    }
    EXPECT_EQ(FileBytes(lockFile), held);

    // Killed, it leaves its lock file; the system has let go of its lock.
    first.kill();
    ASSERT_TRUE(QFileInfo(lockFile).isFile());
    {
        ProgramFolderLock next(folder.path());
        EXPECT_EQ(next.take(), ProgramFolderLock::Outcome::Taken);
        EXPECT_TRUE(next.holds());
        // A start after that one finds it running.
        FolderLockHolder after(folder.path());
        EXPECT_EQ(after.outcome, 'H') << after.shown();
    }
    // Its lock ends with it, the file stays: the next start takes it.
    EXPECT_TRUE(QFileInfo(lockFile).isFile());
    FolderLockHolder last(folder.path());
    EXPECT_EQ(last.outcome, 'T') << last.shown();
}

// A lock file that no running program holds, whatever it holds: what a power
// cut soon after a start leaves, garbage, a file cut short, one naming a
// program that has ended on another computer (a folder copied or restored),
// or one naming a program that runs, but in another folder. The next start
// takes the folder, and holds it against the start after.
struct LeftCase {
    const char* name;
    enum { Bytes, Zeros, DeadOwnerElsewhere, ProgramInAnotherFolder } kind;
    const char* bytes;
};
void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

const LeftCase kLeft[] = {
    {"Empty", LeftCase::Bytes, ""},
    {"Zeros", LeftCase::Zeros, nullptr},
    {"Garbage", LeftCase::Bytes, "not a lock file\r\n\xff\xfe\x01"},
    {"CutShort", LeftCase::Bytes, "3"},
    {"DeadOwnerOnAnotherComputer", LeftCase::DeadOwnerElsewhere, nullptr},
    {"ProgramRunningInAnotherFolder", LeftCase::ProgramInAnotherFolder, nullptr},
};

class LockFileLeftBehind : public ::testing::TestWithParam<LeftCase> {};

TEST_P(LockFileLeftBehind, IsNoSignOfAProgramRunning)
{
    if (IsFolderLockChild())
        HoldFolderLockChild();
    const LeftCase& c = GetParam();
    QTemporaryDir folder, another;
    QByteArray bytes;
    std::unique_ptr<FolderLockHolder> elsewhere;
    switch (c.kind) {
    case LeftCase::Bytes:
        bytes = QByteArray(c.bytes);
        break;
    case LeftCase::Zeros:
        bytes = QByteArray(64, '\0');
        break;
    case LeftCase::DeadOwnerElsewhere: {
        const qint64 pid = DeadPid();
        ASSERT_GT(pid, 0);
        bytes = OwnerLines(pid, QStringLiteral("another-computer"));
        break;
    }
    case LeftCase::ProgramInAnotherFolder:
        elsewhere = std::make_unique<FolderLockHolder>(another.path());
        ASSERT_EQ(elsewhere->outcome, 'T') << elsewhere->shown();
        bytes = OwnerLines(elsewhere->pid(), QSysInfo::machineHostName());
        break;
    }
    ASSERT_TRUE(PutFileBytes(LockFileOf(folder), bytes));

    ProgramFolderLock lock(folder.path());
    EXPECT_EQ(lock.take(), ProgramFolderLock::Outcome::Taken);
    FolderLockHolder next(folder.path());
    EXPECT_EQ(next.outcome, 'H') << next.shown();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockFileLeftBehind, ::testing::ValuesIn(kLeft),
                         [](const auto& i) { return std::string(i.param.name); });

// Something of the lock file's name that can serve no lock: it is not taken
// for a program running, nor followed, nor replaced; the message names it and
// says what to do. A look from another folder's clean-up finds the same.
struct UnusableCase {
    const char* name;
    enum { Folder, DanglingLink, LinkToAFile, Pipe } kind;
    const char* problem;
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

const UnusableCase kUnusable[] = {
    {"Folder", UnusableCase::Folder, "is a folder"},
    {"DanglingLink", UnusableCase::DanglingLink, "is a link"},
    {"LinkToAFile", UnusableCase::LinkToAFile, "is a link"},
    {"Pipe", UnusableCase::Pipe, "is not a regular file"},
};

class UnusableLockFile : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableLockFile, IsNamedNeverFollowedAndLeftAsItIs)
{
    const UnusableCase& c = GetParam();
    QTemporaryDir folder, elsewhere;
    const QString lockFile = LockFileOf(folder);
    const QString linkedTo = elsewhere.filePath(QStringLiteral("notes.txt"));
    switch (c.kind) {
    case UnusableCase::Folder:
        ASSERT_TRUE(QDir().mkdir(lockFile));
        break;
    case UnusableCase::DanglingLink:
        ASSERT_TRUE(QFile::link(linkedTo, lockFile));
        break;
    case UnusableCase::LinkToAFile:
        ASSERT_TRUE(PutFileBytes(linkedTo, "a user's notes"));
        ASSERT_TRUE(QFile::link(linkedTo, lockFile));
        break;
    case UnusableCase::Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile).constData(), 0644), 0);
        break;
    }

    for (const ProgramFolderLock::Missing missing :
         {ProgramFolderLock::Missing::Create, ProgramFolderLock::Missing::Leave}) {
        ProgramFolderLock lock(folder.path());
        EXPECT_EQ(lock.take(missing), ProgramFolderLock::Outcome::Unusable);
        EXPECT_FALSE(lock.holds());
        EXPECT_EQ(lock.problem(), QString::fromLatin1(c.problem));
        const QString text = UnusableLockFileText(lock);
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\" %2").arg(QDir::toNativeSeparators(lockFile), c.problem)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Remove or rename"))) << text.toStdString();
    }
    const QFileInfo after(lockFile);
    EXPECT_EQ(after.isDir(), c.kind == UnusableCase::Folder);
    EXPECT_EQ(after.isSymLink(), c.kind == UnusableCase::DanglingLink || c.kind == UnusableCase::LinkToAFile);
    if (c.kind == UnusableCase::LinkToAFile)
        EXPECT_EQ(FileBytes(linkedTo), "a user's notes");
    else
        EXPECT_FALSE(QFileInfo::exists(linkedTo));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableLockFile, ::testing::ValuesIn(kUnusable),
                         [](const auto& i) { return std::string(i.param.name); });

// A folder where no program may write (run as "nobody" when the tests run as
// root, whom no permission stops). Without a lock file none can be made: no
// lock is possible, and the program starts without one (it cannot save there
// either). A lock file that is there is locked as it is, though it cannot be
// written: a second program there is refused, until the first one ends.
TEST(ProgramFolderLock, AFolderNoProgramMayWriteIn)
{
    if (IsFolderLockChild())
        HoldFolderLockChild();
    const auto asNobody = [] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
    };
    QTemporaryDir bare, withLock;
    ASSERT_TRUE(PutFileBytes(LockFileOf(withLock), ""));
    ASSERT_EQ(::chmod(QFile::encodeName(LockFileOf(withLock)).constData(), 0444), 0);
    const auto writable = qScopeGuard([&] {
        for (const QTemporaryDir* d : {&bare, &withLock})
            ::chmod(QFile::encodeName(d->path()).constData(), 0700);
    });
    for (const QTemporaryDir* d : {&bare, &withLock})
        ASSERT_EQ(::chmod(QFile::encodeName(d->path()).constData(), 0555), 0);

    {
        FolderLockHolder none(bare.path(), asNobody);
        EXPECT_EQ(none.outcome, 'N') << none.shown();
        EXPECT_FALSE(QFileInfo::exists(LockFileOf(bare)));
    }
    FolderLockHolder first(withLock.path(), asNobody);
    EXPECT_EQ(first.outcome, 'T') << first.shown();
    {
        FolderLockHolder second(withLock.path(), asNobody);
        EXPECT_EQ(second.outcome, 'H') << second.shown();
    }
    first.kill();
    FolderLockHolder third(withLock.path(), asNobody);
    EXPECT_EQ(third.outcome, 'T') << third.shown();
    EXPECT_EQ(FileBytes(LockFileOf(withLock)), "");
}

TEST(ProgramFolderLock, TheCleanUpLeavesItAndTheBackupDoesNotCopyIt)
{
    TestProgramFolder pf;
    ProgramFolderLock lock(pf.dir.path());
    ASSERT_EQ(lock.take(), ProgramFolderLock::Outcome::Taken);
    const QString lockFile = pf.path(QString::fromLatin1(kProgramLockFileName));
    const QByteArray held = FileBytes(lockFile);
    ASSERT_FALSE(held.isEmpty());
    ASSERT_TRUE(PutFileBytes(pf.path("Pool.dat"), "a roster"));

    RemoveUnfinishedSaveFiles(pf.dir.path());
    EXPECT_EQ(FileBytes(lockFile), held);

    QTemporaryDir backup;
    const BackupCopyResult r = CopyBackupSet(pf.dir.path(), backup.path());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(QDir(backup.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Pool.dat"});
    EXPECT_EQ(FileBytes(lockFile), held);
}

} // namespace program_lock_test_unit
