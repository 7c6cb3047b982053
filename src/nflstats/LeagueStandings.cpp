/*
 * Computes the league standings kept in the shared model from LeagueStandings(): every club's
 * overall result, straight up or against the spread, overall, at home or on the road. Refresh
 * empties the table, tallies it with View and SpreadMode, sorts it and builds the 37-character
 * rows. The text lines and the printout use one division block per division. The page shows all
 * six views on a copy, each with NFC and AFC divisions side by side.
 */
#include "nflstats/LeagueStandings.h"

#include "core/TextHelpers.h"
#include "nflstats/DivisionTables.h"
#include "nflstats/NflTablePage.h"

namespace {

void tallyLeague(TeamTable<LeagueTeamRecord>& table, const SeasonSchedule& schedule, int first, int last,
                 TableVenue venue, bool spread)
{
    // Each position gets its own team number before tallying, so a club with no counted game still
    // keeps its number.
    for (int i = 1; i <= kTablePositions; ++i)
        table[i].Team = static_cast<quint8>(i);
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            // Overall credits both clubs of a game; AtHome credits only the home club and OnRoad
            // only the road club, so a venue view gives each game at most one result.
            if ((venue == TableVenue::AtHome && side != GameSide::Home) ||
                (venue == TableVenue::OnRoad && side != GameSide::Road))
                continue;
            const int team = TeamOf(g, side);
            // Team numbers outside 1..kTablePositions are skipped instead of indexing outside the
            // table.
            if (team < 1 || team > kTablePositions)
                continue;
            LeagueTeamRecord& r = table[team];
            // Only the overall counts are kept here, with no division or conference parts.
            AddResult(r, spread ? SpreadResult(g, side) : StraightUpResult(g, side));
            if (!spread) {
                // Points are summed only straight up; the spread rows print no points instead.
                r.PointsFor = static_cast<qint16>(r.PointsFor + ScoreOf(g, side));
                r.PointsAgainst = static_cast<qint16>(r.PointsAgainst + ScoreOf(g, OtherSide(side)));
            }
        }
    });
}

} // namespace

QString VenueText(TableVenue venue)
{
    switch (venue) {
    case TableVenue::AtHome: return QStringLiteral("At Home");
    case TableVenue::OnRoad: return QStringLiteral("On Road");
    // Overall and any other value give "Overall".
    default: return QStringLiteral("Overall");
    }
}

LeagueStandingsModel& LeagueStandings()
{
    // A function-local static: one model for the whole run, created on the first call.
    static LeagueStandingsModel model;
    return model;
}

// Each of the six Build methods adds one fixed venue and mode to LeagueTable without emptying it
// first; Refresh calls tallyLeague itself with View and SpreadMode.
void LeagueStandingsModel::BuildRegOverallRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::Overall, false);
}
void LeagueStandingsModel::BuildRegHomeRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::AtHome, false);
}
void LeagueStandingsModel::BuildRegRoadRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::OnRoad, false);
}
void LeagueStandingsModel::BuildSpreadOverallRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::Overall, true);
}
void LeagueStandingsModel::BuildSpreadHomeRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::AtHome, true);
}
void LeagueStandingsModel::BuildSpreadRoadRecord(const SeasonSchedule& sc, int first, int last)
{
    tallyLeague(LeagueTable, sc, first, last, TableVenue::OnRoad, true);
}

void LeagueStandingsModel::Refresh(const AppState& s)
{
    // The table is emptied first because tallyLeague only adds to it.
    LeagueTable.fill(LeagueTeamRecord{});
    // The last slot counted is CurrentWeek - 1; for example, with StartWeekIndex 2 and CurrentWeek
    // 6, slots 2 through 5 are tallied.
    tallyLeague(LeagueTable, s.Schedule, StartWeekIndex, s.CurrentWeek - 1, View, SpreadMode);
    SortLeagueTable();
    BuildDisplayStrings(s);
}

void LeagueStandingsModel::SortLeagueTable() { SortStandings(TablePositions(LeagueTable)); }

void LeagueStandingsModel::BuildDisplayStrings(const TeamNameTables& names)
{
    LeagueRows.fill(QString());
    for (int i = 1; i <= kTablePositions; ++i)
        LeagueRows[i] = LeagueRowText(names, LeagueTable[i], SpreadMode);
}

QVector<int> LeagueStandingsModel::DivisionTeams(int division) const
{
    return ListedPositions(LeagueTable, division);
}

QStringList LeagueStandingsModel::DivisionRows(int division) const
{
    // All eight divisions are grouped and only the one asked for is returned, so each call
    // regroups the whole table.
    return RowsByDivision(LeagueTable, LeagueRows)[division];
}

