// The message reader on a corpus of small messages, and the message store.
#include "mail/MailMessage.h"
#include "mail/MessageStore.h"
#include "support/FileBytes.h"
#include "support/MailMutations.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(QB_FIXTURES_DIR "/mail/") + QString::fromLatin1(name));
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
    EXPECT_EQ(m.Attachments()[0].name, "../../evil/picks.txt");
    EXPECT_EQ(m.Attachments()[0].bytes, QByteArray("Week=3\r\n"));
    EXPECT_EQ(CleanAttachmentName(m.Attachments()[0].name), "picks.txt");
}

TEST(MailReader, FoldedSubjectPicturesWithAndWithoutContentIds)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("cid.eml")));
    EXPECT_EQ(m.Subject(), "Picks with a folded line");
    EXPECT_TRUE(m.BodyText().contains("cid:logo1@x"));
    ASSERT_EQ(m.Attachments().size(), 2);
    EXPECT_EQ(m.Attachments()[0].contentId, "logo1@x");
    EXPECT_EQ(m.Attachments()[0].name, "logo.png");
    EXPECT_EQ(m.Attachments()[0].bytes.left(4), QByteArray("\x89PNG"));
    EXPECT_EQ(m.Attachments()[1].name, "plain.GIF");
    EXPECT_TRUE(m.Attachments()[1].contentId.isEmpty());
}

TEST(MailReader, Latin1TextGetsTheWindowsCharactersExcept128_142_158)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(Fixture("latin1.eml")));
    EXPECT_EQ(m.Charset(), "iso-8859-1");
    EXPECT_EQ(m.Subject(), QString::fromUtf8("Pick\u00e9s"));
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
    EXPECT_FALSE(m.SetHeader("X-Mail-Status", "Read\r\nBcc: x@example.com"));
    const QString path = dir.filePath("m.eml");
    ASSERT_TRUE(m.SaveToFile(path));
    MailMessage again;
    ASSERT_TRUE(again.LoadFromFile(path));
    EXPECT_EQ(again.Header("x-mail-status"), "Read");
    EXPECT_EQ(again.BodyText(), m.BodyText());
    EXPECT_EQ(again.Attachments().size(), 1);
}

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
    QRandomGenerator random(20170910);
    for (const char* name : {"multipart.eml", "cid.eml", "latin1.eml", "nodate.eml", "malformed.eml"}) {
        const QByteArray original = Fixture(name);
        for (int round = 0; round < 200; ++round) {
            const QByteArray data = MutateMail(original, random);
            MailMessage m;
            m.LoadFromData(data);
            for (const MailAttachment& a : m.Attachments())
                EXPECT_FALSE(CleanAttachmentName(a.name).contains('/'));
            (void)ReplaceWindowsCodes(m.BodyText());
        }
    }
}

TEST(MessageStore, KeepsIdsAsKeysInOrderAcrossReopening)
{
    QTemporaryDir dir;
    MessageStore s;
    ASSERT_EQ(s.SetRootPath(dir.path()), 0);
    EXPECT_NE(s.OpenMailBox("Inbox"), 0);
    ASSERT_EQ(s.CreateMailBox("Inbox"), 0);
    const QString hostile = QStringLiteral("../../x/\u00e9\nid");
    ASSERT_TRUE(s.Add("b-2", "two"));
    ASSERT_TRUE(s.Add(hostile, "evil"));
    ASSERT_TRUE(s.Add("a-1", "one"));
    EXPECT_TRUE(QFileInfo(s.MessageFile(hostile)).absolutePath() == QDir(dir.filePath("MailFolders/Inbox")).absolutePath());

    MessageStore again;
    again.SetRootPath(dir.path());
    ASSERT_EQ(again.OpenMailBox("Inbox"), 0);
    ASSERT_EQ(again.MessageCount(), 3);
    EXPECT_EQ(again.MessageId(0), "b-2");
    EXPECT_EQ(again.MessageId(1), hostile);
    EXPECT_EQ(again.MessageId(2), "a-1");
    EXPECT_TRUE(again.MessageId(3).isEmpty());
    EXPECT_EQ(FileBytes(again.MessageFile(hostile)), QByteArray("evil"));
    EXPECT_EQ(again.Delete(hostile), 0);
    EXPECT_NE(again.Delete(hostile), 0);
    EXPECT_FALSE(QFile::exists(s.MessageFile(hostile)));
    EXPECT_EQ(again.MessageCount(), 2);
    EXPECT_EQ(again.DeleteAll(), 0);
    MessageStore third;
    third.SetRootPath(dir.path());
    third.OpenMailBox("Inbox");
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
    QDir().mkpath(dir.filePath("MailFolders/Inbox/index.txt"));
    r = s.Add("b-2", "two");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(s.Contains("b-2"));
    EXPECT_FALSE(QFile::exists(s.MessageFile("b-2")));
    EXPECT_EQ(s.MessageCount(), 0);
}
