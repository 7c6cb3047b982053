#include "platform/FileWriter.h"

#include "support/FileBytes.h"
#include "support/LimitedChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace file_writer_test_unit {

using namespace platform;

namespace {

QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct FullDiskCase {
    const char* name;
    bool oldFile;    // a file with old bytes is there before the write
    int newBytes;    // size of what is written
    int pieces;      // written in this many pieces through WholeFileWriter
};

// Named by its name in test lists, never by its bytes.
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

} // namespace

// A file that cannot grow (the child's RLIMIT_FSIZE stands in for a full
// disk) keeps its old bytes, leaves no temporary file behind, and the caller
// gets the system's reason. Small files are the case where the failure only
// shows when the writer's buffer is written out.
TEST_P(FullDisk, OldFileKeptAndReasonGiven)
{
    const FullDiskCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("target.dat");
    const QByteArray old = "old bytes of the file";
    if (c.oldFile)
        ASSERT_TRUE(PutFileBytes(path, old));

    const QString error = RunLimitedChild({2, false}, [&] {
        const QByteArray bytes(c.newBytes, 'x');
        if (c.pieces <= 1) {
            const FileResult r = WriteWholeFile(path, bytes);
            return r.ok ? QStringLiteral("<reported success>") : r.error;
        }
        WholeFileWriter w(path);
        if (!w.open())
            return w.errorString();
        const int step = c.newBytes / c.pieces;
        for (int i = 0; i < c.pieces; ++i)
            w.write(bytes.mid(i * step, i + 1 == c.pieces ? -1 : step));
        const FileResult r = w.commit();
        return r.ok ? QStringLiteral("<reported success>") : r.error;
    });

    EXPECT_EQ(error, FileTooLargeText());
    if (c.oldFile) {
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(filesIn(dir), QStringList{"target.dat"});
    } else {
        EXPECT_TRUE(filesIn(dir).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    WholeFileWriter, FullDisk,
    ::testing::Values(FullDiskCase{"SmallFileOverOld", true, 3, 1},
                      FullDiskCase{"BufferSizedFileOverOld", true, 16 * 1024, 1},
                      FullDiskCase{"LargerThanBufferOverOld", true, 64 * 1024 + 7, 1},
                      FullDiskCase{"SmallFileInPieces", true, 30, 3},
                      FullDiskCase{"NewSmallFile", false, 10, 1}),
    [](const ::testing::TestParamInfo<FullDiskCase>& i) { return std::string(i.param.name); });

TEST(WholeFileWriter, WritesAndReplacesWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("target.dat");
    ASSERT_TRUE(PutFileBytes(path, QByteArray(100, 'o')));
    ASSERT_TRUE(WriteWholeFile(path, "new").ok);
    EXPECT_EQ(FileBytes(path), "new");

    // An empty file is a valid whole file.
    ASSERT_TRUE(WriteWholeFile(path, QByteArray()).ok);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    WholeFileWriter w(path);
    ASSERT_TRUE(w.open());
    w.write("a");
    w.write("b");
    ASSERT_TRUE(w.commit().ok);
    EXPECT_EQ(FileBytes(path), "ab");
    EXPECT_EQ(filesIn(dir), QStringList{"target.dat"});
}

// A target that is a link: the file it names gets the bytes, the link stays.
TEST(WholeFileWriter, WritesThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/Pool.dat");
    ASSERT_TRUE(PutFileBytes(real, "old"));
    ASSERT_TRUE(QFile::link(real, dir.filePath("Pool.dat")));
    ASSERT_TRUE(WriteWholeFile(dir.filePath("Pool.dat"), "new").ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("Pool.dat")).isSymLink());
    EXPECT_EQ(FileBytes(real), "new");
    EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"Pool.dat"});
}

