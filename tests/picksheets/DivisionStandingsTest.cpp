// The NFL standings of the no-excuse picksheet: tally, order and lines.
#include "picksheets/DivisionStandings.h"
#include "picksheets/PicksheetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace division_standings_test_unit {

using namespace picksheet_fixture;

namespace {

// NFC East {8, 20, 23, 30}; AFC West {9, 15, 22, 25}.
constexpr int Eagles = 23, Redskins = 30, Chiefs = 15, Chargers = 25;

// Game writes the two teams with zero spreads through Put, scores them through Score, then sets
// the conference and division bytes on the record at (slot, week - 1). Weeks here are 1-based and
// the table's week index is 0-based. The tally decides division and conference columns from these
// bytes, not from the team numbers.
void Game(SeasonSchedule& s, int week, int slot, int away, int home, int awayScore, int homeScore, int awayConf,
          int homeConf, int awayDiv, int homeDiv)
{
    Put(s, week, slot, away, home, 0, 0);
    Score(s, week, slot, awayScore, homeScore);
    GameRecord& g = s.at(slot, week - 1);
    g.AwayConference = quint8(awayConf);
    g.HomeConference = quint8(homeConf);
    g.AwayDivision = quint8(awayDiv);
    g.HomeDivision = quint8(homeDiv);
}

// Division game: NFC (2), NFC East (5); conference game in the NFC across
// divisions; a game between the conferences.
void DivisionGame(SeasonSchedule& s, int week, int slot, int away, int home, int a, int h)
{
    // Both sides get conference 2 and division 5, so the tally counts the result in the overall,
    // division and conference columns at once.
    Game(s, week, slot, away, home, a, h, 2, 2, 5, 5);
}

// Worked line: Dallas is 10-5-0 overall, 4-1-0 in the division and 7-3-0 in the conference. The
// vs. AFC column shows 3 2 0, which is overall minus conference (10-7, 5-3, 0-0).
TEST(DivisionStandingsTest, StandingLineHasTheFixedColumns)
{
    TeamNameTables names;
    FillTeamNames(names);
    TeamStandingTable t{};
    TeamStandingRecord& d = t[1];
    d.Team = quint8(Dallas);
    d.Wins = 10;
    d.Losses = 5;
    d.PointsFor = 350;
    d.PointsAgainst = 300;
    d.DivisionWins = 4;
    d.DivisionLosses = 1;
    d.ConferenceWins = 7;
    d.ConferenceLosses = 3;
    // Rows 2 onward get their own team numbers; only row 1's line is checked.
    for (int r = 2; r <= kTeamCodeCount; ++r)
        t[r].Team = quint8(r);
    const QString line = FormatTeamStandingLines(t, names.TeamLocations)[1];
    EXPECT_EQ(line.toStdString(), "Dallas         10  5  0  350  300     4  1  0     7  3  0    3  2  0");
    EXPECT_EQ(line.size(), 68);
    const QString heading = QStringLiteral("NFC East        W  L  T   PF   PA    Division   Conference   vs. AFC");
    // Each number is right-aligned and ends at a fixed 1-based column. The character there must be
    // a digit, and the one after it a space, except at 68, which ends the line.
    for (int column : {17, 20, 23, 28, 33, 39, 42, 45, 51, 54, 57, 62, 65, 68}) {
        EXPECT_TRUE(line.at(column - 1).isDigit()) << column;
        EXPECT_TRUE(column == 68 || line.at(column) == ' ') << column;
    }
    EXPECT_EQ(heading.indexOf('W') + 1, 17);
    // A location longer than the column is cut so the numbers stay put.
    names.TeamLocations[Dallas] = QStringLiteral("Dallas-Fort Worth Metroplex");
    const QString cut = FormatTeamStandingLines(t, names.TeamLocations)[1];
    EXPECT_EQ(cut.size(), 68);
    EXPECT_EQ(cut.mid(15), line.mid(15));
    EXPECT_EQ(cut.left(15), "Dallas-Fort Wor");
}

using Columns = std::array<int, 11>;   // W L T PF PA dW dL dT cW cL cT
// Flattens a record in the order of the Columns comment so a whole row compares in one EXPECT_EQ
// and prints on failure.
Columns Of(const TeamStandingRecord& r)
{
    return {r.Wins, r.Losses, r.Ties, r.PointsFor, r.PointsAgainst, r.DivisionWins, r.DivisionLosses,
            r.DivisionTies, r.ConferenceWins, r.ConferenceLosses, r.ConferenceTies};
}

// The season is built on demand for each run. lastSlot is handed to TallyTeamStandings as its last
// argument and acts as the last 0-based week index counted: 7 takes week 8 in and leaves week 9
// out.
struct TallyCase {
    const char* name;
    std::function<SeasonSchedule()> season;
    int lastSlot;
    std::map<int, Columns> expected;   // every other team all zero
};

class TallyTest : public testing::TestWithParam<TallyCase> {};

TEST_P(TallyTest, CountsEachColumnFromTheGamesOwnFields)
{
    const TallyCase& c = GetParam();
    // Tallies from week index 0 through c.lastSlot.
    const TeamStandingTable t = TallyTeamStandings(c.season(), 0, c.lastSlot);
    // Every row must carry its own team number, and any team not in expected must have all eleven
    // columns zero.
    for (int team = 1; team <= kTeamCodeCount; ++team) {
        EXPECT_EQ(t[team].Team, team);
        EXPECT_EQ(Of(t[team]), c.expected.contains(team) ? c.expected.at(team) : Columns{}) << "team " << team;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TallyTest,
    testing::Values(
        TallyCase{"NothingScored", [] { return WeekFive(); }, 2, {}},
        TallyCase{"ZeroZeroFinalIsNotPlayed",
                  [] {
                      SeasonSchedule s{};
                      // A 0-0 final is not counted as a tie: no team gets any column, not even
                      // games.
                      DivisionGame(s, 1, 0, Eagles, Dallas, 0, 0);
                      return s;
                  },
                  0, {}},
        TallyCase{"DivisionTieCountsThreeTimes",
                  [] {
                      SeasonSchedule s{};
                      // Each team gets the tie in the overall, division and conference columns,
                      // with 20 points for and against.
                      DivisionGame(s, 1, 0, Eagles, Dallas, 20, 20);
                      return s;
                  },
                  0,
                  {{Eagles, {0, 0, 1, 20, 20, 0, 0, 1, 0, 0, 1}}, {Dallas, {0, 0, 1, 20, 20, 0, 0, 1, 0, 0, 1}}}},
        TallyCase{"ConferenceAndInterconferenceGames",
                  [] {
                      SeasonSchedule s{};
                      // Both teams are in conference 2 but in divisions 5 and 6, so only the
                      // conference columns move. The Chiefs game has conferences 1 and 2 and
                      // counts overall only. Dallas ends 1-1 with 24+17=41 for and 10+31=41
                      // against.
                      Game(s, 1, 0, Redskins, Dallas, 10, 24, 2, 2, 5, 6);   // same conference only
                      Game(s, 2, 0, Chiefs, Dallas, 31, 17, 1, 2, 4, 5);     // across the conferences
                      return s;
                  },
                  1,
                  {{Dallas, {1, 1, 0, 41, 41, 0, 0, 0, 1, 0, 0}},
                   {Redskins, {0, 1, 0, 10, 24, 0, 0, 0, 0, 1, 0}},
                   {Chiefs, {1, 0, 0, 31, 17, 0, 0, 0, 0, 0, 0}}}},
        TallyCase{"WeekEightSheetCountsWeekEightScores",
                  [] {
                      SeasonSchedule s{};
                      // Week 8 is index 7, within lastSlot 7; the week 9 rematch lies past it and
                      // leaves no trace.
                      DivisionGame(s, 8, 0, Eagles, Dallas, 3, 7);   // Thursday, already scored
                      DivisionGame(s, 9, 0, Eagles, Dallas, 30, 7);  // next week: not counted
                      return s;
                  },
                  7,
                  {{Eagles, {0, 1, 0, 3, 7, 0, 1, 0, 0, 1, 0}}, {Dallas, {1, 0, 0, 7, 3, 1, 0, 0, 1, 0, 0}}}}),
    [](const testing::TestParamInfo<TallyCase>& i) { return std::string(i.param.name); });

// Reads the team number of rows 1 to kTeamCodeCount, giving the order left by the sort.
QList<int> Order(const TeamStandingTable& t)
{
    QList<int> out;
    for (int r = 1; r <= kTeamCodeCount; ++r)
        out << t[r].Team;
    return out;
}

TEST(DivisionStandingsTest, FewestLossesThenMostWinsThenTeamNumber)
{
    // With an empty schedule every record is zero, so only the team-number tie-break can order
    // them.
    TeamStandingTable t = TallyTeamStandings(SeasonSchedule{}, 0, 0);
    SortTeamStandings(t);
    QList<int> teamOrder;
    for (int team = 1; team <= kTeamCodeCount; ++team)
        teamOrder << team;
    EXPECT_EQ(Order(t), teamOrder);   // before any score: team-number order

    t = TallyTeamStandings(SeasonSchedule{}, 0, 0);
    // Sets only W, L, T and PF. The larger PointsFor values sit on teams that must rank lower, to
    // show points play no part in the order.
    auto set = [&t](int team, int w, int l, int tie, int pf) {
        t[team].Wins = quint8(w);
        t[team].Losses = quint8(l);
        t[team].Ties = quint8(tie);
        t[team].PointsFor = qint16(pf);
    };
    set(Chargers, 10, 5, 0, 100);
    set(Chiefs, 9, 5, 1, 400);
    set(9, 11, 6, 0, 0);
    set(22, 11, 6, 0, 999);   // equal record to team 9: team number decides
    SortTeamStandings(t);
    const QList<int> order = Order(t);
    auto at = [&order](int team) { return order.indexOf(team); };
    EXPECT_LT(at(Chargers), at(Chiefs));
    EXPECT_LT(at(Chiefs), at(9));
    EXPECT_LT(at(9), at(22));
    // Teams without a game (no losses) lead the list in team-number order.
    EXPECT_EQ(order.first(), 1);
}

} // namespace

} // namespace division_standings_test_unit
