#pragma once
// A four-member pool for the pool analyst, straight up:
//
// Week 1: slot 0 team 8 beats 20 (both NFC East), 24-10; slot 1 team 9 (AFC
// West) beats 1 (NFC West), 17-3; slot 2 teams 15 and 22 (both AFC West) tie
// 10-10; slot 3 teams 23 and 25 not played (0-0).
// Week 2: slot 0 team 8 beats 30, 20-3.
//   Ann  week 1: 8 (3 points), 9 (2), 15 (4), 23 (1); week 2: 8 (1)
//   Bob  week 1: 20 (1), 1 (1), 22 (2)
//   Cy   week 1: 8 (5)          (margin pool only: tallied, never listed)
//   Dee  no picks
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "pool/PoolFixture.h"

namespace pool_analyst_fixture {

enum Member { Ann, Bob, Cy, Dee };

inline PoolFixture Make()
{
    PoolFixture f;
    for (const char* name : {"Ann", "Bob", "Cy", "Dee"})
        f.member(QString::fromLatin1(name));
    f.players[Cy].MarginMember = 2;
    f.game(1, 0, 8, 20, 24, 10);
    f.game(1, 1, 9, 1, 17, 3);
    f.game(1, 2, 15, 22, 10, 10);
    f.game(1, 3, 23, 25);
    f.game(2, 0, 8, 30, 20, 3);
    f.pick(Ann, 1, 0, 8, 3);
    f.pick(Ann, 1, 1, 9, 2);
    f.pick(Ann, 1, 2, 15, 4);
    f.pick(Ann, 1, 3, 23, 1);
    f.pick(Ann, 2, 0, 8, 1);
    f.pick(Bob, 1, 0, 20, 1);
    f.pick(Bob, 1, 1, 1, 1);
    f.pick(Bob, 1, 2, 22, 2);
    f.pick(Cy, 1, 0, 8, 5);
    return f;
}

inline void LoadInto(AppState& s, const PoolFixture& f)
{
    s.Schedule = f.schedule;
    s.Players = f.players;
    s.PlayerCount = qint16(f.count());
    RecountMembers(s);
    s.SpreadsInUse = QStringLiteral("No");
    s.TieRule = QStringLiteral("Tie");
    s.WeeklySortOrder = QStringLiteral("Wins");
    s.SeasonSortOrder = QStringLiteral("Wins");
    s.CurrentWeek = 1;
    for (int t = 0; t < kTeamTextCodes; ++t) {
        s.TeamLocations[t] = BuiltInTeamLocation(t);
        s.TeamNames[t] = BuiltInTeamName(t);
    }
}

} // namespace pool_analyst_fixture
