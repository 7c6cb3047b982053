#pragma once
// One mail message as the mailbox shows it, read with GMime: the headers
// (decoded), the sender and recipients, the text of the message (the
// plain-text part of nested multiparts; else the text of an HTML part; else
// an inline named text part) and the attachments with their names and
// content ids. The message keeps its bytes, so a header set here is saved
// back with everything else unchanged.
#include "platform/FileWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// The most characters of a message's text that are read and shown; the rest
// stays in the saved message.
constexpr qsizetype kMessageTextLimit = 1 << 20;

// The most MIME parts a message may have to be read as parts: one with
// more (an upper bound counted from its lines before any parse) is shown
// as its raw text, so no flood of parts takes the reader's memory.
constexpr int kMaxMessageParts = 25000;
// The most characters of such a message's raw text that are shown: a flood
// of parts is a flood of short lines, and the saved message keeps them all.
constexpr qsizetype kRawTextLimit = 64 * 1024;

// The lines that end or start a shown text that is not the whole message,
// saying why. The picks import refuses a text in which it meets one.
inline const QString kRestOfMessageNotice =
    QStringLiteral("[The message goes on: the rest is in the saved message (\"Save As\" keeps it whole).]");
inline const QString kUnreadHtmlNotice =
    QStringLiteral("[The rest of the message could not be read (its HTML is nested too deeply): it is in the saved "
                   "message (\"Save As\" keeps it whole).]");
inline const QString kTooManyPartsNotice =
    QStringLiteral("[The message has more than %1 parts, more than are read: it is shown as its raw text, whole in "
                   "the saved message.]")
        .arg(kMaxMessageParts);
// True for a line (blanks around it aside) that is one of those notices.
bool IsNotWholeNotice(QStringView line);

// The header field that marks a message read (any value but an empty one).
inline const QString kReadMark = QStringLiteral("X-Mail-Status");

// The parsed message the attachments of a MailMessage read their bytes from.
struct MailParsedParts;

struct MailAttachment {
    QString name;        // as the sender named it (may be empty or hostile)
    QString contentId;   // without the angle brackets
    // The decoded bytes, read from the message when asked for: showing a
    // message with a large attachment does not decode it. Any thread may
    // ask.
    QByteArray Bytes() const;

    std::shared_ptr<const MailParsedParts> parsed;
    int part = -1;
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
    // The text of the message, at most kMessageTextLimit characters.
    QString BodyText() const { return m_body; }
    // The text goes on beyond BodyText() (it is in the message's bytes).
    bool BodyCut() const { return m_bodyCut; }
    // The HTML of the text could not be read to its end: BodyText() misses
    // what came after the point where the reading stopped.
    bool BodyUnread() const { return m_bodyUnread; }
    // The message has more than kMaxMessageParts parts: BodyText() is its
    // raw text (cut at kRawTextLimit characters) and it has no attachments.
    bool TooManyParts() const { return m_tooManyParts; }
    // The character set of the text, in lower case ("" when none is named).
    QString Charset() const { return m_charset; }
    // The first header of the name, decoded; empty when missing.
    QString Header(const QString& name) const;
    // Replaces the first header of the name (or adds it as the first field);
    // false when the message is empty, the name is no field name or the
    // value holds a control character.
    bool SetHeader(const QString& name, const QString& value);
    const QList<MailAttachment>& Attachments() const { return m_attachments; }

private:
    bool rereadUnlessPrivate(const QString& name);

    QByteArray m_data;
    QString m_subject, m_sender, m_senderAddress, m_body, m_charset;
    bool m_bodyCut = false, m_bodyUnread = false, m_tooManyParts = false;
    QStringList m_recipients;
    struct HeaderField {
        QString name, value;
        qint64 offset = -1;   // where the field starts in the bytes
    };
    QList<HeaderField> m_headers;
    QList<MailAttachment> m_attachments;
};

// What the mailbox list shows of a message: read from its headers alone.
struct MailListEntry {
    QString sender;
    QString subject;      // as the message has it (may be empty)
    QString dateText;     // the Date header's text
    qint64 size = 0;      // bytes of the message file
    bool read = false;    // the read mark is not empty
    bool loaded = false;  // the bytes were a message
};
MailListEntry ReadMailListEntry(const QByteArray& data);

// A Date header's text as the sender's own clock read it (the zone is not
// applied); invalid when the text is no date.
QDateTime MailHeaderDate(const QString& dateHeader);

// The text a reader sees of an HTML body, read with libxml2's HTML parser:
// every block element (div, p, li, tr, table, headings...) on lines of its
// own and a line break for every <br>; entities decoded, blanks folded (a
// no-break space is kept as a blank), script, style and head left out, a
// picture as its source (a "data:" source, the picture's own bytes, is left
// out). Nothing the markup names (files, devices, addresses) is ever opened.
// Markup is read at any depth the parser allows (libxml2's huge-document
// option lifts its limit of 256). At most limit characters; *cut tells
// whether the text went on, *unread whether the parser stopped before the
// end of the markup (the text then misses the rest).
QString HtmlToText(const QString& html, qsizetype limit = kMessageTextLimit, bool* cut = nullptr,
                   bool* unread = nullptr);

// The name an attachment is saved under: the bare last part of what the
// sender gave, without "/", "\" and control characters; an empty name, "."
// and ".." become "attachment".
QString CleanAttachmentName(const QString& name);

// Replaces the characters 130 to 140, 145 to 156 and 159 (read from an
// iso-8859-1 text) by the characters Windows-1252 gives those codes.
QString ReplaceWindowsCodes(QString text);
