#pragma once
// Loopback servers for tests of downloads and other network peers, run by the
// Debian python3 (/usr/bin/python3, which scripts/setup installs; not
// whatever python3 comes first on PATH).
//
// The server picks a free port itself and prints it once it listens, so no
// other process can take the port between choosing and binding it. The start
// waits up to 30 s for that line, since a machine running the whole suite in
// parallel can be slow to start python; when the server is not ready by then
// the test fails at once with the reason and the server's own output. A test
// that goes on must ASSERT_TRUE(server.ready) first.
//
// Servers for other protocols derive from LocalPythonServer and start their
// python program the same way.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class LocalPythonServer {
public:
    static constexpr const char* kPython = "/usr/bin/python3";
    static constexpr int kReadyTimeoutMs = 30000;

    static bool Available() { return QFileInfo(QString::fromLatin1(kPython)).isExecutable(); }

    ~LocalPythonServer()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
    LocalPythonServer(const LocalPythonServer&) = delete;
    LocalPythonServer& operator=(const LocalPythonServer&) = delete;

    QProcess proc;
    int port = 0;
    bool ready = false;
    QString failure;   // why the server is not ready

protected:
    LocalPythonServer() = default;

    // Runs `/usr/bin/python3 -u <arguments>` in folder and waits until its
    // output holds a match of portLine, whose first group is the port.
    void start(const QString& what, const QString& folder, const QStringList& arguments,
               const QRegularExpression& portLine)
    {
        proc.setWorkingDirectory(folder);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QString::fromLatin1(kPython), QStringList{QStringLiteral("-u")} + arguments);
        QDeadlineTimer deadline(kReadyTimeoutMs);
        QByteArray output;
        if (proc.waitForStarted(int(deadline.remainingTime()))) {
            while (!deadline.hasExpired() && proc.state() == QProcess::Running) {
                if (proc.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000))))
                    output += proc.readAll();
                const QRegularExpressionMatch m = portLine.match(QString::fromLocal8Bit(output));
                if (m.hasMatch()) {
                    port = m.captured(1).toInt();
                    ready = port > 0;
                    break;
                }
            }
        }
        if (ready)
            return;
        output += proc.readAll();
        const QString why = proc.state() == QProcess::Running
                                ? QStringLiteral("not listening within %1 s").arg(kReadyTimeoutMs / 1000)
                                : QStringLiteral("ended before listening (%1)").arg(proc.errorString());
        failure = QStringLiteral("%1 (%2) %3; its output: %4")
                      .arg(what, QString::fromLatin1(kPython), why, QString::fromLocal8Bit(output).trimmed());
        ADD_FAILURE() << failure.toStdString();
    }
};

// Serves a folder over HTTP on 127.0.0.1 with python's http.server.
class LocalHttpServer : public LocalPythonServer {
public:
    explicit LocalHttpServer(const QString& folder)
    {
        // http.server's handler without its request log, on a port of its own choosing.
        static const QString kScript = QStringLiteral(
            "import functools, http.server, sys\n"
            "class Handler(http.server.SimpleHTTPRequestHandler):\n"
            "    def log_message(self, *args):\n"
            "        pass\n"
            "server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),\n"
            "    functools.partial(Handler, directory=sys.argv[1]))\n"
            "print('Serving HTTP on 127.0.0.1 port %d' % server.server_address[1])\n"
            "server.serve_forever()\n");
        start(QStringLiteral("The HTTP test server"), folder, {QStringLiteral("-c"), kScript, folder},
              QRegularExpression(QStringLiteral("Serving HTTP on 127\\.0\\.0\\.1 port (\\d+)")));
    }

    // "http://127.0.0.1:<port>", without a trailing "/".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QString url(const QString& path) const { return base() + QLatin1Char('/') + path; }
};
