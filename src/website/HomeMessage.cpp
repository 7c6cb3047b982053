/*
 * Reads and writes the home page's message file and the [Applet] "mail" and "Include" settings,
 * and splits the message into the rows the home pages print. ReadHomeMessage turns the file's
 * bytes into box text and HomeMessageBytes turns box text back into bytes, each through
 * Windows-1252 and a line-break conversion. SaveHomeMessage writes the file and the address
 * together. HomeMessageItems parses text into rows, and ReadHomeMessageItems reads the file and
 * parses it. TickerIncludeOn reads the "Include" value as a switch, and TickerIncludeError words
 * the failure.
 */
#include "website/HomeMessage.h"

#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>

QString ReadManagerAddress(const QString& iniPath)
{
    // The size passed is one more than the 58-character limit; the extra place is the terminator's
    // in the profile-string convention.
    return platform::GetPrivateProfileString(QString::fromLatin1(kAppletSection), QStringLiteral("mail"),
                                             QString::fromLatin1(kDefaultManagerAddress),
                                             kManagerAddressLength + 1, iniPath);
}

QString ReadHomeMessage(const QString& programFolder)
{
    QFile f(QDir(programFolder).filePath(QString::fromLatin1(kHomeMessageFile)));
    // A missing or unreadable file gives an empty box, not an error.
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return QString();
    // The CR LF after the text is the file's, not the box's: taking it into
    // the box would add a line at every open and save.
    return FileTextToBoxText(platform::FromWindows1252(f.readAll()));
}

QByteArray HomeMessageBytes(const QString& message)
{
    return platform::ToWindows1252(BoxTextToFileText(message));
}

HomeMessageSave SaveHomeMessage(const QString& programFolder, const QString& iniPath, const QString& message,
                                const QString& address)
{
    HomeMessageSave r;
    // Both writes are always tried, even when the file write fails; HomeMessageSave::ok() needs
    // both to succeed.
    r.file = platform::WriteWholeFile(QDir(programFolder).filePath(QString::fromLatin1(kHomeMessageFile)),
                                      HomeMessageBytes(message));
    r.settings = platform::WritePrivateProfileString(QString::fromLatin1(kAppletSection), QStringLiteral("mail"),
                                                     address.trimmed(), iniPath);
    return r;
}

// Example: ` a,"b,c"x,<CR><LF>,d` gives "a", then "b,c" (the x after the quote is dropped), then
// an empty item at the line end and another before "d", which are both dropped, then "d".
QStringList HomeMessageItems(const QString& text)
{
    QStringList items;
    const int n = text.size();
    int i = 0;
    auto lineEnd = [&](int k) { return text[k] == QLatin1Char('\r') || text[k] == QLatin1Char('\n'); };
    while (i < n) {
        // Only spaces are skipped; tabs stay in the item.
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
        QString item;
        if (i < n && text[i] == QLatin1Char('"')) {
            ++i;
            // With no closing quote the item runs to the end of the text.
            while (i < n && text[i] != QLatin1Char('"'))
                item += text[i++];
            ++i;   // the closing quote
            // What follows the closing quote up to the item's end is dropped.
            while (i < n && text[i] != QLatin1Char(',') && !lineEnd(i))
                ++i;
        } else {
            // Trailing blanks of an unquoted item are kept.
            while (i < n && text[i] != QLatin1Char(',') && !lineEnd(i))
                item += text[i++];
        }
        if (i < n) {
            // CR LF counts as one line end; a lone CR or LF also ends an item.
            if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;   // the comma or line end
        }
        // Blank lines, ",," and a quoted "" all give an empty item, and no row.
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

QStringList ReadHomeMessageItems(const QString& programFolder, bool* exists)
{
    const QString path = QDir(programFolder).filePath(QString::fromLatin1(kHomeMessageFile));
    QFile f(path);
    // exists is false both when the file is missing and when it cannot be opened.
    const bool there = f.exists() && f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = there;
    return there ? HomeMessageItems(platform::FromWindows1252(f.readAll())) : QStringList();
}

QString ReadTickerSettings(const QString& iniPath)
{
    // With the key missing the default "1" turns the ticker on; the size 5 holds 4 characters and
    // the terminator.
    return platform::GetPrivateProfileString(QString::fromLatin1(kAppletSection), QStringLiteral("Include"),
                                             QStringLiteral("1"), 5, iniPath);
}

// ok is written on every path, so it must not be null.
bool TickerIncludeOn(const QString& tickerInclude, bool* ok)
{
    const QString t = tickerInclude.trimmed();
    bool number = false;
    const double value = t.toDouble(&number);
    if (number) {
        *ok = true;
        return value != 0;
    }
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        *ok = true;
        return true;
    }
    *ok = t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    return false;
}

QString TickerIncludeError(const QString& tickerInclude)
{
    return QStringLiteral("Type mismatch: [Applet] \"Include\" = \"%1\"").arg(tickerInclude);
}
