/*
 * Prints the Standard picksheet and builds its text form. PrintStandardSheet loads the optional
 * picture once and then has PrintSheetsOnePerPage call PrintOneSheet for each sheet name. Each
 * sheet prints, in order, the name line, the week title, the headings, the game rows, the extras,
 * up to four comment lines and the footer. The printout's current position moves down with each
 * Print call. The columns are fixed: the pick blank at 0, the first team at kFirstTeamX, the line
 * or "vs." anchored at the page centre, and the second team at width / 1.6.
 */
#include "picksheets/StandardPicksheet.h"

#include "picksheets/PicksheetPrinting.h"

#include "core/TextHelpers.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

namespace {

using namespace picksheet_print;

constexpr double kFirstTeamX = 1400;

QString Underscores(int n) { return QString(n, QLatin1Char('_')); }

void PrintCentred(platform::Printout& p, const QString& text) { PrintCentredOn(p, text, p.ScaleWidth() / 2); }

void PrintTeam(platform::Printout& p, const PicksheetContent& c, int team, bool capitals)
{
    picksheet_print::PrintTeam(p, c, team, capitals, RecordGap::TwoSpaces, 12);
}

void PrintHeadings(platform::Printout& p, const PicksheetContent& c)
{
    const double w = p.ScaleWidth();
    p.SetFontUnderline(true);
    if (c.overUnder) {
        p.SetCurrentX(0);
        p.PrintInline(QStringLiteral(" Ov/Un"));
    }
    // With Ov/Un shown, the Favorite heading starts at 1450 instead of kFirstTeamX.
    if (c.favUnd) {
        p.SetCurrentX(c.overUnder ? 1450 : kFirstTeamX);
        p.PrintInline(QStringLiteral("Favorite"));
        p.SetCurrentX(w / 2 - p.TextWidth(QStringLiteral("Pts")) / 2);
        p.PrintInline(QStringLiteral("Pts"));
        if (c.overUnder)
            p.PrintInline(QStringLiteral("   O/U"));
        p.SetCurrentX(w / 1.6);
        // Print, unlike PrintInline, ends the heading line.
        p.Print(QStringLiteral("Underdog"));
    } else {
        p.SetCurrentX(kFirstTeamX);
        p.PrintInline(QStringLiteral("Away Team"));
        if (c.overUnder) {
            const QString ou = QStringLiteral(" O/U");
            p.SetCurrentX(w / 1.8 - p.TextWidth(ou) / 1.8);
            p.PrintInline(ou);
        }
        p.SetCurrentX(w / 1.6);
        p.Print(QStringLiteral("Home Team"));
    }
    p.SetFontUnderline(false);
}

void PrintGameRow(platform::Printout& p, const PicksheetContent& c, const PicksheetGame& g)
{
    const double w = p.ScaleWidth();
    if (g.IsMonday())
        PrintMondayHeading(p, w / 2);
    p.SetCurrentX(0);
    // The first column is the pick blank: " O - U" when over/under is played, otherwise six
    // underscores.
    p.PrintInline(c.overUnder ? QStringLiteral(" O - U") : Underscores(6));
    p.SetCurrentX(kFirstTeamX);
    if (c.favUnd) {
        PrintTeam(p, c, g.Favourite(), g.homeFavoured);
        // The end of the line's whole part on the centre lines up every
        // row's decimal point.
        PrintLineAnchored(p, g.line, w / 2);
        if (c.overUnder)
            p.PrintInline(QStringLiteral("   ") + LineText(g.overUnder));
        p.SetCurrentX(w / 1.6);
        PrintTeam(p, c, g.Underdog(), !g.homeFavoured);
    } else {
        PrintTeam(p, c, g.away, false);
        PrintEndingAt(p, QStringLiteral("vs."), w / 2);
        if (c.overUnder)
            p.PrintInline(QStringLiteral("    ") + LineText(g.overUnder));
        p.SetCurrentX(w / 1.6);
        PrintTeam(p, c, g.home, false);
    }
    p.Print();
}

void PrintExtras(platform::Printout& p, const PicksheetContent& c)
{
    // The first extra printed has no empty line above it, and each later one does. After a Monday
    // line, the later items are left-aligned to mondayX rather than centred. Example: with a page
    // width of 12000 and a text width of 4000, mondayX is 4000.
    bool any = false;
    double mondayX = -1;
    auto item = [&](const QString& text) {
        if (any)
            p.Print();
        any = true;
        if (mondayX >= 0) {
            p.SetCurrentX(mondayX);
            p.Print(text);
        } else {
            PrintCentred(p, text);
        }
    };
    if (c.usingMondayTiebreaker) {
        const QString text = MondayLineText(c.winningMargin);
        any = true;
        mondayX = (p.ScaleWidth() - p.TextWidth(text)) / 2;
        p.SetCurrentX(mondayX);
        p.Print(text);
    }
    if (c.survivor)
        item(QStringLiteral("Survivor : _________________"));
    if (c.survivor2)
        item(QStringLiteral("SurvivorII : _________________"));
    if (c.margin)
        item(QStringLiteral("Margin : _________________"));
    if (c.high5) {
        if (any)
            p.Print();
        any = true;
        // mondayX is -1 when no Monday line was printed.
        PrintHigh5Block(p, mondayX, p.ScaleWidth() / 2);
    }
    if (c.favUnd)
        item(QStringLiteral("Home teams are in CAPS"));
}

void PrintFooter(platform::Printout& p, const PicksheetContent& c)
{
    p.SetFontUnderline(false);
    p.SetFontWeight(400);
    p.SetFontSize(10);
    // The footer is placed at a fixed distance of 1080 above the bottom of the scale height,
    // wherever the rows above it ended.
    p.SetCurrentY(p.ScaleHeight() - 1080);
    PrintCentred(p, QStringLiteral("Write your pick on the blank in front of each game and hand in this sheet on time."));
    const QString title = c.poolTitle.trimmed();
    // An empty or all-space pool title falls back to "Week N Picksheet".
    PrintCentred(p, title.isEmpty() ? QStringLiteral("Week ") + QString::number(c.week) + QStringLiteral(" Picksheet")
                                    : title + QStringLiteral("  -  Week ") + QString::number(c.week));
}

void PrintOneSheet(platform::Printout& p, const PicksheetContent& c, const QString& name, const QImage& picture)
{
    p.SetFontName(kFont);
    p.SetFontUnderline(false);
    p.SetFontSize(17);
    p.SetFontWeight(400);
    p.SetCurrentXY(720, 240);
    const QString blank = QStringLiteral("__________________________");
    // With no name, the sheet prints an underscore blank instead.
    p.Print(QStringLiteral("                            Player Sheet For ") + (name.isEmpty() ? blank : name));
    p.Print();
    p.SetFontSize(24);
    p.SetFontWeight(600);
    PrintCentred(p, QStringLiteral("NFL Schedule:  Week ") + QString::number(c.week));
    p.SetFontSize(18);
    p.SetFontWeight(400);
    p.Print();
    PrintHeadings(p, c);
    p.Print();
    for (const PicksheetGame& g : c.games)
        PrintGameRow(p, c, g);
    PrintExtras(p, c);
    p.SetFontSize(16);
    p.Print();
    PrintCommentLines(p, c.commentLines, 4, p.ScaleWidth() / 2);
    PrintFooter(p, c);
    // The picture is painted last, at the top-left corner.
    if (!picture.isNull())
        p.PaintPicture(picture, 0, 0);
}

} // namespace

platform::PrintResult PrintStandardSheet(platform::Printout& p, const PicksheetContent& c)
{
    QImage picture;
    // The picture is read once and reused for every sheet. If it cannot be read, the document is
    // killed before any sheet prints, and the result carries the native path and the reader's
    // error.
    if (!c.picturePath.isEmpty()) {
        QImageReader reader(c.picturePath);
        picture = reader.read();
        if (picture.isNull()) {
            p.KillDoc();
            return platform::PrintResult::Failed(QStringLiteral("Cannot load the picture ") +
                                                 QDir::toNativeSeparators(c.picturePath) + QStringLiteral(": ") +
                                                 reader.errorString());
        }
    }
    p.SetFontName(kFont);
    p.SetFontSize(17);
    p.Print();
    return PrintSheetsOnePerPage(p, c.sheetNames,
                                 [&](const QString& name) { PrintOneSheet(p, c, name, picture); });
}

// The text form includes the margin line and at most four comment lines, the same count the
// printed sheet uses.
QString BuildStandardText(const PicksheetContent& c) { return BuildSheetText(c, true, 4); }
