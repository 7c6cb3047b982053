// The Pool Site Manager against a loopback FTP server: a whole session in
// passive and active mode, the failures it must survive, the busy retry, and
// the window's own checks.
#include "platform/FileWriter.h"
#include "platform/FtpClient.h"
#include "platform/PyFtpdServer.h"
#include "platform/ServerWork.h"
#include "platform/Transfer.h"
#include "platform/TransferWatch.h"
#include "support/LocalFtpServer.h"
#include "support/NeverAnsweringLookup.h"
#include "support/ProgramExit.h"
#include "support/ReleaseLater.h"
#include "support/ScreenFit.h"
#include "support/TestProgramFolder.h"
#include "support/WaitFor.h"
#include "upload/PoolSiteFiles.h"
#include "upload/frmPoolSite.h"
#include "core/SystemHelpers.h"
#include "core/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

void RegisterUploadWindows();

namespace pool_site_window_test_unit {

using platform::FtpClient;

namespace {

constexpr const char* kUser = "pooladmin";
constexpr const char* kPassword = "Sup3r-Secret";
// How long an exit child may run, from its start (a connect, a transfer of up
// to 160 MB, the exit) to its end, on a loaded machine.
constexpr int kExitChildRoomMs = 180000;
// How long a test waits for a page of 160 MB to come down, on a loaded
// machine.
constexpr int kLargePageRoomMs = 120000;

class PoolSiteWindow : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;
    QTemporaryDir root;
    std::unique_ptr<LocalPythonServer> server;
    std::unique_ptr<frmPoolSite> w;
    QStringList statuses;   // every status line shown after a notification
    // The client's answer times (connect, a server that stops answering):
    // generous, since a busy machine may be slow to answer; a test of those
    // waits themselves sets a short one before open().
    int answerSeconds = 30;
    platform::TransferSettings savedTransfers = platform::Transfers();   // tests lower the limits

    PoolSiteWindow()
    {
        folder.prepare(s);
        QDir().mkpath(s.WebPagesPath);
        FirstFtpConnect = true;
    }
    ~PoolSiteWindow() override { platform::Transfers() = savedTransfers; }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void web(const QString& name, const QByteArray& bytes) { writeFile(s.WebPagesPath + name, bytes); }
    void remote(const QString& name, const QByteArray& bytes) { writeFile(root.filePath(name), bytes); }

    // Starts the server (unless host is given) and opens the window on the
    // account: the independent pyftpdlib server, or our own small one for the
    // failures only it can stage (serverOptions, see LocalFtpServer).
    void open(const QStringList& serverOptions = {}, bool active = false, FtpClient* client = nullptr,
              QString host = QString(), QString password = kPassword)
    {
        if (host.isEmpty()) {
            server = StartFtpPeer(root.path(), kUser, kPassword, serverOptions, &host);
            ASSERT_TRUE(server->ready) << server->failure.toStdString();
        }
        SaveFtpAccount({host, kUser, password, active});
        w = std::make_unique<frmPoolSite>(s, nullptr, client);
        w->Client()->setTimeouts(answerSeconds, answerSeconds);
        // Noted while the test holds the window: a window handed over to be
        // deleted on closing (the exit child's) is no longer looked at.
        const auto note = [this] {
            if (w)
                statuses.append(status());
        };
        QObject::connect(w->Client(), &FtpClient::Done, w.get(), note);
        QObject::connect(w->Client(), &FtpClient::StateChanged, w.get(), note);
        QObject::connect(w->Client(), &FtpClient::Progress, w.get(), note);
    }

    template <typename T> T* find(const char* name) const
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString status() const { return find<QLabel>("lblStatus")->text(); }
    QListWidget* serverList() const { return find<QListWidget>("List1"); }
    QStringList serverNames() const
    {
        QStringList names;
        for (int i = 0; i < serverList()->count(); ++i)
            names.append(serverList()->item(i)->text());
        return names;
    }
    QListWidgetItem* serverItem(const QString& name) const
    {
        const auto found = serverList()->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(const char* list, const QStringList& names)
    {
        auto* l = find<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(names.contains(l->item(i)->text()));
    }
    // Connected, nothing running.
    bool idle() const
    {
        return !w->Client()->busy() && button("cmdDisconnect")->isEnabled() &&
               button("cmdUploadAscii")->isEnabled() && !button("cmdStop")->isEnabled();
    }
    void connectToServer()
    {
        button("cmdConnect")->click();
        ASSERT_TRUE(WaitFor([&] { return status() == "Connected!" && idle(); },
                            kServerRoomMs)) << status().toStdString();
    }
    QStringList debugLines(const QString& prefix) const
    {
        QStringList out;
        for (const QString& l : find<QPlainTextEdit>("txtDebug")->toPlainText().split('\n')) {
            if (l.startsWith(prefix))
                out.append(l.mid(prefix.size()));
        }
        return out;
    }
};

class PoolSiteSession : public PoolSiteWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(PoolSiteSession, ConnectBrowseUploadDownloadDeleteAndDisconnect)
{
    web("a.htm", "A one\r\nA two\r\n");
    web("b.htm", "B\r\n");
    web("keep.htm", "not sent\r\n");
    web("c.js", "var c = 1;\r\n");
    QByteArray picture;
    for (int i = 0; i < 3000; ++i)
        picture.append(char(i % 256));
    web("pic.gif", picture);
    web("remote.htm", "old local page\r\n");
    remote("remote.htm", "server copy\n");
    remote("images/logo.gif", "GIF");
    open({}, GetParam());
    EXPECT_EQ(find<QRadioButton>(GetParam() ? "optDisablePASV(1)" : "optDisablePASV(0)")->isChecked(), true);

    connectToServer();
    EXPECT_FALSE(FirstFtpConnect);
    EXPECT_EQ(serverNames(), (QStringList{"images", "remote.htm"}));

    // Into a folder and back up.
    emit serverList()->itemClicked(serverItem("images"));
    EXPECT_EQ(find<QLineEdit>("txtDirectory")->text(), "images");
    button("cmdChangeDir")->click();
    ASSERT_TRUE(WaitFor([&] { return status() == "The current directory is images" && idle(); }, kServerRoomMs));
    EXPECT_EQ(serverNames(), QStringList{"logo.gif"});
    serverList()->setCurrentRow(0);
    find<QAction>("mnuGoUp")->trigger();
    ASSERT_TRUE(WaitFor([&] { return status() == "Done!" && idle(); }, kServerRoomMs));
    EXPECT_EQ(find<QLineEdit>("txtDirectory")->text(), "");
    EXPECT_EQ(serverNames(), (QStringList{"images", "remote.htm"}));

