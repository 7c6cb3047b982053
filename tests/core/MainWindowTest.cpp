/*
 * Tests the program's start-up and shut-down steps and the main window built on an AppState. Each
 * test works in its own TestProgramFolder; the MainWindowTest fixture also runs SplashLoadState
 * first, and each window test calls Load before using the window. Dialogs and shell opens are
 * checked through platform::ShownDialogs and platform::ShellOpens rather than by looking at a
 * screen. Window openers are added with RegisterWindow so a test can count which commands reached
 * their window. Full-disk cases run inside RunLimitedChild, which applies a file size limit in a
 * child process and returns what the lambda returned.
 */
#include "core/AppState.h"
#include "core/Startup.h"
#include "core/WindowGeometry.h"
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/PrivateProfile.h"
#include "support/LimitedChild.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/LocalHttpServer.h"

namespace main_window_test_unit {

namespace {

// Reads a key with a 64-character limit, giving "<missing>" when it is absent so a test can tell
// that apart from an empty value.
QString ini(const QString& path, const char* section, const char* key)
{
    return platform::GetPrivateProfileString(section, key, "<missing>", 64, path);
}

// Creates or overwrites the file. A failed open returns only from this helper, not from the
// calling test.
void touch(const QString& path, const QByteArray& content = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

TEST(Startup, FirstRunCreatesDataFilesFoldersAndCopiesAssets)
{
    TestProgramFolder pf;
    touch(pf.path("top_menu.js"), "menu");
    touch(pf.path("club2.jpg"), "second club");
    touch(pf.path("club.jpg"), "first club");
    touch(pf.path("12h.gif"), "logo");

    AppState s;
    // SplashLoadState must create the player and season files and fill in the window settings on
    // its own, since no settings file exists yet.
    SplashLoadState(s);
    EXPECT_TRUE(QFileInfo::exists(pf.path("Pool.dat")));
    EXPECT_TRUE(QFileInfo::exists(pf.path("2017.NFL")));
    EXPECT_EQ(s.IniPath, pf.ini());
    EXPECT_EQ(s.MainWindowState, 2);
    EXPECT_EQ(s.MainWindowLeft, 93);

    // MainLoadSettings runs after SplashLoadState on the same state. It adds the box player file
    // and reads the week, team and mail account defaults.
    MainLoadSettings(s, 16777216.0);
    EXPECT_TRUE(QFileInfo::exists(pf.path("SBPlayer.dat")));
    EXPECT_EQ(s.CurrentWeek, 1);
    EXPECT_EQ(s.TeamLocations[1], "Arizona");
    EXPECT_EQ(s.EmailAccounts[1].AccountName, "Account #2");

    // PrepareProgramFolders makes the five folders, sets WebPagesPath with a trailing slash and
    // copies the shipped assets into the web folder.
    PrepareProgramFolders(s);
    for (const char* folder : {"PDF", "PoolRules", "Data", "Webpages", "TxtFiles"})
        EXPECT_TRUE(QFileInfo(pf.path(folder)).isDir()) << folder;
    EXPECT_EQ(s.WebPagesPath, pf.path("Webpages") + "/");
    EXPECT_TRUE(QFileInfo::exists(pf.path("Webpages/top_menu.js")));
    EXPECT_TRUE(QFileInfo::exists(pf.path("Webpages/12h.gif")));
    // Card layout 1 (the default) copies the second set under the plain names.
    QFile club(pf.path("Webpages/club.jpg"));
    ASSERT_TRUE(club.open(QIODevice::ReadOnly));
    EXPECT_EQ(club.readAll(), "second club");
    // The start-up itself writes no settings file.
    EXPECT_FALSE(QFileInfo::exists(pf.ini()));
}

TEST(Startup, AssetsAlreadyInTheWebFolderAreNeverReplaced)
{
    TestProgramFolder pf;
    QDir(pf.dir.path()).mkdir("Webpages");
    touch(pf.path("Webpages/linen.jpg"), "administrator's own");
    touch(pf.path("linen.jpg"), "newer shipped one");
    touch(pf.path("club.jpg"), "first club");
    // The last argument is the card layout; with 0, each file keeps its own name. The returned
    // list names only the files actually copied.
    const QStringList copied = CopyWebAssets(pf.dir.path() + "/", pf.path("Webpages"), 0);
    EXPECT_FALSE(copied.contains("linen.jpg"));
    EXPECT_TRUE(copied.contains("club.jpg"));   // layout 0: own names
    QFile f(pf.path("Webpages/linen.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "administrator's own");
}

// On a full disk (a file size limit in a child process stands in for it) the
// assets that fit are copied, the others leave nothing behind, and one
// message names the web folder and how many could not be copied.
TEST(Startup, FailedAssetCopiesAreReportedOnceNamingTheFolder)
{
    TestProgramFolder pf;
    touch(pf.path("club.jpg"), "tiny");
    touch(pf.path("linen.jpg"), QByteArray(200, 'L'));
    touch(pf.path("12h.gif"), QByteArray(200, 'G'));
    touch(pf.path("top_menu.js"), QByteArray(200, 'J'));
    // The child's limit lets the 4-byte club.jpg through but stops the three 200-byte files; the
    // child hands back the message PrepareProgramFolders returns.
    const QString message = RunLimitedChild({64, false}, [&] {
        AppState s;
        return PrepareProgramFolders(s);
    });
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(pf.path("Webpages")))) << message.toStdString();
    EXPECT_TRUE(message.contains("3 of 4")) << message.toStdString();
    EXPECT_TRUE(message.contains(FileTooLargeText())) << message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pf.path("Webpages/club.jpg")));
    for (const char* failed : {"linen.jpg", "12h.gif", "top_menu.js"})
        EXPECT_FALSE(QFileInfo::exists(pf.path(QStringLiteral("Webpages/") + failed))) << failed;
    // Listing hidden files as well shows that a failed copy leaves no partial or temporary file in
    // the web folder.
    EXPECT_EQ(QDir(pf.path("Webpages")).entryList(QDir::Files | QDir::Hidden), QStringList{"club.jpg"});

