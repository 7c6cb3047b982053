/*
 * Checks the NFL rankings. ComputeRankFigures turns a schedule and a week range into per-team
 * records, streaks, opponents' records, scoring margins and power ratings; SortRankTable reorders
 * that table by one criterion; RankRowText, RankLabel and RankListEntries render it; frmNFLRank
 * and its NflRankModel write the text, clipboard, page and printer outputs. Small hand-built
 * schedules and tables give exact numbers to trace, while the Season fixture feeds the window
 * tests. Sorts run one after another on the same table, so ties keep the order the previous sort
 * left. A site build can load the model before the window opens, and the window then shows that
 * loaded state.
 */
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "core/TextHelpers.h"
#include "nflstats/NflRankings.h"
#include "nflstats/PowerStandings.h"
#include "nflstats/frmNFLRank.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace nfl_rankings_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// Five clubs over two weeks, with a scheduled 0-0 game:
//   week 1: 2 at 1, 10-20, club 1 giving 7 (club 2 covers);  4 at 3, 0-0
//   week 2: 2 at 1, 14-14 (a push);                          3 at 4, 21-7
//   club 5 plays no game.
// Season records straight up: 1 1-0-1, 2 0-1-1, 3 1-0-0, 4 0-1-0;
// against the spread:         1 0-1-1, 2 1-0-1, 3 1-0-0, 4 0-1-0.
struct RankSeason {
    // Value-initialised, so every slot the constructor does not fill is empty.
    SeasonSchedule schedule{};
    RankSeason()
    {
        // The arguments are week index, game slot, away club, home club, away score and home
        // score: club 1 wins 20-10 at home.
        PutGame(schedule, 0, 0, 2, 1, 10, 20);
        // Both sides carry the line, with opposite signs for the favourite and the underdog.
        schedule.at(0, 0).HomeSpread = -7;
        schedule.at(0, 0).AwaySpread = 7;
        // The 0-0 game is scheduled but not counted as a tie: clubs 3 and 4 keep one-game records.
        PutGame(schedule, 0, 1, 4, 3, 0, 0);
        PutGame(schedule, 1, 0, 2, 1, 14, 14);
        PutGame(schedule, 1, 1, 3, 4, 21, 7);
    }
};

// One expected record for a club over a week range; streakKind is 2 for a win streak, 1 for a loss
// streak and 0 for a tie streak, as the lookup below reads it.
struct FigureCase {
    const char* name;
    int start, end;   // weeks
    bool spread;
    int team;
    int w, l, t, pf, pa;
    int streakKind, streakLength;
    int oppW, oppL, oppT;
    float margin;
};
// Lets gtest print a failing case by its name instead of raw bytes.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class RankFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(RankFigures, RecordPointsStreakMarginAndOpponents)
{
    const FigureCase& c = GetParam();
    const RankSeason season;
    // The start is passed zero-based and the end as a week number, so weeks 1 to 2 become 0 and 2.
    const RankTableType t = ComputeRankFigures(season.schedule, c.start - 1, c.end, c.spread);
    const TeamRankRecord& r = t[c.team];
    EXPECT_EQ(r.Team, c.team);
    EXPECT_EQ(std::tuple(r.Wins, r.Losses, r.Ties), std::tuple(c.w, c.l, c.t));
    EXPECT_EQ(std::tuple(r.PointsFor, r.PointsAgainst), std::tuple(c.pf, c.pa));
    const int length = c.streakKind == 2 ? r.Streak.WinStreak : c.streakKind == 1 ? r.Streak.LossStreak
                                                                                  : r.Streak.TieStreak;
    EXPECT_EQ(std::tuple(r.Streak.StreakKind, length), std::tuple(c.streakKind, c.streakLength));
    EXPECT_EQ(std::tuple(r.OppWins, r.OppLosses, r.OppTies), std::tuple(c.oppW, c.oppL, c.oppT));
    // The margin is points for minus against per counted game: club 1, (34 - 24) / 2 = 5; club 3,
    // (21 - 7) / 1 = 14, the 0-0 game left out.
    EXPECT_FLOAT_EQ(r.ScoringMargin, c.margin);
}

