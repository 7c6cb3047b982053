// The score imports: the feed import against the host stand-in, the score
// strip on XML fixtures, and both ends of each (saved season, messages).
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "host/HostFetch.h"
#include "host/ScoreImport.h"
#include "platform/PrivateProfile.h"
#include "support/FileBytes.h"
#include "HostStandInTest.h"

#include <gtest/gtest.h>

// The same registration function as in the picks tests, declared here without a header.
void RegisterHostWindows();

namespace score_import_test_unit {

namespace {

// Week 3 (slot 2): game k is team k + 1 at home to team k + 17, for 14 games;
// slots 14 and 15 are empty. Game 0 already stands 20-10.
SeasonSchedule WeekThree()
{
    // Value-initialised, so every other slot has team 0. The tests use this to check that no line
    // with team 0 or an unknown team lands in an empty slot.
    SeasonSchedule s{};
    for (int k = 0; k < 14; ++k) {
        s.at(k, 2).HomeTeam = quint8(k + 1);
        s.at(k, 2).AwayTeam = quint8(k + 17);
        s.at(k, 2).HomeSpread = 3.5f;
    }
    GameRecord& g = s.at(0, 2);
    g.HomeScore = 20;
    g.AwayScore = 10;
    // Fills in game 0's result from its 20-10 score, so the feed has a result to clear.
    SetGameResult(g);
    return s;
}

// Only the week, home team and both scores are set; every other field keeps its default.
SpreadsScoresRecord Line(int weekIndex, int homeTeam, int homeScore, int awayScore)
{
    SpreadsScoresRecord r;
    r.WeekIndex = weekIndex;
    r.HomeTeam = homeTeam;
    r.HomeScore = homeScore;
    r.AwayScore = awayScore;
    return r;
}

TEST(ImportCommands, BothImportItemsAreRegistered)
{
    RegisterHostWindows();
    EXPECT_TRUE(HasWindowOpener("newimportscores"));
    EXPECT_TRUE(HasWindowOpener("addplayersfromfile"));
}

TEST(FeedScores, MergeByHomeTeamWithTheResultRule)
{
    SeasonSchedule season = WeekThree();
    const SeasonSchedule before = season;
    const QVector<SpreadsScoresRecord> lines = {
        Line(2, 1, 0, 0),     // clears game 0's result; does not count
        Line(2, 2, 14, 24),   // away win
        Line(2, 3, 17, 17),   // tie with a score counts
        Line(1, 4, 30, 3),    // another week: ignored
        Line(2, 0, 9, 9),     // no team: must not touch the empty slots
        Line(2, 35, 9, 9),    // no such team
    };
    // Counting the lines: the 0-0 line clears game 0 without counting, the away win and the 17-17
    // tie count, and the week-1 line, team 0 and team 35 match nothing, so 2.
    EXPECT_EQ(MergeFeedScores(lines, 2, season), 2);

    const GameRecord& cleared = season.at(0, 2);
    EXPECT_EQ(cleared.HomeScore, 0);
    EXPECT_EQ(cleared.Winner, 0);
    EXPECT_EQ(cleared.Loser, 0);
    EXPECT_EQ(cleared.WinnerScore, 0);
    // Game 1 is team 2 at home to team 18. At 14-24, 18 wins with 24 and 2 loses with 14.
    const GameRecord& away = season.at(1, 2);
    EXPECT_EQ(away.Winner, 18);
    EXPECT_EQ(away.Loser, 2);
    EXPECT_EQ(away.WinnerScore, 24);
    EXPECT_EQ(away.LoserScore, 14);
    // A tie has no winner but still records its score.
    const GameRecord& tie = season.at(2, 2);
    EXPECT_EQ(tie.Winner, 0);
    EXPECT_EQ(tie.WinnerScore, 17);
    // Fewer lines than games: the rest stay as they were.
    for (int k = 3; k < 16; ++k)
        EXPECT_EQ(season.at(k, 2), before.at(k, 2)) << "slot " << k;
    // Slot 3 of week index 1 is unchanged, so the week-1 line went nowhere.
    EXPECT_EQ(season.at(3, 1), before.at(3, 1));
}

TEST(FeedScores, OnlyTheFirstSixteenLinesOfTheWeekAreMerged)
{
    SeasonSchedule season = WeekThree();
    QVector<SpreadsScoresRecord> lines;
    for (int i = 0; i < 16; ++i)
        lines << Line(2, 14, i + 1, 0);   // all on game 13
    // All sixteen lines land on game 13 (home team 14), and the last one, 16-0, stands. The count
    // is 1 for that single game, and the 17th line for team 5 never reaches game 4.
    lines << Line(2, 5, 7, 0);            // the 17th line
    EXPECT_EQ(MergeFeedScores(lines, 2, season), 1);
    EXPECT_EQ(season.at(13, 2).HomeScore, 16);
    EXPECT_EQ(season.at(4, 2).HomeScore, 0);
}

class FeedImportTest : public HostStandInTest {
protected:
    void SetUp() override
    {
        HostStandInTest::SetUp();
        if (HasFatalFailure())
            return;
        s.CurrentWeek = 3;
        s.Schedule = WeekThree();
        // The season is saved first, so fileBefore holds the file any failure must leave as it is.
        ASSERT_TRUE(SaveSeason(s).ok);
        fileBefore = FileBytes(pf.path("2017.NFL"));
    }

