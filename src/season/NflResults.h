#pragma once
// The weekly NFL results: one line per game of a week (winner's side on the
// left, the home team's location in capitals, the underdog marked "+" with its
// points), the report text, the bye teams, the printout of one copy and the
// page "nfl.htm".
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppState;
struct StartupSettings;

// One game's result line. A slot without a game has an empty left team.
struct NflResultLine {
    QString leftTeam;    // with its spread mark, "+3.5 ATLANTA"
    QString rightTeam;   // with its spread mark, "Carolina +3.5"
    QString leftScore;
    QString rightScore;
    bool isEmpty() const { return leftTeam.isEmpty(); }
};
using NflResultLines = std::array<NflResultLine, kGameSlots>;

// Which slots of a week get a line: the window and the text outputs list the
// games with both teams, the page the slots whose home team is set.
enum class NflSlotRule { BothTeams, HomeTeamSet };

// The line of one game (whatever its teams).
NflResultLine BuildNflResultLine(const GameRecord& g, const TeamNameTables& t);
// The lines of week (1..21); slots that the rule leaves out stay empty.
NflResultLines BuildNflResultLines(const SeasonSchedule& schedule, const TeamNameTables& t, int week,
                                   NflSlotRule rule);

// The report text of week as lines (no line break after the last).
QStringList NflReportLines(const NflResultLines& lines, int week);
// The report as one text, lines joined by CR LF.
QString NflReportText(const NflResultLines& lines, int week);
// One game's report line.
QString NflReportLine(const NflResultLine& line);

// "NFLWk" & week & ".txt"
QString NflResultsTextFileName(int week);

// The message of "Bye Teams": "Bye Teams For Week " & week, then the location
// of every team 1..32 without a game in the week, or "Full Card This Week".
QString NflByeTeamsText(const SeasonSchedule& schedule, const TeamNameTables& t, int week);

// Draws one copy of the printout of week (one page).
platform::PrintResult PrintNflResults(platform::Printout& p, const SeasonSchedule& schedule,
                                      const TeamNameTables& t, int week);

// The score sheet of weeks week and week + 1 on one page: each game with
// blanks for the two spreads and the two scores.
platform::PrintResult PrintScoreSheet(platform::Printout& p, const SeasonSchedule& schedule,
                                      const TeamNameTables& t, int week);

// The lines of "nfl.htm" for week.
void WriteNflResultsPage(PageWriter& page, const AppState& s, int week);
// Writes "nfl.htm" for s.CurrentWeek into the web folder (the program folder
// when "Webpages" is missing).
StoreResult BuildNflResultsPage(const AppState& s);

inline const QString kNflResultsPageName = QStringLiteral("nfl.htm");
