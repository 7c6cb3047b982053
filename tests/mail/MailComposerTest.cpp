/*
 * Tests the mail composer window end to end against local SMTP servers. Each test points an
 * account at a server through the fixture's UseServer, fills the window's fields found by object
 * name, and calls Send. Send runs until the attempt ends, and it processes events while it waits,
 * so timers set before it can fire during a send. Afterwards the tests check the status line, the
 * message boxes (Boxes), the ordered statuses list, the enabled state of Send and Cancel, and what
 * the server stored. Two parameterised suites cover failure modes and the two TLS variants.
 */
#include "MailFixture.h"
#include "MailServers.h"

#include "mail/MailSending.h"
#include "support/WaitFor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace mail_composer_test_unit {

namespace {

// Repeats every byte value 0..255 for 40 rounds, giving 40 * 256 = 10240 bytes with NUL, CR, LF
// and high bytes, so the base64 round trip of an attachment must keep each byte.
QByteArray AllByteValues()
{
    QByteArray b;
    for (int round = 0; round < 40; ++round)
        for (int i = 0; i < 256; ++i)
            b += char(i);
    return b;
}

// Creates the parent folders first so nested paths such as one/picks.dat can be written; a failed
// ASSERT_TRUE returns only from this helper, not from the calling test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Flattens a JSON array of header values into strings; a missing or non-array value gives an empty
// list, and non-string elements become empty strings.
QStringList Strings(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& e : v.toArray())
        l << e.toString();
    return l;
}

// Two attachments share a file name from different folders, and the texts hold lone dot lines and
// non-ASCII characters, so duplicates, dot-stuffing and encoding are checked in one send.
TEST_F(MailTest, DeliversEveryRecipientAndBothAttachmentsWithoutShowingBcc)
{
    IndependentSmtpServer server;
    ASSERT_TRUE(server.ready);
    UseServer(server);
    const QByteArray first = AllByteValues();
    // "\r\n.\r\n" is the SMTP end-of-data marker, so this file arrives intact only if the sender
    // stuffs the dot.
    const QByteArray second = "second file\r\n.\r\nwith a lone dot line\n";
    WriteFile(folder.path("one/picks.dat"), first);
    WriteFile(folder.path("two/picks.dat"), second);

    auto w = Composer();
    Find(w.get(), "textTo")->setText(QStringLiteral("Ann Lee <ann@example.com>, bob@example.com"));
    Find(w.get(), "textCc")->setText(QStringLiteral("Cal Jr. <cal@example.com>"));
    Find(w.get(), "textBcc")->setText(QStringLiteral("hidden@example.com, Secret Sam <sam@example.com>"));
    const QString subject = QStringLiteral("Woche 3: Überblick für Müller");
    Find(w.get(), "textSubject")->setText(subject);
    const QString body = QStringLiteral("Grüße an alle,\n.\nstart with a dot\nend with spaces   ");
    Find<QPlainTextEdit>(w.get(), "textBody")->setPlainText(body);
    w->AddAttachment(folder.path("one/picks.dat"));
    w->AddAttachment(folder.path("two/picks.dat"));
    // Each attachment name is followed by "; ", so the same name shows up twice rather than being
    // merged.
    EXPECT_EQ(Find(w.get(), "textAttachments")->text(), "picks.dat; picks.dat; ");

    w->Send();

    EXPECT_EQ(StatusText(w.get()), kDeliveredText);
    EXPECT_EQ(Boxes(), QStringList{kDeliveredText});
    // No "Authorized" entry appears because this account has no logon.
    EXPECT_EQ(statuses, (QStringList{"Connecting 127.0.0.1 ...", "Connected", "Disconnecting...", kDeliveredText}));
    EXPECT_TRUE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(w.get(), "btnCancel")->isEnabled());

    const auto stored = server.messages();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].from, "admin@example.com");
    // The envelope lists To, Cc and then Bcc addresses in the order typed, while the stored data
    // must hold no Bcc address or Bcc header.
    EXPECT_EQ(stored[0].recipients, (QStringList{"ann@example.com", "bob@example.com", "cal@example.com",
                                                 "hidden@example.com", "sam@example.com"}));
    EXPECT_FALSE(stored[0].data.contains("hidden@example.com"));
    EXPECT_FALSE(stored[0].data.contains("sam@example.com"));
    EXPECT_FALSE(stored[0].data.toLower().contains("\nbcc:"));

    const QJsonObject mail = ReadMailSummary(server.messagePath(1));
    const QJsonObject headers = mail["headers"].toObject();
    EXPECT_EQ(Strings(headers["subject"]), QStringList{subject});
    EXPECT_EQ(Strings(headers["from"]), QStringList{"Pool Admin <admin@example.com>"});
    EXPECT_EQ(Strings(headers["to"]), QStringList{"Ann Lee <ann@example.com>, bob@example.com"});
    // The display name holds a period, so it comes back quoted in the Cc header.
    EXPECT_EQ(Strings(headers["cc"]), QStringList{"\"Cal Jr.\" <cal@example.com>"});
    EXPECT_FALSE(headers.contains("bcc"));
    // The test expects the body charset to be ISO-8859-1 here, since every body character fits in
    // Latin-1, and the body to decode back exactly, trailing spaces included.
    EXPECT_EQ(mail["bodyCharset"].toString(), "iso-8859-1");
    EXPECT_EQ(mail["body"].toString(), body);
    const QJsonArray files = mail["attachments"].toArray();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].toObject()["filename"].toString(), "picks.dat");
    EXPECT_EQ(files[1].toObject()["filename"].toString(), "picks.dat");
    EXPECT_EQ(QByteArray::fromBase64(files[0].toObject()["data"].toString().toLatin1()), first);
    EXPECT_EQ(QByteArray::fromBase64(files[1].toObject()["data"].toString().toLatin1()), second);
}

