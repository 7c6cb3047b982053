#include "platform/FileWriter.h"

#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The mark between the target's name and the random part of a work file's
// name.
constexpr char kWorkMark[] = ".~quillbrook-work-";
constexpr int kRandomLength = 6;
// Bytes kept before they go to the work file in one write.
constexpr qsizetype kBufferBytes = 64 * 1024;
// Names a FileReplace::NewName commit tries before it gives up.
constexpr int kMaxNumberedNames = 10000;
// Work file names tried before open() gives up.
constexpr int kWorkNameAttempts = 100;

std::atomic<bool> namedWorkFilesForTests{false};

std::function<void(const QString&)>& namedHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void nameAppeared(const QString& work)
{
    if (const auto& hook = namedHook())
        hook(work);
}

QString reasonOf(int err)
{
    const QString why = err != 0 ? QString::fromLocal8Bit(std::strerror(err)) : QString();
    return why.isEmpty() ? QStringLiteral("Unknown error") : why;
}

bool isRandomChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

QString randomPart()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < kRandomLength; ++i)
        s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return s;
}

// The part of a work file's name before the mark: the target's name,
// shortened where the whole would pass the longest name a folder holds.
QString workBaseFor(const QString& targetName)
{
    const qsizetype room = NAME_MAX - qsizetype(sizeof kWorkMark - 1) - kRandomLength;
    QString base = targetName;
    while (!base.isEmpty() && QFile::encodeName(base).size() > room)
        base.chop(1);
    return base;
}

QString workNameFor(const QString& targetName)
{
    return workBaseFor(targetName) + QLatin1String(kWorkMark) + randomPart();
}

// Where the mark starts in a work file's name; -1 for any other name.
qsizetype workMarkAt(const QString& fileName)
{
    const qsizetype markAt = fileName.size() - kRandomLength - qsizetype(sizeof kWorkMark - 1);
    if (markAt < 1 || !QStringView(fileName).sliced(markAt).startsWith(QLatin1String(kWorkMark)))
        return -1;
    for (QChar c : QStringView(fileName).right(kRandomLength))
        if (!isRandomChar(c))
            return -1;
    return markAt;
}

// The name given (n below 2), or the same with " (n)" before its suffix:
// "Sheet.pdf", "Sheet (2).pdf", "Sheet (3).pdf", ...
QString numberedName(const QString& path, int n)
{
    if (n < 2)
        return path;
    const QString name = QFileInfo(path).fileName();
    const QString folder = path.left(path.size() - name.size());
    const QString number = QStringLiteral(" (%1)").arg(n);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return folder + (dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number);
}

// Gives the file at from the name to, unless an entry of that name exists
// (err is EEXIST then): an existing file is never replaced.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to, int& err)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        err = errno;
        return false;
    }
    // A file system without that rename: a second link never replaces either.
    if (::link(from.constData(), to.constData()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(from.constData());
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// How an attempt to make a work file under one name went.
enum class Made {
    Done,        // fd is the work file, held and under its name
    TryAnother,  // the name was taken, or the file was a clean-up's before
                 // it was ours: another name
    Failed,      // err says why
};

// The work file made without a name (O_TMPFILE), locked, and only then
// given its name: no start ever sees it unheld. False when the folder's
// file system cannot (or the name cannot be given that way): the caller
// makes it under its name instead, which also gives the system's reason for
// a failure that way too.
bool makeUnnamed(const QByteArray& folder, const QString& work, mode_t mode, int& fd, Made& made)
{
    const int f = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (f < 0)
        return false;
    // No other opening can reach it yet: the lock is this one's, or the
    // file system keeps none (and then nothing holds or removes by it).
    TryLockFile(f);
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", f);
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, QFile::encodeName(work).constData(), AT_SYMLINK_FOLLOW) != 0) {
        const int err = errno;
        ::close(f);
        if (err != EEXIST)
            return false;
        made = Made::TryAnother;
        return true;
    }
    nameAppeared(work);
    fd = f;
    made = Made::Done;
    return true;
}

// The work file made under its name, then locked. Between the two a start's
// clean-up may find it unheld, take it for a dead writer's and remove it;
// so nothing is written before the lock is this writer's and the name still
// leads to the file locked. A file lost that way is left to the clean-up
// (its name may be another's by now), and another name is tried.
Made makeNamed(const QString& work, mode_t mode, int& fd, int& err)
{
    const QByteArray name = QFile::encodeName(work);
    const int f = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (f < 0) {
        err = errno;
        return err == EEXIST ? Made::TryAnother : Made::Failed;
    }
    nameAppeared(work);
    switch (TryLockFile(f)) {
    case FileLockTry::HeldByAnother:   // a clean-up, which removes it
        ::close(f);
        return Made::TryAnother;
    case FileLockTry::NotKept:   // no lock on this disk: no clean-up removes it either
        break;
    case FileLockTry::Taken: {
        struct stat mine {}, named {};
        if (::fstat(f, &mine) != 0 || ::lstat(name.constData(), &named) != 0 || !sameFile(mine, named)) {
            ::close(f);
            return Made::TryAnother;
        }
        break;
    }
    }
    fd = f;
    return Made::Done;
}

