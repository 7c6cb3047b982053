#pragma once
// A POP3 server on 127.0.0.1 for the mail tests (tests/support/pop3_server.py
// on the system's python3): it serves the .eml files of its folder as the
// mailbox of "user" with the password "secret", removes the messages deleted
// in a session at its QUIT (logging their ids to "deleted.log"), notes the
// end of every session, can speak TLS from the first byte with the test
// certificate, and can refuse the logon, drop the connection in the middle
// of a RETR or stop answering.
#include "support/LocalSmtpServer.h"   // TestCertificate

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct Pop3ServerOptions {
    bool tls = false;
    QString mode = QStringLiteral("normal");   // refuse-logon, drop-in-retr, silent, silent-after-logon
};

class LocalPop3Server : public LocalPythonServer {
public:
    explicit LocalPop3Server(const Pop3ServerOptions& o = {})
    {
        QStringList a{QStringLiteral(QB_SOURCE_DIR "/tests/support/pop3_server.py"), folder.path()};
        if (o.tls) {
            const TestCertificate& c = TestCertificate::Get();
            if (!c.ok)
                ADD_FAILURE() << "openssl could not make the test certificate";
            a << "--cert" << c.cert << "--key" << c.key;
        }
        a << "--mode" << o.mode;
        start(QStringLiteral("The POP3 test server"), folder.path(), a,
              QRegularExpression(QStringLiteral("POP3 test server on 127\\.0\\.0\\.1 port (\\d+)")));
    }

    // Puts a message on the server under the unique id (its file name).
    void put(const QString& id, const QByteArray& data) const
    {
        QFile f(folder.filePath(id + QStringLiteral(".eml")));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            ADD_FAILURE() << "cannot put a message on the POP3 test server";
    }
    // The ids still on the server, in order.
    QStringList ids() const
    {
        QStringList out;
        for (const QString& n : QDir(folder.path()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
            out << n.chopped(4);
        return out;
    }
    // The ids deleted by the sessions that ended with QUIT.
    QStringList deleted() const
    {
        QFile f(folder.filePath(QStringLiteral("deleted.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The sessions that have ended (the client gone, or QUIT answered): a
    // session counted here has done all it will to the mailbox.
    int sessionsEnded() const
    {
        QFile f(folder.filePath(QStringLiteral("sessions.log")));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return int(f.readAll().count('\n'));
    }
    // The commands received, in order (PASS without its argument).
    QStringList commands() const
    {
        QFile f(folder.filePath(QStringLiteral("commands.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
};

// A small message with the subject, for the server's folder.
inline QByteArray SimpleMail(const QString& subject, const QByteArray& body = "Week=3\r\n")
{
    return "From: Member One <one@example.com>\r\nTo: pool@example.com\r\nSubject: " + subject.toUtf8()
           + "\r\nDate: Sun, 10 Sep 2017 09:15:00 -0400\r\n\r\n" + body;
}
