// The POP3 client against the loopback POP3 server: the notifications of a
// whole mail check in order, deletions taking effect at the close only, and
// every way a server can fail ending in one OnError.
#include "platform/Pop3Client.h"
#include "platform/ServerWork.h"
#include "platform/SmtpClient.h"
#include "mail/MailServers.h"
#include "platform/TransferWatch.h"
#include "support/LocalPop3Server.h"
#include "support/WaitFor.h"

#include "core/QStringPrinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <memory>

#include <gtest/gtest.h>

namespace pop3_client_test_unit {

using platform::Pop3Client;

namespace {

// Counts the queued calls that the application hands to an object's
// address (and drops them), for as long as it lives: the calls that reach a
// client after it is gone are counted though no connection of it is left.
class CallsDeliveredTo : public QObject {
public:
    explicit CallsDeliveredTo(const QObject* target) : m_target(target) { qApp->installEventFilter(this); }
    ~CallsDeliveredTo() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (static_cast<const void*>(receiver) != m_target || event->type() != QEvent::MetaCall)
            return false;
        ++count;
        return true;
    }

private:
    const void* m_target;
};

// Records the notifications as text lines; drives a full check when asked.
struct Recorder {
    Pop3Client client;
    QStringList events;
    QList<QByteArray> retrieved;
    bool ended = false;
    qint64 received = 0;
    int receivingEvents = 0;

    Recorder()
    {
        QObject::connect(&client, &Pop3Client::OnConnected, [this] { events << "connected"; });
        QObject::connect(&client, &Pop3Client::OnGetTotalOfMails, [this](qint32 n) { events << QString("total %1").arg(n); });
        QObject::connect(&client, &Pop3Client::OnGetMsgSize, [this](qint32 size, qint32 n) {
            events << QString("size %1 %2").arg(n).arg(size > 0 ? "ok" : "zero");
        });
        QObject::connect(&client, &Pop3Client::OnGetMsgID, [this](const QString& id, qint32 n) { events << QString("id %1 %2").arg(n).arg(id); });
        QObject::connect(&client, &Pop3Client::OnRetrieve, [this](qint32 n) { events << QString("retrieve %1").arg(n); });
        QObject::connect(&client, &Pop3Client::OnReceiving, [this](qint32 bytes, qint32) {
            received += bytes;
            ++receivingEvents;
        });
        QObject::connect(&client, &Pop3Client::OnRetrieved, [this](const QByteArray& d, qint32 n) {
            events << QString("retrieved %1").arg(n);
            retrieved << d;
        });
        QObject::connect(&client, &Pop3Client::OnDeleted, [this](qint32 n) { events << QString("deleted %1").arg(n); });
        QObject::connect(&client, &Pop3Client::OnClosed, [this] {
            events << "closed";
            ended = true;
        });
        QObject::connect(&client, &Pop3Client::OnError, [this](qint32, const QString& why) {
            events << "error " + why;
            ended = true;
        });
    }
};

} // namespace

TEST(Pop3Client, ACheckGetsEveryNotificationInOrderAndDeletesAtTheClose)
{
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    // A line that starts with a dot travels stuffed and arrives as written.
    server.put("b2", SimpleMail("two", "Week=3\r\n.Name=Dot\r\n"));
    Recorder r;
    r.client.SetServerPort(server.port);
    r.client.Connect("127.0.0.1", "user", "secret");
    r.client.GetTotalOfMails();
    r.client.GetMsgSize(1);
    r.client.GetMsgSize(2);
    r.client.GetMsgID(1);
    r.client.GetMsgID(2);
    r.client.Retrieve(2);
    r.client.Delete(2);
    r.client.Close();
    ASSERT_TRUE(WaitFor([&] { return r.ended; }));
    EXPECT_EQ(r.events, (QStringList{"connected", "total 2", "size 1 ok", "size 2 ok", "id 1 a1", "id 2 b2",
                                     "retrieve 2", "retrieved 2", "deleted 2", "closed"}));
    ASSERT_EQ(r.retrieved.size(), 1);
    EXPECT_TRUE(r.retrieved[0].contains("\r\n.Name=Dot\r\n")) << r.retrieved[0].toStdString();
    EXPECT_FALSE(r.retrieved[0].contains("..Name"));
    EXPECT_EQ(r.received, r.retrieved[0].size());
    EXPECT_TRUE(WaitFor([&] { return server.deleted() == QStringList{"b2"}; }));
    EXPECT_EQ(server.ids(), QStringList{"a1"});
    EXPECT_FALSE(server.commands().contains("PASS secret"));
}

