// The pool history against the weekly and season standings of the scoring
// engine, its own departures from them, the place colours and the page.
#include "core/QStringPrinter.h"
#include "core/Settings.h"
#include "pool/PoolHistory.h"
#include "pool/StandingsPages.h"
#include "pool/ThreeWeekPool.h"

#include <gtest/gtest.h>

namespace pool_history_test_unit {

using namespace three_week_pool;

namespace {

// Default settings passed through UseSettings, so each test starts from the same values before it
// changes fields.
StartupSettings historySettings()
{
    StartupSettings s;
    UseSettings(s);
    return s;
}

// The standings' own options from the same settings.
ScoringOptions standingsOptions(const StartupSettings& s)
{
    // Passes "0" as the over/under switch text rather than "playing", so the standings used for
    // comparison are built without the over/under switch.
    return MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QStringLiteral("0"));
}

// Looks up a record by PlayerIndex rather than by position, because ranking reorders the vector.
// If the player is missing, it records a non-fatal failure and returns a static default record, so
// the caller's checks still run against its default values.
const HistoryRecord& recordOf(const QVector<HistoryRecord>& records, int playerIndex)
{
    for (const HistoryRecord& r : records)
        if (r.PlayerIndex == playerIndex)
            return r;
    static const HistoryRecord none;
    ADD_FAILURE() << "no record for player " << playerIndex;
    return none;
}

// Builds the history through the selected week with options for that week, then ranks it as the
// weekly table does. byTotals asks for the order by season totals; each week's places do not
// change.
QVector<HistoryRecord> weeklyRanked(const PoolFixture& f, const StartupSettings& s, int week, bool byTotals = false)
{
    const ScoringOptions o = HistoryScoringOptions(s, week);
    QVector<HistoryRecord> records = ComputePoolHistory(f.schedule, f.players, f.count(), o, week);
    RankHistoryWeekly(records, f.schedule, week, o, byTotals);
    return records;
}

// ---------------------------------------------------------------------------
// Agreement with the engine's standings

class HistoryAgrees : public ::testing::TestWithParam<const char*> {};

// For each sort name, every week is scored separately by the engine and compared field by field
// with that week's entry in a single history built through week 3.
TEST_P(HistoryAgrees, WeeklyPlacesAreThoseOfEachWeeksStandings)
{
    const PoolFixture f = Make();
    StartupSettings s = historySettings();
    s.WeeklySortOrder = QLatin1String(GetParam());
    const QVector<HistoryRecord> records = weeklyRanked(f, s, 3);
    ASSERT_EQ(records.size(), f.count());   // every player, side pools included

    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE(week);
        // The engine takes a 0-based week, hence week - 1, while the history entries are read from
        // Weeks[week - 1] of the 1-based selected week.
        const WeeklyStandings weekly =
            ComputeWeeklyStandings(f.schedule, f.players, f.count(), standingsOptions(s), week - 1);
        for (const WeeklyStandingRow& row : weekly.Rows) {
            SCOPED_TRACE(row.PlayerIndex);
            const HistoryWeekRecord& e = recordOf(records, row.PlayerIndex).Weeks[week - 1];
            EXPECT_EQ(e.WeeklyPlace, row.Position);
            EXPECT_EQ(e.WeekWins, row.Wins);
            EXPECT_EQ(e.WeekLosses, row.Losses);
            EXPECT_EQ(e.WeekTies, row.Ties);
            EXPECT_EQ(e.WeekPointsWon, row.PointsWon);
            EXPECT_EQ(e.WeekTiebreakerError, row.TiebreakerError);
            EXPECT_EQ(e.PlayedWeek, row.Played);
        }
        // The member of a side pool only is not scored.
        const HistoryWeekRecord& sam = recordOf(records, Sam).Weeks[week - 1];
        EXPECT_FALSE(sam.PlayedWeek);
        EXPECT_EQ(sam.WeekWins + sam.TotalWins + sam.WeeklyPlace, 0);
    }
}

