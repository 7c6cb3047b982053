/*
 * Counts, for every team, how many of its game scores through a chosen week end in each digit 0 to
 * 9, and turns those counts into the fixed-width text lines of the digit pool window.
 * TallyTeamDigits fills a fresh DigitTally, BuildDigitRows then sets each entry's DigitsHit and
 * builds one row string per team code, and CopyTeamHitsToPlayers copies those hit counts onto the
 * players. ShowDigitPool sorts the tally and the player list in place and lists one of three
 * views. DigitPoolModel keeps the players, tally, rows and lines between calls and runs these
 * steps in that order.
 */
#include "sidepools/digit/DigitTally.h"

#include <algorithm>

namespace {

bool isPseudoTeam(const TeamNameTables& t, int code)
{
    // A code that cannot index the location table is treated as a pseudo team, so the listing
    // skips it rather than reading outside the table.
    if (code < 0 || code >= kTeamTextCodes)
        return true;
    const QString location = t.TeamLocations[code].trimmed();
    return location == QLatin1String("Over") || location == QLatin1String("Under");
}

QString lead(const QString& text) { return text.leftJustified(kDigitLineLead, QLatin1Char(' ')); }

QString rowOfCode(const DigitRows& rows, int code)
{
    // Code 0 and codes past the table get the empty row, so a slot with no team still prints ten
    // "X" columns and a total of 0.
    return code >= 1 && code < kTeamTextCodes ? rows[code] : EmptyDigitRow();
}

// Codes of the entries 1..teamCodeCount in array order, "Over" and "Under" left out.
QVector<int> listedCodes(const DigitTally& tally, const TeamNameTables& t, int teamCodeCount)
{
    QVector<int> codes;
    // Clamped so the loop stays inside the array: a teamCodeCount of 40 lists entries 1..35, and a
    // negative one lists nothing.
    const int last = std::clamp(teamCodeCount, 0, kDigitTallyEntries - 1);
    for (int i = 1; i <= last; ++i)
        if (tally[i].Team != 0 && !isPseudoTeam(t, tally[i].Team))
            codes << tally[i].Team;
    return codes;
}

QString playerLabel(const DigitPlayerRecord& p, const TeamNameTables& t)
{
    // For example a stored name " Smith " on a team whose abbreviation is "DAL" gives "Smith
    // (DAL)".
    return p.PlayerName.trimmed() + QStringLiteral(" (") + DigitTeamAbbreviation(t, p.Team) + QLatin1Char(')');
}

} // namespace

QString DigitPoolHeading()
{
    return QStringLiteral("     NFL Digits Used ->  0  1  2  3  4  5  6  7  8  9  Total");
}

DigitTally TallyTeamDigits(const SeasonSchedule& schedule, int currentWeek)
{
    DigitTally tally{};
    // Entry i holds team code i from the start, so entries 0 and the last one keep Team 0 and
    // count nothing.
    for (int code = 1; code <= kTeamTextCodes - 1; ++code)
        tally[code].Team = quint8(code);
    // Week indexes are 0-based, so currentWeek 3 counts the games in week slots 0, 1 and 2.
    const int weeks = std::clamp(currentWeek, 0, kWeekSlots);
    auto add = [&tally](int team, int score) {
        if (team >= 1 && team <= kTeamTextCodes - 1)
            ++tally[team].DigitCounts[score % 10];
    };
    for (int week = 0; week < weeks; ++week)
        for (int slot = 0; slot < kGameSlots; ++slot) {
            const GameRecord& g = schedule.games[slot][week];
            // A 0-0 game is taken as not yet played, so neither team gets a 0 for it.
            if (g.HomeScore == 0 && g.AwayScore == 0)
                continue;
            add(g.HomeTeam, g.HomeScore);
            add(g.AwayTeam, g.AwayScore);
        }
    return tally;
}

QString EmptyDigitRow()
{
    return QStringLiteral("X  ").repeated(10) + QStringLiteral("  0  ");
}

DigitRows BuildDigitRows(DigitTally& tally)
{
    DigitRows rows;
    // Rows are stored by each entry's Team, not by its position, so the result is the same however
    // the tally has been sorted.
    for (DigitTeamTally& e : tally) {
        int hit = 0;
        QString row;
        for (quint8 count : e.DigitCounts) {
            // Each count is written in full, so a count of 10 or more is one character wider than
            // a single digit.
            if (count > 0) {
                ++hit;
                row += QString::number(count) + QStringLiteral("  ");
            } else {
                row += QStringLiteral("X  ");
            }
        }
        // DigitsHit must be set here before CopyTeamHitsToPlayers or SortTeamsByHits read it.
        e.DigitsHit = quint8(hit);
        // With 7 digits hit the row ends "  7  "; the zero case matches EmptyDigitRow's ending
        // exactly.
        row += hit == 10 ? QStringLiteral("Bingo!") : QStringLiteral("  ") + QString::number(hit) + QStringLiteral("  ");
        if (e.Team >= 1 && e.Team < kTeamTextCodes)
            rows[e.Team] = row;
    }
    return rows;
}

QString DigitRowOfTeam(const DigitRows& rows, int team)
{
    return IsDigitTeam(team) ? rows[team] : EmptyDigitRow();
}

