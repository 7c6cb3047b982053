#pragma once
// The functions behind the "Quick Picks" buttons of the pick page:
// RandomPicks, AwayPicks and HomePicks fill every game (or, with a set
// number of games, that many games drawn at random) with the first team, the
// second team or a random one; confidence-point pages also give the chosen
// games their points in random order. They find the controls of a game row
// by their position before its "None" button, as the checks do.
#include <QStringList>

// The four forms, chosen by the page variant and the games-to-play mode
// (0 "ALL", 2 a set number); nothing for mode 1 ("Any #"). games is the
// number of game rows the page holds, gamesRequired the set number.
QStringList QuickPicks(bool confidence, int minGamesMode, int games, int gamesRequired);

QStringList StraightAllGamesQuickPicks();
QStringList StraightSetNumberQuickPicks(int games, int gamesRequired);
QStringList ConfidenceAllGamesQuickPicks(int games);
QStringList ConfidenceSetNumberQuickPicks(int games, int gamesRequired);
