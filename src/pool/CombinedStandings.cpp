/*
 * Puts each player's one-week record beside the record over a range of weeks: the end week and the
 * range are scored by the weekly and season scorers, and their rows are joined by index into one
 * record per member. Ranking copies the records into weekly or season rows whose MemberIndex is
 * the record's current index, ranks them, reorders the records to match and copies the positions
 * back. The ranked records then become fixed-width lines under a heading from a table, with rule
 * lines, a web page and sort texts.
 */
#include "pool/CombinedStandings.h"

#include "pool/StandingsPages.h"   // WritePoolPageFooter
#include "core/TextHelpers.h"

#include <algorithm>

namespace {

QString num(int value) { return QString::number(value); }

// Tie columns appear only under the Tie rule; they add a column to both the heading and each line,
// and both use this test.
bool tieColumns(const ScoringOptions& o) { return o.TieRule == TieRuleKind::Tie; }

// Records back in the order of the ranked rows; row.MemberIndex holds the
// record's index before ranking.
template <typename Row, typename Copy>
void reorder(QVector<CombinedStandingsRecord>& records, const QVector<Row>& rows, Copy copy)
{
    // A new vector is built because rows refer to the old order: rows with MemberIndex 2, 0, 1
    // give old records 2, 0, 1 in that order. Each row is expected to carry a distinct index below
    // records.size(), as the rank functions set from their loop counter.
    QVector<CombinedStandingsRecord> ordered;
    ordered.reserve(records.size());
    for (const Row& row : rows) {
        CombinedStandingsRecord r = records[row.MemberIndex];
        copy(r, row);
        ordered.append(r);
    }
    records = ordered;
}

// Any value other than Wins or WinPct, empty included, reads as confidence points.
QString sortText(const QString& sortInUse)
{
    if (sortInUse == QLatin1String("Wins"))
        return QStringLiteral("Total Wins");
    if (sortInUse == QLatin1String("WinPct"))
        return QStringLiteral("Winning Pct.");
    return QStringLiteral("Confidence Pts.");
}

// The first and second lines spell the Monday texts differently: with WinningMargin the first
// gives Primary TB: Mon. Night Winning. Margin and the second Secondary TB: Mon. Night Win.
// Margin. Any other Monday rule reads as total points, and any other tiebreaker reads Not Used.
QString weeklyTiebreakerLine(bool first, const QString& tiebreaker, const QString& mondayPointsRule)
{
    const QString prefix = first ? QStringLiteral("Primary TB: ") : QStringLiteral("Secondary TB: ");
    if (tiebreaker == QLatin1String("MonGame")) {
        const bool margin = mondayPointsRule == QLatin1String("WinningMargin");
        if (first)
            return prefix + QStringLiteral("Mon. Night ") +
                   (margin ? QStringLiteral("Winning. Margin") : QStringLiteral("Total. Points"));
        return prefix + QStringLiteral("Mon. Night ") +
               (margin ? QStringLiteral("Win. Margin") : QStringLiteral("Tot. Pts"));
    }
    if (tiebreaker == QLatin1String("Wins"))
        return prefix + QStringLiteral("Wins");
    return prefix + QStringLiteral("Not Used");
}

} // namespace

// Works on a copy taken by value, so the caller's options stay unchanged.
ScoringOptions CombinedScoringOptions(ScoringOptions options)
{
    // The range tiebreaker is every week with a pick, Monday game picked or
    // not, scored or not; straight up the over/under letters count on every
    // game slot of the week.
    options.TiebreakerWeeks = SeasonTiebreakerWeeks::EveryPlayedWeek;
    options.OverUnderOnAllSlots = true;
    return options;
}