// Uses the second account with only its host and port changed, sends to a Cc alone, and checks
// that clearing attachments leaves nothing attached.
TEST_F(MailTest, DefaultAccountCcOnlyAndClearedAttachments)
{
    IndependentSmtpServer server;
    ASSERT_TRUE(server.ready);
    // Account 2 keeps its defaults but for the server.
    state.EmailAccounts[1].SMTPHost = QStringLiteral("127.0.0.1");
    // The port field is a qint16, so the server's int port is cast to fit it.
    state.EmailAccounts[1].SMTPPORT = qint16(server.port);
    state.ActiveEmailAccount = 1;
    WriteFile(folder.path("a.txt"), "a");

    auto w = Composer();
    // The From box is filled from the active account as "name <address>".
    EXPECT_EQ(Find(w.get(), "textFrom")->text(), "Your Full Name <TBA>");
    Find(w.get(), "textCc")->setText(QStringLiteral("only@example.com"));
    w->AddAttachment(folder.path("a.txt"));
    // An empty path is still appended, so the list grows to two.
    w->AddAttachment(QString());   // the dialog was cancelled
    EXPECT_EQ(w->AttachmentPaths.size(), 2);
    Find<QPushButton>(w.get(), "btnClear")->click();
    // After Clear the list holds one empty string, not zero entries, and the send must still
    // attach nothing.
    EXPECT_EQ(w->AttachmentPaths, QStringList{QString()});
    EXPECT_TRUE(Find(w.get(), "textAttachments")->text().isEmpty());
    w->Send();
    EXPECT_EQ(StatusText(w.get()), kDeliveredText);

    const auto stored = server.messages();
    ASSERT_EQ(stored.size(), 1);
    // The envelope sender is the bare address taken from the From box.
    EXPECT_EQ(stored[0].from, "TBA");
    EXPECT_EQ(stored[0].recipients, QStringList{"only@example.com"});
    const QJsonObject mail = ReadMailSummary(server.messagePath(1));
    EXPECT_EQ(Strings(mail["headers"].toObject()["from"]), QStringList{"Your Full Name <TBA>"});
    // With only a Cc given, the message carries no To header.
    EXPECT_FALSE(mail["headers"].toObject().contains("to"));
    EXPECT_TRUE(mail["attachments"].toArray().isEmpty());
}

