/*
 * Helpers behind picks entry: which roster members are in the weekly and season pool, how many
 * games a week slot holds, which confidence values a scale allows and in what order they are
 * handed out, which side of a game is favoured and how a row's two options are captioned, and how
 * confidence boxes are typed and checked. The working copy is a separate set of per-member arrays
 * that MakePicksWorkingCopy fills from the player records and ApplyPicksWorkingCopy writes back,
 * so edits reach the records only when applied.
 */
#include "pool/PicksModel.h"

#include "core/TextHelpers.h"

#include <QRandomGenerator>
#include <algorithm>

QVector<int> RegularPoolMembers(const QVector<PlayerRecord>& players, int playerCount)
{
    QVector<int> members;
    // A negative count gives no members and a count past the roster stops at its end.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    for (int i = 0; i < n; ++i)
        if (players[i].InRegularPool())
            members.append(i);
    return members;
}

bool HasGame(const GameRecord& g)
{
    return g.HomeTeam != 0 && g.AwayTeam != 0;
}

int WeekGameCount(const SeasonSchedule& schedule, int weekSlot)
{
    int n = 0;
    for (int game = 0; game < kGameSlots; ++game)
        if (HasGame(schedule.at(game, weekSlot)))
            ++n;
    return n;
}

ConfidenceRange ConfidenceRangeFor(const QString& scale, int gameCount)
{
    // Only the exact text "GamesPlayed" selects 1 .. n; every other scale takes the upper range,
    // e.g. 14 games give 3 .. 16 (17 - 14 up to kGameSlots).
    if (scale == QLatin1String("GamesPlayed"))
        return {1, gameCount};
    return {17 - gameCount, kGameSlots};
}

QVector<int> OrderedConfidencePoints(const QString& scale, int gameCount, bool ascending)
{
    const ConfidenceRange r = ConfidenceRangeFor(scale, gameCount);
    QVector<int> values;
    // Example: "GamesPlayed" with 3 games, descending, gives 3, 2, 1; the other scale with 3
    // games, ascending, gives 14, 15, 16. No games gives an empty list.
    for (int k = 0; k < gameCount; ++k)
        values.append(ascending ? r.Low + k : r.High - k);
    return values;
}

QVector<int> ShuffledConfidencePoints(const QString& scale, int gameCount, QRandomGenerator& rng)
{
    QVector<int> list(gameCount + 1);   // entries 1 .. n
    for (int i = 1; i <= gameCount; ++i)
        list[i] = i;
    for (int i = gameCount; i >= 1; --i) {
        // bounded(i) yields 0 .. i - 1, so r runs 1 .. i and position i takes a value from the
        // positions not yet fixed; at i = 1 the swap is with itself.
        const int r = 1 + static_cast<int>(rng.bounded(static_cast<quint32>(i)));
        std::swap(list[r], list[i]);
    }
    // Under any scale other than "GamesPlayed" the shuffled 1 .. n move to the top of the range:
    // with kGameSlots 16, 5 games give 12 .. 16.
    const int raise = scale == QLatin1String("GamesPlayed") ? 0 : kGameSlots - gameCount;
    QVector<int> values;
    for (int i = 1; i <= gameCount; ++i)
        values.append(list[i] + raise);
    return values;
}

bool AwayFavoured(const GameRecord& g)
{
    return g.AwaySpread < g.HomeSpread;
}

bool HomeFavoured(const GameRecord& g)
{
    return g.HomeSpread < g.AwaySpread;
}

int FavouriteTeam(const GameRecord& g)
{
    return AwayFavoured(g) ? g.AwayTeam : g.HomeTeam;
}

int UnderdogTeam(const GameRecord& g)
{
    // Equal spreads give the away team here while FavouriteTeam gives the home team, so the two
    // name opposite sides even then.
    return HomeFavoured(g) ? g.AwayTeam : (AwayFavoured(g) ? g.HomeTeam : g.AwayTeam);
}

