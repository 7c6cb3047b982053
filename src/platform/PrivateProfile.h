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
// through the whole-file writer (a temporary file that replaces the original
// only once it is complete), and leaves the file readable by its owner only
// (it holds mail passwords).
//
// A file that exists but cannot be read is never written over: reads give the
// defaults, and writes and removals fail with the reason. A failed write
// leaves the file as it was; its result names the file and gives the
// system's reason.
//
// The parsed file is kept in memory, so reading many keys parses it once; it
// is parsed again when its size or modification time changes, and it is
// taken from the program's own writes.
#include "platform/FileWriter.h"

#include <QString>
#include <QStringList>

namespace platform {

enum class ProfileFileState {
    Missing,    // no file: every read gives its default
    Readable,
    Unreadable, // the file is there but cannot be read (reason given)
};

ProfileFileState GetPrivateProfileState(const QString& iniPath, QString* reason = nullptr);

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int size,
                                const QString& iniPath);

// Writes key=value. Fails when the file could not be read or written.
FileResult WritePrivateProfileString(const QString& section, const QString& key,
                                     const QString& value, const QString& iniPath);

// Removes one key (the section stays, even when it becomes empty).
FileResult DeletePrivateProfileKey(const QString& section, const QString& key,
                                   const QString& iniPath);

// Removes a whole section with all its keys.
FileResult DeletePrivateProfileSection(const QString& section, const QString& iniPath);

// The key names of a section in file order (empty when missing).
QStringList GetPrivateProfileKeys(const QString& section, const QString& iniPath);

} // namespace platform
