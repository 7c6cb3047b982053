// The mailbox window against the loopback POP3 server: mail checks with the
// messages left on or removed from the server, the failures that must leave
// the server's mail alone, showing and marking messages, their files, and
// the unload.
#include "mail/frmImportPOP.h"
#include "mail/frmMime.h"
#include "platform/Pop3Client.h"
#include "platform/SmtpClient.h"
#include "platform/UserSettings.h"
#include "platform/PrivateProfile.h"
#include "platform/ServerWork.h"
#include "support/FileBytes.h"
#include "support/LocalPop3Server.h"
#include "support/ReleaseLater.h"
#include "HostileMail.h"
#include "MailboxShow.h"
#include "MailFixture.h"
#include "MailServers.h"
#include "support/WaitFor.h"
#include "platform/TransferWatch.h"

#include "core/AppState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace import_pop_test_unit {

namespace {

QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(QB_FIXTURES_DIR "/mail/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

class ImportPopTest : public MailTest {
protected:
    void TearDown() override
    {
        window.reset();
        platform::RedirectMailPortForTests(110, 0);
        platform::RedirectMailPortForTests(995, 0);
        MailTest::TearDown();
    }

    // The window, its POP3 client given the room of a loaded machine (a
    // test of a timeout sets its own short one).
    frmImportPOP& Open()
    {
        window = std::make_unique<frmImportPOP>(state);
        window->Pop3().SetTimeouts(kServerRoomSeconds, kServerRoomSeconds);
        window->show();
        return *window;
    }
    // The first account on the server.
    void UseServer(const LocalPythonServer& server, bool ssl = false)
    {
        EmailAccountRecord& a = state.EmailAccounts[0];
        a.AccountName = QStringLiteral("Pool mail");
        a.POPHost = QStringLiteral("127.0.0.1");
        a.UserLogin = QStringLiteral("user");
        a.UserPassword = QStringLiteral("secret");
        a.SSLPOP = ssl ? 1 : 0;
        ASSERT_TRUE(SaveEmailAccounts(state.IniPath, state.EmailAccounts));
        state.ActiveEmailAccount = 0;
        platform::RedirectMailPortForTests(ssl ? 995 : 110, server.port);
    }
    // Runs one mail check to its end (several answers of the server, each
    // with its room); the final status text.
    QString Check(frmImportPOP& w)
    {
        w.cmdCheck->click();
        EXPECT_EQ(w.cmdCheck->text(), "Cancel");
        EXPECT_TRUE(WaitFor([&] { return w.cmdCheck->text() == "Check For Messages"; }, 4 * kServerRoomMs));
        return w.StatusText();
    }
    static int Icon(QTreeWidgetItem* row) { return row->data(0, Qt::UserRole + 1).toInt(); }

    std::unique_ptr<frmImportPOP> window;
};

} // namespace

TEST_F(ImportPopTest, MessagesLeftOnTheServerAreStoredUnreadAndASecondCheckGetsNothing)
{
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    server.put("b2", SimpleMail("two"));
    server.put("c3", SimpleMail(""));
    UseServer(server);
    frmImportPOP& w = Open();
    EXPECT_TRUE(state.ImportPicksOpen);
    EXPECT_EQ(w.Combo1->currentText(), "Pool mail");
    EXPECT_TRUE(w.opDelete[1]->isChecked());
    Boxes();

    EXPECT_EQ(Check(w), "Completed");
    EXPECT_EQ(Boxes(), QStringList{"3 Messages on Server"});
    ASSERT_EQ(w.lsvMails->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Icon(w.lsvMails->topLevelItem(i)), 1);
    EXPECT_EQ(w.lsvMails->topLevelItem(0)->text(0), "Member One <one@example.com>");
    EXPECT_EQ(w.lsvMails->topLevelItem(0)->text(1), "one");
    EXPECT_EQ(w.lsvMails->topLevelItem(2)->text(1), "no subject");
    EXPECT_FALSE(w.lsvMails->topLevelItem(0)->text(2).isEmpty());
    EXPECT_EQ(server.ids(), (QStringList{"a1", "b2", "c3"}));

    EXPECT_EQ(Check(w), "Completed");
    EXPECT_EQ(server.commands().filter("RETR").size(), 3);
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 3);
    EXPECT_TRUE(server.deleted().isEmpty());
}

TEST_F(ImportPopTest, RemovedFromTheServerDeletesOnlyWhatThisCheckRetrieved)
{
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    server.put("b2", SimpleMail("two"));
    server.put("c3", SimpleMail("three"));
    UseServer(server);
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("a1", SimpleMail("one")));
    w.opDelete[0]->click();
    EXPECT_FALSE(w.LeaveOnServer);
    EXPECT_EQ(Check(w), "Completed");
    EXPECT_TRUE(WaitFor([&] { return server.deleted().size() == 2; }));
    EXPECT_EQ(server.deleted(), (QStringList{"b2", "c3"}));
    EXPECT_EQ(server.ids(), QStringList{"a1"});
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 3);
}

TEST_F(ImportPopTest, AnEmptyServerMailboxCompletes)
{
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    UseServer(server);
    frmImportPOP& w = Open();
    Boxes();
    EXPECT_EQ(Check(w), "Completed");
    EXPECT_EQ(Boxes(), QStringList{"0 Messages on Server"});
}

TEST_F(ImportPopTest, PopOverSslWhenTheAccountSaysSo)
{
    LocalPop3Server server({.tls = true});
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    UseServer(server, true);
    frmImportPOP& w = Open();
    EXPECT_EQ(Check(w), "Completed");
    EXPECT_EQ(w.Pop3().ServerPort(), 995);
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
}

struct FailedCheckCase {
    const char* name;
    const char* mode;
    bool unwritableStore;
    const char* status;   // the start of the status text
    bool timesOut;        // the case is the client's timeout (3 s)
};
class ImportPopFailures : public ImportPopTest, public ::testing::WithParamInterface<FailedCheckCase> {};

TEST_P(ImportPopFailures, StoreNothingHalfAndDeleteNothingOnTheServer)
{
    const FailedCheckCase& c = GetParam();
    LocalPop3Server server({.mode = c.mode});
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    server.put("b2", SimpleMail("two"));
    UseServer(server);
    frmImportPOP& w = Open();
    if (c.timesOut)
        w.Pop3().SetTimeouts(3, 3);
    if (c.unwritableStore)
        QDir().mkpath(w.Store().MailBoxFolder() + "/index.txt");
    w.opDelete[0]->click();
    const QString status = Check(w);
    EXPECT_TRUE(status.startsWith(QString::fromLatin1(c.status))) << status.toStdString();
    EXPECT_NE(status, "Completed");
    EXPECT_EQ(w.Store().MessageCount(), 0);
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 0);
    // Once the server has seen the session end, it has done all it will.
    EXPECT_TRUE(WaitFor([&] { return server.sessionsEnded() == 1; }));
    EXPECT_TRUE(server.deleted().isEmpty());
    EXPECT_EQ(server.ids(), (QStringList{"a1", "b2"}));
}

