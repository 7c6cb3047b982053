// Imports ▸ Picks From Host File against the loopback stand-in of the host:
// the whole import, every failed download, the refusals and the own host.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "host/HostFetch.h"
#include "host/PicksFromHost.h"
#include "platform/PrivateProfile.h"
#include "support/FileBytes.h"
#include "support/HostStandIn.h"
#include "support/TestProgramFolder.h"
#include "HostPicksFixture.h"
#include "HostStandInTest.h"

#include <QDir>
#include <gtest/gtest.h>

// Declared without a header; the last test calls it and then looks up the openers it registers by
// name.
void RegisterHostWindows();

namespace picks_from_host_test_unit {

namespace {

// The account folder for the key "AB12" that the base fixture sets.
const QString kFolder = QStringLiteral("/users2017/NFLVask/AB12/");

class PicksFromHostTest : public HostStandInTest {
protected:
    // Turns a team number into the text a pick line uses for it; picksFile builds every pick and
    // survivor entry through it.
    Locations loc;

    void SetUp() override
    {
        HostStandInTest::SetUp();
        if (HasFatalFailure())
            return;
        // Week item 0 archives under this week, so its files end in 4, as in picks174.txt.
        s.CurrentWeek = 4;
        LoadTeamLocations(pf.ini(), s);
        s.Schedule = WeekTwoSchedule();
        for (const char* name : {"Alice", "Bob", "Carol"}) {
            PlayerRecord p;
            p.PlayingName = FixedText(name, kPlayingNameWidth);
            // Every player starts in the survivor pool with pick 8 in week index 1, slot 3. The
            // import test expects that pick to be kept, since no downloaded line sets it.
            p.SurvivorMember = 1;
            p.Picks[1][3] = 8;
            s.Players.append(p);
        }
        s.PlayerCount = 3;
        ASSERT_TRUE(SavePlayers(s).ok);
        // Snapshot of the roster as saved; the import test rebuilds its expected merge from it,
        // and the failure tests require it unchanged.
        poolBefore = FileBytes(pf.path("Pool.dat"));
    }

    // Three lines. a keeps PickLine's default name and is expected on the first player. Zed is on
    // no roster. "carol" is lower case and is expected on Carol.
    QByteArray picksFile() const
    {
        PickLine a;
        for (int k = 0; k < 16; ++k) {
            // Worked example: k = 0 gives loc(2) + "+2.5" with 16 points, which the import test
            // reads back as Picks[1][0] == 2 and Points[1][0] == 16.
            a.picks[k] = loc(2 * k + 2) + "+2.5";
            a.points[k] = QString::number(16 - k);
        }
        a.survivor = loc(9);
        a.tiebreaker = "37";
        PickLine stranger = a;
        stranger.name = "Zed";
        PickLine c = a;
        c.name = "carol";
        // Carol's first pick differs from a's, so her record proves that her own line was used:
        // Picks[1][0] == 1.
        c.picks[0] = loc(1);
        return a.text() + stranger.text() + c.text();
    }
    QString lastPrompt() const { return platform::ShownDialogs().last().prompt; }

