/*
 * Checks the power ratings. These cover the points formula that rates a club from points scored
 * and allowed, and ComputePowerRatings, which adds over a schedule the opponents' rating, the
 * league average, an adjusted rating and the games-formula bonus. They also cover the text of
 * figures and rows, and the standings model and frmPower window built on them. A four-club
 * schedule built with PutGame gives exact figures, while the season fixture drives the model and
 * the window outputs, checked against expected files and the dialogs and shell opens platform
 * records.
 */
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "nflstats/PowerStandings.h"
#include "nflstats/frmPower.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace power_ratings_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// One formula case: the points scored and allowed, the expected rating and its text at integer
// width 3.
struct FormulaCase {
    const char* name;
    int pointsFor, pointsAgainst;
    float rating;
    const char* shown;
};
// Lets gtest print a failing case by its name.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class PointsFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(PointsFormula, RatingAndItsFigure)
{
    const FormulaCase& c = GetParam();
    // The cases fit 100 - 10 × allowed / scored, with ratings below 80 mapped to 70 + rating / 10.
    // For example, 250-200 gives 92; 100-300 gives 70, shown as 77; and 100-201 gives 79.9, shown
    // as 77.99 and printed rounded as " 78.0".
    EXPECT_FLOAT_EQ(PointsFormulaRating(c.pointsFor, c.pointsAgainst), c.rating);
    // PowerFigure's second argument is the width of the integer part, and one decimal follows, so
    // 92 gives " 92.0" and 100 gives "100.0".
    EXPECT_EQ(PowerFigure(PointsFormulaRating(c.pointsFor, c.pointsAgainst), 3), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsFormula,
    ::testing::Values(FormulaCase{"Example", 250, 200, 92.0f, " 92.0"},
                      FormulaCase{"ExactlyEightyStays", 150, 300, 80.0f, " 80.0"},
                      FormulaCase{"BelowEightyPulledUp", 100, 300, 77.0f, " 77.0"},
                      FormulaCase{"JustBelowEighty", 100, 201, 77.99f, " 78.0"},
                      FormulaCase{"MinusTwentyBecomes68", 100, 1200, 68.0f, " 68.0"},
                      // No points scored counts as one: 100 - 600 = -500, then 70 - 50.
                      FormulaCase{"NoPointsScored", 0, 60, 20.0f, " 20.0"},
                      FormulaCase{"Shutout", 30, 0, 100.0f, "100.0"}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// Four clubs, two weeks:
//   week 1: 2 at 1, 10-20;  4 at 3, 20-10
//   week 2: 3 at 1, 20-10;  4 at 2, 20-20
// Season ratings (weeks 1-2): 1: 30-30 -> 90.0; 2: 30-40 -> 86.67; 3: 30-30 -> 90.0; 4: 40-30 -> 92.5;
// league average 89.79. Season records: 1 1-1-0, 2 0-1-1, 3 1-1-0, 4 1-0-1.
struct SmallSeason {
    // Value-initialised, so only the four slots PutGame fills hold games.
    SeasonSchedule schedule{};
    // Weeks and slots are zero-based here; the 20-20 game of week 2 is a tie.
    SmallSeason()
    {
        put(0, 0, 2, 1, 10, 20);
        put(0, 1, 4, 3, 20, 10);
        put(1, 0, 3, 1, 20, 10);
        put(1, 1, 4, 2, 20, 20);
    }
    void put(int week, int slot, int away, int home, int awayScore, int homeScore)
    {
        PutGame(schedule, week, slot, away, home, awayScore, homeScore);
    }
    // start and end are one-based, inclusive weeks, so compute(2, 2, ...) counts week 2 alone; the
    // default formula is Points.
    PowerRatingResult compute(int start, int end, TableVenue view, PowerFormula f = PowerFormula::Points) const
    {
        PowerRatingInputs in;
        in.startWeek = start;
        in.currentWeek = end;
        in.view = view;
        in.formula = f;
        return ComputePowerRatings(schedule, in);
    }
};

// The mean of the four season ratings above, about 89.79; club 2's 30-40 gives 100 - 400 / 30. The
// tests expect exactly this value although clubs 5 onward have no games, so those clubs do not
// lower it.
constexpr float kLeagueAverage = (90.0f + (100.0f - 400.0f / 30.0f) + 90.0f + 92.5f) / 4.0f;

} // namespace

TEST(PowerRatings, OpponentsAndLeagueAverageAlwaysFromTheSeasonToDate)
{
    SmallSeason season;
    // Each case holds the range and venue, a club, and its expected rating, opponents' rating,
    // adjusted rating and games. The adjusted value is rating - (league average - opponents) / 2:
    // in NarrowRange, club 1 rates 80.0 against opponents at 90.0, so 80 - (89.79 - 90) / 2 ≈
    // 80.10.
    struct Case {
        const char* what;
        int start, end;
        TableVenue view;
        int team;
        float rating, opponents, adjusted;
        int games;
    } cases[] = {
        // Week 2 alone: 10-20 -> 80.0; its opponent (3) rated over weeks 1-2.
        {"NarrowRange", 2, 2, TableVenue::Overall, 1, 80.0f, 90.0f, 80.0f - (kLeagueAverage - 90.0f) / 2, 1},
        // Home games only: both of club 1's games; opponents 2 and 3.
        {"HomeView", 1, 2, TableVenue::AtHome, 1, 90.0f, (86.666664f + 90.0f) / 2,
         90.0f - (kLeagueAverage - (86.666664f + 90.0f) / 2) / 2, 2},
        // Club 1 never played on the road: 0.0, 0.0, 0 games.
        {"NoGameInTheView", 1, 2, TableVenue::OnRoad, 1, 0.0f, 0.0f, 0.0f, 0},
        {"RoadView", 1, 2, TableVenue::OnRoad, 4, 92.5f, 88.333336f, 92.5f - (kLeagueAverage - 88.333336f) / 2, 2},
        // A start after the end counts nothing.
        {"EmptyRange", 3, 2, TableVenue::Overall, 4, 0.0f, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PowerRatingResult r = season.compute(c.start, c.end, c.view);
        // The league average is the same in every case, whatever the range or venue.
        EXPECT_NEAR(r.LeagueAverageRating, kLeagueAverage, 1e-4);
        // In RoadView, club 4 played both road games, 20-10 at club 3 and 20-20 at club 2, giving
        // 40 scored, 30 allowed and a rating of 92.5. Its opponents, rated 90.0 and 86.67, average
        // 88.33.
        const PowerRatingRecord& t = r.PowerTable[c.team];
        EXPECT_NEAR(t.ViewRating(c.view), c.rating, 1e-4);
        EXPECT_EQ(t.ViewGames(c.view), c.games);
        if (c.games > 0)
            EXPECT_NEAR(t.OppRating, c.opponents, 1e-4);
        EXPECT_NEAR(t.AdjustedRating, c.adjusted, 1e-4);
    }
}

TEST(PowerRatings, GamesFormulaAddsTheBlendedBonusToRatingAndAdjusted)
{
    SmallSeason season;
    const PowerRatingResult points = season.compute(1, 2, TableVenue::Overall);
    // Same schedule and range with only the formula changed, so each difference below is the
    // bonus.
    const PowerRatingResult games = season.compute(1, 2, TableVenue::Overall, PowerFormula::Games);
    // Club 1: 1-1-0 (0.5); opponents 2 (0-1-1) and 3 (1-1-0): 1.5 / 4 = 0.375;
    // blend 0.4625, bonus -0.375.
    const PowerRatingRecord& one = games.PowerTable[1];
    // Club 1's two opponents played two games each, four in all.
    EXPECT_EQ(one.OppWins + one.OppLosses + one.OppTies, 4);
    // Ties count half. The blend weighs the club's own record 0.7 and its opponents' 0.3, and the
    // bonus is blend × 10 - 5.
    EXPECT_FLOAT_EQ(one.OppPct, 0.375f);
    EXPECT_FLOAT_EQ(one.Bonus, -0.375f);
    // The 90.0 points rating plus the -0.375 bonus.
    EXPECT_FLOAT_EQ(one.Rating, 89.625f);
    for (int team = 1; team <= 4; ++team) {
        const PowerRatingRecord& g = games.PowerTable[team];
        EXPECT_NEAR(g.Rating - points.PowerTable[team].Rating, g.Bonus, 1e-4) << team;
        EXPECT_NEAR(g.AdjustedRating - points.PowerTable[team].AdjustedRating, g.Bonus, 1e-4) << team;
        // A blend between 0 and 1 keeps the bonus within ±5.
        EXPECT_LE(std::abs(g.Bonus), 5.0f);
    }
    // Teams without games get no bonus.
    EXPECT_EQ(games.PowerTable[5].Rating, 0.0f);
    EXPECT_EQ(games.PowerTable[5].AdjustedRating, 0.0f);

    // The opponents' records may come from the caller (the rankings pass their own).
    SeasonWinLossTable perfect{};
    // Three wins and nothing else make every opponent record perfect, 1.0.
    for (auto& r : perfect)
        r.Wins = 3;
    // startWeek keeps its default; only the end week, the formula and the records are set.
    PowerRatingInputs in;
    in.currentWeek = 2;
    in.formula = PowerFormula::Games;
    in.opponentRecords = &perfect;
    const PowerRatingResult strong = ComputePowerRatings(season.schedule, in);
    // For club 4: 0.7 × 0.75 + 0.3 × 1.0 = 0.825, so the bonus is 8.25 - 5 = 3.25.
    EXPECT_FLOAT_EQ(strong.PowerTable[4].Bonus, (0.75f * 0.7f + 0.3f) * 10.0f - 5.0f);   // 1-0-1 own
}

TEST(PowerRatings, RowTextsTakeTheIntegerPartFromTheRoundedFigure)
{
    // 9.96 rounds to 10.0 and the integer width is measured on that, so it fits " 10.0";
    // PointsValueText instead prints 9.96 one character wider.
    EXPECT_EQ(PowerFigure(9.96f, 3), " 10.0");
    EXPECT_EQ(PowerFigure(-0.4f, 3), "  -0.4");   // one character wider than its column
    EXPECT_EQ(PowerFigure(-1.5f, 3), " -1.5");
    // At width 7 a figure takes 9 characters: seven for the integer part, then the point and one
    // decimal.
    EXPECT_EQ(PowerFigure(5.0f, 7), "      5.0");
    EXPECT_EQ(PowerFigure(101.25f, 7), "    101.3");
    // A row is the rank in 3, a space, the location padded to 14, PR at width 3 (5 characters),
    // the adjusted rating at width 7 (9 characters), and the games in 5: 37 characters in all.
    EXPECT_EQ(PowerRowText(1, "Atlanta", 92.0f, 91.5f, 3), "  1 Atlanta        92.0     91.5    3");
    EXPECT_EQ(PowerRowText(32, "San Francisco", 0.0f, 0.0f, 0), " 32 San Francisco   0.0      0.0    0");
    // The 16-character location runs 2 past its 14, and "-0.4" adds 1 more, giving 40.
    EXPECT_EQ(PowerRowText(7, "A Long Location!", 9.96f, -0.4f, 12).size(), 37 + 2 + 1);
}

TEST(PowerStandings, ListsByRankAndByConferenceWithLeagueWideRanks)
{
    Season season;
    season.s->CurrentWeek = 3;
    PowerStandingsModel m;
    // Refresh must run before Lists.
    m.Refresh(*season.s);
    RankedLists lists = m.Lists();
    ASSERT_EQ(lists.left.size(), 16);
    ASSERT_EQ(lists.right.size(), 16);
    // Highest rating first; equal ratings (no games: 0.0) in team order.
    EXPECT_EQ(lists.left[0].text, "  1 LA Rams        96.7     91.4    1");
    EXPECT_EQ(lists.right[15].text, " 32 Houston         0.0      0.0    0");
    // Every row names a distinct club, 32 in all, and kTeamOver is not among them.
    QSet<int> teams;
    for (const RankedRow& r : lists.left + lists.right)
        teams.insert(r.team);
    EXPECT_EQ(teams.size(), 32);
    EXPECT_FALSE(teams.contains(kTeamOver));

    m.ByConference = true;
    lists = m.Lists();
    ASSERT_EQ(lists.left.size(), 16);
    for (const RankedRow& r : lists.left)
        EXPECT_TRUE(IsNFCTeam(r.team)) << r.text.toStdString();
    for (const RankedRow& r : lists.right)
        EXPECT_TRUE(IsAFCTeam(r.team)) << r.text.toStdString();
    EXPECT_EQ(lists.right[0].text.left(11), "  6 Oakland");   // the best AFC club keeps its rank

    // With SeasonYear 1998, the refreshed lists hold 30 rows, 15 a side, ranked down to 30.
    season.s->SeasonYear = 1998;
    m.ByConference = false;
    m.Refresh(*season.s);
    EXPECT_EQ(m.Lists().left.size(), 15);
    EXPECT_EQ(m.Lists().right.last().text.left(3), " 30");
}

TEST(frmPowerWindow, OutputsMatchTheExpectedFilesAndThePageKeepsTheLists)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmPower w(*season.s);
    // This window's title is empty.
    EXPECT_TRUE(w.windowTitle().isEmpty());
    // PR comes before Adj in the headings until ckSBA sorts by the adjusted rating.
    EXPECT_EQ(w.frTop15->title(), "Rank Team           PR       Adj   Gms ");
    w.OpHome->click();

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QByteArray text = season.read("TxtFiles/Power.txt");
    ExpectSameAsFile(text, "Power-home.txt");
    // The heading is centred with 24 spaces, and lines end in CR LF.
    EXPECT_TRUE(text.startsWith(QByteArray(24, ' ') + "NFL Power Ratings\r\n"));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named Power.txt was created.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Power Ratings Text File");

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // The clipboard receives the same bytes as the text file.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), text);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The NFL Power Ratings Are Now On The Clipboard");

    // ckSBA sorts by the adjusted rating and swaps the Adj and PR headings.
    w.ckSBA->click();
    EXPECT_EQ(w.frBot15->title(), "Rank Team           Adj      PR    Gms ");
    auto rows = [&] {
        QStringList r;
        for (QListWidget* l : {w.lstTop15, w.lstBot15})
            for (int i = 0; i < l->count(); ++i)
                r << l->item(i)->text();
        return r;
    };
    // The rows are recorded so the test can show the page leaves them unchanged, along with
    // AdjustedFirst.
    const QStringList before = rows();
    platform::ClearShownDialogs();
    // Answering yes to viewing the page makes the page's path be opened.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ExpectSameAsFile(season.read("Webpages/power.htm"), "power-home.htm");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Power Ratings Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "An NFL Webpage named power.htm was created.\r\nDon't Forget to Update Your Pool Home Page."
              "\r\n\r\nWould You Like To View The Page Now?");
    EXPECT_EQ(platform::ShellOpens(), QStringList({season.path("Webpages/power.htm")}));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(w.Model().AdjustedFirst);

    PrinterToRecording printer;
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    w.cmdPrint->click();
    // With 2 passed, the view heading is recorded twice and the column heading four times, two per
    // view heading.
    EXPECT_EQ(printer.record->Texts().count("Points Formula - Home Games"), 2);
    EXPECT_EQ(printer.record->Texts().count("Rank Team           Adj      PR    Gms "), 4);
}

TEST(frmPowerWindow, SiteBuildPageNeedsNoWindowAndCoversAllGamesFromWeekOne)
{
    Season season;
    season.s->CurrentWeek = 3;
    // Static build: no window and no dialog.
    ASSERT_TRUE(frmPower::BuildWebPage(*season.s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QByteArray html = season.read("Webpages/power.htm");
    ExpectSameAsFile(html, "power.htm");
    const QStringList lines = QString::fromLatin1(html).split("\r\n");
    // The page holds one Points-formula table and one Games-formula table, both over all games
    // from week 1 to 3; the range shows four times, the adjusted sort twice, and there is one
    // separator.
    EXPECT_EQ(lines.count("<CENTER><FONT SIZE=+1><B>Points Formula - All Games</B></FONT></CENTER>"), 1);
    EXPECT_EQ(lines.count("<CENTER><FONT SIZE=+1><B>Games Formula - All Games</B></FONT></CENTER>"), 1);
    EXPECT_EQ(lines.count("Between Week 1 And Week 3"), 4);
    EXPECT_EQ(lines.count("Sorted by Adjusted Power Rating"), 2);
    EXPECT_EQ(lines.count("<BR><HR><BR>"), 1);
}

TEST(frmPowerWindow, ViewsBoxesWeeksAndDoubleClick)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmPower w(*season.s);
    // Installed after the window; it records double-clicks until it is destroyed.
    TeamResultsRecorder opened;
    w.ckSBC->click();
    for (int i = 0; i < w.lstTop15->count(); ++i)
        EXPECT_TRUE(IsNFCTeam(w.lstTop15->item(i)->data(Qt::UserRole).toInt() + 1));
    emit w.lstBot15->itemDoubleClicked(w.lstBot15->item(0));
    // The bottom list's first row is recorded one below its team number.
    EXPECT_EQ(opened.selected, QVector<int>({Oakland - 1}));

    // Index 4 is week 5, after end week 3, so every figure is 0.0 and the rows are in team order.
    w.cboStart->setCurrentIndex(4);
    emit w.cboStart->activated(4);   // weeks 5 to 3: nothing counts, team order
    EXPECT_EQ(w.lstTop15->item(0)->text(), "  1 Arizona         0.0      0.0    0");
    // Index 5 sets end week 6, and the season's CurrentWeek with it.
    w.cboEnd->setCurrentIndex(5);
    emit w.cboEnd->activated(5);
    EXPECT_EQ(season.s->CurrentWeek, 6);

    // OpGames switches the model to the Games formula.
    w.OpGames->click();
    EXPECT_EQ(w.Model().Formula, PowerFormula::Games);
    w.cmdHelp->click();   // opens the help page of context 1035 (recorded in tests)
}

} // namespace power_ratings_test_unit
