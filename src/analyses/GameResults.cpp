/*
 * Turns one week slot of the schedule into the five texts for each game slot that the analyses
 * rows show, looking up city abbreviations by team code.
 */
#include "analyses/GameResults.h"

namespace {

QString cityOf(const TeamNameTables& teams, int code)
{
    // Codes outside the table give an empty city instead of reading past it.
    return code >= 0 && code < kTeamTextCodes ? teams.TeamCityAbbrs[code] : QString();
}

} // namespace

WeekGameResults ShowGameResults(const SeasonSchedule& schedule, const TeamNameTables& teams, int weekSlot)
{
    WeekGameResults rows;
    const QString one(1, QLatin1Char(' ')), two(2, QLatin1Char(' '));
    for (int g = 0; g < kGameSlots; ++g) {
        GameResultTexts& r = rows[std::size_t(g)];
        // A week slot out of range, or a game missing either team, leaves HasGame false and fills
        // the columns with one- and two-space blanks.
        const GameRecord* game =
            weekSlot >= 0 && weekSlot < kWeekSlots ? &schedule.games[g][weekSlot] : nullptr;
        if (!game || game->HomeTeam == 0 || game->AwayTeam == 0) {
            r.Winner = r.Loser = r.LossScore = two;
            r.WonScore = r.Game = one;
            continue;
        }
        r.HasGame = true;
        const QString home = cityOf(teams, game->HomeTeam), away = cityOf(teams, game->AwayTeam);
        r.Game = away + QStringLiteral(" at ") + home;
        // A level score is not a home win, so the visitor stands as winner; e.g. 0 to 0 shows the
        // away city as winner, 0 to 0.
        const bool homeWon = game->HomeScore > game->AwayScore;
        r.Winner = homeWon ? home : away;
        r.WonScore = QString::number(homeWon ? game->HomeScore : game->AwayScore);
        r.Loser = homeWon ? away : home;
        r.LossScore = QString::number(homeWon ? game->AwayScore : game->HomeScore);
    }
    return rows;
}
