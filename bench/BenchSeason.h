#pragma once
// A full season of scores, spreads and over/under results for the benchmarks:
// sixteen games a week, every team code 1..32 in each week.
#include "core/SeasonStore.h"

#include <QRandomGenerator>

inline SeasonSchedule FullSeason(QRandomGenerator& rng)
{
    SeasonSchedule s{};
    for (int w = 0; w < kSeasonWeeks; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            GameRecord& r = s.games[g][w];
            r.HomeTeam = quint8(1 + 2 * g);
            r.AwayTeam = quint8(2 + 2 * g);
            r.HomeScore = quint8(rng.bounded(3, 45));
            r.AwayScore = quint8(rng.bounded(3, 45));
            r.HomeSpread = -3.5f;
            r.AwaySpread = 3.5f;
            r.OverUnderLine = 44.5f;
            const bool homeWon = r.HomeScore > r.AwayScore;
            r.Winner = r.HomeScore == r.AwayScore ? 0 : (homeWon ? r.HomeTeam : r.AwayTeam);
            r.Loser = r.HomeScore == r.AwayScore ? 0 : (homeWon ? r.AwayTeam : r.HomeTeam);
            r.WinnerScore = quint8(qMax(r.HomeScore, r.AwayScore));
            r.LoserScore = quint8(qMin(r.HomeScore, r.AwayScore));
            r.OverUnderWinner = r.HomeScore + r.AwayScore > 44 ? 'O' : 'U';
            r.OverUnderLoser = r.OverUnderWinner == 'O' ? 'U' : 'O';
            ComputeSpreadResult(r);
        }
    }
    return s;
}
