/*
 * Tallies each team's straight-up record over a range of week slots of the season schedule and
 * formats one record for printing beside a team. CountTeamRecords walks every game slot of each
 * week in the clamped range and adds to rows indexed by team number, and TeamRecordText turns one
 * row into the bracketed text.
 */
#include "picksheets/TeamRecords.h"

#include <algorithm>

namespace {

// Only numbers 1..32 take part in the tally, so rows 0, 33 and 34 stay at zero even if a game
// names them.
bool CountsForTeam(int team)
{
    return team >= 1 && team <= 32;
}

} // namespace

TeamRecordTable CountTeamRecords(const SeasonSchedule& schedule, int firstWeekSlot, int lastWeekSlot)
{
    TeamRecordTable table{};
    // Rows are filled with their own number first, so a range with no played game still yields a
    // table whose Team fields match their indexes.
    for (int t = 1; t <= kTeamCodeCount; ++t)
        table[t].Team = static_cast<quint8>(t);
    // Clamping to 0..kWeekSlots - 1 keeps schedule.at in range; if first ends up above last, the
    // loop does nothing.
    const int first = std::max(firstWeekSlot, 0);
    const int last = std::min(lastWeekSlot, kWeekSlots - 1);
    for (int week = first; week <= last; ++week) {
        for (int slot = 0; slot < kGameSlots; ++slot) {
            const GameRecord& g = schedule.at(slot, week);
            if (!g.IsPlayed())
                continue;
            // A winner of 0 marks a tie: both teams get a tie and nobody a loss.
            if (g.Winner != 0) {
                if (CountsForTeam(g.Winner))
                    ++table[g.Winner].Wins;
                if (CountsForTeam(g.Loser))
                    ++table[g.Loser].Losses;
            } else {
                if (CountsForTeam(g.HomeTeam))
                    ++table[g.HomeTeam].Ties;
                if (CountsForTeam(g.AwayTeam))
                    ++table[g.AwayTeam].Ties;
            }
        }
    }
    return table;
}

// Arguments fill in order, so wins 9, losses 6, ties 1 with OneSpace give " (9-6-1)".
QString TeamRecordText(const TeamSeasonRecord& record, RecordGap gap)
{
    return QString(gap == RecordGap::TwoSpaces ? QStringLiteral("  (%1-%2-%3)") : QStringLiteral(" (%1-%2-%3)"))
        .arg(record.Wins)
        .arg(record.Losses)
        .arg(record.Ties);
}
