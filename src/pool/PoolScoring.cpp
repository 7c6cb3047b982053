/*
 * Scores a pick'em pool for one week or for a range of weeks, then ranks and positions the
 * results. Text settings become a ScoringOptions through MakeScoringOptions, and scoreWeek and
 * scoreSeason walk each member's picks against the schedule's GameRecords to fill standing rows.
 * ComputeWeeklyStandings and ComputeSeasonStandings run the later steps in a fixed order:
 * percentages and tiebreaker averages first, because the ranking keys read them, then a
 * KeyChainSort chain, then competition positions that use the matching *RowsTie test.
 * BuildPreviousWeekPositions reruns the season scoring one week back so ApplyLastWeekChange can
 * show each row's movement.
 */
#include "pool/PoolScoring.h"

#include "core/TextHelpers.h"

#include <cstdlib>
#include <vector>

// ---------------------------------------------------------------------------
// Options

SortKey WeeklySortKeyOf(const QString& weeklySort)
{
    // Any text other than "Wins" or "Points", including an empty one, falls back to WinPct; the
    // season version below falls back to Points instead.
    if (weeklySort == QLatin1String("Wins"))
        return SortKey::Wins;
    if (weeklySort == QLatin1String("Points"))
        return SortKey::Points;
    return SortKey::WinPct;
}

// Unknown text gives Points, unlike the weekly default of WinPct.
SortKey SeasonSortKeyOf(const QString& seasonSort)
{
    if (seasonSort == QLatin1String("Wins"))
        return SortKey::Wins;
    if (seasonSort == QLatin1String("WinPct"))
        return SortKey::WinPct;
    return SortKey::Points;
}

// Any unrecognised text gives NotUsed, so that tiebreaker adds no key.
WeeklyTiebreaker WeeklyTiebreakerOf(const QString& text)
{
    if (text == QLatin1String("MonGame"))
        return WeeklyTiebreaker::MonGame;
    if (text == QLatin1String("Wins"))
        return WeeklyTiebreaker::Wins;
    return WeeklyTiebreaker::NotUsed;
}

// Unrecognised text gives NotUsed, so that tiebreaker adds no sort key and no tie check.
SeasonTiebreaker SeasonTiebreakerOf(const QString& text)
{
    if (text == QLatin1String("Wins"))
        return SeasonTiebreaker::Wins;
    if (text == QLatin1String("MNAvg"))
        return SeasonTiebreaker::MNAvg;
    if (text == QLatin1String("WinPct"))
        return SeasonTiebreaker::WinPct;
    return SeasonTiebreaker::NotUsed;
}

// Other is handled like Tie by SideResult and SeasonRowsTie never reads it, so only "Win" and
// "Loss" change how an unmatched pick scores.
TieRuleKind TieRuleOf(const QString& text)
{
    if (text == QLatin1String("Win"))
        return TieRuleKind::Win;
    if (text == QLatin1String("Loss"))
        return TieRuleKind::Loss;
    if (text == QLatin1String("Tie"))
        return TieRuleKind::Tie;
    return TieRuleKind::Other;
}

// The settings strings are matched exactly: any value but "Yes" turns spreads and the Monday bust
// off, and any rule but "TotalPoints" gives WinningMargin. Both sort keys come from the in-use
// arguments rather than from StartupSettings. Options not assigned here, such as Members, the
// over/under slot rules and the bust-step switches, keep whatever ScoringOptions starts with.
ScoringOptions MakeScoringOptions(const StartupSettings& s, const QString& weeklySortInUse,
                                  const QString& seasonSortInUse, const QString& overUnderSetting)
{
    ScoringOptions o;
    o.AgainstSpread = s.SpreadsInUse == QLatin1String("Yes");
    o.TieRule = TieRuleOf(s.TieRule);
    o.MondayPoints = s.MondayPointsRule == QLatin1String("TotalPoints") ? MondayRule::TotalPoints
                                                                         : MondayRule::WinningMargin;
    o.MondayBustIfOver = s.MondayBustIfOver == QLatin1String("Yes");
    o.UsingMondayTiebreaker = s.UsingMondayTiebreaker;
    o.WeeklyFirst = WeeklyTiebreakerOf(s.WeeklyFirstTiebreaker);
    o.WeeklySecond = WeeklyTiebreakerOf(s.WeeklySecondTiebreaker);
    o.WeeklySort = WeeklySortKeyOf(weeklySortInUse);
    o.SeasonFirst = SeasonTiebreakerOf(s.SeasonFirstTiebreaker);
    o.SeasonSecond = SeasonTiebreakerOf(s.SeasonSecondTiebreaker);
    o.SeasonSort = SeasonSortKeyOf(seasonSortInUse);
    o.MinSeasonOption = s.MinSeasonOption;
    o.MinSeasonWeeks = s.MinSeasonWeeks;
    o.MinSeasonGames = s.MinSeasonGames;
    o.CurrentWeek = s.CurrentWeek;
    o.OverUnderPlaying = IsPlaying(overUnderSetting);
    return o;
}

