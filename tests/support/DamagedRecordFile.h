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
    const QString name = QFileInfo(path).fileName();

    ASSERT_EQ(read(), c.wholeRecords);
    const QStringList warnings = TakeDamagedFileWarnings();
    if (c.seen) {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith("\"" + name + "\": ")) << warnings[0].toStdString();
    } else {
        EXPECT_TRUE(warnings.isEmpty());
    }
    // Said once: reading the same file again tells nothing new.
    ASSERT_EQ(read(), c.wholeRecords);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());

    ASSERT_TRUE(save());
    const QStringList copies =
        QDir(QFileInfo(path).absolutePath()).entryList({name + ".damaged-*"}, QDir::Files);
    if (c.seen) {
        ASSERT_EQ(copies.size(), 1);
        const QString copy = QFileInfo(path).absolutePath() + "/" + copies[0];
        EXPECT_EQ(DamagedFileCopy(path), copy);
        EXPECT_EQ(FileBytes(copy), damaged);
        EXPECT_EQ(FileModeBits(copy), 0600);
    } else {
        EXPECT_TRUE(copies.isEmpty());
    }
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
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({name + ".damaged-*"}, QDir::Files).size(),
              copies.size());
}
