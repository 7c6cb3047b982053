// The mailbox's list index ("list.txt") and its message files: a damaged
// line is read again from its message, and a message file without an index
// line is listed too. The list after opening is the list a freshly rebuilt
// index gives.
#include "core/QStringPrinter.h"
#include "mail/MessageStore.h"
#include "support/FileBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace message_store_index_test_unit {

namespace {

QByteArray mail(const char* from, const char* subject, const char* date)
{
    return QByteArray("From: ") + from + "\r\nSubject: " + subject + "\r\nDate: " + date +
           "\r\nContent-Type: text/plain\r\n\r\nWeek=3\r\nPassword=secret\r\n";
}

const QByteArray kOne = mail("One <one@example.com>", "Week 3 picks", "Tue, 19 Sep 2017 10:00:00 +0000");
const QByteArray kTwo = mail("Two Member <two@example.com>", "My picks for week three", "Wed, 20 Sep 2017 21:45:10 -0500");
const QByteArray kThree = mail("Three <three@example.com>", "Late picks", "Thu, 21 Sep 2017 08:01:02 +0200");

QStringList shown(const QList<MailListEntry>& entries)
{
    QStringList l;
    for (const MailListEntry& e : entries)
        l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(e.sender, e.subject, e.dateText)
                 .arg(e.size)
                 .arg(e.read)
                 .arg(e.loaded);
    return l;
}

// The mailbox "Inbox" under root, opened; null when it cannot be.
std::unique_ptr<MessageStore> openInbox(const QString& root)
{
    auto s = std::make_unique<MessageStore>();
    if (s->SetRootPath(root) != 0 || s->CreateMailBox("Inbox") != 0)
        return nullptr;
    return s;
}

// What the list shows of the mailbox under root, read with no list index.
QStringList rebuilt(const QString& root)
{
    QTemporaryDir copy;
    const QString from = root + "/MailFolders/Inbox";
    QDir().mkpath(copy.filePath("MailFolders/Inbox"));
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (name != "list.txt")
            QFile::copy(from + "/" + name, copy.filePath("MailFolders/Inbox/" + name));
    const auto s = openInbox(copy.path());
    return s ? shown(s->ListEntries()) : QStringList{"<no mailbox>"};
}

// A mailbox under root with the messages m1, m2, ... of listed, and the file
// of the message unlistedId as a stop before its index line leaves it.
// Returns that file.
QString storeWithUnlisted(const QString& root, const QList<QByteArray>& listed, const QString& unlistedId,
                          const QByteArray& unlisted)
{
    QString file;
    {
        const auto s = openInbox(root);
        for (qsizetype i = 0; i < listed.size(); ++i)
            EXPECT_TRUE(s->Add(QStringLiteral("m%1").arg(i + 1), listed[i]));
        s->ListEntries();
        file = s->MessageFile(unlistedId);
    }
    EXPECT_TRUE(PutFileBytes(file, unlisted));
    return file;
}

struct IndexDamage {
    const char* name;
    // Changes the line of message "m2" (without its line end).
    std::function<QByteArray(const QByteArray& line)> damage;
};
void PrintTo(const IndexDamage& c, std::ostream* os) { *os << c.name; }

QByteArray fieldChanged(const QByteArray& line, int field, int at, char to)
{
    QList<QByteArray> f = line.split('\t');
    f[field][at] = to;
    return f.join('\t');
}

const IndexDamage kDamages[] = {
    {"CutInsideItsDate",
     [](const QByteArray& l) {
         const qsizetype date = l.split('\t').mid(0, 7).join('\t').size() + 1;
         return l.left(date + 9);
     }},
    {"ByteChangedInTheSender", [](const QByteArray& l) { return fieldChanged(l, 5, 2, 'X'); }},
    {"ByteChangedInTheSubject", [](const QByteArray& l) { return fieldChanged(l, 6, 0, 'Q'); }},
    {"ByteChangedInTheDate", [](const QByteArray& l) { return fieldChanged(l, 7, 4, '9'); }},
    {"ReadMarkFlipped", [](const QByteArray& l) { return fieldChanged(l, 3, 0, '1'); }},
    {"SizeChanged", [](const QByteArray& l) { return fieldChanged(l, 1, 0, '7'); }},
    {"CheckChanged", [](const QByteArray& l) { return fieldChanged(l, 8, 3, l.split('\t')[8][3] == 'a' ? 'b' : 'a'); }},
    {"LineMissing", [](const QByteArray&) { return QByteArray(); }},
    {"LineCutToItsId", [](const QByteArray& l) { return l.left(l.indexOf('\t')); }},
};

class DamagedListLine : public ::testing::TestWithParam<IndexDamage> {};

} // namespace