INSTANTIATE_TEST_SUITE_P(
    Mail, ImportPopFailures,
    ::testing::Values(
        FailedCheckCase{"RefusedLogon", "refuse-logon", false, "-ERR [AUTH] Logon refused by the test server", false},
        FailedCheckCase{"CutOffInRetr", "drop-in-retr", false, "The server closed the connection", false},
        FailedCheckCase{"SilentServer", "silent-after-logon", false, "The server did not answer in time", true},
        FailedCheckCase{"UnwritableInbox", "normal", true, "Message 1 could not be stored: ", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportPopTest, CancelStopsTheCheck)
{
    LocalPop3Server server({.mode = "silent"});
    ASSERT_TRUE(server.ready);
    UseServer(server);
    frmImportPOP& w = Open();
    w.cmdCheck->click();
    ASSERT_EQ(w.cmdCheck->text(), "Cancel");
    w.cmdCheck->click();
    EXPECT_EQ(w.cmdCheck->text(), "Check For Messages");
    EXPECT_EQ(w.StatusText(), "Task has been cancelled");
}

TEST_F(ImportPopTest, ShowingAMessageMarksItReadForGoodAndBuildsItsText)
{
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m1", Fixture("multipart.eml")));
    ASSERT_TRUE(w.Store().Add("m2", Fixture("cid.eml")));
    ASSERT_TRUE(w.Store().Add("m3", Fixture("latin1.eml")));
    ASSERT_TRUE(w.Store().Add("m4", "not a message at all"));
    w.loadMails();
    ASSERT_EQ(w.lsvMails->topLevelItemCount(), 4);
    EXPECT_TRUE(w.cmdDelete->isHidden());

    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    EXPECT_EQ(Icon(w.lsvMails->topLevelItem(0)), 0);
    const QString text = w.txtPicks[0]->toPlainText();
    EXPECT_TRUE(text.startsWith("From: <one@example.com>\nTo: <pool@example.com> <two@example.com> \nSubject: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Game01= Dallas -3.5"));
    EXPECT_FALSE(w.cmdAttachment->isHidden());
    EXPECT_FALSE(w.cmdDelete->isHidden());
    // The same row again does not reload.
    w.txtPicks[0]->setPlainText("kept");
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    EXPECT_EQ(w.txtPicks[0]->toPlainText(), "kept");

    // Pictures go to "temp" (written away from the window): the cid picture
    // replaces its reference, the other one is appended.
    ShowAndWait(w, w.lsvMails->topLevelItem(1));
    const QString temp = platform::ProgramFolder() + "/temp";
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(temp + "/logo.png") && QFile::exists(temp + "/plain.GIF"); }));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains(temp + "/logo.png"));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().endsWith("<BR><BR><img src='" + temp + "/plain.GIF'>"));

    ShowAndWait(w, w.lsvMails->topLevelItem(2));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains(QString::fromUtf8("A\u0080B\u201aC\u008eD\u201cE\u201dF\u009eG\u0178H\u00e9")));

    // The read marks are in the files.
    window.reset();
    frmImportPOP& again = Open();
    ASSERT_EQ(again.lsvMails->topLevelItemCount(), 4);
    EXPECT_EQ(Icon(again.lsvMails->topLevelItem(0)), 0);
    EXPECT_EQ(Icon(again.lsvMails->topLevelItem(1)), 0);
    EXPECT_EQ(Icon(again.lsvMails->topLevelItem(3)), 1);
}

TEST_F(ImportPopTest, SaveAsAttachmentsDeleteAndDeleteAll)
{
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m1", Fixture("multipart.eml")));
    ASSERT_TRUE(w.Store().Add("m2", Fixture("nodate.eml")));
    w.loadMails();
    EXPECT_TRUE(w.lsvMails->topLevelItem(1)->text(2).isEmpty());
    ShowAndWait(w, w.lsvMails->topLevelItem(0));

    QString startedIn;
    const QString saved = folder.path("copy.eml");
    w.ChooseSaveFile = [&](QWidget*, const QString& start) {
        startedIn = start;
        return saved;
    };
    w.cmdSaveAs->click();
    EXPECT_EQ(startedIn, platform::ProgramFolder() + "/MailFolders/Inbox");
    MailMessage copy;
    ASSERT_TRUE(copy.LoadFromFile(saved));
    EXPECT_EQ(copy.Header("X-Mail-Status"), "Read");
    QDir().mkpath(folder.path("blocked.eml"));
    w.ChooseSaveFile = [&](QWidget*, const QString&) { return folder.path("blocked.eml"); };
    Boxes();
    w.cmdSaveAs->click();
    EXPECT_EQ(Boxes(), QStringList{"warning: save " + folder.path("blocked.eml") + "failed"});

    const QString chosen = folder.path("chosen");
    QDir().mkpath(chosen);
    w.RunAttachments = [&](frmAttachments& d) {
        EXPECT_EQ(d.lstAttachments->count(), 1);
        d.Dir1->setText(chosen);
        d.cmdSave->click();
    };
    w.cmdAttachment->click();
    EXPECT_EQ(FileBytes(chosen + "/picks.txt"), QByteArray("Week=3\r\n"));
    EXPECT_FALSE(QFile::exists(folder.path("evil/picks.txt")));

    const QString file = w.Store().MessageFile("m1");
    w.cmdDelete->click();
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().isEmpty());
    EXPECT_TRUE(w.cmdDelete->isHidden());

    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    platform::QueueMsgBoxAnswer(platform::No);
    w.cmdDeleteAll->click();
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdDeleteAll->click();
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 0);
    EXPECT_EQ(w.Store().MessageCount(), 0);
    EXPECT_FALSE(w.txtPicks[0]->toPlainText().isEmpty());
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(platform::ShownDialogs().last().title, "Quillbrook Mailbox");
}

TEST_F(ImportPopTest, ReplyFillsTheComposerAndWithoutAMessageWarns)
{
    frmImportPOP& w = Open();
    Boxes();
    w.cmdReply->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "No Message Selected");
    ASSERT_TRUE(w.Store().Add("m1", SimpleMail("Week 3")));
    w.loadMails();
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    EXPECT_TRUE(w.cmdAttachment->isHidden());
    w.cmdReply->click();
    frmMime* composer = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMime*>(t))
            composer = m;
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->textSubject->text(), "Re: Week 3");
    EXPECT_EQ(composer->textTo->text(), "one@example.com");
    EXPECT_EQ(composer->textBody->toPlainText(), w.txtPicks[0]->toPlainText());
    composer->close();
    delete composer;
}

TEST_F(ImportPopTest, SettingsControlsInStepAndTheUnload)
{
    platform::WritePrivateProfileString("Picksheets", "MinGames2", "3", state.IniPath);
    platform::WritePrivateProfileString("Picksheets", "UsePasswords", "0", state.IniPath);
    frmImportPOP& w = Open();
    EXPECT_EQ(w.cboMinGames[1]->currentIndex(), 3);
    EXPECT_FALSE(w.ckPassword[1]->isChecked());
    EXPECT_EQ(w.txtDunPassword->text(), "Mews!");
    EXPECT_TRUE(w.cmdDialIn->isHidden());
    w.cboMinGames[1]->setCurrentIndex(16);
    EXPECT_EQ(w.cboMinGames[0]->currentText(), " ALL");
    w.ckPassword[0]->setChecked(true);
    EXPECT_TRUE(w.ckPassword[1]->isChecked());
    w.opDelete[0]->click();
    w.txtDunUser->setText("  dial  ");
    w.cmdSaveSettings->click();
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Importer", "Delete"), "0");
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Importer", "DUNUser"), "dial");
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Importer", "DUNPW"), "Mews!");

    Boxes();
    w.cmdOpenClipboard->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Program Not Installed");

    w.close();
    EXPECT_FALSE(state.ImportPicksOpen);
    EXPECT_TRUE(QFile::exists(folder.path("Pool.dat")));
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "MinGames2", "", 255, state.IniPath), "16");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "UsePasswords", "", 255, state.IniPath), "1");
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Importer", "InBox"), "1");
}