// ---------------------------------------------------------------------------
// Shared pieces

int MondayTarget(const SeasonSchedule& schedule, int weekSlot, MondayRule rule)
{
    // The last game slot of a week is the tiebreaker game. An unplayed game gives a target of 0.
    // For a 24-17 game, TotalPoints gives 41 and WinningMargin gives 24 - 17 = 7.
    const GameRecord& g = schedule.at(kGameSlots - 1, weekSlot);
    if (!g.IsPlayed())
        return 0;
    if (rule == MondayRule::TotalPoints)
        return int(g.HomeScore) + int(g.AwayScore);
    return int(g.WinnerScore) - int(g.LoserScore);
}

int CountUnplayedGames(const SeasonSchedule& schedule, int weekSlot)
{
    int count = 0;
    for (int game = 0; game < kGameSlots; ++game) {
        const GameRecord& g = schedule.at(game, weekSlot);
        // A slot counts only when both teams are set and neither side has scored, so empty slots
        // are skipped and a finished 0-0 game still counts as unplayed.
        if (g.HomeTeam != 0 && g.AwayTeam != 0 && g.HomeScore == 0 && g.AwayScore == 0)
            ++count;
    }
    return count;
}

float WinPercentage(int wins, int losses, int ties)
{
    // Ties count as half a win: 7 wins, 2 losses and 1 tie give (7 + 0.5) / 10 * 100 = 75. A zero
    // or negative game count returns 0 rather than dividing.
    const int games = wins + losses + ties;
    if (games <= 0)
        return 0.0f;
    return float((wins + ties / 2.0) / games * 100.0);
}

bool IsGameDecided(const GameRecord& g, bool againstSpread)
{
    // Against the spread, a game is decided once SpreadWinner holds a value other than
    // kNotDecided. Straight up, any nonzero score decides it, so a 0-0 game stays undecided.
    if (againstSpread)
        return g.SpreadWinner != kNotDecided;
    return g.HomeScore != 0 || g.AwayScore != 0;
}

