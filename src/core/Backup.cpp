/*
 * Copies a fixed set of data files between the program folder and a folder the user picks, in
 * either direction, and writes a roster copy with the private fields blanked. BackupFileSet names
 * the files, and CopyBackupSet walks that list in order, matching names without regard to case on
 * both sides and stopping at the first failure. BackupDataFiles and RestoreDataFiles get the
 * folder from ChooseDataFolder, which shows a dialog unless SetDataFolderChooser installed a hook.
 * Each then copies, calls EnterProgramFolder and reports. A restore that copied anything reloads
 * the roster and season through ReloadRestoredData before listing the files.
 */
#include "core/Backup.h"

#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "core/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Separates the file names listed in the message texts, one name per line.
const QString kCrLf = QStringLiteral("\r\n");
// The error number shown with a failed file operation.
constexpr int kFileAccessError = 75;

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; an empty function means no hook.
std::function<QString(bool)>& chooserHook()
{
    static std::function<QString(bool)> hook;
    return hook;
}

// Adds one '/' unless the text is empty or already ends in one: "/home/a/bak" gives
// "/home/a/bak/". An empty text stays empty, so callers still read it as "no folder".
QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The settings file holds mail passwords and the player file the members'
// passwords: every copy of them, either way, is readable by its owner only,
// whatever the source's permissions.
bool holdsPasswords(const BackupFile& f)
{
    // Ignores case, so these two files get owner-only access under any spelling found on disk.
    return f.name.compare(QStringLiteral("Quillbrook2017.ini"), Qt::CaseInsensitive) == 0 ||
           f.name.compare(kPlayerFileName, Qt::CaseInsensitive) == 0;
}

// Copies one file whole; the target is replaced only once the copy is
// complete. Other files keep the source's permissions.
bool copyWhole(const QString& from, const QString& to, bool ownerOnly, QString& error)
{
    // The whole source is read into memory before the target is touched, so a failed read leaves
    // the target as it was.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = from + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    // readAll can stop early on an error; this check keeps a partial file from being written as a
    // whole copy.
    if (in.error() != QFileDevice::NoError) {
        error = from + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const StoreResult written =
        WriteWholeFile(to, data, ownerOnly ? platform::FileAccess::OwnerOnly : platform::FileAccess::Keep);
    if (!written.ok) {
        error = to + QStringLiteral(": ") + written.error;
        return false;
    }
    // Only files without passwords take the source's permissions. Password files keep the
    // OwnerOnly access that WriteWholeFile gave them.
    if (!ownerOnly)
        QFile::setPermissions(to, QFileInfo(from).permissions());
    return true;
}

} // namespace

// Built once and kept. The first name is the one looked up and created on disk, the second is the
// one shown in messages. The order of the list is both the copy order and the order of the
// listing.
const QVector<BackupFile>& BackupFileSet()
{
    static const QVector<BackupFile> set = {
        {QStringLiteral("Pool.dat"), QStringLiteral("Pool.dat")},
        {QStringLiteral("sbplayer.dat"), QStringLiteral("SBPlayer.dat")},
        {QStringLiteral("sportbox.dat"), QStringLiteral("Sportbox.dat")},
        {QStringLiteral("digit.dat"), QStringLiteral("digit.dat")},
        {QStringLiteral("newdigit.dat"), QStringLiteral("newdigit.dat")},
        {QStringLiteral("Quillbrook2017.ini"), QStringLiteral("Quillbrook2017.ini")},
        {QStringLiteral("2017.nfl"), QStringLiteral("2017.NFL")},
    };
    return set;
}

