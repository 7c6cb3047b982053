/*
 * Gathers box-score totals for one team and its opponents, turns them into per-game and ratio
 * statistics, and compares two teams line by line. The accumulators fill a pair of
 * TeamStatsRecords, the team's own and its opponents', from played games before the current week:
 * either the whole season or the most recent N games. CompareTeamStats evaluates each kStats entry
 * for offence, from the team's own totals, and for defence, from its opponents' totals. It takes
 * home minus visitor and credits an advantage by each entry's rule. StatsListRows lays the result
 * out as nine-column grid rows with banners and spacer rows.
 */
#include "season/MatchupStats.h"

#include "core/TextHelpers.h"

#include <cmath>

namespace {

// Adds every counted field of one side. OtherTouchdowns is not summed here; CompareTeamStats
// derives it later.
void addSide(TeamStatTotals& t, const BoxScoreSide& s)
{
    t.Q1 += s.Q1;
    t.Q2 += s.Q2;
    t.Q3 += s.Q3;
    t.Q4 += s.Q4;
    t.OT += s.OT;
    t.Final += s.Final;
    t.ReturnYards += s.ReturnYards;
    t.FirstDowns += s.FirstDowns;
    t.FirstDownsRushing += s.FirstDownsRushing;
    t.FirstDownsPassing += s.FirstDownsPassing;
    t.FirstDownsPenalty += s.FirstDownsPenalty;
    t.ThirdDownAttempts += s.ThirdDownAttempts;
    t.ThirdDownSuccesses += s.ThirdDownSuccesses;
    t.TotalNetYards += s.TotalNetYards;
    t.TotalPlays += s.TotalPlays;
    t.NetYardsRushing += s.NetYardsRushing;
    t.RushingPlays += s.RushingPlays;
    t.NetYardsPassing += s.NetYardsPassing;
    t.PassAttempts += s.PassAttempts;
    t.Completions += s.Completions;
    t.TimesIntercepted += s.TimesIntercepted;
    t.TimesSacked += s.TimesSacked;
    t.SackYardsLost += s.SackYardsLost;
    t.Penalties += s.Penalties;
    t.PenaltyYards += s.PenaltyYards;
    t.Fumbles += s.Fumbles;
    t.FumblesLost += s.FumblesLost;
    t.Touchdowns += s.Touchdowns;
    t.RushingTouchdowns += s.RushingTouchdowns;
    t.PassingTouchdowns += s.PassingTouchdowns;
    t.FieldGoalsAttempted += s.FieldGoalsAttempted;
    t.FieldGoalsMade += s.FieldGoalsMade;
    t.PossessionMinutes += s.PossessionMinutes;
}

// Takes one game for team when it played in it. Returns whether it did.
bool takeGame(const BoxScoreRecord& g, int team, TeamStatsRecord& own, TeamStatsRecord& opponents)
{
    // Unplayed games and team 0 are never taken.
    if (!g.IsPlayed() || team == 0)
        return false;
    const bool atHome = g.HomeTeam == team;
    if (!atHome && g.VisitingTeam != team)
        return false;
    const BoxScoreSide& mine = atHome ? g.Home : g.Visitor;
    const BoxScoreSide& theirs = atHome ? g.Visitor : g.Home;
    // Both records count the game, so the opponents' per-game averages divide by the same number
    // of games. Only the team's own record gets a win, loss or tie.
    ++own.Games;
    ++opponents.Games;
    // The result comes from the final scores alone, and equal finals count as a tie.
    if (mine.Final > theirs.Final)
        ++own.Wins;
    else if (mine.Final < theirs.Final)
        ++own.Losses;
    else
        ++own.Ties;
    addSide(own.Totals, mine);
    addSide(opponents.Totals, theirs);
    return true;
}

// A divisor below 1 gives 0. So an empty record, such as zero pass attempts, shows 0 instead of an
// infinity or NaN.
float ratio(double numerator, double divisor) { return divisor < 1 ? 0.0f : static_cast<float>(numerator / divisor); }

// The statistics in display order.
const StatDefinition kStats[kStatCount] = {
    {"Points Scored", "Points Allowed (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"Points Per 100 Yds.", "Points Per 100 Yds. (D)", StatKind::PointsPer100, StatRule::Higher, StatRule::Lower},
    {"First Downs-Total", "First Downs-Total (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  By Rushing", "  By Rushing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  By Passing", "  By Passing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  By Penalty", "  By Penalty (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"3rd Down Attempts", "3rd Down Attempts (D)", StatKind::PerGame, StatRule::None, StatRule::None},
    {"3rd Down Successes", "3rd Down Successes (D)", StatKind::PerGame, StatRule::None, StatRule::None},
    {"3rd Down Efficiency", "3rd Down Efficiency (D)", StatKind::Percent, StatRule::Higher, StatRule::Lower},
    {"Total Net Yards", "Total Net Yards (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Total Plays", "  Total Plays (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Avg. Gain", "  Avg. Gain (D)", StatKind::Rate, StatRule::Higher, StatRule::Lower},
    {"Net Yards Rushing", "Net Yards Rushing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Rushing Plays", "  Rushing Plays (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Avg. Rush", "  Avg. Rush (D)", StatKind::Rate, StatRule::Higher, StatRule::Lower},
    {"Net Yards Passing", "Net Yards Passing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Pass Attempts", "  Pass Attempts (D)", StatKind::PerGame, StatRule::None, StatRule::None},
    {"  Completions", "  Completions (D)", StatKind::PerGame, StatRule::None, StatRule::None},
    {"  Comp. Pct.", "  Comp. Pct. (D)", StatKind::Percent, StatRule::Higher, StatRule::Lower},
    {"  Avg. Gain", "  Avg. Gain (D)", StatKind::Rate, StatRule::Higher, StatRule::Lower},
    {"  Times Intercepted", "  Interceptions (D)", StatKind::PerGame, StatRule::Lower, StatRule::Higher},
    {"  Times Sacked", "  QB Sacks (D)", StatKind::PerGame, StatRule::Lower, StatRule::Higher},
    {"  Yards Lost - Sacks", "  Sack Yards (D)", StatKind::PerGame, StatRule::Lower, StatRule::Higher},
    {"Return Yardage", "Return Yardage (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"Fumbles", "Fumbles Forced (D)", StatKind::PerGame, StatRule::Lower, StatRule::Higher},
    {"Fumbles Lost", "Fumbles Recovered (D)", StatKind::PerGame, StatRule::Lower, StatRule::Higher},
    {"Penalties", nullptr, StatKind::PerGame, StatRule::Lower, StatRule::None},
    {"  Penalty Yards", nullptr, StatKind::PerGame, StatRule::Lower, StatRule::None},
    {"Touchdowns", "Touchdowns (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Rushing", "  Rushing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Passing", "  Passing (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"  Other", "  Other (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"Field Goals Attempted", "Field Goals Att (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
    {"Field Goals Made", "Field Goals Made (D)", StatKind::PerGame, StatRule::Higher, StatRule::None},
    {"Field Goal Pct.", "Field Goal Pct. (D)", StatKind::Percent, StatRule::Higher, StatRule::None},
    {"Time Of Pos. (Min.)", "Time On Field (Min.) (D)", StatKind::PerGame, StatRule::Higher, StatRule::Lower},
};

// Statistics followed by an empty row in the list.
constexpr int kOffenceGapsAfter[] = {1, 5, 8, 11, 14, 22, 23, 25, 27, 31, 34, 35};
// This list has no 27 and no 35, unlike the offence list. Row 27 has no defence label, and without
// 35 no empty row follows the last defence row. In the offence list, 35 puts an empty row between
// the last offence row and the defence banner.
constexpr int kDefenceGapsAfter[] = {1, 5, 8, 11, 14, 22, 23, 25, 31, 34};
// The index of First Downs-Total. Its defence difference is shown with two decimals instead of
// one.
constexpr int kDefenceFirstDownsTotal = 2;

template <size_t N>
bool contains(const int (&list)[N], int value)
{
    // A linear scan, since the gap lists hold at most twelve entries.
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// The advantage of a difference (home minus visitor) by rule; counts it.
QString advantage(float diff, StatRule rule, const QString& visitorAbbr, const QString& homeAbbr,
                  int& visitorCounter, int& homeCounter)
{
    // Rule None leaves the cell empty and counts nothing. A difference of exactly zero shows TIE
    // and is not counted either.
    if (rule == StatRule::None)
        return QString();
    if (diff == 0)
        return QStringLiteral("TIE");
    // Higher means the larger value is better, and Lower the smaller. Example: Times Intercepted
    // is Lower on offence, so home 0.5 against visitor 1.0 gives a diff of -0.5, and the home team
    // is credited.
    const bool homeAhead = rule == StatRule::Higher ? diff > 0 : diff < 0;
    if (homeAhead) {
        ++homeCounter;
        return homeAbbr;
    }
    ++visitorCounter;
    return visitorAbbr;
}

QString valueText(StatKind kind, float value)
{
    // PointsPer100 shows two decimals, Percent one decimal with a percent sign, and per-game and
    // rate values one decimal.
    switch (kind) {
    case StatKind::PointsPer100:
        return FormatFixed(value, 2);
    case StatKind::Percent:
        return FormatFixed(value, 1) + QStringLiteral("%");
    case StatKind::PerGame:
    case StatKind::Rate:
        break;
    }
    return FormatFixed(value, 1);
}

} // namespace

void AccumulateSeasonStats(const BoxScoreTable& box, int team, int currentWeek, TeamStatsRecord& own,
                           TeamStatsRecord& opponents)
{
    // Slot i is week i + 1, so only weeks before currentWeek are read, capped at the table's last
    // week. Week 1 gives -1 and reads no games.
    const int last = std::min(currentWeek - 2, BoxScoreTable::kWeeks - 1);
    for (int week = 0; week <= last; ++week)
        for (int game = 0; game < kGameSlots; ++game)
            takeGame(box.at(game, week), team, own, opponents);
}

void AccumulateRollingStats(const BoxScoreTable& box, int team, int currentWeek, int games, TeamStatsRecord& own,
                            TeamStatsRecord& opponents)
{
    const int last = std::min(currentWeek - 2, BoxScoreTable::kWeeks - 1);
    // Walks back from the latest week, so the most recent games are taken first, and stops once
    // own.Games reaches games. own.Games includes whatever the record held on entry, so a fresh
    // record ends with at most games games: fewer if the team has not played that many.
    for (int week = last; week >= 0; --week)
        for (int game = 0; game < kGameSlots; ++game)
            if (own.Games < games)
                takeGame(box.at(game, week), team, own, opponents);
}

// There is no range check, so stat must be in 0..kStatCount - 1.
const StatDefinition& StatDefinitionAt(int stat) { return kStats[stat]; }

int StatTotal(const TeamStatsRecord& r, int stat)
{
    const TeamStatTotals& t = r.Totals;
    // Raw counts only. The ratio rows (1, 8, 11, 14, 18, 19, 34) return 0, and StatsListRows
    // leaves their total columns empty. Row 31 reads OtherTouchdowns, which only CompareTeamStats
    // sets.
    switch (stat) {
    case 0: return t.Final;
    case 2: return t.FirstDowns;
    case 3: return t.FirstDownsRushing;
    case 4: return t.FirstDownsPassing;
    case 5: return t.FirstDownsPenalty;
    case 6: return t.ThirdDownAttempts;
    case 7: return t.ThirdDownSuccesses;
    case 9: return t.TotalNetYards;
    case 10: return t.TotalPlays;
    case 12: return t.NetYardsRushing;
    case 13: return t.RushingPlays;
    case 15: return t.NetYardsPassing;
    case 16: return t.PassAttempts;
    case 17: return t.Completions;
    case 20: return t.TimesIntercepted;
    case 21: return t.TimesSacked;
    case 22: return t.SackYardsLost;
    case 23: return t.ReturnYards;
    case 24: return t.Fumbles;
    case 25: return t.FumblesLost;
    case 26: return t.Penalties;
    case 27: return t.PenaltyYards;
    case 28: return t.Touchdowns;
    case 29: return t.RushingTouchdowns;
    case 30: return t.PassingTouchdowns;
    case 31: return t.OtherTouchdowns;
    case 32: return t.FieldGoalsAttempted;
    case 33: return t.FieldGoalsMade;
    case 35: return t.PossessionMinutes;
    default: return 0;
    }
}

float StatValue(const TeamStatsRecord& r, int stat)
{
    const TeamStatTotals& t = r.Totals;
    switch (stat) {
    // Example: 300 points on 5000 net yards gives 6.0 points per 100 yards.
    case 1: return ratio(t.Final, t.TotalNetYards) * 100;
    case 8: return ratio(t.ThirdDownSuccesses, t.ThirdDownAttempts) * 100;
    case 11: return ratio(t.TotalNetYards, t.TotalPlays);
    case 14: return ratio(t.NetYardsRushing, t.RushingPlays);
    case 18: return ratio(t.Completions, t.PassAttempts) * 100;
    // Yards per dropback: net passing yards over attempts plus sacks. Example: 2000 yards, 280
    // attempts and 20 sacks give 6.67. With no attempts the value is 0, even when there were
    // sacks.
    case 19: return t.PassAttempts == 0 ? 0.0f : ratio(t.NetYardsPassing, t.PassAttempts + t.TimesSacked);
    case 34: return ratio(t.FieldGoalsMade, t.FieldGoalsAttempted) * 100;
    // Every other row is the total per game. Example: 300 points over 12 games gives 25.0, and a
    // record with no games gives 0.
    default: return ratio(StatTotal(r, stat), r.Games);
    }
}

StatsComparison CompareTeamStats(TeamStatsRecord visitor, TeamStatsRecord visitorOpponents, TeamStatsRecord home,
                                 TeamStatsRecord homeOpponents, const QString& visitorAbbr,
                                 const QString& homeAbbr)
{
    // The records are taken by value, so this derived field is filled without changing the
    // caller's records. Other touchdowns are what remains after rushing and passing touchdowns.
    // Records with no games keep the value they came with.
    for (TeamStatsRecord* r : {&visitor, &visitorOpponents, &home, &homeOpponents})
        if (r->Games >= 1)
            r->Totals.OtherTouchdowns =
                r->Totals.Touchdowns - r->Totals.PassingTouchdowns - r->Totals.RushingTouchdowns;

    StatsComparison c;
    c.visitor = visitor;
    c.visitorOpponents = visitorOpponents;
    c.home = home;
    c.homeOpponents = homeOpponents;
    // Every difference here is home minus visitor; the grid shows its absolute value.
    c.gamesDiff = home.Games - visitor.Games;
    for (int i = 0; i < kStatCount; ++i) {
        c.visitorOffence[i] = StatValue(visitor, i);
        c.visitorDefence[i] = StatValue(visitorOpponents, i);
        c.homeOffence[i] = StatValue(home, i);
        c.homeDefence[i] = StatValue(homeOpponents, i);
        c.offenceDiff[i] = c.homeOffence[i] - c.visitorOffence[i];
        c.defenceDiff[i] = c.homeDefence[i] - c.visitorDefence[i];
        c.offenceAdvantage[i] = advantage(c.offenceDiff[i], kStats[i].offence, visitorAbbr, homeAbbr,
                                          c.visitorOffenceAdvantages, c.homeOffenceAdvantages);
        // Rows without a defence label get no defence advantage and count for neither team.
        if (kStats[i].defenceLabel)
            c.defenceAdvantage[i] = advantage(c.defenceDiff[i], kStats[i].defence, visitorAbbr, homeAbbr,
                                              c.visitorDefenceAdvantages, c.homeDefenceAdvantages);
    }
    return c;
}

QVector<QStringList> StatsListRows(const StatsComparison& c)
{
    QVector<QStringList> rows;
    const QString stars = QStringLiteral("*****");
    // Nine columns: label, visitor total, visitor value, spacer, home total, home value, spacer,
    // difference and advantage.
    const QStringList blank{QStringLiteral(" "), {}, {}, {}, {}, {}, {}, {}, {}};
    auto banner = [&](const QString& title) { return QStringList{title, stars, stars, {}, stars, stars, {}, stars, stars}; };
    auto statRow = [&](const QString& label, int i, float vValue, float hValue, int vTotal, int hTotal, float diff,
                       const QString& adv, bool defence) {
        const StatKind kind = kStats[i].kind;
        // Ratio rows have no meaningful total, so their total columns stay empty.
        const bool rateOnly = kind != StatKind::PerGame;
        // The difference is shown unsigned, and the advantage column tells which team leads.
        QString diffText = valueText(kind, std::fabs(diff));
        if (defence && i == kDefenceFirstDownsTotal)
            diffText = FormatFixed(std::fabs(diff), 2);
        return QStringList{label,
                           rateOnly ? QString() : QString::number(vTotal),
                           valueText(kind, vValue),
                           {},
                           rateOnly ? QString() : QString::number(hTotal),
                           valueText(kind, hValue),
                           {},
                           diffText,
                           adv};
    };

    // The games difference is also shown unsigned, and this row has no advantage cell.
    rows.append({QStringLiteral("Games Played"), QString::number(c.visitor.Games), {}, {},
                 QString::number(c.home.Games), {}, {}, QString::number(std::abs(c.gamesDiff)), {}});
    rows.append(blank);
    rows.append(banner(QStringLiteral("***** On Offense *****")));
    rows.append(blank);
    for (int i = 0; i < kStatCount; ++i) {
        rows.append(statRow(QString::fromLatin1(kStats[i].offenceLabel), i, c.visitorOffence[i], c.homeOffence[i],
                            StatTotal(c.visitor, i), StatTotal(c.home, i), c.offenceDiff[i], c.offenceAdvantage[i],
                            false));
        if (contains(kOffenceGapsAfter, i))
            rows.append(blank);
    }
    rows.append(banner(QStringLiteral("***** On Defense *****")));
    rows.append(blank);
    for (int i = 0; i < kStatCount; ++i) {
        // Statistics without a defence label, the two penalty rows, are left out of the defence
        // section.
        if (!kStats[i].defenceLabel)
            continue;
        rows.append(statRow(QString::fromLatin1(kStats[i].defenceLabel), i, c.visitorDefence[i], c.homeDefence[i],
                            StatTotal(c.visitorOpponents, i), StatTotal(c.homeOpponents, i), c.defenceDiff[i],
                            c.defenceAdvantage[i], true));
        if (contains(kDefenceGapsAfter, i))
            rows.append(blank);
    }
    return rows;
}

QString StatsRecordText(const TeamStatsRecord& r)
{
    // Example: 7 wins, 3 losses and no ties give "7-3-0".
    return QString::number(r.Wins) + QStringLiteral("-") + QString::number(r.Losses) + QStringLiteral("-") +
           QString::number(r.Ties);
}
