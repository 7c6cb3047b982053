// Work files left by saves that never finished (the program was stopped in
// the middle of one) are removed at start-up, in every folder the program
// writes in; a file a user made is left alone, whatever its name.
#include "core/AppState.h"
#include "core/ProgramLock.h"
#include "core/SeasonStore.h"
#include "core/Startup.h"
#include "core/WorkFiles.h"
#include "platform/FileWriter.h"
#include "support/FileBytes.h"
#include "support/FolderLockHolder.h"
#include "support/HeldSave.h"
#include "support/LimitedChild.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>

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
                                 "webpages/",   // the folder found whatever its capitals
                                 "PDF/",
                                 "Data/",
                                 "PoolRules/",
                                 "Reminders/",
                                 "SHARE/",
                                 "temp/",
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
    // Nor is any folder the program does not write in, below the program
    // folder or below one of its own: a marked file there is not the
    // program's to remove.
    QStringList notWalked;
    for (const QString& folder : {QStringLiteral("Archive/2016/"), QStringLiteral("webpages/images/"),
                                  QStringLiteral("TxtFiles/old/"), QStringLiteral("MailFolders/Inbox/kept/")}) {
        ASSERT_TRUE(QDir(pf.dir.path()).mkpath(folder));
        notWalked << folder + "Pool.dat.~quillbrook-work-kQzRtB" << folder + "PTemp.dat";
        for (const QString& name : QStringList{"Pool.dat.~quillbrook-work-kQzRtB", "PTemp.dat"})
            ASSERT_TRUE(PutFileBytes(pf.path(folder + name), "not the program's: " + name.toUtf8()));
    }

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
    for (const QString& name : notWalked)
        EXPECT_EQ(FileBytes(pf.path(name)), "not the program's: " + QFileInfo(name).fileName().toUtf8())
            << name.toStdString();
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), member);
    EXPECT_EQ(s.PlayerCount, 1);
}

