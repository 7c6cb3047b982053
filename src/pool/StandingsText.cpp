/*
 * Formats the standings text: fixed-width headings and list lines for the weekly and season lists,
 * pool totals, rule lines, tiebreaker captions, and the weekly winner lines and records.
 * RightAligned pads on the left and never cuts, and FixedText sizes the names, so headings and
 * lines line up only while numbers fit their widths. Weekly winners go out as comma-separated
 * records through WeeklyWinnerRecord and WeeklyWinnerFileText and come back through
 * ParseWeeklyWinnerRecord or ParseWeeklyWinnerFile, which share the field check in entryOfFields.
 * Setting values are compared as exact strings, and any value not listed falls to a default
 * caption.
 */
#include "pool/StandingsText.h"

#include "core/RecordCodec.h"
#include "core/TextHelpers.h"

// For example, ("7", 3) gives "  7", while ("1234", 3) comes back unchanged as "1234" and pushes
// the later columns to the right.
QString RightAligned(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

namespace {

QString num(int value) { return QString::number(value); }

// An index outside players gives an empty name, which FixedText then pads to blanks in the line.
QString nameCell(const QVector<PlayerRecord>& players, int playerIndex)
{
    return playerIndex >= 0 && playerIndex < players.size() ? players[playerIndex].PlayingName : QString();
}

// Averages have two decimals, and a divisor of zero or less gives 0.00 instead of dividing. For
// example, 25 wins over 4 gives "6.25".
PoolTotalsText totalsText(int w, int l, int t, int divisor)
{
    PoolTotalsText r;
    r.wins = num(w);
    r.losses = num(l);
    r.ties = num(t);
    auto avg = [&](int sum) { return FormatFixed(divisor > 0 ? double(sum) / divisor : 0.0, 2); };
    r.avgWins = avg(w);
    r.avgLosses = avg(l);
    r.avgTies = avg(t);
    return r;
}

// Any value other than "WinningMargin" reads as Total Points.
QString mondayRuleLong(const QString& mondayPointsRule)
{
    return mondayPointsRule == QLatin1String("WinningMargin") ? QStringLiteral("Winning Margin")
                                                              : QStringLiteral("Total Points");
}

} // namespace

// ---------------------------------------------------------------------------
// Weekly standings

QString WeeklyHeading(SortKey sort, bool tieColumn, int unplayedGames, bool resultHeading)
{
    // Sorting by win percentage uses neither the unplayed count nor resultHeading.
    if (sort == SortKey::WinPct)
        return tieColumn ? QStringLiteral("Pos Players             W  L  T    Pct.  T/B   ")
                         : QStringLiteral("Pos Players             W  L    Pct.  T/B   ");
    const bool wins = sort == SortKey::Wins;
    // With a result heading, sorting by wins falls through to the heading for no unplayed games,
    // while sorting by points gets its own heading with the P/R column.
    if (resultHeading) {
        if (wins)
            unplayedGames = 0;
        else
            return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pts.  T/B P/R  Result   ")
                             : QStringLiteral("Pos Players              W  L    Pts. T/B P/R  Result   ");
    }
    if (unplayedGames == 0) {
        if (wins)
            return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pct.  T/B  Result   ")
                             : QStringLiteral("Pos Players              W  L   Pct.  T/B  Result   ");
        return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pts.   T/B  Result   ")
                         : QStringLiteral("Pos Players              W  L   Pts.  T/B  Result   ");
    }
    // One unplayed game gives the Needs and OR columns, and two or more give the plain heading
    // without a result.
    if (unplayedGames == 1) {
        if (wins)
            return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pct.  T/B    Needs        OR         ")
                             : QStringLiteral("Pos Players              W  L    Pct.  T/B    Needs        OR         ");
        return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pts.  T/B P/R    Needs        OR         ")
                         : QStringLiteral("Pos Players              W  L    Pts.  T/B P/R   Needs        OR         ");
    }
    if (wins)
        return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pct.  T/B   ")
                         : QStringLiteral("Pos Players              W  L    Pct.  T/B   ");
    return tieColumn ? QStringLiteral("Pos Players              W  L  T    Pts.  T/B P/R   ")
                     : QStringLiteral("Pos Players              W  L    Pts.  T/B P/R   ");
}

QString WeeklyListLine(const WeeklyStandingRow& row, const QString& playingName, bool showAll,
                       const ScoringOptions& options)
{
    QString position;
    // With showAll, PoolKind 2 shows "S", a played row its position and any other "X"; without
    // showAll a position of 0 shows "X".
    if (showAll)
        position = row.PoolKind == 2 ? QStringLiteral("S") : row.Played ? num(row.Position) : QStringLiteral("X");
    else
        position = row.Position == 0 ? QStringLiteral("X") : num(row.Position);
    const bool byPoints = options.WeeklySort == SortKey::Points;
    // The columns are position (3), a blank, the name, a blank, W and L (3 each), T (3) when ties
    // count, the value (8, one decimal), T/B (5), P/R (3) when sorting by points, then two blanks
    // and the result.
    QString line = RightAligned(position, 3) + QLatin1Char(' ');
    line += FixedText(playingName, kPlayingNameWidth) + QLatin1Char(' ');
    line += RightAligned(num(row.Wins), 3);
    line += RightAligned(num(row.Losses), 3);
    if (options.TieRule == TieRuleKind::Tie)
        line += RightAligned(num(row.Ties), 3);
    line += RightAligned(FormatFixed(byPoints ? row.PointsWon : row.WinPct, 1), 8);
    QString tb;
    // A busted row under the bust rule with error 5 gives "* 5", padded to "  * 5"; without the
    // Monday tiebreaker the cell is " N/A ".
    if (options.UsingMondayTiebreaker)
        tb = ((options.MondayBustIfOver && row.Busted) ? QStringLiteral("*") : QStringLiteral(" "))
            + RightAligned(num(row.TiebreakerError), 2);
    else
        tb = QStringLiteral("N/A ");
    line += RightAligned(tb, 5);
    if (byPoints)
        line += RightAligned(row.PointsRemaining == 0 ? QString() : num(row.PointsRemaining), 3);
    line += QStringLiteral("  ") + row.ResultText;
    return line;
}

QVector<StandingsLine> WeeklyListLines(const QVector<WeeklyStandingRow>& rows, const QVector<PlayerRecord>& players,
                                       bool showAll, const ScoringOptions& options)
{
    QVector<StandingsLine> lines;
    for (int i = 0; i < rows.size(); ++i) {
        const WeeklyStandingRow& r = rows[i];
        // Without showAll, rows not played and PoolKind 2 rows are dropped; each line keeps its
        // member index and its row index i.
        if (!showAll && !(r.Played && r.PoolKind != 2))
            continue;
        lines.append({WeeklyListLine(r, nameCell(players, r.PlayerIndex), showAll, options), r.MemberIndex, i});
    }
    return lines;
}

PoolTotalsText WeeklyPoolTotals(const QVector<WeeklyStandingRow>& rows, bool showAll, int divisor)
{
    int w = 0, l = 0, t = 0;
    for (const WeeklyStandingRow& r : rows) {
        // Without showAll only PoolKind 2 rows are skipped, so unplayed rows still count toward
        // the totals.
        if (!showAll && r.PoolKind == 2)
            continue;
        w += r.Wins;
        l += r.Losses;
        t += r.Ties;
    }
    return totalsText(w, l, t, divisor);
}

QString WeeklyTiebreakerCaption(bool first, const QString& tiebreaker, const QString& mondayPointsRule)
{
    const QString prefix = first ? QStringLiteral("1st Tiebreaker: ") : QStringLiteral("2nd Tiebreaker: ");
    // Here any Monday rule other than "TotalPoints" reads as winning margin.
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    if (tiebreaker != QLatin1String("MonGame"))
        return prefix + QStringLiteral("Not Used");
    return prefix + (mondayPointsRule == QLatin1String("TotalPoints") ? QStringLiteral("MN Total Points")
                                                                      : QStringLiteral("MN Winning Margin"));
}

QString PointSpreadsLine(const StartupSettings& s)
{
    return QStringLiteral("Point Spreads: ")
        + (s.SpreadsInUse == QLatin1String("Yes") ? QStringLiteral("In Use") : QStringLiteral("Not Used"));
}

QString WeeklyTiebreakerText(const QString& prefix, const QString& tiebreaker, const QString& mondayPointsRule)
{
    if (tiebreaker == QLatin1String("MonGame"))
        return prefix + QStringLiteral("Monday Night ") + mondayRuleLong(mondayPointsRule);
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    return prefix + QStringLiteral("Not Used");
}

// The five lines come in a fixed order: week, sort, primary, secondary, spreads. The printouts and
// pages pick them by index.
QStringList WeeklyRuleLines(const StartupSettings& s, const QString& weeklySortInUse, int week)
{
    QString by;
    if (weeklySortInUse == QLatin1String("Wins"))
        by = QStringLiteral("Total Wins");
    else if (weeklySortInUse == QLatin1String("Points"))
        by = QStringLiteral("Confidence Pts.");
    else
        by = QStringLiteral("Winning Pct.");
    return {QStringLiteral("Player Standings:   Week ") + num(week), QStringLiteral("Standings Determined By: ") + by,
            WeeklyTiebreakerText(QStringLiteral("Primary Tiebreaker: "), s.WeeklyFirstTiebreaker, s.MondayPointsRule),
            WeeklyTiebreakerText(QStringLiteral("Secondary Tiebreaker: "), s.WeeklySecondTiebreaker,
                                 s.MondayPointsRule),
            PointSpreadsLine(s)};
}

// These are the short forms used beside each other on the printout.
QString WeeklyPrintTiebreaker(bool first, const QString& tiebreaker, const QString& mondayPointsRule)
{
    const QString prefix = first ? QStringLiteral("Primary TB: ") : QStringLiteral("Secondary TB: ");
    if (tiebreaker == QLatin1String("MonGame"))
        return prefix + QStringLiteral("Mon. Night ")
            + (mondayPointsRule == QLatin1String("WinningMargin") ? QStringLiteral("Win. Margin")
                                                                  : QStringLiteral("Tot. Pts"));
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    return prefix + QStringLiteral("Not Used");
}

// ---------------------------------------------------------------------------
// Weekly winners page

QString WeeklyWinnersHeading(bool tieColumn, bool byPoints, bool onOK)
{
    // The tie column takes precedence over onOK; onOK without ties adds three blanks where T would
    // be.
    if (tieColumn)
        return byPoints ? QStringLiteral("                             W   L  T    Pts  TB Avg")
                        : QStringLiteral("                             W   L  T    Pct  TB Avg");
    if (onOK)
        return byPoints ? QStringLiteral("                             W   L      Pts  TB Avg")
                        : QStringLiteral("                             W   L      Pct  TB Avg");
    return byPoints ? QStringLiteral("                             W   L   Pts  TB Avg")
                    : QStringLiteral("                             W   L   Pct  TB Avg");
}

QString WeeklyWinnerLine(const WeeklyWinnerEntry& e, bool tieColumn, bool byPoints, bool onOK,
                         bool usingMondayTiebreaker)
{
    QString line = QStringLiteral("Week ") + RightAligned(num(e.week), 2) + QStringLiteral(": ");
    // Escaping after FixedText means a name holding & or < comes out longer than kPlayingNameWidth
    // characters.
    line += HtmlEscape(FixedText(e.playingName, kPlayingNameWidth));
    line += RightAligned(num(e.wins), 3);
    line += RightAligned(num(e.losses), 4);
    if (tieColumn)
        line += RightAligned(num(e.ties), 3);
    else if (onOK)
        line += QStringLiteral("   ");
    // By points the line uses pointsWon; otherwise it uses the leading number of the percentage
    // text, so "66.7" gives 66.7.
    const double value = byPoints ? double(e.pointsWon) : LeadingNumber(e.percentage);
    line += RightAligned(FormatFixed(value, 1), 7);
    if (usingMondayTiebreaker)
        line += RightAligned(num(e.tiebreakerError), 4);
    else
        line += QStringLiteral(" N/A ");
    return line;
}

QString WeeklyWinnerRecord(const WeeklyWinnerEntry& e)
{
    // There are eight fields: week, name, wins, losses, ties, percentage, tiebreaker error and
    // points. Only the name and the percentage go through RecordText, and entryOfFields reads this
    // same order back.
    return QStringList{num(e.week), RecordText(FixedText(e.playingName, kPlayingNameWidth)), num(e.wins),
                       num(e.losses), num(e.ties), RecordText(e.percentage), num(e.tiebreakerError),
                       FormatNumber(e.pointsWon)}
        .join(QLatin1Char(','));
}

namespace {
bool entryOfFields(const QStringList& f, WeeklyWinnerEntry& e)
{
    // Any count other than eight is refused. Every field is parsed before ok is checked, so e is
    // left unchanged on any failure.
    if (f.size() != 8)
        return false;
    bool ok = true;
    auto toInt = [&](const QString& t) {
        bool good = false;
        const int v = t.trimmed().toInt(&good);
        ok = ok && good;
        return v;
    };
    WeeklyWinnerEntry r;
    r.week = toInt(f[0]);
    r.playingName = f[1];
    r.wins = toInt(f[2]);
    r.losses = toInt(f[3]);
    r.ties = toInt(f[4]);
    r.percentage = f[5].trimmed();
    r.tiebreakerError = toInt(f[6]);
    // The points are not checked; whatever NumberFromFormatted returns is kept.
    r.pointsWon = float(NumberFromFormatted(f[7]));
    if (!ok)
        return false;
    e = r;
    return true;
}
} // namespace

bool ParseWeeklyWinnerRecord(const QString& line, WeeklyWinnerEntry& e)
{
    QStringList f;
    qsizetype pos = 0;
    // The whole line must be one record; any text left after it refuses the line.
    if (!ReadRecord(line, pos, f) || pos < line.size())
        return false;
    return entryOfFields(f, e);
}

QString WeeklyWinnerFileText(const QVector<WeeklyWinnerEntry>& winners)
{
    QString text;
    for (const WeeklyWinnerEntry& e : winners)
        text += WeeklyWinnerRecord(e) + QStringLiteral("\r\n");
    return text;
}

QVector<WeeklyWinnerEntry> ParseWeeklyWinnerFile(const QString& text)
{
    QVector<WeeklyWinnerEntry> winners;
    qsizetype pos = 0;
    // Records that fail are skipped and parsing goes on. The loop stops if ReadRecord did not
    // advance, so unreadable input cannot loop forever.
    while (pos < text.size()) {
        const qsizetype start = pos;
        QStringList f;
        const bool ok = ReadRecord(text, pos, f);
        WeeklyWinnerEntry e;
        if (ok && entryOfFields(f, e))
            winners.append(e);
        if (pos == start)
            break;
    }
    return winners;
}

// ---------------------------------------------------------------------------
// Season standings

QString SeasonHeading(const SeasonColumns& c)
{
    // The optional columns are added in the same order that SeasonListLine fills them.
    QString h = c.ties ? QStringLiteral(" Pos Players               TW   TL  TT   Pct.")
                       : QStringLiteral(" Pos Players               TW   TL  Pct.");
    if (c.points)
        h += QStringLiteral("    CPts.");
    if (c.mondayAverage)
        h += QStringLiteral("  TB Avg");
    if (c.weeks)
        h += QStringLiteral("   Wks");
    if (c.games)
        h += QStringLiteral("    Gms ");
    h += QStringLiteral("  Last Wk  Change");
    return h;
}

QString SeasonListLine(const SeasonStandingRow& row, const QString& playingName, bool showAll,
                       const SeasonColumns& c, const ScoringOptions& options)
{
    QString position;
    // With showAll, PoolKind 1 shows "W" and a row with no week played shows "X".
    if (showAll)
        position = row.PoolKind == 1 ? QStringLiteral("W") : row.PlayedAny ? num(row.Position) : QStringLiteral("X");
    else
        position = row.Position == 0 ? QStringLiteral("X") : num(row.Position);
    QString line = RightAligned(position, 3) + QLatin1Char(' ');
    line += FixedText(playingName, kPlayingNameWidth) + QLatin1Char(' ');
    line += RightAligned(num(row.TotalWins), 5);
    line += RightAligned(num(row.TotalLosses), 5);
    if (c.ties)
        line += RightAligned(num(row.TotalTies), 4);
    line += RightAligned(FormatFixed(row.WinPct, 1), 7);
    if (c.points)
        line += RightAligned(FormatFixed(row.TotalPointsWon, 1), 9);
    if (c.mondayAverage)
        line += RightAligned(FormatFixed(row.TiebreakerAverage, 1), 8);
    if (c.weeks) {
        // The star marks a member under the minimum; for example, a minimum of 10 weeks with 8
        // played gives "    *8".
        const bool below = options.MinSeasonOption == 1 && row.WeeksPlayed < options.MinSeasonWeeks;
        line += RightAligned((below ? QStringLiteral("*") : QStringLiteral(" ")) + num(row.WeeksPlayed), 6);
    }
    if (c.games) {
        const bool below = options.MinSeasonOption == 2 && row.GamesDecided < options.MinSeasonGames;
        line += RightAligned((below ? QStringLiteral("*") : QStringLiteral(" ")) + num(row.GamesDecided), 8);
    }
    line += RightAligned(row.LastWeekText, 6);
    line += RightAligned(row.ChangeText, 9);
    return line;
}

QVector<StandingsLine> SeasonListLines(const QVector<SeasonStandingRow>& rows, const QVector<PlayerRecord>& players,
                                       bool showAll, const SeasonColumns& c, const ScoringOptions& options)
{
    QVector<StandingsLine> lines;
    for (int i = 0; i < rows.size(); ++i) {
        const SeasonStandingRow& r = rows[i];
        // These are the same rules as the weekly list, with PoolKind 1 rows dropped instead.
        if (!showAll && !(r.PlayedAny && r.PoolKind != 1))
            continue;
        lines.append({SeasonListLine(r, nameCell(players, r.PlayerIndex), showAll, c, options), r.MemberIndex, i});
    }
    return lines;
}

PoolTotalsText SeasonPoolTotals(const QVector<SeasonStandingRow>& rows, bool showAll, int divisor)
{
    int w = 0, l = 0, t = 0;
    for (const SeasonStandingRow& r : rows) {
        // Without showAll only PoolKind 1 rows are left out of the totals.
        if (!showAll && r.PoolKind == 1)
            continue;
        w += r.TotalWins;
        l += r.TotalLosses;
        t += r.TotalTies;
    }
    return totalsText(w, l, t, divisor);
}

QString SeasonTiebreakerCaption(bool first, const QString& tiebreaker)
{
    const QString prefix = first ? QStringLiteral("1st Tiebreaker: ") : QStringLiteral("2nd Tiebreaker: ");
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    if (tiebreaker == QLatin1String("MNAvg"))
        return prefix + QStringLiteral("MN Diff (Avg)");
    if (tiebreaker == QLatin1String("WinPct"))
        return prefix + QStringLiteral("Win Pct.");
    return prefix + QStringLiteral("Not Used");
}

QString SeasonTiebreakerText(const QString& prefix, const QString& tiebreaker)
{
    if (tiebreaker == QLatin1String("MNAvg"))
        return prefix + QStringLiteral("Avg MN Diff.");
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    if (tiebreaker == QLatin1String("WinPct"))
        return prefix + QStringLiteral("Win Pct.");
    return prefix + QStringLiteral("Not Used");
}

// This has the same five-line layout as WeeklyRuleLines; any sort value other than "Wins" or
// "Points" reads as Win Pct.
QStringList SeasonRuleLines(const StartupSettings& s, const QString& seasonSortInUse, int week)
{
    QString by;
    if (seasonSortInUse == QLatin1String("Wins"))
        by = QStringLiteral("Total Wins");
    else if (seasonSortInUse == QLatin1String("Points"))
        by = QStringLiteral("Confidence Pts.");
    else
        by = QStringLiteral("Win Pct.");
    return {QStringLiteral("Season Standings:   Week ") + num(week), QStringLiteral("Standings Determined By: ") + by,
            SeasonTiebreakerText(QStringLiteral("Primary Tiebreaker: "), s.SeasonFirstTiebreaker),
            SeasonTiebreakerText(QStringLiteral("Secondary Tiebreaker: "), s.SeasonSecondTiebreaker),
            PointSpreadsLine(s)};
}

// The printed forms reuse the long season texts with shorter prefixes.
QString SeasonPrintTiebreaker(bool first, const QString& tiebreaker)
{
    return SeasonTiebreakerText(first ? QStringLiteral("Primary TB: ") : QStringLiteral("Secondary TB: "),
                                tiebreaker);
}
