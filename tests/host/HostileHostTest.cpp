// The host imports against a host that misbehaves: each failure is named in
// the message, the windows keep answering, Cancel ends the fetch, and no old
// file, roster or season changes.
#include "core/AppState.h"
#include "host/HostAdminPages.h"
#include "host/HostFetch.h"
#include "host/PicksFromHost.h"
#include "host/ScoreImport.h"
#include "host/SignupImport.h"
#include "platform/HostileHttpServer.h"
#include "platform/PrivateProfile.h"
#include "platform/TransferWatch.h"
#include "platform/Transfer.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"
#include "support/WaitFor.h"
#include "HostStandInTest.h"   // LoopbackHostTest

#include <QWidget>
#include <gtest/gtest.h>

namespace hostile_host_test_unit {

namespace {

// The account folder on the host for the pool key "AB12" that the base SetUp sets; every per-pool
// download lives under it, while the score feed sits at the host's root.
const QString kFolder = QStringLiteral("/users2017/NFLVask/AB12/");
// The download cap SetUp sets. The "oversize" cases expect "larger than 4,096 bytes", which is
// this number with a thousands separator.
constexpr qint64 kTestLimit = 4096;

class HostileHostImport : public LoopbackHostTest<HostileHttpServer> {
protected:
    // The second argument, kTestLimit * 2, is forwarded through LoopbackHostTest's variadic
    // constructor to HostileHttpServer's constructor. The timeouts leave room for a loaded
    // machine; cases that test a timeout shorten them themselves.
    HostileHostImport() : LoopbackHostTest({kServerRoomSeconds, kServerRoomSeconds}, kTestLimit * 2) {}

    // Handed to each import as its window, so the imports run with a parent widget as they would
    // in the program.
    QWidget window;
    // Copied when the fixture is built, before SetUp changes the global transfer settings, so
    // TearDown can put them back for later tests.
    platform::TransferSettings savedTransfers = platform::Transfers();
    // The player and season files as saved at the end of SetUp; expectOldFilesKept compares
    // against these bytes.
    QByteArray poolBefore, seasonBefore;

    void SetUp() override
    {
        // A fatal failure in the base SetUp, such as a host that is not ready, returns only from
        // that call. HasFatalFailure stops this one too, before it uses the host.
        LoopbackHostTest::SetUp();
        if (HasFatalFailure())
            return;
        // A small cap keeps the oversize cases to a few kilobytes of traffic.
        platform::Transfers().hostFileBytes = kTestLimit;
        // A short delay before progress is shown, so a fetch that waits out a two-second timeout
        // is expected to have shown its dialog.
        platform::Transfers().progressDelayMs = 50;
        s.CurrentWeek = 3;
        // Two named players give Pool.dat a non-empty roster whose bytes must survive every
        // failure.
        for (const char* name : {"Alice", "Bob"}) {
            PlayerRecord p;
            p.PlayingName = FixedText(name, kPlayingNameWidth);
            s.Players.append(p);
        }
        s.PlayerCount = 2;
        // An ASSERT here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(SavePlayers(s).ok);
        ASSERT_TRUE(SaveSeason(s).ok);
        // These snapshots are taken after both saves, so they hold exactly what a failed import
        // must leave in place.
        poolBefore = FileBytes(pf.path("Pool.dat"));
        seasonBefore = FileBytes(pf.path("2017.NFL"));
        // Old copies of every download, which no failure may touch.
        for (const char* name : {"picks.txt", "emails.txt", "tempsignup.txt", "scores.txt", "temppass2017.txt"})
            ASSERT_TRUE(PutFileBytes(pf.path(name), QByteArray("old ") + name + "\r\n"));
        // What a sound host would serve.
        host.put(kFolder + "picks.txt", "");
        // With these files in place, each case fails only through the behaviour it sets, not
        // through a missing file.
        host.put(kFolder + "emails.txt", "a@b.c\r\n");
        host.put(kFolder + "signup2017.txt", "");
        host.put(kFolder + "pass2017.txt", "");
        // The feed path has no account folder; the cases table expects its message to name it
        // right after host.base().
        host.put("spreadsscores2017.txt", "2,0,0,0,0,0,1,0\r\n");
    }
    void TearDown() override
    {
        // The base TearDown resets the fetch timeouts; the transfer settings are restored
        // separately because the base fixture never touched them.
        LoopbackHostTest::TearDown();
        platform::Transfers() = savedTransfers;
    }

