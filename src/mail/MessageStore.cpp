#include "mail/MessageStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString kIndexName = QStringLiteral("index.txt");
const QString kListName = QStringLiteral("list.txt");
const QByteArray kListHeader = "Quillbrook mail list 1";

QByteArray field(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}
QString unfield(const QByteArray& bytes)
{
    return QUrl::fromPercentEncoding(bytes);
}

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
    FlushListIndex();
    m_root = QDir(folder).absolutePath();
    m_folder.clear();
    m_ids.clear();
    m_list.clear();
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
    FlushListIndex();
    m_folder = folder;
    m_ids = ids;
    loadListIndex();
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
    Cached& c = m_list[id];
    c.entry = ReadMailListEntry(data);
    c.stamp = stampOf(id);
    m_listDirty = true;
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
    m_list.remove(id);
    saveListIndex();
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
    m_list.clear();
    saveListIndex();
    return 0;
}

qint64 MessageStore::stampOf(const QString& id) const
{
    const QFileInfo info(MessageFile(id));
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

void MessageStore::loadListIndex()
{
    m_list.clear();
    QFile f(m_folder + QLatin1Char('/') + kListName);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != kListHeader)
        return;   // damaged: every entry is read again
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].trimmed().split('\t');
        if (f.size() != 8)
            continue;
        bool sizeOk = false, stampOk = false;
        Cached c;
        c.entry.size = f[1].toLongLong(&sizeOk);
        c.stamp = f[2].toLongLong(&stampOk);
        if (!sizeOk || !stampOk || (f[3] != "0" && f[3] != "1") || (f[4] != "0" && f[4] != "1"))
            continue;
        c.entry.read = f[3] == "1";
        c.entry.loaded = f[4] == "1";
        c.entry.sender = unfield(f[5]);
        c.entry.subject = unfield(f[6]);
        c.entry.dateText = unfield(f[7]);
        m_list.insert(unfield(f[0]), c);
    }
}

void MessageStore::saveListIndex()
{
    if (m_folder.isEmpty())
        return;
    QByteArray text = kListHeader + "\n";
    for (const QString& id : m_ids) {
        const auto it = m_list.constFind(id);
        if (it == m_list.constEnd())
            continue;
        const MailListEntry& e = it->entry;
        text += field(id) + '\t' + QByteArray::number(e.size) + '\t' + QByteArray::number(it->stamp) + '\t'
                + (e.read ? "1" : "0") + '\t' + (e.loaded ? "1" : "0") + '\t' + field(e.sender) + '\t'
                + field(e.subject) + '\t' + field(e.dateText) + '\n';
    }
    // The index only saves reading: when it cannot be written, the list is
    // read from the messages next time.
    (void)platform::WriteWholeFile(m_folder + QLatin1Char('/') + kListName, text);
    m_listDirty = false;
}

QList<MailListEntry> MessageStore::ListEntries()
{
    QList<MailListEntry> out;
    out.reserve(m_ids.size());
    bool changed = false;
    for (const QString& id : m_ids) {
        const QString path = MessageFile(id);
        const QFileInfo info(path);
        const qint64 stamp = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
        auto it = m_list.find(id);
        if (it == m_list.end() || it->stamp != stamp || it->entry.size != info.size()) {
            Cached c;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                c.entry = ReadMailListEntry(f.readAll());
            c.stamp = stamp;
            it = m_list.insert(id, c);
            changed = true;
        }
        out << it->entry;
    }
    if (changed || m_listDirty)
        saveListIndex();
    return out;
}

void MessageStore::NoteRead(const QString& id, qint64 size)
{
    const auto it = m_list.find(id);
    if (it == m_list.end())
        return;   // read again from the message next time
    it->entry.read = true;
    it->entry.size = size;
    it->stamp = stampOf(id);
    m_listDirty = true;
}

void MessageStore::FlushListIndex()
{
    if (m_listDirty)
        saveListIndex();
}

MessageStore::~MessageStore()
{
    FlushListIndex();
}
