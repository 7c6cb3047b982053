#pragma once
// The eight division tables as the standings outputs write them: a heading
// and the rows of each division, an empty line between two divisions; the
// printout of those tables under centred title lines; and the 68-character
// rows with division, conference and other-conference parts that the
// conference and favourite/underdog standings share, with their headings.
#include "core/Settings.h"
#include "core/TeamNames.h"
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

using DivisionRows = std::array<QStringList, kDivisionCount>;

// Each division's heading(d) and rows, in division order, with one empty
// line between two divisions and none after the last.
QStringList DivisionBlocks(const std::function<QString(int)>& heading, const DivisionRows& rows);
// The same for a page: headings in the page's heading colour, row texts escaped.
QStringList DivisionPageBlocks(const StartupSettings& s, const std::function<QString(int)>& heading,
                               const DivisionRows& rows);

// How a standings printout sets its type.
struct DivisionPrintLayout {
    double titleSize = 11;   // "Arial", bold, underlined, each title line centred
    double left = 0;         // x of the headings and rows, twips
    int rowWeight = 400;     // "Courier New" 11; headings bold and underlined
};
// One copy: an empty line, the top left corner, the title lines, an empty
// line, then the division tables (an empty line before each after the first).
platform::PrintResult PrintDivisionTables(platform::Printout& p, const QStringList& titleLines,
                                          const std::function<QString(int)>& heading, const DivisionRows& rows,
                                          const DivisionPrintLayout& layout);

// ---------------------------------------------------------------------------
// Rows with division, conference and other-conference parts

// Frame captions (69 characters, a trailing blank) and output headings (68).
QString SplitFrameHeading(int division);
QString SplitOutputHeading(int division);

// 68 characters: location in 15, W/L/T, the two point columns (points, or
// "**" right-aligned when noPoints), then the division, conference and
// other-conference triples. A longer location is written whole.
template <class Record>
QString SplitRowText(const TeamNameTables& names, const Record& r, bool noPoints);

QString SplitRowText(const QString& location, const std::array<int, 3>& overall, int pointsFor,
                     int pointsAgainst, bool noPoints, const std::array<int, 3>& division,
                     const std::array<int, 3>& conference);

template <class Record>
QString SplitRowText(const TeamNameTables& names, const Record& r, bool noPoints)
{
    int pf = 0, pa = 0;
    if constexpr (requires { r.PointsFor; }) {
        pf = r.PointsFor;
        pa = r.PointsAgainst;
    }
    const QString location = r.Team < kTeamTextCodes ? names.TeamLocations[r.Team] : QString();
    return SplitRowText(location, {r.Wins, r.Losses, r.Ties}, pf, pa, noPoints,
                        {r.DivisionWins, r.DivisionLosses, r.DivisionTies},
                        {r.ConferenceWins, r.ConferenceLosses, r.ConferenceTies});
}

// Credits a result to a record with division and conference parts, as the
// game's bytes say.
template <class Record>
void AddSplitResult(Record& r, const GameRecord& g, GameResult result)
{
    AddResult(r, result);
    if (IsConferenceGame(g))
        AddResult(r.ConferenceWins, r.ConferenceLosses, r.ConferenceTies, result);
    if (IsDivisionGame(g))
        AddResult(r.DivisionWins, r.DivisionLosses, r.DivisionTies, result);
}

// Rows of each division of a sorted table: rows[pos] of the listed positions.
template <class Record, class Rows>
DivisionRows RowsByDivision(const TeamTable<Record>& table, const Rows& rows)
{
    DivisionRows out;
    for (int d = 0; d < kDivisionCount; ++d)
        for (int pos : ListedPositions(table, d))
            out[d] << rows[pos];
    return out;
}
