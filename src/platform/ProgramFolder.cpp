/*
 * Keeps the program folder as an absolute path ending in "/" in one static string, makes it the
 * current folder, and finds entries in a folder whatever the case of their names. ProgramFolder
 * falls back to the current folder when nothing was set. FindFileNoCase tries the exact name first
 * and lists the folder only on a miss. FolderNoCase lists its folder once and keeps a case-folded
 * map for many lookups.
 */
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
    // cleanPath drops any trailing "/", so one is added back: "data" under /home/x becomes
    // "/home/x/data/".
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
    // With no match the name is kept as given, so a new file is created under it.
    return dir + name;
}

FolderNoCase::FolderNoCase(const QString& folder) : m_dir(folder)
{
    if (!m_dir.endsWith(QLatin1Char('/')))
        m_dir += QLatin1Char('/');
    const QStringList entries = QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    m_entries.reserve(entries.size());
    for (const QString& e : entries) {
        const QString folded = e.toCaseFolded();
        if (!m_entries.contains(folded))
            m_entries.insert(folded, e);
    }
}

QString FolderNoCase::Path(const QString& name) const
{
    // The exact name is checked on disk each time, so a file written since the listing is still
    // found.
    if (QFileInfo::exists(m_dir + name))
        return m_dir + name;
    const auto it = m_entries.constFind(name.toCaseFolded());
    return it == m_entries.cend() ? m_dir + name : m_dir + it.value();
}

QString ProgramFile(const QString& name)
{
    return FindFileNoCase(ProgramFolder(), name);
}

QString PdfFolder()
{
    return ProgramFile(QStringLiteral("PDF"));
}

QString SafeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            c = QLatin1Char('_');
    // Only exactly "." or ".." match, becoming "_" or "__".
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.replace(QLatin1Char('.'), QLatin1Char('_'));
    return safe;
}

} // namespace platform
