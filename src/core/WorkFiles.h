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
// Removes from the program folder its saves' work files, and from it and
// every folder below it (links are not followed) the writer's work files.
// Only regular files go. Returns the paths removed, relative to folder.
QStringList RemoveUnfinishedSaveFiles(const QString& folder);
