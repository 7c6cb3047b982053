#pragma once
// The High 5 pool: every member picks five teams a week and scores the points
// the pool gives for the number of them that win. The rows, the picks entry,
// the weekly and season scoring and the page "high5.htm".
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct AppState;
struct TeamNameTables;

inline const QString kHigh5Section = QStringLiteral("High5");
inline const QString kHigh5PageName = QStringLiteral("high5.htm");

enum class High5Sort { None, Points, Player };

// The pool's settings as the window holds them.
struct High5Settings {
    std::array<int, 5> WinValues{};   // points for 1..5 winners
    bool AgainstSpread = false;       // [High5] "pointspreads" = "playing"
    High5Sort Sort = High5Sort::None; // [High5] "sortwins" = "points" / "player"
    quint32 WinColour = 0, LossColour = 0;

    // Points of a week with `winners` winners (0 for none).
    int WeekValue(int winners) const { return winners >= 1 && winners <= 5 ? WinValues[winners - 1] : 0; }
};

// Reads [High5] from the settings file.
High5Settings ReadHigh5Settings(const QString& iniPath);
// The texts written for the spread and sort settings.
QString High5SpreadText(bool againstSpread);
QString High5SortText(High5Sort sort);   // empty for none

// One work row per roster entry, members or not.
struct High5StandingRecord {
    qint16 PlayerIndex = 0;
    quint8 High5Member = 0;
    std::array<quint8, kPlayerWeekSlots> WeekWinners{};
    float WeekPoints = 0;
    float SeasonPoints = 0;
    std::array<QString, 5> PickTexts;
    std::array<QString, 5> PickResults;   // "y" won, "n" lost, " " otherwise
};

QVector<High5StandingRecord> BuildHigh5Rows(const QVector<PlayerRecord>& players);

// The teams of a member's week in game-slot order (at most five are shown).
QVector<int> High5PicksOfWeek(const PlayerRecord& member, int weekSlot);

// Stores the five list texts as the member's picks of the week: each text is
// matched to a team's trimmed location without regard to case (blank matches
// nothing); a team is stored in the cell of the game it plays that week, a
// later list overwriting an earlier one in the same game; a team without a
// game that week is not stored.
void StoreHigh5Picks(PlayerRecord& member, const SeasonSchedule& schedule, int weekSlot,
                     const QString (&teamLocations)[kTeamTextCodes], const QStringList& listTexts);

// Scores week slot w for every row: winners, points, and the week's pick
// texts and results.
void ScoreHigh5Week(QVector<High5StandingRecord>& rows, const QVector<PlayerRecord>& players,
                    const SeasonSchedule& schedule, int weekSlot, const High5Settings& settings,
                    const QString (&cityAbbrs)[kTeamTextCodes]);

// Recomputes from zero: weeks 1..currentWeek in turn, each followed by the
// stable sort chosen. The rows end describing currentWeek.
void ComputeHigh5Season(QVector<High5StandingRecord>& rows, const QVector<PlayerRecord>& players,
                        const SeasonSchedule& schedule, int currentWeek, const High5Settings& settings,
                        const QString (&cityAbbrs)[kTeamTextCodes]);

// The grid's "YTD": the week values of weeks 1..17.
int High5YearToDate(const High5StandingRecord& row, const High5Settings& settings);

// "high5.htm" for week currentWeek, from the rows as the last computation
// left them. The colours come from `settings` (the caller reads them again
// from the settings file).
PageWriter BuildHigh5Page(const AppState& s, const QVector<High5StandingRecord>& rows,
                          const High5Settings& settings, int currentWeek);
