#pragma once
// The three mail accounts, kept in sections [EMail1] to [EMail3] of the
// settings file.
#include "platform/FileWriter.h"

#include <QString>
#include <QtGlobal>

#include <array>

// Built-in default of "UserPassword" and "SecurePassword" for an account that
// has not been set up yet.
inline constexpr char kDefaultMailPassword[] = "marigold";
// Built-in defaults of the server names.
inline constexpr char kDefaultSmtpHost[] = "smtp.example.com";
inline constexpr char kDefaultPopHost[] = "pop.example.com";

struct EmailAccountRecord {
    quint8 Spare[4] = {};       // never used
    QString AccountName;        // "Name of Account"
    QString UserName;           // the sender's display name
    QString EMail;              // the sender's address
    QString UserLogin;          // POP3 logon name
    QString UserPassword;       // POP3 logon password
    quint8 UseSecureCon = 0;    // 1 = the SMTP server requires authentication
    QString SecureName;         // SMTP authentication name
    QString SecurePassword;     // SMTP authentication password
    QString SMTPHost;
    QString POPHost;
    quint8 SSLSMTP = 0;         // 1 = SMTP over SSL
    quint8 SSLPOP = 0;          // 1 = POP3 over SSL
    qint16 SMTPPORT = 0;

    bool operator==(const EmailAccountRecord&) const = default;
};

// Entry k lives in section "EMail" followed by k + 1.
using EmailAccountTable = std::array<EmailAccountRecord, 3>;

// Reads the 13 keys of [EMail1]..[EMail3] into the table, with the defaults
// for missing keys. Texts are cut to their longest length; the flags and the
// port take the number their text begins with, and a number that does not
// fit the member (a flag outside 0..255, a port outside 16 bits) reads as 0,
// as a text that is not a number does.
void ReadEmailAccounts(const QString& iniPath, EmailAccountTable& accounts);

// Writes every key of the three accounts; stops at the first key that cannot
// be written and gives its failure.
platform::FileResult SaveEmailAccounts(const QString& iniPath, const EmailAccountTable& accounts);
