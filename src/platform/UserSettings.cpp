#include "platform/UserSettings.h"

#include <QSettings>
#include <memory>

namespace platform {
namespace {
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

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    auto s = open(appName);
    s->setValue(keyPath(appName, section, key), value);
    s->sync();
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
