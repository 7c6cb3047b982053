/*
 * Tests the pool-reminder features: finding members who lack picks for a week, listing group
 * addresses, writing numbered reminder text files, and driving the reminder window, up to sending
 * through a local SMTP server. The Reminders fixture prepares a program folder and an AppState
 * with one game slot per week and two survivor pools; pool() adds the members the list tests read.
 * ReminderWindow adds lookups of child widgets by object name and a drain of the dialog prompts
 * the platform layer records, so boxes and input answers are checked without a user.
 */
#include "support/LocalSmtpServer.h"
#include "support/TestProgramFolder.h"

#include "core/AppState.h"
#include "mail/MailSending.h"
#include "mail/Reminders.h"
#include "mail/frmReminder.h"
#include "platform/PrivateProfile.h"
#include "platform/SmtpClient.h"
#include "platform/UserSettings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

namespace reminders_test_unit {

namespace {

// A pool of one team slot a week: week 1 (slot 0) 5 beats 6, week 2 (slot 1)
// 5 beats 7, week 3 (slot 2) not played yet. Survivor pools: one loss ends,
// a played week without a pick is a loss, the second pool starts in week 4.
class Reminders : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.prepare(s);
        // FindMissingPicks writes survivor.htm and survivorII.htm into Webpages, and the first
        // test checks that both exist afterwards.
        QDir(folder.dir.path()).mkpath("Webpages");
        // The spaces around the address are deliberate: the first test expects ReminderRecipient
        // to return it trimmed.
        platform::WritePrivateProfileString("Picksheets", "Recipient", "  picks@pool.example  ", s.IniPath);
        // Slots 0 and 1 have scores, so weeks 1 and 2 count as played. Slot 2 keeps 0 to 0, so
        // week 3 is unplayed.
        game(0, 5, 6, 24, 10);
        game(1, 5, 7, 24, 10);
        game(2, 5, 8, 0, 0);
        s.SurvivorActive = s.Survivor2Active = true;
        s.SurvivorLosses = s.Survivor2Losses = 1;
        s.SurvivorMissedWeeks = s.Survivor2MissedWeeks = 1;
        s.SurvivorNoDups = s.Survivor2NoDups = 0;
        // Start index 3 is the fourth week, counting weeks from index 0 as the slots are.
        s.Survivor2StartWeek = 3;
        // The window test changes the week box and then checks that CurrentWeek is still 2.
        s.CurrentWeek = 2;
    }
    void game(int week, int home, int away, int homeScore, int awayScore)
    {
        // Only game 0 of the week is written, so each week has exactly one game for the survivor
        // results to read.
        GameRecord& g = s.Game(week, 0);
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
    }
    // Appends a member whose name is padded to the fixed width and whose address is the
    // lower-cased name at example.com, or blank. PlayerId is the 1-based position, and PlayerCount
    // is kept equal to the list size. The returned reference is used before the next append, since
    // appending may move the list's elements.
    PlayerRecord& member(const QString& name, bool address = true)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.Email = FixedText(address ? name.toLower() + "@example.com" : QString(), kEmailWidth);
        p.PlayerId = qint16(s.Players.size() + 1);
        s.Players << p;
        s.PlayerCount = qint16(s.Players.size());
        return s.Players.last();
    }
    // The fixture of the list tests.
    void pool()
    {
        // Picks[1] is week 2, and slot 0 is its first game; only the lister's second mode treats
        // this member as missing.
        member("OnlyFirst").Picks[1][0] = 3;       // picked the week's first game only
        member("OneLate").Picks[1][15] = 4;        // picked the last slot only
        PlayerRecord& both = member("AlsoSide");   // weekly member also in the side pools
        both.SurvivorMember = 1;
        both.MarginMember = 1;
        both.SurvivorPick[1] = 5;
        both.MarginPick[1] = 5;
        member("NoAddress", false);
        PlayerRecord& early = member("SurvEarly");  // out in week 1
        early.SurvivorMember = 2;
        early.SurvivorPick[0] = 6;
        PlayerRecord& same = member("SurvSame");    // out in week 2 by its missing pick
        same.SurvivorMember = 2;
        same.SurvivorPick[0] = 5;
        PlayerRecord& alive = member("SurvAlive");
        alive.SurvivorMember = 2;
        alive.SurvivorPick[0] = 5;
        alive.SurvivorPick[1] = 5;
        PlayerRecord& late = member("Surv2Late");   // its pool starts in week 4
        late.Survivor2Member = 2;
        late.Survivor2Pick[1] = 9;
        PlayerRecord& twice = member("Twice");       // survivor only and margin only
        twice.SurvivorMember = 2;
        twice.MarginMember = 2;
        twice.SurvivorPick[0] = 5;
        PlayerRecord& margin = member("MarginDone");
        margin.MarginMember = 2;
        margin.MarginPick[1] = 5;
    }
    static QStringList names(const ReminderListing& l)
    {
        QStringList out;
        for (const QString& line : l.lines)
            out << line.left(line.indexOf(" <"));
        return out;
    }

    TestProgramFolder folder;
    AppState s;
};

