/*
 * Builds the standings in three steps run in order. TallyTeamStandings adds up each played game of
 * a week range into one row per team. SortTeamStandings reorders the team rows, and
 * FormatTeamStandingLines turns each row into a fixed-width line. AddResult fills every results
 * column through member pointers, so the same code counts overall, conference and division
 * results.
 */
#include "picksheets/DivisionStandings.h"

#include <algorithm>

namespace {

void AddResult(TeamStandingTable& t, const GameRecord& g, quint8 TeamStandingRecord::*win,
               quint8 TeamStandingRecord::*loss, quint8 TeamStandingRecord::*tie)
{
    // Team codes outside 0..35 are clamped onto the unused rows 0 and 35 instead of indexing past
    // the table.
    auto row = [&t](int team) -> TeamStandingRecord& { return t[std::clamp(team, 0, kTeamCodeCount + 1)]; };
    // A non-zero Winner means a decided game, counted through Winner and Loser; otherwise the game
    // is a tie and both the home and the away team get one.
    if (g.Winner != 0) {
        ++(row(g.Winner).*win);
        ++(row(g.Loser).*loss);
    } else {
        ++(row(g.HomeTeam).*tie);
        ++(row(g.AwayTeam).*tie);
    }
}

QString Right(int value, int width) { return QString::number(value).rightJustified(width); }

} // namespace

TeamStandingTable TallyTeamStandings(const SeasonSchedule& schedule, int firstWeekSlot, int lastWeekSlot)
{
    TeamStandingTable t{};
    for (int team = 1; team <= kTeamCodeCount; ++team)
        t[team].Team = quint8(team);
    // The week range is cut to the existing slots, so first > last, or a range wholly outside
    // them, tallies nothing and leaves only the team numbers.
    for (int week = std::max(0, firstWeekSlot); week <= std::min(lastWeekSlot, kWeekSlots - 1); ++week)
        for (int slot = 0; slot < kGameSlots; ++slot) {
            const GameRecord& g = schedule.at(slot, week);
            if (!g.IsPlayed())
                continue;
            TeamStandingRecord& home = t[std::clamp(int(g.HomeTeam), 0, kTeamCodeCount + 1)];
            TeamStandingRecord& away = t[std::clamp(int(g.AwayTeam), 0, kTeamCodeCount + 1)];
            home.PointsFor = qint16(home.PointsFor + g.HomeScore);
            home.PointsAgainst = qint16(home.PointsAgainst + g.AwayScore);
            away.PointsFor = qint16(away.PointsFor + g.AwayScore);
            away.PointsAgainst = qint16(away.PointsAgainst + g.HomeScore);
            AddResult(t, g, &TeamStandingRecord::Wins, &TeamStandingRecord::Losses, &TeamStandingRecord::Ties);
            if (g.HomeConference == g.AwayConference)
                AddResult(t, g, &TeamStandingRecord::ConferenceWins, &TeamStandingRecord::ConferenceLosses,
                          &TeamStandingRecord::ConferenceTies);
            if (g.HomeDivision == g.AwayDivision)
                AddResult(t, g, &TeamStandingRecord::DivisionWins, &TeamStandingRecord::DivisionLosses,
                          &TeamStandingRecord::DivisionTies);
        }
    return t;
}

void SortTeamStandings(TeamStandingTable& table)
{
    // Least significant key first, each pass stable: most wins, then fewest
    // losses, rows of equal records keeping their order.
    auto first = table.begin() + 1, last = table.begin() + kTeamCodeCount + 1;
    // Worked order: records 10-4, 11-4 and 11-5 come out as 11-4, 10-4, 11-5. The later pass on
    // losses decides, the earlier pass on wins breaks its ties, and equal records keep their
    // incoming order.
    std::stable_sort(first, last, [](const auto& a, const auto& b) { return a.Wins > b.Wins; });
    std::stable_sort(first, last, [](const auto& a, const auto& b) { return a.Losses < b.Losses; });
}

QStringList FormatTeamStandingLines(const TeamStandingTable& table, const QString (&teamLocations)[kTeamTextCodes])
{
    QStringList lines{QString()};
    for (int r = 1; r <= kTeamCodeCount; ++r) {
        const TeamStandingRecord& t = table[r];
        // A team code without a location entry prints a blank name padded to 15, so the columns
        // still line up.
        const QString location = t.Team < kTeamTextCodes ? teamLocations[t.Team] : QString();
        lines << location.left(15).leftJustified(15) + Right(t.Wins, 2) + Right(t.Losses, 3) + Right(t.Ties, 3) +
                     Right(t.PointsFor, 5) + Right(t.PointsAgainst, 5) + QStringLiteral("   ") +
                     Right(t.DivisionWins, 3) + Right(t.DivisionLosses, 3) + Right(t.DivisionTies, 3) +
                     QStringLiteral("   ") + Right(t.ConferenceWins, 3) + Right(t.ConferenceLosses, 3) +
                     Right(t.ConferenceTies, 3) + QStringLiteral("  ") + Right(t.Wins - t.ConferenceWins, 3) +
                     Right(t.Losses - t.ConferenceLosses, 3) + Right(t.Ties - t.ConferenceTies, 3);
    }
    return lines;
}
