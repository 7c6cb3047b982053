#pragma once
// The per-user settings store under the program's title ("Quillbrook2017"):
// window geometry, the FTP, importer and reminder values. Values are text,
// grouped by application name, section and key.
#include <QString>

namespace platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
void DeleteSetting(const QString& appName, const QString& section,
                   const QString& key = QString());

// Tests keep the store in a file of their own; an empty path returns to the
// user's store.
void SetUserSettingsFile(const QString& path);

} // namespace platform
