#pragma once
// The one way the program writes a file. The bytes go to a work file beside
// the target, which replaces the target only once every byte has reached the
// disk: a failure (a full disk, a file too large, no permission) leaves the
// old file exactly as it was. The result carries the system's own reason
// ("No space left on device"), without the file name, and the path of the
// file apart; the caller says which file it was.
//
// A work file's name carries a mark no person gives a file: the target's
// name, ".~quillbrook-work-" and six random letters or digits (for example
// "Pool.dat.~quillbrook-work-a8Kd2Q"). A work file outlives its save only
// when the program was stopped in the middle of one.
//
// The writer holds the system's lock on its work file (FileLock.h) for the
// work file's whole life: the file is locked before it has a name, and the
// lock is let go only once it has its final name or is gone. A start, in
// this program folder or in another one that reaches the file through a
// link, removes a work file only when it can take that lock itself: never
// one whose writer is alive, whichever folder the writer runs in.
#include <QByteArray>
#include <QString>

#include <functional>
#include <mutex>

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
    // The write was stopped before its end (the target is as it was).
    bool stopped = false;
    explicit operator bool() const { return ok; }
};

enum class FileAccess {
    Keep,      // an existing file keeps its permissions; a new one gets the usual ones
    OwnerOnly, // readable and writable by its owner only, whatever it had before
};

enum class FileSync {
    Wait,   // commit() returns once every byte is on the disk (data files)
    NoWait, // for a file that is only a view of data kept elsewhere: the
            // replacement is still whole under its name, without the wait
};

enum class FileReplace {
    Replace, // commit() replaces the target
    NewName, // commit() never replaces a file: it puts the new one under the
             // target's name when no entry has it, else under the first free
             // "<name> (2).<suffix>", "<name> (3).<suffix>", ...; fileName()
             // then tells the name used
};

// True for a name (no folder) that the writer gives its work files.
bool IsWholeFileWorkName(const QString& fileName);
// True for a name (no folder) that the writer gives the work files of a
// target of the name targetName (no folder).
bool IsWholeFileWorkNameOf(const QString& fileName, const QString& targetName);
// The file a write of path replaces, and beside which its work file lies: a
// link is followed to the file it names (also one not there yet), so the
// link stays a link.
QString WholeFileTarget(const QString& path);

// Writes a file piece by piece; nothing replaces the target before commit().
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path, FileAccess access = FileAccess::Keep,
                             FileSync sync = FileSync::Wait, FileReplace replace = FileReplace::Replace);
    ~WholeFileWriter(); // a file never committed is dropped
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool open();
    // False once any write has failed; later writes are ignored.
    bool write(const QByteArray& bytes);
    bool write(const char* data, qsizetype size);
    // With FileSync::Wait: hands the bytes written so far to the disk and
    // waits for those handed to it the time before, so that commit() waits
    // only for the last ones. False once any write has failed.
    bool syncWritten();
    // Puts every byte written so far on the disk (with FileSync::Wait), so
    // that commit() has only the replacement of the target left: a caller
    // that decides at the last moment whether the target is replaced holds
    // its lock for that alone. False once anything has failed (commit()
    // then says what).
    bool sync();
    // Puts every byte on disk and replaces the target (or, with
    // FileReplace::NewName, takes a free name). On any failure the work file
    // is dropped and the target stays as it was.
    FileResult commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    // After commit(), the file put in place stays held as the work file
    // was, until the writer is destroyed: a save that writes a work file of
    // its own under a fixed name ("Temp.dat") and removes it when done keeps
    // it its own until then.
    void keepHeldAfterCommit() { m_keepHeld = true; }

    bool isOpen() const { return m_fd >= 0; }
    const QString& fileName() const { return m_path; }
    // The file the bytes are to become: the target, or with
    // FileReplace::NewName the first name free now (which commit() takes
    // unless another file takes it first). What a failure names: never a
    // file of the user's that the write was never to touch.
    QString destinationName() const;
    // The work file's path while the writer is open. A producer that must be
    // given a path (a printer writing a PDF) writes there, then the file is
    // committed like one written through write().
    const QString& workFileName() const { return m_workPath; }
    // Whether anything has failed: every later write is refused and commit()
    // drops the work file.
    bool failed() const { return m_failed; }
    // The system's reason of the first failure.
    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& reason);
    bool fail(int err);
    bool flushBuffer();
    bool moveToFreeName();
    void letGoOfHeld();

    QString m_path;
    FileAccess m_access;
    FileSync m_sync;
    FileReplace m_replace;
    QString m_target; // m_path with any links resolved: the file replaced
    QString m_workPath;
    int m_fd = -1;
    int m_heldFd = -1;   // the work file's lock, kept past m_fd's close
    bool m_keepHeld = false;
    QByteArray m_buffer;
    QString m_error;
    bool m_failed = false;
    qint64 m_written = 0; // bytes handed to the work file
    qint64 m_started = 0; // of those, bytes the disk was asked to take
    qint64 m_synced = 0;  // of those, bytes on the disk
    bool m_allSynced = false;   // nothing written since sync()
};

// For tests. With named true, every work file is made under its name first
// and locked after, as on a file system that cannot make a file without a
// name. named is called as each work file's name appears (before the writer
// goes on), with the work file's path.
void MakeNamedWorkFilesForTests(bool named);
void SetWorkFileNamedHookForTests(std::function<void(const QString& workPath)> named);

// Writes bytes as the whole of a file, through WholeFileWriter.
FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Keep,
                          FileSync sync = FileSync::Wait);

// The same for work that may be stopped (a worker's, which a Close or the
// program's exit stops): the bytes go in pieces of kWholeFilePieceBytes, each
// on the disk before the next, and stopped() is asked before each piece and
// before the target is replaced. Once it holds, the work file is dropped, the
// target stays as it was and the result says stopped; so a stop waits for one
// piece at most, and the last wait for the disk is one piece long.
//
// With replacing, the last ask of stopped() and the replacement are made
// under that lock, once every byte is on the disk: a caller that makes
// stopped() hold under the same lock knows that the target is never replaced
// after it, and waits for one rename at most.
constexpr qsizetype kWholeFilePieceBytes = 4 * 1024 * 1024;
FileResult WriteWholeFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& stopped,
                          FileAccess access = FileAccess::Keep, FileSync sync = FileSync::Wait,
                          std::mutex* replacing = nullptr);

} // namespace platform