    // Three text files in ASCII, in list order, then one listing.
    select("lstHTM", {"c.js", "b.htm", "a.htm"});
    const qsizetype listingsBefore = debugLines("> NLST").size();
    button("cmdUploadAscii")->click();
    EXPECT_TRUE(button("cmdStop")->isEnabled());
    EXPECT_FALSE(button("cmdDisconnect")->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return idle() && serverNames().contains("c.js"); },
                        kServerRoomMs)) << status().toStdString();
    EXPECT_EQ(w->UploadFiles(), (QStringList{"a.htm", "b.htm", "c.js"}));
    EXPECT_EQ(debugLines("> STOR "), (QStringList{"a.htm.part", "b.htm.part", "c.js.part"}));
    EXPECT_EQ(debugLines("> NLST").size(), listingsBefore + 1);
    EXPECT_EQ(readFile(root.filePath("a.htm")), QByteArray("A one\nA two\n"));
    EXPECT_EQ(readFile(root.filePath("c.js")), QByteArray("var c = 1;\n"));
    EXPECT_FALSE(QFile::exists(root.filePath("keep.htm")));
    EXPECT_EQ(w->windowTitle(), "The Pool Site Manager");

    // A picture in binary, byte for byte.
    select("lstGraphic", {"pic.gif"});
    button("cmdUploadBinary")->click();
    ASSERT_TRUE(WaitFor([&] { return idle() && serverNames().contains("pic.gif"); }, kServerRoomMs));
    EXPECT_EQ(readFile(root.filePath("pic.gif")), picture);

    // A double-click downloads into the web folder, replacing the local page.
    emit serverList()->itemDoubleClicked(serverItem("remote.htm"));
    ASSERT_TRUE(WaitFor([&] { return status() == "File received successfully!" && idle(); }, kServerRoomMs));
    EXPECT_EQ(readFile(s.WebPagesPath + "remote.htm"), QByteArray("server copy\n"));

    // Delete from the right-button menu; the list follows.
    serverList()->setCurrentItem(serverItem("remote.htm"));
    find<QAction>("mnuDelete")->trigger();
    ASSERT_TRUE(WaitFor([&] { return idle() && !serverNames().contains("remote.htm") && serverList()->count() > 0; },
                        kServerRoomMs));
    EXPECT_FALSE(QFile::exists(root.filePath("remote.htm")));

    const QString debug = find<QPlainTextEdit>("txtDebug")->toPlainText();
    EXPECT_TRUE(debug.contains("PASS ****"));
    EXPECT_FALSE(debug.contains(kPassword));
    EXPECT_FALSE(statuses.join('\n').contains(kPassword));

    button("cmdDisconnect")->click();
    ASSERT_TRUE(WaitFor([&] { return status() == "Idle..." && button("cmdConnect")->isEnabled(); }, kServerRoomMs));
    EXPECT_EQ(serverList()->count(), 0);
    EXPECT_TRUE(find<QPlainTextEdit>("txtDebug")->toPlainText().isEmpty());
    for (const char* off : {"cmdDisconnect", "cmdChangeDir", "cmdUploadAscii", "cmdUploadBinary", "cmdStop"})
        EXPECT_FALSE(button(off)->isEnabled()) << off;
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, PoolSiteSession, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Active" : "Passive"; });

// ---- Connections that fail: an error in the status line, a usable window.
struct ConnectFailure {
    const char* label;
    QStringList serverOptions;
    bool refusedPort;
    const char* password;
    int answerSeconds;   // short only where the row waits the connect's limit out
};

class PoolSiteConnectFailure : public PoolSiteWindow, public ::testing::WithParamInterface<ConnectFailure> {};

TEST_P(PoolSiteConnectFailure, EndsWithTheErrorAndConnectUsableAgain)
{
    QString host;
    if (GetParam().refusedPort) {
        // A port that had a server a moment ago and has no listener now.
        QTemporaryDir unused;
        auto probe = std::make_unique<LocalFtpServer>(unused.path(), kUser, kPassword);
        ASSERT_TRUE(probe->ready);
        host = probe->host();
        probe.reset();   // the server ends; its port refuses connections
    }
    answerSeconds = GetParam().answerSeconds;
    open(GetParam().serverOptions, false, nullptr, host, GetParam().password);
    button("cmdConnect")->click();
    ASSERT_TRUE(WaitFor([&] { return button("cmdConnect")->isEnabled(); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(status().startsWith("Async Error (")) << status().toStdString();
    EXPECT_FALSE(status().contains(kPassword));
    EXPECT_FALSE(status().contains(GetParam().password));
    EXPECT_TRUE(find<QRadioButton>("optDisablePASV(0)")->isEnabled());
    EXPECT_FALSE(w->ConnectPending());
    EXPECT_FALSE(button("cmdUploadAscii")->isEnabled());
    EXPECT_FALSE(find<QPlainTextEdit>("txtDebug")->toPlainText().contains(GetParam().password));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PoolSiteConnectFailure,
    ::testing::Values(ConnectFailure{"WrongPassword", {}, false, "not-the-password", 30},
                      ConnectFailure{"RefusedPort", {}, true, kPassword, 30},
                      ConnectFailure{"StalledServer", {"--stall"}, false, kPassword, 2}),
    [](const ::testing::TestParamInfo<ConnectFailure>& i) { return std::string(i.param.label); });

TEST_F(PoolSiteWindow, HostBoxShowsAWholeHostName)
{
    const QString host = QStringLiteral("ftp.members.yourpoolsite.com");
    SaveFtpAccount({host, kUser, kPassword, false});
    frmPoolSite window(s);
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<QLineEdit*>("txtHost");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), host);
    // The text area inside the box's frame and margins.
    const int textRoom = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4 -
                         box->textMargins().left() - box->textMargins().right();
    EXPECT_GE(textRoom, box->fontMetrics().horizontalAdvance(host));
    EXPECT_EQ(ScreenFitFault(&window), QString());
}

TEST_F(PoolSiteWindow, UploadCutOffHalfwayLeavesNoFileOfThatName)
{
    web("big.gif", QByteArray(400000, 'g'));
    open({"--drop-after", "2000"});
    connectToServer();
    select("lstGraphic", {"big.gif"});
    button("cmdUploadBinary")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(WaitFor([&] { return !w->Client()->busy(); }, kServerRoomMs));
    EXPECT_TRUE(button("cmdUploadBinary")->isEnabled());
    EXPECT_TRUE(button("cmdDisconnect")->isEnabled());
    EXPECT_FALSE(button("cmdStop")->isEnabled());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

TEST_F(PoolSiteWindow, DownloadCutOffHalfwayLeavesTheLocalPage)
{
    web("standings.htm", "the local standings\r\n");
    remote("standings.htm", QByteArray(300000, 's'));
    open({"--drop-after", "2000"});
    connectToServer();
    emit serverList()->itemDoubleClicked(serverItem("standings.htm"));
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_EQ(readFile(s.WebPagesPath + "standings.htm"), QByteArray("the local standings\r\n"));
    EXPECT_EQ(QDir(s.WebPagesPath).entryList(QDir::Files), QStringList{"standings.htm"});
    EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs));
}

TEST_F(PoolSiteWindow, PagesAndListingsOverTheLimitsAreNamedInTheStatus)
{
    platform::Transfers().sitePageBytes = 1000;
    web("standings.htm", "the local standings\r\n");
    remote("standings.htm", QByteArray(3000, 's'));
    remote("a.htm", "a");
    open();
    connectToServer();
    emit serverList()->itemDoubleClicked(serverItem("standings.htm"));
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(status().endsWith(") standings.htm is larger than 1,000 bytes, the largest page the site manager moves."))
        << status().toStdString();
    EXPECT_EQ(readFile(s.WebPagesPath + "standings.htm"), QByteArray("the local standings\r\n"));
    EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs));

    platform::Transfers().listingEntries = 1;
    button("cmdChangeDir")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(status().endsWith(") The listing of / has more than 1 entries, the most the site manager shows."))
        << status().toStdString();
}

