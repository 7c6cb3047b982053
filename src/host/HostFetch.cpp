/*
 * Fills a platform download request for one pool-host file and runs it, optionally saves the body
 * into the program folder, and builds the error text shown when a fetch fails. Every fetch draws
 * its size limit from the shared transfer limits and its timeouts from the one HostTimeouts
 * object, so changing either affects every fetch made afterwards.
 */
#include "host/HostFetch.h"

#include "platform/ProgramFolder.h"

HostFetchTimeouts& HostTimeouts()
{
    // A function-local static is built once on first use, so every fetch and any test that changes
    // the timeouts work on the same object.
    static HostFetchTimeouts timeouts;
    return timeouts;
}

platform::DownloadResult FetchHostBody(const QString& url, const QString& fileName, QWidget* parent)
{
    platform::DownloadRequest request;
    request.url = url;
    request.what = fileName;
    request.maxBytes = platform::Transfers().hostFileBytes;
    request.connectTimeoutSeconds = HostTimeouts().connectSeconds;
    request.totalTimeoutSeconds = HostTimeouts().totalSeconds;
    request.wholeLines = true;   // every host file and feed is lines of records
    return platform::Download(request, parent);
}

platform::NetResult FetchHostFile(const QString& url, const QString& fileName, QWidget* parent,
                                  platform::FileAccess access)
{
    return platform::SaveDownload(FetchHostBody(url, fileName, parent), platform::ProgramFile(fileName), access);
}

QString DidntGetText(const QString& url, const QString& reason)
{
    // The CR LF keeps the reason on its own line, matching the CR LF line ends used elsewhere for
    // host texts.
    return QStringLiteral("ERROR- didn't get ") + url + QStringLiteral("\r\n") + reason;
}
