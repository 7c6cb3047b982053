// How long the window thread goes without an event while a download meets a
// hostile loopback host. For each behaviour: the time the download took (for
// a stall, how long the host kept it waiting), the longest gap between the
// ticks of a 10 ms timer on the window thread meanwhile, and the same with
// Cancel pressed as soon as the progress dialog shows. Goal: every gap under
// 200 ms on an idle machine, whatever the host does. The tests bound the gap
// only by what a freeze would show, since a busy machine stretches it.
// Then the same for peers that stay silent: a redirection to an FTP server
// that never answers its log-off, that server's own address, and a name
// lookup that never answers (Cancel pressed at once; alone, the lookup ends
// only with the 5 s connect time).
#include "platform/HostileHttpServer.h"
#include "platform/TransferWatch.h"

#include "platform/Transfer.h"
#include "support/LocalFtpServer.h"
#include "support/NeverAnsweringLookup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {
platform::DownloadRequest RequestFor(const QString& url, int totalSeconds)
{
    platform::DownloadRequest r;
    r.url = url;
    r.what = "picks.txt";
    r.connectTimeoutSeconds = 5;
    r.totalTimeoutSeconds = totalSeconds;
    r.wholeLines = true;
    return r;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    constexpr qint64 kLimit = 4096;
    HostileHttpServer host(kLimit * 2);
    if (!host.ready) {
        std::fprintf(stderr, "the hostile host did not start: %s\n", qPrintable(host.failure));
        return 1;
    }
    platform::Transfers().hostFileBytes = kLimit;
    platform::Transfers().progressDelayMs = 50;
    host.put("picks.txt", "\"A\",\"new\"\r\n");

    std::printf("%-20s %12s %12s   %16s %12s\n", "host behaviour", "took (ms)", "longest gap", "cancel took (ms)",
                "longest gap");
    for (const HostileBehaviour& b : kHostileBehaviours) {
        platform::DownloadRequest r = RequestFor(host.url("picks.txt"), 5);
        QWidget window;

        host.behave(b.mode);
        TransferWatch plain;
        platform::Download(r, &window);
        plain.finish();

        host.hold();
        r.totalTimeoutSeconds = 60;
        TransferWatch cancelled(true);
        platform::Download(r, &window);
        cancelled.finish();
        host.release();

        std::printf("%-20s %12lld %12lld   %16lld %12lld\n", b.mode, plain.elapsedMs(), plain.maxGapMs,
                    cancelled.cancelledAtMs < 0 ? -1LL : cancelled.elapsedMs() - cancelled.cancelledAtMs,
                    cancelled.maxGapMs);
    }

    QTemporaryDir ftpRoot;
    QFile picks(ftpRoot.filePath("picks.txt"));
    if (!picks.open(QIODevice::WriteOnly) || picks.write("\"A\",\"ftp\"\r\n") < 0)
        return 1;
    picks.close();
    LocalFtpServer ftp(ftpRoot.path(), "pool", "secret", {"--stall-quit"});
    if (!ftp.ready) {
        std::fprintf(stderr, "the FTP server did not start: %s\n", qPrintable(ftp.failure));
        return 1;
    }
    const QString ftpUrl = QStringLiteral("ftp://pool:secret@%1/picks.txt").arg(ftp.host());
    host.redirectTo(ftpUrl);
    struct Silent {
        const char* name;
        QString url;
        const char* mode;
    };
    const Silent silent[] = {
        {"redirect to silent FTP", host.url("picks.txt"), "redirect-ftp"},
        {"silent FTP log-off", ftpUrl, ""},
        {"lookup never answers", QStringLiteral("http://%1/picks.txt").arg(kNeverAnsweringHost), ""},
    };
    std::printf("\n%-24s %12s %12s   %16s %12s\n", "silent peer", "took (ms)", "longest gap", "cancel took (ms)",
                "longest gap");
    platform::Transfers().progressDelayMs = 0;
    for (const Silent& p : silent) {
        const platform::DownloadRequest r = RequestFor(p.url, 60);
        QWidget window;
        host.behave(p.mode);
        TransferWatch plain;
        platform::Download(r, &window);
        plain.finish();
        TransferWatch cancelled(true);
        platform::Download(r, &window);
        cancelled.finish();
        std::printf("%-24s %12lld %12lld   %16lld %12lld\n", p.name, plain.elapsedMs(), plain.maxGapMs,
                    cancelled.cancelledAtMs < 0 ? -1LL : cancelled.elapsedMs() - cancelled.cancelledAtMs,
                    cancelled.maxGapMs);
    }
    std::printf("(cancel took -1: the download had ended before Cancel could be pressed)\n");
    return 0;
}