// Each sort name is also used as the name suffix of its test.
INSTANTIATE_TEST_SUITE_P(Sorts, HistoryAgrees, ::testing::Values("Wins", "Points", "WinPct"),
                         [](const auto& info) { return std::string(info.param); });

TEST(HistorySeason, PlacesAfterTheSelectedWeekAreThoseOfTheSeasonStandings)
{
    const PoolFixture f = Make();
    for (const char* sort : {"Wins", "Points", "WinPct"}) {
        SCOPED_TRACE(sort);
        StartupSettings s = historySettings();
        s.SeasonSortOrder = QLatin1String(sort);
        // The history is ranked by season through week 3, and the engine's season standings cover
        // 0-based weeks 0 to 2, the same range.
        const ScoringOptions o = HistoryScoringOptions(s, 3);
        QVector<HistoryRecord> records = ComputePoolHistory(f.schedule, f.players, f.count(), o, 3);
        RankHistorySeason(records, 3, o);
        // Weeks[2] below is the entry for week 3, the last week in that range.
        const SeasonStandings season =
            ComputeSeasonStandings(f.schedule, f.players, f.count(), standingsOptions(s), 0, 2);
        for (const SeasonStandingRow& row : season.Rows) {
            SCOPED_TRACE(row.PlayerIndex);
            const HistoryRecord& r = recordOf(records, row.PlayerIndex);
            EXPECT_EQ(r.Weeks[2].SeasonPlace, row.Position);
            EXPECT_EQ(r.Weeks[2].TotalWins, row.TotalWins);
            EXPECT_EQ(r.Weeks[2].TotalPointsWon, row.TotalPointsWon);
            EXPECT_EQ(r.SeasonGamesDecided, row.GamesDecided);
            EXPECT_EQ(r.WeeksPlayed, row.WeeksPlayed);
            EXPECT_FLOAT_EQ(r.TiebreakerAverage, row.TiebreakerAverage);
        }
        // Running totals: after week 1 they are week 1's results.
        const HistoryRecord& ann = recordOf(records, Ann);
        EXPECT_EQ(ann.Weeks[0].TotalWins, ann.Weeks[0].WeekWins);
        EXPECT_EQ(ann.Weeks[1].TotalWins, ann.Weeks[0].WeekWins + ann.Weeks[1].WeekWins);
        // The decided-game counts of the weeks add up to the season count.
        EXPECT_EQ(ann.Weeks[0].WeekGamesDecided + ann.Weeks[1].WeekGamesDecided + ann.Weeks[2].WeekGamesDecided,
                  ann.SeasonGamesDecided);
        EXPECT_EQ(ann.Weeks[0].WeekGamesDecided, 4);
    }
}

// ---------------------------------------------------------------------------
// Departures

TEST(HistoryDepartures, OverUnderLettersNeverCount)
{
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    // game returns the slot so the over/under result can be set. A picks team 1, the winner,
    // together with the winning letter O.
    GameRecord& g = f.game(1, 0, 1, 2, 21, 14);
    g.OverUnderWinner = 'O';
    g.OverUnderLoser = 'U';
    f.pick(a, 1, 0, 1, 0, 'O');
    StartupSettings s = historySettings();
    ScoringOptions playing = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QStringLiteral("playing"));
    // With the "playing" switch the engine counts the correct letter as a second win, giving 2.
    EXPECT_EQ(ComputeWeeklyStandings(f.schedule, f.players, f.count(), playing, 0).Rows[0].Wins, 2);
    const QVector<HistoryRecord> records = weeklyRanked(f, s, 1);
    // The history counts only the side pick, so one win for both the week and the season.
    EXPECT_EQ(records[0].Weeks[0].WeekWins, 1);
    EXPECT_EQ(records[0].SeasonWins, 1);
}

