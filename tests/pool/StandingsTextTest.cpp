// Headings, list lines, totals and rule lines of the standings.
#include "core/QStringPrinter.h"
#include "pool/PoolFixture.h"
#include "pool/StandingsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace standings_text_test_unit {

namespace {

// Checks the pure text builders behind the standings: weekly and season headings whose columns
// depend on sort key, tie rule and games left, fixed-width list lines, pool totals, tiebreaker
// captions and rule lines, and the weekly winners page with its comma-separated work file. Pad
// widens a name to kPlayingNameWidth so expected lines are built the same way as the lines under
// test. Several tests chain functions: a record from WeeklyWinnerRecord or WeeklyWinnerFileText
// must parse back to the same entry, and the page line from the parsed entry must equal the line
// from the original.
QString Pad(const QString& name) { return FixedText(name, kPlayingNameWidth); }

TEST(WeeklyHeadings, ByKeyTieRuleAndGamesLeft)
{
    // Sorting by win percentage never adds a Result column. With the tie flag set, a T column
    // follows L, and in this form the Players column is one space narrower than in the others.
    EXPECT_EQ(WeeklyHeading(SortKey::WinPct, true, 0, false), "Pos Players             W  L  T    Pct.  T/B   ");
    EXPECT_EQ(WeeklyHeading(SortKey::Wins, false, 0, false), "Pos Players              W  L   Pct.  T/B  Result   ");
    EXPECT_EQ(WeeklyHeading(SortKey::Points, true, 0, false),
              "Pos Players              W  L  T    Pts.   T/B  Result   ");
    // One game left adds the Needs and OR columns. A points sort without ties adds a P/R column
    // once games remain.
    EXPECT_EQ(WeeklyHeading(SortKey::Wins, true, 1, false),
              "Pos Players              W  L  T    Pct.  T/B    Needs        OR         ");
    EXPECT_EQ(WeeklyHeading(SortKey::Points, false, 1, false),
              "Pos Players              W  L    Pts.  T/B P/R   Needs        OR         ");
    // With three games left here, and two on the next line, neither Needs nor Result appears.
    EXPECT_EQ(WeeklyHeading(SortKey::Points, false, 3, false), "Pos Players              W  L    Pts.  T/B P/R   ");
    EXPECT_EQ(WeeklyHeading(SortKey::Wins, true, 2, false), "Pos Players              W  L  T    Pct.  T/B   ");
    // The "Result" heading of a week decided before its last game.
    EXPECT_EQ(WeeklyHeading(SortKey::Points, true, 1, true),
              "Pos Players              W  L  T    Pts.  T/B P/R  Result   ");
    EXPECT_EQ(WeeklyHeading(SortKey::Points, false, 1, true), "Pos Players              W  L    Pts. T/B P/R  Result   ");
    EXPECT_EQ(WeeklyHeading(SortKey::Wins, false, 1, true), "Pos Players              W  L   Pct.  T/B  Result   ");
}

TEST(WeeklyListLine, Cells)
{
    // Under BaseOptions the line carries a tie count of 0, the win percentage to one decimal, the
    // tiebreaker error and then the result text.
    ScoringOptions o = BaseOptions();
    WeeklyStandingRow r;
    r.Position = 1;
    r.Played = true;
    r.Wins = 3;
    r.Losses = 1;
    r.WinPct = 75;
    r.TiebreakerError = 2;
    r.ResultText = "Winner";
    EXPECT_EQ(WeeklyListLine(r, "Ann", false, o), "  1 " + Pad("Ann") + "   3  1  0    75.0    2  Winner");

    // The Win tie rule drops the tie cell, and without the Monday tiebreaker the T/B cell reads
    // "N/A".
    o.TieRule = TieRuleKind::Win;
    o.UsingMondayTiebreaker = false;
    r.ResultText.clear();
    EXPECT_EQ(WeeklyListLine(r, "Ann", false, o), "  1 " + Pad("Ann") + "   3  1    75.0 N/A   ");

    o.UsingMondayTiebreaker = true;
    // A busted player's tiebreaker shows as "* 2". Points of 56.25 print as 56.3. Zero points
    // remaining leaves the P/R cell blank, while 12 prints "12".
    o.MondayBustIfOver = true;
    o.WeeklySort = SortKey::Points;
    r.Busted = true;
    r.PointsWon = 56.25f;
    r.PointsRemaining = 0;
    EXPECT_EQ(WeeklyListLine(r, "Ann", false, o), "  1 " + Pad("Ann") + "   3  1    56.3  * 2     ");
    r.PointsRemaining = 12;
    EXPECT_EQ(WeeklyListLine(r, "Ann", false, o), "  1 " + Pad("Ann") + "   3  1    56.3  * 2 12  ");
}

TEST(WeeklyListLine, PositionCellWithAndWithoutShowAll)
{
    PoolFixture f;
    // The second argument of member sets the pool kind. The kind-2 member is marked "S" in the
    // list when all members are shown.
    f.member("Played");
    f.member("Season", 2);
    f.member("Idle");
    QVector<WeeklyStandingRow> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].PlayerIndex = rows[i].MemberIndex = i;
        rows[i].PoolKind = f.players[i].PoolKind;
    }
    rows[0].Played = rows[1].Played = true;
    rows[0].Position = 1;
    const ScoringOptions o = BaseOptions();
    // Without show all, only played rows of the weekly pool are listed, so the played but
    // season-only row 1 is dropped along with idle row 2.
    QVector<StandingsLine> lines = WeeklyListLines(rows, f.players, false, o);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].text.startsWith("  1 Played"));
    lines = WeeklyListLines(rows, f.players, true, o);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].text.startsWith("  S Season"));
    EXPECT_TRUE(lines[2].text.startsWith("  X Idle"));
    // Each line keeps its member index so a selected line can be mapped back to the member.
    EXPECT_EQ(lines[2].memberIndex, 2);

    // Totals leave season-only members out unless all are shown.
    rows[0].Wins = 5;
    rows[1].Wins = 2;
    rows[0].Losses = 2;
    rows[0].Ties = 1;
    // The last argument is the divisor for the averages: 5 / 1 gives "5.00", 7 / 8 = 0.875 gives
    // "0.88", and 1 / 8 = 0.125 gives "0.13". A divisor of 0 yields "0.00".
    PoolTotalsText t = WeeklyPoolTotals(rows, false, 1);
    EXPECT_EQ(t.wins, "5");
    EXPECT_EQ(t.avgWins, "5.00");
    t = WeeklyPoolTotals(rows, true, 8);
    EXPECT_EQ(t.wins, "7");
    EXPECT_EQ(t.avgWins, "0.88");
    EXPECT_EQ(t.avgTies, "0.13");
    t = WeeklyPoolTotals(rows, true, 0);
    EXPECT_EQ(t.avgLosses, "0.00");
}

