// Times Stop and Close of the site manager's upload against a loopback FTP
// server (tests/support/ftp_server.py --stall-upload) that takes the first
// 64 KB of a 16 MB page and then stops answering anything, even new
// connections. Prints how long Stop takes to end the transfer, how long
// Close takes to end the window, and the longest gap of the window thread's
// event loop meanwhile. Goals: Stop and Close under 1 s, no gap over 200 ms.
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/FtpClient.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "upload/PoolSiteFiles.h"
#include "upload/frmPoolSite.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kStoredBytes = 65536;

bool Wait(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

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

// Opens the window on the server, connects and starts the upload of big.gif;
// null when the server never stalled it.
std::unique_ptr<frmPoolSite> StalledUpload(AppState& state, const StalledServer& server)
{
    SaveFtpAccount({server.host, QStringLiteral("pool"), QStringLiteral("secret"), false});
    auto w = std::make_unique<frmPoolSite>(state);
    w->Client()->setTimeouts(30, 30);
    w->show();
    w->findChild<QPushButton*>(QStringLiteral("cmdConnect"))->click();
    if (!Wait([&] { return Status(*w) == QLatin1String("Connected!"); }, 30000))
        return nullptr;
    auto* pictures = w->findChild<QListWidget*>(QStringLiteral("lstGraphic"));
    pictures->item(0)->setSelected(true);
    w->findChild<QPushButton*>(QStringLiteral("cmdUploadBinary"))->click();
    if (!Wait([&] { return server.stalled(); }, 30000))
        return nullptr;
    Wait([] { return false; }, 300);   // the stall goes on a moment
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptDialogs(true);
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    platform::SetUserSettingsFile(dir.filePath(QStringLiteral("user-settings.ini")));
    AppState state;
    state.IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
    state.WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
    QDir().mkpath(state.WebPagesPath);
    QFile page(state.WebPagesPath + QStringLiteral("big.gif"));
    if (!page.open(QIODevice::WriteOnly) || page.write(QByteArray(16 * 1024 * 1024, 'g')) < 0)
        return 1;
    page.close();

    {
        StalledServer server;
        std::unique_ptr<frmPoolSite> w = StalledUpload(state, server);
        if (!w) {
            std::printf("the upload did not start or the server did not stall\n");
            return 1;
        }
        LoopGap gap;
        QElapsedTimer t;
        t.start();
        w->findChild<QPushButton*>(QStringLiteral("cmdStop"))->click();
        const bool ended = Wait([&] { return Status(*w) == QLatin1String("File transfer cancelled."); }, 60000);
        const qint64 took = t.elapsed();
        Wait([] { return false; }, 200);
        std::printf("Stop on a stalled upload:  %s after %5lld ms, longest event-loop gap %4lld ms   "
                    "(goals < 1000 ms, < 200 ms)\n",
                    ended ? "transfer ended" : "NOT ENDED", (long long)took, (long long)gap.finish());
    }
    {
        StalledServer server;
        std::unique_ptr<frmPoolSite> w = StalledUpload(state, server);
        if (!w) {
            std::printf("the upload did not start or the server did not stall\n");
            return 1;
        }
        LoopGap gap;
        QElapsedTimer t;
        t.start();
        w->close();
        w.reset();
        const qint64 took = t.elapsed();
        Wait([] { return false; }, 200);
        std::printf("Close on a stalled upload: window gone    after %5lld ms, longest event-loop gap %4lld ms   "
                    "(goals < 1000 ms, < 200 ms)\n",
                    (long long)took, (long long)gap.finish());
    }
    return 0;
}
