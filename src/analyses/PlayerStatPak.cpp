/*
 * Keeps per-week and running-season figures for each pool member, ranks the members weekly and for
 * the season, and formats one member's record as window lines, text, clipboard text, a printout
 * and web pages. Load builds one row per member in player order and runs the cascade. For each
 * week slot the cascade scores the picks, forms percentages and tiebreaker averages, sorts the
 * rows and assigns ranks. ChangeWeek either cascades only the newly reached slots or unwinds the
 * dropped ones. The rows' running totals are carried from slot to slot, so slots must be scored in
 * ascending order. The outputs all start from the StatPakMember that ShowStatPakMember builds.
 */
#include "analyses/PlayerStatPak.h"

#include "analyses/AnalysesText.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "pool/StandingsPages.h"

#include <cmath>
#include <cstdlib>

namespace {

using Chain = KeyChainSort<std::vector<int>>;
using analyses_text::Centred66;
using analyses_text::Dashes;
using analyses_text::PadLeft;
using analyses_text::PadRight;

QString fixed1(float value) { return FormatFixed(value, 1); }
QString fixed2(double value) { return FormatFixed(value, 2); }

} // namespace

// Numbering starts at 1 so that BuildStatPakLinkPage's i + 1 names the page of names[i], for
// example statpack1.htm for the first name.
QString StatPakMemberPageName(int n) { return QStringLiteral("statpack") + QString::number(n) + QStringLiteral(".htm"); }

StatPakSettings StatPakSettingsOf(const AppState& s)
{
    StatPakSettings r;
    // The Options/OverUnder entry is read once here for the scoring options and reread later
    // through ReadOverUnderPlaying.
    const QString overUnder = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                                QStringLiteral("0"), 25, s.IniPath);
    r.Scoring = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, overUnder);
    // Clamped to 1..kSeasonWeeks, so the cascade and ShowStatPakMember always cover at least one
    // week and never more than a season.
    r.Scoring.CurrentWeek = qBound(1, int(s.CurrentWeek), kSeasonWeeks);
    r.UsingConfidencePoints = s.UsingConfidencePoints;
    const QString iniPath = s.IniPath;
    // The lambda captures the path by value, so it stays usable after the AppState is gone, and it
    // rereads the file on every call.
    r.ReadOverUnderPlaying = [iniPath] {
        return IsPlaying(platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                           QStringLiteral("0"), 25, iniPath));
    };
    return r;
}

// ---------------------------------------------------------------------------
// The steps of one week

void ScoreStatPakWeek(StatPakRows& r, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                      const StatPakSettings& settings, int w)
{
    const ScoringOptions& o = settings.Scoring;
    // A reader, when one is set, overrides the over/under flag held in the scoring options, so
    // each scored week sees the file's current setting.
    const bool overUnder = settings.ReadOverUnderPlaying ? settings.ReadOverUnderPlaying() : o.OverUnderPlaying;
    const int target = MondayTarget(schedule, w, o.MondayPoints);
    // Every row gets its season snapshot, members outside the regular pool included, so later
    // slots and the ranking always have figures to read.
    for (StatPakRow& row : r.Rows) {
        StatPakWeek& week = row.Weeks[w];
        // Only PickedThisWeek is cleared here; the week's counts are zeroed by UnwindStatPakWeeks,
        // which runs before a slot is scored again.
        week.PickedThisWeek = false;
        const PlayerRecord& member = players[row.PlayerIndex];
        // A pick of 0 means no pick. Only a slot with a pick marks the week as played, and only a
        // decided result adds to the counts.
        if (IsRegularPoolMember(member)) {
            for (int g = 0; g < kGameSlots; ++g) {
                if (member.Picks[w][g] == 0)
                    continue;
                week.PickedThisWeek = true;
                // Over/under is judged before the side is known to be decided.
                if (overUnder) {
                    const OverUnderOutcome ou = ScoreOverUnder(schedule, member, w, g);
                    AddOverUnderOutcome(week, ou);
                    AddOverUnderOutcome(row, ou);
                }
                // Results of None or Undecided leave GamesCounted and the W/L/T totals unchanged,
                // but the week still counts as picked.
                const PickScore score = ScorePick(schedule, member, w, g, o.AgainstSpread, o.TieRule);
                if (score.Result == PickResult::None || score.Result == PickResult::Undecided)
                    continue;
                ++week.GamesCounted;
                ++row.GamesCounted;
                AddPickScore(week, score);
                AddPickScore(row, score);
            }
            // MondayGames counts the weeks the member picked in, not Monday games. It is the
            // divisor of every per-week average.
            if (week.PickedThisWeek) {
                ++row.MondayGames;
                // For example, a guess of 45 against a target of 41 sets Bust and gives an error
                // of 4. A guess of 38 gives 3 with no bust.
                const int guess = member.Tiebreaker[w];
                if (guess > target)
                    week.Bust = true;
                week.TiebreakerError = std::abs(guess - target);
            }
        }
        // Running sum of errors: with a row total of 10 and a week error of 4, the week shows 14
        // and the row total becomes 14.
        week.SeasonTiebreakerTotal = row.TiebreakerErrorTotal + week.TiebreakerError;
        row.TiebreakerErrorTotal = week.SeasonTiebreakerTotal;
        // Snapshots of the row totals after this slot, so each week keeps its season-to-date
        // record.
        week.SeasonWins = row.Wins;
        week.SeasonLosses = row.Losses;
        week.SeasonTies = row.Ties;
        week.SeasonPoints = row.PointsWon;
    }
}

