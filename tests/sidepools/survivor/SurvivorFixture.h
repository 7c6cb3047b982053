#pragma once
// A small season and survivor roster built in code.
#include "core/AppState.h"
#include "sidepools/survivor/SurvivorEngine.h"

#include <QVector>

#include <initializer_list>
#include <utility>

struct SurvivorFixture {
    SeasonSchedule schedule{};
    QVector<PlayerRecord> players;
    SurvivorRules rules;
    SurvivorPool pool = SurvivorPool::One;

    // A game of user week `week` in game slot `slot`; scores 0-0 leave it unplayed.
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

    // A member of the pool with picks given as (user week, team).
    int member(const QString& name, std::initializer_list<std::pair<int, int>> picks = {}, int membership = 1)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        (pool == SurvivorPool::One ? p.SurvivorMember : p.Survivor2Member) = quint8(membership);
        for (const auto& [week, team] : picks)
            (pool == SurvivorPool::One ? p.SurvivorPick : p.Survivor2Pick)[week - 1] = quint8(team);
        players.append(p);
        return int(players.size()) - 1;
    }

    SurvivorStandings compute() const
    {
        return ComputeSurvivorStandings(players, int(players.size()), pool, schedule, rules);
    }
    QVector<SurvivorEntryRecord> lossesOnly() const
    {
        QVector<SurvivorEntryRecord> rows = BuildSurvivorList(players, int(players.size()), pool, rules.startWeek);
        CountSurvivorLosses(rows, schedule, rules);
        return rows;
    }
};

// A row's results of user weeks 1..n as a text such as "W L - L".
inline QString ResultsText(const SurvivorEntryRecord& row, int weeks)
{
    QStringList out;
    for (int w = 0; w < weeks; ++w)
        out << (row.Results[w] == 1 ? "W" : row.Results[w] == 2 ? "L" : "-");
    return out.join(' ');
}