namespace {

enum class Outcome { Win, Loss, Tie };

// Callers check that the game is decided first. A pick that matches neither the winner nor the
// loser, a tied game included, is settled by the tie rule; Other falls through to Tie. judgeGame
// also relies on this to judge every team code, including codes that are not in the game.
Outcome SideResult(const GameRecord& g, int pick, bool againstSpread, TieRuleKind tieRule)
{
    const int winner = againstSpread ? g.SpreadWinner : g.Winner;
    const int loser = againstSpread ? g.SpreadLoser : g.Loser;
    if (pick == winner)
        return Outcome::Win;
    if (pick == loser)
        return Outcome::Loss;
    switch (tieRule) {
    case TieRuleKind::Win: return Outcome::Win;
    case TieRuleKind::Loss: return Outcome::Loss;
    case TieRuleKind::Tie:
    case TieRuleKind::Other: break;
    }
    return Outcome::Tie;
}

// An over/under letter: +1 a win, -1 a loss, 0 nothing (a blank never counts).
int overUnderSign(char letter, const GameRecord& g)
{
    if (letter != 'O' && letter != 'U')
        return 0;
    if (letter == g.OverUnderWinner)
        return 1;
    if (letter == g.OverUnderLoser)
        return -1;
    return 0;
}

// Counts is any type with Wins and Losses counters, so an over/under result adds to the same
// record as the side picks.
template <typename Counts>
void AddOverUnder(Counts& c, char letter, const GameRecord& g)
{
    const int r = overUnderSign(letter, g);
    if (r > 0)
        ++c.Wins;
    else if (r < 0)
        ++c.Losses;
}

// RegularPool members come from RegularPoolMembers. Otherwise only low-position members whose
// LowPositionWeek is at least w + 1 take part, so for slot w = 3 that means LowPositionWeek 4 or
// later. playerCount is clamped to 0..players.size() before indexing.
QVector<int> weekMembers(const QVector<PlayerRecord>& players, int playerCount, const ScoringOptions& o, int w)
{
    if (o.Members == WeeklyMembers::RegularPool)
        return RegularPoolMembers(players, playerCount);
    QVector<int> members;
    const int n = std::clamp<int>(playerCount, 0, players.size());
    for (int i = 0; i < n; ++i)
        if (players[i].LowPositionMember == 1 && players[i].LowPositionWeek >= w + 1)
            members.append(i);
    return members;
}

// Builds one row per member in member order: PlayerIndex points into players and MemberIndex is
// the position in the member list. Against the spread, possible points count only the slots the
// member picked. Straight up, they count every slot.
WeeklyStandings scoreWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                          const ScoringOptions& o, int w, bool ats)
{
    WeeklyStandings result;
    const QVector<int> members = weekMembers(players, playerCount, o, w);
    result.Rows.resize(members.size());
    const int monday = MondayTarget(schedule, w, o.MondayPoints);
    // Over/under letters on slots with no side pick count only in straight-up scoring, and only
    // when OverUnderOnAllSlots is set.
    const bool ouAllSlots = o.OverUnderPlaying && o.OverUnderOnAllSlots && !ats;
    for (int i = 0; i < members.size(); ++i) {
        const PlayerRecord& p = players[members[i]];
        WeeklyStandingRow& row = result.Rows[i];
        row.PlayerIndex = members[i];
        row.MemberIndex = i;
        row.PoolKind = p.PoolKind;
        int decidedPoints = 0;
        int possible = 0;
        for (int game = 0; game < kGameSlots; ++game) {
            const GameRecord& g = schedule.at(game, w);
            const int points = p.Points[w][game];
            const int pick = p.Picks[w][game];
            const char letter = p.OverUnderPicks[w][game];
            if (!ats)
                possible += points;
            if (pick == 0) {
                if (ouAllSlots)
                    AddOverUnder(row, letter, g);
                continue;
            }
            if (ats)
                possible += points;
            row.Played = true;
            const bool decided = IsGameDecided(g, ats);
            // Unless OverUnderOnlyDecided is set, an over/under letter is scored even while its
            // side game is still undecided.
            if (o.OverUnderPlaying && (decided || !o.OverUnderOnlyDecided)) {
                AddOverUnder(row, letter, g);
                row.OverUnderWon[game] = overUnderSign(letter, g) > 0;
            }
            if (!decided)
                continue;
            switch (SideResult(g, pick, ats, o.TieRule)) {
            case Outcome::Win:
                row.PickWon[game] = true;
                ++row.Wins;
                row.PointsWon += float(points);
                decidedPoints += points;
                break;
            case Outcome::Loss:
                ++row.Losses;
                decidedPoints += points;
                break;
            case Outcome::Tie:
                ++row.Ties;
                // A tied pick earns half its points, so 5 points give 2.5. decidedPoints is
                // rounded back to a whole number each time, which means PointsRemaining can differ
                // by a half from the exact remainder.
                row.PointsWon = float(row.PointsWon + points / 2.0);
                decidedPoints = int(RoundHalfEven(decidedPoints + points / 2.0));
                break;
            }
        }
        row.PossiblePoints = possible;
        row.PointsRemaining = possible - decidedPoints;
        // The guess and error are filled only for members who picked this week, unless
        // TiebreakerForEveryMember is set.
        if (row.Played || o.TiebreakerForEveryMember) {
            row.TiebreakerGuess = p.Tiebreaker[w];
            row.TiebreakerError = std::abs(row.TiebreakerGuess - monday);
        }
        if (row.Played) {
            // When the tiebreaker game is unplayed the target is 0, so any positive guess is
            // marked busted.
            if (o.MarkBustedWhenScored)
                row.Busted = row.TiebreakerGuess > monday;
            ++result.PlayedCount;
            // Rows of PoolKind 2 count as played but are left out of WeeklyPlayers.
            if (row.PoolKind != 2)
                ++result.WeeklyPlayers;
        }
    }
    return result;
}

// How one game slot judges picks, worked out once per scoring run: the
// outcome of a pick of every team code, and the result of each over/under letter.
enum : quint8 { kUndecided = 0, kWin = 1, kLoss = 2, kTie = 3 };

// Precomputed once per game slot and week, so scoreSeason looks results up in tables instead of
// calling SideResult for each member. side stays kUndecided for every code when the game is
// undecided. hasScore records whether the game has been played, which the tiebreaker test needs.
struct GameJudgement {
    std::array<quint8, 256> side{};      // outcome of a pick of each team code
    std::array<qint8, 3> overUnder{};    // "O", "U", any other letter: +1 a win, -1 a loss, 0 nothing
    bool hasScore = false;
};

// side is indexed directly by pick code in scoreSeason, so pick codes must lie in 0..255.
GameJudgement judgeGame(const GameRecord& g, bool ats, TieRuleKind tieRule)
{
    GameJudgement j;
    j.hasScore = g.IsPlayed();
    if (IsGameDecided(g, ats))
        for (int team = 0; team < 256; ++team) {
            switch (SideResult(g, team, ats, tieRule)) {
            case Outcome::Win: j.side[team] = kWin; break;
            case Outcome::Loss: j.side[team] = kLoss; break;
            case Outcome::Tie: j.side[team] = kTie; break;
            }
        }
    // overUnder[2] is left at 0, so any letter other than 'O' or 'U' scores nothing.
    j.overUnder[0] = qint8(overUnderSign('O', g));
    j.overUnder[1] = qint8(overUnderSign('U', g));
    return j;
}

int letterIndex(char letter)
{
    return letter == 'O' ? 0 : (letter == 'U' ? 1 : 2);
}

