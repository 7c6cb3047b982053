/*
 * Tests how the three mail accounts are read from and saved to sections EMail1 to EMail3 of a
 * settings file. The fixture gives each test an empty temporary folder and a settings path inside
 * it, and write replaces that file with raw bytes. A missing file or section must give the default
 * account without creating the file. Numbers and flags come from the leading part of their text.
 * Long texts are cut. A save followed by a read must return equal records, with each section's
 * keys in a fixed order.
 */
#include "core/MailAccounts.h"
#include "QStringPrinter.h"

#include "platform/PrivateProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mail_accounts_test_unit {

namespace {

class MailAccountsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("Quillbrook2017.ini");
    }
    // Each call writes the whole file anew, so one loop case never sees the keys of an earlier
    // case.
    void write(const QByteArray& text)
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
    QString ini;
};

// Checks every field against what a missing section gets; number gives the "Account #n" name,
// counting from 1.
void expectFreshAccount(const EmailAccountRecord& a, int number)
{
    EXPECT_EQ(a.AccountName, QString("Account #%1").arg(number));
    EXPECT_EQ(a.UserName, "Your Full Name");
    EXPECT_EQ(a.EMail, "TBA");
    EXPECT_EQ(a.UserLogin, "TBA");
    EXPECT_EQ(a.UserPassword, kDefaultMailPassword);
    EXPECT_EQ(a.UseSecureCon, 0);
    EXPECT_EQ(a.SecureName, "TBA");
    EXPECT_EQ(a.SecurePassword, kDefaultMailPassword);
    EXPECT_EQ(a.SMTPHost, kDefaultSmtpHost);
    EXPECT_EQ(a.POPHost, kDefaultPopHost);
    EXPECT_EQ(a.SSLSMTP, 0);
    EXPECT_EQ(a.SSLPOP, 0);
    EXPECT_EQ(a.SMTPPORT, 25);
}

} // namespace

TEST_F(MailAccountsFile, FreshInstallationGivesThreeDefaultAccounts)
{
    EmailAccountTable accounts;
    ReadEmailAccounts(ini, accounts);
    for (int k = 0; k < 3; ++k)
        expectFreshAccount(accounts[k], k + 1);
    // Reading alone must not create the settings file.
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(MailAccountsFile, MissingSectionTakesDefaultsOthersReadTheirOwn)
{
    write("[EMail1]\r\nAccountName=Home\r\nSMTPPORT=587\r\nSSLSMTP=1\r\n"
          "[EMail3]\r\nAccountName=Office\r\nUseSecureCon=1\r\nPOPHost=pop.office.test\r\n");
    EmailAccountTable accounts;
    ReadEmailAccounts(ini, accounts);
    EXPECT_EQ(accounts[0].AccountName, "Home");
    EXPECT_EQ(accounts[0].SMTPPORT, 587);
    EXPECT_EQ(accounts[0].SSLSMTP, 1);
    expectFreshAccount(accounts[1], 2);
    EXPECT_EQ(accounts[2].AccountName, "Office");
    EXPECT_EQ(accounts[2].UseSecureCon, 1);
    EXPECT_EQ(accounts[2].POPHost, "pop.office.test");
    // A key missing from a present section still takes its default, as SMTPPORT 25 does here.
    EXPECT_EQ(accounts[2].SMTPPORT, 25);
}

TEST_F(MailAccountsFile, NumbersTakeTheirLeadingValue)
{
    struct Case { const char* port; qint16 expected; };
    // Each row pairs the stored text with the SMTPPORT value read: "465x" keeps its leading 465,
    // text without digits gives 0, and "99999" gives 9999.
    const Case ports[] = {
        {"587", 587}, {"abc", 0}, {"", 0}, {"465x", 465}, {"99999", 9999},
        {"1e10", 0},   // does not fit 16 bits
    };
    for (const Case& c : ports) {
        write(QByteArray("[EMail1]\r\nSMTPPORT=") + c.port + "\r\n");
        EmailAccountTable accounts;
        ReadEmailAccounts(ini, accounts);
        // Streaming c.port names the failing text, since every case runs inside one test.
        EXPECT_EQ(accounts[0].SMTPPORT, c.expected) << c.port;
    }

    struct FlagCase { const char* value; quint8 expected; };
    // For flags, "1.5" gives 2, so a fractional value is rounded, while "999" and "-1" both give
    // 0.
    const FlagCase flags[] = {{"1", 1}, {"2", 2}, {"abc", 0}, {"999", 0}, {"-1", 0}, {"1.5", 2}};
    for (const FlagCase& c : flags) {
        write(QByteArray("[EMail2]\r\nSSLPOP=") + c.value + "\r\n");
        EmailAccountTable accounts;
        ReadEmailAccounts(ini, accounts);
        EXPECT_EQ(accounts[1].SSLPOP, c.expected) << c.value;
    }
}

TEST_F(MailAccountsFile, LongTextsAreCut)
{
    write("[EMail1]\r\nAccountName=" + QByteArray(40, 'n') + "\r\nUserPassword=" +
          QByteArray(60, 'p') + "\r\n");
    EmailAccountTable accounts;
    ReadEmailAccounts(ini, accounts);
    // 40 and 60 characters were stored; reading keeps 33 of the name and 47 of the password.
    EXPECT_EQ(accounts[0].AccountName, QString(33, 'n'));
    EXPECT_EQ(accounts[0].UserPassword, QString(47, 'p'));
}

TEST_F(MailAccountsFile, SaveAndReadGiveTheSameEntries)
{
    EmailAccountTable saved;
    for (int k = 0; k < 3; ++k) {
        EmailAccountRecord& a = saved[k];
        a.AccountName = QString("Account %1").arg(k);
        a.UserName = "Sam Slick";
        a.EMail = QString("sam%1@example.org").arg(k);
        a.UserLogin = "sam";
        // The '@', '=' and ';' in the password check that such characters come back unchanged
        // after saving.
        a.UserPassword = "p@ss=word;1";
        a.UseSecureCon = 1;
        a.SecureName = "sam.smtp";
        a.SecurePassword = "s3cret";
        a.SMTPHost = "smtp.example.org";
        a.POPHost = "pop.example.org";
        a.SSLSMTP = quint8(k % 2);
        a.SSLPOP = 1;
        a.SMTPPORT = qint16(465 + k);
    }
    ASSERT_TRUE(SaveEmailAccounts(ini, saved));
    EmailAccountTable read;
    ReadEmailAccounts(ini, read);
    // The tables are compared with ==, so every field of all three accounts must match.
    EXPECT_EQ(read, saved);

    const QStringList keys = {"AccountName", "UserName", "EMail", "UserLogin", "UserPassword",
                              "UseSecureCon", "SecureName", "SecurePassword", "SMTPHost",
                              "POPHost", "SSLSMTP", "SSLPOP", "SMTPPORT"};
    // The key lists are compared in order, so each section must hold exactly these keys in this
    // order, not just contain them.
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(platform::GetPrivateProfileKeys(QString("EMail%1").arg(number), ini), keys);
}

TEST_F(MailAccountsFile, SaveReportsAFileThatCannotBeWritten)
{
    EmailAccountTable accounts;
    // The folder "missing" is never created, so the file cannot be made and the save must return
    // false.
    EXPECT_FALSE(SaveEmailAccounts(dir.filePath("missing/Quillbrook2017.ini"), accounts));
}

} // namespace mail_accounts_test_unit
