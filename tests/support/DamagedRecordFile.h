#pragma once
// Damaged variants of a file of fixed-length records with no header, and what
// the program must do with each: say once which file is damaged, keep a copy
// of it (for its owner only, byte for byte the damaged file) before the first
// save replaces it, and keep every whole record through that save.
#include "core/DamagedFiles.h"
#include "support/FileBytes.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

struct DamagedRecordFileCase {
    const char* name;
    int wholeRecords;   // whole records of the sound file that are left
    int partialBytes;   // bytes of the next record left after them (-1: all but its last byte)
    int extraBytes;     // bytes of rubbish added after the sound file
    bool seen;          // the damage shows in the file's length
};

inline void PrintTo(const DamagedRecordFileCase& c, std::ostream* os) { *os << c.name; }

// The sound file the variants are made from holds kSoundRecords records.
constexpr int kSoundRecords = 3;

inline const DamagedRecordFileCase kDamagedRecordFileCases[] = {
    {"CutInsideTheThirdRecord", 2, 11, 0, true},
    {"CutOneByteBeforeTheEnd", 2, -1, 0, true},
    {"CutInsideTheFirstRecord", 0, 7, 0, true},
    // A cut at a record boundary reads as a shorter list: nothing in the
    // file tells it from one, and nothing whole is lost.
    {"CutAtARecordBoundary", 2, 0, 0, false},
    {"ExtraBytesAfterTheLastRecord", 3, 0, 5, true},
};

inline QByteArray DamagedRecordBytes(const QByteArray& sound, int recordSize, const DamagedRecordFileCase& c)
{
    const int partial = c.partialBytes < 0 ? recordSize - 1 : c.partialBytes;
    return sound.left(qsizetype(c.wholeRecords) * recordSize + partial) + QByteArray(c.extraBytes, '\x7f');
}

// The damage of the file at path is said once, naming the file: read reads
// it twice, and only the first read tells (when the damage shows at all).
inline void ExpectDamageToldOnce(const QString& path, bool seen, const std::function<void()>& read)
{
    const QString name = QFileInfo(path).fileName();
    read();
    const QStringList warnings = TakeDamagedFileWarnings();
    if (seen) {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith("\"" + name + "\": ")) << warnings[0].toStdString();
    } else {
        EXPECT_TRUE(warnings.isEmpty());
    }
    // Said once: reading the same file again tells nothing new.
    read();
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
}

// The copies kept beside the file at path.
inline QStringList DamagedCopiesOf(const QString& path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + ".damaged-*"}, QDir::Files);
}

// After the first save: one copy, for its owner only, byte for byte the
// damaged file, when the damage shows; none otherwise.
inline void ExpectDamagedCopy(const QString& path, const QByteArray& damaged, bool seen)
{
    const QStringList copies = DamagedCopiesOf(path);
    if (seen) {
        ASSERT_EQ(copies.size(), 1);
        const QString copy = QFileInfo(path).absolutePath() + "/" + copies[0];
        EXPECT_EQ(DamagedFileCopy(path), copy);
        EXPECT_EQ(FileBytes(copy), damaged);
        EXPECT_EQ(FileModeBits(copy), 0600);
    } else {
        EXPECT_TRUE(copies.isEmpty());
    }
}

// Puts the damaged variant of sound at path, reads it twice with read, saves
// with save (the records read and one more, appended), and checks the
// warning, the copy and the saved file.
inline void CheckDamagedRecordFile(const QString& path, int recordSize, const QByteArray& sound,
                                   const DamagedRecordFileCase& c, const std::function<int()>& read,
                                   const std::function<bool()>& save)
{
    ASSERT_EQ(sound.size(), kSoundRecords * recordSize);
    const QByteArray damaged = DamagedRecordBytes(sound, recordSize, c);
    ASSERT_TRUE(PutFileBytes(path, damaged));

    ExpectDamageToldOnce(path, c.seen, [&] { ASSERT_EQ(read(), c.wholeRecords); });

    ASSERT_TRUE(save());
    ExpectDamagedCopy(path, damaged, c.seen);
    const qsizetype copies = DamagedCopiesOf(path).size();
    // Every whole record is saved again, the new one after them.
    const QByteArray saved = FileBytes(path);
    ASSERT_EQ(saved.size(), qsizetype(c.wholeRecords + 1) * recordSize);
    EXPECT_EQ(saved.left(qsizetype(c.wholeRecords) * recordSize),
              damaged.left(qsizetype(c.wholeRecords) * recordSize));
    // The saved file is sound: no further warning, and the next save makes
    // no second copy.
    ASSERT_EQ(read(), c.wholeRecords + 1);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
    ASSERT_TRUE(save());
    EXPECT_EQ(DamagedCopiesOf(path).size(), copies);
}

