#pragma once
// Fetches of files from the pool host and the feeds into the program folder.
#include "platform/Net.h"

#include <QString>

// Connect and total timeouts of every host fetch, in seconds.
struct HostFetchTimeouts {
    int connectSeconds = 15;
    int totalSeconds = 120;
};
HostFetchTimeouts& HostTimeouts();   // tests shorten them

// Downloads url into the program-folder file fileName, asking for the newest
// version; HTTP errors, refused or stalled connections and short bodies fail.
platform::NetResult FetchHostFile(const QString& url, const QString& fileName);

// "ERROR- didn't get " & url, then the reason on a line of its own.
QString DidntGetText(const QString& url, const QString& reason);
