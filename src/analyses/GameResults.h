#pragma once
// The game columns that the pool experts and the pool tree show for each of a
// week's sixteen game slots: the game as "visitor at home" by the teams' city
// abbreviations, and its result as winner, winning score, loser and losing
// score. The home team stands as winner only when it has the higher score;
// otherwise the visitor does, also for a level or unplayed game. An empty
// slot shows blanks.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <array>

struct GameResultTexts {
    QString Game;        // lblGame
    QString Winner;      // lblWinner
    QString WonScore;    // lblWonScore
    QString Loser;       // lblLoser
    QString LossScore;   // lblLossScore
    bool HasGame = false;   // both teams set
};

using WeekGameResults = std::array<GameResultTexts, kGameSlots>;

// The sixteen game slots of a week slot.
WeekGameResults ShowGameResults(const SeasonSchedule& schedule, const TeamNameTables& teams, int weekSlot);
