#pragma once
// A pool of three played weeks built in code for the combined standings and
// pool history tests: four games a week (slots 0, 1, 2 and the Monday game
// 15), five members of the regular pool of every kind and one member of a
// side pool only. Every member who plays a week picks the Monday game, so the
// season tiebreaker counts the same weeks whichever way it is counted.
#include "core/AppState.h"
#include "core/Settings.h"
#include "pool/PoolFixture.h"

namespace three_week_pool {

// Game slots used in each week.
inline constexpr int kSlots[4] = {0, 1, 2, 15};

enum Member { Ann, Bob, Cid, Dee, Eve, Sam };

// home, away, home score, away score of week w (1..3) and game g (0..3).
struct WeekGame { int home, away, homeScore, awayScore; };
inline WeekGame GameOf(int week, int g)
{
    static const WeekGame games[3][4] = {
        {{1, 2, 21, 14}, {3, 4, 10, 20}, {5, 6, 27, 3}, {7, 8, 24, 20}},     // Monday 44
        {{9, 10, 13, 13}, {11, 12, 31, 7}, {13, 14, 6, 9}, {15, 16, 17, 28}}, // Monday 45
        {{17, 18, 20, 10}, {19, 20, 14, 17}, {21, 22, 35, 34}, {23, 24, 30, 17}}, // Monday 47
    };
    return games[week - 1][g];
}

inline bool Skips(int member, int week)
{
    return (member == Dee && week == 1) || (member == Eve && week == 2);
}

// Picks of a member in a week: varied sides and points, a Monday guess.
inline void PickWeek(PoolFixture& f, int member, int week)
{
    for (int g = 0; g < 4; ++g) {
        const WeekGame s = GameOf(week, g);
        const bool away = (member * 7 + week * 3 + g * 5) % 3 == 0;
        f.pick(member, week, kSlots[g], away ? s.away : s.home, 1 + (member + g + week) % 4);
    }
    f.guess(member, week, 30 + (member * 11 + week * 7) % 25);
}

inline PoolFixture Make(int weeks = 3)
{
    PoolFixture f;
    f.member(QStringLiteral("Ann"));
    f.member(QStringLiteral("Bob"));
    f.member(QStringLiteral("Cid"), 1);      // weekly only
    f.member(QStringLiteral("Dee"), 2);      // season only
    f.member(QStringLiteral("Eve"));
    f.member(QStringLiteral("Sam"));         // survivor pool only
    f.players[Sam].SurvivorMember = 2;
    for (int week = 1; week <= weeks; ++week) {
        for (int g = 0; g < 4; ++g) {
            const WeekGame s = GameOf(week, g);
            f.game(week, kSlots[g], s.home, s.away, s.homeScore, s.awayScore);
        }
        for (int m = Ann; m <= Sam; ++m)
            if (!Skips(m, week))
                PickWeek(f, m, week);
    }
    return f;
}

// The scoring settings the pool is ranked by, at week 3: wins, ties as ties,
// the Monday total as first weekly tiebreaker, no spreads.
inline void UseSettings(StartupSettings& s)
{
    s.SpreadsInUse = QStringLiteral("No");
    s.TieRule = QStringLiteral("Tie");
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    s.MondayBustIfOver = QStringLiteral("Yes");
    s.UsingMondayTiebreaker = true;
    s.WeeklySortOrder = QStringLiteral("Wins");
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
    s.SeasonSortOrder = QStringLiteral("Wins");
    s.SeasonFirstTiebreaker = QStringLiteral("MNAvg");
    s.SeasonSecondTiebreaker = QStringLiteral("WinPct");
    s.CurrentWeek = 3;
}

// The pool's season and roster as the program's state.
inline void LoadInto(AppState& s, const PoolFixture& pool)
{
    s.Schedule = pool.schedule;
    s.Players = pool.players;
    s.PlayerCount = qint16(pool.count());
    RecountMembers(s);
}

} // namespace three_week_pool
