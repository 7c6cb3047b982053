#pragma once
// The week's result after the weekly standings are ranked: who won the week
// when every game has a score, or, with one game left, what each member still
// needs from it (the side that must win and the Monday-night range then
// needed). Fills the ResultText of the ranked weekly rows.
#include "core/TeamNames.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QVector>

inline const QString kWinnerText = QStringLiteral("Winner");
inline const QString kOutText = QStringLiteral("**  ");
constexpr int kNoUpperBound = 250;

// A team's city abbreviation padded with blanks to three characters; the
// table is indexed by team code (TeamCityAbbrs).
QString PaddedCityAbbr(const QString* teamCityAbbrs, int team);

// Every game has a score: "Winner" for the leader and every row tied with
// the leader, "**  " for the later rows. Sorts "Wins" and "Points" only.
void MarkWeeklyWinners(QVector<WeeklyStandingRow>& rows, const ScoringOptions& options);

// Exactly one game (gameSlot) of the week has no score. Returns true when a
// single member can still win the week (that member is the "Winner" and the
// window shows its "Result" heading).
bool AnalyseLastGame(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule,
                     const QVector<PlayerRecord>& players, int weekSlot, int gameSlot,
                     const ScoringOptions& options, const QString* teamCityAbbrs);

void WriteNeedsPlain(QVector<WeeklyStandingRow>& rows, int home, int away, const QString* teamCityAbbrs);
void WriteNeedsWithRanges(QVector<WeeklyStandingRow>& rows, int home, int away, const ScoringOptions& options,
                          const QString* teamCityAbbrs);
// The need texts of one case: abbreviation, then "(Any #) " or the range.
QString AppendHomeNeed(const WeeklyStandingRow& row, int home, bool bustRule, const QString* teamCityAbbrs);
QString AppendAwayNeed(const WeeklyStandingRow& row, int away, bool bustRule, const QString* teamCityAbbrs);

struct WeeklyResultOutcome {
    int UnplayedGames = 0;
    bool ResultHeading = false;   // the last-game analysis left one member
};

// The weekly window's step after the positions: with the sort "Wins" or
// "Points", MarkWeeklyWinners when no game is left, AnalyseLastGame when one is.
WeeklyResultOutcome ApplyWeeklyResults(QVector<WeeklyStandingRow>& rows, const SeasonSchedule& schedule,
                                       const QVector<PlayerRecord>& players, int weekSlot,
                                       const ScoringOptions& options, const QString* teamCityAbbrs);