bool writeAll(int fd, const char* data, qsizetype size, int& err)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool IsWholeFileWorkName(const QString& fileName)
{
    return workMarkAt(fileName) > 0;
}

bool IsWholeFileWorkNameOf(const QString& fileName, const QString& targetName)
{
    const qsizetype markAt = workMarkAt(fileName);
    return markAt > 0 && QStringView(fileName).left(markAt) == workBaseFor(targetName);
}

QString WholeFileTarget(const QString& path)
{
    QFileInfo f(path);
    for (int depth = 0; depth < 128 && f.isSymLink(); ++depth)
        f.setFile(f.symLinkTarget());
    return f.isSymLink() ? path : f.filePath();
}

WholeFileWriter::WholeFileWriter(const QString& path, FileAccess access, FileSync sync, FileReplace replace)
    : m_path(path), m_access(access), m_sync(sync), m_replace(replace)
{
}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

bool WholeFileWriter::fail(const QString& reason)
{
    if (!m_failed) {
        m_failed = true;
        m_error = reason;
    }
    return false;
}

bool WholeFileWriter::fail(int err)
{
    return fail(reasonOf(err));
}

bool WholeFileWriter::open()
{
    cancel();
    m_failed = false;
    m_error.clear();
    // A new name replaces nothing: what is at the target's name now does
    // not matter.
    const bool replacing = m_replace == FileReplace::Replace;
    m_target = replacing ? WholeFileTarget(m_path) : m_path;

    struct stat existing {};
    const QByteArray targetBytes = QFile::encodeName(m_target);
    const bool exists = replacing && ::stat(targetBytes.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (exists && ::access(targetBytes.constData(), W_OK) != 0)
        return fail(errno);

    const QFileInfo target(m_target);
    const QString folder = target.path();
    // Never readable by others before its permissions are set: a new file
    // that keeps the usual permissions starts with them (less the umask).
    const mode_t createMode = (!exists && m_access == FileAccess::Keep) ? 0666 : 0600;
    int fd = -1;
    QString work;
    bool unnamed = !namedWorkFilesForTests;
    const QByteArray folderBytes = QFile::encodeName(folder);
    for (int attempt = 0; attempt < kWorkNameAttempts && fd < 0; ++attempt) {
        work = QDir(folder).filePath(workNameFor(target.fileName()));
        Made made = Made::Failed;
        if (unnamed && !makeUnnamed(folderBytes, work, createMode, fd, made))
            unnamed = false;
        if (!unnamed) {
            int err = 0;
            made = makeNamed(work, createMode, fd, err);
            if (made == Made::Failed)
                return fail(err);
        }
    }
    if (fd < 0)
        return fail(EEXIST);

    mode_t mode = 0;
    if (m_access == FileAccess::OwnerOnly)
        mode = 0600;
    else if (exists)
        mode = existing.st_mode & 07777;
    if ((m_access == FileAccess::OwnerOnly || exists) && ::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::unlink(QFile::encodeName(work).constData());   // still held: no one else's
        ::close(fd);
        return fail(err);
    }
    m_fd = fd;
    m_workPath = work;
    m_buffer.clear();
    m_written = 0;
    m_started = 0;
    m_synced = 0;
    m_allSynced = false;
    return true;
}

bool WholeFileWriter::flushBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    int err = 0;
    const bool ok = writeAll(m_fd, m_buffer.constData(), m_buffer.size(), err);
    if (ok)
        m_written += m_buffer.size();
    m_buffer.clear();
    return ok || fail(err);
}

