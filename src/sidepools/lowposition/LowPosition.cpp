/*
 * Runs one week of the low-position-out pool and replays the season to decide who drops out.
 * Scoring goes through the shared engine with this pool's options, with the Needs/OR analysis
 * added when one game remains. ComputeLowPositionWeek feeds ListLowPositionWeek, which builds the
 * text list with its cut line. listWeek joins the two and records each member's shown score in
 * LowPositionEntries, through the player-to-entry map from entryIndexes. ReplayLowPositionSeason
 * must rebuild the entries before building that map, because the map holds positions in the
 * rebuilt vector. RecomputeLowPositionWeek reuses whatever entries already exist and eliminates no
 * one.
 */
#include "sidepools/lowposition/LowPosition.h"

#include "core/TextHelpers.h"
#include "pool/LastGame.h"

#include <algorithm>

ScoringOptions LowPositionOptions(const StartupSettings& s, const QString& weeklySortInUse, const QString& overUnder)
{
    // The sort in use fills both sort arguments, so ranking uses that one sort. The four lines
    // below then override the start-up settings with this pool's departures.
    ScoringOptions o = MakeScoringOptions(s, weeklySortInUse, weeklySortInUse, overUnder);
    o.Members = WeeklyMembers::LowPositionAlive;
    o.RankEveryPoolKind = true;
    o.PositionEveryRowAfterFirstPick = true;
    o.SingleContenderClearsTexts = true;
    return o;
}

namespace {

// The slot of the week's last game without a score, -1 when none.
int lastUnplayedSlot(const SeasonSchedule& schedule, int weekSlot)
{
    // The loop keeps overwriting slot, so the result is the highest-numbered unplayed game, not
    // the first. A slot with a missing team is never counted, while a game scored 0-0 counts as
    // unplayed.
    int slot = -1;
    for (int game = 0; game < kGameSlots; ++game) {
        const GameRecord& g = schedule.at(game, weekSlot);
        if (g.HomeTeam != 0 && g.AwayTeam != 0 && g.HomeScore == 0 && g.AwayScore == 0)
            slot = game;
    }
    return slot;
}

QString oneDecimal(float value) { return FormatFixed(value, 1); }

} // namespace

LowPositionStandings ComputeLowPositionWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                            int playerCount, const ScoringOptions& options, int week, bool byName,
                                            const QString* teamCityAbbrs)
{
    LowPositionStandings st;
    st.Week = week;
    const int weekSlot = week - 1;
    WeeklyStandings scored = ScoreWeek(schedule, players, playerCount, options, weekSlot);
    st.Rows = std::move(scored.Rows);
    st.PickedCount = scored.PlayedCount;
    ComputeWeeklyPercentages(st.Rows);
    RankWeeklyStandings(st.Rows, schedule, weekSlot, options);
    st.GamesLeft = CountUnplayedGames(schedule, weekSlot);
    // The Needs/OR analysis runs only with exactly one unplayed game and a sort other than WinPct.
    // With zero, two or more games left, ResultHeading keeps its default of false.
    if (options.WeeklySort != SortKey::WinPct && st.GamesLeft == 1)
        st.ResultHeading = AnalyseLastGame(st.Rows, schedule, players, weekSlot, lastUnplayedSlot(schedule, weekSlot),
                                           options, teamCityAbbrs);
    // The roster sort comes after ranking, so each row keeps the Position it earned and only the
    // display order changes.
    if (byName)
        SortRowsByRoster(st.Rows);
    return st;
}

QString LowPositionHeading(SortKey sort, bool tieColumn, int gamesLeft, bool resultHeading)
{
    if (sort == SortKey::WinPct)
        return tieColumn ? QStringLiteral("Pos Players                    W  L  T    Pct.  T/B   ")
                         : QStringLiteral("Pos Players                    W  L     Pct.  T/B   ");
    const bool points = sort == SortKey::Points;
    const QString head = tieColumn ? QStringLiteral("Pos Players              W  L  T    ")
                                   : QStringLiteral("Pos Players              W  L     ");
    const QString key = points ? QStringLiteral("Pts.") : QStringLiteral("Pct.");
    if (gamesLeft == 0)
        return head + key + QStringLiteral("  T/B           ");
    if (gamesLeft == 1 && resultHeading) {
        // This one heading of the wins order without ties is a space shorter.
        if (!points && !tieColumn)
            return QStringLiteral("Pos Players              W  L    Pct.  T/B  Result   ");
        return head + key + QStringLiteral("  T/B  Result   ");
    }
    if (gamesLeft == 1)
        return head + key + QStringLiteral("  T/B    Needs        OR         ");
    return head + key + QStringLiteral("  T/B   ");
}

