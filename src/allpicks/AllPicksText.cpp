/*
 * Builds the plain-text all-picks report as a list of lines: a title, a three-line game header,
 * one block per listed member, and a pool consensus section. gameColumns fixes the column order
 * once, and every header, member and consensus line walks those same columns. Each cell is a
 * right-aligned 3- or 4-character field padded to five characters, so the columns line up. Spreads
 * in use choose a favourite/underdog layout over an away/home one, and a points sort adds a points
 * line per member and a points row per consensus side.
 */
#include "allpicks/AllPicksText.h"

#include "core/TextHelpers.h"

#include <cmath>

namespace {
// A negative count gives an empty string, so right() puts nothing in front of a text longer than
// its field.
QString spc(int n) { return QString(qMax(0, n), QLatin1Char(' ')); }

// text preceded by blanks so that it ends at the n-th character; a longer
// text is kept whole.
QString right(const QString& text, int n) { return spc(n - int(text.size())) + text; }

// Digits of the whole part of a figure.
int wholeDigits(double value) { return int(QString::number(qint64(std::trunc(value))).size()); }

// One shown game: its slot number and a pointer into s.Schedule, so a column is only valid while
// that AppState lives.
struct GameColumn {
    int slot = 0;
    const GameRecord* game = nullptr;
};

QVector<GameColumn> gameColumns(const AppState& s, int weekSlot)
{
    QVector<GameColumn> columns;
    // SlotsWithVisitor decides which slots become columns, and its order is the column order of
    // every line in the report.
    for (int g : SlotsWithVisitor(s.Schedule, weekSlot))
        columns.append({g, &s.Schedule.at(g, weekSlot)});
    return columns;
}

// The labels of one side of every game column, each right(label, 3) and two
// blanks; favourite picks the favourite (true), the underdog (false); with
// spreads off, favourite means the visitor.
QString labelCells(const AppState& s, const AllPicksChoices& choices, const QVector<GameColumn>& columns,
                   bool spreads, bool favourite)
{
    QString line;
    for (const GameColumn& c : columns) {
        // With spreads the away team is chosen when "visitor is favoured" equals the side asked
        // for. Example: visitor favoured and favourite false gives the home team.
        const bool visitor = spreads ? VisitorFavoured(*c.game) == favourite : favourite;
        const int team = visitor ? c.game->AwayTeam : c.game->HomeTeam;
        QString label = right(TeamLabel(s, choices, team), 3);
        // With spreads the home team is capitalised in whichever row it falls, favourite or
        // underdog.
        if (spreads && !visitor)
            label = label.toUpper();
        // A label of up to 3 characters gives a 5-character cell, e.g. "NE" becomes " NE  ".
        line += label + spc(2);
    }
    return line;
}

QString figureHead(const QString& weeklySortOrder)
{
    // Any order other than "WinPct" or "Wins" falls to the confidence-points heading, the same
    // fallback seasonFigure uses.
    if (weeklySortOrder == QLatin1String("WinPct"))
        return spc(1) + QStringLiteral(" WinPct");
    if (weeklySortOrder == QLatin1String("Wins"))
        return spc(2) + QStringLiteral(" Wins");
    return spc(1) + QStringLiteral(" Con.Pts");
}

QString seasonFigure(const QString& weeklySortOrder, const AllPicksRow& row)
{
    if (weeklySortOrder == QLatin1String("WinPct"))
        return spc(6 - wholeDigits(row.SeasonPercent)) + FormatFixed(row.SeasonPercent, 1);
    if (weeklySortOrder == QLatin1String("Wins"))
        return spc(6 - wholeDigits(row.SeasonWins)) + QString::number(row.SeasonWins);
    return spc(6 - wholeDigits(row.SeasonPoints)) + FormatNumber(row.SeasonPoints);
}

// One side of one game column as the consensus lines show it.
struct ConsensusSide {
    int picks = 0;
    float percent = 0;
    int points = 0;
};

// side maps a column to its ConsensusSide, so one loop serves away/home and favourite/underdog
// alike. Picks cells are 3 wide plus 2 blanks, and percent and points cells 4 wide plus 1, keeping
// each column 5 characters. The points line is always built but is only appended when points is
// true.
template <typename Side>
void consensusNumbers(QStringList& out, const QVector<GameColumn>& columns, bool points, const QString& picksLabel,
                      const QString& pctLabel, const QString& ptsLabel, Side side)
{
    QString picks = picksLabel, pct = pctLabel, pts = ptsLabel;
    for (const GameColumn& c : columns) {
        const ConsensusSide x = side(c);
        picks += right(QString::number(x.picks), 3) + spc(2);
        pct += right(FormatFixed(x.percent, 0) + QStringLiteral("%"), 4) + spc(1);
        pts += right(QString::number(x.points), 4) + spc(1);
    }
    out << picks << pct;
    if (points)
        out << pts;
}
} // namespace

QString AllPicksTextFileName(int week)
{
    // Week 7 gives "Pks7.txt".
    return QStringLiteral("Pks") + QString::number(week) + QStringLiteral(".txt");
}

