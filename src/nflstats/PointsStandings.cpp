/*
 * Turns a season schedule into ranked points tables. AccumulatePoints adds up the played games of
 * a week range, and ComputeAverages fills the per-game values. SortPointsTable copies one key into
 * ShownValue and ShownGames and orders the positions, and BuildDisplayStrings numbers the real
 * teams into fixed-width rows. Refresh runs these steps in that order, and Lists, TextLines and
 * Print read the rows it leaves. PageContent re-sorts a copy of the refreshed table twenty-four
 * times for the page, and WritePointsPage hands those lines to the shared page writer.
 */
#include "nflstats/PointsStandings.h"

#include "core/TextHelpers.h"
#include "nflstats/NflTablePage.h"

#include <cmath>

namespace {

// A team without games gets 0 instead of a division by zero; 45 points over 2 games gives 22.5.
float average(int points, int games)
{
    return games == 0 ? 0.0f : static_cast<float>(points) / static_cast<float>(games);
}

// The key's value and games of one record.
std::pair<float, int> keyOf(const PointsRecord& r, const PointsKey& key)
{
    // AtHome and OnRoad return from inside the switch, while Overall breaks out to the all-games
    // fields below.
    switch (key.view) {
    case TableVenue::AtHome:
        if (key.totals)
            return {static_cast<float>(key.allowed ? r.HomePointsAgainst : r.HomePointsFor), r.HomeGames};
        return {key.allowed ? r.AvgHomePointsAgainst : r.AvgHomePointsFor, r.HomeGames};
    case TableVenue::OnRoad:
        if (key.totals)
            return {static_cast<float>(key.allowed ? r.RoadPointsAgainst : r.RoadPointsFor), r.RoadGames};
        return {key.allowed ? r.AvgRoadPointsAgainst : r.AvgRoadPointsFor, r.RoadGames};
    case TableVenue::Overall:
        break;
    }
    if (key.totals)
        return {static_cast<float>(key.allowed ? r.PointsAgainst : r.PointsFor), r.Games};
    return {key.allowed ? r.AvgPointsAgainst : r.AvgPointsFor, r.Games};
}

// Any view other than home or road is named "All Games".
QString categoryName(TableVenue view)
{
    return view == TableVenue::AtHome   ? QStringLiteral("Home Games")
           : view == TableVenue::OnRoad ? QStringLiteral("Away Games")
                                        : QStringLiteral("All Games");
}

// The anchor, the links and the heading that open each group of four sections.
struct PageGroup {
    const char* anchor;
    const char* links;
    const char* heading;
};
// Indexed by section / 4: entries 0..2 open the league-wide overall, home and road groups, and
// 3..5 open the conference ones. Each entry links to the other two views and to the same view in
// the other ordering.
const PageGroup kPageGroups[6] = {
    {"<a name=overall></a>",
     "<A href=#home>[At Home]</A> <A href=#road>[On Road]</A> <A href=#coverall>[Sort By Conference]</A><BR>",
     "OVERALL"},
    {"<a name=home></a>",
     "<A href=#overall>[Overall]</A> <A href=#road>[On Road]</A> <A href=#chome>[Sort By Conference]</A><BR>",
     "AT HOME"},
    {"<a name=road></a>",
     "<A href=#overall>[Overall]</A> <A href=#home>[At Home]</A> <A href=#croad>[Sort By Conference]</A><BR>",
     "ON ROAD"},
    {"<a name=coverall></a>",
     "<A href=#home>[At Home]</A> <A href=#road>[On Road]</A> <A href=#overall>[Sort By Rank]</A><BR>", "OVERALL"},
    {"<a name=chome></a>",
     "<A href=#overall>[Overall]</A> <A href=#road>[On Road]</A> <A href=#home>[Sort By Rank]</A><BR>", "AT HOME"},
    {"<a name=croad></a>",
     "<A href=#overall>[Overall]</A> <A href=#home>[At Home]</A> <A href=#road>[Sort By Rank]</A><BR>", "ON ROAD"},
};

const PageRowLayout kPageRows{29, 10};

} // namespace