void ComputeStatPakPercentages(StatPakRows& r, int w)
{
    for (StatPakRow& row : r.Rows) {
        StatPakWeek& week = row.Weeks[w];
        // A week with no decided picks keeps whatever percentage it already held, rather than
        // dividing by zero.
        if (week.Wins + week.Losses + week.Ties != 0)
            week.WinPct = WinPercentage(week.Wins, week.Losses, week.Ties);
        if (week.SeasonWins + week.SeasonLosses + week.SeasonTies != 0)
            week.SeasonWinPct = WinPercentage(week.SeasonWins, week.SeasonLosses, week.SeasonTies);
    }
}

// Average error per week picked: an error total of 30 over 6 picked weeks gives 5.0. With no
// picked weeks the average is 0.
void ComputeStatPakTiebreakerAverages(StatPakRows& r)
{
    // Formed whether or not the Monday tiebreaker is in use: "MNAvg" orders by it.
    for (StatPakRow& row : r.Rows)
        row.TiebreakerAverage = row.MondayGames == 0 ? 0.0f : float(row.TiebreakerErrorTotal) / float(row.MondayGames);
}

namespace {

// Wins and WinPct sort higher first, and MNAvg sorts lower first, since a smaller average error is
// better. NotUsed adds no key.
void seasonTiebreakerSort(Chain& chain, const QVector<StatPakRow>& rows, SeasonTiebreaker t, int w)
{
    switch (t) {
    case SeasonTiebreaker::Wins:
        chain.by([&](int a, int b) { return rows[a].Weeks[w].SeasonWins > rows[b].Weeks[w].SeasonWins; });
        break;
    case SeasonTiebreaker::MNAvg:
        chain.by([&](int a, int b) { return rows[a].TiebreakerAverage < rows[b].TiebreakerAverage; });
        break;
    case SeasonTiebreaker::WinPct:
        chain.by([&](int a, int b) { return rows[a].Weeks[w].SeasonWinPct > rows[b].Weeks[w].SeasonWinPct; });
        break;
    case SeasonTiebreaker::NotUsed:
        break;
    }
}

// SortKey::Points and any value outside the enum fall through to season points.
float seasonOrderValue(const StatPakRow& row, SortKey key, int w)
{
    const StatPakWeek& week = row.Weeks[w];
    switch (key) {
    case SortKey::Wins: return float(week.SeasonWins);
    case SortKey::WinPct: return week.SeasonWinPct;
    case SortKey::Points: break;
    }
    return week.SeasonPoints;
}

// Weekly counterpart of seasonOrderValue. Here WinPct and any unlisted key fall through to the
// week's percentage.
float weeklyOrderValue(const StatPakRow& row, SortKey key, int w)
{
    const StatPakWeek& week = row.Weeks[w];
    switch (key) {
    case SortKey::Wins: return float(week.Wins);
    case SortKey::Points: return week.PointsWon;
    case SortKey::WinPct: break;
    }
    return week.WinPct;
}

// With bustMove set, the rows that stay ahead are the non-bust rows, so busted rows drop behind
// all others whatever their error.
void weeklyTiebreakerSort(Chain& chain, const QVector<StatPakRow>& rows, WeeklyTiebreaker t, bool bustMove, int w)
{
    switch (t) {
    case WeeklyTiebreaker::MonGame:
        chain.by([&](int a, int b) { return rows[a].Weeks[w].TiebreakerError < rows[b].Weeks[w].TiebreakerError; });
        if (bustMove)
            chain.moveBehind([&](int i) { return !rows[i].Weeks[w].Bust; });
        break;
    case WeeklyTiebreaker::Wins:
        chain.by([&](int a, int b) { return rows[a].Weeks[w].Wins > rows[b].Weeks[w].Wins; });
        break;
    case WeeklyTiebreaker::NotUsed:
        break;
    }
}

// The season tiebreaker's own criterion, when it is the order's.
bool isOrdersOwn(SeasonTiebreaker t, SortKey order)
{
    return (t == SeasonTiebreaker::Wins && order == SortKey::Wins)
           || (t == SeasonTiebreaker::WinPct && order == SortKey::WinPct);
}

// Returns true for NotUsed, so an unused tiebreaker never separates two rows.
bool seasonCriterionEqual(const StatPakRow& a, const StatPakRow& b, SeasonTiebreaker t, int w)
{
    switch (t) {
    case SeasonTiebreaker::Wins: return a.Weeks[w].SeasonWins == b.Weeks[w].SeasonWins;
    case SeasonTiebreaker::MNAvg: return a.TiebreakerAverage == b.TiebreakerAverage;
    case SeasonTiebreaker::WinPct: return a.Weeks[w].SeasonWinPct == b.Weeks[w].SeasonWinPct;
    case SeasonTiebreaker::NotUsed: break;
    }
    return true;
}

// The Monday criterion counts as equal only when both the error and the bust flag match, so a
// busted row never ties a non-busted one with the same error.
bool weeklyCriterionEqual(const StatPakRow& a, const StatPakRow& b, WeeklyTiebreaker t, int w)
{
    switch (t) {
    case WeeklyTiebreaker::MonGame:
        return a.Weeks[w].TiebreakerError == b.Weeks[w].TiebreakerError && a.Weeks[w].Bust == b.Weeks[w].Bust;
    case WeeklyTiebreaker::Wins: return a.Weeks[w].Wins == b.Weeks[w].Wins;
    case WeeklyTiebreaker::NotUsed: break;
    }
    return true;
}

// Competition ranks over the rows in ranking order: taken rows only.
struct RankSlot {
    int Row = 0;
    int Position = 0;
};

// Slots are laid out in r.Order, so the sort must run before this. A slot that is not taken keeps
// Position 0 and is skipped by store, which leaves that row's earlier rank in place.
template <typename Taken, typename Tie, typename Store>
void assignRanks(const StatPakRows& r, Taken taken, Tie tie, Store store)
{
    std::vector<RankSlot> places;
    places.reserve(r.Order.size());
    for (int row : r.Order)
        places.push_back({row, 0});
    AssignCompetitionPositions(
        places, [&](const RankSlot& slot) { return taken(r.Rows[slot.Row]); },
        [&](const RankSlot& a, const RankSlot& b) { return tie(r.Rows[a.Row], r.Rows[b.Row]); });
    for (const RankSlot& slot : places)
        if (slot.Position != 0)
            store(slot.Row, slot.Position);
}

} // namespace

