#pragma once
// The low-position-out pool's outputs: the printed season grid and the page
// "lowposition.htm". Both show the pool's rules, its size, the members
// remaining and every member's weekly scores with the week he dropped out
// marked, from LowPositionEntries as the last replay left them.
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "platform/Printout.h"

#include <QString>
#include <QVector>

inline const QString kLowPositionPageName = QStringLiteral("lowposition.htm");

// What the outputs read of the window besides the shared state.
struct LowPositionOutputFigures {
    int DropCount = 0;
    int Remaining = 0;   // the window's alive - DropCount
};

// Entries by EliminatedWeek, latest first (members still in at the top); a
// stable exchange order, so equal weeks keep their order.
void SortEntriesByElimination(QVector<LowPositionRecord>& entries);

// The page from the entries in their current order (the caller sorts them).
// Member names and the pool title are escaped.
PageWriter BuildLowPositionPage(const AppState& s, const LowPositionOutputFigures& f);

// Draws copies copies of the grid (portrait, each copy from a new page) and
// ends the document. Nothing is drawn for copies 0 or less. The first error
// stops the printout and is returned.
platform::PrintResult PrintLowPositionGrid(platform::Printout& p, const AppState& s, const LowPositionOutputFigures& f,
                                           int copies);