TEST(WeeklyCaptions, TiebreakersAndRuleLines)
{
    // For MonGame the caption says Total Points only when the rule is exactly "TotalPoints"; any
    // other rule, such as "x", reads as Winning Margin.
    EXPECT_EQ(WeeklyTiebreakerCaption(true, "Wins", "TotalPoints"), "1st Tiebreaker: Wins");
    EXPECT_EQ(WeeklyTiebreakerCaption(true, "MonGame", "TotalPoints"), "1st Tiebreaker: MN Total Points");
    EXPECT_EQ(WeeklyTiebreakerCaption(false, "MonGame", "x"), "2nd Tiebreaker: MN Winning Margin");
    EXPECT_EQ(WeeklyTiebreakerCaption(false, "NotUsed", "x"), "2nd Tiebreaker: Not Used");

    StartupSettings s;
    s.WeeklyFirstTiebreaker = "MonGame";
    s.WeeklySecondTiebreaker = "Wins";
    s.MondayPointsRule = "WinningMargin";
    s.SpreadsInUse = "Yes";
    // Sort key "Points" reads "Confidence Pts." and SpreadsInUse "Yes" reads "In Use".
    EXPECT_EQ(WeeklyRuleLines(s, "Points", 4),
              (QStringList{"Player Standings:   Week 4", "Standings Determined By: Confidence Pts.",
                           "Primary Tiebreaker: Monday Night Winning Margin", "Secondary Tiebreaker: Wins",
                           "Point Spreads: In Use"}));
    // WeeklyRuleLines treats a Monday rule other than "WinningMargin" as Total Points, the reverse
    // default of the caption above.
    s.MondayPointsRule = "x";
    s.SpreadsInUse = "No";
    EXPECT_EQ(WeeklyRuleLines(s, "WinPct", 1)[1], "Standings Determined By: Winning Pct.");
    EXPECT_EQ(WeeklyRuleLines(s, "WinPct", 1)[2], "Primary Tiebreaker: Monday Night Total Points");
    EXPECT_EQ(WeeklyRuleLines(s, "WinPct", 1)[4], "Point Spreads: Not Used");
    // The print forms use the shorter "TB" labels and abbreviated Monday wording.
    EXPECT_EQ(WeeklyPrintTiebreaker(true, "MonGame", "WinningMargin"), "Primary TB: Mon. Night Win. Margin");
    EXPECT_EQ(WeeklyPrintTiebreaker(false, "MonGame", "TotalPoints"), "Secondary TB: Mon. Night Tot. Pts");
    EXPECT_EQ(WeeklyPrintTiebreaker(false, "NotUsed", "TotalPoints"), "Secondary TB: Not Used");
}

