#pragma once
// The small week most output tests share.
#include "AllPicksFixture.h"
#include "allpicks/AllPicksPages.h"
#include "platform/PrivateProfile.h"

// A scored week: the home favourite covers (over the total), the visiting
// favourite's game has no score, the even game is tied (a push on the total),
// and slot 3 has a visitor only.
struct ScoredWeek : AllPicksFixture {
    int alice, bob, carol, sid, dave;

    explicit ScoredWeek(bool scored = true)
    {
        GameRecord& g0 = scored ? game(1, 0, 1, 2, 24, 17, 0, 3.5f) : game(1, 0, 1, 2, 0, 0, 0, 3.5f);
        g0.OverUnderLine = 40.5f;
        if (scored) {
            g0.OverUnderWinner = 'O';
            g0.OverUnderLoser = 'U';
        }
        game(1, 1, 3, 4, 0, 0, 7, 0).OverUnderLine = 44;
        GameRecord& g2 = scored ? game(1, 2, 5, 6, 10, 10) : game(1, 2, 5, 6);
        g2.OverUnderLine = 20;
        game(1, 3, 0, 7);
        alice = member("Alice");
        bob = member("Bob");
        carol = member("Carol");
        sid = member("Sid", true);
        dave = member("<b>&\"x");
        pick(alice, 1, 0, 1, 3, 'O');
        pick(alice, 1, 1, 4, 2);
        pick(alice, 1, 2, 6, 1, 'U');
        guess(alice, 1, 30);
        pick(bob, 1, 0, 2, 1, 'U');
        pick(bob, 1, 1, 4, 3);
        pick(bob, 1, 2, 5, 2);
        guess(bob, 1, 45);
        for (int g = 0; g < 3; ++g)
            pick(sid, 1, g, 3, 9);
        pick(dave, 1, 0, 1, 1);
        s.PoolTitle = "Office Pool";
        platform::WritePrivateProfileString("picks2", "wincolour", QString::number(0x00FF00), s.IniPath);
    }

    AllPicksChoices pageChoices() const
    {
        AllPicksChoices c = choices();
        c.OverUnderSetting = "playing";
        return c;
    }

    // One page as CreateWebPage writes it.
    QStringList page(const AllPicksChoices& c, PicksPageKind kind = PicksPageKind::Picks)
    {
        AllPicksReport r = compute(c);
        RankWeek(r, s.Schedule, s, c);
        return BuildAllPicksPage(s, r, c, kind, WinColorHtmlOf(ReadWinColor(s.IniPath))).lines();
    }
    QString text(const AllPicksChoices& c, PicksPageKind kind = PicksPageKind::Picks)
    {
        return page(c, kind).join('\n');
    }
};