QStringList AllPicksTextLines(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices)
{
    // report.Week is 1-based; slot is the 0-based week index used for Schedule, Picks, Points and
    // Tiebreaker.
    const int slot = report.Week - 1;
    // Any value other than exactly "No" counts as spreads in use.
    const bool spreads = s.SpreadsInUse != QLatin1String("No");
    const bool points = IsPointsSort(s.WeeklySortOrder);
    const QVector<GameColumn> columns = gameColumns(s, slot);
    QStringList out;
    out << QStringLiteral("                                Player Selections   Week ") + QString::number(report.Week)
        << QString();

    // Game header.
    if (spreads) {
        // Every row caption is 19 characters, the same width as the spc(19) lead of the
        // caption-less lines, so the game cells start in one column.
        out << QStringLiteral("     Favorite      ") + labelCells(s, choices, columns, true, true);
        QString lines = spc(19);
        for (const GameColumn& c : columns)
            lines += right(FormatNumber(GameLine(*c.game)), 4) + spc(1);
        out << lines;
        // TB and the season-figure heading appear only on the third header line, after the last
        // game cell, above the tiebreaker and figure of each member line.
        out << QStringLiteral("     Underdog      ") + labelCells(s, choices, columns, true, false) + spc(1)
                   + QStringLiteral("TB") + figureHead(s.WeeklySortOrder);
    } else {
        out << QStringLiteral("     Away Team     ") + labelCells(s, choices, columns, false, true);
        QString at = spc(19);
        for (int i = 0; i < columns.size(); ++i)
            at += QStringLiteral(" @ ") + spc(2);
        out << at;
        out << QStringLiteral("     Home Team     ") + labelCells(s, choices, columns, false, false) + spc(1)
                   + QStringLiteral("TB") + figureHead(s.WeeklySortOrder);
    }
    out << QString() << QString();

    // Member blocks.
    for (const AllPicksRow* row : ListedRows(report, choices)) {
        const PlayerRecord& p = s.Players[row->PlayerIndex];
        QString line = spc(1) + FixedText(p.PlayingName, kPlayingNameWidth);
        for (const GameColumn& c : columns) {
            const int pick = p.Picks[slot][c.slot];
            // A pick of 0 means no pick; the cell stays blank but keeps its width.
            line += right(pick ? TeamLabel(s, choices, pick) : QString(), 3) + spc(2);
        }
        // Without the Monday tiebreaker, "N/A" takes the number's place in a 4-character field.
        line += s.UsingMondayTiebreaker ? right(QString::number(p.Tiebreaker[slot]), 3)
                                        : spc(1) + QStringLiteral("N/A");
        line += seasonFigure(s.WeeklySortOrder, *row);
        out << line;
        if (points) {
            QString pts = spc(19);
            for (const GameColumn& c : columns) {
                const bool picked = p.Picks[slot][c.slot] != 0;
                // A points value is shown only where the member made a pick.
                pts += right(picked ? QString::number(p.Points[slot][c.slot]) : QString(), 3) + spc(2);
            }
            out << pts;
        }
        out << QString();
    }

    out << QString() << QStringLiteral("                                POOL CONSENSUS") << QString();

    // Consensus of the week.
    auto away = [&](const GameColumn& c) {
        const GameConsensusRecord& r = report.WeekConsensus[c.slot];
        return ConsensusSide{r.AwayPicks, r.AwayPercent, r.AwayPoints};
    };
    auto home = [&](const GameColumn& c) {
        const GameConsensusRecord& r = report.WeekConsensus[c.slot];
        return ConsensusSide{r.HomePicks, r.HomePercent, r.HomePoints};
    };
    if (spreads) {
        // VisitorFavoured maps favourite and underdog onto away or home the same way labelCells
        // does, so each number sits under its team's label.
        auto favourite = [&](const GameColumn& c) { return VisitorFavoured(*c.game) ? away(c) : home(c); };
        auto underdog = [&](const GameColumn& c) { return VisitorFavoured(*c.game) ? home(c) : away(c); };
        const QString picksLabel = QStringLiteral("       #Picks      ");
        const QString pctLabel = QStringLiteral("         Pct.      ");
        const QString ptsLabel = QStringLiteral("         Pts.      ");
        out << QStringLiteral("     Favorite      ") + labelCells(s, choices, columns, true, true);
        consensusNumbers(out, columns, points, picksLabel, pctLabel, ptsLabel, favourite);
        out << QString();
        out << QStringLiteral("     Underdog      ") + labelCells(s, choices, columns, true, false);
        consensusNumbers(out, columns, points, picksLabel, pctLabel, ptsLabel, underdog);
        // In the spread layout only, a blank line ends the report when no points row was written.
        if (!points)
            out << QString();
    } else {
        const QString picksLabel = QStringLiteral("        #Picks     ");
        const QString pctLabel = QStringLiteral("          Pct.     ");
        const QString ptsLabel = QStringLiteral("          Pts.     ");
        out << QStringLiteral("     Away Team     ") + labelCells(s, choices, columns, false, true);
        consensusNumbers(out, columns, points, picksLabel, pctLabel, ptsLabel, away);
        out << QString();
        out << QStringLiteral("     Home Team     ") + labelCells(s, choices, columns, false, false);
        consensusNumbers(out, columns, points, picksLabel, pctLabel, ptsLabel, home);
    }
    return out;
}
