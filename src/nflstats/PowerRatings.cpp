/*
 * Computes power ratings in stages on one result. Points over the week range give each club's
 * rating for the view, and the season-to-date points give every club's season rating and the
 * league average of rated clubs. The opponents' mean season rating then moves the view rating into
 * an adjusted rating. Only for the games formula, a bonus from a 0.7 / 0.3 blend of the club's own
 * and its opponents' winning percentages is added to both the view rating and the adjusted rating.
 * Week numbers become zero-based indexes before each game pass.
 */
#include "nflstats/PowerRatings.h"

namespace {

// Overall credits both sides of a game; AtHome credits only the home side and OnRoad only the road
// side.
bool creditsSide(TableVenue view, GameSide side)
{
    return view == TableVenue::Overall || (view == TableVenue::AtHome) == (side == GameSide::Home);
}

float percentage(int wins, int losses, int ties) { return nfl::WinningPercentage(wins, losses, ties); }

} // namespace

float PointsFormulaRating(int pointsFor, int pointsAgainst)
{
    if (pointsFor == 0)
        pointsFor = 1;
    // PF 20 and PA 30 give 100 - 300 / 20 = 85. PF 10 and PA 30 give 70, which is below 80 and so
    // becomes 70 + 7 = 77.
    float r = static_cast<float>(100.0 - static_cast<double>(pointsAgainst * 10) / pointsFor);
    if (r < 80.0f)
        r = 70.0f + r / 10.0f;
    return r;
}

SeasonWinLossTable StraightUpSeasonRecords(const SeasonSchedule& schedule, int currentWeek)
{
    return SeasonRecordsInMode(schedule, currentWeek, false);
}

SeasonWinLossTable SeasonRecordsInMode(const SeasonSchedule& schedule, int currentWeek, bool spread)
{
    SeasonWinLossTable records{};
    // Weeks 1..currentWeek are indexes 0..currentWeek-1; team numbers outside 1..kTablePositions
    // are skipped.
    ForEachCountedGame(schedule, 0, currentWeek - 1, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            if (team < 1 || team > kTablePositions)
                continue;
            AddResult(records[team].Wins, records[team].Losses, records[team].Ties,
                      spread ? SpreadResult(g, side) : StraightUpResult(g, side));
        }
    });
    return records;
}