// Keys are added from least to most significant: second tiebreaker, first tiebreaker, then the
// season order value, highest first. The minimum rules then move rows short of the weeks or games
// minimum behind the rest.
void SortStatPakSeason(StatPakRows& r, const ScoringOptions& o, int w)
{
    const QVector<StatPakRow>& rows = r.Rows;
    Chain chain(r.Order);
    seasonTiebreakerSort(chain, rows, o.SeasonSecond, w);
    seasonTiebreakerSort(chain, rows, o.SeasonFirst, w);
    chain.by([&](int a, int b) { return seasonOrderValue(rows[a], o.SeasonSort, w) > seasonOrderValue(rows[b], o.SeasonSort, w); });
    // The minimum rules: the week shown decides the weeks rule, not week w.
    if (o.MinSeasonOption == 1 && o.CurrentWeek >= o.MinSeasonWeeks)
        chain.moveBehind([&](int i) { return rows[i].MondayGames >= o.MinSeasonWeeks; });
    else if (o.MinSeasonOption == 2 && MinimumGamesReached(r, o.MinSeasonGames))
        chain.moveBehind([&](int i) { return rows[i].GamesCounted >= o.MinSeasonGames; });
    // Writes the new order back. Since r.Order starts from the previous slot's order, rows equal
    // on every key keep their earlier placing.
    chain.applyTo(r.Order);
}

