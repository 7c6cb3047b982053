// The host record syntax, the picks file reader with its refusals and every
// rule of the merge into the roster.
#include "host/HostPicks.h"
#include "host/HostRecords.h"
#include "HostPicksFixture.h"

#include <gtest/gtest.h>

namespace host_picks_test_unit {

namespace {

// One row: the gtest name, the raw line, whether it should parse, and the items it should give.
struct RecordCase {
    const char* name;
    const char* line;
    bool ok;
    QStringList items;
};

class HostRecordSyntax : public ::testing::TestWithParam<RecordCase> {};

TEST_P(HostRecordSyntax, SplitsItems)
{
    QStringList items;
    EXPECT_EQ(ReadHostRecord(QString::fromLatin1(GetParam().line), items), GetParam().ok);
    // On a refusal the items are not checked, because their content is then unspecified by these
    // cases.
    if (GetParam().ok)
        EXPECT_EQ(items, GetParam().items);
}

// Blanks around bare or quoted items are dropped but blanks inside quotes stay, and a trailing
// comma gives a final empty item; an unclosed quote or text after a closing quote refuses the
// line.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostRecordSyntax,
    ::testing::Values(
        RecordCase{"QuotedTextHoldsCommas", "2,\"Smith, J\",7", true, {"2", "Smith, J", "7"}},
        RecordCase{"BlanksAroundItems", " 3 , \"a\" ,\" b \"", true, {"3", "a", " b "}},
        RecordCase{"EmptyItems", "\"\",,\"x\",", true, {"", "", "x", ""}},
        RecordCase{"BareTextKept", "r,None", true, {"r", "None"}},
        RecordCase{"UnclosedQuote", "1,\"abc", false, {}},
        RecordCase{"TextAfterClosingQuote", "1,\"ab\"c,2", false, {}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(HostRecordSyntax, IntegersAreWholeNumbersOrBlank)
{
    int v = -1;
    // A blank item reads as 0, surrounding blanks are allowed and a sign is accepted; fractions
    // and text are refused.
    EXPECT_TRUE(ReadHostInteger("", v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(ReadHostInteger(" 12 ", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(ReadHostInteger("-3", v));
    EXPECT_EQ(v, -3);
    EXPECT_FALSE(ReadHostInteger("1.5", v));
    EXPECT_FALSE(ReadHostInteger("x", v));
}

TEST(HostTeamLabels, SpreadsComeOffAndLabelsMatchExactly)
{
    const Locations loc;
    const QString buffalo = loc(1);
    // The spread is cut at the first "+" or "-", and the blank before it goes too, so "A+1-2"
    // leaves "A".
    EXPECT_EQ(WithoutSpread(buffalo + "-3.5"), buffalo);
    EXPECT_EQ(WithoutSpread(buffalo + " +7"), buffalo);
    EXPECT_EQ(WithoutSpread("A+1-2"), "A");   // the first "+" before any "-"
    EXPECT_EQ(WithoutSpread(buffalo), buffalo);
    // Team labels are trimmed then matched exactly against the location table, so wrong case,
    // "None" or an empty label all give 0; 34 is still a valid index.
    EXPECT_EQ(HostTeamNumber("  " + loc(12) + "  ", loc.table), 12);
    EXPECT_EQ(HostTeamNumber(loc(34), loc.table), 34);
    EXPECT_EQ(HostTeamNumber(loc(12).toUpper(), loc.table), 0);
    EXPECT_EQ(HostTeamNumber("None", loc.table), 0);
    EXPECT_EQ(HostTeamNumber("", loc.table), 0);
}

// ---- Refusals --------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Changes a default PickLine into the bad third line.
    std::function<void(PickLine&)> spoil;
    // A whole raw line for damage that PickLine cannot express.
    QByteArray raw;   // used instead of a spoiled line when not empty
    // Text the problem message must contain.
    const char* words;
};

class HostPicksRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HostPicksRefusal, NamesTheLineAndReadsNothing)
{
    PickLine good;
    PickLine bad;
    QByteArray third = GetParam().raw;
    if (third.isEmpty()) {
        GetParam().spoil(bad);
        third = bad.text();
    }
    // Line 2 is blank: lines are numbered as they stand in the file.
    const HostPicksFile file = ReadHostPicksFile(good.text() + "\r\n" + third + good.text());
    EXPECT_TRUE(file.records.isEmpty());
    EXPECT_TRUE(file.problem.startsWith("Line 3 of the host pick file ")) << file.problem.toStdString();
    EXPECT_TRUE(file.problem.contains(QLatin1String(GetParam().words))) << file.problem.toStdString();
}

// A PickLine has 4 + 16×2 + 4 + 5 + 1 = 46 items. Numbers out of range name their range, while
// every syntax fault, short line or HTML page is reported as a count failure.
INSTANTIATE_TEST_SUITE_P(
    Files, HostPicksRefusal,
    ::testing::Values(
        RefusalCase{"WeekZero", [](PickLine& l) { l.week = 0; }, {}, "week 0, outside 1 to 21"},
        RefusalCase{"WeekTwentyTwo", [](PickLine& l) { l.week = 22; }, {}, "week 22"},
        RefusalCase{"PointsAbove255", [](PickLine& l) { l.points[4] = "256"; }, {}, "outside 0 to 255"},
        RefusalCase{"NegativePoints", [](PickLine& l) { l.points[0] = "-1"; }, {}, "outside 0 to 255"},
        RefusalCase{"TiebreakerAbove255", [](PickLine& l) { l.tiebreaker = "300"; }, {}, "outside 0 to 255"},
        RefusalCase{"PointsNotANumber", [](PickLine& l) { l.points[3] = "seven"; }, {}, "46 items"},
        RefusalCase{"TooFewItems", nullptr, "2,\"Alice\",\"pw\",\"r\"\r\n", "46 items"},
        RefusalCase{"WeekNotANumber", nullptr, "\"two\"" + PickLine().text().mid(1), "46 items"},
        RefusalCase{"UnclosedQuote", nullptr, PickLine().text().chopped(3) + "\r\n", "46 items"},
        RefusalCase{"HtmlPage", nullptr, "<html><body>Not Found</body></html>\r\n", "46 items"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(HostPicksFile, ReadsAnyNumberOfRecordsAndFieldsToWidth)
{
    QByteArray text;
    PickLine l;
    l.name = "A Very Long Playing Name Indeed";
    l.points[15] = "255";
    l.tiebreaker = "255";
    // 6000 lines check that the record count has no small fixed limit.
    for (int i = 0; i < 6000; ++i)
        text += l.text();
    const HostPicksFile file = ReadHostPicksFile(text);
    ASSERT_TRUE(file.problem.isEmpty()) << file.problem.toStdString();
    ASSERT_EQ(file.records.size(), 6000);
    // The playing name is cut to 18 characters: "A Very Long Playin".
    EXPECT_EQ(file.records[5999].PlayingName, "A Very Long Playin");
    // The password is padded with blanks to 10 characters.
    EXPECT_EQ(file.records[0].Password, "pw        ");
    EXPECT_EQ(file.records[0].Points[15], 255);
    // The trailing item keeps its comma because it was quoted.
    EXPECT_EQ(file.records[0].Trailing, "sent, from the web");
}

// ---- Merge -----------------------------------------------------------------

class HostPicksMergeTest : public ::testing::Test {
protected:
    Locations loc;
    SeasonSchedule schedule = WeekTwoSchedule();
    QVector<PlayerRecord> players;

    PlayerRecord& add(const QString& name)
    {
        PlayerRecord p;
        // Stored names are padded to kPlayingNameWidth, as the roster holds them.
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        players.append(p);
        return players.last();
    }
    HostPicksMerge merge(const QByteArray& text)
    {
        const HostPicksFile file = ReadHostPicksFile(text);
        EXPECT_TRUE(file.problem.isEmpty()) << file.problem.toStdString();
        // The roster size is passed along with the roster itself.
        return MergeHostPicks(file.records, players, int(players.size()), schedule, loc.table);
    }
    // A line whose pair k picks the home team of game k with k + 1 points.
    PickLine homePicks() const
    {
        PickLine l;
        for (int k = 0; k < 16; ++k) {
            l.picks[k] = loc(2 * k + 1) + "-1.5";
            l.points[k] = QString::number(k + 1);
        }
        return l;
    }
};

// Games 1 (24-0) and 2 (21-17) of week slot 1 are scored. Stored picks there survive whatever the
// line says.
TEST_F(HostPicksMergeTest, WeeklyPicksFillUnscoredGamesOnly)
{
    PlayerRecord& a = add("Alice");
    a.Picks[1][1] = 2;   // games 1 and 2 are scored: kept
    a.Points[1][1] = 9;
    a.Picks[1][2] = 6;
    a.Picks[1][3] = 8;   // unscored and named by no pair below: cleared
    a.Points[1][3] = 4;
    a.Tiebreaker[1] = 33;
    PickLine l = homePicks();
    l.picks[1] = loc(4);   // a scored game's team: ignored
    l.picks[3] = "Nowhere";
    l.picks[5] = loc(20) + "+3";   // plays game 9: a later pair wins ...
    l.points[5] = "77";
    l.picks[9] = loc(19);          // ... so game 9 takes pair 9
    l.picks[7] = "";               // no pick
    // Team 20 is game 9's away team (2×9 + 2), so pair 5 lands on game 9; pair 9's home team 19
    // then overwrites it with 10 points, and slot 5 gets nothing.
    const HostPicksMerge m = merge(l.text());
    EXPECT_EQ(m.processed, 1);
    EXPECT_EQ(m.week, 2);
    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.Picks[1][0], 1);
    EXPECT_EQ(p.Points[1][0], 1);
    EXPECT_EQ(p.Picks[1][1], 2);
    EXPECT_EQ(p.Points[1][1], 9);
    EXPECT_EQ(p.Picks[1][2], 6);
    EXPECT_EQ(p.Picks[1][3], 0);
    EXPECT_EQ(p.Points[1][3], 0);
    EXPECT_EQ(p.Picks[1][5], 0);   // pair 5 named a team of game 9
    EXPECT_EQ(p.Picks[1][7], 0);
    EXPECT_EQ(p.Picks[1][9], 19);
    EXPECT_EQ(p.Points[1][9], 10);
    EXPECT_EQ(p.Tiebreaker[1], 33);   // tiebreaker 0 leaves the stored one
    EXPECT_EQ(p.Picks[0][0], 0);      // other weeks untouched
}

TEST_F(HostPicksMergeTest, PlayoffWeeksTakeThePairsInSlotOrder)
{
    // Week 19 is slot 18, a playoff week: each pair goes to its own slot, not to the game its team
    // plays.
    add("Alice");
    schedule.at(0, 18).HomeScore = 10;   // week 19, game 0 scored
    players[0].Picks[18][0] = 1;
    PickLine l = homePicks();
    l.week = 19;
    l.picks[1] = loc(30);   // plays elsewhere: still goes to slot 1
    l.picks[2] = "";
    l.tiebreaker = "45";
    merge(l.text());
    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.Picks[18][0], 1);
    // The scored slot keeps its pick, but its points are not taken from the line.
    EXPECT_EQ(p.Points[18][0], 0);
    EXPECT_EQ(p.Picks[18][1], 30);
    EXPECT_EQ(p.Points[18][1], 2);
    EXPECT_EQ(p.Picks[18][2], 0);
    // An empty pick still writes that pair's points, 3.
    EXPECT_EQ(p.Points[18][2], 3);
    EXPECT_EQ(p.Tiebreaker[18], 45);
}

TEST_F(HostPicksMergeTest, TheLastRecordsWeekAppliesToEveryRecord)
{
    add("Alice");
    add("Bob");
    PickLine a = homePicks();
    a.week = 5;
    PickLine b = homePicks();
    b.name = "Bob";
    // Alice's line says week 5, but Bob's later line says 2, so both go into week slot 1 and slot
    // 4 stays empty.
    const HostPicksMerge m = merge(a.text() + b.text());
    EXPECT_EQ(m.week, 2);
    EXPECT_EQ(players[0].Picks[1][0], 1);
    EXPECT_EQ(players[0].Picks[4][0], 0);
    EXPECT_EQ(players[1].Picks[1][0], 1);
}

// Names are compared upper-cased on 18-character padded fields: "alice" reaches both Alice and
// ALICE, "Bob" misses " Bob", and the long name matches on its first 18 characters.
TEST_F(HostPicksMergeTest, NamesMatchAsUpperCaseEighteenCharacterFields)
{
    add("Alice");
    add("ALICE");
    add(" Bob");
    add("A Very Long Playing Name");
    PickLine l = homePicks();
    l.name = "alice";
    PickLine bob = homePicks();
    bob.name = "Bob";   // the member's leading blank counts
    PickLine longName = homePicks();
    longName.name = "A very long playing XYZ";   // same first 18 characters
    const HostPicksMerge m = merge(l.text() + bob.text() + longName.text());
    // processed counts records read, not the members they reached.
    EXPECT_EQ(m.processed, 3);
    EXPECT_EQ(players[0].Picks[1][0], 1);
    EXPECT_EQ(players[1].Picks[1][0], 1);   // every matching member
    EXPECT_EQ(players[2].Picks[1][0], 0);
    EXPECT_EQ(players[3].Picks[1][0], 1);
    // An unmatched name is kept in its padded 18-character form.
    EXPECT_EQ(m.unmatchedNames, QStringList{"Bob               "});
    EXPECT_EQ(NotInPoolText(m.unmatchedNames[0]),
              "Bob                entered picks but is not in quillbrook ,you have to add player");
}

TEST_F(HostPicksMergeTest, RecordsForOneMemberApplyInFileOrder)
{
    add("Alice");
    PickLine first = homePicks();
    first.tiebreaker = "30";
    PickLine second = homePicks();
    second.picks[0] = loc(2);
    second.tiebreaker = "31";
    // The second line is applied last, so its pick and tiebreaker stand.
    merge(first.text() + second.text());
    EXPECT_EQ(players[0].Picks[1][0], 2);
    EXPECT_EQ(players[0].Tiebreaker[1], 31);
}

TEST_F(HostPicksMergeTest, SidePoolOnlySheetLeavesWeeklyPicks)
{
    PlayerRecord& a = add("Alice");
    a.Picks[1][0] = 2;
    a.SurvivorMember = 1;
    PickLine l = homePicks();
    // Kind "sm" merges only the side pools: weekly picks and the tiebreaker are left alone, even
    // with tiebreaker 50.
    l.kind = "sm";
    l.survivor = loc(7) + "-2";
    l.tiebreaker = "50";
    merge(l.text());
    EXPECT_EQ(players[0].Picks[1][0], 2);
    EXPECT_EQ(players[0].Tiebreaker[1], 0);
    // The survivor text loses its spread and gives team 7.
    EXPECT_EQ(players[0].SurvivorPick[1], 7);
}

// Survivor I, survivor II and margin share one rule; each row is run for all three.
struct SideCase {
    const char* name;
    // Any nonzero membership counts; the rows use 1 and 2.
    int member;          // membership byte
    int stored;          // the member's pick of week 2
    const char* fresh;   // the record's text, "%1" a team's location
    int freshTeam;
    int expected;
};

class HostSidePicks : public HostPicksMergeTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(HostSidePicks, LockedPicksStayAndNewOnesNeedAnUnscoredGame)
{
    const SideCase& c = GetParam();
    // Each row is run three times, once each for survivor I, survivor II and margin, with the
    // roster rebuilt every time.
    for (int pool = 0; pool < 3; ++pool) {
        players.clear();
        PlayerRecord& a = add("Alice");
        // Pointers select the chosen pool's membership byte and its week-slot-1 pick.
        quint8* member[] = {&a.SurvivorMember, &a.Survivor2Member, &a.MarginMember};
        quint8* pick[] = {&a.SurvivorPick[1], &a.Survivor2Pick[1], &a.MarginPick[1]};
        *member[pool] = quint8(c.member);
        *pick[pool] = quint8(c.stored);
        PickLine l = homePicks();
        QString text = QString::fromLatin1(c.fresh);
        if (c.freshTeam)
            text = text.arg(loc(c.freshTeam));
        if (pool == 2 && text.contains('-'))
            continue;   // the margin text is taken unchanged: a spread never matches
        (pool == 0 ? l.survivor : pool == 1 ? l.survivor2 : l.margin) = text;
        merge(l.text());
        const PlayerRecord& p = players[0];
        const quint8 got[] = {p.SurvivorPick[1], p.Survivor2Pick[1], p.MarginPick[1]};
        EXPECT_EQ(got[pool], c.expected) << "pool " << pool;
    }
}

// Team 5 plays game 2 (21-17), which locks a stored pick. Team 3 plays game 1 (24-0): a stored
// pick there is not locked, yet a new pick of it is refused. Team 33 has no game.
INSTANTIATE_TEST_SUITE_P(
    Rules, HostSidePicks,
    ::testing::Values(SideCase{"NewPickForAnUnscoredGame", 1, 0, "%1", 9, 9},
                      SideCase{"SpreadRemoved", 1, 0, "%1-3.5", 9, 9},
                      SideCase{"StoredPickOfAFinishedGameIsLocked", 1, 5, "%1", 9, 5},
                      SideCase{"OneSideScorelessDoesNotLock", 1, 3, "%1", 9, 9},
                      SideCase{"NewPickOfAScoredGameRefused", 1, 7, "%1", 3, 7},
                      SideCase{"NoneKeepsTheStoredPick", 1, 7, "None", 0, 7},
                      SideCase{"TeamWithoutAGameRefused", 1, 7, "%1", 33, 7},
                      SideCase{"MemberOnlyOfThatPool", 2, 0, "%1", 9, 9},
                      SideCase{"NotAMember", 0, 7, "%1", 9, 7}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST_F(HostPicksMergeTest, HighFiveKeepsLockedPicksThenNewOnesUpToFive)
{
    PlayerRecord& a = add("Alice");
    a.High5Member = 1;
    a.High5Picks[1][1] = 4;    // game 1 scored: locked
    a.High5Picks[1][2] = 5;    // game 2 scored: locked
    // Picks are stored by game slot: team 17 is in slot 8.
    a.High5Picks[1][8] = 17;   // unscored: dropped unless picked again
    PickLine l = homePicks();
    // Team 3 (+1) is in scored game 1 and is refused; teams 10, 12 and 22 go to slots 4, 5 and 10,
    // giving five with the two locked.
    l.high5 = {loc(3) + "+1", loc(10), "", loc(12) + "-4", loc(22)};   // team 3 is in a scored game
    PickLine more = l;
    more.name = "Bob";
    // Bob starts as a copy of Alice, with the same stored High 5 picks.
    players.append(players[0]);
    players[1].PlayingName = FixedText("Bob", kPlayingNameWidth);
    more.high5 = {loc(10), loc(12), loc(14), loc(16), loc(18)};
    merge(l.text() + more.text());
    auto high5Of = [](const PlayerRecord& p) {
        QVector<int> bySlot(16);
        for (int g = 0; g < 16; ++g)
            bySlot[g] = p.High5Picks[1][g];
        return bySlot;
    };
    EXPECT_EQ(high5Of(players[0]), (QVector<int>{0, 4, 5, 0, 10, 12, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0}));
    // Two locked and three new: the fifth new pick does not fit.
    EXPECT_EQ(high5Of(players[1]), (QVector<int>{0, 4, 5, 0, 10, 12, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(HostPicksMergeTest, HighFiveNeedsAMemberAndAChoice)
{
    PlayerRecord& a = add("Alice");
    a.High5Picks[1][8] = 17;
    PlayerRecord& b = add("Bob");
    b.High5Member = 1;
    b.High5Picks[1][8] = 17;
    PickLine l = homePicks();
    l.high5 = {loc(10), "", "", "", ""};
    PickLine none = homePicks();
    none.name = "Bob";
    merge(l.text() + none.text());
    EXPECT_EQ(players[0].High5Picks[1][8], 17);   // not a member
    // All five High 5 items empty means no choice, so the stored picks stay.
    EXPECT_EQ(players[1].High5Picks[1][8], 17);   // no High 5 item chosen
    // A side-pool sheet's High 5 texts are not team numbers: only locked picks stay.
    PickLine sm = homePicks();
    sm.name = "Bob";
    sm.kind = "sm";
    sm.high5 = {loc(10), "", "", "", ""};
    players[1].High5Picks[1][1] = 4;
    merge(sm.text());
    // The unlocked pick is dropped, the locked one in scored slot 1 stays, and team 10 is not
    // added.
    EXPECT_EQ(players[1].High5Picks[1][8], 0);
    EXPECT_EQ(players[1].High5Picks[1][1], 4);
}

TEST_F(HostPicksMergeTest, EveryGameScoredChangesOnlyTheTiebreaker)
{
    // Every game of week slot 1 is scored.
    for (int g = 0; g < 16; ++g)
        schedule.at(g, 1).HomeScore = 3;
    PlayerRecord& a = add("Alice");
    a.Picks[1][4] = 10;
    a.SurvivorMember = 1;
    const PlayerRecord before = a;
    PickLine l = homePicks();
    // Survivor 9 plays scored game 4, so it is refused.
    l.survivor = loc(9);
    l.tiebreaker = "40";
    merge(l.text());
    PlayerRecord expected = before;
    expected.Tiebreaker[1] = 40;
    // Whole-record equality shows the tiebreaker is the only change.
    EXPECT_TRUE(players[0] == expected);
}

} // namespace

} // namespace host_picks_test_unit
