/*
 * Lays out the eight division tables as text lines, as page lines and as a printout, and builds
 * the 68-character split rows and their headings. DivisionBlocks holds the common layout.
 * DivisionPageBlocks escapes each row and colours each heading, then passes them through
 * DivisionBlocks. PrintDivisionTables puts the same structure on a Printout and stops between
 * divisions once the printout reports a failure.
 */
#include "nflstats/DivisionTables.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "nflstats/NflTablePage.h"

QStringList DivisionBlocks(const std::function<QString(int)>& heading, const DivisionRows& rows)
{
    QStringList lines;
    for (int d = 0; d < kDivisionCount; ++d) {
        // An empty line goes only before each division after the first, so no empty line follows
        // the last one.
        if (d > 0)
            lines << QString();
        lines << heading(d) << rows[d];
    }
    return lines;
}

QStringList DivisionPageBlocks(const StartupSettings& s, const std::function<QString(int)>& heading,
                               const DivisionRows& rows)
{
    DivisionRows escaped;
    for (int d = 0; d < kDivisionCount; ++d)
        for (const QString& row : rows[d])
            escaped[d] << HtmlEscape(row);
    // The lambda captures s and heading by reference; it is used only during this call.
    return DivisionBlocks([&](int d) { return NflPageHeading(s, heading(d)); }, escaped);
}

platform::PrintResult PrintDivisionTables(platform::Printout& p, const QStringList& titleLines,
                                          const std::function<QString(int)>& heading, const DivisionRows& rows,
                                          const DivisionPrintLayout& layout)
{
    p.Print();
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(layout.titleSize);
    p.SetFontWeight(700);
    p.SetFontUnderline(true);
    for (const QString& line : titleLines) {
        // Centring: x = (ScaleWidth - TextWidth) / 2; a width of 11000 with a line of 3000 puts
        // the line at 4000.
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(line)) / 2);
        p.Print(line);
    }
    p.Print();
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(11);
    for (int d = 0; d < kDivisionCount; ++d) {
        // The first heading still has the titles' bold underline; later headings must restore it,
        // because the row settings below turned it off.
        if (d > 0) {
            p.Print();
            p.SetFontWeight(700);
            p.SetFontUnderline(true);
        }
        p.SetCurrentX(layout.left);
        p.Print(heading(d));
        p.SetFontWeight(layout.rowWeight);
        p.SetFontUnderline(false);
        for (const QString& row : rows[d]) {
            p.SetCurrentX(layout.left);
            p.Print(row);
        }
        // Failure is checked after each whole division, so a failing printout stops at the end of
        // the current division, and its result is returned in either case.
        if (p.Failed())
            break;
    }
    return p.Result();
}

QString SplitFrameHeading(int division)
{
    // Divisions 0-3 are compared with the AFC and 4-7 with the NFC; this caption ends in a blank
    // and is one character longer than SplitOutputHeading.
    return PadText(DivisionName(division), 16) + QStringLiteral("W  L  T   PF   PA     Division   Conference  vs. ") +
           (division < 4 ? QStringLiteral("AFC ") : QStringLiteral("NFC "));
}

QString SplitOutputHeading(int division)
{
    return PadText(DivisionName(division), 16) + QStringLiteral("W  L  T   PF   PA    Division   Conference   vs. ") +
           (division < 4 ? QStringLiteral("AFC") : QStringLiteral("NFC"));
}

QString SplitRowText(const QString& location, const std::array<int, 3>& overall, int pointsFor, int pointsAgainst,
                     bool noPoints, const std::array<int, 3>& division, const std::array<int, 3>& conference)
{
    QString row = PadText(location, 15) + CountText(overall[0], 2) + CountText(overall[1], 3) +
                  CountText(overall[2], 3);
    row += noPoints ? NoPointsText(5) + NoPointsText(5) : CountText(pointsFor, 5) + CountText(pointsAgainst, 5);
    row += QStringLiteral("   ");
    for (int v : division)
        row += CountText(v, 3);
    row += QStringLiteral("   ");
    for (int v : conference)
        row += CountText(v, 3);
    row += QStringLiteral("  ");
    // The other-conference triple is overall minus conference for W, L and T; 9-7-0 overall with
    // 6-6-0 in the conference gives 3 1 0.
    for (int k = 0; k < 3; ++k)
        row += CountText(overall[k] - conference[k], 3);
    return row;
}
