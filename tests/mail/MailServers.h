#pragma once
// The mail tests' peers beside the shared ones: Debian's aiosmtpd as an
// independent SMTP server (aiosmtpd_server.py), and our own hostile server
// (hostile_server.py) for what no well-kept server does: impossible counts
// and sizes, garbage, cut connections and answers trickled for ever.
#include "support/LocalSmtpServer.h"   // LocalPythonServer, TestCertificate

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct IndependentSmtpOptions {
    QString auth;   // "user:password": a logon is required
    SmtpServerOptions::Tls tls = SmtpServerOptions::None;
};

class IndependentSmtpServer : public LocalPythonServer {
public:
    explicit IndependentSmtpServer(const IndependentSmtpOptions& o = {})
    {
        QStringList a{QStringLiteral(QB_SOURCE_DIR "/tests/mail/aiosmtpd_server.py"), folder.path()};
        if (!o.auth.isEmpty())
            a << "--auth" << o.auth;
        if (o.tls != SmtpServerOptions::None) {
            const TestCertificate& c = TestCertificate::Get();
            if (!c.ok)
                ADD_FAILURE() << "openssl could not make the test certificate";
            a << "--cert" << c.cert << "--key" << c.key;
            if (o.tls == SmtpServerOptions::Implicit)
                a << "--implicit-tls";
        }
        start(QStringLiteral("The aiosmtpd test server"), folder.path(), a,
              QRegularExpression(QStringLiteral("aiosmtpd test server on 127\\.0\\.0\\.1 port (\\d+)")));
    }

    struct Stored {
        QByteArray data;
        QString from;
        QStringList recipients;
    };
    QList<Stored> messages() const
    {
        QList<Stored> out;
        for (int n = 1;; ++n) {
            Stored s;
            QFile eml(messagePath(n));
            QFile env(folder.filePath(QStringLiteral("%1.env").arg(n)));
            if (!eml.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
                break;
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
};

class HostileServer : public LocalPythonServer {
public:
    explicit HostileServer(const QString& mode, int messages = 2, qint64 size = 0)
    {
        start(QStringLiteral("The hostile test server"), folder.path(),
              {QStringLiteral(QB_SOURCE_DIR "/tests/mail/hostile_server.py"), folder.path(), "--mode", mode,
               "--messages", QString::number(messages), "--size", QString::number(size)},
              QRegularExpression(QStringLiteral("hostile test server on 127\\.0\\.0\\.1 port (\\d+)")));
    }
    // The commands with their arguments ("RETR 2").
    QStringList commands() const
    {
        QFile f(folder.filePath(QStringLiteral("commands.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("  ") && !out.isEmpty())
                out.last() += QLatin1Char(' ') + QString::fromLatin1(line.mid(2));
            else if (!line.isEmpty())
                out << QString::fromLatin1(line);
        }
        return out;
    }

    QTemporaryDir folder;
};