// Picking an account in the combo box writes the shared state's ActiveEmailAccount and overwrites
// whatever was typed in From.
TEST_F(MailTest, AccountChoiceIsSharedAndReplacesTheSender)
{
    state.EmailAccounts[2].UserName = QStringLiteral("Third");
    state.EmailAccounts[2].EMail = QStringLiteral("third@example.com");
    auto w = Composer();
    Find(w.get(), "textFrom")->setText(QStringLiteral("typed <typed@example.com>"));
    Find<QComboBox>(w.get(), "cboEmailAccounts")->setCurrentIndex(2);
    EXPECT_EQ(state.ActiveEmailAccount, 2);
    EXPECT_EQ(Find(w.get(), "textFrom")->text(), "Third <third@example.com>");
    EXPECT_EQ(Find<QLabel>(w.get(), "lblInfo")->text(),
              "Make sure you have configured an email account before attempting to send an email.");
}

// Both checks run before any connection: statuses stays empty and Send stays enabled.
TEST_F(MailTest, MissingSenderOrVisibleRecipientIsRefusedBeforeSending)
{
    auto w = Composer();
    // A From box holding only spaces counts as missing.
    Find(w.get(), "textFrom")->setText(QStringLiteral("   "));
    Find(w.get(), "textTo")->setText(QStringLiteral("a@example.com"));
    w->Send();
    EXPECT_EQ(Boxes(), QStringList{MissingFromText()});
    EXPECT_TRUE(MissingFromText().startsWith("Please input From, the format can be "));

    // Restores From from the account so that only the missing visible recipient is left to refuse.
    w->FillFromBox();
    Find(w.get(), "textTo")->setText(QStringLiteral("  "));
    // A Bcc address alone does not count as a visible recipient.
    Find(w.get(), "textBcc")->setText(QStringLiteral("hidden@example.com"));
    w->Send();
    EXPECT_EQ(Boxes(), QStringList{MissingToText()});
    EXPECT_TRUE(MissingToText().endsWith(">, please use comma(,) to separate multiple addresses"));
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_TRUE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
}

// Every way a send fails ends with the failure in the status and the box, the
// window ready again and nothing stored.
struct FailureCase {
    const char* name;
    SmtpServerOptions server;
    // Selects how the account is set up in the test body; WrongLogon pairs this password with a
    // server option that requires a different one.
    enum Account { Plain, RightLogon, WrongLogon, NoServer, ClosedPort, UnreadableAttachment } account;
    const char* expected;   // the status holds this
};

class SendFailure : public MailTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SendFailure, IsShownAndNothingIsDelivered)
{
    const FailureCase& c = GetParam();
    // aiosmtpd for what a well-kept server does; our own server for the
    // hostile modes.
    std::unique_ptr<LocalSmtpServer> own;
    std::unique_ptr<IndependentSmtpServer> independent;
    // Only "normal" mode uses the independent server; every other mode needs the local server's
    // scripted behaviour.
    if (c.server.mode == QLatin1String("normal"))
        independent = std::make_unique<IndependentSmtpServer>(IndependentSmtpOptions{c.server.auth, c.server.tls});
    else
        own = std::make_unique<LocalSmtpServer>(c.server);
    // Both server types are used through their common LocalPythonServer base, so the rest of the
    // test does not care which one runs.
    const LocalPythonServer& server = own ? static_cast<const LocalPythonServer&>(*own) : *independent;
    ASSERT_TRUE(server.ready);
    const QString password = QStringLiteral("s3cret-Pass");
    switch (c.account) {
    case FailureCase::Plain: UseServer(server); break;
    case FailureCase::RightLogon: UseServer(server, "pool", password); break;
    case FailureCase::WrongLogon: UseServer(server, "pool", password); break;
    // The account keeps a logon but has no host, which must be refused with its own message.
    case FailureCase::NoServer: UseServer(server, "pool", password).SMTPHost.clear(); break;
    // The account is pointed at a port with no listener, and the expected text "onnect" matches
    // both "Connect" and "connect" in the error.
    case FailureCase::ClosedPort: UseServer(server).SMTPPORT = qint16(ClosedPort()); break;
    case FailureCase::UnreadableAttachment: UseServer(server); break;
    }
    auto w = Composer();
    // A silent server is the case of the client's timeout; every other one
    // gets the room of a loaded machine.
    if (c.server.mode == QLatin1String("silent"))
        w->Sender().Smtp().SetTimeouts(3, 2);
    else
        w->Sender().Smtp().SetTimeouts(kServerRoomSeconds, kServerRoomSeconds);
    Find(w.get(), "textTo")->setText(QStringLiteral("member@example.com"));
    Find(w.get(), "textSubject")->setText(QStringLiteral("Week 1"));
    if (c.account == FailureCase::UnreadableAttachment)
        w->AddAttachment(folder.path("no such file.txt"));

