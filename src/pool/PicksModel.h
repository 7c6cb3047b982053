#pragma once
// Picks entry: the members who make weekly picks, the games of a week, the
// confidence scales, the favourite and underdog of a game with the captions
// of its row, the typing and checking rules of the confidence boxes, and the
// working copy of every member's selections.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QVector>
#include <array>

class QRandomGenerator;

// The members of the weekly and season pool (no side pool held alone), as
// indexes into players, in roster order.
QVector<int> RegularPoolMembers(const QVector<PlayerRecord>& players, int playerCount);

// A game slot holds a game when both its teams are set.
bool HasGame(const GameRecord& g);
// The number of games of a week slot.
int WeekGameCount(const SeasonSchedule& schedule, int weekSlot);

// Confidence values of a week of n games: "GamesPlayed" gives 1 .. n; any
// other scale ("MaxGames") gives 17 - n .. 16.
struct ConfidenceRange {
    int Low = 1;
    int High = 16;
    bool Contains(int v) const { return v >= Low && v <= High; }
};
ConfidenceRange ConfidenceRangeFor(const QString& scale, int gameCount);
// The values for the games of a week in slot order, low to high or high to low.
QVector<int> OrderedConfidencePoints(const QString& scale, int gameCount, bool ascending);
// 1 .. n shuffled (for i from n down to 1 a draw r from 1 .. i swaps entries r
// and i), raised by 16 - n under "MaxGames".
QVector<int> ShuffledConfidencePoints(const QString& scale, int gameCount, QRandomGenerator& rng);

// Favourite and underdog: the side with the smaller spread value is favoured.
bool AwayFavoured(const GameRecord& g);
bool HomeFavoured(const GameRecord& g);
// The favourite, the home team when neither side is favoured.
int FavouriteTeam(const GameRecord& g);
// The underdog, the away team when neither side is favoured.
int UnderdogTeam(const GameRecord& g);

// The two side options of a row: which team each shows and its caption. The
// left option (OpAway) shows the away team, except with the favourite-first
// layout when the away team is not favoured. The larger spread value is
// appended to the underdog's name ("Underdog") or the favourite's name
// ("Favorite"): " +" and the value for a home favourite, "+" and the value
// for an away favourite; nothing when the values are equal.
struct PickRowLayout {
    int LeftTeam = 0;
    int RightTeam = 0;
    QString LeftCaption;
    QString RightCaption;
};
PickRowLayout LayOutPickRow(const GameRecord& g, const QString (&teamLocations)[kTeamTextCodes],
                            bool favouriteFirst, const QString& spreadEntrySide);

// Typing in a confidence box once a key has been typed since it got the
// focus: a digit typed into a box of two or more characters gives the last
// character followed by the digit. Returns false when ordinary editing
// applies.
bool ConfidenceTyping(const QString& text, QChar digit, QString& result);

// Rows whose confidence text equals that of row (visible rows only), the rows
// above it first, then those below.
QVector<int> DuplicateConfidenceRows(const std::array<QString, kGameSlots>& texts,
                                     const std::array<bool, kGameSlots>& visible, int row);

// A member's selections for the whole season as the picks window edits them.
struct WeekPicksRecord {
    WeekGameBlock<quint8> Picks{};
    WeekGameBlock<quint8> Points{};
    std::array<qint16, kPlayerWeekSlots> Tiebreakers{};
    WeekGameBlock<char> OverUnderPicks{};
    WeekPicksRecord();
};

// Copies week slots 0..21 and game slots 0..15 of every member.
QVector<WeekPicksRecord> MakePicksWorkingCopy(const QVector<PlayerRecord>& players, int playerCount);
// Copies them back: picks and over/under letters always, points only when
// confidence points are used, each week's tiebreaker into its byte.
void ApplyPicksWorkingCopy(QVector<PlayerRecord>& players, int playerCount,
                           const QVector<WeekPicksRecord>& copy, bool usingConfidencePoints);
