#pragma once
// The compact picksheet: two sheets side by side on a landscape page,
// divided by a rule.
#include "picksheets/PrintedPicksheets.h"
#include "platform/Printout.h"

// Prints every sheet of c.sheetNames, sheets 2p and 2p + 1 on page p, and
// ends the document. Games are listed from slot 0 whatever the Thursday box.
// The High 5 line follows c.high5 (the pool's High 5 switch); over/under is
// never printed.
platform::PrintResult PrintCompactSheet(platform::Printout& p, const PicksheetContent& c);