    // Nothing failed: no message.
    AppState s;
    // Outside the child, with no limit, the same call must return an empty message.
    EXPECT_TRUE(PrepareProgramFolders(s).isEmpty());
}

TEST(Startup, LastPlayerIdIsRaisedToTheLargestIdOnFile)
{
    TestProgramFolder pf;
    AppState s;
    s.Players.resize(3);
    s.Players[0].PlayerId = 4;
    s.Players[1].PlayerId = 11;
    s.Players[2].PlayerId = 2;
    s.PlayerCount = 3;
    ASSERT_TRUE(SavePlayers(s).ok);
    SplashLoadState(s);
    // With no BoxPlayers key the id starts at 0 and is raised to the largest PlayerId saved, which
    // is 11 of 4, 11 and 2.
    MainLoadSettings(s, 16777216.0);   // no "BoxPlayers": starts from 0
    EXPECT_EQ(s.LastPlayerId, 11);

    platform::WritePrivateProfileString("SportsBox", "BoxPlayers", "40", pf.ini());
    MainLoadSettings(s, 16777216.0);
    EXPECT_EQ(s.LastPlayerId, 40);     // never lowered

    // Box players count too, and so does the roster size.
    QByteArray box(20, '\0');
    // A 20-byte box player file whose byte 18 holds 90 must raise the id to 90, above the 40 from
    // the settings.
    box[18] = 90;
    touch(pf.path("SBPlayer.dat"), box);
    MainLoadSettings(s, 16777216.0);
    EXPECT_EQ(s.LastPlayerId, 90);
}

TEST(Startup, VersionItemAndShutdownSettings)
{
    // FirstVersionItem takes the first item, quoted or ending at the line break; empty text gives
    // an empty item.
    EXPECT_EQ(FirstVersionItem("\"17.02\",\"notes\"\r\n"), "17.02");
    EXPECT_EQ(FirstVersionItem("17.01\r\nmore"), "17.01");
    EXPECT_EQ(FirstVersionItem(""), "");

    TestProgramFolder pf;
    AppState s;
    pf.prepare(s);
    s.CurrentWeek = 7;
    s.ActiveEmailAccount = 2;
    s.MainWindowWidth = 9000;
    s.MainWindowHeight = 5000;
    s.MainWindowLeft = 120;
    s.MainWindowTop = 240;

    // With state 2 (maximized), Left and Width are written as fixed values rather than s's own 120
    // and 9000. The week and active mail account are written beside them.
    WriteShutdownSettings(s, {2, 1, 1, 1, 1});   // maximized
    EXPECT_EQ(ini(pf.ini(), "Quillbrook2017", "CurrentWeek"), "7");
    EXPECT_EQ(ini(pf.ini(), "Screen", "State"), "2");
    EXPECT_EQ(ini(pf.ini(), "Screen", "Left"), "93");
    EXPECT_EQ(ini(pf.ini(), "Screen", "Width"), "10992");
    EXPECT_EQ(ini(pf.ini(), "ActiveEmail", "AcctNum"), "2");

    // With state 1, State is written as 0, and the size and position come from s as read at
    // start-up.
    WriteShutdownSettings(s, {1, 1, 1, 1, 1});   // minimized: the values read at start-up
    EXPECT_EQ(ini(pf.ini(), "Screen", "State"), "0");
    EXPECT_EQ(ini(pf.ini(), "Screen", "Width"), "9000");
    EXPECT_EQ(ini(pf.ini(), "Screen", "Top"), "240");

    // With state 0, the given geometry is written as is, keeping its fraction, and is also copied
    // into s, as MainWindowTop 450 shows.
    WriteShutdownSettings(s, {0, 8000.5, 4000, 300, 450});   // normal: current geometry
    EXPECT_EQ(ini(pf.ini(), "Screen", "Width"), "8000.5");
    EXPECT_EQ(ini(pf.ini(), "Screen", "Left"), "300");
    EXPECT_EQ(s.MainWindowTop, 450);

    // The next start reads them back.
    AppState again;
    // ReadSplashSettings reads only the Screen values back, into a state that has never been
    // loaded.
    ReadSplashSettings(pf.ini(), again);
    EXPECT_EQ(again.MainWindowState, 0);
    EXPECT_EQ(again.MainWindowHeight, 4000);
}

// Each window test starts from the state SplashLoadState gives a fresh folder. The windows are
// locals of each test, so s outlives them.
class MainWindowTest : public ::testing::Test {
protected:
    TestProgramFolder pf;
    AppState s;
    void SetUp() override
    {
        SplashLoadState(s);
    }
    const platform::ShownDialog& lastDialog() { return platform::ShownDialogs().last(); }
};

TEST_F(MainWindowTest, MenuBarHoldsTheMenusInOrderAndDisablesUnbuiltWindows)
{
    frmMain w(s);
    w.Load(false);
    EXPECT_EQ(w.windowTitle(), "NFL Quillbrook 2017");
    QStringList captions;
    for (QAction* a : w.menuBar()->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Edits", "&Imports", "&NFL Displays", "&Pool Displays",
                                     "&Side Pools", "&Options", "E&Mail", "&Web Page Manager",
                                     "&Pool Site Manager", "&Picksheets", "&Help"}));
    // Command looks up an action by its command name. ASSERT_NE stops the test before a null
    // result is used.
    ASSERT_NE(w.Command("edititem(1)"), nullptr);
    EXPECT_EQ(w.Command("edititem(1)")->text(), "&NFL Schedule");
    EXPECT_EQ(w.Command("putinweek21")->text(), "Week 21");
    EXPECT_TRUE(w.Command("HelpItem(4)")->isEnabled());
    EXPECT_TRUE(w.Command("FileItem(4)")->isEnabled());
    // PoolItem(0) must be enabled exactly when an opener is registered for it.
    EXPECT_EQ(w.Command("PoolItem(0)")->isEnabled(), HasWindowOpener("PoolItem(0)"));
}

