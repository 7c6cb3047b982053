#pragma once
// An FTP server on 127.0.0.1 for the upload tests: tests/support/ftp_server.py
// (python3 standard library) serving one folder to one user. Options for the
// failure tests: "--stall" (never greets), "--stall-data" (a download's data
// connection sends nothing), "--throttle N" (N bytes a second on data
// connections), "--drop-after N" (a data connection closed after N bytes),
// "--stall-upload N" (after N bytes of an upload the whole server stops
// answering), "--huge-listing N" (a "huge..." folder lists N bytes without a
// line end), "--long-name N" (listings also name a file of N characters),
// "--stall-quit" (the log-off is never answered), "--no-confirm" (an upload
// is stored whole and never confirmed: the whole server stops before its
// answer).
#include "support/LocalHttpServer.h"

class LocalFtpServer : public LocalPythonServer {
public:
    LocalFtpServer(const QString& root, const QString& user, const QString& password,
                   const QStringList& options = {})
    {
        const QString script = QStringLiteral(QB_SOURCE_DIR "/tests/support/ftp_server.py");
        start(QStringLiteral("The FTP test server"), root, QStringList{script, root, user, password} + options,
              QRegularExpression(QStringLiteral("FTP server on 127\\.0\\.0\\.1 port (\\d+)")));
    }
    // "127.0.0.1:<port>", as typed into a host box.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
};
