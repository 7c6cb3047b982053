/*
 * Reads the host's pick file strictly and merges its records into the roster. ReadHostPicksFile
 * either gives every record or none. MergeHostPicks turns each record's texts into team numbers
 * through one TeamLookup, finds members by upper-cased fixed-width name, and has mergeInto write
 * the picks into the schedule slot of the last record's week. A game that already has a score
 * keeps its stored picks, and side-pool picks are changed only for members of that pool.
 */
#include "host/HostPicks.h"

#include "host/HostRecords.h"

#include <QHash>

namespace {

constexpr int kWeekSlotsOfGames = 16;
constexpr int kHighestWeek = 21;

QString lineProblem(int line, const QString& what)
{
    return QStringLiteral("Line %1 of the host pick file %2, so nothing was imported.").arg(line).arg(what);
}

bool isByte(int v)
{
    return v >= 0 && v <= 255;
}

bool readRecord(const QStringList& items, HostPickRecord& r, QString& why)
{
    if (items.size() != kHostPickItems) {
        why = QStringLiteral("is not a pick record of %1 items").arg(kHostPickItems);
        return false;
    }
    if (!ReadHostInteger(items[0], r.Week)) {
        why = QStringLiteral("is not a pick record of %1 items").arg(kHostPickItems);
        return false;
    }
    if (r.Week < 1 || r.Week > kHighestWeek) {
        why = QStringLiteral("has week %1, outside 1 to %2").arg(r.Week).arg(kHighestWeek);
        return false;
    }
    r.PlayingName = FixedText(items[1], kPlayingNameWidth);
    r.Password = FixedText(items[2], kPasswordWidth);
    r.SheetKind = items[3];
    // ReadHostInteger is called before the && so every number is still read after one fails; an
    // empty number reads as 0.
    bool numbers = true;
    for (int k = 0; k < kHostPickPairs; ++k) {
        r.Picks[k] = items[4 + 2 * k];
        numbers = ReadHostInteger(items[5 + 2 * k], r.Points[k]) && numbers;
    }
    r.MarginPick = items[36];
    r.SurvivorPick = items[37];
    r.Survivor2Pick = items[38];
    numbers = ReadHostInteger(items[39], r.Tiebreaker) && numbers;
    for (int k = 0; k < 5; ++k)
        r.High5Picks[k] = items[40 + k];
    r.Trailing = items[45];
    if (!numbers) {
        why = QStringLiteral("is not a pick record of %1 items").arg(kHostPickItems);
        return false;
    }
    // Points and tiebreaker are later stored as quint8, so anything outside 0 to 255 is refused
    // here rather than cut down.
    bool bytes = isByte(r.Tiebreaker);
    for (int p : r.Points)
        bytes = bytes && isByte(p);
    if (!bytes) {
        why = QStringLiteral("has points or a tiebreaker outside 0 to 255");
        return false;
    }
    return true;
}

// A record with its texts turned into team numbers.
struct NumberedPicks {
    std::array<int, kHostPickPairs> picks{};
    std::array<int, 5> high5{};
    int margin = 0, survivor = 0, survivor2 = 0;
    bool anyHigh5 = false;
};

// Team numbers by trimmed location, built once per merge; the lowest number
// wins when two teams share a location.
class TeamLookup {
public:
    explicit TeamLookup(const QString (&locations)[kTeamTextCodes])
    {
        // Counting down lets a lower team overwrite a higher one on the same label; for example,
        // if teams 20 and 5 share a location, 20 is inserted first and 5 replaces it. Indexes 0
        // and above 34 are never read.
        for (int team = 34; team >= 1; --team)
            m_byLabel.insert(locations[team].trimmed(), team);
    }
    // Text that matches no location, including empty text, gives 0.
    int operator()(const QString& text) const { return m_byLabel.value(text.trimmed(), 0); }

private:
    QHash<QString, int> m_byLabel;
};

NumberedPicks numbered(const HostPickRecord& r, const TeamLookup& teamOf)
{
    const QString none = QStringLiteral("None");
    // Only the main picksheet "r" yields game picks and High 5 teams; the margin and survivor
    // picks are numbered for every sheet kind.
    const bool main = r.SheetKind == QLatin1String("r");
    NumberedPicks n;
    if (main) {
        for (int k = 0; k < kHostPickPairs; ++k)
            n.picks[k] = teamOf(WithoutSpread(r.Picks[k]));
        for (int k = 0; k < 5; ++k)
            if (!r.High5Picks[k].isEmpty())
                n.high5[k] = teamOf(WithoutSpread(r.High5Picks[k]));
    }
    for (const QString& h : r.High5Picks)
        n.anyHigh5 = n.anyHigh5 || !h.isEmpty();
    // The margin pick is looked up as given, without its spread removed.
    n.margin = teamOf(r.MarginPick);
    n.survivor = teamOf(r.SurvivorPick == none ? r.SurvivorPick : WithoutSpread(r.SurvivorPick));
    n.survivor2 = teamOf(r.Survivor2Pick == none ? r.Survivor2Pick : WithoutSpread(r.Survivor2Pick));
    return n;
}

bool plays(const GameRecord& g, int team)
{
    return team > 0 && (g.HomeTeam == team || g.AwayTeam == team);
}

struct WeekGames {
    const SeasonSchedule& schedule;
    int slot;
    const GameRecord& game(int g) const { return schedule.at(g, slot); }
    // A 0-0 game counts as unscored. A game such as 21-0 is scored but not bothScored, so a side
    // pick in it is not locked.
    bool scored(int g) const { return game(g).HomeScore != 0 || game(g).AwayScore != 0; }
    bool bothScored(int g) const { return game(g).HomeScore != 0 && game(g).AwayScore != 0; }
    bool inScoredGame(int team) const
    {
        for (int g = 0; g < kWeekSlotsOfGames; ++g)
            if (scored(g) && plays(game(g), team))
                return true;
        return false;
    }
    // A stored side-pool pick is locked once its game has both scores.
    bool locked(int team) const
    {
        for (int g = 0; g < kWeekSlotsOfGames; ++g)
            if (bothScored(g) && plays(game(g), team))
                return true;
        return false;
    }
    bool inUnscoredGame(int team) const
    {
        for (int g = 0; g < kWeekSlotsOfGames; ++g)
            if (!scored(g) && plays(game(g), team))
                return true;
        return false;
    }
};

void mergeSidePick(quint8& stored, int fresh, const WeekGames& week)
{
    // Example: a stored pick of team 7 whose game stands 21-14 is kept. A stored 0 is never locked
    // because plays() rejects 0. A fresh 0 or a team whose game has a score leaves the stored pick
    // unchanged.
    if (!week.locked(stored) && fresh > 0 && week.inUnscoredGame(fresh))
        stored = quint8(fresh);
}

void mergeInto(PlayerRecord& p, const HostPickRecord& r, const NumberedPicks& n, const WeekGames& week, int weekNo)
{
    const int s = week.slot;
    if (r.SheetKind == QLatin1String("r")) {
        // Scored games keep their stored pick and points. Each unscored slot is cleared and then
        // filled by any pick whose team plays in it; if two picks fall on the same game, the later
        // one wins.
        for (int g = 0; g < kWeekSlotsOfGames; ++g) {
            if (week.scored(g))
                continue;
            p.Picks[s][g] = 0;
            p.Points[s][g] = 0;
            for (int k = 0; k < kHostPickPairs; ++k)
                if (plays(week.game(g), n.picks[k])) {
                    p.Picks[s][g] = quint8(n.picks[k]);
                    p.Points[s][g] = quint8(r.Points[k]);
                }
        }
        // The play-off picksheets list their games in slot order.
        if (weekNo > 17)
            for (int k = 0; k < kWeekSlotsOfGames; ++k)
                if (!week.scored(k)) {
                    p.Picks[s][k] = quint8(n.picks[k]);
                    p.Points[s][k] = quint8(r.Points[k]);
                }
        // A tiebreaker of 0 keeps the stored one.
        if (r.Tiebreaker > 0)
            p.Tiebreaker[s] = quint8(r.Tiebreaker);
    }
    if (p.SurvivorMember != 0)
        mergeSidePick(p.SurvivorPick[s], n.survivor, week);
    if (p.Survivor2Member != 0)
        mergeSidePick(p.Survivor2Pick[s], n.survivor2, week);
    if (p.MarginMember != 0)
        mergeSidePick(p.MarginPick[s], n.margin, week);
    // New High 5 picks apply only when the record has any High 5 text. Stored picks already in
    // scored games come first, then new teams not in scored games. Only the first five are placed,
    // each on the first game its team plays. A team that plays no game this week is dropped.
    if (n.anyHigh5 && p.High5Member != 0) {
        QVector<int> keep;
        for (int g = 0; g < kWeekSlotsOfGames; ++g)
            if (p.High5Picks[s][g] != 0 && week.inScoredGame(p.High5Picks[s][g]))
                keep << p.High5Picks[s][g];
        for (int team : n.high5)
            if (team != 0 && !week.inScoredGame(team))
                keep << team;
        for (int g = 0; g < kWeekSlotsOfGames; ++g)
            p.High5Picks[s][g] = 0;
        for (int i = 0; i < keep.size() && i < 5; ++i)
            for (int g = 0; g < kWeekSlotsOfGames; ++g)
                if (plays(week.game(g), keep[i])) {
                    p.High5Picks[s][g] = quint8(keep[i]);
                    break;
                }
    }
}

QString nameKey(const QString& name)
{
    // Upper-casing lets names that differ only in case match; both sides go through the same fixed
    // width.
    return FixedText(name, kPlayingNameWidth).toUpper();
}

} // namespace