TEST_F(ImportPopTest, AFailedSaveOfThePlayerFileAtTheUnloadIsReported)
{
    frmImportPOP& w = Open();
    QDir().mkpath(folder.path("Pool.dat"));
    Boxes();
    w.close();
    EXPECT_FALSE(state.ImportPicksOpen);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Cannot write ")) << boxes[0].toStdString();
    // The settings were still written.
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "Importer", "InBox"), "1");
}

TEST(MailListDate, ReadsTheHeaderAsTheSenderWroteIt)
{
    EXPECT_EQ(MailListDate("Sun, 10 Sep 2017 09:15:00 -0400"), QDateTime(QDate(2017, 9, 10), QTime(9, 15)));
    EXPECT_EQ(MailListDate("10 Sep 2017 21:05:00 +0000"), QDateTime(QDate(2017, 9, 10), QTime(21, 5)));
    EXPECT_EQ(MailListDate("Tue, 19 Sep 17 10:15:00 GMT"), QDateTime(QDate(2017, 9, 19), QTime(10, 15)));
    EXPECT_FALSE(MailListDate("").isValid());
    EXPECT_FALSE(MailListDate("yesterday, around noon").isValid());
}

// ---- Servers that answer what cannot be true, trickle or cut ---------------

struct HostileCase {
    const char* name;
    const char* mode;
    const char* status;      // a part of the status text
    bool listSent;           // a LIST may have gone out
    bool timesOut = false;   // the case is the client's timeout
};
class HostilePop3 : public ImportPopTest, public ::testing::WithParamInterface<HostileCase> {};

// Each ends the check with a status text naming the failure (a trickle in
// a few seconds); the store and the list stay as they were, and the window
// is ready for the next check.
TEST_P(HostilePop3, EndsTheCheckWithTheStoreAsItWas)
{
    const HostileCase& c = GetParam();
    HostileServer server(QString::fromLatin1(c.mode));
    ASSERT_TRUE(server.ready);
    UseServer(server);
    frmImportPOP& w = Open();
    // A trickle: one answer may take 2 s, a message 2 s and a second a megabyte.
    if (c.timesOut)
        w.Pop3().SetTimeouts(2, 2, 1 << 20);
    ASSERT_TRUE(w.Store().Add("kept", SimpleMail("kept")));
    w.loadMails();
    const QByteArray before = FileBytes(w.Store().MessageFile("kept"));

    const QString status = Check(w);
    EXPECT_TRUE(status.contains(QString::fromLatin1(c.status))) << status.toStdString();
    EXPECT_FALSE(status.startsWith("Completed"));
    EXPECT_EQ(w.Store().MessageCount(), 1);
    EXPECT_EQ(FileBytes(w.Store().MessageFile("kept")), before);
    ASSERT_EQ(w.lsvMails->topLevelItemCount(), 1);
    EXPECT_EQ(w.lsvMails->topLevelItem(0)->text(1), "kept");
    const QStringList commands = server.commands();
    EXPECT_TRUE(commands.filter(QRegularExpression("^RETR")).isEmpty() || QString(c.mode) == "trickle-retr");
    if (!c.listSent)
        EXPECT_TRUE(commands.filter(QRegularExpression("^LIST")).isEmpty());
    // Still usable: a message shows, and another check starts.
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains("Subject: kept"));
    w.cmdCheck->click();
    EXPECT_EQ(w.cmdCheck->text(), "Cancel");
    w.cmdCheck->click();
    EXPECT_EQ(w.StatusText(), "Task has been cancelled");
}

