#pragma once
// A small week-5 schedule and roster for the printed picksheets.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "picksheets/PrintedPicksheets.h"

namespace picksheet_fixture {

constexpr int Buffalo = 4, Dallas = 8, Denver = 9, Miami = 16, Giants = 20, Oakland = 22, Seattle = 27;

inline void Put(SeasonSchedule& s, int week, int slot, int away, int home, float awaySpread, float homeSpread,
                float overUnder = 0)
{
    GameRecord& g = s.at(slot, week - 1);
    g.AwayTeam = quint8(away);
    g.HomeTeam = quint8(home);
    g.AwaySpread = awaySpread;
    g.HomeSpread = homeSpread;
    g.OverUnderLine = overUnder;
}

inline void Score(SeasonSchedule& s, int week, int slot, int awayScore, int homeScore)
{
    GameRecord& g = s.at(slot, week - 1);
    g.AwayScore = quint8(awayScore);
    g.HomeScore = quint8(homeScore);
    if (awayScore != homeScore) {
        g.Winner = awayScore > homeScore ? g.AwayTeam : g.HomeTeam;
        g.Loser = awayScore > homeScore ? g.HomeTeam : g.AwayTeam;
    }
}

// Week 5: a Thursday game in slot 0, two Sunday games (slot 2 left empty, slot
// 4 a pick-em), and the Monday game in slot 15 when monday is set. Week 4 was
// played: Dallas beat the Giants, Denver and Oakland tied.
inline SeasonSchedule WeekFive(bool monday = true)
{
    SeasonSchedule s{};
    Put(s, 5, 0, Miami, Buffalo, -3.5f, 3.5f, 41.5f);    // Miami favoured
    Put(s, 5, 1, Giants, Dallas, 7.0f, -7.0f, 47.0f);    // Dallas favoured by 7
    Put(s, 5, 3, Seattle, Denver, -10.5f, 10.5f, 38.5f); // Seattle favoured
    Put(s, 5, 4, Oakland, Miami, 0, 0, 44.0f);           // pick-em: home first
    if (monday)
        Put(s, 5, 15, Denver, Dallas, 2.5f, -2.5f, 45.5f);
    Put(s, 4, 0, Giants, Dallas, 0, 0);
    Score(s, 4, 0, 17, 24);
    Put(s, 4, 1, Denver, Oakland, 0, 0);
    Score(s, 4, 1, 20, 20);
    return s;
}

inline void FillTeamNames(TeamNameTables& t)
{
    for (int c = 0; c < kTeamTextCodes; ++c) {
        t.TeamNames[c] = BuiltInTeamName(c);
        t.TeamLocations[c] = BuiltInTeamLocation(c);
        t.TeamNameAbbrs[c] = BuiltInTeamNameAbbr(c);
        t.TeamCityAbbrs[c] = BuiltInTeamCityAbbr(c);
    }
}

inline PlayerRecord Member(const QString& name, quint8 kind = 0)
{
    PlayerRecord p;
    p.PlayingName = name.leftJustified(18);
    p.PoolKind = kind;
    return p;
}

// The content of a week-5 sheet on city labels.
inline PicksheetContent WeekFiveContent(bool favUnd, bool monday = true, bool thursday = false)
{
    TeamNameTables names;
    FillTeamNames(names);
    PicksheetContent c;
    c.week = 5;
    const SeasonSchedule s = WeekFive(monday);
    c.games = ListedGames(s, 5, thursday ? 0 : 1);
    c.favUnd = favUnd;
    c.labels = PicksheetTeamLabels(names, false);
    c.shortLabels = PicksheetShortLabels(names, false);
    c.records = CountTeamRecords(s, 0, 4);
    c.sheetNames = QStringList{QString()};
    return c;
}

} // namespace picksheet_fixture