void SortStatPakWeekly(StatPakRows& r, const SeasonSchedule& schedule, const ScoringOptions& o, int w)
{
    const QVector<StatPakRow>& rows = r.Rows;
    // Busted rows are moved back only when the bust rule is on and CountUnplayedGames reports no
    // unplayed games left in week w.
    const bool bustMove = o.MondayBustIfOver && CountUnplayedGames(schedule, w) == 0;
    Chain chain(r.Order);
    weeklyTiebreakerSort(chain, rows, o.WeeklySecond, bustMove, w);
    weeklyTiebreakerSort(chain, rows, o.WeeklyFirst, bustMove, w);
    chain.by([&](int a, int b) { return weeklyOrderValue(rows[a], o.WeeklySort, w) > weeklyOrderValue(rows[b], o.WeeklySort, w); });
    chain.applyTo(r.Order);
}

// Compares the highest GamesCounted of any row with the minimum. With no rows the result is true
// only when the minimum is 0 or less.
bool MinimumGamesReached(const StatPakRows& r, int minSeasonGames)
{
    int highest = 0;
    for (const StatPakRow& row : r.Rows)
        highest = qMax(highest, row.GamesCounted);
    return highest >= minSeasonGames;
}

// Mirrors the season sort's keys, so that equal rows share a competition rank. A tiebreaker equal
// to the order's own criterion adds nothing.
bool StatPakSeasonRowsTie(const StatPakRow& a, const StatPakRow& b, const ScoringOptions& o, int w)
{
    if (seasonOrderValue(a, o.SeasonSort, w) != seasonOrderValue(b, o.SeasonSort, w))
        return false;
    const SeasonTiebreaker first = o.SeasonFirst;
    // For example, with a Wins order and Wins as the first tiebreaker, equal wins already tie, and
    // the second tiebreaker is not consulted.
    if (first == SeasonTiebreaker::NotUsed || isOrdersOwn(first, o.SeasonSort))
        return true;
    if (!seasonCriterionEqual(a, b, first, w))
        return false;
    const SeasonTiebreaker second = o.SeasonSecond;
    // The second tiebreaker counts only when it is in use, differs from the first and is not the
    // order's own criterion.
    if (second == SeasonTiebreaker::NotUsed || second == first || isOrdersOwn(second, o.SeasonSort))
        return true;
    return seasonCriterionEqual(a, b, second, w);
}

// The first tiebreaker counts when it is MonGame, or when it is Wins under an order other than
// Wins.
bool StatPakWeeklyRowsTie(const StatPakRow& a, const StatPakRow& b, const ScoringOptions& o, int w)
{
    if (weeklyOrderValue(a, o.WeeklySort, w) != weeklyOrderValue(b, o.WeeklySort, w))
        return false;
    const WeeklyTiebreaker first = o.WeeklyFirst;
    const bool firstConsulted = first == WeeklyTiebreaker::MonGame
                                || (first == WeeklyTiebreaker::Wins && o.WeeklySort != SortKey::Wins);
    if (!firstConsulted)
        return true;
    if (!weeklyCriterionEqual(a, b, first, w))
        return false;
    const WeeklyTiebreaker second = o.WeeklySecond;
    // The second counts only when it is the other of the two criteria. So with a first of MonGame,
    // a second of Wins and a Points order, rows tie only on equal points, error, bust flag and
    // wins.
    const WeeklyTiebreaker other = first == WeeklyTiebreaker::MonGame ? WeeklyTiebreaker::Wins : WeeklyTiebreaker::MonGame;
    if (second != other || (second == WeeklyTiebreaker::Wins && o.WeeklySort == SortKey::Wins))
        return true;
    return weeklyCriterionEqual(a, b, second, w);
}

