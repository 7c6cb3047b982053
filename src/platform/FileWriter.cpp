#include "platform/FileWriter.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Qt words a failure from errno; when it has nothing better than "Unknown
// error", the C library's words for the last error are used.
QString reasonOf(const QSaveFile& f, int savedErrno)
{
    QString why = f.errorString();
    if ((why.isEmpty() || why == QLatin1String("Unknown error")) && savedErrno != 0)
        why = QString::fromLocal8Bit(std::strerror(savedErrno));
    return why.isEmpty() ? QStringLiteral("Unknown error") : why;
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString& path, FileAccess access) : m_path(path), m_access(access) {}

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

bool WholeFileWriter::open()
{
    cancel();
    m_failed = false;
    m_error.clear();
    auto file = std::make_unique<QSaveFile>(m_path);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly))
        return fail(reasonOf(*file, errno));
    // Set on the temporary file, so the content is never on disk with wider
    // permissions, not even for a moment.
    if (m_access == FileAccess::OwnerOnly &&
        !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString why = reasonOf(*file, errno);
        file->cancelWriting();
        return fail(why);
    }
    m_file = std::move(file);
    return true;
}

bool WholeFileWriter::write(const QByteArray& bytes)
{
    if (m_failed || !m_file)
        return false;
    errno = 0;
    if (m_file->write(bytes) != bytes.size())
        return fail(reasonOf(*m_file, errno));
    return true;
}

FileResult WholeFileWriter::commit()
{
    if (!m_file) {
        if (!m_failed)
            fail(QStringLiteral("The file was not opened for writing"));
        return {false, m_error, 0, m_path};
    }
    // QSaveFile keeps up to 16 KiB in its own buffer, and its commit()
    // replaces the target even when writing that buffer out fails: the
    // buffer is written and checked here first.
    errno = 0;
    if (!m_failed && !m_file->flush())
        fail(reasonOf(*m_file, errno));
    if (m_failed) {
        cancel();
        return {false, m_error, 0, m_path};
    }
    errno = 0;
    if (!m_file->commit()) {
        fail(reasonOf(*m_file, errno));
        m_file.reset();
        return {false, m_error, 0, m_path};
    }
    m_file.reset();
    return {};
}

void WholeFileWriter::cancel()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset(); // removes the temporary file
    }
}

FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    WholeFileWriter w(path, access);
    if (!w.open() || !w.write(bytes))
        return {false, w.errorString(), 0, path};
    return w.commit();
}

} // namespace platform
