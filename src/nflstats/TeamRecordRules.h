#pragma once
// The rules every NFL table counts by: which games count, a side's result
// straight up, by the scores and against the spread, the favourite, division
// and conference games, streaks, the winning percentage, the standings order
// and the fixed division table the tables are listed by.
//
// Results against the spread are always recomputed here from the scores and
// the spreads; the stored SpreadWinner and SpreadLoser are never read.
#include "core/SeasonStore.h"

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

enum class GameSide { Home, Road };
enum class GameResult { Win, Loss, Tie };

inline GameSide OtherSide(GameSide side) { return side == GameSide::Home ? GameSide::Road : GameSide::Home; }
inline int TeamOf(const GameRecord& g, GameSide side) { return side == GameSide::Home ? g.HomeTeam : g.AwayTeam; }
inline int ScoreOf(const GameRecord& g, GameSide side) { return side == GameSide::Home ? g.HomeScore : g.AwayScore; }

// True when either score is non-zero.
bool IsPlayedGame(const GameRecord& g);
// By the stored Winner: the side's team gives Win, 0 gives Tie, else Loss.
GameResult StraightUpResult(const GameRecord& g, GameSide side);
// By comparing the two scores.
GameResult ScoreResult(const GameRecord& g, GameSide side);
// Score plus spread of each side in single precision; the greater total
// covers, equal totals push.
GameResult SpreadResult(const GameRecord& g, GameSide side);
// The side with the smaller spread; none when the spreads are equal.
std::optional<GameSide> FavouriteSide(const GameRecord& g);
// From the game's own bytes (all-zero bytes count as both).
bool IsConferenceGame(const GameRecord& g);
bool IsDivisionGame(const GameRecord& g);

// StreakKind: 2 after a win, 1 after a loss, 0 after a tie or before any game.
struct StreakState {
    int StreakKind = 0;
    int WinStreak = 0;
    int LossStreak = 0;
    int TieStreak = 0;
    bool operator==(const StreakState&) const = default;
};
StreakState AddToStreak(StreakState streak, GameResult result);

// (Wins + Ties / 2) / (Wins + Losses + Ties) in single precision; 0 without
// games. A fraction, in a namespace of its own beside the pool's percentage
// times 100.
namespace nfl {
float WinningPercentage(int wins, int losses, int ties);
}

// Adds a result to a won-lost-tied triple.
template <class Count>
void AddResult(Count& wins, Count& losses, Count& ties, GameResult result)
{
    switch (result) {
    case GameResult::Win: ++wins; break;
    case GameResult::Loss: ++losses; break;
    case GameResult::Tie: ++ties; break;
    }
}
template <class Record>
void AddResult(Record& r, GameResult result)
{
    AddResult(r.Wins, r.Losses, r.Ties, result);
}

// Standings order of the records at positions 1..count (positions.size()):
// losses ascending, then wins descending, each pass stable, so equal wins and
// losses keep the order they came in (team-number order). Ties are no key.
template <class Record>
void SortStandings(std::span<Record> positions)
{
    std::stable_sort(positions.begin(), positions.end(),
                     [](const Record& a, const Record& b) { return a.Losses < b.Losses; });
    std::stable_sort(positions.begin(), positions.end(),
                     [](const Record& a, const Record& b) { return a.Wins > b.Wins; });
}

// A table of team records: positions 0..35, positions 1..34 in use, each
// position i holding team i until a sort reorders them.
constexpr int kTablePositions = 34;
template <class Record>
using TeamTable = std::array<Record, kTablePositions + 2>;

template <class Record>
void ClearTeamTable(TeamTable<Record>& table)
{
    table.fill(Record{});
    for (int i = 1; i <= kTablePositions; ++i)
        table[i].Team = static_cast<quint8>(i);
}
template <class Record>
std::span<Record> TablePositions(TeamTable<Record>& table)
{
    return std::span<Record>(table.data() + 1, kTablePositions);
}

// Calls fn(game) for every played game of week slots firstSlot..lastSlot
// (nothing when first is after last), game slots 0..15 in each week.
template <class Fn>
void ForEachCountedGame(const SeasonSchedule& schedule, int firstSlot, int lastSlot, Fn fn)
{
    firstSlot = std::max(firstSlot, 0);
    lastSlot = std::min(lastSlot, kWeekSlots - 1);
    for (int w = firstSlot; w <= lastSlot; ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = schedule.at(g, w);
            if (IsPlayedGame(game))
                fn(game);
        }
}

// Adds the played games of week slots firstSlot..lastSlot to the points of a
// table's teams 1..34: Games and HomeGames or RoadGames, PointsFor and
// PointsAgainst with their home or road parts.
template <class Record>
void AddPointsOfGames(TeamTable<Record>& table, const SeasonSchedule& schedule, int firstSlot, int lastSlot)
{
    ForEachCountedGame(schedule, firstSlot, lastSlot, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            if (team < 1 || team > kTablePositions)
                continue;
            Record& r = table[team];
            const int own = ScoreOf(g, side), other = ScoreOf(g, OtherSide(side));
            const bool home = side == GameSide::Home;
            ++r.Games;
            ++(home ? r.HomeGames : r.RoadGames);
            r.PointsFor += own;
            (home ? r.HomePointsFor : r.RoadPointsFor) += own;
            r.PointsAgainst += other;
            (home ? r.HomePointsAgainst : r.RoadPointsAgainst) += other;
        }
    });
}

// The fixed division table: 0 NFC East, 1 NFC North, 2 NFC South, 3 NFC West,
// 4 AFC East, 5 AFC North, 6 AFC South, 7 AFC West; -1 outside 1..32.
constexpr int kDivisionCount = 8;
int DivisionIndexOf(int team);
// "NFC East" .. "AFC West".
QString DivisionName(int division);

// Positions 1..34 of a sorted table whose teams belong to the division and
// are listed: team numbers 1..32 that IsRealTeam accepts, in standings order.
template <class Record>
QVector<int> ListedPositions(const TeamTable<Record>& table, int division)
{
    QVector<int> positions;
    for (int pos = 1; pos <= kTablePositions; ++pos) {
        const int team = table[pos].Team;
        if (team >= 1 && team <= 32 && IsRealTeam(team) && DivisionIndexOf(team) == division)
            positions << pos;
    }
    return positions;
}