// A save of a file that is a link writes beside the file the link leads to,
// and a program stopped in the middle of it leaves its work file there. The
// start-up removes that save's work file from there, and nothing else of that
// folder: not a user's file, nor another file's work file (the folder may be
// a user's own, or another program folder). Whether the work file goes is
// its writer's word, not the folder's: a work file that its writer, alive,
// still holds stays, and a killed writer's goes, whether or not a program
// runs in that folder. The clean-up takes no lock of that folder.
struct LinkCase {
    const char* name;
    const char* link;     // in the program folder
    const char* via;      // a link in between, in the other folder, or nullptr
    const char* target;   // the file linked to, in the other folder
    bool targetThere;     // false: a link to a file not made yet
    enum { Killed, Live } writer;
    enum { NoProgram, Running, KilledProgram } program;   // of the target's program folder
    // That program folder, in the other folder: nullptr for the target's
    // folder itself ("" for the other folder's top).
    const char* programAt = nullptr;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

const LinkCase kLinks[] = {
    {"Roster", "Pool.dat", nullptr, "Pool.dat", true, LinkCase::Killed, LinkCase::NoProgram},
    {"SeasonThroughTwoLinks", "2017.NFL", "season-link", "seasons/Season2017.nfl", true, LinkCase::Killed,
     LinkCase::NoProgram},
    {"PageInTheWebFolder", "Webpages/index.htm", nullptr, "site/index.htm", true, LinkCase::Killed,
     LinkCase::NoProgram},
    {"FileNotMadeYet", "SBPlayer.dat", nullptr, "later/SBPlayer.dat", false, LinkCase::Killed, LinkCase::NoProgram},
    {"RosterBeingSaved", "Pool.dat", nullptr, "Pool.dat", true, LinkCase::Live, LinkCase::NoProgram},
    {"SeasonBeingSavedThroughTwoLinks", "2017.NFL", "season-link", "seasons/2017.NFL", true, LinkCase::Live,
     LinkCase::NoProgram},
    {"RosterOfAFolderAProgramRunsByAKilledWriter", "Pool.dat", nullptr, "Pool.dat", true, LinkCase::Killed,
     LinkCase::Running},
    {"RosterOfAFolderAProgramRunsBeingSaved", "Pool.dat", nullptr, "Pool.dat", true, LinkCase::Live,
     LinkCase::Running},
    {"RosterOfAFolderWhoseProgramWasKilled", "Pool.dat", nullptr, "Pool.dat", true, LinkCase::Killed,
     LinkCase::KilledProgram},
    // The target lies in a folder of a program folder.
    {"PageOfAProgramFolderWhereAProgramRuns", "Webpages/index.htm", nullptr, "Webpages/index.htm", true,
     LinkCase::Killed, LinkCase::Running, ""},
    {"MailOfAProgramFolderWhereAProgramRunsBeingSaved", "Data/box.idx", nullptr, "MailFolders/Inbox/box.idx", true,
     LinkCase::Live, LinkCase::Running, ""},
    {"PageOfAProgramFolderWhoseProgramWasKilled", "Webpages/index.htm", nullptr, "Webpages/index.htm", true,
     LinkCase::Killed, LinkCase::KilledProgram, ""},
};

class LinkedDataFile : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedDataFile, ItsSavesWorkFileGoesFromTheFolderLinkedToOnceNoWriterHoldsItAndAUsersFilesStay)
{
    if (IsFolderLockChild())
        HoldFolderLockChild();
    if (IsHeldSaveChild())
        RunHeldSaveChild();
    const LinkCase& c = GetParam();
    TestProgramFolder pf;
    QTemporaryDir other;
    const QByteArray member(kPlayerRecordSize, 'm');
    const QByteArray saved(kPlayerRecordSize, 's');
    const QString target = other.filePath(c.target);
    const QString targetFolder = QFileInfo(target).path();
    ASSERT_TRUE(QDir().mkpath(targetFolder));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pf.path(c.link)).path()));
    if (c.targetThere)
        ASSERT_TRUE(PutFileBytes(target, member));
    if (c.via) {
        ASSERT_TRUE(QFile::link(target, other.filePath(c.via)));
        ASSERT_TRUE(QFile::link(other.filePath(c.via), pf.path(c.link)));
    } else {
        ASSERT_TRUE(QFile::link(target, pf.path(c.link)));
    }
    std::unique_ptr<HeldSave> live;
    QString work;
    if (c.writer == LinkCase::Live) {
        live = std::make_unique<HeldSave>(pf.path(c.link), saved);
        work = live->workFile;
        ASSERT_FALSE(work.isEmpty()) << live->shown();
    } else {
        work = LeaveWorkFile(pf.path(c.link), member);
    }
    ASSERT_EQ(QFileInfo(work).path(), targetFolder) << work.toStdString();
    ASSERT_TRUE(QFileInfo(work).isFile());
    const QString targetName = QFileInfo(target).fileName();
    const QStringList users = {"notes.txt", targetName + ".bak", targetName + ".kQzRtB",
                               "Other.dat.~quillbrook-work-AbCdEf", targetName + ".~quillbrook-work-AbCdEf.txt"};
    for (const QString& name : users)
        ASSERT_TRUE(PutFileBytes(QDir(targetFolder).filePath(name), "kept: " + name.toUtf8()));
    const QString programFolder = c.programAt ? QDir::cleanPath(other.filePath(c.programAt)) : targetFolder;
    const QString lockFile = QDir(programFolder).filePath(QString::fromLatin1(kProgramLockFileName));
    std::unique_ptr<FolderLockHolder> program;
    if (c.program != LinkCase::NoProgram) {
        program = std::make_unique<FolderLockHolder>(programFolder);
        ASSERT_EQ(program->outcome, 'T') << program->shown();
        if (c.program == LinkCase::KilledProgram)
            program->kill();
    }
    const QByteArray lockBytes = FileBytes(lockFile);

    AppState s;
    SplashLoadState(s);

    EXPECT_EQ(QFileInfo::exists(work), c.writer == LinkCase::Live) << work.toStdString();
    // A lock file of the folder is left as it is, and none is made there.
    EXPECT_EQ(QFileInfo::exists(lockFile), c.program != LinkCase::NoProgram);
    EXPECT_EQ(FileBytes(lockFile), lockBytes);
    // Only a program running there holds the folder.
    if (c.program != LinkCase::NoProgram) {
        ProgramFolderLock start(programFolder);
        EXPECT_EQ(start.take(ProgramFolderLock::Missing::Leave), c.program == LinkCase::Running
                                                                     ? ProgramFolderLock::Outcome::HeldByAnother
                                                                     : ProgramFolderLock::Outcome::Taken);
    }
    for (const QString& name : users)
        EXPECT_EQ(FileBytes(QDir(targetFolder).filePath(name)), "kept: " + name.toUtf8()) << name.toStdString();
    if (live) {
        EXPECT_EQ(live->finish(), "ok") << live->shown();
        EXPECT_EQ(FileBytes(target), saved);
        EXPECT_FALSE(QFileInfo::exists(work));
    } else if (c.targetThere) {
        EXPECT_EQ(FileBytes(target), member);
    }
    EXPECT_TRUE(QFileInfo(pf.path(c.link)).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedDataFile, ::testing::ValuesIn(kLinks),
                         [](const auto& i) { return std::string(i.param.name); });