TEST(WeeklyWinnersPage, HeadingAndLines)
{
    // The first flag adds the T column and the second switches Pct to Pts. The third only widens
    // the gap before Pct.
    EXPECT_EQ(WeeklyWinnersHeading(true, false, false), "                             W   L  T    Pct  TB Avg");
    EXPECT_EQ(WeeklyWinnersHeading(false, true, false), "                             W   L   Pts  TB Avg");
    EXPECT_EQ(WeeklyWinnersHeading(false, false, true), "                             W   L      Pct  TB Avg");

    WeeklyWinnerEntry e;
    e.week = 3;
    e.playingName = "O'Neil <Jr>";
    e.wins = 10;
    e.losses = 6;
    e.percentage = "62.5";
    e.tiebreakerError = 4;
    e.pointsWon = 56.25f;
    // The name is escaped, with the apostrophe as "&#39;", but padding follows the unescaped
    // length: 11 characters get 7 spaces to fill the 18-character field.
    const QString name = "O&#39;Neil &lt;Jr&gt;" + QString(7, ' ');
    EXPECT_EQ(WeeklyWinnerLine(e, false, false, false, true), "Week  3: " + name + " 10   6   62.5   4");
    EXPECT_EQ(WeeklyWinnerLine(e, false, false, true, true), "Week  3: " + name + " 10   6      62.5   4");
    // With the last flag false the tiebreaker reads "N/A". The second flag shows points, 56.25 as
    // "56.3", and the first adds the tie count "0".
    EXPECT_EQ(WeeklyWinnerLine(e, true, true, false, false), "Week  3: " + name + " 10   6  0   56.3 N/A ");
}