    w->Send();

    const QString status = StatusText(w.get());
    // For ClosedDuringTheData the expected text is empty, which contains() always matches, so only
    // the checks that follow apply to it.
    EXPECT_TRUE(status.contains(QLatin1String(c.expected))) << status.toStdString();
    EXPECT_NE(status, kDeliveredText);
    // Neither the final status nor any earlier status line may show the account password.
    EXPECT_FALSE(status.contains(password));
    for (const QString& s : statuses)
        EXPECT_FALSE(s.contains(password)) << s.toStdString();
    // The message box shows exactly the status text, once.
    EXPECT_EQ(Boxes(), QStringList{status});
    EXPECT_TRUE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(w.get(), "btnCancel")->isEnabled());
    // The typed recipient stays in place so the user can send again.
    EXPECT_EQ(Find(w.get(), "textTo")->text(), "member@example.com");
    EXPECT_TRUE(own ? own->messages().isEmpty() : independent->messages().isEmpty());
}

// Needing sets only the required logon ("user:password"); Mode leaves the logon empty, turns TLS
// off and sets the server's behaviour.
SmtpServerOptions Needing(const char* logon) { return {QLatin1String(logon)}; }
SmtpServerOptions Mode(const char* mode) { return {{}, SmtpServerOptions::None, QLatin1String(mode)}; }

