// Times how the site manager ends against loopback FTP peers that stay
// silent (tests/support/ftp_server.py): a server that takes the first 64 KB
// of a 16 MB page and then stops answering anything, even new connections;
// one that takes a whole page and never confirms it; one that never answers
// the log-off (QUIT); and a name lookup that never answers. Prints how long
// Stop, Close, and Exit after Disconnect take to end, and the longest gap of
// the window thread's event loop meanwhile. Goals: each under 1 s, no gap
// over 200 ms. Disconnect alone waits a second at most for the answer to the
// log-off (libcurl's shortest answer time), off the window thread.
#include "BenchProgramFolder.h"
#include "platform/FtpClient.h"
#include "support/NeverAnsweringLookup.h"
#include "upload/PoolSiteFiles.h"
#include "support/WaitFor.h"
#include "upload/frmPoolSite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kStoredBytes = 65536;

// The longest gap between the ticks of a 1 ms timer on the window thread.
struct LoopGap {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    LoopGap()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        timer.start();
    }
    qint64 finish()
    {
        timer.stop();
        return qMax(longest, clock.elapsed() - last);
    }
};

enum class Peer { UploadStalled, UploadNeverConfirmed, QuitNeverAnswered, LookupNeverAnswers };

struct SilentServer {
    QTemporaryDir root;
    QProcess proc;
    QString host;
    explicit SilentServer(const QStringList& options)
    {
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral("-u"), QStringLiteral(QB_SOURCE_DIR "/tests/support/ftp_server.py"),
                               root.path(), QStringLiteral("pool"), QStringLiteral("secret")} +
                       options);
        QByteArray out;
        const QRegularExpression portLine(QStringLiteral("port (\\d+)"));
        while (host.isEmpty() && proc.waitForReadyRead(30000)) {
            out += proc.readAll();
            if (const auto m = portLine.match(QString::fromLatin1(out)); m.hasMatch())
                host = QStringLiteral("127.0.0.1:") + m.captured(1);
        }
    }
    ~SilentServer()
    {
        proc.kill();
        proc.waitForFinished(5000);
    }
    qint64 stored() const { return QFileInfo(root.filePath(QStringLiteral("big.gif.part"))).size(); }
};

QString Status(const frmPoolSite& w) { return w.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(); }
QPushButton* Button(const frmPoolSite& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Opens the window on a new silent peer and brings it to its silence (the
// upload stalled or unconfirmed, the connection idle, the lookup waiting);
// then times end(window) until ended() holds, and the longest event-loop gap
// meanwhile. Prints one line.
void Time(const char* what, AppState& state, Peer peer,
          const std::function<void(std::unique_ptr<frmPoolSite>&)>& end,
          const std::function<bool(const frmPoolSite*)>& ended,
          const std::function<void(frmPoolSite&)>& before = {}, int goalMs = 1000)
{
    QStringList options;
    if (peer == Peer::UploadStalled)
        options = {QStringLiteral("--stall-upload"), QString::number(kStoredBytes)};
    if (peer == Peer::UploadNeverConfirmed)
        options = {QStringLiteral("--no-confirm")};
    if (peer == Peer::QuitNeverAnswered)
        options = {QStringLiteral("--stall-quit")};
    SilentServer server(options);
    const qint64 pageBytes = peer == Peer::UploadStalled ? 16 * 1024 * 1024 : 200000;
    QFile page(state.WebPagesPath + QStringLiteral("big.gif"));
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate) || page.write(QByteArray(pageBytes, 'g')) < 0)
        return;
    page.close();
    const QString host = peer == Peer::LookupNeverAnswers ? QString::fromLatin1(kNeverAnsweringHost) : server.host;
    SaveFtpAccount({host, QStringLiteral("pool"), QStringLiteral("secret"), false});
    auto w = std::make_unique<frmPoolSite>(state);
    w->Client()->setTimeouts(30, 30);
    w->show();
    Button(*w, "cmdConnect")->click();
    if (peer == Peer::LookupNeverAnswers) {
        WaitFor([] { return NeverAnsweringLookupsWaiting() > 0; }, 30000);
    } else {
        if (!WaitFor([&] { return Status(*w) == QLatin1String("Connected!"); }, 30000)) {
            std::printf("%s: no connection to the test server\n", what);
            return;
        }
        if (peer != Peer::QuitNeverAnswered) {
            w->findChild<QListWidget*>(QStringLiteral("lstGraphic"))->item(0)->setSelected(true);
            Button(*w, "cmdUploadBinary")->click();
            const qint64 stored = peer == Peer::UploadStalled ? kStoredBytes : pageBytes;
            if (!WaitFor([&] { return server.stored() >= stored; }, 30000)) {
                std::printf("%s: the server did not take the upload\n", what);
                return;
            }
        }
    }
    if (before)
        before(*w);
    WaitFor([] { return false; }, 300);   // the silence goes on a moment
    LoopGap gap;
    QElapsedTimer t;
    t.start();
    end(w);
    const bool done = WaitFor([&] { return ended(w.get()); }, 60000);
    const qint64 took = t.elapsed();
    WaitFor([] { return false; }, 200);
    std::printf("%-46s %s after %5lld ms, longest event-loop gap %4lld ms   (goals < %d ms, < 200 ms)\n", what,
                done ? "ended" : "NOT ENDED", (long long)took, (long long)gap.finish(), goalMs);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgramFolder folder;
    QDir().mkpath(folder.state.WebPagesPath);

    const auto stop = [](std::unique_ptr<frmPoolSite>& w) { Button(*w, "cmdStop")->click(); };
    const auto stopped = [](const frmPoolSite* w) { return w->Client()->state() != platform::FtpClient::Sending; };
    const auto close = [](std::unique_ptr<frmPoolSite>& w) {
        w->close();
        w.reset();
    };
    const auto gone = [](const frmPoolSite* w) { return w == nullptr; };
    Time("Stop on a stalled upload:", folder.state, Peer::UploadStalled, stop, stopped);
    Time("Close on a stalled upload:", folder.state, Peer::UploadStalled, close, gone);
    Time("Stop on an upload never confirmed:", folder.state, Peer::UploadNeverConfirmed, stop, stopped);
    Time("Close on an upload never confirmed:", folder.state, Peer::UploadNeverConfirmed, close, gone);
    Time("Close, log-off never answered:", folder.state, Peer::QuitNeverAnswered, close, gone);
    Time("Exit after Disconnect, log-off never answered:", folder.state, Peer::QuitNeverAnswered,
         [](std::unique_ptr<frmPoolSite>& w) {
             Button(*w, "cmdExit")->click();
             w.reset();
         },
         gone, [](frmPoolSite& w) { Button(w, "cmdDisconnect")->click(); });
    Time("Disconnect alone, log-off never answered:", folder.state, Peer::QuitNeverAnswered,
         [](std::unique_ptr<frmPoolSite>& w) { Button(*w, "cmdDisconnect")->click(); },
         [](const frmPoolSite* w) { return Button(*w, "cmdConnect")->isEnabled(); }, {}, 1100);
    Time("Close during a lookup that never answers:", folder.state, Peer::LookupNeverAnswers, close, gone);
    return 0;
}
