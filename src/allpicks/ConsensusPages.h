#pragma once
// The week's consensus table (written into consensus.htm and closing the two
// pick pages) and the season consensus page "consensus.htm".
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "core/PageHelpers.h"

#include <QString>
#include <array>

inline const QString kConsensusPageName = QStringLiteral("consensus.htm");
// The notice of the all-picks pages' footer.
inline const QString kAllPicksPageNotice = QStringLiteral("Copyright &#169 2017");

// HTML table cells of the all-picks pages: an opening, the text and "</TD>".
namespace allpicks_cells {
QString Font(const QString& color);   // <FONT FACE="MS Sans Serif" COLOR=... SIZE="-1">
QString Cell(const QString& opening, const QString& text);
} // namespace allpicks_cells

// The week's consensus rows, added to an open table with title span
// tableColumns, and the table's close. A column is a ticked game slot with
// both teams. With spreads (SpreadsInUse not "No") by favourite and
// underdog, else by visitor and home team; "Pts" rows only for "Points".
void WriteWeekConsensusTableLines(PageWriter& page, const AppState& s, const AllPicksReport& report,
                                  const AllPicksChoices& choices, int tableColumns);
void WriteWeekConsensusTable(PageWriter& page, const AppState& s, const AllPicksReport& report,
                             const AllPicksChoices& choices, int tableColumns);
// The one of the two that SpreadsInUse asks for.
void WriteWeekConsensusRows(PageWriter& page, const AppState& s, const AllPicksReport& report,
                            const AllPicksChoices& choices, int tableColumns);

struct TeamConsensusRecord {
    int Wins = 0, Losses = 0, Ties = 0;
    qint32 TimesPicked = 0, OpponentPicked = 0;
    qint32 PointsOn = 0, PointsAgainst = 0;
    float PickedPercent = 0, OpponentPercent = 0;
    QString PickDifferenceText, PercentDifferenceText;
    float PercentDifference = 0;
    float PointsDifference = 0;
    QString PointsDifferenceText;
    int TeamNumber = 0;
};
using SeasonConsensusTable = std::array<TeamConsensusRecord, kTeamTextCodes>;

// The season tally of weeks 1..week with the teams' records, sorted stably
// by percentage difference ("Points": points difference), highest first.
SeasonConsensusTable TallySeasonConsensus(const AppState& s, int week);

// consensus.htm in memory: the week table of report, then the season table.
PageWriter BuildSeasonConsensusPage(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices);
// Writes consensus.htm into the Webpages folder.
StoreResult WriteSeasonConsensusPage(const AppState& s, const AllPicksReport& report,
                                     const AllPicksChoices& choices);
