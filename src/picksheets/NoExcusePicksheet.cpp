/*
 * Prints the landscape no-excuse picksheet: the standings of all eight divisions on the left half,
 * a vertical rule, then the week's picksheet on the right half. PrintNoExcuseSheet sets landscape
 * and hands each sheet name to a fresh NoExcuseSheet, whose Draw runs Standings, the small head,
 * Headings, one Row per game and Extras in that order. Each step prints from the printout's
 * current position and font, as the previous step left them. StandingsDivisions, DivisionRows and
 * RecordsOfStandings turn the sorted standings table into division blocks and per-team records.
 */
#include "picksheets/NoExcusePicksheet.h"

#include "picksheets/PicksheetPrinting.h"
#include "season/ScheduleEntry.h"

namespace {

using namespace picksheet_print;

const QString kCourier = QStringLiteral("Courier New");

// Holds one sheet's layout. Members initialise in declaration order, so c can refer to x.sheet and
// W, H and M can use p. M = W / 2 + 180 is the left edge of the picksheet half; with W = 15000, M
// = 7680 and the right half's centre M + W / 4 = 11430. mondayX stays -1 until Extras finds a
// Monday line edge.
struct NoExcuseSheet {
    platform::Printout& p;
    const NoExcuseContent& x;
    const PicksheetContent& c = x.sheet;
    double W = p.ScaleWidth();
    double H = p.ScaleHeight();
    double M = W / 2 + 180;
    double mondayX = -1;

    void Down(double twips) { p.SetCurrentY(p.CurrentY() + twips); }
    void At(double x, const QString& text)
    {
        p.SetCurrentX(x);
        p.PrintInline(text);
    }
    // The label, then its record in 10 point with one space before it, lowered 50 twips.
    void Team(int team, bool capitals) { PrintTeam(p, c, team, capitals, RecordGap::OneSpace, 10, true); }
    // The draw width is put back to 1 so later lines are not drawn thick.
    void Rule(double x1, double y1, double x2, double y2, int width)
    {
        p.SetDrawWidth(width);
        p.Line(x1, y1, x2, y2);
        p.SetDrawWidth(1);
    }

    // Draws the left half: the title centred on W / 4, one Courier block per division, a band of
    // rules, the footnote lines near the bottom, and finally the rule at M that splits the page.
    void Standings()
    {
        p.SetFontName(kFont);
        p.SetFontSize(14);
        p.SetFontWeight(600);
        p.SetFontItalic(false);
        p.SetFontUnderline(false);
        p.SetCurrentXY(0, 180);
        p.Print();
        p.SetFontUnderline(true);
        PrintCentredOn(p, QStringLiteral("NFL Standings"), W / 4);
        p.SetFontUnderline(false);
        p.Print();

        p.SetFontName(kCourier);
        p.SetFontSize(8);
        const auto& divisions = StandingsDivisions();
        for (std::size_t d = 0; d < divisions.size(); ++d) {
            p.SetFontWeight(700);
            p.SetFontUnderline(true);
            p.SetCurrentX(180);
            p.Print(divisions[d].heading);
            p.SetFontUnderline(false);
            // The blocks for division 8 use weight 550; the rest use 500.
            p.SetFontWeight(divisions[d].division == 8 ? 550 : 500);
            for (int row : DivisionRows(x.standings, divisions[d].division)) {
                p.SetCurrentX(180);
                // A row past the end of standingLines prints an empty line, so the block keeps one
                // line per team.
                p.Print(row < x.standingLines.size() ? x.standingLines[row] : QString());
            }
            // Blocks are separated by one empty line, with none after the last block.
            if (d + 1 < divisions.size())
                p.Print();
        }
        p.SetFontWeight(400);

        p.SetFontName(kFont);
        // Two rules of width 2, across 0..M, with an empty 12-point line centred between them.
        Down(720);
        Rule(0, p.CurrentY(), M, p.CurrentY(), 2);
        Down(100);
        p.SetFontSize(12);
        PrintCentredOn(p, QString(), W / 4);
        Down(100);
        Rule(0, p.CurrentY(), M, p.CurrentY(), 2);
        p.SetCurrentX(0);
        p.Print();

        p.SetFontSize(10);
        p.SetFontItalic(true);
        // The footnote is placed 1080 twips above the page bottom, however far the standings
        // reached.
        p.SetCurrentY(H - 1080);
        PrintCentredOn(p, QStringLiteral("Standings through week ") + QString::number(c.week) +
                              QStringLiteral(": fewest losses first, then most wins."),
                       W / 4);
        const QString title = c.poolTitle.trimmed();
        // A blank or all-space pool title falls back to the fixed sentence.
        PrintCentredOn(p, title.isEmpty() ? QStringLiteral("No excuses: every team's record is on this sheet.")
                                          : title,
                       W / 4);
        p.SetFontItalic(false);
        Rule(M, 0, M, H, 4);
    }

    // Column captions at the x positions Row uses. For Fav/Und, "Pts" is centred on M + W / 4 +
    // 180, where Row anchors the line's whole part.
    void Headings()
    {
        p.SetFontSize(14);
        p.SetFontUnderline(true);
        if (c.favUnd) {
            At(M + W / 14 - 360, QStringLiteral("Favorite"));
            if (c.overUnder) {
                At(M + W / 4.8, QStringLiteral("Pts  Ov/Un"));
            } else {
                const QString pts = QStringLiteral("Pts");
                At(M + W / 4 + 180 - p.TextWidth(pts) / 2, pts);
            }
            p.SetCurrentX(M + W / 3.2 - 180);
            p.Print(QStringLiteral("Underdog"));
        } else {
            if (c.overUnder)
                At(M + W / 16 - 560, QStringLiteral(" Ovr/Und    Away team"));
            else
                At(M + W / 14 - 360, QStringLiteral("Away Team"));
            p.SetCurrentX(M + W / 3.2 - 240);
            p.Print(QStringLiteral("Home Team"));
        }
        p.SetFontUnderline(false);
    }

