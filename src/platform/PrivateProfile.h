#pragma once
// Private-profile (INI) file access with the semantics the rest of the program
// relies on:
//  - section and key names match without regard to case;
//  - a missing file, section or key gives the default; trailing blanks of the
//    default are dropped, so a default made only of blanks reads as empty;
//  - a key that is present with an empty value reads as the empty text;
//  - values have their surrounding blanks removed, and one pair of matching
//    enclosing quotes (double or single) is stripped, as the classic Windows
//    call does;
//  - at most size - 1 characters are returned;
//  - a write replaces the key's line in place and keeps every other line; a
//    missing section is appended at the end, a missing file is created;
//  - a whole section or a single key can be removed.
// The file is single-byte text (Windows-1252) with CR LF line ends. Every write goes
// through a temporary file that replaces the original, and a new file is
// created readable by its owner only (it holds mail passwords).
#include <QString>
#include <QStringList>

namespace platform {

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int size,
                                const QString& iniPath);

// Writes key=value. Returns false when the file could not be written.
bool WritePrivateProfileString(const QString& section, const QString& key,
                               const QString& value, const QString& iniPath);

// Removes one key (the section stays, even when it becomes empty).
bool DeletePrivateProfileKey(const QString& section, const QString& key,
                             const QString& iniPath);

// Removes a whole section with all its keys.
bool DeletePrivateProfileSection(const QString& section, const QString& iniPath);

// The key names of a section in file order (empty when missing).
QStringList GetPrivateProfileKeys(const QString& section, const QString& iniPath);

} // namespace platform
