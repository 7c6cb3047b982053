// Times Stop and Close of the site manager's upload against a loopback FTP
// server (tests/support/ftp_server.py --stall-upload) that takes the first
// 64 KB of a 16 MB page and then stops answering anything, even new
// connections. Prints how long Stop takes to end the transfer, how long
// Close takes to end the window, and the longest gap of the window thread's
// event loop meanwhile. Goals: Stop and Close under 1 s, no gap over 200 ms.
#include "BenchProgramFolder.h"
#include "platform/FtpClient.h"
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

struct StalledServer {
    QTemporaryDir root;
    QProcess proc;
    QString host;
    StalledServer()
    {
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-u"), QStringLiteral(QB_SOURCE_DIR "/tests/support/ftp_server.py"), root.path(),
                    QStringLiteral("pool"), QStringLiteral("secret"), QStringLiteral("--stall-upload"),
                    QString::number(kStoredBytes)});
        QByteArray out;
        const QRegularExpression portLine(QStringLiteral("port (\\d+)"));
        while (host.isEmpty() && proc.waitForReadyRead(30000)) {
            out += proc.readAll();
            if (const auto m = portLine.match(QString::fromLatin1(out)); m.hasMatch())
                host = QStringLiteral("127.0.0.1:") + m.captured(1);
        }
    }
    ~StalledServer()
    {
        proc.kill();
        proc.waitForFinished(5000);
    }
    bool stalled() const { return QFileInfo(root.filePath(QStringLiteral("big.gif.part"))).size() >= kStoredBytes; }
};

QString Status(const frmPoolSite& w) { return w.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(); }

// Opens the window on a new stalling server, connects, starts the upload of
// big.gif and, once the server has stalled it, times end(window): until
// ended() holds, and the longest event-loop gap meanwhile. Prints one line.
void Time(const char* what, AppState& state, const std::function<void(std::unique_ptr<frmPoolSite>&)>& end,
          const std::function<bool(const frmPoolSite*)>& ended)
{
    StalledServer server;
    SaveFtpAccount({server.host, QStringLiteral("pool"), QStringLiteral("secret"), false});
    auto w = std::make_unique<frmPoolSite>(state);
    w->Client()->setTimeouts(30, 30);
    w->show();
    w->findChild<QPushButton*>(QStringLiteral("cmdConnect"))->click();
    if (!WaitFor([&] { return Status(*w) == QLatin1String("Connected!"); }, 30000)) {
        std::printf("%s: no connection to the test server\n", what);
        return;
    }
    w->findChild<QListWidget*>(QStringLiteral("lstGraphic"))->item(0)->setSelected(true);
    w->findChild<QPushButton*>(QStringLiteral("cmdUploadBinary"))->click();
    if (!WaitFor([&] { return server.stalled(); }, 30000)) {
        std::printf("%s: the server did not stall the upload\n", what);
        return;
    }
    WaitFor([] { return false; }, 300);   // the stall goes on a moment
    LoopGap gap;
    QElapsedTimer t;
    t.start();
    end(w);
    const bool done = WaitFor([&] { return ended(w.get()); }, 60000);
    const qint64 took = t.elapsed();
    WaitFor([] { return false; }, 200);
    std::printf("%-26s %s after %5lld ms, longest event-loop gap %4lld ms   (goals < 1000 ms, < 200 ms)\n", what,
                done ? "ended" : "NOT ENDED", (long long)took, (long long)gap.finish());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgramFolder folder;
    QDir().mkpath(folder.state.WebPagesPath);
    QFile page(folder.state.WebPagesPath + QStringLiteral("big.gif"));
    if (!page.open(QIODevice::WriteOnly) || page.write(QByteArray(16 * 1024 * 1024, 'g')) < 0)
        return 1;
    page.close();

    Time("Stop on a stalled upload:", folder.state,
         [](std::unique_ptr<frmPoolSite>& w) { w->findChild<QPushButton*>(QStringLiteral("cmdStop"))->click(); },
         [](const frmPoolSite* w) { return w->Client()->state() != platform::FtpClient::Sending; });
    Time("Close on a stalled upload:", folder.state,
         [](std::unique_ptr<frmPoolSite>& w) {
             w->close();
             w.reset();
         },
         [](const frmPoolSite* w) { return w == nullptr; });
    return 0;
}
