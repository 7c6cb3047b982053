#include "core/ProgramLock.h"

#include "platform/FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens without following a link, without waiting on a pipe, and without
// handing the file on to the processes the program starts.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
// A file replaced under our hands between its opening and its lock is opened
// again; a file that is replaced again and again is not taken.
constexpr int kAttempts = 5;
// The process id is written only into a file that looks like a lock file: a
// larger one, or one with other names elsewhere, keeps its bytes.
constexpr off_t kLockFileMostBytes = 4096;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString ReasonOf(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

ProgramFolderLock::ProgramFolderLock(const QString& programFolder)
    : m_fileName(QDir(programFolder).filePath(QString::fromLatin1(kProgramLockFileName)))
{
}

ProgramFolderLock::~ProgramFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);   // the system lets go of the lock with it
}

ProgramFolderLock::Outcome ProgramFolderLock::take(Missing missing)
{
    if (m_fd >= 0)
        return Outcome::Taken;
    m_problem.clear();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool retry = false;
        const Outcome outcome = takeOnce(missing, retry);
        if (!retry)
            return outcome;
    }
    return unusable(QStringLiteral("is replaced by another file again and again"));
}

ProgramFolderLock::Outcome ProgramFolderLock::unusable(const QString& problem)
{
    m_problem = problem;
    return Outcome::Unusable;
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOnce(Missing missing, bool& retry)
{
    const QByteArray path = QFile::encodeName(m_fileName);
    struct stat seen {};
    if (::lstat(path.constData(), &seen) != 0) {
        if (errno != ENOENT)
            return Outcome::NotPossible;   // the folder cannot be looked into
        if (missing == Missing::Leave)
            return Outcome::NoLockFile;
    } else if (S_ISLNK(seen.st_mode)) {
        return unusable(QStringLiteral("is a link"));
    } else if (S_ISDIR(seen.st_mode)) {
        return unusable(QStringLiteral("is a folder"));
    } else if (!S_ISREG(seen.st_mode)) {
        return unusable(QStringLiteral("is not a regular file"));
    }
    const bool existed = S_ISREG(seen.st_mode);

    // The lock needs no right to write: a lock file that may only be read
    // (or one on a disk mounted read-only) is locked as it is.
    bool writable = missing == Missing::Create;
    int fd = writable ? ::open(path.constData(), O_RDWR | O_CREAT | kOpenFlags, 0644) : -1;
    if (fd < 0 && existed) {
        writable = false;
        fd = ::open(path.constData(), O_RDONLY | kOpenFlags);
    }
    if (fd < 0) {
        const int err = errno;
        struct stat now {};
        const bool there = ::lstat(path.constData(), &now) == 0;
        if (there != existed || (there && !SameFile(now, seen))) {
            retry = true;   // made, removed or replaced meanwhile: look again
            return Outcome::NotPossible;
        }
        return existed ? unusable(QStringLiteral("cannot be opened (%1)").arg(ReasonOf(err)))
                       : Outcome::NotPossible;
    }

    struct stat locked {};
    if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
        ::close(fd);
        return unusable(QStringLiteral("is not a regular file"));
    }
    switch (platform::TryLockFile(fd)) {
    case platform::FileLockTry::Taken:
        break;
    case platform::FileLockTry::HeldByAnother:
        ::close(fd);
        return Outcome::HeldByAnother;
    case platform::FileLockTry::NotKept:
        // A disk on which the system keeps no locks takes no lock file either.
        ::close(fd);
        return Outcome::NotPossible;
    }
    // The name must still lead to the file locked: one removed or replaced
    // between the opening and the lock is a file no other start would lock.
    struct stat now {};
    if (::lstat(path.constData(), &now) != 0 || !SameFile(now, locked)) {
        ::close(fd);
        retry = true;
        return Outcome::NotPossible;
    }
    m_fd = fd;

    if (writable && locked.st_nlink == 1 && locked.st_size <= kLockFileMostBytes) {
        // For a person who looks at the file; no start reads it.
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        const bool written =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) == pid.size();
        Q_UNUSED(written)
    }
    return Outcome::Taken;
}

QString AlreadyRunningText(const QString& programFolder)
{
    return QStringLiteral("Quillbrook2017 is already running in the folder \"%1\".\r\n\r\n"
                          "Use the program that is running, or close it before you start the program again.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(programFolder)));
}

QString UnusableLockFileText(const ProgramFolderLock& lock)
{
    const QString file = QDir::toNativeSeparators(QDir::cleanPath(lock.fileName()));
    return QStringLiteral("Quillbrook2017 cannot start: \"%1\" %2.\r\n\r\n"
                          "The program keeps its lock file under that name, so that no second program runs in the "
                          "same folder. Remove or rename \"%1\", then start the program again.")
        .arg(file, lock.problem());
}
