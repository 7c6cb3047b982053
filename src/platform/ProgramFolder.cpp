#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
QString& folderRef()
{
    static QString folder;
    return folder;
}
} // namespace

void SetProgramFolder(const QString& folder)
{
    QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    folderRef() = f;
    EnterProgramFolder();
}

QString ProgramFolder()
{
    if (folderRef().isEmpty())
        SetProgramFolder(QDir::currentPath());
    return folderRef();
}

void EnterProgramFolder()
{
    if (!folderRef().isEmpty())
        QDir::setCurrent(folderRef());
}

QString FindFileNoCase(const QString& folder, const QString& name)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (QFileInfo::exists(dir + name))
        return dir + name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir + e;
    return dir + name;
}

QString ProgramFile(const QString& name)
{
    return FindFileNoCase(ProgramFolder(), name);
}

} // namespace platform
