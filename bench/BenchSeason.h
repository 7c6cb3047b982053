#pragma once
// A full season of scores, spreads and over/under results for the benchmarks:
// sixteen games a week, every team code 1..32 in each week.
#include "core/AppState.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QVector>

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

// A pool of members with picks, points, over/under letters and Monday guesses
// in every week; every tenth member plays the weekly pool only, the next one
// the season pool only.
inline QVector<PlayerRecord> BenchPool(int members, QRandomGenerator& rng)
{
    QVector<PlayerRecord> players(members);
    for (int i = 0; i < members; ++i) {
        PlayerRecord& p = players[i];
        p.PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
        p.PoolKind = quint8(i % 10 == 0 ? 1 : (i % 10 == 1 ? 2 : 0));
        for (int w = 0; w < kSeasonWeeks; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                p.Picks[w][g] = quint8(1 + 2 * g + rng.bounded(2));
                p.Points[w][g] = quint8(1 + (g + i) % 16);
                p.OverUnderPicks[w][g] = rng.bounded(2) ? 'O' : 'U';
            }
            p.Tiebreaker[w] = quint8(rng.bounded(20, 70));
        }
    }
    return players;
}

inline double Millis(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The scoring rules the benchmarks play by: spreads, ties, total Monday
// points, weekly standings by points with the Monday game and wins breaking
// ties.
inline void BenchRules(AppState& s)
{
    s.SpreadsInUse = "Yes";
    s.TieRule = "Tie";
    s.MondayPointsRule = "TotalPoints";
    s.WeeklySortOrder = "Points";
    s.WeeklyFirstTiebreaker = "MonGame";
    s.WeeklySecondTiebreaker = "Wins";
    s.MondayBustIfOver = "Yes";
    s.UsingMondayTiebreaker = true;
}
