/*
 * Computes the conference standings kept in the shared model from ConferenceStandings() and writes
 * them as text lines, a printout and a page. Refresh empties the table, credits both clubs of each
 * counted game straight up or against the spread, sorts it and turns each position into a row. The
 * outputs then regroup those rows by division through Rows(). The page is computed on a copy, so
 * the window's table and SpreadMode are left as they were.
 */
#include "nflstats/ConferenceStandings.h"

#include "nflstats/NflTablePage.h"

namespace {

void tallyConference(TeamTable<ConfTeamRecord>& table, const SeasonSchedule& schedule, int first, int last,
                     bool spread)
{
    // Each position gets its own team number before tallying, so a club with no counted game still
    // keeps its number after the sort.
    for (int i = 1; i <= kTablePositions; ++i)
        table[i].Team = static_cast<quint8>(i);
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            // Team numbers outside 1..kTablePositions are skipped instead of indexing outside the
            // table.
            if (team < 1 || team > kTablePositions)
                continue;
            ConfTeamRecord& r = table[team];
            // Points are summed only straight up; the spread rows show no points, because
            // BuildConfDisplayStrings passes SpreadMode as noPoints.
            AddSplitResult(r, g, spread ? SpreadResult(g, side) : StraightUpResult(g, side));
            if (!spread) {
                r.PointsFor = static_cast<qint16>(r.PointsFor + ScoreOf(g, side));
                r.PointsAgainst = static_cast<qint16>(r.PointsAgainst + ScoreOf(g, OtherSide(side)));
            }
        }
    });
}

QString kindText(bool spread)
{
    return spread ? QStringLiteral("vs. Point Spread") : QStringLiteral("Regular Standings");
}

} // namespace

ConferenceStandingsModel& ConferenceStandings()
{
    // A function-local static: one model for the whole run, created on the first call.
    static ConferenceStandingsModel model;
    return model;
}

void ConferenceStandingsModel::BuildConfRegRecord(const SeasonSchedule& schedule, int first, int last)
{
    tallyConference(ConfTable, schedule, first, last, false);
}

void ConferenceStandingsModel::BuildConfSpreadRecord(const SeasonSchedule& schedule, int first, int last)
{
    tallyConference(ConfTable, schedule, first, last, true);
}

void ConferenceStandingsModel::Refresh(const AppState& s)
{
    // Emptying is required here because both Build methods only add to the table.
    ConfTable.fill(ConfTeamRecord{});
    // The last slot counted is CurrentWeek - 1; for example, with StartWeekIndex 0 and CurrentWeek
    // 5, slots 0 through 4 are tallied.
    if (SpreadMode)
        BuildConfSpreadRecord(s.Schedule, StartWeekIndex, s.CurrentWeek - 1);
    else
        BuildConfRegRecord(s.Schedule, StartWeekIndex, s.CurrentWeek - 1);
    // The rows are built after the sort, so each ConfRows[i] describes the record now at
    // ConfTable[i].
    SortConfTable();
    BuildConfDisplayStrings(s);
}

void ConferenceStandingsModel::SortConfTable() { SortStandings(TablePositions(ConfTable)); }

void ConferenceStandingsModel::BuildConfDisplayStrings(const TeamNameTables& names)
{
    ConfRows.fill(QString());
    for (int i = 1; i <= kTablePositions; ++i)
        ConfRows[i] = SplitRowText(names, ConfTable[i], SpreadMode);
}

QString ConferenceTextFileName(int currentWeek)
{
    return QStringLiteral("Conf") + QString::number(currentWeek) + QStringLiteral(".txt");
}

QStringList ConferenceStandingsModel::StandingsLines(const AppState& s) const
{
    QStringList lines;
    lines << QStringLiteral("NFL Standings ") + BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
    lines << QStringLiteral("   ") + kindText(SpreadMode);
    lines << QString();
    lines << DivisionBlocks(SplitOutputHeading, Rows());
    return lines;
}

platform::PrintResult ConferenceStandingsModel::Print(platform::Printout& p, const AppState& s) const
{
    // Only the title line and the kind line become centred titles; PrintDivisionTables prints its
    // own empty line and the tables. The titles are 16 point, the rows start at 0 and use weight
    // 500.
    return PrintDivisionTables(p, StandingsLines(s).mid(0, 2), SplitOutputHeading, Rows(), {16, 0, 500});
}

QStringList ConferenceStandingsModel::PageContent(const AppState& s) const
{
    QStringList content;
    // The copy is refreshed for each mode, which lets this const method run without changing the
    // model.
    ConferenceStandingsModel work = *this;
    for (bool spread : {false, true}) {
        work.SpreadMode = spread;
        work.Refresh(s);
        content << BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
        content << QStringLiteral("<B>") + kindText(spread) + QStringLiteral("</B>");
        content << QString();
        content << DivisionPageBlocks(s, SplitOutputHeading, work.Rows());
        // Every section, the last one included, ends with this separator.
        content << QStringLiteral("<BR><HR><BR>");
    }
    return content;
}

StoreResult ConferenceStandingsModel::BuildWebPage(const AppState& s) const
{
    return WriteNflTablePage(s, kConferencePageName, QStringLiteral("NFL Conference Standings"),
                             QStringLiteral("NFL Conference Standings"), PageContent(s));
}