// A and B: one win each, guesses 40 and 48 around a Monday value of 44.
PoolFixture overAndUnder(bool mondayPlayed = true)
{
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    f.game(1, 0, 1, 2, 21, 14);
    if (mondayPlayed)
        f.game(1, 15, 7, 8, 24, 20);   // 44
    else
        f.game(1, 15, 7, 8);
    f.pick(b, 1, 0, 1);
    f.guess(b, 1, 48);
    f.pick(a, 1, 0, 1);
    f.guess(a, 1, 40);
    return f;
}

TEST(HistoryDepartures, AGuessOverTheMondayValueIsMarkedWhateverTheBustRule)
{
    const PoolFixture f = overAndUnder();
    StartupSettings s = historySettings();
    // "No" turns the bust rule off in the settings.
    s.MondayBustIfOver = QStringLiteral("No");
    // The weekly standings: equal wins and error, one place.
    const WeeklyStandings weekly = ComputeWeeklyStandings(f.schedule, f.players, f.count(), standingsOptions(s), 0);
    EXPECT_EQ(PositionsOf(weekly.Rows), (QVector<int>{1, 1}));
    // The history: B's guess is over, so the two take different places.
    const QVector<HistoryRecord> records = weeklyRanked(f, s, 1);
    // A guessed 40, 4 under 44, and B guessed 48, 4 over. The errors are equal, yet the history
    // marks B busted even with the rule off.
    EXPECT_FALSE(recordOf(records, 0).Weeks[0].Busted);
    EXPECT_TRUE(recordOf(records, 1).Weeks[0].Busted);
    EXPECT_EQ(recordOf(records, 0).Weeks[0].WeeklyPlace, 1);
    EXPECT_EQ(recordOf(records, 1).Weeks[0].WeeklyPlace, 2);

    // With the rule on and the week complete the bust step moves B behind A.
    s.MondayBustIfOver = QStringLiteral("Yes");
    PoolFixture g = overAndUnder();
    // After the swap, roster index 1 holds A (guess 40). The bust step must lift index 1 above
    // index 0, which equal wins and equal errors alone would leave behind.
    std::swap(g.players[0], g.players[1]);   // B first in the roster
    const QVector<HistoryRecord> moved = weeklyRanked(g, s, 1);
    EXPECT_EQ(moved[0].PlayerIndex, 1);     // A
    EXPECT_EQ(moved[0].Weeks[0].WeeklyPlace, 1);
    EXPECT_EQ(moved[1].Weeks[0].WeeklyPlace, 2);
}

TEST(HistoryDepartures, MondayDifferenceOfAWeekWithoutAMondayPick)
{
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(1, 15, 7, 8, 24, 20);   // 44, not picked by A
    f.game(2, 0, 1, 2, 21, 14);
    f.game(2, 15, 7, 8);           // no score: 0
    f.pick(a, 1, 0, 1);
    f.guess(a, 1, 40);
    f.pick(a, 2, 0, 1);
    f.guess(a, 2, 30);
    const QVector<HistoryRecord> records = weeklyRanked(f, historySettings(), 2);
    // Week 1: |40 - 44| = 4, even though A left the Monday slot unpicked.
    EXPECT_EQ(records[0].Weeks[0].WeekTiebreakerError, 4);
    // Week 2's Monday game has no score, so the target is 0 and the error is the whole guess, 30.
    EXPECT_EQ(records[0].Weeks[1].WeekTiebreakerError, 30);
    // TiebreakerSum is a running total: 4 + 30 = 34 by week 2.
    EXPECT_EQ(records[0].Weeks[1].TiebreakerSum, 34);
    EXPECT_EQ(records[0].WeeksPlayed, 2);
    // 34 divided by 2 weeks played gives 17. Both weeks count although A picked no Monday game in
    // either.
    EXPECT_FLOAT_EQ(records[0].TiebreakerAverage, 17.0f);
}

