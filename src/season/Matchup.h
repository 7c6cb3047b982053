#pragma once
// The won-lost matchup: each team's won-lost-tied record with points for and
// against in seven categories (season, home, road, last three weeks,
// conference, non-conference, division) and the same against the point
// spread, over the games played before the week shown; the 19 table lines of
// one game, their text, clipboard and printed forms, and the page
// "thisweek.htm" with every game of the week.
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppState;
struct NflDisplayState;

struct MatchupRecord {
    int W = 0, L = 0, T = 0;
    int PF = 0, PA = 0;   // straight-up groups only
};

// One team's counters.
struct MatchupTally {
    MatchupRecord Season, Home, Road, Last3, Division, Conference;
    MatchupRecord SeasonATS, HomeATS, RoadATS, Last3ATS, DivisionATS, ConferenceATS;
};

// Indexed by team number 0..34.
using MatchupTallyTable = std::array<MatchupTally, kTeamTextCodes>;

// The week slots a tally pass covers for currentWeek: every category covers
// 0..lastSlot; the last three weeks firstLast3Slot..lastSlot. lastSlot < 0
// (week 1) counts nothing.
struct MatchupRange {
    int lastSlot = -1;
    int firstLast3Slot = 0;
};
MatchupRange MatchupWeekRange(int currentWeek);

// The tally pass: every played game of the weeks before currentWeek.
MatchupTallyTable ComputeMatchupTallies(const SeasonSchedule& schedule, int currentWeek);

inline const QString kMatchupHeading =
    QStringLiteral("Category            W  L  T   PF   PA        W  L  T   PF   PA");
inline const QString kMatchupNotesHeading =
    QStringLiteral("Category            W  L  T   PF   PA        W  L  T   PF   PA   NOTES");
inline const QString kMatchupTitle = QStringLiteral("This Weeks Matchups");
inline const QString kMatchupPageName = QStringLiteral("thisweek.htm");
constexpr int kMatchupLineCount = 19;

// The 19 table lines of the game of home and visitor.
QStringList BuildMatchupLines(const MatchupTallyTable& tallies, const TeamNameTables& t, int home, int visitor);

// The lines with a notes blank " ________" after each of the fourteen
// category rows (lines 1..7 and 10..16).
QStringList MatchupLinesWithNotes(const QStringList& lines);

// Visitor and home text of the outputs: their locations.
QString MatchupGameTitle(const TeamNameTables& t, int visitor, int home);   // visitor " at " home

// Text file: title, empty line, game, empty line, notes heading, 19 lines.
QStringList MatchupTextFileLines(const QStringList& lines, const TeamNameTables& t, int visitor, int home);
// Clipboard: title, game, empty line, notes heading, 19 lines.
QStringList MatchupClipboardLines(const QStringList& lines, const TeamNameTables& t, int visitor, int home);
// visitor's city abbreviation & "@" & home's & ".txt", as stored.
QString MatchupTextFileName(const TeamNameTables& t, int visitor, int home);

// Draws one copy of the landscape printout.
platform::PrintResult PrintMatchup(platform::Printout& p, const QStringList& lines, const TeamNameTables& t,
                                   int visitor, int home);

// The lines of "thisweek.htm" for s.CurrentWeek from tallies. fromSiteBuild
// ends the body with "<P></P></BODY>", the window's output with "</BODY>".
// Leaves the lines of the week's last game in lastLines when given.
void WriteMatchupPage(PageWriter& page, const AppState& s, const MatchupTallyTable& tallies, bool fromSiteBuild,
                      QStringList* lastLines = nullptr);
