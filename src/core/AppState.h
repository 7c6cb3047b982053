#pragma once
// The shared state of the running program: the season, the roster with its
// member counts, the start-up settings, the team-name tables, the mail
// accounts, the paths and the flags that windows pass to each other. One
// instance lives for the whole run (App()); tests build their own.
#include "core/MailAccounts.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "core/TeamNames.h"

#include <QString>
#include <QVector>
#include <array>

struct AppState : StartupSettings, TeamNameTables, MemberCounts {
    // Shared bounds.
    int SeasonWeeks = kSeasonWeeks;
    int WeekGameCount = kGameSlots;
    int TeamCodeCount = kTeamCodeCount;
    int SeasonYear = kSeasonYear;

    SeasonSchedule Schedule{};
    QVector<PlayerRecord> Players;

    std::array<EmailAccountRecord, 3> EmailAccounts{};

    // Side-pool work lists, rebuilt by the side-pool windows.
    QVector<SurvivorEntryRecord> SurvivorEntries, Survivor2Entries;
    QVector<MarginEntryRecord> MarginEntries;
    QVector<LowPositionRecord> LowPositionEntries;
    int SurvivorsRemaining = 0, Survivors2Remaining = 0;

    // Paths (folders end in a separator).
    QString IniPath, WebPagesPath, PdfPath, HelpFilePath;

    // Flags passed between windows.
    bool ImportPicksOpen = false;
    bool PlayerPreselected = false;
    int SelectedPlayer = 0;   // position among the members of the regular pool
    int SelectedTeam = 0;
    QString WeeklySortInUse, SeasonSortInUse;
    // The conference pool's standings sort (0..3); 0 until its window loads.
    int ConferenceSort = 0;

    // Answers of the shared output dialogs.
    bool OutputToPrinter = false, OutputToTextFile = false, OutputToClipboard = false,
         OutputToWebPage = false;
    int OutputChoice = 0;
    bool ViewOutputAfterCreating = false;
    int CopiesToPrint = 1;
    bool OnePerPlayer = false;

    // Convenience: the game of (week slot, game slot).
    GameRecord& Game(int weekSlot, int gameSlot) { return Schedule.games[gameSlot][weekSlot]; }
    const GameRecord& Game(int weekSlot, int gameSlot) const { return Schedule.games[gameSlot][weekSlot]; }
};

AppState& App();

// File operations on the program folder's data files, keeping the counts in step.
StoreResult LoadPlayers(AppState& s);   // "Pool.dat" -> Players and the member counts
StoreResult SavePlayers(AppState& s);   // Players[0..PlayerCount-1] -> "Pool.dat"
StoreResult LoadSeason(AppState& s);    // "2017.NFL" -> Schedule (spread results not recomputed)
StoreResult SaveSeason(AppState& s);    // Schedule -> "2017.NFL"
void RecountMembers(AppState& s);

// Raises LastPlayerId to the largest of itself, the roster's ids, the ids of
// "SBPlayer.dat" and PlayerCount; never lowers it.
void RaiseLastPlayerId(AppState& s);

// Rebuild the side-pool work lists from the roster.
void BuildSurvivorList(AppState& s);
void BuildSurvivor2List(AppState& s);
void BuildMarginList(AppState& s);