TEST(WholeFileWriter, DroppedWithoutCommitLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("target.dat");
    ASSERT_TRUE(PutFileBytes(path, "old"));
    {
        WholeFileWriter w(path);
        ASSERT_TRUE(w.open());
        w.write("half of a new");
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(filesIn(dir), QStringList{"target.dat"});

    WholeFileWriter never(path);
    const FileResult r = never.commit();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

// A write in pieces that a stop ends: stopped at any of its checks (before
// the first piece, between pieces, before the target is replaced), the old
// file stays byte for byte and no work file is left; not stopped, the new
// bytes are the file.
TEST(WholeFileWriter, AStoppedWriteInPiecesLeavesTheOldFileAndNoWorkFile)
{
    const QByteArray bytes = QByteArray(2 * kWholeFilePieceBytes + 123, 'n');
    const int checks = 2 + int((bytes.size() + kWholeFilePieceBytes - 1) / kWholeFilePieceBytes);
    for (int stopAt = 1; stopAt <= checks + 1; ++stopAt) {
        SCOPED_TRACE(stopAt);
        QTemporaryDir dir;
        const QString path = dir.filePath("standings.htm");
        ASSERT_TRUE(PutFileBytes(path, "old page"));
        int asked = 0;
        const FileResult r = WriteWholeFile(path, bytes, [&] { return ++asked >= stopAt; });
        if (stopAt <= checks) {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.stopped);
            EXPECT_EQ(asked, stopAt);
            EXPECT_EQ(FileBytes(path), "old page");
        } else {
            EXPECT_TRUE(r.ok) << r.error.toStdString();
            EXPECT_FALSE(r.stopped);
            EXPECT_EQ(FileBytes(path), bytes);
        }
        EXPECT_EQ(filesIn(dir), QStringList{"standings.htm"});
    }
}

// With a lock for the replacement, the last check is asked under it (every
// byte on the disk by then) and the checks before it without it: a caller
// that stops the write under the lock knows the target is not replaced after.
TEST(WholeFileWriter, AWriteInPiecesAsksItsLastCheckUnderTheReplacementLock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("message.eml");
    ASSERT_TRUE(PutFileBytes(path, "old message"));
    const QByteArray bytes = QByteArray(2 * kWholeFilePieceBytes + 5, 'n');
    std::mutex replacing;
    QList<bool> heldAtCheck;
    auto held = [&] {
        // Asked from another thread: the writing one may hold the lock.
        return std::async(std::launch::async, [&] {
                   if (!replacing.try_lock())
                       return true;
                   replacing.unlock();
                   return false;
               })
            .get();
    };
    const FileResult r = WriteWholeFile(
        path, bytes,
        [&] {
            heldAtCheck << held();
            return false;
        },
        FileAccess::Keep, FileSync::Wait, &replacing);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(heldAtCheck, (QList<bool>{false, false, false, false, true}));
    EXPECT_FALSE(held());
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(filesIn(dir), QStringList{"message.eml"});

    // Stopped at the last check: the old file stays.
    int asked = 0;
    const FileResult stopped = WriteWholeFile(
        path, QByteArray("new message"), [&] { return ++asked == 3; }, FileAccess::Keep, FileSync::Wait, &replacing);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(filesIn(dir), QStringList{"message.eml"});
}

TEST(WholeFileWriter, MissingFolderGivesTheReason)
{
    QTemporaryDir dir;
    const FileResult r = WriteWholeFile(dir.filePath("no/such/folder/file.dat"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_NE(r.error, "Unknown error");
}

TEST(WholeFileWriter, Permissions)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions shared = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    struct Case {
        const char* what;
        bool existed;
        QFileDevice::Permissions before;
        FileAccess access;
        QFileDevice::Permissions after;
    } cases[] = {
        {"an existing file keeps its permissions", true, shared, FileAccess::Keep, shared},
        {"owner-only narrows an existing file", true, shared, FileAccess::OwnerOnly, ownerOnly},
        {"owner-only new file", false, {}, FileAccess::OwnerOnly, ownerOnly},
    };
    const QFileDevice::Permissions mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        if (c.existed) {
            ASSERT_TRUE(PutFileBytes(path, "old"));
            QFile::setPermissions(path, c.before);
        }
        ASSERT_TRUE(WriteWholeFile(path, "new", c.access).ok) << c.what;
        EXPECT_EQ(QFileInfo(path).permissions() & mask, c.after) << c.what;
    }
}

// A new-name write never replaces anything: the name given when no entry
// has it, else the first free numbered name before the suffix; whatever was
// there stays as it was.
TEST(WholeFileWriter, NewNameTakesTheFirstFreeNameAndReplacesNothing)
{
    enum Entry { File, ReadOnlyFile, DanglingLink, Folder };
    struct Case {
        const char* what;
        QString wanted;
        QList<QPair<QString, Entry>> there;
        QString taken;
    } cases[] = {
        {"a free name", "Sheet.pdf", {}, "Sheet.pdf"},
        {"a file of that name", "Sheet.pdf", {{"Sheet.pdf", File}}, "Sheet (2).pdf"},
        {"numbered names taken too", "Sheet.pdf", {{"Sheet.pdf", File}, {"Sheet (2).pdf", File}}, "Sheet (3).pdf"},
        {"a gap is filled", "Sheet.pdf", {{"Sheet.pdf", File}, {"Sheet (3).pdf", File}}, "Sheet (2).pdf"},
        {"a read-only file", "Sheet.pdf", {{"Sheet.pdf", ReadOnlyFile}}, "Sheet (2).pdf"},
        {"a link to nothing", "Sheet.pdf", {{"Sheet.pdf", DanglingLink}}, "Sheet (2).pdf"},
        {"a folder", "Sheet.pdf", {{"Sheet.pdf", Folder}}, "Sheet (2).pdf"},
        {"dots in the name", "St. Louis at Dallas.pdf", {{"St. Louis at Dallas.pdf", File}},
         "St. Louis at Dallas (2).pdf"},
        {"no suffix", "Sheet", {{"Sheet", File}}, "Sheet (2)"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QDir folder(dir.path());
        for (const auto& [name, kind] : c.there) {
            const QString path = folder.filePath(name);
            if (kind == Folder) {
                ASSERT_TRUE(folder.mkdir(name)) << c.what;
            } else if (kind == DanglingLink) {
                ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), path)) << c.what;
            } else {
                ASSERT_TRUE(PutFileBytes(path, "old " + name.toUtf8())) << c.what;
                if (kind == ReadOnlyFile)
                    QFile::setPermissions(path, QFileDevice::ReadOwner);
            }
        }
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        WholeFileWriter w(folder.filePath(c.wanted), FileAccess::Keep, FileSync::Wait, FileReplace::NewName);
        ASSERT_TRUE(w.open()) << c.what << ": " << w.errorString().toStdString();
        w.write("new");
        const FileResult r = w.commit();
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(w.fileName(), folder.filePath(c.taken)) << c.what;
        EXPECT_EQ(FileBytes(folder.filePath(c.taken)), "new") << c.what;
        for (const auto& [name, kind] : c.there) {
            if (kind == File || kind == ReadOnlyFile)
                EXPECT_EQ(FileBytes(folder.filePath(name)), "old " + name.toUtf8()) << c.what;
            else if (kind == DanglingLink)
                EXPECT_TRUE(QFileInfo(folder.filePath(name)).isSymLink()) << c.what;
            else
                EXPECT_TRUE(QFileInfo(folder.filePath(name)).isDir()) << c.what;
        }
        QStringList after = before;
        after << c.taken;
        after.sort();
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name), after)
            << c.what;
    }
}

