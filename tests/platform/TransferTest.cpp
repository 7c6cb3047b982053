// Downloads off the window thread against a hostile loopback host: every way
// a host can fail ends with a message that says what failed, the window
// thread keeps answering meanwhile, and Cancel ends any of them at once.
#include "HostileHttpServer.h"
#include "TransferWatch.h"

#include "platform/Net.h"
#include "platform/Transfer.h"
#include "support/FileBytes.h"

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
        r.connectTimeoutSeconds = 2;
        r.totalTimeoutSeconds = 2;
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
    const NetResult r = DownloadUrlToFile(host.url("picks.txt"), dest, 2, 5, &window);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(FileBytes(dest), "\"A\",\"new\"\r\n");
}

TEST_P(EveryHostileHost, FailsWithAReasonWhileTheWindowThreadAnswersAndKeepsTheOldFile)
{
    const QString dest = out.filePath("picks.txt");
    ASSERT_TRUE(PutFileBytes(dest, "old\r\n"));
    host.behave(GetParam().mode);
    QWidget window;
    TransferWatch watch;
    const NetResult r = SaveDownload(Download(request(), &window), dest);
    watch.finish();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.error.contains(QString::fromLatin1(GetParam().reason))) << r.error.toStdString();
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_EQ(FileBytes(dest), "old\r\n");
}

TEST_P(EveryHostileHost, CancelEndsItAtOnceAndChangesNothing)
{
    const QString dest = out.filePath("picks.txt");
    ASSERT_TRUE(PutFileBytes(dest, "old\r\n"));
    host.behave(GetParam().mode);
    host.hold();   // even a quick failure is still on its way when Cancel comes
    DownloadRequest slow = request();
    slow.totalTimeoutSeconds = 60;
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
    EXPECT_LT(watch.elapsedMs() - watch.cancelledAtMs, 5000);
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

// The dialog is wide enough for its whole title in a title bar (in bold,
// beside the window icon and three buttons about as wide as the bar is high,
// two lines of text) and for every line of its text.
TEST_F(HostileDownload, ProgressDialogShowsItsWholeTitleAndText)
{
    host.behave("trickle");
    DownloadRequest r = request();
    r.totalTimeoutSeconds = 60;
    QWidget window;
    int width = 0, labelWidth = 0, titleRoom = 0, textWidth = 0;
    QString title, text;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QProgressDialog* d = TransferWatch::Dialog();
        auto* label = d ? d->findChild<QLabel*>() : nullptr;
        if (!label || !label->text().contains(" of 2,000 bytes received"))
            return;
        title = d->windowTitle();
        text = label->text();
        width = d->width();
        labelWidth = label->width();
        QFont bold = d->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        titleRoom = fm.horizontalAdvance(title) + 4 * 2 * d->fontMetrics().height();
        for (const QString& line : text.split('\n'))
            textWidth = qMax(textWidth, label->fontMetrics().horizontalAdvance(line));
        if (auto* button = d->findChild<QPushButton*>())
            button->click();
    });
    look.start(20);
    const DownloadResult got = Download(r, &window);
    EXPECT_TRUE(got.cancelled);
    ASSERT_GT(width, 0);
    EXPECT_EQ(title, "Quillbrook2017");
    EXPECT_TRUE(text.startsWith("Getting picks.txt\n")) << text.toStdString();
    EXPECT_GE(width, titleRoom);
    EXPECT_GE(labelWidth, textWidth) << text.toStdString();
    EXPECT_GE(width, textWidth);
}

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

TEST(TransferSizes, LimitsAreNamedInMegabytesOrBytes)
{
    EXPECT_EQ(SizeText(64LL * 1024 * 1024), "64 MB");
    EXPECT_EQ(SizeText(256LL * 1024 * 1024), "256 MB");
    EXPECT_EQ(SizeText(4096), "4,096 bytes");
}

} // namespace transfer_test_unit
