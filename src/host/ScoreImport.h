#pragma once
// The two score imports: Imports ▸ NFL Scores From NFL Site reads the maker's
// spreads-and-scores feed; ImportScoreStrip reads the league's XML score
// strip. Both put the week's final scores into the season, decide each game's
// winner and loser, save the season file and recompute the spread results.
#include "core/SeasonStore.h"
#include "season/SpreadsFeed.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>

class QWidget;
struct AppState;

inline const QString kFeedScoresFile = QStringLiteral("scores.txt");
inline const QString kFeedScoresTitle = QStringLiteral("Sore Updated");
inline const QString kScoreStripTitle = QStringLiteral("Score Updater");

// Scheduled games (slots with a home team) of each week 1..21; entry 0 unused.
using WeekGameCounts = std::array<int, kSeasonWeeks + 1>;
WeekGameCounts CountScheduledGames(const SeasonSchedule& schedule);

// Straight-up winner, loser and their scores of a game from its scores.
void SetGameResult(GameRecord& g);

// Merges the feed's lines of week slot weekIndex into the season: the first
// 16 such lines, each into every slot of the week with its home team. Lines
// naming no team (0 or above 34) are ignored. Returns the slots updated: one
// side won, or a tie with a score.
int MergeFeedScores(const QVector<SpreadsScoresRecord>& records, int weekIndex, SeasonSchedule& schedule);

// "Week " & week, a line feed, updated & " of " & games & " scores updated".
QString ScoresUpdatedText(int week, int updated, int games);

// ---- The score strip -------------------------------------------------------

// The league's abbreviations by team number (0 is blank), compared without
// regard to case.
const std::array<QString, kTeamCodeCount + 1>& ScoreStripAbbrs();

struct ScoreStripGame {
    QString Quarter;      // upper case
    quint8 HomeTeam = 0;
    quint8 HomeScore = 0;
    quint8 AwayTeam = 0;
    quint8 AwayScore = 0;
    bool Final() const { return Quarter == QLatin1String("F") || Quarter == QLatin1String("FO"); }
};

struct ScoreStrip {
    bool preSeason = false;    // a game of type "PRE"
    int feedWeek = 1;          // "w" of the last week element; 1 when there is none
    QVector<ScoreStripGame> games;   // up to 16, document order
};
// Reads the strip's XML. A document that cannot be read has no elements. A
// game whose "hs" or "vs" is not a whole number 0..255 keeps its place but
// takes part in nothing; a "w" that is not a week 1..22 is ignored.
ScoreStrip ReadScoreStrip(const QByteArray& xml);

enum class StripOutcome { PreSeason, WeeksDiffer, Updated };
struct StripUpdate {
    StripOutcome outcome = StripOutcome::Updated;
    SeasonSchedule schedule{};   // what Schedule holds afterwards
    int updated = 0;
    int games = 0;               // scheduled games of the feed week
};
// inMemory is Schedule before the import, inFile the season file's content.
// Schedule is reloaded from the file first, so on a refusal it holds the
// file's content; on an update the scores and results of every slot come from
// inMemory with the strip's final scores of the feed week put in.
StripUpdate UpdateFromScoreStrip(const ScoreStrip& strip, const SeasonSchedule& inMemory,
                                 const SeasonSchedule& inFile, int currentWeek);

// The weeks-differ message.
QString StripWeeksDifferText(int feedWeek, int currentWeek);

// The strip's address on the league's site ([Options] "LeagueSite").
QString ScoreStripUrl(const QString& iniPath, int currentWeek);

// The menu item.
void newimportscores(AppState& s, QWidget* parent);
// Not offered by any menu; kept for the league's strip.
void ImportScoreStrip(AppState& s, QWidget* parent);
