#pragma once
// What this week's game picker and the two matchup windows share for the
// whole run: the game being compared, the flag that the won-lost tallies must
// be recomputed, the won-lost matchup's tallies and table, the statistics
// matchup's choices and the box scores it reads. One instance lives for the
// run (NflDisplays()); tests build their own.
#include "season/Matchup.h"
#include "season/MatchupStats.h"

#include <QString>
#include <QStringList>

struct NflDisplayState {
    // The game being compared (team numbers) and the recompute flag.
    int MatchupVisitor = 0;
    int MatchupHome = 0;
    bool MatchupFromThisWeek = false;

    // Won-lost matchup.
    MatchupTallyTable MatchupTallies{};
    int MatchupGame = 0;              // game slot 0..15 shown
    int MatchupLast3FirstSlot = 0;    // first week slot of the last three weeks
    QStringList MatchupLines;         // the 19 lines shown
    QString MatchupLastOutputFile;    // the last text file written

    // Statistics matchup. Nothing in the program fills BoxScores yet.
    BoxScoreTable BoxScores;
    int StatsGame = 0;
    int StatsGamesChoice = 0;         // list position of the number of games (0 = "1 Game")
    int StatsUseRolling = 0;          // 0 season to date, 1 rolling window
};

NflDisplayState& NflDisplays();
