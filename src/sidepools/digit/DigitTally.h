#pragma once
// The digit pool's tally: how many final scores of each team ended in each
// digit 0..9 through a week, the text rows of the list, the players' counts,
// the orders and the lines of the three views.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "sidepools/digit/DigitPlayers.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

enum class DigitView { TeamsOnly = 0, PlayersOnly = 1, Both = 2 };

struct DigitTeamTally {
    quint8 Team = 0;                        // team code, 0 for the empty ends
    std::array<quint8, 10> DigitCounts{};   // scores ending in 0..9
    quint8 DigitsHit = 0;                   // digits counted at least once
};

// Entries 0..35: entries 1..34 hold the codes 1..34, entries 0 and 35 stay
// empty. The sorts move whole entries.
constexpr int kDigitTallyEntries = 36;
using DigitTally = std::array<DigitTeamTally, kDigitTallyEntries>;
// Row text by team code 0..34.
using DigitRows = std::array<QString, kTeamTextCodes>;

constexpr int kDigitLineLead = 25;   // first part of a list line

// "     NFL Digits Used ->  0  1  2  3  4  5  6  7  8  9  Total"
QString DigitPoolHeading();

// A fresh tally (codes 1..34 in entries 1..34) counting weeks 1 to
// currentWeek: for every played game (either score not 0) the home score's
// last digit for the home team and the visiting score's for the visiting
// team. A 0-0 game is not played; team codes outside 1..34 count nowhere.
DigitTally TallyTeamDigits(const SeasonSchedule& schedule, int currentWeek);

// Sets DigitsHit of every entry and returns the row of every code 1..34: per
// digit the count and two spaces or "X  " when 0, then "Bingo!" at ten
// digits, else two spaces, the number of digits and two spaces.
DigitRows BuildDigitRows(DigitTally& tally);
// The row of a team that has no score yet: ten "X  " and a total of 0.
QString EmptyDigitRow();
// A player's row: the row of the team, or the empty row for a team byte
// outside 1..32.
QString DigitRowOfTeam(const DigitRows& rows, int team);

// Score of each player = DigitsHit of its team (0 for a team byte outside 1..32).
void CopyTeamHitsToPlayers(QVector<DigitPlayerRecord>& players, const DigitTally& tally);

// Stable orders: equal keys keep their order.
void SortTeamsByName(DigitTally& tally, const TeamNameTables& t);   // entries 0..34 by location
void SortTeamsByHits(DigitTally& tally);                            // entries 1..35, most first
void SortPlayersByHits(QVector<DigitPlayerRecord>& players);        // most first
void SortPlayersByName(QVector<DigitPlayerRecord>& players);        // by the stored name

// The list lines, entries 1..teamCodeCount in array order; "Over" and
// "Under" are never listed.
QStringList ListTeams(const DigitTally& tally, const DigitRows& rows, const TeamNameTables& t, int teamCodeCount);
QStringList ListPlayers(const QVector<DigitPlayerRecord>& players, const DigitRows& rows, const TeamNameTables& t);
QStringList ListTeamsAndPlayers(const DigitTally& tally, const DigitRows& rows,
                                const QVector<DigitPlayerRecord>& players, const TeamNameTables& t,
                                int teamCodeCount);

// Sorts as the view asks and returns its lines.
QStringList ShowDigitPool(DigitView view, bool sortHighToLow, DigitTally& tally,
                          QVector<DigitPlayerRecord>& players, const DigitRows& rows, const TeamNameTables& t,
                          int teamCodeCount);

// Everything the digit pool window shows, kept apart from the window so the
// page can be written with no window at all.
class DigitPoolModel {
public:
    // Reads the players of folder and tallies through week.
    StoreResult Load(const QString& folder, const SeasonSchedule& schedule, int week);
    // Tallies afresh through week (the players stay in their order).
    void SetWeek(const SeasonSchedule& schedule, int week);
    // Sorts for the view and lists it.
    void Show(DigitView view, bool sortHighToLow, const TeamNameTables& t, int teamCodeCount);

    int Week() const { return m_week; }
    DigitView View() const { return m_view; }
    const QStringList& Lines() const { return m_lines; }
    const QVector<DigitPlayerRecord>& Players() const { return m_players; }
    const DigitTally& Tally() const { return m_tally; }

private:
    QVector<DigitPlayerRecord> m_players;
    DigitTally m_tally{};
    DigitRows m_rows;
    int m_week = 1;
    DigitView m_view = DigitView::Both;
    QStringList m_lines;
};
