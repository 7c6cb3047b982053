/*
 * Judges survivor picks against played games and turns a pool's rows into weekly results, counts
 * of wins and losses, and the week each member went out. SurvivorRulesOf reads the pool's settings
 * into clamped rules. JudgeSurvivorPick decides one game, and judgeWeek walks one week's games for
 * a pick. ScoreSurvivorPool and CountSurvivorLosses apply those outcomes to rows.
 * ComputeSurvivorStandings builds the list, scores it and sorts it; its AppState form then stores
 * the rows and the remaining count in the pool's work rows and rewrites the list file.
 */
#include "sidepools/survivor/SurvivorEngine.h"

#include "core/ReportOutput.h"
#include "platform/ProgramFolder.h"
#include "sidepools/survivor/SurvivorInstance.h"

#include <algorithm>

SurvivorRules SurvivorRulesOf(const StartupSettings& s, SurvivorPool pool)
{
    const SurvivorOptionsRef o = Survivor(pool).Options(s);
    SurvivorRules r;
    // Out-of-range settings are pulled into range rather than rejected: a start week of -3 becomes
    // 0, and one of 25 becomes the last slot, 20.
    r.losses = std::clamp<int>(o.Losses, kMinSurvivorLosses, kMaxSurvivorLosses);
    r.startWeek = std::clamp<int>(o.StartWeek, 0, kSurvivorLastWeekSlot);
    r.useLines = o.UseLines != 0;
    r.loserPool = o.LoserPool != 0;
    r.missedWeeks = o.MissedWeeks != 0;
    r.tieGames = o.TieGames != 0;
    r.noDups = o.NoDups != 0;
    return r;
}

PickOutcome JudgeSurvivorPick(const GameRecord& game, int pick, const SurvivorRules& rules)
{
    // No pick never matches a game: not even the empty side of a slot that
    // names one team only.
    if (pick == 0 || (pick != game.HomeTeam && pick != game.AwayTeam))
        return PickOutcome::None;
    int winner = 0, loser = 0;
    if (rules.useLines) {
        // Each spread is added to its own side's score. For example, home 20 with spread -3.5
        // gives 16.5, and away 17 with spread +3.5 gives 20.5, so the away team wins; equal sums
        // leave both winner and loser at zero.
        const float home = float(game.HomeScore) + game.HomeSpread;
        const float away = float(game.AwayScore) + game.AwaySpread;
        if (home > away) {
            winner = game.HomeTeam;
            loser = game.AwayTeam;
        } else if (home < away) {
            winner = game.AwayTeam;
            loser = game.HomeTeam;
        }
    } else if (game.HomeScore > game.AwayScore) {
        winner = game.HomeTeam;
        loser = game.AwayTeam;
    } else if (game.HomeScore < game.AwayScore) {
        winner = game.AwayTeam;
        loser = game.HomeTeam;
    }
    // Both are still zero only when neither side came out ahead, so no team wins the game.
    if (winner == 0 && loser == 0)   // a tie, or a push against the spread
        return rules.tieGames ? PickOutcome::Loss : PickOutcome::None;
    // A loser pool swaps the outcomes: picking the winning team costs a loss there.
    if (pick == winner)
        return rules.loserPool ? PickOutcome::Loss : PickOutcome::Win;
    return rules.loserPool ? PickOutcome::Win : PickOutcome::Loss;
}

namespace {

int lastSlot() { return kSurvivorLastWeekSlot; }

// A loss counted on a row; the member goes out when the count reaches the
// pool's number exactly.
bool addLoss(SurvivorEntryRecord& row, int week, const SurvivorRules& rules)
{
    // The count stops at 255 instead of growing further.
    if (row.Losses < 255)
        ++row.Losses;
    // Equality rather than "at least" means later losses past the limit do not move
    // EliminatedWeek. As a result the first week the member went out stays recorded, and the
    // caller lowers remaining only once.
    if (row.Losses == rules.losses) {
        row.EliminatedWeek = quint8(week);
        return true;
    }
    return false;
}

// Judges the played games of one week for a row's pick; returns whether the
// week is a missed week (scheduled games, all played, no pick).
template <typename OnOutcome>
bool judgeWeek(const SeasonSchedule& schedule, int week, int pick, const SurvivorRules& rules, OnOutcome&& on)
{
    int scheduled = 0, played = 0;
    for (int g = 0; g < kGameSlots; ++g) {
        const GameRecord& game = schedule.games[g][week];
        // A slot with no teams is not counted as scheduled. A week made only of empty slots can
        // therefore never be a missed week.
        if (game.HomeTeam == 0 && game.AwayTeam == 0)
            continue;
        ++scheduled;
        if (!game.IsPlayed())
            continue;
        ++played;
        // Every played game of the week is judged. Games that do not involve the pick report None,
        // which the callers ignore.
        on(JudgeSurvivorPick(game, pick, rules));
    }
    return rules.missedWeeks && scheduled > 0 && played == scheduled && pick == 0;
}

} // namespace