    // picks173.txt is the archive the picks import would write for current week 3. Its absence
    // shows that no failure got as far as archiving.
    void expectOldFilesKept()
    {
        for (const char* name : {"picks.txt", "emails.txt", "tempsignup.txt", "scores.txt", "temppass2017.txt"})
            EXPECT_EQ(FileBytes(pf.path(name)), QByteArray("old ") + name + "\r\n") << name;
        EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolBefore);
        EXPECT_EQ(FileBytes(pf.path("2017.NFL")), seasonBefore);
        EXPECT_FALSE(QFileInfo::exists(pf.path("TxtFiles/picks173.txt")));
    }
};

// Each HostileBehaviour supplies the host mode, whether the case waits out a timeout, and a reason
// text the message must contain.
class HostilePicksHost : public HostileHostImport, public ::testing::WithParamInterface<HostileBehaviour> {};

} // namespace

TEST_P(HostilePicksHost, ThePicksImportSaysWhatFailedAndChangesNothing)
{
    host.behave(GetParam().mode);
    // Only the cases that time out get two-second timeouts; every other case keeps the roomy ones,
    // so a slow machine cannot turn it into a timeout.
    if (GetParam().timesOut)
        HostTimeouts() = {2, 2};
    TransferWatch watch;
    // Week item 0 means the current week, so the import fetches picks.txt; the expected message
    // below names that file.
    putinpicksfromweb(s, 0, &window);
    watch.finish();
    // The window thread may never go kFrozenLoopMs or more without handling events while the fetch
    // runs.
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    // A fetch that waits out its timeout shows its dialog, and the window
    // thread handles events meanwhile.
    if (GetParam().timesOut)
        EXPECT_TRUE(watch.dialogSeen) << "the window thread waited for the download";
    const QStringList shown = prompts();
    // Exactly one message: a failed download must not also be followed by a summary or a second
    // error.
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("ERROR- didn't get " + host.base() + kFolder + "picks.txt\r\n"))
        << shown[0].toStdString();
    // section("\r\n", 1) is everything after the first CRLF, i.e. the reason line that follows the
    // named address.
    EXPECT_GT(shown[0].section("\r\n", 1).size(), 0) << "the reason follows";
    EXPECT_TRUE(shown[0].section("\r\n", 1).contains(QLatin1String(GetParam().reason))) << shown[0].toStdString();
    expectOldFilesKept();
}

TEST_P(HostilePicksHost, CancelEndsThePicksImportAndChangesNothing)
{
    host.behave(GetParam().mode);
    // The held host sends no answer and the timeouts are beyond the room, so within kServerRoomMs
    // of the cancel only Cancel can end the fetch.
    host.hold();
    HostTimeouts() = {kBeyondRoomSeconds, kBeyondRoomSeconds};
    TransferWatch watch(true);
    putinpicksfromweb(s, 0, &window);
    watch.finish();
    // Released only after the import has returned, so the held reply cannot be what ended it.
    host.release();
    ASSERT_GE(watch.cancelledAtMs, 0);
    EXPECT_LT(watch.elapsedMs() - watch.cancelledAtMs, kServerRoomMs);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    // A cancelled fetch shows no message at all.
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
    expectOldFilesKept();
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostilePicksHost, ::testing::ValuesIn(kHostileBehaviours),
                         HostileBehaviourName<::testing::TestParamInfo<HostileBehaviour>>);