TEST_F(PoolSiteWindow, StalledDownloadEndsWithAnError)
{
    remote("slow.htm", "never sent");
    answerSeconds = 2;   // the limit this test waits out
    open({"--stall-data"});
    connectToServer();
    emit serverList()->itemDoubleClicked(serverItem("slow.htm"));
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_FALSE(QFile::exists(s.WebPagesPath + "slow.htm"));
    EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs));
}

TEST_F(PoolSiteWindow, StopTransferCancelsAndLists)
{
    web("slow.gif", QByteArray(4000, 'x'));
    open({"--throttle", "500"});
    connectToServer();
    select("lstGraphic", {"slow.gif"});
    button("cmdUploadBinary")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Sending slow.gif: Bytes Transferred: "); }, kServerRoomMs));
    button("cmdStop")->click();
    ASSERT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(statuses.contains("File transfer cancelled."));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

// ---- Peers that stay silent far longer than any test waits: a server that
// never answers the log-off (QUIT), a name lookup that never answers, a server
// that took a whole upload and never confirms it, and one that stops in the
// middle of an upload. Stop, Close, Disconnect then Exit, and the program's
// exit each end within the bound of a frozen event loop, and the window
// thread never waits on the peer meanwhile.
enum class SilentPeer { QuitNeverAnswered, LookupNeverAnswers, UploadNeverConfirmed, UploadStalled };
enum class Ending { Stop, Close, DisconnectThenExit, ProgramExit };

struct SilentPeerCase {
    const char* label;
    SilentPeer peer;
    Ending ending;
};

class PoolSiteSilentPeer : public PoolSiteWindow, public ::testing::WithParamInterface<SilentPeerCase> {
protected:
    static constexpr int kStalledBytes = 65536;
    static constexpr int kUnconfirmedBytes = 200000;

    QStringList serverOptions() const
    {
        switch (GetParam().peer) {
        case SilentPeer::QuitNeverAnswered: return {"--stall-quit"};
        case SilentPeer::UploadNeverConfirmed: return {"--no-confirm"};
        case SilentPeer::UploadStalled: return {"--stall-upload", QString::number(kStalledBytes)};
        case SilentPeer::LookupNeverAnswers: break;
        }
        return {};
    }
    // The server's folder: the parent's, also in the exit child.
    QString serverFile(const QString& name) const
    {
        const QString folder = IsExitChild() ? qEnvironmentVariable("QB_EXIT_ROOT") : root.path();
        return QDir(folder).filePath(name);
    }
    // Opens the window (on host, when given, else on a server of its own)
    // and brings the peer to its silence.
    void bringToSilence(const QString& host = QString())
    {
        const SilentPeer peer = GetParam().peer;
        if (peer == SilentPeer::UploadStalled)
            web("big.gif", QByteArray(16 * 1024 * 1024, 'g'));   // more than the sockets between hold
        if (peer == SilentPeer::UploadNeverConfirmed)
            web("big.gif", QByteArray(kUnconfirmedBytes, 'g'));
        if (peer == SilentPeer::LookupNeverAnswers) {
            open({}, false, nullptr, kNeverAnsweringHost);
            w->show();
            button("cmdConnect")->click();
            ASSERT_TRUE(WaitFor([] { return NeverAnsweringLookupsWaiting() > 0; }, kServerRoomMs));
            return;
        }
        open(serverOptions(), false, nullptr, host);
        connectToServer();
        w->show();
        if (peer == SilentPeer::QuitNeverAnswered)
            return;
        select("lstGraphic", {"big.gif"});
        button("cmdUploadBinary")->click();
        const qint64 stored = peer == SilentPeer::UploadStalled ? kStalledBytes : kUnconfirmedBytes;
        ASSERT_TRUE(WaitFor([&] { return QFileInfo(serverFile("big.gif.part")).size() >= stored; }, kServerRoomMs));
        ASSERT_TRUE(WaitFor([&] { return status().startsWith("Sending big.gif: Bytes Transferred: "); },
                            kServerRoomMs));
        WaitFor([] { return false; }, 300);   // the client waits on the server now
    }
};

TEST_P(PoolSiteSilentPeer, EndsWithinTheFrozenLoopBound)
{
    const SilentPeerCase c = GetParam();
    if (IsExitChild()) {
        ASSERT_NO_FATAL_FAILURE(bringToSilence(qEnvironmentVariable("QB_EXIT_HOST")));
        if (c.peer == SilentPeer::QuitNeverAnswered) {
            button("cmdDisconnect")->click();
            WaitFor([] { return false; }, 300);   // the log-off is on its way, unanswered
        }
        // The program's window: it goes when closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w.release();
        QuitAsTheProgramDoes();
        return;
    }
    if (c.ending == Ending::ProgramExit) {
        QString host = kNeverAnsweringHost;
        if (c.peer != SilentPeer::LookupNeverAnswers) {
            server = StartFtpPeer(root.path(), kUser, kPassword, serverOptions(), &host);
            ASSERT_TRUE(server->ready) << server->failure.toStdString();
        }
        const ExitTiming exit =
            TimeProgramExit({{"QB_EXIT_HOST", host}, {"QB_EXIT_ROOT", root.path()}}, kExitChildRoomMs);
        ASSERT_TRUE(exit.quitting) << exit.output.toStdString();
        ASSERT_TRUE(exit.ended) << exit.output.toStdString();
        EXPECT_LT(exit.ms, kFrozenLoopMs) << exit.output.toStdString();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(bringToSilence());
    TransferWatch watch;
    QElapsedTimer clock;
    switch (c.ending) {
    case Ending::Stop:
        clock.start();
        button("cmdStop")->click();
        ASSERT_TRUE(WaitFor([&] { return statuses.contains("File transfer cancelled."); }, 60000))
            << statuses.join('\n').toStdString();
        EXPECT_FALSE(button("cmdStop")->isEnabled());
        break;
    case Ending::Close:
        clock.start();
        w->close();
        w.reset();
        break;
    case Ending::DisconnectThenExit:
        button("cmdDisconnect")->click();
        WaitFor([] { return false; }, 300);   // the log-off is on its way, unanswered
        clock.start();
        button("cmdExit")->click();
        w.reset();
        break;
    case Ending::ProgramExit:
        break;
    }
    const qint64 took = clock.elapsed();
    WaitFor([] { return false; }, 200);   // the loop runs on a moment, as it would
    watch.finish();
    EXPECT_LT(took, kFrozenLoopMs);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    if (c.peer == SilentPeer::LookupNeverAnswers)
        EXPECT_GT(NeverAnsweringLookupsWaiting(), 0);   // still silent
}

INSTANTIATE_TEST_SUITE_P(
    Peers, PoolSiteSilentPeer,
    ::testing::Values(
        SilentPeerCase{"QuitNeverAnswered_Close", SilentPeer::QuitNeverAnswered, Ending::Close},
        SilentPeerCase{"QuitNeverAnswered_DisconnectThenExit", SilentPeer::QuitNeverAnswered,
                       Ending::DisconnectThenExit},
        SilentPeerCase{"QuitNeverAnswered_DisconnectThenProgramExit", SilentPeer::QuitNeverAnswered,
                       Ending::ProgramExit},
        SilentPeerCase{"LookupNeverAnswers_Close", SilentPeer::LookupNeverAnswers, Ending::Close},
        SilentPeerCase{"LookupNeverAnswers_ProgramExit", SilentPeer::LookupNeverAnswers, Ending::ProgramExit},
        SilentPeerCase{"UploadNeverConfirmed_Stop", SilentPeer::UploadNeverConfirmed, Ending::Stop},
        SilentPeerCase{"UploadNeverConfirmed_Close", SilentPeer::UploadNeverConfirmed, Ending::Close},
        SilentPeerCase{"UploadNeverConfirmed_ProgramExit", SilentPeer::UploadNeverConfirmed, Ending::ProgramExit},
        SilentPeerCase{"UploadStalled_Stop", SilentPeer::UploadStalled, Ending::Stop},
        SilentPeerCase{"UploadStalled_Close", SilentPeer::UploadStalled, Ending::Close},
        SilentPeerCase{"UploadStalled_ProgramExit", SilentPeer::UploadStalled, Ending::ProgramExit}),
    [](const ::testing::TestParamInfo<SilentPeerCase>& i) { return std::string(i.param.label); });

// ---- The local step of a transfer (a page read and made ready before it
// goes up, a page that came down written to the web folder) and the transfer
// itself, with a small page and one of 160 MB: Close, Stop and the program's
// exit each end without waiting for either, and a download leaves the local
// page whole or as it was. Three moments:
// - the local step as it comes: at once for an upload (its page is read as
//   the request starts), for a download once its work file is in the web
//   folder. Each ending comes within the bound of a frozen event loop, and
//   the window thread never waits meanwhile.
// - the local step held, as a disk that stops answering holds it: an
//   upload's read by a pipe in the page's place that the test feeds (the
//   read waits for the rest of its piece), a download's write by the
//   client's hook before the page is written. Close returns while the step
//   is still held; the step, let go afterwards, ends at its next check. A
//   Stop cancels ("File transfer cancelled.") there. The exit's window goes
//   while the step is held (the exit itself waits its bounded time for it).
//   Nothing is sent, and the old local page stays byte for byte.
// - the transfer, held by a server that stops in the middle.
// Uploads send a page in ASCII (its CR LF ends made LF on the way),
// downloads fetch one in binary (from the independent server at the speed of
// the disk).
enum class Direction { Upload, Download };
enum class PageSize { Small, Large };
enum class Moment { LocalStep, HeldLocalStep, Transfer };
using LocalStepCase = std::tuple<Direction, PageSize, Moment, Ending>;

constexpr qint64 kLargePageBytes = 160LL * 1024 * 1024;
constexpr int kLineBytes = 64;

// Table rows of kLineBytes each, with CR LF ends as the site build writes
// them.
QByteArray PageLines(qsizetype lines)
{
    QByteArray text;
    text.reserve(lines * kLineBytes);
    for (qsizetype i = 0; i < lines; ++i) {
        const QByteArray line = "<tr><td>Member " + QByteArray::number(i).rightJustified(8, '0') +
                                "</td><td>12</td><td>W</td></tr>";
        text += line.leftJustified(kLineBytes - 2, ' ') + "\r\n";
    }
    return text;
}

// The 160 MB page, written once for the test program into a folder of its
// own that goes when the program ends; a row links it into its folders.
QString LargePage()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    if (QFileInfo::exists(path))
        return path;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray block = PageLines(16384);   // 1 MB
    for (qint64 written = 0; written < kLargePageBytes; written += block.size())
        f.write(block);
    return path;
}

// Puts the file at from also at the path to: a second name of the same file
// (a copy only where that cannot be made), so no row writes 160 MB for it.
bool LinkPage(const QString& from, const QString& to)
{
    QFile::remove(to);
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           QFile::copy(from, to);
}

bool SameBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    }
    return true;
}

