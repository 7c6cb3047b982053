/*
 * Builds what the pool tree shows: its settings taken from the startup settings, the regular
 * members keyed by roster index, and one member's week scored game by game. ScoreTreeWeek walks
 * the week's game slots in order and keeps a running tally, so each decided game's row shows the
 * record, points or percentage reached so far. AddHalfPointsHalfEven rounds the half points that a
 * tie earns.
 */
#include "analyses/PoolTree.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"

#include <cstdlib>

PoolTreeSettings PoolTreeSettingsOf(const StartupSettings& s)
{
    PoolTreeSettings t;
    t.AgainstSpread = s.SpreadsInUse == QLatin1String("Yes");
    t.TieRule = TieRuleOf(s.TieRule);
    t.UsingConfidencePoints = s.UsingConfidencePoints;
    // Any rule other than "TotalPoints" falls back to the winning margin.
    t.MondayPoints = s.MondayPointsRule == QLatin1String("TotalPoints") ? MondayRule::TotalPoints
                                                                        : MondayRule::WinningMargin;
    return t;
}

QVector<PoolTreeMember> PoolTreeMembers(const QVector<PlayerRecord>& players, int playerCount)
{
    QVector<PoolTreeMember> members;
    // Clamped to 0..size, so a negative count reads no records and an oversized one stops at the
    // last record.
    const int count = qBound(0, playerCount, int(players.size()));
    for (int i = 0; i < count; ++i)
        if (IsRegularPoolMember(players[i]))
            members.append({QStringLiteral("P") + QString::number(i), players[i].PlayingName});
    return members;
}

qint16 AddHalfPointsHalfEven(qint16 total, int points)
{
    // total + points / 2 in halves; an odd count of halves lies exactly between
    // two integers and goes to the even one.
    const int halves = 2 * int(total) + points;
    int whole = halves / 2;
    if (halves % 2 != 0) {
        // Integer division rounds toward zero, so for a negative odd count it lands one above the
        // floor: halves of -3 give whole -1 and below -2. With total 6 and 3 points, 15 halves
        // give 7, which is odd, so the result is 8.
        const int below = halves < 0 ? whole - 1 : whole;   // floor
        whole = (below % 2 == 0) ? below : below + 1;
    }
    return qint16(whole);
}

PoolTreeWeek ScoreTreeWeek(const SeasonSchedule& schedule, const TeamNameTables& teams, const PlayerRecord& member,
                           int weekSlot, const PoolTreeSettings& settings)
{
    PoolTreeWeek week;
    week.Games = ShowGameResults(schedule, teams, weekSlot);
    const QString two(2, QLatin1Char(' '));
    // A slot outside the week slots shows every pick column blank, leaves the tally at zero and
    // leaves Tb empty.
    if (weekSlot < 0 || weekSlot >= kWeekSlots) {
        for (TreePickTexts& t : week.Picks)
            t.Pick = t.Won = t.Record = t.Pts = t.TPts = two;
        return week;
    }
    const int target = MondayTarget(schedule, weekSlot, settings.MondayPoints);
    for (int g = 0; g < kGameSlots; ++g) {
        TreePickTexts& t = week.Picks[std::size_t(g)];
        const int pick = member.Picks[std::size_t(weekSlot)][std::size_t(g)];
        t.Record = t.Pts = t.TPts = t.Won = two;
        if (pick == 0) {
            t.Pick = two;
            continue;
        }
        week.PickedThisWeek = true;
        // Codes at or past kTeamTextCodes show no abbreviation.
        t.Pick = pick < kTeamTextCodes ? teams.TeamCityAbbrs[pick] : QString();
        const PickResult result =
            ScorePick(schedule, member, weekSlot, g, settings.AgainstSpread, settings.TieRule).Result;
        const int points = member.Points[std::size_t(weekSlot)][std::size_t(g)];
        switch (result) {
        case PickResult::Win:
            ++week.Wins;
            week.PointsWon = qint16(week.PointsWon + points);
            t.Won = QStringLiteral("Won");
            t.Pts = QString::number(points);
            break;
        case PickResult::Loss:
            ++week.Losses;
            t.Won = QStringLiteral("Lost");
            t.Pts = QStringLiteral("(") + QString::number(points) + QStringLiteral(")");
            break;
        case PickResult::Tie:
            ++week.Ties;
            week.PointsWon = AddHalfPointsHalfEven(week.PointsWon, points);
            t.Won = QStringLiteral("Tied");
            t.Pts = FormatNumber(double(points) / 2);
            break;
        case PickResult::None:
        // An undecided or unscored pick keeps its result, record and totals columns blank and
        // leaves the tally alone.
        case PickResult::Undecided: continue;
        }
        const QString wins = QString::number(week.Wins);
        // Against the spread, the wins are right-justified to two characters.
        t.Record = (settings.AgainstSpread ? wins.rightJustified(2) : wins) + QLatin1Char('-')
                   + QString::number(week.Losses) + QLatin1Char('-') + QString::number(week.Ties);
        if (settings.UsingConfidencePoints) {
            t.TPts = QString::number(week.PointsWon);
        } else {
            // Recomputed after every decided game, so each row shows the running percentage.
            week.WinPct = WinPercentage(week.Wins, week.Losses, week.Ties);
            t.TPts = FormatFixed(week.WinPct, 1);
        }
        if (!settings.UsingConfidencePoints)
            t.Pts = two;
    }
    if (week.PickedThisWeek) {
        // Only a member who picked at least one game gets an error; for example, a tiebreaker of
        // 38 against a target of 45 gives 7. Otherwise Tb is a single space.
        week.TiebreakerError = std::abs(int(member.Tiebreaker[std::size_t(weekSlot)]) - target);
        week.Tb = QString::number(week.TiebreakerError);
    } else {
        week.Tb = QString(1, QLatin1Char(' '));
    }
    return week;
}