INSTANTIATE_TEST_SUITE_P(
    Mail, HostilePop3,
    ::testing::Values(
        HostileCase{"CountThatOverflows", "count:2147483647", "127.0.0.1 announced 2147483647 messages", false},
        HostileCase{"TwentyMillionMessages", "count:20000000", "announced 20000000 messages", false},
        HostileCase{"CountBeyond32Bits", "count:99999999999", "announced 99999999999 messages", false},
        HostileCase{"NegativeCount", "count:-3", "announced -3 messages", false},
        HostileCase{"CountThatIsNoNumber", "count:many", "announced many messages", false},
        HostileCase{"NegativeSize", "size:-5", "announced a size of \"-5\" for message 1", true},
        HostileCase{"SizeBeyond32Bits", "size:99999999999", "size of \"99999999999\"", true},
        HostileCase{"GarbageForTheCount", "garbage-stat", "", false},
        HostileCase{"CutAtTheCount", "cut-at-stat", "", false},
        HostileCase{"TrickledCount", "trickle-stat", "did not answer in time", false, true},
        HostileCase{"TrickledMessage", "trickle-retr", "did not answer in time", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A message larger than the largest size allowed is left on the server and
// named in the status text; the others are fetched, and nothing of the large
// one is asked for beyond its size.
TEST_F(ImportPopTest, AMessageLargerThanAllowedIsLeftOnTheServer)
{
    platform::SaveSetting("Quillbrook2017", "Importer", "LargestMessageMB", "1");
    HostileServer server("big", 3, 1200 * 1024);
    ASSERT_TRUE(server.ready);
    UseServer(server);
    frmImportPOP& w = Open();
    EXPECT_EQ(LargestMessageSetting(), 1);
    const QString status = Check(w);
    platform::SaveSetting("Quillbrook2017", "Importer", "LargestMessageMB", "50");
    EXPECT_EQ(status, "Completed (left on the server, larger than 1 MB: message 2)");
    EXPECT_TRUE(w.Store().Contains("m1"));
    EXPECT_FALSE(w.Store().Contains("m2"));
    EXPECT_TRUE(w.Store().Contains("m3"));
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 2);
    EXPECT_FALSE(server.commands().contains("RETR 2"));
}

// The size and id of each message are asked for when the chain reaches it,
// not all at once when the count comes.
TEST_F(ImportPopTest, SizesAndIdsAreAskedForAsTheChainGoesOn)
{
    HostileServer server("normal", 3);
    ASSERT_TRUE(server.ready);
    UseServer(server);
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m2", SimpleMail("two")));
    w.opDelete[0]->click();
    EXPECT_EQ(Check(w), "Completed");
    QStringList chain;
    for (const QString& c : server.commands())
        if (QRegularExpression("^(LIST|UIDL|RETR|DELE|QUIT)").match(c).hasMatch())
            chain << c;
    EXPECT_EQ(chain, (QStringList{"LIST 1", "UIDL 1", "RETR 1", "DELE 1", "LIST 2", "UIDL 2", "LIST 3", "UIDL 3",
                                  "RETR 3", "DELE 3", "QUIT"}));
}

// The list comes from the index beside the store; a damaged or missing
// index, and a message file changed behind it, are read from the messages.
TEST_F(ImportPopTest, TheListIndexIsRebuiltWhenDamagedOrStale)
{
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m1", SimpleMail("one")));
    ASSERT_TRUE(w.Store().Add("m2", Fixture("multipart.eml")));
    w.loadMails();
    auto rows = [&] {
        QStringList l;
        // The window open now: the test closes and opens it again below.
        for (int i = 0; i < window->lsvMails->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = window->lsvMails->topLevelItem(i);
            l << r->text(0) + '|' + r->text(1) + '|' + r->text(2) + '|' + QString::number(Icon(r));
        }
        return l;
    };
    const QStringList first = rows();
    ASSERT_EQ(first.size(), 2);
    EXPECT_TRUE(first[1].startsWith(QString::fromUtf8("Member One <one@example.com>|Week 3 picks \u2013 final|")));
    const QString index = w.Store().MailBoxFolder() + "/list.txt";
    ASSERT_TRUE(QFile::exists(index));

    for (const QByteArray& damage : {QByteArray("garbage\n\x01\x02"), QByteArray()}) {
        QFile f(index);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damage);
        f.close();
        window.reset();
        frmImportPOP& again = Open();
        EXPECT_EQ(rows(), first);
        (void)again;
    }
    // Showing marks the row read in the index too.
    ShowAndWait(*window, window->lsvMails->topLevelItem(0));
    window.reset();
    Open();
    EXPECT_EQ(Icon(window->lsvMails->topLevelItem(0)), 0);
    // A message file changed behind the index is read again.
    QFile changed(window->Store().MessageFile("m2"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(SimpleMail("replaced text of a different size"));
    changed.close();
    window->loadMails();
    EXPECT_EQ(window->lsvMails->topLevelItem(1)->text(1), "replaced text of a different size");
}

// Reply and Compose use the composer this window opened while it is open:
// only the three boxes of a reply change.
TEST_F(ImportPopTest, ReplyAndComposeReuseTheOpenComposer)
{
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m1", SimpleMail("Week 3")));
    ASSERT_TRUE(w.Store().Add("m2", "From: Two <two@example.com>\r\nSubject: Week 4\r\n\r\nWeek=4\r\n"));
    w.loadMails();
    auto composers = [] {
        QList<frmMime*> l;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMime*>(t); m && m->isVisible())
                l << m;
        return l;
    };
    w.cmdCompose->click();
    w.cmdCompose->click();
    ASSERT_EQ(composers().size(), 1);
    frmMime* composer = composers()[0];
    composer->findChild<QLineEdit*>("textCc")->setText("cc@example.com");
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    w.cmdReply->click();
    ShowAndWait(w, w.lsvMails->topLevelItem(1));
    w.cmdReply->click();
    ASSERT_EQ(composers().size(), 1);
    EXPECT_EQ(composers()[0], composer);
    EXPECT_EQ(composer->textSubject->text(), "Re: Week 4");
    EXPECT_EQ(composer->textTo->text(), "two@example.com");
    EXPECT_TRUE(composer->textBody->toPlainText().contains("Week=4"));
    EXPECT_EQ(composer->findChild<QLineEdit*>("textCc")->text(), "cc@example.com");
    // Closed, the next Reply opens a fresh one.
    composer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.cmdReply->click();
    ASSERT_EQ(composers().size(), 1);
    EXPECT_TRUE(composers()[0]->findChild<QLineEdit*>("textCc")->text().isEmpty());
    composers()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A server that sends more than it announced is cut off at the largest size
// allowed: the message is never held whole, and nothing is reported as
// retrieved.
TEST_F(ImportPopTest, AMessageGrowingBeyondTheLargestSizeIsCutOff)
{
    HostileServer server("size:10", 1);
    ASSERT_TRUE(server.ready);
    UseServer(server);
    platform::Pop3Client client;
    client.SetTimeouts(kServerRoomSeconds, kServerRoomSeconds);
    client.SetLargestMessage(64);
    QString error;
    bool retrieved = false;
    QObject::connect(&client, &platform::Pop3Client::OnConnected, [&] { client.Retrieve(1); });
    QObject::connect(&client, &platform::Pop3Client::OnRetrieved, [&] { retrieved = true; });
    QObject::connect(&client, &platform::Pop3Client::OnError, [&](qint32, const QString& why) { error = why; });
    client.Connect("127.0.0.1", "user", "secret");
    ASSERT_TRUE(WaitFor([&] { return !error.isEmpty() || retrieved; }));
    EXPECT_FALSE(retrieved);
    EXPECT_TRUE(error.contains("grew larger than the largest message allowed (64 bytes)")) << error.toStdString();
    // Announced larger than allowed: not even asked for.
    HostileServer big("size:65", 1);
    ASSERT_TRUE(big.ready);
    platform::RedirectMailPortForTests(110, big.port);
    error.clear();
    client.Connect("127.0.0.1", "user", "secret");
    ASSERT_TRUE(WaitFor([&] { return !error.isEmpty() || retrieved; }));
    EXPECT_TRUE(error.contains("is larger (65 bytes) than the largest message allowed (64 bytes)")) << error.toStdString();
    EXPECT_TRUE(big.commands().filter(QRegularExpression("^RETR")).isEmpty());
}

// Messages whose header block ends in a bare CR keep their read mark in the
// header block: shown once, they stay read, and the rest of the file is as
// it came.
TEST_F(ImportPopTest, AReadMarkStaysInTheHeaderWhateverEndsIt)
{
    const QByteArray messages[] = {
        "From: Ann <ann@example.com>\r\nSubject: one\r\n\r\r\nWeek=3\r\n",
        "From: Ann <ann@example.com>\r\nSubject: two\r\n\rWeek=3\r\n",
        "From: Ann <ann@example.com>\rSubject: three\r\rWeek=3\r",
        "From: Ann <ann@example.com>\r\nSubject: four\r\nX-Mail-Status: \r\n\r\nWeek=3\r\n",
    };
    frmImportPOP& w = Open();
    int n = 0;
    for (const QByteArray& m : messages)
        ASSERT_TRUE(w.Store().Add(QStringLiteral("m%1").arg(n++), m));
    w.loadMails();
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Icon(w.lsvMails->topLevelItem(i)), 1) << i;
        ShowAndWait(w, w.lsvMails->topLevelItem(i));
    }
    w.Store().FinishWrites();
    window.reset();
    frmImportPOP& again = Open();
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Icon(again.lsvMails->topLevelItem(i)), 0) << i;
        const QByteArray file = FileBytes(again.Store().MessageFile(QStringLiteral("m%1").arg(i)));
        MailMessage m;
        ASSERT_TRUE(m.LoadFromData(file));
        EXPECT_EQ(m.Header("X-Mail-Status"), "Read") << i;
        EXPECT_FALSE(m.BodyText().contains("X-Mail-Status")) << i;
    }
    EXPECT_EQ(FileBytes(again.Store().MessageFile("m0")), "X-Mail-Status: Read\r\n" + messages[0]);
    EXPECT_EQ(FileBytes(again.Store().MessageFile("m3")),
              "From: Ann <ann@example.com>\r\nSubject: four\r\nX-Mail-Status: Read\r\n\r\nWeek=3\r\n");
}

} // namespace import_pop_test_unit

