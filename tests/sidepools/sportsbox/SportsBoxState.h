#pragma once
// A program folder with a fresh AppState for the sports box tests: team
// texts loaded, a few pool members, and helpers to set a game's score.
#include "support/TestProgramFolder.h"

#include "core/Settings.h"
#include "core/TeamNames.h"
#include "sidepools/sportsbox/SportsBoxData.h"

#include <QDir>
#include <QFile>

#include <memory>

struct SportsBoxPool {
    TestProgramFolder folder;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    SportsBoxPool()
    {
        folder.prepare(s);
        QDir(folder.dir.path()).mkdir("Webpages");
        ReadMainSettings(s.IniPath, s, nullptr, 16777216.0);
        LoadTeamLocations(s.IniPath, s);
        s.CurrentWeek = 3;
    }

    void member(const QString& name, qint16 id)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.PlayerId = id;
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
    }

    // The box game of week (game number 16 unless set otherwise).
    GameRecord& game(int week, int home, int away, int homeScore, int awayScore, int number = kBoxDefaultGame)
    {
        GameRecord& g = s.Game(week - 1, number - 1);
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        return g;
    }

    QByteArray read(const QString& name) const
    {
        QFile f(folder.path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
