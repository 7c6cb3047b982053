/*
 * Builds the all-picks report for one week. RecomputeAllPicks scores the week and the season
 * through it on the standings engine, using options from AllPicksScoringOptions; it pairs the two
 * sets of rows by position, can reorder them by the season figure, and tallies how the regular
 * pool picked each game. RankWeek is then applied to that report: it marks the played games and,
 * when the standings order is chosen and some game has been played, reorders the rows by the
 * week's ranking. ListedRows filters the rows for display, and the small helpers give team labels,
 * lines and figure text.
 */
#include "allpicks/AllPicks.h"

#include "core/TextHelpers.h"
#include "pool/PicksModel.h"

#include <algorithm>

// Any string other than WinPct or Wins, including an empty one, falls back to Points.
SortKey AllPicksSortKeyOf(const QString& weeklySortOrder)
{
    if (weeklySortOrder == QLatin1String("WinPct"))
        return SortKey::WinPct;
    if (weeklySortOrder == QLatin1String("Wins"))
        return SortKey::Wins;
    return SortKey::Points;
}

// Starts from the common options, with the weekly sort as both sort strings. It then forces one
// key onto both sorts, turns off the season tiebreakers and the season minimum, and sets the week,
// so the season order depends only on the weekly sort's figure.
ScoringOptions AllPicksScoringOptions(const StartupSettings& s, const QString& overUnderSetting, int week)
{
    ScoringOptions o = MakeScoringOptions(s, s.WeeklySortOrder, s.WeeklySortOrder, overUnderSetting);
    const SortKey key = AllPicksSortKeyOf(s.WeeklySortOrder);
    o.WeeklySort = key;
    o.SeasonSort = key;
    o.SeasonFirst = SeasonTiebreaker::NotUsed;
    o.SeasonSecond = SeasonTiebreaker::NotUsed;
    o.MinSeasonOption = 0;
    o.CurrentWeek = week;
    o.OverUnderOnlyDecided = true;
    o.TiebreakerForEveryMember = true;
    return o;
}

// Only regular-pool members among the first playerCount count, with playerCount clamped to the
// roster size. A nonzero pick equal to the home team counts for home, any other nonzero pick
// counts for away, and the member's points on that game go to the same side.
WeekConsensusTable TallyWeekConsensus(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                      int playerCount, int weekSlot)
{
    WeekConsensusTable table{};
    const int n = std::clamp<int>(playerCount, 0, int(players.size()));
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        if (!p.InRegularPool())
            continue;
        for (int g = 0; g < kGameSlots; ++g) {
            const int pick = p.Picks[weekSlot][g];
            if (pick == 0)
                continue;
            GameConsensusRecord& c = table[g];
            if (pick == schedule.at(g, weekSlot).HomeTeam) {
                ++c.HomePicks;
                c.HomePoints += p.Points[weekSlot][g];
            } else {
                ++c.AwayPicks;
                c.AwayPoints += p.Points[weekSlot][g];
            }
        }
    }
    for (int g = 0; g < kGameSlots; ++g) {
        const GameRecord& game = schedule.at(g, weekSlot);
        GameConsensusRecord& c = table[g];
        // Slots without a game are reset to empty, which discards any picks counted for them.
        if (!HasGame(game)) {
            c = GameConsensusRecord{};
            continue;
        }
        c.HomeTeam = game.HomeTeam;
        c.AwayTeam = game.AwayTeam;
        const int total = c.HomePicks + c.AwayPicks;
        // Percentages are set only when someone picked: 3 home and 1 away give 75 and 25. With no
        // picks they keep their initial values.
        if (total > 0) {
            c.HomePercent = float(c.HomePicks) / float(total) * 100.0f;
            c.AwayPercent = float(c.AwayPicks) / float(total) * 100.0f;
        }
    }
    return table;
}

