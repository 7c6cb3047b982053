#pragma once
// Internet access: the connection state and the download of a URL to a file.
#include "platform/FileWriter.h"
#include "platform/Transfer.h"

#include <QString>

class QWidget;

namespace platform {

struct NetResult {
    bool ok = false;
    bool cancelled = false;   // the user stopped it; nothing was written
    QString error;            // why not, when !ok and !cancelled
};

// True when the machine has a route to the outside (a default route on an
// interface that is up). Tests can force the answer.
bool InternetConnected();
// -1 = ask the system, 0 = no connection, 1 = connected.
void ForceInternetConnected(int state);

// Downloads url to the file destPath (written whole through a temporary file,
// only once the whole body has come). Never served from a cache. Connect and
// total timeouts keep a dead network from holding the caller long; on the
// window thread the windows keep answering and a progress dialog offers
// Cancel (see Download()).
NetResult DownloadUrlToFile(const QString& url, const QString& destPath,
                            int connectTimeoutSeconds = 5, int totalTimeoutSeconds = 20,
                            QWidget* parent = nullptr);

// Writes a finished download to destPath; a failed or cancelled one leaves
// destPath as it was.
NetResult SaveDownload(const DownloadResult& got, const QString& destPath,
                       FileAccess access = FileAccess::Keep);

} // namespace platform
