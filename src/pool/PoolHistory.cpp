/*
 * Builds the pool history by running the scoring engine once per week from week 1 through a
 * selected week, collecting each member's week results and running season totals into
 * HistoryRecord entries indexed by roster position. Ranking is separate: RankHistoryWeekly and
 * RankHistorySeason rebuild engine rows from those records week by week, store each week's place
 * and reorder the records, using MemberIndex to map ranked rows back. Each ranking reads the
 * records in their current order, so the weekly ranking comes before the season ranking.
 * WriteHistoryPage ranks its own copy and prints the weekly and season tables as HTML.
 */
#include "pool/PoolHistory.h"

#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"   // PoolPageRightsNotice
#include "pool/StandingsText.h"    // PointSpreadsLine, tiebreaker texts

#include <algorithm>

namespace {

QString num(int value) { return QString::number(value); }

// Weeks outside 1 .. kSeasonWeeks are pulled to the nearest end, so each week loop below runs at
// least once and never past the last week.
int clampWeek(int week) { return std::clamp(week, 1, kSeasonWeeks); }

// Records back in the order of the ranked rows; row.MemberIndex holds the
// record's index before ranking.
template <typename Row>
void reorder(QVector<HistoryRecord>& records, const QVector<Row>& rows)
{
    // The result holds one record per ranked row in the rows' order; it is built aside because
    // records[row.MemberIndex] must keep reading the pre-ranking positions while copying.
    QVector<HistoryRecord> ordered;
    ordered.reserve(records.size());
    for (const Row& row : rows)
        ordered.append(records[row.MemberIndex]);
    records = ordered;
}

SeasonTiebreaker seasonFormOf(WeeklyTiebreaker tb)
{
    // Weekly tiebreakers mapped to their season counterparts so totals can be ranked by the season
    // engine; any value not listed becomes NotUsed.
    switch (tb) {
    case WeeklyTiebreaker::MonGame: return SeasonTiebreaker::MNAvg;
    case WeeklyTiebreaker::Wins: return SeasonTiebreaker::Wins;
    case WeeklyTiebreaker::NotUsed: break;
    }
    return SeasonTiebreaker::NotUsed;
}

// The records in the order of their season totals, by the weekly sort and
// tiebreakers (Monday tiebreaker: the average difference).
void sortByTotals(QVector<HistoryRecord>& records, const ScoringOptions& options)
{
    // The weekly sort and tiebreakers move into the season slots and MinSeasonOption is set to 0,
    // so the totals order follows the weekly rules rather than the season settings.
    ScoringOptions o = options;
    o.SeasonSort = options.WeeklySort;
    o.SeasonFirst = seasonFormOf(options.WeeklyFirst);
    o.SeasonSecond = seasonFormOf(options.WeeklySecond);
    o.MinSeasonOption = 0;
    QVector<SeasonStandingRow> rows(records.size());
    for (int i = 0; i < records.size(); ++i) {
        HistoryRecord& r = records[i];
        // SeasonWinPct is filled only here, so it stays zero in records never sorted by totals.
        r.SeasonWinPct = WinPercentage(r.SeasonWins, r.SeasonLosses, r.SeasonTies);
        SeasonStandingRow& row = rows[i];
        row.PlayerIndex = r.PlayerIndex;
        row.MemberIndex = i;
        row.PoolKind = r.PoolKind;
        row.TotalWins = r.SeasonWins;
        row.TotalLosses = r.SeasonLosses;
        row.TotalTies = r.SeasonTies;
        row.TotalPointsWon = r.SeasonPointsWon;
        row.WinPct = r.SeasonWinPct;
        row.TiebreakerAverage = r.TiebreakerAverage;
    }
    // Only the resulting order is used; no positions are stored, so the weekly places already
    // recorded stay as they are.
    RankSeasonStandings(rows, o);
    reorder(records, rows);
}

void writeLegend(PageWriter& page)
{
    page.Line(QStringLiteral("<BR><TABLE BORDER=1 CELLPADDING=2 CELLSPACING=0>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR='") + HistoryPlaceColorHtml(1) +
              QStringLiteral("'>First Place</TD><TD ALIGN=CENTER BGCOLOR='") + HistoryPlaceColorHtml(2) +
              QStringLiteral("'>Second Place</TD><TD ALIGN=CENTER BGCOLOR='") + HistoryPlaceColorHtml(3) +
              QStringLiteral("'>Third Place</TD>"));
    page.Line(QStringLiteral("</TR></TABLE><BR>"));
}

void writeTable(PageWriter& page, const QVector<HistoryRecord>& records, const QVector<PlayerRecord>& players,
                HistoryView view, int selectedWeek, bool byPoints)
{
    const QString cellOpener = QStringLiteral("<TD ALIGN=CENTER><FONT FACE='MS Sans Serif' COLOR='#000000' SIZE='-1'>");
    page.Line(QStringLiteral("<TABLE BORDER=1 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR='#046CBC'>"));
    // The title cell spans the totals column, the name column and one column per week: week 5
    // gives a span of 7.
    if (view == HistoryView::Weekly)
        page.Line(QStringLiteral("<TR><TD COLSPAN='") + num(selectedWeek + 2) +
                  QStringLiteral("' ALIGN='CENTER' bgcolor='#3399FF'><FONT FACE='VERDANA' COLOR='#FFFFFF'>"
                                 "<B>Weekly Standings</B></font></TD></TR>"));
    else
        page.Line(QStringLiteral("<TR><TD COLSPAN='") + num(selectedWeek + 2) +
                  QStringLiteral("' ALIGN='CENTER' BGCOLOR='#3399FF'><FONT FACE='VERDANA' COLOR='#FFFFFF'>"
                                 "<B>Season Standings</B></FONT></TD></TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(byPoints ? QStringLiteral("<TD>Points</TD>") : QStringLiteral("<TD>Wins</TD>"));
    page.Line(cellOpener + QStringLiteral("Player / Week</TD>"));
    for (int w = 1; w <= selectedWeek; ++w)
        page.Line(cellOpener + num(w) + QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    for (const HistoryRecord& r : records) {
        // This check also keeps players[r.PlayerIndex] below in range, since it rejects indexes
        // outside the roster.
        if (!HistoryRowShown(r, players, view))
            continue;
        page.Line(QStringLiteral("<TR>"));
        page.Line(QStringLiteral("<TD>") + HistoryTotalValue(r, byPoints) + QStringLiteral("</TD>"));
        page.Line(QStringLiteral("<TD>") + HtmlEscape(FixedText(players[r.PlayerIndex].PlayingName, kPlayingNameWidth)) +
                  QStringLiteral("</TD>"));
        for (int w = 1; w <= selectedWeek; ++w)
            page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR='") +
                      HistoryPlaceColorHtml(HistoryPlaceShown(r, w, view)) + QStringLiteral("'>") +
                      HistoryWeekValue(r, w, view, byPoints) + QStringLiteral("</TD>"));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE><P>"));
}

} // namespace

ScoringOptions HistoryScoringOptions(const StartupSettings& s, int selectedWeek)
{
    ScoringOptions o = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QStringLiteral("0"));
    o.CurrentWeek = selectedWeek;
    // No over/under letters, whatever [Options] "OverUnder" holds.
    o.OverUnderPlaying = false;
    // Every week with a pick counts its Monday difference (the game picked
    // or not, scored or not) and is marked busted when the guess is over.
    o.TiebreakerWeeks = SeasonTiebreakerWeeks::EveryPlayedWeek;
    o.MarkBustedWhenScored = true;
    // The bust step moves the rows so marked and marks nothing itself.
    o.BustStepMarks = false;
    return o;
}

QVector<HistoryRecord> ComputePoolHistory(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                          int playerCount, const ScoringOptions& options, int selectedWeek)
{
    // Until a ranking reorders them, records[i] is player i, which lets the engine's PlayerIndex
    // address the records directly below.
    selectedWeek = clampWeek(selectedWeek);
    const int n = std::min(playerCount, int(players.size()));
    QVector<HistoryRecord> records(std::max(n, 0));
    // Engine rows come for the members of the regular pool; the others keep
    // their zero records.
    for (int i = 0; i < n; ++i) {
        records[i].PlayerIndex = i;
        records[i].PoolKind = players[i].PoolKind;
    }

    // Each player's running GamesDecided after the previous week; the difference gives the week's
    // own count, e.g. 20 after week 2 and 31 after week 3 give WeekGamesDecided 11 for week 3.
    QVector<int> decidedBefore(n, 0);
    for (int week = 1; week <= selectedWeek; ++week) {
        const int slot = week - 1;
        WeeklyStandings weekly = ScoreWeek(schedule, players, playerCount, options, slot);
        ComputeWeeklyPercentages(weekly.Rows);
        // Season totals are rescored from slot 0 through this week's slot, so each week's entry
        // holds the totals as they stood after that week.
        SeasonStandings totals = ScoreSeason(schedule, players, playerCount, options, 0, slot);
        ComputeSeasonPercentages(totals.Rows);
        // weekly.Rows[i] and totals.Rows[i] are paired by position, so both engine calls must list
        // the same players in the same order.
        for (int i = 0; i < weekly.Rows.size(); ++i) {
            const WeeklyStandingRow& w = weekly.Rows[i];
            const SeasonStandingRow& t = totals.Rows[i];
            HistoryRecord& r = records[w.PlayerIndex];
            HistoryWeekRecord& e = r.Weeks[slot];
            e.WeekWins = w.Wins;
            e.WeekLosses = w.Losses;
            e.WeekTies = w.Ties;
            e.WeekPointsWon = w.PointsWon;
            e.WeekWinPct = w.WinPct;
            e.WeekTiebreakerError = w.TiebreakerError;
            e.PlayedWeek = w.Played;
            e.Busted = w.Busted;
            e.WeekGamesDecided = t.GamesDecided - decidedBefore[w.PlayerIndex];
            decidedBefore[w.PlayerIndex] = t.GamesDecided;
            e.TotalWins = t.TotalWins;
            e.TotalLosses = t.TotalLosses;
            e.TotalTies = t.TotalTies;
            e.TotalPointsWon = t.TotalPointsWon;
            e.TotalWinPct = t.WinPct;
            e.TiebreakerSum = t.TiebreakerSum;
            // Season-wide fields are taken from the last pass only, so they describe the season
            // through the selected week.
            if (week == selectedWeek) {
                r.SeasonGamesDecided = t.GamesDecided;
                r.SeasonWins = t.TotalWins;
                r.SeasonLosses = t.TotalLosses;
                r.SeasonTies = t.TotalTies;
                r.SeasonPointsWon = t.TotalPointsWon;
                r.SeasonTiebreakerSum = t.TiebreakerSum;
                r.WeeksPlayed = t.WeeksPlayed;
            }
        }
        if (week == selectedWeek) {
            // Tiebreaker averages are computed once, on the selected week's totals, and every
            // week's season ranking later reuses them.
            ComputeTiebreakerAverages(totals.Rows);
            for (const SeasonStandingRow& t : totals.Rows)
                records[t.PlayerIndex].TiebreakerAverage = t.TiebreakerAverage;
        }
    }
    return records;
}

void RankHistoryWeekly(QVector<HistoryRecord>& records, const SeasonSchedule& schedule, int selectedWeek,
                       const ScoringOptions& options, bool byTotals)
{
    selectedWeek = clampWeek(selectedWeek);
    for (int week = 1; week <= selectedWeek; ++week) {
        const int slot = week - 1;
        // Rows are rebuilt each week from the records' current order; MemberIndex is a record's
        // position before this week's ranking.
        QVector<WeeklyStandingRow> rows(records.size());
        for (int i = 0; i < records.size(); ++i) {
            const HistoryRecord& r = records[i];
            const HistoryWeekRecord& e = r.Weeks[slot];
            WeeklyStandingRow& row = rows[i];
            row.PlayerIndex = r.PlayerIndex;
            row.MemberIndex = i;
            row.PoolKind = r.PoolKind;
            row.Wins = e.WeekWins;
            row.Losses = e.WeekLosses;
            row.Ties = e.WeekTies;
            row.PointsWon = e.WeekPointsWon;
            row.WinPct = e.WeekWinPct;
            row.TiebreakerError = e.WeekTiebreakerError;
            row.Played = e.PlayedWeek;
            row.Busted = e.Busted;
        }
        RankWeeklyStandings(rows, schedule, slot, options);
        for (const WeeklyStandingRow& row : rows)
            records[row.MemberIndex].Weeks[slot].WeeklyPlace = row.Position;
        // The next week ranks from this week's order, so after the last week the records stand in
        // the selected week's weekly order.
        reorder(records, rows);
    }
    // With byTotals the final order is by season totals under the weekly rules; the weekly places
    // stored per week are kept.
    if (byTotals)
        sortByTotals(records, options);
}

void RankHistorySeason(QVector<HistoryRecord>& records, int selectedWeek, const ScoringOptions& options)
{
    selectedWeek = clampWeek(selectedWeek);
    ScoringOptions o = options;
    // The engine runs with the selected week as current week even while ranking an earlier week.
    o.CurrentWeek = selectedWeek;
    for (int week = 1; week <= selectedWeek; ++week) {
        const int slot = week - 1;
        QVector<SeasonStandingRow> rows(records.size());
        for (int i = 0; i < records.size(); ++i) {
            const HistoryRecord& r = records[i];
            const HistoryWeekRecord& e = r.Weeks[slot];
            SeasonStandingRow& row = rows[i];
            row.PlayerIndex = r.PlayerIndex;
            row.MemberIndex = i;
            row.PoolKind = r.PoolKind;
            row.TotalWins = e.TotalWins;
            row.TotalLosses = e.TotalLosses;
            row.TotalTies = e.TotalTies;
            row.TotalPointsWon = e.TotalPointsWon;
            row.WinPct = e.TotalWinPct;
            row.TiebreakerSum = e.TiebreakerSum;
            // Through the selected week, for every week's ranking.
            row.TiebreakerAverage = r.TiebreakerAverage;
            // Weeks played, tiebreaker weeks and games decided are also the selected week's
            // counts, so any minimum rule judges every week by those final counts.
            row.WeeksPlayed = r.WeeksPlayed;
            row.TiebreakerWeeks = r.WeeksPlayed;
            row.GamesDecided = r.SeasonGamesDecided;
        }
        RankSeasonStandings(rows, o);
        AssignSeasonPositions(rows, o);
        for (const SeasonStandingRow& row : rows)
            records[row.MemberIndex].Weeks[slot].SeasonPlace = row.Position;
        reorder(records, rows);
    }
}

bool HistoryRowShown(const HistoryRecord& r, const QVector<PlayerRecord>& players, HistoryView view)
{
    if (r.PlayerIndex < 0 || r.PlayerIndex >= players.size() || !players[r.PlayerIndex].InRegularPool())
        return false;
    // PoolKind 2 (season only) is left out of the weekly view and 1 (weekly only) of the season
    // view; 0 shows in both.
    return view == HistoryView::Weekly ? r.PoolKind != 2 : r.PoolKind != 1;
}

int HistoryPlaceShown(const HistoryRecord& r, int week, HistoryView view)
{
    if (week < 1 || week > kHistoryWeekSlots)
        return 0;
    const HistoryWeekRecord& e = r.Weeks[week - 1];
    if (view == HistoryView::Weekly) {
        // First place in the weekly view is coloured only with at least one win that week, so a
        // leader without a win stays white; second and third need no win.
        if (e.WeeklyPlace == 1)
            return e.WeekWins != 0 ? 1 : 0;
        return e.WeeklyPlace == 2 || e.WeeklyPlace == 3 ? e.WeeklyPlace : 0;
    }
    // Season places are coloured only once the member has a season win.
    if (e.TotalWins <= 0)
        return 0;
    return e.SeasonPlace >= 1 && e.SeasonPlace <= 3 ? e.SeasonPlace : 0;
}

QString HistoryPlaceColorHtml(int place)
{
    switch (place) {
    case 1: return QStringLiteral("#00FF99");
    case 2: return QStringLiteral("#FFFF80");
    case 3: return QStringLiteral("#FF9999");
    default: break;
    }
    return QStringLiteral("#FFFFFF");
}

quint32 HistoryPlaceColor(int place)
{
    // Red sits in the low byte, then green, then blue: place 1 gives 0x99FF00, the byte-reversed
    // form of the page colour #00FF99, so both functions must change together.
    auto rgb = [](quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); };
    switch (place) {
    case 1: return rgb(0, 255, 153);
    case 2: return rgb(255, 255, 128);
    case 3: return rgb(255, 153, 153);
    default: break;
    }
    return rgb(255, 255, 255);
}

QString HistoryWeekValue(const HistoryRecord& r, int week, HistoryView view, bool byPoints)
{
    if (week < 1 || week > kHistoryWeekSlots)
        return QString();
    const HistoryWeekRecord& e = r.Weeks[week - 1];
    if (view == HistoryView::Weekly)
        return byPoints ? FormatNumber(e.WeekPointsWon) : num(e.WeekWins);
    return byPoints ? FormatNumber(e.TotalPointsWon) : num(e.TotalWins);
}

QString HistoryTotalValue(const HistoryRecord& r, bool byPoints)
{
    return byPoints ? FormatNumber(r.SeasonPointsWon) : num(r.SeasonWins);
}

// At least 19 columns; beyond that two more than the selected week, e.g. week 20 gives 22.
int HistoryGridColumns(int selectedWeek) { return std::max(19, selectedWeek + 2); }

// At least 17 rows; beyond that one more than the member count, e.g. 25 members give 26.
int HistoryGridRows(int regularPoolCount) { return std::max(17, regularPoolCount + 1); }

void WriteHistoryPage(PageWriter& page, const StartupSettings& s, QVector<HistoryRecord> records,
                      bool weeklyRanked, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                      int selectedWeek, bool sortByTotals, bool excludeSeason)
{
    selectedWeek = clampWeek(selectedWeek);
    const ScoringOptions options = HistoryScoringOptions(s, selectedWeek);
    // records is a copy, so ranking here leaves the caller's order alone; when weeklyRanked is set
    // this call is skipped, and with it any sort by totals.
    if (!weeklyRanked)
        RankHistoryWeekly(records, schedule, selectedWeek, options, sortByTotals);

    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Pool History"), s.PageHoverColor, s.PoolPageTransition);
    page.Line(QStringLiteral("<BODY BGCOLOR='#004F80' TEXT=BLACK>"));
    WriteTopMenuScripts(page, s);
    page.Line(QStringLiteral("<CENTER>"));
    // Any non-zero setting adds blank space so the page content starts below the top menu.
    if (s.TopMenuOnAllPages != 0) {
        page.Line(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
        page.Line(QStringLiteral("<P>&nbsp;<P>"));
    }
    page.Line(QStringLiteral("<FONT COLOR='WHITE'><H1>") + HtmlEscape(s.PoolTitle) + QStringLiteral("</H1>"));
    page.Line(QStringLiteral("<H3>Pool History:  Week ") + num(selectedWeek) + QStringLiteral("</H3>"));

    QString weeklySort;
    // Any weekly sort other than "Wins" or "WinPct" is labelled as confidence points.
    if (s.WeeklySortOrder == QLatin1String("Wins"))
        weeklySort = QStringLiteral("Total Wins");
    else if (s.WeeklySortOrder == QLatin1String("WinPct"))
        weeklySort = QStringLiteral("Winning Pct.");
    else
        weeklySort = QStringLiteral("Confidence Pts.");
    const QString br = QStringLiteral("<br>");
    page.Line(QStringLiteral("Weekly Standings Determined By: ") + weeklySort + br);
    page.Line(WeeklyTiebreakerText(QStringLiteral("Primary Tiebreaker: "), s.WeeklyFirstTiebreaker,
                                   s.MondayPointsRule) + br);
    page.Line(WeeklyTiebreakerText(QStringLiteral("Secondary Tiebreaker: "), s.WeeklySecondTiebreaker,
                                   s.MondayPointsRule) + br);
    page.Line(PointSpreadsLine(s) + QStringLiteral("<br></FONT>"));
    page.Line();

    writeLegend(page);
    writeTable(page, records, players, HistoryView::Weekly, selectedWeek,
               s.WeeklySortOrder == QLatin1String("Points"));

    if (!excludeSeason) {
        // The season ranking runs only after the weekly table is written, because it reorders
        // records into season order for the second table.
        RankHistorySeason(records, selectedWeek, options);
        page.Line(QStringLiteral("<FONT COLOR='#FFFFFF'>"));
        QString seasonSort;
        // Unlike the weekly label, the season fallback for any sort other than "Wins" or "Points"
        // is win percentage.
        if (s.SeasonSortOrder == QLatin1String("Wins"))
            seasonSort = QStringLiteral("Total Wins");
        else if (s.SeasonSortOrder == QLatin1String("Points"))
            seasonSort = QStringLiteral("Confidence Pts.");
        else
            seasonSort = QStringLiteral("Win Pct.");
        page.Line(QStringLiteral("Season Standings Determined By: ") + seasonSort + br);
        page.Line(SeasonTiebreakerText(QStringLiteral("Primary Tiebreaker: "), s.SeasonFirstTiebreaker) + br);
        page.Line(SeasonTiebreakerText(QStringLiteral("Secondary Tiebreaker: "), s.SeasonSecondTiebreaker) + br);
        page.Line(PointSpreadsLine(s) + br);
        // A minimum line is printed only for options 1 (weeks) and 2 (games).
        if (s.MinSeasonOption == 1)
            page.Line(QStringLiteral("Minimum Weeks Needed: ") + num(s.MinSeasonWeeks));
        else if (s.MinSeasonOption == 2)
            page.Line(QStringLiteral("Minimum Games Needed: ") + num(s.MinSeasonGames));
        page.Line(QStringLiteral("</FONT>"));
        writeLegend(page);
        writeTable(page, records, players, HistoryView::Season, selectedWeek,
                   s.SeasonSortOrder == QLatin1String("Points"));
    }

    page.Line(QStringLiteral("<STRONG><FONT COLOR='#FFFFFF'>") + PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}
