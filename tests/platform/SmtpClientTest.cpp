// The SMTP client's checks of what it sends and of what the server answers:
// a TAB (folding white space) is allowed in a subject and a display name and
// every other control character refused; a greeting that is no SMTP answer is
// reported at once, quoting it.
#include "platform/SmtpClient.h"
#include "mail/MailServers.h"
#include "support/WaitFor.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace smtp_client_test_unit {

using platform::BuildMessage;
using platform::SmtpMessage;

namespace {

SmtpMessage Plain()
{
    SmtpMessage m;
    m.fromName = "Pool Admin";
    m.fromAddress = "admin@example.com";
    m.to = "member@example.com";
    m.subject = "Week 3";
    m.body = "Hello";
    return m;
}

// The header block of a built message with its folds undone.
QByteArray Unfolded(const QByteArray& data)
{
    QByteArray head = data.left(data.indexOf("\r\n\r\n"));
    return head.replace("\r\n\t", "\t").replace("\r\n ", " ");
}

} // namespace

// A reply's "Re: " and a subject that was folded with a TAB: sent as it is.
TEST(SmtpMessageTexts, ATabInTheSubjectOrADisplayNameIsAllowed)
{
    struct Case {
        const char* what;
        QString SmtpMessage::*field;
        QString text;
        const char* header;     // as the built message holds it, unfolded
        const char* envelope;   // the first recipient of the envelope
    };
    const Case cases[] = {
        {"subject", &SmtpMessage::subject, "Re: Week 3\tpicks", "Subject: Re: Week 3\tpicks", "<member@example.com>"},
        {"leading tab", &SmtpMessage::subject, "\tWeek 3", "Week 3", "<member@example.com>"},
        {"sender name", &SmtpMessage::fromName, "Pool\tAdmin", "admin@example.com", "<member@example.com>"},
        {"To name", &SmtpMessage::to, "Ann\tLee <ann@example.com>", "ann@example.com", "<ann@example.com>"},
        {"Cc entry", &SmtpMessage::cc, "\tbo@example.com", "Cc: bo@example.com", "<member@example.com>"},
        {"inside an address", &SmtpMessage::to, "ann\t@example.com", "To: ann@example.com", "<ann@example.com>"},
    };
    for (const Case& c : cases) {
        SmtpMessage m = Plain();
        m.*c.field = c.text;
        const auto built = BuildMessage(m);
        ASSERT_TRUE(built.ok) << c.what << ": " << built.error.toStdString();
        EXPECT_TRUE(Unfolded(built.data).contains(c.header)) << c.what << ":\n" << built.data.left(600).toStdString();
        ASSERT_FALSE(built.envelopeTo.isEmpty());
        EXPECT_EQ(built.envelopeTo[0], c.envelope) << c.what;
        for (const QByteArray& r : built.envelopeTo)
            EXPECT_FALSE(r.contains('\t')) << c.what;
        EXPECT_FALSE(built.envelopeFrom.contains('\t')) << c.what;
    }
}

// Every other control character (C0 but TAB, DEL, C1) is still refused in
// the subject and the names, and a TAB in the sender's address too.
TEST(SmtpMessageTexts, EveryOtherControlCharacterIsRefused)
{
    QList<ushort> controls;
    for (ushort u = 0; u < 0x20; ++u)
        if (u != '\t')
            controls << u;
    controls << 0x7F;
    for (ushort u = 0x80; u < 0xA0; ++u)
        controls << u;
    const std::pair<const char*, QString SmtpMessage::*> fields[] = {
        {"subject", &SmtpMessage::subject}, {"sender", &SmtpMessage::fromName}, {"To list", &SmtpMessage::to}};
    for (const auto& [what, field] : fields) {
        for (ushort u : controls) {
            SmtpMessage m = Plain();
            m.*field = (m.*field).insert(1, QChar(u));
            const auto built = BuildMessage(m);
            EXPECT_FALSE(built.ok) << what << " " << u;
            EXPECT_TRUE(built.error.contains(QLatin1String(what))) << built.error.toStdString();
        }
    }
    SmtpMessage m = Plain();
    m.fromAddress = "admin\t@example.com";
    const auto built = BuildMessage(m);
    EXPECT_FALSE(built.ok);
    EXPECT_TRUE(built.error.contains("sender")) << built.error.toStdString();

    EXPECT_TRUE(platform::HoldsControlCharacter("a\tb", platform::ControlCharacters::NoneAllowed));
    EXPECT_FALSE(platform::HoldsControlCharacter("a\tb", platform::ControlCharacters::TabAllowed));
    EXPECT_TRUE(platform::HoldsControlCharacter("a\nb", platform::ControlCharacters::TabAllowed));
}

// A greeting that is no SMTP answer ends the send as soon as it comes (30 s
// are allowed for an answer) and the report says what the server sent.
TEST(SmtpClient, AGarbageGreetingIsReportedAtOnceWithItsText)
{
    HostileServer server("smtp-garbage");
    ASSERT_TRUE(server.ready);
    platform::SmtpClient client;
    client.SetServerAddress("127.0.0.1");
    client.SetServerPort(server.port);
    client.SetTimeouts(30, 30);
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
    ASSERT_TRUE(WaitFor([&] { return !errors.isEmpty() || closed; }, 60000));
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_FALSE(closed);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The server 127.0.0.1 sent an answer that was not expected: \"garbage [2J" + QString(49, 'y')
                             + "\".");
}

} // namespace smtp_client_test_unit