// PoolKind 1 rows get no season rank, and their SeasonRank for week w is left as it was.
void AssignStatPakSeasonRanks(StatPakRows& r, const ScoringOptions& o, int w)
{
    // Weekly-pool-only members are passed over; side-pool-only members take
    // part with their zero figures.
    assignRanks(
        r, [](const StatPakRow& row) { return row.PoolKind != 1; },
        [&](const StatPakRow& a, const StatPakRow& b) { return StatPakSeasonRowsTie(a, b, o, w); },
        [&](int row, int rank) { r.Rows[row].Weeks[w].SeasonRank = rank; });
}

void AssignStatPakWeeklyRanks(StatPakRows& r, const ScoringOptions& o, int w)
{
    // Only members who picked in week w and are not side-pool-only (PoolKind 2) take a weekly
    // rank.
    assignRanks(
        r, [w](const StatPakRow& row) { return row.Weeks[w].PickedThisWeek && row.PoolKind != 2; },
        [&](const StatPakRow& a, const StatPakRow& b) { return StatPakWeeklyRowsTie(a, b, o, w); },
        [&](int row, int rank) { r.Rows[row].Weeks[w].WeeklyRank = rank; });
}

// ---------------------------------------------------------------------------
// The cascade and week changes

void PlayerStatPak::Load(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                         const StatPakSettings& settings)
{
    // The row count is clamped to 0..players.size(), so a playerCount that is too large never
    // indexes past the player list.
    m_rows = {};
    const int count = qBound(0, playerCount, int(players.size()));
    m_rows.Rows.resize(count);
    m_rows.Order.resize(std::size_t(count));
    // Row i is always player i. RowOf depends on this when it indexes Rows by player index, and
    // the starting order is the identity.
    for (int i = 0; i < count; ++i) {
        m_rows.Rows[i].PlayerIndex = i;
        m_rows.Rows[i].PoolKind = players[i].PoolKind;
        m_rows.Order[std::size_t(i)] = i;
    }
    // A full load scores from slot 0 through the current week's slot, then records that week as
    // computed.
    CascadeStartSlot = 0;
    RunStatPakCascade(schedule, players, settings);
    ComputedThroughWeek = settings.Scoring.CurrentWeek;
}

void PlayerStatPak::RunStatPakCascade(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                      const StatPakSettings& settings)
{
    const ScoringOptions& o = settings.Scoring;
    // Weeks are counted from 1 and slots from 0: a current week of 5 scores slots up to 4, and the
    // result is clamped to kWeekSlots.
    const int lastSlot = qMin(o.CurrentWeek, kWeekSlots) - 1;
    for (int w = qMax(0, CascadeStartSlot); w <= lastSlot; ++w) {
        ScoreStatPakWeek(m_rows, schedule, players, settings, w);
        ComputeStatPakPercentages(m_rows, w);
        ComputeStatPakTiebreakerAverages(m_rows);
        // The order of steps matters. Averages come before the season sort because MNAvg orders by
        // them, and each sort comes before its ranks because assignRanks walks r.Order.
        SortStatPakSeason(m_rows, o, w);
        AssignStatPakSeasonRanks(m_rows, o, w);
        SortStatPakWeekly(m_rows, schedule, o, w);
        AssignStatPakWeeklyRanks(m_rows, o, w);
    }
}

void PlayerStatPak::ChangeWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                               const StatPakSettings& settings)
{
    const int n = settings.Scoring.CurrentWeek;
    const int p = ComputedThroughWeek;
    // Going forward resumes at slot p, the first slot not yet scored. For example, moving from
    // week 3 to week 5 scores slots 3 and 4 only.
    if (n > p) {
        CascadeStartSlot = p;
        RunStatPakCascade(schedule, players, settings);
    } else if (n < p) {
        // Going back removes slots n..p-1. For example, moving from week 5 to week 3 unwinds slots
        // 4 and 3.
        UnwindStatPakWeeks(n, p - 1);
    }
    ComputedThroughWeek = n;
}

