#include "core/WorkFiles.h"

#include "core/ProgramLock.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden | QDir::System;

// The folders of the program folder that the program writes in.
const char* const kWriteFolders[] = {"Data", "PDF", "PoolRules", "TxtFiles", "Webpages", "SHARE", "Reminders",
                                     "temp"};
// The folder that holds one folder for each mailbox.
const char kMailFolders[] = "MailFolders";

// The files of one folder (links to files too, and links that lead
// nowhere), unsorted: a folder of many files is listed once.
template <typename Each>
void forEachFile(const QString& folder, Each each)
{
    QDirIterator it(folder, kFiles);
    while (it.hasNext())
        each(it.nextFileInfo());
}

} // namespace

bool IsSaveWorkFileName(const QString& name)
{
    return name.compare(QLatin1String("Temp.dat"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("PTemp.dat"), Qt::CaseInsensitive) == 0;
}

bool IsWriterTempFileName(const QString& name)
{
    return platform::IsWholeFileWorkName(name);
}

QStringList ProgramWriteFolders(const QString& programFolder)
{
    QStringList folders{QDir(programFolder).path()};
    const platform::FolderNoCase program(programFolder);
    for (const char* name : kWriteFolders) {
        const QString path = program.Path(QString::fromLatin1(name));
        if (QFileInfo(path).isDir())
            folders << path;
    }
    const QString mail = program.Path(QString::fromLatin1(kMailFolders));
    if (QFileInfo(mail).isDir())
        for (const QFileInfo& box : QDir(mail).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            folders << box.filePath();
    return folders;
}

QStringList RemoveUnfinishedSaveFiles(const QString& programFolder)
{
    QStringList removed;
    const QDir top(programFolder);
    auto removeFile = [&](const QFileInfo& f) {
        if (!f.isSymLink() && f.isFile() && QFile::remove(f.filePath()))
            removed << top.relativeFilePath(f.filePath());
    };
    // Files reached through a link: the folder of the file linked to, and
    // the names of the files linked to there.
    QMap<QString, QSet<QString>> linkedTo;
    const QStringList folders = ProgramWriteFolders(programFolder);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        const bool isTop = i == 0;   // the program folder itself
        forEachFile(folder, [&](const QFileInfo& f) {
            if (f.isSymLink()) {
                const QFileInfo target(platform::WholeFileTarget(f.filePath()));
                if (!target.isSymLink())
                    linkedTo[target.path()].insert(target.fileName());
            } else if (IsWriterTempFileName(f.fileName()) || (isTop && IsSaveWorkFileName(f.fileName()))) {
                removeFile(f);
            }
        });
    }
    // There only the work files of the files linked to go: the folder may be
    // another program folder or one of its folders, or a user's own. A
    // folder of another program folder is left alone while a program runs
    // there (its work files are its saves under way): that program folder's
    // lock is held for the time of the clean-up there, so that no program
    // starts there meanwhile. A folder without a lock file has no program
    // running; none is made there.
    struct stat own {};
    const bool ownKnown = ::stat(QFile::encodeName(programFolder).constData(), &own) == 0;
    auto isOwn = [&](const QString& folder) {
        struct stat st {};
        return ownKnown && ::stat(QFile::encodeName(folder).constData(), &st) == 0 && st.st_dev == own.st_dev &&
               st.st_ino == own.st_ino;
    };
    for (auto it = linkedTo.cbegin(); it != linkedTo.cend(); ++it) {
        // The program folder the target's folder may belong to: the folder
        // itself, the one above it ("Data", "Webpages", ...) or the one above
        // that (a mailbox of "MailFolders"). The program's own is held already.
        std::vector<std::unique_ptr<ProgramFolderLock>> locks;
        bool free = true;
        QString folder = QDir::cleanPath(it.key());
        for (int up = 0; up < 3 && free; ++up) {
            if (isOwn(folder))
                break;
            locks.push_back(std::make_unique<ProgramFolderLock>(folder));
            const ProgramFolderLock::Outcome o = locks.back()->take(ProgramFolderLock::Missing::Leave);
            free = o == ProgramFolderLock::Outcome::Taken || o == ProgramFolderLock::Outcome::NoLockFile;
            const QString above = QFileInfo(folder).path();
            if (above == folder)
                break;
            folder = above;
        }
        if (!free)
            continue;
        const QSet<QString>& names = it.value();
        forEachFile(it.key(), [&](const QFileInfo& f) {
            if (IsWriterTempFileName(f.fileName()) &&
                std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
                    return platform::IsWholeFileWorkNameOf(f.fileName(), name);
                }))
                removeFile(f);
        });
    }
    return removed;
}
