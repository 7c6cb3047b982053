/*
 * Keeps the FTP account in the per-user settings store under one application and section name, and
 * sorts the web folder's files into a text list and a binary list for upload. The upload lists and
 * DownloadTransferType both match a name by the part of a pattern after its leading '*', ignoring
 * case, so the one kText table decides both what uploads and what downloads in ASCII. The admin
 * pages are dropped inside the shared matcher, so no pattern in either list can offer them.
 */
#include "upload/PoolSiteFiles.h"

#include "platform/UserSettings.h"

#include <QDir>

namespace {
// Every account key is read and written under this application and section pair, so LoadFtpAccount
// and SaveFtpAccount must both keep using these two names.
const QString kApp = QStringLiteral("Quillbrook2017");
const QString kSection = QStringLiteral("FTPClient");

// Pages written for the pool host's administrator: they hold the members'
// passwords and stay on this machine.
bool isPrivatePage(const QString& name)
{
    return name.compare(QLatin1String("VaskAdmin.htm"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("VaskReset.htm"), Qt::CaseInsensitive) == 0;
}

// The names matching each pattern in turn ("*.HTM": the extension, any case).
QStringList matching(const QStringList& files, const char* const* patterns)
{
    QStringList names;
    for (const char* const* p = patterns; *p; ++p) {
        // Drops the leading '*', so "*.HTM" matches names ending in ".htm", ".HTM" and so on.
        // "x.html" does not end with ".htm", so only "*.HTML" picks it up.
        const QString suffix = QString::fromLatin1(*p).mid(1);
        for (const QString& name : files) {
            if (name.endsWith(suffix, Qt::CaseInsensitive) && !isPrivatePage(name))
                names.append(name);
        }
    }
    return names;
}
} // namespace

FtpAccount LoadFtpAccount()
{
    FtpAccount a;
    a.host = platform::GetSetting(kApp, kSection, QStringLiteral("Host"), QString::fromLatin1(kDefaultFtpHost));
    a.userName = platform::GetSetting(kApp, kSection, QStringLiteral("UserName"), QStringLiteral("anonymous"));
    a.password = platform::GetSetting(kApp, kSection, QStringLiteral("Password"), QStringLiteral("turnpike"));
    a.active = platform::GetSetting(kApp, kSection, QStringLiteral("Mode"), QStringLiteral("0")).trimmed().toDouble() > 0;
    return a;
}

void SaveFtpAccount(const FtpAccount& a)
{
    platform::SaveSetting(kApp, kSection, QStringLiteral("Host"), a.host);
    platform::SaveSetting(kApp, kSection, QStringLiteral("UserName"), a.userName);
    platform::SaveSetting(kApp, kSection, QStringLiteral("Password"), a.password);
    // Written as "1" or "0", which the above-zero test in LoadFtpAccount reads back as the same
    // choice.
    platform::SaveSetting(kApp, kSection, QStringLiteral("Mode"), a.active ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {
const char* const kText[] = {"*.HTM", "*.HTML", "*.JS", "*.RPM", "*.TXT", nullptr};
} // namespace

int DownloadTransferType(const QString& name)
{
    // The same suffix test as matching() but without the admin-page filter, so any name ending in
    // ".htm" downloads in ASCII.
    for (const char* const* p = kText; *p; ++p) {
        if (name.endsWith(QString::fromLatin1(*p).mid(1), Qt::CaseInsensitive))
            return 0;
    }
    return 1;
}

LocalUploadLists ListLocalUploadFiles(const QString& webFolder)
{
    static const char* const kBinary[] = {"*.GIF", "*.JPG", "*.png", "*.CLASS", "*.MID", "*.WAV",
                                          "*.JAR", "*.RM", "*.PDF", "*.RTF", nullptr};
    LocalUploadLists lists;
    const QDir dir(webFolder);
    // A missing folder gives two empty lists, not an error.
    if (!dir.exists())
        return lists;
    // Hidden files are listed too. The case-insensitive name sort sets the order that matching()
    // keeps within each pattern.
    const QStringList all = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : all) {
        if (name.compare(QLatin1String("rcoaster.txt"), Qt::CaseInsensitive) == 0) {
            lists.text.append(name);
            // Stops at the first case-insensitive match, so here the name is added once, ahead of
            // every pattern's names.
            break;
        }
    }
    lists.text += matching(all, kText);
    lists.binary = matching(all, kBinary);
    return lists;
}
