#pragma once
// Internet access: the connection state and the download of a URL to a file.
#include <QString>

namespace platform {

struct NetResult {
    bool ok = false;
    QString error;   // why not, when !ok
};

// True when the machine has a route to the outside (a default route on an
// interface that is up). Tests can force the answer.
bool InternetConnected();
// -1 = ask the system, 0 = no connection, 1 = connected.
void ForceInternetConnected(int state);

// Downloads url to the file destPath (written whole through a temporary file).
// Never served from a cache. Connect and total timeouts keep a dead network
// from holding the caller long.
NetResult DownloadUrlToFile(const QString& url, const QString& destPath,
                            int connectTimeoutSeconds = 5, int totalTimeoutSeconds = 20);

} // namespace platform