// The picks file is whole but the second download, the emails file, is cut. Nothing may be written
// even though the first download succeeded.
TEST_F(HostileHostImport, PicksThatCameWholeWaitForTheEmailsFile)
{
    host.put(kFolder + "picks.txt", "3,\"Alice\"\r\n");
    host.behave("cut-nolength", "emails.txt");
    putinpicksfromweb(s, 0, &window);
    const QStringList shown = prompts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("ERROR- didn't get " + host.base() + kFolder + "emails.txt\r\n"));
    EXPECT_TRUE(shown[0].contains("emails.txt was cut off inside its last line")) << shown[0].toStdString();
    expectOldFilesKept();
}

TEST_F(HostileHostImport, EveryOtherHostFileIsRefusedWhenCutOrTooLarge)
{
    // Each import is run once per mode in the inner loop, then once more against a stalling host
    // with Cancel.
    struct Case {
        const char* name;
        std::function<void()> run;
        QString prompt;   // how the message starts
    };
    // The signup and password messages name the account folder; the score feed message names the
    // root path.
    const QString folder = host.base() + kFolder;
    const Case cases[] = {
        {"signups", [&] { addplayersfromfile(s, &window); },
         " Problem Getting Signup File Properly " + folder + "signup2017.txt\r\n"},
        {"password file", [&] { oldcreateadmin(s, &window); },
         " Problem getting password file properly " + folder + "pass2017.txt\r\n"},
        {"score feed", [&] { newimportscores(s, &window); },
         "ERROR- didn't get " + host.base() + "/spreadsscores2017.txt\r\n"},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"cut-nolength", "oversize"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            // Dialogs are cleared every round so prompts() holds only this round's messages.
            platform::ClearShownDialogs();
            host.behave(mode);
            TransferWatch watch;
            c.run();
            watch.finish();
            EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
            const QStringList shown = prompts();
            ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
            EXPECT_TRUE(shown[0].startsWith(c.prompt)) << shown[0].toStdString();
            // "oversize" must report the cap, 4,096 bytes; "cut-nolength" must say the body was
            // cut off.
            EXPECT_TRUE(shown[0].contains(QString(mode) == "oversize" ? "larger than 4,096 bytes" : "cut off"))
                << shown[0].toStdString();
            expectOldFilesKept();
        }
        // And Cancel says nothing and changes nothing.
        SCOPED_TRACE(std::string(c.name) + " cancelled");
        platform::ClearShownDialogs();
        // A stalling host never finishes, so only the cancel recorded in cancelledAtMs can end the
        // run.
        host.behave("stall");
        TransferWatch watch(true);
        c.run();
        watch.finish();
        // EXPECT rather than ASSERT lets the remaining imports still run after a failed check.
        EXPECT_GE(watch.cancelledAtMs, 0);
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
        expectOldFilesKept();
    }
}

TEST_F(HostileHostImport, TheScoreStripCancelledChangesNothing)
{
    // LeagueSite points the score strip at this host.
    platform::WritePrivateProfileString("Options", "LeagueSite", host.base(), pf.ini());
    // The change is never saved, so after the cancel the whole schedule must still equal this
    // in-memory copy, not the file's.
    s.Schedule.at(0, 2).HomeScore = 9;   // in memory only
    const SeasonSchedule before = s.Schedule;
    host.behave("stall");
    TransferWatch watch(true);
    ImportScoreStrip(s, &window);
    watch.finish();
    EXPECT_GE(watch.cancelledAtMs, 0);
    EXPECT_TRUE(prompts().isEmpty());
    // Every game slot of every week is compared, not only the week being imported.
    for (int week = 0; week < kWeekSlots; ++week)
        for (int g = 0; g < 16; ++g)
            EXPECT_EQ(s.Schedule.at(g, week), before.at(g, week));
    EXPECT_EQ(FileBytes(pf.path("2017.NFL")), seasonBefore);
}

} // namespace hostile_host_test_unit
