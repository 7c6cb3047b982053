// The message reader on a corpus of small messages, and the message store.
#include "mail/MailMessage.h"
#include "mail/MessageStore.h"
#include "support/FileBytes.h"
#include "support/MailMutations.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

namespace mail_reader_test_unit {

namespace {
QByteArray Fixture(const char* name)
{
    // QB_FIXTURES_DIR is a string literal pasted in front of the "/mail/" folder.
    QFile f(QStringLiteral(QB_FIXTURES_DIR "/mail/") + QString::fromLatin1(name));
    // A missing fixture fails the test without stopping it, and the empty read gives an empty
    // message.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
} // namespace

TEST(MailReader, NestedMultipartGivesThePlainTextAndTheAttachment)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("multipart.eml")));
    EXPECT_EQ(m.Subject(), QString::fromUtf8("Week 3 picks \u2013 final"));
    EXPECT_EQ(m.Sender(), "Member One <one@example.com>");
    EXPECT_EQ(m.SenderAddress(), "one@example.com");
    EXPECT_EQ(m.RecipientAddresses(), (QStringList{"pool@example.com", "two@example.com"}));
    EXPECT_EQ(m.DateText(), "Sun, 10 Sep 2017 09:15:00 -0400");
    EXPECT_EQ(m.Charset(), "utf-8");
    EXPECT_TRUE(m.BodyText().contains(QString::fromUtf8("Name=Caf\u00e9 Crew"))) << m.BodyText().toStdString();
    EXPECT_TRUE(m.BodyText().contains("Game01= Dallas -3.5"));
    ASSERT_EQ(m.Attachments().size(), 1);
    // The name is kept as the message gives it, path included; only CleanAttachmentName reduces it
    // to a bare file name.
    EXPECT_EQ(m.Attachments()[0].name, "../../evil/picks.txt");
    EXPECT_EQ(m.Attachments()[0].Bytes(), QByteArray("Week=3\r\n"));
    EXPECT_EQ(CleanAttachmentName(m.Attachments()[0].name), "picks.txt");

    // An attachment is decoded when asked for: it still reads its bytes once
    // the message was marked, loaded again or is gone.
    QList<MailAttachment> kept = m.Attachments();
    // Editing headers rewrites the message data, yet the attachment list read from it still
    // decodes the same bytes.
    ASSERT_TRUE(m.SetHeader("X-Mail-Status", "Read"));
    ASSERT_TRUE(m.SetHeader("Subject", "changed"));
    EXPECT_EQ(m.Attachments()[0].Bytes(), QByteArray("Week=3\r\n"));
    // Loading another message and then emptying m leave the copies in kept untouched: each
    // attachment reads its bytes without the message it came from.
    m.LoadFromData(Fixture("cid.eml"));
    m = MailMessage{};
    EXPECT_EQ(kept[0].Bytes(), QByteArray("Week=3\r\n"));
}

TEST(MailReader, FoldedSubjectPicturesWithAndWithoutContentIds)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("cid.eml")));
    EXPECT_EQ(m.Subject(), "Picks with a folded line");
    // The HTML body as text: the picture keeps its source.
    EXPECT_EQ(m.BodyText(), "Logo cid:logo1@x");
    ASSERT_EQ(m.Attachments().size(), 2);
    EXPECT_EQ(m.Attachments()[0].contentId, "logo1@x");
    EXPECT_EQ(m.Attachments()[0].name, "logo.png");
    // The first four bytes are the PNG file signature, which shows that the base64 part was
    // decoded.
    EXPECT_EQ(m.Attachments()[0].Bytes().left(4), QByteArray("\x89PNG"));
    EXPECT_EQ(m.Attachments()[1].name, "plain.GIF");
    // A part without a Content-ID gives an empty content id, not an error.
    EXPECT_TRUE(m.Attachments()[1].contentId.isEmpty());
}

