// Downloads off the window thread against a hostile loopback host: every way
// a host can fail ends with a message that says what failed, the window
// thread keeps answering meanwhile, and Cancel ends any of them at once.
#include "HostileHttpServer.h"
#include "TransferWatch.h"

#include "platform/Net.h"
#include "platform/Transfer.h"
#include "support/FileBytes.h"
#include "support/LocalFtpServer.h"
#include "support/NeverAnsweringLookup.h"
#include "support/ProgramExit.h"
#include "support/WaitFor.h"

#include <QTemporaryDir>
#include <thread>
#include <QWidget>
#include <gtest/gtest.h>

namespace transfer_test_unit {

using namespace platform;

namespace {

// A small limit for the oversize cases, so no test moves megabytes.
constexpr qint64 kTestLimit = 4096;

class HostileDownload : public ::testing::Test {
protected:
    HostileHttpServer host{kTestLimit * 2};
    QTemporaryDir out;
    TransferSettings saved = Transfers();

    void SetUp() override
    {
        ASSERT_TRUE(host.ready) << host.failure.toStdString();
        Transfers().hostFileBytes = kTestLimit;
        Transfers().progressDelayMs = 50;
        ASSERT_TRUE(host.put("picks.txt", "\"A\",\"new\"\r\n"));
    }
    void TearDown() override { Transfers() = saved; }

    DownloadRequest request() const
    {
        DownloadRequest r;
        r.url = host.url("picks.txt");
        r.what = "picks.txt";
        r.connectTimeoutSeconds = kServerRoomSeconds;
        r.totalTimeoutSeconds = kServerRoomSeconds;
        r.wholeLines = true;
        return r;
    }
};

class EveryHostileHost : public HostileDownload, public ::testing::WithParamInterface<HostileBehaviour> {};

} // namespace

TEST_F(HostileDownload, AWholeFileArrivesAndReplacesTheOldOne)
{
    const QString dest = out.filePath("picks.txt");
    ASSERT_TRUE(PutFileBytes(dest, "old\r\n"));
    QWidget window;
    const NetResult r = DownloadUrlToFile(host.url("picks.txt"), dest, kServerRoomSeconds, kServerRoomSeconds, &window);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(FileBytes(dest), "\"A\",\"new\"\r\n");
}

TEST_P(EveryHostileHost, FailsWithAReasonWhileTheWindowThreadAnswersAndKeepsTheOldFile)
{
    const QString dest = out.filePath("picks.txt");
    ASSERT_TRUE(PutFileBytes(dest, "old\r\n"));
    host.behave(GetParam().mode);
    DownloadRequest fetch = request();
    if (GetParam().timesOut)
        fetch.connectTimeoutSeconds = fetch.totalTimeoutSeconds = 2;
    QWidget window;
    TransferWatch watch;
    const NetResult r = SaveDownload(Download(fetch, &window), dest);
    watch.finish();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.error.contains(QString::fromLatin1(GetParam().reason))) << r.error.toStdString();
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    // A fetch that waits out its timeout shows its dialog, and the window
    // thread handles events meanwhile.
    if (GetParam().timesOut)
        EXPECT_TRUE(watch.dialogSeen) << "the window thread waited for the download";
    EXPECT_EQ(FileBytes(dest), "old\r\n");
}

TEST_P(EveryHostileHost, CancelEndsItAtOnceAndChangesNothing)
{
    const QString dest = out.filePath("picks.txt");
    ASSERT_TRUE(PutFileBytes(dest, "old\r\n"));
    host.behave(GetParam().mode);
    host.hold();   // even a quick failure is still on its way when Cancel comes
    DownloadRequest slow = request();
    slow.connectTimeoutSeconds = slow.totalTimeoutSeconds = kBeyondRoomSeconds;
    QWidget window;
    TransferWatch watch(true);
    const NetResult r = SaveDownload(Download(slow, &window), dest);
    watch.finish();
    host.release();
    EXPECT_TRUE(watch.dialogSeen);
    EXPECT_TRUE(watch.dialogText.contains("picks.txt")) << watch.dialogText.toStdString();
    ASSERT_GE(watch.cancelledAtMs, 0);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.isEmpty());
    // Back well before any timeout could have ended it.
    EXPECT_LT(watch.elapsedMs() - watch.cancelledAtMs, kServerRoomMs);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_EQ(FileBytes(dest), "old\r\n");
    EXPECT_EQ(TransferWatch::Dialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hosts, EveryHostileHost, ::testing::ValuesIn(kHostileBehaviours),
                         HostileBehaviourName<::testing::TestParamInfo<HostileBehaviour>>);

