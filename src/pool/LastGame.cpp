/*
 * Writes the result text of each ranked weekly row once the week is nearly or fully scored.
 * ApplyWeeklyResults counts the unplayed games. With none, MarkWeeklyWinners compares each row
 * after the first eligible row with that leader. With one, AnalyseLastGame works out each row's
 * best score if the home side or the visitors win that game, drops rows that reach neither case's
 * best, thins points ties by wins where wins break them, and hands the rest to WriteNeedsPlain or
 * WriteNeedsWithRanges. The analysis passes its state through the row fields it sets (PickedTeam,
 * Alive*, RangeNeeded*, Low*, High*), which the text writers then read.
 */
#include "pool/LastGame.h"

#include "core/TeamNames.h"

namespace {

// Equal on the Monday tiebreaker means the same error and the same busted state, so a busted guess
// and an unbusted one with equal error do not tie.
bool mondayEqual(const WeeklyStandingRow& a, const WeeklyStandingRow& b)
{
    return a.TiebreakerError == b.TiebreakerError && a.Busted == b.Busted;
}

// Decides whether row r finishes level with the leader under the weekly sort and each tiebreaker
// in use. A points pool compares wins and the Monday result only as far as the first and second
// tiebreakers name them, so with the first tiebreaker unused, equal points are enough.
bool tiesWithLeader(const WeeklyStandingRow& leader, const WeeklyStandingRow& r, const ScoringOptions& o)
{
    if (o.WeeklySort == SortKey::Wins) {
        if (r.Wins != leader.Wins)
            return false;
        return !o.UsingMondayTiebreaker || mondayEqual(leader, r);
    }
    if (r.PointsWon != leader.PointsWon)
        return false;
    switch (o.WeeklyFirst) {
    case WeeklyTiebreaker::Wins:
        return r.Wins == leader.Wins && (o.WeeklySecond != WeeklyTiebreaker::MonGame || mondayEqual(leader, r));
    case WeeklyTiebreaker::MonGame:
        return mondayEqual(leader, r) && (o.WeeklySecond != WeeklyTiebreaker::Wins || r.Wins == leader.Wins);
    case WeeklyTiebreaker::NotUsed:
        break;
    }
    return true;
}

// For example, 5 gives 2 and -5 gives -3, where plain integer division would give -2.
int halfDown(int value)
{
    // The half rounded down, also for a negative difference.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// Builds the need text of one case after the abbreviation. Without the bust rule the range is cut
// halfway to the nearest rival guess on each side, and an even gap gives the midpoint to both
// rows. With guesses 33, 40 and 47, the 40 gets "(37-43)", the 33 gets "( 0-36)" because its low
// is -1, and the 47 gets "(44-* )".
QString needText(const QString& abbr, bool rangeNeeded, int guess, int low, int high, bool bustRule, bool away)
{
    QString s = abbr;
    if (!rangeNeeded)
        return s + QStringLiteral("(Any #) ");
    // A negative low means there is no lower bound, so the range is printed from 0.
    const int lower = low < 0 ? 0 : guess - halfDown(guess - low);
    s += (lower < 10 ? QStringLiteral("( ") : QStringLiteral("(")) + QString::number(lower);
    s += QLatin1Char('-');
    if (high == kNoUpperBound) {
        s += QStringLiteral("* )");
    } else {
        // Under the bust rule the range runs up to one below the next higher rival guess, because
        // a guess over the Monday value busts.
        const int upper = bustRule ? high - 1 : guess + halfDown(high - guess);
        s += QString::number(upper) + ((upper >= 1 && upper <= 9) ? QStringLiteral(" )") : QStringLiteral(")"));
    }
    // The visitors' part ends with a blank and the home part does not.
    if (away)
        s += QLatin1Char(' ');
    return s;
}

} // namespace

// A null table or a team outside the table gives three blanks. Abbreviations longer than three
// characters are kept whole.
QString PaddedCityAbbr(const QString* teamCityAbbrs, int team)
{
    QString abbr;
    if (teamCityAbbrs && team >= 0 && team < kTeamTextCodes)
        abbr = teamCityAbbrs[team];
    while (abbr.size() < 3)
        abbr += QLatin1Char(' ');
    return abbr;
}

// The rows must already be ranked. The leader is the first row that picked and is not season-only.
// Rows above the leader keep their text, and each later row is compared only with the leader.
void MarkWeeklyWinners(QVector<WeeklyStandingRow>& rows, const ScoringOptions& options)
{
    int leader = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].Played && rows[i].PoolKind != 2) {
            leader = i;
            break;
        }
    if (leader < 0)
        return;
    rows[leader].ResultText = kWinnerText;
    for (int i = leader + 1; i < rows.size(); ++i)
        rows[i].ResultText = tiesWithLeader(rows[leader], rows[i], options) ? kWinnerText : kOutText;
}