// first is raised to 0 and last is lowered to the final week slot. If last ends up before first,
// the judgement list is empty and every row keeps only its index fields. Week entries outside the
// range are not touched.
SeasonStandings scoreSeason(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                            const ScoringOptions& o, int first, int last, bool ats)
{
    SeasonStandings result;
    const QVector<int> members = RegularPoolMembers(players, playerCount);
    result.Rows.resize(members.size());
    first = qMax(first, 0);
    last = qMin(last, kWeekSlots - 1);
    // The over/under letter comes before the decided test, except in the
    // straight-up scorer, where only games with a score count it.
    const bool ouBeforeDecided = (ats || o.OverUnderOnAllSlots) && !o.OverUnderOnlyDecided;
    // Same rule as in scoreWeek: letters on unpicked slots count only in straight-up scoring with
    // OverUnderOnAllSlots set.
    const bool ouAllSlots = o.OverUnderPlaying && o.OverUnderOnAllSlots && !ats;
    // mondays is indexed by absolute week slot, while judgements is indexed by k - first.
    std::array<int, kWeekSlots> mondays{};
    std::vector<std::array<GameJudgement, kGameSlots>> judgements(std::size_t(qMax(0, last - first + 1)));
    for (int k = first; k <= last; ++k) {
        mondays[k] = MondayTarget(schedule, k, o.MondayPoints);
        for (int game = 0; game < kGameSlots; ++game)
            judgements[std::size_t(k - first)][game] = judgeGame(schedule.at(game, k), ats, o.TieRule);
    }
    // Maps every byte value to an over/under index. The quint8 cast when looking it up keeps
    // negative chars inside the table.
    std::array<quint8, 256> letters{};
    for (int c = 0; c < 256; ++c)
        letters[c] = quint8(letterIndex(char(c)));
    // Indexed by kUndecided, kWin, kLoss and kTie. Counting in half points keeps ties exact: a win
    // on 5 and a tie on 3 give 10 + 3 = 13 halves, which is 6.5 points.
    static constexpr int kHalfPoints[4] = {0, 2, 0, 1};   // points won, in halves, by outcome

    for (int i = 0; i < members.size(); ++i) {
        const PlayerRecord& p = players[members[i]];
        SeasonStandingRow& row = result.Rows[i];
        row.PlayerIndex = members[i];
        row.MemberIndex = i;
        row.PoolKind = p.PoolKind;
        for (int k = first; k <= last; ++k) {
            SeasonWeekEntry& e = row.WeekEntries[k];
            const auto& week = judgements[std::size_t(k - first)];
            int outcomes[4] = {0, 0, 0, 0};
            int picked = 0, ouWins = 0, ouLosses = 0, halfPoints = 0;
            for (int game = 0; game < kGameSlots; ++game) {
                const GameJudgement& j = week[game];
                const int pick = p.Picks[k][game];
                const int ou = j.overUnder[letters[quint8(p.OverUnderPicks[k][game])]];
                if (pick == 0) {
                    if (ouAllSlots) {
                        ouWins += ou > 0;
                        ouLosses += ou < 0;
                    }
                    continue;
                }
                ++picked;
                // By default a week's tiebreaker counts only when the member picked the last slot
                // and that game has a score. EveryPlayedWeek replaces this test below.
                if (game == kGameSlots - 1 && j.hasScore)
                    e.TiebreakerCounted = true;
                const int outcome = j.side[pick];
                // ouBeforeDecided lets undecided games count their letter; otherwise only games
                // with a decided side do.
                if (o.OverUnderPlaying && (ouBeforeDecided || outcome != kUndecided)) {
                    ouWins += ou > 0;
                    ouLosses += ou < 0;
                }
                // outcomes[kUndecided] collects undecided picks, which are subtracted from the
                // picks when GamesDecided is added up.
                ++outcomes[outcome];
                halfPoints += p.Points[k][game] * kHalfPoints[outcome];
            }
            if (picked > 0) {
                e.Played = true;
                row.PlayedAny = true;
            }
            // Over/under wins and losses fold into the week's Wins and Losses, as they do in
            // scoreWeek.
            e.Wins = outcomes[kWin] + ouWins;
            e.Losses = outcomes[kLoss] + ouLosses;
            e.Ties = outcomes[kTie];
            e.PointsWon = float(halfPoints / 2.0);
            row.GamesDecided += picked - outcomes[kUndecided];
            if (o.TiebreakerWeeks == SeasonTiebreakerWeeks::EveryPlayedWeek)
                e.TiebreakerCounted = e.Played;
            if (e.TiebreakerCounted)
                e.TiebreakerError = std::abs(int(p.Tiebreaker[k]) - mondays[k]);
        }
        if (row.PlayedAny) {
            ++result.PlayedCount;
            // Rows of PoolKind 1 count as played but are left out of SeasonPlayers.
            if (row.PoolKind != 1)
                ++result.SeasonPlayers;
        }
        // Totals of the range.
        for (int k = first; k <= last; ++k) {
            const SeasonWeekEntry& e = row.WeekEntries[k];
            if (e.Played)
                ++row.WeeksPlayed;
            if (e.TiebreakerCounted)
                ++row.TiebreakerWeeks;
            row.TotalWins += e.Wins;
            row.TotalLosses += e.Losses;
            row.TotalTies += e.Ties;
            row.TotalPointsWon += e.PointsWon;
            // The sum covers only the chosen range. ComputeTiebreakerAverages later divides it by
            // TiebreakerWeeks, not by WeeksPlayed.
            row.TiebreakerSum += e.TiebreakerError;
        }
    }
    return result;
}