TEST_F(Reminders, FindsExactlyTheMembersWithoutPicks)
{
    pool();
    const QString recipient = ReminderRecipient(s.IniPath);
    EXPECT_EQ(recipient, "picks@pool.example");

    const MissingPicks any = FindMissingPicks(s, 1, 0, recipient);
    EXPECT_EQ(any.outcome, ReminderFind::Listed);
    // The weekly members without picks come first, then the survivor pool, the second survivor
    // pool and the margin pool. Twice is listed once for each side pool it lacks a pick in.
    // SurvEarly is left out because it is already out, and SurvAlive and MarginDone are left out
    // because they have their week-2 picks.
    EXPECT_EQ(names(any.listing), (QStringList{"AlsoSide", "NoAddress", "SurvSame", "Twice", "Surv2Late", "Twice"}));
    EXPECT_TRUE(any.listing.lines.contains("NoAddress <No E-Mail Address>"));
    EXPECT_TRUE(any.listing.lines.contains("Twice <twice@example.com>"));
    EXPECT_TRUE(any.listing.missingAddress);
    EXPECT_EQ(any.listing.toText, recipient);
    // Twice's address appears once for each of its two lines.
    EXPECT_EQ(any.listing.addressList.count("twice@example.com"), 2);
    EXPECT_TRUE(any.listing.addressList.startsWith("alsoside@example.com, "));
    // Both survivor pages were written afresh on the way.
    ASSERT_EQ(any.pageWrites.size(), 2);
    for (const StoreResult& w : any.pageWrites)
        EXPECT_TRUE(w.ok);
    EXPECT_TRUE(QFile::exists(folder.path("Webpages/survivor.htm")));
    EXPECT_TRUE(QFile::exists(folder.path("Webpages/survivorII.htm")));

    // With mode 1, a pick of the first slot alone does not count, so OnlyFirst heads the list.
    const MissingPicks sunday = FindMissingPicks(s, 1, 1, recipient);
    EXPECT_EQ(names(sunday.listing).mid(0, 3), (QStringList{"OnlyFirst", "AlsoSide", "NoAddress"}));

    // Week 3: the member still alive is listed, the one out in week 2 not.
    const QStringList week3 = names(FindMissingPicks(s, 2, 0, recipient).listing);
    EXPECT_TRUE(week3.contains("SurvAlive"));
    EXPECT_FALSE(week3.contains("SurvSame"));
    EXPECT_FALSE(week3.contains("SurvEarly"));
}

TEST_F(Reminders, NobodyMissingAndNoMembers)
{
    // An empty member list gives NoPlayers before anything is checked. One member with a pick
    // gives NobodyMissing, with no lines and no page writes.
    EXPECT_EQ(FindMissingPicks(s, 1, 0, "x@example.com").outcome, ReminderFind::NoPlayers);
    member("Done").Picks[1][7] = 2;
    const MissingPicks r = FindMissingPicks(s, 1, 0, "x@example.com");
    EXPECT_EQ(r.outcome, ReminderFind::NobodyMissing);
    EXPECT_TRUE(r.listing.lines.isEmpty());
    EXPECT_TRUE(r.pageWrites.isEmpty());
}

TEST_F(Reminders, GroupMessageWithAndWithoutRecipient)
{
    member("Ann");
    member("Bob", false);
    member("Cy");
    ReminderListing l = ListGroupAddresses(s, "picks@pool.example");
    // A member without an address is still listed, but is left out of the comma-separated address
    // list.
    EXPECT_EQ(l.lines, (QStringList{"Ann <ann@example.com>", "Bob <No E-Mail Address>", "Cy <cy@example.com>"}));
    EXPECT_EQ(l.addressList, "ann@example.com, cy@example.com");
    EXPECT_EQ(l.toText, "picks@pool.example");
    EXPECT_TRUE(ListGroupAddresses(s, QString()).toText.isEmpty());
    EXPECT_TRUE(GroupBody("Sam").endsWith("Thank you,\r\nSam"));
}