TEST(MailReader, Latin1TextGetsTheWindowsCharactersExcept128_142_158)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("latin1.eml")));
    EXPECT_EQ(m.Charset(), "iso-8859-1");
    EXPECT_EQ(m.Subject(), QString::fromUtf8("Pick\u00e9s"));
    // ReplaceWindowsCodes maps the C1 codes to the Windows-1252 characters, for example 0x82 to
    // U+201A and 0x9F to U+0178. The three codes 0x80, 0x8E and 0x9E are expected to stay
    // unchanged. trimmed drops the line end of the body.
    const QString replaced = ReplaceWindowsCodes(m.BodyText()).trimmed();
    EXPECT_EQ(replaced, QString::fromUtf8("A\u0080B\u201aC\u008eD\u201cE\u201dF\u009eG\u0178H\u00e9"));
}

TEST(MailReader, NoSubjectNoDateAndMalformedMessagesStillRead)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("nodate.eml")));
    EXPECT_TRUE(m.Subject().isEmpty());
    EXPECT_TRUE(m.DateText().isEmpty());
    EXPECT_EQ(m.BodyText().trimmed(), "No subject and no date here.");
    EXPECT_TRUE(m.Attachments().isEmpty());

    MailMessage bad;
    // The load result is not checked: a malformed message must still yield what can be read, here
    // its subject.
    bad.LoadFromData(Fixture("malformed.eml"));
    EXPECT_EQ(bad.Subject(), "half");
    for (const MailAttachment& a : bad.Attachments())
        EXPECT_FALSE(CleanAttachmentName(a.name).isEmpty());
}

TEST(MailReader, ReadMarkIsSavedBackAndSurvivesAReload)
{
    QTemporaryDir dir;
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("multipart.eml")));
    EXPECT_TRUE(m.Header("X-Mail-Status").isEmpty());
    ASSERT_TRUE(m.SetHeader("X-Mail-Status", "Read"));
    // A value with a line break is refused, so a header edit cannot add another header.
    EXPECT_FALSE(m.SetHeader("X-Mail-Status", "Read\r\nBcc: x@example.com"));
    const QString path = dir.filePath("m.eml");
    ASSERT_TRUE(m.SaveToFile(path));
    MailMessage again;
    ASSERT_TRUE(again.LoadFromFile(path));
    // Header names are matched without regard to case.
    EXPECT_EQ(again.Header("x-mail-status"), "Read");
    EXPECT_EQ(again.BodyText(), m.BodyText());
    EXPECT_EQ(again.Attachments().size(), 1);
}