void ScoreSurvivorPool(QVector<SurvivorEntryRecord>& rows, int& remaining, const SeasonSchedule& schedule,
                       const SurvivorRules& rules)
{
    for (SurvivorEntryRecord& row : rows) {
        // Marks the week as lost and lowers remaining on the one loss that puts the member out.
        const auto loss = [&](int w) {
            row.Results[w] = kSurvivorLoss;
            if (addLoss(row, w, rules))
                --remaining;
        };
        // Both ends are inclusive: slots from startWeek through 20.
        for (int w = rules.startWeek; w <= lastSlot(); ++w) {
            const int pick = row.Picks[w];
            const bool missed = judgeWeek(schedule, w, pick, rules, [&](PickOutcome o) {
                if (o == PickOutcome::Win) {
                    row.Results[w] = kSurvivorWin;
                    if (row.Wins < 255)
                        ++row.Wins;
                } else if (o == PickOutcome::Loss) {
                    loss(w);
                }
            });
            if (missed)
                loss(w);
            // Each earlier week with the same pick costs one more loss, unless this week is
            // already a loss. For example, team 7 picked in weeks 2 and 5 and picked again in week
            // 9, where it wins, gets two losses in week 9.
            if (rules.noDups && pick != 0 && row.Results[w] != kSurvivorLoss) {
                for (int m = rules.startWeek; m < w; ++m)
                    if (row.Picks[m] == pick)
                        loss(w);
            }
        }
    }
}

void CountSurvivorLosses(QVector<SurvivorEntryRecord>& rows, const SeasonSchedule& schedule,
                         const SurvivorRules& rules)
{
    for (SurvivorEntryRecord& row : rows) {
        for (int w = rules.startWeek; w <= lastSlot(); ++w) {
            // The return of addLoss is ignored here, so this pass keeps no count of members
            // remaining.
            const bool missed = judgeWeek(schedule, w, row.Picks[w], rules, [&](PickOutcome o) {
                if (o == PickOutcome::Loss)
                    addLoss(row, w, rules);
            });
            if (missed)
                addLoss(row, w, rules);
        }
    }
}

void SortSurvivorEntries(QVector<SurvivorEntryRecord>& rows)
{
    // Stable passes from the least significant key to the most significant:
    // the same order as the exchange passes give.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SurvivorEntryRecord& a, const SurvivorEntryRecord& b) { return a.Wins > b.Wins; });
    // Because each sort is stable, the last pass is the main key and the earlier passes only break
    // ties. Rows equal in EliminatedWeek and Losses keep the Wins order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SurvivorEntryRecord& a, const SurvivorEntryRecord& b) { return a.Losses < b.Losses; });
    std::stable_sort(rows.begin(), rows.end(), [](const SurvivorEntryRecord& a, const SurvivorEntryRecord& b) {
        return a.EliminatedWeek > b.EliminatedWeek;
    });
}

SurvivorStandings ComputeSurvivorStandings(const QVector<PlayerRecord>& players, int playerCount,
                                           SurvivorPool pool, const SeasonSchedule& schedule,
                                           const SurvivorRules& rules)
{
    SurvivorStandings st;
    st.rows = BuildSurvivorList(players, playerCount, pool, rules.startWeek);
    // Every entry starts as still in; scoring lowers this once for each member put out.
    st.remaining = st.entryCount();
    ScoreSurvivorPool(st.rows, st.remaining, schedule, rules);
    SortSurvivorEntries(st.rows);
    return st;
}

StoreResult ComputeSurvivorStandings(AppState& s, SurvivorPool pool)
{
    const SurvivorInstance& inst = Survivor(pool);
    SurvivorStandings st =
        ComputeSurvivorStandings(s.Players, s.PlayerCount, pool, s.Schedule, SurvivorRulesOf(s, pool));
    inst.Entries(s) = std::move(st.rows);
    inst.Remaining(s) = st.remaining;
    return WriteSurvivorList(s, pool);
}

QString TeamTextOf(const QString (&table)[kTeamTextCodes], int code)
{
    // Codes outside the table give empty text rather than an out-of-range read.
    return code >= 0 && code < kTeamTextCodes ? table[code] : QString();
}

QStringList SurvivorListLines(const QVector<SurvivorEntryRecord>& rows, const QVector<PlayerRecord>& players,
                              const TeamNameTables& teams, int startWeek, int currentWeek)
{
    QStringList lines;
    // With currentWeek 5, slots run from the start week to 4. If currentWeek is at or below the
    // start week, no row gets any lines.
    const int last = std::min(currentWeek - 1, kPlayerWeekSlots - 1);
    for (const SurvivorEntryRecord& row : rows) {
        // A player index outside the roster gives an empty name instead of failing.
        const QString name = row.PlayerIndex >= 0 && row.PlayerIndex < players.size()
                                 ? players[row.PlayerIndex].PlayingName.trimmed()
                                 : QString();
        const QString out = QString::number(row.EliminatedWeek);
        // One line for each week slot, repeating the row's name and elimination week on every
        // line.
        for (int w = std::max(startWeek, 0); w <= last; ++w)
            lines << name + QLatin1Char(',') + TeamTextOf(teams.TeamLocations, row.Picks[w]).trimmed() +
                         QLatin1Char(',') + out;
    }
    return lines;
}

QString SurvivorListFilePath(SurvivorPool pool)
{
    return platform::ProgramFile(Survivor(pool).listFileName);
}

StoreResult WriteSurvivorList(const AppState& s, SurvivorPool pool)
{
    const SurvivorRules rules = SurvivorRulesOf(s, pool);
    // s supplies both the roster and the team tables whose TeamLocations give each pick's text.
    return WriteTextLines(SurvivorListFilePath(pool),
                          SurvivorListLines(Survivor(pool).Entries(s), s.Players, s, rules.startWeek, s.CurrentWeek));
}
