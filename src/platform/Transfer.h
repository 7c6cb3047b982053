#pragma once
// The one way the program moves a file over the network: a libcurl handle is
// run through libcurl's multi interface on a worker thread, so the windows
// keep answering, and a stop request ends it at once (the worker's wait is
// woken, not left to the next progress call).
//
// Download() is what a window calls: it fetches an address into memory while
// the calling thread goes on handling its events. After a short delay it shows
// a progress dialog that names what is fetched and how much has come (wide
// enough for its whole title and text, within its screen: a name too long
// for that is shortened in the middle, "…"), with a Cancel button that ends the
// transfer; nothing is written anywhere by it, so the caller changes its files
// only when the whole body has come.
//
// RunInterruptibly() is the worker side, for clients that keep their own
// worker thread and connection (the FTP client).
#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class QWidget;
typedef void CURL;
typedef void CURLM;

namespace platform {

// Largest sizes and the dialog's delay. Tests lower them.
struct TransferSettings {
    qint64 hostFileBytes = 64LL * 1024 * 1024;   // a pool-host file or a feed
    qint64 sitePageBytes = 256LL * 1024 * 1024;  // a page the site manager sends or fetches
    int listingEntries = 100000;                 // entries of one FTP directory listing
    qint64 listingBytes = 16LL * 1024 * 1024;    // bytes of one FTP directory listing
    int progressDelayMs = 500;                   // the progress dialog shows after this
};
TransferSettings& Transfers();

// Sets libcurl up once for the whole program (and cleans it up at exit).
void EnsureCurlGlobal();

// "64 MB", "256 MB", "2,000 bytes": a limit as the messages name it.
QString SizeText(qint64 bytes);

class SocketWatch;

// Shared between a transfer's worker and whoever may stop it.
class TransferControl {
public:
    // Ends the transfer at once (thread-safe; any thread): the worker's wait
    // is woken, and the sockets of `sockets` are cut, so that no wait inside
    // libcurl (for an answer, or for a log-off) holds the worker either.
    void stop();
    bool stopped() const { return m_stop.load(); }

    // The sockets of the transfer's handle (SocketWatch::attach), when set.
    std::shared_ptr<SocketWatch> sockets;

    // Sizes seen so far: bytes moved and the announced whole (0 = unknown).
    std::atomic<qint64> bytesNow{0};
    std::atomic<qint64> bytesTotal{0};

    // A limit on the whole run besides the handle's own options: the run ends
    // with an error once it took longer than fixedMs plus one second for every
    // minBytesPerSecond of the larger of the bytes moved and the announced
    // size. 0 = no such limit.
    qint64 fixedMs = 0;
    qint64 minBytesPerSecond = 0;

private:
    friend int RunInterruptibly(CURLM*, CURL*, TransferControl&, QString*);
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    CURLM* m_multi = nullptr;   // while a run waits on it
};

// Worker thread: performs easy (already set up) through multi, which keeps
// the connections between runs when the caller keeps it. Returns the libcurl
// code of the transfer: CURLE_ABORTED_BY_CALLBACK when stopped (also when the
// stop's cut of the sockets ended it with another error),
// CURLE_OPERATION_TIMEDOUT when the proportional limit ran out (with *error
// saying so). The caller's progress function, when it has one, should store
// the sizes in control.bytesNow / bytesTotal.
int RunInterruptibly(CURLM* multi, CURL* easy, TransferControl& control, QString* error);

struct DownloadRequest {
    QString url;
    QString what;                 // the file's name as the dialog and the messages show it
    qint64 maxBytes = 0;          // 0 = Transfers().hostFileBytes
    int connectTimeoutSeconds = 15;
    int totalTimeoutSeconds = 120;
    // The body is lines of records: when it simply ended with the connection
    // (no announced length, no chunks), a last line without its line end
    // means it was cut short.
    bool wholeLines = false;
};

struct DownloadResult {
    bool ok = false;
    bool cancelled = false;   // the user pressed Cancel; error is empty
    QString error;            // why not, when !ok and !cancelled
    QByteArray body;          // the whole body, when ok
};

// Fetches request.url into memory, never from a cache. On the program's
// window thread the caller's events keep running meanwhile and the progress
// dialog (parent's window) offers Cancel; on any other thread it just waits.
// A host may send the fetch on (a redirection) to http and https addresses
// only; any other is refused with an error naming it. Cancel, and the
// program's exit, end the download at once whatever the host does (a name
// lookup that never answers included).
DownloadResult Download(const DownloadRequest& request, QWidget* parent = nullptr);

} // namespace platform