// Week numbers arrive 1-based and are passed zero-based; endWeek is clamped first, so an endWeek
// of 0 scores week index 0. The records join week.Rows[i] with range.Rows[i], so both scorers have
// to return rows for the same members in the same order, with at least as many range rows as week
// rows.
CombinedStandings ComputeCombinedStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                           int playerCount, const ScoringOptions& options, int startWeek,
                                           int endWeek)
{
    endWeek = std::clamp(endWeek, 1, kSeasonWeeks);
    ScoringOptions o = CombinedScoringOptions(options);
    o.CurrentWeek = endWeek;

    WeeklyStandings week = ScoreWeek(schedule, players, playerCount, o, endWeek - 1);
    // Percentages and averages are filled in on the rows before the copy below, since the records
    // keep only the finished values.
    ComputeWeeklyPercentages(week.Rows);
    SeasonStandings range = ScoreSeason(schedule, players, playerCount, o, startWeek - 1, endWeek - 1);
    ComputeSeasonPercentages(range.Rows);
    ComputeTiebreakerAverages(range.Rows);

    CombinedStandings result;
    result.PlayedWeekCount = week.PlayedCount;
    result.PlayedRangeCount = range.PlayedCount;
    result.MondayValue = MondayTarget(schedule, endWeek - 1, o.MondayPoints);
    result.Records.resize(week.Rows.size());
    for (int i = 0; i < result.Records.size(); ++i) {
        const WeeklyStandingRow& w = week.Rows[i];
        const SeasonStandingRow& s = range.Rows[i];
        CombinedStandingsRecord& r = result.Records[i];
        r.PlayerIndex = w.PlayerIndex;
        r.MemberIndex = w.MemberIndex;
        r.PoolKind = w.PoolKind;
        r.WeekWins = w.Wins;
        r.WeekLosses = w.Losses;
        r.WeekTies = w.Ties;
        r.WeekPointsWon = w.PointsWon;
        r.WeekTiebreakerGuess = w.TiebreakerGuess;
        r.WeekTiebreakerError = w.TiebreakerError;
        r.WeekWinPct = w.WinPct;
        r.PlayedWeek = w.Played;
        r.RangeGamesDecided = s.GamesDecided;
        r.RangeWins = s.TotalWins;
        r.RangeLosses = s.TotalLosses;
        r.RangeTies = s.TotalTies;
        r.RangePointsWon = s.TotalPointsWon;
        // Kept as float here and turned back to int by RankCombinedByRange.
        r.RangeTiebreakerSum = float(s.TiebreakerSum);
        r.RangeWinPct = s.WinPct;
        r.PlayedRange = s.PlayedAny;
        r.RangeWeeksPlayed = s.WeeksPlayed;
        r.RangeTiebreakerAverage = s.TiebreakerAverage;
    }
    return result;
}

// Rebuilds weekly rows from the records, ranks them for the end week and puts the records in
// ranked order, taking WeekPosition and Busted from the rows since ranking sets both.
void RankCombinedByWeek(QVector<CombinedStandingsRecord>& records, const SeasonSchedule& schedule, int endWeek,
                        const ScoringOptions& options)
{
    endWeek = std::clamp(endWeek, 1, kSeasonWeeks);
    QVector<WeeklyStandingRow> rows(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const CombinedStandingsRecord& r = records[i];
        WeeklyStandingRow& row = rows[i];
        row.PlayerIndex = r.PlayerIndex;
        // The row's MemberIndex is the record's place i in this vector, not r.MemberIndex, because
        // reorder uses it to find the record; the record's own MemberIndex is kept.
        row.MemberIndex = i;
        row.PoolKind = r.PoolKind;
        row.Wins = r.WeekWins;
        row.Losses = r.WeekLosses;
        row.Ties = r.WeekTies;
        row.PointsWon = r.WeekPointsWon;
        row.TiebreakerGuess = r.WeekTiebreakerGuess;
        row.TiebreakerError = r.WeekTiebreakerError;
        row.WinPct = r.WeekWinPct;
        row.Played = r.PlayedWeek;
        row.Busted = r.Busted;
    }
    RankWeeklyStandings(rows, schedule, endWeek - 1, options);
    reorder(records, rows, [](CombinedStandingsRecord& r, const WeeklyStandingRow& row) {
        r.WeekPosition = row.Position;
        r.Busted = row.Busted;
    });
}