TEST_F(HostileDownload, ProgressDialogShowsHowMuchHasCome)
{
    host.behave("trickle");
    DownloadRequest r = request();
    r.totalTimeoutSeconds = 60;
    QWidget window;
    TransferWatch watch;
    // Cancel once a few bytes have come, from the dialog's own button.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (watch.dialogText.contains(" of 2,000 bytes received") && !watch.dialogText.contains("\n0 of "))
            if (QProgressDialog* d = TransferWatch::Dialog())
                if (auto* button = d->findChild<QPushButton*>())
                    button->click();
    });
    cancel.start(20);
    const DownloadResult got = Download(r, &window);
    watch.finish();
    EXPECT_TRUE(got.cancelled);
    EXPECT_TRUE(watch.dialogText.startsWith("Getting picks.txt\n")) << watch.dialogText.toStdString();
    EXPECT_TRUE(watch.dialogText.contains(" of 2,000 bytes received")) << watch.dialogText.toStdString();
}

// The dialog names the file in its heading line "Getting <name>": whole when
// the screen has room for it, else shortened in the middle ("…"); either way
// every line of its text shows within the dialog, and the dialog within its
// screen.
struct HeadingCase {
    const char* label;
    QString what;
    bool whole;   // the name is shown whole
};

class ProgressHeading : public HostileDownload, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(ProgressHeading, ShowsTheNameWholeOrElidedWithinTheScreen)
{
    host.behave("trickle");
    DownloadRequest r = request();
    r.what = GetParam().what;
    r.totalTimeoutSeconds = 60;
    QWidget window;
    QString title, heading;
    QRect dialogOnScreen, screen;
    int labelWidth = 0;
    QStringList cut;   // the lines the label has no room for
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QProgressDialog* d = TransferWatch::Dialog();
        auto* label = d ? d->findChild<QLabel*>() : nullptr;
        if (!label || !label->text().contains(" of 2,000 bytes received"))
            return;
        title = d->windowTitle();
        heading = label->text().section('\n', 0, 0);
        dialogOnScreen = d->frameGeometry();
        screen = d->screen()->availableGeometry();
        labelWidth = label->contentsRect().width();
        for (const QString& line : label->text().split('\n'))
            if (label->fontMetrics().horizontalAdvance(line) > labelWidth)
                cut << line;
        if (auto* button = d->findChild<QPushButton*>())
            button->click();
    });
    look.start(20);
    const DownloadResult got = Download(r, &window);
    EXPECT_TRUE(got.cancelled);
    ASSERT_GT(labelWidth, 0);
    EXPECT_EQ(title, "Quillbrook2017");
    if (GetParam().whole) {
        EXPECT_EQ(heading, "Getting " + GetParam().what);
    } else {
        EXPECT_TRUE(heading.contains(QChar(0x2026))) << heading.toStdString();
        EXPECT_TRUE(heading.startsWith("Getting " + GetParam().what.left(8))) << heading.toStdString();
        EXPECT_TRUE(heading.endsWith(GetParam().what.right(8))) << heading.toStdString();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_LE(dialogOnScreen.width(), screen.width());
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgressHeading,
    ::testing::Values(HeadingCase{"Short", QStringLiteral("picks.txt"), true},
                      HeadingCase{"LongerThanTheScreen", QStringLiteral("picks-%1.txt").arg(QString(400, 'w')), false}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.label); });

TEST_F(HostileDownload, ALastLineWithoutItsEndIsWholeWhenTheLengthOrChunksSaySo)
{
    ASSERT_TRUE(host.put("feed.txt", "1,2,3\r\n4,5,6"));
    DownloadRequest r = request();
    r.url = host.url("feed.txt");
    DownloadResult got = Download(r);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.body, "1,2,3\r\n4,5,6");

    host.behave("chunked");
    got = Download(r);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.body, "\"A\",\"one\"\r\n\"B\",\"two\"");
}

