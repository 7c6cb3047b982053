#pragma once
// The one way the program writes a file. The bytes go to a temporary file
// beside the target, which replaces the target only once every byte has
// reached the disk: a failure (a full disk, a file too large, no permission)
// leaves the old file exactly as it was. The result carries the system's own
// reason ("No space left on device"), without the file name, and the path of
// the file apart; the caller says which file it was.
#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

namespace platform {

struct FileResult {
    bool ok = true;
    QString error;
    // The error number shown beside the reason where a caller shows one
    // (the site build's error box); 0 means a file that could not be
    // written or read, shown as 75.
    int number = 0;
    // The file a failure of the whole-file writer is about, so that a caller
    // far up (the site build's error box) can still name it; empty for other
    // failures.
    QString path{};
    explicit operator bool() const { return ok; }
};

enum class FileAccess {
    Keep,      // an existing file keeps its permissions; a new one gets the usual ones
    OwnerOnly, // readable and writable by its owner only, whatever it had before
};

// Writes a file piece by piece; nothing replaces the target before commit().
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path, FileAccess access = FileAccess::Keep);
    ~WholeFileWriter(); // a file never committed is dropped
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool open();
    // False once any write has failed; later writes are ignored.
    bool write(const QByteArray& bytes);
    // Puts every byte on disk and replaces the target. On any failure the
    // temporary file is dropped and the target stays as it was.
    FileResult commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    bool isOpen() const { return m_file != nullptr; }
    const QString& fileName() const { return m_path; }
    // The system's reason of the first failure.
    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& reason);

    QString m_path;
    FileAccess m_access;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    bool m_failed = false;
};

// Writes bytes as the whole of a file, through WholeFileWriter.
FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Keep);

} // namespace platform