// Does for the range what RankCombinedByWeek does for the week: season rows are rebuilt from the
// records, ranked, given positions, and the records reordered with RangePosition copied back.
void RankCombinedByRange(QVector<CombinedStandingsRecord>& records, int endWeek, const ScoringOptions& options)
{
    ScoringOptions o = options;
    o.CurrentWeek = endWeek;
    QVector<SeasonStandingRow> rows(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const CombinedStandingsRecord& r = records[i];
        SeasonStandingRow& row = rows[i];
        row.PlayerIndex = r.PlayerIndex;
        row.MemberIndex = i;
        row.PoolKind = r.PoolKind;
        row.GamesDecided = r.RangeGamesDecided;
        row.TotalWins = r.RangeWins;
        row.TotalLosses = r.RangeLosses;
        row.TotalTies = r.RangeTies;
        row.TotalPointsWon = r.RangePointsWon;
        row.WeeksPlayed = r.RangeWeeksPlayed;
        // The records hold no separate count of tiebreaker weeks, so TiebreakerWeeks is set from
        // the weeks played.
        row.TiebreakerWeeks = r.RangeWeeksPlayed;
        row.WinPct = r.RangeWinPct;
        row.PlayedAny = r.PlayedRange;
        // Truncated back from the float copy; a whole sum such as 12.0 gives 12.
        row.TiebreakerSum = int(r.RangeTiebreakerSum);
        row.TiebreakerAverage = r.RangeTiebreakerAverage;
    }
    RankSeasonStandings(rows, o);
    AssignSeasonPositions(rows, o);
    reorder(records, rows,
            [](CombinedStandingsRecord& r, const SeasonStandingRow& row) { r.RangePosition = row.Position; });
}

// Ranks the view not shown first and the shown view last, so the records end in the shown view's
// order; both positions stay valid because each pass moves earlier positions along with their
// records. Example: for OneWeek the range pass sets RangePosition, then the week pass orders the
// records by week.
void RankCombined(QVector<CombinedStandingsRecord>& records, CombinedView view, const SeasonSchedule& schedule,
                  int endWeek, const ScoringOptions& options)
{
    if (view == CombinedView::OneWeek) {
        RankCombinedByRange(records, endWeek, options);
        RankCombinedByWeek(records, schedule, endWeek, options);
    } else {
        RankCombinedByWeek(records, schedule, endWeek, options);
        RankCombinedByRange(records, endWeek, options);
    }
}

// showAll lists every record. Otherwise the one-week view drops PoolKind 2, shown as S
// (season-only), and anyone with no pick in the week; the range view drops PoolKind 1, shown as W
// (weekly-only), and anyone with no pick in the range.
bool CombinedRecordListed(const CombinedStandingsRecord& r, CombinedView view, bool showAll)
{
    if (showAll)
        return true;
    if (view == CombinedView::OneWeek)
        return r.PoolKind != 2 && r.PlayedWeek;
    return r.PoolKind != 1 && r.PlayedRange;
}

// ---------------------------------------------------------------------------
// Texts

