#include "core/ProgramLock.h"

#include <QDir>

ProgramFolderLock::ProgramFolderLock(const QString& programFolder)
    : m_fileName(QDir(programFolder).filePath(QString::fromLatin1(kProgramLockFileName))), m_file(m_fileName)
{
    // Only a lock whose program is gone is stale, however long a program runs.
    m_file.setStaleLockTime(0);
}

ProgramFolderLock::Outcome ProgramFolderLock::take()
{
    if (m_file.tryLock(0))
        return Outcome::Taken;
    return m_file.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::NotPossible;
}

QString AlreadyRunningText(const QString& programFolder)
{
    return QStringLiteral("Quillbrook2017 is already running in the folder \"%1\".\r\n\r\n"
                          "Use the program that is running, or close it before you start the program again.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(programFolder)));
}
