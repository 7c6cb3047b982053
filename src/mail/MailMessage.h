#pragma once
// One mail message as the mailbox shows it: the headers
// (folded lines joined, encoded words decoded), the sender and recipients,
// the text of the message (the plain-text part of nested multiparts, its
// transfer encoding and character set undone) and the attachments with their
// names and content ids. The message keeps its bytes, so a header set here
// is saved back with everything else unchanged.
#include "platform/FileWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct MailAttachment {
    QString name;        // as the sender named it (may be empty or hostile)
    QString contentId;   // without the angle brackets
    QByteArray bytes;    // decoded
};

class MailMessage {
public:
    // False (and an empty message) when the bytes are not a message.
    bool LoadFromData(const QByteArray& data);
    bool LoadFromFile(const QString& path);
    // The message as it is now (a header set below included), written whole.
    platform::FileResult SaveToFile(const QString& path) const;
    const QByteArray& Data() const { return m_data; }

    QString Subject() const { return m_subject; }
    QString DateText() const { return Header(QStringLiteral("Date")); }
    // "Name <address>" or the bare address, for the list.
    QString Sender() const { return m_sender; }
    QString SenderAddress() const { return m_senderAddress; }
    QStringList RecipientAddresses() const { return m_recipients; }
    QString BodyText() const { return m_body; }
    // The character set of the text, in lower case ("" when none is named).
    QString Charset() const { return m_charset; }
    // The first header of the name, decoded; empty when missing.
    QString Header(const QString& name) const;
    // Replaces (or adds) a header; false when the message is empty or the
    // value holds a line break.
    bool SetHeader(const QString& name, const QString& value);
    const QList<MailAttachment>& Attachments() const { return m_attachments; }

private:
    QByteArray m_data;
    QString m_subject, m_sender, m_senderAddress, m_body, m_charset;
    QStringList m_recipients;
    QList<QPair<QString, QString>> m_headers;
    QList<MailAttachment> m_attachments;
};

// The name an attachment is saved under: the bare last part of what the
// sender gave, without "/", "\" and control characters; an empty name, "."
// and ".." become "attachment".
QString CleanAttachmentName(const QString& name);

// Replaces the characters 130 to 140, 145 to 156 and 159 (read from an
// iso-8859-1 text) by the characters Windows-1252 gives those codes.
QString ReplaceWindowsCodes(QString text);
