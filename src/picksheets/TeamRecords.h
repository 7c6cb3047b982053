#pragma once
// Each team's straight-up won-lost-tied record, counted from the schedule and
// printed beside the team on every picksheet.
#include "core/SeasonStore.h"

#include <QString>
#include <array>

struct TeamSeasonRecord {
    quint8 Team = 0;   // team number 1..34, the row's own index
    quint8 Wins = 0;
    quint8 Losses = 0;
    quint8 Ties = 0;
    bool operator==(const TeamSeasonRecord&) const = default;
};

// Indexed by team number 0..34. Rows 0, 33 (Over) and 34 (Under) exist only
// because the table is indexed by every team number: no game counts there.
using TeamRecordTable = std::array<TeamSeasonRecord, kTeamCodeCount + 1>;

// Counts every played game (not both scores 0) of the week slots first..last,
// inclusive (week w lives in slot w - 1), into a fresh table: the winner gets
// a win and the loser a loss; a game without a winner is a tie for both
// teams. Slots outside 0..21 are left out.
TeamRecordTable CountTeamRecords(const SeasonSchedule& schedule, int firstWeekSlot, int lastWeekSlot);

// How far the record stands from the team's label.
enum class RecordGap {
    TwoSpaces, // standard, tear-off, top-ten and internet picksheets
    OneSpace,  // compact and no-excuse picksheets
};

// "  (9-6-1)" or " (9-6-1)": the record written beside a team.
QString TeamRecordText(const TeamSeasonRecord& record, RecordGap gap = RecordGap::TwoSpaces);
