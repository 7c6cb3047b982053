#pragma once
// An SMTP server on 127.0.0.1 for the mail tests (tests/support/smtp_server.py
// on the system's python3): it stores every accepted message in a folder of
// its own, can ask for a logon, speak STARTTLS or TLS from the first byte
// with a certificate made for the test run by the openssl command, and can
// refuse the data, close the connection in the data or never answer.
#include "support/LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

struct SmtpServerOptions {
    QString auth;                 // "user:password": a logon is required
    enum Tls { None, StartTls, Implicit } tls = None;
    QString mode = QStringLiteral("normal");   // refuse-data, close-in-data, silent
};

// The test certificate authority: a self-signed certificate for 127.0.0.1
// and localhost, made once per test program.
struct TestCertificate {
    QString cert, key;
    bool ok = false;
    static const TestCertificate& Get()
    {
        static QTemporaryDir dir;
        static TestCertificate c = [] {
            TestCertificate t;
            t.cert = dir.filePath("cert.pem");
            t.key = dir.filePath("key.pem");
            QProcess p;
            p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", t.key, "-out", t.cert,
                                "-days", "2", "-subj", "/CN=localhost", "-addext",
                                "subjectAltName=IP:127.0.0.1,DNS:localhost"});
            t.ok = p.waitForFinished(60000) && p.exitCode() == 0 && QFile::exists(t.cert);
            return t;
        }();
        return c;
    }
};

// An SMTP server script on python3 that stores what it accepts in a folder
// of its own: <n>.eml (the data as received) and <n>.env ("FROM <address>",
// then one "RCPT <address>" line per recipient).
class StoringSmtpServer : public LocalPythonServer {
public:
    struct Stored {
        QByteArray data;
        QString from;
        QStringList recipients;
    };
    QList<Stored> messages() const
    {
        QList<Stored> out;
        for (int n = 1;; ++n) {
            QFile eml(messagePath(n));
            QFile env(folder.filePath(QStringLiteral("%1.env").arg(n)));
            if (!eml.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
                break;
            Stored s;
            s.data = eml.readAll();
            for (const QByteArray& line : env.readAll().split('\n')) {
                if (line.startsWith("FROM "))
                    s.from = QString::fromUtf8(line.mid(5));
                else if (line.startsWith("RCPT "))
                    s.recipients << QString::fromUtf8(line.mid(5));
            }
            out << s;
        }
        return out;
    }
    QString messagePath(int n) const { return folder.filePath(QStringLiteral("%1.eml").arg(n)); }

    QTemporaryDir folder;

protected:
    // Starts script on folder with the logon and the encryption asked for
    // (--auth, --cert/--key of the test certificate, --implicit-tls), then
    // more; the server names itself "<what> on 127.0.0.1 port <n>".
    void startSmtp(const QString& what, const QString& script, const QString& auth, SmtpServerOptions::Tls tls,
                   const QStringList& more = {})
    {
        QStringList a{script, folder.path()};
        if (!auth.isEmpty())
            a << "--auth" << auth;
        if (tls != SmtpServerOptions::None) {
            const TestCertificate& c = TestCertificate::Get();
            if (!c.ok)
                ADD_FAILURE() << "openssl could not make the test certificate";
            a << "--cert" << c.cert << "--key" << c.key;
            if (tls == SmtpServerOptions::Implicit)
                a << "--implicit-tls";
        }
        const QString portLine = QRegularExpression::escape(what) + QStringLiteral(" on 127\\.0\\.0\\.1 port (\\d+)");
        start(QStringLiteral("The ") + what, folder.path(), a + more, QRegularExpression(portLine));
    }
};

class LocalSmtpServer : public StoringSmtpServer {
public:
    explicit LocalSmtpServer(const SmtpServerOptions& o = {})
    {
        startSmtp(QStringLiteral("SMTP test server"), QStringLiteral(QB_SOURCE_DIR "/tests/support/smtp_server.py"),
                  o.auth, o.tls, {"--mode", o.mode});
    }
};

// What python's email package reads of a stored message (mail_summary.py).
inline QJsonObject ReadMailSummary(const QString& emlPath)
{
    QProcess p;
    p.start(QString::fromLatin1(LocalPythonServer::kPython),
            {QStringLiteral(QB_SOURCE_DIR "/tests/support/mail_summary.py"), emlPath});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "mail_summary.py failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
