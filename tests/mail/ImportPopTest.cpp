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
#include "support/FileBytes.h"
#include "support/LocalPop3Server.h"
#include "MailFixture.h"
#include "support/WaitFor.h"

#include "core/AppState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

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

    frmImportPOP& Open()
    {
        window = std::make_unique<frmImportPOP>(state);
        window->Pop3().SetTimeouts(3, 3);
        window->show();
        return *window;
    }
    // The first account on the server.
    void UseServer(const LocalPop3Server& server, bool ssl = false)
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
    // Runs one mail check to its end; the final status text.
    QString Check(frmImportPOP& w)
    {
        w.cmdCheck->click();
        EXPECT_EQ(w.cmdCheck->text(), "Cancel");
        EXPECT_TRUE(WaitFor([&] { return w.cmdCheck->text() == "Check For Messages"; }, 30000));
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
    if (c.unwritableStore)
        QDir().mkpath(w.Store().MailBoxFolder() + "/index.txt");
    w.opDelete[0]->click();
    const QString status = Check(w);
    EXPECT_TRUE(status.startsWith(QString::fromLatin1(c.status))) << status.toStdString();
    EXPECT_NE(status, "Completed");
    EXPECT_EQ(w.Store().MessageCount(), 0);
    EXPECT_EQ(w.lsvMails->topLevelItemCount(), 0);
    WaitFor([] { return false; }, 300);
    EXPECT_TRUE(server.deleted().isEmpty());
    EXPECT_EQ(server.ids(), (QStringList{"a1", "b2"}));
}

INSTANTIATE_TEST_SUITE_P(
    Mail, ImportPopFailures,
    ::testing::Values(FailedCheckCase{"RefusedLogon", "refuse-logon", false, "-ERR [AUTH] Logon refused by the test server"},
                      FailedCheckCase{"CutOffInRetr", "drop-in-retr", false, "The server closed the connection"},
                      FailedCheckCase{"SilentServer", "silent-after-logon", false, "The server did not answer in time"},
                      FailedCheckCase{"UnwritableInbox", "normal", true, "Message 1 could not be stored: "}),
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

    w.ShowMessage(w.lsvMails->topLevelItem(0));
    EXPECT_EQ(Icon(w.lsvMails->topLevelItem(0)), 0);
    const QString text = w.txtPicks[0]->toPlainText();
    EXPECT_TRUE(text.startsWith("From: <one@example.com>\nTo: <pool@example.com> <two@example.com> \nSubject: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Game01= Dallas -3.5"));
    EXPECT_FALSE(w.cmdAttachment->isHidden());
    EXPECT_FALSE(w.cmdDelete->isHidden());
    // The same row again does not reload.
    w.txtPicks[0]->setPlainText("kept");
    w.ShowMessage(w.lsvMails->topLevelItem(0));
    EXPECT_EQ(w.txtPicks[0]->toPlainText(), "kept");

    // Pictures go to "temp": the cid picture replaces its reference, the
    // other one is appended.
    w.ShowMessage(w.lsvMails->topLevelItem(1));
    const QString temp = platform::ProgramFolder() + "/temp";
    EXPECT_TRUE(QFile::exists(temp + "/logo.png"));
    EXPECT_TRUE(QFile::exists(temp + "/plain.GIF"));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().contains(temp + "/logo.png"));
    EXPECT_TRUE(w.txtPicks[0]->toPlainText().endsWith("<BR><BR><img src='" + temp + "/plain.GIF'>"));

    w.ShowMessage(w.lsvMails->topLevelItem(2));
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
    w.ShowMessage(w.lsvMails->topLevelItem(0));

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

    w.ShowMessage(w.lsvMails->topLevelItem(0));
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
    w.ShowMessage(w.lsvMails->topLevelItem(0));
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

TEST(MailListDate, CutsTheHeaderAsTheListShowsIt)
{
    EXPECT_EQ(MailListDate("Sun, 10 Sep 2017 09:15:00 -0400"), QDateTime(QDate(2017, 9, 10), QTime(9, 15)));
    EXPECT_EQ(MailListDate("10 Sep 2017 21:05:00 +0000"), QDateTime(QDate(2017, 9, 10), QTime(21, 5)));
    EXPECT_FALSE(MailListDate("").isValid());
    EXPECT_FALSE(MailListDate("yesterday, around noon").isValid());
}