QString LowPositionListLine(const WeeklyStandingRow& row, const QString& playingName, const ScoringOptions& o)
{
    QString line = RightAligned(QString::number(row.Position), 3) + QLatin1Char(' ');
    line += FixedText(playingName, kPlayingNameWidth) + QLatin1Char(' ');
    line += RightAligned(QString::number(row.Wins), 3) + RightAligned(QString::number(row.Losses), 3);
    if (o.TieRule == TieRuleKind::Tie)
        line += RightAligned(QString::number(row.Ties), 3);
    // PointsWon is shown only for the Points sort, so a Wins-sorted list still shows the
    // percentage in this column.
    line += RightAligned(oneDecimal(o.WeeklySort == SortKey::Points ? row.PointsWon : row.WinPct), 8);
    QString tiebreaker = QStringLiteral("N/A");
    // Without the Monday tiebreaker the column reads N/A. With it, an error of 7 on a busted row
    // becomes " 7*", then "   7*" once padded to five characters.
    if (o.UsingMondayTiebreaker)
        tiebreaker = RightAligned(QString::number(row.TiebreakerError), 2)
            + ((o.MondayBustIfOver && row.Busted) ? QStringLiteral("*") : QStringLiteral(" "));
    line += RightAligned(tiebreaker, 5);
    return line + QStringLiteral("  ") + row.ResultText;
}

LowPositionListing ListLowPositionWeek(const LowPositionStandings& week, const QVector<PlayerRecord>& players,
                                       const ScoringOptions& options, int dropCount)
{
    LowPositionListing l;
    l.Alive = int(week.Rows.size());
    // Example: 10 members and dropCount 2 give a cut of 8. The row at position 8 is followed by
    // the Bottom Player(s) line, and positions 9 and 10 go into Dropping. Members tied at 8 each
    // get the line after them and all stay in. If a tie skips position 8 entirely, no line is
    // added and only positions above 8 drop.
    const int cut = l.Alive - dropCount;
    l.Remaining = cut;
    l.Lines.reserve(week.Rows.size() + 1);
    for (const WeeklyStandingRow& r : week.Rows) {
        const QString name = r.PlayerIndex >= 0 && r.PlayerIndex < players.size() ? players[r.PlayerIndex].PlayingName
                                                                                    : QString();
        l.Lines.append({LowPositionListLine(r, name, options), r.PlayerIndex});
        if (r.Position == cut)
            l.Lines.append({kBottomPlayersLine, -1});
        else if (r.Position > cut)
            l.Dropping.append(r.PlayerIndex);
    }
    return l;
}

float LowPositionWeekScore(const WeeklyStandingRow& row, SortKey sort)
{
    switch (sort) {
    case SortKey::Wins: return float(row.Wins);
    // The score goes through the one-decimal text so the stored value equals what the list shows;
    // for example, 12.34 is kept as 12.3.
    case SortKey::Points: return oneDecimal(row.PointsWon).toFloat();
    case SortKey::WinPct: break;
    }
    return oneDecimal(row.WinPct).toFloat();
}

PoolTotalsText LowPositionTotals(const LowPositionStandings& week)
{
    return WeeklyPoolTotals(week.Rows, true, week.PickedCount);
}

QVector<LowPositionRecord> BuildLowPositionEntries(QVector<PlayerRecord>& players, int playerCount)
{
    // Sized while filled: only members with the membership exactly 1 get an
    // entry, so no entry is left pointing at the first member.
    QVector<LowPositionRecord> entries;
    // Clamping keeps a playerCount larger than the roster from indexing past it; a negative count
    // yields no entries.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    for (int i = 0; i < n; ++i) {
        if (players[i].LowPositionMember != 1)
            continue;
        LowPositionRecord e;
        e.PlayerIndex = qint16(i);
        entries.append(e);
        players[i].LowPositionWeek = kStillInWeek;
    }
    return entries;
}

