#pragma once
// An FTP client on libcurl (plain ftp://, no TLS), driven by requests and
// answering with notifications, for the site upload window.
//
// Each request (connect, list, change directory, upload, download, delete,
// disconnect) runs on a worker thread through the program's one transfer
// runner (platform/Transfer.h), so abortTransfer() ends it at once; its
// notifications (Debug, StateChanged, DirItem, Progress, then one Done) arrive
// on the thread that owns the client. Only one request runs at a time: a
// request made while another runs does not start and returns the busy error
// kBusy.
//
// Completion codes (Done's lastMethod): 1 transfer cancelled, 4 file deleted,
// 5 connected, 7 directory changed, 9 disconnected, 12 download finished,
// 13 listing finished, 15 upload finished. A non-zero errorCode is a failure
// (a libcurl error number), errorString says why.
//
// Uploads go up under a temporary name in the server directory and are renamed
// to their real name when complete. A failed or cancelled upload removes its
// temporary file when the server allows, and never waits long for it: after
// a failure the server answered, at once within kCleanUpMs; after a Stop, or
// when the server stopped answering, before the next request on that server
// (within kCleanUpMs too), so the cancel completes at once and destroying the
// client never waits on the server. Downloads are held in memory and written
// whole to the local file only when complete, through the program's one
// whole-file writer. The local work of a transfer (a page read and made ready
// before it goes up, a page written once it came down) goes in pieces, each
// looking at the stop first: a stop there leaves the local file as it was and
// completes as a cancel. Uploads and downloads larger
// than Transfers().sitePageBytes and listings of more than
// Transfers().listingEntries entries or Transfers().listingBytes bytes are
// refused with an error naming the file or folder and the limit; the client
// stops reading at the limit. A listing leaves out the names longer than any
// server really holds (kLongestName characters) and counts them
// (namesLeftOut()). The password never appears in a debug line ("PASS ****")
// or in an error text.
//
// No request, and not the client's end, waits for a server that stopped
// answering: abortTransfer() and the destructor cut the connection of the
// request in progress (libcurl's own waits for an answer end with it), a name
// lookup that never answers is left behind, and the log-off (QUIT) waits a
// second at most: on a thread of its own when the client ends. The destructor
// waits for nothing at all: a request still running is stopped and its worker,
// which owns what it uses, ends on its own, at its next piece of local work
// at the latest, and sends the client nothing more. At the program's exit a
// request still running is stopped as by abortTransfer(), and the exit's
// bounded wait (ServerWork) covers what is left of it.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace platform {

class TransferControl;
template <typename Client> struct WorkerLink;

struct FtpStart {
    int number = 0;          // 0 = the request started
    QString description;
    bool ok() const { return number == 0; }
};

class FtpClient : public QObject {
    Q_OBJECT
public:
    enum Method { kCancelled = 1, kDeleted = 4, kConnected = 5, kDirChanged = 7, kDisconnected = 9,
                  kDownloaded = 12, kListed = 13, kUploaded = 15 };
    static constexpr int kBusy = 20603;
    static constexpr int kNotAnError = 20550;   // a completion that reports no failure
    static constexpr int kRefusedName = 20601;  // a server name unusable in a command
    static constexpr int kNotConnected = 20602;
    // The longest the removal of a failed upload's temporary file may take.
    static constexpr qint64 kCleanUpMs = 3000;
    // The longest name a listing shows, in characters: more than any server
    // holds (a path of Linux, 4,096 bytes, names a file in fewer).
    static constexpr int kLongestName = 4096;

    enum State { Idle, Connecting, Connected, ChangingDirectory, Listing, Sending, Receiving,
                 Deleting, Disconnecting };

    explicit FtpClient(QObject* parent = nullptr);
    // Stops the request in progress and returns without waiting for it.
    ~FtpClient() override;

    // Account and options, used by the next connect.
    void setHost(const QString& host) { m_host = host; }
    QString host() const { return m_host; }
    void setUserName(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }
    // True: active mode (the server connects back to a port of ours).
    void setPassiveDisabled(bool on) { m_activeMode = on; }
    bool passiveDisabled() const { return m_activeMode; }
    // 0 = ASCII (text, CR LF on the wire), 1 = binary.
    void setTransferType(int type) { m_binary = type != 0; }
    int transferType() const { return m_binary ? 1 : 0; }
    void setSourceFile(const QString& name) { m_source = name; }
    void setTargetFile(const QString& name) { m_target = name; }
    QString sourceFile() const { return m_source; }
    QString targetFile() const { return m_target; }
    // Seconds: the connect phase (with the log-on) and a server that stops
    // answering; a transfer slower than 1 byte/s for lowSpeedSeconds ends.
    void setTimeouts(int connectSeconds, int lowSpeedSeconds);
    // Every request also ends once it took longer than fixedSeconds plus one
    // second for each minBytesPerSecond of its size, so a peer that trickles
    // just above the low-speed limit cannot hold it for ever.
    void setTotalLimit(int fixedSeconds, qint64 minBytesPerSecond);

    // The directory asked for, as set (e.g. "images" or "../"); the client
    // keeps the resolved server path itself.
    void setCurrentDirectory(const QString& dir) { m_requestedDir = dir; }
    QString currentDirectory() const { return m_requestedDir; }
    // The resolved path from the log-on folder ("" or "a/b").
    QString serverPath() const { return m_path; }

