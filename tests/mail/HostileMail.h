#pragma once
// Hostile messages around a picks text, made here: a flood of tiny pictures,
// HTML nested 300 and 1,000,000 deep, as many MIME parts as the reader reads
// and one more, a flood of empty parts, an inline "data:" picture and a text
// without a final line end; and messages of many small attached parts.
// Shared by the mailbox tests and bench_mailbox.
#include "mail/MailMessage.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

struct HostileMail {
    const char* name;
    QByteArray data;
    bool imports;   // the picks import stores the picks (else refuses the text)
};

inline const QByteArray kHostileHead = "From: Alice <alice@example.com>\r\nTo: pool@example.com\r\nSubject: picks\r\n"
                                       "MIME-Version: 1.0\r\n";

// A message of the sheet and count small attached parts after it: pictures
// ("pN.gif", a 1x1 GIF each) or other files ("pN.dat").
inline QByteArray ManyPartsMail(const QStringList& sheetLines, int count, bool pictures)
{
    QByteArray m = kHostileHead
                   + "Content-Type: multipart/mixed; boundary=p\r\n\r\n--p\r\nContent-Type: text/plain\r\n\r\n"
                   + sheetLines.join("\r\n").toUtf8() + "\r\n";
    const QByteArray type = pictures ? "image/gif" : "application/octet-stream";
    const QByteArray extension = pictures ? ".gif" : ".dat";
    for (int i = 0; i < count; ++i)
        m += "--p\r\nContent-Type: " + type + "; name=\"p" + QByteArray::number(i) + extension
             + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\nR0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=\r\n";
    return m + "--p--\r\n";
}

inline QList<HostileMail> HostileMails(const QStringList& sheetLines)
{
    const QByteArray head = kHostileHead;
    const QByteArray sheet = sheetLines.join("\r\n").toUtf8();
    QByteArray html;   // the sheet's lines in divs, 300 spans deep from "Week=" on
    for (const QString& line : sheetLines) {
        html += "<div>" + line.toHtmlEscaped().toUtf8() + "</div>";
        if (line.startsWith("Week="))
            html += QByteArray("<span>").repeated(300);
    }
    html += QByteArray("</span>").repeated(300);
    const QByteArray htmlHead = head + "Content-Type: text/html; charset=utf-8\r\n\r\n";
    // A multipart of the sheet and empty parts, with this many lines that
    // may be boundaries in all (the sheet's lines of hyphens count).
    const qsizetype sheetDelimiters = sheetLines.filter(QRegularExpression("^--")).size();
    auto parts = [&](qsizetype delimiters) {
        return head + "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n" + sheet
               + "\r\n" + QByteArray("--b\r\n\r\n").repeated(delimiters - 2 - sheetDelimiters) + "--b--\r\n";
    };
    const QByteArray dataPicture =
        "<div><img src=\"data:image/png;base64," + QByteArray(600 * 1024, 'x').toBase64() + "\"></div>";
    return {
        {"TwentyThousandTinyPictures", ManyPartsMail(sheetLines, 20000, true), true},
        {"Nested300Deep", htmlHead + html, true},
        {"Nested1000000Deep",
         htmlHead + "<div>" + sheetLines.filter(QRegularExpression("^Week=")).value(0).toUtf8() + "</div>"
             + QByteArray("<span>").repeated(1000000) + html + QByteArray("</span>").repeated(1000000),
         false},
        {"AsManyPartsAsTheBound", parts(kMaxMessageParts - 1), true},
        {"OnePartMoreThanTheBound", parts(kMaxMessageParts), false},
        {"AMillionEmptyParts", parts(1100000), false},
        {"DataPicture", htmlHead + html + dataPicture, true},
        {"NoFinalLineEnd", head + "Content-Type: text/plain\r\n\r\n" + sheet, true},
    };
}
