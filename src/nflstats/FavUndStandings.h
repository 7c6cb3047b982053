#pragma once
// Favourite and underdog standings: every club's record against the spread
// in the games in which it was the favourite, or the underdog, overall, at
// home or on the road, with division, conference and non-conference parts;
// the text file, clipboard text, printout and the page "favund.htm" with all
// six views.
#include "core/AppState.h"
#include "nflstats/DivisionTables.h"
#include "nflstats/LeagueStandings.h"   // TableVenue
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

struct FavUndTeamRecord {
    quint8 Team = 0;
    quint8 Wins = 0;
    quint8 Losses = 0;
    quint8 Ties = 0;
    quint8 DivisionWins = 0;
    quint8 DivisionLosses = 0;
    quint8 DivisionTies = 0;
    quint8 ConferenceWins = 0;
    quint8 ConferenceLosses = 0;
    quint8 ConferenceTies = 0;
    float WinPct = 0;   // WinningPercentage x 100; orders the table, shown nowhere
};

enum class FavUndSide { Favourites, Underdogs };

inline const QString kFavUndPageName = QStringLiteral("favund.htm");

// The window's variables, kept for the whole run (FavUndStandings()).
struct FavUndStandingsModel {
    TeamTable<FavUndTeamRecord> FavUndTable{};
    std::array<QString, kTablePositions + 2> FavUndRows;
    int StartWeekIndex = 0;
    FavUndSide Side = FavUndSide::Favourites;
    TableVenue Venue = TableVenue::Overall;

    // Each counted game with a favourite is credited to at most one club:
    // the favourite or the underdog, at home or on the road as the view says.
    void TallyFavUndRecords(const SeasonSchedule& schedule, int first, int last);
    void ComputeFavUndPercentages();
    // Standings order, then WinPct descending (a stable third pass).
    void SortFavUndTable();
    void BuildFavUndRows(const TeamNameTables& names);
    // All four steps from an empty table over StartWeekIndex..CurrentWeek - 1.
    void Refresh(const AppState& s);

    DivisionRows Rows() const { return RowsByDivision(FavUndTable, FavUndRows); }
    // "NFL Favorite Standings Between Week a And b" (or Underdog).
    QString TitleLine(const AppState& s) const;
    // Three blanks and the venue.
    QString VenueLine() const;
    QStringList TextFileLines(const AppState& s) const;
    // As the text file with an empty line between the title and the venue.
    QString ClipboardText(const AppState& s) const;
    platform::PrintResult Print(platform::Printout& p, const AppState& s) const;
    // Six sections computed on a copy: favourites then underdogs, each overall,
    // at home and on the road.
    QStringList PageContent(const AppState& s) const;
    StoreResult BuildWebPage(const AppState& s) const;
};

FavUndStandingsModel& FavUndStandings();

// "FavUnd" & week & ".txt"
QString FavUndTextFileName(int currentWeek);
