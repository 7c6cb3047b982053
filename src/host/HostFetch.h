#pragma once
// Fetches of files from the pool host and the feeds into the program folder.
#include "platform/FileWriter.h"
#include "platform/Net.h"

#include <QString>

class QWidget;

// Connect and total timeouts of every host fetch, in seconds.
struct HostFetchTimeouts {
    int connectSeconds = 15;
    int totalSeconds = 120;
};
HostFetchTimeouts& HostTimeouts();   // tests shorten them

// Fetches url, a host file or feed to be saved as the program-folder file
// fileName, into memory, asking for the newest version. The caller's windows
// keep answering meanwhile and a progress dialog offers Cancel. HTTP errors,
// refused or stalled connections, short bodies (a last line without its line
// end when the server gave no length) and bodies over the host-file limit fail.
platform::DownloadResult FetchHostBody(const QString& url, const QString& fileName, QWidget* parent);

// FetchHostBody, then the body written whole to the program-folder file
// fileName; a failed or cancelled fetch leaves that file as it was.
platform::NetResult FetchHostFile(const QString& url, const QString& fileName, QWidget* parent,
                                  platform::FileAccess access = platform::FileAccess::Keep);

// "ERROR- didn't get " & url, then the reason on a line of its own.
QString DidntGetText(const QString& url, const QString& reason);