    QByteArray poolBefore;
};

TEST_F(PicksFromHostTest, ImportMergesSavesAndArchives)
{
    const QByteArray picks = picksFile();
    // Week item 2 makes the import fetch the files ending in 172 and archive under the same names.
    host.put(kFolder + "picks172.txt", picks);
    host.put(kFolder + "emails172.txt", "alice@example.com\nzed@example.com\n");
    putinpicksfromweb(s, 2, nullptr);

    // The file holds exactly the merge of the downloaded records.
    QVector<PlayerRecord> expected;
    MemberCounts savedCounts;
    ASSERT_TRUE(ReadPlayerFile(pf.path("Pool.dat"), expected, savedCounts).ok);
    {
        AppState fresh;
        MemberCounts counts;
        QVector<PlayerRecord> original;
        ASSERT_TRUE(PutFileBytes(pf.path("before.dat"), poolBefore));
        ASSERT_TRUE(ReadPlayerFile(pf.path("before.dat"), original, counts).ok);
        LoadTeamLocations(pf.ini(), fresh);
        MergeHostPicks(ReadHostPicksFile(picks).records, original, 3, s.Schedule, fresh.TeamLocations);
        EXPECT_EQ(expected, original);
    }
    EXPECT_EQ(expected[0].Picks[1][0], 2);
    EXPECT_EQ(expected[0].Points[1][0], 16);
    EXPECT_EQ(expected[0].Picks[1][3], 8);
    EXPECT_EQ(expected[0].SurvivorPick[1], 9);
    EXPECT_EQ(expected[0].Tiebreaker[1], 37);
    EXPECT_EQ(expected[1], s.Players[1]);
    // Bob has no line, so his record must equal the one in memory.
    EXPECT_EQ(expected[1].Picks[1][0], 0);   // Bob sent nothing
    EXPECT_EQ(expected[2].Picks[1][0], 1);

    const QList<platform::ShownDialog>& shown = platform::ShownDialogs();
    ASSERT_EQ(shown.size(), 2);
    // The first message names Zed, the line that matched no player; the summary comes second.
    EXPECT_EQ(shown[0].prompt, "Zed                entered picks but is not in quillbrook ,you have to add player");
    EXPECT_EQ(shown[1].prompt, "3 Picks Processed");
    EXPECT_EQ(shown[1].title, "Import Player Picks");
    EXPECT_EQ(shown[1].style, platform::OKOnly | platform::Information);

    EXPECT_EQ(FileBytes(pf.path("picks.txt")), picks);
    EXPECT_EQ(FileBytes(pf.path("TxtFiles/picks172.txt")), picks);
    // The emails archive is not a raw copy: each "\n" in the download becomes "\r\n".
    EXPECT_EQ(FileBytes(pf.path("TxtFiles/emails172.txt")), "alice@example.com\r\nzed@example.com\r\n");
}

// The downloaded files, their archived copies and the player file hold the
// members' passwords: all are left readable by their owner only, also where
// an earlier file was readable by all.
TEST_F(PicksFromHostTest, DownloadsAndTheirCopiesAreOwnerOnly)
{
    // The old files start readable by group and others, so the test shows that the import takes
    // those bits away rather than never having set them.
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const char* name : {"picks.txt", "emails.txt"})
        ASSERT_TRUE(PutFileBytes(pf.path(name), "old"));
    for (const char* name : {"picks.txt", "emails.txt", "Pool.dat"})
        ASSERT_TRUE(QFile::setPermissions(pf.path(name), shared));
    host.put(kFolder + "picks172.txt", picksFile());
    host.put(kFolder + "emails172.txt", "alice@example.com\n");
    putinpicksfromweb(s, 2, nullptr);
    ASSERT_EQ(lastPrompt(), "3 Picks Processed");
    for (const char* name : {"picks.txt", "emails.txt", "Pool.dat", "TxtFiles/picks172.txt", "TxtFiles/emails172.txt"}) {
        ASSERT_TRUE(QFileInfo::exists(pf.path(name))) << name;
        // Masks the group and other bits; all must be clear on each of the five files.
        EXPECT_EQ(QFile::permissions(pf.path(name)) &
                      (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions())
            << name;
    }
}

TEST_F(PicksFromHostTest, CurrentWeekArchivesUnderTheCurrentWeek)
{
    host.put(kFolder + "picks.txt", picksFile());
    host.put(kFolder + "emails.txt", "");
    // Week item 0 with current week 4 archives as picks174.txt and emails174.txt.
    putinpicksfromweb(s, 0, nullptr);
    EXPECT_EQ(lastPrompt(), "3 Picks Processed");
    EXPECT_TRUE(QFileInfo::exists(pf.path("TxtFiles/picks174.txt")));
    EXPECT_TRUE(QFileInfo::exists(pf.path("TxtFiles/emails174.txt")));
    EXPECT_NE(FileBytes(pf.path("Pool.dat")), poolBefore);
}

// One way the download fails. arrange runs after both sound files are served, so it only breaks
// one of them.
struct FailureCase {
    const char* name;
    std::function<void(HostStandIn&)> arrange;
    const char* failedFile;   // the file whose address the message names
    const char* reason;       // part of the reason line, case-insensitive
};

class PicksFromHostFailure : public PicksFromHostTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PicksFromHostFailure, SaysWhyAndLeavesThePlayerFile)
{
    host.put(kFolder + "picks172.txt", picksFile());
    host.put(kFolder + "emails172.txt", "a@b.c\n");
    GetParam().arrange(host);
    putinpicksfromweb(s, 2, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const QString prompt = lastPrompt();
    // The message must name the full address of the download that failed, not just its file name.
    const QString url = host.base() + kFolder + GetParam().failedFile;
    EXPECT_TRUE(prompt.startsWith("ERROR- didn't get " + url + "\r\n")) << prompt.toStdString();
    EXPECT_TRUE(prompt.section("\r\n", 1).contains(QLatin1String(GetParam().reason), Qt::CaseInsensitive))
        << prompt.toStdString();
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolBefore);
    // A failed import must not leave an archive of the picks it did get.
    EXPECT_FALSE(QFileInfo::exists(pf.path("TxtFiles/picks172.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, PicksFromHostFailure,
    ::testing::Values(
        FailureCase{"EmailsNotFound", [](HostStandIn& h) { h.answer(kFolder + "emails172.txt", 404); },
                    "emails172.txt", "404"},
        FailureCase{"PicksServerError", [](HostStandIn& h) { h.answer(kFolder + "picks172.txt", 500); },
                    "picks172.txt", "500"},
        FailureCase{"PicksMissing", [](HostStandIn& h) { QFile::remove(h.root.filePath(kFolder.mid(1) + "picks172.txt")); },
                    "picks172.txt", "404"},
        FailureCase{"PicksStalled",
                    [](HostStandIn& h) {
                        h.stall(kFolder + "picks172.txt");
                        HostTimeouts() = {2, 2};   // the case is the fetch's timeout
                    },
                    "picks172.txt", "timed out"},
        FailureCase{"EmailsCutShort", [](HostStandIn& h) { h.cutShort(kFolder + "emails172.txt"); },
                    "emails172.txt", "remaining"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PicksFromHostTest, RefusedConnectionSaysWhy)
{
    // Port 1 on the loopback host is expected to have no listener, so the connection is refused
    // before any data is sent.
    platform::WritePrivateProfileString("Options", "MakerHost", "http://127.0.0.1:1", pf.ini());
    putinpicksfromweb(s, 2, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(lastPrompt().startsWith("ERROR- didn't get http://127.0.0.1:1/users2017/NFLVask/AB12/picks172.txt\r\n"));
    // The reason only needs to mention either refused or connect.
    EXPECT_TRUE(lastPrompt().contains("refused", Qt::CaseInsensitive) ||
                lastPrompt().contains("connect", Qt::CaseInsensitive))
        << lastPrompt().toStdString();
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolBefore);
}

TEST_F(PicksFromHostTest, NothingToImportOrARefusedFileChangesNothing)
{
    struct Case {
        QByteArray picks;
        QString prompt;
    };
    PickLine badWeek;
    badWeek.week = 30;
    const Case cases[] = {
        {"", "Host pick file is empty\r\n\r\nNothing To Process"},
        {PickLine().text() + badWeek.text(),
         "Line 2 of the host pick file has week 30, outside 1 to 21, so nothing was imported."},
    };
    for (const Case& c : cases) {
        platform::ClearShownDialogs();
        host.put(kFolder + "picks172.txt", c.picks);
        host.put(kFolder + "emails172.txt", "a@b.c\n");
        putinpicksfromweb(s, 2, nullptr);
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(lastPrompt(), c.prompt);
        EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolBefore);
    }
}

TEST_F(PicksFromHostTest, NoConnectionOrNoKeyStopsBeforeAnyDownload)
{
    // picks.txt is removed first, so its absence afterwards shows that no download ran.
    QFile::remove(pf.path("picks.txt"));
    platform::ForceInternetConnected(0);
    putinpicksfromweb(s, 2, nullptr);
    EXPECT_EQ(lastPrompt(), "You need to be connected to the Internet");
    EXPECT_FALSE(QFileInfo::exists(pf.path("picks.txt")));

    platform::ForceInternetConnected(1);
    // Without a key the import asks for one; the input box counts as the one shown dialog.
    s.PoolAccountKey.clear();
    platform::ClearShownDialogs();
    putinpicksfromweb(s, 2, nullptr);   // the key's input box is cancelled
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].isInput);
    EXPECT_FALSE(QFileInfo::exists(pf.path("picks.txt")));
}

TEST_F(PicksFromHostTest, OwnHostFetchesItsPicksFileForEveryWeekItem)
{
    // An own host is read from the Host setting. Its files sit under /own with no account folder
    // and no week suffix.
    platform::WritePrivateProfileString("Options", "Host", host.base() + "/own", pf.ini());
    s.PoolAccountKey.clear();   // not needed on an own host
    host.put("/own/picks.txt", picksFile());
    host.put("/own/emails.txt", "x@y.z\n");
    for (int week : {0, 2, 21}) {
        platform::ClearShownDialogs();
        putinpicksfromweb(s, week, nullptr);
        EXPECT_EQ(lastPrompt(), "3 Picks Processed") << week;
        // The archive takes the week item, or current week 4 for item 0: week 21 gives
        // picks1721.txt and week 0 gives picks174.txt.
        EXPECT_TRUE(QFileInfo::exists(pf.path(QStringLiteral("TxtFiles/picks17%1.txt").arg(week ? week : 4))));
    }
}

TEST(HostCommands, EveryWeekItemIsRegistered)
{
    RegisterHostWindows();
    EXPECT_TRUE(HasWindowOpener("putincurrent"));
    // Items 1 to 21 must each be registered, along with putincurrent.
    for (int n = 1; n <= 21; ++n)
        EXPECT_TRUE(HasWindowOpener(QStringLiteral("putinweek%1").arg(n))) << n;
}

} // namespace

} // namespace picks_from_host_test_unit
