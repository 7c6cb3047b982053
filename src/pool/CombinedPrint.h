#pragma once
// The printout of the combined standings.
#include "platform/Printout.h"
#include "pool/CombinedStandings.h"

// One copy: the banner lines and rules, then the heading and the lines in
// Courier New, the heading again on every new page. rules are built with
// printout = true; the printout carries no minimum line.
platform::PrintResult PrintCombinedStandings(platform::Printout& p, const CombinedRuleLines& rules,
                                             const QString& heading, const QStringList& lines);
