/*
 * Builds the conference pool's standings from the season schedule, the roster and the rules,
 * orders them, and turns rows and rules into the texts the grid and pages show.
 * RunConferenceWeekChange drives a week change: it prunes memberships, scores each member week by
 * week through ScoreMemberWeek, sums members into 100 conference rows, picks a layout 1..8 and
 * sorts both row sets. One ConferencePoolStandings value carries the rows, the Monday target and
 * the layout from step to step. The member vector ends in a spare zero row that every step keeps
 * last.
 */
#include "sidepools/conference/ConferencePoolStandings.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"

#include <algorithm>
#include <cmath>

ConferenceRules MakeConferenceRules(const StartupSettings& s, const QString& overUnder)
{
    // Settings are compared as exact strings: only "Yes" turns on spreads and the bust rule, and
    // any Monday rule other than "TotalPoints" becomes WinningMargin.
    ConferenceRules r;
    r.scoring.AgainstSpread = s.SpreadsInUse == QLatin1String("Yes");
    r.scoring.TieRule = TieRuleOf(s.TieRule);
    r.scoring.MondayPoints =
        s.MondayPointsRule == QLatin1String("TotalPoints") ? MondayRule::TotalPoints : MondayRule::WinningMargin;
    r.scoring.MondayBustIfOver = false;   // the bust rule is the week order's own step
    r.scoring.OverUnderPlaying = IsPlaying(overUnder);
    r.scoring.UsingMondayTiebreaker = s.UsingMondayTiebreaker;
    r.WeeklySortOrder = s.WeeklySortOrder;
    r.WeeklyFirstTiebreaker = s.WeeklyFirstTiebreaker;
    r.WeeklySecondTiebreaker = s.WeeklySecondTiebreaker;
    // The bust flag is kept here rather than in scoring because weekTiebreakerOrder applies it
    // when the member rows are sorted.
    r.MondayBustIfOver = s.MondayBustIfOver == QLatin1String("Yes");
    r.UsingMondayTiebreaker = s.UsingMondayTiebreaker;
    return r;
}

// Clears slots from activeCount up. For example, activeCount 3 clears 3..99; a negative count
// clears every slot, and a count of 100 or more clears none.
void PruneConferenceMemberships(QVector<PlayerRecord>& players, int activeCount)
{
    const int from = std::clamp(activeCount, 0, kConferenceCount);
    for (PlayerRecord& p : players)
        for (int c = from; c < kConferenceCount; ++c)
            p.ConferenceMember[c] = 0;
}

