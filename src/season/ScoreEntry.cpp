/*
 * Keeps a [week][game] working copy of each game's teams, scores and straight-up result. Typing a
 * pair of scores recomputes the winner and loser at once. OK writes the copy back and then sets
 * the over/under letters of every game from its final scores and its stored line. The last two
 * functions read and trim the two-digit score boxes.
 */
#include "season/ScoreEntry.h"

ScoreEdits CopyScores(const SeasonSchedule& schedule)
{
    ScoreEdits e{};
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            const GameRecord& g = schedule.games[game][week];
            // The teams are copied so that TakeScoreSlot can name the winner and loser on its own;
            // ApplyScoreEdits never writes them back.
            e[week][game] = {g.HomeTeam, g.AwayTeam, g.HomeScore, g.AwayScore,
                             g.Winner,   g.Loser,    g.WinnerScore, g.LoserScore};
        }
    return e;
}

StraightUpResult ComputeStraightUp(int homeTeam, int awayTeam, int homeScore, int awayScore)
{
    // For example, home 17 and away 24 gives winner away, loser home, 24-17.
    if (homeScore < awayScore)
        return {quint8(awayTeam), quint8(homeTeam), quint8(awayScore), quint8(homeScore)};
    if (homeScore > awayScore)
        return {quint8(homeTeam), quint8(awayTeam), quint8(homeScore), quint8(awayScore)};
    return {0, 0, quint8(homeScore), quint8(awayScore)};
}

bool TakeScoreSlot(ScoreSlotEdit& slot, int homeScore, int awayScore)
{
    const bool changed = slot.HomeScore != homeScore || slot.AwayScore != awayScore;
    slot.HomeScore = quint8(homeScore);
    slot.AwayScore = quint8(awayScore);
    // The result is recomputed even when the scores did not change, so the return value only
    // reports whether the scores changed.
    const StraightUpResult r = ComputeStraightUp(slot.HomeTeam, slot.AwayTeam, homeScore, awayScore);
    slot.Winner = r.Winner;
    slot.Loser = r.Loser;
    slot.WinnerScore = r.WinnerScore;
    slot.LoserScore = r.LoserScore;
    return changed;
}

OverUnderResult OverUnderLetters(int homeScore, int awayScore, float line)
{
    const int total = homeScore + awayScore;
    // A total of 0 counts as an unplayed game even when the line is also 0.
    if (total == 0)
        return {' ', ' '};
    const float t = float(total);
    // For example, 20 + 24 = 44 against 44.5 gives U/O, 45 against 44.5 gives O/U, and 44 against
    // 44.0 is a push with blanks.
    if (t < line)
        return {'U', 'O'};
    if (t > line)
        return {'O', 'U'};
    return {' ', ' '};
}

void ApplyScoreEdits(const ScoreEdits& edits, SeasonSchedule& schedule)
{
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            const ScoreSlotEdit& e = edits[week][game];
            GameRecord& g = schedule.games[game][week];
            g.HomeScore = e.HomeScore;
            g.AwayScore = e.AwayScore;
            g.WinnerScore = e.WinnerScore;
            g.LoserScore = e.LoserScore;
            g.Winner = e.Winner;
            g.Loser = e.Loser;
            // The line is the one already stored in the season, and every slot is recomputed,
            // including slots that were never edited.
            const OverUnderResult ou = OverUnderLetters(g.HomeScore, g.AwayScore, g.OverUnderLine);
            g.OverUnderWinner = ou.Winner;
            g.OverUnderLoser = ou.Loser;
        }
}

int ScoreBoxValue(const QString& text)
{
    int value = 0;
    // Reading stops at the first non-digit or after two characters. The check against 128 refuses
    // non-ASCII digits that isDigit accepts. So "7a" gives 7, "a7" gives 0, and "123" gives 12.
    for (int i = 0; i < text.size() && i < 2 && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

QString CutScoreText(const QString& text)
{
    // For example, "123" becomes "12"; text of two characters or fewer is returned unchanged.
    return text.size() >= 3 ? text.left(2) : text;
}
