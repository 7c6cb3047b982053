#pragma once
// Score entry: final scores with the straight-up winner and loser, edited on a
// copy of the season; OK also sets every game's over/under letters.
#include "core/SeasonStore.h"

#include <QString>
#include <array>

struct ScoreSlotEdit {
    quint8 HomeTeam = 0;
    quint8 AwayTeam = 0;
    quint8 HomeScore = 0;
    quint8 AwayScore = 0;
    quint8 Winner = 0;
    quint8 Loser = 0;
    quint8 WinnerScore = 0;
    quint8 LoserScore = 0;
    bool operator==(const ScoreSlotEdit&) const = default;
};

// The working copy, [week slot][game slot].
using ScoreEdits = std::array<std::array<ScoreSlotEdit, kGameSlots>, kWeekSlots>;

constexpr int kHighestScore = 99;   // two digits a box

ScoreEdits CopyScores(const SeasonSchedule& schedule);

struct StraightUpResult {
    quint8 Winner = 0;
    quint8 Loser = 0;
    quint8 WinnerScore = 0;
    quint8 LoserScore = 0;
    bool operator==(const StraightUpResult&) const = default;
};

// Winner and loser from the scores; a tie (0-0 included) has winner and loser
// 0 with the home score as winner's score and the visiting score as loser's.
StraightUpResult ComputeStraightUp(int homeTeam, int awayTeam, int homeScore, int awayScore);

// Takes the two typed scores into a slot and sets its straight-up result.
// Returns true when a score differs from the slot's.
bool TakeScoreSlot(ScoreSlotEdit& slot, int homeScore, int awayScore);

struct OverUnderResult {
    char Winner = ' ';
    char Loser = ' ';
    bool operator==(const OverUnderResult&) const = default;
};

// The over/under letters from the total of the two scores against the line
// (single precision): blanks for a game without a score (total 0) and for a
// push, "U"/"O" under the line, "O"/"U" over it. A played game with no line
// (0) is over.
OverUnderResult OverUnderLetters(int homeScore, int awayScore, float line);

// OK: copies scores and straight-up results of every slot into schedule and
// sets every slot's over/under letters from its scores and line.
void ApplyScoreEdits(const ScoreEdits& edits, SeasonSchedule& schedule);

// A score box: its value is the number its leading digits make (at most two
// are read); an empty box, or text that does not begin with a digit, is 0.
int ScoreBoxValue(const QString& text);
// After every change: text of three or more characters keeps its first two.
QString CutScoreText(const QString& text);
