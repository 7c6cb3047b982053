/*
 * Tests of the platform layer, each run against temporary folders, files or a local server:
 * finding files in the program folder whatever the capitals of their names, scripted message and
 * input boxes that record their title and the window they were centred on, settings kept by
 * application, section and key in one file, downloads to a file, and a forced connection state.
 * The functions under test work on process-wide state, so tests set the state they need at the
 * start, and some set it back at the end.
 */
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "support/LocalHttpServer.h"

#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform_test_unit {

using namespace platform;

TEST(ProgramFolder, LookupIgnoresTheCaseOfNames)
{
    // SetProgramFolder also makes the folder current, as the checks below show, so the old current
    // folder is kept to return to before the temporary folder is removed.
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    EXPECT_TRUE(ProgramFolder().endsWith('/'));
    EXPECT_EQ(QDir::currentPath() + "/", ProgramFolder());
    QFile f(dir.filePath("SBPlayer.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A lower-case name finds the file written as "SBPlayer.dat", and the path returned keeps the
    // capitals found on disk.
    EXPECT_EQ(ProgramFile("sbplayer.dat"), dir.filePath("SBPlayer.dat"));
    EXPECT_EQ(ProgramFile("2017.nfl"), dir.filePath("2017.nfl")); // not there: the name as given
    // Out of the folder before it goes: a later test's child process starts
    // in the current folder.
    QDir::setCurrent(previous);
}

// One listing of a folder answers as the lookup itself does: the exact name,
// another capitals' entry (the same one when two differ only in capitals),
// a file written after the listing, and an absent name as given.
TEST(ProgramFolder, OneListingFindsWhatTheLookupFinds)
{
    QTemporaryDir dir;
    // "statpack3.htm" and "Statpack3.HTM" differ only in capitals; the loop below asks only that
    // the listing and the lookup pick the same entry, not which one.
    for (const char* name : {"STATPACK2.HTM", "statpack3.htm", "Statpack3.HTM", "panalyst1.htm"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The listing is taken before statpack4.htm is written, so that name checks that a file
    // created afterwards is still found.
    const FolderNoCase folder(dir.path());
    QFile later(dir.filePath("statpack4.htm"));
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.close();
    for (const char* name : {"statpack1.htm", "statpack2.htm", "STATPACK3.htm", "statpack3.htm", "statpack4.htm",
                             "PANALYST1.HTM", "statpack5.htm"})
        EXPECT_EQ(folder.Path(name), FindFileNoCase(dir.path(), name)) << name;
    EXPECT_EQ(folder.Path("statpack2.htm"), dir.filePath("STATPACK2.HTM"));
    EXPECT_EQ(folder.Path("statpack5.htm"), dir.filePath("statpack5.htm"));
}

TEST(Dialogs, ScriptedAnswersAreTakenInOrderAndRecorded)
{
    ScriptDialogs(true);
    ClearShownDialogs();
    // Only the first box takes the queued No; boxes with nothing queued get their default button:
    // OK for a plain box, No for YesNo with the second button as default.
    QueueMsgBoxAnswer(No);
    EXPECT_EQ(MsgBox("Would you like to save these changes?", YesNoCancel, "Cancel NFL Scores"), No);
    EXPECT_EQ(MsgBox("Plain"), OK);                       // nothing queued: the default button
    EXPECT_EQ(MsgBox("Second default", YesNo | DefaultButton2), No);
    QueueInputAnswer("typed");
    EXPECT_EQ(InputBox("Name?"), "typed");
    ASSERT_EQ(ShownDialogs().size(), 4);
    EXPECT_EQ(ShownDialogs()[0].title, "Cancel NFL Scores");
    EXPECT_EQ(ShownDialogs()[1].title, "Quillbrook2017");
    // Entry 3 is the InputBox, the fourth dialog shown.
    EXPECT_TRUE(ShownDialogs()[3].isInput);
    ClearShownDialogs();
}

// A box raised by a window that is still loading (not on screen yet) is
// centred on the nearest shown window up its parents, else the main window.
TEST(Dialogs, BoxesAreCentredOnTheWindowThatIsOnScreen)
{
    QMainWindow main;
    main.setObjectName("frmMain");
    main.show();
    QDialog shown(&main);
    shown.setObjectName("frmShown");
    shown.show();
    QDialog loading(&shown);
    loading.setObjectName("frmLoading");
    QDialog orphan;   // loading, no parent
    orphan.setObjectName("frmOrphan");
    QWidget* box = new QWidget(&shown);

    ScriptDialogs(true);
    ClearShownDialogs();
    // The box widget and the loading dialog are not on screen, so both centre on their shown
    // parent frmShown; the orphan has no parent and falls back to frmMain, as does a null parent.
    const std::pair<QWidget*, const char*> cases[] = {
        {nullptr, "frmMain"}, {&loading, "frmShown"}, {&orphan, "frmMain"}, {&shown, "frmShown"},
        {box, "frmShown"},    {&main, "frmMain"}};
    for (const auto& [parent, centredOn] : cases) {
        MsgBox("text", OKOnly, QString(), parent);
        InputBox("text", QString(), QString(), parent);
    }
    // Each case raises a message box and then an input box, so entry 2i is the box and 2i+1 the
    // input box for case i.
    ASSERT_EQ(ShownDialogs().size(), 2 * int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(ShownDialogs()[2 * i].centredOn, cases[i].second) << i;
        EXPECT_EQ(ShownDialogs()[2 * i + 1].centredOn, cases[i].second) << i;
    }
    ClearShownDialogs();
    ScriptDialogs(false);
}

TEST(UserSettings, StoredPerApplicationSectionAndKey)
{
    QTemporaryDir dir;
    SetUserSettingsFile(dir.filePath("user.ini"));
    EXPECT_EQ(GetSetting("Quillbrook2017", "frmMatchup", "frmFirst", "Yes"), "Yes");
    SaveSetting("Quillbrook2017", "frmMatchup", "frmFirst", "No");
    SaveSetting("Quillbrook2017", "frmMatchup", "frmWidth", "8325");
    EXPECT_EQ(GetSetting("Quillbrook2017", "frmMatchup", "frmFirst", "Yes"), "No");
    // Deleting one key leaves the rest of the section: frmFirst falls back to the given default
    // while frmWidth keeps "8325".
    DeleteSetting("Quillbrook2017", "frmMatchup", "frmFirst");
    EXPECT_EQ(GetSetting("Quillbrook2017", "frmMatchup", "frmFirst", "Yes"), "Yes");
    EXPECT_EQ(GetSetting("Quillbrook2017", "frmMatchup", "frmWidth"), "8325");
    SetUserSettingsFile(QString());
}

TEST(Net, DownloadsToAFileAndReportsFailures)
{
    if (!LocalHttpServer::Available())
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    QTemporaryDir served, out;
    QFile f(served.filePath("version2017.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"17.02\",x\r\n");
    f.close();
    LocalHttpServer server(served.path());
    ASSERT_TRUE(server.ready);

    const QString dest = out.filePath("checkversion.txt");
    NetResult r = DownloadUrlToFile(server.url("version2017.txt"), dest, 2, 5);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    QFile got(dest);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), "\"17.02\",x\r\n");

    // A missing file fails with a reason and leaves no partial file at the destination.
    r = DownloadUrlToFile(server.url("missing.txt"), out.filePath("missing.txt"), 2, 5);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFile::exists(out.filePath("missing.txt")));

    // Nothing listens there: fails quickly with a reason.
    r = DownloadUrlToFile("http://127.0.0.1:1/x.txt", out.filePath("x.txt"), 1, 2);
    EXPECT_FALSE(r.ok);
}

TEST(Net, ConnectionStateCanBeForced)
{
    // 0 forces InternetConnected to false and 1 forces it to true.
    ForceInternetConnected(0);
    EXPECT_FALSE(InternetConnected());
    ForceInternetConnected(1);
    EXPECT_TRUE(InternetConnected());
    ForceInternetConnected(-1);
}

} // namespace platform_test_unit
