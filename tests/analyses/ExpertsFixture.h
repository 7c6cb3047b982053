#pragma once
// A five-member pool over three weeks for the pool experts, shown in week 3:
//
// Week 1: slot 0 team 1 beats 2 (20-10); slot 1 team 4 wins at 3 (21-14).
// Week 2: slot 0 team 1 beats 3 (10-7); slot 1 teams 2 and 4 tie (3-3).
// Week 3: slot 0 team 1 wins at 2 (24-17), the teams of week 1's slot 0;
//         slot 1 team 3 at 4 not played yet; slot 2 teams 5 and 6 tie
//         (10-10); slots 3..15 empty.
//
//   Sal  survivor pool only: picks the winners, never counted
//   Ann  w1: 2, 4   w2: 1, 2    w3: 2 (lost), 4 (unplayed), 5 (tied)
//   Bob  w1: 1      w2: 3       w3: 1 (won)
//   Eve  survivor II only:      w1: 1, 4  w2: 1   w3: 1 (won), 4 (unplayed)
//   Fay  no picks
//
// Week 3, slot 0 (teams 2 and 1): week 1's game of the same two teams counts
// twice: Ann 1-2-1, Bob 2-1-0, Eve 3-0-0: Eve is the expert.
// Slot 1 (teams 4 and 3): week 1's slot 1 counts twice: Ann 3-0-1, Eve 3-0-0:
// equal wins, Eve's higher percentage leads.
// Slot 2 (teams 6 and 5): no earlier game, everyone 0-0: Ann, the first
// member who plays more than the survivor pool, is the expert.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "pool/PoolFixture.h"

namespace experts_fixture {

enum Member { Sal, Ann, Bob, Eve, Fay };

inline PoolFixture Make()
{
    PoolFixture f;
    for (const char* name : {"Sal", "Ann", "Bob", "Eve", "Fay"})
        f.member(QString::fromLatin1(name));
    f.players[Sal].SurvivorMember = 2;
    f.players[Eve].Survivor2Member = 2;

    f.game(1, 0, 1, 2, 20, 10);
    f.game(1, 1, 3, 4, 14, 21);
    f.game(2, 0, 1, 3, 10, 7);
    f.game(2, 1, 2, 4, 3, 3);
    f.game(3, 0, 2, 1, 17, 24);
    f.game(3, 1, 4, 3);
    f.game(3, 2, 5, 6, 10, 10);

    for (int w = 1; w <= 3; ++w)
        f.pick(Sal, w, 0, 1);
    f.pick(Ann, 1, 0, 2);
    f.pick(Ann, 1, 1, 4);
    f.pick(Ann, 2, 0, 1);
    f.pick(Ann, 2, 1, 2);
    f.pick(Ann, 3, 0, 2);
    f.pick(Ann, 3, 1, 4);
    f.pick(Ann, 3, 2, 5);
    f.pick(Bob, 1, 0, 1);
    f.pick(Bob, 2, 0, 3);
    f.pick(Bob, 3, 0, 1);
    f.pick(Eve, 1, 0, 1);
    f.pick(Eve, 1, 1, 4);
    f.pick(Eve, 2, 0, 1);
    f.pick(Eve, 3, 0, 1);
    f.pick(Eve, 3, 1, 4);
    return f;
}

inline void SetTeams(TeamNameTables& t)
{
    for (int code = 0; code < kTeamTextCodes; ++code)
        t.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
}

inline void LoadInto(AppState& s, const PoolFixture& f)
{
    s.Schedule = f.schedule;
    s.Players = f.players;
    s.PlayerCount = qint16(f.count());
    RecountMembers(s);
    SetTeams(s);
    s.SpreadsInUse = QStringLiteral("No");
    s.TieRule = QStringLiteral("Tie");
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    s.CurrentWeek = 3;
}

} // namespace experts_fixture
