// The SMTP client against a server that answers what no SMTP server does: a
// greeting that is no SMTP answer is reported at once, quoting it.
#include "platform/SmtpClient.h"
#include "mail/MailServers.h"
#include "support/WaitFor.h"

#include "core/QStringPrinter.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace smtp_client_test_unit {

// A greeting that is no SMTP answer ends the send as soon as it comes (more
// time is allowed for an answer than the test waits for the report) and the
// report says what the server sent.
TEST(SmtpClient, AGarbageGreetingIsReportedAtOnceWithItsText)
{
    HostileServer server("smtp-garbage");
    ASSERT_TRUE(server.ready);
    platform::SmtpClient client;
    client.SetServerAddress("127.0.0.1");
    client.SetServerPort(server.port);
    client.SetTimeouts(kBeyondRoomSeconds, kBeyondRoomSeconds);
    client.SetFrom("Pool Admin", "admin@example.com");
    client.AddRecipient("member@example.com", 0);
    client.SetSubject("Week 3");
    client.SetBodyText("Hello");
    QStringList errors;
    bool closed = false;
    QObject::connect(&client, &platform::SmtpClient::OnError, [&](qint32, const QString& why) { errors << why; });
    QObject::connect(&client, &platform::SmtpClient::OnClosed, [&] { closed = true; });
    QElapsedTimer t;
    t.start();
    client.Send();
    ASSERT_TRUE(WaitFor([&] { return !errors.isEmpty() || closed; }));
    EXPECT_LT(t.elapsed(), kServerRoomMs);
    EXPECT_FALSE(closed);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The server 127.0.0.1 sent an answer that was not expected: \"garbage [2J" + QString(49, 'y')
                             + "\".");
}

} // namespace smtp_client_test_unit
