#include "platform/Transfer.h"
#include "platform/CurlHandle.h"
#include "platform/ServerWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <csignal>
#include <memory>
#include <thread>

namespace platform {

TransferSettings& Transfers()
{
    static TransferSettings settings;
    return settings;
}

void EnsureCurlGlobal()
{
    struct CurlGlobal {
        CurlGlobal()
        {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            // The handles run without signals (CURLOPT_NOSIGNAL): a send on a
            // connection the peer or a stop has closed must not end the
            // program.
            std::signal(SIGPIPE, SIG_IGN);
        }
        ~CurlGlobal() { curl_global_cleanup(); }
    };
    static CurlGlobal global;
}

QString SizeText(qint64 bytes)
{
    const qint64 mb = 1024LL * 1024;
    if (bytes >= mb && bytes % mb == 0)
        return QLocale(QLocale::English).toString(bytes / mb) + QStringLiteral(" MB");
    return QLocale(QLocale::English).toString(bytes) + QStringLiteral(" bytes");
}

void TransferControl::stop()
{
    m_stop = true;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_multi)
            curl_multi_wakeup(m_multi);
    }
    if (sockets)
        sockets->cut();
}

int RunInterruptibly(CURLM* multi, CURL* easy, TransferControl& control, QString* error)
{
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        *error = QStringLiteral("The transfer could not start.");
        return CURLE_FAILED_INIT;
    }
    {
        std::lock_guard<std::mutex> hold(control.m_lock);
        control.m_multi = multi;
    }
    QElapsedTimer clock;
    clock.start();
    int result = CURLE_OK;
    for (;;) {
        if (control.stopped()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (const CURLMcode mc = curl_multi_perform(multi, &running); mc != CURLM_OK) {
            *error = QString::fromLatin1(curl_multi_strerror(mc));
            result = CURLE_FAILED_INIT;
            break;
        }
        bool finished = false;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                result = msg->data.result;
                finished = true;
            }
        }
        if (finished)
            break;
        if (control.fixedMs > 0) {
            const qint64 size = qMax(control.bytesNow.load(), control.bytesTotal.load());
            const qint64 allowed =
                control.fixedMs + (control.minBytesPerSecond > 0 ? size * 1000 / control.minBytesPerSecond : 0);
            if (clock.elapsed() > allowed) {
                *error = QStringLiteral("The transfer took longer than the %1 seconds allowed for it.")
                             .arg((allowed + 999) / 1000);
                result = CURLE_OPERATION_TIMEDOUT;
                break;
            }
        }
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    {
        std::lock_guard<std::mutex> hold(control.m_lock);
        control.m_multi = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
    // A stop that cut the connection may have ended the transfer with the
    // connection's error before the loop saw the stop.
    if (control.stopped() && result != CURLE_OK)
        result = CURLE_ABORTED_BY_CALLBACK;
    return result;
}

namespace {

struct Job {
    DownloadRequest request;
    TransferControl control;
    std::shared_ptr<SocketWatch> sockets = std::make_shared<SocketWatch>();
    DownloadResult result;
    bool tooLarge = false;
    bool chunked = false;   // the last response's body came in chunks
    std::atomic<bool> done{false};
};

size_t collectBody(char* data, size_t size, size_t n, void* user)
{
    auto* job = static_cast<Job*>(user);
    const qsizetype count = static_cast<qsizetype>(size * n);
    if (job->result.body.size() + count > job->request.maxBytes) {
        job->tooLarge = true;
        return 0;   // ends the transfer with a write error
    }
    job->result.body.append(data, count);
    return size * n;
}

// Notes whether the body comes in chunks (whose end libcurl checks itself);
// a new status line (after a redirect) starts over.
size_t noteHeader(char* data, size_t size, size_t n, void* user)
{
    auto* job = static_cast<Job*>(user);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * n)).trimmed().toLower();
    if (line.startsWith("http/"))
        job->chunked = false;
    else if (line.startsWith("transfer-encoding:") && line.contains("chunked"))
        job->chunked = true;
    return size * n;
}

