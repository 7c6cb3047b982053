#pragma once
// Work files that a save leaves in the program folder only when the program
// is stopped in the middle of it: the side-pool saves' "Temp.dat", the roster
// save's "PTemp.dat", and the temporary file "<name>.XXXXXX" the whole-file
// writer fills beside a data file before it replaces it. The start-up removes
// them; a file a user made is never taken for one.
#include <QString>
#include <QStringList>

// True for the name of a save's own work file in the program folder:
// "Temp.dat" or "PTemp.dat", in any capitals (the saves reuse a file of
// either name whatever its capitals).
bool IsSaveWorkFileName(const QString& name);
// True for the name the whole-file writer gives its temporary file beside one
// of the program's data files: the data file's name (in any capitals), a dot
// and six letters as its random part makes them, both small and capital
// letters among the last five. A word such as "Pool.dat.backup" or
// "Pool.dat.Before" is never one.
bool IsWriterTempFileName(const QString& name);
// Removes from folder every regular file (not a link, not a folder) named as
// above. Returns the names removed.
QStringList RemoveUnfinishedSaveFiles(const QString& folder);
