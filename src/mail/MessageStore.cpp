#include "mail/MessageStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString kIndexName = QStringLiteral("index.txt");

// The file of a message: named from a digest of its id, never from the id.
QString fileNameOf(const QString& id)
{
    return QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex())
           + QStringLiteral(".eml");
}

bool plainMailboxName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('-')))
            return false;
    return true;
}
} // namespace

int MessageStore::SetRootPath(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return 1;
    m_root = QDir(folder).absolutePath();
    m_folder.clear();
    m_ids.clear();
    return 0;
}

int MessageStore::OpenMailBox(const QString& name)
{
    if (m_root.isEmpty() || !plainMailboxName(name))
        return 1;
    const QString folder = m_root + QStringLiteral("/MailFolders/") + name;
    if (!QFileInfo(folder).isDir())
        return 1;
    QStringList ids;
    QFile index(folder + QLatin1Char('/') + kIndexName);
    if (index.exists()) {
        if (!index.open(QIODevice::ReadOnly))
            return 1;
        for (const QByteArray& line : index.readAll().split('\n')) {
            const QByteArray encoded = line.trimmed();
            if (encoded.isEmpty())
                continue;
            const QString id = QUrl::fromPercentEncoding(encoded);
            // A message whose file is gone is no longer in the mailbox.
            if (!ids.contains(id) && QFileInfo::exists(folder + QLatin1Char('/') + fileNameOf(id)))
                ids << id;
        }
    }
    m_folder = folder;
    m_ids = ids;
    return 0;
}

int MessageStore::CreateMailBox(const QString& name)
{
    if (m_root.isEmpty() || !plainMailboxName(name))
        return 1;
    if (!QDir(m_root).mkpath(QStringLiteral("MailFolders/") + name))
        return 1;
    return OpenMailBox(name);
}

QString MessageStore::MessageFile(const QString& id) const
{
    if (m_folder.isEmpty())
        return {};
    return m_folder + QLatin1Char('/') + fileNameOf(id);
}

platform::FileResult MessageStore::saveIndex(const QStringList& ids) const
{
    QByteArray text;
    for (const QString& id : ids)
        text += QUrl::toPercentEncoding(id) + "\n";
    return platform::WriteWholeFile(m_folder + QLatin1Char('/') + kIndexName, text);
}

platform::FileResult MessageStore::Add(const QString& id, const QByteArray& data)
{
    if (m_folder.isEmpty())
        return {false, QStringLiteral("No mailbox is open.")};
    if (id.isEmpty())
        return {false, QStringLiteral("The message has no id.")};
    if (platform::FileResult r = platform::WriteWholeFile(MessageFile(id), data); !r)
        return r;
    if (m_ids.contains(id))
        return {};
    QStringList ids = m_ids;
    ids << id;
    if (platform::FileResult r = saveIndex(ids); !r) {
        QFile::remove(MessageFile(id));
        return r;
    }
    m_ids = ids;
    return {};
}

int MessageStore::Delete(const QString& id)
{
    if (!m_ids.contains(id))
        return 1;
    QStringList ids = m_ids;
    ids.removeAll(id);
    if (!saveIndex(ids))
        return 1;
    m_ids = ids;
    QFile::remove(MessageFile(id));
    return 0;
}

int MessageStore::DeleteAll()
{
    if (m_folder.isEmpty())
        return 1;
    if (!saveIndex({}))
        return 1;
    for (const QString& id : m_ids)
        QFile::remove(MessageFile(id));
    m_ids.clear();
    return 0;
}
