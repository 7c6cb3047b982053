// The printed all-picks report, in twips on the printer's printable area.
#include "allpicks/AllPicksText.h"

#include "core/TextHelpers.h"

namespace {
// Every printed line uses this face; font() resets size, underline, weight and bold with it.
const QString kFont = QStringLiteral("Times New Roman");
constexpr double kRuleGap = 30;    // above and below a head rule
constexpr double kRowGap = 75;     // above and below a member row
// Reserved at the page foot: member rows move to a new page once CurrentY passes ScaleHeight minus
// 1440 twips.
constexpr double kPageFooter = 1440;

// Prints on one Printout the title, game heads, member rows and consensus, in that order; each
// step continues from the CurrentY the previous one left. X positions are columns of width c, a
// 24th of the printable width.
class AllPicksPrinter {
public:
    // games holds the slots with a visiting team, which can differ from the web pages' slots with
    // both teams; e.g. a width of 11520 twips gives c = 480.
    AllPicksPrinter(platform::Printout& p, const AppState& s, const AllPicksReport& report,
                    const AllPicksChoices& choices, bool withResults)
        : p(p), s(s), report(report), choices(choices), results(withResults),
          width(p.ScaleWidth()), c(float(p.ScaleWidth() / 24)), limit(p.ScaleHeight() - kPageFooter),
          spreads(s.SpreadsInUse != QLatin1String("No")), slot(report.Week - 1)
    {
        games = SlotsWithVisitor(s.Schedule, slot);
    }

    platform::PrintResult print()
    {
        title();
        heads();
        members();
        consensus();
        p.Print();
        return p.Result();
    }

private:
    double column(int i) const { return i * double(c); }
    // Game n sits in column 3 + n, e.g. n = 1 at 4c; with G games the TB, week and total columns
    // follow at G + 4, G + 5 and G + 6.
    double gameX(int n) const { return column(3 + n); }   // n counts from 1
    int G() const { return int(games.size()); }
    const GameRecord& game(int g) const { return s.Schedule.at(g, slot); }

    // Bold is cleared each time so a bold winning pick never carries into the next text.
    void font(double size, bool underline = false)
    {
        p.SetFontName(kFont);
        p.SetFontSize(size);
        p.SetFontUnderline(underline);
        p.SetFontWeight(400);
        p.SetFontBold(false);
    }
    void at(double x, const QString& text)
    {
        p.SetCurrentX(x);
        p.PrintInline(text);
    }
    void centred(const QString& text)
    {
        p.SetCurrentX(width / 2 - p.TextWidth(text) / 2);
        p.Print(text);
    }
    void rule(double from) { p.Line(from, p.CurrentY(), width, p.CurrentY()); }
    void down(double twips) { p.SetCurrentY(p.CurrentY() + twips); }

    QString label(int team, bool capitals) const
    {
        const QString text = TeamLabel(s, choices, team);
        return capitals ? text.toUpper() : text;
    }
    // The team of a game column: the favourite (or the visitor without spreads) when first.
    bool visitorSide(int g, bool first) const { return spreads ? VisitorFavoured(game(g)) == first : first; }

    // A row at x = c: its label, then one cell per game column.
    template <typename Cell>
    void row(const QString& caption, Cell cell, double start = -1)
    {
        // A negative start means column 1 (x = c); the unlabelled line and "@" rows pass 0.
        p.SetCurrentX(start < 0 ? double(c) : start);
        p.PrintInline(caption);
        for (int n = 1; n <= G(); ++n)
            at(gameX(n), cell(games[n - 1]));
    }
    template <typename Cell>
    void line(const QString& caption, Cell cell)
    {
        row(caption, cell);
        p.Print();
    }

    // Team labels are capitalised only for the home side and only with spreads.
    QString labelOf(int g, bool first) const
    {
        const bool visitor = visitorSide(g, first);
        return label(visitor ? game(g).AwayTeam : game(g).HomeTeam, spreads && !visitor);
    }
    QString scoreOf(int g, bool first) const
    {
        const bool visitor = visitorSide(g, first);
        return QString::number(visitor ? game(g).AwayScore : game(g).HomeScore);
    }

