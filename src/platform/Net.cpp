/*
 * Answers whether the machine can reach the outside, from a value tests force or else from the
 * kernel's routing table, and fetches a URL into a file: DownloadUrlToFile builds the request and
 * hands the result to SaveDownload, which writes the body or passes the failure on.
 */
#include "platform/Net.h"

#include "platform/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace platform {
namespace {
// Shared by both functions: -1 asks the system, 0 or 1 is the forced answer.
int& forced()
{
    static int state = -1;
    return state;
}

} // namespace

void ForceInternetConnected(int state) { forced() = state; }

bool InternetConnected()
{
    if (forced() >= 0)
        return forced() == 1;
    // A default route in the kernel's table means an outside connection exists.
    QFile f(QStringLiteral("/proc/net/route"));
    // An unreadable routing table counts as no connection.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&f);
    // Skips the header line.
    in.readLine();
    while (!in.atEnd()) {
        const QStringList cols = in.readLine().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // Column 0 is the interface and column 1 the destination; all zeros is the default route,
        // loopback excluded.
        if (cols.size() > 3 && cols[1] == QLatin1String("00000000") && cols[0] != QLatin1String("lo"))
            return true;
    }
    return false;
}

NetResult DownloadUrlToFile(const QString& url, const QString& destPath,
                            int connectTimeoutSeconds, int totalTimeoutSeconds, QWidget* parent)
{
    DownloadRequest request;
    request.url = url;
    // "/tmp/x/list.csv" is named "list.csv".
    request.what = QFileInfo(destPath).fileName();
    request.connectTimeoutSeconds = connectTimeoutSeconds;
    request.totalTimeoutSeconds = totalTimeoutSeconds;
    return SaveDownload(Download(request, parent), destPath);
}

NetResult SaveDownload(const DownloadResult& got, const QString& destPath, FileAccess access)
{
    NetResult r;
    r.cancelled = got.cancelled;
    // A failed or cancelled download returns before anything is written.
    if (!got.ok) {
        r.error = got.error;
        return r;
    }
    if (const FileResult written = WriteWholeFile(destPath, got.body, access); !written.ok) {
        r.error = QStringLiteral("could not write ") + destPath + QStringLiteral(": ") + written.error;
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace platform
