// How long the window thread goes without an event while a download meets a
// hostile loopback host. For each behaviour: the time the download took (for
// a stall, how long the host kept it waiting), the longest gap between the
// ticks of a 10 ms timer on the window thread meanwhile, and the same with
// Cancel pressed as soon as the progress dialog shows. Goal: every gap under
// 200 ms on an idle machine, whatever the host does. The tests bound the gap
// only by what a freeze would show, since a busy machine stretches it.
#include "platform/HostileHttpServer.h"
#include "platform/TransferWatch.h"

#include "platform/Transfer.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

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
        platform::DownloadRequest r;
        r.url = host.url("picks.txt");
        r.what = "picks.txt";
        r.connectTimeoutSeconds = 5;
        r.totalTimeoutSeconds = 5;
        r.wholeLines = true;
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
    return 0;
}