TEST_F(HostileDownload, OffTheWindowThreadItJustWaits)
{
    DownloadResult got;
    std::thread([&] { got = Download(request()); }).join();
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.body, "\"A\",\"new\"\r\n");
}

// ---- Peers that stay silent far longer than any test waits: a redirection to
// an FTP server that never answers its log-off (QUIT), that FTP server's own
// address, a name lookup that never answers, and a host that never answers.
// The download ends by itself where it can, and Cancel and the program's exit
// end it within the bound of a frozen event loop.
enum class DownloadPeer { RedirectToSilentFtp, SilentFtpLogOff, LookupNeverAnswers, HostNeverAnswers };
enum class DownloadEnd { Alone, Cancel, ProgramExit };

struct SilentDownloadCase {
    const char* label;
    DownloadPeer peer;
    DownloadEnd end;
};

class SilentDownloadPeer : public ::testing::TestWithParam<SilentDownloadCase> {
protected:
    static constexpr const char* kUser = "pooladmin";
    static constexpr const char* kPassword = "Sup3r-Secret";
    TransferSettings saved = Transfers();
    std::unique_ptr<HostileHttpServer> host;
    QTemporaryDir ftpRoot;
    std::unique_ptr<LocalFtpServer> ftp;

    void SetUp() override { Transfers().progressDelayMs = 50; }
    void TearDown() override { Transfers() = saved; }

    // Starts the case's peers; the address to fetch.
    QString stage()
    {
        const DownloadPeer peer = GetParam().peer;
        if (peer == DownloadPeer::LookupNeverAnswers)
            return QStringLiteral("http://%1/picks.txt").arg(kNeverAnsweringHost);
        if (peer == DownloadPeer::HostNeverAnswers || peer == DownloadPeer::RedirectToSilentFtp) {
            host = std::make_unique<HostileHttpServer>();
            EXPECT_TRUE(host->ready) << host->failure.toStdString();
        }
        if (peer == DownloadPeer::HostNeverAnswers) {
            host->behave("stall");
            return host->url("picks.txt");
        }
        EXPECT_TRUE(PutFileBytes(ftpRoot.filePath("picks.txt"), "\"A\",\"ftp\"\r\n"));
        ftp = std::make_unique<LocalFtpServer>(ftpRoot.path(), kUser, kPassword, QStringList{"--stall-quit"});
        EXPECT_TRUE(ftp->ready) << ftp->failure.toStdString();
        const QString ftpUrl = QStringLiteral("ftp://%1:%2@%3/picks.txt").arg(kUser, kPassword, ftp->host());
        if (peer == DownloadPeer::SilentFtpLogOff)
            return ftpUrl;
        host->redirectTo(ftpUrl);
        host->behave("redirect-ftp");
        return host->url("picks.txt");
    }
    static DownloadRequest requestFor(const QString& url)
    {
        DownloadRequest r;
        r.url = url;
        r.what = "picks.txt";
        r.connectTimeoutSeconds = 60;
        r.totalTimeoutSeconds = 60;
        r.wholeLines = true;
        return r;
    }
};

