#pragma once
// The statistics matchup: box scores of the games, each team's summed
// figures and those of its opponents (over the season before the week shown,
// or over a rolling window of its last games), the per-game values and rates,
// the differences between the two sides and which side has the advantage.
#include "core/SeasonStore.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <vector>

// One side of a box score.
struct BoxScoreSide {
    quint8 Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, OT = 0;
    quint8 Final = 0;
    qint16 ReturnYards = 0;
    quint8 FirstDowns = 0, FirstDownsRushing = 0, FirstDownsPassing = 0, FirstDownsPenalty = 0;
    quint8 ThirdDownAttempts = 0, ThirdDownSuccesses = 0;
    qint16 TotalNetYards = 0;
    quint8 TotalPlays = 0;
    qint16 NetYardsRushing = 0;
    quint8 RushingPlays = 0;
    qint16 NetYardsPassing = 0;
    quint8 PassAttempts = 0, Completions = 0, TimesIntercepted = 0;
    quint8 TimesSacked = 0, SackYardsLost = 0;
    quint8 Penalties = 0;
    qint16 PenaltyYards = 0;
    quint8 Fumbles = 0, FumblesLost = 0;
    quint8 Touchdowns = 0, RushingTouchdowns = 0, PassingTouchdowns = 0;
    quint8 FieldGoalsAttempted = 0, FieldGoalsMade = 0;
    quint8 PossessionMinutes = 0;
};

// The box score of one game; HomeTeam 0 = no game in the slot.
struct BoxScoreRecord {
    quint8 HomeTeam = 0;
    quint8 VisitingTeam = 0;
    BoxScoreSide Home, Visitor;
    bool IsPlayed() const { return Home.Final != 0 || Visitor.Final != 0; }
};

// The box scores of the season: game slots 0..16 by week slots 0..22, all
// empty to begin with.
class BoxScoreTable {
public:
    static constexpr int kGames = 17;
    static constexpr int kWeeks = 23;
    BoxScoreTable() : m_records(kGames * kWeeks) {}
    BoxScoreRecord& at(int game, int week) { return m_records[game * kWeeks + week]; }
    const BoxScoreRecord& at(int game, int week) const { return m_records[game * kWeeks + week]; }
    void clear() { m_records.assign(kGames * kWeeks, BoxScoreRecord{}); }

private:
    std::vector<BoxScoreRecord> m_records;
};

// The figures summed over games (one side of each game).
struct TeamStatTotals {
    int Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, OT = 0, Final = 0;
    int ReturnYards = 0;
    int FirstDowns = 0, FirstDownsRushing = 0, FirstDownsPassing = 0, FirstDownsPenalty = 0;
    int ThirdDownAttempts = 0, ThirdDownSuccesses = 0;
    qint32 TotalNetYards = 0;
    int TotalPlays = 0;
    qint32 NetYardsRushing = 0;
    int RushingPlays = 0;
    qint32 NetYardsPassing = 0;
    int PassAttempts = 0, Completions = 0, TimesIntercepted = 0;
    int TimesSacked = 0, SackYardsLost = 0;
    int Penalties = 0, PenaltyYards = 0;
    int Fumbles = 0, FumblesLost = 0;
    int Touchdowns = 0, RushingTouchdowns = 0, PassingTouchdowns = 0, OtherTouchdowns = 0;
    int FieldGoalsAttempted = 0, FieldGoalsMade = 0;
    int PossessionMinutes = 0;
};

// One team's figures (its own, or its opponents' against it).
struct TeamStatsRecord {
    int Games = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    TeamStatTotals Totals;
};

// Fills own (team's side) and opponents (the other side) from the played
// games of week slots 0 .. currentWeek - 2, week by week upward.
void AccumulateSeasonStats(const BoxScoreTable& box, int team, int currentWeek, TeamStatsRecord& own,
                           TeamStatsRecord& opponents);
// The same over team's last games: week slots currentWeek - 2 down to 0,
// taking games while own counts fewer than games.
void AccumulateRollingStats(const BoxScoreTable& box, int team, int currentWeek, int games, TeamStatsRecord& own,
                            TeamStatsRecord& opponents);

// ---------------------------------------------------------------------------
// The statistics

constexpr int kStatCount = 36;
enum class StatRule { Higher, Lower, None };
enum class StatKind {
    PerGame,        // total / games
    PointsPer100,   // rate only, "#0.00"
    Percent,        // rate only, "##0.0%"
    Rate,           // rate only, "##0.0"
};
struct StatDefinition {
    const char* offenceLabel;
    const char* defenceLabel;   // nullptr: no defence row
    StatKind kind;
    StatRule offence;
    StatRule defence;
};
const StatDefinition& StatDefinitionAt(int stat);

// The summed figure of a per-game statistic (0 for rates).
int StatTotal(const TeamStatsRecord& r, int stat);
// The per-game value or rate; 0 when its divisor is below 1.
float StatValue(const TeamStatsRecord& r, int stat);

struct StatsComparison {
    TeamStatsRecord visitor, visitorOpponents, home, homeOpponents;
    std::array<float, kStatCount> visitorOffence{}, visitorDefence{}, homeOffence{}, homeDefence{};
    std::array<float, kStatCount> offenceDiff{}, defenceDiff{};   // home minus visitor
    std::array<QString, kStatCount> offenceAdvantage, defenceAdvantage;
    int gamesDiff = 0;   // home games - visitor games
    int visitorOffenceAdvantages = 0, visitorDefenceAdvantages = 0;
    int homeOffenceAdvantages = 0, homeDefenceAdvantages = 0;
};

// Values, differences and advantages of the four records; the advantage text
// is the side's abbreviation (already upper-cased), or "TIE".
StatsComparison CompareTeamStats(TeamStatsRecord visitor, TeamStatsRecord visitorOpponents, TeamStatsRecord home,
                                 TeamStatsRecord homeOpponents, const QString& visitorAbbr,
                                 const QString& homeAbbr);

// The rows of the comparison list: Category, Total, Avg. (visitor), spacer,
// Total, Avg (home), spacer, Diff, Adv.
QVector<QStringList> StatsListRows(const StatsComparison& c);

// wins "-" losses "-" ties
QString StatsRecordText(const TeamStatsRecord& r);
