#pragma once
// A season built game by game and the team tables as shipped, for the digit
// pool tests.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "sidepools/digit/DigitPlayers.h"

#include <QString>
#include <QVector>

namespace digit_fixture {

constexpr int Arizona = 1, Atlanta = 2, Chicago = 6, Dallas = 8, Denver = 9, Detroit = 10, Miami = 16,
              Seattle = 27, Washington = 30;

// The built-in team tables.
inline TeamNameTables ShippedTeams()
{
    TeamNameTables t;
    for (int code = 0; code < kTeamTextCodes; ++code) {
        t.TeamLocations[code] = BuiltInTeamLocation(code);
        t.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
        t.TeamNames[code] = BuiltInTeamName(code);
        t.TeamNameAbbrs[code] = BuiltInTeamNameAbbr(code);
    }
    return t;
}

// A game of user week `week`; 0-0 leaves it unplayed.
inline void Game(SeasonSchedule& s, int week, int slot, int home, int away, int homeScore, int awayScore)
{
    GameRecord& g = s.games[slot][week - 1];
    g.HomeTeam = quint8(home);
    g.AwayTeam = quint8(away);
    g.HomeScore = quint8(homeScore);
    g.AwayScore = quint8(awayScore);
}

// Denver at home in weeks 1..9 scoring 20, 13, 27, 24, 31, 17, 16, 10, 38
// against Detroit, which scores 3 each week.
inline void DenverNineWeeks(SeasonSchedule& s)
{
    const int scores[9] = {20, 13, 27, 24, 31, 17, 16, 10, 38};
    for (int w = 1; w <= 9; ++w)
        Game(s, w, 0, Denver, Detroit, scores[w - 1], 3);
}

inline DigitPlayerRecord Player(const QString& name, int team)
{
    DigitPlayerRecord r;
    r.PlayerName = name.leftJustified(kDigitNameBytes, QLatin1Char(' '));
    r.Team = quint8(team);
    return r;
}

} // namespace digit_fixture
