#pragma once
// The player analyst's small season.
#include "pool/PoolFixture.h"

namespace analyst_fixture {

// One member, two weeks:
// Week 1 slot 0: Carolina (5, NFC, home, favourite by 3) beats Denver (9, AFC)
//                24-17; picked 5 for 4 points.
//        slot 1: Arizona (1) v San Francisco (26), both NFC West, equal spreads;
//                San Francisco wins 20-10 on the road; picked 26 for 6 points.
//        slot 2: Baltimore (3) v Buffalo (4), 0-0 not played; picked 3.
//        slot 3: Dallas (8) v NY Giants (20), both NFC East; Dallas wins 20-17
//                but pushes a 3-point spread; picked 20 for 8 points.
// Week 2 slot 0: Denver (AFC, home) loses 10-13 to Carolina; picked 9 for 2.
inline PoolFixture Make()
{
    PoolFixture f;
    const int m = f.member(QStringLiteral("Ann"));
    GameRecord& a = f.game(1, 0, 5, 9, 24, 17);
    a.HomeConference = 2;
    a.AwayConference = 1;
    a.HomeSpread = -3;
    a.AwaySpread = 3;
    f.pick(m, 1, 0, 5, 4);
    GameRecord& b = f.game(1, 1, 1, 26, 10, 20);
    b.HomeConference = b.AwayConference = 2;
    f.pick(m, 1, 1, 26, 6);
    f.game(1, 2, 3, 4).HomeConference = 1;
    f.pick(m, 1, 2, 3, 5);
    GameRecord& d = f.game(1, 3, 8, 20, 20, 17);
    d.HomeConference = d.AwayConference = 2;
    d.HomeSpread = -3;
    d.AwaySpread = 3;
    d.SpreadWinner = d.SpreadLoser = 0;   // a push against the spread
    f.pick(m, 1, 3, 20, 8);
    GameRecord& e = f.game(2, 0, 9, 5, 10, 13);
    e.HomeConference = 1;
    e.AwayConference = 2;
    f.pick(m, 2, 0, 9, 2);
    return f;
}

} // namespace analyst_fixture
