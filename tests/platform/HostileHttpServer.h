#pragma once
// A loopback HTTP host that misbehaves on request, for the download tests:
// python3's http.server on 127.0.0.1, port of its own choosing. It serves the
// files of root() whole (with their length) until a behaviour is chosen with
// behave(); every request then gets that behaviour:
//
//   stall        reads the request and never answers
//   trickle      promises 2,000 bytes and sends one every 200 ms
//   cut-nolength sends lines without a length, the last one cut, then closes
//   cut-length   promises more bytes than it sends, then closes
//   500          answers "500 Internal Server Error" with a small page
//   oversize     sends a body of oversizeBytes without announcing its length
//   oversize-announced  announces oversizeBytes and starts sending them
//   garbage      answers bytes that are no HTTP at all, then closes
//   chunked      sends two whole chunks, the last line without its line end
//   redirect-ftp answers "302 Found" sending the fetch on to an FTP address
//                (redirectTo(), else one where nothing listens)
//
// hold() makes the server keep every answer back until release(), so a test
// can press Cancel while even a quick failure is still on its way.
#include "support/HostStandIn.h"   // LoopbackHttpHost

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <string>

class HostileHttpServer : public LoopbackHttpHost {
public:
    explicit HostileHttpServer(qint64 oversizeBytes = 4096)
    {
        static const QString kNames = QStringLiteral(R"PY(
oversize = int(sys.argv[2])
def control(name):
    try:
        with open(os.path.join(root, '.hostile', name), encoding='utf-8') as f:
            return f.read().strip()
    except OSError:
        return None
)PY");
        static const QString kMethods = QStringLiteral(R"PY(
    def headers_only(self, status, length=None):
        self.send_response(status)
        self.send_header('Content-Type', 'text/plain')
        if length is None:
            self.send_header('Connection', 'close')
            self.close_connection = True
        else:
            self.send_header('Content-Length', str(length))
        self.end_headers()
        self.wfile.flush()
    def do_GET(self):
        mode = control('mode')
        only = control('only')
        if only and not self.path.split('?', 1)[0].endswith(only):
            mode = None
        if control('hold') is not None:
            end = time.time() + 60
            while control('hold') is not None and time.time() < end:
                time.sleep(0.02)
        if mode == 'stall':
            time.sleep(60)
            return
        if mode == 'trickle':
            self.headers_only(200, 2000)
            for _ in range(300):
                self.wfile.write(b'x')
                self.wfile.flush()
                time.sleep(0.2)
            return
        if mode == 'cut-nolength':
            self.headers_only(200)
            self.wfile.write(b'"A","line one"\r\n"B","line t')
            self.wfile.flush()
            return
        if mode == 'cut-length':
            self.headers_only(200, 1000)
            self.wfile.write(b'"A","line one"\r\n')
            self.wfile.flush()
            self.close_connection = True
            return
        if mode == '500':
            self.page(500, b'<html><body>Internal Server Error</body></html>')
            return
        if mode == 'oversize':
            self.headers_only(200)
            line = b'"A","' + b'x' * 60 + b'"\r\n'
            sent = 0
            while sent <= oversize:
                self.wfile.write(line)
                sent += len(line)
            return
        if mode == 'oversize-announced':
            self.headers_only(200, oversize + 1)
            self.wfile.write(b'x' * 100)
            self.wfile.flush()
            time.sleep(5)
            return
        if mode == 'chunked':
            self.send_response(200)
            self.send_header('Content-Type', 'text/plain')
            self.send_header('Transfer-Encoding', 'chunked')
            self.end_headers()
            for part in (b'"A","one"\r\n', b'"B","two"'):
                self.wfile.write(b'%x\r\n%s\r\n' % (len(part), part))
            self.wfile.write(b'0\r\n\r\n')
            self.wfile.flush()
            return
        if mode == 'redirect-ftp':
            self.send_response(302)
            self.send_header('Location', control('location') or 'ftp://127.0.0.1:9/picks.txt')
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        if mode == 'garbage':
            self.wfile.write(b'\x00\xff\x13garbage that is no HTTP answer\x00\x01\x02' * 20)
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()
)PY");
        QDir(root.path()).mkpath(QStringLiteral(".hostile"));
        startHost(QStringLiteral("The hostile HTTP host"), kNames, kMethods, {QString::number(oversizeBytes)});
    }

    QString url(const QString& path) const { return base() + QLatin1Char('/') + path; }

    // Puts a file at a path of the host ("users2017/NFLVask/AB12/picks.txt").
    bool put(const QString& path, const QByteArray& bytes) { return write(hostFile(path), bytes); }
    // From the next request on, every answer has this behaviour ("" = serve
    // whole); with onlyPathEnding, only requests for paths that end so.
    void behave(const QString& mode, const QString& onlyPathEnding = QString())
    {
        write(controlFile(QStringLiteral("only")), onlyPathEnding.toUtf8());
        write(controlFile(QStringLiteral("mode")), mode.toUtf8());
    }
    void hold() { write(controlFile(QStringLiteral("hold")), "1"); }
    // Where "redirect-ftp" sends the fetch on to.
    void redirectTo(const QString& url) { write(controlFile(QStringLiteral("location")), url.toUtf8()); }
    void release() { QFile::remove(controlFile(QStringLiteral("hold"))); }

private:
    QString controlFile(const QString& name) const { return root.filePath(QStringLiteral(".hostile/") + name); }
    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(bytes) == bytes.size();
    }
};

// Every failing behaviour, with a part of the reason a fetch of "picks.txt"
// reports for it (the oversize cases assume a limit of 4,096 bytes), and
// whether that failure is the fetch's timeout: a test gives such a fetch a
// short one, any other the room of a loaded machine.
struct HostileBehaviour {
    const char* mode;
    const char* reason;
    bool timesOut = false;
};

inline const HostileBehaviour kHostileBehaviours[] = {
    {"stall", "timed out", true},
    {"trickle", "timed out", true},
    {"cut-nolength", "picks.txt was cut off inside its last line"},
    {"cut-length", "bytes remaining"},
    {"500", "500"},
    {"oversize", "picks.txt is larger than 4,096 bytes"},
    {"oversize-announced", "picks.txt is larger than 4,096 bytes"},
    {"garbage", "HTTP"},
    {"redirect-ftp", "picks.txt on to ftp://127.0.0.1:9/picks.txt, which is no web address"},
};

// A test name for a behaviour's case ("mode_cut_length").
template <typename Info>
std::string HostileBehaviourName(const Info& info)
{
    std::string name;
    for (const char* c = info.param.mode; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return "mode_" + name;
}
