#pragma once
// Puts one game into a test season: away at home in week (1-based) and game
// slot, with its scores and, when they differ, its winner and loser.
#include "core/AppState.h"

inline void SetGame(AppState& s, int week, int slot, int away, int home, int awayScore = 0, int homeScore = 0)
{
    GameRecord& g = s.Game(week - 1, slot);
    g.AwayTeam = quint8(away);
    g.HomeTeam = quint8(home);
    g.AwayScore = quint8(awayScore);
    g.HomeScore = quint8(homeScore);
    if (awayScore != homeScore) {
        g.Winner = quint8(homeScore > awayScore ? home : away);
        g.Loser = quint8(homeScore > awayScore ? away : home);
    }
}