TEST(WeeklyWinnersPage, WorkFileRecordsSurviveQuotesAndCommas)
{
    WeeklyWinnerEntry e;
    e.week = 12;
    e.playingName = FixedText("Al \"Ace\", Jr", kPlayingNameWidth);
    e.wins = 11;
    e.losses = 4;
    e.ties = 1;
    e.percentage = "71.9";
    e.tiebreakerError = 3;
    e.pointsWon = 88.5f;
    const QString record = WeeklyWinnerRecord(e);
    // Name and percentage are quoted and numbers are not. Quotes inside the name are doubled, and
    // the comma stays inside the quotes.
    EXPECT_EQ(record, "12,\"Al \"\"Ace\"\", Jr      \",11,4,1,\"71.9\",3,88.5");
    WeeklyWinnerEntry back;
    ASSERT_TRUE(ParseWeeklyWinnerRecord(record, back));
    EXPECT_EQ(back.playingName, e.playingName);
    EXPECT_EQ(back.week, 12);
    EXPECT_EQ(back.ties, 1);
    EXPECT_EQ(back.percentage, "71.9");
    EXPECT_FLOAT_EQ(back.pointsWon, 88.5f);
    // An unclosed quote and a record with too few fields are both rejected.
    EXPECT_FALSE(ParseWeeklyWinnerRecord("1,\"unclosed,2,3", back));
    EXPECT_FALSE(ParseWeeklyWinnerRecord("1,2,3", back));
}

// The points won go through the work file and come back as they were, also
// a value beyond a float's range ("inf") and the extremes of its range.
TEST(WeeklyWinnersPage, WorkFilePointsRoundTripWhateverTheirValue)
{
    // The values cover zero, negatives, both float extremes, the smallest normal and denormal,
    // both infinities and NaN.
    const float values[] = {0.0f,
                            -2.5f,
                            88.5f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float v : values) {
        SCOPED_TRACE(v);
        WeeklyWinnerEntry e;
        e.week = 2;
        e.playingName = FixedText("Ann", kPlayingNameWidth);
        e.percentage = "50.0";
        e.pointsWon = v;
        WeeklyWinnerEntry back;
        ASSERT_TRUE(ParseWeeklyWinnerRecord(WeeklyWinnerRecord(e), back));
        // NaN never compares equal to itself, so it is checked with isnan.
        if (std::isnan(v))
            EXPECT_TRUE(std::isnan(back.pointsWon));
        else
            EXPECT_EQ(back.pointsWon, v);
        // The page shows what the window would show.
        EXPECT_EQ(WeeklyWinnerLine(back, false, true, false, false), WeeklyWinnerLine(e, false, true, false, false));
    }
}

TEST(WeeklyWinnersPage, WorkFileKeepsEveryWinnerWhateverTheNameOrPercentageHolds)
{
    // Names from a damaged or imported roster may hold line breaks; the
    // percentage is text and may hold a comma.
    const struct { const char* name; const char* percentage; } cases[] = {
        {"Ann\r\nLee", "71.9"},
        {"Bo\nX", "50.0"},
        {"Cy\r", "62,5"},
        {"\"\r\n\"", "1,2,3"},
        {"Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac", "100.0"},
    };
    // The entries are written as one file and parsed back, so a line break inside a quoted name
    // must not split a record.
    QVector<WeeklyWinnerEntry> written;
    int week = 1;
    for (const auto& c : cases) {
        WeeklyWinnerEntry e;
        e.week = week++;
        e.playingName = FixedText(QString::fromUtf8(c.name), kPlayingNameWidth);
        e.wins = 3;
        e.percentage = QString::fromUtf8(c.percentage);
        e.pointsWon = 12.5f;
        written.append(e);
    }
    const QVector<WeeklyWinnerEntry> back = ParseWeeklyWinnerFile(WeeklyWinnerFileText(written));
    ASSERT_EQ(back.size(), written.size());
    for (int i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].week, written[i].week);
        EXPECT_EQ(back[i].playingName, written[i].playingName);
        EXPECT_EQ(back[i].percentage, written[i].percentage);
        EXPECT_EQ(back[i].wins, 3);
        EXPECT_FLOAT_EQ(back[i].pointsWon, 12.5f);
    }
}

TEST(WeeklyWinnersPage, DamagedWorkFileRecordIsSkippedAndTheRestRead)
{
    // The second record has text after its closing quote, and the next line is blank. Both are
    // skipped, and the third record is still read.
    const QVector<WeeklyWinnerEntry> back =
        ParseWeeklyWinnerFile("1,\"Ann\",2,0,0,\"100.0\",2,7\r\n"
                              "2,\"Bo\"x,1,1,0,\"50.0\",0,3\r\n"
                              "\r\n"
                              "3,\"Cy\",2,1,0,\"66.7\",4,5\r\n");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].playingName, "Ann");
    EXPECT_EQ(back[1].playingName, "Cy");
    EXPECT_EQ(back[1].week, 3);
}

