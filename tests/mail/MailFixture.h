/*
 * Prepares each mail test with a program folder, the state's email accounts read from its ini
 * file, and a test certificate authority for mail connections, which TearDown clears again.
 * UseServer points the first account at a local server. Composer opens a frmMime window on the
 * shared state and records its status texts in statuses. Boxes drains the list of shown dialogs.
 */
#pragma once
// A program folder with a state whose first account sends through a loopback
// SMTP server, and a composer whose status texts are recorded.
#include "support/LocalSmtpServer.h"
#include "support/TestProgramFolder.h"

#include "core/AppState.h"
#include "mail/frmMime.h"
#include "platform/SmtpClient.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

#include <memory>

class MailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.prepare(state);
        ReadEmailAccounts(state.IniPath, state.EmailAccounts);
        platform::SetMailCertificateAuthorityForTests(TestCertificate::Get().cert);
    }
    void TearDown() override
    {
        platform::SetMailCertificateAuthorityForTests(QString());
        // Both ports a test may redirect, 465 and 587, are set back with a target of 0.
        platform::RedirectMailPortForTests(465, 0);
        platform::RedirectMailPortForTests(587, 0);
    }

    // Account 1 on the server, with its logon when given.
    EmailAccountRecord& UseServer(const LocalPythonServer& server, const QString& user = {},
                                  const QString& password = {})
    {
        EmailAccountRecord& a = state.EmailAccounts[0];
        a.SMTPHost = QStringLiteral("127.0.0.1");
        a.SMTPPORT = qint16(server.port);
        a.UserName = QStringLiteral("Pool Admin");
        a.EMail = QStringLiteral("admin@example.com");
        // The secure logon is switched on only when a user name is given; a password alone leaves
        // it off.
        a.UseSecureCon = user.isEmpty() ? 0 : 1;
        a.SecureName = user;
        a.SecurePassword = password;
        state.ActiveEmailAccount = 0;
        return a;
    }

    // A port nothing listens on.
    static int ClosedPort()
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port, and closing the listener leaves that port
        // unbound.
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        return port;
    }

    std::unique_ptr<frmMime> Composer()
    {
        auto w = std::make_unique<frmMime>(state);
        // Cleared on every call, so statuses holds only the texts of the newest window.
        statuses.clear();
        QObject::connect(Status(w.get()), &QStatusBar::messageChanged, [this](const QString& t) {
            // Clearing the status bar signals an empty text, which is not recorded.
            if (!t.isEmpty())
                statuses << t;
        });
        return w;
    }
    template <typename T = QLineEdit>
    static T* Find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        // A missing child fails the test without stopping it, and the null pointer is returned.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QStatusBar* Status(QWidget* w) { return Find<QStatusBar>(w, "textStatus"); }
    static QString StatusText(QWidget* w) { return Status(w)->currentMessage(); }

    // The message boxes shown since the last call.
    static QStringList Boxes()
    {
        QStringList l;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            l << d.prompt;
        platform::ClearShownDialogs();
        return l;
    }

    TestProgramFolder folder;
    AppState state;
    QStringList statuses;
};
