#pragma once
// A season and margin pool built in code: games by user week, members with
// their margin picks, and the rows scored as the standings window scores them.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "sidepools/margin/MarginPool.h"

#include <QString>
#include <QVector>

struct MarginFixture {
    SeasonSchedule schedule{};
    QVector<PlayerRecord> players;

    // A game of user week `week` in game slot `slot`; 0-0 leaves it unplayed.
    GameRecord& game(int week, int slot, int home, int away, int homeScore = 0, int awayScore = 0,
                     float homeSpread = 0, float awaySpread = 0)
    {
        GameRecord& g = schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        g.HomeSpread = homeSpread;
        g.AwaySpread = awaySpread;
        return g;
    }

    int member(const QString& name, quint8 membership = 1)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.MarginMember = membership;
        players.append(p);
        return int(players.size()) - 1;
    }

    // Margin pick of user week `week`.
    void pick(int player, int week, int team) { players[player].MarginPick[week - 1] = quint8(team); }

    QVector<MarginEntryRecord> score(const MarginRules& rules) const
    {
        QVector<MarginEntryRecord> rows = BuildMarginList(players, int(players.size()), rules.StartWeek);
        ScoreMarginPool(rows, schedule, rules);
        TotalMarginEntries(rows, rules.StartWeek);
        SortMarginEntries(rows);
        return rows;
    }
};

inline MarginRules Rules(bool useLines, bool missed, bool noDups, int override = 0, int startWeek = 0)
{
    MarginRules r;
    r.UseLines = useLines;
    r.MissedWeeks = missed;
    r.NoDups = noDups;
    r.Override = override;
    r.StartWeek = startWeek;
    return r;
}
