/*
 * Loads and saves the three mail accounts, one section each from [EMail1] to [EMail3] of the
 * settings file. Reading takes each key with its default and length limit, and converts the flag
 * and port texts to numbers. Saving writes the same 13 keys back in a fixed order, with the
 * numbers written as decimal text so they read back the same way.
 */
#include "core/MailAccounts.h"

#include "core/Settings.h"
#include "platform/PrivateProfile.h"

namespace {

// These are the longest texts kept for each kind of key. readText asks for one more than the
// length, which cuts a text to exactly this many characters.
constexpr int kNameLength = 33;     // account and display names
constexpr int kTextLength = 47;     // addresses, logons, passwords, hosts
constexpr int kFlagLength = 3;
constexpr int kPortLength = 4;

QString sectionOf(int number)
{
    // Account number 1 maps to "EMail1". The callers number accounts 1 to 3, while the table
    // indexes them 0 to 2.
    return QStringLiteral("EMail%1").arg(number);
}

QString readText(const QString& iniPath, const QString& section, const char* key,
                 const QString& defaultValue, int length)
{
    return platform::GetPrivateProfileString(section, QLatin1String(key), defaultValue,
                                             length + 1, iniPath);
}

quint8 readFlag(const QString& iniPath, const QString& section, const char* key)
{
    quint8 value = 0;
    // value starts at 0, which is what a flag reads as when its text is not a number that fits in
    // a byte.
    ToByte(readText(iniPath, section, key, QStringLiteral("0"), kFlagLength), value);
    return value;
}

qint16 readPort(const QString& iniPath, const QString& section)
{
    qint16 value = 0;
    // A missing key defaults to "25". At most kPortLength characters are converted, for example
    // "587" gives 587.
    ToInteger(readText(iniPath, section, "SMTPPORT", QStringLiteral("25"), kPortLength), value);
    return value;
}

} // namespace

void ReadEmailAccounts(const QString& iniPath, EmailAccountTable& accounts)
{
    const QString tba = QStringLiteral("TBA");
    const QString password = QLatin1String(kDefaultMailPassword);
    for (int number = 1; number <= 3; ++number) {
        const QString s = sectionOf(number);
        // Section "EMail1" fills accounts[0], and so on, so each table entry matches the section
        // written by SaveEmailAccounts.
        EmailAccountRecord& a = accounts[number - 1];
        // The default name carries the account number, for example "Account #2" for [EMail2].
        a.AccountName = readText(iniPath, s, "AccountName",
                                 QStringLiteral("Account #%1").arg(number), kNameLength);
        a.UserName = readText(iniPath, s, "UserName", QStringLiteral("Your Full Name"), kNameLength);
        a.EMail = readText(iniPath, s, "EMail", tba, kTextLength);
        a.UserLogin = readText(iniPath, s, "UserLogin", tba, kTextLength);
        a.UserPassword = readText(iniPath, s, "UserPassword", password, kTextLength);
        a.UseSecureCon = readFlag(iniPath, s, "UseSecureCon");
        a.SecureName = readText(iniPath, s, "SecureName", tba, kTextLength);
        a.SecurePassword = readText(iniPath, s, "SecurePassword", password, kTextLength);
        a.SMTPHost = readText(iniPath, s, "SMTPHost", QLatin1String(kDefaultSmtpHost), kTextLength);
        a.POPHost = readText(iniPath, s, "POPHost", QLatin1String(kDefaultPopHost), kTextLength);
        a.SSLSMTP = readFlag(iniPath, s, "SSLSMTP");
        a.SSLPOP = readFlag(iniPath, s, "SSLPOP");
        a.SMTPPORT = readPort(iniPath, s);
    }
}

platform::FileResult SaveEmailAccounts(const QString& iniPath, const EmailAccountTable& accounts)
{
    for (int number = 1; number <= 3; ++number) {
        const QString s = sectionOf(number);
        const EmailAccountRecord& a = accounts[number - 1];
        // The key names and their order match ReadEmailAccounts. The flags and port are written as
        // decimal text, which readFlag and readPort parse back.
        const std::pair<const char*, QString> keys[] = {
            {"AccountName", a.AccountName},
            {"UserName", a.UserName},
            {"EMail", a.EMail},
            {"UserLogin", a.UserLogin},
            {"UserPassword", a.UserPassword},
            {"UseSecureCon", QString::number(a.UseSecureCon)},
            {"SecureName", a.SecureName},
            {"SecurePassword", a.SecurePassword},
            {"SMTPHost", a.SMTPHost},
            {"POPHost", a.POPHost},
            {"SSLSMTP", QString::number(a.SSLSMTP)},
            {"SSLPOP", QString::number(a.SSLPOP)},
            {"SMTPPORT", QString::number(a.SMTPPORT)},
        };
        // Keys are written one at a time. On a failure, the keys and sections already written stay
        // in the file and the rest are not written.
        for (const auto& [key, value] : keys) {
            if (platform::FileResult r = platform::WritePrivateProfileString(s, QLatin1String(key), value, iniPath);
                !r.ok)
                return r;
        }
    }
    return {};
}
