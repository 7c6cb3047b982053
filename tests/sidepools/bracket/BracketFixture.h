#pragma once
// A small pool for the bracket tests. Week 1: home teams win slots 0..3
// (21-7) and the Monday game (slot 15, 20-10: 30 total points). Week 2: one
// game to come. Roster: Ann, Bob, Cal, Dee, Eve (no picks), Sam (season pool
// only), Fay (as Ann), and Sur, who plays the survivor pool only.
//
//        W  L  pts  guess  error
//   Ann  3  2  12   30     0
//   Bob  3  2   6   25     5
//   Cal  3  2  12   33     3   (over the target)
//   Dee  2  3  15   31     1   (over the target)
//   Eve  -  -   -    -     0
//   Sam  5  0  15   30     0   PoolKind 2
//   Fay  3  2  12   30     0
#include "core/AppState.h"
#include "core/SeasonStore.h"

#include <QStringList>

struct BracketPool {
    AppState s;

    GameRecord& game(int week, int slot, int home, int away, int homeScore, int awayScore)
    {
        GameRecord& g = s.Schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        if (homeScore != awayScore) {
            g.Winner = quint8(homeScore > awayScore ? home : away);
            g.Loser = quint8(homeScore > awayScore ? away : home);
            g.WinnerScore = quint8(std::max(homeScore, awayScore));
            g.LoserScore = quint8(std::min(homeScore, awayScore));
        }
        ComputeSpreadResult(g);
        return g;
    }

    int member(const QString& name, int poolKind = 0)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.PoolKind = quint8(poolKind);
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
        return int(s.Players.size()) - 1;
    }

    // picks: (slot, team, points) triples of week 1.
    void picks(int m, std::initializer_list<std::array<int, 3>> list, int guess, int week = 1)
    {
        for (const auto& p : list) {
            s.Players[m].Picks[week - 1][p[0]] = quint8(p[1]);
            s.Players[m].Points[week - 1][p[0]] = quint8(p[2]);
        }
        s.Players[m].Tiebreaker[week - 1] = quint8(guess);
    }

    BracketPool()
    {
        s.CurrentWeek = 1;
        s.SpreadsInUse = QStringLiteral("No");
        s.TieRule = QStringLiteral("Tie");
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        s.MondayBustIfOver = QStringLiteral("No");
        s.WeeklySortOrder = QStringLiteral("Wins");
        s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
        s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
        for (int slot = 0; slot < 4; ++slot)
            game(1, slot, 2 * slot + 1, 2 * slot + 2, 21, 7);
        game(1, 15, 31, 32, 20, 10);
        game(2, 0, 1, 2, 0, 0);
        const int ann = member("Ann"), bob = member("Bob"), cal = member("Cal"), dee = member("Dee");
        member("Eve");
        const int sam = member("Sam", 2), fay = member("Fay");
        const int sur = member("Sur");
        s.Players[sur].SurvivorMember = 2;
        picks(ann, {{{0, 1, 5}}, {{1, 3, 4}}, {{2, 5, 3}}, {{3, 8, 1}}, {{15, 32, 2}}}, 30);
        picks(fay, {{{0, 1, 5}}, {{1, 3, 4}}, {{2, 5, 3}}, {{3, 8, 1}}, {{15, 32, 2}}}, 30);
        picks(bob, {{{0, 1, 1}}, {{1, 3, 2}}, {{15, 31, 3}}, {{2, 6, 1}}, {{3, 8, 1}}}, 25);
        picks(cal, {{{0, 1, 5}}, {{1, 3, 4}}, {{2, 5, 3}}, {{3, 8, 1}}, {{15, 32, 2}}}, 33);
        picks(dee, {{{0, 1, 8}}, {{1, 3, 7}}, {{2, 6, 1}}, {{3, 8, 1}}, {{15, 32, 1}}}, 31);
        picks(sam, {{{0, 1, 3}}, {{1, 3, 3}}, {{2, 5, 3}}, {{3, 7, 3}}, {{15, 31, 3}}}, 30);
    }
};
