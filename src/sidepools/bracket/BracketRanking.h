#pragma once
// The bracket pool's weekly ranking: every member of the regular pool scored
// and ranked for each week 1..CurrentWeek by the weekly standings rules of the
// scoring engine, with the bracket's own departures, and written to
// "bracketwinner.dat", one record per member and week.
#include "pool/PoolScoring.h"
#include "sidepools/bracket/BracketModel.h"

// The engine's options for the bracket: the pool's weekly rules under the
// weekly sort in use, over/under never counted, the bust step decided by the
// current week's games, and every row after the first ranked one positioned.
ScoringOptions BracketScoringOptions(const StartupSettings& settings, const QString& weeklySortInUse,
                                     int currentWeek);

// One week (1-based) scored and ranked, rows in ranked order.
QVector<WeeklyStandingRow> RankBracketWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                           int playerCount, const ScoringOptions& options, int week);

// The records of weeks 1..currentWeek, each week in its ranked order: week,
// position, the 18-character name, wins, losses, tiebreaker error, points.
QByteArray BracketWinnerFileBytes(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                  int playerCount, const ScoringOptions& options, int currentWeek);

platform::FileResult WriteBracketWinnerFile(const QString& folder, const SeasonSchedule& schedule,
                                            const QVector<PlayerRecord>& players, int playerCount,
                                            const ScoringOptions& options, int currentWeek);
