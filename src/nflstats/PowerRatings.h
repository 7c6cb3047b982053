#pragma once
// Power ratings: a rating from the points a club scored and allowed over a
// range of weeks (the points formula), optionally moved by up to five points
// by its own record and its opponents' (the games formula), and an adjusted
// rating that also weighs the strength of the opponents met, measured by
// their ratings of the season to date. The rankings window reads the same
// computation.
#include "nflstats/LeagueStandings.h"   // TableVenue
#include "nflstats/TeamRecordRules.h"

#include <array>

enum class PowerFormula { Points, Games };

struct PowerRatingRecord {
    quint8 Team = 0;
    int PointsFor = 0, PointsAgainst = 0;
    int HomePointsFor = 0, RoadPointsFor = 0;
    int HomePointsAgainst = 0, RoadPointsAgainst = 0;
    float Rating = 0, HomeRating = 0, RoadRating = 0;
    float ShownRating = 0;
    int Games = 0, HomeGames = 0, RoadGames = 0;
    int ShownGames = 0;
    float OppRating = 0;        // the opponents' average season rating
    float AdjustedRating = 0;
    int OppWins = 0, OppLosses = 0, OppTies = 0;
    float OppPct = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    float WinPct = 0;           // the own percentage, then the blend (games formula)
    float Bonus = 0;            // blend x 10 - 5 (games formula, teams with games)

    // The view's rating and games.
    float ViewRating(TableVenue v) const
    {
        return v == TableVenue::AtHome ? HomeRating : v == TableVenue::OnRoad ? RoadRating : Rating;
    }
    int ViewGames(TableVenue v) const
    {
        return v == TableVenue::AtHome ? HomeGames : v == TableVenue::OnRoad ? RoadGames : Games;
    }
};

struct SeasonPointsRecord {
    int Games = 0, PointsFor = 0, PointsAgainst = 0;
    float Rating = 0;
};

struct SeasonWinLossRecord {
    int Wins = 0, Losses = 0, Ties = 0;
};
using SeasonWinLossTable = std::array<SeasonWinLossRecord, kTablePositions + 1>;

struct PowerRatingInputs {
    int startWeek = 1;         // weeks startWeek..currentWeek (none when start is after end)
    int currentWeek = 1;       // the season to date is weeks 1..currentWeek, all games
    TableVenue view = TableVenue::Overall;
    PowerFormula formula = PowerFormula::Points;
    // The opponents' season records the games formula weighs; null: the
    // straight-up records of weeks 1..currentWeek.
    const SeasonWinLossTable* opponentRecords = nullptr;
};

struct PowerRatingResult {
    TeamTable<PowerRatingRecord> PowerTable{};   // element i holds team i
    std::array<SeasonPointsRecord, kTablePositions + 1> SeasonPointsTable{};
    float LeagueAverageRating = 0;
};

// 100 - PA x 10 / PF (PF 0 counting as 1), below 80 pulled up to 70 + r / 10,
// in single precision.
float PointsFormulaRating(int pointsFor, int pointsAgainst);

// Straight-up records of weeks 1..currentWeek, all games.
SeasonWinLossTable StraightUpSeasonRecords(const SeasonSchedule& schedule, int currentWeek);
// The same, against the spread when spread is set.
SeasonWinLossTable SeasonRecordsInMode(const SeasonSchedule& schedule, int currentWeek, bool spread);

PowerRatingResult ComputePowerRatings(const SeasonSchedule& schedule, const PowerRatingInputs& in);
