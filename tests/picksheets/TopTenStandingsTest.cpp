// The top-ten sheet's two tables (last week and the season through last
// week) and their text lines.
#include "picksheets/TopTenPicksheet.h"
#include "picksheets/TopTenStandings.h"
#include "picksheets/PicksheetFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace top_ten_standings_test_unit {

using namespace picksheet_fixture;

namespace {

// A played game: team away at team home with its score, the straight-up and
// the spread result.
void Game(SeasonSchedule& s, int week, int slot, int away, int home, int awayScore, int homeScore,
          int spreadWinner = kNotDecided, int spreadLoser = kNotDecided)
{
    // The winner and loser are cleared first, so rewriting a slot as a tie leaves no stale winner.
    // The straight-up scores are kept as higher and lower. The spread result defaults to
    // kNotDecided.
    GameRecord& g = s.at(slot, week - 1);
    g.AwayTeam = quint8(away);
    g.HomeTeam = quint8(home);
    g.AwayScore = quint8(awayScore);
    g.HomeScore = quint8(homeScore);
    g.Winner = g.Loser = 0;
    if (awayScore != homeScore) {
        g.Winner = quint8(awayScore > homeScore ? away : home);
        g.Loser = quint8(awayScore > homeScore ? home : away);
    }
    g.WinnerScore = quint8(std::max(awayScore, homeScore));
    g.LoserScore = quint8(std::min(awayScore, homeScore));
    g.SpreadWinner = quint8(spreadWinner);
    g.SpreadLoser = quint8(spreadLoser);
}

// Writes the member's pick and the points put on it into the 0-based week column.
void Pick(PlayerRecord& p, int week, int slot, int team, int points = 0)
{
    p.Picks[week - 1][slot] = quint8(team);
    p.Points[week - 1][slot] = quint8(points);
}

struct TopTen : testing::Test {
    StartupSettings o;
    SeasonSchedule s{};
    QVector<PlayerRecord> players;