// A MonGame tiebreaker orders rows by smaller guess error. When the bust step applies, rows are
// also split on the Busted flag. That flag is recomputed from guess and target only when bustMarks
// is set; otherwise the flags set during scoring stand.
void sortWeeklyTiebreaker(QVector<WeeklyStandingRow>& rows, KeyChainSort<QVector<WeeklyStandingRow>>& order, WeeklyTiebreaker tb,
                          bool bustStep, int monday, bool bustMarks)
{
    switch (tb) {
    case WeeklyTiebreaker::MonGame:
        order.by([](const WeeklyStandingRow& a, const WeeklyStandingRow& b) {
            return a.TiebreakerError < b.TiebreakerError;
        });
        if (bustStep) {
            if (bustMarks)
                for (WeeklyStandingRow& r : rows)
                    r.Busted = r.TiebreakerGuess > monday;
            order.moveBehind([](const WeeklyStandingRow& r) { return !r.Busted; });
        }
        break;
    case WeeklyTiebreaker::Wins:
        // More wins ranks higher.
        order.by([](const WeeklyStandingRow& a, const WeeklyStandingRow& b) { return a.Wins > b.Wins; });
        break;
    case WeeklyTiebreaker::NotUsed:
        break;
    }
}

// A smaller tiebreaker average ranks higher; for wins and win percentage, larger ranks higher.
void sortSeasonTiebreaker(KeyChainSort<QVector<SeasonStandingRow>>& order, SeasonTiebreaker tb)
{
    switch (tb) {
    case SeasonTiebreaker::Wins:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) { return a.TotalWins > b.TotalWins; });
        break;
    case SeasonTiebreaker::MNAvg:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) {
            return a.TiebreakerAverage < b.TiebreakerAverage;
        });
        break;
    case SeasonTiebreaker::WinPct:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) { return a.WinPct > b.WinPct; });
        break;
    case SeasonTiebreaker::NotUsed:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Pick rules

PickScore ScorePick(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot, int gameSlot,
                    bool againstSpread, TieRuleKind tieRule)
{
    // With no pick, the returned PickScore keeps its default result. An undecided game returns
    // Undecided with no points. A tie earns half points, so 7 gives 3.5.
    PickScore s;
    const int pick = member.Picks[weekSlot][gameSlot];
    if (pick == 0)
        return s;
    const GameRecord& g = schedule.at(gameSlot, weekSlot);
    if (!IsGameDecided(g, againstSpread)) {
        s.Result = PickResult::Undecided;
        return s;
    }
    const int points = member.Points[weekSlot][gameSlot];
    switch (SideResult(g, pick, againstSpread, tieRule)) {
    case Outcome::Win:
        s.Result = PickResult::Win;
        s.Points = float(points);
        break;
    case Outcome::Loss: s.Result = PickResult::Loss; break;
    case Outcome::Tie:
        s.Result = PickResult::Tie;
        s.Points = float(points / 2.0);
        break;
    }
    return s;
}

// Only slots with a side pick can score an over/under. Whether the side game is decided is not
// checked here.
OverUnderOutcome ScoreOverUnder(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot,
                                int gameSlot)
{
    if (member.Picks[weekSlot][gameSlot] == 0)
        return OverUnderOutcome::None;
    const int sign = overUnderSign(member.OverUnderPicks[weekSlot][gameSlot], schedule.at(gameSlot, weekSlot));
    return sign > 0 ? OverUnderOutcome::Win : (sign < 0 ? OverUnderOutcome::Loss : OverUnderOutcome::None);
}

// Returns 0 when the Monday tiebreaker is off or no Monday games counted, which avoids dividing by
// zero. An error total of 15 over 4 games gives 3.75.
float TiebreakerAverageOf(int errorTotal, int mondayGames, bool usingMondayTiebreaker)
{
    if (!usingMondayTiebreaker || mondayGames == 0)
        return 0.0f;
    return float(double(errorTotal) / mondayGames);
}

void FinishTally(PickTally& t, bool usingMondayTiebreaker)
{
    t.WinPct = WinPercentage(t.Wins, t.Losses, t.Ties);
    t.TiebreakerAverage = TiebreakerAverageOf(t.TiebreakerErrorTotal, t.MondayGames, usingMondayTiebreaker);
}