// Damaged variants of a file of text records, each ended by CR LF as the
// program writes them: a last line without its CR LF was cut.
struct DamagedLineFileCase {
    const char* name;
    int wholeLines;     // whole lines of the sound file that are left
    int partialBytes;   // bytes of the next line left after them (negative: all but that many of its last bytes)
    int extraBytes;     // bytes of rubbish added after the sound file
    bool seen;          // the damage shows in the file
};

inline void PrintTo(const DamagedLineFileCase& c, std::ostream* os) { *os << c.name; }

// The sound file the variants are made from holds kSoundLines lines, the
// last one ending in a number of three digits or more.
constexpr int kSoundLines = 3;

inline const DamagedLineFileCase kDamagedLineFileCases[] = {
    {"CutInsideTheThirdLine", 2, 6, 0, true},
    // "…,115" CR LF cut by three bytes reads "…,11": a number, but not the one written.
    {"CutInsideTheLastNumber", 2, -3, 0, true},
    {"CutBetweenCrAndLf", 2, -1, 0, true},
    {"CutInsideTheFirstLine", 0, 4, 0, true},
    // A cut at a line end reads as a shorter file: nothing in the file tells
    // it from one, and nothing whole is lost.
    {"CutAtALineEnd", 2, 0, 0, false},
    {"ExtraBytesAfterTheLastLine", 3, 0, 5, true},
};

// The sound lines, each with its CR LF, cut or added to as c says.
inline QByteArray DamagedLineBytes(const QList<QByteArray>& sound, const DamagedLineFileCase& c)
{
    QByteArray bytes;
    for (int i = 0; i < c.wholeLines; ++i)
        bytes += sound[i];
    if (c.wholeLines < sound.size()) {
        const QByteArray& next = sound[c.wholeLines];
        bytes += next.left(c.partialBytes < 0 ? next.size() + c.partialBytes : c.partialBytes);
    }
    return bytes + QByteArray(c.extraBytes, '\x7f');
}

// Puts the damaged variant of the sound lines at path, reads it twice with
// read, checks what was read with checkRead, saves with save (what was read
// and one more line), and checks the warning, the copy and that the saved
// file begins with every whole line of the damaged one.
inline void CheckDamagedLineFile(const QString& path, const QList<QByteArray>& sound, const DamagedLineFileCase& c,
                                 const std::function<void()>& read, const std::function<void()>& checkRead,
                                 const std::function<bool()>& save)
{
    ASSERT_EQ(sound.size(), kSoundLines);
    for (const QByteArray& line : sound)
        ASSERT_TRUE(line.endsWith("\r\n"));
    const QByteArray damaged = DamagedLineBytes(sound, c);
    ASSERT_TRUE(PutFileBytes(path, damaged));

    ExpectDamageToldOnce(path, c.seen, read);
    checkRead();

    ASSERT_TRUE(save());
    ExpectDamagedCopy(path, damaged, c.seen);
    QByteArray whole;
    for (int i = 0; i < c.wholeLines; ++i)
        whole += sound[i];
    const QByteArray saved = FileBytes(path);
    EXPECT_TRUE(saved.startsWith(whole)) << saved.toStdString();
    EXPECT_GT(saved.size(), whole.size());
    EXPECT_TRUE(saved.endsWith("\r\n"));
    // The saved file is sound: no further warning, and the next save makes
    // no second copy.
    const qsizetype copies = DamagedCopiesOf(path).size();
    read();
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
    ASSERT_TRUE(save());
    EXPECT_EQ(DamagedCopiesOf(path).size(), copies);
}