PowerRatingResult ComputePowerRatings(const SeasonSchedule& schedule, const PowerRatingInputs& in)
{
    PowerRatingResult out;
    auto& t = out.PowerTable;
    // Element i is labelled team i before any game is added.
    for (int i = 0; i <= kTablePositions; ++i)
        t[i].Team = static_cast<quint8>(i);
    const int first = in.startWeek - 1;
    const int last = in.currentWeek - 1;
    auto valid = [](int team) { return team >= 1 && team <= kTablePositions; };

    // Points of the range: all games, home and road.
    AddPointsOfGames(t, schedule, first, last);
    for (int i = 1; i <= kTablePositions; ++i) {
        PowerRatingRecord& r = t[i];
        // The substituted 1 stays in the record's PointsFor and is what later readers see.
        if (r.PointsFor == 0)
            r.PointsFor = 1;
        r.Rating = r.Games == 0 ? 0.0f : PointsFormulaRating(r.PointsFor, r.PointsAgainst);
        // Only the chosen view's home or road rating is computed; the other stays 0.
        if (in.view == TableVenue::AtHome) {
            if (r.HomePointsFor == 0)
                r.HomePointsFor = 1;
            r.HomeRating = r.HomeGames == 0 ? 0.0f : PointsFormulaRating(r.HomePointsFor, r.HomePointsAgainst);
        } else if (in.view == TableVenue::OnRoad) {
            if (r.RoadPointsFor == 0)
                r.RoadPointsFor = 1;
            r.RoadRating = r.RoadGames == 0 ? 0.0f : PointsFormulaRating(r.RoadPointsFor, r.RoadPointsAgainst);
        }
    }

    // The season to date, all games: the opponents' strength and the league average.
    auto& season = out.SeasonPointsTable;
    // This pass always covers weeks 1..currentWeek and all games, whatever startWeek and the view
    // are.
    ForEachCountedGame(schedule, 0, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            if (!valid(team))
                continue;
            ++season[team].Games;
            season[team].PointsFor += ScoreOf(g, side);
            season[team].PointsAgainst += ScoreOf(g, OtherSide(side));
        }
    });
    float sum = 0;
    int rated = 0;
    for (int i = 1; i <= kTablePositions; ++i) {
        SeasonPointsRecord& r = season[i];
        r.Rating = r.Games == 0 ? 0.0f : PointsFormulaRating(r.PointsFor, r.PointsAgainst);
        // Clubs without games rate 0 and are left out of the average, as is any rating at or below
        // 0.
        if (r.Rating > 0) {
            sum += r.Rating;
            ++rated;
        }
    }
    out.LeagueAverageRating = rated == 0 ? 0.0f : sum / static_cast<float>(rated);

    // Strength of the opponents met in the view's games.
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            const int opponent = TeamOf(g, OtherSide(side));
            if (creditsSide(in.view, side) && valid(team))
                t[team].OppRating += valid(opponent) ? season[opponent].Rating : 0.0f;
        }
    });
    for (int i = 1; i <= kTablePositions; ++i) {
        PowerRatingRecord& r = t[i];
        const int games = r.ViewGames(in.view);
        const float rating = r.ViewRating(in.view);
        if (games == 0) {
            r.AdjustedRating = rating;
        } else {
            r.OppRating = r.OppRating / static_cast<float>(games);
            // A rating of 85, a league average of 80 and an opponents' average of 84 give 85 - (80
            // - 84) / 2 = 87, so stronger opponents raise the adjusted rating.
            r.AdjustedRating = rating - (out.LeagueAverageRating - r.OppRating) / 2.0f;
        }
    }

    // Under the points formula, the records, percentages and bonus are left at 0.
    if (in.formula == PowerFormula::Points)
        return out;

    // Games formula: own record in the view's games, the opponents' season
    // records once per game met, the 0.7 / 0.3 blend and the bonus.
    const SeasonWinLossTable ownSeason = in.opponentRecords ? SeasonWinLossTable{}
                                                            : StraightUpSeasonRecords(schedule, in.currentWeek);
    // With supplied records, ownSeason stays empty and is not read.
    const SeasonWinLossTable& opponents = in.opponentRecords ? *in.opponentRecords : ownSeason;
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            if (!creditsSide(in.view, side) || !valid(team))
                continue;
            PowerRatingRecord& r = t[team];
            // The club's own record counts only its games in the view. An opponent's season record
            // is added once for each meeting, so an opponent met twice counts twice.
            AddResult(r, StraightUpResult(g, side));
            const int opponent = TeamOf(g, OtherSide(side));
            if (valid(opponent)) {
                r.OppWins += opponents[opponent].Wins;
                r.OppLosses += opponents[opponent].Losses;
                r.OppTies += opponents[opponent].Ties;
            }
        }
    });
    for (int i = 1; i <= kTablePositions; ++i) {
        PowerRatingRecord& r = t[i];
        r.WinPct = percentage(r.Wins, r.Losses, r.Ties);
        r.OppPct = percentage(r.OppWins, r.OppLosses, r.OppTies);
        // An own percentage of 0.750 and an opponents' percentage of 0.500 blend to 0.675, which
        // gives a bonus of 6.75 - 5 = 1.75.
        r.WinPct = static_cast<float>(static_cast<double>(r.WinPct) * 0.7 + static_cast<double>(r.OppPct) * 0.3);
        // Teams without games in the view keep the blended WinPct but get no bonus.
        if (r.ViewGames(in.view) > 0) {
            r.Bonus = static_cast<float>(static_cast<double>(r.WinPct) * 10.0 - 5.0);
            float& rating = in.view == TableVenue::AtHome   ? r.HomeRating
                            : in.view == TableVenue::OnRoad ? r.RoadRating
                                                            : r.Rating;
            // AdjustedRating was computed before the bonus existed, so the bonus is added to it as
            // well as to the view rating.
            rating += r.Bonus;
            r.AdjustedRating += r.Bonus;
        }
    }
    return out;
}