ConferencePoolStandings RecomputeConferenceStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                                 const ConferenceRules& rules, int currentWeek, int startWeekSlot,
                                                 int conferenceSort)
{
    ConferencePoolStandings st;
    const int n = int(players.size());
    // One row per roster entry plus the spare row. The loop below never reaches the spare row, so
    // it stays zero.
    st.Members.resize(n + 1);
    st.Conferences.resize(kConferenceCount);
    // Turns the 1-based week into a 0-based slot and clamps it. Week 5 gives slot 4, week 0 gives
    // slot 0, and a week past the season gives the last slot.
    const int weekSlot = std::clamp(currentWeek, 1, kSeasonWeeks) - 1;
    // The target is taken once for the week shown. Every member's week error and the later bust
    // test measure against it.
    st.MondayTargetShown = MondayTarget(schedule, weekSlot, rules.scoring.MondayPoints);

    // Season and week tallies, week by week through the engine's scorer.
    for (int i = 0; i < n; ++i) {
        ConferenceMemberRow& row = st.Members[i];
        // The index is set before the membership test, so rows of non-members still point at their
        // roster entry and keep zero tallies.
        row.PlayerIndex = i;
        const PlayerRecord& p = players[i];
        if (!IsRegularPoolMember(p))
            continue;
        // The season includes the current slot. With startWeekSlot 0 and week 3, slots 0, 1 and 2
        // are summed. A start after the current slot leaves the season at zero, and a negative
        // start counts from slot 0.
        for (int w = std::max(0, startWeekSlot); w <= weekSlot; ++w) {
            const WeekTally t = ScoreMemberWeek(schedule, p, w, rules.scoring);
            row.SeasonWins += t.Wins;
            row.SeasonLosses += t.Losses;
            row.SeasonTies += t.Ties;
            row.SeasonPoints += t.PointsWon;
            // Overwritten on each pass, so it ends holding the flag of the last slot summed.
            row.PickedInWeek = t.PickedThisWeek;
            // Only weeks with picks add to the season tiebreaker, using the engine's own error for
            // that week.
            if (t.PickedThisWeek)
                row.SeasonTiebreakerTotal += float(t.TiebreakerError);
        }
        // The week is scored again on its own, so the week figures exist even when the season loop
        // summed nothing.
        const WeekTally week = ScoreMemberWeek(schedule, p, weekSlot, rules.scoring);
        row.WeekWins = week.Wins;
        row.WeekLosses = week.Losses;
        row.WeekTies = week.Ties;
        row.WeekPoints = week.PointsWon;
        row.PickedThisWeek = week.PickedThisWeek;
        if (week.PickedThisWeek) {
            row.TiebreakerGuess = week.TiebreakerGuess;
            // The week error is the absolute distance from the shown target: a guess of 45 against
            // 41 gives 4. Members without picks keep an error of 0.
            row.WeekTiebreakerError = std::abs(week.TiebreakerGuess - st.MondayTargetShown);
        }
    }

    // Conference sums: a member counts in full in every conference of theirs.
    for (int c = 0; c < kConferenceCount; ++c) {
        ConferenceRow& conf = st.Conferences[c];
        conf.ConferenceNumber = c;
        for (int i = 0; i < n; ++i) {
            // Only a flag of exactly 1 counts. A member flagged in several conferences adds their
            // full totals to each one.
            if (players[i].ConferenceMember[c] != 1)
                continue;
            ConferenceMemberRow& m = st.Members[i];
            m.InConference = true;
            conf.Active = 255;
            ++conf.MemberCount;
            conf.WeekWins += float(m.WeekWins);
            conf.WeekLosses += float(m.WeekLosses);
            conf.WeekTies += float(m.WeekTies);
            conf.WeekPoints += m.WeekPoints;
            // The week tiebreaker is the sum of the members' errors. For sorts 1 and 3 it is
            // turned into an average below.
            conf.WeekTiebreaker += float(m.WeekTiebreakerError);
            conf.SeasonWins += float(m.SeasonWins);
            conf.SeasonLosses += float(m.SeasonLosses);
            conf.SeasonTies += float(m.SeasonTies);
            conf.SeasonPoints += m.SeasonPoints;
            conf.SeasonTiebreaker += m.SeasonTiebreakerTotal;
        }
        // Sorts 1 and 3 average both tiebreakers: errors of 4 and 10 in a two-member conference
        // give 7. Empty conferences are skipped, which avoids a division by zero.
        if ((conferenceSort == 1 || conferenceSort == 3) && conf.MemberCount > 0) {
            conf.SeasonTiebreaker /= float(conf.MemberCount);
            conf.WeekTiebreaker /= float(conf.MemberCount);
        }
    }
    return st;
}

// Sorts 0 and 1 map to season layouts 1..4, and sorts 2 and 3 to week layouts 5..8. Examples:
// "Points" with sort 2 gives 5, "WinPct" with sort 1 gives 4, and "Wins" or any other text with
// sort 3 gives 8.
int ChooseConferenceLayout(const QString& weeklySortOrder, int conferenceSort)
{
    if (conferenceSort < 0 || conferenceSort > 3)
        return 0;
    static const int points[4] = {1, 2, 5, 6};
    static const int winPct[4] = {4, 4, 8, 8};
    static const int wins[4] = {3, 4, 7, 8};
    if (weeklySortOrder == QLatin1String("Points"))
        return points[conferenceSort];
    if (weeklySortOrder == QLatin1String("WinPct"))
        return winPct[conferenceSort];
    return wins[conferenceSort];
}