AllPicksReport RecomputeAllPicks(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                 int playerCount, const StartupSettings& s, const AllPicksChoices& choices,
                                 int week)
{
    AllPicksReport r;
    // The week is clamped to 1..kLastWeek, and the slot is zero-based, so week 1 is slot 0.
    r.Week = std::clamp(week, 1, kLastWeek);
    const int slot = r.Week - 1;
    const int n = std::clamp<int>(playerCount, 0, int(players.size()));
    const ScoringOptions o = AllPicksScoringOptions(s, choices.OverUnderSetting, r.Week);

    // Who played the week.
    r.PlayedThisWeek.fill(false, n);
    // A member played if any game slot of the week holds a nonzero pick. The break makes each
    // member count at most once.
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        if (!p.InRegularPool())
            continue;
        for (int g = 0; g < kGameSlots; ++g)
            if (p.Picks[slot][g] != 0) {
                r.PlayedThisWeek[i] = true;
                ++r.PlayedThisWeekCount;
                break;
            }
    }

    // The week and the season on the engine; both list the regular-pool
    // members in roster order.
    const WeeklyStandings week_ = ScoreWeek(schedule, players, n, o, slot);
    // The season covers slots 0 through the chosen week. Its rows are paired with the weekly rows
    // by index below, which needs both to list the same members in the same order.
    SeasonStandings season = ScoreSeason(schedule, players, n, o, 0, slot);
    const bool byPercent = o.WeeklySort == SortKey::WinPct;
    // Season percentages are computed only for the WinPct sort, and only then are the percent
    // fields filled.
    if (byPercent)
        ComputeSeasonPercentages(season.Rows);

    r.Rows.resize(week_.Rows.size());
    for (int i = 0; i < week_.Rows.size(); ++i) {
        const WeeklyStandingRow& w = week_.Rows[i];
        const SeasonStandingRow& t = season.Rows[i];
        AllPicksRow& row = r.Rows[i];
        row.PlayerIndex = w.PlayerIndex;
        row.WeekWins = w.Wins;
        row.WeekLosses = w.Losses;
        row.WeekTies = w.Ties;
        row.WeekPoints = w.PointsWon;
        row.PickWon = w.PickWon;
        row.OverUnderWon = w.OverUnderWon;
        row.TiebreakerGuess = w.TiebreakerGuess;
        row.TiebreakerError = w.TiebreakerError;
        row.SeasonWins = t.TotalWins;
        row.SeasonLosses = t.TotalLosses;
        row.SeasonTies = t.TotalTies;
        row.SeasonPoints = t.TotalPointsWon;
        if (byPercent) {
            row.WeekPercent = WinPercentage(w.Wins, w.Losses, w.Ties);
            row.SeasonPercent = t.WinPct;
        }
    }

    // Standings order: the season figure of the weekly sort, nothing else.
    if (choices.StandingsOrder) {
        // After ranking, each season row's MemberIndex selects the report row to take. r.Rows is
        // still in the engine's order at this point.
        RankSeasonStandings(season.Rows, o);
        QVector<AllPicksRow> ordered;
        ordered.reserve(r.Rows.size());
        for (const SeasonStandingRow& t : season.Rows)
            ordered.append(r.Rows[t.MemberIndex]);
        r.Rows = std::move(ordered);
    }

    r.WeekConsensus = TallyWeekConsensus(schedule, players, n, slot);
    r.MondayActual = MondayTarget(schedule, slot, o.MondayPoints);
    return r;
}