TEST_F(MainWindowTest, RefusalsShowTheirExactTexts)
{
    frmMain w(s);
    w.Load(false);
    int opened = 0;
    RegisterWindow("test-never", [&](QWidget*) { ++opened; });

    // With no players loaded, edititem(6) is refused, and the dialog's title, text and style must
    // match exactly.
    w.RunCommand("edititem(6)");
    EXPECT_EQ(lastDialog().title, "Insufficient # of Players");
    EXPECT_EQ(lastDialog().prompt, "You need to have at least one player in pool\r\nto enter player selections. ");
    EXPECT_EQ(lastDialog().style, platform::OKOnly | platform::Exclamation);

    w.RunCommand("SurvivorItem(5)");
    EXPECT_EQ(lastDialog().title, "Empty Survivor II Pool");
    EXPECT_EQ(lastDialog().prompt, "You need at least one player in the Survivor II Pool to open this screen.");
    EXPECT_EQ(lastDialog().style, platform::OKOnly | platform::Critical);

    w.RunCommand("ExoticItem(4)");
    EXPECT_EQ(lastDialog().prompt, "You need to have at least one player in the High 5 pool\r\nbefore you can open this screen");

    // While the import screen is open, edit commands are refused with a title of their own.
    s.ImportPicksOpen = true;
    w.RunCommand("edititem(3)");
    EXPECT_EQ(lastDialog().title, "Import Picks Screen Open");
    EXPECT_EQ(lastDialog().prompt, "You cannot perform editing unless the Import Pool Picks Screen is closed.");
}