    QByteArray fileBefore;
};

TEST_F(FeedImportTest, WeekScoresAreSavedWithSpreadResults)
{
    // The third line is for week index 1 and is skipped, so week slot 1 stays 0. The message's 14
    // is the number of games scheduled in week 3.
    host.put("/spreadsscores2017.txt", "2,0,3.5,-3.5,0,10,1,27\r\n"
                                       "2,1,0,0,0,3,2,13\r\n"
                                       "1,0,0,0,0,0,1,44\r\n");
    newimportscores(s, nullptr);

    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("Week 3\n2 of 14 scores updated"));
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Sore Updated"));
    EXPECT_EQ(s.Schedule.at(0, 2).HomeScore, 27);

    // Read back from disk, so the test checks the saved file, not just memory.
    SeasonSchedule saved{};
    ASSERT_TRUE(ReadSeasonFile(pf.path("2017.NFL"), saved).ok);
    EXPECT_EQ(saved.at(0, 2).HomeScore, 27);
    EXPECT_EQ(saved.at(0, 2).Winner, 1);
    EXPECT_EQ(saved.at(1, 2).WinnerScore, 13);
    EXPECT_EQ(saved.at(0, 1).HomeScore, 0);
    // Recomputes the spread result from the saved record; equal values show that the saved file
    // already carried the spread results.
    GameRecord expected = saved.at(0, 2);
    ComputeSpreadResult(expected);
    EXPECT_EQ(saved.at(0, 2).SpreadWinner, expected.SpreadWinner) << "the file carries the spread results";
}

struct FeedFailure {
    const char* name;
    // arrange may change the maker host address as well as the host's behaviour.
    void (*arrange)(HostStandIn&, QString& makerHost);
};

class FeedFailureTable : public FeedImportTest, public ::testing::WithParamInterface<FeedFailure> {};

TEST_P(FeedFailureTable, SeasonUnchangedWithTheMessageAndReason)
{
    host.put("/spreadsscores2017.txt", "2,0,3.5,-3.5,0,10,1,27\r\n2,1,0,0,0,3,2,13\r\n");
    QString maker = host.base();
    GetParam().arrange(host, maker);
    // Written after arrange, so the refused-connection case's address is the one the import uses.
    platform::WritePrivateProfileString("Options", "MakerHost", maker, pf.ini());
    const SeasonSchedule before = s.Schedule;
    newimportscores(s, nullptr);

    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // Built from the address actually used, so each case's message must name that address.
    const QString head = QStringLiteral("ERROR- didn't get ") + maker + "/spreadsscores2017.txt\r\n";
    const QString prompt = platform::ShownDialogs()[0].prompt;
    EXPECT_TRUE(prompt.startsWith(head)) << prompt.toStdString();
    EXPECT_GT(prompt.size(), head.size()) << "the reason follows";
    EXPECT_EQ(s.Schedule.at(0, 2), before.at(0, 2));
    EXPECT_EQ(FileBytes(pf.path("2017.NFL")), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Feed, FeedFailureTable,
    ::testing::Values(
        FeedFailure{"RefusedConnection", [](HostStandIn&, QString& maker) { maker = "http://127.0.0.1:1"; }},
        FeedFailure{"NotFound", [](HostStandIn& h, QString&) { h.answer("/spreadsscores2017.txt", 404); }},
        FeedFailure{"CutOffBody", [](HostStandIn& h, QString&) { h.cutShort("/spreadsscores2017.txt"); }}),
    [](const ::testing::TestParamInfo<FeedFailure>& info) { return std::string(info.param.name); });

TEST_F(FeedImportTest, NoConnectionStopsBeforeTheFetch)
{
    platform::ForceInternetConnected(0);
    newimportscores(s, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("You need to be connected to the Internet"));
    EXPECT_EQ(FileBytes(pf.path("2017.NFL")), fileBefore);
}

// ---- The score strip ----------------------------------------------------------

QByteArray Strip(int week, const QByteArray& games)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ss><gms w=\"" + QByteArray::number(week) +
           "\" y=\"2017\" t=\"R\">" + games + "</gms></ss>";
}
// h and v are the home and visiting team abbreviations, hs and vs their scores, q the quarter or
// final mark, and gt the game type, regular season by default.
QByteArray Game(const char* h, const char* hs, const char* v, const char* vs, const char* q, const char* gt = "REG")
{
    return QByteArray("<g gt=\"") + gt + "\" h=\"" + h + "\" hs=\"" + hs + "\" v=\"" + v + "\" vs=\"" + vs +
           "\" q=\"" + q + "\"/>";
}

// Week 3 with team numbers of the strip's table: Arizona (1) at home to
// Kansas City (15), Atlanta (2) to Dallas (8).
SeasonSchedule StripWeek()
{
    SeasonSchedule s{};
    s.at(0, 2).HomeTeam = 1;
    s.at(0, 2).AwayTeam = 15;
    s.at(1, 2).HomeTeam = 2;
    s.at(1, 2).AwayTeam = 8;
    return s;
}

TEST(ScoreStrip, ReadsGamesWithAbbreviationsInAnyCase)
{
    // Upper, lower and mixed case must all match. The second game has empty scores and is not
    // final.
    const ScoreStrip strip = ReadScoreStrip(Strip(3, Game("ARI", "24", "kc", "21", "f") + Game("Atl", "", "DAL", "", "P")));
    EXPECT_FALSE(strip.preSeason);
    EXPECT_EQ(strip.feedWeek, 3);
    ASSERT_EQ(strip.games.size(), 2);
    EXPECT_EQ(strip.games[0].HomeTeam, 1);
    EXPECT_EQ(strip.games[0].AwayTeam, 15);
    EXPECT_EQ(strip.games[0].HomeScore, 24);
    EXPECT_TRUE(strip.games[0].Final());
    EXPECT_FALSE(strip.games[1].Final()) << "a game without scores takes part in nothing";
}

TEST(ScoreStrip, OnlyFinalGamesChangeTheWeek)
{
    SeasonSchedule memory = StripWeek();
    // An unsaved score in another week of memory, in a slot that has no teams in the file.
    memory.at(5, 6).HomeTeam = 9;
    memory.at(5, 6).AwayTeam = 10;
    memory.at(5, 6).HomeScore = 3;   // an unsaved score of another week
    const SeasonSchedule file = StripWeek();
    // The second game is in its third quarter, so only the first is final.
    const QByteArray xml = Strip(3, Game("Ari", "24", "Kc", "21", "F") + Game("Atl", "7", "Dal", "3", "3"));
    const StripUpdate u = UpdateFromScoreStrip(ReadScoreStrip(xml), memory, file, 3);

    ASSERT_EQ(u.outcome, StripOutcome::Updated);
    // updated counts the finals taken; games counts every game in the strip.
    EXPECT_EQ(u.updated, 1);
    EXPECT_EQ(u.games, 2);
    const GameRecord& final = u.schedule.at(0, 2);
    EXPECT_EQ(final.HomeScore, 24);
    EXPECT_EQ(final.AwayScore, 21);
    EXPECT_EQ(final.Winner, 1);
    EXPECT_EQ(final.Loser, 15);
    EXPECT_EQ(u.schedule.at(1, 2), file.at(1, 2)) << "third quarter: nothing taken";
    // The result takes the teams from the file and the scores from memory. Slot 5 of week 7
    // therefore keeps score 3 and winner 9, but its home team is the file's 0.
    EXPECT_EQ(u.schedule.at(5, 6).HomeScore, 3) << "scores of every week come from memory";
    EXPECT_EQ(u.schedule.at(5, 6).Winner, 9);
    EXPECT_EQ(u.schedule.at(5, 6).HomeTeam, 0) << "teams come from the file";
}

struct StripCase {
    const char* name;
    QByteArray xml;
    int currentWeek;
    StripOutcome outcome;
    int updated;
    quint8 homeScore;   // slot 0 of week 3 afterwards
};

class ScoreStripTable : public ::testing::TestWithParam<StripCase> {};

TEST_P(ScoreStripTable, Outcome)
{
    const StripCase& c = GetParam();
    SeasonSchedule memory = StripWeek();
    // A refused strip returns the file's schedule, so the 99 becomes 0. An Updated outcome keeps
    // memory's 99 unless a final score replaces it.
    memory.at(0, 2).HomeScore = 99;   // lost on any refusal: Schedule is the file's
    const StripUpdate u = UpdateFromScoreStrip(ReadScoreStrip(c.xml), memory, StripWeek(), c.currentWeek);
    EXPECT_EQ(u.outcome, c.outcome);
    EXPECT_EQ(u.updated, c.updated);
    EXPECT_EQ(u.schedule.at(0, 2).HomeScore, c.homeScore);
}

// Bad scores ("3x", "300", "-4") and unknown teams skip the game under Updated. A week that is not
// a number, or no document at all, counts as week one, so it is taken only when the current week
// is 1.
INSTANTIATE_TEST_SUITE_P(
    Strips, ScoreStripTable,
    ::testing::Values(
        StripCase{"OvertimeFinalTaken", Strip(3, Game("Ari", "30", "Kc", "27", "FO")), 3, StripOutcome::Updated, 1, 30},
        StripCase{"WeeksDiffer", Strip(4, Game("Ari", "30", "Kc", "27", "F")), 3, StripOutcome::WeeksDiffer, 0, 0},
        StripCase{"PreSeason", Strip(3, Game("Ari", "30", "Kc", "27", "F", "PRE")), 3, StripOutcome::PreSeason, 0, 0},
        StripCase{"ScoreNotANumber", Strip(3, Game("Ari", "3x", "Kc", "27", "F")), 3, StripOutcome::Updated, 0, 99},
        StripCase{"ScoreOutOfRange", Strip(3, Game("Ari", "300", "Kc", "27", "F")), 3, StripOutcome::Updated, 0, 99},
        StripCase{"NegativeScore", Strip(3, Game("Ari", "-4", "Kc", "27", "F")), 3, StripOutcome::Updated, 0, 99},
        StripCase{"WeekNotANumberCountsAsWeekOne", Strip(0, Game("Ari", "30", "Kc", "27", "F")).replace("w=\"0\"", "w=\"x\""),
                  3, StripOutcome::WeeksDiffer, 0, 0},
        StripCase{"UnknownTeamTouchesNoEmptySlot", Strip(3, Game("Xyz", "30", "Abc", "27", "F")), 3,
                  StripOutcome::Updated, 0, 99},
        StripCase{"NoDocumentIsWeekOne", QByteArray("not xml"), 1, StripOutcome::Updated, 0, 99},
        StripCase{"NoDocumentLaterWeek", QByteArray(), 3, StripOutcome::WeeksDiffer, 0, 0}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

class ScoreStripImportTest : public FeedImportTest {
protected:
    void SetUp() override
    {
        FeedImportTest::SetUp();
        // LeagueSite points the strip at this host. The season is then resaved with the strip's
        // teams and the snapshot is taken again, replacing FeedImportTest's.
        platform::WritePrivateProfileString("Options", "LeagueSite", host.base(), pf.ini());
        s.Schedule = StripWeek();
        ASSERT_TRUE(SaveSeason(s).ok);
        fileBefore = FileBytes(pf.path("2017.NFL"));
    }
};

TEST_F(ScoreStripImportTest, FinalScoresSavedAndReported)
{
    host.put("/liveupdate/scorestrip/ss.xml",
             Strip(3, Game("Ari", "24", "Kc", "21", "F") + Game("Atl", "7", "Dal", "3", "3")));
    ImportScoreStrip(s, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // One of the two games is final, and the message reports it against the strip's game count.
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("Week 3\n1 of 2 scores updated"));
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Score Updater"));
    SeasonSchedule saved{};
    ASSERT_TRUE(ReadSeasonFile(pf.path("2017.NFL"), saved).ok);
    EXPECT_EQ(saved.at(0, 2).HomeScore, 24);
    EXPECT_EQ(saved.at(0, 2).Winner, 1);
}

TEST_F(ScoreStripImportTest, WeeksDifferNamesBothAndSavesNothing)
{
    host.put("/liveupdate/scorestrip/ss.xml", Strip(4, Game("Ari", "24", "Kc", "21", "F")));
    ImportScoreStrip(s, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The message names both the strip's week 4 and the current week 3, separated by "\r", and the
    // file is not written.
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              QStringLiteral("** error **\rNFL score feed is week 4\r Vask current week is set to Week 3\r  scores not updated"));
    EXPECT_EQ(FileBytes(pf.path("2017.NFL")), fileBefore);
}

TEST_F(ScoreStripImportTest, PostSeasonAddressFromWeekEighteen)
{
    // Week 17 still uses the regular address; from 18 the postseason path is used.
    EXPECT_TRUE(ScoreStripUrl(pf.ini(), 17).endsWith("/liveupdate/scorestrip/ss.xml"));
    EXPECT_EQ(ScoreStripUrl(pf.ini(), 18), host.base() + "/liveupdate/scorestrip/postseason/ss.xml");
    // The current week is 3, so the import fetches the regular address. A preseason game there
    // stops the import with its own message and saves nothing.
    host.put("/liveupdate/scorestrip/ss.xml", Strip(3, Game("Ari", "30", "Kc", "27", "F", "PRE")));
    ImportScoreStrip(s, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("Regular Season hasn't started yet"));
    EXPECT_EQ(FileBytes(pf.path("2017.NFL")), fileBefore);
}

} // namespace

} // namespace score_import_test_unit
