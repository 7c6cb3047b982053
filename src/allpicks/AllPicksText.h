#pragma once
// The all-picks text report "Pks<week>.txt" and the printed all-picks report.
// Both show every game slot with a visiting team, ticked or not, in columns
// of a fixed width; a value wider than its field is written whole and
// pushes the line wider.
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>

// "Pks" & week & ".txt".
QString AllPicksTextFileName(int week);

// The report's lines (without line ends), from a report computed by
// RecomputeAllPicks (RankWeek is not needed).
QStringList AllPicksTextLines(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices);

// One copy of the printed report, drawn on p from its current page. With
// results: scores, rules, winning picks in bold and the week figure. report
// must have been ranked by RankWeek.
platform::PrintResult PrintAllPicks(platform::Printout& p, const AppState& s, const AllPicksReport& report,
                                    const AllPicksChoices& choices, bool withResults);