QString CombinedHeading(CombinedView view, const ScoringOptions& o)
{
    // [view][weekly sort "Points"][season sort "Points"][tie columns]
    static const char* const kHeadings[2][2][2][2] = {
        {
            {
                {"Pos Players              W  L     Pct.  T/B   TW   TL    Pct.  S Rank",
                 "Pos Players              W  L  T    Pct.  T/B   TW   TL  TT    Pct.   S Rank"},
                {"Pos Players              W  L     Pct.  T/B   TW   TL    TPts. S Rank",
                 "Pos Players              W  L  T    Pct.  T/B   TW   TL   TT   TPts.  S Rank"},
            },
            {
                {"Pos Players              W  L     Pts.  T/B   TW   TL    Pct.  S Rank",
                 "Pos Players              W  L  T    Pts.  T/B   TW   TL   TT    Pct.  S Rank"},
                {"Pos Players              W  L     Pts.  T/B   TW   TL    TPts. S Rank",
                 "Pos Players              W  L  T    Pts.  T/B   TW   TL   TT   TPts.  S Rank"},
            },
        },
        {
            {
                {"Pos Players               TW   TL       Pct.   W  L    Pct.  T/B  W Rank",
                 "Pos Players               TW   TL  TT     Pct.    W  L  T    Pct.  T/B  W Rank"},
                {"Pos Players               TW   TL      TPts.   W  L    Pct.  T/B  W Rank",
                 "Pos Players               TW   TL   TT   TPts.    W  L  T    Pct.  T/B  W Rank"},
            },
            {
                {"Pos Players               TW   TL       Pct.   W  L    Pts.  T/B  W Rank",
                 "Pos Players               TW   TL  TT     Pct.    W  L  T    Pts.  T/B  W Rank"},
                {"Pos Players               TW   TL      TPts.   W  L    Pts.  T/B  W Rank",
                 "Pos Players               TW   TL   TT   TPts.    W  L  T    Pts.  T/B  W Rank"},
            },
        },
    };
    // Any sort other than Points picks index 0. Example: the range view with weekly sort Points,
    // season sort Wins and the Tie rule reads kHeadings[1][1][0][1].
    const int v = view == CombinedView::OneWeek ? 0 : 1;
    const int w = o.WeeklySort == SortKey::Points ? 1 : 0;
    const int s = o.SeasonSort == SortKey::Points ? 1 : 0;
    const int t = tieColumns(o) ? 1 : 0;
    return QString::fromLatin1(kHeadings[v][w][s][t]);
}

// Builds one fixed-width line whose columns sit under CombinedHeading for the same view and
// options: the shown view's position, name and figures come first, the other view's figures and
// position last. In the one-week view the range value and position take 9 and 5 under a points
// season sort, 8 and 6 otherwise, 14 either way.
QString CombinedLine(const CombinedStandingsRecord& r, const QString& playingName, CombinedView view,
                     const ScoringOptions& o, bool escapeName)
{
    const bool ties = tieColumns(o);
    const bool weekPts = o.WeeklySort == SortKey::Points;
    const bool seasonPts = o.SeasonSort == SortKey::Points;

    // Week position: "S" season-only, "X" no pick in the week (or no position).
    QString weekPos;
    // The pool kind is tested first, so a season-only member shows S even with a pick; a position
    // of 0 also shows X.
    if (r.PoolKind == 2)
        weekPos = QStringLiteral("S");
    else if (!r.PlayedWeek || r.WeekPosition == 0)
        weekPos = QStringLiteral("X");
    else
        weekPos = num(r.WeekPosition);
    // Range position: "W" weekly-only, "X" no pick in the range (or no position).
    QString rangePos;
    if (r.PoolKind == 1)
        rangePos = QStringLiteral("W");
    else if (!r.PlayedRange || r.RangePosition == 0)
        rangePos = QStringLiteral("X");
    else
        rangePos = num(r.RangePosition);

    // One decimal, right-aligned in 8: a value shown as 23.0 gets four spaces in front.
    const QString weekValue = RightAligned(FormatFixed(weekPts ? r.WeekPointsWon : r.WeekWinPct, 1), 8);
    const QString rangeValue = FormatFixed(seasonPts ? r.RangePointsWon : r.RangeWinPct, 1);
    QString tiebreaker;
    // The Monday error is right-aligned in 2 and followed by * when busting on an over guess is on
    // and the player busted, else a space; the whole is padded to 5. Example: error 7, busted,
    // gives three spaces, 7 and *; with no Monday tiebreaker the column reads N/A after two
    // spaces.
    if (o.UsingMondayTiebreaker)
        tiebreaker = RightAligned(num(r.WeekTiebreakerError), 2) +
                     ((o.MondayBustIfOver && r.Busted) ? QStringLiteral("*") : QStringLiteral(" "));
    else
        tiebreaker = QStringLiteral("N/A");
    tiebreaker = RightAligned(tiebreaker, 5);

    // The name is fixed to kPlayingNameWidth before escaping, so on a page the escaped entities
    // still show as the same number of characters.
    QString name = FixedText(playingName, kPlayingNameWidth);
    if (escapeName)
        name = HtmlEscape(name);

    QString line;
    if (view == CombinedView::OneWeek) {
        line = RightAligned(weekPos, 3) + QLatin1Char(' ') + name + QLatin1Char(' ');
        line += RightAligned(num(r.WeekWins), 3) + RightAligned(num(r.WeekLosses), 3);
        if (ties)
            line += RightAligned(num(r.WeekTies), 3);
        line += weekValue + tiebreaker;
        line += RightAligned(num(r.RangeWins), 5) + RightAligned(num(r.RangeLosses), 5);
        if (ties)
            line += RightAligned(num(r.RangeTies), 4);
        line += RightAligned(rangeValue, seasonPts ? 9 : 8);
        line += RightAligned(rangePos, seasonPts ? 5 : 6);
        return line;
    }
    line = RightAligned(rangePos, 3) + QLatin1Char(' ') + name + QLatin1Char(' ');
    line += RightAligned(num(r.RangeWins), 5) + RightAligned(num(r.RangeLosses), 5);
    if (ties)
        line += RightAligned(num(r.RangeTies), 4);
    line += RightAligned(rangeValue, 9);
    line += RightAligned(num(r.WeekWins), 5) + RightAligned(num(r.WeekLosses), 3);
    if (ties)
        line += RightAligned(num(r.WeekTies), 3);
    line += weekValue + tiebreaker;
    line += RightAligned(weekPos, weekPts ? 5 : 6);
    return line;
}

