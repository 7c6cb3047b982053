#pragma once
// What the side pools' printed grids share.
#include "platform/Printout.h"

// Times New Roman at size points, with the given styles.
void SetTimesFont(platform::Printout& p, double size, bool bold = false, bool italic = false, bool underline = false);
// A rule across the printable width at y.
void RuleAcross(platform::Printout& p, double y);