void PlayerStatPak::UnwindStatPakWeeks(int firstSlot, int lastSlot)
{
    // Subtracts each week's figures from the row totals and zeroes them, working from the last
    // slot down. Each unwound slot's season snapshot is then left holding the totals through the
    // slot before it.
    for (int u = lastSlot; u >= firstSlot; --u) {
        for (StatPakRow& row : m_rows.Rows) {
            StatPakWeek& week = row.Weeks[u];
            row.GamesCounted -= week.GamesCounted;
            row.Wins -= week.Wins;
            row.Losses -= week.Losses;
            row.Ties -= week.Ties;
            row.PointsWon -= week.PointsWon;
            row.TiebreakerErrorTotal -= week.TiebreakerError;
            week.GamesCounted = week.Wins = week.Losses = week.Ties = 0;
            week.PointsWon = 0;
            week.TiebreakerError = 0;
            week.SeasonWins = row.Wins;
            week.SeasonLosses = row.Losses;
            week.SeasonTies = row.Ties;
            week.SeasonPoints = row.PointsWon;
            week.SeasonTiebreakerTotal = row.TiebreakerErrorTotal;
            // PickedThisWeek stays set, so the week counted in MondayGames is taken back exactly
            // once for each unwind.
            if (week.PickedThisWeek)
                --row.MondayGames;
        }
    }
}

const StatPakRow* PlayerStatPak::RowOf(int playerIndex) const
{
    // Rows are indexed by player index because Load sets Rows[i] for player i. Any index outside
    // the rows gives null.
    if (playerIndex < 0 || playerIndex >= m_rows.Rows.size())
        return nullptr;
    return &m_rows.Rows[playerIndex];
}

// ---------------------------------------------------------------------------
// One member as the window shows it

QString StatPakHeader(bool weeklyPoints, bool seasonPoints)
{
    // The weekly and season value captions switch between points and percentage, independently of
    // each other.
    return QStringLiteral("Week  W  L  T   ") + (weeklyPoints ? QStringLiteral("Pts.") : QStringLiteral("Pct."))
           + QStringLiteral("  T/B   TW   TL   TT   ") + (seasonPoints ? QStringLiteral("TPts.") : QStringLiteral(" Pct."))
           + QStringLiteral("  TTB  WRank  SRank");
}

QString StatPakSortCaption(SortKey key)
{
    switch (key) {
    case SortKey::Points: return QStringLiteral(" Con. Pts ");
    case SortKey::Wins: return QStringLiteral(" Wins ");
    case SortKey::WinPct: break;
    }
    return QStringLiteral(" Win Pct. ");
}

