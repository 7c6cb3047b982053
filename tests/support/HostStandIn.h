#pragma once
// A loopback stand-in of the pool host for tests: serves a folder laid out as
// the host (put files with put()), answers a chosen status for a path, stalls
// or cuts a body short on request, and records every POST to
// "/cgi-bin/*.cgi" for later checks. Runs on 127.0.0.1 with /usr/bin/python3
// like LocalHttpServer, on the script it shares with the other loopback hosts
// (LoopbackHttpHost; the download tests' HostileHttpServer is one too).
#include "support/LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A loopback HTTP host on python3's http.server at 127.0.0.1, port of its
// own choosing, serving the files of root. Each host adds its own names and
// its own methods of the request handler to the shared script, whose handler
// serves files whole (with their length) and has page(status, body) for a
// small HTML answer.
class LoopbackHttpHost : public LocalPythonServer {
public:
    QTemporaryDir root;

    // "http://127.0.0.1:<port>", without a trailing "/".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

protected:
    // Runs the script made of names (top-level python: root, os, sys, time
    // and threading are there; sys.argv[2..] are more) and methods (of class
    // Handler, indented by four), named what in failures.
    void startHost(const QString& what, const QString& names, const QString& methods, const QStringList& more = {})
    {
        static const QString kHead = QStringLiteral(R"PY(
import http.server, os, sys, time, threading
root = sys.argv[1]
)PY");
        static const QString kHandler = QStringLiteral(R"PY(
class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def __init__(self, *a, **k):
        super().__init__(*a, directory=root, **k)
    def log_message(self, *args):
        pass
    def page(self, status, body):
        self.send_response(status)
        self.send_header('Content-Type', 'text/html')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
)PY");
        static const QString kServe = QStringLiteral(R"PY(
class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
server = Server(('127.0.0.1', 0), Handler)
print('Serving HTTP on 127.0.0.1 port %d' % server.server_address[1])
server.serve_forever()
)PY");
        start(what, root.path(),
              QStringList{QStringLiteral("-c"), kHead + names + kHandler + methods + kServe, root.path()} + more,
              QRegularExpression(QStringLiteral("Serving HTTP on 127\\.0\\.0\\.1 port (\\d+)")));
    }
    // The file of a path of the host ("/users2017/NFLVask/AB12/picks.txt"),
    // its folder made.
    QString hostFile(const QString& path) const
    {
        const QString full = root.filePath(path.mid(path.startsWith(QLatin1Char('/')) ? 1 : 0));
        QDir().mkpath(QFileInfo(full).path());
        return full;
    }
};

class HostStandIn : public LoopbackHttpHost {
public:
    struct Post {
        QString path;
        QByteArray body;
    };

    HostStandIn()
    {
        QDir(root.path()).mkpath(QStringLiteral(".standin/posts"));
        // Rules are read on every request: "<path> <status>|stall|cut", one a line.
        static const QString kNames = QStringLiteral(R"PY(
control = os.path.join(root, '.standin')
lock = threading.Lock()
def rule_for(path):
    try:
        with open(os.path.join(control, 'rules'), encoding='utf-8') as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and parts[0] == path:
                    return parts[1]
    except OSError:
        pass
    return None
)PY");
        static const QString kMethods = QStringLiteral(R"PY(
    def do_GET(self):
        path = self.path.split('?', 1)[0]
        rule = rule_for(path)
        if rule == 'stall':
            time.sleep(60)
            return
        if rule is not None and rule.isdigit():
            self.page(int(rule), b'<html><body>Error</body></html>')
            return
        if rule == 'cut':
            full = os.path.join(root, path.lstrip('/'))
            with open(full, 'rb') as f:
                data = f.read()
            self.send_response(200)
            self.send_header('Content-Type', 'text/plain')
            self.send_header('Content-Length', str(len(data) + 100))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()
    def do_POST(self):
        path = self.path.split('?', 1)[0]
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length)
        if path.startswith('/cgi-bin/') and path.endswith('.cgi'):
            with lock:
                folder = os.path.join(control, 'posts')
                n = len(os.listdir(folder)) + 1
                with open(os.path.join(folder, '%04d' % n), 'wb') as f:
                    f.write(path.encode('utf-8') + b'\n' + body)
            self.page(200, b'<html><body>Thank you</body></html>')
        else:
            self.page(404, b'<html><body>Not found</body></html>')
)PY");
        startHost(QStringLiteral("The host stand-in"), kNames, kMethods);
    }

    // Puts a file at a path of the host ("/users2017/NFLVask/AB12/picks.txt").
    void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(hostFile(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Answers path with an HTTP status (404, 500, ...) and a small error page.
    void answer(const QString& path, int status) { addRule(path, QString::number(status)); }
    // Accepts a request for path and never answers.
    void stall(const QString& path) { addRule(path, QStringLiteral("stall")); }
    // Sends half of path's file under a length that promises more, then closes.
    void cutShort(const QString& path) { addRule(path, QStringLiteral("cut")); }

    // The POSTs to "/cgi-bin/*.cgi" so far, in arrival order.
    QList<Post> posts() const
    {
        QList<Post> out;
        QDir folder(root.filePath(QStringLiteral(".standin/posts")));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile f(folder.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray all = f.readAll();
            const qsizetype nl = all.indexOf('\n');
            out.append({QString::fromUtf8(all.left(nl)), all.mid(nl + 1)});
        }
        return out;
    }

private:
    void addRule(const QString& path, const QString& rule)
    {
        QFile f(root.filePath(QStringLiteral(".standin/rules")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write((path + QLatin1Char(' ') + rule + QLatin1Char('\n')).toUtf8());
    }
};
