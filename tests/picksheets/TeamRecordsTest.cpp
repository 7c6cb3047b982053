// Team records to date: counted from the scores alone, into a fresh table.
#include "picksheets/TeamRecords.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace team_records_test_unit {

namespace {

constexpr int Dallas = 8, Giants = 20, Denver = 9, Oakland = 22, Miami = 16, Buffalo = 4;

// Put fills one game of a 1-based week, stored at the 0-based column week - 1, so week 1 lands in
// column 0. Winner and Loser are set only when the scores differ. A tie such as 20-20, or an
// unplayed 0-0, leaves them as the fresh schedule held them.
void Put(SeasonSchedule& s, int week, int slot, int away, int home, int awayScore, int homeScore)
{
    GameRecord& g = s.at(slot, week - 1);
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeTeam = static_cast<quint8>(home);
    g.AwayScore = static_cast<quint8>(awayScore);
    g.HomeScore = static_cast<quint8>(homeScore);
    if (awayScore != homeScore) {
        g.Winner = static_cast<quint8>(homeScore > awayScore ? home : away);
        g.Loser = static_cast<quint8>(homeScore > awayScore ? away : home);
    }
}

// Weeks 1-4 played (Dallas beats the Giants twice, Denver and Oakland tie in
// week 3), week 5 with only its Thursday game scored.
SeasonSchedule FourWeeksAndAThursday()
{
    // The schedule starts value-initialised, so every slot not filled here stays empty and cannot
    // add to any team.
    SeasonSchedule s{};
    Put(s, 1, 0, Giants, Dallas, 17, 24);
    Put(s, 1, 1, Denver, Oakland, 10, 3);
    Put(s, 2, 3, Dallas, Giants, 30, 7);
    Put(s, 3, 15, Oakland, Denver, 20, 20);
    Put(s, 5, 0, Miami, Buffalo, 13, 9);    // Thursday, scored
    Put(s, 5, 1, Dallas, Denver, 0, 0);     // Sunday, not yet played
    Put(s, 5, 15, Giants, Oakland, 0, 0);   // Monday, not yet played
    return s;
}

using Wlt = std::array<int, 3>;

// One parameterised case. firstSlot and lastSlot are 0-based week columns and both ends count: 0
// to 1 takes weeks 1 and 2. Teams missing from expected must read 0-0-0.
struct RecordCase {
    const char* name;
    std::function<SeasonSchedule()> season;
    int firstSlot, lastSlot;
    std::map<int, Wlt> expected; // every other team reads 0-0-0
};

class CountTeamRecordsTest : public testing::TestWithParam<RecordCase> {};

TEST_P(CountTeamRecordsTest, CountsOnlyPlayedGamesOfTheRange)
{
    const RecordCase& c = GetParam();
    // The season is built fresh for each case by calling the case's factory.
    const TeamRecordTable table = CountTeamRecords(c.season(), c.firstSlot, c.lastSlot);
    // Index 0 is no team and must stay a default record, even when a scored slot carries no team
    // codes.
    EXPECT_EQ(table[0], TeamSeasonRecord{});
    for (int t = 1; t <= kTeamCodeCount; ++t) {
        // Uses contains before at, so absent teams fall back to 0-0-0 instead of throwing.
        const Wlt want = c.expected.contains(t) ? c.expected.at(t) : Wlt{0, 0, 0};
        // Each row must carry its own code as Team, not only the tallies.
        EXPECT_EQ(table[t].Team, t);
        EXPECT_EQ((Wlt{table[t].Wins, table[t].Losses, table[t].Ties}), want) << "team " << t;
    }
}

// RangeStartsLater worked through: weeks 3 to 22 hold only the week-3 20-20 tie and the Thursday
// game of week 5, so Denver and Oakland read 0-0-1 and Miami 1-0-0. The 0-0 Sunday and Monday
// games add nothing.
const RecordCase kRecordCases[] = {
    {"Week1BeforeAnyScore",
     [] {
         SeasonSchedule s{};
         Put(s, 1, 0, Giants, Dallas, 0, 0);
         Put(s, 1, 1, Denver, Oakland, 0, 0);
         return s;
     },
     0, 0, {}},
    {"ZeroZeroFinalIsNotPlayed",
     [] {
         SeasonSchedule s{};
         // This 0-0 in week 2 lies inside the range 0 to 1, yet it must still count as unplayed.
         Put(s, 2, 4, Giants, Dallas, 0, 0);
         return s;
     },
     0, 1, {}},
    {"TwentyAllTieCountsForBoth",
     [] {
         SeasonSchedule s{};
         // A 20-20 score is played, so each side gets one tie even without a Winner set.
         Put(s, 1, 2, Oakland, Denver, 20, 20);
         return s;
     },
     0, 0, {{Oakland, {0, 0, 1}}, {Denver, {0, 0, 1}}}},
    {"Week5ThursdayScoredRestNot", FourWeeksAndAThursday, 0, 4,
     {{Dallas, {2, 0, 0}}, {Giants, {0, 2, 0}}, {Denver, {1, 0, 1}}, {Oakland, {0, 1, 1}},
      {Miami, {1, 0, 0}}, {Buffalo, {0, 1, 0}}}},
    {"LaterWeeksLeftOut", FourWeeksAndAThursday, 0, 1,
     {{Dallas, {2, 0, 0}}, {Giants, {0, 2, 0}}, {Denver, {1, 0, 0}}, {Oakland, {0, 1, 0}}}},
    {"RangeStartsLater", FourWeeksAndAThursday, 2, 21,
     {{Denver, {0, 0, 1}}, {Oakland, {0, 0, 1}}, {Miami, {1, 0, 0}}, {Buffalo, {0, 1, 0}}}},
    {"ScoredSlotWithoutTeamsCountsNowhere",
     [] {
         SeasonSchedule s{};
         // Scores are present but both team bytes are 0, so nothing may reach teams 1 and up.
         GameRecord& g = s.at(3, 0);
         g.HomeScore = 14;
         g.AwayScore = 14;
         return s;
     },
     0, 0, {}},
    {"RangePastTheSeasonIsCut", FourWeeksAndAThursday, -3, 40,
     {{Dallas, {2, 0, 0}}, {Giants, {0, 2, 0}}, {Denver, {1, 0, 1}}, {Oakland, {0, 1, 1}},
      {Miami, {1, 0, 0}}, {Buffalo, {0, 1, 0}}}},
};

// The case name becomes the test's suffix, so each name must be unique and made only of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Cases, CountTeamRecordsTest, testing::ValuesIn(kRecordCases),
                         [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// Two counts over one schedule must agree, so the count carries no state from one call to the
// next.
TEST(CountTeamRecords, TwoCountsGiveTheSameTable)
{
    const SeasonSchedule s = FourWeeksAndAThursday();
    const TeamRecordTable first = CountTeamRecords(s, 0, 4);
    const TeamRecordTable second = CountTeamRecords(s, 0, 4);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second[Dallas].Wins, 2);
}

// The default gap is two spaces before the bracket. The record prints as wins-losses-ties with no
// padding, so 10-12-0 only makes the text longer.
TEST(TeamRecordText, TwoFormsPlainNumbers)
{
    const TeamSeasonRecord nineSixOne{5, 9, 6, 1};
    const TeamSeasonRecord tens{5, 10, 12, 0};
    EXPECT_EQ(TeamRecordText(nineSixOne), "  (9-6-1)");
    EXPECT_EQ(TeamRecordText(nineSixOne, RecordGap::OneSpace), " (9-6-1)");
    EXPECT_EQ(TeamRecordText(tens, RecordGap::TwoSpaces), "  (10-12-0)");
    EXPECT_EQ(TeamRecordText(TeamSeasonRecord{}), "  (0-0-0)");
}

} // namespace

} // namespace team_records_test_unit