TEST(HistoryDepartures, EveryWeeksSeasonPlaceUsesTheAverageThroughTheSelectedWeek)
{
    // Equal after week 1; A's Monday guess was better in week 1, B's in week 2.
    PoolFixture f;
    const int a = f.member(QStringLiteral("A"));
    const int b = f.member(QStringLiteral("B"));
    f.game(1, 0, 1, 2, 21, 14);
    f.game(1, 15, 7, 8, 24, 20);   // 44
    f.game(2, 0, 1, 2, 21, 14);
    f.game(2, 15, 7, 8, 24, 20);
    for (int m : {a, b})
        for (int w : {1, 2}) {
            f.pick(m, w, 0, 1);
            f.pick(m, w, 15, 7);
        }
    f.guess(a, 1, 44);
    f.guess(b, 1, 34);
    f.guess(a, 2, 14);
    f.guess(b, 2, 44);
    const StartupSettings s = historySettings();

    // The season standings after week 1 put A first.
    const SeasonStandings afterOne = ComputeSeasonStandings(f.schedule, f.players, f.count(), standingsOptions(s), 0, 0);
    // Weeks 0 to 0 means week 1 alone: A's error is 0 and B's is 10, with equal wins.
    EXPECT_EQ(OrderOf(afterOne.Rows), (QVector<int>{0, 1}));
    EXPECT_EQ(PositionsOf(afterOne.Rows), (QVector<int>{1, 2}));

    // Through week 2, A's average is 15 and B's 5: B leads every week.
    const ScoringOptions o = HistoryScoringOptions(s, 2);
    QVector<HistoryRecord> records = ComputePoolHistory(f.schedule, f.players, f.count(), o, 2);
    RankHistorySeason(records, 2, o);
    // Week 1's season place also uses the average through week 2, 5 against 15, so B is first
    // there too, although A led after week 1 alone.
    EXPECT_EQ(recordOf(records, b).Weeks[0].SeasonPlace, 1);
    EXPECT_EQ(recordOf(records, a).Weeks[0].SeasonPlace, 2);
    EXPECT_EQ(recordOf(records, b).Weeks[1].SeasonPlace, 1);
}

TEST(HistoryOrder, SortByTotalsUsesTheWeeklySortAndTiebreakers)
{
    const PoolFixture f = Make();
    StartupSettings s = historySettings();
    const QVector<HistoryRecord> byWeek = weeklyRanked(f, s, 3);
    const QVector<HistoryRecord> byTotals = weeklyRanked(f, s, 3, true);
    // The places stay those of each week.
    for (const HistoryRecord& r : byTotals)
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(r.Weeks[w].WeeklyPlace, recordOf(byWeek, r.PlayerIndex).Weeks[w].WeeklyPlace);
    // Season wins descending, equal wins by the average difference ascending.
    for (int i = 1; i < byTotals.size(); ++i) {
        const HistoryRecord& p = byTotals[i - 1];
        const HistoryRecord& r = byTotals[i];
        EXPECT_GE(p.SeasonWins, r.SeasonWins);
        if (p.SeasonWins == r.SeasonWins)
            EXPECT_LE(p.TiebreakerAverage, r.TiebreakerAverage);
    }

    // A leads the season, B won the last week.
    PoolFixture g;
    const int a = g.member(QStringLiteral("A"));
    const int b = g.member(QStringLiteral("B"));
    g.game(1, 0, 1, 2, 21, 14);
    g.game(1, 1, 3, 4, 21, 14);
    g.game(2, 0, 1, 2, 21, 14);
    for (int slot : {0, 1}) {
        g.pick(a, 1, slot, slot == 0 ? 1 : 3);
        g.pick(b, 1, slot, slot == 0 ? 2 : 4);
    }
    g.pick(a, 2, 0, 2);
    g.pick(b, 2, 0, 1);
    // Ranked by week 2, B comes first: 1 win to A's 0.
    EXPECT_EQ(weeklyRanked(g, s, 2)[0].PlayerIndex, b);
    // Ranked by totals, A's 2 season wins beat B's 1.
    EXPECT_EQ(weeklyRanked(g, s, 2, true)[0].PlayerIndex, a);

    // With WinPct as the weekly sort, the order by totals follows season win percentage.
    s.WeeklySortOrder = QStringLiteral("WinPct");
    const QVector<HistoryRecord> byPct = weeklyRanked(f, s, 3, true);
    for (int i = 1; i < byPct.size(); ++i)
        EXPECT_GE(byPct[i - 1].SeasonWinPct, byPct[i].SeasonWinPct);
}

