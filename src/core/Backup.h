#pragma once
// Backup and restore of the pool's data files to and from a folder of the
// administrator's choice, and the shareable copy of the roster "SHARE.DAT"
// with the members' private fields blanked.
#include "core/AppState.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// One file of the backup set: the name it is copied under, and the name the
// messages list.
struct BackupFile {
    QString name;
    QString listedName;
};
// The seven files, in the order they are copied.
const QVector<BackupFile>& BackupFileSet();

// ---- Copying (no dialogs) --------------------------------------------------

struct BackupCopyResult {
    bool ok = true;
    QString error;         // why the copy stopped
    QStringList listed;    // listed names of the files copied, in order
};
// Copies every file of the set that exists in fromFolder with at least one
// byte into toFolder (names matched without regard to case on both sides; an
// existing file there is replaced whole). Stops at the first failure; what was
// copied before stays copied.
BackupCopyResult CopyBackupSet(const QString& fromFolder, const QString& toFolder);

// After a restore: reads the roster (recounting the members) and the season
// with its spread results, takes LastPlayerId from [SportsBox] "BoxPlayers"
// of the settings file and raises it as the start-up does, so no id on file
// is handed out again.
StoreResult ReloadRestoredData(AppState& s);

// Writes the members' records, in roster order, with e-mail, password and
// phone filled with blanks, as the whole file at path (through a temporary
// file that replaces it). The shared roster stays unchanged.
StoreResult WriteSharedPoolFile(const QString& path, const QVector<PlayerRecord>& players, int playerCount);

// ---- Commands --------------------------------------------------------------

// The folder chooser: for a backup (true) or a restore (false). Returns the
// chosen folder ending in a separator, or "" when cancelled or when the
// choice is not a folder of the file system.
QString ChooseDataFolder(bool forBackup, QWidget* parent = nullptr);
// Tests answer the chooser with this hook instead of a dialog (nullptr puts
// the dialog back).
void SetDataFolderChooser(std::function<QString(bool forBackup)> chooser);

// "Backup Quillbrook Data Files".
void BackupDataFiles(AppState& s, QWidget* parent = nullptr);
// "Restore Quillbrook Data Files".
void RestoreDataFiles(AppState& s, QWidget* parent = nullptr);
// Writes "SHARE.DAT" in the folder "SHARE" of the program folder and says so.
void CreateSharedPoolFile(AppState& s = App(), QWidget* parent = nullptr);
