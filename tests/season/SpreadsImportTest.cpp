// The spreads import of frmnewspreads against a feed served over HTTP on this
// machine.
#include "SeasonTestSupport.h"
#include "platform/HostileHttpServer.h"
#include "platform/TransferWatch.h"
#include "support/FileBytes.h"
#include "support/LocalHttpServer.h"

#include "platform/Net.h"
#include "platform/PrivateProfile.h"
#include "season/SpreadsFeed.h"
#include "season/frmSpreads.h"

#include <QDir>
#include <QLabel>

namespace spreads_import_test_unit {

namespace {

// Fixture that serves the feed from a temporary folder through a local HTTP server and points the
// program's settings at it, so frmnewspreads downloads from this machine; the whole suite is
// skipped where that server cannot run.
class SpreadsImport : public SeasonFolder {
protected:
    void SetUp() override
    {
        SeasonFolder::SetUp();
        if (!LocalHttpServer::Available())
            GTEST_SKIP() << "/usr/bin/python3 is not installed";
        ASSERT_TRUE(served.isValid());
        server = std::make_unique<LocalHttpServer>(served.path());
        ASSERT_TRUE(server->ready);
        // The server's base address goes into the "MakerHost" key of the ini that
        // SeasonFolder::SetUp just created; FeedUrl below, that base plus the feed's file name, is
        // the address the error messages must name.
        platform::WritePrivateProfileString("Options", "MakerHost", server->base(), state->IniPath);
        // Makes the connection check report a connection; a test passes 0 to get the "not
        // connected" message, and TearDown passes -1 to undo this.
        platform::ForceInternetConnected(1);
        // Week 3: two games, a third slot without teams.
        for (int slot = 0; slot < 2; ++slot) {
            // Game(2, slot) is week slot 2, which is week 3: slot 0 holds teams 1 and 2, slot 1
            // holds teams 3 and 4, and slot 2 is left without teams.
            GameRecord& g = state->Game(2, slot);
            g.AwayTeam = quint8(2 * slot + 1);
            g.HomeTeam = quint8(2 * slot + 2);
        }
        state->Game(2, 0).OverUnderLine = 44.5f;
        state->Game(2, 1).HomeSpread = 2.5f;
        // The week the editor shows; feed lines for any other week must be skipped.
        state->CurrentWeek = 3;
    }
    void TearDown() override
    {
        platform::ForceInternetConnected(-1);
        SeasonFolder::TearDown();
    }

