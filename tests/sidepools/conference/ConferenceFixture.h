/*
 * Builds an AppState with fixed weekly sort and tiebreaker settings, a two-week schedule and five
 * players, so tests can check standings against the figures worked out in the header comment. game
 * and score write a result into the schedule, member appends a player with week-1 picks, pick adds
 * further picks, and join sets conference memberships. Tests call join and may change settings or
 * scores before weekChange, because weekChange reads the state as it stands. The static helpers
 * conference, row, order and conferenceOrder then read the resulting standings by conference
 * number or player index.
 */
#pragma once
// A small conference pool: two scored weeks and five members.
//
// Week 1: 1 beats 2 27-20; 3 beats 4 17-10; Monday 5 beats 6 24-21 (45).
// Week 2: 7 beats 8 10-3; 11-12 still to play; Monday 9 beats 10 20-14 (34).
//   Ann  week 1: 1 (7), 3 (5), 5 (3), guess 45 -> 3-0, 15 points, error 0
//        week 2: 7 (5), guess 36             -> 1-0,  5 points, error 2 (over)
//   Bob  week 1: 1 (7), 4 (5), 5 (3), guess 40 -> 2-1, 10 points, error 5
//        week 2: 7 (5), guess 31             -> 1-0,  5 points, error 3
//   Cy   week 1: 2 (7), 3 (5), 6 (3), guess 50 -> 1-2,  5 points, error 5
//   Dee  week 1: 2 (7), 4 (5), 6 (3), guess 30 -> 0-3,  0 points, error 15
//   Eve  plays the survivor pool only (no figures)
#include "core/AppState.h"
#include "core/Settings.h"
#include "sidepools/conference/ConferencePoolStandings.h"

#include <initializer_list>
#include <utility>

struct ConferenceFixture {
    AppState s;
    // Indexes into s.Players, as returned by member.
    int ann = 0, bob = 0, cy = 0, dee = 0, eve = 0;

    ConferenceFixture()
    {
        s.WeeklySortOrder = QStringLiteral("Points");
        s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
        s.WeeklySecondTiebreaker = QStringLiteral("NotUsed");
        s.MondayPointsRule = QStringLiteral("TotalPoints");
        s.MondayBustIfOver = QStringLiteral("No");
        s.SpreadsInUse = QStringLiteral("No");
        s.TieRule = QStringLiteral("Tie");
        s.UsingMondayTiebreaker = true;
        s.CurrentWeek = 1;
        s.ConferencePoolName = QStringLiteral("The Conference Pool");
        s.PoolTitle = QStringLiteral("The Pool");

        // Slot 15 holds the Monday game in both weeks, and the 45 and 34 Monday totals in the
        // header come from it.
        game(1, 0, 1, 2, 27, 20);
        game(1, 1, 3, 4, 17, 10);
        game(1, 15, 5, 6, 24, 21);
        game(2, 0, 7, 8, 10, 3);
        // An equal score leaves Winner and Loser at 0, so 11-12 counts as not yet played and week
        // 2 stays incomplete.
        game(2, 1, 11, 12, 0, 0);
        game(2, 15, 9, 10, 20, 14);

        ann = member(QStringLiteral("Ann"), {{0, 1, 7}, {1, 3, 5}, {15, 5, 3}}, 45);
        pick(ann, 2, 0, 7, 5);
        // Tiebreaker[1] is the week-2 guess, and member stores the week-1 guess in Tiebreaker[0].
        s.Players[ann].Tiebreaker[1] = 36;
        bob = member(QStringLiteral("Bob"), {{0, 1, 7}, {1, 4, 5}, {15, 5, 3}}, 40);
        pick(bob, 2, 0, 7, 5);
        s.Players[bob].Tiebreaker[1] = 31;
        cy = member(QStringLiteral("Cy"), {{0, 2, 7}, {1, 3, 5}, {15, 6, 3}}, 50);
        // Cy and Dee get no week-2 picks, so they have no week-2 guess either.
        dee = member(QStringLiteral("Dee"), {{0, 2, 7}, {1, 4, 5}, {15, 6, 3}}, 30);
        eve = member(QStringLiteral("Eve"), {{0, 1, 7}}, 45);
        s.Players[eve].SurvivorMember = 2;
    }