namespace {

// The week's listing, and its WeekScores in the entries.
LowPositionReplayResult listWeek(AppState& s, const LowPositionView& view, const ScoringOptions& o,
                                 const QVector<int>& entryOf, int week)
{
    LowPositionReplayResult r;
    r.Shown = ComputeLowPositionWeek(s.Schedule, s.Players, s.PlayerCount, o, week, view.ByName, s.TeamCityAbbrs);
    r.Listing = ListLowPositionWeek(r.Shown, s.Players, o, view.DropCount);
    for (const WeeklyStandingRow& row : r.Shown.Rows) {
        // Rows whose player has no entry are skipped. WeekScores is indexed by the user week, so
        // week 1 lands in WeekScores[1].
        const int e = row.PlayerIndex < entryOf.size() ? entryOf[row.PlayerIndex] : -1;
        if (e >= 0)
            s.LowPositionEntries[e].WeekScores[week] = LowPositionWeekScore(row, o.WeeklySort);
    }
    return r;
}

QVector<int> entryIndexes(const AppState& s)
{
    // Maps roster index to entry index, with -1 for members without an entry; a duplicate
    // PlayerIndex keeps the later entry.
    QVector<int> entryOf(s.Players.size(), -1);
    for (int e = 0; e < s.LowPositionEntries.size(); ++e) {
        const int p = s.LowPositionEntries[e].PlayerIndex;
        if (p >= 0 && p < entryOf.size())
            entryOf[p] = e;
    }
    return entryOf;
}

} // namespace

LowPositionReplayResult ReplayLowPositionSeason(AppState& s, const LowPositionView& view,
                                                const std::function<StoreResult(AppState&)>& save)
{
    const qint16 startWeek = s.CurrentWeek;
    const int lastWeek = std::clamp<int>(startWeek, 1, kSeasonWeeks);
    // Entries are rebuilt before the map and the options, so every elimination below starts from a
    // season with every member still in.
    s.LowPositionEntries = BuildLowPositionEntries(s.Players, s.PlayerCount);
    const QVector<int> entryOf = entryIndexes(s);
    const ScoringOptions o = LowPositionOptions(s, s.WeeklySortInUse, view.OverUnder);

    LowPositionReplayResult result;
    result.Saved.ok = true;
    for (int w = 1; w <= lastWeek; ++w) {
        s.CurrentWeek = qint16(w);
        LowPositionReplayResult r = listWeek(s, view, o, entryOf, w);
        // Members drop out only in a week whose games all have scores. A week still in play is
        // scored and listed but changes no one's status.
        if (r.Shown.GamesLeft == 0) {
            for (int p : r.Listing.Dropping) {
                s.Players[p].LowPositionWeek = quint8(w);
                if (entryOf[p] >= 0)
                    s.LowPositionEntries[entryOf[p]].EliminatedWeek = quint8(w);
            }
            // Each finished week is saved on its own, and with no save function the save counts as
            // done. Only the first failure is kept; later weeks still replay and save.
            const StoreResult saved = save ? save(s) : StoreResult{true, {}};
            if (!saved.ok && result.Saved.ok)
                result.Saved = saved;
        }
        // Each pass overwrites the result, so it ends holding the last replayed week.
        result.Shown = std::move(r.Shown);
        result.Listing = std::move(r.Listing);
    }
    s.CurrentWeek = startWeek;
    return result;
}

LowPositionReplayResult RecomputeLowPositionWeek(AppState& s, const LowPositionView& view)
{
    const ScoringOptions o = LowPositionOptions(s, s.WeeklySortInUse, view.OverUnder);
    // Uses the entries already built and the current week clamped to the season. Nobody is
    // eliminated and nothing is saved, so Saved is simply marked as success.
    LowPositionReplayResult r = listWeek(s, view, o, entryIndexes(s), std::clamp<int>(s.CurrentWeek, 1, kSeasonWeeks));
    r.Saved.ok = true;
    return r;
}
