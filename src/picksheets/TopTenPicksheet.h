#pragma once
// The top-ten picksheet: the week's games over last week's and the season's
// leading members, printed one sheet a page or written as text.
#include "picksheets/PrintedPicksheets.h"
#include "picksheets/TopTenStandings.h"
#include "platform/Printout.h"

// Prints every sheet of c (portrait) with the standings tables under the
// games.
platform::PrintResult PrintTopTenSheet(platform::Printout& p, const PicksheetContent& c, const TopTenTables& tables);

// The sheet as text (CR LF line ends) for the text file and the clipboard.
QString BuildTopTenText(const PicksheetContent& c, const TopTenTables& tables);