// Scores one member's week pick by pick through ScorePick and ScoreOverUnder. Every picked slot's
// letter is scored, with no check that the game is decided. The guess, error and bust are set only
// when the member picked something.
WeekTally ScoreMemberWeek(const SeasonSchedule& schedule, const PlayerRecord& member, int weekSlot,
                          const ScoringOptions& options)
{
    WeekTally t;
    for (int game = 0; game < kGameSlots; ++game) {
        if (member.Picks[weekSlot][game] == 0)
            continue;
        t.PickedThisWeek = true;
        if (options.OverUnderPlaying)
            AddOverUnderOutcome(t, ScoreOverUnder(schedule, member, weekSlot, game));
        AddPickScore(t, ScorePick(schedule, member, weekSlot, game, options.AgainstSpread, options.TieRule));
    }
    t.WinPct = WinPercentage(t.Wins, t.Losses, t.Ties);
    if (t.PickedThisWeek) {
        const int target = MondayTarget(schedule, weekSlot, options.MondayPoints);
        t.TiebreakerGuess = member.Tiebreaker[weekSlot];
        t.TiebreakerError = std::abs(t.TiebreakerGuess - target);
        // A bust requires MondayBustIfOver, and then means a guess above the target.
        t.Bust = options.MondayBustIfOver && t.TiebreakerGuess > target;
    }
    return t;
}

// ---------------------------------------------------------------------------
// Weekly half

WeeklyStandings ScoreWeekAgainstSpread(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int weekSlot)
{
    return scoreWeek(schedule, players, playerCount, options, weekSlot, true);
}

WeeklyStandings ScoreWeekStraightUp(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                    int playerCount, const ScoringOptions& options, int weekSlot)
{
    return scoreWeek(schedule, players, playerCount, options, weekSlot, false);
}

WeeklyStandings ScoreWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                          const ScoringOptions& options, int weekSlot)
{
    // Follows options.AgainstSpread; the two functions above force one mode or the other.
    return scoreWeek(schedule, players, playerCount, options, weekSlot, options.AgainstSpread);
}

void ComputeWeeklyPercentages(QVector<WeeklyStandingRow>& rows)
{
    for (WeeklyStandingRow& r : rows)
        r.WinPct = WinPercentage(r.Wins, r.Losses, r.Ties);
}

// Rows must already carry WinPct, since it can be the main key. The keys are added from the second
// tiebreaker up to the main sort key, and WeeklyRowsTie compares them in the reverse order, main
// key first.
void RankWeeklyStandings(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule, int weekSlot,
                         const ScoringOptions& options)
{
    // A negative BustStepWeekSlot means the ranked week itself is checked for unplayed games.
    const int completeWeek = options.BustStepWeekSlot >= 0 ? options.BustStepWeekSlot : weekSlot;
    // The bust step applies only with MondayBustIfOver, and then only if
    // BustStepWhileGamesUnplayed is set or every game in the checked week has been played.
    const bool bustStep = options.MondayBustIfOver &&
                          (options.BustStepWhileGamesUnplayed || CountUnplayedGames(schedule, completeWeek) == 0);
    const int monday = MondayTarget(schedule, weekSlot, options.MondayPoints);
    KeyChainSort<QVector<WeeklyStandingRow>> order(rows);
    sortWeeklyTiebreaker(rows, order, options.WeeklySecond, bustStep, monday, options.BustStepMarks);
    sortWeeklyTiebreaker(rows, order, options.WeeklyFirst, bustStep, monday, options.BustStepMarks);
    switch (options.WeeklySort) {
    case SortKey::Wins:
        order.by([](const WeeklyStandingRow& a, const WeeklyStandingRow& b) { return a.Wins > b.Wins; });
        break;
    case SortKey::Points:
        order.by([](const WeeklyStandingRow& a, const WeeklyStandingRow& b) { return a.PointsWon > b.PointsWon; });
        break;
    case SortKey::WinPct:
        order.by([](const WeeklyStandingRow& a, const WeeklyStandingRow& b) { return a.WinPct > b.WinPct; });
        break;
    }
    // Positions are assigned after the order is written back, because ties are detected between
    // rows in their final order.
    order.applyTo(rows);
    AssignWeeklyPositions(rows, options);
}

// Two rows share a position only when they are equal on the keys that ranked them. The Monday
// comparison also needs equal Busted flags. With Wins as the main key, only a MonGame first
// tiebreaker is checked and the second is not.
bool WeeklyRowsTie(const WeeklyStandingRow& a, const WeeklyStandingRow& b, const ScoringOptions& o)
{
    const bool mondayEqual = a.TiebreakerError == b.TiebreakerError && a.Busted == b.Busted;
    switch (o.WeeklySort) {
    case SortKey::Wins:
        if (a.Wins != b.Wins)
            return false;
        return o.WeeklyFirst == WeeklyTiebreaker::MonGame ? mondayEqual : true;
    case SortKey::Points:
        if (a.PointsWon != b.PointsWon)
            return false;
        break;
    case SortKey::WinPct:
        if (a.WinPct != b.WinPct)
            return false;
        break;
    }
    switch (o.WeeklyFirst) {
    case WeeklyTiebreaker::MonGame:
        return mondayEqual && (o.WeeklySecond != WeeklyTiebreaker::Wins || a.Wins == b.Wins);
    case WeeklyTiebreaker::Wins:
        return a.Wins == b.Wins && (o.WeeklySecond != WeeklyTiebreaker::MonGame || mondayEqual);
    case WeeklyTiebreaker::NotUsed:
        break;
    }
    return true;
}

