#pragma once
// The home page's message ("homemsg.txt" in the program folder), the address
// at which members mail the manager ([Applet] "mail") and the ticker slot
// switch ([Applet] "Include").
#include "platform/FileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

inline constexpr char kHomeMessageFile[] = "homemsg.txt";
inline constexpr char kAppletSection[] = "Applet";
// The address shown until the administrator saves one.
inline constexpr char kDefaultManagerAddress[] = "manager@yourpool.example";
constexpr int kManagerAddressLength = 58;

// [Applet] "mail", at most 58 characters.
QString ReadManagerAddress(const QString& iniPath);
// The message as the window shows it: every byte of the file one character
// (Windows-1252), CR LF as a line break; empty when there is no file.
QString ReadHomeMessage(const QString& programFolder);
// The file's bytes for a message: the text with CR LF line breaks, then CR LF.
QByteArray HomeMessageBytes(const QString& message);

struct HomeMessageSave {
    platform::FileResult file;      // "homemsg.txt"
    platform::FileResult settings;  // [Applet] "mail"
    bool ok() const { return file.ok && settings.ok; }
};
// Writes the file anew and the trimmed address into [Applet] "mail".
HomeMessageSave SaveHomeMessage(const QString& programFolder, const QString& iniPath, const QString& message,
                                const QString& address);

// The message's rows on the home page: items end at an unquoted comma or a
// line end, leading blanks are skipped, a double-quoted item keeps its commas
// and loses its quotes; empty items give no row.
QStringList HomeMessageItems(const QString& text);
// The rows of "homemsg.txt" in the program folder; exists is false when
// there is no file.
QStringList ReadHomeMessageItems(const QString& programFolder, bool* exists = nullptr);

// [Applet] "Include" (at most 4 characters, default "1"): TickerInclude.
QString ReadTickerSettings(const QString& iniPath);
// TickerInclude as a switch: a number is on when not 0, "True" and "False"
// are accepted in any letter case; anything else (empty included) is not a
// switch and ok is set false.
bool TickerIncludeOn(const QString& tickerInclude, bool* ok);
// The site build's message for a ticker switch that is not one.
QString TickerIncludeError(const QString& tickerInclude);