    bool busy() const { return m_busy.load(); }
    // The names the last listing left out as longer than kLongestName.
    int namesLeftOut() const { return m_namesLeftOut; }
    bool isConnected() const { return m_connected; }
    State state() const { return m_state; }
    QString stateText() const;
    static QString StateText(State state);

    // Requests. Each returns whether it started.
    virtual FtpStart connectToServer();
    virtual FtpStart disconnectFromServer();
    virtual FtpStart changeDirectory();                 // to currentDirectory()
    virtual FtpStart listDirectory();
    virtual FtpStart upload();                          // sourceFile (local) -> targetFile
    virtual FtpStart download();                        // sourceFile (server) -> targetFile (local)
    virtual FtpStart deleteFile();                      // targetFile on the server
    // Stops the transfer in progress; it completes with kCancelled.
    void abortTransfer();

    // Tests: called on the worker thread with the local path once a download
    // has come whole, before its page is written, so that a test can hold the
    // write there (as a slow disk would) while it stops, closes or exits.
    void setLocalWriteHookForTests(std::function<void(const QString& path)> hook)
    {
        m_localWriteHook = std::move(hook);
    }

    // A name from the server that can stand in a command and as a bare local
    // file name: no "/", "\", control characters, and not "." or "..".
    static bool IsSafeName(const QString& name);
    // The debug text of a line of the dialogue, with the password masked.
    static QString MaskedDebugLine(const QString& line);
    // The host without its port ("ftp.pool.test:2121": "ftp.pool.test"), as
    // libcurl names it in its words.
    static QString BareHost(const QString& host);
    // libcurl's words on a failure, whose room is limited, with the host
    // named whole where they end in its cut-off start: the window shortens a
    // long name as it shows it, as it does a long file name.
    static QString NameHostWhole(QString text, const QString& host);
    // The names of a listing (one a line, CR LF or LF), without empty lines
    // and without the names longer than kLongestName, whose number goes to
    // *leftOut.
    static QStringList ListedNames(const QByteArray& listing, int* leftOut);

    // The bytes an upload sends of the local file path, read in pieces of
    // kLocalPieceBytes with stopped() asked before each: a text file (ASCII)
    // with its CR LF line ends made LF (libcurl makes every LF CR LF on the
    // wire), a binary one as it is. A file larger than
    // Transfers().sitePageBytes is refused (TooLarge), and not read beyond
    // that size.
    static constexpr qint64 kLocalPieceBytes = 1024 * 1024;
    struct UploadBytes {
        enum Result { Ready, Stopped, TooLarge, Unreadable };
        Result result = Ready;
        QByteArray data;
        QString error;   // the system's reason, when Unreadable
    };
    static UploadBytes ReadUploadBytes(const QString& path, bool binary, const std::function<bool()>& stopped);

signals:
    void Done(int lastMethod, int errorCode, const QString& errorString);
    void DirItem(const QString& item);
    void Progress(qint64 bytesTransferred);
    void StateChanged(int newState, int oldState);
    void Debug(const QString& message);

protected:
    struct Outcome {
        int method = 0;
        int errorCode = 0;
        QString errorString;
        QStringList items;
        int namesLeftOut = 0;
        QString newPath;
        bool connected = false;
        bool pathChanged = false;
    };
    // One request on its worker thread (FtpClient.cpp).
    struct Job;
    // Runs work on the worker thread; its outcome is delivered on this thread.
    FtpStart run(State state, std::function<Outcome(Job&)> work);

private:
    struct Session;
    // The account and options of a request, taken when it starts.
    struct Snapshot {
        QString host, user, password;
        bool active = false;
        bool binary = false;
        int connectTimeout = 20;
        int lowSpeedTime = 60;
        int totalFixed = 120;
        qint64 totalMinRate = 4096;
    };
    Snapshot snapshot() const;
    // The temporary file of an upload that failed, in its folder's URL.
    struct Leftover {
        QByteArray dirUrl;
        QByteArray name;
    };
    // Why a request on the server cannot start now (busy, not connected, a
    // name unusable in a command); nothing when it can.
    std::optional<FtpStart> cannotStart(const QString* name = nullptr) const;
    static FtpStart busyStart();
    QByteArray urlFor(const QString& path, const QString& name = QString()) const;
    void setState(State s);
    void finish(Outcome o);
    static QString ResolvePath(const QString& current, const QString& request, bool* ok);

    QString m_host, m_user, m_password, m_source, m_target, m_requestedDir, m_path;
    bool m_activeMode = false;
    bool m_binary = false;
    bool m_connected = false;
    int m_connectTimeout = 20;
    int m_lowSpeedTime = 60;
    int m_totalFixed = 120;
    qint64 m_totalMinRate = 4096;
    State m_state = Idle;
    int m_namesLeftOut = 0;
    std::atomic<bool> m_busy{false};
    std::shared_ptr<TransferControl> m_control;
    std::shared_ptr<Session> m_session;
    std::thread m_worker;
    // How a worker hands its events to this client, until the client ends.
    std::shared_ptr<WorkerLink<FtpClient>> m_link;
    std::function<void(std::function<void(FtpClient&)>)> m_post;
    std::function<void(const QString&)> m_localWriteHook;
};

} // namespace platform