PointsTable AccumulatePoints(const SeasonSchedule& schedule, int firstWeek, int lastWeek)
{
    PointsTable t{};
    ClearTeamTable(t);
    // The schedule's weeks are indexed from 0, so weeks 3..5 are passed as 2..4.
    AddPointsOfGames(t, schedule, firstWeek - 1, lastWeek - 1);
    return t;
}

void ComputeAverages(PointsTable& table)
{
    for (PointsRecord& r : table) {
        r.AvgPointsFor = average(r.PointsFor, r.Games);
        r.AvgPointsAgainst = average(r.PointsAgainst, r.Games);
        r.AvgHomePointsFor = average(r.HomePointsFor, r.HomeGames);
        r.AvgHomePointsAgainst = average(r.HomePointsAgainst, r.HomeGames);
        r.AvgRoadPointsFor = average(r.RoadPointsFor, r.RoadGames);
        r.AvgRoadPointsAgainst = average(r.RoadPointsAgainst, r.RoadGames);
    }
}

void SortPointsTable(PointsTable& table, const PointsKey& key)
{
    // Filling ShownValue first lets the sort and the row text read one field whatever the key.
    for (PointsRecord& r : table)
        std::tie(r.ShownValue, r.ShownGames) = keyOf(r, key);
    const std::span<PointsRecord> positions = TablePositions(table);
    // Points allowed sort ascending (fewest first) and points scored descending. Because the sort
    // is stable, tied teams keep the order the previous sort left them in.
    if (key.allowed)
        std::stable_sort(positions.begin(), positions.end(),
                         [](const PointsRecord& a, const PointsRecord& b) { return a.ShownValue < b.ShownValue; });
    else
        std::stable_sort(positions.begin(), positions.end(),
                         [](const PointsRecord& a, const PointsRecord& b) { return a.ShownValue > b.ShownValue; });
}

QString PointsValueText(float value, bool wholeNumbers)
{
    // Totals are rounded to the nearest whole number and right-aligned in 4 characters.
    if (wholeNumbers)
        return CountText(static_cast<int>(std::lround(value)), 4);
    // The padding uses the integer part before rounding: 7.5 gets one blank and shows " 7.5",
    // while 23.4 gets none and shows "23.4".
    const QString whole = QString::number(static_cast<long long>(std::trunc(value)));
    return QString(std::max<qsizetype>(0, 2 - whole.size()), QLatin1Char(' ')) + FormatFixed(value, 1);
}

QString PointsRowText(int rank, const QString& location, float value, int games, bool wholeNumbers)
{
    // Row width is 3 + 1 + 15 + the value + 6; a 4-character value gives the 29 characters the
    // frame caption expects.
    return CountText(rank, 3) + QLatin1Char(' ') + PadText(location, 15) + PointsValueText(value, wholeNumbers) +
           CountText(games, 6);
}

void PointsStandingsModel::Refresh(const AppState& s)
{
    // The averages must be computed before the sort, because keyOf reads them when Key is not
    // totals. WholeNumbers follows Key.totals so that totals show as integers.
    ListLength = ListLengthFor(s.SeasonYear);
    Table = AccumulatePoints(s.Schedule, StartWeek, s.CurrentWeek);
    ComputeAverages(Table);
    WholeNumbers = Key.totals;
    SortPointsTable(Table, Key);
    BuildDisplayStrings(s);
}

void PointsStandingsModel::BuildDisplayStrings(const TeamNameTables& names)
{
    // Rows are cleared first, so positions without a real team stay empty strings.
    RowTexts.fill(QString());
    RankOrder = RankOrderOf(Table);
    int rank = 0;
    for (int pos = 1; pos <= kTablePositions; ++pos) {
        const PointsRecord& r = Table[pos];
        // Positions that hold no real team take no rank, so ranks run 1, 2, 3… without gaps.
        if (!IsRealTeam(r.Team))
            continue;
        ++rank;
        RowTexts[pos] = PointsRowText(rank, names.TeamLocations[r.Team], r.ShownValue, r.ShownGames, WholeNumbers);
    }
}