    // Both tables sort by wins, the weekly one broken by the Monday guess and the season one by
    // the Monday average. Ties count as ties, and there is no minimum.
    void SetUp() override
    {
        o.SpreadsInUse = "No";
        o.TieRule = "Tie";
        o.MondayPointsRule = "TotalPoints";
        o.MondayBustIfOver = "No";
        o.UsingMondayTiebreaker = true;
        o.WeeklySortOrder = "Wins";
        o.WeeklyFirstTiebreaker = "MonGame";
        o.WeeklySecondTiebreaker = "NotUsed";
        o.SeasonSortOrder = "Wins";
        o.SeasonFirstTiebreaker = "MNAvg";
        o.SeasonSecondTiebreaker = "NotUsed";
        o.MinSeasonOption = 0;
    }
    // Returns a reference into players. Another Add may move the vector's storage, so the
    // reference must not be held across one.
    PlayerRecord& Add(const QString& name, quint8 kind = 0)
    {
        players << Member(name, kind);
        return players.last();
    }
    // Computes the standings as the sheet for currentWeek sees them, using the column
    // TopTenLastWeekSlot gives.
    TopTenStandings Compute(int currentWeek)
    {
        return ComputeTopTenStandings(s, players, int(players.size()), TopTenScoringOptions(o, currentWeek),
                                      TopTenLastWeekSlot(currentWeek));
    }
    TopTenTables Tables(int currentWeek) { return BuildTopTenTables(Compute(currentWeek), players, o); }
    template <typename Rows>
    QStringList Names(const Rows& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << players[r.PlayerIndex].PlayingName.trimmed();
        return out;
    }
};

TEST(TopTenLastWeek, IsTheWeekBeforeTheSheetsAndWeekOneForTheFirstSheet)
{
    // The week before the sheet's week, in 0-based columns. Weeks 1 and 2 both read column 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 3}, {21, 19}};
    for (const auto& [week, slot] : cases)
        EXPECT_EQ(TopTenLastWeekSlot(week), slot) << "week " << week;
}

TEST_F(TopTen, WeekOneSheetRosterOrderThenGuessesThenScoresOfWeekOne)
{
    Game(s, 1, 1, 1, 2, 0, 0);
    Game(s, 1, 15, 3, 4, 0, 0);
    Add("Ann");
    Add("Bob");
    Add("Cy");
    TopTenStandings t = Compute(1);
    EXPECT_EQ(Names(t.Weekly), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_EQ(Names(t.Season), QStringList({"Ann", "Bob", "Cy"}));

    // Picks and guesses in, nothing scored: the Monday value is 0, so the
    // guesses order both tables.
    const int guesses[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) {
        // Cy alone picks team 1. Ann and Bob pick team 2.
        Pick(players[i], 1, 1, i == 2 ? 1 : 2);
        players[i].Tiebreaker[0] = quint8(guesses[i]);
    }
    t = Compute(1);
    // Nothing is scored, so the Monday total counts as 0 and the smallest guess leads. Bob's 10,
    // Cy's 20 and Ann's 30 give that order in both tables.
    EXPECT_EQ(Names(t.Weekly), QStringList({"Bob", "Cy", "Ann"}));
    EXPECT_EQ(Names(t.Season), QStringList({"Bob", "Cy", "Ann"}));
    for (const WeeklyStandingRow& r : t.Weekly)
        EXPECT_EQ(r.Wins + r.Losses + r.Ties, 0);

    // Week 1 scored: the one winner leads both tables.
    Game(s, 1, 1, 1, 2, 24, 17);
    t = Compute(1);
    EXPECT_EQ(Names(t.Weekly).first(), "Cy");
    EXPECT_EQ(Names(t.Season).first(), "Cy");
    EXPECT_EQ(t.Season.first().TotalWins, 1);
}

TEST_F(TopTen, WeekFiveSheetIsWeekFourAloneAndWeeksOneToFour)
{
    for (int week = 1; week <= 5; ++week)
        for (int slot = 0; slot < 5; ++slot)
            Game(s, week, slot, 1, 2, 21, 14);   // the visitor wins every game
    Add("Ann");
    Add("Bob");
    Add("Cy");
    PlayerRecord &ann = players[0], &bob = players[1], &cy = players[2];
    Pick(ann, 4, 0, 1);                       // one win in week 4
    for (int week = 1; week <= 3; ++week)     // three wins before it
        Pick(bob, week, 0, 1);
    for (int slot = 0; slot < 5; ++slot)      // five wins in week 5
        Pick(cy, 5, slot, 1);
    // A week-5 sheet shows week 4 alone, where Ann's single win leads. The season runs through
    // weeks 1 to 4: Bob 3, Ann 1, Cy 0. Cy's five wins in week 5 count in neither table.
    const TopTenStandings t = Compute(5);
    EXPECT_EQ(Names(t.Weekly), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_EQ(t.Weekly[0].Wins, 1);
    EXPECT_EQ(t.Weekly[1].Wins, 0);
    EXPECT_EQ(Names(t.Season), QStringList({"Bob", "Ann", "Cy"}));
    EXPECT_EQ(t.Season[0].TotalWins, 3);
    EXPECT_EQ(t.Season[2].TotalWins, 0);
}

TEST_F(TopTen, SidePoolOnlyMembersAreInNeitherTableAndTheKindsPickTheirLists)
{
    // The one game has a spread result as well, so both settings of SpreadsInUse give each member
    // one win.
    Game(s, 1, 0, 1, 2, 21, 14, 1, 2);
    struct Case {
        const char* name;
        quint8 kind;
        quint8 survivor, survivor2, margin;
    };
    const Case cases[] = {
        {"Both", 0, 0, 0, 0},        {"WeeklyOnly", 1, 0, 0, 0}, {"SeasonOnly", 2, 0, 0, 0},
        {"SurvOnly", 0, 2, 0, 0},    {"Surv2Only", 0, 0, 2, 0},  {"MarginOnly", 0, 0, 0, 2},
        {"SurvToo", 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        PlayerRecord& p = Add(c.name, c.kind);
        p.SurvivorMember = c.survivor;
        p.Survivor2Member = c.survivor2;
        p.MarginMember = c.margin;
        Pick(p, 1, 0, 1);
    }
    for (const char* spreads : {"No", "Yes"}) {
        SCOPED_TRACE(spreads);
        o.SpreadsInUse = spreads;
        const TopTenStandings t = Compute(2);
        // A 2 in any side-pool membership removes the member from both tables. Kinds 1 and 2 still
        // appear in the computed rows.
        EXPECT_EQ(Names(t.Weekly), QStringList({"Both", "WeeklyOnly", "SeasonOnly", "SurvToo"}));
        EXPECT_EQ(Names(t.Season), Names(t.Weekly));
        EXPECT_EQ(t.Weekly[0].Wins, 1);
        const TopTenTables tables = BuildTopTenTables(t, players, o);
        QStringList weekly, season;
        for (const TopTenWeeklyLine& l : tables.weekly)
            weekly << l.name.trimmed();
        for (const TopTenSeasonLine& l : tables.season)
            season << l.name.trimmed();
        // Building the tables then filters by kind: weekly-only members leave the season table and
        // season-only members leave the weekly one.
        EXPECT_EQ(weekly, QStringList({"Both", "WeeklyOnly", "SurvToo"}));
        EXPECT_EQ(season, QStringList({"Both", "SeasonOnly", "SurvToo"}));
    }
}

TEST_F(TopTen, MembersChangedToSidePoolOnlyAfterLoadingAreLeftOut)
{
    // The side-pool windows change memberships in place: the tables follow
    // the members as they are now, never a count taken when the file was read.
    for (int i = 0; i < 12; ++i)
        Add(QStringLiteral("M%1").arg(i));
    // The even-indexed half become margin-only after they were added. Six members remain, and M1
    // leads by roster order.
    for (int i = 0; i < 12; i += 2)
        players[i].MarginMember = 2;
    const TopTenStandings t = Compute(3);
    EXPECT_EQ(t.Weekly.size(), 6);
    EXPECT_EQ(t.Season.size(), 6);
    EXPECT_EQ(Names(t.Weekly).first(), "M1");
}

TEST_F(TopTen, TieRulesOnAnEightPointPickAndUndecidedSpreads)
{
    struct Case {
        const char* name;
        const char* spreads;
        const char* tieRule;
        int spreadWinner;
        int wins, losses, ties;
        float points;
        int decided;
    };
    // Straight up the game is a 20-20 tie; against the spread a push (0) or
    // still undecided (55) although it has a score.
    const Case cases[] = {
        {"TieCountsHalf", "No", "Tie", 0, 0, 0, 1, 4.0f, 1},
        {"WinCountsFull", "No", "Win", 0, 1, 0, 0, 8.0f, 1},
        {"LossCountsNothing", "No", "Loss", 0, 0, 1, 0, 0.0f, 1},
        {"OtherIsATie", "No", "", 0, 0, 0, 1, 4.0f, 1},
        {"PushAsTie", "Yes", "Tie", 0, 0, 0, 1, 4.0f, 1},
        {"PushAsWin", "Yes", "Win", 0, 1, 0, 0, 8.0f, 1},
        {"SpreadUndecided", "Yes", "Win", kNotDecided, 0, 0, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = SeasonSchedule{};
        // A decided push has spread winner and loser both 0. An undecided one keeps kNotDecided on
        // both, and then the game counts in nothing, not even GamesDecided.
        Game(s, 1, 3, 5, 6, 20, 20, c.spreadWinner, c.spreadWinner == kNotDecided ? kNotDecided : 0);
        players.clear();
        // An 8-point pick: a tie scores half, 4.0, under the Tie rule and any unknown rule.
        Pick(Add("Ann"), 1, 3, 5, 8);
        o.SpreadsInUse = c.spreads;
        o.TieRule = c.tieRule;
        const TopTenStandings t = Compute(2);
        const WeeklyStandingRow& w = t.Weekly[0];
        EXPECT_EQ(std::make_tuple(w.Wins, w.Losses, w.Ties), std::make_tuple(c.wins, c.losses, c.ties));
        EXPECT_FLOAT_EQ(w.PointsWon, c.points);
        const SeasonStandingRow& r = t.Season[0];
        EXPECT_EQ(std::make_tuple(r.TotalWins, r.TotalLosses, r.TotalTies), std::make_tuple(c.wins, c.losses, c.ties));
        EXPECT_FLOAT_EQ(r.TotalPointsWon, c.points);
        EXPECT_EQ(r.GamesDecided, c.decided);
    }
}

TEST_F(TopTen, OverUnderNeverCounts)
{
    Game(s, 1, 0, 1, 2, 21, 14);
    // The over/under result and Ann's over pick must leave her single straight-up win unchanged.
    s.at(0, 0).OverUnderWinner = 'O';
    s.at(0, 0).OverUnderLoser = 'U';
    PlayerRecord& ann = Add("Ann");
    Pick(ann, 1, 0, 1);
    ann.OverUnderPicks[0][0] = 'O';
    const TopTenStandings t = Compute(2);
    EXPECT_EQ(t.Weekly[0].Wins, 1);
    EXPECT_EQ(t.Season[0].TotalWins, 1);
}

TEST_F(TopTen, BustRuleRanksTheOverGuessLastEvenWithGamesUnplayed)
{
    o.MondayBustIfOver = "Yes";
    for (int slot = 0; slot < 10; ++slot)
        Game(s, 1, slot, 1, 2, 21, 14);
    // Monday total 20 + 21 = 41. The unplayed slot 12 must not stop the tiebreaker from being
    // used.
    Game(s, 1, 15, 3, 4, 20, 21);     // Monday total 41
    Game(s, 1, 12, 5, 6, 0, 0);       // a game still unplayed
    for (int guess : {44, 38, 40}) {
        PlayerRecord& p = Add(QString::number(guess));
        for (int slot = 0; slot < 10; ++slot)
            Pick(p, 1, slot, 1);
        p.Tiebreaker[0] = quint8(guess);
    }
    // A member without a pick still has a difference against the stored guess.
    Add("NoPicks").Tiebreaker[0] = 41;
    const TopTenStandings t = Compute(2);
    // Under the bust rule the guess of 44 is over 41, so it ranks below 40 (off by 1) and 38 (off
    // by 3). NoPicks has no wins and comes last, though its error is 0.
    EXPECT_EQ(Names(t.Weekly), QStringList({"40", "38", "44", "NoPicks"}));
    EXPECT_EQ(t.Weekly[3].TiebreakerError, 0);
    EXPECT_EQ(t.Weekly[2].TiebreakerError, 3);

    o.MondayBustIfOver = "No";
    // Without the bust rule, 44 and 38 are both off by 3 and keep roster order.
    EXPECT_EQ(Names(Compute(2).Weekly), QStringList({"40", "44", "38", "NoPicks"}));
}

TEST_F(TopTen, MinimumWeeksJudgedOnTheSheetsWeek)
{
    o.MinSeasonOption = 1;
    o.MinSeasonWeeks = 12;
    o.SeasonFirstTiebreaker = "NotUsed";
    for (int week = 1; week <= 21; ++week)
        Game(s, week, 1, 1, 2, 21, 14);
    // name, weeks picked, of them won (the first ones)
    const std::tuple<const char*, int, int> members[] = {
        {"High", 12, 5}, {"Mid", 12, 3}, {"Low1", 11, 11}, {"Low2", 10, 10}};
    for (const auto& [name, weeks, won] : members) {
        PlayerRecord& p = Add(name);
        for (int week = 1; week <= weeks; ++week)
            Pick(p, week, 1, week <= won ? 1 : 2);
    }
    // A week-10 sheet counts weeks 1 to 9, when nobody has 12 weeks, so wins alone decide. Low1
    // and Low2 have 9 each, High 5 and Mid 3.
    EXPECT_EQ(Names(Compute(10).Season), QStringList({"Low1", "Low2", "High", "Mid"}));
    // A week-13 sheet counts weeks 1 to 12. High and Mid reach 12 weeks and rank above Low1 (11)
    // and Low2 (10), despite fewer wins.
    EXPECT_EQ(Names(Compute(13).Season), QStringList({"High", "Mid", "Low1", "Low2"}));
}

TEST_F(TopTen, MinimumGamesOnceTheLeaderHasThem)
{
    o.MinSeasonOption = 2;
    o.MinSeasonGames = 175;
    for (int week = 1; week <= 12; ++week)
        for (int slot = 0; slot < kGameSlots; ++slot)
            Game(s, week, slot, 1, 2, 21, 14);
    for (int leaderGames : {170, 175}) {
        SCOPED_TRACE(leaderGames);
        players.clear();
        Add("Few");
        Add("Many");
        PlayerRecord &few = players[0], &many = players[1];
        // Few wins 20 games. Many picks team 2, which loses every game, so Many wins none, yet its
        // games are still decided.
        for (int n = 0; n < 20; ++n)
            Pick(few, n / kGameSlots + 1, n % kGameSlots, 1);
        for (int n = 0; n < leaderGames; ++n)
            Pick(many, n / kGameSlots + 1, n % kGameSlots, 2);
        const TopTenStandings t = Compute(13);
        // At 170 games Many is short of 175 and sorts below Few on wins. At 175 Many qualifies and
        // leads with no wins.
        EXPECT_EQ(t.Season[leaderGames == 170 ? 1 : 0].GamesDecided, leaderGames);
        EXPECT_EQ(Names(t.Season),
                  leaderGames == 170 ? QStringList({"Few", "Many"}) : QStringList({"Many", "Few"}));
    }
}

TEST_F(TopTen, MondayAverageCountsEveryWeekWithAPickAndFavoursNeverPicking)
{
    o.SeasonFirstTiebreaker = "MNAvg";
    for (int week = 1; week <= 2; ++week) {
        Game(s, week, 0, 1, 2, 21, 14);
        Game(s, week, 15, 3, 4, 10, 20);   // Monday total 30
    }
    Add("Far");
    Add("Near");
    Add("Never");
    PlayerRecord &far = players[0], &near = players[1];
    // Week 1 without the Monday game picked still counts its guess.
    Pick(far, 1, 0, 2);
    far.Tiebreaker[0] = 40;
    Pick(near, 1, 0, 2);
    near.Tiebreaker[0] = 34;
    Pick(near, 2, 0, 2);
    near.Tiebreaker[1] = 30;
    const TopTenStandings t = Compute(3);
    // Near is off by 4 then 0, an average of 2. Far is off by 10 in one week, and Far's week 1
    // counts though slot 15 was never picked. Never, with no week, sorts first.
    EXPECT_EQ(Names(t.Season), QStringList({"Never", "Near", "Far"}));
    EXPECT_FLOAT_EQ(t.Season[1].TiebreakerAverage, 2.0f);
    EXPECT_FLOAT_EQ(t.Season[2].TiebreakerAverage, 10.0f);
}

// ---------------------------------------------------------------------------
// Lines

TEST(TopTenText, LineHalvesKeepTheirWidths)
{
    TopTenWeeklyLine ann{Member("Ann").PlayingName, 10, 5, 1, 3, WinPercentage(10, 5, 1)};
    // The weekly half is always 37 characters. Without the Monday tiebreaker the TB column reads
    // NA.
    EXPECT_EQ(TopTenWeeklyText(ann, true), "Ann               10  5  1   3   65.6");
    EXPECT_EQ(TopTenWeeklyText(ann, true).size(), 37);
    EXPECT_EQ(TopTenWeeklyText(ann, false), "Ann               10  5  1  NA   65.6");
    // A width of 0 adds no padding. 6.25 rounds to 6.3.
    EXPECT_EQ(TopTenValueText(WinPercentage(1, 15, 0), 0), "6.3");
    EXPECT_EQ(TopTenValueText(100.0f, 5), "  100.0");
    // 63.28125 rounds to 63.3 in the season half.
    EXPECT_EQ(TopTenSeasonText({Member("Bob").PlayingName, 40, 23, 1, 63.28125f}),
              "Bob                    40   23   1    63.3");
}

struct TopTenLines : TopTen {
    QStringList StandingLines(const QString& text)
    {
        // The text uses CRLF line ends. The standings start two lines below the head, past the
        // blank line, and the final split element is dropped.
        const QStringList lines = text.split("\r\n");
        const qsizetype head = lines.indexOf(QRegularExpression("^Name {15}W  L  T  TB.*"));
        EXPECT_GE(head, 0);
        return lines.mid(head + 2, lines.size() - head - 3);
    }
};

TEST_F(TopTenLines, TheLongerListDecidesTheLinesAtMostTen)
{
    // 22 members are in both tables and 3 are season-only. The season list has 25 entries, but
    // only ten lines are printed.
    for (int i = 0; i < 25; ++i)
        Add(QStringLiteral("Member %1").arg(i), i >= 22 ? 2 : 0);
    PicksheetContent c = WeekFiveContent(true);
    QString text = BuildTopTenText(c, Tables(5));
    QStringList lines = StandingLines(text);
    ASSERT_EQ(lines.size(), 10);
    for (const QString& l : lines)
        EXPECT_EQ(l.size(), 37 + 18 + 4 + 3 + 5 + 4 + 8) << l.toStdString();

    players.clear();
    for (int i = 0; i < 6; ++i)
        Add(QStringLiteral("Member %1").arg(i), i >= 4 ? 1 : 0);
    text = BuildTopTenText(c, Tables(5));
    lines = StandingLines(text);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], TopTenWeeklyText({Member("Member 4").PlayingName, 0, 0, 0, 0, 0}, true));
    EXPECT_EQ(lines[5].size(), 37);

    players.clear();
    // With no members, nothing is printed between the head and the end.
    EXPECT_TRUE(StandingLines(BuildTopTenText(c, Tables(5))).isEmpty());
}

TEST_F(TopTenLines, HeadsFollowTheSortOrders)
{
    Game(s, 4, 0, 1, 2, 21, 14);
    Pick(Add("Ann"), 4, 0, 1, 7);
    o.WeeklySortOrder = "Points";
    o.SeasonSortOrder = "Wins";
    const TopTenTables tables = Tables(5);
    const QString text = BuildTopTenText(WeekFiveContent(true), tables);
    // The weekly head ends in "Pts." because that table sorts by points. The season head ends in
    // "Pct." because it sorts by wins.
    EXPECT_TRUE(text.contains("Name               W  L  T  TB   Pts.    Name               W    L   T    Pct.\r\n\r\n"));
    // Ann's 7 points on her week-4 pick print as 7.0 in the weekly half. The season half follows
    // right after, with no gap.
    EXPECT_TRUE(text.contains("Ann                1  0  0   0    7.0Ann                     1    0   0   100.0\r\n"));
    EXPECT_TRUE(text.contains("\r\n\r\n   Last Week's Weekly Pool Standings                     Season Standings\r\n\r\n"));
}

} // namespace

} // namespace top_ten_standings_test_unit