// A local step held until the test lets it go: a download's write, held by
// the client's hook (writeHook()), or an upload's read of a pipe put in the
// page's place (pipeInPlaceOf()), which the test feeds with the page's lines.
class HeldLocalStep {
public:
    ~HeldLocalStep()
    {
        m_released = true;
        m_gate->open();
        endPage();
    }

    std::function<void(const QString&)> writeHook()
    {
        return [gate = m_gate](const QString&) { gate->pass(); };
    }

    // Puts a pipe in place of the file at path, open both ways, so that
    // neither end waits for the other to open.
    bool pipeInPlaceOf(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            return false;
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return m_fd >= 0;
    }
    // Puts the next bytes of the page into the pipe, as fast as the read
    // takes them; false when it takes nothing for kServerRoomMs.
    bool feed(qint64 bytes)
    {
        static const QByteArray lines = PageLines(FtpClient::kLocalPieceBytes / kLineBytes);
        const bool windowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        QDeadlineTimer quiet(kServerRoomMs);
        while (bytes > 0) {
            const qsizetype at = qsizetype(m_fed % lines.size());
            const qsizetype size = qsizetype(qMin<qint64>(bytes, lines.size() - at));
            const ssize_t put = ::write(m_fd, lines.constData() + at, size_t(size));
            if (put > 0) {
                m_fed += put;
                bytes -= put;
                quiet.setRemainingTime(kServerRoomMs);
                continue;
            }
            if (put < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (quiet.hasExpired())
                return false;
            pollfd room{m_fd, POLLOUT, 0};
            ::poll(&room, 1, 20);
            if (windowThread)
                QCoreApplication::processEvents();
        }
        return true;
    }
    // The read took every byte fed (and waits for more), or the write waits
    // in the hook; and the test has not let it go yet.
    bool held() const
    {
        if (m_released)
            return false;
        if (m_fd < 0)
            return m_gate->waiting();
        int queued = -1;
        return m_fed > 0 && ::ioctl(m_fd, FIONREAD, &queued) == 0 && queued == 0;
    }
    // Lets the step go on: the hook returns, or the read gets the rest of its
    // piece (the pipe stays open: the page does not end). Any thread.
    void release()
    {
        if (m_released.exchange(true))
            return;
        const qint64 rest = (FtpClient::kLocalPieceBytes - m_fed % FtpClient::kLocalPieceBytes) %
                            FtpClient::kLocalPieceBytes;
        if (m_fd >= 0 && rest > 0)
            feed(rest);
        m_gate->open();
    }
    // The end of the page: the pipe's writing end closes.
    void endPage()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    class Gate {
    public:
        void pass()
        {
            std::unique_lock lock(m_mutex);
            m_waiting = true;
            m_changed.wait(lock, [this] { return m_open; });
            m_waiting = false;
        }
        void open()
        {
            {
                std::lock_guard lock(m_mutex);
                m_open = true;
            }
            m_changed.notify_all();
        }
        bool waiting()
        {
            std::lock_guard lock(m_mutex);
            return m_waiting;
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        bool m_waiting = false;
        bool m_open = false;
    };
    // Shared with the hook, which a worker left alone may call late.
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    int m_fd = -1;
    std::atomic<qint64> m_fed{0};
    std::atomic<bool> m_released{false};
};

// What the exit child says of a held step, for its parent.
constexpr const char* kGoneWhileHeld = "the window went while its local step was held";
constexpr const char* kEndedWhenLetGo = "the local step ended once let go";

void Say(const char* line)
{
    std::printf("\n%s\n", line);
    std::fflush(stdout);
}

class PoolSiteLocalStep : public PoolSiteWindow, public ::testing::WithParamInterface<LocalStepCase> {
protected:
    static constexpr int kStalledBytes = 65536;
    static constexpr const char* kOldPage = "the old local standings\r\n";

    // A member of the row's own class: it lets its step go before the
    // window goes, also when a row ends early.
    HeldLocalStep hold;

    Direction direction() const { return std::get<0>(GetParam()); }
    bool large() const { return std::get<1>(GetParam()) == PageSize::Large; }
    Moment moment() const { return std::get<2>(GetParam()); }
    Ending ending() const { return std::get<3>(GetParam()); }
    QString page() const { return direction() == Direction::Upload ? "standings.htm" : "standings.pdf"; }
    // The bytes of the page an upload reads before its read is held: within
    // a piece, so that the read waits for the rest of it.
    qint64 readBeforeHeld() const
    {
        return large() ? kLargePageBytes / 2 + FtpClient::kLocalPieceBytes / 2 : PageLines(50).size() / 2;
    }

    // The folders of the row: the parent's, also in the exit child.
    QString serverFolder() const { return IsExitChild() ? qEnvironmentVariable("QB_EXIT_ROOT") : root.path(); }
    QString webFolder() const { return IsExitChild() ? qEnvironmentVariable("QB_EXIT_WEB") : s.WebPagesPath; }
    // The page as the server has it when whole.
    QString serverPage() const { return QDir(serverFolder()).filePath(page()); }

    QStringList serverOptions() const
    {
        if (moment() != Moment::Transfer)
            return {};   // the independent server: the transfer goes through
        if (direction() == Direction::Upload)
            return {"--stall-upload", QString::number(kStalledBytes)};
        return {"--stall-data"};
    }
    // The page to upload (into the web folder) or to download (onto the
    // server, the web folder holding an older copy). A held upload's page
    // comes through the pipe; the file is there for the window's list.
    void placePages()
    {
        const QString path = direction() == Direction::Upload ? s.WebPagesPath + page() : root.filePath(page());
        if (direction() == Direction::Download)
            web(page(), kOldPage);
        if (large() && !(moment() == Moment::HeldLocalStep && direction() == Direction::Upload))
            ASSERT_TRUE(LinkPage(LargePage(), path));
        else
            writeFile(path, PageLines(50));
    }
    QStringList workFiles() const
    {
        QStringList found;
        for (const QString& name : QDir(webFolder()).entryList(QDir::Files | QDir::Hidden))
            if (platform::IsWholeFileWorkName(name))
                found.append(name);
        return found;
    }
    // Opens the window (on host, when given, else on a server of its own),
    // starts the transfer and brings it to the row's moment.
    void reach(const QString& host = QString())
    {
        open(serverOptions(), false, nullptr, host);
        connectToServer();
        w->show();
        if (moment() == Moment::HeldLocalStep) {
            if (direction() == Direction::Upload) {
                ASSERT_TRUE(hold.pipeInPlaceOf(webFolder() + page()));
                select("lstHTM", {page()});
                button("cmdUploadAscii")->click();
                ASSERT_TRUE(hold.feed(readBeforeHeld())) << "the page was not read";
            } else {
                w->Client()->setLocalWriteHookForTests(hold.writeHook());
                emit serverList()->itemDoubleClicked(serverItem(page()));
            }
            ASSERT_TRUE(WaitFor([&] { return hold.held(); }, kLargePageRoomMs)) << status().toStdString();
            return;
        }
        if (direction() == Direction::Upload) {
            select("lstHTM", {page()});
            button("cmdUploadAscii")->click();
            if (moment() == Moment::LocalStep)
                return;   // the page is being read now
            const qint64 stored = qMin<qint64>(kStalledBytes, QFileInfo(webFolder() + page()).size());
            const QString part = QDir(serverFolder()).filePath(page() + ".part");
            ASSERT_TRUE(WaitFor([&] { return QFileInfo(part).size() >= stored; }, kServerRoomMs));
            ASSERT_TRUE(WaitFor([&] { return status().startsWith("Sending standings.htm: Bytes Transferred: "); },
                                kServerRoomMs));
            WaitFor([] { return false; }, 300);   // the client waits on the server now
            return;
        }
        emit serverList()->itemDoubleClicked(serverItem(page()));
        if (moment() == Moment::Transfer) {
            ASSERT_TRUE(WaitFor([&] { return !debugLines("< 150").isEmpty(); }, kServerRoomMs));
            WaitFor([] { return false; }, 300);   // the client waits on the server now
            return;
        }
        // The work file is there while the page is written; a small page is
        // written too fast to be seen doing it.
        bool writing = false;
        ASSERT_TRUE(WaitFor([&] {
            writing = !workFiles().isEmpty();
            return writing || status() == "File received successfully!";
        }, kLargePageRoomMs)) << status().toStdString();
        if (large())
            ASSERT_TRUE(writing) << "the download ended before its local step was seen";
    }
    // A download leaves the local page whole or as it was, and no work file.
    void expectWholeOrOld()
    {
        if (direction() != Direction::Download)
            return;
        ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }, kServerRoomMs));
        const QString local = webFolder() + page();
        EXPECT_TRUE(readFile(local) == kOldPage || SameBytes(local, serverPage()))
            << "a local page of " << QFileInfo(local).size() << " bytes";
        EXPECT_EQ(workFiles(), QStringList());
    }
    // A step stopped where it was held: an upload sent nothing, a download
    // left the old local page byte for byte and no work file.
    void expectNothingMoved()
    {
        if (direction() == Direction::Upload) {
            EXPECT_EQ(QDir(serverFolder()).entryList(QDir::Files), QStringList());
            return;
        }
        const QString local = webFolder() + page();
        EXPECT_TRUE(readFile(local) == kOldPage) << "a local page of " << QFileInfo(local).size() << " bytes";
        EXPECT_EQ(workFiles(), QStringList());
    }
    // Close or Stop at the held step.
    void endHeld()
    {
        if (ending() == Ending::Close) {
            ReleaseLater release([&] { hold.release(); });
            w->close();
            w.reset();
            const bool heldOnReturn = hold.held();
            release.now();
            EXPECT_TRUE(heldOnReturn) << "Close waited for the held local step";
        } else {
            button("cmdStop")->click();
            EXPECT_FALSE(button("cmdStop")->isEnabled());
            hold.release();
            const bool answered = WaitFor([&] {
                return statuses.contains("File transfer cancelled.") ||
                       statuses.contains("File received successfully!") || status().startsWith("Async Error (");
            }, kServerRoomMs);
            hold.endPage();
            EXPECT_TRUE(answered) << "the Stop had no answer once the step was let go: " << status().toStdString();
            EXPECT_TRUE(statuses.contains("File transfer cancelled.")) << statuses.join('\n').toStdString();
            EXPECT_FALSE(statuses.contains("File received successfully!")) << statuses.join('\n').toStdString();
            EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs)) << status().toStdString();
        }
        // Let go, the step ends at its next check, before the page's end.
        EXPECT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }, kServerRoomMs))
            << "the local step went on once let go";
        hold.endPage();
        ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }, kServerRoomMs));
        expectNothingMoved();
    }
};