    // Each call replaces the file, so the next download gets exactly this content.
    void Serve(const QByteArray& content)
    {
        QFile f(QDir(served.path()).filePath("spreadsscores2017.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString FeedUrl() const { return server->base() + "/spreadsscores2017.txt"; }
    // Prompt of the most recent scripted dialog, or an empty string when none was shown; used both
    // in checks and in failure messages.
    QString LastPrompt() const
    {
        return platform::ShownDialogs().isEmpty() ? QString() : platform::ShownDialogs().back().prompt;
    }

    QTemporaryDir served;
    std::unique_ptr<LocalHttpServer> server;
};

// Each line gives a week slot, a game slot, the away spread and the home spread, then four more
// fields; only the lines for week slot 2 (week 3) and game slots 0 to 2 are expected to reach the
// working copy, and the other lines are dropped without any message.
const QByteArray kFeed = "1,0,9,0,0,0,0,0\r\n"          // week 2: not the shown week
                         "2,0,3.5,0,0,0,2,0\r\n"
                         "2,1,0,6,0,0,4,0\r\n"
                         "2,2,1,0,0,0,0,0\r\n"          // a slot without teams
                         "2,16,7,0,0,0,0,0\r\n"         // beyond the week's slots
                         "2,three,7,0,0,0,0,0\r\n"      // not a number
                         "22,0,7,0,0,0,0,0\r\n";        // beyond the season

} // namespace

TEST_F(SpreadsImport, TakesTheShownWeeksSpreadsIntoTheWorkingCopy)
{
    Serve(kFeed);
    frmnewspreads w(*state);
    EXPECT_EQ(w.objectName(), "frmnewspreads");
    EXPECT_EQ(Control<QPushButton>(&w, "cmdspreads")->text(), "Import Spreads");
    // Slot 0's away box holds typed text before the import, so the checks below can show that the
    // feed's value replaces it.
    Retype(Box(&w, "txtAway", 0), "12");    // typed, not taken: replaced by the import
    Click(&w, "cmdspreads");
    EXPECT_TRUE(platform::ShownDialogs().isEmpty()) << LastPrompt().toStdString();

    // SpreadSlotEdit holds the away spread, the home spread and the over/under line: 3.5 comes
    // from the feed, and 44.5 comes from the stored game.
    EXPECT_EQ(w.WorkingCopy()[2][0], (SpreadSlotEdit{3.5f, 0, 44.5f}));   // line not imported
    EXPECT_EQ(w.WorkingCopy()[2][1], (SpreadSlotEdit{0, 6, 0}));
    EXPECT_EQ(w.WorkingCopy()[2][2], (SpreadSlotEdit{1, 0, 0}));
    // Week slot 1 is not the shown week, so its line of the feed leaves it empty.
    EXPECT_EQ(w.WorkingCopy()[1][0], SpreadSlotEdit{});
    EXPECT_EQ(Box(&w, "txtAway", 0)->text(), "3.5");
    EXPECT_EQ(Box(&w, "txtHome", 1)->text(), "6");
    // Slot 2 has no teams, so its box is hidden, yet the working copy still takes the feed's value
    // for it.
    EXPECT_TRUE(Box(&w, "txtAway", 2)->isHidden());
    QFile saved(platform::ProgramFile("spreads.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The downloaded bytes, CRLF line ends included, are kept unchanged as spreads.txt in the
    // program folder.
    EXPECT_EQ(saved.readAll(), kFeed);

    // The import is no edit: Cancel closes without a question and keeps nothing.
    Click(&w, "cmdCancel");
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Until OK the import only changes the working copy; the shared games keep the values SetUp
    // gave them.
    EXPECT_EQ(state->Game(2, 0).AwaySpread, 0.0f);
    EXPECT_EQ(state->Game(2, 1).HomeSpread, 2.5f);
}

TEST_F(SpreadsImport, OkAfterAnImportStoresTheSpreads)
{
    Serve(kFeed);
    {
        frmnewspreads w(*state);
        Click(&w, "cmdspreads");
        Click(&w, "cmdOK");
    }
    // Restart reads the season file back through LoadSeason, so these checks see what OK wrote to
    // disk, not what is in memory.
    std::unique_ptr<AppState> fresh = Restart();
    EXPECT_EQ(fresh->Game(2, 0).AwaySpread, 3.5f);
    EXPECT_EQ(fresh->Game(2, 0).OverUnderLine, 44.5f);
    EXPECT_EQ(fresh->Game(2, 1).HomeSpread, 6.0f);
    // OK copies every slot of the working copy, the one without teams too.
    EXPECT_EQ(fresh->Game(2, 2).AwaySpread, 1.0f);
    // A slot without teams gets its spread copied, but no spread winner is decided for it.
    EXPECT_EQ(fresh->Game(2, 2).SpreadWinner, kNotDecided);
}

TEST_F(SpreadsImport, FailuresLeaveTheWorkingCopyAndSayWhy)
{
    frmnewspreads w(*state);
    const SpreadEdits before = w.WorkingCopy();

    // No connection.
    platform::ForceInternetConnected(0);
    Click(&w, "cmdspreads");
    EXPECT_EQ(LastPrompt(), "You need to be connected to the Internet");
    EXPECT_EQ(platform::ShownDialogs().back().style, platform::OKOnly);
    EXPECT_EQ(platform::ShownDialogs().back().title, "Quillbrook2017");
    platform::ForceInternetConnected(1);

    // Not on the host: the message names the address and the reason, and an
    // old "spreads.txt" stays as it was.
    QFile old(platform::ProgramFile("spreads.txt"));
    // An older spreads.txt with different values, so the test can show that a failed download
    // leaves it alone; no feed has been served yet, so the server answers 404.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("2,0,9,9,0,0,0,0\r\n");
    old.close();
    Click(&w, "cmdspreads");
    EXPECT_TRUE(LastPrompt().startsWith("ERROR- didn't get " + FeedUrl() + "\r\n")) << LastPrompt().toStdString();
    EXPECT_TRUE(LastPrompt().contains("404")) << LastPrompt().toStdString();
    EXPECT_EQ(FileBytes(platform::ProgramFile("spreads.txt")), "2,0,9,9,0,0,0,0\r\n");
    EXPECT_EQ(w.WorkingCopy(), before);

    // Empty and cut-off feeds.
    for (const QByteArray& content : {QByteArray(""), QByteArray("2,0,3.5,0,0,0,2,0\r\n2,1,0,6,0")}) {
        // An empty feed and one that ends in the middle of a line are each refused as a whole:
        // exactly one message, and not even the complete first line is applied.
        Serve(content);
        const int shown = int(platform::ShownDialogs().size());
        Click(&w, "cmdspreads");
        ASSERT_EQ(platform::ShownDialogs().size(), shown + 1) << content.toStdString();
        EXPECT_TRUE(LastPrompt().startsWith("ERROR- " + FeedUrl())) << LastPrompt().toStdString();
        EXPECT_EQ(w.WorkingCopy(), before) << content.toStdString();
        EXPECT_EQ(Box(&w, "txtAway", 0)->text(), "");
    }
}

// The feed from a host that misbehaves: the window keeps answering, the
// message names the address and what failed, Cancel says nothing, and neither
// the working copy nor an old "spreads.txt" changes.
class SpreadsFromHostileHost : public SpreadsImport {
protected:
    HostileHttpServer hostile{8192};
    // Taken when the fixture is built, before SetUp changes the transfer limits, and put back in
    // TearDown so that later tests see the values from before.
    platform::TransferSettings saved = platform::Transfers();

    void SetUp() override
    {
        SpreadsImport::SetUp();
        // A skip or failed assertion in the base SetUp leaves no usable server, so the rest of
        // this SetUp must not run.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(hostile.ready) << hostile.failure.toStdString();
        platform::WritePrivateProfileString("Options", "MakerHost", hostile.base(), state->IniPath);
        // Caps a download at 4096 bytes; the "oversize" case expects its message to show this
        // limit as 4,096.
        platform::Transfers().hostFileBytes = 4096;
        platform::Transfers().progressDelayMs = 50;
        ASSERT_TRUE(PutFileBytes(platform::ProgramFile("spreads.txt"), "2,0,9,9,0,0,0,0\r\n"));
    }
    void TearDown() override
    {
        platform::Transfers() = saved;
        SpreadsImport::TearDown();
    }
};

TEST_F(SpreadsFromHostileHost, FailuresAndCancelLeaveEverythingAsItWas)
{
    frmnewspreads w(*state);
    const SpreadEdits before = w.WorkingCopy();
    const QString url = hostile.base() + "/spreadsscores2017.txt";
    // Each way the host misbehaves, paired with text that the error message for it must contain.
    const std::pair<const char*, const char*> cases[] = {
        {"cut-nolength", "spreads.txt was cut off inside its last line"},
        {"oversize", "spreads.txt is larger than 4,096 bytes"},
        {"500", "500"},
    };
    for (const auto& [mode, reason] : cases) {
        SCOPED_TRACE(mode);
        hostile.behave(mode);
        const int shown = int(platform::ShownDialogs().size());
        // The watch measures the gaps between turns of the event loop while the click runs; a
        // largest gap below kFrozenLoopMs shows that the window kept answering during the
        // download.
        TransferWatch watch;
        Click(&w, "cmdspreads");
        watch.finish();
        EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
        ASSERT_EQ(platform::ShownDialogs().size(), shown + 1);
        EXPECT_TRUE(LastPrompt().startsWith("ERROR- didn't get " + url + "\r\n")) << LastPrompt().toStdString();
        EXPECT_TRUE(LastPrompt().contains(reason)) << LastPrompt().toStdString();
        EXPECT_EQ(w.WorkingCopy(), before);
        EXPECT_EQ(FileBytes(platform::ProgramFile("spreads.txt")), "2,0,9,9,0,0,0,0\r\n");
    }

    // With "stall" the host never finishes; TransferWatch(true) cancels the transfer, and a
    // cancelled download shows no message and changes nothing.
    hostile.behave("stall");
    const int shown = int(platform::ShownDialogs().size());
    TransferWatch watch(true);
    Click(&w, "cmdspreads");
    watch.finish();
    EXPECT_GE(watch.cancelledAtMs, 0);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_EQ(platform::ShownDialogs().size(), shown);
    EXPECT_EQ(w.WorkingCopy(), before);
    EXPECT_EQ(FileBytes(platform::ProgramFile("spreads.txt")), "2,0,9,9,0,0,0,0\r\n");
}

} // namespace spreads_import_test_unit