namespace {

bool isMonGame(const QString& t) { return t == QLatin1String("MonGame"); }
bool isWins(const QString& t) { return t == QLatin1String("Wins"); }
bool eitherMonGame(const ConferenceRules& r)
{
    return isMonGame(r.WeeklyFirstTiebreaker) || isMonGame(r.WeeklySecondTiebreaker);
}

// Ties count as half a win: 6-3-1 gives (6 + 0.5) / 10 x 100 = 65. No games gives 0.
float pct(float wins, float losses, float ties)
{
    const float games = wins + losses + ties;
    return games > 0 ? (wins + ties / 2.0f) / games * 100.0f : 0.0f;
}

using ConfChain = KeyChainSort<QVector<ConferenceRow>>;
using MemberChain = KeyChainSort<QVector<ConferenceMemberRow>>;

// Adds one key to the chain. Wins sort high first, Monday errors low first, and any other setting
// adds no key.
void confTiebreaker(ConfChain& chain, const QString& which, bool season)
{
    if (isWins(which)) {
        if (season)
            chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.SeasonWins > b.SeasonWins; });
        else
            chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekWins > b.WeekWins; });
    } else if (isMonGame(which)) {
        if (season)
            chain.by([](const ConferenceRow& a, const ConferenceRow& b) {
                return a.SeasonTiebreaker < b.SeasonTiebreaker;
            });
        else
            chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekTiebreaker < b.WeekTiebreaker; });
    }
}

// The week tiebreaker order: the error, then (once the week is complete and
// the bust rule applies) over-guessers behind the others.
void weekTiebreakerOrder(QVector<ConferenceMemberRow>& rows, MemberChain& chain, const ConferenceRules& rules,
                         const SeasonSchedule& schedule, int weekSlot, int target)
{
    chain.by([](const ConferenceMemberRow& a, const ConferenceMemberRow& b) {
        return a.WeekTiebreakerError < b.WeekTiebreakerError;
    });
    // The bust step runs only when the rule is on and every game of the week has been played.
    // Before that, guesses are ranked by error alone.
    if (rules.MondayBustIfOver && CountUnplayedGames(schedule, weekSlot) == 0) {
        for (ConferenceMemberRow& r : rows)
            if (r.TiebreakerGuess > target)
                r.Bust = true;
        chain.moveBehind([](const ConferenceMemberRow& r) { return !r.Bust; });
    }
}

// Works like confTiebreaker, except that a week Monday key goes through weekTiebreakerOrder, so
// the bust step applies to members only.
void memberTiebreaker(QVector<ConferenceMemberRow>& rows, MemberChain& chain, const QString& which, bool season,
                      const ConferenceRules& rules, const SeasonSchedule& schedule, int weekSlot, int target)
{
    if (isWins(which)) {
        if (season)
            chain.by([](const ConferenceMemberRow& a, const ConferenceMemberRow& b) { return a.SeasonWins > b.SeasonWins; });
        else
            chain.by([](const ConferenceMemberRow& a, const ConferenceMemberRow& b) { return a.WeekWins > b.WeekWins; });
    } else if (isMonGame(which)) {
        if (season)
            chain.by([](const ConferenceMemberRow& a, const ConferenceMemberRow& b) {
                return a.SeasonTiebreakerTotal < b.SeasonTiebreakerTotal;
            });
        else
            weekTiebreakerOrder(rows, chain, rules, schedule, weekSlot, target);
    }
}