// r starts as ok with an empty list, so a folder holding none of the files gives ok and nothing
// listed.
BackupCopyResult CopyBackupSet(const QString& fromFolder, const QString& toFolder)
{
    BackupCopyResult r;
    for (const BackupFile& f : BackupFileSet()) {
        const QString from = platform::FindFileNoCase(fromFolder, f.name);
        const QFileInfo info(from);
        // A name that resolves to no regular file, or a file of zero bytes, is skipped and not
        // listed.
        if (!info.isFile() || info.size() < 1)
            continue;
        // A file of the same name in other capitals is the one replaced.
        QString to = platform::FindFileNoCase(toFolder, f.name);
        // With no matching file in the target, the set's own spelling is used: "/home/a/bak" and
        // "Pool.dat" give "/home/a/bak/Pool.dat".
        if (!QFileInfo(to).isFile())
            to = withSeparator(toFolder) + f.name;
        // On failure, copyWhole has already put its message in r.error. Files copied earlier stay
        // copied, and r.listed still names them.
        if (!copyWhole(from, to, holdsPasswords(f), r.error)) {
            r.ok = false;
            return r;
        }
        // A name is listed only after its copy succeeded, so the list is exactly what was copied.
        r.listed << f.listedName;
    }
    return r;
}

// Players are read before the season, and the first failing load is returned as it stands. Spread
// results are computed only once the schedule is loaded.
StoreResult ReloadRestoredData(AppState& s)
{
    StoreResult r = LoadPlayers(s);
    if (!r.ok)
        return r;
    r = LoadSeason(s);
    if (!r.ok)
        return r;
    ComputeSpreadResults(s.Schedule);
    qint16 id = 0;
    // Read as text with the default "0" and a length of 9, then converted into the 16-bit id.
    ToInteger(platform::GetPrivateProfileString(QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"),
                                                QStringLiteral("0"), 9, s.IniPath),
              id);
    s.LastPlayerId = id;
    // Runs after the id from the settings file is stored, so the raise starts from that value.
    RaiseLastPlayerId(s);
    return r;
}

StoreResult WriteSharedPoolFile(const QString& path, const QVector<PlayerRecord>& players, int playerCount)
{
    // Keeps the count within the records held: a count of 50 with 40 records writes 40, and a
    // negative count writes none.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    QVector<PlayerRecord> shared;
    shared.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Each record is copied, so s.Players keeps its e-mail, password and phone.
        PlayerRecord p = players[i];
        // Blank fields of the same widths keep every record the same size as in the full roster
        // file.
        p.Email = FixedText(QString(), kEmailWidth);
        p.Password = FixedText(QString(), kPasswordWidth);
        p.Phone = FixedText(QString(), kPhoneWidth);
        shared.append(p);
    }
    // Without the passwords, addresses and phones: a file to hand on.
    return SavePlayerFile(path, shared, n, platform::FileAccess::Keep);
}

// ---------------------------------------------------------------------------

void SetDataFolderChooser(std::function<QString(bool)> chooser)
{
    // Passing an empty function here puts the dialog back.
    chooserHook() = std::move(chooser);
}

QString ChooseDataFolder(bool forBackup, QWidget* parent)
{
    QString folder;
    // A hook's answer goes through the same check below as a dialog's.
    if (chooserHook()) {
        folder = chooserHook()(forBackup);
    } else {
        const QString prompt = forBackup ? QStringLiteral("Select A Location to Backup Quillbrook Files.")
                                         : QStringLiteral("Select Where You Backed Up Quillbrook Files.");
        QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Falls back to the home folder when there is no desktop location or it is not a folder.
        if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
            desktop = QDir::homePath();
        folder = QFileDialog::getExistingDirectory(parent, prompt, desktop, QFileDialog::ShowDirsOnly);
    }
    // Cancel gives an empty text; that, or any text that is not an existing folder, returns "".
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    // cleanPath resolves ".." and drops a trailing separator before exactly one is added:
    // "/home/a/bak/../b2/" gives "/home/a/b2/".
    return withSeparator(QDir::cleanPath(folder));
}

