// The program folder's lock: held by a running program however old,
// taken over from a program that was killed, and never taken for a work file
// by the start-up's clean-up nor copied by the backup.
#include "core/Backup.h"
#include "core/ProgramLock.h"
#include "core/WorkFiles.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace program_lock_test_unit {

namespace {

// A program of its own, in a forked child, that takes the folder's lock and
// then waits to be killed.
struct LockHolder {
    pid_t pid = -1;
    char taken = 0;   // 'T' taken, 'H' held by another, 'N' not possible

    explicit LockHolder(const QString& folder)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            auto* lock = new ProgramFolderLock(folder);   // held until the end
            const ProgramFolderLock::Outcome o = lock->take();
            const char c = o == ProgramFolderLock::Outcome::Taken           ? 'T'
                           : o == ProgramFolderLock::Outcome::HeldByAnother ? 'H'
                                                                             : 'N';
            if (::write(fds[1], &c, 1) != 1)
                _exit(2);
            for (;;)
                pause();
        }
        close(fds[1]);
        if (pid > 0 && ::read(fds[0], &taken, 1) != 1)
            taken = 0;
        close(fds[0]);
    }
    // Killed as a program is killed: its lock file stays.
    void kill()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
    ~LockHolder() { kill(); }
};

} // namespace

TEST(ProgramFolderLock, ARunningProgramHoldsItAKilledOnesIsTakenOver)
{
    QTemporaryDir folder;
    const QString lockFile = folder.filePath(QString::fromLatin1(kProgramLockFileName));
    LockHolder first(folder.path());
    ASSERT_EQ(first.taken, 'T');
    ASSERT_TRUE(QFileInfo(lockFile).isFile());

    const QByteArray held = FileBytes(lockFile);
    {
        ProgramFolderLock second(folder.path());
        EXPECT_EQ(second.take(), ProgramFolderLock::Outcome::HeldByAnother);
    }
    EXPECT_EQ(FileBytes(lockFile), held);

    // Killed, it leaves its lock file, which names a program that is gone.
    first.kill();
    ASSERT_EQ(FileBytes(lockFile), held);
    ProgramFolderLock next(folder.path());
    EXPECT_EQ(next.take(), ProgramFolderLock::Outcome::Taken);
    EXPECT_NE(FileBytes(lockFile), held);
    // And a start after that one finds it running.
    LockHolder after(folder.path());
    EXPECT_EQ(after.taken, 'H');
}

// A lock file that names a program still running holds the folder however
// long ago it was written, also where the system keeps no lock on it beside
// the file (a folder on another computer's disk).
TEST(ProgramFolderLock, ALockOfARunningProgramHoldsHoweverOld)
{
    QTemporaryDir folder;
    const QString lockFile = folder.filePath(QString::fromLatin1(kProgramLockFileName));
    QByteArray running;   // names this test program, which runs
    {
        ProgramFolderLock own(folder.path());
        ASSERT_EQ(own.take(), ProgramFolderLock::Outcome::Taken);
        running = FileBytes(lockFile);
    }
    ASSERT_FALSE(QFileInfo::exists(lockFile));
    ASSERT_TRUE(PutFileBytes(lockFile, running));
    {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime));
    }
    ProgramFolderLock second(folder.path());
    EXPECT_EQ(second.take(), ProgramFolderLock::Outcome::HeldByAnother);
    EXPECT_EQ(FileBytes(lockFile), running);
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