TEST(Pop3Client, ImplicitTlsVerifiesTheServer)
{
    LocalPop3Server server({.tls = true});
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    Recorder r;
    r.client.SetServerPort(server.port);
    ASSERT_EQ(r.client.InitSSL(), 0);
    // Not trusted yet: the certificate is refused.
    platform::SetMailCertificateAuthorityForTests({});
    r.client.Connect("127.0.0.1", "user", "secret");
    ASSERT_TRUE(WaitFor([&] { return r.ended; }));
    ASSERT_EQ(r.events.size(), 1);
    EXPECT_TRUE(r.events[0].startsWith("error "));

    platform::SetMailCertificateAuthorityForTests(TestCertificate::Get().cert);
    r.events.clear();
    r.ended = false;
    r.client.Connect("127.0.0.1", "user", "secret");
    r.client.GetTotalOfMails();
    r.client.Retrieve(1);
    r.client.Close();
    ASSERT_TRUE(WaitFor([&] { return r.ended; }));
    platform::SetMailCertificateAuthorityForTests({});
    EXPECT_EQ(r.events, (QStringList{"connected", "total 1", "retrieve 1", "retrieved 1", "closed"}));
    ASSERT_EQ(r.retrieved.size(), 1);
    EXPECT_EQ(r.retrieved[0], SimpleMail("one"));
}

struct Pop3FailureCase {
    const char* name;
    const char* mode;
    const char* expectedInError;   // part of the description
    bool timesOut;                 // the case is the client's timeout (2 s); the others get room
};

class Pop3Failures : public ::testing::TestWithParam<Pop3FailureCase> {};

TEST_P(Pop3Failures, EndInOneErrorAndDeleteNothing)
{
    const Pop3FailureCase& c = GetParam();
    LocalPop3Server server({.mode = c.mode});
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one", QByteArray(20000, 'x') + "\r\n"));
    Recorder r;
    r.client.SetServerPort(server.port);
    if (c.timesOut)
        r.client.SetTimeouts(2, 2);
    else
        r.client.SetTimeouts(kServerRoomSeconds, kServerRoomSeconds);
    r.client.Connect("127.0.0.1", "user", "secret");
    r.client.GetTotalOfMails();
    r.client.Retrieve(1);
    r.client.Delete(1);
    r.client.Close();
    ASSERT_TRUE(WaitFor([&] { return r.ended; })) << r.events.join(" | ").toStdString();
    ASSERT_FALSE(r.events.isEmpty());
    EXPECT_TRUE(r.events.last().startsWith("error ")) << r.events.join(" | ").toStdString();
    EXPECT_TRUE(r.events.last().contains(QString::fromLatin1(c.expectedInError))) << r.events.last().toStdString();
    EXPECT_EQ(r.events.filter("error").size(), 1);
    EXPECT_FALSE(r.events.contains("retrieved 1"));
    // Once the server has seen the session end, it has done all it will.
    EXPECT_TRUE(WaitFor([&] { return server.sessionsEnded() == 1; }));
    EXPECT_TRUE(server.deleted().isEmpty());
    EXPECT_EQ(server.ids(), QStringList{"a1"});
}

