#pragma once
// Schedule entry: the teams of every game slot with their conferences and
// divisions, edited on a copy of the season and written back whole.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QVector>
#include <array>

// The six bytes of a game slot that the schedule edits.
struct ScheduleSlotEdit {
    quint8 AwayTeam = 0;
    quint8 HomeTeam = 0;
    quint8 AwayConference = 0;
    quint8 HomeConference = 0;
    quint8 AwayDivision = 0;
    quint8 HomeDivision = 0;
    bool operator==(const ScheduleSlotEdit&) const = default;
};

// The working copy, [week slot][game slot].
using ScheduleEdits = std::array<std::array<ScheduleSlotEdit, kGameSlots>, kWeekSlots>;

ScheduleEdits CopyScheduleTeams(const SeasonSchedule& schedule);

// The fixed conference (1 AFC, 2 NFC) and division (1..8: NFC East, North,
// South, West, AFC East, North, South, West) of team codes 1..32; 0 for any
// other code.
int FixedTeamConference(int teamCode);
int FixedTeamDivision(int teamCode);

// Takes the two codes chosen for a slot. Returns true when either differs
// from the slot's teams. A code of a real team (1..32) also sets that side's
// conference and division; 0, 33 and 34 leave them as they were.
bool TakeScheduleSlot(ScheduleSlotEdit& slot, int awayCode, int homeCode);

// OK: clears the conference of every side without a team (divisions stay),
// then copies teams, conferences and divisions of every slot into schedule.
// Nothing else of a slot changes.
void ApplyScheduleEdits(ScheduleEdits& edits, SeasonSchedule& schedule);

// Team codes 0..34 in the order of the schedule's sorted team lists
// (locations compared without regard to case).
QVector<int> SortedTeamCodes(const TeamNameTables& tables);

// Codes 1..34 chosen in none of selectedCodes, in code order; codes whose
// location reads "Over" or "Under" are never listed.
QVector<int> ByeTeams(const QVector<int>& selectedCodes, const TeamNameTables& tables);

// The text of "&Bye Teams": "Bye Teams For Week " & week, a line break, then a
// line break and the location of each bye team; "Full Card This Week" when
// there is none.
QString ByeTeamsText(int week, const QVector<int>& byeTeams, const TeamNameTables& tables);
