#pragma once
// The local message store: mailboxes under "MailFolders" of a root folder,
// each a folder with one file per message and an index that keeps the
// messages' server-assigned unique ids in the order they were added. An id
// is only ever a key: the file of a message is named from a digest of it.
// Every file is written whole through a temporary file.
//
// Operations that can fail return 0 for success, as the mailbox window
// expects; Add returns the reason too.
#include "platform/FileWriter.h"

#include <QString>
#include <QStringList>

class MessageStore {
public:
    int SetRootPath(const QString& folder);   // the folder must exist
    // Opens an existing mailbox (non-zero when it does not exist).
    int OpenMailBox(const QString& name);
    // Creates the mailbox (when missing) and opens it.
    int CreateMailBox(const QString& name);

    int MessageCount() const { return int(m_ids.size()); }
    // The id at a 0-based position; empty outside the range.
    QString MessageId(int position) const { return m_ids.value(position); }
    QString MessageFile(const QString& id) const;
    bool Contains(const QString& id) const { return m_ids.contains(id); }
    // Stores the message under the id (replacing one of the same id); the
    // index names it only once its file is whole on disk.
    platform::FileResult Add(const QString& id, const QByteArray& data);
    int Delete(const QString& id);
    int DeleteAll();

    QString MailBoxFolder() const { return m_folder; }

private:
    platform::FileResult saveIndex(const QStringList& ids) const;

    QString m_root;
    QString m_folder;   // of the open mailbox, ends without a separator
    QStringList m_ids;
};
