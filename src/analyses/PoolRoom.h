#pragma once
// The pool room's model: the weekly winners and last places, the five hottest
// members over a range of weeks, the best Monday-night record and the best
// Monday-night tiebreaker average, each as the lines its list shows; and the
// outputs made from those lines (the text file "PoolRoom.txt", the clipboard
// text, the printout, and the pages "poolroom.htm" and "monday.htm").
// Everything takes its inputs as arguments, so the site build writes the
// pages with no window shown.
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct AppState;

inline const QString kPoolRoomTextFileName = QStringLiteral("PoolRoom.txt");
inline const QString kPoolRoomPageName = QStringLiteral("poolroom.htm");
inline const QString kMondayPageName = QStringLiteral("monday.htm");

// The settings the pool room reads: the scoring options with the configured
// weekly and season orders, the season year and the current week.
struct PoolRoomSettings {
    ScoringOptions Scoring;
    int SeasonYear = kSeasonYear;
    int CurrentWeek = 1;
    bool PointsShown() const { return Scoring.WeeklySort == SortKey::Points; }
};

PoolRoomSettings PoolRoomSettingsOf(const AppState& s);

// One week of a member's work row: the engine's week tally and the place.
struct PoolRoomWeek : WeekTally {
    int Place = 0;   // 1 = first; never shared
};

// The work row: a member's week entries and season tally.
struct PoolRoomRow : PickTally {
    int PlayerIndex = 0;
    std::array<PoolRoomWeek, kPlayerWeekSlots> Weeks{};
};

// PlayerCount fresh rows in roster order.
QVector<PoolRoomRow> NewPoolRoomRows(int playerCount);

// ---------------------------------------------------------------------------
// Weekly winners and last places

// Weeks 1 to CurrentWeek scored and ranked one after another, the rows
// carried from week to week, so a full tie goes to the member placed higher
// the week before (in week 1 to the roster order).
QVector<PoolRoomRow> RankWeeks(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                               int playerCount, const PoolRoomSettings& settings);
// Three lines a week: the winner, the last-placed member who picked, and a
// separator.
QStringList FillWinnerList(const QVector<PoolRoomRow>& rows, const QVector<PlayerRecord>& players,
                           const PoolRoomSettings& settings);

// ---------------------------------------------------------------------------
// Season range and Monday nights

// The season tally of week slots first..last (straight up and against the
// spread) added into the rows' season part; a Monday-night judgement only for
// a decided pick of game slot 15. A first week after the last scores nothing.
void GetRegSeasonWins(QVector<PoolRoomRow>& rows, const SeasonSchedule& schedule,
                      const QVector<PlayerRecord>& players, const ScoringOptions& options, int first, int last);
void GetPtSpSeasonWins(QVector<PoolRoomRow>& rows, const SeasonSchedule& schedule,
                       const QVector<PlayerRecord>& players, const ScoringOptions& options, int first, int last);

// The five hottest members over week slots first..last: at most five lines,
// fewer when a top row is a side-pool-only member's.
QStringList HottestLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                         const PoolRoomSettings& settings, int first, int last);

// The Monday nights of weeks 1 to CurrentWeek (at most 16) scored into fresh
// rows: game slot 15, and in 2017 game slot 14 of weeks 1 and 16 (results
// and points only). WinPct and TiebreakerAverage are formed.
QVector<PoolRoomRow> ScoreMondayNights(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const PoolRoomSettings& settings);
// Best record (percentage, then smaller average, then roster order) and best
// average (smaller first, then roster order): every member with a judged
// Monday night.
QStringList BestMondayRecordLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                  int playerCount, const PoolRoomSettings& settings);
QStringList BestTiebreakerLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                int playerCount, const PoolRoomSettings& settings);

// ---------------------------------------------------------------------------
// Captions

// The caption over the weekly list ("Pct" or "Pts").
QString PoolRoomStatCaption(const PoolRoomSettings& settings);
// The caption over the three combo lists.
QString PoolRoomAverageCaption();
// The heading of the hottest and Monday-night lines in the outputs.
QString PoolRoomOutputHeading(const PoolRoomSettings& settings);

// ---------------------------------------------------------------------------
// Outputs

// What the outputs are made of: the texts the window shows.
struct PoolRoomLists {
    int CurrentWeek = 1;
    int StartWeek = 1, EndWeek = 1;   // the hottest range as chosen
    bool PointsShown = false;
    QString StatCaption;
    QStringList FirstLast, Hottest, BestMN, BestTB;
};

// All four lists for the current week, the hottest range from week 1 to it:
// what the window shows when it has loaded.
PoolRoomLists ComputePoolRoom(const AppState& s);

QStringList PoolRoomTextLines(const PoolRoomLists& lists);
// Lines joined by CR LF, no line break after the last.
QString PoolRoomClipboardText(const PoolRoomLists& lists);
// One copy of the printout (its own page breaks within).
platform::PrintResult PrintPoolRoom(platform::Printout& p, const PoolRoomLists& lists);
PageWriter BuildPoolRoomPage(const StartupSettings& s, const PoolRoomLists& lists);
PageWriter BuildMondayPage(const StartupSettings& s, const PoolRoomLists& lists);
