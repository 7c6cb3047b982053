#pragma once
// Spread entry: point spreads and over/under lines edited on a copy of the
// season, the rules that keep a box a number from 0 to 99.5 in half points,
// and the mapping of the two boxes of a game to the stored spreads.
#include "core/SeasonStore.h"

#include <QString>
#include <array>

struct SpreadSlotEdit {
    float AwaySpread = 0;
    float HomeSpread = 0;
    float OverUnderLine = 0;
    bool operator==(const SpreadSlotEdit&) const = default;
};

// The working copy, [week slot][game slot].
using SpreadEdits = std::array<std::array<SpreadSlotEdit, kGameSlots>, kWeekSlots>;

SpreadEdits CopySpreads(const SeasonSchedule& schedule);
// OK: copies both spreads and the line of every slot into schedule.
void ApplySpreadEdits(const SpreadEdits& edits, SeasonSchedule& schedule);

// The outcome of the box rules for a text: the text to show and where the
// caret goes (-1 when the text stays as it is).
struct SpreadBoxText {
    QString text;
    int caret = -1;
    bool changed = false;
};

// Applies the box rules to a text until none applies any more (a text the
// window puts in is checked again, so "1000" ends as "10"). The caret is the
// one of the first rule applied, kept within the text.
SpreadBoxText NormaliseSpreadBox(const QString& text);

// The value of a spread or line box: the number its text begins with; 0 when
// empty.
float SpreadBoxValue(const QString& text);
// The text a box shows for a value: empty for 0.
QString SpreadBoxTextOf(float value);

// Which stored value each box of a game shows and sets. With "Underdog" each
// team's box holds the points added to its own score; with any other entry
// side it holds the points added to the opponent's score.
bool SpreadsNextToUnderdog(const QString& spreadEntrySide);
struct SpreadBoxValues {
    float away = 0;   // txtAway
    float home = 0;   // txtHome
};
SpreadBoxValues SpreadsToBoxes(const QString& spreadEntrySide, float awaySpread, float homeSpread);
// Stores the box values into the two spreads of a slot.
void BoxesToSpreads(const QString& spreadEntrySide, float awayBox, float homeBox, SpreadSlotEdit& slot);

// Caption of lblFavUnd.
QString SpreadSideCaption(const QString& spreadEntrySide);