// Decides whether b shares a leader's place using the season figures under the weekly sort. "Wins"
// checks wins and, when the first tiebreaker is Monday, the total error. "WinPct" checks the
// percentage and then the first tiebreaker, with the second one only behind Wins. Any other sort
// checks points and then both tiebreakers in order.
bool seasonTie(const ConferenceMemberRow& a, const ConferenceMemberRow& b, const ConferenceRules& r)
{
    const bool firstMon = isMonGame(r.WeeklyFirstTiebreaker), firstWins = isWins(r.WeeklyFirstTiebreaker);
    const bool secondMon = isMonGame(r.WeeklySecondTiebreaker), secondWins = isWins(r.WeeklySecondTiebreaker);
    const bool sameWins = a.SeasonWins == b.SeasonWins;
    const bool sameTb = a.SeasonTiebreakerTotal == b.SeasonTiebreakerTotal;
    if (r.WeeklySortOrder == QLatin1String("Wins"))
        return sameWins && (!firstMon || sameTb);
    if (r.WeeklySortOrder == QLatin1String("WinPct")) {
        if (a.SeasonWinPct != b.SeasonWinPct)
            return false;
        if (firstMon)
            return sameTb;
        if (firstWins)
            return sameWins && (!secondMon || sameTb);
        return true;
    }
    if (a.SeasonPoints != b.SeasonPoints)
        return false;
    if (firstMon)
        return sameTb && (!secondWins || sameWins);
    if (firstWins)
        return sameWins && (!secondMon || sameTb);
    return true;
}

// The week counterpart of seasonTie. Here a Monday tie also needs the same bust state, and a sort
// other than "Wins" or "Points" compares week win percentages.
bool weekTie(const ConferenceMemberRow& a, const ConferenceMemberRow& b, const ConferenceRules& r)
{
    const bool firstMon = isMonGame(r.WeeklyFirstTiebreaker), firstWins = isWins(r.WeeklyFirstTiebreaker);
    const bool secondMon = isMonGame(r.WeeklySecondTiebreaker), secondWins = isWins(r.WeeklySecondTiebreaker);
    const bool sameWins = a.WeekWins == b.WeekWins;
    const bool sameTb = a.WeekTiebreakerError == b.WeekTiebreakerError && a.Bust == b.Bust;
    if (r.WeeklySortOrder == QLatin1String("Wins"))
        return sameWins && (!firstMon || sameTb);
    const bool sameMain = r.WeeklySortOrder == QLatin1String("Points") ? a.WeekPoints == b.WeekPoints
                                                                       : a.WeekWinPct == b.WeekWinPct;
    if (!sameMain)
        return false;
    if (firstMon)
        return sameTb && (!secondWins || sameWins);
    if (firstWins)
        return sameWins && (!secondMon || sameTb);
    return true;
}

} // namespace

void SortConferenceRows(ConferencePoolStandings& st, int layout, const ConferenceRules& rules)
{
    // Layout 0, or any out-of-range value, leaves the rows in conference-number order and
    // unformed.
    if (layout < 1 || layout > 8)
        return;
    QVector<ConferenceRow>& rows = st.Conferences;
    if (IsWinPctLayout(layout)) {
        for (ConferenceRow& c : rows) {
            c.WeekRating = pct(c.WeekWins, c.WeekLosses, c.WeekTies);
            c.SeasonRating = pct(c.SeasonWins, c.SeasonLosses, c.SeasonTies);
        }
    } else if (IsAveragingLayout(layout)) {
        // Only conferences with members are divided: an empty one keeps its zeros.
        for (ConferenceRow& c : rows) {
            if (c.MemberCount <= 0)
                continue;
            const float n = float(c.MemberCount);
            c.WeekWins /= n;
            c.SeasonWins /= n;
            c.WeekRating = c.WeekPoints / n;
            c.SeasonRating = c.SeasonPoints / n;
        }
    }

    ConfChain chain(rows);
    const bool season = IsSeasonLayout(layout);
    // Keys are added least significant first. Points and averaging layouts add the second
    // tiebreaker, then the first. The other layouts use only the Monday error, and only when
    // either tiebreaker names it. The main key in the next switch is added last, so it decides and
    // the earlier keys order only equal rows.
    switch (layout) {
    case 1:
    case 2:
    case 5:
    case 6:
        confTiebreaker(chain, rules.WeeklySecondTiebreaker, season);
        confTiebreaker(chain, rules.WeeklyFirstTiebreaker, season);
        break;
    default:
        if (eitherMonGame(rules)) {
            if (season)
                chain.by([](const ConferenceRow& a, const ConferenceRow& b) {
                    return a.SeasonTiebreaker < b.SeasonTiebreaker;
                });
            else
                chain.by([](const ConferenceRow& a, const ConferenceRow& b) {
                    return a.WeekTiebreaker < b.WeekTiebreaker;
                });
        }
        break;
    }
    switch (layout) {
    case 1: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.SeasonPoints > b.SeasonPoints; }); break;
    case 2: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.SeasonRating > b.SeasonRating; }); break;
    case 3: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.SeasonWins > b.SeasonWins; }); break;
    case 4: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.SeasonRating > b.SeasonRating; }); break;
    case 5: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekPoints > b.WeekPoints; }); break;
    case 6: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekRating > b.WeekRating; }); break;
    case 7: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekWins > b.WeekWins; }); break;
    case 8: chain.by([](const ConferenceRow& a, const ConferenceRow& b) { return a.WeekRating > b.WeekRating; }); break;
    }
    // Writes the chained order back into st.Conferences.
    chain.applyTo(rows);
}