int countBytes(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
{
    auto* job = static_cast<Job*>(user);
    job->control.bytesNow = static_cast<qint64>(dlnow);
    job->control.bytesTotal = static_cast<qint64>(dltotal);
    return job->control.stopped() ? 1 : 0;
}

QString tooLargeText(const DownloadRequest& r)
{
    return QStringLiteral("%1 is larger than %2, the largest file of its kind this program takes; it was not taken.")
        .arg(r.what, SizeText(r.maxBytes));
}

// Worker thread: the whole fetch, into job.result.
void runDownload(Job& job)
{
    const DownloadRequest& r = job.request;
    DownloadResult& out = job.result;
    CURL* curl = nullptr;
    CURLM* multi = nullptr;
    if (!NewCurlHandles(curl, multi)) {
        out.error = QStringLiteral("could not start the download");
        return;
    }
    const QByteArray u = r.url.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, noteHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &job);
    // A host may send the fetch on to another address, only of the web: a
    // redirection to any other kind of server (an FTP server that never
    // answers its log-off) is refused.
    SetUpCurlHandle(curl, {.errorBuffer = errbuf,
                           .progress = countBytes,
                           .progressData = &job,
                           .connectSeconds = r.connectTimeoutSeconds,
                           .protocols = "http,https,ftp,ftps",
                           .redirectProtocols = "http,https",
                           .sockets = job.sockets.get()});
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(r.totalTimeoutSeconds));
    struct curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    QString runError;
    const int rc = RunInterruptibly(multi, curl, job.control, &runError);
    // Only a body that simply ends when the connection closes can have been
    // cut short without libcurl noticing: no announced length, no chunks,
    // no HTTP/2 or later stream end.
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    long httpVersion = 0;
    curl_easy_getinfo(curl, CURLINFO_HTTP_VERSION, &httpVersion);
    const bool endedByClose = announced < 0 && !job.chunked && httpVersion != CURL_HTTP_VERSION_2_0 &&
                              httpVersion != CURL_HTTP_VERSION_3;
    // Where a refused redirection pointed.
    QString refusedRedirect;
    if (rc == CURLE_UNSUPPORTED_PROTOCOL) {
        long redirects = 0;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_COUNT, &redirects);
        char* to = nullptr;
        // Named without the user and password it may carry.
        if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &to) == CURLE_OK && to && redirects > 0)
            refusedRedirect = QUrl(QString::fromUtf8(to)).adjusted(QUrl::RemoveUserInfo).toString();
    }
    // The connection ends here without a word: the log-off of an FTP address
    // (QUIT) is not waited for, so a server that never answers it cannot
    // hold the result.
    job.sockets->cut();
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    if (rc == CURLE_ABORTED_BY_CALLBACK && job.control.stopped()) {
        out.cancelled = true;
    } else if (job.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        out.error = tooLargeText(r);
    } else if (!refusedRedirect.isEmpty()) {
        out.error = QStringLiteral("The host sent %1 on to %2, which is no web address (http or https); "
                                   "it was not followed.")
                        .arg(r.what, refusedRedirect);
    } else if (rc != CURLE_OK) {
        out.error = !runError.isEmpty() ? runError
                    : QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(static_cast<CURLcode>(rc)));
    } else if (r.wholeLines && endedByClose && !out.body.isEmpty() && !out.body.endsWith('\n')) {
        out.error = QStringLiteral("%1 was cut off inside its last line; it was not taken.").arg(r.what);
    } else {
        out.ok = true;
        return;
    }
    out.body.clear();
}

bool onWindowThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// shownWhat: the file's name as the dialog has room for it.
QString progressText(const Job& job, const QString& shownWhat)
{
    const QLocale en(QLocale::English);
    const qint64 now = job.control.bytesNow.load();
    const qint64 total = job.control.bytesTotal.load();
    QString text = QStringLiteral("Getting %1\n").arg(shownWhat);
    if (total > 0)
        text += QStringLiteral("%1 of %2 bytes received").arg(en.toString(now), en.toString(total));
    else
        text += QStringLiteral("%1 bytes received").arg(en.toString(now));
    return text;
}