TEST_F(MainWindowTest, CommandsOpenTheirRegisteredWindowsOnlyWhenAllowed)
{
    int opened = 0;
    // These openers only count calls, so opened shows how many commands reached their window.
    RegisterWindow("edititem(3)", [&](QWidget*) { ++opened; });
    RegisterWindow("InfoItem(0)", [&](QWidget*) { ++opened; });
    RegisterWindow("PoolItem(10)", [&](QWidget*) { ++opened; });
    frmMain w(s);
    w.Load(false);
    EXPECT_TRUE(w.Command("edititem(3)")->isEnabled());

    s.ImportPicksOpen = true;
    w.RunCommand("edititem(3)");     // refused
    w.RunCommand("InfoItem(0)");     // not an edit item: still opens
    EXPECT_EQ(opened, 1);
    s.ImportPicksOpen = false;
    w.RunCommand("edititem(3)");
    // Two openers ran by now: edititem(3) once the import screen closed, and PoolItem(10).
    w.RunCommand("PoolItem(10)");    // no precondition, even with an empty pool
    EXPECT_EQ(opened, 3);

    // While the add-player dialog is loaded the member commands refuse.
    QDialog addPlayer;
    // The window is found by this object name, so the name is what makes InfoItem(0) refuse while
    // it is shown.
    addPlayer.setObjectName("frmAddPlayer");
    addPlayer.show();
    w.RunCommand("InfoItem(0)");
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(lastDialog().prompt, "Already Loaded");
    EXPECT_EQ(lastDialog().title, "Quillbrook2017");
    addPlayer.close();
}

TEST_F(MainWindowTest, IconCyclesThroughEighteenFramesWhileMinimised)
{
    frmMain w(s);
    w.Load(false);
    // The animation must not spin: at most 20 ticks a second.
    const QTimer* timer = w.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_GE(timer->interval(), 50);
    w.show();
    w.showMinimized();
    if (!w.isMinimized())
        GTEST_SKIP() << "this platform does not minimise windows";
    QList<int> frames;
    // 19 ticks cover one full cycle of 18 frames and one more: frames 1 to 17, then 0, then 1
    // again.
    for (int i = 0; i < 19; ++i) {
        w.AnimateIconTick();
        frames << w.IconFrame();
    }
    EXPECT_EQ(frames.first(), 1);
    EXPECT_EQ(frames[16], 17);
    EXPECT_EQ(frames[17], 0);
    EXPECT_EQ(frames[18], 1);
}

TEST_F(MainWindowTest, HelpMenuMessagesAndLinks)
{
    // Both addresses are read from the [Options] section of the test folder's settings file, which
    // Load sees.
    platform::WritePrivateProfileString("Options", "HomePageUrl", "http://home.example/", pf.ini());
    platform::WritePrivateProfileString("Options", "ForumUrl", "http://home.example/forum/", pf.ini());
    frmMain w(s);
    w.Load(false);
    w.RunCommand("HelpItem(4)");
    EXPECT_EQ(lastDialog().title, "Check For Latest Version");
    EXPECT_TRUE(lastDialog().prompt.startsWith("You are using Quillbrook Version "));
    EXPECT_TRUE(lastDialog().prompt.endsWith("You can check if you are using the most current version."));

    // The queued No answers the connection question, so HelpItem(6) opens nothing.
    platform::QueueMsgBoxAnswer(platform::No);
    w.RunCommand("HelpItem(6)");
    EXPECT_EQ(lastDialog().title, "No Active Connection Found");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    w.RunCommand("HelpItem(10)");   // the board opens without a question
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(platform::ShellOpens().last(), "http://home.example/forum/");

    // A link that already starts with MailTo is passed on unchanged. Otherwise "mailto:" goes in
    // front, and subject and body are added only when not empty.
    frmMain::OpenMailLink("MailTo:a@b.c", "", "");
    EXPECT_EQ(platform::ShellOpens().last(), "MailTo:a@b.c");
    frmMain::OpenMailLink("a@b.c", "Hi", "Body");
    EXPECT_EQ(platform::ShellOpens().last(), "mailto:a@b.c?subject=Hi&body=Body");
    frmMain::OpenMailLink("a@b.c", "", "Body");
    EXPECT_EQ(platform::ShellOpens().last(), "mailto:a@b.c?body=Body");
}