// The header is always filled. With no row for the index, or an index past the players, the result
// carries only the header and the settings values.
StatPakMember ShowStatPakMember(const PlayerStatPak& pak, const QVector<PlayerRecord>& players, int playerIndex,
                                const StatPakSettings& settings)
{
    const ScoringOptions& o = settings.Scoring;
    StatPakMember m;
    m.CurrentWeek = o.CurrentWeek;
    m.WeeklyPoints = settings.WeeklyPoints();
    m.Header = StatPakHeader(settings.WeeklyPoints(), settings.SeasonPoints());
    const StatPakRow* row = pak.RowOf(playerIndex);
    if (row == nullptr || playerIndex >= players.size())
        return m;
    m.Name = players[playerIndex].PlayingName;
    const bool seasonPoints = settings.SeasonPoints();
    int seasonRankSum = 0, weeklyRankSum = 0;
    // One line per week up to the current week, so the lines show slots 0..CurrentWeek-1.
    for (int w = 0; w < o.CurrentWeek; ++w) {
        const StatPakWeek& week = row->Weeks[w];
        QString line = PadLeft(w + 1, 2) + QLatin1Char(')');
        line += PadLeft(week.Wins, 4) + PadLeft(week.Losses, 3) + PadLeft(week.Ties, 3);
        line += PadLeft(fixed1(m.WeeklyPoints ? week.PointsWon : week.WinPct), 7);
        // The error is followed by "*" when the bust rule is on and the week busted, otherwise by
        // a space. Without the Monday tiebreaker the column reads N/A.
        const QString tiebreaker = o.UsingMondayTiebreaker
                                       ? PadLeft(week.TiebreakerError, 2)
                                             + (o.MondayBustIfOver && week.Bust ? QStringLiteral("*") : QStringLiteral(" "))
                                       : QStringLiteral("N/A");
        line += PadLeft(tiebreaker, 5);
        line += PadLeft(week.SeasonWins, 5) + PadLeft(week.SeasonLosses, 5) + PadLeft(week.SeasonTies, 4);
        // Season points take a 9-wide column and a 5-wide total, against 8 and 6 for the
        // percentage, so both layouts reach the same line width.
        line += seasonPoints ? PadLeft(fixed1(week.SeasonPoints), 9) : PadLeft(fixed1(week.SeasonWinPct), 8);
        line += PadLeft(o.UsingMondayTiebreaker ? QString::number(week.SeasonTiebreakerTotal) : QStringLiteral("N/A"),
                        seasonPoints ? 5 : 6);
        // S marks a side-pool-only member and X a week with no picks. Otherwise the line shows the
        // weekly rank.
        const QString weeklyRank = row->PoolKind == 2      ? QStringLiteral("S")
                                   : week.PickedThisWeek ? QString::number(week.WeeklyRank)
                                                         : QStringLiteral("X");
        line += PadLeft(weeklyRank, 5);
        // W marks a weekly-pool-only member, who holds no season rank.
        line += PadLeft(row->PoolKind == 1 ? QStringLiteral("W") : QString::number(week.SeasonRank), 7);
        m.Lines << line;
        // Every week's stored ranks are summed, including the weeks shown as S, X or W.
        seasonRankSum += week.SeasonRank;
        weeklyRankSum += week.WeeklyRank;
    }
    // Averages are per picked week. For example, 84 points over 6 picked weeks gives "14.00", and
    // no picked weeks gives "0.00".
    const auto perWeek = [row](double value) { return row->MondayGames == 0 ? 0.0 : value / row->MondayGames; };
    m.Con = fixed2(perWeek(row->PointsWon));
    m.Wins = fixed2(perWeek(row->Wins));
    m.Losses = fixed2(perWeek(row->Losses));
    m.Tb = o.UsingMondayTiebreaker ? fixed2(perWeek(row->TiebreakerErrorTotal)) : QStringLiteral(" N/A");
    // The season rank average divides by the current week, at least 1, rather than by picked
    // weeks.
    m.SRank = row->PoolKind == 1 ? QStringLiteral("N/A") : fixed2(double(seasonRankSum) / qMax(1, o.CurrentWeek));
    m.WRank = row->PoolKind == 2 ? QStringLiteral("N/A") : fixed2(perWeek(weeklyRankSum));
    // The percentage is the season-to-date figure of the last shown week, clamped to slot 0.
    m.Pct = fixed2(row->Weeks[qMax(0, o.CurrentWeek - 1)].SeasonWinPct);
    return m;
}

QStringList StatPakListLines(const StatPakMember& m) { return analyses_text::WithPostSeasonDivider(m.Lines); }

// ---------------------------------------------------------------------------
// Outputs

namespace {

// Items from the header on: header, dashes, lines, dashes, empty line and
// the average lines (the first two averages' captions as the output words them).
QStringList bodyLines(const StatPakMember& m, bool dashUnderHeader, const QString& winsCaption,
                      const QString& rankCaption)
{
    // Shared by the text, print and page outputs. Only the captions and the dash line under the
    // header differ between them.
    QStringList out;
    out << m.Header;
    if (dashUnderHeader)
        out << Dashes(66);
    out += StatPakListLines(m);
    out << Dashes(64) << QString();
    out += analyses_text::AverageLines(winsCaption, m.Wins, m.Losses, m.Pct, m.Tb);
    // The weekly rank text is padded to 40 characters so that the season rank starts in the same
    // column every time.
    out << PadRight(rankCaption + m.WRank, 40) + QStringLiteral("Avg Season Rank: ") + m.SRank;
    // The confidence points line appears only when the weekly value shown is points.
    if (m.WeeklyPoints)
        out << QStringLiteral("Avg Confidence Points: ") + m.Con;
    return out;
}

// The captions used by the text file, the clipboard and the member page.
QStringList textBody(const StatPakMember& m)
{
    return bodyLines(m, true, QStringLiteral("Avg Wins: "), QStringLiteral("Avg Weekly Rank: "));
}

} // namespace

// The title is centred in 66 characters, the width of the dash line under the header.
QString StatPakTitle(const StatPakMember& m)
{
    return Centred66(QStringLiteral("Season Statistics for ") + m.Name.trimmed());
}

// A blank line, the title and a blank line come before the body.
QStringList StatPakTextLines(const StatPakMember& m)
{
    QStringList out;
    out << QString() << StatPakTitle(m) << QString();
    out += textBody(m);
    return out;
}

