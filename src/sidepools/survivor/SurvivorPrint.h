#pragma once
// The survivor standings sheet: the pool's name, rules and counts, then one
// line per work row with each week's pick, styled by result (plain, bold for
// a loss, bold italic for the loss that put the member out, nothing after).
#include "core/AppState.h"
#include "platform/Printout.h"

class QWidget;

// The texts of the sheet's head, chosen before printing.
struct SurvivorPrintTexts {
    QString rule, noteOne, noteTwo, spread, ties, missedWeeks, size, remaining;
};
SurvivorPrintTexts SurvivorPrintTextsOf(const AppState& s, SurvivorPool pool);

// Draws copies copies of the sheet from the pool's work rows (portrait), each
// copy after the first on a new page, and ends the document. With copies 0
// or less nothing is drawn. The first error stops the printing (the document
// is not ended) and is returned.
platform::PrintResult PrintSurvivorStandings(platform::Printout& p, const AppState& s, SurvivorPool pool, int copies);

// The setup window's printing: the sheet on the program's printer, an error
// shown in a box with only an OK button.
void PrintSurvivorStandings(const AppState& s, SurvivorPool pool, int copies, QWidget* parent);
