/*
 * Holds the single shared AppState and the operations that move its roster and season between
 * memory and the program folder's data files. Each load and save first enters the program folder
 * and builds its path from it. Each load also reports the file to NoteDataFileRead: with a
 * size-based damage check on success, or a note of the empty result on failure. The member counts
 * live in the state's MemberCounts base and are replaced whole, from the file by LoadPlayers or
 * from the roster by RecountMembers.
 */
#include "core/AppState.h"

#include "core/DamagedFiles.h"
#include "core/Resets.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

#include <algorithm>

// Function-local static: built on the first call and the same object for the rest of the run.
AppState& App()
{
    static AppState state;
    return state;
}

void RecountMembers(AppState& s)
{
    // Assigns only the MemberCounts part of the state; every other field is left as it is.
    static_cast<MemberCounts&>(s) = CountMembers(s.Players, s.PlayerCount);
}

StoreResult LoadPlayers(AppState& s)
{
    platform::EnterProgramFolder();
    MemberCounts counts;
    const QString path = platform::ProgramFile(kPlayerFileName);
    const StoreResult r = ReadPlayerFile(path, s.Players, counts);
    // The counts are replaced even when the read fails, so they stay in step with whatever
    // ReadPlayerFile left in Players.
    static_cast<MemberCounts&>(s) = counts;
    NoteDataFileRead(path, r.ok ? PlayerFileDamage(QFileInfo(path).size())
                                : UnreadableFileDamage(r.error, QStringLiteral("an empty roster")));
    return r;
}

StoreResult SavePlayers(AppState& s)
{
    platform::EnterProgramFolder();
    return SavePlayerFile(platform::ProgramFile(kPlayerFileName), s.Players, s.PlayerCount);
}

StoreResult LoadSeason(AppState& s)
{
    platform::EnterProgramFolder();
    const QString path = platform::ProgramFile(kSeasonFileName);
    const StoreResult r = ReadSeasonFile(path, s.Schedule);
    NoteDataFileRead(path, r.ok ? SeasonFileDamage(QFileInfo(path).size())
                                : UnreadableFileDamage(r.error, QStringLiteral("an empty season")));
    return r;
}

StoreResult SaveSeason(AppState& s)
{
    platform::EnterProgramFolder();
    return SaveSeasonFile(platform::ProgramFile(kSeasonFileName), s.Schedule);
}

void RaiseLastPlayerId(AppState& s)
{
    qint32 id = s.LastPlayerId;
    // Only records that are both counted and present are scanned, so a PlayerCount larger than the
    // vector cannot index past its end.
    const int n = std::min<int>(s.PlayerCount, s.Players.size());
    for (int i = 0; i < n; ++i)
        id = std::max<qint32>(id, s.Players[i].PlayerId);
    id = std::max<qint32>(id, LargestBoxPlayerId(platform::ProgramFile(kBoxPlayerFileName)));
    // Squares saved by the sports box can hold hand-added players that were
    // never saved to the player list.
    const QString grid = platform::ProgramFile(kBoxGridFileName);
    if (QFileInfo::exists(grid))
        id = std::max<qint32>(id, LargestBoxPlayerId(grid, false));
    // The member count is a floor as well; for example, 5 members whose ids reach only 3 still
    // give at least 5.
    id = std::max<qint32>(id, s.PlayerCount);
    s.LastPlayerId = static_cast<decltype(s.LastPlayerId)>(id);
}

void BuildSurvivorList(AppState& s)
{
    // The remaining count starts as the size of the whole rebuilt list.
    s.SurvivorEntries = BuildSurvivorList(s.Players, s.PlayerCount, SurvivorPool::One, s.SurvivorStartWeek);
    s.SurvivorsRemaining = s.SurvivorEntries.size();
}

void BuildSurvivor2List(AppState& s)
{
    s.Survivor2Entries = BuildSurvivorList(s.Players, s.PlayerCount, SurvivorPool::Two, s.Survivor2StartWeek);
    s.Survivors2Remaining = s.Survivor2Entries.size();
}

void BuildMarginList(AppState& s)
{
    s.MarginEntries = BuildMarginList(s.Players, s.PlayerCount, s.MarginStartWeek);
}