TEST_P(DamagedListLine, IsReadAgainFromItsMessage)
{
    QTemporaryDir dir;
    {
        const auto s = openInbox(dir.path());
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->Add("m1", kOne));
        ASSERT_TRUE(s->Add("m2", kTwo));
        ASSERT_TRUE(s->Add("m3", kThree));
        ASSERT_EQ(s->ListEntries().size(), 3);
    }
    const QString list = dir.filePath("MailFolders/Inbox/list.txt");
    QList<QByteArray> lines = FileBytes(list).split('\n');
    bool found = false;
    for (QByteArray& line : lines)
        if (line.startsWith("m2\t")) {
            line = GetParam().damage(line);
            found = true;
        }
    ASSERT_TRUE(found);
    ASSERT_TRUE(PutFileBytes(list, lines.join('\n')));

    const QStringList opened = shown(openInbox(dir.path())->ListEntries());
    EXPECT_EQ(opened, rebuilt(dir.path()));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[1].startsWith("Two Member <two@example.com>|My picks for week three|Wed, 20 Sep 2017 21:45:10 -0500|"))
        << opened[1].toStdString();
    // The line written back is whole again.
    EXPECT_EQ(shown(openInbox(dir.path())->ListEntries()), opened);
}

INSTANTIATE_TEST_SUITE_P(Lines, DamagedListLine, ::testing::ValuesIn(kDamages),
                         [](const auto& i) { return std::string(i.param.name); });

// The message file was written whole, then the program stopped before the
// index named it.
TEST(MessageStoreIndex, AMessageFileWithoutAnIndexLineIsListed)
{
    QTemporaryDir dir;
    const QString unlistedFile = storeWithUnlisted(dir.path(), {kOne, kTwo}, "m3", kThree);
    // Files of other names are no messages of the store.
    ASSERT_TRUE(PutFileBytes(dir.filePath("MailFolders/Inbox/saved copy.eml"), kOne));
    ASSERT_TRUE(PutFileBytes(dir.filePath("MailFolders/Inbox/notes.txt"), "notes"));

    const auto opening = openInbox(dir.path());
    MessageStore& again = *opening;
    ASSERT_EQ(again.MessageCount(), 3);
    const QStringList opened = shown(again.ListEntries());
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[2].startsWith("Three <three@example.com>|Late picks|")) << opened[2].toStdString();
    EXPECT_EQ(again.MessageFile(again.MessageId(2)), unlistedFile);
    EXPECT_EQ(FileBytes(again.MessageFile(again.MessageId(2))), kThree);
    // Known by its server id too, so it is not fetched again; stored under
    // that id it takes its place, once.
    EXPECT_TRUE(again.Contains("m3"));
    ASSERT_TRUE(again.Add("m3", kThree));
    EXPECT_EQ(again.MessageCount(), 3);
    EXPECT_EQ(again.MessageId(2), "m3");
    EXPECT_EQ(shown(again.ListEntries()), opened);

    // The index now names it: listed the same after reopening, and deleted
    // like any other message.
    const auto third = openInbox(dir.path());
    EXPECT_EQ(third->MessageCount(), 3);
    EXPECT_EQ(shown(third->ListEntries()), opened);
    EXPECT_EQ(third->Delete(third->MessageId(2)), 0);
    EXPECT_FALSE(QFile::exists(unlistedFile));
    EXPECT_TRUE(QFile::exists(dir.filePath("MailFolders/Inbox/saved copy.eml")));
}

TEST(MessageStoreIndex, AnUnlistedMessageCanBeDeletedUnderItsListedName)
{
    QTemporaryDir dir;
    const QString unlistedFile = storeWithUnlisted(dir.path(), {}, "lost", kTwo);
    const auto again = openInbox(dir.path());
    ASSERT_EQ(again->MessageCount(), 1);
    EXPECT_EQ(shown(again->ListEntries()), rebuilt(dir.path()));
    EXPECT_EQ(again->Delete(again->MessageId(0)), 0);
    EXPECT_FALSE(QFile::exists(unlistedFile));
    EXPECT_EQ(openInbox(dir.path())->MessageCount(), 0);
}

} // namespace message_store_index_test_unit