TEST_P(SilentDownloadPeer, EndsWithinTheFrozenLoopBound)
{
    const SilentDownloadCase c = GetParam();
    if (IsExitChild()) {
        // The program quits while the download runs (or right after it ended).
        QWidget window;
        bool ended = false;
        QuitAsTheProgramDoes(
            [&] {
                Download(requestFor(qEnvironmentVariable("QB_EXIT_URL")), &window);
                ended = true;
            },
            [&] { return ended || TransferWatch::Dialog() != nullptr; });
        return;
    }
    const QString url = stage();
    if (c.end == DownloadEnd::ProgramExit) {
        const ExitTiming exit = TimeProgramExit({{"QB_EXIT_URL", url}});
        ASSERT_TRUE(exit.quitting) << exit.output.toStdString();
        ASSERT_TRUE(exit.ended) << exit.output.toStdString();
        EXPECT_LT(exit.ms, kFrozenLoopMs) << exit.output.toStdString();
        return;
    }
    QWidget window;
    if (c.end == DownloadEnd::Cancel)
        Transfers().progressDelayMs = 0;   // Cancel as early as it can be pressed
    TransferWatch watch(c.end == DownloadEnd::Cancel);
    const DownloadResult got = Download(requestFor(url), &window);
    watch.finish();
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    if (c.end == DownloadEnd::Cancel) {
        // The FTP peers end their part at once: the download may be over
        // before Cancel can be pressed.
        const bool quick = c.peer == DownloadPeer::RedirectToSilentFtp || c.peer == DownloadPeer::SilentFtpLogOff;
        if (!quick || watch.cancelledAtMs >= 0) {
            ASSERT_GE(watch.cancelledAtMs, 0) << got.error.toStdString();
            EXPECT_TRUE(got.cancelled);
        }
        EXPECT_LT(watch.elapsedMs() - qMax<qint64>(watch.cancelledAtMs, 0), kFrozenLoopMs);
    } else {
        EXPECT_LT(watch.elapsedMs(), kServerRoomMs);   // not the log-off's answer time (120 s)
    }
    if (c.peer == DownloadPeer::LookupNeverAnswers)
        EXPECT_GT(NeverAnsweringLookupsWaiting(), 0);   // still silent
    if (c.end == DownloadEnd::Alone && c.peer == DownloadPeer::SilentFtpLogOff) {
        EXPECT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_EQ(got.body, "\"A\",\"ftp\"\r\n");
    }
    if (c.end == DownloadEnd::Alone && c.peer == DownloadPeer::RedirectToSilentFtp) {
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.error.startsWith("The host sent picks.txt on to ftp://")) << got.error.toStdString();
        EXPECT_TRUE(got.error.endsWith("which is no web address (http or https); it was not followed."))
            << got.error.toStdString();
        EXPECT_FALSE(got.error.contains(kPassword)) << got.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peers, SilentDownloadPeer,
    ::testing::Values(
        SilentDownloadCase{"RedirectToSilentFtp_Alone", DownloadPeer::RedirectToSilentFtp, DownloadEnd::Alone},
        SilentDownloadCase{"RedirectToSilentFtp_Cancel", DownloadPeer::RedirectToSilentFtp, DownloadEnd::Cancel},
        SilentDownloadCase{"RedirectToSilentFtp_ProgramExit", DownloadPeer::RedirectToSilentFtp,
                           DownloadEnd::ProgramExit},
        SilentDownloadCase{"SilentFtpLogOff_Alone", DownloadPeer::SilentFtpLogOff, DownloadEnd::Alone},
        SilentDownloadCase{"SilentFtpLogOff_Cancel", DownloadPeer::SilentFtpLogOff, DownloadEnd::Cancel},
        SilentDownloadCase{"SilentFtpLogOff_ProgramExit", DownloadPeer::SilentFtpLogOff, DownloadEnd::ProgramExit},
        SilentDownloadCase{"LookupNeverAnswers_Cancel", DownloadPeer::LookupNeverAnswers, DownloadEnd::Cancel},
        SilentDownloadCase{"LookupNeverAnswers_ProgramExit", DownloadPeer::LookupNeverAnswers,
                           DownloadEnd::ProgramExit},
        SilentDownloadCase{"HostNeverAnswers_Cancel", DownloadPeer::HostNeverAnswers, DownloadEnd::Cancel},
        SilentDownloadCase{"HostNeverAnswers_ProgramExit", DownloadPeer::HostNeverAnswers, DownloadEnd::ProgramExit}),
    [](const ::testing::TestParamInfo<SilentDownloadCase>& info) { return std::string(info.param.label); });

TEST(TransferSizes, LimitsAreNamedInMegabytesOrBytes)
{
    EXPECT_EQ(SizeText(64LL * 1024 * 1024), "64 MB");
    EXPECT_EQ(SizeText(256LL * 1024 * 1024), "256 MB");
    EXPECT_EQ(SizeText(4096), "4,096 bytes");
}

} // namespace transfer_test_unit