void CopyTeamHitsToPlayers(QVector<DigitPlayerRecord>& players, const DigitTally& tally)
{
    for (DigitPlayerRecord& p : players) {
        // Reset first, so a player whose team is not accepted or not found ends with 0 rather than
        // an older score.
        p.Score = 0;
        if (!IsDigitTeam(p.Team))
            continue;
        for (const DigitTeamTally& e : tally)
            if (e.Team == p.Team) {
                p.Score = e.DigitsHit;
                break;
            }
    }
}

void SortTeamsByName(DigitTally& tally, const TeamNameTables& t)
{
    auto location = [&t](const DigitTeamTally& e) {
        return e.Team < kTeamTextCodes ? t.TeamLocations[e.Team] : QString();
    };
    // Sorts only the first 35 entries, so the last entry stays where it is; the compare is
    // case-sensitive.
    std::stable_sort(tally.begin(), tally.begin() + 35, [&](const DigitTeamTally& a, const DigitTeamTally& b) {
        return QString::compare(location(a), location(b), Qt::CaseSensitive) < 0;
    });
}

void SortTeamsByHits(DigitTally& tally)
{
    // Because the sort is stable, running it after SortTeamsByName leaves teams with equal hits in
    // location order.
    std::stable_sort(tally.begin() + 1, tally.end(),
                     [](const DigitTeamTally& a, const DigitTeamTally& b) { return a.DigitsHit > b.DigitsHit; });
}

void SortPlayersByHits(QVector<DigitPlayerRecord>& players)
{
    std::stable_sort(players.begin(), players.end(),
                     [](const DigitPlayerRecord& a, const DigitPlayerRecord& b) { return a.Score > b.Score; });
}

void SortPlayersByName(QVector<DigitPlayerRecord>& players)
{
    std::stable_sort(players.begin(), players.end(), [](const DigitPlayerRecord& a, const DigitPlayerRecord& b) {
        return QString::compare(a.PlayerName, b.PlayerName, Qt::CaseSensitive) < 0;
    });
}

QStringList ListTeams(const DigitTally& tally, const DigitRows& rows, const TeamNameTables& t, int teamCodeCount)
{
    QStringList lines;
    for (int code : listedCodes(tally, t, teamCodeCount))
        lines << lead(t.TeamLocations[code]) + rowOfCode(rows, code);
    return lines;
}

QStringList ListPlayers(const QVector<DigitPlayerRecord>& players, const DigitRows& rows, const TeamNameTables& t)
{
    QStringList lines;
    for (const DigitPlayerRecord& p : players)
        lines << lead(playerLabel(p, t)) + DigitRowOfTeam(rows, p.Team);
    return lines;
}

QStringList ListTeamsAndPlayers(const DigitTally& tally, const DigitRows& rows,
                                const QVector<DigitPlayerRecord>& players, const TeamNameTables& t,
                                int teamCodeCount)
{
    QStringList lines;
    for (int code : listedCodes(tally, t, teamCodeCount)) {
        lines << lead(t.TeamLocations[code]) + rowOfCode(rows, code);
        for (const DigitPlayerRecord& p : players)
            if (p.Team == code && IsDigitTeam(p.Team))
                lines << QLatin1Char(' ') + playerLabel(p, t);
        // A line of 61 dashes closes each team's block of team row and players.
        lines << QString(61, QLatin1Char('-'));
    }
    return lines;
}

QStringList ShowDigitPool(DigitView view, bool sortHighToLow, DigitTally& tally,
                          QVector<DigitPlayerRecord>& players, const DigitRows& rows, const TeamNameTables& t,
                          int teamCodeCount)
{
    // The sorts reorder the caller's tally and players in place, so the order left by one call is
    // the starting order of the next.
    switch (view) {
    case DigitView::TeamsOnly:
        SortTeamsByName(tally, t);
        if (sortHighToLow)
            SortTeamsByHits(tally);
        return ListTeams(tally, rows, t, teamCodeCount);
    case DigitView::PlayersOnly:
        if (sortHighToLow)
            SortPlayersByHits(players);
        else
            SortPlayersByName(players);
        return ListPlayers(players, rows, t);
    case DigitView::Both:
        // Both falls through to the same team sort as TeamsOnly; players under each team keep the
        // current order of the players vector.
        break;
    }
    SortTeamsByName(tally, t);
    if (sortHighToLow)
        SortTeamsByHits(tally);
    return ListTeamsAndPlayers(tally, rows, players, t, teamCodeCount);
}

StoreResult DigitPoolModel::Load(const QString& folder, const SeasonSchedule& schedule, int week)
{
    // The week is tallied even when the read fails, using whatever the players vector then holds.
    const StoreResult r = ReadDigitPlayerFile(folder, m_players);
    SetWeek(schedule, week);
    return r;
}

void DigitPoolModel::SetWeek(const SeasonSchedule& schedule, int week)
{
    m_week = week;
    m_tally = TallyTeamDigits(schedule, week);
    // Order matters: the rows step sets DigitsHit, which the next step copies to the players.
    m_rows = BuildDigitRows(m_tally);
    CopyTeamHitsToPlayers(m_players, m_tally);
}

void DigitPoolModel::Show(DigitView view, bool sortHighToLow, const TeamNameTables& t, int teamCodeCount)
{
    m_view = view;
    m_lines = ShowDigitPool(view, sortHighToLow, m_tally, m_players, m_rows, t, teamCodeCount);
}