    // One game line. In Fav/Und mode a team prints in capitals only when it is the home side,
    // matching the note in Extras. With over/under in Home/Away mode, the "O - U" value replaces
    // the blank, and the away team moves to M + W / 10.
    void Row(const PicksheetGame& g)
    {
        if (g.IsMonday())
            PrintMondayHeading(p, M + W / 4);
        if (c.favUnd) {
            At(M + 180, QStringLiteral("___"));
            p.SetCurrentX(M + W / 14 - 360);
            Team(g.Favourite(), g.homeFavoured);
            if (c.overUnder) {
                PrintLineAnchored(p, g.line, M + W / 4.5);
                p.PrintInline(QStringLiteral("   ") + LineText(g.overUnder));
            } else {
                PrintLineAnchored(p, g.line, M + W / 4 + 180);
            }
            p.SetCurrentX(M + W / 3.2 - 180);
            Team(g.Underdog(), !g.homeFavoured);
        } else {
            if (c.overUnder) {
                At(M + 50, QStringLiteral("O - U ") + QStringLiteral("   ") + LineText(g.overUnder));
                p.SetCurrentX(M + W / 10);
            } else {
                At(M + 180, QStringLiteral("___"));
                p.SetCurrentX(M + W / 14 - 360);
            }
            Team(g.away, false);
            PrintEndingAt(p, QStringLiteral("vs."), M + W / 4 + 180);
            p.SetCurrentX(M + W / 3.2 - 240);
            Team(g.home, false);
        }
        p.Print();
    }

    // Uses the Monday line's left edge once Extras has printed one; otherwise centres on the right
    // half.
    void AtMondayOrCentred(const QString& text) { PrintAtEdgeOrCentred(p, text, mondayX, M + W / 4); }

    // Stores the Monday line's edge so the High 5 caption lines up with it. At most four comment
    // lines are printed, centred on 0.75 * W.
    void Extras()
    {
        mondayX = PrintMondayAndPoolLines(p, c, M + W / 4);
        if (c.high5) {
            p.Print();
            AtMondayOrCentred(QStringLiteral("High 5 Picks:"));
            p.SetCurrentX(M + 180);
            p.Print(QStringLiteral("__________ __________ __________ __________ __________"));
        }
        if (c.favUnd) {
            p.Print();
            PrintCentredOn(p, QStringLiteral("Home teams are in CAPS"), M + W / 4);
        }
        p.Print();
        p.SetFontSize(11);
        PrintCommentLines(p, c.commentLines, 4, 0.75 * W);
    }

    // PrintSmallSheetHead sets the position absolutely, so the right half starts at the top even
    // though Standings ended near the bottom of the page.
    void Draw(const QString& name)
    {
        mondayX = -1;
        Standings();
        PrintSmallSheetHead(p, c.week, name, QStringLiteral("______________________"), M + 720, 360, M + W / 4);
        Headings();
        for (const PicksheetGame& g : c.games)
            Row(g);
        Extras();
    }
};

} // namespace

// Built once, on first call. Each heading is the name padded to 16 characters plus the column
// captions. The first four, NFC, headings end "vs. AFC" and the AFC ones end "vs. NFC". The
// division numbers are 1..8 in array order.
const std::array<StandingsDivision, 8>& StandingsDivisions()
{
    static const std::array<StandingsDivision, 8> divisions = [] {
        const char* names[8] = {"NFC East", "NFC North", "NFC South", "NFC West",
                                "AFC East", "AFC North", "AFC South", "AFC West"};
        std::array<StandingsDivision, 8> out;
        for (int d = 0; d < 8; ++d)
            out[d] = {QString::fromLatin1(names[d]).leftJustified(16) +
                          QStringLiteral("W  L  T   PF   PA    Division   Conference   vs. ") +
                          (d < 4 ? QStringLiteral("AFC") : QStringLiteral("NFC")),
                      d + 1};
        return out;
    }();
    return divisions;
}

// Keeps the table's own order. Division 0 matches no row, so it gives an empty list.
QVector<int> DivisionRows(const TeamStandingTable& table, int division)
{
    QVector<int> rows;
    for (int r = 1; r <= kTeamCodeCount; ++r)
        if (FixedTeamDivision(table[r].Team) == division && division != 0)
            rows << r;
    return rows;
}

// Starts zeroed, so a team with no row keeps a zero record. Rows whose team number is above
// kTeamCodeCount are skipped.
TeamRecordTable RecordsOfStandings(const TeamStandingTable& table)
{
    TeamRecordTable records{};
    for (int r = 1; r <= kTeamCodeCount; ++r) {
        const TeamStandingRecord& t = table[r];
        if (t.Team <= kTeamCodeCount)
            records[t.Team] = {t.Team, t.Wins, t.Losses, t.Ties};
    }
    return records;
}

// Landscape is set before the first page is drawn. The orientation applies to every sheet.
platform::PrintResult PrintNoExcuseSheet(platform::Printout& p, const NoExcuseContent& c)
{
    p.SetOrientation(platform::PageOrientation::Landscape);
    return PrintSheetsOnePerPage(p, c.sheet.sheetNames, [&](const QString& name) {
        NoExcuseSheet sheet{p, c};
        sheet.Draw(name);
    });
}
