/*
 * Implements the game rules declared beside it. Each function reads one GameRecord or plain counts
 * and returns a value, so callers can combine them in any order. The tables call IsPlayedGame
 * first to skip empty slots. They then take StraightUpResult, ScoreResult or SpreadResult for each
 * side and pass the result to AddToStreak and the won-lost-tied counters. The division helpers map
 * team numbers onto the fixed eight-entry name table.
 */
#include "nflstats/TeamRecordRules.h"

#include "season/ScheduleEntry.h"

// A final of 0-0 gives false, so such a game is skipped like an empty slot.
bool IsPlayedGame(const GameRecord& g) { return g.HomeScore != 0 || g.AwayScore != 0; }

GameResult StraightUpResult(const GameRecord& g, GameSide side)
{
    if (g.Winner == 0)
        return GameResult::Tie;
    return g.Winner == TeamOf(g, side) ? GameResult::Win : GameResult::Loss;
}

GameResult ScoreResult(const GameRecord& g, GameSide side)
{
    const int own = ScoreOf(g, side);
    const int other = ScoreOf(g, OtherSide(side));
    if (own > other)
        return GameResult::Win;
    return own < other ? GameResult::Loss : GameResult::Tie;
}

GameResult SpreadResult(const GameRecord& g, GameSide side)
{
    // Example: home 20 with spread -3.5 gives 16.5, and road 17 with spread 3.5 gives 20.5. The
    // road side covers, so Home gets Loss and Road gets Win.
    const float home = static_cast<float>(g.HomeScore) + g.HomeSpread;
    const float road = static_cast<float>(g.AwayScore) + g.AwaySpread;
    if (home == road)
        return GameResult::Tie;
    const bool homeCovers = home > road;
    return homeCovers == (side == GameSide::Home) ? GameResult::Win : GameResult::Loss;
}

std::optional<GameSide> FavouriteSide(const GameRecord& g)
{
    if (g.HomeSpread < g.AwaySpread)
        return GameSide::Home;
    if (g.AwaySpread < g.HomeSpread)
        return GameSide::Road;
    return std::nullopt;
}

bool IsConferenceGame(const GameRecord& g) { return g.HomeConference == g.AwayConference; }
bool IsDivisionGame(const GameRecord& g) { return g.HomeDivision == g.AwayDivision; }

StreakState AddToStreak(StreakState s, GameResult result)
{
    // The kind doubles as the index into counters below: 0 tie, 1 loss, 2 win.
    const int kind = result == GameResult::Win ? 2 : result == GameResult::Loss ? 1 : 0;
    int* counters[3] = {&s.TieStreak, &s.LossStreak, &s.WinStreak};
    // The same kind extends the run. A change of kind resets all three counters, so only the
    // current kind's counter is non-zero. Example: W, W, L leaves LossStreak 1 and WinStreak 0.
    if (s.StreakKind == kind) {
        ++*counters[kind];
    } else {
        s.StreakKind = kind;
        for (int k = 0; k < 3; ++k)
            *counters[k] = k == kind ? 1 : 0;
    }
    return s;
}

float nfl::WinningPercentage(int wins, int losses, int ties)
{
    const int games = wins + losses + ties;
    if (games == 0)
        return 0.0f;
    // Example: 9 wins, 7 losses and 1 tie give 9.5 / 17, about 0.559.
    return (static_cast<float>(wins) + static_cast<float>(ties) / 2.0f) / static_cast<float>(games);
}

int DivisionIndexOf(int team)
{
    const int d = FixedTeamDivision(team);
    // Values 1..kDivisionCount shift to 0-based indices. Anything else gives -1, which matches no
    // division.
    return d >= 1 && d <= kDivisionCount ? d - 1 : -1;
}

QString DivisionName(int division)
{
    static const char* const names[kDivisionCount] = {"NFC East", "NFC North", "NFC South", "NFC West",
                                                      "AFC East", "AFC North", "AFC South", "AFC West"};
    return division >= 0 && division < kDivisionCount ? QString::fromLatin1(names[division]) : QString();
}
