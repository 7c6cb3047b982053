#include "core/AppState.h"

#include "platform/ProgramFolder.h"

#include <algorithm>

AppState& App()
{
    static AppState state;
    return state;
}

void RecountMembers(AppState& s)
{
    static_cast<MemberCounts&>(s) = CountMembers(s.Players, s.PlayerCount);
}

StoreResult LoadPlayers(AppState& s)
{
    platform::EnterProgramFolder();
    MemberCounts counts;
    const StoreResult r = ReadPlayerFile(platform::ProgramFile(kPlayerFileName), s.Players, counts);
    static_cast<MemberCounts&>(s) = counts;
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
    return ReadSeasonFile(platform::ProgramFile(kSeasonFileName), s.Schedule);
}

StoreResult SaveSeason(AppState& s)
{
    platform::EnterProgramFolder();
    return SaveSeasonFile(platform::ProgramFile(kSeasonFileName), s.Schedule);
}

void RaiseLastPlayerId(AppState& s)
{
    qint32 id = s.LastPlayerId;
    const int n = std::min<int>(s.PlayerCount, s.Players.size());
    for (int i = 0; i < n; ++i)
        id = std::max<qint32>(id, s.Players[i].PlayerId);
    id = std::max<qint32>(id, LargestBoxPlayerId(platform::ProgramFile(kBoxPlayerFileName)));
    id = std::max<qint32>(id, s.PlayerCount);
    s.LastPlayerId = static_cast<decltype(s.LastPlayerId)>(id);
}

void BuildSurvivorList(AppState& s)
{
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
