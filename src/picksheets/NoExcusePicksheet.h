#pragma once
// The no-excuse picksheet: a landscape page with the NFL standings of every
// division on the left and the week's picksheet on the right.
#include "picksheets/DivisionStandings.h"
#include "picksheets/PrintedPicksheets.h"
#include "platform/Printout.h"

// The eight division blocks in print order: their heading lines and teams.
struct StandingsDivision {
    QString heading;   // "NFC East        W  L  T   PF   PA    Division   Conference   vs. AFC"
    int division = 0;  // 1..8 of the fixed team table
};
const std::array<StandingsDivision, 8>& StandingsDivisions();

// The rows (1..34) of the sorted table that belong to the division, in
// standings order; teams outside 1..32 belong to none.
QVector<int> DivisionRows(const TeamStandingTable& table, int division);

// Each team's won-lost-tied record from the standings table, indexed by team
// number, for the records printed beside the teams.
TeamRecordTable RecordsOfStandings(const TeamStandingTable& table);

struct NoExcuseContent {
    PicksheetContent sheet;          // labels from TeamLocations, records from the standings
    TeamStandingTable standings{};   // sorted
    QStringList standingLines;       // FormatTeamStandingLines of standings
};

// Prints every sheet of c (landscape); no sheets end the document with no page.
platform::PrintResult PrintNoExcuseSheet(platform::Printout& p, const NoExcuseContent& c);
