/*
 * Carries out the end-of-season resets on the shared state and on the data files of the program
 * folder. Each apply function enters the program folder first and then runs its steps. The first
 * failure is collected into one StoreResult, while the later steps still run. The pool reset
 * clears or deletes members, picks, the sports box files and ini sections, and the digit file,
 * then recounts the members. The NFL reset either clears the results and saves them, or deletes
 * the season file and empties the schedule.
 */
#include "core/Resets.h"

#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Deletes a file of the program folder when it exists (any capitals).
void deleteDataFile(const QString& name, StoreResult& r)
{
    const QString path = platform::ProgramFile(name);
    if (!QFileInfo::exists(path))
        return;
    QFile f(path);
    // Only the first failure is recorded. A later failed delete leaves the earlier message, so the
    // result names the first file that could not be deleted.
    if (!f.remove() && r.ok) {
        r.ok = false;
        r.error = QStringLiteral("Cannot delete ") + path + QStringLiteral(": ") + f.errorString();
    }
}

void keep(const StoreResult& step, StoreResult& r)
{
    // A failed step is copied into r only while r still holds success, so the first failure wins.
    // For example, two failed section deletes report only the failure for "Digits".
    if (!step.ok && r.ok)
        r = step;
}

void removeSportsBoxSections(const QString& iniPath, StoreResult& r)
{
    // Both sections are deleted even when the first delete fails.
    keep(platform::DeletePrivateProfileSection(QStringLiteral("Digits"), iniPath), r);
    keep(platform::DeletePrivateProfileSection(QStringLiteral("GameNumber"), iniPath), r);
}

} // namespace

void ClearPoolPicks(PlayerRecord& p)
{
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            p.Picks[w][g] = 0;
            p.Points[w][g] = 0;
            p.High5Picks[w][g] = 0;
            p.OverUnderPicks[w][g] = ' ';
        }
        p.SurvivorPick[w] = 0;
        p.Survivor2Pick[w] = 0;
        p.MarginPick[w] = 0;
        p.Tiebreaker[w] = 0;
    }
}

StoreResult ApplyPoolReset(AppState& s, const PoolResetChoice& choice)
{
    platform::EnterProgramFolder();
    StoreResult r;

    // A new season returns right after its own steps, so option and resetDigitPool are ignored,
    // though the digit file is deleted here anyway. Members, count, last id and week go back to
    // their start values, and BoxPlayers is written as 0 before the files are removed.
    if (choice.newSeason) {
        s.Players.clear();
        s.PlayerCount = 0;
        s.LastPlayerId = 0;
        s.CurrentWeek = 1;
        keep(platform::WritePrivateProfileString(QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"),
                                                 QStringLiteral("0"), s.IniPath),
             r);
        removeSportsBoxSections(s.IniPath, r);
        deleteDataFile(kPlayerFileName, r);
        deleteDataFile(kBoxGridFileName, r);
        deleteDataFile(kBoxPlayerFileName, r);
        deleteDataFile(kDigitPlayerFileName, r);
        RecountMembers(s);
        return r;
    }

    switch (choice.option) {
    case PoolResetOption::RemovePoolPlayers:
        // The player file is deleted before the list is cleared. If the delete fails, the members
        // in memory are still cleared and nothing is saved.
        deleteDataFile(kPlayerFileName, r);
        s.Players.clear();
        s.PlayerCount = 0;
        break;
    case PoolResetOption::ResetPoolData: {
        // Only the first PlayerCount members are cleared, limited to the list size, so a larger
        // count cannot index past the list. For example, PlayerCount 40 with 38 records clears 38.
        const int n = std::min<int>(s.PlayerCount, s.Players.size());
        for (int i = 0; i < n; ++i)
            ClearPoolPicks(s.Players[i]);
        // The cleared picks are written back at once, and a save failure enters r through keep.
        keep(SavePlayers(s), r);
        break;
    }
    case PoolResetOption::ResetSportsBox:
        // Reset keeps the box player file and removes only the grid file and the two ini sections;
        // RemoveSportsBox below also deletes the box player file.
        deleteDataFile(kBoxGridFileName, r);
        removeSportsBoxSections(s.IniPath, r);
        break;
    case PoolResetOption::RemoveSportsBox:
        deleteDataFile(kBoxGridFileName, r);
        deleteDataFile(kBoxPlayerFileName, r);
        removeSportsBoxSections(s.IniPath, r);
        break;
    case PoolResetOption::None:
        break;
    }
    // The digit pool is handled whatever the option is, including None.
    if (choice.resetDigitPool)
        deleteDataFile(kDigitPlayerFileName, r);

    RecountMembers(s);
    return r;
}

void ClearNFLResults(SeasonSchedule& schedule)
{
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            GameRecord& game = schedule.games[g][w];
            game.HomeScore = 0;
            game.AwayScore = 0;
            game.WinnerScore = 0;
            game.LoserScore = 0;
            game.HomeSpread = 0;
            game.AwaySpread = 0;
            game.Winner = 0;
            game.Loser = 0;
            game.SpreadWinner = 0;
            game.SpreadLoser = 0;
            game.Spare2 = 0;
            game.OverUnderLine = 0;
            game.OverUnderWinner = ' ';
            game.OverUnderLoser = ' ';
        }
    }
}

StoreResult ApplyNFLReset(AppState& s, NFLResetOption option)
{
    platform::EnterProgramFolder();
    StoreResult r;
    // Everything deletes the file but saves nothing, so the file stays absent until the season is
    // next saved. The default schedule is then passed through ComputeSpreadResults, which marks
    // every game not decided because all its scores are 0.
    if (option == NFLResetOption::Everything) {
        deleteDataFile(kSeasonFileName, r);
        s.Schedule = SeasonSchedule{};
        ComputeSpreadResults(s.Schedule);
    } else if (option == NFLResetOption::KeepSchedule) {
        ClearNFLResults(s.Schedule);
        // Games without a score are undecided against the spread, not pushes.
        ComputeSpreadResults(s.Schedule);
        // Only this branch saves. None leaves the state and the files untouched and returns r as
        // it was built.
        r = SaveSeason(s);
    }
    return r;
}