bool AnalyseLastGame(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule,
                     const QVector<PlayerRecord>& players, int weekSlot, int gameSlot,
                     const ScoringOptions& options, const QString* teamCityAbbrs)
{
    const GameRecord& game = schedule.at(gameSlot, weekSlot);
    const int home = game.HomeTeam;
    const int away = game.AwayTeam;
    const bool byPoints = options.WeeklySort == SortKey::Points;

    // Rows that take no part: season-only members, unless every kind does.
    auto leftOut = [&](const WeeklyStandingRow& r) { return !options.RankEveryPoolKind && r.PoolKind == 2; };

    // All the loops below start at the first row that takes part; when no row takes part there is
    // nothing to analyse.
    int first = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (!leftOut(rows[i])) {
            first = i;
            break;
        }
    if (first < 0)
        return false;

    auto pickOf = [&](const WeeklyStandingRow& r) { return int(players[r.PlayerIndex].Picks[weekSlot][gameSlot]); };
    auto scoreOf = [&](const WeeklyStandingRow& r) { return byPoints ? r.PointsWon : float(r.Wins); };

    // 1. The best scores if the home side wins (BH) and if the visitors win (BA).
    float bestHome = 0, bestAway = 0;
    // Each row raises the best of the case its pick wins with BestIfPickWins, and the best of the
    // other case with its current score. Rows without a pick in this game count in neither case.
    // Example: A has 10 wins and picked home, B has 11 wins and picked the visitors; then bestHome
    // = max(11, 11) = 11 and bestAway = max(10, 12) = 12.
    for (int i = first; i < rows.size(); ++i) {
        WeeklyStandingRow& r = rows[i];
        if (leftOut(r))
            continue;
        r.BestIfPickWins = byPoints ? float(r.PointsWon + players[r.PlayerIndex].Points[weekSlot][gameSlot])
                                    : float(r.Wins + 1);
        const int pick = pickOf(r);
        if (pick == home) {
            bestAway = qMax(bestAway, scoreOf(r));
            bestHome = qMax(bestHome, r.BestIfPickWins);
        } else if (pick == away) {
            bestHome = qMax(bestHome, scoreOf(r));
            bestAway = qMax(bestAway, r.BestIfPickWins);
        }
    }

    // 2. Contenders.
    int contenders = 0;
    int lastContender = -1;
    for (int i = 0; i < rows.size(); ++i) {
        WeeklyStandingRow& r = rows[i];
        if (leftOut(r)) {
            r.ContestStatus = 2;
            continue;
        }
        const int pick = pickOf(r);
        bool contender = false;
        if (pick == home) {
            // A row is alive in a case when its score there reaches that case's best. In the
            // example A is alive only if the home side wins, and B is alive in both cases, since
            // its current 11 equals bestHome.
            contender = r.BestIfPickWins >= bestHome || scoreOf(r) >= bestAway;
            if (contender) {
                r.AliveIfHomeWins = r.BestIfPickWins >= bestHome;
                r.AliveIfAwayWins = scoreOf(r) >= bestAway;
            }
        } else if (pick == away) {
            contender = r.BestIfPickWins >= bestAway || scoreOf(r) >= bestHome;
            if (contender) {
                r.AliveIfAwayWins = r.BestIfPickWins >= bestAway;
                r.AliveIfHomeWins = scoreOf(r) >= bestHome;
            }
        } else {
            continue;   // no pick in this game: left out of the analysis
        }
        // Contenders get fresh range fields for WriteNeedsWithRanges to narrow. The low starts at
        // the member's own guess under the bust rule and at -1 (no bound) otherwise; the high
        // starts at kNoUpperBound.
        if (contender) {
            r.PickedTeam = pick;
            r.RangeNeededIfHomeWins = false;
            r.RangeNeededIfAwayWins = false;
            const int low = options.MondayBustIfOver ? r.TiebreakerGuess : -1;
            r.LowIfHomeWins = low;
            r.LowIfAwayWins = low;
            r.HighIfHomeWins = kNoUpperBound;
            r.HighIfAwayWins = kNoUpperBound;
            r.ContestStatus = 1;
            ++contenders;
            lastContender = i;
        } else {
            r.ResultText = kOutText;
            r.ContestStatus = 2;
        }
    }

    // 3. Wins as the next tiebreaker of a points pool.
    if (byPoints) {
        // The rows alive in a case all share that case's best points, so wins separate them. That
        // applies when wins are the first tiebreaker, or the second after the Monday guess; in the
        // second setup only rows with the same guess are compared.
        const bool winsFirst = options.WeeklyFirst == WeeklyTiebreaker::Wins;
        const bool mondayThenWins = options.WeeklyFirst == WeeklyTiebreaker::MonGame
            && options.WeeklySecond == WeeklyTiebreaker::Wins;
        if (winsFirst || mondayThenWins) {
            auto winsIf = [&](const WeeklyStandingRow& r, int team) { return r.Wins + (r.PickedTeam == team ? 1 : 0); };
            auto thin = [&](int i, bool WeeklyStandingRow::*alive, int team) {
                WeeklyStandingRow& r = rows[i];
                // A row drops out of a case as soon as one other row still alive there would end
                // with more wins. A row already dropped no longer counts against later rows, and
                // the loop stops once the row is out.
                for (int j = 0; j < rows.size() && r.*alive; ++j) {
                    if (j == i)
                        continue;
                    const WeeklyStandingRow& other = rows[j];
                    if (!(other.*alive))
                        continue;
                    if (mondayThenWins && other.TiebreakerGuess != r.TiebreakerGuess)
                        continue;
                    if (winsIf(r, team) < winsIf(other, team))
                        r.*alive = false;
                }
            };
            // The count starts again because thinning can leave rows alive in neither case. Each
            // row from first is checked, and such rows are marked out.
            contenders = 0;
            for (int i = first; i < rows.size(); ++i) {
                thin(i, &WeeklyStandingRow::AliveIfHomeWins, home);
                thin(i, &WeeklyStandingRow::AliveIfAwayWins, away);
                WeeklyStandingRow& r = rows[i];
                if (r.AliveIfHomeWins || r.AliveIfAwayWins) {
                    ++contenders;
                    lastContender = i;
                } else {
                    r.ResultText = kOutText;
                    r.ContestStatus = 2;
                }
            }
        }
    }

    // 4. Outcome.
    if (contenders == 1) {
        // With a single contender the week is settled whatever the score. Rows from first get
        // Winner or Out, or every text is cleared under SingleContenderClearsTexts, and true asks
        // for the result heading.
        for (int i = first; i < rows.size(); ++i)
            rows[i].ResultText = options.SingleContenderClearsTexts ? QString()
                                 : i == lastContender                 ? kWinnerText
                                                                      : kOutText;
        return true;
    }
    bool plain;
    // The plain form is used when the Monday guess cannot separate rows that are still level. That
    // is a points pool with no first tiebreaker, or with wins first and no Monday second. It is
    // also a wins pool with no first tiebreaker or with the Monday tiebreaker off. Zero contenders
    // also reach this step.
    if (byPoints)
        plain = options.WeeklyFirst == WeeklyTiebreaker::NotUsed
            || (options.WeeklyFirst == WeeklyTiebreaker::Wins && options.WeeklySecond != WeeklyTiebreaker::MonGame);
    else
        plain = !(options.WeeklyFirst != WeeklyTiebreaker::NotUsed && options.UsingMondayTiebreaker);
    if (plain)
        WriteNeedsPlain(rows, home, away, teamCityAbbrs);
    else
        WriteNeedsWithRanges(rows, home, away, options, teamCityAbbrs);
    return false;
}