QString LeagueRowText(const TeamNameTables& names, const LeagueTeamRecord& r, bool spreadMode)
{
    // A team number at or above kTeamTextCodes gets an empty location.
    const QString location = r.Team < kTeamTextCodes ? names.TeamLocations[r.Team] : QString();
    QString row = PadText(location, 15) + CountText(r.Wins, 2) + CountText(r.Losses, 3) + CountText(r.Ties, 3);
    if (spreadMode)
        row += NoPointsText(5) + NoPointsText(5);
    else
        row += CountText(r.PointsFor, 5) + CountText(r.PointsAgainst, 5);
    // With a location of at most 15 characters, the row is 15 + 2 + 3 + 3 + 5 + 5 + 4 = 37
    // characters, the width PageContent pads the left column to.
    return row + QStringLiteral("    ");
}

QString LeagueHeading(int division)
{
    // The heading is 16 + 17 = 33 characters; on the page, 9 blanks bring the right-hand heading
    // to column 42, where the right-hand rows start (37 + 5).
    return PadText(DivisionName(division), 16) + QStringLiteral("W  L  T   PF   PA");
}

QString LeagueTextFileName(int currentWeek)
{
    return QStringLiteral("League") + QString::number(currentWeek) + QStringLiteral(".txt");
}

QStringList LeagueStandingsModel::StandingsLines(const AppState& s) const
{
    QStringList lines;
    lines << QStringLiteral("NFL Standings ") + BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
    // The second line is the venue, six blanks and the kind of standings.
    lines << VenueText(View) + QString(6, QLatin1Char(' ')) +
                 (SpreadMode ? QStringLiteral("vs. Point Spread") : QStringLiteral("Regular Standings"));
    lines << QString();
    lines << DivisionBlocks(LeagueHeading, RowsByDivision(LeagueTable, LeagueRows));
    return lines;
}

platform::PrintResult LeagueStandingsModel::Print(platform::Printout& p, const AppState& s) const
{
    const QStringList lines = StandingsLines(s);
    // Only the title line and the venue line become centred titles. The titles are 11 point, and
    // the headings and rows start at 720 twips and use weight 400.
    return PrintDivisionTables(p, lines.mid(0, 2), LeagueHeading, RowsByDivision(LeagueTable, LeagueRows),
                               {11, 720, 400});
}

QStringList LeagueStandingsModel::PageContent(const AppState& s) const
{
    QStringList content;
    LeagueStandingsModel work = *this;
    const TableVenue venues[3] = {TableVenue::Overall, TableVenue::AtHome, TableVenue::OnRoad};
    // Sections 0-2 are straight up and 3-5 are against the spread, each Overall, At Home, On Road
    // in turn. An extra <HR> goes before section 3, in addition to each section's closing
    // separator.
    for (int section = 0; section < 6; ++section) {
        if (section == 3)
            content << QStringLiteral("<HR>");
        work.SpreadMode = section >= 3;
        work.View = venues[section % 3];
        work.Refresh(s);
        content << BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
        content << QStringLiteral("<B>") + VenueText(work.View) + QString(6, QLatin1Char(' ')) +
                       (work.SpreadMode ? QStringLiteral("vs. Point Spread</B>")
                                        : QStringLiteral("Regular Standings</B>"));
        // Division pair d and d + 4 share lines: the NFC division on the left and the AFC division
        // on the right.
        for (int pair = 0; pair < 4; ++pair) {
            content << QString();
            content << NflPageHeading(s, LeagueHeading(pair) + QString(9, QLatin1Char(' ')) + LeagueHeading(pair + 4));
            const QStringList nfc = work.DivisionRows(pair);
            const QStringList afc = work.DivisionRows(pair + 4);
            // There are at least four lines per pair. value(n) gives an empty string past the end
            // of a list, so a shorter side is padded: with 4 NFC and 5 AFC rows, the fifth line is
            // 37 blanks, 5 blanks and the AFC row.
            for (int n = 0; n < std::max<qsizetype>(4, std::max(nfc.size(), afc.size())); ++n)
                content << HtmlEscape(PadText(nfc.value(n), 37) + QString(5, QLatin1Char(' ')) + afc.value(n));
        }
        content << QStringLiteral("<BR><HR><BR>");
    }
    return content;
}

StoreResult LeagueStandingsModel::BuildWebPage(const AppState& s) const
{
    return WriteNflTablePage(s, kLeaguePageName, QStringLiteral("NFL League Standings"),
                             QStringLiteral("NFL League Standings"), PageContent(s));
}
