/*
 * Two print helpers for the side pools: set a styled Times New Roman font, and rule a line across
 * the printable width.
 */
#include "sidepools/common/SidePoolPrint.h"

void SetTimesFont(platform::Printout& p, double size, bool bold, bool italic, bool underline)
{
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(size);
    p.SetFontBold(bold);
    p.SetFontItalic(italic);
    p.SetFontUnderline(underline);
}

void RuleAcross(platform::Printout& p, double y) { p.Line(0, y, p.ScaleWidth(), y); }