HostPicksFile ReadHostPicksFile(const QByteArray& bytes)
{
    HostPicksFile file;
    QStringList items;
    for (const HostLine& line : HostFileLines(bytes)) {
        HostPickRecord r;
        QString why;
        // Any unreadable line or bad record clears the records gathered so far and stops. The
        // reported line number is the 1-based line of the file, with blank lines counted.
        if (!ReadHostRecord(line.text, items)) {
            why = QStringLiteral("is not a pick record of %1 items").arg(kHostPickItems);
        } else if (readRecord(items, r, why)) {
            file.records.append(r);
            continue;
        }
        file.records.clear();
        file.problem = lineProblem(line.lineNumber, why);
        return file;
    }
    return file;
}

QString WithoutSpread(const QString& text)
{
    // A '+' takes precedence and '-' is searched only when there is none; for example "Dallas
    // -3.5" and "Dallas +3" both give "Dallas".
    qsizetype at = text.indexOf(QLatin1Char('+'));
    if (at < 0)
        at = text.indexOf(QLatin1Char('-'));
    return at < 0 ? text : text.left(at).trimmed();
}

int HostTeamNumber(const QString& text, const QString (&teamLocations)[kTeamTextCodes])
{
    const QString t = text.trimmed();
    // As with TeamLookup, the lowest team number wins when locations repeat.
    for (int team = 1; team <= 34; ++team)
        if (t == teamLocations[team].trimmed())
            return team;
    return 0;
}

