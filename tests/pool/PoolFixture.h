/*
 * Builds small pool seasons in code for the scoring and history tests: a schedule whose spread
 * results all start undecided, and a roster of player records appended one at a time. A test calls
 * game to set a result for a 1-based user week and a slot, and member to add a player and get its
 * roster index. It then calls pick and guess with that index to fill the player's week, and passes
 * schedule and players straight to the scoring functions. BaseOptions gives a baseline that tests
 * change field by field, and OrderOf and PositionsOf flatten ranked rows so they can be compared.
 */
#pragma once
// A small season and roster built in code for the standings tests.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QVector>

struct PoolFixture {
    SeasonSchedule schedule{};
    QVector<PlayerRecord> players;

    // Sets every slot's spread result to undecided, so slots a test never fills do not read as
    // decided against the spread.
    PoolFixture()
    {
        for (int w = 0; w < kWeekSlots; ++w)
            for (int g = 0; g < kGameSlots; ++g)
                schedule.games[g][w].SpreadWinner = schedule.games[g][w].SpreadLoser = kNotDecided;
    }

    // A game of user week `week` in game slot `slot`; scores 0-0 leave it unplayed.
    GameRecord& game(int week, int slot, int home, int away, int homeScore = 0, int awayScore = 0)
    {
        // The schedule is indexed by slot first and then by 0-based week, so user week 1 is column
        // 0.
        GameRecord& g = schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        // Equal scores leave Winner and Loser at 0: a 17-17 game has no winner, and WinnerScore
        // and LoserScore both hold 17.
        g.Winner = g.Loser = 0;
        g.WinnerScore = quint8(qMax(homeScore, awayScore));
        g.LoserScore = quint8(qMin(homeScore, awayScore));
        if (homeScore > awayScore) {
            g.Winner = quint8(home);
            g.Loser = quint8(away);
        } else if (awayScore > homeScore) {
            g.Winner = quint8(away);
            g.Loser = quint8(home);
        }
        // Against the spread the straight result stands unless a test says otherwise.
        if (homeScore == 0 && awayScore == 0) {
            g.SpreadWinner = g.SpreadLoser = kNotDecided;
        } else {
            g.SpreadWinner = g.Winner;
            g.SpreadLoser = g.Loser;
        }
        // Returned by reference so a test can then set the spread or over/under fields, which game
        // leaves alone.
        return g;
    }

    // kind goes into PoolKind; the tests pass 1 for members named weekly-only and 2 for
    // season-only ones. The returned index is what pick and guess take.
    int member(const QString& name, int kind = 0)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.PoolKind = quint8(kind);
        players.append(p);
        return int(players.size()) - 1;
    }

    // The player arrays are indexed by 0-based week and then slot, the reverse of the schedule. If
    // left out, points is 0 and the over/under letter is blank.
    void pick(int player, int week, int slot, int team, int points = 0, char overUnder = ' ')
    {
        PlayerRecord& p = players[player];
        p.Picks[week - 1][slot] = quint8(team);
        p.Points[week - 1][slot] = quint8(points);
        p.OverUnderPicks[week - 1][slot] = overUnder;
    }

    // week is 1-based here as well.
    void guess(int player, int week, int value) { players[player].Tiebreaker[week - 1] = quint8(value); }

    int count() const { return int(players.size()); }
};

// Straight-up picks, ties scored as ties, the Monday total as the only weekly tiebreaker, the
// Monday average and then win percentage for the season, wins as both sort keys, and week 1
// current.
inline ScoringOptions BaseOptions()
{
    ScoringOptions o;
    o.AgainstSpread = false;
    o.TieRule = TieRuleKind::Tie;
    o.MondayPoints = MondayRule::TotalPoints;
    o.MondayBustIfOver = false;
    o.UsingMondayTiebreaker = true;
    o.WeeklyFirst = WeeklyTiebreaker::MonGame;
    o.WeeklySecond = WeeklyTiebreaker::NotUsed;
    o.WeeklySort = SortKey::Wins;
    o.SeasonFirst = SeasonTiebreaker::MNAvg;
    o.SeasonSecond = SeasonTiebreaker::WinPct;
    o.SeasonSort = SortKey::Wins;
    o.CurrentWeek = 1;
    return o;
}

// Member indexes of rows in their order.
template <typename Row>
QVector<int> OrderOf(const QVector<Row>& rows)
{
    QVector<int> order;
    for (const Row& r : rows)
        order.append(r.MemberIndex);
    return order;
}

// Positions in row order, to check next to OrderOf when places are shared, such as 1, 1, 3.
template <typename Row>
QVector<int> PositionsOf(const QVector<Row>& rows)
{
    QVector<int> positions;
    for (const Row& r : rows)
        positions.append(r.Position);
    return positions;
}