void SortMemberRows(ConferencePoolStandings& st, int layout, const ConferenceRules& rules, const SeasonSchedule& schedule,
                    int currentWeek)
{
    // The empty check guards takeLast, which needs at least one row.
    if (layout < 1 || layout > 8 || st.Members.isEmpty())
        return;
    // The spare row stays behind the sorted ones.
    ConferenceMemberRow spare = st.Members.takeLast();
    QVector<ConferenceMemberRow>& rows = st.Members;
    // The same clamp as the recompute, so the bust test reads the same week slot.
    const int weekSlot = std::clamp(currentWeek, 1, kSeasonWeeks) - 1;
    const int target = st.MondayTargetShown;
    // Percentages are formed only for percentage layouts. Otherwise they stay 0, and those layouts
    // never show them.
    if (IsWinPctLayout(layout))
        for (ConferenceMemberRow& m : rows) {
            m.WeekWinPct = WinPercentage(m.WeekWins, m.WeekLosses, m.WeekTies);
            m.SeasonWinPct = WinPercentage(m.SeasonWins, m.SeasonLosses, m.SeasonTies);
        }

    MemberChain chain(rows);
    const bool season = IsSeasonLayout(layout);
    if (layout == 3 || layout == 7) {
        if (eitherMonGame(rules)) {
            if (season)
                chain.by([](const ConferenceMemberRow& a, const ConferenceMemberRow& b) {
                    return a.SeasonTiebreakerTotal < b.SeasonTiebreakerTotal;
                });
            else
                weekTiebreakerOrder(rows, chain, rules, schedule, weekSlot, target);
        }
    } else {
        memberTiebreaker(rows, chain, rules.WeeklySecondTiebreaker, season, rules, schedule, weekSlot, target);
        memberTiebreaker(rows, chain, rules.WeeklyFirstTiebreaker, season, rules, schedule, weekSlot, target);
    }
    using R = ConferenceMemberRow;
    // Members are never averaged, so the averaging layouts 2 and 6 rank members by plain points,
    // like layouts 1 and 5.
    switch (layout) {
    case 1:
    case 2: chain.by([](const R& a, const R& b) { return a.SeasonPoints > b.SeasonPoints; }); break;
    case 3: chain.by([](const R& a, const R& b) { return a.SeasonWins > b.SeasonWins; }); break;
    case 4: chain.by([](const R& a, const R& b) { return a.SeasonWinPct > b.SeasonWinPct; }); break;
    case 5:
    case 6: chain.by([](const R& a, const R& b) { return a.WeekPoints > b.WeekPoints; }); break;
    case 7: chain.by([](const R& a, const R& b) { return a.WeekWins > b.WeekWins; }); break;
    case 8: chain.by([](const R& a, const R& b) { return a.WeekWinPct > b.WeekWinPct; }); break;
    }
    chain.applyTo(rows);

    // Individual leaders: the first member of any conference, and each next
    // one tied with a leader just before it.
    const ConferenceMemberRow* previous = nullptr;
    for (ConferenceMemberRow& m : rows) {
        m.IsLeader = false;
        if (!m.InConference)
            continue;
        if (!previous)
            m.IsLeader = true;
        else if (previous->IsLeader)
            m.IsLeader = season ? seasonTie(*previous, m, rules) : weekTie(*previous, m, rules);
        previous = &m;
    }
    // Putting the spare row back keeps memberCount equal to the roster size.
    rows.append(spare);
}