bool WholeFileWriter::write(const QByteArray& bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool WholeFileWriter::write(const char* data, qsizetype size)
{
    if (m_failed || m_fd < 0)
        return false;
    m_allSynced = false;
    if (m_buffer.size() + size <= kBufferBytes) {
        m_buffer.append(data, size);
        return true;
    }
    if (!flushBuffer())
        return false;
    if (size < kBufferBytes) {
        m_buffer.append(data, size);
        return true;
    }
    int err = 0;
    if (!writeAll(m_fd, data, size, err))
        return fail(err);
    m_written += size;
    return true;
}

bool WholeFileWriter::syncWritten()
{
    if (m_failed || m_fd < 0)
        return false;
    if (m_sync == FileSync::NoWait)
        return true;
    if (!flushBuffer())
        return false;
#ifdef __linux__
    // Only the bytes, without the file's own records, which commit() puts on
    // the disk with the rest. The disk takes the new bytes while the bytes
    // handed to it last time are waited for, so it is never idle.
    const auto fail_unless_unsupported = [this](int err) {
        return err == EINVAL || err == ESPIPE || err == ENOSYS || fail(err);
    };
    if (m_written > m_started) {
        if (::sync_file_range(m_fd, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE) != 0 &&
            !fail_unless_unsupported(errno))
            return false;
    }
    if (m_started > m_synced) {
        if (::sync_file_range(m_fd, m_synced, m_started - m_synced,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) != 0 &&
            !fail_unless_unsupported(errno))
            return false;
    }
    m_synced = m_started;
    m_started = m_written;
#else
    if (m_written > m_synced && ::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    m_synced = m_written;
#endif
    return true;
}

bool WholeFileWriter::sync()
{
    if (m_failed || m_fd < 0)
        return false;
    if (!flushBuffer())
        return false;
    if (m_sync == FileSync::Wait && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    m_allSynced = true;
    return true;
}

FileResult WholeFileWriter::commit()
{
    if (m_fd < 0) {
        if (!m_failed)
            fail(QStringLiteral("The file was not opened for writing"));
        return {false, m_error, 0, m_path};
    }
    if (!m_failed)
        flushBuffer();
    if (!m_failed && !m_allSynced && m_sync == FileSync::Wait && ::fsync(m_fd) != 0 && errno != EINVAL
        && errno != EROFS)
        fail(errno);
    if (!m_failed) {
        // The lock is the opening's: a second descriptor of it keeps the
        // work file held until it has its final name, while the first one's
        // close gives the system's last word on the bytes.
        m_heldFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        if (m_heldFd < 0)
            fail(errno);
    }
    if (!m_failed) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            fail(errno);
        else if (m_replace == FileReplace::NewName)
            moveToFreeName();
        else if (::rename(QFile::encodeName(m_workPath).constData(), QFile::encodeName(m_target).constData()) != 0)
            fail(errno);
    }
    if (m_failed) {
        const QString failedFile = destinationName();
        cancel();
        return {false, m_error, 0, failedFile};
    }
    m_workPath.clear();
    if (!m_keepHeld)
        letGoOfHeld();
    return {};
}

QString WholeFileWriter::destinationName() const
{
    if (m_replace != FileReplace::NewName)
        return m_path;
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString name = numberedName(m_path, n);
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
            return name;
    }
    // Every name taken: the folder is what can be named.
    return QFileInfo(m_path).path();
}

void WholeFileWriter::letGoOfHeld()
{
    if (m_heldFd >= 0) {
        ::close(m_heldFd);
        m_heldFd = -1;
    }
}

bool WholeFileWriter::moveToFreeName()
{
    const QByteArray work = QFile::encodeName(m_workPath);
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString name = numberedName(m_path, n);
        int err = 0;
        if (moveWithoutReplacing(work, QFile::encodeName(name), err)) {
            m_path = name;
            m_target = name;
            return true;
        }
        if (err != EEXIST)
            return fail(err);
    }
    return fail(EEXIST);
}

void WholeFileWriter::cancel()
{
    // Removed while still held: the name is never another's meanwhile.
    if (!m_workPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_workPath).constData());
        m_workPath.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    letGoOfHeld();
    m_buffer.clear();
}

void MakeNamedWorkFilesForTests(bool named) { namedWorkFilesForTests = named; }

void SetWorkFileNamedHookForTests(std::function<void(const QString&)> named) { namedHook() = std::move(named); }

FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access, FileSync sync)
{
    WholeFileWriter w(path, access, sync);
    if (!w.open() || !w.write(bytes))
        return {false, w.errorString(), 0, path};
    return w.commit();
}

FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& stopped,
                          FileAccess access, FileSync sync, std::mutex* replacing)
{
    const FileResult stop{false, QString(), 0, path, true};
    if (stopped())
        return stop;
    WholeFileWriter w(path, access, sync);
    if (!w.open())
        return {false, w.errorString(), 0, path};
    for (qsizetype at = 0; at < bytes.size(); at += kWholeFilePieceBytes) {
        if (stopped())
            return stop;   // the writer drops its work file
        if (!w.write(bytes.constData() + at, qMin(kWholeFilePieceBytes, bytes.size() - at)) || !w.syncWritten())
            return {false, w.errorString(), 0, path};
    }
    // Only the rename is left for the lock.
    if (!w.sync())
        return w.commit();   // which drops the work file and says why
    std::unique_lock<std::mutex> hold;
    if (replacing)
        hold = std::unique_lock(*replacing);
    if (stopped())
        return stop;
    return w.commit();
}

} // namespace platform