void AssignWeeklyPositions(QVector<WeeklyStandingRow>& rows, const ScoringOptions& options)
{
    bool started = false;
    AssignCompetitionPositions(
        rows,
        [&](const WeeklyStandingRow& r) {
            // A row is ranked only if it was played, and it must not be of PoolKind 2 unless
            // RankEveryPoolKind is set.
            const bool ranked = r.Played && (options.RankEveryPoolKind || r.PoolKind != 2);
            if (!options.PositionEveryRowAfterFirstPick)
                return ranked;
            // started latches true at the first ranked row, after which every later call returns
            // true.
            started = started || ranked;
            return started;
        },
        [&](const WeeklyStandingRow& a, const WeeklyStandingRow& b) { return WeeklyRowsTie(a, b, options); });
}

// The order matters here: scoring fills the counts, the percentages feed the WinPct key, and the
// ranking assigns positions last.
WeeklyStandings ComputeWeeklyStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int weekSlot)
{
    WeeklyStandings s = ScoreWeek(schedule, players, playerCount, options, weekSlot);
    ComputeWeeklyPercentages(s.Rows);
    RankWeeklyStandings(s.Rows, schedule, weekSlot, options);
    return s;
}

// ---------------------------------------------------------------------------
// Season half

SeasonStandings ScoreSeasonAgainstSpread(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                         int playerCount, const ScoringOptions& options, int first, int last)
{
    return scoreSeason(schedule, players, playerCount, options, first, last, true);
}

SeasonStandings ScoreSeasonStraightUp(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                      int playerCount, const ScoringOptions& options, int first, int last)
{
    return scoreSeason(schedule, players, playerCount, options, first, last, false);
}

SeasonStandings ScoreSeason(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                            const ScoringOptions& options, int first, int last)
{
    return scoreSeason(schedule, players, playerCount, options, first, last, options.AgainstSpread);
}

void ComputeSeasonPercentages(QVector<SeasonStandingRow>& rows)
{
    for (SeasonStandingRow& r : rows) {
        for (SeasonWeekEntry& e : r.WeekEntries)
            e.WinPct = WinPercentage(e.Wins, e.Losses, e.Ties);
        r.WinPct = WinPercentage(r.TotalWins, r.TotalLosses, r.TotalTies);
    }
}

void ComputeTiebreakerAverages(QVector<SeasonStandingRow>& rows)
{
    for (SeasonStandingRow& r : rows)
        r.TiebreakerAverage = r.TiebreakerWeeks > 0 ? float(double(r.TiebreakerSum) / r.TiebreakerWeeks) : 0.0f;
}

bool SeasonGamesMinimumReached(const QVector<SeasonStandingRow>& rows, const ScoringOptions& options)
{
    // The games minimum takes effect only once some row has reached it, so early in the season
    // nobody is separated by it.
    for (const SeasonStandingRow& r : rows)
        if (r.GamesDecided >= options.MinSeasonGames)
            return true;
    return false;
}

// Rows need WinPct and TiebreakerAverage first. Option 1 splits rows on WeeksPlayed, but only once
// CurrentWeek reaches MinSeasonWeeks. Option 2 splits them on GamesDecided once any row meets
// MinSeasonGames. Any other option value leaves the order unsplit.
void RankSeasonStandings(QVector<SeasonStandingRow>& rows, const ScoringOptions& options)
{
    KeyChainSort<QVector<SeasonStandingRow>> order(rows);
    sortSeasonTiebreaker(order, options.SeasonSecond);
    sortSeasonTiebreaker(order, options.SeasonFirst);
    switch (options.SeasonSort) {
    case SortKey::Wins:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) { return a.TotalWins > b.TotalWins; });
        break;
    case SortKey::WinPct:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) { return a.WinPct > b.WinPct; });
        break;
    case SortKey::Points:
        order.by([](const SeasonStandingRow& a, const SeasonStandingRow& b) {
            return a.TotalPointsWon > b.TotalPointsWon;
        });
        break;
    }
    if (options.MinSeasonOption == 1) {
        if (options.CurrentWeek >= options.MinSeasonWeeks)
            order.moveBehind([&](const SeasonStandingRow& r) { return r.WeeksPlayed >= options.MinSeasonWeeks; });
    } else if (options.MinSeasonOption == 2) {
        if (SeasonGamesMinimumReached(rows, options))
            order.moveBehind([&](const SeasonStandingRow& r) { return r.GamesDecided >= options.MinSeasonGames; });
    }
    order.applyTo(rows);
}