void WriteNeedsPlain(QVector<WeeklyStandingRow>& rows, int home, int away, const QString* teamCityAbbrs)
{
    // Every row that picked gets, appended to its text, the abbreviation of each case it is alive
    // in, its own pick first. When both cases are alive the two are joined by eight blanks and "|
    // ".
    const QString bar = QString(8, QLatin1Char(' ')) + QStringLiteral("| ");
    for (WeeklyStandingRow& r : rows) {
        if (r.PickedTeam == 0)
            continue;
        const bool pickedHome = r.PickedTeam == home;
        const bool ownAlive = pickedHome ? r.AliveIfHomeWins : r.AliveIfAwayWins;
        const bool otherAlive = pickedHome ? r.AliveIfAwayWins : r.AliveIfHomeWins;
        const int own = pickedHome ? home : away;
        const int other = pickedHome ? away : home;
        if (ownAlive)
            r.ResultText += PaddedCityAbbr(teamCityAbbrs, own);
        if (otherAlive) {
            if (ownAlive)
                r.ResultText += bar;
            r.ResultText += PaddedCityAbbr(teamCityAbbrs, other);
        }
    }
}

void WriteNeedsWithRanges(QVector<WeeklyStandingRow>& rows, int home, int away, const ScoringOptions& options,
                          const QString* teamCityAbbrs)
{
    // 1. Rivals in the same case with another Monday guess bound the range.
    auto rivals = [&](bool WeeklyStandingRow::*alive, bool WeeklyStandingRow::*needed, int WeeklyStandingRow::*low,
                      int WeeklyStandingRow::*high) {
        // For each row alive in a case, any other alive row with a different guess makes a range
        // needed. It narrows the low to the highest lower guess and the high to the lowest higher
        // guess. Under the bust rule the low starts at the row's own guess, so it never moves.
        for (int i = 0; i < rows.size(); ++i) {
            WeeklyStandingRow& r = rows[i];
            if (!(r.*alive))
                continue;
            for (int j = 0; j < rows.size(); ++j) {
                const WeeklyStandingRow& o = rows[j];
                if (j == i || !(o.*alive) || o.TiebreakerGuess == r.TiebreakerGuess)
                    continue;
                r.*needed = true;
                if (o.TiebreakerGuess < r.TiebreakerGuess && o.TiebreakerGuess > r.*low)
                    r.*low = o.TiebreakerGuess;
                if (o.TiebreakerGuess > r.TiebreakerGuess && o.TiebreakerGuess < r.*high)
                    r.*high = o.TiebreakerGuess;
            }
        }
    };
    rivals(&WeeklyStandingRow::AliveIfAwayWins, &WeeklyStandingRow::RangeNeededIfAwayWins,
           &WeeklyStandingRow::LowIfAwayWins, &WeeklyStandingRow::HighIfAwayWins);
    rivals(&WeeklyStandingRow::AliveIfHomeWins, &WeeklyStandingRow::RangeNeededIfHomeWins,
           &WeeklyStandingRow::LowIfHomeWins, &WeeklyStandingRow::HighIfHomeWins);

    // 2. Under the bust rule the lowest guess of a case may go down to 0.
    if (options.MondayBustIfOver) {
        // The row or rows with the lowest low in a case get -1, so their range starts at 0. With
        // guesses 33 and 40 the texts read "( 0-39)" and "(40-* )".
        auto openLowest = [&](bool WeeklyStandingRow::*alive, int WeeklyStandingRow::*low) {
            int lowest = kNoUpperBound;
            for (const WeeklyStandingRow& r : rows)
                if (r.*alive && r.*low < lowest)
                    lowest = r.*low;
            for (WeeklyStandingRow& r : rows)
                if (r.*alive && r.*low == lowest)
                    r.*low = -1;
        };
        openLowest(&WeeklyStandingRow::AliveIfHomeWins, &WeeklyStandingRow::LowIfHomeWins);
        openLowest(&WeeklyStandingRow::AliveIfAwayWins, &WeeklyStandingRow::LowIfAwayWins);
    }

    // 3. Texts, the member's own pick first.
    const bool bust = options.MondayBustIfOver;
    // Both parts come from the row's own fields. The separator "| " is written only when the row
    // is alive in both cases.
    for (WeeklyStandingRow& r : rows) {
        if (r.PickedTeam == 0)
            continue;
        const QString homePart = r.AliveIfHomeWins ? AppendHomeNeed(r, home, bust, teamCityAbbrs) : QString();
        const QString awayPart = r.AliveIfAwayWins ? AppendAwayNeed(r, away, bust, teamCityAbbrs) : QString();
        const QString& firstPart = r.PickedTeam == home ? homePart : awayPart;
        const QString& secondPart = r.PickedTeam == home ? awayPart : homePart;
        r.ResultText += firstPart;
        if (!secondPart.isEmpty()) {
            if (!firstPart.isEmpty())
                r.ResultText += QStringLiteral("| ");
            r.ResultText += secondPart;
        }
    }
}

