/*
 * Scores the two standings tables of the top-ten picksheet and turns them into short printable
 * lines. TopTenScoringOptions adjusts the pool's scoring options, ComputeTopTenStandings runs the
 * scoring engine for last week and the season through last week, and BuildTopTenTables filters,
 * cuts and converts the ranked rows. The text helpers format one line of each table at fixed
 * widths.
 */
#include "picksheets/TopTenStandings.h"

#include "core/TextHelpers.h"

#include <algorithm>

// Week w lives in slot w - 1, so a week-5 sheet gets slot 3, week 4; weeks 1 and 2 both give slot
// 0.
int TopTenLastWeekSlot(int currentWeek) { return std::max(0, currentWeek - 2); }

ScoringOptions TopTenScoringOptions(const StartupSettings& s, int currentWeek)
{
    ScoringOptions o = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QString());
    o.OverUnderPlaying = false;
    o.TiebreakerForEveryMember = true;
    o.BustStepWhileGamesUnplayed = true;
    o.TiebreakerWeeks = SeasonTiebreakerWeeks::EveryPlayedWeek;
    o.CurrentWeek = currentWeek;
    return o;
}

TopTenStandings ComputeTopTenStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int lastWeekSlot)
{
    TopTenStandings t;
    // The season covers slots 0 through lastWeekSlot inclusive; the weekly table is that last slot
    // alone.
    SeasonStandings season = ScoreSeason(schedule, players, playerCount, options, 0, lastWeekSlot);
    WeeklyStandings week = ScoreWeek(schedule, players, playerCount, options, lastWeekSlot);
    // Percentages and tiebreaker averages are filled in before ranking, so the rows carry them
    // when sorted.
    ComputeWeeklyPercentages(week.Rows);
    ComputeSeasonPercentages(season.Rows);
    ComputeTiebreakerAverages(season.Rows);
    RankSeasonStandings(season.Rows, options);
    RankWeeklyStandings(week.Rows, schedule, lastWeekSlot, options);
    t.Weekly = std::move(week.Rows);
    t.Season = std::move(season.Rows);
    return t;
}

namespace {
// An index outside players yields an empty name rather than reading past the list.
QString NameOf(const QVector<PlayerRecord>& players, int index)
{
    return index >= 0 && index < players.size() ? players[index].PlayingName : QString();
}
} // namespace

TopTenTables BuildTopTenTables(const TopTenStandings& standings, const QVector<PlayerRecord>& players,
                               const StartupSettings& s)
{
    TopTenTables t;
    t.weeklyPoints = s.WeeklySortOrder == QLatin1String("Points");
    t.seasonPoints = s.SeasonSortOrder == QLatin1String("Points");
    t.mondayTiebreaker = s.UsingMondayTiebreaker;
    for (const WeeklyStandingRow& r : standings.Weekly) {
        // Skipped rows are not counted, so ten lines are still taken when earlier rows are left
        // out.
        if (r.PoolKind == 2)
            continue;
        // Checked before appending, so the list stops at exactly kTopTenLines.
        if (t.weekly.size() == kTopTenLines)
            break;
        t.weekly.append({NameOf(players, r.PlayerIndex), r.Wins, r.Losses, r.Ties, r.TiebreakerError,
                         t.weeklyPoints ? r.PointsWon : r.WinPct});
    }
    for (const SeasonStandingRow& r : standings.Season) {
        if (r.PoolKind == 1)
            continue;
        if (t.season.size() == kTopTenLines)
            break;
        t.season.append({NameOf(players, r.PlayerIndex), r.TotalWins, r.TotalLosses, r.TotalTies,
                         t.seasonPoints ? r.TotalPointsWon : r.WinPct});
    }
    return t;
}

QString TopTenValueText(float value, int width)
{
    const QString text = FormatFixed(value, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The whole part is padded, not the decimals: 12.5 at width 5 gives "   12.5".
    return text.left(point).rightJustified(width) + text.mid(point);
}

QString TopTenWeeklyText(const TopTenWeeklyLine& line, bool mondayTiebreaker)
{
    // Field widths 18 + 2 + 3 + 3 + 4 plus the 5-wide whole part and ".d" add up to 37 characters.
    return line.name.leftJustified(18) + QString::number(line.wins).rightJustified(2) +
           QString::number(line.losses).rightJustified(3) + QString::number(line.ties).rightJustified(3) +
           (mondayTiebreaker ? QString::number(line.mondayDiff) : QStringLiteral("NA")).rightJustified(4) +
           TopTenValueText(line.value, 5);
}

QString TopTenSeasonText(const TopTenSeasonLine& line)
{
    // Name padded to 18, four spaces, then wins, losses and ties at 3, 5 and 4, and a value whose
    // whole part is 6 wide.
    return line.name.leftJustified(18) + QStringLiteral("    ") + QString::number(line.wins).rightJustified(3) +
           QString::number(line.losses).rightJustified(5) + QString::number(line.ties).rightJustified(4) +
           TopTenValueText(line.value, 6);
}