// ---------------------------------------------------------------------------
// Cells, colours and the page

TEST(HistoryCells, PlaceColoursFollowTheViewsRules)
{
    HistoryRecord r;
    HistoryWeekRecord& e = r.Weeks[0];
    struct Case {
        HistoryView view;
        int place, weekWins, totalWins, shown;
    };
    // Places above 3, and place 0, show nothing. In the weekly view, first place here needs a win
    // that week, while second place shows with none. In the season view, every place shown here
    // needs at least one season win.
    const Case cases[] = {
        {HistoryView::Weekly, 1, 3, 3, 1},
        {HistoryView::Weekly, 1, 0, 3, 0},   // a leader without a win that week
        {HistoryView::Weekly, 2, 0, 0, 2},
        {HistoryView::Weekly, 3, 1, 1, 3},
        {HistoryView::Weekly, 4, 5, 5, 0},
        {HistoryView::Weekly, 0, 0, 0, 0},
        {HistoryView::Season, 1, 0, 1, 1},
        {HistoryView::Season, 1, 4, 0, 0},   // no season win yet
        {HistoryView::Season, 2, 0, 0, 0},
        {HistoryView::Season, 3, 0, 2, 3},
    };
    for (const Case& c : cases) {
        // Both place fields get the case's place, so each view reads its own field with the same
        // value.
        e.WeeklyPlace = c.place;
        e.SeasonPlace = c.place;
        e.WeekWins = c.weekWins;
        e.TotalWins = c.totalWins;
        // Week 1 reads Weeks[0], which e refers to.
        EXPECT_EQ(HistoryPlaceShown(r, 1, c.view), c.shown) << c.place << ' ' << c.weekWins << ' ' << c.totalWins;
    }
    EXPECT_EQ(HistoryPlaceColorHtml(1), QStringLiteral("#00FF99"));
    EXPECT_EQ(HistoryPlaceColorHtml(2), QStringLiteral("#FFFF80"));
    EXPECT_EQ(HistoryPlaceColorHtml(3), QStringLiteral("#FF9999"));
    EXPECT_EQ(HistoryPlaceColorHtml(0), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(HistoryPlaceColor(1), 0x99FF00u);   // red in the lowest byte

    e.WeekPointsWon = 7.5f;
    e.TotalPointsWon = 12.5f;
    e.WeekWins = 2;
    e.TotalWins = 5;
    // The bool chooses points over wins: the week's 7.5 or 2 in the weekly view, and the running
    // 12.5 or 5 in the season view.
    EXPECT_EQ(HistoryWeekValue(r, 1, HistoryView::Weekly, true), QStringLiteral("7.5"));
    EXPECT_EQ(HistoryWeekValue(r, 1, HistoryView::Weekly, false), QStringLiteral("2"));
    EXPECT_EQ(HistoryWeekValue(r, 1, HistoryView::Season, true), QStringLiteral("12.5"));
    EXPECT_EQ(HistoryWeekValue(r, 1, HistoryView::Season, false), QStringLiteral("5"));
    // Expected sizes for one and twenty weeks, and for four and thirty players. Even the small
    // cases give 19 columns and 17 rows.
    EXPECT_EQ(HistoryGridColumns(1), 19);
    EXPECT_EQ(HistoryGridColumns(20), 22);
    EXPECT_EQ(HistoryGridRows(4), 17);
    EXPECT_EQ(HistoryGridRows(30), 31);
}

TEST(HistoryCells, RowsByViewAndPool)
{
    const PoolFixture f = Make();
    const QVector<HistoryRecord> records = weeklyRanked(f, historySettings(), 3);
    // Collects the players shown in a view, sorted by index because the records come in ranked
    // order.
    auto shown = [&](HistoryView view) {
        QVector<int> players;
        for (const HistoryRecord& r : records)
            if (HistoryRowShown(r, f.players, view))
                players.append(r.PlayerIndex);
        std::sort(players.begin(), players.end());
        return players;
    };
    // Cid appears only in the weekly view and Dee only in the season view.
    EXPECT_EQ(shown(HistoryView::Weekly), (QVector<int>{Ann, Bob, Cid, Eve}));
    EXPECT_EQ(shown(HistoryView::Season), (QVector<int>{Ann, Bob, Dee, Eve}));
}

// Builds the history, ranks it weekly and renders the page. The writer's lines are joined with
// newlines so checks can match text across lines.
QString pageText(const PoolFixture& f, const StartupSettings& s, int week, bool exclude)
{
    const ScoringOptions o = HistoryScoringOptions(s, week);
    QVector<HistoryRecord> records = ComputePoolHistory(f.schedule, f.players, f.count(), o, week);
    RankHistoryWeekly(records, f.schedule, week, o, false);
    PageWriter page;
    // true says the records hold the weekly ranking. exclude leaves out the season table, as the
    // excluded-season test shows.
    WriteHistoryPage(page, s, records, true, f.schedule, f.players, week, false, exclude);
    return page.lines().join(QLatin1Char('\n'));
}

TEST(HistoryPage, WeeklyAndSeasonTables)
{
    PoolFixture f = Make();
    // A name with markup characters: it must appear escaped and padded to the fixed width, and
    // never in raw form.
    f.players[Ann].PlayingName = FixedText(QStringLiteral("Ann <&>"), kPlayingNameWidth);
    StartupSettings s = historySettings();
    s.PoolTitle = QStringLiteral("The <Pool>");
    s.WeeklySortOrder = QStringLiteral("Wins");
    s.SeasonSortOrder = QStringLiteral("Points");
    // Minimum option 1 with 2 weeks is reported in the season header as "Minimum Weeks Needed: 2".
    s.MinSeasonOption = 1;
    s.MinSeasonWeeks = 2;
    const QString page = pageText(f, s, 3, false);

    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<FONT COLOR='WHITE'><H1>The &lt;Pool&gt;</H1>\n"
                                             "<H3>Pool History:  Week 3</H3>\n"
                                             "Weekly Standings Determined By: Total Wins<br>\n"
                                             "Primary Tiebreaker: Monday Night Total Points<br>\n"
                                             "Secondary Tiebreaker: Not Used<br>\n"
                                             "Point Spreads: Not Used<br></FONT>\n\n"
                                             "<BR><TABLE BORDER=1 CELLPADDING=2 CELLSPACING=0>\n<TR>\n"
                                             "<TD ALIGN=CENTER BGCOLOR='#00FF99'>First Place</TD>"
                                             "<TD ALIGN=CENTER BGCOLOR='#FFFF80'>Second Place</TD>"
                                             "<TD ALIGN=CENTER BGCOLOR='#FF9999'>Third Place</TD>\n"
                                             "</TR></TABLE><BR>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TR><TD COLSPAN='5' ALIGN='CENTER' bgcolor='#3399FF'>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD>Ann &lt;&amp;&gt;           </TD>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Ann <&>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Sam")));
    EXPECT_TRUE(page.contains(QStringLiteral("Season Standings Determined By: Confidence Pts.<br>\n"
                                             "Primary Tiebreaker: Avg MN Diff.<br>\n"
                                             "Secondary Tiebreaker: Win Pct.<br>\n"
                                             "Point Spreads: Not Used<br>\n"
                                             "Minimum Weeks Needed: 2\n</FONT>")));
    // Weekly table by wins, season table by points.
    const int season = page.indexOf(QStringLiteral("<B>Season Standings</B>"));
    // The season heading splits the page: the text before it is the weekly table and the text
    // after it is the season table.
    ASSERT_GT(season, 0);
    EXPECT_TRUE(page.left(season).contains(QStringLiteral("<TD>Wins</TD>")));
    EXPECT_TRUE(page.mid(season).contains(QStringLiteral("<TD>Points</TD>")));
    // Season-only Dee in the season table only, weekly-only Cid in the weekly one only.
    EXPECT_FALSE(page.left(season).contains(QStringLiteral("<TD>Dee")));
    EXPECT_TRUE(page.mid(season).contains(QStringLiteral("<TD>Dee")));
    EXPECT_TRUE(page.left(season).contains(QStringLiteral("<TD>Cid")));
    EXPECT_FALSE(page.mid(season).contains(QStringLiteral("<TD>Cid")));
    // The page ends with the rights notice and the escaped title.
    EXPECT_TRUE(page.endsWith(QStringLiteral("<STRONG><FONT COLOR='#FFFFFF'>") + PoolPageRightsNotice() +
                              QStringLiteral("<BR>\nThe &lt;Pool&gt; </FONT></STRONG></CENTER>\n"
                                             "<P></P></BODY>\n</HTML>")));
}

