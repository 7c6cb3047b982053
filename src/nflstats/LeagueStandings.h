#pragma once
// League standings: the 32 clubs by division with won, lost, tied and points
// over a range of weeks, overall, at home or on the road, straight up or
// against the spread; the text of the text file and clipboard, the printout
// and the page "league.htm" with all six views.
#include "core/AppState.h"
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>

struct LeagueTeamRecord {
    quint8 Team = 0;
    quint8 Wins = 0;
    quint8 Losses = 0;
    quint8 Ties = 0;
    qint16 PointsFor = 0;       // straight-up tallies only
    qint16 PointsAgainst = 0;
};

enum class TableVenue { Overall, AtHome, OnRoad };
// "Overall", "At Home", "On Road".
QString VenueText(TableVenue venue);

inline const QString kLeaguePageName = QStringLiteral("league.htm");

// The window's variables, kept for the whole run (LeagueStandings()): the page
// written for the site build counts from the first week the window last showed.
struct LeagueStandingsModel {
    TeamTable<LeagueTeamRecord> LeagueTable{};
    std::array<QString, kTablePositions + 2> LeagueRows;
    int StartWeekIndex = 0;    // week slot of the first counted week
    bool SpreadMode = false;   // "vs Point Spread" ticked
    TableVenue View = TableVenue::Overall;

    // The six tallies into LeagueTable over week slots first..last; none
    // empties the table first.
    void BuildRegOverallRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildRegHomeRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildRegRoadRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildSpreadOverallRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildSpreadHomeRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildSpreadRoadRecord(const SeasonSchedule& schedule, int first, int last);

    // Empties the table, runs the tally of View and SpreadMode over
    // StartWeekIndex..CurrentWeek - 1, sorts and builds the rows.
    void Refresh(const AppState& s);
    void SortLeagueTable();
    void BuildDisplayStrings(const TeamNameTables& names);

    // Row texts of each division (fixed division table), in standings order,
    // real teams only; with the team numbers beside them.
    QStringList DivisionRows(int division) const;
    QVector<int> DivisionTeams(int division) const;

    // The text file and clipboard lines of the view.
    QStringList StandingsLines(const AppState& s) const;
    // One printed copy.
    platform::PrintResult Print(platform::Printout& p, const AppState& s) const;
    // The page's content lines: six views computed on a copy, this one untouched.
    QStringList PageContent(const AppState& s) const;
    StoreResult BuildWebPage(const AppState& s) const;
};

LeagueStandingsModel& LeagueStandings();

// 37 characters: location in 15, W in 2, L and T in 3, PF and PA in 5 ("**"
// against the spread), four blanks.
QString LeagueRowText(const TeamNameTables& names, const LeagueTeamRecord& r, bool spreadMode);
// "NFC East        W  L  T   PF   PA" and so on; the frame captions add a blank.
QString LeagueHeading(int division);

// "League" & week & ".txt"
QString LeagueTextFileName(int currentWeek);
