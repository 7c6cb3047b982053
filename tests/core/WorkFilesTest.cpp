// Work files left by saves that never finished (the program was stopped in
// the middle of one) are removed at start-up, in every folder the program
// writes in; a file a user made is left alone, whatever its name.
#include "core/AppState.h"
#include "core/Startup.h"
#include "core/WorkFiles.h"
#include "platform/FileWriter.h"
#include "support/FileBytes.h"
#include "support/LimitedChild.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
    {"temp.dat", true}, // the saves reuse it whatever its capitals
    // The whole-file writer's work files, by their mark.
    {"Pool.dat.~quillbrook-work-kQzRtB", true},
    {"2017.NFL.~quillbrook-work-FKPGMA", true},
    {"00012.eml.~quillbrook-work-a1b2c3", true},
    {"index.txt.~quillbrook-work-000000", true},
    // Names a user gives a file, some of them once taken for work files.
    {"Pool.dat.MyCopy", false},
    {"Pool.dat.BackUp", false},
    {"2017.NFL.OldOne", false},
    {"2017.NFL.FKPGMA", false},
    {"Pool.dat.kQzRtB", false},
    {"Temp.dat.txt", false},
    {"notes.XXXXXX", false},
    {"MyTemp.dat", false},
    {"PTemp.dat.old", false},
    {"Pool.dat.backup", false},
    {"Pool.dat.damaged-20170910-120000", false},
    {"Pool.dat.~quillbrook-work-kQzRt", false},
    {"Pool.dat.~quillbrook-work-kQzRtBx", false},
    {"Pool.dat.~quillbrook-work-kQz.tB", false},
    {"Pool.dat.~quillbrook-work-kQzRtB.txt", false},
    {".~quillbrook-work-kQzRtB", false},
    {"2017.NFL", false},
    {"Pool.dat", false},
};

class WorkFileName : public ::testing::TestWithParam<NameCase> {};

// Leaves the writer's work file for target as a program killed in the middle
// of the save leaves it: a child process opens the writer, writes and ends at
// once. Returns the work file's path.
QString LeaveWorkFile(const QString& target, const QByteArray& bytes)
{
    return RunLimitedChild({}, [&] {
        // Never destroyed: the child ends without a commit or a cancel.
        auto* w = new platform::WholeFileWriter(target);
        if (!w->open() || !w->write(bytes))
            return QStringLiteral("<not opened: %1>").arg(w->errorString());
        return w->workFileName();
    });
}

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

// Every work file the writer makes carries its mark, also beside a target
// whose name leaves the folder no room for a longer one.
TEST(WorkFileName, EveryWorkFileOfTheWriterCarriesTheMark)
{
    QTemporaryDir dir;
    const QString longName = QString(255 - 4, QLatin1Char('n')) + QStringLiteral(".dat");
    for (const QString& name : {QStringLiteral("Pool.dat"), longName}) {
        for (int i = 0; i < 200; ++i) {
            platform::WholeFileWriter w(dir.filePath(name));
            ASSERT_TRUE(w.open()) << w.errorString().toStdString();
            const QString work = QFileInfo(w.workFileName()).fileName();
            ASSERT_TRUE(IsWriterTempFileName(work)) << work.toStdString();
            ASSERT_EQ(QFileInfo(w.workFileName()).path(), dir.path());
        }
        ASSERT_TRUE(platform::WriteWholeFile(dir.filePath(name), "whole").ok);
        EXPECT_EQ(FileBytes(dir.filePath(name)), "whole");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// What stops in the middle of saves leave in each folder the program writes
// in, beside a user's own files of similar names; then the start-up.
TEST(UnfinishedSaves, TheirWorkFilesAreGoneAfterStartUpAndAUsersFilesStay)
{
    TestProgramFolder pf;
    const QByteArray member(kPlayerRecordSize, 'm');
    ASSERT_TRUE(PutFileBytes(pf.path("Pool.dat"), member));
    const QStringList folders = {"",
                                 "TxtFiles/",
                                 "Webpages/",
                                 "Webpages/images/",
                                 "PDF/",
                                 "Reminders/",
                                 "SHARE/",
                                 "MailFolders/Inbox/",
                                 "MailFolders/Outbox/",
                                 "MailFolders/Saved picks/"};
    const QStringList targets = {"Pool.dat",       "2017.NFL",  "bracket16.dat", "bkBracket16.dat", "16rules.txt",
                                 "newdigit.dat",   "digit.dat", "Temp.dat",      "PTemp.dat",       "index.txt",
                                 "00001.eml",      "week3.htm", "Quillbrook2017.ini"};
    QStringList work, users;
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir(pf.dir.path()).mkpath(folder.isEmpty() ? "." : folder));
        for (const QString& target : targets) {
            const QString path = LeaveWorkFile(pf.path(folder + target), member);
            ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
            work << QDir(pf.dir.path()).relativeFilePath(path);
        }
        for (const NameCase& c : kNames) {
            const QString name = QString::fromLatin1(c.name);
            if (c.workFile || name == "Pool.dat")
                continue;
            ASSERT_TRUE(PutFileBytes(pf.path(folder + name), "a user's own file: " + name.toUtf8()));
            users << folder + name;
        }
    }
    // The saves' own work files, in the program folder where they write them.
    for (const char* name : {"Temp.dat", "PTemp.dat"}) {
        ASSERT_TRUE(PutFileBytes(pf.path(name), member));
        work << name;
    }
    // Of those names elsewhere, a link of a work file's name, and a folder
    // of one, none is a work file.
    users << "TxtFiles/Temp.dat" << "MailFolders/Inbox/PTemp.dat";
    for (const QString& name : {QStringLiteral("TxtFiles/Temp.dat"), QStringLiteral("MailFolders/Inbox/PTemp.dat")})
        ASSERT_TRUE(PutFileBytes(pf.path(name), "a user's own file: " + QFileInfo(name).fileName().toUtf8()));
    ASSERT_TRUE(QFile::link(pf.path("Pool.dat.MyCopy"), pf.path("Pool.dat.~quillbrook-work-QwErTy")));
    users << "Pool.dat.~quillbrook-work-QwErTy";
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("2017.NFL.~quillbrook-work-ZxCvBn"));
    // A linked folder is not walked: what it holds belongs elsewhere.
    QTemporaryDir elsewhere;
    const QString outside = LeaveWorkFile(elsewhere.filePath("Pool.dat"), member);
    ASSERT_TRUE(QFile::link(elsewhere.path(), pf.path("Linked")));

    AppState s;
    SplashLoadState(s);

    for (const QString& name : work)
        EXPECT_FALSE(QFileInfo::exists(pf.path(name))) << name.toStdString();
    for (const QString& name : users) {
        const QString path = pf.path(name);
        ASSERT_TRUE(QFileInfo::exists(path)) << name.toStdString();
        if (!QFileInfo(path).isSymLink())
            EXPECT_EQ(FileBytes(path), "a user's own file: " + QFileInfo(name).fileName().toUtf8()) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(pf.path("2017.NFL.~quillbrook-work-ZxCvBn")).isDir());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), member);
    EXPECT_EQ(s.PlayerCount, 1);
}

} // namespace work_files_test_unit