// Another start's clean-up that looks in the folder just as a save's work
// file gets its name never takes that save: where a file can be made without
// a name, the work file is held before its name appears; where it cannot,
// the writer writes nothing before it holds the lock and finds the name
// still its file's, and makes another when a clean-up took the first. A
// save's own "Temp.dat" is held as well until the save has removed it.
struct CleanUpAtANameCase {
    const char* name;
    bool named;         // the work files are made under their names first
    bool throughTemp;   // the save goes through "Temp.dat" (the side pools' saves)
};
void PrintTo(const CleanUpAtANameCase& c, std::ostream* os) { *os << c.name; }

const CleanUpAtANameCase kCleanUpsAtAName[] = {
    {"WorkFileMadeWithoutAName", false, false},
    {"WorkFileMadeUnderItsName", true, false},
    {"SaveThroughTempDatWithoutAName", false, true},
    {"SaveThroughTempDatUnderItsName", true, true},
};

class CleanUpAsAWorkFileGetsItsName : public ::testing::TestWithParam<CleanUpAtANameCase> {};

TEST_P(CleanUpAsAWorkFileGetsItsName, TheSaveCompletesAndNothingItWroteIsTaken)
{
    const CleanUpAtANameCase& c = GetParam();
    TestProgramFolder pf;
    const QByteArray before(kPlayerRecordSize, 'b'), after(kPlayerRecordSize, 'a');
    ASSERT_TRUE(PutFileBytes(pf.path("digit.dat"), before));
    QStringList removed;   // by the clean-ups
    QSet<QString> targets;
    platform::MakeNamedWorkFilesForTests(c.named);
    // As the first work file of each file saved gets its name.
    platform::SetWorkFileNamedHookForTests([&](const QString& work) {
        const QString name = QFileInfo(work).fileName();
        const QString target = name.left(name.indexOf(QStringLiteral(".~quillbrook-work-")));
        if (!targets.contains(target)) {
            targets.insert(target);
            removed += RemoveUnfinishedSaveFiles(pf.dir.path());
        }
    });
    const auto putBack = qScopeGuard([] {
        platform::MakeNamedWorkFilesForTests(false);
        platform::SetWorkFileNamedHookForTests({});
    });

    const platform::FileResult r = c.throughTemp
                                       ? ReplaceThroughWorkFile(pf.path("Temp.dat"), pf.path("digit.dat"), after)
                                       : platform::WriteWholeFile(pf.path("digit.dat"), after);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(FileBytes(pf.path("digit.dat")), after);
    EXPECT_EQ(targets.size(), c.throughTemp ? 2 : 1);
    for (const QString& name : QDir(pf.dir.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(IsWriterTempFileName(name) || IsSaveWorkFileName(name)) << name.toStdString();
    if (!c.named) {
        EXPECT_TRUE(removed.isEmpty()) << removed.join(", ").toStdString();
        return;
    }
    // Made under its name, a work file is unheld for a moment: the clean-up
    // took each first one, which held nothing yet; never "Temp.dat" once
    // written.
    EXPECT_EQ(removed.size(), c.throughTemp ? 2 : 1) << removed.join(", ").toStdString();
    for (const QString& name : removed)
        EXPECT_TRUE(IsWriterTempFileName(name)) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Saves, CleanUpAsAWorkFileGetsItsName, ::testing::ValuesIn(kCleanUpsAtAName),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace work_files_test_unit
