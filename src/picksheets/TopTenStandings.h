#pragma once
// The two short tables of the top-ten picksheet: last week's weekly pool
// standings and the season standings through last week, computed by the
// pool's scoring engine with the sheet's own rules, and the lines of their
// first ten members as the sheet prints and writes them.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/Settings.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QVector>

// The week slot of last week for a sheet of currentWeek: currentWeek - 2,
// never below 0 (a week-1 sheet shows week 1 itself).
int TopTenLastWeekSlot(int currentWeek);

// The engine's options as the sheet scores: the pool's options with no
// over/under, the Monday guess and its difference on every member, the bust
// step whenever "bust if over" is on, the season's Monday average over every
// week with a pick, and the minimum rules judged on the sheet's week.
ScoringOptions TopTenScoringOptions(const StartupSettings& s, int currentWeek);

struct TopTenStandings {
    QVector<WeeklyStandingRow> Weekly;   // every counted member, ranked
    QVector<SeasonStandingRow> Season;
};

// Both tables over the counted members (members of a side pool only are
// left out): last week alone and weeks 1 through last week.
TopTenStandings ComputeTopTenStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const ScoringOptions& options, int lastWeekSlot);

// One printed line of each half.
struct TopTenWeeklyLine {
    QString name;   // PlayingName as stored (18 characters)
    int wins = 0, losses = 0, ties = 0;
    int mondayDiff = 0;
    float value = 0;   // points won or winning percentage
};
struct TopTenSeasonLine {
    QString name;
    int wins = 0, losses = 0, ties = 0;
    float value = 0;
};

constexpr int kTopTenLines = 10;

// What the sheet shows of the standings: the weekly list (rows whose
// PoolKind is not 2) and the season list (PoolKind not 1), each cut to ten.
struct TopTenTables {
    QVector<TopTenWeeklyLine> weekly;
    QVector<TopTenSeasonLine> season;
    bool weeklyPoints = false;   // WeeklySortOrder "Points": points, else percentages
    bool seasonPoints = false;   // SeasonSortOrder "Points"
    bool mondayTiebreaker = false;
    int LineCount() const { return int(std::max(weekly.size(), season.size())); }
};

TopTenTables BuildTopTenTables(const TopTenStandings& standings, const QVector<PlayerRecord>& players,
                               const StartupSettings& s);

// A value as "#0.0" with its whole part right-aligned in width.
QString TopTenValueText(float value, int width);
// The 37-character weekly part of a text line.
QString TopTenWeeklyText(const TopTenWeeklyLine& line, bool mondayTiebreaker);
// The season part of a text line.
QString TopTenSeasonText(const TopTenSeasonLine& line);