RankedLists PointsStandingsModel::Lists() const
{
    // The conference lists ignore RankOrder and ListLength.
    return ByConference ? ListsByConference(Table, RowTexts) : ListsByRank(Table, RowTexts, RankOrder, ListLength);
}

QStringList PointsStandingsModel::HeadingLines(int currentWeek) const
{
    return {Key.allowed ? QStringLiteral("Points Allowed") : QStringLiteral("Points Scored"),
            WeekRangeText(StartWeek, currentWeek),
            (Key.allowed ? QStringLiteral("Defensive Statistics: ") : QStringLiteral("Offensive Statistics: ")) +
                categoryName(Key.view)};
}

QStringList PointsStandingsModel::TextLines(int currentWeek) const
{
    return RankedListsText(HeadingLines(currentWeek), kPointsCaption, Lists());
}

platform::PrintResult PointsStandingsModel::Print(platform::Printout& p, int currentWeek) const
{
    return PrintRankedLists(p, HeadingLines(currentWeek), kPointsCaption, Lists(), {16, 600, 14});
}

QStringList PointsStandingsModel::PageContent(const AppState& s, const QString& caption) const
{
    static const TableVenue kViews[3] = {TableVenue::Overall, TableVenue::AtHome, TableVenue::OnRoad};
    QStringList content;
    // The work is done on a copy, so the model's Key, sort order and rows stay as Refresh left
    // them. The averages of the last refresh are reused, not recomputed.
    PointsStandingsModel work = *this;
    for (int section = 0; section < 24; ++section) {
        const int line = section % 12;
        const bool byConference = section >= 12;
        work.Key = {kViews[line / 4], (line & 2) != 0, (line & 1) != 0};
        work.WholeNumbers = work.Key.totals;
        work.ByConference = byConference;
        // Every section sorts the same table again. Ties therefore keep the order left by the
        // previous section's key, not the team order.
        SortPointsTable(work.Table, work.Key);
        work.BuildDisplayStrings(s);

        content << QStringLiteral("<FONT COLOR=\"") + s.NFLPageHeadingColor + QStringLiteral("\">");
        // Every fourth section opens a new group with its anchor, links and heading.
        if (section % 4 == 0) {
            const PageGroup& group = kPageGroups[section / 4];
            content << QString::fromLatin1(group.anchor) << QString::fromLatin1(group.links)
                    << QStringLiteral("<CENTER><B><FONT SIZE=+1>") + QString::fromLatin1(group.heading) +
                           QStringLiteral("</FONT></B></CENTER><BR>");
        }
        content << (work.Key.totals ? QStringLiteral("<B>Total Points ") : QStringLiteral("<B>Avg.Points ")) +
                       (work.Key.allowed ? QStringLiteral("Allowed</B>") : QStringLiteral("Scored</B>"));
        content << WeekRangeText(StartWeek, s.CurrentWeek);
        content << QStringLiteral("Category: <B>") + categoryName(work.Key.view) + QStringLiteral("</B>");
        content << QString();
        // The caption is written twice, 8 blanks apart, for the two lists shown side by side. This
        // also closes the FONT opened at the start of the section.
        content << caption + QString(8, QLatin1Char(' ')) + caption + QStringLiteral("</FONT>");
        content << (byConference ? PageConferenceRows(work.Lists(), kPageRows)
                                 : PagePairRows(work.Lists(), kPageRows));
        content << QStringLiteral("<BR><HR><BR>");
    }
    return content;
}

StoreResult WritePointsPage(const AppState& s, const PointsStandingsModel& model, const QString& caption)
{
    return WriteNflTablePage(s, kPointsPageName, QStringLiteral("PF/PA"), QStringLiteral("Points For/Points Against"),
                             model.PageContent(s, caption));
}

StoreResult BuildPointsWebPage(const AppState& s)
{
    PointsStandingsModel model;
    // The site page always starts at week 1. PageContent then replaces the default Key, so
    // Refresh's key only matters for the rows it builds.
    model.StartWeek = 1;
    model.Refresh(s);
    return WritePointsPage(s, model, kPointsCaption);
}