TEST_P(PoolSiteLocalStep, EndsWithoutWaitingForIt)
{
    if (IsExitChild()) {
        s.WebPagesPath = webFolder();
        ASSERT_NO_FATAL_FAILURE(reach(qEnvironmentVariable("QB_EXIT_HOST")));
        const QPointer<frmPoolSite> window = w.get();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w.release();
        if (moment() != Moment::HeldLocalStep) {
            QuitAsTheProgramDoes();
            return;
        }
        ReleaseLater release([&] { hold.release(); });
        QuitAsTheProgramDoes();
        if (window.isNull() && hold.held())
            Say(kGoneWhileHeld);
        release.now();
        if (WaitFor([] { return platform::ServerWork::Running() == 0; }, kServerRoomMs))
            Say(kEndedWhenLetGo);
        hold.endPage();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(placePages());
    if (ending() == Ending::ProgramExit) {
        QString host;
        server = StartFtpPeer(root.path(), kUser, kPassword, serverOptions(), &host);
        ASSERT_TRUE(server->ready) << server->failure.toStdString();
        const ExitTiming exit = TimeProgramExit(
            {{"QB_EXIT_HOST", host}, {"QB_EXIT_ROOT", root.path()}, {"QB_EXIT_WEB", s.WebPagesPath}},
            kExitChildRoomMs);
        ASSERT_TRUE(exit.quitting) << exit.output.toStdString();
        ASSERT_TRUE(exit.ended) << exit.output.toStdString();
        if (moment() == Moment::HeldLocalStep) {
            EXPECT_TRUE(exit.output.contains(kGoneWhileHeld)) << exit.output.toStdString();
            EXPECT_TRUE(exit.output.contains(kEndedWhenLetGo)) << exit.output.toStdString();
            expectNothingMoved();
            return;
        }
        EXPECT_LT(exit.ms, kFrozenLoopMs) << exit.output.toStdString();
        expectWholeOrOld();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(reach());
    if (moment() == Moment::HeldLocalStep) {
        endHeld();
        return;
    }
    TransferWatch watch;
    QElapsedTimer clock;
    clock.start();
    if (ending() == Ending::Close) {
        w->close();
        w.reset();
    } else {
        button("cmdStop")->click();
        ASSERT_TRUE(WaitFor([&] {
            return statuses.contains("File transfer cancelled.") || statuses.contains("File received successfully!");
        }, 60000)) << statuses.join('\n').toStdString();
    }
    const qint64 took = clock.elapsed();
    WaitFor([] { return false; }, 200);   // the loop runs on a moment, as it would
    watch.finish();
    EXPECT_LT(took, kFrozenLoopMs);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    if (ending() == Ending::Stop) {
        EXPECT_FALSE(button("cmdStop")->isEnabled());
        // Only a download that had come whole may have been kept.
        if (direction() == Direction::Upload || moment() == Moment::Transfer)
            EXPECT_TRUE(statuses.contains("File transfer cancelled.")) << statuses.join('\n').toStdString();
        // The server that stopped in the middle answers no listing.
        if (moment() == Moment::LocalStep)
            EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs)) << status().toStdString();
    }
    expectWholeOrOld();
}

