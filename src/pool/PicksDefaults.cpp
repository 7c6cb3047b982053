/*
 * Finds, for one week, the members with no picks in each pool, and fills defaults for a list of
 * member indices. The defaults are sides by a rule, one over/under letter, confidence points in
 * scale order, and a tiebreaker parsed from text. The index lists from FindMissingPicks serve as
 * targets for the Apply functions, which skip indices outside the player list.
 */
#include "pool/PicksDefaults.h"

#include "pool/PicksModel.h"

#include <QRandomGenerator>
#include <algorithm>

MissingPicks FindMissingPicks(const QVector<PlayerRecord>& players, int playerCount, int weekSlot)
{
    MissingPicks m;
    // Only the first playerCount records count, clamped to the vector size. A member lands in each
    // list whose pool it joined and left empty for the week; the regular and High5 lists need
    // every game slot at 0.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    const auto noneOf = [weekSlot](const WeekGameBlock<quint8>& block) {
        for (int g = 0; g < kGameSlots; ++g)
            if (block[weekSlot][g] != 0)
                return false;
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        if (p.InRegularPool() && noneOf(p.Picks))
            m.Regular.append(i);
        if (p.SurvivorMember != 0 && p.SurvivorPick[weekSlot] == 0)
            m.Survivor.append(i);
        if (p.MarginMember != 0 && p.MarginPick[weekSlot] == 0)
            m.Margin.append(i);
        if (p.High5Member != 0 && noneOf(p.High5Picks))
            m.High5.append(i);
    }
    return m;
}

int DefaultPickFor(const GameRecord& g, DefaultSide side, QRandomGenerator& rng)
{
    switch (side) {
    case DefaultSide::Away:
        return g.AwayTeam;
    case DefaultSide::Home:
        return g.HomeTeam;
    case DefaultSide::Favourites:
        // The lower spread marks the favourite. Equal spreads give the home side for both
        // Favourites and Underdogs.
        return g.AwaySpread < g.HomeSpread ? g.AwayTeam : g.HomeTeam;
    case DefaultSide::Underdogs:
        return g.AwaySpread > g.HomeSpread ? g.AwayTeam : g.HomeTeam;
    case DefaultSide::Random:
        // Each call makes its own draw, so every game of every member is decided separately.
        return rng.bounded(2) == 0 ? g.AwayTeam : g.HomeTeam;
    }
    return 0;
}

namespace {
template <typename F>
void forTargets(QVector<PlayerRecord>& players, const QVector<int>& targets, F f)
{
    for (int i : targets)
        if (i >= 0 && i < players.size())
            f(players[i]);
}
} // namespace

void ApplyDefaultSides(QVector<PlayerRecord>& players, const QVector<int>& targets,
                       const SeasonSchedule& schedule, int weekSlot, DefaultSide side, quint8 tiebreaker,
                       QRandomGenerator& rng)
{
    forTargets(players, targets, [&](PlayerRecord& p) {
        // Every slot is overwritten, including slots without a game, and the week's tiebreaker is
        // set as well.
        for (int g = 0; g < kGameSlots; ++g)
            p.Picks[weekSlot][g] = static_cast<quint8>(DefaultPickFor(schedule.at(g, weekSlot), side, rng));
        p.Tiebreaker[weekSlot] = tiebreaker;
    });
}

void ApplyDefaultOverUnder(QVector<PlayerRecord>& players, const QVector<int>& targets, int weekSlot,
                           char letter)
{
    forTargets(players, targets, [&](PlayerRecord& p) {
        for (int g = 0; g < kGameSlots; ++g)
            p.OverUnderPicks[weekSlot][g] = letter;
    });
}

void ApplyDefaultPoints(QVector<PlayerRecord>& players, const QVector<int>& targets,
                        const SeasonSchedule& schedule, int weekSlot, const QString& scale, bool ascending)
{
    // Every target gets the same ordered values, in slot order over the slots that have a game.
    // Other slots keep their points.
    const QVector<int> values = OrderedConfidencePoints(scale, WeekGameCount(schedule, weekSlot), ascending);
    forTargets(players, targets, [&](PlayerRecord& p) {
        int k = 0;
        for (int g = 0; g < kGameSlots; ++g)
            if (HasGame(schedule.at(g, weekSlot)) && k < values.size())
                p.Points[weekSlot][g] = static_cast<quint8>(values[k++]);
    });
}

bool ParseDefaultTiebreaker(const QString& text, quint8& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Only digits are accepted, so signs and inner blanks fail, and on failure value is left
    // unchanged. For example, "007" gives 7 and "256" fails.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v > 255)
        return false;
    value = static_cast<quint8>(v);
    return true;
}