// name labels the test instance, given is the raw attachment name and saved is the name
// CleanAttachmentName must return.
struct NameCase {
    const char* name;
    const char* given;
    const char* saved;
};
class AttachmentNames : public ::testing::TestWithParam<NameCase> {};
TEST_P(AttachmentNames, AreBareCleanNames)
{
    EXPECT_EQ(CleanAttachmentName(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().saved));
}
// Paths of either kind give their last part. Names that leave nothing, such as "..", an empty name
// or a trailing slash, fall back to "attachment". Control characters are dropped: "a", 0x01, LF,
// "b.txt" gives "ab.txt".
INSTANTIATE_TEST_SUITE_P(
    Mail, AttachmentNames,
    ::testing::Values(NameCase{"Plain", "picks.txt", "picks.txt"}, NameCase{"UnixPath", "/etc/passwd", "passwd"},
                      NameCase{"WindowsPath", "C:\\x\\..\\boot.ini", "boot.ini"}, NameCase{"DotDot", "..", "attachment"},
                      NameCase{"Empty", "", "attachment"}, NameCase{"TrailingSlash", "dir/", "attachment"},
                      NameCase{"Controls", "a\x01\nb.txt", "ab.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random mutations of the corpus never crash the reader (run under the
// sanitizers by scripts/sanitize-mail when asked).
TEST(MailReader, MutatedCorpusNeverCrashes)
{
    // A fixed seed repeats the same mutations on every run: five files, 200 rounds each, 1000
    // messages.
    QRandomGenerator random(20170910);
    for (const char* name : {"multipart.eml", "cid.eml", "latin1.eml", "nodate.eml", "malformed.eml"}) {
        const QByteArray original = Fixture(name);
        for (int round = 0; round < 200; ++round) {
            const QByteArray data = MutateMail(original, random);
            MailMessage m;
            // The load result is ignored; only crashes and the cleaned names matter.
            m.LoadFromData(data);
            for (const MailAttachment& a : m.Attachments()) {
                EXPECT_FALSE(CleanAttachmentName(a.name).contains('/'));
                (void)a.Bytes();
            }
            (void)ReplaceWindowsCodes(m.BodyText());
        }
    }
}

TEST(MessageStore, KeepsIdsAsKeysInOrderAcrossReopening)
{
    QTemporaryDir dir;
    MessageStore s;
    // SetRootPath, OpenMailBox, CreateMailBox and Delete return 0 on success; opening a box that
    // does not exist yet returns non-zero.
    ASSERT_EQ(s.SetRootPath(dir.path()), 0);
    EXPECT_NE(s.OpenMailBox("Inbox"), 0);
    ASSERT_EQ(s.CreateMailBox("Inbox"), 0);
    // The id holds "../", a non-ASCII letter and a line feed, yet its file must lie directly in
    // MailFolders/Inbox.
    const QString hostile = QStringLiteral("../../x/\u00e9\nid");
    ASSERT_TRUE(s.Add("b-2", "two"));
    ASSERT_TRUE(s.Add(hostile, "evil"));
    ASSERT_TRUE(s.Add("a-1", "one"));
    EXPECT_TRUE(QFileInfo(s.MessageFile(hostile)).absolutePath() == QDir(dir.filePath("MailFolders/Inbox")).absolutePath());

    MessageStore again;
    again.SetRootPath(dir.path());
    ASSERT_EQ(again.OpenMailBox("Inbox"), 0);
    ASSERT_EQ(again.MessageCount(), 3);
    // The ids come back in the order they were added, not sorted.
    EXPECT_EQ(again.MessageId(0), "b-2");
    EXPECT_EQ(again.MessageId(1), hostile);
    EXPECT_EQ(again.MessageId(2), "a-1");
    // An index past the end gives an empty id.
    EXPECT_TRUE(again.MessageId(3).isEmpty());
    EXPECT_EQ(FileBytes(again.MessageFile(hostile)), QByteArray("evil"));
    EXPECT_EQ(again.Delete(hostile), 0);
    // Deleting the same id again fails.
    EXPECT_NE(again.Delete(hostile), 0);
    // The path comes from the first store: both stores map an id to the same file.
    EXPECT_FALSE(QFile::exists(s.MessageFile(hostile)));
    EXPECT_EQ(again.MessageCount(), 2);
    EXPECT_EQ(again.DeleteAll(), 0);
    MessageStore third;
    third.SetRootPath(dir.path());
    third.OpenMailBox("Inbox");
    // DeleteAll empties the box for good: a store that opens it afterwards finds no messages.
    EXPECT_EQ(third.MessageCount(), 0);
}

TEST(MessageStore, AMessageThatCannotBeWrittenIsNotStored)
{
    QTemporaryDir dir;
    MessageStore s;
    s.SetRootPath(dir.path());
    ASSERT_EQ(s.CreateMailBox("Inbox"), 0);
    // A folder where the file must go: the message file, then the index.
    QDir().mkpath(s.MessageFile("a-1"));
    platform::FileResult r = s.Add("a-1", "one");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(s.Contains("a-1"));
    // With the index blocked, the message file already written for b-2 must not remain, so the
    // folder never holds a file its index lacks.
    QDir().mkpath(dir.filePath("MailFolders/Inbox/index.txt"));
    r = s.Add("b-2", "two");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(s.Contains("b-2"));
    EXPECT_FALSE(QFile::exists(s.MessageFile("b-2")));
    EXPECT_EQ(s.MessageCount(), 0);
}

// What the reader makes of one message: the decoded headers, the text and
// its character set, and the attachments as "name|content id|bytes".
struct ReadCase {
    const char* name;
    const char* message;
    const char* subject;
    const char* sender;
    const char* recipients;   // joined with ","
    const char* body;
    const char* charset;
    std::vector<const char*> attachments;
};
class MimeReading : public ::testing::TestWithParam<ReadCase> {};
// The bytes are read as Latin-1 so that each byte becomes one character and can be compared with
// the expected text.
TEST_P(MimeReading, GivesTheDecodedParts)
{
    const ReadCase& c = GetParam();
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(QByteArray(c.message)));
    EXPECT_EQ(m.Subject(), QString::fromUtf8(c.subject));
    EXPECT_EQ(m.Sender(), QString::fromUtf8(c.sender));
    EXPECT_EQ(m.RecipientAddresses().join(','), QString::fromUtf8(c.recipients));
    EXPECT_EQ(m.BodyText(), QString::fromUtf8(c.body)) << m.BodyText().toStdString();
    EXPECT_EQ(m.Charset(), QString::fromUtf8(c.charset));
    QStringList attachments;
    for (const MailAttachment& a : m.Attachments())
        attachments << a.name + '|' + a.contentId + '|' + QString::fromLatin1(a.Bytes());
    QStringList expected;
    for (const char* a : c.attachments)
        expected << QString::fromUtf8(a);
    EXPECT_EQ(attachments, expected);
}
// Worked cases. Quoted-printable: the soft break "=\r\n" joins "long " and "line", the lower-case
// "=3d" decodes to "=", while the invalid "=ZZ", the "=" before blanks and the CRLF stay, and a
// lone "=" at the very end is dropped. Nested: the base64 "YW*J jZA==" skips the stray "*" and the
// line break and gives "abcd", the embedded message/rfc822 part is not read, and parts after the
// closing "--o--" are ignored. Parameters: the RFC 2231 pieces "filename*0" and "filename*1*" are
// joined into one name.
INSTANTIATE_TEST_SUITE_P(
    Mail, MimeReading,
    ::testing::Values(
        ReadCase{"EncodedWordsJoinedAcrossBlanksAndFolds",
                 "Subject: =?utf-8?Q?Caf=C3?=\r\n =?utf-8?Q?=A9_Crew?= =?ISO-8859-1?b?6Q==?= and\r\n\tmore\r\n"
                 "From: =?utf-8?B?Wm/Dqw==?= <zoe@example.com>\r\n\r\nx",
                 "Café Crewé and\tmore", "Zoë <zoe@example.com>", "", "x", "", {}},
        ReadCase{"AddressListsWithQuotesCommentsAndGroups",
                 "From: \"Doe, John \\\"JD\\\"\" <john@example.com> (home)\r\n"
                 "To: team: a@example.com, Bee <b@example.com>;, c@example.com (Cee), <d@example.com>,,\r\n"
                 "\r\nx",
                 "", "Doe, John \"JD\" <john@example.com>", "a@example.com,b@example.com,c@example.com,d@example.com",
                 "x", "", {}},
        ReadCase{"BareSenderAndEmptyGroup", "From: undisclosed:;, x@example.com\r\nTo: nobody:;\r\n\r\n", "",
                 "x@example.com", "", "", "", {}},
        ReadCase{"ParametersQuotedAndInTheExtendedForm",
                 "Content-Type: multipart/mixed; boundary=\"a b;c\"\r\n\r\n--a b;c\r\n"
                 "Content-Type: text/plain; charset=\"windows-1252\"\r\n\r\n\x93quoted\x94\r\n--a b;c\r\n"
                 "Content-Type: text/plain; name*=utf-8''%C3%A9t%C3%A9.txt\r\n\r\none\r\n--a b;c\r\n"
                 "Content-Type: application/x-a; name=fallback.bin\r\n"
                 "Content-Disposition: attachment; filename*0=\"long \"; filename*1*=%41.txt\r\n\r\ntwo\r\n"
                 "--a b;c\r\nContent-Type: image/png; name=\"=?utf-8?B?w6kucG5n?=\"\r\nContent-ID:  <p1@x> \r\n\r\nthree\r\n"
                 "--a b;c--\r\n",
                 "", "", "", "\u201cquoted\u201d", "windows-1252",
                 {"été.txt||one", "long A.txt||two", "é.png|p1@x|three"}},
        ReadCase{"NestedMultipartPreambleEpilogueAndMissingClose",
                 "Content-Type: multipart/mixed; boundary=o\r\n\r\npreamble\r\n--o\r\n"
                 "Content-Type: multipart/alternative; boundary=o2\r\n\r\n--o2\r\n"
                 "Content-Type: text/html\r\n\r\n<b>h</b>\r\n--o2\r\n"
                 "Content-Type: message/rfc822\r\n\r\nSubject: inner\r\n\r\nnot read\r\n--o\r\n"
                 "Content-Disposition: attachment; filename=a.txt\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                 "YW*J\r\njZA==\r\n--o--\r\nepilogue\r\n--o\r\nContent-Type: text/plain\r\n\r\nafter the end\r\n",
                 "", "", "", "h", "", {"a.txt||abcd"}},
        ReadCase{"QuotedPrintableSoftBreaksAndLiteralEquals",
                 "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: Quoted-Printable\r\n\r\n"
                 "long =\r\nline=3d=C3=A9 =ZZ end=  \r\nnext=",
                 "", "", "", "long line=é =ZZ end=  \r\nnext", "utf-8", {}},
        ReadCase{"CharsetByItsName",
                 "Content-Type: text/plain; charset=UTF-16LE\r\n\r\n\x3d\x04", "", "", "", "\u043d", "utf-16le", {}},
        ReadCase{"UnknownCharsetReadAsLatin1",
                 "Content-Type: text/plain; charset=x-unknown\r\n\r\n\xe9", "", "", "", "\u00e9", "x-unknown", {}},
        ReadCase{"AlternativeTakesThePlainPartInLatin1",
                 "Subject: =?iso-8859-1?q?Pick=E9s?=\r\nContent-Type: multipart/alternative; boundary=alt\r\n\r\n--alt\r\n"
                 "Content-Type: text/plain; charset=ISO-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                 "Week=3 caf=E9\r\n--alt\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>Week=3</p>\r\n--alt--\r\n",
                 "Pickés", "", "", "Week=3 café", "iso-8859-1", {}},
        ReadCase{"Base64Utf8AndEncodedWordSender",
                 "From: =?utf-8?Q?Ren=C3=A9e?= <r@example.com>\r\nContent-Type: text/plain; charset=utf-8\r\n"
                 "Content-Transfer-Encoding: base64\r\n\r\nV2Vlaz0zIOKCrA==\r\n",
                 "", "Renée <r@example.com>", "", "Week=3 €", "utf-8", {}},
        ReadCase{"Windows1252Body",
                 "Content-Type: text/plain; charset=windows-1252\r\nContent-Transfer-Encoding: 8bit\r\n\r\nName=\x93O\x92Neil\x94",
                 "", "", "", "Name=“O’Neil”", "windows-1252", {}},
        ReadCase{"HtmlOnlyShowsItsTextWithLineBreaks",
                 "Content-Type: text/html; charset=utf-8\r\n\r\n<html><head><style>p { color: red }</style>"
                 "<title>t</title></head><body><p>Week=3</p><div>Name=Ann &amp; Bo</div><div>Game01= Dallas<br>"
                 "Game02=&nbsp;Miami</div><table><tr><td>Tiebreaker= 41</td></tr></table></body></html>",
                 "", "", "", "Week=3\nName=Ann & Bo\nGame01= Dallas\nGame02= Miami\nTiebreaker= 41", "utf-8", {}},
        ReadCase{"HtmlAsAWebMailWritesIt",
                 "Content-Type: text/html; charset=\"UTF-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                 "<div dir=3D\"ltr\">Week=3D3<div>Name=3DAnn</div><div><br></div><div>Game01=3D Dallas</div></div>\r\n",
                 "", "", "", "Week=3\nName=Ann\n\nGame01= Dallas", "utf-8", {}},
        ReadCase{"InlineNamedTextPartIsTheBodyWhenNoOtherTextIs",
                 "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n"
                 "Content-Type: text/plain; charset=us-ascii; name=picks.txt\r\n"
                 "Content-Disposition: inline; filename=picks.txt\r\n\r\nWeek=3\r\n--m--\r\n",
                 "", "", "", "Week=3", "us-ascii", {"picks.txt||Week=3"}},
        ReadCase{"AnAttachedTextPartIsNoBody",
                 "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n"
                 "Content-Type: text/plain; name=picks.txt\r\nContent-Disposition: attachment; filename=picks.txt\r\n\r\n"
                 "Week=3\r\n--m--\r\n",
                 "", "", "", "", "", {"picks.txt||Week=3"}},
        ReadCase{"HeadersWithoutABodyAndAMailboxSeparatorLine",
                 "From sender@example.com Sun Sep 10 09:15:00 2017\nSubject: only\n  headers\nnot a field\nTo: p@example.com",
                 "only  headers", "", "p@example.com", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MailReader, TextThatIsNoMessageIsRefusedAndEverythingElseRead)
{
    // Empty text, text without any header field, and a block that starts with a folded line are no
    // messages.
    for (const char* notMessage : {"", "not a message at all", " Subject: folded first\r\n\r\n"}) {
        MailMessage m;
        EXPECT_FALSE(m.LoadFromData(QByteArray(notMessage))) << notMessage;
        // After a refused load nothing is held, and SetHeader fails on the empty message.
        EXPECT_TRUE(m.Data().isEmpty());
        EXPECT_FALSE(m.SetHeader("X-Mail-Status", "Read"));
    }
    MailMessage m;
    // An empty header block, only CRLF, still makes a message whose whole text is the body.
    ASSERT_TRUE(m.LoadFromData("\r\nonly a body"));
    EXPECT_EQ(m.BodyText(), "only a body");
}

// Endless nesting, a boundary that never comes and a flood of empty parts
// are read without running away.
TEST(MailReader, HostileStructuresEndQuickly)
{
    // 5000 nested multipart levels; the attachment at the bottom is not returned, so reading stops
    // at some smaller depth.
    QByteArray deep = "Content-Type: multipart/mixed; boundary=b0\r\n\r\n";
    for (int i = 0; i < 5000; ++i)
        deep += "--b" + QByteArray::number(i) + "\r\nContent-Type: multipart/mixed; boundary=b" + QByteArray::number(i + 1)
                + "\r\n\r\n";
    deep += "--b5000\r\nContent-Disposition: attachment\r\n\r\ntoo deep\r\n";
    MailMessage m;
    EXPECT_TRUE(m.LoadFromData(deep));
    EXPECT_TRUE(m.Attachments().isEmpty());

    // 20000 opening delimiters with nothing between them.
    QByteArray many = "Content-Type: multipart/mixed; boundary=b\r\n\r\n" + QByteArray("--b\r\n").repeated(20000);
    EXPECT_TRUE(m.LoadFromData(many));

    QByteArray open = "Content-Type: multipart/mixed; boundary=never\r\n\r\n--never\r\nContent-Type: text/plain\r\n\r\n"
                      + QByteArray("text\r\n").repeated(1000);
    EXPECT_TRUE(m.LoadFromData(open));
    // Without its closing boundary the part runs to the end of the data, so the body is all 1000
    // lines, the last CRLF included.
    EXPECT_EQ(m.BodyText(), QByteArray("text\r\n").repeated(1000));
}

// Parts are counted before the parse: a message that may hold more than
// are read is its raw text (its headers still read), with no attachments;
// one within the bound is read part by part. Lines of hyphens in a message
// that names no boundary are no parts.
TEST(MailReader, MoreMimePartsThanAreReadGiveTheRawText)
{
    const QByteArray head = "From: Ann <ann@example.com>\r\nSubject: parts\r\n"
                            "Content-Type: multipart/mixed; boundary=b\r\n\r\n";
    // message(n) writes n delimiter lines: one for the text part, n - 2 for the GIF parts and the
    // closing one. With n = kMaxMessageParts - 1 this gives kMaxMessageParts - 3 attachments.
    auto message = [&](int delimiters) {
        return head + "--b\r\nContent-Type: text/plain\r\n\r\nWeek=3\r\n"
               + QByteArray("--b\r\nContent-Type: image/gif; name=a.gif\r\n\r\nx\r\n").repeated(delimiters - 2)
               + "--b--\r\n";
    };
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(message(kMaxMessageParts - 1)));
    EXPECT_FALSE(m.TooManyParts());
    EXPECT_EQ(m.BodyText(), "Week=3");
    EXPECT_EQ(m.Attachments().size(), kMaxMessageParts - 3);

    // With kMaxMessageParts delimiter lines the count is over the bound.
    const QByteArray tooMany = message(kMaxMessageParts);
    ASSERT_TRUE(m.LoadFromData(tooMany));
    EXPECT_TRUE(m.TooManyParts());
    EXPECT_TRUE(m.Attachments().isEmpty());
    EXPECT_EQ(m.Subject(), "parts");
    EXPECT_EQ(m.SenderAddress(), "ann@example.com");
    // The body is the first kRawTextLimit bytes read as Latin-1, and BodyCut reports that the text
    // was cut.
    EXPECT_EQ(m.BodyText(), QString::fromLatin1(tooMany.left(kRawTextLimit)));
    EXPECT_TRUE(m.BodyCut());
    // The list entry still loads such a message and reads its subject.
    const MailListEntry e = ReadMailListEntry(tooMany);
    EXPECT_TRUE(e.loaded);
    EXPECT_EQ(e.subject, "parts");

    const QByteArray hyphens =
        "Subject: plain\r\n\r\n" + QByteArray("--------------------------------\r\n").repeated(kMaxMessageParts + 1);
    ASSERT_TRUE(m.LoadFromData(hyphens));
    EXPECT_FALSE(m.TooManyParts());
}

// Setting a header changes that field alone, byte for byte, in the line
// breaks the message uses; a missing one goes first, so the header block
// holds it however its end is written (a bare CR included). Read again, the
// message has the mark and the same text.
TEST(MailReader, SetHeaderEditsOnlyThatField)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // An existing field is replaced together with its folded continuation line. A missing field
    // goes first, in the line break the message already uses, LF in the second case. A field-like
    // line in the body is left alone. A "From " separator line that ends in LF or CRLF stays
    // first, with the mark after it.
    const Case cases[] = {
        {"Subject: a\r\nX-Mail-Status: Old\r\n  folded\r\nTo: b@x\r\n\r\n--b \r\n\tbody\r\n",
         "Subject: a\r\nX-Mail-Status: Read\r\nTo: b@x\r\n\r\n--b \r\n\tbody\r\n"},
        {"Subject: a\nTo: b@x\n\nx-mail-status: body\n", "X-Mail-Status: Read\nSubject: a\nTo: b@x\n\nx-mail-status: body\n"},
        {"Subject: a\r\nTo: b@x", "X-Mail-Status: Read\r\nSubject: a\r\nTo: b@x"},
        {"Subject: a\r\n", "X-Mail-Status: Read\r\nSubject: a\r\n"},
        {"\r\nbody", "X-Mail-Status: Read\r\n\r\nbody"},
        // Header blocks that end in a bare CR.
        {"Subject: a\r\nTo: b@x\r\n\rbody\r\n", "X-Mail-Status: Read\r\nSubject: a\r\nTo: b@x\r\n\rbody\r\n"},
        {"Subject: a\r\n\r", "X-Mail-Status: Read\r\nSubject: a\r\n\r"},
        {"Subject: a\rTo: b@x\r\rbody\r", "X-Mail-Status: Read\r\nSubject: a\rTo: b@x\r\rbody\r"},
        {"From x@example.com Sun Sep 10 09:15:00 2017\nSubject: a\n\nbody\n",
         "From x@example.com Sun Sep 10 09:15:00 2017\nX-Mail-Status: Read\nSubject: a\n\nbody\n"},
        {"From x@example.com Sun Sep 10 09:15:00 2017\r\nSubject: a\r\n\r\nbody",
         "From x@example.com Sun Sep 10 09:15:00 2017\r\nX-Mail-Status: Read\r\nSubject: a\r\n\r\nbody"},
        // A "From " line that ends in a bare carriage return, or has no line
        // end at all, stays as it was: the mark goes before it.
        {"From x@example.com Sun Sep 10 09:15:00 2017\rSubject: a\r\rWeek=3",
         "X-Mail-Status: Read\r\nFrom x@example.com Sun Sep 10 09:15:00 2017\rSubject: a\r\rWeek=3"},
        {"From x@example.com Sun Sep 10 09:15:00 2017", "X-Mail-Status: Read\r\nFrom x@example.com Sun Sep 10 09:15:00 2017"},
    };
    for (const Case& c : cases) {
        MailMessage m;
        ASSERT_TRUE(m.LoadFromData(c.before)) << c.before;
        const QString body = m.BodyText();
        ASSERT_TRUE(m.SetHeader("X-Mail-Status", "Read")) << c.before;
        // The data must equal the expected bytes exactly, not only decode to the same headers.
        EXPECT_EQ(m.Data(), QByteArray(c.after)) << c.before;
        EXPECT_EQ(m.Header("x-mail-status"), "Read");
        MailMessage again;
        ASSERT_TRUE(again.LoadFromData(m.Data()));
        EXPECT_EQ(again.Header("X-Mail-Status"), "Read") << c.before;
        EXPECT_EQ(again.BodyText(), body) << c.before;
        // The list entry sees the mark as read.
        EXPECT_TRUE(ReadMailListEntry(m.Data()).read) << c.before;
    }
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData("Subject: a\r\n\r\nx"));
    // Header names with a space or a colon are refused, and so is a value holding a NUL.
    EXPECT_FALSE(m.SetHeader("Bad Name", "v"));
    EXPECT_FALSE(m.SetHeader("Bad:Name", "v"));
    EXPECT_FALSE(m.SetHeader("X-Mail-Status", QString::fromLatin1("Read\0x", 6)));
    ASSERT_TRUE(m.SetHeader("Subject", QStringLiteral("Woche – 3")));
    EXPECT_EQ(m.Subject(), QStringLiteral("Woche – 3"));
    // The en dash is stored encoded, so the raw lead byte of its UTF-8 form, 0xE2, is not in the
    // data.
    EXPECT_FALSE(m.Data().contains("\xe2"));
}

// The Date column through GMime's date parser, in the sender's own clock:
// two-digit years, zone names, "UT" and "Z" included.
TEST(MailHeaderDate, ReadsEveryZoneForm)
{
    // Every form must give 10:15 on 19 September 2017: the zone is not applied, so -0400 and +0200
    // read the same. The two-digit year 17 reads as 2017, and a time without seconds reads as
    // 10:15:00.
    const QDateTime nine(QDate(2017, 9, 19), QTime(10, 15));
    const char* readable[] = {
        "Tue, 19 Sep 17 10:15:00 -0400", "Tue, 19 Sep 2017 10:15:00 -0400", "Tue, 19 Sep 2017 10:15:00 +0200",
        "Tue, 19 Sep 2017 10:15:00 GMT", "Tue, 19 Sep 2017 10:15:00 EST", "Tue, 19 Sep 2017 10:15:00 UT",
        "Tue, 19 Sep 2017 10:15:00 Z",   "19 Sep 2017 10:15:00",          "Tue, 19 Sep 2017 10:15 PDT",
        "Tue, 19 Sep 2017 10:15:00 -0400 (EDT)",
    };
    for (const char* d : readable) {
        EXPECT_EQ(MailHeaderDate(QLatin1String(d)), nine) << d;
        // The list entry keeps the Date text exactly as written.
        EXPECT_EQ(ReadMailListEntry(QByteArray("Date: ") + d + "\r\n\r\nx").dateText, QLatin1String(d));
    }
    // An empty text, free words and an impossible day with an unknown month give an invalid date.
    for (const char* d : {"", "yesterday, around noon", "Tue, 99 Foo 2017"})
        EXPECT_FALSE(MailHeaderDate(QLatin1String(d)).isValid()) << d;
}

} // namespace mail_reader_test_unit