TEST_F(Reminders, TextFilesAreNumberedPerUserAndHoldTheBoxes)
{
    QDir(folder.dir.path()).mkpath("Reminders");
    // The fields are To, Cc, Subject, From and body. The file trims the four boxes and drops the
    // body's leading line end.
    const ReminderTexts texts{" picks@pool.example ", " a@example.com, b@example.com ", " I Have Not ", " Me <me@x> ",
                              "\r\nbody text\r\n"};
    const ReminderFileResult first = WriteReminderTextFile(texts);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    // The name comes from the MsgCount setting, zero-padded to three digits, and the counter moves
    // on by one.
    EXPECT_EQ(first.fileName, "000.txt");
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Reminder", "MsgCount"), "1");
    QFile f(folder.path("Reminders/000.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("TO: picks@pool.example\r\n\r\nCC: a@example.com, b@example.com\r\n\r\n"
                                      "Subject: I Have Not\r\n\r\nFrom: Me <me@x>\r\n\r\nbody text\r\n"));

    platform::SaveSetting("Quillbrook2017", "Reminder", "MsgCount", "999");
    // Padding is a minimum width, so 999 is followed by 1000.txt rather than a wrap.
    EXPECT_EQ(WriteReminderTextFile(texts).fileName, "999.txt");
    EXPECT_EQ(WriteReminderTextFile(texts).fileName, "1000.txt");
    EXPECT_TRUE(QFile::exists(folder.path("Reminders/1000.txt")));

    // Without the folder the file goes into the program folder.
    QDir(folder.path("Reminders")).removeRecursively();
    // The counter stood at 1001 after the two writes above.
    EXPECT_TRUE(WriteReminderTextFile(texts).ok);
    EXPECT_TRUE(QFile::exists(folder.path("1001.txt")));
}

class ReminderWindow : public Reminders {
protected:
    // The type defaults to QLineEdit because most lookups are text boxes. A missing widget is
    // recorded as a test failure.
    template <typename T = QLineEdit>
    static T* Find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Clears the record after reading, so each call returns only the prompts shown since the
    // previous call; calls whose result is ignored simply discard them.
    static QStringList Boxes()
    {
        QStringList l;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            l << d.prompt;
        platform::ClearShownDialogs();
        return l;
    }
};

TEST_F(ReminderWindow, LoadFindAndTheSmallEvents)
{
    pool();
    frmReminder w(s);
    EXPECT_EQ(w.windowTitle(), "EMAIL POOL REMINDERS");
    // The window starts at ReminderWeek 1 even though the state's CurrentWeek is 2.
    EXPECT_EQ(Find<QComboBox>(&w, "cboWeek")->count(), 21);
    EXPECT_EQ(w.ReminderWeek, 1);
    EXPECT_EQ(w.CopyMode, 0);
    EXPECT_EQ(Find<QLabel>(&w, "lblCopies")->text(), "Cc");
    EXPECT_TRUE(QDir(folder.path("Reminders")).exists());
    EXPECT_TRUE(Find<QPushButton>(&w, "cmdCancelMsg")->isEnabled());

    // Choosing a week changes only the window's ReminderWeek, not the shared state's CurrentWeek.
    Find<QComboBox>(&w, "cboWeek")->setCurrentIndex(2);
    EXPECT_EQ(w.ReminderWeek, 2);
    EXPECT_EQ(s.CurrentWeek, 2);
    Find<QComboBox>(&w, "cboWeek")->setCurrentIndex(1);

    // This fills the same six lines as FindMissingPicks for week index 1, mode 0, and warns once
    // because NoAddress has no address.
    Find<QPushButton>(&w, "cmdRegPool")->click();
    EXPECT_EQ(Boxes(), QStringList{"You have Player(s) Who Have Not Made Picks But Email Address Is Not On File."});
    EXPECT_EQ(Find<QListWidget>(&w, "lstMissing")->count(), 6);
    EXPECT_EQ(Find(&w, "txtTo")->text(), "picks@pool.example");
    EXPECT_TRUE(Find<QPlainTextEdit>(&w, "txtBCC")->toPlainText().contains("survsame@example.com"));
    EXPECT_EQ(Find(&w, "txtSubject")->text(), kReminderSubject);
    const QString body = Find<QPlainTextEdit>(&w, "txtBody")->toPlainText();
    // The box shows plain "\n" line ends, whereas GroupBody uses CRLF.
    EXPECT_TRUE(body.startsWith("Dear Pool Member,\n\nAs of ")) << body.toStdString();
    EXPECT_TRUE(body.endsWith("Thank you,\nThe Quillbrook"));

    // The mode and label change at once, but the stored ReminderCopyMode changes only when cmdSave
    // is clicked.
    Find<QRadioButton>(&w, "opCcBcc(1)")->click();
    EXPECT_EQ(w.CopyMode, 1);
    EXPECT_EQ(Find<QLabel>(&w, "lblCopies")->text(), "Bcc");
    EXPECT_EQ(ReminderCopyMode(), 0);
    Find<QPushButton>(&w, "cmdSave")->click();
    EXPECT_EQ(ReminderCopyMode(), 1);

    // An empty answer keeps the default sender. A named sender is saved and rebuilds the body
    // without the "Dear Pool Member" greeting.
    platform::QueueInputAnswer(QString());
    Find<QPushButton>(&w, "cmdSender")->click();
    EXPECT_EQ(w.SenderName, "The Quillbrook");
    platform::QueueInputAnswer("Pat the Admin");
    Find<QPushButton>(&w, "cmdSender")->click();
    EXPECT_TRUE(Find<QPlainTextEdit>(&w, "txtBody")->toPlainText().startsWith("As of "));
    EXPECT_EQ(ReminderSender(), "Pat the Admin");
    Boxes();

    // Cancel disables its own button. Sending with an empty To box is refused with a box.
    Find<QPushButton>(&w, "cmdCancelMsg")->click();
    EXPECT_FALSE(Find<QPushButton>(&w, "cmdCancelMsg")->isEnabled());
    Find(&w, "txtTo")->clear();
    Find<QPushButton>(&w, "cmdSend")->click();
    EXPECT_EQ(Boxes(), QStringList{"Cannot Send Message Without a Recipient"});
}

