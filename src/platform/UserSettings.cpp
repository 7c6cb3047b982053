/*
 * Reads, writes and deletes text values in an INI store, opening a new QSettings for every call,
 * so each call sees what earlier calls synced. Without an override path the application name picks
 * the per-user file; with one, every application shares that file and keyPath puts the application
 * name before the section. Saving makes the file owner-only both before and after the write.
 */
#include "platform/UserSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSettings>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
// Function-local static shared by every call; empty means the per-user store.
QString& overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> open(const QString& appName)
{
    if (!overridePath().isEmpty())
        return std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Quillbrook2017"), appName);
}

// Example: with an override, app Pool, section FTP and key Host give Pool/FTP/Host; without one,
// FTP/Host. An empty key names the whole section, which DeleteSetting then removes as a group.
QString keyPath(const QString& appName, const QString& section, const QString& key)
{
    QString p;
    if (!overridePath().isEmpty())
        p = appName + QLatin1Char('/');
    p += section;
    if (!key.isEmpty())
        p += QLatin1Char('/') + key;
    return p;
}
} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    auto s = open(appName);
    return s->value(keyPath(appName, section, key), defaultValue).toString();
}

// The store holds secrets (the FTP password): its file is made readable by
// its owner only, before the first value goes in.
static void keepPrivate(const QString& fileName)
{
    const QFileInfo info(fileName);
    QDir().mkpath(info.absolutePath());
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    auto s = open(appName);
    keepPrivate(s->fileName());
    s->setValue(keyPath(appName, section, key), value);
    s->sync();
    // Set again after the sync so the file stays owner-only whatever the write did to it.
    QFile::setPermissions(s->fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    auto s = open(appName);
    s->remove(keyPath(appName, section, key));
    s->sync();
}

void SetUserSettingsFile(const QString& path)
{
    overridePath() = path;
}

} // namespace platform