// Expects a report from RecomputeAllPicks for the same schedule. It always marks which of the
// week's slots hold a played game; ranking and reordering happen only when the standings order is
// chosen and at least one game has been played.
void RankWeek(AllPicksReport& report, const SeasonSchedule& schedule, const StartupSettings& s,
              const AllPicksChoices& choices)
{
    const int slot = report.Week - 1;
    report.GamePlayed.fill(false);
    report.AnyGamePlayed = false;
    for (int g = 0; g < kGameSlots; ++g) {
        const GameRecord& game = schedule.at(g, slot);
        if (HasGame(game) && game.IsPlayed()) {
            report.GamePlayed[g] = true;
            report.AnyGamePlayed = true;
        }
    }
    if (!choices.StandingsOrder || !report.AnyGamePlayed)
        return;

    const ScoringOptions o = AllPicksScoringOptions(s, choices.OverUnderSetting, report.Week);
    // Rebuilds weekly rows from the report's figures so the engine can rank them. Every row is
    // marked as played.
    QVector<WeeklyStandingRow> rows(report.Rows.size());
    for (int i = 0; i < report.Rows.size(); ++i) {
        const AllPicksRow& a = report.Rows[i];
        WeeklyStandingRow& w = rows[i];
        w.PlayerIndex = a.PlayerIndex;
        w.MemberIndex = i;   // the row's place, to put the rows back in the ranked order
        w.Wins = a.WeekWins;
        w.Losses = a.WeekLosses;
        w.Ties = a.WeekTies;
        w.PointsWon = a.WeekPoints;
        w.WinPct = a.WeekPercent;
        w.TiebreakerError = a.TiebreakerError;
        w.TiebreakerGuess = a.TiebreakerGuess;
        w.Played = true;
    }
    RankWeeklyStandings(rows, schedule, slot, o);
    QVector<AllPicksRow> ranked;
    ranked.reserve(rows.size());
    for (const WeeklyStandingRow& w : rows) {
        ranked.append(report.Rows[w.MemberIndex]);
        // The bust flag is taken from the ranking and kept on the reordered row.
        ranked.back().TiebreakerBust = w.Busted;
    }
    report.Rows = std::move(ranked);
}

// Returns pointers into report.Rows, valid only while the report is unchanged. With ActiveOnly, a
// row whose PlayerIndex lies outside PlayedThisWeek is treated as not played.
QVector<const AllPicksRow*> ListedRows(const AllPicksReport& report, const AllPicksChoices& choices)
{
    QVector<const AllPicksRow*> listed;
    listed.reserve(report.Rows.size());
    for (const AllPicksRow& row : report.Rows) {
        if (choices.ActiveOnly
            && !(row.PlayerIndex < report.PlayedThisWeek.size() && report.PlayedThisWeek[row.PlayerIndex]))
            continue;
        listed.append(&row);
    }
    return listed;
}

QString TeamLabel(const TeamNameTables& t, const AllPicksChoices& choices, int team)
{
    // A team code outside 0..kTeamTextCodes-1 gives an empty label instead of reading past the
    // tables.
    if (team < 0 || team >= kTeamTextCodes)
        return QString();
    return choices.UseNames ? t.TeamNameAbbrs[team] : t.TeamCityAbbrs[team];
}

bool VisitorFavoured(const GameRecord& g)
{
    return AwayFavoured(g);
}

float GameLine(const GameRecord& g)
{
    // The home spread is shown when the visitor is favoured, and the away spread otherwise.
    return VisitorFavoured(g) ? g.HomeSpread : g.AwaySpread;
}

QVector<int> SlotsWithBothTeams(const SeasonSchedule& schedule, int weekSlot)
{
    QVector<int> found;
    for (int g = 0; g < kGameSlots; ++g)
        if (HasGame(schedule.at(g, weekSlot)))
            found.append(g);
    return found;
}

// Unlike SlotsWithBothTeams, this keeps any slot with a visitor set, whether or not HasGame
// accepts it.
QVector<int> SlotsWithVisitor(const SeasonSchedule& schedule, int weekSlot)
{
    QVector<int> found;
    for (int g = 0; g < kGameSlots; ++g)
        if (schedule.at(g, weekSlot).AwayTeam != 0)
            found.append(g);
    return found;
}

// Uses the same strings as AllPicksSortKeyOf: WinPct gives a percent to one decimal, Wins a whole
// number, and anything else points.
QString FigureText(const QString& weeklySortOrder, float percent, int wins, float points)
{
    if (weeklySortOrder == QLatin1String("WinPct"))
        return FormatFixed(percent, 1);
    if (weeklySortOrder == QLatin1String("Wins"))
        return QString::number(wins);
    return FormatNumber(points);
}
