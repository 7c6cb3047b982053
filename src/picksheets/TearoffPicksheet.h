#pragma once
// The tear-off picksheet: the sheet handed back, a rule across the page, and
// below it a strip on which the member copies the picks to keep.
#include "picksheets/PrintedPicksheets.h"
#include "platform/Printout.h"

// Prints every sheet of c.sheetNames, one a page, and ends the document.
// c.high5 is the settings file's High 5 choice (the sheet's block and the two
// line breaks before the strip's); high5Active, the pool's High 5 switch,
// decides the strip's own High 5 block.
platform::PrintResult PrintTearoffSheet(platform::Printout& p, const PicksheetContent& c, bool high5Active);

// The whole text of one sheet, lines ended by CR LF (no final line break).
QString BuildTearoffText(const PicksheetContent& c);
