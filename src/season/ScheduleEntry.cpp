/*
 * Copies the team bytes of every game slot into a working copy indexed [week][game], lets a slot
 * take newly chosen away and home codes, and writes the copy back into the season on OK. Codes
 * 1..32 carry a fixed division from the table below, and the conference follows from the division.
 * Codes without one leave the side's stored conference and division alone. The rest of the file
 * builds what the schedule window shows: team codes in sorted-list order, the teams left without a
 * game, and the bye text.
 */
#include "season/ScheduleEntry.h"

#include "season/SortedList.h"

#include <QStringList>

namespace {

// Division of codes 1..32 (index = code); conference follows from it.
constexpr quint8 kDivision[33] = {
    0,
    4, 3, 6, 5, 3, 2, 6, 1, 8, 2,   // 1..10
    2, 7, 7, 7, 8, 5, 2, 5, 3, 1,   // 11..20
    5, 8, 1, 6, 8, 4, 4, 4, 3, 1,   // 21..30
    6, 7,                           // 31..32
};

} // namespace

ScheduleEdits CopyScheduleTeams(const SeasonSchedule& schedule)
{
    ScheduleEdits e{};
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            // The season stores games as [game][week] while the working copy is [week][game], so
            // the indexes are swapped here and again in ApplyScheduleEdits.
            const GameRecord& g = schedule.games[game][week];
            e[week][game] = {g.AwayTeam, g.HomeTeam, g.AwayConference, g.HomeConference,
                             g.AwayDivision, g.HomeDivision};
        }
    return e;
}

int FixedTeamDivision(int teamCode)
{
    // Any code outside 1..32 gives 0, which the other functions here read as "no fixed division".
    return teamCode >= 1 && teamCode <= 32 ? kDivision[teamCode] : 0;
}

int FixedTeamConference(int teamCode)
{
    const int d = FixedTeamDivision(teamCode);
    if (d == 0)
        return 0;
    // Divisions 1..4 give conference 2 and 5..8 give 1; for example division 6 gives 1.
    return d <= 4 ? 2 : 1;
}

bool TakeScheduleSlot(ScheduleSlotEdit& slot, int awayCode, int homeCode)
{
    // Only the two team codes are compared, taken before they are overwritten, so a changed
    // conference or division byte alone never reports a change.
    const bool changed = slot.AwayTeam != awayCode || slot.HomeTeam != homeCode;
    slot.AwayTeam = quint8(awayCode);
    slot.HomeTeam = quint8(homeCode);
    // For a code without a fixed division, this side keeps the conference and division already in
    // the slot.
    if (FixedTeamDivision(homeCode) != 0) {
        slot.HomeConference = quint8(FixedTeamConference(homeCode));
        slot.HomeDivision = quint8(FixedTeamDivision(homeCode));
    }
    if (FixedTeamDivision(awayCode) != 0) {
        slot.AwayConference = quint8(FixedTeamConference(awayCode));
        slot.AwayDivision = quint8(FixedTeamDivision(awayCode));
    }
    return changed;
}

void ApplyScheduleEdits(ScheduleEdits& edits, SeasonSchedule& schedule)
{
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            ScheduleSlotEdit& e = edits[week][game];
            // This writes into edits, not only into the season, so the working copy also loses the
            // conference of an empty side; its division byte is kept.
            if (e.HomeTeam == 0)
                e.HomeConference = 0;
            if (e.AwayTeam == 0)
                e.AwayConference = 0;
            GameRecord& g = schedule.games[game][week];
            g.HomeTeam = e.HomeTeam;
            g.AwayTeam = e.AwayTeam;
            g.HomeConference = e.HomeConference;
            g.AwayConference = e.AwayConference;
            g.HomeDivision = e.HomeDivision;
            g.AwayDivision = e.AwayDivision;
        }
}

QVector<int> SortedTeamCodes(const TeamNameTables& tables)
{
    QStringList texts;
    // The list runs from code 0 to kTeamCodeCount, so each text's index is its code and
    // SortedOrder's indexes come back as codes.
    for (int code = 0; code <= kTeamCodeCount; ++code)
        texts << tables.TeamLocations[code];
    return SortedOrder(texts);
}

QVector<int> ByeTeams(const QVector<int>& selectedCodes, const TeamNameTables& tables)
{
    QVector<int> byes;
    for (int code = 1; code <= kTeamCodeCount; ++code) {
        const QString& location = tables.TeamLocations[code];
        // The comparison is exact and case-sensitive, so "over" would still be listed.
        if (location == QLatin1String("Over") || location == QLatin1String("Under"))
            continue;
        // A code selected more than once is still only one selection; contains is a linear search
        // over the selections for each code.
        if (!selectedCodes.contains(code))
            byes.append(code);
    }
    return byes;
}

QString ByeTeamsText(int week, const QVector<int>& byeTeams, const TeamNameTables& tables)
{
    if (byeTeams.isEmpty())
        return QStringLiteral("Full Card This Week");
    // The heading ends with CR LF and each team adds one before its name, so a blank line follows
    // the heading: week 5 with byes A and B gives "Bye Teams For Week 5\r\n\r\nA\r\nB".
    QString text = QStringLiteral("Bye Teams For Week ") + QString::number(week) + QStringLiteral("\r\n");
    for (int code : byeTeams)
        if (code >= 0 && code < kTeamTextCodes)
            text += QStringLiteral("\r\n") + tables.TeamLocations[code];
    return text;
}
