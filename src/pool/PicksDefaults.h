#pragma once
// Default picks: the members who have not picked in a week, and the defaults
// given to those of the weekly and season pool among them (sides, over/under
// letters, confidence points in order).
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"

#include <QString>
#include <QVector>

class QRandomGenerator;

// Members without picks in a week slot, as indexes into players in roster
// order: the weekly and season pool (no pick in any of the 16 game slots),
// the survivor pool (no survivor pick), the margin pool (no margin pick) and
// the high-five pool (no high-five pick).
struct MissingPicks {
    QVector<int> Regular;
    QVector<int> Survivor;
    QVector<int> Margin;
    QVector<int> High5;
    bool AllPicked() const
    {
        return Regular.isEmpty() && Survivor.isEmpty() && Margin.isEmpty() && High5.isEmpty();
    }
};
MissingPicks FindMissingPicks(const QVector<PlayerRecord>& players, int playerCount, int weekSlot);

enum class DefaultSide { Away, Home, Favourites, Underdogs, Random };

// The team a side rule gives a game: the away or home team; the favourite
// (away team when its spread value is the smaller, else the home team); the
// underdog (away team when its spread value is the larger, else the home
// team); or a fair draw between the two. A slot without a game gives 0.
int DefaultPickFor(const GameRecord& g, DefaultSide side, QRandomGenerator& rng);

// Each action changes exactly the members at the given indexes (indexes
// outside the roster are skipped).
// Sets the week's picks of game slots 0..15 by the rule and the week's
// tiebreaker; confidence points stay as they are.
void ApplyDefaultSides(QVector<PlayerRecord>& players, const QVector<int>& targets,
                       const SeasonSchedule& schedule, int weekSlot, DefaultSide side, quint8 tiebreaker,
                       QRandomGenerator& rng);
// Sets the week's over/under letter of all 16 game slots.
void ApplyDefaultOverUnder(QVector<PlayerRecord>& players, const QVector<int>& targets, int weekSlot,
                           char letter);
// Gives the slots that hold a game, in slot order, the confidence values of
// the scale in ascending or descending order; other slots keep their points.
void ApplyDefaultPoints(QVector<PlayerRecord>& players, const QVector<int>& targets,
                        const SeasonSchedule& schedule, int weekSlot, const QString& scale, bool ascending);

// The tiebreaker box must hold a whole number from 0 to 255 (surrounding
// blanks allowed).
bool ParseDefaultTiebreaker(const QString& text, quint8& value);