std::string LocalStepRowName(const ::testing::TestParamInfo<LocalStepCase>& i)
{
    const auto& [direction, size, moment, ending] = i.param;
    std::string name = direction == Direction::Upload ? "Upload" : "Download";
    name += size == PageSize::Small ? "_SmallPage" : "_160MB";
    name += moment == Moment::LocalStep       ? "_LocalStep"
            : moment == Moment::HeldLocalStep ? "_LocalStepHeld"
                                              : "_Transfer";
    name += ending == Ending::Close ? "_Close" : ending == Ending::Stop ? "_Stop" : "_ProgramExit";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PoolSiteLocalStep,
                         ::testing::Combine(::testing::Values(Direction::Upload, Direction::Download),
                                            ::testing::Values(PageSize::Small, PageSize::Large),
                                            ::testing::Values(Moment::LocalStep, Moment::HeldLocalStep,
                                                              Moment::Transfer),
                                            ::testing::Values(Ending::Close, Ending::Stop, Ending::ProgramExit)),
                         LocalStepRowName);

// The log-off that is never answered holds Disconnect itself a second at
// most (libcurl's shortest answer time); the window answers meanwhile.
TEST_F(PoolSiteWindow, DisconnectFromAServerThatNeverAnswersTheLogOff)
{
    open({"--stall-quit"});
    connectToServer();
    TransferWatch watch;
    QElapsedTimer clock;
    clock.start();
    button("cmdDisconnect")->click();
    ASSERT_TRUE(WaitFor([&] { return status() == "Idle..." && button("cmdConnect")->isEnabled(); }, 60000))
        << status().toStdString();
    const qint64 took = clock.elapsed();
    watch.finish();
    // A second, with room for a loaded machine; a Disconnect that waited for
    // the answer would take the client's whole answer time.
    EXPECT_LT(took, answerSeconds * 1000 / 3);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_EQ(serverList()->count(), 0);
}

// ---- A listing larger than its byte limit is refused and the list stays.
TEST_F(PoolSiteWindow, AListingOverTheByteLimitKeepsTheList)
{
    platform::Transfers().listingBytes = 4096;
    ASSERT_TRUE(QDir(root.path()).mkpath("huge"));
    remote("a.htm", "a");
    open({"--huge-listing", "20000"});
    connectToServer();
    ASSERT_EQ(serverNames(), (QStringList{"a.htm", "huge"}));
    emit serverList()->itemClicked(serverItem("huge"));
    button("cmdChangeDir")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); }, kServerRoomMs)) << status().toStdString();
    EXPECT_TRUE(status().endsWith(") The listing of huge is larger than 4,096 bytes, the most the site manager shows."))
        << status().toStdString();
    EXPECT_EQ(serverNames(), (QStringList{"a.htm", "huge"}));
    EXPECT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs));
}

