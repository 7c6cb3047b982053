#include "mail/MessageStore.h"

#include "platform/ServerWork.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <sys/stat.h>

namespace {
const QString kIndexName = QStringLiteral("index.txt");
const QString kListName = QStringLiteral("list.txt");
// Version 2 ends every line with a check of the line; a list of version 1
// is read again from the messages.
const QByteArray kListHeader = "Quillbrook mail list 2";
// A message file found in a mailbox without an index line (its write ended
// just before the program was stopped) is listed under this id and the name
// of its file. Server ids never hold a blank, so it cannot meet one.
const QString kUnlistedPrefix = QStringLiteral("unlisted ");
constexpr qsizetype kDigestLength = 40;
// Mail holds members' picks and passwords: the store's folders and files are
// for the administrator only.
constexpr platform::FileAccess kMailAccess = platform::FileAccess::OwnerOnly;

QByteArray field(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}
QString unfield(const QByteArray& bytes)
{
    return QUrl::fromPercentEncoding(bytes);
}

QString digestOf(const QString& id)
{
    return QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool isDigest(QStringView text)
{
    if (text.size() != kDigestLength)
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// The file of a message: named from a digest of its id, never from the id.
// A message listed under the name of its file keeps that name.
QString fileNameOf(const QString& id)
{
    if (id.startsWith(kUnlistedPrefix) && isDigest(QStringView(id).mid(kUnlistedPrefix.size())))
        return id.mid(kUnlistedPrefix.size()) + QStringLiteral(".eml");
    return digestOf(id) + QStringLiteral(".eml");
}

// The check that ends a line of the list index: a digest of the rest of it.
QByteArray lineCheck(const QByteArray& fields)
{
    return QCryptographicHash::hash(fields, QCryptographicHash::Sha1).toHex().left(16);
}

// The modification time of a file in ms since the epoch, and its size; -1
// when it does not exist. Read straight from the file system: the list checks
// every message against its index line each time it is filled.
qint64 fileStamp(const QString& path, qint64* size = nullptr)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (size)
            *size = 0;
        return -1;
    }
    if (size)
        *size = qint64(st.st_size);
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// Makes a folder of the store readable by its owner only.
void ownerOnlyFolder(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The message files of a mailbox folder that its index does not name, oldest
// first. Only files named as the store names them count.
QStringList unlistedMessageFiles(const QString& folder, const QStringList& ids)
{
    QSet<QString> named;
    for (const QString& id : ids)
        named.insert(fileNameOf(id));
    QStringList found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.eml")}, QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    for (const QFileInfo& f : files)
        if (isDigest(QStringView(f.fileName()).chopped(4)) && !named.contains(f.fileName()))
            found << f.fileName();
    return found;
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

struct MessageWrite {
    QString path;
    bool mark = false;                 // a read mark; else a message added
    // Held while the file is replaced, and by a delete or an add while it
    // drops the write: after the drop, the file is never replaced.
    std::mutex replacing;
    std::atomic<bool> dropped{false};  // set under replacing
    std::atomic<bool> stop{false};     // the program's exit ends an add
    std::atomic<bool> ended{false};
    platform::FileResult result;       // once ended
    bool written = false;              // once ended: the file carries the mark
};

namespace {

// The message files on their way, of every store of the program (read marks,
// and added messages, which go on alone when their store is gone): a store
// that deletes or adds a message drops those of its file, whichever store
// began them, and a store that lists counts the marks.
struct WriteRegister {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::shared_ptr<MessageWrite>> running;
};

WriteRegister& writeRegister()
{
    // Never destroyed: a write still running at the exit's end uses it.
    static auto* r = new WriteRegister;
    return *r;
}

std::shared_ptr<MessageWrite> enrollWrite(const QString& path, bool mark)
{
    auto w = std::make_shared<MessageWrite>();
    w->path = path;
    w->mark = mark;
    WriteRegister& r = writeRegister();
    std::lock_guard hold(r.mutex);
    r.running.push_back(w);
    return w;
}

// Called by the writing thread when its write has ended.
void leaveRegister(const std::shared_ptr<MessageWrite>& w, const platform::FileResult& result, bool written)
{
    WriteRegister& r = writeRegister();
    std::lock_guard hold(r.mutex);
    w->result = result;
    w->written = written;
    w->ended = true;
    std::erase(r.running, w);
    r.ended.notify_all();
}

// Waits until allEnded holds, asked each time a write ends.
void waitForWrites(const std::function<bool()>& allEnded)
{
    WriteRegister& r = writeRegister();
    std::unique_lock hold(r.mutex);
    r.ended.wait(hold, allEnded);
}

// The writes on their way to the file of path, or to any file of the folder
// when path ends in "/".
std::vector<std::shared_ptr<MessageWrite>> writesOnTheirWay(const QString& path)
{
    WriteRegister& r = writeRegister();
    std::vector<std::shared_ptr<MessageWrite>> found;
    std::lock_guard hold(r.mutex);
    for (const auto& w : r.running)
        if (path.endsWith(QLatin1Char('/')) ? w->path.startsWith(path) : w->path == path)
            found.push_back(w);
    return found;
}

// Drops the writes on their way to path (as writesOnTheirWay): none of them
// replaces its file from now on. Waits at most for a replacement under way,
// one rename.
void dropWrites(const QString& path)
{
    for (const auto& w : writesOnTheirWay(path)) {
        std::lock_guard hold(w->replacing);
        w->dropped = true;
    }
}

bool markOnItsWay(const QString& path)
{
    for (const auto& w : writesOnTheirWay(path))
        if (w->mark && !w->dropped)
            return true;
    return false;
}

// The write of a mark, on its own thread: the file is replaced only when no
// delete or add dropped the write before the replacement.
void writeMark(const std::shared_ptr<MessageWrite>& w, MailMessage message,
               const std::function<void(const QString&)>& hook)
{
    platform::FileResult result;
    bool written = false;
    if (w->dropped) {
        // Nothing to do: the message is gone or replaced.
    } else if (!message.SetHeader(kReadMark, QStringLiteral("Read"))) {
        result = {false, QStringLiteral("The message cannot be marked.")};
    } else {
        // The bytes reach the disk before the lock is taken: a delete that
        // meets the write waits at most for the rename.
        platform::WholeFileWriter file(w->path, kMailAccess);
        if (!file.open() || !file.write(message.Data()) || !file.sync()) {
            result = {false, file.errorString(), 0, w->path};
        } else {
            if (hook)
                hook(w->path);
            std::lock_guard hold(w->replacing);
            if (!w->dropped) {
                result = file.commit();
                written = result.ok;
            }
        }
        // A dropped write's work file goes with the writer.
    }
    leaveRegister(w, result, written);
}

} // namespace

int MessageStore::SetRootPath(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return 1;
    FinishWrites();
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
    FinishWrites();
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
    // A message written whole whose id never reached the index is listed
    // under the name of its file.
    const QStringList unlisted = unlistedMessageFiles(folder, ids);
    for (const QString& file : unlisted)
        ids << kUnlistedPrefix + file.chopped(4);
    ownerOnlyFolder(m_root + QStringLiteral("/MailFolders"));
    ownerOnlyFolder(folder);
    FlushListIndex();
    m_folder = folder;
    m_ids = ids;
    // The index keeps them from now on; when it cannot be written they are
    // found again next time.
    if (!unlisted.isEmpty())
        (void)saveIndex(ids);
    loadListIndex();
    return 0;
}

int MessageStore::CreateMailBox(const QString& name)
{
    if (m_root.isEmpty() || !plainMailboxName(name))
        return 1;
    if (!QDir(m_root).mkpath(QStringLiteral("MailFolders/") + name))
        return 1;
    return OpenMailBox(name);   // which makes the folders the owner's only
}

bool MessageStore::Contains(const QString& id) const
{
    return m_ids.contains(id) || m_ids.contains(kUnlistedPrefix + digestOf(id));
}

QString MessageStore::MessageFile(const QString& id) const
{
    if (m_folder.isEmpty())
        return {};
    return m_folder + QLatin1Char('/') + fileNameOf(id);
}

platform::FileResult MessageStore::saveIndex(const QStringList& ids, platform::FileSync sync) const
{
    QByteArray text;
    for (const QString& id : ids)
        text += QUrl::toPercentEncoding(id) + "\n";
    return platform::WriteWholeFile(m_folder + QLatin1Char('/') + kIndexName, text, kMailAccess, sync);
}

platform::FileResult MessageStore::Add(const QString& id, const QByteArray& data)
{
    if (m_folder.isEmpty())
        return {false, QStringLiteral("No mailbox is open.")};
    if (id.isEmpty())
        return {false, QStringLiteral("The message has no id.")};
    takeInAdds();
    // The new copy replaces what was on its way to an earlier one: a mark,
    // or an add that a store gone left to end alone.
    dropWrites(MessageFile(id));
    return takeIn(writeMessage(MessageFile(id), id, data, {}));
}

MessageStore::StagedMessage MessageStore::writeMessage(const QString& path, const QString& id, const QByteArray& data,
                                                       const std::function<void(const QString&)>& hook,
                                                       MessageWrite* write)
{
    StagedMessage staged;
    staged.id = id;
    if (hook)
        hook(path);
    if (!write) {
        staged.result = platform::WriteWholeFile(path, data, kMailAccess);
    } else {
        // Written in pieces: the exit, a delete of the message or a new copy
        // of it stops the write, and the file is replaced only when none came
        // before the rename.
        staged.result = platform::WriteWholeFile(
            path, data, [write] { return write->stop || write->dropped; }, kMailAccess, platform::FileSync::Wait,
            &write->replacing);
        if (staged.result.stopped)
            staged.result.error = write->dropped
                                      ? QStringLiteral("The message was deleted or stored anew while it was written.")
                                      : QStringLiteral("The program is ending.");
    }
    if (staged.result) {
        staged.entry = ReadMailListEntry(data);
        staged.stamp = fileStamp(path);
    }
    return staged;
}

quint64 MessageStore::BeginAdd(const QString& id, const QByteArray& data, std::function<void(quint64)> finished)
{
    const quint64 ticket = ++m_lastTicket;
    takeInAdds();
    if (m_folder.isEmpty() || id.isEmpty()) {
        m_addResults.insert(ticket, Add(id, data));   // refused, with its reason
        finished(ticket);
        return ticket;
    }
    dropWrites(MessageFile(id));
    const std::shared_ptr<MessageWrite> write = enrollWrite(MessageFile(id), false);
    auto staged = std::make_shared<StagedMessage>();
    m_adds.push_back({ticket, write, staged});
    // The write holds a ticket of the exit's wait, which stops it; nothing
    // else waits for it once the store is gone.
    platform::ServerWork::Run(
        [write, staged, id, data, hook = m_writeHook, finished = std::move(finished), ticket] {
            *staged = writeMessage(write->path, id, data, hook, write.get());
            leaveRegister(write, staged->result, staged->result.ok);
            finished(ticket);
        },
        [write] { write->stop = true; });
    return ticket;
}

void MessageStore::takeInAdds(bool waitForRunning)
{
    if (m_adds.empty())
        return;
    if (waitForRunning)
        waitForWrites([this] {
            return std::all_of(m_adds.begin(), m_adds.end(), [](const PendingAdd& a) { return a.write->ended.load(); });
        });
    std::vector<PendingAdd> adds;
    adds.swap(m_adds);
    for (PendingAdd& a : adds) {
        if (a.write->ended)
            m_addResults.insert(a.ticket, takeIn(*a.staged));
        else
            m_adds.push_back(std::move(a));
    }
}

platform::FileResult MessageStore::FinishAdd(quint64 ticket)
{
    takeInAdds();
    return m_addResults.take(ticket);
}

platform::FileResult MessageStore::takeIn(const StagedMessage& staged)
{
    if (!staged.result)
        return staged.result;
    const QString& id = staged.id;
    Cached& c = m_list[id];
    c.entry = staged.entry;
    c.stamp = staged.stamp;
    m_listDirty = true;
    if (m_ids.contains(id))
        return {};
    QStringList ids = m_ids;
    // The same file listed under its name takes its id back.
    const QString unlisted = kUnlistedPrefix + digestOf(id);
    const qsizetype at = ids.indexOf(unlisted);
    if (at >= 0)
        ids[at] = id;
    else
        ids << id;
    if (platform::FileResult r = saveIndex(ids); !r) {
        if (at < 0)   // a file listed under its name stays listed so
            QFile::remove(MessageFile(id));
        return r;
    }
    m_ids = ids;
    m_list.remove(unlisted);
    return {};
}

int MessageStore::Delete(const QString& id)
{
    CollectFinishedWrites();
    takeInAdds();
    if (!m_ids.contains(id))
        return 1;
    // A mark, or an add left to end alone, on its way to the message never
    // brings it back.
    dropWrites(MessageFile(id));
    if (!removeMessageFile(id))
        return 1;
    m_ids.removeAll(id);
    m_list.remove(id);
    // The removed file is what deletes the message (a line without its file
    // is dropped at the next opening): the index needs no wait for the disk.
    const bool saved = saveIndex(m_ids, platform::FileSync::NoWait).ok;
    saveListIndex();
    return saved ? 0 : 1;
}

int MessageStore::DeleteAll()
{
    if (m_folder.isEmpty())
        return 1;
    CollectFinishedWrites();
    takeInAdds();
    dropWrites(m_folder + QLatin1Char('/'));
    QStringList kept;
    for (const QString& id : std::as_const(m_ids)) {
        if (removeMessageFile(id))
            m_list.remove(id);
        else
            kept << id;
    }
    m_ids = kept;
    const bool saved = saveIndex(m_ids, platform::FileSync::NoWait).ok;
    saveListIndex();
    return saved && kept.isEmpty() ? 0 : 1;
}

bool MessageStore::removeMessageFile(const QString& id) const
{
    // The message file goes before its index line: a stop between the two
    // leaves a line without its file, which the next opening drops, never a
    // file without a line, which it would list again.
    const QString file = MessageFile(id);
    return QFile::remove(file) || !QFileInfo::exists(file);
}

qint64 MessageStore::stampOf(const QString& id) const
{
    return fileStamp(MessageFile(id));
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
        // A line cut short or changed anywhere fails its check and is read
        // again from its message.
        const QByteArray line = lines[i].trimmed();
        const qsizetype end = line.lastIndexOf('\t');
        if (end < 0 || line.mid(end + 1) != lineCheck(line.left(end)))
            continue;
        const QList<QByteArray> f = line.left(end).split('\t');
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
        const QByteArray line = field(id) + '\t' + QByteArray::number(e.size) + '\t'
                                + QByteArray::number(it->stamp) + '\t' + (e.read ? "1" : "0") + '\t'
                                + (e.loaded ? "1" : "0") + '\t' + field(e.sender) + '\t' + field(e.subject)
                                + '\t' + field(e.dateText);
        text += line + '\t' + lineCheck(line) + '\n';
    }
    // The index only saves reading: when it cannot be written (or a stop
    // loses it), the list is read from the messages next time. So it is
    // written without waiting for the disk.
    (void)platform::WriteWholeFile(m_folder + QLatin1Char('/') + kListName, text, kMailAccess,
                                   platform::FileSync::NoWait);
    m_listDirty = false;
}

QList<MailListEntry> MessageStore::ListEntries()
{
    CollectFinishedWrites();
    takeInAdds();
    const bool writesRunning = !writesOnTheirWay(m_folder + QLatin1Char('/')).empty();
    QList<MailListEntry> out;
    out.reserve(m_ids.size());
    bool changed = false;
    for (const QString& id : m_ids) {
        const QString path = MessageFile(id);
        qint64 size = 0;
        const qint64 stamp = fileStamp(path, &size);
        auto it = m_list.find(id);
        if (it == m_list.end() || it->stamp != stamp || it->entry.size != size) {
            Cached c;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                c.entry = ReadMailListEntry(f.readAll());
            c.stamp = stamp;
            it = m_list.insert(id, c);
            changed = true;
        }
        out << it->entry;
        if (writesRunning && !it->entry.read && markOnItsWay(path))
            out.last().read = true;
    }
    if (changed || m_listDirty)
        saveListIndex();
    return out;
}

bool MessageStore::SaveRead(const QString& id, const MailMessage& message)
{
    if (m_folder.isEmpty() || message.Data().isEmpty())
        return false;
    const std::shared_ptr<MessageWrite> w = enrollWrite(MessageFile(id), true);
    m_writes.push_back({id, w});
    // The copy that takes the mark (the whole message) is made on the
    // writing thread; the exit lets the write end.
    platform::ServerWork::Run([w, message, hook = m_writeHook] { writeMark(w, message, hook); });
    return true;
}

void MessageStore::endWrite(const PendingWrite& w)
{
    if (w.write->written)
        noteRead(w.id);
    else if (!w.write->result)
        m_writeFailures << MessageFile(w.id) + QStringLiteral(": ") + w.write->result.error;
    // (A write dropped by a delete or an add leaves nothing to note.)
}

void MessageStore::FinishWrites()
{
    waitForWrites([this] {
        return std::all_of(m_writes.begin(), m_writes.end(), [](const PendingWrite& w) { return w.write->ended.load(); });
    });
    CollectFinishedWrites();
    takeInAdds();
}

void MessageStore::CollectFinishedWrites()
{
    std::vector<PendingWrite> running;
    for (PendingWrite& w : m_writes) {
        if (w.write->ended)
            endWrite(w);
        else
            running.push_back(std::move(w));
    }
    m_writes.swap(running);
}

QStringList MessageStore::TakeWriteFailures()
{
    QStringList out;
    out.swap(m_writeFailures);
    return out;
}

void MessageStore::noteRead(const QString& id)
{
    const auto it = m_list.find(id);
    if (it == m_list.end())
        return;   // read again from the message next time
    it->entry.read = true;
    it->stamp = fileStamp(MessageFile(id), &it->entry.size);
    m_listDirty = true;
}

void MessageStore::FlushListIndex()
{
    CollectFinishedWrites();
    takeInAdds(false);
    if (m_listDirty)
        saveListIndex();
}

MessageStore::~MessageStore()
{
    // The marks and adds still on their way go on without the store. An
    // added message whose file is put in place later has no index line: the
    // next opening lists it under the name of its file.
    FlushListIndex();
}