TEST_F(MainWindowTest, WeeklyCommentsPage)
{
    platform::WritePrivateProfileString("Options", "MakerHost", "http://host.example/", pf.ini());
    frmMain w(s);
    w.Load(false);
    s.PoolAccountKey = "AB12";
    // The page is written into the web folder with its frame source built from MakerHost and the
    // account key, then opened through the shell.
    w.showcomments();
    QFile f(pf.path("Webpages/showcomments.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    EXPECT_TRUE(page.startsWith("<HTML>\r\n<HEAD>\r\n<meta charset=\"windows-1252\">\r\n"));
    EXPECT_TRUE(page.contains("src=\"http://host.example/users2017/NFLVask/AB12/showcomments.php\""));
    EXPECT_TRUE(page.endsWith("</FORM><BR></CENTER>\r\n</BODY>\r\n</HTML>\r\n"));
    ASSERT_FALSE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().last().endsWith("showcomments.htm"));
}

// Commands that open an address say which setting is missing instead of
// opening a dead page.
TEST_F(MainWindowTest, AddressesNotSetAreNamedAndNothingOpens)
{
    struct Case {
        const char* command;
        const char* key;
    };
    const Case cases[] = {{"HelpItem(6)", "HomePageUrl"},
                          {"HelpItem(8)", "SupportAddress"},
                          {"HelpItem(10)", "ForumUrl"},
                          {"HelpItem(21)", "PdfPrinterUrl"}};
    frmMain w(s);
    w.Load(false);
    s.PoolAccountKey = "AB12";
    // Each command must show exactly one dialog naming its missing key and open nothing. The
    // records are cleared first so the count covers that command only.
    for (const Case& c : cases) {
        platform::ClearShownDialogs();
        platform::ClearShellOpens();
        w.RunCommand(c.command);
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << c.command;
        EXPECT_EQ(lastDialog().title, "Address Not Set") << c.command;
        EXPECT_TRUE(lastDialog().prompt.contains(QStringLiteral("\"%1\" in the [Options] section").arg(c.key)))
            << lastDialog().prompt.toStdString();
        EXPECT_TRUE(platform::ShellOpens().isEmpty()) << c.command;
    }

    // The comments need the account key too; a base address with its own
    // slash gives no "//".
    platform::WritePrivateProfileString("Options", "MakerHost", "http://host.example/", pf.ini());
    s.PoolAccountKey = "";
    platform::ClearShownDialogs();
    // With MakerHost set but the account key empty, the refusal comes from the key.
    w.showcomments();
    EXPECT_EQ(lastDialog().title, "Pool Account Key Not Set");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    EXPECT_FALSE(WeeklyCommentsPage("http://host.example//", "AB12").contains("example//"));
}

TEST_F(MainWindowTest, ClosingWritesTheThreeSections)
{
    {
        // The window lives in its own scope, so closing and destroying it are finished before the
        // settings are read.
        frmMain w(s);
        w.Load(false);
        s.CurrentWeek = 5;
        w.show();
        w.close();
    }
    EXPECT_EQ(ini(pf.ini(), "Quillbrook2017", "CurrentWeek"), "5");
    EXPECT_NE(ini(pf.ini(), "Screen", "State"), "<missing>");
    // No mail account was chosen, so AcctNum is written as 0.
    EXPECT_EQ(ini(pf.ini(), "ActiveEmail", "AcctNum"), "0");
    AppState again;
    // A second start-up through the same two loading steps must read back the week written at
    // close.
    SplashLoadState(again);
    MainLoadSettings(again, 16777216.0);
    EXPECT_EQ(again.CurrentWeek, 5);
}

namespace {
// A function-local static gives the capture-free message handler below somewhere to record
// warnings, since a lambda used as a QtMessageHandler cannot capture.
QStringList& loggedWarnings()
{
    static QStringList logged;
    return logged;
}
} // namespace