    // After the title the font drops to 8 points and X returns to column 1 for the head rows.
    void title()
    {
        p.SetCurrentXY(0, 0);
        font(15, true);
        p.Print();
        centred(QStringLiteral("Player Selections:  Week ") + QString::number(report.Week));
        if (results) {
            font(11);
            centred(QStringLiteral("(Winning Picks are in Bold)"));
        }
        p.Print();
        font(8);
        p.SetCurrentX(c);
    }

    // The figure heads end in a period only without results; "Tot." appears only with results.
    // Both callers pass endLine, which adds a blank line before the members.
    void columnHeads(bool endLine)
    {
        QString head;
        if (s.WeeklySortOrder == QLatin1String("WinPct"))
            head = results ? QStringLiteral("Pct") : QStringLiteral("Pct.");
        else if (s.WeeklySortOrder == QLatin1String("Wins"))
            head = QStringLiteral("Wins");
        else
            head = results ? QStringLiteral("Pts") : QStringLiteral("Pts.");
        at(column(G() + 4), QStringLiteral("TB"));
        at(column(G() + 5), head);
        if (results)
            at(column(G() + 6), QStringLiteral("Tot."));
        if (endLine)
            p.Print();
        p.Print();
    }

    void heads()
    {
        const QString first = spreads ? QStringLiteral("Favorite") : QStringLiteral("Away Team");
        const QString second = spreads ? QStringLiteral("Underdog") : QStringLiteral("Home Team");
        auto labels = [this](bool firstSide) { return [this, firstSide](int g) { return labelOf(g, firstSide); }; };
        auto scores = [this](bool firstSide) { return [this, firstSide](int g) { return scoreOf(g, firstSide); }; };
        // Without results the second team row is left open, so the column heads print on that same
        // line.
        if (!results) {
            line(first, labels(true));
            if (spreads)
                row(QString(), [this](int g) { return FormatNumber(GameLine(game(g))); }, 0);
            else
                row(QString(), [](int) { return QStringLiteral(" @ "); }, 0);
            p.Print();
            row(second, labels(false));
            columnHeads(true);
            return;
        }
        if (spreads) {
            line(first, labels(true));
            line(QStringLiteral("Score"), scores(true));
            down(kRuleGap);
            rule(c);
            down(kRuleGap);
            line(QStringLiteral("Point Spread"), [this](int g) { return FormatNumber(GameLine(game(g))); });
            down(kRuleGap);
            rule(c);
            down(kRuleGap);
            line(second, labels(false));
            // The underdog's score row is also left open and the column heads share its line.
            row(QStringLiteral("Score"), scores(false));
            columnHeads(true);
        } else {
            line(first, labels(true));
            line(QStringLiteral("Score"), scores(true));
            p.Print();
            line(second, labels(false));
            line(QStringLiteral("Score"), scores(false));
            // Here the home score line has already ended, so the column heads start on a line of
            // their own.
            p.SetCurrentX(0);
            columnHeads(true);
        }
    }

    // Walks report.Rows directly and applies ActiveOnly here; a player index beyond PlayedThisWeek
    // counts as not having played. The page check runs before that skip.
    void members()
    {
        const bool points = IsPointsSort(s.WeeklySortOrder);
        for (const AllPicksRow& r : report.Rows) {
            if (p.CurrentY() > limit) {
                p.NewPage();
                font(8);
                // A new page restores the 8-point font and starts one text line down.
                p.SetCurrentY(p.TextHeight());
            }
            if (choices.ActiveOnly
                && !(r.PlayerIndex < report.PlayedThisWeek.size() && report.PlayedThisWeek[r.PlayerIndex]))
                continue;
            const PlayerRecord& m = s.Players[r.PlayerIndex];
            rule(0);
            p.SetCurrentX(0);
            down(kRowGap);
            p.PrintInline(FixedText(m.PlayingName, kPlayingNameWidth));
            for (int n = 1; n <= G(); ++n) {
                const int g = games[n - 1];
                // Winning picks print in bold only in the results layout.
                p.SetFontBold(results && r.PickWon[g]);
                at(gameX(n), label(m.Picks[slot][g], false));
                p.SetFontBold(false);
            }
            at(column(G() + 4), QString::number(m.Tiebreaker[slot]));
            const QString season = FigureText(s.WeeklySortOrder, r.SeasonPercent, r.SeasonWins, r.SeasonPoints);
            if (results) {
                at(column(G() + 5), FigureText(s.WeeklySortOrder, r.WeekPercent, r.WeekWins, r.WeekPoints));
                at(column(G() + 6), season);
            } else {
                // Without results the season figure is placed so its whole-number part ends 375
                // twips past the figure column, lining up decimal points: for "12.5", x = 375 +
                // column(G + 5) - width("12").
                const QString whole = season.section(QLatin1Char('.'), 0, 0);
                at(375 + column(G() + 5) - p.TextWidth(whole), season);
            }
            p.Print();
            // With the "Points" sort a second line gives the confidence points under each pick
            // made.
            if (points) {
                for (int n = 1; n <= G(); ++n) {
                    const int g = games[n - 1];
                    if (m.Picks[slot][g] != 0)
                        at(gameX(n), QString::number(m.Points[slot][g]));
                }
                p.Print();
            }
            down(kRowGap);
            rule(0);
        }
    }

