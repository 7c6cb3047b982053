#pragma once
// A six-member pool over three weeks for the pool room, straight up:
//
// Week 1: slot 0 team 1 beats 2 (24-17); slot 14 team 3 beats 4 (20-10), the
// second Monday game of 2017; Monday night (slot 15) team 5 beats 6 (21-14),
// total 35.
//   Ann  1, 5           guess 35   2-0-0 error 0
//   Bob  1, 6           guess 30   1-1-0 error 5
//   Cy   1, 5           (margin pool only: never counted)
//   Dee  2, 3 (slot 14) guess 36   1-1-0 error 1   no Monday pick
//   Eve  no picks
//   Fay  3 (slot 14)    guess 0    1-0-0 error 35  no Monday pick
// Week 2: slot 0 teams 1 and 2 tie (17-17); Monday night team 7 beats 8
// (10-3), total 13.
//   Ann  2              guess 20   0-0-1 error 7
//   Bob  1, 7           guess 13   1-0-1 error 0
//   Dee  1, 7           guess 13   1-0-1 error 0   level with Bob on every key
// Week 3: games scheduled, nobody picked.
#include "core/AppState.h"
#include "pool/PoolFixture.h"

namespace pool_room_fixture {

enum Member { Ann, Bob, Cy, Dee, Eve, Fay };

inline PoolFixture Make()
{
    PoolFixture f;
    for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"})
        f.member(QString::fromLatin1(name));
    f.players[Cy].MarginMember = 2;

    f.game(1, 0, 1, 2, 24, 17);
    f.game(1, 14, 3, 4, 20, 10);
    f.game(1, 15, 5, 6, 21, 14);
    f.pick(Ann, 1, 0, 1, 3);
    f.pick(Ann, 1, 15, 5, 5);
    f.guess(Ann, 1, 35);
    f.pick(Bob, 1, 0, 1, 3);
    f.pick(Bob, 1, 15, 6, 5);
    f.guess(Bob, 1, 30);
    f.pick(Cy, 1, 0, 1, 3);
    f.pick(Cy, 1, 15, 5, 5);
    f.guess(Cy, 1, 35);
    f.pick(Dee, 1, 0, 2, 3);
    f.pick(Dee, 1, 14, 3, 4);
    f.guess(Dee, 1, 36);
    f.pick(Fay, 1, 14, 3, 4);

    f.game(2, 0, 1, 2, 17, 17);
    f.game(2, 15, 7, 8, 10, 3);
    f.pick(Ann, 2, 0, 2, 6);
    f.guess(Ann, 2, 20);
    f.pick(Bob, 2, 0, 1, 6);
    f.pick(Bob, 2, 15, 7, 2);
    f.guess(Bob, 2, 13);
    f.pick(Dee, 2, 0, 1, 6);
    f.pick(Dee, 2, 15, 7, 2);
    f.guess(Dee, 2, 13);

    f.game(3, 0, 1, 2);
    f.game(3, 15, 3, 4);
    return f;
}

// The pool's scoring settings as the start-up reads their defaults, with the
// Monday tiebreaker in use.
inline void SetDefaults(StartupSettings& s)
{
    s.SpreadsInUse = QStringLiteral("No");
    s.TieRule = QStringLiteral("Tie");
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    s.MondayBustIfOver = QStringLiteral("No");
    s.UsingMondayTiebreaker = true;
    s.WeeklySortOrder = QStringLiteral("Wins");
    s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
    s.SeasonSortOrder = QStringLiteral("Wins");
    s.SeasonFirstTiebreaker = QStringLiteral("MNAvg");
    s.SeasonSecondTiebreaker = QStringLiteral("WinPct");
    s.CurrentWeek = 3;
}

inline void LoadInto(AppState& s, const PoolFixture& f)
{
    s.Schedule = f.schedule;
    s.Players = f.players;
    s.PlayerCount = qint16(f.count());
    RecountMembers(s);
    SetDefaults(s);
}

} // namespace pool_room_fixture
