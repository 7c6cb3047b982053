#pragma once
// The bracket's page "bracket<N>.htm": the head with the settings and rules
// tables, the data block the drawing script reads (the rounds, the titles and
// the plugin call) and the footer. Members' names reach the page through the
// JavaScript string escape, the title and rules through HtmlEscape.
#include "core/PageHelpers.h"
#include "sidepools/bracket/BracketModel.h"

struct StartupSettings;

QString BracketPageName(int players);   // "bracket16.htm"

struct BracketPageInput {
    int Players = 2;
    BracketBoxes Boxes;
    QString Title, Rules, StartWeekText;
    int CurrentWeek = 1;
    QString WeeklySortInUse;
    const StartupSettings* Settings = nullptr;
};

void WriteBracketPageHead(PageWriter& page, const BracketPageInput& in);

// The data block of a bracket not advanced: names as they stand; the IDs
// from the slot table Create / Update built.
void WriteBracketNotAdvanced(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable);
// After round 1 was advanced: the round-1 names with their start-week records.
void WriteBracketAfterRoundOne(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable,
                               const QVector<BracketResultRow>& results, int startWeek);
// After one of rounds 2..6 was advanced: every round's names with their own week's records.
void WriteBracketAfterLaterRound(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable,
                                 const QVector<BracketResultRow>& results, int startWeek);

// The titles line of a bracket of N players.
QString BracketTitlesLine(int players);

void WriteBracketPageEnd(PageWriter& page, const StartupSettings& s);