ConferencePoolStandings RunConferenceWeekChange(const SeasonSchedule& schedule, QVector<PlayerRecord>& players,
                                            const ConferenceRules& rules, int currentWeek, int startWeekSlot,
                                            int conferenceSort, int activeCount)
{
    // Pruning changes the roster itself, before the recompute, so conferences from activeCount up
    // get no members and stay inactive.
    PruneConferenceMemberships(players, activeCount);
    ConferencePoolStandings st =
        RecomputeConferenceStandings(schedule, players, rules, currentWeek, startWeekSlot, conferenceSort);
    // The layout is stored before sorting, so pages format values with the same layout the rows
    // were ordered by.
    st.Layout = ChooseConferenceLayout(rules.WeeklySortOrder, conferenceSort);
    SortConferenceRows(st, st.Layout, rules);
    SortMemberRows(st, st.Layout, rules, schedule, currentWeek);
    return st;
}

// ---------------------------------------------------------------------------

QVector<const ConferenceMemberRow*> MembersOfConference(const ConferencePoolStandings& st,
                                                        const QVector<PlayerRecord>& players, int conference)
{
    QVector<const ConferenceMemberRow*> out;
    // Walks the rows in sorted order, at most one per roster entry. Membership is read from the
    // roster's flags, not from InConference.
    const int n = std::min(st.memberCount(), int(players.size()));
    for (int i = 0; i < n; ++i) {
        const ConferenceMemberRow& m = st.Members[i];
        if (m.PlayerIndex >= 0 && m.PlayerIndex < players.size() &&
            players[m.PlayerIndex].ConferenceMember[conference] == 1)
            out.append(&m);
    }
    return out;
}

QString WinLossTieText(double wins, double losses, double ties)
{
    return FormatNumber(wins) + QStringLiteral(" - ") + FormatNumber(losses) + QStringLiteral(" - ") +
           FormatNumber(ties);
}

namespace {

QString tbText(double value, bool twoDecimals, bool usingMonday)
{
    // "N/A" stands in for every tiebreaker while the Monday tiebreaker is off, whatever its value.
    if (!usingMonday)
        return QStringLiteral("N/A");
    return twoDecimals ? FormatFixed(value, 2) : FormatNumber(value);
}

} // namespace

// Six texts: three for the layout's own period, then three for the other. Layout 6, for example,
// gives week average points, week average wins and the week tiebreaker at two decimals, then the
// same for the season. Layouts 1, 5 and 0 fall to points at one decimal.
QStringList ConferenceValues(const ConferenceRow& r, int layout, bool usingMonday)
{
    auto group = [&](bool season) {
        const float wins = season ? r.SeasonWins : r.WeekWins;
        const float losses = season ? r.SeasonLosses : r.WeekLosses;
        const float ties = season ? r.SeasonTies : r.WeekTies;
        const float points = season ? r.SeasonPoints : r.WeekPoints;
        const float rating = season ? r.SeasonRating : r.WeekRating;
        const float tb = season ? r.SeasonTiebreaker : r.WeekTiebreaker;
        const QString wlt = WinLossTieText(wins, losses, ties);
        switch (layout) {
        case 2:
        case 6: return QStringList{FormatFixed(rating, 2), FormatFixed(wins, 2), tbText(tb, true, usingMonday)};
        case 3:
        case 7: return QStringList{wlt, FormatFixed(rating, 2), tbText(tb, false, usingMonday)};
        case 4:
        case 8: return QStringList{FormatFixed(rating, 2), wlt, tbText(tb, true, usingMonday)};
        default: return QStringList{FormatFixed(points, 1), wlt, tbText(tb, false, usingMonday)};
        }
    };
    const bool seasonFirst = IsSeasonLayout(layout);
    return group(seasonFirst) + group(!seasonFirst);
}

