// Times how the site manager ends against loopback FTP peers that stay
// silent (tests/support/ftp_server.py): a server that takes the first 64 KB
// of a 16 MB page and then stops answering anything, even new connections;
// one that takes a whole page and never confirms it; one that never answers
// the log-off (QUIT); and a name lookup that never answers. Prints how long
// Stop, Close, and Exit after Disconnect take to end, and the longest gap of
// the window thread's event loop meanwhile. Goals: each under 1 s, no gap
// over 200 ms. Disconnect alone waits a second at most for the answer to the
// log-off (libcurl's shortest answer time), off the window thread.
//
// Then the local work of a transfer on a 160 MB page, beside the plain file
// operation it is made of: the upload's preparation (the page read in pieces
// and, for ASCII, its CR LF line ends made LF) beside a plain read, and the
// downloaded page's write through the whole-file writer in pieces beside the
// writer's write in one go; and how long each takes to end after a stop in
// its middle. Goals: the preparation within twice the plain read (ASCII) and
// about the plain read (binary), the piecewise write about the one-go write,
// each stop ended within 100 ms.
#include "BenchProgramFolder.h"
#include "platform/FileWriter.h"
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

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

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

// A 160 MB page of 64-byte table rows with CR LF ends, as the site build
// writes them.
QString WriteLargePage(const QString& folder)
{
    QByteArray block;
    for (int i = 0; block.size() < 1024 * 1024; ++i) {
        const QByteArray line = "<tr><td>Member " + QByteArray::number(i).rightJustified(8, '0') +
                                "</td><td>12</td><td>W</td></tr>";
        block += line.leftJustified(62, ' ') + "\r\n";
    }
    const QString path = folder + QStringLiteral("large.htm");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < 160; ++i)
        f.write(block);
    return path;
}

// Runs work(stopped) once to its end and once with a stop 100 ms in; prints
// the whole time and how long the stopped run took after its stop.
void TimeLocalStep(const char* what, qint64 plainMs, const std::function<void(const std::function<bool()>&)>& work)
{
    QElapsedTimer t;
    t.start();
    work([] { return false; });
    const qint64 wholeMs = t.elapsed();
    std::atomic<bool> stop{false};
    QElapsedTimer sinceStop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sinceStop.start();
        stop = true;
    });
    work([&] { return stop.load(); });
    stopper.join();
    const qint64 afterStopMs = stop ? sinceStop.elapsed() : -1;
    std::printf("%-46s %5lld ms (plain %5lld ms), ended %4lld ms after a stop   (goal < 100 ms)\n", what,
                (long long)wholeMs, (long long)plainMs, (long long)afterStopMs);
}

void TimeLocalWork(const QString& folder)
{
    const QString page = WriteLargePage(folder);
    if (page.isEmpty()) {
        std::printf("The 160 MB page could not be written\n");
        return;
    }
    QElapsedTimer t;
    t.start();
    QByteArray plain;
    {
        QFile f(page);
        if (f.open(QIODevice::ReadOnly))
            plain = f.readAll();
    }
    const qint64 readMs = t.elapsed();
    std::printf("Plain read of the 160 MB page:                 %5lld ms\n", (long long)readMs);
    using platform::FtpClient;
    TimeLocalStep("Upload preparation, ASCII:", readMs, [&](const std::function<bool()>& stopped) {
        FtpClient::ReadUploadBytes(page, false, stopped);
    });
    TimeLocalStep("Upload preparation, binary:", readMs, [&](const std::function<bool()>& stopped) {
        FtpClient::ReadUploadBytes(page, true, stopped);
    });
    const QString target = folder + QStringLiteral("downloaded.htm");
    t.restart();
    platform::WriteWholeFile(target, plain);
    const qint64 writeMs = t.elapsed();
    TimeLocalStep("Downloaded page written in pieces:", writeMs, [&](const std::function<bool()>& stopped) {
        platform::WriteWholeFile(target, plain, stopped);
    });
    QFile::remove(target);
    QFile::remove(page);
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
    TimeLocalWork(folder.state.WebPagesPath);
    return 0;
}
