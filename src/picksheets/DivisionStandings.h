#pragma once
// The NFL standings of the no-excuse picksheet: every team's results tallied
// from the schedule, ordered league-wide, and written as fixed-width lines
// that stand under the division headings.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QStringList>
#include <array>

struct TeamStandingRecord {
    quint8 Team = 0;
    quint8 Wins = 0, Losses = 0, Ties = 0;
    qint16 PointsFor = 0, PointsAgainst = 0;
    quint8 DivisionWins = 0, DivisionLosses = 0, DivisionTies = 0;
    quint8 ConferenceWins = 0, ConferenceLosses = 0, ConferenceTies = 0;
    bool operator==(const TeamStandingRecord&) const = default;
};

// Rows 0..35; rows 1..34 hold the teams, 0 and 35 are never used.
using TeamStandingTable = std::array<TeamStandingRecord, kTeamCodeCount + 2>;

// Tallies every played game (not both scores 0) of the week slots
// first..last, inclusive, into a fresh table with row t holding team t.
// Division and conference results follow the game's own division and
// conference fields.
TeamStandingTable TallyTeamStandings(const SeasonSchedule& schedule, int firstWeekSlot, int lastWeekSlot);

// Orders rows 1..34: fewest losses first, then most wins, then team number.
void SortTeamStandings(TeamStandingTable& table);

// The 68-character line of each row 1..34 (entry 0 is empty): the location
// left-aligned in 15 (a longer one is cut, so the columns stay), then the
// record, points, division, conference and other-conference columns.
QStringList FormatTeamStandingLines(const TeamStandingTable& table, const QString (&teamLocations)[kTeamTextCodes]);
