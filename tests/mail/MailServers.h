#pragma once
// The mail tests' peers beside the shared ones: Debian's aiosmtpd as an
// independent SMTP server (aiosmtpd_server.py), and our own hostile server
// (hostile_server.py) for what no well-kept server does: impossible counts
// and sizes, garbage, cut connections and answers trickled for ever.
#include "support/LocalSmtpServer.h"   // LocalPythonServer, StoringSmtpServer

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct IndependentSmtpOptions {
    QString auth;   // "user:password": a logon is required
    SmtpServerOptions::Tls tls = SmtpServerOptions::None;
};

class IndependentSmtpServer : public StoringSmtpServer {
public:
    explicit IndependentSmtpServer(const IndependentSmtpOptions& o = {})
    {
        startSmtp(QStringLiteral("aiosmtpd test server"),
                  QStringLiteral(QB_SOURCE_DIR "/tests/mail/aiosmtpd_server.py"), o.auth, o.tls);
    }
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