// Each case is named by its name field, so failures read as names such as
// SendFailure/IsShownAndNothingIsDelivered/WrongPassword.
INSTANTIATE_TEST_SUITE_P(
    Mail, SendFailure,
    ::testing::Values(
        FailureCase{"WrongPassword", Needing("pool:other"), FailureCase::WrongLogon, "535"},
        FailureCase{"NoLogonToAServerThatNeedsOne", Needing("pool:s3cret-Pass"), FailureCase::Plain, "530 5.7.0"},
        FailureCase{"RefusedPort", {}, FailureCase::ClosedPort, "onnect"},
        FailureCase{"RefusedMessage", Mode("refuse-data"), FailureCase::Plain, "554 5.6.0 Message refused"},
        FailureCase{"ClosedDuringTheData", Mode("close-in-data"), FailureCase::Plain, ""},
        FailureCase{"SilentServer", Mode("silent"), FailureCase::Plain, "did not answer in time"},
        FailureCase{"EmptyHost", {}, FailureCase::NoServer, "No SMTP server is set for this account."},
        FailureCase{"UnreadableAttachment", {}, FailureCase::UnreadableAttachment, "no such file.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailTest, LogonOnlyWhenTheAccountAsksForIt)
{
    // The server requires this logon, and the account supplies it, so "Authorized" must appear
    // between Connected and Disconnecting.
    IndependentSmtpServer server({QStringLiteral("pool:s3cret")});
    ASSERT_TRUE(server.ready);
    UseServer(server, "pool", "s3cret");
    auto w = Composer();
    Find(w.get(), "textTo")->setText(QStringLiteral("member@example.com"));
    w->Send();
    EXPECT_EQ(statuses, (QStringList{"Connecting 127.0.0.1 ...", "Connected", "Authorized", "Disconnecting...",
                                     kDeliveredText}));
    EXPECT_EQ(server.messages().size(), 1);
}

// SSL on 587 is a STARTTLS, on 465 TLS from the first byte; each against a
// server that speaks only that.
struct TlsCase {
    // Used as the test name suffix.
    const char* name;
    // How the server speaks TLS.
    SmtpServerOptions::Tls tls;
    // Standard port put on the account; the client picks STARTTLS or implicit TLS from it.
    int accountPort;
};
class SendOverTls : public MailTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(SendOverTls, DeliversWithTheCertificateVerified)
{
    // Both sends need the generated test certificate; without it the case stops here.
    ASSERT_TRUE(TestCertificate::Get().ok);
    IndependentSmtpServer server({QStringLiteral("pool:s3cret"), GetParam().tls});
    ASSERT_TRUE(server.ready);
    // Sends connections made to the standard port on to the server's real port, so the account can
    // keep 587 or 465.
    platform::RedirectMailPortForTests(GetParam().accountPort, server.port);
    EmailAccountRecord& a = UseServer(server, "pool", "s3cret");
    a.SMTPPORT = qint16(GetParam().accountPort);
    // Turns on TLS for this account, with the kind chosen by the port.
    a.SSLSMTP = 1;
    auto w = Composer();
    Find(w.get(), "textTo")->setText(QStringLiteral("member@example.com"));
    w->Send();
    EXPECT_EQ(StatusText(w.get()), kDeliveredText);
    EXPECT_TRUE(statuses.contains("Authorized"));
    EXPECT_EQ(server.messages().size(), 1);

    // A certificate the trusted authorities did not sign is refused.
    platform::SetMailCertificateAuthorityForTests(QString());
    // The same window sends again; the status must not be delivered and the stored count stays at
    // one.
    w->Send();
    EXPECT_NE(StatusText(w.get()), kDeliveredText);
    EXPECT_EQ(server.messages().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Mail, SendOverTls,
                         ::testing::Values(TlsCase{"StartTlsOn587", SmtpServerOptions::StartTls, 587},
                                           TlsCase{"ImplicitTlsOn465", SmtpServerOptions::Implicit, 465}),
                         [](const auto& info) { return std::string(info.param.name); });

// A silent server with long timeouts means only the Cancel click can end this send.
TEST_F(MailTest, CancelDuringAStalledSendWinsOverTheError)
{
    LocalSmtpServer server(Mode("silent"));
    ASSERT_TRUE(server.ready);
    UseServer(server);
    auto w = Composer();
    // Thirty-second limits keep a timeout error from racing the cancel that fires 300 ms in.
    w->Sender().Smtp().SetTimeouts(30, 30);
    Find(w.get(), "textTo")->setText(QStringLiteral("member@example.com"));
    auto* cancel = Find<QPushButton>(w.get(), "btnCancel");
    EXPECT_FALSE(cancel->isEnabled());
    bool cancelWasEnabled = false;
    // The timer fires inside Send's event loop; it records whether Cancel was enabled and checks
    // that Send was disabled while the send was busy.
    QTimer::singleShot(300, [&] {
        cancelWasEnabled = cancel->isEnabled();
        EXPECT_FALSE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
        cancel->click();
    });
    w->Send();
    // Cancel is disabled again once Send returns, so its state during the send is checked through
    // the captured flag.
    EXPECT_TRUE(cancelWasEnabled);
    EXPECT_EQ(StatusText(w.get()), kCancelledText);
    EXPECT_EQ(Boxes(), QStringList{kCancelledText});
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
}

TEST_F(MailTest, ClosingTheWindowDuringASendEndsTheWait)
{
    LocalSmtpServer server(Mode("silent"));
    ASSERT_TRUE(server.ready);
    UseServer(server);
    // Opened directly rather than through the fixture, and held by QPointer so its deletion can be
    // observed.
    QPointer<frmMime> w = OpenMailComposer(state, nullptr);
    // A send that waited on would wait beyond the room the test gives it.
    w->Sender().Smtp().SetTimeouts(kBeyondRoomSeconds, kBeyondRoomSeconds);
    w->textTo->setText(QStringLiteral("member@example.com"));
    // The window is the timer's context, so the close is dropped if the window is already gone.
    QTimer::singleShot(300, w.data(), [w] { w->close(); });
    QElapsedTimer clock;
    clock.start();
    w->Send();
    // Send must return well before the long timeouts because closing the window ends the wait.
    EXPECT_LT(clock.elapsed(), kServerRoomMs);
    // Runs pending deferred deletes; the window is then gone, and no box was shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(Boxes().isEmpty());
}

// Lists read with GMime's address parser: a comma inside quotes stays in the
// name; an entry that is no address, or a control character, is refused
// with its text and nothing is sent.
TEST_F(MailTest, RecipientListsAreParsedAndBadEntriesRefusedBeforeSending)
{
    IndependentSmtpServer server;
    ASSERT_TRUE(server.ready);
    UseServer(server);
    auto w = Composer();
    // Commas inside quoted names must not split the list, so exactly two recipients reach the
    // envelope.
    Find(w.get(), "textTo")->setText(QStringLiteral("\"Smith, Ann\" <ann@example.com>, \"Lee, Bo\" <bo@example.com>"));
    w->Send();
    EXPECT_EQ(StatusText(w.get()), kDeliveredText);
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0].recipients, (QStringList{"ann@example.com", "bo@example.com"}));
    const QJsonObject mail = ReadMailSummary(server.messagePath(1));
    EXPECT_EQ(Strings(mail["headers"].toObject()["to"]),
              QStringList{"\"Smith, Ann\" <ann@example.com>, \"Lee, Bo\" <bo@example.com>"});

    struct Bad {
        const char* box;
        QString text;
        const char* named;
    };
    // Each case puts one bad value into a fresh composer whose To is valid, so only that box
    // causes the refusal.
    const Bad cases[] = {
        {"textTo", QStringLiteral("ann@example.com, not an address"), "not an address"},
        {"textCc", QString::fromLatin1("a\0evil@x.org", 12), "control character"},
        {"textBcc", QStringLiteral("b\x1b@example.com"), "control character"},
        {"textSubject", QStringLiteral("Week 3\x0b"), "control character"},
    };
    for (const Bad& c : cases) {
        auto b = Composer();
        Find(b.get(), "textTo")->setText(QStringLiteral("ann@example.com"));
        Find(b.get(), c.box)->setText(c.text);
        b->Send();
        const QString status = StatusText(b.get());
        EXPECT_TRUE(status.contains(QLatin1String(c.named))) << c.box << ": " << status.toStdString();
        // The stored count stays at one from the first send, so none of the bad cases reached the
        // server.
        EXPECT_EQ(server.messages().size(), 1) << c.box;
        EXPECT_TRUE(Find<QPushButton>(b.get(), "btnSend")->isEnabled());
    }
}

// A reply to a subject that was folded with a TAB is sent as typed (the
// composer used to refuse it as holding a control character).
TEST_F(MailTest, AReplyToASubjectFoldedWithATabIsSent)
{
    IndependentSmtpServer server;
    ASSERT_TRUE(server.ready);
    UseServer(server);
    auto w = Composer();
    Find(w.get(), "textTo")->setText(QStringLiteral("ann@example.com"));
    // A TAB is accepted in the subject, while other control characters are refused in the test
    // above.
    Find(w.get(), "textSubject")->setText(QStringLiteral("Re: Week 3 picks,\tfinal"));
    w->Send();
    EXPECT_EQ(StatusText(w.get()), kDeliveredText);
    ASSERT_EQ(server.messages().size(), 1);
    const QJsonObject mail = ReadMailSummary(server.messagePath(1));
    // The subject comes back with its TAB unchanged.
    EXPECT_EQ(Strings(mail["headers"].toObject()["subject"]), QStringList{"Re: Week 3 picks,\tfinal"});
}

// A server that trickles its answers a byte at a time cannot hold a send:
// the whole send has a time limit as well as each answer.
TEST_F(MailTest, ATricklingServerCannotHoldTheSend)
{
    // The server keeps sending its answer slowly and never finishes, so each short wait is
    // satisfied while the send as a whole would never end.
    HostileServer server("smtp-trickle");
    ASSERT_TRUE(server.ready);
    UseServer(server);
    auto w = Composer();
    // Short limits make the overall time limit the only way this send can end.
    w->Sender().Smtp().SetTimeouts(1, 1, 1 << 20);
    Find(w.get(), "textTo")->setText(QStringLiteral("member@example.com"));
    QElapsedTimer clock;
    clock.start();
    w->Send();
    EXPECT_LT(clock.elapsed(), kServerRoomMs);   // the trickle goes on for ever
    const QString status = StatusText(w.get());
    // The overall limit reports the same text as a silent server.
    EXPECT_TRUE(status.contains("did not answer in time")) << status.toStdString();
    EXPECT_TRUE(Find<QPushButton>(w.get(), "btnSend")->isEnabled());
}

} // namespace

} // namespace mail_composer_test_unit
