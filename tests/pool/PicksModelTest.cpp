/*
 * Tests the pure functions behind the pool picks screen. They cover confidence ranges and orders
 * for the two scales, favourite and underdog choice, row captions, two-digit typing and duplicate
 * rows, the working copy the window edits, and the default-picks actions. Each test builds records
 * with the roster_test helpers Member, MemberWithPicks and Game, then compares results with
 * hand-worked values, so no window or pool file is involved. Random orders come from a seeded
 * QRandomGenerator, so every run sees the same sequence.
 */
#include "RosterTestSupport.h"
#include "pool/PicksDefaults.h"
#include "pool/PicksModel.h"

#include <QRandomGenerator>
#include <algorithm>

namespace picks_model_test_unit {

using namespace roster_test;

// The cases pin both scales. MaxGames always tops out at 16 and starts at 17 minus the game count,
// so 14 games give 3..16 and 1 game gives 16..16. GamesPlayed runs from 1 to the game count.
TEST(PicksModel, ConfidenceRangesOfBothScales)
{
    struct Case {
        const char* scale;
        int games;
        int low, high;
    };
    for (const Case& c : {Case{"MaxGames", 14, 3, 16}, Case{"MaxGames", 16, 1, 16}, Case{"MaxGames", 1, 16, 16},
                          Case{"GamesPlayed", 14, 1, 14}, Case{"GamesPlayed", 16, 1, 16}}) {
        const ConfidenceRange r = ConfidenceRangeFor(c.scale, c.games);
        EXPECT_EQ(r.Low, c.low) << c.scale << c.games;
        EXPECT_EQ(r.High, c.high) << c.scale << c.games;
    }
    // The flag picks ascending (true) or descending (false) order over the same range; a zero game
    // count gives an empty list instead of a range.
    EXPECT_EQ(OrderedConfidencePoints("MaxGames", 14, true), QVector<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // Three MaxGames games span 14..16, so the descending order is 16, 15, 14.
    EXPECT_EQ(OrderedConfidencePoints("MaxGames", 3, false), QVector<int>({16, 15, 14}));
    EXPECT_EQ(OrderedConfidencePoints("GamesPlayed", 3, false), QVector<int>({3, 2, 1}));
    EXPECT_TRUE(OrderedConfidencePoints("GamesPlayed", 0, true).isEmpty());
}

// Sorting each shuffle and comparing it with the ascending order proves it is a permutation.
TEST(PicksModel, ShuffledPointsArePermutationsOfTheRange)
{
    QRandomGenerator rng(12345);
    bool sawOtherOrder = false;
    for (const char* scale : {"MaxGames", "GamesPlayed"}) {
        for (int n : {1, 5, 14, 16}) {
            for (int round = 0; round < 20; ++round) {
                QVector<int> values = ShuffledConfidencePoints(scale, n, rng);
                // A single-game range can only come back in order, so only the larger sizes can
                // set the flag; with seed 12345 at least one of the 20 rounds must differ.
                if (values != OrderedConfidencePoints(scale, n, true))
                    sawOtherOrder = true;
                std::sort(values.begin(), values.end());
                EXPECT_EQ(values, OrderedConfidencePoints(scale, n, true)) << scale << n;
            }
        }
    }
    EXPECT_TRUE(sawOtherOrder);
}

TEST(PicksModel, FavouriteAndUnderdog)
{
    // Game takes away team, home team, away spread, home spread; a positive away spread marks the
    // home team (2) as favourite, a positive home spread the away team (1).
    const GameRecord homeFav = Game(1, 2, 3.5f, 0);
    const GameRecord awayFav = Game(1, 2, 0, 3.5f);
    const GameRecord even = Game(1, 2, 0, 0);
    EXPECT_EQ(FavouriteTeam(homeFav), 2);
    EXPECT_EQ(UnderdogTeam(homeFav), 1);
    EXPECT_EQ(FavouriteTeam(awayFav), 1);
    EXPECT_EQ(UnderdogTeam(awayFav), 2);
    // Neither favoured: the favourites rule takes the home team, the underdogs rule the away team.
    EXPECT_EQ(FavouriteTeam(even), 2);
    EXPECT_EQ(UnderdogTeam(even), 1);

    // Default picks decide equal spreads for the home team both ways.
    QRandomGenerator rng(1);
    // DefaultPickFor, unlike UnderdogTeam, sends an even game to the home team for both the
    // Favourites and Underdogs sides.
    EXPECT_EQ(DefaultPickFor(even, DefaultSide::Favourites, rng), 2);
    EXPECT_EQ(DefaultPickFor(even, DefaultSide::Underdogs, rng), 2);
    EXPECT_EQ(DefaultPickFor(awayFav, DefaultSide::Favourites, rng), 1);
    EXPECT_EQ(DefaultPickFor(homeFav, DefaultSide::Underdogs, rng), 1);
    // A default-constructed game has no teams, so even the Home side yields 0, meaning no pick.
    EXPECT_EQ(DefaultPickFor(GameRecord{}, DefaultSide::Home, rng), 0);
}

TEST(PicksModel, RowCaptionsAndLayouts)
{
    // Captions are looked up by team number, so only slots 1 and 2 are filled here.
    QString locations[kTeamTextCodes];
    locations[1] = "Away";
    locations[2] = "Home";
    struct Case {
        GameRecord game;
        bool favouriteFirst;
        const char* side;
        int left;
        const char* leftCaption;
        const char* rightCaption;
    };
    // The separator follows which spread field holds the points: a third-argument (away spread)
    // value is shown after " +", a fourth-argument (home spread) value straight after "+"; 7
    // prints as "7", 3.5 as "3.5".
    const Case cases[] = {
        // Home favoured, underdog shows the points after " +".
        {Game(1, 2, 3.5f, 0), false, "Underdog", 1, "Away +3.5", "Home"},
        // Away favoured: "+" straight after the home name.
        {Game(1, 2, 0, 3.5f), false, "Underdog", 1, "Away", "Home+3.5"},
        {Game(1, 2, 3.5f, 0), false, "Favorite", 1, "Away", "Home +3.5"},
        {Game(1, 2, 0, 7), false, "Favorite", 1, "Away+7", "Home"},
        {Game(1, 2, 0, 0), false, "Underdog", 1, "Away", "Home"},
        // Favourite first: the home team moves left unless the away team is favoured.
        {Game(1, 2, 3.5f, 0), true, "Underdog", 2, "Home", "Away +3.5"},
        {Game(1, 2, 0, 0), true, "Underdog", 2, "Home", "Away"},
        {Game(1, 2, 0, 3.5f), true, "Underdog", 1, "Away", "Home+3.5"},
    };
    for (const Case& c : cases) {
        const PickRowLayout row = LayOutPickRow(c.game, locations, c.favouriteFirst, c.side);
        EXPECT_EQ(row.LeftTeam, c.left);
        // With teams 1 and 2, 3 minus the left team is the other team, so each row shows both
        // teams exactly once.
        EXPECT_EQ(row.RightTeam, 3 - c.left);
        EXPECT_EQ(row.LeftCaption, c.leftCaption);
        EXPECT_EQ(row.RightCaption, c.rightCaption);
    }
}

TEST(PicksModel, TypingKeepsTheLastTwoDigitsAndDuplicatesCompareText)
{
    QString result;
    // ConfidenceTyping returns true only when it rewrote the text into result: a third digit drops
    // the oldest, so "12" plus '3' becomes "23", while a second digit or a non-digit returns
    // false.
    EXPECT_FALSE(ConfidenceTyping("1", '2', result));
    EXPECT_TRUE(ConfidenceTyping("12", '3', result));
    EXPECT_EQ(result, "23");
    EXPECT_TRUE(ConfidenceTyping("123", '4', result));
    EXPECT_EQ(result, "34");
    EXPECT_FALSE(ConfidenceTyping("12", 'x', result));

    std::array<QString, kGameSlots> texts;
    std::array<bool, kGameSlots> visible{};
    visible.fill(true);
    texts[0] = "7";
    texts[3] = "07";
    texts[5] = "7";
    texts[9] = "7";
    visible[9] = false;
    texts[12] = "7";
    // Rows are matched by text, so "07" in row 3 does not match "7". Hidden row 9 and the asked
    // row 5 itself are skipped, which leaves rows 0 and 12.
    EXPECT_EQ(DuplicateConfidenceRows(texts, visible, 5), QVector<int>({0, 12}));
    EXPECT_TRUE(DuplicateConfidenceRows(texts, visible, 3).isEmpty());
}

TEST(PicksModel, WorkingCopyRoundTripsWeeksAndKeepsPointsWithoutConfidence)
{
    QVector<PlayerRecord> players = {MemberWithPicks("Ann", 1), MemberWithPicks("Bob", 2)};
    // Week 21, slot 16 lies outside the slots the working copy carries, so the copy shows 0 there
    // and applying it must leave the 9 in place.
    players[0].Picks[21][16] = 9;   // outside the edited slots
    players[1].Tiebreaker[4] = 200;
    QVector<WeekPicksRecord> copy = MakePicksWorkingCopy(players, 2);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy[1].Tiebreakers[4], 200);
    EXPECT_EQ(copy[0].Picks[21][16], 0);

    copy[0].Picks[3][2] = 31;
    copy[0].Points[3][2] = 11;
    copy[0].OverUnderPicks[3][2] = ' ';
    copy[1].Tiebreakers[4] = 45;
    QVector<PlayerRecord> saved = players;
    // With the last argument false, picks, over/under letters and tiebreakers are written back
    // while points keep their old values; passing true writes the points too.
    ApplyPicksWorkingCopy(saved, 2, copy, false);
    EXPECT_EQ(saved[0].Picks[3][2], 31);
    EXPECT_EQ(saved[0].Points[3][2], players[0].Points[3][2]);
    EXPECT_EQ(saved[0].OverUnderPicks[3][2], ' ');
    EXPECT_EQ(saved[0].Picks[21][16], 9);
    EXPECT_EQ(saved[1].Tiebreaker[4], 45);
    ApplyPicksWorkingCopy(saved, 2, copy, true);
    EXPECT_EQ(saved[0].Points[3][2], 11);
}

TEST(PicksModel, RegularPoolMembersLeaveOutSidePoolOnlyMembers)
{
    // Roster indexes 0..4: index 1 is survivor only and index 3 survivor-2 only (value 2), so both
    // are left out, while a MarginMember of 1 does not exclude index 2.
    QVector<PlayerRecord> players = {Member("A", 1), Member("B", 2), Member("C", 3), Member("D", 4), Member("E", 5)};
    players[1].SurvivorMember = 2;
    players[2].MarginMember = 1;
    players[3].Survivor2Member = 2;
    EXPECT_EQ(RegularPoolMembers(players, 5), QVector<int>({0, 2, 4}));
    // Only the first two players are scanned, and index 1 is survivor only, leaving {0}.
    EXPECT_EQ(RegularPoolMembers(players, 2), QVector<int>({0}));
}

// ---- Default picks --------------------------------------------------------------

TEST(DefaultPicksModel, MissingPicksPerPool)
{
    QVector<PlayerRecord> players(6);
    for (int i = 0; i < 6; ++i)
        players[i] = Member(QStringLiteral("M%1").arg(i), qint16(i + 1));
    const int w = 4;
    players[0].Picks[w][15] = 3;                       // picked one game
    players[1].OverUnderPicks[w].fill('O');            // only over/under letters
    players[1].Points[w][0] = 16;                      // and points
    players[2].SurvivorMember = 2;                     // survivor only, no pick
    players[3].SurvivorMember = 1;
    players[3].SurvivorPick[w] = 7;
    players[3].MarginMember = 1;
    players[3].Picks[w][0] = 1;
    players[4].High5Member = 1;
    players[4].High5Picks[w][2] = 5;
    players[5].High5Member = 1;
    players[5].MarginMember = 1;
    players[5].MarginPick[w + 1] = 4;                  // another week

    // Over/under letters and points alone do not count as a regular pick (index 1). Index 2 is in
    // the survivor pool only, so it is missing there but not from the regular pool. Index 3 has
    // survivor and regular picks but no margin pick. Index 5's margin pick belongs to week 5 and
    // does not count for week 4.
    const MissingPicks m = FindMissingPicks(players, 6, w);
    EXPECT_EQ(m.Regular, QVector<int>({1, 4, 5}));
    EXPECT_EQ(m.Survivor, QVector<int>({2}));
    EXPECT_EQ(m.Margin, QVector<int>({3, 5}));
    EXPECT_EQ(m.High5, QVector<int>({5}));
    EXPECT_FALSE(m.AllPicked());
    // Scanning zero players finds nobody missing, so AllPicked holds.
    EXPECT_TRUE(FindMissingPicks(players, 0, w).AllPicked());
}

TEST(DefaultPicksModel, ActionsChangeOnlyTheTargetedMembers)
{
    SeasonSchedule schedule{};
    const int w = 2;
    // Game g is team 2g+1 at 2g+2; even g gets away spread 3 (home favoured), odd g home spread 3
    // (away favoured).
    for (int g = 0; g < 14; ++g)
        schedule.at(g, w) = Game(2 * g + 1, 2 * g + 2, g % 2 ? 0 : 3, g % 2 ? 3 : 0);
    // Players 0 and 1 share a name, so leaving player 0 untouched shows the targets are matched by
    // index, not by name.
    QVector<PlayerRecord> players = {MemberWithPicks("Same", 1), Member("Same", 2), Member("Other", 3)};
    const QVector<PlayerRecord> before = players;
    const QVector<int> targets = {1};
    QRandomGenerator rng(7);

    ApplyDefaultSides(players, targets, schedule, w, DefaultSide::Away, 42, rng);
    EXPECT_EQ(players[0], before[0]);
    EXPECT_EQ(players[2], before[2]);
    for (int g = 0; g < 14; ++g)
        EXPECT_EQ(players[1].Picks[w][g], 2 * g + 1);
    // Slot 14 has no game in this 14-game week, so it stays 0. The tiebreaker takes the passed 42,
    // and points are untouched.
    EXPECT_EQ(players[1].Picks[w][14], 0);
    EXPECT_EQ(players[1].Tiebreaker[w], 42);
    EXPECT_EQ(players[1].Points[w], before[1].Points[w]);

    ApplyDefaultSides(players, targets, schedule, w, DefaultSide::Favourites, 42, rng);
    for (int g = 0; g < 14; ++g)   // even slots: home favoured (away spread 3)
        EXPECT_EQ(players[1].Picks[w][g], g % 2 ? 2 * g + 1 : 2 * g + 2);

    ApplyDefaultSides(players, targets, schedule, w, DefaultSide::Random, 0, rng);
    for (int g = 0; g < 14; ++g)
        EXPECT_TRUE(players[1].Picks[w][g] == 2 * g + 1 || players[1].Picks[w][g] == 2 * g + 2);

    // Over/under ignores the schedule: every one of the kGameSlots slots gets the letter, and the
    // rest of the player slots are blanked to ' '.
    ApplyDefaultOverUnder(players, targets, w, 'U');
    for (int g = 0; g < kPlayerGameSlots; ++g)
        EXPECT_EQ(players[1].OverUnderPicks[w][g], g < kGameSlots ? 'U' : ' ');

    players[1].Points[w][15] = 99;   // a slot without a game keeps its points
    // 14 MaxGames points ascending run 3..16 across the game slots, so slot g gets 3+g; slot 15
    // has no game and keeps its 99.
    ApplyDefaultPoints(players, targets, schedule, w, "MaxGames", true);
    for (int g = 0; g < 14; ++g)
        EXPECT_EQ(players[1].Points[w][g], 3 + g);
    EXPECT_EQ(players[1].Points[w][15], 99);
    // GamesPlayed descending for 14 games gives 14, 13 ... 1.
    ApplyDefaultPoints(players, targets, schedule, w, "GamesPlayed", false);
    for (int g = 0; g < 14; ++g)
        EXPECT_EQ(players[1].Points[w][g], 14 - g);
    EXPECT_EQ(players[0], before[0]);
    EXPECT_EQ(players[2], before[2]);
}

TEST(DefaultPicksModel, TiebreakerMustBeAByte)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Surrounding spaces and leading zeros are accepted within 0..255, while empty text, a sign,
    // letters or a fraction fail; on failure the output keeps its prior 7.
    for (const Case& c : {Case{"0", true, 0}, Case{" 45 ", true, 45}, Case{"255", true, 255}, Case{"256", false, 0},
                          Case{"", false, 0}, Case{"4a", false, 0}, Case{"-1", false, 0}, Case{"3.5", false, 0},
                          Case{"0099", true, 99}}) {
        quint8 v = 7;
        EXPECT_EQ(ParseDefaultTiebreaker(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 7) << c.text;
    }
}

} // namespace picks_model_test_unit