bool SeasonRowsTie(const SeasonStandingRow& a, const SeasonStandingRow& b, const ScoringOptions& o)
{
    // Ties are judged on the exact float values, so averages that differ only in rounding do not
    // tie.
    const bool avg = a.TiebreakerAverage == b.TiebreakerAverage;
    const bool pct = a.WinPct == b.WinPct;
    const bool wins = a.TotalWins == b.TotalWins;
    const SeasonTiebreaker second = o.SeasonSecond;
    switch (o.SeasonSort) {
    case SortKey::Wins:
        if (!wins)
            return false;
        switch (o.SeasonFirst) {
        // Each case checks the first tiebreaker and then the second, except when the second is the
        // main key or the first tiebreaker again.
        case SeasonTiebreaker::MNAvg: return avg && (second != SeasonTiebreaker::WinPct || pct);
        case SeasonTiebreaker::WinPct: return pct && (second != SeasonTiebreaker::MNAvg || avg);
        default: return true;
        }
    case SortKey::Points:
        if (a.TotalPointsWon != b.TotalPointsWon)
            return false;
        switch (o.SeasonFirst) {
        case SeasonTiebreaker::MNAvg:
            return avg && (second != SeasonTiebreaker::WinPct || pct) && (second != SeasonTiebreaker::Wins || wins);
        case SeasonTiebreaker::Wins:
            return wins && (second != SeasonTiebreaker::MNAvg || avg) && (second != SeasonTiebreaker::WinPct || pct);
        case SeasonTiebreaker::WinPct:
            return pct && (second != SeasonTiebreaker::MNAvg || avg) && (second != SeasonTiebreaker::Wins || wins);
        case SeasonTiebreaker::NotUsed: return true;
        }
        return true;
    case SortKey::WinPct:
        if (!pct)
            return false;
        switch (o.SeasonFirst) {
        case SeasonTiebreaker::MNAvg: return avg && (second != SeasonTiebreaker::Wins || wins);
        case SeasonTiebreaker::Wins: return wins && (second != SeasonTiebreaker::MNAvg || avg);
        default: return true;
        }
    }
    return true;
}

void AssignSeasonPositions(QVector<SeasonStandingRow>& rows, const ScoringOptions& options)
{
    AssignCompetitionPositions(
        rows, [](const SeasonStandingRow& r) { return r.PoolKind != 1; },
        [&](const SeasonStandingRow& a, const SeasonStandingRow& b) { return SeasonRowsTie(a, b, options); });
}

SeasonStandings ComputeSeasonStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int first, int last)
{
    // Scoring, percentages, averages, ranking and then positions; each step reads fields the
    // previous one filled.
    SeasonStandings s = ScoreSeason(schedule, players, playerCount, options, first, last);
    ComputeSeasonPercentages(s.Rows);
    ComputeTiebreakerAverages(s.Rows);
    RankSeasonStandings(s.Rows, options);
    AssignSeasonPositions(s.Rows, options);
    return s;
}

// Reruns the season scoring over slots 0..CurrentWeek - 2, so with CurrentWeek 5 it covers slots 0
// to 3, and stores each row's position by MemberIndex. With CurrentWeek below 2 every entry stays
// 0.
QVector<int> BuildPreviousWeekPositions(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                        int playerCount, const ScoringOptions& options)
{
    const int members = int(RegularPoolMembers(players, playerCount).size());
    QVector<int> positions(members, 0);
    if (options.CurrentWeek < 2)
        return positions;
    const SeasonStandings previous =
        ComputeSeasonStandings(schedule, players, playerCount, options, 0, options.CurrentWeek - 2);
    for (const SeasonStandingRow& r : previous.Rows)
        positions[r.MemberIndex] = r.Position;
    return positions;
}

void ApplyLastWeekChange(QVector<SeasonStandingRow>& rows, const QVector<int>& previousPositions, int currentWeek)
{
    const QString none = QStringLiteral("--");
    for (SeasonStandingRow& r : rows) {
        if (currentWeek < 2) {
            r.LastWeekPosition = 0;
            r.LastWeekText = none;
            r.ChangeText = none;
            continue;
        }
        // A MemberIndex outside the list gives position 0, which is shown as "--".
        r.LastWeekPosition = r.MemberIndex < previousPositions.size() ? previousPositions[r.MemberIndex] : 0;
        r.LastWeekText = r.LastWeekPosition == 0 ? none : QString::number(r.LastWeekPosition);
        // A positive d means the row moved up: from 7th to 3rd gives "+ 4", and from 2nd to 5th
        // gives "- 3".
        const int d = r.LastWeekPosition - r.Position;
        if (d < 0)
            r.ChangeText = QStringLiteral("- ") + QString::number(-d);
        else if (d == 0)
            r.ChangeText = none;
        else
            r.ChangeText = QStringLiteral("+ ") + QString::number(d);
    }
}
