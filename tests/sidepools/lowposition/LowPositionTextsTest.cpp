// What the standings show: the Needs/OR texts with one game left, the
// heading and the list lines.
#include "LowPositionFixture.h"

namespace low_position_texts_test_unit {

namespace {

// Scores week 1 with only the Monday game left, so each member's ResultText carries a Needs/OR
// range; every test starts from the SetUp state below and changes one setting or pick.
class LowPositionNeeds : public LowPositionFixture {
protected:
    int a = 0, b = 0, c = 0;

    // Week 1: slot 0 played (home wins), the Monday game (slot 15, teams 31
    // and 32) still to come. Three members level on slot 0, all picking the
    // home side on Monday with Monday guesses 30, 40 and 51; the middle one
    // plays a side pool only, and takes part all the same.
    void SetUp() override
    {
        s.WeeklySortInUse = QStringLiteral("Points");
        s.UsingMondayTiebreaker = true;
        s.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
        s.TeamCityAbbrs[31] = QStringLiteral("HO");
        s.TeamCityAbbrs[32] = QStringLiteral("AWY");
        game(1, 0, 21, 10);
        game(1, 15, 0, 0);
        a = member("A");
        b = member("B", 1, 2);
        c = member("C");
        // The guesses are indexed by roster index, so 30, 40 and 51 go to A, B and C only while
        // those three are members 0, 1 and 2.
        int guess[] = {30, 40, 51};
        for (int p : {a, b, c}) {
            pick(p, 1, 0, true, 5);
            pick(p, 1, 15, true, 3);
            s.Players[p].Tiebreaker[0] = quint8(guess[p]);
        }
    }
    // Collects ResultText in the order A, B, C, whatever order the rows are ranked in, so the
    // expectations don't depend on the ranking.
    QStringList texts(const LowPositionStandings& st)
    {
        QStringList out;
        for (int p : {a, b, c})
            for (const WeeklyStandingRow& r : st.Rows)
                if (r.PlayerIndex == p)
                    out << r.ResultText;
        return out;
    }
};

TEST_F(LowPositionNeeds, RangesWithoutTheBustRule)
{
    const LowPositionStandings st = week(1).Shown;
    // The unscored Monday game is the one game left; the played slot-0 game leaves all three
    // level, so there is no single contender and no Result heading.
    EXPECT_EQ(st.GamesLeft, 1);
    EXPECT_FALSE(st.ResultHeading);
    // Without the bust rule each range reaches the midpoint to the next guess: 30 and 40 share 35,
    // so A ends and B starts at 35; 40 and 51 split at 45.5, so B ends at 45 and C starts at 46.
    EXPECT_EQ(texts(st), QStringList({"HO ( 0-35)| AWY( 0-35) ", "HO (35-45)| AWY(35-45) ", "HO (46-* )| AWY(46-* ) "}));
}

TEST_F(LowPositionNeeds, RangesWithTheBustRule)
{
    // With the bust rule each range starts at the member's own guess and ends one below the next
    // guess: A 0-39, B 40-50, C 51 and up.
    s.MondayBustIfOver = QStringLiteral("Yes");
    EXPECT_EQ(texts(week(1).Shown),
              QStringList({"HO ( 0-39)| AWY( 0-39) ", "HO (40-50)| AWY(40-50) ", "HO (51-* )| AWY(51-* ) "}));
}

TEST_F(LowPositionNeeds, PlainTextsWithoutAMondayTiebreaker)
{
    // With the first tiebreaker not the Monday game, the texts keep only the side each member
    // needs, padded to one column width.
    s.WeeklyFirstTiebreaker = QStringLiteral("NotUsed");
    EXPECT_EQ(texts(week(1).Shown), QStringList({"HO         | AWY", "HO         | AWY", "HO         | AWY"}));
}

TEST_F(LowPositionNeeds, OneContenderGivesTheResultHeadingAndNoTexts)
{
    // Raises A's slot-0 pick to 20 points; B and C can reach at most 5 + 3 = 8, so A is the only
    // contender and the texts give way to the Result heading.
    pick(a, 1, 0, true, 20);   // twenty points ahead: nobody can catch A
    const LowPositionStandings st = week(1).Shown;
    EXPECT_TRUE(st.ResultHeading);
    EXPECT_EQ(texts(st), QStringList({"", "", ""}));
    EXPECT_EQ(LowPositionHeading(SortKey::Points, true, st.GamesLeft, st.ResultHeading),
              "Pos Players              W  L  T    Pts.  T/B  Result   ");
}

TEST_F(LowPositionNeeds, NoTextsByWinPctOrWithTwoGamesLeft)
{
    // Sorting by win percentage gives no texts even with one game left; back on Points, an extra
    // unplayed game in slot 1 makes two left, which also gives none.
    s.WeeklySortInUse = QStringLiteral("WinPct");
    EXPECT_EQ(texts(week(1).Shown), QStringList({"", "", ""}));
    s.WeeklySortInUse = QStringLiteral("Points");
    game(1, 1, 0, 0);
    const LowPositionStandings st = week(1).Shown;
    EXPECT_EQ(st.GamesLeft, 2);
    EXPECT_EQ(texts(st), QStringList({"", "", ""}));
}

struct HeadingCase {
    const char* name;
    SortKey sort;
    int gamesLeft;
    bool result;
    const char* withTies;
    const char* withoutTies;
};

class LowPositionHeadings : public ::testing::TestWithParam<HeadingCase> {};

// Each case checks the heading with the tie column (true) and without it (false) for the same
// sort, games left and contender flag.
TEST_P(LowPositionHeadings, FollowSortGamesLeftAndTieRule)
{
    const HeadingCase& c = GetParam();
    EXPECT_EQ(LowPositionHeading(c.sort, true, c.gamesLeft, c.result), QString(c.withTies));
    EXPECT_EQ(LowPositionHeading(c.sort, false, c.gamesLeft, c.result), QString(c.withoutTies));
}

// Needs and OR columns appear only with exactly one game left and no single contender, Result only
// with one contender; WinPct gets neither, whatever the games left, and a wider Players column.
INSTANTIATE_TEST_SUITE_P(
    Table, LowPositionHeadings,
    ::testing::Values(
        HeadingCase{"PointsNoneLeft", SortKey::Points, 0, false,
                    "Pos Players              W  L  T    Pts.  T/B           ",
                    "Pos Players              W  L     Pts.  T/B           "},
        HeadingCase{"PointsOneLeft", SortKey::Points, 1, false,
                    "Pos Players              W  L  T    Pts.  T/B    Needs        OR         ",
                    "Pos Players              W  L     Pts.  T/B    Needs        OR         "},
        HeadingCase{"PointsOneContender", SortKey::Points, 1, true,
                    "Pos Players              W  L  T    Pts.  T/B  Result   ",
                    "Pos Players              W  L     Pts.  T/B  Result   "},
        HeadingCase{"PointsTwoLeft", SortKey::Points, 2, false, "Pos Players              W  L  T    Pts.  T/B   ",
                    "Pos Players              W  L     Pts.  T/B   "},
        HeadingCase{"WinsNoneLeft", SortKey::Wins, 0, false,
                    "Pos Players              W  L  T    Pct.  T/B           ",
                    "Pos Players              W  L     Pct.  T/B           "},
        HeadingCase{"WinsOneLeft", SortKey::Wins, 1, false,
                    "Pos Players              W  L  T    Pct.  T/B    Needs        OR         ",
                    "Pos Players              W  L     Pct.  T/B    Needs        OR         "},
        HeadingCase{"WinsOneContender", SortKey::Wins, 1, true,
                    "Pos Players              W  L  T    Pct.  T/B  Result   ",
                    "Pos Players              W  L    Pct.  T/B  Result   "},
        HeadingCase{"WinsThreeLeft", SortKey::Wins, 3, false, "Pos Players              W  L  T    Pct.  T/B   ",
                    "Pos Players              W  L     Pct.  T/B   "},
        HeadingCase{"WinPctAny", SortKey::WinPct, 1, true,
                    "Pos Players                    W  L  T    Pct.  T/B   ",
                    "Pos Players                    W  L     Pct.  T/B   "}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

// Under Wins 9-6-1 shows 59.4, the tie counted as half a win: 9.5 of 16. Points shows 52.5; the
// Win tie rule drops the tie column; '*' marks the bust only with the bust rule on; N/A replaces
// the error without a Monday tiebreaker.
TEST(LowPositionListLine, ColumnsByTieRuleTiebreakerAndBust)
{
    WeeklyStandingRow r;
    r.Position = 12;
    r.Wins = 9;
    r.Losses = 6;
    r.Ties = 1;
    r.PointsWon = 52.5f;
    r.WinPct = WinPercentage(9, 6, 1);
    r.TiebreakerError = 7;
    r.Busted = true;
    r.ResultText = QStringLiteral("HO (Any #) ");
    ScoringOptions o;
    o.WeeklySort = SortKey::Wins;
    o.TieRule = TieRuleKind::Tie;
    o.UsingMondayTiebreaker = true;
    const QString name = FixedText(QStringLiteral("<Zed & Co>"), kPlayingNameWidth);
    EXPECT_EQ(LowPositionListLine(r, name, o), " 12 <Zed & Co>           9  6  1    59.4   7   HO (Any #) ");
    o.MondayBustIfOver = true;
    o.TieRule = TieRuleKind::Win;
    o.WeeklySort = SortKey::Points;
    EXPECT_EQ(LowPositionListLine(r, name, o), " 12 <Zed & Co>           9  6    52.5   7*  HO (Any #) ");
    o.UsingMondayTiebreaker = false;
    r.ResultText.clear();
    EXPECT_EQ(LowPositionListLine(r, name, o), " 12 <Zed & Co>           9  6    52.5  N/A  ");
}

} // namespace

} // namespace low_position_texts_test_unit
