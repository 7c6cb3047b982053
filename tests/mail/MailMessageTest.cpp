/*
 * Tests the platform's mail building. SplitRecipientList turns a typed address list into name and
 * address pairs, or refuses the whole list. BuildMessage turns an SmtpMessage into message bytes
 * plus envelope sender and recipients, or refuses it with an error that names the offending field.
 * Most tests start from Plain, change one field, build and check the result. The last test writes
 * a built message to disk and reads it back through ReadMailSummary, so every encoded header, body
 * and attachment name must decode to exactly what was typed.
 */
#include "support/LocalSmtpServer.h"

#include "platform/MailConnection.h"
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

// Each case must split without error into exactly the listed pairs. An empty list and a list of
// bare separators give no recipients and still count as ok. A group such as "team: ...;" yields
// its members without the group name.
TEST(RecipientList, ReadsNamesAndAddressesAsGMimeDoes)
{
    struct Case {
        const char* list;
        QList<MailRecipient> expected;
    };
    const Case cases[] = {
        {"", {}},
        {" , ,", {}},
        {"a@example.com", {{"", "a@example.com"}}},
        {" Ann Lee <ann@example.com> ,b@example.com", {{"Ann Lee", "ann@example.com"}, {"", "b@example.com"}}},
        {"\"Quoted\" <q@example.com>", {{"Quoted", "q@example.com"}}},
        // A comma inside quotes belongs to the name.
        {"\"Smith, Ann\" <ann@example.com>", {{"Smith, Ann", "ann@example.com"}}},
        {"\"Smith, Ann\" <ann@example.com>, \"Lee, Bo\" <bo@example.com>",
         {{"Smith, Ann", "ann@example.com"}, {"Lee, Bo", "bo@example.com"}}},
        {"=?utf-8?B?Wm/Dqw==?= <zoe@example.com>", {{QStringLiteral("Zoë"), "zoe@example.com"}}},
        {"team: a@example.com, Bee <b@example.com>;", {{"", "a@example.com"}, {"Bee", "b@example.com"}}},
    };
    for (const Case& c : cases) {
        const platform::RecipientList r = SplitRecipientList(QLatin1String(c.list));
        // The error text is printed only when a case fails, to show why the list was refused.
        EXPECT_TRUE(r.ok()) << c.list << ": " << r.error.toStdString();
        EXPECT_EQ(r.recipients, c.expected) << c.list;
    }
}

// An entry that is no address, and any control character, fails the whole
// list with the offending text: nothing of it may be sent.
TEST(RecipientList, EntriesThatAreNoAddressAndControlCharactersAreRefused)
{
    struct Case {
        QString list;
        const char* named;   // the text the reason quotes
    };
    const Case cases[] = {
        {"junk words", "junk words"},
        {"a@example.com, junk words", "junk words"},
        {"x@", "x@"},
        {"<>", "<>"},
        {QString::fromLatin1("a\0evil@x.org", 12), "control character"},
        {"a\x1b" "evil@x.org", "control character"},
        {"Ann\x0b <ann@example.com>", "control character"},
        {"a@example.com\r\nBcc: evil@example.com", "control character"},
        {QStringLiteral("b@example.com\u0085"), "control character"},
    };
    for (const Case& c : cases) {
        const platform::RecipientList r = SplitRecipientList(c.list);
        EXPECT_FALSE(r.ok()) << c.list.toStdString();
        // A refused list returns no recipients at all, so a caller cannot send to the part before
        // the bad entry.
        EXPECT_TRUE(r.recipients.isEmpty()) << c.list.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.named))) << r.error.toStdString();
    }
}

SmtpMessage Plain()
{
    // A minimal valid message: sender, one recipient, subject and body, with Cc, Bcc and
    // attachments left empty.
    SmtpMessage m;
    m.fromName = "Pool Admin";
    m.fromAddress = "admin@example.com";
    m.to = "member@example.com";
    m.subject = "Week 3";
    m.body = "Hello";
    return m;
}

// A text that reaches a header with a line break or another control
// character in it could add headers or recipients, or name another mailbox:
// the message is refused before anything is sent.
TEST(MailMessage, HeaderTextsWithControlCharactersAreRefused)
{
    // Each pointer to a member is paired with the word its error must contain, so the message
    // shows which field was refused.
    const std::pair<const char*, QString SmtpMessage::*> fields[] = {
        {"sender", &SmtpMessage::fromName}, {"sender", &SmtpMessage::fromAddress},
        {"To list", &SmtpMessage::to},      {"Cc list", &SmtpMessage::cc},
        {"Bcc list", &SmtpMessage::bcc},    {"subject", &SmtpMessage::subject},
    };
    for (const auto& [what, field] : fields) {
        for (const QString breakChars : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                         QString(QChar(0)), QStringLiteral("\x1b"), QStringLiteral("\v")}) {
            SmtpMessage m = Plain();
            m.*field = "x@example.com" + breakChars + "Bcc: evil@example.com";
            const auto built = BuildMessage(m);
            EXPECT_FALSE(built.ok) << what;
            // A refused message yields no bytes, so nothing partial can be handed to the SMTP
            // client.
            EXPECT_TRUE(built.data.isEmpty());
            EXPECT_TRUE(built.error.contains(QLatin1String(what))) << built.error.toStdString();
        }
    }
    // The body is not a header: line breaks and header-like text in it are accepted.
    SmtpMessage body = Plain();
    body.body = "line one\r\nBcc: not a header\n";
    EXPECT_TRUE(BuildMessage(body).ok);
}

