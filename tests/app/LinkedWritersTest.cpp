// Two program folders, A and B, where B's "Pool.dat" is a link to A's: a save
// in B writes its work file in A. Whether a start removes such a work file is
// its writer's word (the lock it holds on it), not the folder it lies in: a
// start in either folder leaves a live writer's work file and removes a
// killed one's. And a start's clean-up that looks in the other folder takes
// no lock of that folder: a start there meanwhile runs. Every start is the
// program's own run in a process of its own (Start), the writer another
// process (HeldSave).
#include "core/PlayerStore.h"
#include "core/ProgramLock.h"
#include "core/WorkFiles.h"
#include "support/FileBytes.h"
#include "support/HeldSave.h"
#include "support/ProgramStartChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace linked_writers_test_unit {

namespace {

// A and B, each a program folder with its own settings and per-user store;
// B's "Pool.dat" is a link to A's.
struct LinkedFolders {
    QTemporaryDir a, b, userA, userB;
    QByteArray roster;   // A's, which B's link shows

    bool make()
    {
        roster = MakePoolFolder(a.path());
        return !roster.isEmpty() && !MakePoolFolder(b.path()).isEmpty() && QFile::remove(b.filePath("Pool.dat")) &&
               QFile::link(a.filePath("Pool.dat"), b.filePath("Pool.dat"));
    }
    QString userSettings(bool inA) const
    {
        return (inA ? userA : userB).filePath(QStringLiteral("user-settings.ini"));
    }
    QStringList workFilesInA() const
    {
        QStringList found;
        for (const QString& name : QDir(a.path()).entryList(QDir::Files | QDir::Hidden))
            if (IsWriterTempFileName(name))
                found << name;
        return found;
    }
};

struct WriterCase {
    const char* name;
    bool startInA;   // else the start is in B, the writer's own folder
    bool killed;     // the writer is killed before the start
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

const WriterCase kWriters[] = {
    {"LiveWriterStartInTheFolderLinkedTo", true, false},
    {"LiveWriterStartInItsOwnFolder", false, false},
    {"KilledWriterStartInTheFolderLinkedTo", true, true},
    {"KilledWriterStartInItsOwnFolder", false, true},
};

} // namespace

class WriterThroughALink : public ::testing::TestWithParam<WriterCase> {};

// A save in B of B's "Pool.dat" holds its work file in A while a program
// starts: a live writer's work file stays and its save then completes; a
// killed writer's goes.
TEST_P(WriterThroughALink, ALiveWritersWorkFileStaysAKilledOnesGoes)
{
    if (IsStartChild())
        RunStartChild();
    if (IsHeldSaveChild())
        RunHeldSaveChild();
    const WriterCase& c = GetParam();
    LinkedFolders f;
    ASSERT_TRUE(f.make());
    const QByteArray saved = f.roster.right(kPlayerRecordSize);   // Al gone

    HeldSave save(f.b.filePath("Pool.dat"), saved);
    ASSERT_FALSE(save.workFile.isEmpty()) << save.shown();
    ASSERT_EQ(QFileInfo(QFileInfo(save.workFile).path()).canonicalFilePath(),
              QFileInfo(f.a.path()).canonicalFilePath());
    ASSERT_TRUE(QFileInfo(save.workFile).isFile());
    if (c.killed)
        save.kill();

    Start start(QStringLiteral("quit"), c.startInA ? f.a.path() : f.b.path(), f.userSettings(c.startInA));
    EXPECT_TRUE(start.ranAndEnded()) << start.shown();

    if (c.killed) {
        EXPECT_FALSE(QFileInfo::exists(save.workFile));
        EXPECT_EQ(FileBytes(f.a.filePath("Pool.dat")), f.roster);
    } else {
        EXPECT_TRUE(QFileInfo(save.workFile).isFile());
        EXPECT_EQ(save.finish(), "ok") << save.shown();
        EXPECT_EQ(FileBytes(f.a.filePath("Pool.dat")), saved);
    }
    EXPECT_TRUE(QFileInfo(f.b.filePath("Pool.dat")).isSymLink());
    EXPECT_TRUE(f.workFilesInA().isEmpty()) << f.workFilesInA().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, WriterThroughALink, ::testing::ValuesIn(kWriters),
                         [](const auto& i) { return std::string(i.param.name); });

// A start in B looks in A through its link, held there; a start in A
// meanwhile runs (it is not told that the program runs there), and so does
// B's once it goes on.
TEST(CleanUpThroughALink, AStartInTheFolderLinkedToRunsMeanwhile)
{
    if (IsStartChild())
        RunStartChild();
    LinkedFolders f;
    ASSERT_TRUE(f.make());
    {
        // The program has run in A before: A has its lock file.
        Start before(QStringLiteral("quit"), f.a.path(), f.userSettings(true));
        ASSERT_TRUE(before.ranAndEnded()) << before.shown();
        ASSERT_TRUE(QFileInfo(f.a.filePath(QString::fromLatin1(kProgramLockFileName))).isFile());
    }

    StartOptions holdInA;
    holdInA.holdLookIn = f.a.path();
    Start inB(QStringLiteral("quit"), f.b.path(), f.userSettings(false), holdInA);
    ASSERT_FALSE(inB.waitForLine("looking: ").isEmpty()) << inB.shown();

    Start inA(QStringLiteral("quit"), f.a.path(), f.userSettings(true));
    EXPECT_TRUE(inA.ranAndEnded()) << inA.shown();

    inB.goOn();
    EXPECT_TRUE(inB.ranAndEnded()) << inB.shown();
    EXPECT_EQ(FileBytes(f.a.filePath("Pool.dat")), f.roster);
}

} // namespace linked_writers_test_unit
