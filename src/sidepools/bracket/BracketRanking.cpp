/*
 * Builds the scoring options the bracket ranks with, and the "bracketwinner.dat" file. For each
 * week from 1 up to the current week, the weekly standings engine ranks the players. One
 * Windows-1252 record is written per ranked row, and the whole file is replaced on disk. The
 * options must come from BracketScoringOptions so that every week is ranked under the same rules.
 */
#include "sidepools/bracket/BracketRanking.h"

#include "core/DamagedFiles.h"
#include "core/RecordCodec.h"
#include "platform/Windows1252.h"

#include <QDir>

ScoringOptions BracketScoringOptions(const StartupSettings& settings, const QString& weeklySortInUse,
                                     int currentWeek)
{
    // The bracket does not read [Options] "OverUnder": over/under never counts.
    ScoringOptions o = MakeScoringOptions(settings, weeklySortInUse, weeklySortInUse, QString());
    // Turned off after MakeScoringOptions, so a pool setting cannot bring over/under back in.
    o.OverUnderPlaying = false;
    o.CurrentWeek = currentWeek;
    // Week slots are 0-based, so week 5 looks up its bust step in slot 4.
    o.BustStepWeekSlot = currentWeek - 1;
    // Gives a position to every row after the first ranked one, so that BracketMatchWinner can
    // compare two players.
    o.PositionEveryRowAfterFirstPick = true;
    return o;
}

QVector<WeeklyStandingRow> RankBracketWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                           int playerCount, const ScoringOptions& options, int week)
{
    // The engine takes a 0-based week index, so week 1 is asked for as 0. Only the rows are kept.
    return ComputeWeeklyStandings(schedule, players, playerCount, options, week - 1).Rows;
}

QByteArray BracketWinnerFileBytes(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                  int playerCount, const ScoringOptions& options, int currentWeek)
{
    QString text;
    // Every week from 1 is rewritten each time, so the file holds the whole history up to the
    // current week. A current week below 1 gives an empty file.
    for (int week = 1; week <= currentWeek; ++week) {
        const QVector<WeeklyStandingRow> rows = RankBracketWeek(schedule, players, playerCount, options, week);
        // r.PlayerIndex indexes players. The name is fitted to kPlayingNameWidth so every record
        // has the same name field.
        for (const WeeklyStandingRow& r : rows)
            text += RecordLine()
                        .number(week)
                        .number(r.Position)
                        .text(FixedText(players[r.PlayerIndex].PlayingName, kPlayingNameWidth))
                        .number(r.Wins)
                        .number(r.Losses)
                        .number(r.TiebreakerError)
                        .number(r.PointsWon)
                        .record();
    }
    // The text is converted to Windows-1252 bytes before it is written.
    return platform::ToWindows1252(text);
}

// Returns the result of the replacement, which the caller reports when it fails.
platform::FileResult WriteBracketWinnerFile(const QString& folder, const SeasonSchedule& schedule,
                                            const QVector<PlayerRecord>& players, int playerCount,
                                            const ScoringOptions& options, int currentWeek)
{
    // The results are rewritten at every opening; a file found cut when read is
    // copied aside first.
    return ReplaceWholeFileKeepingDamaged(QDir(folder).filePath(kBracketWinnerFileName),
                                          BracketWinnerFileBytes(schedule, players, playerCount, options, currentWeek));
}
