#pragma once
// Work files that saves leave behind only when the program is stopped in the
// middle of one: the side-pool saves' "Temp.dat" and the roster save's
// "PTemp.dat" in the program folder, and the whole-file writer's work files,
// which carry its mark in their names, wherever it writes. The start-up
// removes them; no other file is ever taken for one, whatever its name.
#include <QString>
#include <QStringList>

// True for the name of a save's own work file in the program folder:
// "Temp.dat" or "PTemp.dat", in any capitals (the saves reuse a file of
// either name whatever its capitals).
bool IsSaveWorkFileName(const QString& name);
// True for the name the whole-file writer gives its work files, by its mark.
bool IsWriterTempFileName(const QString& name);

// The folders the program writes its files in: the program folder itself,
// and those of its folders that are there of "Data", "PDF", "PoolRules",
// "TxtFiles", "Webpages", "SHARE", "Reminders", "temp" (pictures of the mail
// shown) and each mailbox in "MailFolders" (names matched whatever their
// capitals). Each is a folder on its own: what lies below it is not the
// program's.
QStringList ProgramWriteFolders(const QString& programFolder);

// Removes the work files of unfinished saves, looking only where the program
// writes: its saves' work files from the program folder, the writer's work
// files from each of ProgramWriteFolders, and, for each file there that is a
// link, the writer's work files of the file it leads to from that file's
// folder (a save through a link writes beside the file linked to). A work
// file goes only when no live writer holds it (RemoveUnheldWorkFile),
// whichever program folder its writer runs in; no folder's lock is taken for
// it. Only regular files go. Returns the paths removed, relative to
// programFolder.
QStringList RemoveUnfinishedSaveFiles(const QString& programFolder);

// Removes the regular file path (never a link) when the system's lock on it
// can be taken without waiting: no live writer holds it. A file whose lock
// is held, or on a disk that keeps no locks, stays. True when removed.
bool RemoveUnheldWorkFile(const QString& path);

// For tests: called as the clean-up begins to look in each folder.
void SetCleanUpLookHookForTests(std::function<void(const QString& folder)> look);