QString AppendHomeNeed(const WeeklyStandingRow& row, int home, bool bustRule, const QString* teamCityAbbrs)
{
    return needText(PaddedCityAbbr(teamCityAbbrs, home), row.RangeNeededIfHomeWins, row.TiebreakerGuess,
                    row.LowIfHomeWins, row.HighIfHomeWins, bustRule, false);
}

QString AppendAwayNeed(const WeeklyStandingRow& row, int away, bool bustRule, const QString* teamCityAbbrs)
{
    return needText(PaddedCityAbbr(teamCityAbbrs, away), row.RangeNeededIfAwayWins, row.TiebreakerGuess,
                    row.LowIfAwayWins, row.HighIfAwayWins, bustRule, true);
}

// Sorts other than Wins and Points get only the count. With two or more unscored games the rows
// are left as they are. The last game is the first slot that has both teams and both scores at 0;
// if no slot matches, ResultHeading stays false.
WeeklyResultOutcome ApplyWeeklyResults(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule,
                                       const QVector<PlayerRecord>& players, int weekSlot,
                                       const ScoringOptions& options, const QString* teamCityAbbrs)
{
    WeeklyResultOutcome outcome;
    outcome.UnplayedGames = CountUnplayedGames(schedule, weekSlot);
    if (options.WeeklySort != SortKey::Wins && options.WeeklySort != SortKey::Points)
        return outcome;
    if (outcome.UnplayedGames == 0) {
        MarkWeeklyWinners(rows, options);
    } else if (outcome.UnplayedGames == 1) {
        for (int game = 0; game < kGameSlots; ++game) {
            const GameRecord& g = schedule.at(game, weekSlot);
            if (g.HomeTeam != 0 && g.AwayTeam != 0 && g.HomeScore == 0 && g.AwayScore == 0) {
                outcome.ResultHeading =
                    AnalyseLastGame(rows, schedule, players, weekSlot, game, options, teamCityAbbrs);
                break;
            }
        }
    }
    return outcome;
}
