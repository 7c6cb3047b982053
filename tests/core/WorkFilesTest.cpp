// Work files left in the program folder by saves that never finished (the
// program was stopped in the middle of one) are removed at start-up; a file a
// user made, of a name like theirs, is left alone.
#include "core/AppState.h"
#include "core/Startup.h"
#include "core/WorkFiles.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cctype>

namespace work_files_test_unit {

namespace {

struct NameCase {
    const char* name;
    bool workFile;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

const NameCase kNames[] = {
    // The saves' own work files, as a stop between their steps leaves them.
    {"Temp.dat", true},
    {"PTemp.dat", true},
    {"temp.dat", true},   // the saves reuse it whatever its capitals
    // The whole-file writer's temporary files beside the data files.
    {"Pool.dat.kQzRtB", true},
    {"2017.NFL.aBcDeF", true},
    {"SBPlayer.dat.xYzWvU", true},
    {"SportBox.dat.HgFdSa", true},
    {"digit.dat.mNbVcX", true},
    {"Quillbrook2017.ini.QwErTy", true},
    {"PTemp.dat.PoLkJh", true},
    {"Temp.dat.lKjHgF", true},
    {"picks.txt.ZzYyXx", true},
    // Names a user gives a file.
    {"Temp.dat.txt", false},
    {"MyTemp.dat", false},
    {"PTemp.dat.old", false},
    {"Pool.dat.backup", false},
    {"Pool.dat.Backup", false},
    {"Pool.dat.BACKUP", false},
    {"Pool.dat.before", false},
    {"Pool.dat.old123", false},
    {"Pool.dat.kQzRtBx", false},
    {"Pool.dat.kQzRt", false},
    {"Pool.dat.damaged-20170910-120000", false},
    {"notes.txt.AbCdEf", false},   // not beside a data file of the program
    {"Pool.datAbCdEf", false},
    {"2017.NFL", false},
    {"Pool.dat", false},
};

class WorkFileName : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(WorkFileName, IsTakenForAWorkFileOnlyWhenTheProgramNamesItSo)
{
    const NameCase& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(IsSaveWorkFileName(name) || IsWriterTempFileName(name), c.workFile);
}

INSTANTIATE_TEST_SUITE_P(Names, WorkFileName, ::testing::ValuesIn(kNames), [](const auto& i) {
    std::string n;
    for (const char* p = i.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n + "_" + std::to_string(i.index);
});

// The names Qt gives the writer's temporary files (the same generator as
// QTemporaryFile's) are six letters; nearly all are taken for work files, and
// the rest, read as words, are left.
TEST(WorkFileName, FitsTheNamesTheWritersTemporaryFilesGet)
{
    QTemporaryDir dir;
    int taken = 0;
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
        QTemporaryFile f(dir.filePath("Pool.dat.XXXXXX"));
        ASSERT_TRUE(f.open());
        const QString name = QFileInfo(f.fileName()).fileName();
        ASSERT_EQ(name.size(), QStringLiteral("Pool.dat.").size() + 6) << name.toStdString();
        taken += IsWriterTempFileName(name) ? 1 : 0;
    }
    EXPECT_GE(taken, kTries * 8 / 10);
}

// What a stop in the middle of saves leaves, and a user's files of similar
// names, then the start-up.
TEST(UnfinishedSaves, TheirWorkFilesAreGoneAfterStartUpAndAUsersFilesStay)
{
    TestProgramFolder pf;
    const QByteArray member(kPlayerRecordSize, 'm');
    ASSERT_TRUE(PutFileBytes(pf.path("Pool.dat"), member));
    QStringList work, users;
    for (const NameCase& c : kNames) {
        const QString name = QString::fromLatin1(c.name);
        if (name == "Pool.dat" || name == "2017.NFL" || name == "temp.dat")
            continue;
        ASSERT_TRUE(PutFileBytes(pf.path(name), c.workFile ? member : QByteArray("a user's own file")));
        (c.workFile ? work : users) << name;
    }
    ASSERT_TRUE(PutFileBytes(pf.path("mine.dat"), "mine"));
    users << "mine.dat";
    // A link and a folder of a work file's name, and a work file's name in
    // another folder, are not the saves' work files.
    ASSERT_TRUE(QFile::link(pf.path("mine.dat"), pf.path("SportBox.dat.QwErTy")));
    users << "SportBox.dat.QwErTy";
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("2017.NFL.ZxCvBn"));
    users << "2017.NFL.ZxCvBn";
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("TxtFiles"));
    ASSERT_TRUE(PutFileBytes(pf.path("TxtFiles/Temp.dat"), "report"));
    users << "TxtFiles/Temp.dat";

    AppState s;
    SplashLoadState(s);

    for (const QString& name : work)
        EXPECT_FALSE(QFileInfo::exists(pf.path(name))) << name.toStdString();
    for (const QString& name : users)
        EXPECT_TRUE(QFileInfo::exists(pf.path(name))) << name.toStdString();
    EXPECT_EQ(FileBytes(pf.path("mine.dat")), "mine");
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), member);
    EXPECT_EQ(s.PlayerCount, 1);
}

} // namespace work_files_test_unit