// ---- A name of 4,000 characters from the server (within the longest a
// listing shows): the status line shows it shortened to its own width, and
// the window keeps its size.
struct LongNameCase {
    const char* label;
    const char* statusEnd;   // how the status line ends
    qint64 pageLimit;        // 0 = as it is
    bool unsafe;             // a name that is no bare file name
};

class PoolSiteLongName : public PoolSiteWindow, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(PoolSiteLongName, IsElidedToTheStatusLine)
{
    if (GetParam().pageLimit > 0)
        platform::Transfers().sitePageBytes = GetParam().pageLimit;
    const QString name = QString(3996, 'L') + ".htm";
    open({"--long-name", "4000"});
    connectToServer();
    w->show();
    ASSERT_TRUE(WaitFor([&] { return w->isVisible(); }, kServerRoomMs));
    QApplication::processEvents();
    const QSize before = w->size();
    auto* line = find<QLabel>("lblStatus");
    TransferWatch watch;
    if (GetParam().unsafe) {
        serverList()->addItem("a\\" + name);
        emit serverList()->itemDoubleClicked(serverItem("a\\" + name));
    } else {
        emit serverList()->itemDoubleClicked(serverItem(name));
        ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error ("); },
                            kServerRoomMs)) << status().left(300).toStdString();
    }
    ASSERT_TRUE(WaitFor([&] { return idle(); }, kServerRoomMs));
    QApplication::processEvents();
    watch.finish();
    const QString shown = status();
    EXPECT_TRUE(shown.contains("LLLLL")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromLatin1(GetParam().statusEnd))) << shown.toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width()) << shown.toStdString();
    EXPECT_EQ(w->size(), before);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolSiteLongName,
    ::testing::Values(
        LongNameCase{"OverTheSizeLimit", ".htm is larger than 1,000 bytes, the largest page the site manager moves.",
                     1000, false},
        LongNameCase{"LocalFileCannotBeWritten", "File name too long", 0, false},
        LongNameCase{"NoBareFileName", ".htm\" cannot be used as a file name.", 0, true}),
    [](const ::testing::TestParamInfo<LongNameCase>& i) { return std::string(i.param.label); });

// ---- A host name of 5,000 characters: the error in the status line shows
// it shortened to the line's width ("…"), and the window keeps its size.
TEST_F(PoolSiteWindow, ALongHostNameIsElidedInTheStatusLine)
{
    const QString host = QString(5000, 'h');
    open({}, false, nullptr, host);
    w->show();
    ASSERT_TRUE(WaitFor([&] { return w->isVisible(); }, kServerRoomMs));
    QApplication::processEvents();
    const QSize before = w->size();
    button("cmdConnect")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Async Error (") && button("cmdConnect")->isEnabled(); },
                        kServerRoomMs))
        << status().left(300).toStdString();
    QApplication::processEvents();
    const QString shown = status();
    auto* line = find<QLabel>("lblStatus");
    EXPECT_TRUE(shown.contains("hhhhh")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width()) << shown.toStdString();
    EXPECT_EQ(w->size(), before);
}

// ---- A name longer than any server holds (here of a million characters)
// is left out of the server list, and the status line says how many were.
TEST_F(PoolSiteWindow, NamesLongerThanAnyServerHoldsAreLeftOutAndCounted)
{
    remote("a.htm", "a");
    open({"--long-name", "1000000"});
    w->show();
    TransferWatch watch;
    button("cmdConnect")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("Connected!") && idle(); },
                        kServerRoomMs)) << status().left(300).toStdString();
    EXPECT_EQ(status(), "Connected! (1 name longer than 4,096 characters left out)");
    EXPECT_EQ(serverNames(), QStringList{"a.htm"});
    // Listed again: the same word.
    find<QLineEdit>("txtDirectory")->setText("/");
    button("cmdChangeDir")->click();
    ASSERT_TRUE(WaitFor([&] { return status().startsWith("The current directory is") && idle(); }, kServerRoomMs))
        << status().left(300).toStdString();
    EXPECT_EQ(status(), "The current directory is / (1 name longer than 4,096 characters left out)");
    EXPECT_EQ(serverNames(), QStringList{"a.htm"});
    QApplication::processEvents();
    watch.finish();
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
}

// ---- A double-click downloads a picture (a kind the upload sends in binary)
// in binary, byte for byte, and a page (a text kind) in ASCII.
TEST_F(PoolSiteWindow, ADoubleClickedPictureArrivesByteForByte)
{
    QByteArray picture = "GIF89a\r\n\r\r\n\n";
    for (int i = 0; i < 3000; ++i)
        picture.append(char(i % 256));
    remote("logo.gif", picture);
    remote("page.htm", "line one\r\nline two\r\n");
    web("logo.gif", "the old local copy");
    open();
    connectToServer();
    emit serverList()->itemDoubleClicked(serverItem("logo.gif"));
    ASSERT_TRUE(WaitFor([&] { return status() == "File received successfully!" && idle(); },
                        kServerRoomMs)) << status().toStdString();
    EXPECT_EQ(readFile(s.WebPagesPath + "logo.gif"), picture);
    EXPECT_EQ(debugLines("> TYPE ").value(debugLines("> TYPE ").size() - 1), "I");

    emit serverList()->itemDoubleClicked(serverItem("page.htm"));
    ASSERT_TRUE(WaitFor([&] { return status() == "File received successfully!" && idle() &&
                                     QFile::exists(s.WebPagesPath + "page.htm"); }, kServerRoomMs))
        << status().toStdString();
    EXPECT_EQ(debugLines("> TYPE ").value(debugLines("> TYPE ").size() - 1), "A");
    EXPECT_TRUE(readFile(s.WebPagesPath + "page.htm").startsWith("line one")) << readFile(s.WebPagesPath + "page.htm").toStdString();
}

// ---- The busy retry: the same file goes again after the timer.
class BusyOnceClient : public FtpClient {
public:
    QStringList attempts;
    bool refused = false;
    platform::FtpStart upload() override
    {
        attempts.append(targetFile());
        if (attempts.size() == 2 && !refused) {
            refused = true;
            return {kBusy, QStringLiteral("The FTP client is busy with another request.")};
        }
        return FtpClient::upload();
    }
};

TEST_F(PoolSiteWindow, BusyClientSendsTheSameFileAgainAfterTheTimer)
{
    for (const char* name : {"one.htm", "two.htm", "three.htm"})
        web(name, "page\r\n");
    auto* client = new BusyOnceClient;
    open({}, false, client);
    connectToServer();
    EXPECT_EQ(w->RetryTimer()->interval(), 2000);
    EXPECT_TRUE(w->RetryTimer()->isSingleShot());
    select("lstHTM", {"one.htm", "two.htm", "three.htm"});
    button("cmdUploadAscii")->click();
    ASSERT_TRUE(WaitFor([&] { return client->refused; }, kServerRoomMs));
    ASSERT_TRUE(WaitFor([&] { return w->RetryTimer()->isActive(); }, kServerRoomMs));
    // The list is in name order: one, three, two.
    EXPECT_EQ(client->attempts, (QStringList{"one.htm", "three.htm"}));
    ASSERT_TRUE(WaitFor([&] { return idle() && serverNames().contains("two.htm"); }, kServerRoomMs));
    EXPECT_EQ(client->attempts, (QStringList{"one.htm", "three.htm", "three.htm", "two.htm"}));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), (QStringList{"one.htm", "three.htm", "two.htm"}));
}

