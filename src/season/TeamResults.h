#pragma once
// One NFL team's season week by week: the opponent, the score, the running
// won-lost-tied record and the result against the spread, with the home, road
// and spread records and the points for and against; the text and printed
// forms of it, the team list and the page "nflteams.htm" with every team.
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct AppState;

inline const QString kTeamHeaderWithSpreads =
    QStringLiteral(" Week       Opponent       Result   W- L- T  PS.Result ");
inline const QString kTeamHeaderWithoutSpreads =
    QStringLiteral(" Week       Opponent       Result   W- L- T ");
inline const QString kTeamResultsPageName = QStringLiteral("nflteams.htm");

struct TeamSeasonResults {
    int team = 0;
    // Per stored week 0..21: the line without and with the spread column.
    // Weeks 0..20 are built; week 21 stays empty.
    QString lines[kWeekSlots];
    QString psLines[kWeekSlots];
    int won = 0, lost = 0, tied = 0;
    int homeWon = 0, homeLost = 0, homeTied = 0;
    int roadWon = 0, roadLost = 0, roadTied = 0;
    int atsWon = 0, atsLost = 0, atsTied = 0;
    int pointsFor = 0, pointsAgainst = 0;
    int gamesPlayed = 0;
};

// Builds team's season over the first seasonWeeks stored weeks.
TeamSeasonResults BuildTeamSeasonResults(const SeasonSchedule& schedule, const TeamNameTables& t, int team,
                                         int seasonWeeks = kSeasonWeeks);

// "5 - 2 - 0"
QString TeamRecordText(int won, int lost, int tied);
// Total per game as "#0.0"; "0.0" when no game was played.
QString TeamAverageText(int total, int games);

// The window's list: the 21 week lines with the spread column, 56 dashes
// after week 17; without spreads the lines without that column, 44 dashes.
QStringList TeamWindowListLines(const TeamSeasonResults& r, bool withSpreads = true);
// The output body: header and week lines. With spreads: the 21 lines with
// the spread column and 52 dashes after week 17; without: the 22 stored weeks
// without it and 44 dashes after week 17.
QStringList TeamOutputBody(const TeamSeasonResults& r, bool withSpreads);
// The page's two summary lines ("Record At Home:" ... and "Record On Road:" ...).
QStringList TeamSummaryLines(const TeamSeasonResults& r);
// Text file and clipboard lines: location & "  " & nickname, "NFL Schedule and
// Results", an empty line, the output body.
QStringList TeamTextLines(const TeamSeasonResults& r, const TeamNameTables& t, bool withSpreads);
// The team's city abbreviation & ".txt".
QString TeamTextFileName(const TeamNameTables& t, int team);

// Draws one copy of the printout of the output body (one page).
platform::PrintResult PrintTeamResults(platform::Printout& p, const TeamSeasonResults& r,
                                       const TeamNameTables& t, bool withSpreads);

// ---------------------------------------------------------------------------
// Team list and page order

struct TeamListEntry {
    QString location;
    int code = 0;
};

// The teams of the window's list: codes 1..teamCodeCount that are real teams
// and whose location is not "Over" or "Under", sorted by location.
QVector<TeamListEntry> BuildTeamList(const TeamNameTables& t, int teamCodeCount);

// Sorts entries lower..upper ascending by location without regard to case
// (a Shell sort, as the page has always ordered its teams).
void SSortWebStruct(QVector<TeamListEntry>& entries, int lower, int upper);

// The page's team order: codes 0..34 sorted by location, those of 1..32 kept.
QVector<int> TeamPageOrder(const TeamNameTables& t);

// How each team's section of the page is written.
enum class TeamPageBody {
    AllWeeksWithSpreads,       // the site build: the 22 stored weeks with the spread column
    OutputWithSpreads,         // the window, "Show PS Results" ticked
    OutputWithoutSpreads,      // the window, not ticked
};

// The lines of "nflteams.htm" for the given teams in the given order.
void WriteTeamResultsPage(PageWriter& page, const AppState& s, const QVector<int>& teams, TeamPageBody body);
// Writes "nflteams.htm" with every team in page order (the site build).
StoreResult BuildTeamResultsPage(const AppState& s);
// Writes it for the window's teams and body.
StoreResult SaveTeamResultsPage(const AppState& s, const QVector<int>& teams, TeamPageBody body);
