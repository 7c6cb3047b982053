/*
 * Reads and writes the [Custom Menu] settings section, fills the settings-driven and roster-driven
 * parts of the site build state, and holds the program's single SiteBuildState. ReadCustomMenu
 * gets each text through ReadText, which caps its length and trims it, and each flag through
 * ReadFlag, which turns the stored text into a byte. SaveCustomMenu collects its writes in a
 * SettingsWrites that is returned to the caller. Site() hands out one instance, created on its
 * first call and shared by the manager, the build and the page writers.
 */
#include "website/SiteBuildState.h"

#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "platform/PrivateProfile.h"

#include <algorithm>

// Collects indexes in ascending order, so names set only in entries 0 and 3 give {0, 3}; an entry
// with a URL but no name is left out.
QVector<int> CustomMenuRecord::LinksInUse() const
{
    QVector<int> used;
    for (int i = 0; i < kCustomMenuLinks; ++i)
        if (LinkInUse(i))
            used.append(i);
    return used;
}

namespace {

QString ReadText(const QString& iniPath, const QString& key, int length)
{
    // The buffer holds length characters and the terminator.
    return platform::GetPrivateProfileString(QString::fromLatin1(kCustomMenuSection), key,
                                             QString(), length + 1, iniPath)
        .trimmed();
}

// The stored text, or the default when the key is missing, goes through ToByte into a value that
// starts at 0; the buffer of 8 holds short numbers only.
quint8 ReadFlag(const QString& iniPath, const char* key, const char* defaultValue)
{
    const QString text = platform::GetPrivateProfileString(QString::fromLatin1(kCustomMenuSection),
                                                           QString::fromLatin1(key),
                                                           QString::fromLatin1(defaultValue), 8, iniPath);
    quint8 value = 0;
    ToByte(text, value);
    return value;
}

} // namespace

CustomMenuRecord ReadCustomMenu(const QString& iniPath)
{
    CustomMenuRecord m;
    m.Title = ReadText(iniPath, QStringLiteral("Title"), kCustomMenuTitleLength);
    // The defaults match the struct's initializers: the three built-in switches start on and the
    // custom group starts off.
    m.TFMenu = ReadFlag(iniPath, "TFMenu", "1");
    m.NFLInfo = ReadFlag(iniPath, "NFLInfo", "1");
    m.NFLLinks = ReadFlag(iniPath, "NFLLinks", "1");
    m.UseCustom = ReadFlag(iniPath, "UseCustom", "0");
    // Keys are numbered from 1, so index 0 reads Link1 and URL1 and index 5 reads Link6 and URL6.
    for (int i = 0; i < kCustomMenuLinks; ++i) {
        m.LinkNames[i] = ReadText(iniPath, QStringLiteral("Link%1").arg(i + 1),
                                  kCustomMenuNameLength);
        m.LinkUrls[i] = ReadText(iniPath, QStringLiteral("URL%1").arg(i + 1),
                                 kCustomMenuUrlLength);
    }
    return m;
}

void SiteBuildState::SetAllWeeks(int week)
{
    OrigCurrentWeek = ThisWeeksMatches = AllPicksWeek = ExpertsWeek = PicksheetWeek = SportsBoxWeek = week;
}

SiteBuildState& Site()
{
    // A function-local static is built on the first call, and every later call returns that same
    // object.
    static SiteBuildState state;
    return state;
}

void ComputeMembershipFlags(const QVector<PlayerRecord>& players, int playerCount, SiteBuildState& state)
{
    // All four flags are cleared first, so a roster with no members cannot keep a -1 from an
    // earlier call.
    state.HasSurvivorMembers = state.HasSurvivor2Members = 0;
    state.HasMarginMembers = state.HasConferenceMembers = 0;
    // The smaller count bounds the loop, so a playerCount larger than the vector never reads past
    // its end, and a playerCount of 0 or less leaves all flags at 0.
    const int n = std::min<int>(playerCount, players.size());
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        if (p.SurvivorMember != 0)
            state.HasSurvivorMembers = -1;
        if (p.Survivor2Member != 0)
            state.HasSurvivor2Members = -1;
        if (p.MarginMember != 0)
            state.HasMarginMembers = -1;
        for (int c = 0; c < kSiteConferenceSlots; ++c)
            if (p.ConferenceMember[c] == 1)
                state.HasConferenceMembers = -1;
    }
}

int ReadUseSmartPicksheet(const QString& iniPath)
{
    qint16 value = 0;
    ToInteger(platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("UseSmart"),
                                                QStringLiteral("0"), 16, iniPath),
              value);
    return value;
}

SettingsWrites SaveCustomMenu(const CustomMenuRecord& menu, const QString& iniPath)
{
    const QString section = QString::fromLatin1(kCustomMenuSection);
    // Only 1 is saved as "1". Any other value, such as a 2 read from the file, is saved as "0".
    auto flag = [](quint8 v) { return v == 1 ? QStringLiteral("1") : QStringLiteral("0"); };
    SettingsWrites w(iniPath);
    w.write(section, QStringLiteral("TFMenu"), flag(menu.TFMenu))
        .write(section, QStringLiteral("NFLInfo"), flag(menu.NFLInfo))
        .write(section, QStringLiteral("NFLLinks"), flag(menu.NFLLinks))
        .write(section, QStringLiteral("UseCustom"), flag(menu.UseCustom))
        .write(section, QStringLiteral("Title"), menu.Title);
    for (int i = 0; i < kCustomMenuLinks; ++i)
        w.write(section, QStringLiteral("Link%1").arg(i + 1), menu.LinkNames[i])
            .write(section, QStringLiteral("URL%1").arg(i + 1), menu.LinkUrls[i]);
    return w;
}