QString StatPakClipboardText(const StatPakMember& m)
{
    // The leading blank line is dropped, and lines are joined with CRLF.
    return StatPakTextLines(m).mid(1).join(QStringLiteral("\r\n"));
}

platform::PrintResult PrintStatPak(platform::Printout& p, const StatPakMember& m)
{
    // The title prints in 16-point Arial, bold and underlined. The body then switches to 12-point
    // Courier New so its columns line up.
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontUnderline(true);
    const QString title = m.Name.trimmed() + QStringLiteral("'s Season Statistics");
    analyses_text::PrintCentred(p, title);
    p.Print();
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(12);
    // The header keeps the title's bold and underline. Both are turned off only after it prints,
    // so the following lines print plain.
    const QStringList body = bodyLines(m, false, QStringLiteral("Avg. Wins: "), QStringLiteral("Avg. Weekly Rank: "));
    p.Print(body.first());
    p.SetFontBold(false);
    p.SetFontUnderline(false);
    for (int i = 1; i < body.size(); ++i)
        p.Print(body[i]);
    return p.Result();
}

namespace {

// Wraps text in double quotes for HTML attribute values, without escaping the text.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

// The title and each body line are HTML-escaped before they are written, and the heading takes
// PoolPageHeadingColor.
PageWriter BuildStatPakPage(const StartupSettings& s, const StatPakMember& m)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("The Player StatPak"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("The Player Statpak"), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    page.Line(QStringLiteral("<FONT COLOR=") + quoted(s.PoolPageHeadingColor) + QStringLiteral(" >")
              + HtmlEscape(StatPakTitle(m)) + QStringLiteral("</FONT>"));
    page.Line();
    for (const QString& line : textBody(m))
        page.Line(HtmlEscape(line));
    // The closing tags include </B> only when PoolPageBoldText is set.
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P>"));
    // The button goes back one step in the browser history.
    page.Line(QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"  BACK  \"onClick=\"history.go(-1)\"><P><P>"));
    analyses_text::WriteAnalysesPageClose(page, s);
    return page;
}

PageWriter BuildStatPakLinkPage(const StartupSettings& s, const QStringList& names)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("The Player Statpacks"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("The Player Statpacks"), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);
    if (s.PoolPageScrolling)
        WriteScrollingBackgroundScript(page, s);
    page.Line(QStringLiteral("<P>"));
    // The table tag depends on the settings: borderless when invisible, coloured with mode 0, or
    // with a background graphic with mode 1. Other graphic modes write no opening table tag.
    if (s.PoolPageTableInvisible)
        page.Line(QStringLiteral("<TABLE BORDER=0 CELLPADDING=4>"));
    else if (s.PoolPageTableGraphicOn == 0)
        page.Line(QStringLiteral("<TABLE BGCOLOR=") + quoted(s.PoolPageTableColor)
                  + QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=") + quoted(s.PoolPageBorderColor)
                  + QStringLiteral(" >"));
    else if (s.PoolPageTableGraphicOn == 1)
        page.Line(QStringLiteral("<TABLE BACKGROUND=") + quoted(s.PoolPageTableGraphic) + QStringLiteral(" BGCOLOR=")
                  + quoted(s.PoolPageTableColor) + QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=")
                  + quoted(s.PoolPageBorderColor) + QStringLiteral(" >"));
    page.Line(QStringLiteral("<UL>"));
    page.Line(QStringLiteral("<TR>"));
    // Cell i links to StatPakMemberPageName(i + 1), which matches the numbering of the member
    // pages.
    for (int i = 0; i < names.size(); ++i) {
        page.Line(QStringLiteral("<TD><B><LI><A HREF=") + quoted(StatPakMemberPageName(i + 1)) + QStringLiteral(">")
                  + HtmlEscape(names[i].trimmed()) + QStringLiteral("</A></B><BR></TD>"));
        // A new row starts after every third cell, except after the last. With 6 names the only
        // break comes after the third.
        if ((i + 1) % 3 == 0 && i + 1 < names.size())
            page.Line(QStringLiteral("</TR><TR>"));
    }
    page.Line(QStringLiteral("</TR></UL></TABLE>"));
    page.Line(QStringLiteral("<P>"));
    analyses_text::WriteAnalysesPageClose(page, s);
    return page;
}

