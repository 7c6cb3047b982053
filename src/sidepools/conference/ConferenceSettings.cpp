/*
 * Translates the [Conference] section of the settings file, plus the [Options] "OverUnder" key, to
 * and from a ConferenceSettings value. Reading goes through two local helpers that fall back to a
 * key's default text. Numbers are then brought into range, and names and comments are cut to their
 * widths. Writing hands each key to a SettingsWrites batch, together with the pool name and two
 * switches that the struct does not hold.
 */
#include "sidepools/conference/ConferenceSettings.h"

#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "platform/PrivateProfile.h"

#include <algorithm>

// For example, DefaultConferenceName(3) gives "Conference Team #3", which is the fallback
// ReadConferenceSettings uses for key "Conf3".
QString DefaultConferenceName(int number) { return QStringLiteral("Conference Team #") + QString::number(number); }

namespace {

// When ToLong rejects the stored text, the fallback itself is parsed instead. For example,
// "Sort=abc" yields 0, because every caller passes digit strings as fallbacks.
int readNumber(const QString& iniPath, const QString& key, const QString& fallback)
{
    qint32 v = 0;
    const QString text = platform::GetPrivateProfileString(kConferenceSection, key, fallback, 255, iniPath);
    if (!ToLong(text, v))
        return fallback.toInt();
    return int(v);
}

// Unlike readNumber, there is no second fallback: text that is present but unrecognised goes
// straight to ToFlag.
bool readFlag(const QString& iniPath, const QString& key, const QString& fallback)
{
    return ToFlag(platform::GetPrivateProfileString(kConferenceSection, key, fallback, 255, iniPath));
}

} // namespace

ConferenceSettings ReadConferenceSettings(const QString& iniPath)
{
    ConferenceSettings c;
    const QString display = platform::GetPrivateProfileString(kConferenceSection, QStringLiteral("WhatDisplay"),
                                                              QStringLiteral("4"), 255, iniPath);
    // Only the exact texts "old" and "new" pick a display. Anything else, including the default
    // "4", gives Neither, which leaves both display radios unchecked.
    c.Display = display == QLatin1String("old")   ? ConferenceDisplay::Old
                : display == QLatin1String("new") ? ConferenceDisplay::New
                                                  : ConferenceDisplay::Neither;
    // Read from [Options], not [Conference], and WriteConferenceSettings never writes it back.
    c.OverUnder = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                    QStringLiteral("4"), 255, iniPath);
    // For example, "Active=0" becomes 1, and "Active=500" becomes kConferenceCount.
    c.ActiveCount = std::clamp(readNumber(iniPath, QStringLiteral("Active"), QStringLiteral("4")), 1, kConferenceCount);
    // StartWeek is zero-based, so week 1 is 0 and the highest slot is kSeasonWeeks - 1.
    c.StartWeek = std::clamp(readNumber(iniPath, QStringLiteral("StartWeek"), QStringLiteral("0")), 0, kSeasonWeeks - 1);
    c.Sort = readNumber(iniPath, QStringLiteral("Sort"), QStringLiteral("0"));
    // Out-of-range sorts are reset rather than clamped, so 7 becomes 0, not 3.
    if (c.Sort < 0 || c.Sort > 3)
        c.Sort = 0;
    c.ShowRules = readFlag(iniPath, QStringLiteral("ShowRules"), QStringLiteral("1"));
    c.ShowComments = readFlag(iniPath, QStringLiteral("ShowComments"), QStringLiteral("1"));
    c.HideConfTable = readFlag(iniPath, QStringLiteral("HideConfTable"), QStringLiteral("0"));
    c.Comments = platform::GetPrivateProfileString(kConferenceSection, QStringLiteral("Comments"),
                                                   QStringLiteral("Add Quillbrooks Comments"), 218, iniPath)
                     .left(kConferenceCommentsWidth);
    // Keys are one-based while Names is zero-based: Names[0] comes from "Conf1".
    for (int n = 0; n < kConferenceCount; ++n)
        c.Names[n] = platform::GetPrivateProfileString(kConferenceSection, QStringLiteral("Conf%1").arg(n + 1),
                                                       DefaultConferenceName(n + 1), 25, iniPath)
                         .left(kConferenceNameWidth);
    return c;
}

// Display is written as "old" only for Old; New and Neither are both written as "new", so a file
// read back after a save yields New.
void WriteConferenceSettings(SettingsWrites& w, const ConferenceSettings& c, const QString& poolName, bool activate,
                             bool useBoth)
{
    const QString& section = kConferenceSection;
    w.write(section, QStringLiteral("WhatDisplay"),
            c.Display == ConferenceDisplay::Old ? QStringLiteral("old") : QStringLiteral("new"));
    w.write(section, QStringLiteral("ConferenceName"), poolName);
    for (int n = 0; n < kConferenceCount; ++n)
        w.write(section, QStringLiteral("Conf%1").arg(n + 1), c.Names[n]);
    w.write(section, QStringLiteral("StartWeek"), QString::number(c.StartWeek));
    w.write(section, QStringLiteral("Sort"), QString::number(c.Sort));
    w.write(section, QStringLiteral("Activate"), activate ? QStringLiteral("1") : QStringLiteral("0"));
    w.write(section, QStringLiteral("ConfUseBoth"), useBoth ? QStringLiteral("1") : QStringLiteral("0"));
    w.write(section, QStringLiteral("Active"), QString::number(c.ActiveCount));
    w.write(section, QStringLiteral("ShowRules"), c.ShowRules ? QStringLiteral("1") : QStringLiteral("0"));
    w.write(section, QStringLiteral("ShowComments"), c.ShowComments ? QStringLiteral("1") : QStringLiteral("0"));
    w.write(section, QStringLiteral("HideConfTable"), c.HideConfTable ? QStringLiteral("1") : QStringLiteral("0"));
    // Only trimmed here; the width limit is applied before this call, by the caller.
    w.write(section, QStringLiteral("Comments"), c.Comments.trimmed());
}
