#include "support/LocalSmtpServer.h"

#include "platform/SmtpClient.h"

#include <QTemporaryDir>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

namespace mail_message_test_unit {

namespace {

using platform::BuildMessage;
using platform::MailRecipient;
using platform::SmtpMessage;
using platform::SplitRecipientList;

TEST(RecipientList, SplitsAtCommasIntoNamesAndAddresses)
{
    struct Case {
        const char* list;
        QList<MailRecipient> expected;
    };
    const Case cases[] = {
        {"", {}},
        {" , ,", {}},
        {"a@example.com", {{"", "a@example.com"}}},
        {" Ann Lee <ann@example.com> ,b@example.com",
         {{"Ann Lee", "ann@example.com"}, {"", "b@example.com"}}},
        {"\"Quoted\" <q@example.com>", {{"Quoted", "q@example.com"}}},
        // A display name with a comma splits in two, as the list is split first.
        {"Doe, John <j@example.com>", {{"", "Doe"}, {"John", "j@example.com"}}},
        {"Empty <>", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitRecipientList(QLatin1String(c.list)), c.expected) << c.list;
}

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

// A text that reaches a header with a line break in it could add headers or
// recipients: the message is refused before anything is sent.
TEST(MailMessage, HeaderTextsWithLineBreaksAreRefused)
{
    const std::pair<const char*, QString SmtpMessage::*> fields[] = {
        {"sender", &SmtpMessage::fromName}, {"sender", &SmtpMessage::fromAddress},
        {"To list", &SmtpMessage::to},      {"Cc list", &SmtpMessage::cc},
        {"Bcc list", &SmtpMessage::bcc},    {"subject", &SmtpMessage::subject},
    };
    for (const auto& [what, field] : fields) {
        for (const char* breakChars : {"\r\n", "\n", "\r"}) {
            SmtpMessage m = Plain();
            m.*field = "x@example.com" + QLatin1String(breakChars) + "Bcc: evil@example.com";
            const auto built = BuildMessage(m);
            EXPECT_FALSE(built.ok) << what;
            EXPECT_TRUE(built.data.isEmpty());
            EXPECT_TRUE(built.error.contains(QLatin1String(what))) << built.error.toStdString();
        }
    }
    SmtpMessage body = Plain();
    body.body = "line one\r\nBcc: not a header\n";
    EXPECT_TRUE(BuildMessage(body).ok);
}

TEST(MailMessage, AnUnreadableAttachmentIsRefused)
{
    QTemporaryDir dir;
    SmtpMessage m = Plain();
    m.attachments << dir.filePath("missing.txt");
    const auto built = BuildMessage(m);
    EXPECT_FALSE(built.ok);
    EXPECT_TRUE(built.error.contains("missing.txt"));
}

// Headers and parts as a reader decodes them, for texts that need encoding.
TEST(MailMessage, EncodedTextsDecodeToWhatWasTyped)
{
    QTemporaryDir dir;
    const QString odd = dir.filePath(QStringLiteral("Spielplan \"Woche\" 3 ü.txt"));
    {
        QFile f(odd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    SmtpMessage m = Plain();
    m.fromName = QStringLiteral("Zoë Ärger");
    m.to = QStringLiteral("Smith, Jr. <smith@example.com>, \"O'Neil (Pats)\" <o@example.com>");
    // Outside Latin-1: the text goes in UTF-8 rather than losing characters.
    m.subject = QStringLiteral("Pool – €5 bis Sonntag; ") + QString(60, QLatin1Char('x'));
    m.body = QStringLiteral("Preis: 5 €\r\n=3D is not a code\n") + QString(200, QLatin1Char('y'));
    m.attachments << odd;
    const auto built = BuildMessage(m);
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    for (const QByteArray& line : built.data.split('\n'))
        EXPECT_LE(line.size(), 998);
    QFile out(dir.filePath("m.eml"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(built.data);
    out.close();

    const QJsonObject mail = ReadMailSummary(out.fileName());
    const QJsonObject h = mail["headers"].toObject();
    EXPECT_EQ(h["subject"].toArray()[0].toString(), m.subject);
    EXPECT_EQ(h["from"].toArray()[0].toString(), "Zoë Ärger <admin@example.com>");
    EXPECT_EQ(h["to"].toArray()[0].toString(),
              "Smith, \"Jr.\" <smith@example.com>, \"O'Neil (Pats)\" <o@example.com>");
    EXPECT_EQ(mail["body"].toString(), QStringLiteral("Preis: 5 €\n=3D is not a code\n") + QString(200, 'y'));
    EXPECT_EQ(mail["attachments"].toArray()[0].toObject()["filename"].toString(), QFileInfo(odd).fileName());
    EXPECT_EQ(built.envelopeTo, (QList<QByteArray>{"<Smith>", "<smith@example.com>", "<o@example.com>"}));
}

} // namespace

} // namespace mail_message_test_unit