TEST_F(ReminderWindow, AllPickedShowsItsBox)
{
    member("Done").Picks[1][3] = 2;
    frmReminder w(s);
    // Every member has picked, so only the all-picked box shows, and the subject is still filled
    // in.
    Find<QPushButton>(&w, "Command1")->click();
    EXPECT_EQ(Boxes(), QStringList{"All Players Have Made Picks For This Week."});
    EXPECT_EQ(Find(&w, "txtSubject")->text(), kReminderSubject);
}

// Bcc keeps the members' addresses out of every header; Cc shows them.
TEST_F(ReminderWindow, SendsToTheMembersAsCcOrBcc)
{
    LocalSmtpServer server;
    ASSERT_TRUE(server.ready);
    s.EmailAccounts[0].SMTPHost = "127.0.0.1";
    s.EmailAccounts[0].SMTPPORT = qint16(server.port);
    s.EmailAccounts[0].UserName = "Admin";
    s.EmailAccounts[0].EMail = "admin@example.com";
    s.EmailAccounts[0].UseSecureCon = 0;
    member("Ann");
    member("Bob");
    // Bcc (1) is sent first, then Cc (0), so stored[0] is the Bcc message and stored[1] is the Cc
    // one.
    for (int mode : {1, 0}) {
        frmReminder w(s);
        QStringList statuses;
        QObject::connect(Find<QStatusBar>(&w, "textStatus"), &QStatusBar::messageChanged,
                         [&](const QString& t) { statuses << t; });
        Find<QRadioButton>(&w, QStringLiteral("opCcBcc(%1)").arg(mode).toLatin1().constData())->click();
        Find<QPushButton>(&w, "cmdRegPool")->click();
        Boxes();
        // Called directly, so delivery runs inside the call and its box is recorded before Boxes()
        // reads it.
        w.SendMessage();
        EXPECT_EQ(Boxes(), QStringList{kDeliveredText});
        EXPECT_TRUE(statuses.contains("Sending...."));
        EXPECT_TRUE(statuses.contains("Disconnecting..."));
    }
    const auto stored = server.messages();
    ASSERT_EQ(stored.size(), 2);
    for (const auto& m : stored)
        EXPECT_EQ(m.recipients, (QStringList{"picks@pool.example", "ann@example.com", "bob@example.com"}));
    EXPECT_FALSE(stored[0].data.contains("ann@example.com"));
    EXPECT_TRUE(stored[1].data.contains("Cc: ann@example.com, bob@example.com"));
}

TEST_F(ReminderWindow, ARefusedSendShowsTheServersAnswer)
{
    // In refuse-data mode the server rejects the message data, so the box shows the server's 554
    // reply, Send is enabled again and nothing is stored.
    LocalSmtpServer server({{}, SmtpServerOptions::None, "refuse-data"});
    ASSERT_TRUE(server.ready);
    s.EmailAccounts[0].SMTPHost = "127.0.0.1";
    s.EmailAccounts[0].SMTPPORT = qint16(server.port);
    member("Ann");
    frmReminder w(s);
    Find<QPushButton>(&w, "cmdRegPool")->click();
    Boxes();
    w.SendMessage();
    const QStringList shown = Boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("554")) << shown[0].toStdString();
    EXPECT_TRUE(Find<QPushButton>(&w, "cmdSend")->isEnabled());
    EXPECT_TRUE(server.messages().isEmpty());
}

} // namespace

} // namespace reminders_test_unit