TEST(HistoryPage, ExcludedSeasonEndsAfterTheWeeklyTable)
{
    const PoolFixture f = Make();
    const QString page = pageText(f, historySettings(), 3, true);
    EXPECT_FALSE(page.contains(QStringLiteral("Season Standings")));
    // With the season excluded, the end of the weekly table runs straight into the closing notice.
    EXPECT_TRUE(page.contains(QStringLiteral("</TABLE><P>\n<STRONG>")));
}

TEST(HistoryPage, TwentyWeeksSpanTwentyTwoColumns)
{
    const PoolFixture f = Make();
    const QString page = pageText(f, historySettings(), 20, false);
    // Week 20 widens the title row of both tables to 22 columns, matching HistoryGridColumns(20),
    // and adds a header cell for week 20.
    EXPECT_EQ(page.count(QStringLiteral("COLSPAN='22'")), 2);
    EXPECT_TRUE(page.contains(QStringLiteral("SIZE='-1'>20</TD>")));
}

TEST(HistoryPage, TheWeeklyTableIsRankedWhenTheRecordsHoldTheSeasonRanking)
{
    const PoolFixture f = Make();
    const StartupSettings s = historySettings();
    const ScoringOptions o = HistoryScoringOptions(s, 3);
    QVector<HistoryRecord> weekly = ComputePoolHistory(f.schedule, f.players, f.count(), o, 3);
    RankHistoryWeekly(weekly, f.schedule, 3, o, false);
    QVector<HistoryRecord> season = ComputePoolHistory(f.schedule, f.players, f.count(), o, 3);
    RankHistorySeason(season, 3, o);
    PageWriter a, b;
    WriteHistoryPage(a, s, weekly, true, f.schedule, f.players, 3, false, false);
    // Season-ranked records passed with false must give the same weekly table as weekly-ranked
    // records passed with true, so the writer ranks the weekly table itself in that case.
    WriteHistoryPage(b, s, season, false, f.schedule, f.players, 3, false, false);
    const QString first = a.lines().join('\n');
    const QString second = b.lines().join('\n');
    const int cut = first.indexOf(QStringLiteral("<B>Season Standings</B>"));
    EXPECT_EQ(first.left(cut), second.left(cut));
}

} // namespace

} // namespace pool_history_test_unit
