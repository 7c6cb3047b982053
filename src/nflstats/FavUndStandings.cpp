/*
 * Computes the favourite and underdog standings of the shared model from FavUndStandings() and
 * writes them as a text file, clipboard text, printout and page. Refresh empties the table,
 * credits at most one club per counted game with its result against the spread, turns the records
 * into percentages, sorts and builds the rows in that order. The page runs all six views of side
 * and venue on a copy, so the window's own Side, Venue and table stay as they were.
 */
#include "nflstats/FavUndStandings.h"

#include "core/ReportOutput.h"
#include "nflstats/NflTablePage.h"

FavUndStandingsModel& FavUndStandings()
{
    static FavUndStandingsModel model;
    return model;
}

void FavUndStandingsModel::TallyFavUndRecords(const SeasonSchedule& schedule, int first, int last)
{
    for (int i = 1; i <= kTablePositions; ++i)
        FavUndTable[i].Team = static_cast<quint8>(i);
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        const std::optional<GameSide> favourite = FavouriteSide(g);
        if (!favourite)
            return;   // equal spreads: nobody's favourite
        // For the underdog view the club opposite the favourite is credited; for a home favourite,
        // that is the road club.
        const GameSide side = Side == FavUndSide::Favourites ? *favourite : OtherSide(*favourite);
        // A venue view keeps the game only when the chosen club played at that venue; Overall
        // keeps every game.
        if ((Venue == TableVenue::AtHome && side != GameSide::Home) ||
            (Venue == TableVenue::OnRoad && side != GameSide::Road))
            return;
        const int team = TeamOf(g, side);
        if (team < 1 || team > kTablePositions)
            return;
        // Only the one chosen club gets a result, always against the spread, with its division and
        // conference parts.
        AddSplitResult(FavUndTable[team], g, SpreadResult(g, side));
    });
}

void FavUndStandingsModel::ComputeFavUndPercentages()
{
    for (FavUndTeamRecord& r : FavUndTable)
        r.WinPct = nfl::WinningPercentage(r.Wins, r.Losses, r.Ties) * 100.0f;
}

void FavUndStandingsModel::SortFavUndTable()
{
    const std::span<FavUndTeamRecord> positions = TablePositions(FavUndTable);
    SortStandings(positions);
    // The stable sort keeps the SortStandings order among clubs with equal WinPct.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const FavUndTeamRecord& a, const FavUndTeamRecord& b) { return a.WinPct > b.WinPct; });
}

void FavUndStandingsModel::BuildFavUndRows(const TeamNameTables& names)
{
    FavUndRows.fill(QString());
    for (int i = 1; i <= kTablePositions; ++i)
        FavUndRows[i] = SplitRowText(names, FavUndTable[i], true);
}

void FavUndStandingsModel::Refresh(const AppState& s)
{
    // The table is emptied first because TallyFavUndRecords only adds to it.
    FavUndTable.fill(FavUndTeamRecord{});
    TallyFavUndRecords(s.Schedule, StartWeekIndex, s.CurrentWeek - 1);
    ComputeFavUndPercentages();
    SortFavUndTable();
    BuildFavUndRows(s);
}

QString FavUndTextFileName(int currentWeek)
{
    return QStringLiteral("FavUnd") + QString::number(currentWeek) + QStringLiteral(".txt");
}

QString FavUndStandingsModel::TitleLine(const AppState& s) const
{
    return (Side == FavUndSide::Favourites ? QStringLiteral("NFL Favorite Standings ")
                                           : QStringLiteral("NFL Underdog Standings ")) +
           BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
}

QString FavUndStandingsModel::VenueLine() const { return QStringLiteral("   ") + VenueText(Venue); }

QStringList FavUndStandingsModel::TextFileLines(const AppState& s) const
{
    QStringList lines;
    lines << TitleLine(s) << VenueLine() << QString();
    lines << DivisionBlocks(SplitOutputHeading, Rows());
    return lines;
}

QString FavUndStandingsModel::ClipboardText(const AppState& s) const
{
    QStringList lines;
    // Unlike the text file, the clipboard has an empty line between the title and the venue, and
    // the lines are joined with CR LF.
    lines << TitleLine(s) << QString() << VenueLine() << QString();
    lines << DivisionBlocks(SplitOutputHeading, Rows());
    return JoinLinesCrLf(lines);
}

platform::PrintResult FavUndStandingsModel::Print(platform::Printout& p, const AppState& s) const
{
    // The titles are 16 point, the rows start at 0 and use weight 500.
    return PrintDivisionTables(p, {TitleLine(s), VenueLine()}, SplitOutputHeading, Rows(), {16, 0, 500});
}

QStringList FavUndStandingsModel::PageContent(const AppState& s) const
{
    QStringList content;
    // A copy is refreshed for each of the six views, so this const method leaves the model
    // unchanged.
    FavUndStandingsModel work = *this;
    for (FavUndSide side : {FavUndSide::Favourites, FavUndSide::Underdogs})
        for (TableVenue venue : {TableVenue::Overall, TableVenue::AtHome, TableVenue::OnRoad}) {
            work.Side = side;
            work.Venue = venue;
            work.Refresh(s);
            // Each section starts with its side and week range and ends with a separator.
            content << (side == FavUndSide::Favourites ? QStringLiteral("As <B>Favorites</B> ")
                                                       : QStringLiteral("As <B>Underdogs</B> ")) +
                           BetweenWeeksText(StartWeekIndex, s.CurrentWeek);
            content << QStringLiteral("   <B>") + VenueText(venue) + QStringLiteral("</B>");
            content << QString();
            content << DivisionPageBlocks(s, SplitOutputHeading, work.Rows());
            content << QStringLiteral("<BR><HR><BR>");
        }
    return content;
}

StoreResult FavUndStandingsModel::BuildWebPage(const AppState& s) const
{
    return WriteNflTablePage(s, kFavUndPageName, QStringLiteral("NFL  Fav/Und Standings"),
                             QStringLiteral("NFL Favorite/Underdog Standings"), PageContent(s));
}
