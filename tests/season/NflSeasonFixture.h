#pragma once
// A small season entered in code for the NFL display tests, with the start-up
// team names, in a temporary program folder with "TxtFiles" and "Webpages".
//
// Week 1:  slot 0  Carolina at ATLANTA 17-24, Atlanta +3.5 (home underdog won)
//          slot 1  Dallas at NY GIANTS 21-14, Dallas +3.5 (visiting underdog won)
//          slot 2  Denver at OAKLAND 20-20 (a tie)
//          slot 3  Miami at BUFFALO, not played yet, Miami +7
//          slot 4  Seattle at LA RAMS 10-30, Seattle +6.5 (visiting underdog lost)
//          slot 15 Chicago at GREEN BAY 17-24 (Monday night)
//          every other team has a bye.
// Week 2:  slot 0  Atlanta at CAROLINA 27-20, Carolina +7 (a push)
//          slot 1  Denver at DALLAS 10-13, Denver +7 (Dallas wins by 3 as a
//                  7-point favourite: Denver covers)
//          slot 2  Tampa Bay at NEW ORLEANS 3-31
// Week 3:  slot 0  New Orleans at ATLANTA 24-24 (a tie in the division)
//          slot 1  Carolina at DALLAS 35-7
#include "core/AppState.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace nfltest {

enum Team {
    Atlanta = 2, Buffalo = 4, Carolina = 5, Chicago = 6, Dallas = 8, Denver = 9, GreenBay = 11, Miami = 16,
    NewOrleans = 19, NYGiants = 20, Oakland = 22, Seattle = 27, LARams = 28, TampaBay = 29, Houston = 32,
};

inline int ConferenceOf(int team) { return IsNFCTeam(team) ? 1 : 2; }
inline int DivisionOf(int team)
{
    static const int groups[8][4] = {{8, 20, 23, 30}, {6, 10, 11, 17}, {2, 5, 19, 29}, {1, 26, 27, 28},
                                     {4, 16, 18, 21}, {3, 7, 24, 31}, {12, 13, 14, 32}, {9, 15, 22, 25}};
    for (int d = 0; d < 8; ++d)
        for (int t : groups[d])
            if (t == team)
                return d + 1;
    return 0;
}

// Puts a game into week (1-based) and slot as the schedule and score editors
// would leave it.
inline void SetGame(AppState& s, int week, int slot, int away, int home, int awayScore = 0, int homeScore = 0,
                    float awaySpread = 0, float homeSpread = 0)
{
    GameRecord& g = s.Game(week - 1, slot);
    g = GameRecord{};
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeTeam = static_cast<quint8>(home);
    g.AwayScore = static_cast<quint8>(awayScore);
    g.HomeScore = static_cast<quint8>(homeScore);
    g.AwaySpread = awaySpread;
    g.HomeSpread = homeSpread;
    g.AwayConference = static_cast<quint8>(ConferenceOf(away));
    g.HomeConference = static_cast<quint8>(ConferenceOf(home));
    g.AwayDivision = static_cast<quint8>(DivisionOf(away));
    g.HomeDivision = static_cast<quint8>(DivisionOf(home));
    if (homeScore > awayScore) {
        g.Winner = g.HomeTeam;
        g.Loser = g.AwayTeam;
    } else if (awayScore > homeScore) {
        g.Winner = g.AwayTeam;
        g.Loser = g.HomeTeam;
    }
    g.WinnerScore = static_cast<quint8>(std::max(homeScore, awayScore));
    g.LoserScore = static_cast<quint8>(std::min(homeScore, awayScore));
    ComputeSpreadResult(g);
}

struct Season {
    TestProgramFolder pf;
    std::unique_ptr<AppState> s = std::make_unique<AppState>();

    Season()
    {
        pf.prepare(*s);
        QDir(pf.dir.path()).mkdir("TxtFiles");
        QDir(pf.dir.path()).mkdir("Webpages");
        for (int code = 0; code < kTeamTextCodes; ++code) {
            s->TeamLocations[code] = BuiltInTeamLocation(code);
            s->TeamNames[code] = BuiltInTeamName(code);
            s->TeamNameAbbrs[code] = BuiltInTeamNameAbbr(code);
            s->TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
        }
        s->CurrentWeek = 1;
        s->NFLPageHeadingColor = "#FFFF00";
        s->NFLPageTitleColor = "#FFFFFF";
        s->PoolTitle = "Office Pool";

        SetGame(*s, 1, 0, Carolina, Atlanta, 17, 24, 0, 3.5f);
        SetGame(*s, 1, 1, Dallas, NYGiants, 21, 14, 3.5f, 0);
        SetGame(*s, 1, 2, Denver, Oakland, 20, 20);
        SetGame(*s, 1, 3, Miami, Buffalo, 0, 0, 7, 0);
        SetGame(*s, 1, 4, Seattle, LARams, 10, 30, 6.5f, 0);
        SetGame(*s, 1, 15, Chicago, GreenBay, 17, 24);

        SetGame(*s, 2, 0, Atlanta, Carolina, 27, 20, 0, 7);
        SetGame(*s, 2, 1, Denver, Dallas, 10, 13, 7, 0);
        SetGame(*s, 2, 2, TampaBay, NewOrleans, 3, 31);

        SetGame(*s, 3, 0, NewOrleans, Atlanta, 24, 24);
        SetGame(*s, 3, 1, Carolina, Dallas, 35, 7);
    }

    QString path(const QString& name) const { return pf.path(name); }
    QByteArray read(const QString& name) const
    {
        QFile f(pf.path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace nfltest
