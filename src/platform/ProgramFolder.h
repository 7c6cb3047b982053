#pragma once
// The program folder: the folder that holds the executable and the pool's data
// files. Set once at start-up (tests point it at a temporary folder). Data
// files are named with different capitals in different places, so a lookup
// finds an existing file whatever the case of its name.
#include <QHash>
#include <QString>

namespace platform {

void SetProgramFolder(const QString& folder);
// The program folder, ending in a path separator.
QString ProgramFolder();
// Makes the program folder the current folder again.
void EnterProgramFolder();
// Full path of a file or folder in the program folder. When an entry with the
// same name in other capitals exists, its real name is used.
QString ProgramFile(const QString& name);
// Same lookup in any folder.
QString FindFileNoCase(const QString& folder, const QString& name);
// The program folder's "PDF" folder (found whatever the case of its name),
// without a separator at the end: printouts go there when the system has no
// printer.
QString PdfFolder();

// name made fit to be one file's name in a folder: path separators and
// control characters become "_", and a name of only "." or ".." is made
// harmless, so a name built from settings-file texts or a pool's name never
// leads out of the folder it is put in.
QString SafeFileName(const QString& name);

// The same lookup for many names in one folder, the folder listed once: for
// writers that put hundreds of pages into one folder, where listing it again
// for every new page costs more than the pages. Path(name) answers as
// FindFileNoCase would, provided the names looked up differ from each other
// in more than capitals (a file written meanwhile under one of them is then
// no other name's match).
class FolderNoCase {
public:
    explicit FolderNoCase(const QString& folder);
    QString Path(const QString& name) const;

private:
    QString m_dir;
    QHash<QString, QString> m_entries;   // case-folded name -> the first entry of the listing with it
};

} // namespace platform
