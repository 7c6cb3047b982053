#pragma once
// What the sports box sends out: the printout of the filled box, the blank
// selection sheet and the page "sportsbox.htm", all made from a
// SportsBoxState (the window's, or one read from the saved files for the
// site build).
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "platform/Printout.h"
#include "sidepools/sportsbox/SportsBoxData.h"

class QWidget;

inline const QString kSportsBoxPageName = QStringLiteral("sportsbox.htm");

// copies pages of the box (nothing for 0 or fewer), each after the first on
// a new page, and ends the document. The first error stops the printing.
platform::PrintResult PrintSportsBox(platform::Printout& p, const AppState& s, const SportsBoxState& box, int copies);
// The same on the program's printer; an error is shown.
void PrintSportsBox(const AppState& s, const SportsBoxState& box, int copies, QWidget* parent);

// The game the selection sheet names: the Monday-night slot of weeks 1..17,
// the first slot of the post-season.
int SelectionSheetGameSlot(int week);
// One page: the empty box for week, with the digits 0..9 along both edges
// when withDigits.
platform::PrintResult PrintSelectionSheet(platform::Printout& p, const AppState& s, int week, bool withDigits);

// The lines of "sportsbox.htm".
PageWriter BuildSportsBoxPage(const AppState& s, const SportsBoxState& box);
// Writes the page into the web folder; path receives its path.
StoreResult SaveSportsBoxPage(const AppState& s, const SportsBoxState& box, QString* path = nullptr);
// The window's page writer: writes the page, shows a failure, and with show
// on tells of the page and offers to view it.
void OutputSportsBoxPage(const AppState& s, const SportsBoxState& box, bool show, QWidget* parent);
// The page as the site build publishes it, with no window: the saved box of
// s.CurrentWeek. Writes nothing but the page.
StoreResult WriteSportsBoxPage(const AppState& s);
