#include "core/WorkFiles.h"

#include "platform/FileLock.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden | QDir::System;

// The folders of the program folder that the program writes in.
const char* const kWriteFolders[] = {"Data", "PDF", "PoolRules", "TxtFiles", "Webpages", "SHARE", "Reminders",
                                     "temp"};
// The folder that holds one folder for each mailbox.
const char kMailFolders[] = "MailFolders";

std::function<void(const QString&)>& lookHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void lookingIn(const QString& folder)
{
    if (const auto& hook = lookHook())
        hook(folder);
}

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
        if (!f.isSymLink() && f.isFile() && RemoveUnheldWorkFile(f.filePath()))
            removed << top.relativeFilePath(f.filePath());
    };
    // Files reached through a link: the folder of the file linked to, and
    // the names of the files linked to there.
    QMap<QString, QSet<QString>> linkedTo;
    const QStringList folders = ProgramWriteFolders(programFolder);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        const bool isTop = i == 0;   // the program folder itself
        lookingIn(folder);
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
    // a user's own, or another program folder or one of its folders, whose
    // own files are not this program's to judge. Whose ever the work file,
    // its writer's lock tells whether it is still being written.
    for (auto it = linkedTo.cbegin(); it != linkedTo.cend(); ++it) {
        const QSet<QString>& names = it.value();
        lookingIn(it.key());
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

bool RemoveUnheldWorkFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Never through a link, never waiting on a pipe. Opened for writing
    // where it may be: some file systems lock only files opened so.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | kFlags);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | kFlags);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {}, named {};
    // Held by this look, the file is no live writer's work under way: a
    // writer locks its work file before the file has its name, or, where no
    // file can be made without a name, writes nothing into it before it
    // holds the lock and finds the name still its file's (it makes another
    // when not). Nothing else takes the name from the file while it is held
    // here.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        platform::TryLockFile(fd) == platform::FileLockTry::Taken && ::lstat(name.constData(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

void SetCleanUpLookHookForTests(std::function<void(const QString& folder)> look)
{
    lookHook() = std::move(look);
}