// With no averaging case, member rows under layouts 2 and 6 show points the same way as under 1
// and 5.
QStringList MemberValues(const ConferenceMemberRow& r, int layout, bool usingMonday)
{
    auto group = [&](bool season) {
        const int wins = season ? r.SeasonWins : r.WeekWins;
        const int losses = season ? r.SeasonLosses : r.WeekLosses;
        const int ties = season ? r.SeasonTies : r.WeekTies;
        const float points = season ? r.SeasonPoints : r.WeekPoints;
        const float winPct = season ? r.SeasonWinPct : r.WeekWinPct;
        const double tb = season ? double(r.SeasonTiebreakerTotal) : double(r.WeekTiebreakerError);
        const QString wlt = WinLossTieText(wins, losses, ties);
        switch (layout) {
        case 3:
        case 7: return QStringList{wlt, FormatFixed(winPct, 2), tbText(tb, false, usingMonday)};
        case 4:
        case 8: return QStringList{FormatFixed(winPct, 2), wlt, tbText(tb, false, usingMonday)};
        default: return QStringList{FormatFixed(points, 1), wlt, tbText(tb, false, usingMonday)};
        }
    };
    const bool seasonFirst = IsSeasonLayout(layout);
    return group(seasonFirst) + group(!seasonFirst);
}

QString ConferenceSortRuleText(const QString& weeklySortOrder)
{
    // Any sort other than "Wins" or "Points" is labeled as win percentage.
    if (weeklySortOrder == QLatin1String("Wins"))
        return QStringLiteral("Standings Are Determined by Wins");
    if (weeklySortOrder == QLatin1String("Points"))
        return QStringLiteral("Standings Are Determined by Confidence Points");
    return QStringLiteral("Standings Are Determined by Win Pct.");
}

namespace {
QString mondayRuleText(const QString& mondayPointsRule)
{
    return mondayPointsRule == QLatin1String("TotalPoints") ? QStringLiteral("Monday Night Total Points")
                                                            : QStringLiteral("Monday Night Winning Margin");
}
} // namespace

// Any first setting other than "MonGame" or "Wins" reads as no tiebreakers, whatever the second
// setting holds.
QString PrimaryTiebreakerText(const QString& first, const QString& mondayPointsRule)
{
    if (isMonGame(first))
        return QStringLiteral("Primary Tiebreaker is ") + mondayRuleText(mondayPointsRule);
    if (isWins(first))
        return QStringLiteral("Primary Tiebreaker is Wins");
    return QStringLiteral("Tiebreakers are not used.");
}

QString SecondaryTiebreakerText(const QString& second, const QString& mondayPointsRule)
{
    if (isMonGame(second))
        return QStringLiteral("Secondary Tiebreaker is ") + mondayRuleText(mondayPointsRule);
    if (isWins(second))
        return QStringLiteral("Secondary Tiebreaker is Wins");
    return QString();
}

// Only the exact text "Yes" reports spreads in use.
QString SpreadRuleText(const QString& spreadsInUse)
{
    return spreadsInUse == QLatin1String("Yes") ? QStringLiteral("Point Spreads Are In Use")
                                                : QStringLiteral("Point Spreads Are Not Used");
}