HostPicksMerge MergeHostPicks(const QVector<HostPickRecord>& records, QVector<PlayerRecord>& players,
                              int playerCount, const SeasonSchedule& schedule,
                              const QString (&teamLocations)[kTeamTextCodes])
{
    HostPicksMerge result;
    result.processed = int(records.size());
    // With no records, week stays 0 and nothing is merged.
    if (records.isEmpty())
        return result;
    // Every record is merged into the last record's week, whatever its own week; ReadHostPicksFile
    // keeps weeks within 1 to 21, so the slot is 0 to 20.
    result.week = records.last().Week;
    const WeekGames week{schedule, result.week - 1};
    const TeamLookup teams(teamLocations);

    QHash<QString, QVector<int>> byName;
    // Only the first playerCount members can match, and never more than the vector holds.
    const int count = qMin(playerCount, int(players.size()));
    for (int i = 0; i < count; ++i)
        byName[nameKey(players[i].PlayingName)].append(i);

    for (const HostPickRecord& r : records) {
        const auto found = byName.constFind(nameKey(r.PlayingName));
        if (found == byName.constEnd()) {
            result.unmatchedNames << r.PlayingName;
            continue;
        }
        const NumberedPicks n = numbered(r, teams);
        for (int i : *found)
            mergeInto(players[i], r, n, week, result.week);
    }
    return result;
}

QString NotInPoolText(const QString& playingName18)
{
    return playingName18 + QStringLiteral(" entered picks but is not in quillbrook ,you have to add player");
}
