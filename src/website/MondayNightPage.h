#pragma once
// The Monday-night page "mnf.htm": week by week the game of the Monday-night
// slot, each team's won-lost-tied record going into it, and the result. Also
// the "cards.htm" break page, which no part of the site links.
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "core/TeamNames.h"

#include <array>

struct AppState;

constexpr int kMondayGameSlot = 15;
constexpr int kMondayEntries = 18;      // weeks 1..18; the page shows 17
constexpr int kMondayPageRows = 17;

struct MondayGameRecord {
    quint8 HomeTeam = 0, AwayTeam = 0, HomeScore = 0, AwayScore = 0;
    quint8 Week = 0, GameSlot = kMondayGameSlot;
    quint8 HomeWins = 0, HomeLosses = 0, HomeTies = 0;
    quint8 AwayWins = 0, AwayLosses = 0, AwayTies = 0;
};
using MondayGames = std::array<MondayGameRecord, kMondayEntries>;

// Fills entry i + 1 from week slot i + 1's Monday game, with both teams'
// records over the weeks 0..i.
void TallyMondayNightRecords(const SeasonSchedule& schedule, int i, MondayGames& games);
// Entry 0 from week slot 0 and every later entry tallied.
MondayGames BuildMondayGames(const SeasonSchedule& schedule);

// One table row for entry i.
void WriteMondayNightRow(PageWriter& page, const MondayGames& games, int i, const TeamNameTables& teams);

// The whole page. mnfTrans is the page-enter transition, mnGraphic 0 adds
// the picture block; the NFL look, TopMenuOnAllPages and PoolTitle come from s.
void WriteMondayNightLines(PageWriter& page, const SeasonSchedule& schedule, const TeamNameTables& teams,
                           const StartupSettings& s, int mnfTrans, int mnGraphic);
// Writes "mnf.htm" into the web folder.
StoreResult WriteMondayNightPage(const AppState& s, int mnfTrans, int mnGraphic);

// "cards.htm": the break page with the card-game applet; cTrans is its
// page-enter transition.
void WriteCardsLines(PageWriter& page, const StartupSettings& s, int cTrans);
StoreResult WriteCardsPage(const AppState& s, int cTrans);
