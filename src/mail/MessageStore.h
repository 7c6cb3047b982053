#pragma once
// The local message store: mailboxes under "MailFolders" of a root folder,
// each a folder with one file per message and an index that keeps the
// messages' server-assigned unique ids in the order they were added. An id
// is only ever a key: the file of a message is named from a digest of it.
// Every file is written whole through a temporary file, readable by its owner
// only, and the folders are the owner's only: mail holds members' picks and
// passwords. A message file that the index does not name (the program was
// stopped between the two writes) is listed too, under the name of its file.
//
// Beside them a list index ("list.txt") keeps what the mailbox list shows of
// each message (sender, subject, date, size, read mark), so the list is
// filled without reading the messages. Each line ends in a check of itself;
// an entry whose line fails it, whose message file changed size or time, and
// every entry of a missing or damaged index, is read again from its message.
//
// Operations that can fail return 0 for success, as the mailbox window
// expects; Add returns the reason too.
#include "mail/MailMessage.h"
#include "platform/FileWriter.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A message file on its way (a read mark, an added message; MessageStore.cpp).
struct MessageWrite;

class MessageStore {
public:
    MessageStore() = default;
    ~MessageStore();   // writes the list index when it changed
    MessageStore(const MessageStore&) = delete;
    MessageStore& operator=(const MessageStore&) = delete;

    int SetRootPath(const QString& folder);   // the folder must exist
    // Opens an existing mailbox (non-zero when it does not exist).
    int OpenMailBox(const QString& name);
    // Creates the mailbox (when missing) and opens it.
    int CreateMailBox(const QString& name);

    int MessageCount() const { return int(m_ids.size()); }
    // The id at a 0-based position; empty outside the range.
    QString MessageId(int position) const { return m_ids.value(position); }
    QString MessageFile(const QString& id) const;
    // Also true for a message listed under the name of its file (stored
    // whole, but stopped before its id reached the index).
    bool Contains(const QString& id) const;
    // Stores the message under the id (replacing one of the same id); the
    // index names it only once its file is whole on disk.
    platform::FileResult Add(const QString& id, const QByteArray& data);
    // Stores the message as Add does, with its file written (and its list
    // entry read) on a thread of its own, so a large message does not hold
    // the window. finished(ticket) is called on that thread once the file is
    // written; FinishAdd(ticket) then takes the message into the index and
    // tells how the add went. Every other operation of the store first
    // takes in an add that was begun, except FlushListIndex and the store's
    // end, which wait for none.
    //
    // An add still running when the store goes goes on alone: its file is
    // put in place whole (or not at all) and the next opening of the mailbox
    // lists it under the name of its file; the message takes its id back
    // when it is added again. A delete of the message, or a new copy of it,
    // through any store drops such an add as it drops a read mark. The
    // program's exit stops the write (platform::ServerWork), which then
    // leaves no file.
    quint64 BeginAdd(const QString& id, const QByteArray& data, std::function<void(quint64 ticket)> finished);
    // Waits for the add of the ticket (when it is still running), takes it
    // in and returns its result; an unknown ticket gives success.
    platform::FileResult FinishAdd(quint64 ticket);
    int Delete(const QString& id);
    int DeleteAll();

    // What the list shows of every message, in store order. A message whose
    // read mark is on its way to its file counts as read.
    QList<MailListEntry> ListEntries();
    // Sets the read mark of the message of the id and writes its file again,
    // on a thread of its own, so a large message does not hold the window;
    // the list knows it as read once the file is whole. False when the
    // message cannot take the mark.
    //
    // No other operation waits for these writes. A delete of the message
    // (through any store of the program) drops a mark on its way to it: once
    // the delete has begun, the write never replaces the file, so a deleted
    // message never comes back. An add of the message drops it the same way
    // (the new copy is unread). A write goes on when the store is gone; the
    // program's exit waits for it (platform::ServerWork).
    bool SaveRead(const QString& id, const MailMessage& message);
    // Waits for the writes SaveRead began.
    void FinishWrites();
    // Takes in the writes SaveRead began that have ended, without waiting.
    void CollectFinishedWrites();
    // The read marks that could not be written since last asked, each as
    // "file: reason"; the list shows those messages unread again.
    QStringList TakeWriteFailures();
    // Writes the list index when entries changed since it was last written
    // (adding and marking defer it; the list refill and the end write it). An
    // index that missed a change (a mark still on its way) is put right from
    // the message's file time. Takes in the adds that have ended, without
    // waiting for one still running.
    void FlushListIndex();

    QString MailBoxFolder() const { return m_folder; }

    // Tests: called on the writing thread with the file's path before every
    // message file written away from the window (an added message before its
    // bytes are written, a read mark once they are on the disk and the file
    // is about to be replaced), so a test can hold a write open.
    void SetWriteHookForTests(std::function<void(const QString& path)> hook) { m_writeHook = std::move(hook); }

private:
    platform::FileResult saveIndex(const QStringList& ids,
                                   platform::FileSync sync = platform::FileSync::Wait) const;
    bool removeMessageFile(const QString& id) const;
    struct Cached {
        MailListEntry entry;
        qint64 stamp = -1;   // the file's modification time, ms
    };
    void loadListIndex();
    void saveListIndex();
    qint64 stampOf(const QString& id) const;
    void noteRead(const QString& id);

    struct PendingWrite {
        QString id;
        std::shared_ptr<MessageWrite> write;
    };
    std::vector<PendingWrite> m_writes;
    // A message written away from the window, to be taken into the index.
    struct StagedMessage {
        QString id;
        platform::FileResult result;
        MailListEntry entry;
        qint64 stamp = -1;
    };
    // With write, written in pieces that its stop or drop ends.
    static StagedMessage writeMessage(const QString& path, const QString& id, const QByteArray& data,
                                      const std::function<void(const QString&)>& hook,
                                      MessageWrite* write = nullptr);
    platform::FileResult takeIn(const StagedMessage& staged);
    struct PendingAdd {
        quint64 ticket = 0;
        std::shared_ptr<MessageWrite> write;
        std::shared_ptr<StagedMessage> staged;   // filled before the write ends
    };
    std::vector<PendingAdd> m_adds;
    QHash<quint64, platform::FileResult> m_addResults;   // taken in, not yet asked for
    quint64 m_lastTicket = 0;
    // Takes the adds that have ended into the index, in the order they
    // were begun; with waitForRunning, after waiting for the others to end.
    void takeInAdds(bool waitForRunning = true);
    std::function<void(const QString&)> m_writeHook;
    QStringList m_writeFailures;
    void endWrite(const PendingWrite& w);

    QString m_root;
    QString m_folder;   // of the open mailbox, ends without a separator
    QStringList m_ids;
    QHash<QString, Cached> m_list;
    bool m_listDirty = false;
};
