#include "platform/Net.h"

#include "platform/FileWriter.h"

#include <QFile>
#include <QTextStream>
#include <curl/curl.h>

namespace platform {
namespace {
int& forced()
{
    static int state = -1;
    return state;
}

size_t collect(char* data, size_t size, size_t n, void* user)
{
    auto* buf = static_cast<QByteArray*>(user);
    buf->append(data, static_cast<qsizetype>(size * n));
    return size * n;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
} // namespace

void ForceInternetConnected(int state) { forced() = state; }

bool InternetConnected()
{
    if (forced() >= 0)
        return forced() == 1;
    // A default route in the kernel's table means an outside connection exists.
    QFile f(QStringLiteral("/proc/net/route"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&f);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList cols = in.readLine().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (cols.size() > 3 && cols[1] == QLatin1String("00000000") && cols[0] != QLatin1String("lo"))
            return true;
    }
    return false;
}

NetResult DownloadUrlToFile(const QString& url, const QString& destPath,
                            int connectTimeoutSeconds, int totalTimeoutSeconds)
{
    static CurlGlobal global;
    NetResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = QStringLiteral("could not start the download");
        return r;
    }
    QByteArray body;
    const QByteArray u = url.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(totalTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    struct curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        r.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
        return r;
    }
    if (const FileResult written = WriteWholeFile(destPath, body); !written.ok) {
        r.error = QStringLiteral("could not write ") + destPath + QStringLiteral(": ") + written.error;
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace platform
