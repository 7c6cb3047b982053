// The mail clients against peers that stay silent far longer than any test
// waits: a POP3 server that never answers the log-off (QUIT), an SMTP server
// that stops answering after its greeting, and a name lookup that never
// answers. Cancel (Abort) and the end of the window that owns the client
// return at once, and the program's exit neither waits for the peer nor
// leaves a worker running.
#include "TransferWatch.h"
#include "mail/MailServers.h"
#include "platform/Pop3Client.h"
#include "platform/ServerWork.h"
#include "platform/SmtpClient.h"
#include "support/NeverAnsweringLookup.h"
#include "support/ProgramExit.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace mail_silent_peer_test_unit {

using platform::Pop3Client;
using platform::ServerWork;
using platform::SmtpClient;

namespace {

enum class Client { Pop3, Smtp };
enum class Peer { Stalled, LookupNeverAnswers };
enum class End { Cancel, ProgramExit };

struct MailCase {
    const char* label;
    Client client;
    Peer peer;
    End end;
};

class MailSilentPeer : public ::testing::TestWithParam<MailCase> {
protected:
    std::unique_ptr<HostileServer> server;
    QWidget* window = nullptr;   // the window that owns the client; it goes when closed
    Pop3Client* pop3 = nullptr;
    SmtpClient* smtp = nullptr;

    // Parent: the peer's address and the folder of its command log.
    void startPeer(QString* host, int* port, QString* folder)
    {
        *host = QString::fromLatin1(kNeverAnsweringHost);
        *port = 110;
        if (GetParam().peer == Peer::LookupNeverAnswers)
            return;
        server = std::make_unique<HostileServer>(GetParam().client == Client::Pop3 ? "stall-quit" : "smtp-stall");
        ASSERT_TRUE(server->ready) << server->failure.toStdString();
        *host = QStringLiteral("127.0.0.1");
        *port = server->port;
        *folder = server->folder.path();
    }
    // Starts the client's work and waits until the peer has gone silent: the
    // lookup waits, or the server got the command it never answers.
    void bringToSilence(const QString& host, int port, const QString& folder)
    {
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        const char* unanswered = "QUIT";
        if (GetParam().client == Client::Pop3) {
            pop3 = new Pop3Client(window);
            pop3->SetServerPort(port);
            pop3->SetTimeouts(30, 30);
            pop3->Connect(host, "user", "secret");
            pop3->Close();
        } else {
            unanswered = "MAIL";
            smtp = new SmtpClient(window);
            smtp->SetServerAddress(host);
            smtp->SetServerPort(port);
            smtp->SetTimeouts(30, 30);
            smtp->SetFrom("Pool Admin", "admin@example.com");
            smtp->AddRecipient("member@example.com", 0);
            smtp->SetSubject("Week 3");
            smtp->SetBodyText("Hello");
            smtp->Send();
        }
        if (GetParam().peer == Peer::LookupNeverAnswers) {
            ASSERT_TRUE(WaitFor([] { return NeverAnsweringLookupsWaiting() > 0; }));
            return;
        }
        ASSERT_TRUE(WaitFor([&] {
            QFile log(QDir(folder).filePath(QStringLiteral("commands.log")));
            return log.open(QIODevice::ReadOnly) && log.readAll().contains(unanswered);
        }, 30000));
        WaitFor([] { return false; }, 200);   // the client waits on the server now
    }
};

} // namespace

TEST_P(MailSilentPeer, EndsWithinTheFrozenLoopBound)
{
    if (IsExitChild()) {
        ASSERT_NO_FATAL_FAILURE(bringToSilence(qEnvironmentVariable("QB_EXIT_HOST"),
                                               qEnvironmentVariableIntValue("QB_EXIT_PORT"),
                                               qEnvironmentVariable("QB_EXIT_FOLDER")));
        QuitAsTheProgramDoes();
        std::printf("workers running after the loop: %d\n", ServerWork::Running());
        std::fflush(stdout);
        return;
    }
    QString host, folder;
    int port = 0;
    ASSERT_NO_FATAL_FAILURE(startPeer(&host, &port, &folder));
    if (GetParam().end == End::ProgramExit) {
        const ExitTiming exit = TimeProgramExit({{"QB_EXIT_HOST", host},
                                                 {"QB_EXIT_PORT", QString::number(port)},
                                                 {"QB_EXIT_FOLDER", folder}});
        ASSERT_TRUE(exit.quitting) << exit.output.toStdString();
        ASSERT_TRUE(exit.ended) << exit.output.toStdString();
        EXPECT_LT(exit.ms, kFrozenLoopMs) << exit.output.toStdString();
        EXPECT_TRUE(exit.output.contains("workers running after the loop: 0")) << exit.output.toStdString();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(bringToSilence(host, port, folder));
    bool reported = false;
    if (pop3) {
        QObject::connect(pop3, &Pop3Client::OnClosed, [&] { reported = true; });
        QObject::connect(pop3, &Pop3Client::OnError, [&] { reported = true; });
    } else {
        QObject::connect(smtp, &SmtpClient::OnClosed, [&] { reported = true; });
        QObject::connect(smtp, &SmtpClient::OnError, [&] { reported = true; });
    }
    TransferWatch watch;
    QElapsedTimer clock;
    clock.start();
    if (pop3)
        pop3->Cancel();
    else
        smtp->Abort();
    const qint64 cancelTook = clock.elapsed();
    EXPECT_FALSE(pop3 ? pop3->Busy() : smtp->Busy());
    delete window;   // the client with it
    const qint64 took = clock.elapsed();
    WaitFor([] { return false; }, 200);   // the loop runs on a moment, as it would
    watch.finish();
    EXPECT_LT(cancelTook, kFrozenLoopMs);
    EXPECT_LT(took, kFrozenLoopMs);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_FALSE(reported);
    if (GetParam().peer == Peer::LookupNeverAnswers)
        EXPECT_GT(NeverAnsweringLookupsWaiting(), 0);   // still silent
}

INSTANTIATE_TEST_SUITE_P(
    Peers, MailSilentPeer,
    ::testing::Values(
        MailCase{"Pop3QuitNeverAnswered_Cancel", Client::Pop3, Peer::Stalled, End::Cancel},
        MailCase{"Pop3QuitNeverAnswered_ProgramExit", Client::Pop3, Peer::Stalled, End::ProgramExit},
        MailCase{"Pop3LookupNeverAnswers_Cancel", Client::Pop3, Peer::LookupNeverAnswers, End::Cancel},
        MailCase{"Pop3LookupNeverAnswers_ProgramExit", Client::Pop3, Peer::LookupNeverAnswers, End::ProgramExit},
        MailCase{"SmtpStalled_Abort", Client::Smtp, Peer::Stalled, End::Cancel},
        MailCase{"SmtpStalled_ProgramExit", Client::Smtp, Peer::Stalled, End::ProgramExit},
        MailCase{"SmtpLookupNeverAnswers_Abort", Client::Smtp, Peer::LookupNeverAnswers, End::Cancel},
        MailCase{"SmtpLookupNeverAnswers_ProgramExit", Client::Smtp, Peer::LookupNeverAnswers, End::ProgramExit}),
    [](const ::testing::TestParamInfo<MailCase>& info) { return std::string(info.param.label); });

} // namespace mail_silent_peer_test_unit