PickRowLayout LayOutPickRow(const GameRecord& g, const QString (&teamLocations)[kTeamTextCodes],
                            bool favouriteFirst, const QString& spreadEntrySide)
{
    const auto location = [&](int code) {
        return code >= 0 && code < kTeamTextCodes ? teamLocations[code] : QString();
    };
    QString away = location(g.AwayTeam);
    QString home = location(g.HomeTeam);

    QString value;
    // The appended value is the larger spread, the underdog's; the home-favourite form carries a
    // leading blank. Equal spreads leave value empty, so neither caption changes.
    if (HomeFavoured(g))
        value = QStringLiteral(" +") + FormatNumber(g.AwaySpread);
    else if (AwayFavoured(g))
        value = QStringLiteral("+") + FormatNumber(g.HomeSpread);
    if (!value.isEmpty()) {
        const bool toFavourite = spreadEntrySide == QLatin1String("Favorite");
        // Example: away 7, home -7 makes the home team favoured; the value formatted from 7 goes
        // on the away caption by default and on the home caption under "Favorite".
        const bool toHome = toFavourite ? HomeFavoured(g) : AwayFavoured(g);
        (toHome ? home : away) += value;
    }

    PickRowLayout row;
    // Equal spreads count as not away-favoured, so favourite-first also puts the home team on the
    // left then.
    if (favouriteFirst && !AwayFavoured(g)) {
        row.LeftTeam = g.HomeTeam;
        row.LeftCaption = home;
        row.RightTeam = g.AwayTeam;
        row.RightCaption = away;
    } else {
        row.LeftTeam = g.AwayTeam;
        row.LeftCaption = away;
        row.RightTeam = g.HomeTeam;
        row.RightCaption = home;
    }
    return row;
}

bool ConfidenceTyping(const QString& text, QChar digit, QString& result)
{
    // Example: "12" and the digit 5 give "25"; longer text keeps only its last character, so "123"
    // and 5 give "35".
    if (!digit.isDigit() || text.size() < 2)
        return false;
    result = text.right(1) + digit;
    return true;
}

QVector<int> DuplicateConfidenceRows(const std::array<QString, kGameSlots>& texts,
                                     const std::array<bool, kGameSlots>& visible, int row)
{
    QVector<int> rows;
    // Scanning k upward lists rows above row before those below; row itself is skipped.
    for (int k = 0; k < kGameSlots; ++k)
        if (k != row && visible[k] && texts[k] == texts[row])
            rows.append(k);
    return rows;
}

WeekPicksRecord::WeekPicksRecord()
{
    for (auto& week : OverUnderPicks)
        week.fill(' ');
}

QVector<WeekPicksRecord> MakePicksWorkingCopy(const QVector<PlayerRecord>& players, int playerCount)
{
    const int n = std::clamp<int>(playerCount, 0, players.size());
    QVector<WeekPicksRecord> copy(n);
    for (int m = 0; m < n; ++m) {
        const PlayerRecord& p = players[m];
        WeekPicksRecord& c = copy[m];
        for (int w = 0; w < kWeekSlots; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                c.Picks[w][g] = p.Picks[w][g];
                c.Points[w][g] = p.Points[w][g];
                c.OverUnderPicks[w][g] = p.OverUnderPicks[w][g];
            }
            c.Tiebreakers[w] = p.Tiebreaker[w];
        }
    }
    return copy;
}

void ApplyPicksWorkingCopy(QVector<PlayerRecord>& players, int playerCount,
                           const QVector<WeekPicksRecord>& copy, bool usingConfidencePoints)
{
    // The shortest of the three bounds the loop, so members beyond a shorter copy or roster stay
    // untouched and a negative count changes nothing.
    const int n = std::min<int>({playerCount, int(players.size()), int(copy.size())});
    for (int m = 0; m < n; ++m) {
        PlayerRecord& p = players[m];
        const WeekPicksRecord& c = copy[m];
        for (int w = 0; w < kWeekSlots; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                p.Picks[w][g] = c.Picks[w][g];
                p.OverUnderPicks[w][g] = c.OverUnderPicks[w][g];
                if (usingConfidencePoints)
                    p.Points[w][g] = c.Points[w][g];
            }
            // Conversion to quint8 keeps the low byte, so a value outside 0 .. 255 wraps, e.g. 300
            // becomes 44.
            p.Tiebreaker[w] = static_cast<quint8>(c.Tiebreakers[w]);
        }
    }
}