    GameRecord& game(int week, int slot, int home, int away, int homeScore, int awayScore)
    {
        // The week is 1-based here but stored 0-based, with the slot as the first index: week 2,
        // slot 15 goes to games[15][1].
        GameRecord& g = s.Schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        score(g, homeScore, awayScore);
        return g;
    }

    // Fills in every result field from the two scores. It can be called again on an existing game
    // to change its result, as the bust test does.
    static void score(GameRecord& g, int homeScore, int awayScore)
    {
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        g.Winner = g.Loser = 0;
        if (homeScore != awayScore) {
            // For 27-20 the home team is the winner; for 20-27 the away team would be. WinnerScore
            // and LoserScore take the larger and smaller score whichever side scored it.
            g.Winner = homeScore > awayScore ? g.HomeTeam : g.AwayTeam;
            g.Loser = homeScore > awayScore ? g.AwayTeam : g.HomeTeam;
        }
        g.WinnerScore = quint8(std::max(homeScore, awayScore));
        g.LoserScore = quint8(std::min(homeScore, awayScore));
        // Runs last, after the winner, loser and scores are all set.
        ComputeSpreadResult(g);
    }

    struct Pick {
        int slot, team, points;
    };
    // Appends a new player, keeps PlayerCount equal to the list size, records the week-1 picks and
    // guess, and returns the new index.
    int member(const QString& name, std::initializer_list<Pick> week1, int guess)
    {
        PlayerRecord p;
        // The name is stored at the fixed width kPlayingNameWidth.
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
        const int i = int(s.Players.size()) - 1;
        for (const Pick& k : week1)
            pick(i, 1, k.slot, k.team, k.points);
        s.Players[i].Tiebreaker[0] = quint8(guess);
        return i;
    }

    // The week is 1-based and the slot indexes the second dimension, the reverse of the schedule's
    // order. Picks and Points are filled in pairs.
    void pick(int i, int week, int slot, int team, int points)
    {
        s.Players[i].Picks[week - 1][slot] = quint8(team);
        s.Players[i].Points[week - 1][slot] = quint8(points);
    }

    // Conference numbers are 0-based. Memberships are only ever set here; tests clear them by
    // writing 0 directly.
    void join(int i, std::initializer_list<int> conferences)
    {
        for (int c : conferences)
            s.Players[i].ConferenceMember[c] = 1;
    }

    // Over/under picks count under "playing" but not under the default "4", as the over/under test
    // shows.
    ConferenceRules rules(const QString& overUnder = QStringLiteral("4")) const
    {
        return MakeConferenceRules(s, overUnder);
    }

    // Passes s.Players itself rather than a copy, and the pruning test shows the run can clear
    // memberships at or above activeCount. startSlot picks the first week counted in the season
    // figures.
    ConferencePoolStandings weekChange(int week, int sort, int activeCount = 4, int startSlot = 0)
    {
        return RunConferenceWeekChange(s.Schedule, s.Players, rules(), week, startSlot, sort, activeCount);
    }

    // Searches all conference rows by number. An unknown number returns a shared static empty row,
    // so the caller always gets a valid reference.
    static const ConferenceRow& conference(const ConferencePoolStandings& st, int number)
    {
        for (const ConferenceRow& c : st.Conferences)
            if (c.ConferenceNumber == number)
                return c;
        static ConferenceRow none;
        return none;
    }
    // Only the first memberCount rows are searched, so the spare row is never matched. A player
    // not found gets a static empty row.
    static const ConferenceMemberRow& row(const ConferencePoolStandings& st, int player)
    {
        for (int i = 0; i < st.memberCount(); ++i)
            if (st.Members[i].PlayerIndex == player)
                return st.Members[i];
        static ConferenceMemberRow none;
        return none;
    }
    // Player indexes of the member rows in their order (spare row left out).
    static QVector<int> order(const ConferencePoolStandings& st)
    {
        QVector<int> out;
        for (int i = 0; i < st.memberCount(); ++i)
            out.append(st.Members[i].PlayerIndex);
        return out;
    }
    // Gives the numbers of the active conferences in their sorted order; inactive rows are
    // skipped.
    static QVector<int> conferenceOrder(const ConferencePoolStandings& st)
    {
        QVector<int> out;
        for (const ConferenceRow& c : st.Conferences)
            if (c.isActive())
                out.append(c.ConferenceNumber);
        return out;
    }
};