void BackupDataFiles(AppState&, QWidget* parent)
{
    // A cancelled choice ends the command without a message.
    const QString folder = ChooseDataFolder(true, parent);
    if (folder.isEmpty())
        return;
    // A backup copies from the program folder into the chosen one.
    const BackupCopyResult r = CopyBackupSet(platform::ProgramFolder(), folder);
    // Runs before either outcome is reported, after a success and after a failure alike.
    platform::EnterProgramFolder();
    if (!r.ok) {
        frmMain::ShowErrorMessage(kFileAccessError, r.error);
        return;
    }
    // Each copied file gets its own line. When nothing was copied, the message box still shows,
    // with an empty text.
    QString text;
    for (const QString& name : r.listed)
        text += name + kCrLf;
    platform::MsgBox(text, platform::OKCancel | platform::Information, QStringLiteral("Backup Quillbrook Data Files"),
                     parent);
}

void RestoreDataFiles(AppState& s, QWidget* parent)
{
    // Restoring replaces the pool's files: Cancel is the default answer.
    if (platform::MsgBox(QStringLiteral("Select the directory or drive where the Quillbrook Data Files were backed up."),
                         platform::OKCancel | platform::Information | platform::DefaultButton2,
                         QStringLiteral("Restore  Quillbrook Data Files"), parent) != platform::OK)
        return;
    // The loop repeats only when the user answers Retry after a folder with none of the files.
    for (;;) {
        const QString folder = ChooseDataFolder(false, parent);
        if (folder.isEmpty())
            return;
        // A restore reverses the direction: from the chosen folder into the program folder.
        const BackupCopyResult r = CopyBackupSet(folder, platform::ProgramFolder());
        platform::EnterProgramFolder();
        if (!r.ok) {
            frmMain::ShowErrorMessage(kFileAccessError, r.error);
            return;
        }
        // The data in memory is reloaded only when at least one file was replaced.
        if (!r.listed.isEmpty()) {
            // A reload error is reported after the files on disk have already been replaced.
            const StoreResult reload = ReloadRestoredData(s);
            if (!reload.ok) {
                frmMain::ShowErrorMessage(kFileAccessError, reload.error);
                return;
            }
            QString text = QStringLiteral("The following files were restored from: ") + folder + kCrLf + kCrLf;
            for (const QString& name : r.listed)
                text += name + kCrLf;
            platform::MsgBox(text, platform::OKCancel | platform::Information,
                             QStringLiteral("Restored Quillbrook Data Files"), parent);
            return;
        }
        // Retry opens the chooser again; any other answer ends the command.
        if (platform::MsgBox(QStringLiteral("No Quillbrook files were found in the directory you selected."),
                             platform::RetryCancel | platform::Exclamation,
                             QStringLiteral("No Quillbrook Data Files Found"), parent) != platform::Retry)
            return;
    }
}

void CreateSharedPoolFile(AppState& s, QWidget* parent)
{
    platform::EnterProgramFolder();
    QString shareFolder = platform::ProgramFile(QStringLiteral("SHARE"));
    // The folder is created only when it is not already a folder; a failed mkdir is reported with
    // the path.
    if (!QFileInfo(shareFolder).isDir() && !QDir(platform::ProgramFolder()).mkdir(QStringLiteral("SHARE"))) {
        frmMain::ShowErrorMessage(kFileAccessError, QStringLiteral("Cannot create ") + shareFolder);
        return;
    }
    // Looked up again, so the path is resolved against the folder as it now stands after a
    // possible mkdir.
    shareFolder = platform::ProgramFile(QStringLiteral("SHARE"));
    const QString path = platform::FindFileNoCase(shareFolder, QStringLiteral("SHARE.DAT"));
    // WriteSharedPoolFile clamps s.PlayerCount to the records actually held.
    const StoreResult r = WriteSharedPoolFile(path, s.Players, s.PlayerCount);
    platform::EnterProgramFolder();
    if (!r.ok) {
        frmMain::ShowErrorMessage(kFileAccessError, r.error);
        return;
    }
    platform::MsgBox(QStringLiteral("SHARE.DAT is in the Quillbrook\\SHARE directory."),
                     platform::OKOnly | platform::Information, QStringLiteral("Shared Pool File Created."), parent);
}