// At shut-down a settings file that cannot be written is logged, not asked
// about: the program still ends, with no message left waiting.
TEST_F(MainWindowTest, ClosingWithSettingsThatCannotBeWrittenLogsAndEnds)
{
    // A folder with the settings file's name makes that path impossible to read or write as a
    // file.
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("Quillbrook2017.ini"));
    loggedWarnings().clear();
    // Only warnings are kept. The previous handler comes back once the window is destroyed, so
    // later tests log as before.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&,
                                                                const QString& text) {
        if (type == QtWarningMsg)
            loggedWarnings() << text;
    });
    {
        frmMain w(s);
        w.Load(false);
        w.show();
        // close must still return true, so the program ends even though the settings failed.
        EXPECT_TRUE(w.close());
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    ASSERT_FALSE(loggedWarnings().isEmpty());
    EXPECT_TRUE(loggedWarnings().last().startsWith("Settings not saved: Cannot read " + pf.ini() + ": "))
        << loggedWarnings().last().toStdString();
    // The folder must still stand, so the failed save removed nothing.
    EXPECT_TRUE(QFileInfo(pf.ini()).isDir());
}


TEST(Startup, VersionCheckAnnouncesOnlyADifferentVersion)
{
    // The local server needs /usr/bin/python3, so the test is skipped where it is absent.
    if (!LocalHttpServer::Available())
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    TestProgramFolder pf;
    QTemporaryDir served;
    LocalHttpServer server(served.path());
    ASSERT_TRUE(server.ready);
    platform::WritePrivateProfileString("Options", "UpdateHost", server.base(), pf.ini());
    // The connection check is forced to report a connection, so the download is tried.
    platform::ForceInternetConnected(1);
    auto publish = [&](const QByteArray& text) {
        QFile f(served.filePath("version2017.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    const QString folder = pf.dir.path() + "/";

    publish("\"17.01\",\"notes\"\r\n");
    // The same version as the running one gives an empty text, so nothing is announced.
    EXPECT_EQ(CheckForNewVersion(pf.ini(), folder, "17.01"), "");
    EXPECT_FALSE(QFileInfo::exists(pf.path("checkversion.txt")));   // deleted once read

    publish("17.02\r\n");
    EXPECT_EQ(CheckForNewVersion(pf.ini(), folder, "17.01"), "Vask Update 17.02 available to download");

    publish("V17.01\r\n");   // case and blanks count
    EXPECT_EQ(CheckForNewVersion(pf.ini(), folder, "v17.01"), "Vask Update V17.01 available to download");

    QFile::remove(served.filePath("version2017.txt"));   // a failed download stays silent
    EXPECT_EQ(CheckForNewVersion(pf.ini(), folder, "17.01"), "");

    platform::ForceInternetConnected(0);                 // no connection: no check at all
    publish("99.99\r\n");
    EXPECT_EQ(CheckForNewVersion(pf.ini(), folder, "17.01"), "");
}

TEST_F(MainWindowTest, PoolMembersSubmenuRefusesWhileTheMailImportIsOpen)
{
    // A static so the capture-free opener can count; it is reset because a static keeps its value
    // across runs of the test.
    static int opened = 0;
    opened = 0;
    RegisterWindow("InfoItem(0)", [](QWidget*) { ++opened; });
    frmMain w(s);
    w.Load(false);
    w.show();
    QMenu* members = w.findChild<QMenu*>("edititem(4)");
    ASSERT_NE(members, nullptr);
    s.ImportPicksOpen = true;
    // Popping up the submenu shows the refusal from its aboutToShow, exactly once.
    members->popup(w.mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(lastDialog().title, "Import Picks Screen Open");
    // The submenu stays open and its items work.
    EXPECT_TRUE(members->isVisible());
    w.Command("InfoItem(0)")->trigger();
    EXPECT_EQ(opened, 1);
    members->close();

    platform::ClearShownDialogs();
    s.ImportPicksOpen = false;
    // Emitting aboutToShow directly shows that no refusal appears once the import screen is
    // closed.
    emit members->aboutToShow();
    QApplication::processEvents();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

namespace {
// A window that notes when it is closed.
class ClosingRecorder : public QDialog {
public:
    // Keeps a reference to the log, so the log must outlive the window.
    ClosingRecorder(const QString& name, QStringList& log) : m_log(log) { setObjectName(name); }

protected:
    // The name is recorded before the base handler runs, so the log's order is the order in which
    // close events arrived.
    void closeEvent(QCloseEvent* e) override
    {
        m_log << objectName();
        QDialog::closeEvent(e);
    }

private:
    QStringList& m_log;
};
} // namespace

TEST_F(MainWindowTest, ClosingUnloadsEveryWindowLastOpenedFirstShownOrHidden)
{
    QStringList closed;
    frmMain w(s);
    w.Load(false);
    w.show();
    ClosingRecorder first("first", closed), second("second", closed), third("third", closed);
    first.show();
    second.show();
    third.show();
    // A hidden window still gets a close event, so it appears in the log between the other two.
    second.hide();   // hidden behind something, still loaded
    w.close();
    EXPECT_EQ(closed, QStringList({"third", "second", "first"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(first.isVisible());
}

TEST_F(MainWindowTest, AWindowThatStaysOpenKeepsTheProgramRunning)
{
    frmMain w(s);
    w.Load(false);
    w.show();
    QDialog staying;
    staying.setObjectName("staying");
    bool mayClose = false;
    // Ignores every close event while *may is false, so the window stays open and the main
    // window's close is refused too.
    struct Refuser : QObject {
        bool* may;
        explicit Refuser(bool* m) : may(m) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close && !*may) {
                e->ignore();
                return true;
            }
            return false;
        }
    } refuser(&mayClose);
    staying.installEventFilter(&refuser);
    staying.show();
    w.close();
    // The main window stays up because one other window would not close.
    EXPECT_TRUE(w.isVisible());   // its question was answered Cancel
    EXPECT_TRUE(staying.isVisible());
    mayClose = true;
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(staying.isVisible());
}

// One folder-name case: the test's name, the folder as made beforehand, and the name that must not
// be added beside it.
struct FolderCase {
    const char* name;
    const char* existing;   // the folder as brought from another system
    const char* created;    // the folder the start-up must not add beside it
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderNames : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderNames, AreFoundWithoutRegardToCase)
{
    const FolderCase& c = GetParam();
    TestProgramFolder pf;
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir(c.existing));
    AppState s;
    SplashLoadState(s);
    PrepareProgramFolders(s);
    // Only folders are listed, with their names exactly as stored, so a second folder differing
    // only in case would show up.
    const QStringList entries = QDir(pf.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(entries.contains(c.existing));
    EXPECT_FALSE(entries.contains(c.created)) << entries.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Startup, FolderNames,
                         ::testing::Values(FolderCase{"web", "webpages", "Webpages"},
                                           FolderCase{"pdf", "pdf", "PDF"},
                                           FolderCase{"text", "TXTFILES", "TxtFiles"},
                                           FolderCase{"rules", "poolrules", "PoolRules"},
                                           FolderCase{"data", "DATA", "Data"}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, PagesGoIntoTheWebFolderWhateverItsCase)
{
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("webpages"));
    platform::WritePrivateProfileString("Options", "MakerHost", "http://host.example/", pf.ini());
    frmMain w(s);
    w.Load(false);
    // WebPagesPath follows the existing lower-case folder rather than the usual "Webpages".
    EXPECT_EQ(s.WebPagesPath, pf.path("webpages") + "/");
    s.PoolAccountKey = "AB12";
    w.showcomments();
    EXPECT_TRUE(QFileInfo::exists(pf.path("webpages/showcomments.htm")));
    EXPECT_FALSE(QFileInfo::exists(pf.path("Webpages")));
}

TEST_F(MainWindowTest, RememberedGeometryStaysOnTheScreen)
{
    s.MainWindowState = 0;
    s.MainWindowLeft = 2000;
    s.MainWindowTop = 1000;
    // A size far beyond any screen must be cut to the available area, and the window moved so that
    // it lies wholly inside it.
    s.MainWindowWidth = 99999999;
    s.MainWindowHeight = 999999;
    frmMain w(s);
    w.Load(false);
    const QRect area = AvailableScreenArea();
    EXPECT_LE(w.width(), area.width());
    EXPECT_LE(w.height(), area.height());
    EXPECT_TRUE(area.contains(QRect(w.pos(), w.size()))) << w.x() << "," << w.y();
}

} // namespace main_window_test_unit