// The widest the dialog may be: its screen's width, less a frame.
int widthOnScreen(const QWidget& dialog)
{
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() - 16 : 640;
}

// The file's name as the dialog shows it: whole when the line "Getting
// <name>" fits the screen, else shortened in the middle ("…") to fit.
QString fitName(const QProgressDialog& dialog, const QString& what)
{
    const QFontMetrics fm = dialog.fontMetrics();
    // The label's room: the screen's less the dialog's margins around it.
    const int room = widthOnScreen(dialog) - 4 * fm.height() - fm.horizontalAdvance(QStringLiteral("Getting "));
    return fm.horizontalAdvance(what) <= room ? what : fm.elidedText(what, Qt::ElideMiddle, qMax(room, 0));
}

// Sizes the dialog to show its whole title in a title bar (in bold, beside
// the window icon and three buttons about as wide as the bar is high, two
// lines of text) and every line of its text, as far as its screen is wide.
void fitProgressDialog(QProgressDialog& dialog)
{
    QFont bold = dialog.font();
    bold.setBold(true);
    const int titleBar = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) +
                         4 * 2 * dialog.fontMetrics().height();
    dialog.setMinimumWidth(qMin(qMax(titleBar, dialog.sizeHint().width()), widthOnScreen(dialog)));
    dialog.resize(dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(
        QSize(widthOnScreen(dialog), QWIDGETSIZE_MAX)));
}

} // namespace

DownloadResult Download(const DownloadRequest& request, QWidget* parent)
{
    EnsureCurlGlobal();
    auto job = std::make_shared<Job>();
    job->control.sockets = job->sockets;
    job->request = request;
    if (job->request.maxBytes <= 0)
        job->request.maxBytes = Transfers().hostFileBytes;
    if (job->request.what.isEmpty())
        job->request.what = request.url;
    // At the program's exit the download is stopped like a Cancel.
    ServerWork::Ticket ticket = ServerWork::Enter([job] { job->control.stop(); });
    std::thread worker([job, ticket] {
        runDownload(*job);
        job->done = true;
    });
    if (!onWindowThread()) {
        worker.join();
        return job->result;
    }

    // The window thread keeps handling its events. User input waits until the
    // progress dialog is up; from then on the dialog, modal to the whole
    // program, is the only window that takes input, so no second import can
    // start beside this one.
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(20);
    QElapsedTimer since;
    since.start();
    QPointer<QProgressDialog> dialog;
    QString shownWhat;
    bool cancelled = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (job->done) {
            loop.quit();
            return;
        }
        if (!dialog && since.elapsed() >= Transfers().progressDelayMs) {
            dialog = new QProgressDialog(parent ? parent->window() : nullptr);
            dialog->setObjectName(QStringLiteral("transferProgress"));
            dialog->setWindowTitle(QStringLiteral("Quillbrook2017"));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            dialog->setMinimumDuration(0);
            dialog->setRange(0, 0);
            shownWhat = fitName(*dialog, job->request.what);
            dialog->setLabelText(progressText(*job, shownWhat));
            fitProgressDialog(*dialog);
            QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
                cancelled = true;
                job->control.stop();
                loop.quit();
            });
            dialog->show();
            loop.quit();   // on to the second wait, which takes user input
        }
        if (dialog) {
            dialog->setLabelText(progressText(*job, shownWhat));
            const qint64 total = job->control.bytesTotal.load();
            if (total > 0 && total <= std::numeric_limits<int>::max()) {
                dialog->setRange(0, static_cast<int>(total));
                dialog->setValue(static_cast<int>(qMin(total, job->control.bytesNow.load())));
            }
        }
    });
    tick.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!job->done && !cancelled)
        loop.exec();
    tick.stop();
    // A loop that ended before the download did was ended by the program's
    // exit: the download ends as if cancelled. A stopped download waits on
    // nothing (its sockets are cut), so the join is at once.
    if (!job->done)
        cancelled = true;
    if (cancelled)
        job->control.stop();
    worker.join();
    delete dialog.data();
    if (cancelled) {
        DownloadResult r;
        r.cancelled = true;
        return r;
    }
    return job->result;
}

} // namespace platform