// ---- The window's own checks, no server needed.
TEST_F(PoolSiteWindow, OpensIdleWithTheStoredAccount)
{
    platform::SaveSetting("Quillbrook2017", "FTPClient", "Mode", "1");
    w = std::make_unique<frmPoolSite>(s);
    EXPECT_EQ(w->windowTitle(), "The Pool Site Manager");
    EXPECT_EQ(status(), "Idle...");
    EXPECT_EQ(find<QLineEdit>("txtHost")->text(), kDefaultFtpHost);
    EXPECT_EQ(find<QLineEdit>("txtLogonName")->text(), "anonymous");
    EXPECT_EQ(find<QLineEdit>("txtLogonPassword")->text(), "turnpike");
    EXPECT_EQ(find<QLineEdit>("txtLogonPassword")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(find<QRadioButton>("optDisablePASV(1)")->isChecked());
    EXPECT_TRUE(w->Client()->passiveDisabled());
    EXPECT_TRUE(button("cmdConnect")->isEnabled());
    for (const char* off : {"cmdDisconnect", "cmdChangeDir", "cmdUploadAscii", "cmdUploadBinary", "cmdStop"})
        EXPECT_FALSE(button(off)->isEnabled()) << off;
    EXPECT_TRUE(button("cmdHangUp")->isHidden());
    EXPECT_FALSE(find<QLabel>("picConnect")->pixmap().isNull());
    EXPECT_FALSE(w->ConnectingTimer()->isActive());

    find<QRadioButton>("optDisablePASV(0)")->setChecked(true);
    find<QLineEdit>("txtHost")->setText("  ftp.pool.test  ");
    button("cmdSave")->click();
    const FtpAccount saved = LoadFtpAccount();
    EXPECT_EQ(saved.host, "ftp.pool.test");
    EXPECT_FALSE(saved.active);
}

TEST_F(PoolSiteWindow, EmptyBoxStopsTheConnect)
{
    w = std::make_unique<frmPoolSite>(s);
    find<QLineEdit>("txtLogonName")->setText("   ");
    button("cmdConnect")->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Please fill in all of the boxes.");
    EXPECT_FALSE(w->Client()->busy());
    EXPECT_TRUE(button("cmdConnect")->isEnabled());
    EXPECT_TRUE(FirstFtpConnect);
}

TEST_F(PoolSiteWindow, UploadWithNothingSelectedWarns)
{
    struct Case {
        bool textFiles;
        const char* button;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {false, "cmdUploadAscii", "There are no files to upload.", "No Files Found"},
        {false, "cmdUploadBinary", "You need to select the files you want to upload.", "No Files Selected"},
        {true, "cmdUploadAscii", "You need to select the files you want to upload.", "No Files Selected"},
    };
    for (const Case& c : cases) {
        if (c.textFiles)
            web("index.htm", "x");
        w = std::make_unique<frmPoolSite>(s);
        platform::ClearShownDialogs();
        button(c.button)->setEnabled(true);
        button(c.button)->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << c.button;
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, c.prompt);
        EXPECT_EQ(platform::ShownDialogs()[0].title, c.title);
        EXPECT_FALSE(w->Client()->busy());
    }
}

TEST_F(PoolSiteWindow, SelectAllToggles)
{
    web("a.htm", "a");
    web("b.htm", "b");
    w = std::make_unique<frmPoolSite>(s);
    auto* list = find<QListWidget>("lstHTM");
    QPushButton* all = button("cmdSelectAllHTM");
    all->click();
    EXPECT_EQ(list->selectedItems().size(), list->count());
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(all->text(), "De-Select All");
    all->click();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(all->text(), "Select All");
    // An empty list: nothing changes.
    QPushButton* pictures = button("cmdSelectAllGraphic");
    pictures->click();
    EXPECT_EQ(pictures->text(), "Select &All");
}

TEST_F(PoolSiteWindow, ServerNameThatIsNoBareFileNameIsNeverUsed)
{
    remote("evil\\..htm", "x");
    open();
    connectToServer();
    const int before = int(debugLines("> ").size());
    emit serverList()->itemDoubleClicked(serverItem("evil\\..htm"));
    EXPECT_TRUE(status().contains("cannot be used")) << status().toStdString();
    EXPECT_FALSE(w->Client()->busy());
    EXPECT_EQ(int(debugLines("> ").size()), before);
    EXPECT_EQ(QDir(s.WebPagesPath).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(idle());
}

TEST_F(PoolSiteWindow, ClosingStopsBothTimers)
{
    w = std::make_unique<frmPoolSite>(s);
    w->RetryTimer()->start();
    w->ConnectingTimer()->start();
    w->close();
    EXPECT_FALSE(w->RetryTimer()->isActive());
    EXPECT_FALSE(w->ConnectingTimer()->isActive());
}

} // namespace


namespace {

// As an administrator would: the Internet menu's "&Pool Site Manager", connect,
// "Select &All" and both uploads; the server list then shows the files.
TEST_F(PoolSiteWindow, FromTheMenuSelectAllAndUploadBoth)
{
    web("index.htm", "<html></html>\r\n");
    web("rcoaster.txt", "ride\r\n");
    web("logo.gif", "GIF89a");
    QString host;
    server = StartFtpPeer(root.path(), kUser, kPassword, {}, &host);
    ASSERT_TRUE(server->ready) << server->failure.toStdString();
    SaveFtpAccount({host, kUser, kPassword, false});
    App().WebPagesPath = s.WebPagesPath;
    RegisterUploadWindows();
    ASSERT_TRUE(HasWindowOpener("InternetItem(6)"));
    FindWindowOpener("InternetItem(6)")(nullptr);
    frmPoolSite* opened = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<frmPoolSite*>(top); f && f->isVisible())
            opened = f;
    }
    ASSERT_NE(opened, nullptr);
    w.reset(opened);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->Client()->setTimeouts(30, 30);
    connectToServer();
    button("cmdSelectAllHTM")->click();
    button("cmdUploadAscii")->click();
    ASSERT_TRUE(WaitFor([&] { return idle() && serverNames().contains("rcoaster.txt"); }, kServerRoomMs));
    button("cmdSelectAllGraphic")->click();
    button("cmdUploadBinary")->click();
    ASSERT_TRUE(WaitFor([&] { return idle() && serverNames().contains("logo.gif"); }, kServerRoomMs));
    EXPECT_EQ(serverNames(), (QStringList{"index.htm", "logo.gif", "rcoaster.txt"}));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

} // namespace

} // namespace pool_site_window_test_unit