// A producer that must be given a path writes the work file itself; the
// commit then puts it in place whole, and a dropped one leaves nothing.
TEST(WholeFileWriter, WorkFileWrittenByAnotherWriterIsCommittedWhole)
{
    QTemporaryDir dir;
    const QString wanted = dir.filePath("Report.pdf");
    {
        WholeFileWriter w(wanted, FileAccess::Keep, FileSync::Wait, FileReplace::NewName);
        ASSERT_TRUE(w.open());
        EXPECT_TRUE(IsWholeFileWorkName(QFileInfo(w.workFileName()).fileName()));
        EXPECT_EQ(QFileInfo(w.workFileName()).path(), dir.path());
        ASSERT_TRUE(PutFileBytes(w.workFileName(), "%PDF-1.4 half"));
        EXPECT_FALSE(QFileInfo::exists(wanted));
    }
    EXPECT_TRUE(filesIn(dir).isEmpty());

    WholeFileWriter w(wanted, FileAccess::Keep, FileSync::Wait, FileReplace::NewName);
    ASSERT_TRUE(w.open());
    ASSERT_TRUE(PutFileBytes(w.workFileName(), "%PDF-1.4 whole"));
    ASSERT_TRUE(w.commit().ok);
    EXPECT_EQ(FileBytes(wanted), "%PDF-1.4 whole");
    EXPECT_EQ(filesIn(dir), QStringList{"Report.pdf"});
}

} // namespace file_writer_test_unit
