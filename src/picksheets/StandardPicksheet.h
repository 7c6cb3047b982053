#pragma once
// The standard picksheet: one sheet a page with an optional picture in the
// top-left corner, and the same sheet as plain text.
#include "picksheets/PrintedPicksheets.h"
#include "platform/Printout.h"

// The whole text of one sheet, lines ended by CR LF (no final line break).
QString BuildStandardText(const PicksheetContent& c);

// Prints every sheet of c.sheetNames, one a page, and ends the document. With
// no sheet at all the one empty line fed first still sends a blank page. A
// picture that cannot be loaded is a printing error.
platform::PrintResult PrintStandardSheet(platform::Printout& p, const PicksheetContent& c);
