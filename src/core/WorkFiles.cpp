#include "core/WorkFiles.h"

#include "platform/FileWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool IsSaveWorkFileName(const QString& name)
{
    return name.compare(QLatin1String("Temp.dat"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("PTemp.dat"), Qt::CaseInsensitive) == 0;
}

bool IsWriterTempFileName(const QString& name)
{
    return platform::IsWholeFileWorkName(name);
}

QStringList RemoveUnfinishedSaveFiles(const QString& folder)
{
    QStringList removed;
    const QDir top(folder);
    auto removeFile = [&](const QFileInfo& f) {
        if (!f.isSymLink() && f.isFile() && QFile::remove(f.absoluteFilePath()))
            removed << top.relativeFilePath(f.absoluteFilePath());
    };
    for (const QFileInfo& f : top.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsSaveWorkFileName(f.fileName()))
            removeFile(f);
    // Without FollowSymlinks the walk never enters a linked folder.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        if (IsWriterTempFileName(f.fileName()))
            removeFile(f);
    }
    return removed;
}
