#pragma once
// An independent FTP server for the FTP tests: Debian's pyftpdlib on
// 127.0.0.1 (port of its own choosing), one user with full rights on one
// folder, passive and active data connections. throttleBytesPerSecond > 0
// limits every data connection to that rate both ways.
#include "support/LocalFtpServer.h"
#include "support/LocalHttpServer.h"

#include <memory>

class PyFtpdServer : public LocalPythonServer {
public:
    PyFtpdServer(const QString& root, const QString& user, const QString& password, int throttleBytesPerSecond = 0)
    {
        static const QString kScript = QStringLiteral(R"PY(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
root, user, password, throttle = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm='elradfmwMT')
class Handler(FTPHandler):
    pass
Handler.authorizer = authorizer
Handler.permit_foreign_addresses = False
if throttle > 0:
    class Throttled(ThrottledDTPHandler):
        pass
    Throttled.read_limit = throttle
    Throttled.write_limit = throttle
    Handler.dtp_handler = Throttled
server = FTPServer(('127.0.0.1', 0), Handler)
print('FTP server on 127.0.0.1 port %d' % server.address[1], flush=True)
server.serve_forever(handle_exit=False)
)PY");
        start(QStringLiteral("pyftpdlib"), root,
              {QStringLiteral("-c"), kScript, root, user, password, QString::number(throttleBytesPerSecond)},
              QRegularExpression(QStringLiteral("FTP server on 127\\.0\\.0\\.1 port (\\d+)")));
    }
    // "127.0.0.1:<port>", as typed into a host box.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
};

// The FTP peer of a test: pyftpdlib when no options are given, else our own
// small server for the failures only it can stage (see LocalFtpServer).
// *host receives the address to connect to.
inline std::unique_ptr<LocalPythonServer> StartFtpPeer(const QString& root, const QString& user,
                                                       const QString& password, const QStringList& options,
                                                       QString* host, int throttleBytesPerSecond = 0)
{
    if (options.isEmpty()) {
        auto independent = std::make_unique<PyFtpdServer>(root, user, password, throttleBytesPerSecond);
        *host = independent->host();
        return independent;
    }
    auto own = std::make_unique<LocalFtpServer>(root, user, password, options);
    *host = own->host();
    return own;
}