namespace import_pop_test_unit {

namespace {

QByteArray PictureMail(const QByteArray& html, const QByteArray& contentId = "logo@x")
{
    return "From: Pics <pics@example.com>\r\nTo: pool@example.com\r\nSubject: pictures\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/related; boundary=\"r\"\r\n\r\n--r\r\n"
           "Content-Type: text/html; charset=utf-8\r\n\r\n" + html + "\r\n--r\r\n"
           "Content-Type: image/png; name=\"logo.png\"\r\n" + (contentId.isEmpty() ? QByteArray() : "Content-ID: <" + contentId + ">\r\n")
           + "Content-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo=\r\n--r--\r\n";
}

QByteArray PlainMail(const QByteArray& body)
{
    return "From: Big <big@example.com>\r\nTo: pool@example.com\r\nSubject: long\r\n"
           "Content-Type: text/plain; charset=utf-8\r\n\r\n" + body;
}

// Holds a piece of work on its own thread until released() says it may go,
// or for boundMs at most. False when the bound ended the hold: the test did
// not let the work go in time (a window that waited for it could not).
bool HoldUntil(const std::function<bool()>& released, int boundMs)
{
    const QDeadlineTimer bound(boundMs);
    while (!released()) {
        if (bound.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Holds the store's writes (its write hook) until the test lets them go, or
// for the room of a step at most, and notes when the bound ended a hold.
struct HeldWrites {
    std::atomic<bool> writing{false}, released{false}, heldToTheBound{false};

    std::function<void(const QString&)> hook()
    {
        return [this](const QString&) {
            writing = true;
            if (!HoldUntil([this] { return released.load(); }, kServerRoomMs))
                heldToTheBound = true;
        };
    }
};

} // namespace

// A picture is placed at its first reference only: a mail of many
// references to it no longer grows by a path for each.
TEST_F(ImportPopTest, EachPictureIsPlacedOnce)
{
    MailMessage m;
    ASSERT_TRUE(m.LoadFromData(PictureMail("<div>Week=3</div>" + QByteArray("<img src=\"cid:logo@x\">").repeated(5000))));
    const QString text = ShownMessageText(m);
    EXPECT_EQ(text.count("cid:logo@x"), 5000);
    const QString folder = platform::ProgramFolder() + "/temp";
    const QString path = folder + "/logo.png";
    const PlacedPictures pictures = PlacePictures(m, folder, text);
    const QString placed = pictures.text;
    WritePictures(m, pictures, std::atomic<bool>(false));
    EXPECT_EQ(placed.count(path), 1);
    EXPECT_EQ(placed.count("cid:logo@x"), 4999);
    EXPECT_EQ(placed.size(), text.size() - QString("cid:logo@x").size() + path.size());
    EXPECT_TRUE(placed.contains("Week=3\n" + path + "cid:logo@x"));
    EXPECT_EQ(FileBytes(path), QByteArray::fromBase64("iVBORw0KGgo="));
}

// A delete that meets the write of a read mark (its bytes on the disk, its
// file about to be replaced) drops the write instead of waiting for it: the
// message never comes back, and the write leaves no work file. The write is
// held until the Delete has returned, then goes on to its replacement.
TEST_F(ImportPopTest, AReadMarkWrittenAwayFromTheWindowNeverBringsADeletedMessageBack)
{
    frmImportPOP& w = Open();
    QByteArray body;
    while (body.size() < 8 * 1024 * 1024)
        body += "Game01= Dallas, a line that fills the message up\r\n";
    ASSERT_TRUE(w.Store().Add("big", PlainMail(body)));
    ASSERT_TRUE(w.Store().Add("small", Fixture("multipart.eml")));
    w.loadMails();
    const QString file = w.Store().MessageFile("big");
    // The write of the mark is held, its bytes on the disk, until the
    // Delete has returned, so the delete meets it.
    HeldWrites held;
    w.Store().SetWriteHookForTests(held.hook());
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    EXPECT_EQ(Icon(w.lsvMails->topLevelItem(0)), 0);
    ASSERT_TRUE(WaitFor([&] { return held.writing.load(); }));
    w.cmdDelete->click();
    held.released = true;
    EXPECT_FALSE(held.heldToTheBound.load()) << "Delete waited for the write of the mark";
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
    EXPECT_FALSE(QFile::exists(file));
    w.Store().FinishWrites();
    w.Store().SetWriteHookForTests({});
    EXPECT_FALSE(QFile::exists(file));
    QStringList left = QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected{"index.txt", "list.txt", QFileInfo(w.Store().MessageFile("small")).fileName()};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);

    // A mark still on its way as the window closes reaches the file; the
    // list knows the message as read meanwhile.
    ShowAndWait(w, w.lsvMails->topLevelItem(0));
    window.reset();
    frmImportPOP& again = Open();
    ASSERT_EQ(again.lsvMails->topLevelItemCount(), 1);
    EXPECT_EQ(Icon(again.lsvMails->topLevelItem(0)), 0);
    EXPECT_TRUE(WaitFor([&] {
        MailMessage stored;
        return stored.LoadFromFile(again.Store().MessageFile("small")) && stored.Header("X-Mail-Status") == "Read";
    }));
    EXPECT_FALSE(QFile::exists(file));
}

// A retrieved message is written away from the window: while its write is
// held, the window goes on handling its events, and the message leaves the
// server only once it is whole in the store.
TEST_F(ImportPopTest, ARetrievedMessageIsStoredAwayFromTheWindow)
{
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    server.put("a1", SimpleMail("one"));
    UseServer(server);
    frmImportPOP& w = Open();
    w.opDelete[0]->click();
    HeldWrites held;
    w.Store().SetWriteHookForTests(held.hook());
    TransferWatch watch;
    w.cmdCheck->click();
    EXPECT_TRUE(WaitFor([&] { return held.writing.load(); }, 4 * kServerRoomMs));
    // The window handles its events while the write is held; meanwhile the
    // message is neither in the store nor deleted on the server.
    EXPECT_TRUE(watch.letLoopRun());
    EXPECT_TRUE(server.commands().filter("DELE").isEmpty());
    EXPECT_FALSE(w.Store().Contains("a1"));
    held.released = true;
    EXPECT_TRUE(WaitFor([&] { return w.cmdCheck->text() == "Check For Messages"; }, 4 * kServerRoomMs));
    watch.finish();
    w.Store().SetWriteHookForTests({});
    EXPECT_FALSE(held.heldToTheBound.load()) << "the window waited for the write";
    EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    EXPECT_EQ(w.StatusText(), "Completed");
    EXPECT_TRUE(w.Store().Contains("a1"));
    EXPECT_EQ(server.commands().filter("DELE").size(), 1);
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
}

TEST_F(ImportPopTest, AReadMarkThatCannotBeWrittenIsReportedAndTheMessageStaysUnread)
{
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("m1", Fixture("multipart.eml")));
    w.loadMails();
    MailMessage m;
    ASSERT_TRUE(m.LoadFromFile(w.Store().MessageFile("m1")));
    // A folder where the message file should be: the new file cannot replace it.
    const QString file = w.Store().MessageFile("m1");
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_TRUE(w.Store().SaveRead("m1", m));
    w.Store().FinishWrites();
    const QStringList failures = w.Store().TakeWriteFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(file + ": ")) << failures[0].toStdString();
    EXPECT_TRUE(w.Store().TakeWriteFailures().isEmpty());

