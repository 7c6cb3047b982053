/*
 * Builds a small all-picks pool for tests: an AppState set up inside a test program folder, with
 * the built-in team texts, cleared spread results and fixed pool settings. The helpers then place
 * games, add members, enter picks and tiebreaker guesses, and run the report over the state. Tests
 * call game, member, pick and guess first, then build options with choices and pass them to
 * compute. The read helper returns the text of a file written under the folder.
 */
#pragma once
// A small pool for the all-picks tests: a state with the built-in team
// texts, a three-game week and a few members, in a program folder of its own.
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "core/QStringPrinter.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>

struct AllPicksFixture {
    TestProgramFolder folder;
    AppState s;

    AllPicksFixture()
    {
        // The state is given to the folder before anything else, and the Webpages and TxtFiles
        // subfolders are made afterwards so the page and text-file writers have somewhere to
        // write.
        folder.prepare(s);
        QDir(folder.dir.path()).mkpath("Webpages");
        QDir(folder.dir.path()).mkpath("TxtFiles");
        for (int t = 0; t < kTeamTextCodes; ++t) {
            s.TeamLocations[t] = BuiltInTeamLocation(t);
            s.TeamNames[t] = BuiltInTeamName(t);
            s.TeamNameAbbrs[t] = BuiltInTeamNameAbbr(t);
            s.TeamCityAbbrs[t] = BuiltInTeamCityAbbr(t);
        }
        // Every week and slot starts with both spread results set to kNotDecided, so a slot that a
        // test never fills counts as undecided.
        for (int w = 0; w < kWeekSlots; ++w)
            for (int g = 0; g < kGameSlots; ++g)
                s.Schedule.games[g][w].SpreadWinner = s.Schedule.games[g][w].SpreadLoser = kNotDecided;
        s.SpreadsInUse = "Yes";
        s.TieRule = "Tie";
        s.MondayPointsRule = "TotalPoints";
        s.WeeklySortOrder = "Wins";
        s.SeasonSortOrder = "Wins";
        s.WeeklyFirstTiebreaker = "MonGame";
        s.WeeklySecondTiebreaker = "NotUsed";
        s.MondayBustIfOver = "No";
        s.UsingMondayTiebreaker = true;
        s.PoolTitle = "Office Pool";
        s.PoolPageTitleColor = "#FF0000";
        s.CurrentWeek = 1;
        s.PicksheetTeamLabel = "City";
    }

    // A game of week `week` in slot `slot`; scores 0-0 leave it unplayed. The
    // result against the spread is worked out as the score editor does.
    GameRecord& game(int week, int slot, int home, int away, int homeScore = 0, int awayScore = 0,
                     float homeSpread = 0, float awaySpread = 0)
    {
        // Weeks are 1-based here but stored 0-based, and the array is indexed by slot first, so
        // week 1 slot 0 is games[0][0].
        GameRecord& g = s.Schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        g.HomeSpread = homeSpread;
        g.AwaySpread = awaySpread;
        // On equal scores Winner and Loser stay 0, including the unplayed 0-0 game; a 10-10 tie
        // leaves both at 0 while WinnerScore and LoserScore are both 10.
        g.WinnerScore = quint8(qMax(homeScore, awayScore));
        g.LoserScore = quint8(qMin(homeScore, awayScore));
        g.Winner = g.Loser = 0;
        if (homeScore > awayScore) {
            g.Winner = quint8(home);
            g.Loser = quint8(away);
        } else if (awayScore > homeScore) {
            g.Winner = quint8(away);
            g.Loser = quint8(home);
        }
        // This must run after the scores and spreads above are stored, because it works from them.
        ComputeSpreadResult(g);
        g.OverUnderWinner = g.OverUnderLoser = ' ';
        return g;
    }

    int member(const QString& name, bool sidePoolOnly = false)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        if (sidePoolOnly)
            p.SurvivorMember = 2;
        s.Players.append(p);
        // PlayerCount is kept equal to the list size before RecountMembers runs, and the return is
        // the new member's index, 0 for the first member added.
        s.PlayerCount = qint16(s.Players.size());
        RecountMembers(s);
        return int(s.Players.size()) - 1;
    }

    void pick(int player, int week, int slot, int team, int points = 0, char overUnder = ' ')
    {
        PlayerRecord& p = s.Players[player];
        p.Picks[week - 1][slot] = quint8(team);
        p.Points[week - 1][slot] = quint8(points);
        p.OverUnderPicks[week - 1][slot] = overUnder;
    }
    void guess(int player, int week, int value) { s.Players[player].Tiebreaker[week - 1] = quint8(value); }

    AllPicksChoices choices(bool standings = true) const
    {
        AllPicksChoices c;
        c.StandingsOrder = standings;
        c.ActiveOnly = false;
        // Every game is ticked and ActiveOnly is off, so members with no picks still get rows;
        // standings selects the sort order.
        c.GameTicked.fill(true);
        return c;
    }

    AllPicksReport compute(const AllPicksChoices& c, int week = 1) const
    {
        return RecomputeAllPicks(s.Schedule, s.Players, s.PlayerCount, s, c, week);
    }

    QString read(const QString& relative) const
    {
        QFile f(folder.path(relative));
        // A missing or unreadable file gives an empty string rather than a test failure.
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(f.readAll());
    }
};

// Player indexes of rows in their order.
inline QVector<int> PlayerOrder(const AllPicksReport& r)
{
    QVector<int> order;
    for (const AllPicksRow& row : r.Rows)
        order.append(row.PlayerIndex);
    return order;
}
