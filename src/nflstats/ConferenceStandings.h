#pragma once
// Conference standings: every club's record with points, division,
// conference and other-conference parts over a range of weeks, straight up or
// against the spread. The outputs cover both conferences: the text of the
// text file and clipboard, the printout and the page "nflconf.htm".
#include "core/AppState.h"
#include "nflstats/DivisionTables.h"
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

struct ConfTeamRecord {
    quint8 Team = 0;
    quint8 Wins = 0;
    quint8 Losses = 0;
    quint8 Ties = 0;
    qint16 PointsFor = 0;       // straight-up tally only
    qint16 PointsAgainst = 0;
    quint8 DivisionWins = 0;
    quint8 DivisionLosses = 0;
    quint8 DivisionTies = 0;
    quint8 ConferenceWins = 0;
    quint8 ConferenceLosses = 0;
    quint8 ConferenceTies = 0;
};

inline const QString kConferencePageName = QStringLiteral("nflconf.htm");

// The window's variables, kept for the whole run (ConferenceStandings()).
struct ConferenceStandingsModel {
    TeamTable<ConfTeamRecord> ConfTable{};
    std::array<QString, kTablePositions + 2> ConfRows;
    int StartWeekIndex = 0;
    bool SpreadMode = false;   // "vs. Point Spread" ticked

    // Both clubs of every counted game of week slots first..last; neither
    // empties the table first.
    void BuildConfRegRecord(const SeasonSchedule& schedule, int first, int last);
    void BuildConfSpreadRecord(const SeasonSchedule& schedule, int first, int last);

    // Empties the table, tallies StartWeekIndex..CurrentWeek - 1 by
    // SpreadMode, sorts and builds the rows.
    void Refresh(const AppState& s);
    void SortConfTable();
    void BuildConfDisplayStrings(const TeamNameTables& names);

    DivisionRows Rows() const { return RowsByDivision(ConfTable, ConfRows); }
    // The text file and clipboard lines (both conferences).
    QStringList StandingsLines(const AppState& s) const;
    platform::PrintResult Print(platform::Printout& p, const AppState& s) const;
    // Two sections, straight up then against the spread, computed on a copy.
    QStringList PageContent(const AppState& s) const;
    StoreResult BuildWebPage(const AppState& s) const;
};

ConferenceStandingsModel& ConferenceStandings();

// "Conf" & week & ".txt"
QString ConferenceTextFileName(int currentWeek);
