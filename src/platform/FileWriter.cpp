#include "platform/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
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

// The work file's name for a target's name: the target's name, shortened
// where the whole would pass the longest name a folder holds.
QString workNameFor(const QString& targetName)
{
    const qsizetype room = NAME_MAX - qsizetype(sizeof kWorkMark - 1) - kRandomLength;
    QString base = targetName;
    while (!base.isEmpty() && QFile::encodeName(base).size() > room)
        base.chop(1);
    return base + QLatin1String(kWorkMark) + randomPart();
}

// The file a write replaces: a link is followed to the file it names, so
// the link stays a link.
QString resolvedTarget(const QString& path)
{
    QFileInfo f(path);
    for (int depth = 0; depth < 128 && f.isSymLink(); ++depth)
        f.setFile(f.symLinkTarget());
    return f.isSymLink() ? path : f.filePath();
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
    const qsizetype markAt = fileName.size() - kRandomLength - qsizetype(sizeof kWorkMark - 1);
    if (markAt < 1 || !QStringView(fileName).sliced(markAt).startsWith(QLatin1String(kWorkMark)))
        return false;
    for (QChar c : QStringView(fileName).right(kRandomLength))
        if (!isRandomChar(c))
            return false;
    return true;
}

WholeFileWriter::WholeFileWriter(const QString& path, FileAccess access, FileSync sync)
    : m_path(path), m_access(access), m_sync(sync)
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
    m_target = resolvedTarget(m_path);

    struct stat existing {};
    const QByteArray targetBytes = QFile::encodeName(m_target);
    const bool exists = ::stat(targetBytes.constData(), &existing) == 0;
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
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        work = QDir(folder).filePath(workNameFor(target.fileName()));
        fd = ::open(QFile::encodeName(work).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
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
        ::close(fd);
        ::unlink(QFile::encodeName(work).constData());
        return fail(err);
    }
    m_fd = fd;
    m_workPath = work;
    m_buffer.clear();
    m_synced = false;
    return true;
}

bool WholeFileWriter::flushBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    int err = 0;
    const bool ok = writeAll(m_fd, m_buffer.constData(), m_buffer.size(), err);
    m_buffer.clear();
    return ok || fail(err);
}

bool WholeFileWriter::write(const QByteArray& bytes)
{
    if (m_failed || m_fd < 0)
        return false;
    m_synced = false;
    if (m_buffer.size() + bytes.size() <= kBufferBytes) {
        m_buffer.append(bytes);
        return true;
    }
    if (!flushBuffer())
        return false;
    if (bytes.size() < kBufferBytes) {
        m_buffer.append(bytes);
        return true;
    }
    int err = 0;
    return writeAll(m_fd, bytes.constData(), bytes.size(), err) || fail(err);
}

bool WholeFileWriter::sync()
{
    if (m_failed || m_fd < 0)
        return false;
    if (!flushBuffer())
        return false;
    if (m_sync == FileSync::Wait && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    m_synced = true;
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
    if (!m_failed && !m_synced && m_sync == FileSync::Wait && ::fsync(m_fd) != 0 && errno != EINVAL
        && errno != EROFS)
        fail(errno);
    if (!m_failed) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            fail(errno);
        else if (::rename(QFile::encodeName(m_workPath).constData(), QFile::encodeName(m_target).constData()) != 0)
            fail(errno);
    }
    if (m_failed) {
        cancel();
        return {false, m_error, 0, m_path};
    }
    m_workPath.clear();
    return {};
}

void WholeFileWriter::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_workPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_workPath).constData());
        m_workPath.clear();
    }
    m_buffer.clear();
}

FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access, FileSync sync)
{
    WholeFileWriter w(path, access, sync);
    if (!w.open() || !w.write(bytes))
        return {false, w.errorString(), 0, path};
    return w.commit();
}

} // namespace platform