// The lambda names each instance after its case, so failures read as
// Cases/RankFigures.OpponentMetTwice and similar.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankFigures,
    ::testing::Values(
        // Club 2 met twice: its season record is added twice.
        FigureCase{"OpponentMetTwice", 1, 2, false, 1, 1, 0, 1, 34, 24, 0, 1, 0, 2, 2, 5.0f},
        // The 0-0 game counts only in the opponents' records.
        FigureCase{"ScorelessGameOnlyInOpponents", 1, 2, false, 3, 1, 0, 0, 21, 7, 2, 1, 0, 2, 0, 14.0f},
        FigureCase{"ScorelessGameOtherSide", 1, 2, false, 4, 0, 1, 0, 7, 21, 1, 1, 2, 0, 0, -14.0f},
        // Against the spread: records, streaks and opponents change, points do not.
        FigureCase{"SpreadClubOne", 1, 2, true, 1, 0, 1, 1, 34, 24, 0, 1, 2, 0, 2, 5.0f},
        FigureCase{"SpreadClubTwo", 1, 2, true, 2, 1, 0, 1, 24, 34, 0, 1, 0, 2, 2, -5.0f},
        FigureCase{"SpreadWinStreak", 1, 1, true, 2, 1, 0, 0, 10, 20, 2, 1, 0, 1, 0, -10.0f},
        FigureCase{"NoGames", 1, 2, false, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f},
        FigureCase{"StartAfterEnd", 2, 1, false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f},
        // The season to date always runs from week 1: week 2 alone still
        // adds club 2's full record.
        FigureCase{"OpponentsFromTheSeasonToDate", 2, 2, false, 1, 0, 0, 1, 14, 14, 0, 1, 0, 1, 1, 0.0f}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(RankFigures, RatingKeepsItsOwnRecordStraightUpAgainstTheSpread)
{
    // Weeks 1-2: club 1 rates 100 - 240 / 34 = 92.94; the opponents' average
    // season rating (club 2, 85.83) against the league average 88.11 takes
    // off 1.14. Straight up: own 0.75, opponents 0.25, blend 0.6, bonus +1.
    // Against the spread the opponents are 2-0-2 (0.75): blend 0.75, bonus
    // +2.5; the own record stays straight up (an own 0-1-1 would give -1).
    const RankSeason season;
    // Straight up, club 1 rates about 92.803 over weeks 1 to 2.
    EXPECT_NEAR(ComputeRankFigures(season.schedule, 0, 2, false)[1].PowerRating, 92.803f, 0.002f);
    // Against the spread only the opponents' part changes, lifting the rating to about 94.303.
    EXPECT_NEAR(ComputeRankFigures(season.schedule, 0, 2, true)[1].PowerRating, 94.303f, 0.002f);
    // A club with no games rates exactly 0.
    EXPECT_EQ(ComputeRankFigures(season.schedule, 0, 2, true)[5].PowerRating, 0.0f);
    // Start index 1 with end 1 is an empty range, so even club 1 rates 0.
    EXPECT_EQ(ComputeRankFigures(season.schedule, 1, 1, false)[1].PowerRating, 0.0f);
}

TEST(RankFigures, StraightRatingIsThePowerWindowsGamesFormulaAdjustedRating)
{
    Season season;
    // Covers full and partial ranges, a single week and an empty range (start 3, end 2).
    for (auto [start, end] : {std::pair{1, 3}, std::pair{2, 3}, std::pair{1, 1}, std::pair{3, 2}}) {
        // The power model takes its end from the state's current week, so that is set to the
        // range's end first.
        season.s->CurrentWeek = static_cast<qint16>(end);
        PowerStandingsModel power;
        power.StartWeek = start;
        power.Formula = PowerFormula::Games;
        power.Refresh(*season.s);
        const RankTableType ranks = ComputeRankFigures(season.s->Schedule, start - 1, end, false);
        for (int pos = 1; pos <= kTablePositions; ++pos) {
            const PowerRatingRecord& p = power.PowerTable[pos];
            // Exact equality: both must reach the same float for every table position.
            EXPECT_EQ(ranks[p.Team].PowerRating, p.AdjustedRating) << start << "-" << end << " team " << int(p.Team);
        }
    }
}

// A count kept in eight bits would wrap past 255; 400 proves the opponents' totals are wider.
TEST(RankFigures, OpponentsRecordsPassAnEightBitCount)
{
    // Club 2 beats club 1 in each of 20 weeks: club 1's opponents won 20 x 20.
    SeasonSchedule schedule{};
    for (int week = 0; week < 20; ++week)
        PutGame(schedule, week, 0, 2, 1, 30, 0);
    const RankTableType t = ComputeRankFigures(schedule, 0, 20, false);
    EXPECT_EQ(t[1].OppWins, 400);
    EXPECT_EQ(t[1].OppLosses, 0);
    EXPECT_EQ(t[2].OppLosses, 400);
}

// Six clubs set by hand; every other club has nothing (in team order after
// a zeroed start).
RankTableType criteriaTable()
{
    // ClearTeamTable gives every position its own team in team order with zeroed figures, so clubs
    // not set below tie on everything.
    RankTableType t{};
    ClearTeamTable(t);
    // Games counts wins plus losses only, as these six clubs have no ties; StreakState is kind,
    // win streak, loss streak and tie streak.
    auto set = [&](int team, float margin, int pf, int pa, float pr, int w, int l, StreakState st, int ow, int ol) {
        TeamRankRecord& r = t[team];
        r.ScoringMargin = margin;
        r.PointsFor = pf;
        r.PointsAgainst = pa;
        r.PowerRating = pr;
        r.Wins = w;
        r.Losses = l;
        r.Games = w + l;
        r.Streak = st;
        r.OppWins = ow;
        r.OppLosses = ol;
    };
    set(1, 3, 30, 20, 90, 2, 0, {2, 2, 0, 0}, 1, 1);
    set(2, 3, 40, 10, 95, 1, 1, {1, 0, 1, 0}, 2, 0);
    set(3, -2, 40, 10, 96, 1, 1, {1, 0, 1, 0}, 0, 2);
    set(4, 5, 10, 30, 80, 0, 2, {1, 0, 2, 0}, 1, 1);
    set(5, 0, 0, 0, 0, 2, 0, {2, 2, 0, 0}, 0, 0);
    return t;
}

// Teams 1..6 in the order the table holds them.
std::vector<int> orderOfFirstSix(const RankTableType& t)
{
    // Keeps just the hand-set clubs (and club 6, left at zero) in table order, so the other clubs'
    // ties do not clutter the expected lists.
    std::vector<int> order;
    for (int pos = 1; pos <= kTablePositions; ++pos)
        if (t[pos].Team <= 6)
            order.push_back(t[pos].Team);
    return order;
}

// A criterion and the order the six clubs should take once the table is sorted by it.
struct CriterionCase {
    const char* name;
    int criterion;
    std::vector<int> order;
};
void PrintTo(const CriterionCase& c, std::ostream* os) { *os << c.name; }

class RankCriteria : public ::testing::TestWithParam<CriterionCase> {};

TEST_P(RankCriteria, OrderWithTiesInTeamOrder)
{
    RankTableType t = criteriaTable();
    SortRankTable(t, GetParam().criterion);
    EXPECT_EQ(orderOfFirstSix(t), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankCriteria,
    ::testing::Values(CriterionCase{"ScoringMargin", ScoringMarginRank, {4, 1, 2, 5, 6, 3}},
                      // Loss streak first; without one, by win streak ascending.
                      CriterionCase{"LosingStreak", LosingStreakRank, {4, 2, 3, 6, 1, 5}},
                      CriterionCase{"OpponentsRecord", OpponentsRecordRank, {2, 1, 4, 3, 5, 6}},
                      CriterionCase{"PointsAllowed", PointsAllowedRank, {5, 6, 2, 3, 1, 4}},
                      CriterionCase{"PointsScored", PointsScoredRank, {2, 3, 1, 4, 5, 6}},
                      CriterionCase{"PowerRating", PowerRatingRank, {3, 2, 1, 4, 5, 6}},
                      CriterionCase{"WinningPct", WinningPctRank, {1, 5, 2, 3, 4, 6}},
                      // Win streak first; without one, by loss streak ascending.
                      CriterionCase{"WinningStreak", WinningStreakRank, {1, 5, 6, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<CriterionCase>& info) { return std::string(info.param.name); });

TEST(RankCriteria, TiesKeepThePreviousOrder)
{
    RankTableType t = criteriaTable();
    SortRankTable(t, PowerRatingRank);   // 3 before 2
    // Clubs 3 and 2 tie on streaks, so the order from the power sort, 3 before 2, holds.
    SortRankTable(t, LosingStreakRank);  // equal losing and winning streaks
    EXPECT_EQ(orderOfFirstSix(t), (std::vector<int>{4, 3, 2, 6, 1, 5}));
    // Clubs 6 and 5 both allow 0 and keep the previous order, 6 before 5, so the sort is stable.
    SortRankTable(t, PointsAllowedRank);
    EXPECT_EQ(orderOfFirstSix(t), (std::vector<int>{6, 5, 3, 2, 1, 4}));
}

struct RowCase {
    const char* name;
    float rating, margin;
    StreakState streak;
    // Starts right after the 33 characters of name, record and points.
    const char* figures;   // from the rating to the end of the row
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RankRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(RankRows, FiguresAndStreak)
{
    TeamNameTables names;
    names.TeamLocations[1] = "Arizona";
    TeamRankRecord r;
    r.Team = 1;
    r.Wins = 1;
    r.Ties = 1;
    r.PointsFor = 34;
    r.PointsAgainst = 124;
    r.PowerRating = GetParam().rating;
    r.ScoringMargin = GetParam().margin;
    r.Streak = GetParam().streak;
    // Opponents' wins of 200 show the column holds three digits.
    r.OppWins = 200;
    r.OppLosses = 2;
    r.OppTies = 1;
    const QString row = RankRowText(names, r);
    // The location is padded to 16 columns, then wins, losses and ties take three characters each
    // and the points five each.
    EXPECT_EQ(row.left(33), "Arizona         1  0  1   34  124");
    EXPECT_EQ(row.mid(33), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankRows,
    ::testing::Values(
        RowCase{"Ordinary", 92.8f, 5.0f, {2, 3, 0, 0}, "   92.8    5.0    W  3   200   2  1"},
        RowCase{"Zero", 0.0f, 0.0f, {}, "    0.0    0.0    T  0   200   2  1"},
        RowCase{"Hundred", 100.0f, -45.0f, {1, 0, 12, 0}, "  100.0  -45.0    L 12   200   2  1"},
        // The rating counts the rounded value's digits, the margin the unrounded one's.
        RowCase{"RoundingUp", 9.96f, 9.96f, {0, 0, 0, 2}, "   10.0    10.0    T  2   200   2  1"},
        RowCase{"MinusSevenAndAHalf", -7.5f, -7.5f, {}, "   -7.5   -7.5    T  0   200   2  1"},
        // Between -1 and 0: the margin keeps the width, the rating is one wider.
        RowCase{"BetweenMinusOneAndZero", -0.4f, -0.4f, {}, "    -0.4   -0.4    T  0   200   2  1"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(RankRows, LabelsAndWidths)
{
    // Numbers below 10 are padded with a leading space so the labels stay four characters wide.
    EXPECT_EQ(RankLabel(9), " 9) ");
    EXPECT_EQ(RankLabel(10), "10) ");
    TeamNameTables names;
    names.TeamLocations[1] = "Arizona";
    TeamRankRecord r;
    r.Team = 1;
    // A default record with a short location gives a 68-character row.
    EXPECT_EQ(RankRowText(names, r).size(), 68);
    names.TeamLocations[1] = "A Very Long Location";   // written whole
    EXPECT_TRUE(RankRowText(names, r).startsWith("A Very Long Location 0"));
}

TEST(RankList, ConferenceGroupsNumberFromOneAndLeaveOutOverAndUnder)
{
    Season season;
    season.s->CurrentWeek = 3;
    // Weeks 1 to 3 of the fixture, ranked by points scored.
    RankTableType t = ComputeRankFigures(season.s->Schedule, 0, 3, false);
    SortRankTable(t, PointsScoredRank);
    const QVector<RankedRow> plain = RankListEntries(*season.s, t, false);
    // Without grouping there is one entry per club, numbered in table order.
    ASSERT_EQ(plain.size(), 32);
    EXPECT_EQ(plain[0].text.left(4 + 15), " 1) Atlanta        ");
    EXPECT_EQ(plain[0].team, Atlanta);

    const QVector<RankedRow> grouped = RankListEntries(*season.s, t, true);
    // Grouped, each conference adds a heading and a blank entry to its 16 clubs: 32 + 4 = 36.
    ASSERT_EQ(grouped.size(), 36);
    EXPECT_EQ(grouped[0].text, " NFC");
    EXPECT_EQ(grouped[1].text.left(4), " 1) ");
    // Position 17 is the blank after the NFC block, and numbering restarts at 1 for the AFC.
    EXPECT_EQ(grouped[17].text, "");
    EXPECT_EQ(grouped[18].text, " AFC");
    EXPECT_EQ(grouped[19].text.left(4), " 1) ");
    EXPECT_EQ(grouped[35].text, "");
    for (int i : {0, 17, 18, 35})
        EXPECT_EQ(grouped[i].team, 0);
    for (int i = 1; i < 17; ++i)
        EXPECT_TRUE(IsNFCTeam(grouped[i].team));
    for (int i = 19; i < 35; ++i)
        EXPECT_TRUE(IsAFCTeam(grouped[i].team));
}

// The window in spread mode, grouped, weeks 1-3 ranked by winning streak:
// its text file, clipboard and page; the page leaves the list as it was.
TEST(frmNFLRankWindow, OutputsMatchTheExpectedFiles)
{
    Season season;
    season.s->CurrentWeek = 3;
    NflRankModel model;
    frmNFLRank w(*season.s, model);
    EXPECT_EQ(w.windowTitle(), "NFL Rankings");
    EXPECT_EQ(w.frTeam->title(), kRankHeading);
    // The year label shows 2017.
    EXPECT_EQ(w.lblNFLYear->text(), "2017");
    // The sort box holds eight criteria and starts on the first.
    EXPECT_EQ(w.cboSort->count(), 8);
    EXPECT_EQ(w.cboSort->currentText(), "Avg. Scoring Margin");
    EXPECT_EQ(w.cboEnd->currentText(), "3");

    w.ckPSpread->click();
    w.ckConference->click();
    // Clicking the box twice leaves it checked.
    w.ckConference->click();   // a second click does not clear it
    EXPECT_TRUE(w.ckConference->isChecked());
    w.cboSort->setCurrentIndex(7);
    // setCurrentIndex alone does not emit activated in Qt, so the test emits it to make the window
    // re-sort; index 7 is Winning Streak.
    emit w.cboSort->activated(7);
    EXPECT_EQ(w.lstTeam->count(), 36);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QByteArray text = season.read("TxtFiles/NFLRank.txt");
    ExpectSameAsFile(text, "NFLRank-spread-conference.txt");
    EXPECT_TRUE(text.startsWith("NFL Rankings Sorted by Winning Streak (vs. Point Spread)\r\n"
                                "Between Week 1 and Week 3\r\n\r\n"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named NFLRank.txt was created.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Rankings Text File");

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // The clipboard gets exactly the bytes of the text file.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), text);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The NFL Rankings are on the clipboard");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Rankings");

    QStringList before;
    for (int i = 0; i < w.lstTeam->count(); ++i)
        before << w.lstTeam->item(i)->text();
    platform::ClearShownDialogs();
    // Answering No to viewing the page keeps the shell from opening it.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QByteArray html = season.read("Webpages/nflrank.htm");
    ExpectSameAsFile(html, "nflrank-spread-conference.htm");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Rankings Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A Web Page named nflrank.htm was created.\r\nDon't forget to update your Vededu Zodo Home Page."
              "\r\n\r\nWould You Like To View The Page Now?");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    const QStringList lines = QString::fromLatin1(html).split("\r\n");
    // The page has one section per criterion; the chosen one carries the spread note and the
    // range.
    EXPECT_EQ(lines.count("<B>Sorted by Winning Streak</B> (vs. Point Spread)<BR>Between Week 1 and Week 3"), 1);
    // The Power Rating section carries no spread note.
    EXPECT_EQ(lines.count("<B>Sorted by Power Rating</B><BR>Between Week 1 and Week 3"), 1);
    EXPECT_EQ(lines.filter(" (vs. Point Spread)").size(), 4);

    QStringList after;
    for (int i = 0; i < w.lstTeam->count(); ++i)
        after << w.lstTeam->item(i)->text();
    // The page runs every criterion, yet the shown list and the chosen criterion come back as they
    // were.
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.cboSort->currentText(), "Winning Streak");

    PrinterToRecording printer;
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    // Here two copies print: each title, heading and NFC label appears twice.
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->Texts().count("NFL Rankings Sorted by Winning Streak (vs. Point Spread)"), 2);
    EXPECT_EQ(printer.record->Texts().count(kRankHeading), 2);
    EXPECT_EQ(printer.record->Texts().count(" NFC"), 2);
}

// The page's first section starts from the order the window shows, and each
// later one from the section before.
TEST(frmNFLRankWindow, PageSectionsSortFromThePreviousSection)
{
    Season season;
    season.s->CurrentWeek = 3;
    RankTableType t = ComputeRankFigures(season.s->Schedule, 0, 3, false);
    // The copy is sorted the same way as the input, then by each criterion in turn, as the page is
    // expected to do.
    RankTableType expected = t;
    SortRankTable(t, PointsScoredRank);
    SortRankTable(expected, PointsScoredRank);
    const QStringList lines = RankPageContent(*season.s, t, 0, false, false);
    QStringList sectionRows;
    for (int c = 1; c <= kRankCriteria; ++c) {
        SortRankTable(expected, c);
        const qsizetype at = lines.indexOf("<a name=\"" + QString::number(c) + "\"></a>");
        ASSERT_GE(at, 0);
        // The first ranked row sits five lines after a section's anchor, with its label and
        // escaped text.
        EXPECT_EQ(lines[at + 5], RankLabel(1) + HtmlEscape(RankRowText(*season.s, expected[1]))) << c;
        EXPECT_EQ(lines[at + 6], RankLabel(2) + HtmlEscape(RankRowText(*season.s, expected[2]))) << c;
    }
    // 26 fixed lines plus, for each of the eight criteria, 6 lines around 32 rows and one more.
    EXPECT_EQ(lines.size(), 26 + 8 * (6 + 32 + 1));
}

TEST(frmNFLRankWindow, SiteBuildLoadsTheStateThatTheMenuThenShows)
{
    Season season;
    season.s->CurrentWeek = 2;
    NflRankModel model;
    // A site build with no window loads the model itself and shows no dialog.
    ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(model.Loaded);
    const QByteArray html = season.read("Webpages/nflrank.htm");
    ExpectSameAsFile(html, "nflrank.htm");
    const QStringList lines = QString::fromLatin1(html).split("\r\n");
    // All eight sections cover weeks 1 to 2, straight up.
    EXPECT_EQ(lines.filter("<BR>Between Week 1 and Week 2").size(), 8);
    EXPECT_TRUE(lines.filter("(vs. Point Spread)").isEmpty());

    // Week 3 scores change, and the current week moves: the window opened
    // now shows what the site build loaded, without a load of its own.
    season.s->CurrentWeek = 3;
    const QVector<RankedRow> loaded = model.Entries;
    {
        // The window uses the loaded list and end week 2 rather than reloading for the new current
        // week 3.
        frmNFLRank w(*season.s, model);
        ASSERT_EQ(w.lstTeam->count(), loaded.size());
        EXPECT_EQ(w.lstTeam->item(0)->text(), loaded[0].text);
        EXPECT_EQ(w.cboEnd->currentText(), "2");
        EXPECT_EQ(w.cboSort->currentText(), "Avg. Scoring Margin");

        // A choice in the window; the site build then keeps the list and choices.
        w.ckPSpread->click();
        w.cboSort->setCurrentIndex(4);
        emit w.cboSort->activated(4);
        const QString top = w.lstTeam->item(0)->text();
        // With the window open, the site build keeps its spread setting and criterion, and the
        // page spans weeks 1 to 3.
        ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
        EXPECT_EQ(QString::fromLatin1(season.read("Webpages/nflrank.htm")).split("\r\n")
                      .filter("<BR>Between Week 1 and Week 3").size(), 8);
        EXPECT_EQ(model.Entries[0].text, top);
        EXPECT_EQ(model.SortCriterion, PointsScoredRank);
        EXPECT_TRUE(model.Spread);
        w.close();
    }
    // Closing the window clears the loaded flag.
    EXPECT_FALSE(model.Loaded);
    // Closed: the next site build loads afresh (straight up, first criterion).
    ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
    EXPECT_EQ(model.SortCriterion, ScoringMarginRank);
    EXPECT_FALSE(model.Spread);
    // A fresh load takes the end from the current week and goes back to straight up and the first
    // criterion.
    EXPECT_EQ(model.EndWeek, 3);
}

TEST(frmNFLRankWindow, WeeksDoubleClickAndHelp)
{
    Season season;
    season.s->CurrentWeek = 3;
    NflRankModel model;
    frmNFLRank w(*season.s, model);
    TeamResultsRecorder opened;
    w.ckConference->click();
    emit w.lstTeam->itemDoubleClicked(w.lstTeam->item(0));   // " NFC"
    emit w.lstTeam->itemDoubleClicked(w.lstTeam->item(17));  // the empty entry
    // The heading and the blank entry carry team 0, so double-clicking them opens nothing.
    EXPECT_TRUE(opened.selected.isEmpty());
    emit w.lstTeam->itemDoubleClicked(w.lstTeam->item(1));
    ASSERT_EQ(opened.selected.size(), 1);
    // The opened selection is zero-based; adding one gives the NFC club in the first grouped
    // entry.
    EXPECT_TRUE(IsNFCTeam(opened.selected[0] + 1));

    w.cboStart->setCurrentIndex(4);
    // Start index 4 is week 5, after the end week 3, so every figure is zero and the clubs keep
    // team order.
    emit w.cboStart->activated(4);   // weeks 5 to 3: nothing counts, team order
    // Changing the start week leaves the current week alone.
    EXPECT_EQ(season.s->CurrentWeek, 3);
    EXPECT_EQ(w.lstTeam->item(1)->text(),
              " 1) Arizona         0  0  0    0    0    0.0    0.0    T  0     0   0  0");
    w.cboEnd->setCurrentIndex(5);
    emit w.cboEnd->activated(5);
    // End index 5 is week 6; choosing it moves both the state's current week and the model's end
    // week.
    EXPECT_EQ(season.s->CurrentWeek, 6);
    EXPECT_EQ(model.EndWeek, 6);
    w.cmdHelp->click();   // opens the help page of context 1036 (recorded in tests)
}

} // namespace

} // namespace nfl_rankings_test_unit
