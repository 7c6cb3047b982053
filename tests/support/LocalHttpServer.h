#pragma once
// Serves a folder over HTTP on 127.0.0.1 with python3's http.server, for tests
// of downloads. Needs only QtCore and the socket calls of the system, so any
// test program can use it.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class LocalHttpServer {
public:
    explicit LocalHttpServer(const QString& folder)
    {
        port = freePort();
        if (port == 0)
            return;
        proc.setWorkingDirectory(folder);
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.setStandardOutputFile(QProcess::nullDevice());
        proc.start(QStringLiteral("python3"),
                   {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                    QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
        if (!proc.waitForStarted(5000))
            return;
        for (int i = 0; i < 100; ++i) {
            if (accepting()) {
                ready = true;
                return;
            }
            QThread::msleep(50);
        }
    }
    ~LocalHttpServer()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(2000);
        }
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

    // "http://127.0.0.1:<port>", without a trailing "/".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QString url(const QString& path) const { return base() + QLatin1Char('/') + path; }

    QProcess proc;
    int port = 0;
    bool ready = false;

private:
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        int p = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            p = ntohs(a.sin_port);
        ::close(fd);
        return p;
    }
    bool accepting() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(port));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }
};