    // The window says so at its next step once the write has ended.
    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(w.Store().Add("m1", Fixture("multipart.eml")));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_TRUE(w.Store().SaveRead("m1", m));
    w.Store().FinishWrites();
    Boxes();
    w.loadMails();
    // (Then the list's own warning that the message cannot be loaded.)
    const QStringList boxes = Boxes();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes[0].startsWith("warning: mark email as read failed: " + file + ": ")) << boxes[0].toStdString();

    // The message left as it was is listed unread.
    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(w.Store().Add("m1", Fixture("multipart.eml")));
    w.loadMails();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Icon(w.lsvMails->topLevelItem(0)), 1);
}

TEST_F(ImportPopTest, TheShownTextIsBoundedAndTheMessageKeptWhole)
{
    QByteArray body;
    for (int line = 0; body.size() < 3 * kMessageTextLimit; ++line)
        body += "Line " + QByteArray::number(line) + ": Game01= Dallas\r\n";
    QByteArray html = "<div>Week=3</div>";
    while (html.size() < 3 * kMessageTextLimit)
        html += "<div>Game01= Dallas</div>";
    const struct {
        const char* name;
        QByteArray data;
        const char* start;
    } cases[] = {
        {"Plain", PlainMail(body), "\r\n\r\nLine 0: Game01= Dallas\r\nLine 1: Game01= Dallas\r\n"},
        {"Html", PictureMail(html), "\r\n\r\nWeek=3\nGame01= Dallas\nGame01= Dallas\n"},
        {"MultiByteCharacters", PlainMail(QString(QChar(0x20AC)).repeated(kMessageTextLimit + 10).toUtf8()),
         "\r\n\r\n\u20ac\u20ac\u20ac"},
    };
    frmImportPOP& w = Open();
    int n = 0;
    for (const auto& c : cases) {
        MailMessage m;
        ASSERT_TRUE(m.LoadFromData(c.data)) << c.name;
        EXPECT_TRUE(m.BodyCut()) << c.name;
        EXPECT_LE(m.BodyText().size(), kMessageTextLimit) << c.name;
        // (An HTML body's text is that of its markup's start.)
        EXPECT_GE(m.BodyText().size(), kMessageTextLimit / 2) << c.name;
        const QString text = ShownMessageText(m);
        EXPECT_LE(text.size(), kShownTextLimit) << c.name;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.start))) << c.name;
        const QString last = text.mid(text.lastIndexOf("\r\n") + 2);
        EXPECT_TRUE(last.contains("the rest is in the saved message")) << c.name << ": " << last.toStdString();
        // No later step grows it: not the pictures.
        const QString placed = PlacePictures(m, platform::ProgramFolder() + "/temp", text + "cid:logo@x").text;
        EXPECT_LE(placed.size(), kShownTextLimit + 10) << c.name;

        ASSERT_TRUE(w.Store().Add(QStringLiteral("big%1").arg(n++), c.data));
    }
    w.loadMails();
    for (int i = 0; i < n; ++i) {
        ShowAndWait(w, w.lsvMails->topLevelItem(i));
        const QString shown = w.txtPicks[0]->toPlainText();
        EXPECT_LE(shown.size(), kShownTextLimit) << cases[i].name;
        EXPECT_TRUE(shown.contains("the rest is in the saved message")) << cases[i].name;
        // The read mark goes into the message, which keeps every byte (it
        // is written away from the window).
        w.Store().FinishWrites();
        MailMessage stored;
        ASSERT_TRUE(stored.LoadFromFile(w.Store().MessageFile(QStringLiteral("big%1").arg(i))));
        EXPECT_EQ(stored.Data().size(), cases[i].data.size() + QByteArray("X-Mail-Status: Read\r\n").size());
        EXPECT_TRUE(stored.Data().endsWith(cases[i].data.right(1000)));
    }
    // A short message shows whole, with no such line.
    MailMessage small;
    ASSERT_TRUE(small.LoadFromData(PlainMail("Week=3\r\n")));
    EXPECT_FALSE(small.BodyCut());
    EXPECT_FALSE(ShownMessageText(small).contains("saved message"));
}

// Pictures are placed only while the text stays within the bound.
TEST_F(ImportPopTest, PicturesNeverGrowTheTextPastTheBound)
{
    const QString folder = platform::ProgramFolder() + "/temp";
    for (const QByteArray& contentId : {QByteArray("logo@x"), QByteArray()}) {
        MailMessage m;
        ASSERT_TRUE(m.LoadFromData(PictureMail("<p>Logo <img src=\"cid:logo@x\"></p>", contentId)));
        const QString full = QString("x").repeated(kShownTextLimit - 12) + "cid:logo@x";
        ASSERT_EQ(full.size(), kShownTextLimit - 2);
        const PlacedPictures pictures = PlacePictures(m, folder, full);
        EXPECT_EQ(pictures.text, full) << contentId.constData();
        WritePictures(m, pictures, std::atomic<bool>(false));
        EXPECT_TRUE(QFile::exists(folder + "/logo.png"));
        // With room, it is placed.
        EXPECT_TRUE(PlacePictures(m, folder, "Logo cid:logo@x").text.contains(folder + "/logo.png"));
    }
}

} // namespace import_pop_test_unit

namespace import_pop_test_unit {

namespace {

// The large messages the mailbox must go on from at once.
QByteArray LargeMail(const QString& kind)
{
    const QStringList sheet = {"Week=3", "Name=Alice", "Game01= Dallas", "Game02= Chicago"};
    if (kind == "ThirtyMegabytes") {
        QByteArray body = sheet.join("\r\n").toUtf8() + "\r\n";
        body.reserve(30 * 1024 * 1024 + 100);
        while (body.size() < 30 * 1024 * 1024)
            body += "Game01= Dallas, a line that fills the message up\r\n";
        return PlainMail(body);
    }
    return ManyPartsMail(sheet, 20000, kind == "TwentyThousandPictures");
}

struct AfterLargeCase {
    const char* name;
    const char* message;   // the kind of LargeMail
    const char* action;    // "Delete", "Close" or "Next"
};

// Holds the work handed away until its gate opens, and notes what was held
// and whether any of it ran on the window's thread. A gate that stays shut
// beyond the room of the test's steps (a window that waited for the work
// could never open it) lets the work go; from then on nothing is held, and
// heldToTheBound says so.
class AwayWork {
public:
    explicit AwayWork(int boundMs = 2 * kServerRoomMs) : m_boundMs(boundMs) {}

    std::atomic<bool> loadsGo{false}, restGoes{false}, heldToTheBound{false};