TEST(SeasonText, HeadingAndLine)
{
    // With ties and points set, the heading also carries TB Avg, Wks and Gms, so the other column
    // flags default to on.
    SeasonColumns c;
    c.ties = true;
    c.points = true;
    EXPECT_EQ(SeasonHeading(c),
              " Pos Players               TW   TL  TT   Pct.    CPts.  TB Avg   Wks    Gms   Last Wk  Change");
    // With every flag off, only totals, Pct., Last Wk and Change remain.
    c = SeasonColumns{false, false, false, false, false};
    EXPECT_EQ(SeasonHeading(c), " Pos Players               TW   TL  Pct.  Last Wk  Change");

    ScoringOptions o = BaseOptions();
    o.MinSeasonOption = 1;
    o.MinSeasonWeeks = 12;
    SeasonStandingRow r;
    r.Position = 2;
    r.PlayedAny = true;
    r.TotalWins = 100;
    r.TotalLosses = 60;
    r.TotalTies = 2;
    r.WinPct = 62.345f;
    r.TotalPointsWon = 812.5f;
    r.TiebreakerAverage = 3.25f;
    r.WeeksPlayed = 9;
    r.GamesDecided = 160;
    r.LastWeekText = "3";
    r.ChangeText = "+ 1";
    // 62.345 prints as "62.3" and 3.25 as "3.3". Under option 1 with 12 minimum weeks, 9 weeks
    // played is shown as "*9".
    c = SeasonColumns{true, true, true, true, true};
    EXPECT_EQ(SeasonListLine(r, "Bob", false, c, o),
              "  2 " + Pad("Bob") + "   100   60   2   62.3    812.5     3.3    *9     160     3      + 1");
    // Option 2 with 175 minimum games marks the 160 games as "*160" and leaves the weeks unmarked.
    o.MinSeasonOption = 2;
    o.MinSeasonGames = 175;
    c = SeasonColumns{false, false, false, true, true};
    EXPECT_EQ(SeasonListLine(r, "Bob", false, c, o),
              "  2 " + Pad("Bob") + "   100   60   62.3     9    *160     3      + 1");
    // Position 0 with pool kind 1 prints "W" when all are shown and "X" otherwise.
    r.PoolKind = 1;
    r.Position = 0;
    EXPECT_TRUE(SeasonListLine(r, "Bob", true, c, o).startsWith("  W Bob"));
    EXPECT_TRUE(SeasonListLine(r, "Bob", false, c, o).startsWith("  X Bob"));
}

TEST(SeasonText, CaptionsAndRuleLines)
{
    EXPECT_EQ(SeasonTiebreakerCaption(true, "MNAvg"), "1st Tiebreaker: MN Diff (Avg)");
    EXPECT_EQ(SeasonTiebreakerCaption(false, "WinPct"), "2nd Tiebreaker: Win Pct.");
    StartupSettings s;
    s.SeasonFirstTiebreaker = "MNAvg";
    s.SeasonSecondTiebreaker = "Other";
    // The unrecognized key "Other" reads as "Not Used", and "MNAvg" gets a longer rule-line
    // wording than its caption.
    EXPECT_EQ(SeasonRuleLines(s, "WinPct", 9),
              (QStringList{"Season Standings:   Week 9", "Standings Determined By: Win Pct.",
                           "Primary Tiebreaker: Avg MN Diff.", "Secondary Tiebreaker: Not Used",
                           "Point Spreads: Not Used"}));
    EXPECT_EQ(SeasonPrintTiebreaker(true, "Wins"), "Primary TB: Wins");
}

} // namespace

} // namespace standings_text_test_unit
