#pragma once
// The three-week pool (tests/pool/ThreeWeekPool.h) as the site's pages show
// it: its first members renamed with the names they typed (the roster keeps
// the first kPlayingNameWidth characters), every renamed member in both the
// weekly and the season pool, under the given pool title.
#include "core/AppState.h"
#include "core/PlayerStore.h"
#include "core/Startup.h"
#include "pool/ThreeWeekPool.h"

#include <QDir>
#include <QStringList>

namespace named_pool {

// The program state as start-up leaves it in a program folder (already the
// program's folder): the settings read, the folders made, the web assets
// copied into the web folder.
inline void StartIn(AppState& s, const QString& programFolder)
{
    s.IniPath = QDir(programFolder).filePath(QStringLiteral("Quillbrook2017.ini"));
    MainLoadSettings(s, 1 << 24);
    PrepareProgramFolders(s);
    CopyWebAssets(QStringLiteral(QB_SOURCE_DIR "/assets/"), s.WebPagesPath, s.HomePageCardLayout);
}

inline void LoadNamedPool(AppState& s, const QStringList& typedNames, const QString& title)
{
    using namespace three_week_pool;
    PoolFixture pool = Make();
    for (int m = 0; m < typedNames.size() && m < pool.count(); ++m) {
        pool.players[m].PlayingName = FixedText(typedNames[m], kPlayingNameWidth);
        pool.players[m].PoolKind = 0;
    }
    LoadInto(s, pool);
    UseSettings(s);
    s.PoolTitle = title;
}

// Every member plays the survivor pools, the margin pool and High 5.
inline void JoinSidePools(AppState& s)
{
    for (PlayerRecord& p : s.Players) {
        p.SurvivorMember = 1;
        p.Survivor2Member = 1;
        p.MarginMember = 1;
        p.High5Member = 1;
    }
}

// Every member in each side pool, the first two conferences split between
// them, and every side pool running.
inline void JoinEverySidePool(AppState& s)
{
    JoinSidePools(s);
    for (int i = 0; i < s.Players.size(); ++i) {
        s.Players[i].LowPositionMember = 1;
        s.Players[i].ConferenceMember[i % 2] = 1;
    }
    RecountMembers(s);
    s.SurvivorActive = s.Survivor2Active = s.MarginActive = s.ConferenceActive = true;
}

} // namespace named_pool