INSTANTIATE_TEST_SUITE_P(
    Servers, Pop3Failures,
    ::testing::Values(
        Pop3FailureCase{"RefusedLogon", "refuse-logon", "-ERR [AUTH] Logon refused by the test server", false},
        Pop3FailureCase{"DroppedInRetr", "drop-in-retr", "", false},
        Pop3FailureCase{"SilentServer", "silent", "did not answer in time", true},
        Pop3FailureCase{"SilentAfterLogon", "silent-after-logon", "did not answer in time", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pop3Client, CancelEndsTheWorkWithoutAnotherEvent)
{
    LocalPop3Server server({.mode = "silent"});
    ASSERT_TRUE(server.ready);
    Recorder r;
    r.client.SetServerPort(server.port);
    // A Cancel that waited would wait beyond the room the test gives it.
    r.client.SetTimeouts(kBeyondRoomSeconds, kBeyondRoomSeconds);
    r.client.Connect("127.0.0.1", "user", "secret");
    QElapsedTimer t;
    t.start();
    r.client.Cancel();
    EXPECT_LT(t.elapsed(), kServerRoomMs);
    EXPECT_FALSE(r.client.Busy());
    // Once the worker has ended, whatever it sent is delivered: nothing.
    EXPECT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.events.isEmpty());
}

// A message of 30 MB arrives whole, once, and its progress in steps of at
// least 64 KB and at most 20 a second (libcurl hands it over about a line at a
// time: 400,000 lines); the window thread keeps answering. A server that
// announces 100 bytes and sends 30 MB is no different.
class LargeMessage : public ::testing::TestWithParam<const char*> {};

TEST_P(LargeMessage, ArrivesWholeWithProgressInStepsAndTheLoopAnswering)
{
    const qint64 size = 30LL * 1024 * 1024;
    HostileServer server(QString::fromLatin1(GetParam()), 2, size);
    ASSERT_TRUE(server.ready);
    Recorder r;
    r.client.SetServerPort(server.port);
    r.client.SetTimeouts(30, 60);
    TransferWatch watch;
    QElapsedTimer clock;
    clock.start();
    r.client.Connect("127.0.0.1", "user", "secret");
    r.client.Retrieve(2);
    r.client.Close();
    ASSERT_TRUE(WaitFor([&] { return r.ended; }, 180000)) << r.events.join(" | ").toStdString();
    const qint64 elapsedMs = clock.elapsed();
    watch.finish();
    EXPECT_EQ(r.events, (QStringList{"connected", "retrieve 2", "retrieved 2", "closed"}));
    ASSERT_EQ(r.retrieved.size(), 1);
    EXPECT_GT(r.retrieved[0].size(), size);
    EXPECT_TRUE(r.retrieved[0].endsWith(QByteArray(76, 'x') + "\r\n"));
    EXPECT_EQ(r.received, r.retrieved[0].size());
    EXPECT_LE(r.receivingEvents, r.retrieved[0].size() / Pop3Client::kProgressBytes + 2);
    EXPECT_LE(r.receivingEvents, elapsedMs / Pop3Client::kProgressIntervalMs + 2) << elapsedMs << " ms";
    EXPECT_GE(r.receivingEvents, 1);
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
}

INSTANTIATE_TEST_SUITE_P(Servers, LargeMessage, ::testing::Values("big", "big-lying"),
                         [](const auto& info) {
                             return std::string(info.param) == "big" ? "AsAnnounced" : "AnnouncedAsSmall";
                         });

// Cancel does not wait for the worker: here it is held by a server that never
// answers QUIT (more time allowed for the answer than the test waits). The
// client may go right after, and a client destroyed in the middle of a
// message is not written to after.
TEST(Pop3Client, CancelReturnsAtOnceWhileTheServerStalls)
{
    HostileServer server("stall-quit");
    ASSERT_TRUE(server.ready);
    auto r = std::make_unique<Recorder>();
    r->client.SetServerPort(server.port);
    r->client.SetTimeouts(kBeyondRoomSeconds, kBeyondRoomSeconds);
    r->client.Connect("127.0.0.1", "user", "secret");
    r->client.Close();
    ASSERT_TRUE(WaitFor([&] { return server.commands().contains("QUIT"); }));
    QElapsedTimer t;
    t.start();
    r->client.Cancel();
    EXPECT_LT(t.elapsed(), kServerRoomMs);
    EXPECT_FALSE(r->client.Busy());
    r.reset();
    ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }));

    // Destroyed while a message trickles in: the worker goes on alone, and
    // nothing it would report (its failure once the answer's time is out,
    // within a second or two) reaches the place where the client was. The
    // connections of a client end with it, so the calls are counted as they
    // are handed out, before any object sees them, until the worker has
    // ended and what it sent has been handed out.
    HostileServer trickle("trickle-retr");
    ASSERT_TRUE(trickle.ready);
    auto client = std::make_unique<Pop3Client>();
    client->SetServerPort(trickle.port);
    client->SetTimeouts(kServerRoomSeconds, 1);
    int events = 0;
    QObject::connect(client.get(), &Pop3Client::OnRetrieve, [&] { ++events; });
    client->Connect("127.0.0.1", "user", "secret");
    client->Retrieve(1);
    ASSERT_TRUE(WaitFor([&] { return events == 1; }));
    CallsDeliveredTo late(client.get());
    t.restart();
    client.reset();
    EXPECT_LT(t.elapsed(), kServerRoomMs);
    EXPECT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(late.count, 0);
}

// An answer that is no POP3 answer is reported as soon as it comes, quoting
// its first 60 printable characters, not when the answer's time runs out.
class GarbageAnswer : public ::testing::TestWithParam<const char*> {};

TEST_P(GarbageAnswer, IsReportedAtOnceWithItsText)
{
    HostileServer server(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(server.ready);
    Recorder r;
    r.client.SetServerPort(server.port);
    // The answer's time is beyond the room the test gives the report.
    r.client.SetTimeouts(kBeyondRoomSeconds, kBeyondRoomSeconds);
    QElapsedTimer t;
    t.start();
    r.client.Connect("127.0.0.1", "user", "secret");
    r.client.GetTotalOfMails();
    r.client.Close();
    ASSERT_TRUE(WaitFor([&] { return r.ended; }));
    EXPECT_LT(t.elapsed(), kServerRoomMs);
    ASSERT_FALSE(r.events.isEmpty());
    EXPECT_EQ(r.events.last(), "error The server 127.0.0.1 sent an answer that was not expected: \"garbage [2J"
                                   + QString(49, 'y') + "\".");
    EXPECT_EQ(r.events.filter("error").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, GarbageAnswer, ::testing::Values("garbage-greeting", "garbage-stat"),
                         [](const auto& info) {
                             return std::string(info.param) == "garbage-stat" ? "ForTheCount" : "ForTheGreeting";
                         });

TEST(Pop3Client, AHostThatIsNotANameIsRefusedBeforeAnyConnection)
{
    Recorder r;
    r.client.Connect("pop.example.com/../x", "user", "secret");
    ASSERT_TRUE(WaitFor([&] { return r.ended; }));
    EXPECT_EQ(r.events, QStringList{"error The POP3 server name \"pop.example.com/../x\" is not a valid host name."});
}

} // namespace pop3_client_test_unit
