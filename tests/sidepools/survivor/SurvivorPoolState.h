#pragma once
// A program folder with a fresh AppState set to the start-up defaults, for
// tests of the survivor pages, files and windows.
#include "SurvivorFixture.h"
#include "support/TestProgramFolder.h"

#include "core/Settings.h"
#include "core/TeamNames.h"

#include <QDir>
#include <QFile>

#include <memory>

struct SurvivorPoolState {
    TestProgramFolder folder;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    explicit SurvivorPoolState(bool webFolder = true)
    {
        folder.prepare(s);
        if (webFolder)
            QDir(folder.dir.path()).mkdir("Webpages");
        ReadMainSettings(s.IniPath, s, nullptr, 16777216.0);
        LoadTeamLocations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
        LoadTeamNames(s.IniPath, s);
        s.CurrentWeek = 1;
        s.SurvivorPrize = s.Survivor2Prize = "0";
    }

    // Takes the season and roster of a fixture.
    void take(const SurvivorFixture& f)
    {
        s.Schedule = f.schedule;
        s.Players = f.players;
        s.PlayerCount = qint16(f.players.size());
        RecountMembers(s);
    }

    QString webFile(const QString& name) const { return folder.path("Webpages/" + name); }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