// Keeps only the records CombinedRecordListed passes, in record order; rowIndex is the record's
// index in records, so it skips hidden rows, and a PlayerIndex beyond players gives an empty name.
QVector<StandingsLine> CombinedListLines(const QVector<CombinedStandingsRecord>& records,
                                         const QVector<PlayerRecord>& players, CombinedView view, bool showAll,
                                         const ScoringOptions& options, bool escapeNames)
{
    QVector<StandingsLine> lines;
    for (int i = 0; i < records.size(); ++i) {
        const CombinedStandingsRecord& r = records[i];
        if (!CombinedRecordListed(r, view, showAll))
            continue;
        const QString name = r.PlayerIndex < players.size() ? players[r.PlayerIndex].PlayingName : QString();
        StandingsLine line;
        line.text = CombinedLine(r, name, view, options, escapeNames);
        line.memberIndex = r.MemberIndex;
        line.rowIndex = i;
        lines.append(line);
    }
    return lines;
}

// Example: the one-week view with startWeek 3 and week 7 gives Player Standings:   Week 3 To 7.
// printout matters only for a season title from week 1, where it drops the colon. minimum is set
// only in the season view with MinSeasonOption 1 (weeks) or 2 (games), otherwise it stays empty.
CombinedRuleLines MakeCombinedRuleLines(const StartupSettings& s, CombinedView view,
                                        const QString& weeklySortInUse, const QString& seasonSortInUse,
                                        int startWeek, int week, bool printout)
{
    CombinedRuleLines rules;
    const bool laterStart = startWeek > 1;
    if (view == CombinedView::OneWeek) {
        rules.title = laterStart ? QStringLiteral("Player Standings:   Week ") + num(startWeek) +
                                       QStringLiteral(" To ") + num(week)
                                 : QStringLiteral("Player Standings:   Week ") + num(week);
        rules.sort = QStringLiteral("Standings Determined By: ") + sortText(weeklySortInUse);
        rules.primary = weeklyTiebreakerLine(true, s.WeeklyFirstTiebreaker, s.MondayPointsRule);
        rules.secondary = weeklyTiebreakerLine(false, s.WeeklySecondTiebreaker, s.MondayPointsRule);
    } else {
        if (laterStart)
            rules.title = QStringLiteral("Season Standings   Week ") + num(startWeek) + QStringLiteral(" To Week ") +
                          num(week);
        else
            rules.title = (printout ? QStringLiteral("Season Standings   Week ")
                                    : QStringLiteral("Season Standings:   Week ")) +
                          num(week);
        rules.sort = QStringLiteral("Standings Determined By: ") + sortText(seasonSortInUse);
        rules.primary = SeasonPrintTiebreaker(true, s.SeasonFirstTiebreaker);
        rules.secondary = SeasonPrintTiebreaker(false, s.SeasonSecondTiebreaker);
        if (s.MinSeasonOption == 1)
            rules.minimum = QStringLiteral("Minimum Weeks Needed: ") + num(s.MinSeasonWeeks);
        else if (s.MinSeasonOption == 2)
            rules.minimum = QStringLiteral("Minimum Games Needed: ") + num(s.MinSeasonGames);
    }
    rules.spreads = PointSpreadsLine(s);
    return rules;
}

