#include "host/HostFetch.h"

#include "platform/ProgramFolder.h"

HostFetchTimeouts& HostTimeouts()
{
    static HostFetchTimeouts timeouts;
    return timeouts;
}

platform::NetResult FetchHostFile(const QString& url, const QString& fileName)
{
    return platform::DownloadUrlToFile(url, platform::ProgramFile(fileName), HostTimeouts().connectSeconds,
                                       HostTimeouts().totalSeconds);
}

QString DidntGetText(const QString& url, const QString& reason)
{
    return QStringLiteral("ERROR- didn't get ") + url + QStringLiteral("\r\n") + reason;
}
