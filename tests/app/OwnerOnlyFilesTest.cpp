// Every file the program writes that holds members' passwords, e-mail
// addresses or mail is readable by its owner only (0600; the mail folders
// 0700), written by the program's own functions, and keeps that mode when it
// is written again over a copy that had wider permissions. The modes are
// checked as the system keeps them: the tests may run as root, who reads
// every file anyway.
#include "core/AppState.h"
#include "core/frmOptions.h"
#include "core/PlayerStore.h"
#include "host/HostAdminPages.h"
#include "mail/MessageStore.h"
#include "mail/Reminders.h"
#include "platform/UserSettings.h"
#include "platform/PrivateProfile.h"
#include "pool/RosterContacts.h"
#include "pool/RosterModel.h"
#include "pool/frmnewinfo.h"
#include "support/FileBytes.h"
#include "support/FileMode.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace owner_only_files_test_unit {

namespace {

struct OwnerOnlyCase {
    const char* name;
    // The files (relative to the program folder) and the mode each must have.
    std::vector<std::pair<const char*, int>> files;
    // Writes them through the program's own functions; false when it failed.
    std::function<bool(AppState& s, const TestProgramFolder& pf)> write;
};
void PrintTo(const OwnerOnlyCase& c, std::ostream* os) { *os << c.name; }

PlayerRecord member(const char* name, const char* password, const char* email)
{
    PlayerRecord p;
    p.PlayingName = FixedText(QString::fromLatin1(name), kPlayingNameWidth);
    p.Password = FixedText(QString::fromLatin1(password), kPasswordWidth);
    p.Email = FixedText(QString::fromLatin1(email), kEmailWidth);
    p.PlayerId = 1;
    return p;
}

// Stores mailed picks under id; an empty id takes a new one, so the index is
// written again too.
bool storeMail(const TestProgramFolder& pf, QString id)
{
    MessageStore store;
    if (store.SetRootPath(pf.dir.path()) != 0 || store.CreateMailBox("Inbox") != 0)
        return false;
    if (id.isEmpty())
        id = QStringLiteral("id-%1").arg(store.MessageCount() + 1);
    const QByteArray picks = "From: Al <al@example.com>\r\nSubject: Week 3\r\n\r\nName=Al\r\nPassword=secret\r\n";
    if (!store.Add(id, picks))
        return false;
    store.ListEntries();   // writes the list index
    return FileBytes(store.MessageFile(id)) == picks;
}

const OwnerOnlyCase kCases[] = {
    {"ContactList",
     {{"TxtFiles/PoolInfo.txt", 0600}},
     [](AppState& s, const TestProgramFolder& pf) {
         QDir(pf.dir.path()).mkdir("TxtFiles");
         frmnewinfo w(s);
         w.cmdtextfile_Click();
         return FileBytes(pf.path("TxtFiles/PoolInfo.txt")).contains("secret1");
     }},
    {"ResetPage",
     {{"Webpages/VaskReset.htm", 0600}},
     [](AppState& s, const TestProgramFolder& pf) {
         platform::WritePrivateProfileString("Options", "MakerHost", "http://h.example", pf.ini());
         platform::WritePrivateProfileString("Options", "Host", MakerHostName(), pf.ini());
         resetsipi(s, nullptr);
         return QFileInfo::exists(pf.path("Webpages/VaskReset.htm"));
     }},
    {"PasswordChangePage",
     {{"Webpages/VaskAdmin.htm", 0600}},
     [](AppState& s, const TestProgramFolder& pf) {
         HostPasswordChange c;
         c.name = "Al";
         c.status = "A";
         c.password = "newpass";
         c.email = "al@example.com";
         return WriteAndOpenAdminPage(s, kAdminPageName,
                                      VerifyPageText("http://h.example/cgi-bin/VaskAdmin2017.cgi", "boss@example.com", c),
                                      nullptr) &&
                FileBytes(pf.path("Webpages/VaskAdmin.htm")).contains("newpass");
     }},
    {"MessageStore",
     {{"MailFolders", 0700},
      {"MailFolders/Inbox", 0700},
      {"MailFolders/Inbox/index.txt", 0600},
      {"MailFolders/Inbox/list.txt", 0600}},
     [](AppState&, const TestProgramFolder& pf) { return storeMail(pf, QString()); }},
    {"StoredMessage",
     {{"MailFolders/Inbox/*.eml", 0600}},
     [](AppState&, const TestProgramFolder& pf) { return storeMail(pf, QStringLiteral("id-1")); }},
    {"ReminderText",
     {{"Reminders/000.txt", 0600}},
     [](AppState&, const TestProgramFolder& pf) {
         QDir(pf.dir.path()).mkdir("Reminders");
         platform::SaveSetting("Quillbrook2017", "Reminder", "MsgCount", "0");
         ReminderTexts t;
         t.to = "al@example.com; bea@example.com";
         t.subject = kReminderSubject;
         return WriteReminderTextFile(t).fileName == "000.txt" &&
                FileBytes(pf.path("Reminders/000.txt")).contains("bea@example.com");
     }},
    {"PlayerFile",
     {{"Pool.dat", 0600}},
     [](AppState& s, const TestProgramFolder&) { return SavePlayers(s).ok; }},
    {"RosterRewrite",
     {{"Pool.dat", 0600}},
     [](AppState& s, const TestProgramFolder& pf) { return WriteRosterFile(pf.dir.path(), s.Players).ok; }},
};

// The one file a pattern names.
QString fileOf(const TestProgramFolder& pf, const QString& relative)
{
    if (!relative.contains('*'))
        return pf.path(relative);
    const QFileInfo pattern(pf.path(relative));
    const QStringList found = QDir(pattern.absolutePath()).entryList({pattern.fileName()}, QDir::Files);
    return found.size() == 1 ? pattern.absolutePath() + "/" + found[0] : QString();
}

class OwnerOnlyFiles : public ::testing::TestWithParam<OwnerOnlyCase> {};

} // namespace

TEST_P(OwnerOnlyFiles, AreWrittenForTheirOwnerOnlyAndStaySoWhenWrittenAgain)
{
    const OwnerOnlyCase& c = GetParam();
    TestProgramFolder pf;
    AppState s;
    pf.prepare(s);
    QDir(pf.dir.path()).mkdir("Webpages");
    s.Players = {member("Al", "secret1", "al@example.com"), member("Bea", "secret2", "bea@example.com")};
    s.PlayerCount = 2;

    ASSERT_TRUE(c.write(s, pf));
    for (const auto& [relative, mode] : c.files) {
        const QString path = fileOf(pf, QString::fromLatin1(relative));
        ASSERT_FALSE(path.isEmpty()) << relative;
        EXPECT_EQ(FileModeBits(path), mode) << relative;
        // A copy made readable by everyone (restored from elsewhere, an older
        // version) is put right by the next write.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x7755)));
        ASSERT_EQ(FileModeBits(path), 0755);
    }
    ASSERT_TRUE(c.write(s, pf));
    for (const auto& [relative, mode] : c.files)
        EXPECT_EQ(FileModeBits(fileOf(pf, QString::fromLatin1(relative))), mode) << relative << " written again";
}

INSTANTIATE_TEST_SUITE_P(Writers, OwnerOnlyFiles, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace owner_only_files_test_unit