    void consensus()
    {
        const bool points = IsPointsSort(s.WeeklySortOrder);
        // The block starts on a new page when it would run off this one.
        font(12);
        const double big = p.TextHeight();
        font(8);
        const double small = p.TextHeight();
        // Two blocks of 4 lines with points, or 3 without, e.g. 8 rows giving 2 big lines, two row
        // gaps and 10 small lines.
        const int rows = 2 * (points ? 4 : 3);
        const double needed = 2 * big + 2 * kRowGap + small * (rows + 2);
        // This check is against the full ScaleHeight, not the footer-reduced limit used for member
        // rows.
        if (p.CurrentY() + needed > p.ScaleHeight()) {
            p.NewPage();
            p.SetCurrentY(small);
        }
        font(12);
        p.Print();
        centred(QStringLiteral("Pool Consensus"));
        down(kRowGap);
        rule(0);
        font(8);
        p.Print();

        const int s0 = slot;
        // Takes the consensus half matching the column's team, by the same favourite/visitor rule
        // as the heads; the counts start at zero.
        auto side = [&](int g, bool first) {
            const GameConsensusRecord& r = report.WeekConsensus[g];
            const bool visitor = spreads ? VisitorFavoured(s.Schedule.at(g, s0)) == first : first;
            struct { int picks; float percent; int points; } x{};
            if (visitor)
                x = {r.AwayPicks, r.AwayPercent, r.AwayPoints};
            else
                x = {r.HomePicks, r.HomePercent, r.HomePoints};
            return x;
        };
        auto block = [&](const QString& caption, bool first) {
            line(caption, [&](int g) { return labelOf(g, first); });
            line(QStringLiteral("# Picks:"), [&](int g) { return QString::number(side(g, first).picks); });
            // Percentages print rounded to whole numbers with a "%" sign.
            row(QStringLiteral("Pct:"), [&](int g) { return FormatFixed(side(g, first).percent, 0) + QStringLiteral("%"); });
            if (points) {
                p.Print();
                row(QStringLiteral("Pts:"), [&](int g) { return QString::number(side(g, first).points); });
            }
        };
        // The favourite (or away) block, a rule, then the underdog (or home) block.
        block(spreads ? QStringLiteral("Favorite") : QStringLiteral("Away Team"), true);
        p.Print();
        down(kRowGap);
        rule(0);
        p.Print();
        block(spreads ? QStringLiteral("Underdog") : QStringLiteral("Home Team"), false);
    }

    platform::Printout& p;
    const AppState& s;
    const AllPicksReport& report;
    const AllPicksChoices& choices;
    const bool results;
    const double width;
    const float c;
    const double limit;
    const bool spreads;
    const int slot;
    QVector<int> games;
};
} // namespace

// Runs a fresh printer once; withResults chooses the layout with scores, bold winners and the
// total column.
platform::PrintResult PrintAllPicks(platform::Printout& p, const AppState& s, const AllPicksReport& report,
                                    const AllPicksChoices& choices, bool withResults)
{
    return AllPicksPrinter(p, s, report, choices, withResults).print();
}
