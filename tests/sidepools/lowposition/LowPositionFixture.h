#pragma once
// A low-position-out pool built in code over a fresh program folder: weeks of
// games (home side wins unless told), members who pick home for each game
// they should win and away for the rest.
#include "core/AppState.h"
#include "core/QStringPrinter.h"
#include "sidepools/lowposition/LowPosition.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

class LowPositionFixture : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    LowPositionFixture()
    {
        folder.prepare(s);
        for (int w = 0; w < kWeekSlots; ++w)
            for (int g = 0; g < kGameSlots; ++g)
                s.Schedule.games[g][w].SpreadWinner = s.Schedule.games[g][w].SpreadLoser = kNotDecided;
        s.SpreadsInUse = QStringLiteral("No");
        s.TieRule = QStringLiteral("Tie");
        s.UsingMondayTiebreaker = false;
        s.WeeklyFirstTiebreaker = QStringLiteral("NotUsed");
        s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        s.MondayBustIfOver = QStringLiteral("No");
        s.WeeklySortOrder = s.WeeklySortInUse = QStringLiteral("Wins");
        s.CurrentWeek = 1;
        for (int t = 0; t < kTeamTextCodes; ++t)
            s.TeamCityAbbrs[t] = QStringLiteral("T") + QString::number(t);
    }

    // Game slot `slot` of user week `week`: teams 2 slot + 1 (home) and
    // 2 slot + 2; scores 0-0 leave it unplayed.
    GameRecord& game(int week, int slot, int homeScore, int awayScore)
    {
        GameRecord& g = s.Schedule.games[slot][week - 1];
        const int home = 2 * slot + 1, away = 2 * slot + 2;
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        g.WinnerScore = quint8(qMax(homeScore, awayScore));
        g.LoserScore = quint8(qMin(homeScore, awayScore));
        g.Winner = g.Loser = 0;
        if (homeScore != awayScore) {
            g.Winner = quint8(homeScore > awayScore ? home : away);
            g.Loser = quint8(homeScore > awayScore ? away : home);
        }
        g.SpreadWinner = g.SpreadLoser = kNotDecided;
        if (homeScore || awayScore) {
            g.SpreadWinner = g.Winner;
            g.SpreadLoser = g.Loser;
        }
        return g;
    }
    // `games` games of the week, all won by the home side.
    void playedWeek(int week, int games)
    {
        for (int slot = 0; slot < games; ++slot)
            game(week, slot, 21, 10);
    }

    int member(const QString& name, quint8 lowMember = 1, quint8 survivor = 0)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.LowPositionMember = lowMember;
        p.LowPositionWeek = kStillInWeek;
        p.SurvivorMember = survivor;
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
        RecountMembers(s);
        return int(s.Players.size()) - 1;
    }
    // Picks every one of the week's first `games` games: home for the first
    // `wins`, away for the rest.
    void picks(int player, int week, int games, int wins, int points = 1)
    {
        for (int slot = 0; slot < games; ++slot) {
            s.Players[player].Picks[week - 1][slot] = quint8(slot < wins ? 2 * slot + 1 : 2 * slot + 2);
            s.Players[player].Points[week - 1][slot] = quint8(points);
        }
    }
    void pick(int player, int week, int slot, bool home, int points = 1)
    {
        s.Players[player].Picks[week - 1][slot] = quint8(home ? 2 * slot + 1 : 2 * slot + 2);
        s.Players[player].Points[week - 1][slot] = quint8(points);
    }

    LowPositionReplayResult replay(int dropCount)
    {
        LowPositionView v;
        v.DropCount = dropCount;
        return ReplayLowPositionSeason(s, v);
    }
    LowPositionReplayResult week(int w, int dropCount = 0)
    {
        s.CurrentWeek = qint16(w);
        LowPositionView v;
        v.DropCount = dropCount;
        return RecomputeLowPositionWeek(s, v);
    }

    // The list as names and separators ("-").
    QStringList listed(const LowPositionListing& l) const
    {
        QStringList out;
        for (const LowPositionLine& line : l.Lines)
            out << (line.PlayerIndex < 0 ? QStringLiteral("-") : s.Players[line.PlayerIndex].PlayingName.trimmed());
        return out;
    }
    QVector<int> eliminationWeeks() const
    {
        QVector<int> weeks;
        for (const PlayerRecord& p : s.Players)
            weeks << p.LowPositionWeek;
        return weeks;
    }
};