// Example: week 5 gives Combined5.txt.
QString CombinedTextFileName(int week) { return QStringLiteral("Combined") + num(week) + QStringLiteral(".txt"); }

// Five lines, or six when a minimum rule is set.
QStringList CombinedRuleLineList(const CombinedRuleLines& rules)
{
    QStringList out{rules.title, rules.sort, rules.primary, rules.secondary, rules.spreads};
    if (!rules.minimum.isEmpty())
        out.append(rules.minimum);
    return out;
}

// Writes the page in a fixed order: head, body top and table start, the rule lines, the Over/Under
// line only when overUnderPlaying, the minimum only when set, the heading in the heading colour,
// the list lines, then a closing line with the bold end tag only when PoolPageBoldText is nonzero,
// the footer, an optional sound tag and the end tags.
void WriteCombinedPage(PageWriter& page, const StartupSettings& s, const CombinedRuleLines& rules,
                       bool overUnderPlaying, const QString& heading, const QStringList& lines)
{
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Complete Pool Standings"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, rules.title, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line(rules.sort);
    page.Line(rules.primary);
    page.Line(rules.secondary);
    page.Line(rules.spreads);
    if (overUnderPlaying)
        page.Line(QStringLiteral("Over/Under: In Use"));
    if (!rules.minimum.isEmpty())
        page.Line(rules.minimum);
    page.Line();
    page.Line(QStringLiteral("<FONT COLOR=\"") + s.PoolPageHeadingColor + QStringLiteral("\">") + heading +
              QStringLiteral("</FONT>"));
    page.Line();
    page.Lines(lines);
    page.Line(s.PoolPageBoldText != 0 ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                      : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    WritePoolPageFooter(page, s, false);
    if (s.PoolPageSound != 0)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// Returns six texts: weekly sort, weekly first and second tiebreakers, season sort, season first
// and second tiebreakers. The wording differs from the rule lines: Wins reads Wins here but Total
// Wins in sortText, and a Monday tiebreaker shows the winning-margin text for any MondayPointsRule
// other than TotalPoints.
QStringList PoolSortsTexts(const StartupSettings& s, const QString& weeklySortInUse,
                           const QString& seasonSortInUse)
{
    auto sortName = [](const QString& sort) {
        if (sort == QLatin1String("Wins"))
            return QStringLiteral("Wins");
        if (sort == QLatin1String("WinPct"))
            return QStringLiteral("Winning Pct.");
        return QStringLiteral("Confidence Pts.");
    };
    auto weeklyTb = [&s](const QString& tb) {
        if (tb == QLatin1String("MonGame"))
            return s.MondayPointsRule == QLatin1String("TotalPoints") ? QStringLiteral("MN Total. Points")
                                                                       : QStringLiteral("MN Winning Margin");
        if (tb == QLatin1String("Wins"))
            return QStringLiteral("Wins");
        return QStringLiteral("Not Used");
    };
    auto seasonTb = [](const QString& tb) {
        if (tb == QLatin1String("MNAvg"))
            return QStringLiteral("MN Differential");
        if (tb == QLatin1String("Wins"))
            return QStringLiteral("Wins");
        if (tb == QLatin1String("WinPct"))
            return QStringLiteral("Winning Pct.");
        return QStringLiteral("Not Used");
    };
    return {sortName(weeklySortInUse),           weeklyTb(s.WeeklyFirstTiebreaker),
            weeklyTb(s.WeeklySecondTiebreaker),  sortName(seasonSortInUse),
            seasonTb(s.SeasonFirstTiebreaker),   seasonTb(s.SeasonSecondTiebreaker)};
}