    void hold(const QString& work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held << work;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                m_onWindowThread << work;
        }
        std::atomic<bool>& gate = work == "load" ? loadsGo : restGoes;
        if (!HoldUntil([&] { return gate || heldToTheBound; }, m_boundMs))
            heldToTheBound = true;
    }
    QSet<QString> held()
    {
        std::lock_guard lock(m_mutex);
        return m_held;
    }
    QStringList onWindowThread()
    {
        std::lock_guard lock(m_mutex);
        return m_onWindowThread;
    }

private:
    const int m_boundMs;
    std::mutex m_mutex;
    QSet<QString> m_held;
    QStringList m_onWindowThread;
};

QStringList WorkFilesIn(const QString& folder)
{
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (platform::IsWholeFileWorkName(name))
            found << name;
    return found;
}

} // namespace

class ImportPopAfterLarge : public ImportPopTest, public ::testing::WithParamInterface<AfterLargeCase> {};

// A large message is read away from the window, and the window goes on from
// it at once: Delete, Close and the next message wait neither for its read
// mark, nor for its pictures, nor for letting it go. Each is held until the
// window's call has returned and its event loop has run on: a window that
// waited for the work would still be waiting when the bound lets it go. A
// deleted message never comes back.
TEST_P(ImportPopAfterLarge, TheWindowGoesOnAtOnceAndADeletedMessageNeverComesBack)
{
    const AfterLargeCase& c = GetParam();
    const QString action = QString::fromLatin1(c.action);
    frmImportPOP& w = Open();
    ASSERT_TRUE(w.Store().Add("large", LargeMail(QString::fromLatin1(c.message))));
    ASSERT_TRUE(w.Store().Add("small", Fixture("multipart.eml")));
    w.loadMails();
    ASSERT_EQ(w.lsvMails->topLevelItemCount(), 2);
    const QString largeFile = w.Store().MessageFile("large");
    const QString mailbox = w.Store().MailBoxFolder();
    const QString temp = platform::ProgramFolder() + "/temp";

    AwayWork away;
    w.SetAwayHookForTests([&](const QString& work) { away.hold(work); });
    std::atomic<bool> markHeld{false};
    w.Store().SetWriteHookForTests([&](const QString&) {
        markHeld = true;
        away.hold("mark");
    });

    // The show: the list stays disabled while the message is read.
    {
        ReleaseLater load([&] { away.loadsGo = true; });
        TransferWatch watch;
        w.ShowMessage(w.lsvMails->topLevelItem(0));
        EXPECT_FALSE(w.lsvMails->isEnabled());
        EXPECT_TRUE(watch.letLoopRun());
        load.now();
        EXPECT_FALSE(load.byBound()) << "the show waited for the message's read";
        EXPECT_TRUE(WaitFor([&] { return w.lsvMails->isEnabled(); }, 60000));
        watch.finish();
        EXPECT_LT(watch.maxGapMs, kFrozenLoopMs) << "the show";
        EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains("Game02= Chicago"));
        EXPECT_EQ(Icon(w.lsvMails->topLevelItem(0)), 0);
        ASSERT_TRUE(WaitFor([&] { return markHeld.load(); }, 60000));
    }

    // The action, while the mark, the pictures and the letting go are held.
    {
        ReleaseLater rest([&] { away.restGoes = true; });
        TransferWatch watch;
        if (action == "Delete") {
            w.cmdDelete->click();
            EXPECT_EQ(w.lsvMails->topLevelItemCount(), 1);
            EXPECT_FALSE(QFile::exists(largeFile));
        } else if (action == "Close") {
            w.close();
            window.reset();
        } else {
            EXPECT_TRUE(ShowAndWait(w, w.lsvMails->topLevelItem(1)));
            EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains("Game01= Dallas -3.5"));
        }
        EXPECT_TRUE(watch.letLoopRun());
        rest.now();
        watch.finish();
        EXPECT_FALSE(rest.byBound()) << c.action << " waited for the work left by the large message";
        EXPECT_LT(watch.maxGapMs, kFrozenLoopMs) << c.action;
    }
    ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }, 60000));
    if (window) {
        window->SetAwayHookForTests({});
        window->Store().SetWriteHookForTests({});
    }

    EXPECT_FALSE(away.heldToTheBound.load()) << "the window waited for the work it handed away";
    EXPECT_TRUE(away.onWindowThread().isEmpty()) << away.onWindowThread().join(", ").toStdString();
    EXPECT_TRUE(away.held().contains("load"));
    if (action != "Delete")
        EXPECT_TRUE(away.held().contains("release"));
    if (QString(c.message) == "TwentyThousandPictures")
        EXPECT_TRUE(away.held().contains("pictures"));
    EXPECT_TRUE(WorkFilesIn(mailbox).isEmpty()) << WorkFilesIn(mailbox).join(", ").toStdString();
    EXPECT_TRUE(WorkFilesIn(temp).isEmpty()) << WorkFilesIn(temp).join(", ").toStdString();

    // Opened again: a deleted message stays deleted, any other carries its mark.
    window.reset();
    frmImportPOP& again = Open();
    if (action == "Delete") {
        EXPECT_FALSE(QFile::exists(largeFile));
        EXPECT_FALSE(again.Store().Contains("large"));
        ASSERT_EQ(again.lsvMails->topLevelItemCount(), 1);
        EXPECT_EQ(again.lsvMails->topLevelItem(0)->text(1), "Week 3 picks \u2013 final");
    } else {
        ASSERT_EQ(again.lsvMails->topLevelItemCount(), 2);
        EXPECT_EQ(Icon(again.lsvMails->topLevelItem(0)), 0);
        MailMessage stored;
        ASSERT_TRUE(stored.LoadFromFile(largeFile));
        EXPECT_EQ(stored.Header("X-Mail-Status"), "Read");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mail, ImportPopAfterLarge,
    ::testing::Values(AfterLargeCase{"DeleteAfterThirtyMegabytes", "ThirtyMegabytes", "Delete"},
                      AfterLargeCase{"CloseAfterThirtyMegabytes", "ThirtyMegabytes", "Close"},
                      AfterLargeCase{"NextAfterThirtyMegabytes", "ThirtyMegabytes", "Next"},
                      AfterLargeCase{"DeleteAfterTwentyThousandParts", "TwentyThousandParts", "Delete"},
                      AfterLargeCase{"CloseAfterTwentyThousandParts", "TwentyThousandParts", "Close"},
                      AfterLargeCase{"NextAfterTwentyThousandParts", "TwentyThousandParts", "Next"},
                      AfterLargeCase{"DeleteAfterTwentyThousandPictures", "TwentyThousandPictures", "Delete"},
                      AfterLargeCase{"CloseAfterTwentyThousandPictures", "TwentyThousandPictures", "Close"},
                      AfterLargeCase{"NextAfterTwentyThousandPictures", "TwentyThousandPictures", "Next"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CloseDuringCheckCase {
    const char* name;
    // While the write left by the Close is still held: "Nothing", "Reopen"
    // (the window opened and closed again), "CheckAgain" (opened again, a
    // check with "Removed from the server" retrieves and stores the message
    // anew, and it is shown, which marks it read), "DeleteAll" (opened
    // again and everything deleted) or "Exit" (the program's exit).
    const char* meanwhile;
};

class ImportPopCloseDuringCheck : public ImportPopTest, public ::testing::WithParamInterface<CloseDuringCheckCase> {};

// Close during a mail check while a 30 MB retrieved message is being written
// (the write held for as long as the case needs): Close returns at once and
// leaves the write to end alone. The message is never deleted on the server
// for that check; once the write has ended, the mailbox lists it exactly once
// and whole, unless it was deleted or stored anew meanwhile. The program's
// exit waits for the write and stops it: no message, no work file, and the
// next check retrieves it again.
TEST_P(ImportPopCloseDuringCheck, TheWriteGoesOnAloneAndTheMessageIsListedOnceWhole)
{
    const QString meanwhile = QString::fromLatin1(GetParam().meanwhile);
    const QByteArray large = LargeMail("ThirtyMegabytes");
    LocalPop3Server server;
    ASSERT_TRUE(server.ready);
    server.put("big", large);
    UseServer(server);
    frmImportPOP& w = Open();
    w.opDelete[0]->click();   // a message stored whole is then deleted on the server
    const QString file = w.Store().MessageFile("big");
    const QString mailbox = w.Store().MailBoxFolder();
    // Held through a second check of the 30 MB message at most.
    AwayWork away(4 * kServerRoomMs);
    std::atomic<bool> writeHeld{false};
    w.Store().SetWriteHookForTests([&](const QString&) {
        writeHeld = true;
        away.hold("store");
    });
    w.cmdCheck->click();
    ASSERT_TRUE(WaitFor([&] { return writeHeld.load(); }, 60000));

    // The Close, with the write still held after it. A window that waited
    // for the write would wait until the bound lets it go.
    {
        std::atomic<bool> closed{false};
        ReleaseLater bound([&] {
            if (!closed)
                away.restGoes = true;
        });
        TransferWatch watch;
        w.close();
        window.reset();
        closed = true;
        watch.finish();
        bound.now();
        EXPECT_FALSE(bound.byBound()) << "Close waited for the write";
        EXPECT_LT(watch.maxGapMs, kFrozenLoopMs);
    }
    EXPECT_FALSE(away.restGoes.load());
    EXPECT_TRUE(server.commands().filter("DELE").isEmpty());

    // The message whole as the mailbox should keep it.
    QByteArray kept = large;
    if (meanwhile == "Exit") {
        // The write held is the one work running; it is let go only once the
        // exit has begun to wait for it.
        ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 1; }))
            << platform::ServerWork::Running() << " works running";
        std::atomic<int> waitedFor{-1};
        std::atomic<bool> exitEnded{false};
        platform::ServerWork::SetExitWaitHookForTests([&](int running) { waitedFor = running; });
        const auto noHook = qScopeGuard([] { platform::ServerWork::SetExitWaitHookForTests({}); });
        std::thread exit([&] {
            platform::ServerWork::EndAll();
            exitEnded = true;
        });
        EXPECT_TRUE(WaitFor([&] { return waitedFor >= 0 || exitEnded; }));
        EXPECT_EQ(waitedFor.load(), 1) << "the exit did not wait for the write";
        away.restGoes = true;
        exit.join();
    } else if (meanwhile != "Nothing") {
        frmImportPOP& again = Open();
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(again.lsvMails->topLevelItemCount(), 0);
        if (meanwhile == "CheckAgain") {
            again.opDelete[0]->click();
            EXPECT_EQ(Check(again), "Completed");
            EXPECT_EQ(again.lsvMails->topLevelItemCount(), 1);
            EXPECT_EQ(server.commands().filter("DELE").size(), 1);
            ShowAndWait(again, again.lsvMails->topLevelItem(0));
            again.Store().FinishWrites();
            EXPECT_EQ(Icon(again.lsvMails->topLevelItem(0)), 0);
            kept = FileBytes(file);
            EXPECT_NE(kept, large);   // it carries the read mark
        } else if (meanwhile == "DeleteAll") {
            platform::QueueMsgBoxAnswer(platform::Yes);
            again.cmdDeleteAll->click();
        }
        window.reset();
    }

    // The write ends.
    away.restGoes = true;
    ASSERT_TRUE(WaitFor([] { return platform::ServerWork::Running() == 0; }, 60000));
    EXPECT_FALSE(away.heldToTheBound.load()) << "the window waited for the write";
    EXPECT_TRUE(away.onWindowThread().isEmpty()) << away.onWindowThread().join(", ").toStdString();
    EXPECT_TRUE(WorkFilesIn(mailbox).isEmpty()) << WorkFilesIn(mailbox).join(", ").toStdString();
    if (meanwhile == "CheckAgain") {
        // Deleted on the server only once stored whole by the second check.
        EXPECT_EQ(server.deleted(), QStringList{"big"});
    } else {
        EXPECT_TRUE(server.deleted().isEmpty());
        EXPECT_EQ(server.ids(), QStringList{"big"});
    }

    // Opened again.
    const int retrieved = int(server.commands().filter("RETR").size());
    frmImportPOP& after = Open();
    if (meanwhile == "DeleteAll" || meanwhile == "Exit") {
        EXPECT_EQ(after.lsvMails->topLevelItemCount(), 0);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(after.Store().Contains("big"));
        if (meanwhile == "Exit") {
            // Still on the server: the next check retrieves it.
            EXPECT_EQ(Check(after), "Completed");
            EXPECT_EQ(server.commands().filter("RETR").size(), retrieved + 1);
            ASSERT_EQ(after.lsvMails->topLevelItemCount(), 1);
            EXPECT_TRUE(FileBytes(file) == large);
        }
        return;
    }
    ASSERT_EQ(after.lsvMails->topLevelItemCount(), 1);
    EXPECT_TRUE(after.Store().Contains("big"));
    EXPECT_EQ(after.lsvMails->topLevelItem(0)->text(1), "long");
    EXPECT_EQ(Icon(after.lsvMails->topLevelItem(0)), meanwhile == "CheckAgain" ? 0 : 1);
    // (The write left by the Close never replaces the copy stored anew.)
    EXPECT_TRUE(FileBytes(file) == kept) << "the stored message is not the message whole";
    // A check finds it in the store: it is neither retrieved again nor,
    // with "Removed from the server", deleted there.
    after.opDelete[0]->click();
    EXPECT_EQ(Check(after), "Completed");
    EXPECT_EQ(server.commands().filter("RETR").size(), retrieved);
    EXPECT_EQ(after.lsvMails->topLevelItemCount(), 1);
    if (meanwhile != "CheckAgain")
        EXPECT_TRUE(server.commands().filter("DELE").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Mail, ImportPopCloseDuringCheck,
                         ::testing::Values(CloseDuringCheckCase{"ReopenedAfterTheWrite", "Nothing"},
                                           CloseDuringCheckCase{"ReopenedDuringTheWrite", "Reopen"},
                                           CloseDuringCheckCase{"CheckedAgainDuringTheWrite", "CheckAgain"},
                                           CloseDuringCheckCase{"DeleteAllDuringTheWrite", "DeleteAll"},
                                           CloseDuringCheckCase{"ProgramExitDuringTheWrite", "Exit"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace import_pop_test_unit
