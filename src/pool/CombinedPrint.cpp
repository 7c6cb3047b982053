/*
 * Prints the combined standings on one Printout: an italic banner with the host name and a rule,
 * the rule lines in two columns and a second rule, then the heading and lines in an underlined
 * fixed-width font. Before each line it starts a new page once fewer than 720 units remain, then
 * sets the list font and prints the heading again. The first failing page break or line ends the
 * printout with that result.
 */
#include "pool/CombinedPrint.h"

#include "core/frmOptions.h"   // MakerHostName

namespace {

const QString kBanner = QStringLiteral("Quillbrook2017 Office Pool Manager");

void listFont(platform::Printout& p)
{
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(11);
    p.SetFontItalic(false);
    p.SetFontWeight(500);
    p.SetFontUnderline(true);
}

} // namespace

platform::PrintResult PrintCombinedStandings(platform::Printout& p, const CombinedRuleLines& rules,
                                             const QString& heading, const QStringList& lines)
{
    constexpr double kLeft = 360;
    const double width = p.ScaleWidth();

    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(12);
    p.SetFontBold(false);
    p.SetFontUnderline(false);
    p.SetFontItalic(true);
    p.Print();
    p.SetCurrentX(kLeft);
    p.PrintInline(kBanner);
    p.SetCurrentX(width * 0.4);
    p.Print(MakerHostName());
    p.Print();
    p.SetDrawWidth(2);
    p.Line(0, p.CurrentY(), width, p.CurrentY());
    p.SetCurrentXY(0, p.CurrentY() + 50);

    p.SetFontItalic(false);
    p.SetCurrentX(kLeft);
    p.PrintInline(rules.title);
    p.SetCurrentX(width * 0.6);
    p.Print(rules.spreads);
    p.SetCurrentX(kLeft);
    p.Print(rules.sort);
    p.SetCurrentX(kLeft);
    p.PrintInline(rules.primary);
    p.SetCurrentX(width * 0.6);
    p.Print(rules.secondary);
    p.SetCurrentXY(0, p.CurrentY() + 50);
    p.Line(0, p.CurrentY(), width, p.CurrentY());
    p.SetCurrentX(0);
    p.Print();

    listFont(p);
    auto headingBlock = [&] {
        p.Print();
        p.Print(heading);
        p.Print();
    };
    headingBlock();
    for (const QString& line : lines) {
        // Example: with a ScaleHeight of 15840, a page break comes before any line once CurrentY
        // passes 15120.
        if (p.CurrentY() > p.ScaleHeight() - 720) {
            const platform::PrintResult r = p.NewPage();
            if (!r)
                return r;
            listFont(p);
            headingBlock();
        }
        p.Print(line);
        if (p.Failed())
            return p.Result();
    }
    return p.Result();
}