// The header block of a built message with its folds undone.
QByteArray Unfolded(const QByteArray& data)
{
    // The header block ends at the first empty line, CRLF CRLF.
    QByteArray head = data.left(data.indexOf("\r\n\r\n"));
    // A CRLF followed by TAB or by a space is a fold; dropping the CRLF restores the single
    // logical line, so a header can be matched wherever it was folded.
    return head.replace("\r\n\t", "\t").replace("\r\n ", " ");
}

// A reply's "Re: " and a subject that was folded with a TAB: sent as it is.
TEST(MailMessage, ATabInTheSubjectOrADisplayNameIsAllowed)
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
        // No envelope address may carry a tab, whatever the headers hold.
        for (const QByteArray& r : built.envelopeTo)
            EXPECT_FALSE(r.contains('\t')) << c.what;
        EXPECT_FALSE(built.envelopeFrom.contains('\t')) << c.what;
    }
}

// Every other control character (C0 but TAB, DEL, C1) is still refused in
// the subject and the names, and a TAB in the sender's address too.
TEST(MailMessage, EveryOtherControlCharacterIsRefused)
{
    // 31 C0 codes without TAB, then DEL, then the 32 C1 codes from 0x80 to 0x9F: 64 characters in
    // all.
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
            // insert changes the field in place and the assignment writes it back. Index 1 puts
            // the character inside the text: "Week 3" becomes "W", the character, then "eek 3".
            m.*field = (m.*field).insert(1, QChar(u));
            const auto built = BuildMessage(m);
            EXPECT_FALSE(built.ok) << what << " " << u;
            EXPECT_TRUE(built.error.contains(QLatin1String(what))) << built.error.toStdString();
        }
    }
    SmtpMessage m = Plain();
    // A tab is allowed in a sender name but not in the sender address.
    m.fromAddress = "admin\t@example.com";
    const auto built = BuildMessage(m);
    EXPECT_FALSE(built.ok);
    EXPECT_TRUE(built.error.contains("sender")) << built.error.toStdString();

    // TabAllowed exempts only the tab: a line feed still counts as a control character.
    EXPECT_TRUE(platform::HoldsControlCharacter("a\tb", platform::ControlCharacters::NoneAllowed));
    EXPECT_FALSE(platform::HoldsControlCharacter("a\tb", platform::ControlCharacters::TabAllowed));
    EXPECT_TRUE(platform::HoldsControlCharacter("a\nb", platform::ControlCharacters::TabAllowed));
}

TEST(MailMessage, AnUnreadableAttachmentIsRefused)
{
    // A fresh temporary folder makes sure the named file does not exist.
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
    // Quotes, spaces and a non-ASCII letter in the file name make its name parameter need quoting
    // and encoding.
    const QString odd = dir.filePath(QStringLiteral("Spielplan \"Woche\" 3 ü.txt"));
    {
        QFile f(odd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    SmtpMessage m = Plain();
    m.fromName = QStringLiteral("Zoë Ärger");
    m.to = QStringLiteral("\"Smith, Jr.\" <smith@example.com>, \"O'Neil (Pats)\" <o@example.com>");
    // Outside Latin-1: the text goes in UTF-8 rather than losing characters.
    m.subject = QStringLiteral("Pool – €5 bis Sonntag; ") + QString(60, QLatin1Char('x'));
    // The body mixes CRLF and LF, holds a literal "=3D" that must survive quoted-printable
    // encoding, and ends in a 200-character run that needs a soft line break.
    m.body = QStringLiteral("Preis: 5 €\r\n=3D is not a code\n") + QString(200, QLatin1Char('y'));
    m.attachments << odd;
    const auto built = BuildMessage(m);
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    // 998 bytes is the longest line the Internet message format allows.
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
              "\"Smith, Jr.\" <smith@example.com>, \"O'Neil (Pats)\" <o@example.com>");
    // The reader gives LF where the body had CRLF; the lone LF stays as it was.
    EXPECT_EQ(mail["body"].toString(), QStringLiteral("Preis: 5 €\n=3D is not a code\n") + QString(200, 'y'));
    EXPECT_EQ(mail["attachments"].toArray()[0].toObject()["filename"].toString(), QFileInfo(odd).fileName());
    // The envelope holds only the bare addresses in angle brackets; the quoted display names with
    // their comma, apostrophe and parentheses stay in the header.
    EXPECT_EQ(built.envelopeTo, (QList<QByteArray>{"<smith@example.com>", "<o@example.com>"}));
}

} // namespace

} // namespace mail_message_test_unit
