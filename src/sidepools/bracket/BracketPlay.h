#pragma once
// Moving a bracket on: the winners of the round played in the current week
// go into the next round (or the champion box); a level match is marked.
#include "sidepools/bracket/BracketModel.h"

struct BracketTie {
    QString A, B;
    int Round = 0;                 // the round played
    int BoxA = 0, BoxB = 0;        // their boxes in that round
    int NextBox = 0;               // the box of round + 1 (0 = the champion box)
};

struct BracketAdvance {
    int Round = 0;   // 0 = no round is played in the week
    QVector<BracketTie> Ties;
};

// Whether a first player with position a beats one with b: the smaller
// position wins; no position (0) loses to any position; two without a
// position, or equal positions, tie (0 returned for a tie, 1 for a, 2 for b).
int BracketMatchWinner(int a, int b);

// Advances the round whose week is `week`, from the bracket file's records of
// that week in file order, into `boxes`.
BracketAdvance AdvanceBracketRound(BracketBoxes& boxes, const QVector<BracketRecord>& records,
                                   const BracketWeekResults& results, const BracketWeeks& weeks, int week);
