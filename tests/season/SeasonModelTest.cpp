// The computations behind the NFL editors, tested without windows.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "platform/PrivateProfile.h"
#include "season/ScheduleEntry.h"
#include "season/ScoreEntry.h"
#include "season/SortedList.h"
#include "season/SpreadEntry.h"
#include "season/SpreadsFeed.h"
#include "season/TeamTexts.h"
#include "support/OneByOneSorted.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace season_model_test_unit {

namespace {

TeamNameTables BuiltInTables(const QString& iniPath)
{
    TeamNameTables t;
    LoadTeamLocations(iniPath, t);
    LoadTeamNames(iniPath, t);
    LoadTeamNameAbbreviations(iniPath, t);
    LoadTeamCityAbbreviations(iniPath, t);
    return t;
}

} // namespace

TEST(SortedList, OrdersWithoutRegardToCaseAndKeepsEqualEntriesInOrder)
{
    // A case-sensitive order would put "NY Giants" before "New England".
    const QStringList texts = {"NY Giants", "New England", "new orleans", "", "Arizona", "arizona"};
    const QVector<int> order = SortedOrder(texts);
    EXPECT_EQ(order, (QVector<int>{3, 4, 5, 1, 2, 0}));
    EXPECT_EQ(SortedInsertPosition({"a", "B", "c"}, "b"), 2);
    // Found in one sort, the order is the one adding the texts one after the
    // other gives, ties in different capitals included.
    const QStringList ties = TextsWithTiesInCapitals();
    QStringList sorted;
    for (int i : SortedOrder(ties))
        sorted << ties[i];
    EXPECT_EQ(sorted, OneByOneSorted(ties));
}

TEST(TeamTexts, ListLineHasFixedColumnsAndSortsByLocation)
{
    QTemporaryDir dir;
    const TeamNameTables t = BuiltInTables(dir.filePath("none.ini"));
    EXPECT_EQ(TeamListLine(TeamTextsOf(t, 26)), QString("San Francisco   Sf        49er's        49s"));
    // A hand-edited nickname longer than its column is cut to the column.
    EXPECT_EQ(TeamListLine({"Loc", "Sixteen-Letters!", "Ab", "Xy"}),
              QString("Loc             Ab        Sixteen-Letter") + "Xy");
}

TEST(TeamTexts, EditWindowTakesTrimmedCutValuesAndFlagsRealChanges)
{
    QTemporaryDir dir;
    const TeamNameTables t = BuiltInTables(dir.filePath("none.ini"));
    TeamTextEdits e = CopyTeamTexts(t);
    const TeamTextValues opening = e.Values(5);

    // Same values back: nothing edited.
    TakeTeamTextBoxes(e, 5, opening, opening);
    EXPECT_FALSE(e.TeamTablesEdited);

    // Blanks around the location are dropped and leave it unchanged.
    TakeTeamTextBoxes(e, 5, {"  Carolina ", "Panthers", "Car", "Pan"}, opening);
    EXPECT_EQ(e.TeamLocationEdits[5], "Carolina");
    EXPECT_FALSE(e.TeamTablesEdited);

    // Blanks around the nickname flag an edit even though the value is the same.
    TakeTeamTextBoxes(e, 5, {"Carolina", " Panthers", "Car", "Pan"}, opening);
    EXPECT_EQ(e.TeamNameEdits[5], "Panthers");
    EXPECT_TRUE(e.TeamTablesEdited);

    // Too long values are cut to 13 and 3 characters; an empty box stores empty text.
    e = CopyTeamTexts(t);
    TakeTeamTextBoxes(e, 5, {"Charlotte Carolinas", "Panthers of the South", "CARO", ""}, opening);
    EXPECT_EQ(e.TeamLocationEdits[5], "Charlotte Car");
    EXPECT_EQ(e.TeamNameEdits[5], "Panthers of t");
    EXPECT_EQ(e.TeamCityAbbrEdits[5], "CAR");
    EXPECT_EQ(e.TeamNameAbbrEdits[5], "");
    EXPECT_TRUE(e.TeamTablesEdited);
}

TEST(TeamTexts, OkWritesOnlyChangedKeysAndReloadsTables)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Quillbrook2017.ini");
    platform::WritePrivateProfileString("Team Location", "1", "Phoenix", ini);
    TeamNameTables t = BuiltInTables(ini);
    TeamTextEdits e = CopyTeamTexts(t);
    // Changed back to the built-in text: still written, since it differs from the table.
    e.TeamLocationEdits[1] = "Arizona";
    e.TeamCityAbbrEdits[34] = "UND";
    e.TeamTablesEdited = true;
    const QVector<TeamTextKey> keys = ChangedTeamTextKeys(e, t);
    EXPECT_EQ(keys, (QVector<TeamTextKey>{{"Team Location", "1", "Arizona"}, {"Team City Abr", "34", "UND"}}));

    SaveTeamTextEdits(ini, e, t);
    EXPECT_EQ(platform::GetPrivateProfileString("Team Location", "1", "-", 64, ini), "Arizona");
    EXPECT_EQ(platform::GetPrivateProfileString("Team City Abr", "34", "-", 64, ini), "UND");
    EXPECT_EQ(platform::GetPrivateProfileKeys("Team Names", ini), QStringList());
    EXPECT_EQ(t.TeamCityAbbrs[34], "UND");

    // Without the edited flag nothing is written.
    e.TeamNameEdits[2] = "Birds";
    e.TeamTablesEdited = false;
    SaveTeamTextEdits(ini, e, t);
    EXPECT_EQ(platform::GetPrivateProfileKeys("Team Names", ini), QStringList());

    // Reset removes the four sections, keys written by hand included.
    platform::WritePrivateProfileString("Team Names", "0", "Nobody", ini);
    ResetTeamTexts(ini, t);
    for (const char* s : {"Team Names", "Team Location", "Team City Abr", "Team Name Abr"})
        EXPECT_TRUE(platform::GetPrivateProfileKeys(s, ini).isEmpty()) << s;
    EXPECT_EQ(t.TeamLocations[1], "Arizona");
    EXPECT_EQ(t.TeamCityAbbrs[34], "Und");
    EXPECT_EQ(t.TeamNames[0], "");
}

TEST(Schedule, FixedTableAgreesWithTheConferenceTests)
{
    int perDivision[9] = {};
    for (int code = 1; code <= 32; ++code) {
        const int conference = FixedTeamConference(code);
        EXPECT_EQ(conference, IsAFCTeam(code) ? 1 : 2) << code;
        EXPECT_EQ(conference == 2, IsNFCTeam(code)) << code;
        ++perDivision[FixedTeamDivision(code)];
    }
    for (int d = 1; d <= 8; ++d)
        EXPECT_EQ(perDivision[d], 4) << d;
    for (int code : {0, 33, 34, 35}) {
        EXPECT_EQ(FixedTeamConference(code), 0);
        EXPECT_EQ(FixedTeamDivision(code), 0);
    }
    EXPECT_EQ(FixedTeamDivision(8), 1);    // Dallas, NFC East
    EXPECT_EQ(FixedTeamDivision(25), 8);   // LA Chargers, AFC West
}

TEST(Schedule, TakingAndApplyingSlots)
{
    SeasonSchedule season{};
    GameRecord& g = season.at(4, 2);
    g.HomeTeam = 8;
    g.AwayTeam = 20;
    g.HomeScore = 21;
    g.HomeSpread = 3;
    g.HomeConference = 2;
    g.HomeDivision = 1;
    g.AwayConference = 2;
    g.AwayDivision = 1;
    ScheduleEdits e = CopyScheduleTeams(season);

    // Same teams: no change.
    EXPECT_FALSE(TakeScheduleSlot(e[2][4], 20, 8));
    // "Over" as the home team keeps the home conference and division.
    EXPECT_TRUE(TakeScheduleSlot(e[2][4], 20, kTeamOver));
    EXPECT_EQ(e[2][4].HomeTeam, 33);
    EXPECT_EQ(e[2][4].HomeConference, 2);
    EXPECT_EQ(e[2][4].HomeDivision, 1);
    // A real team sets both.
    TakeScheduleSlot(e[2][4], 3, kTeamOver);
    EXPECT_EQ(e[2][4].AwayConference, 1);
    EXPECT_EQ(e[2][4].AwayDivision, 6);
    // No home team: conference cleared on OK, division kept; scores untouched.
    TakeScheduleSlot(e[2][4], 3, 0);
    ApplyScheduleEdits(e, season);
    EXPECT_EQ(g.HomeTeam, 0);
    EXPECT_EQ(g.HomeConference, 0);
    EXPECT_EQ(g.HomeDivision, 1);
    EXPECT_EQ(g.AwayTeam, 3);
    EXPECT_EQ(g.HomeScore, 21);
    EXPECT_EQ(g.HomeSpread, 3.0f);
}

TEST(Schedule, ByeTeamsListEveryTeamChosenNowhere)
{
    QTemporaryDir dir;
    TeamNameTables t = BuiltInTables(dir.filePath("none.ini"));
    QVector<int> chosen;
    for (int code = 1; code <= 32; ++code)
        chosen << code;
    chosen << 0 << 33;
    EXPECT_TRUE(ByeTeams(chosen, t).isEmpty());
    EXPECT_EQ(ByeTeamsText(3, {}, t), "Full Card This Week");

    // A team twice in a week; two teams nowhere. "Over"/"Under" never listed.
    chosen = {1, 1, 2, 5, 0};
    for (int code = 6; code <= 31; ++code)
        chosen << code;
    EXPECT_EQ(ByeTeams(chosen, t), (QVector<int>{3, 4, 32}));
    EXPECT_EQ(ByeTeamsText(7, {3, 4, 32}, t),
              "Bye Teams For Week 7\r\n\r\nBaltimore\r\nBuffalo\r\nHouston");
    // The pseudo-teams are recognised by their location text.
    t.TeamLocations[33] = "Ovr";
    EXPECT_TRUE(ByeTeams(chosen, t).contains(33));
}

TEST(Schedule, ListOrderFollowsLocationsNotCodes)
{
    QTemporaryDir dir;
    TeamNameTables t = BuiltInTables(dir.filePath("none.ini"));
    QVector<int> order = SortedTeamCodes(t);
    ASSERT_EQ(order.size(), 35);
    EXPECT_EQ(order.front(), 0);    // the blank entry
    EXPECT_EQ(order[1], 1);         // Arizona
    EXPECT_LT(order.indexOf(18), order.indexOf(20));   // New England before NY Giants
    t.TeamLocations[1] = "Zona";
    order = SortedTeamCodes(t);
    EXPECT_EQ(order.back(), 1);
}

TEST(Scores, StraightUpResults)
{
    EXPECT_EQ(ComputeStraightUp(8, 20, 24, 17), (StraightUpResult{8, 20, 24, 17}));
    EXPECT_EQ(ComputeStraightUp(8, 20, 10, 13), (StraightUpResult{20, 8, 13, 10}));
    EXPECT_EQ(ComputeStraightUp(8, 20, 17, 17), (StraightUpResult{0, 0, 17, 17}));
    EXPECT_EQ(ComputeStraightUp(8, 20, 0, 0), (StraightUpResult{0, 0, 0, 0}));
}

TEST(Scores, OverUnderLetters)
{
    struct Case { int home, away; float line; char winner, loser; };
    const Case cases[] = {
        {0, 0, 44.5f, ' ', ' '},   // no score
        {0, 0, 0, ' ', ' '},
        {20, 21, 41, ' ', ' '},    // push
        {20, 20, 44.5f, 'U', 'O'},
        {24, 21, 44.5f, 'O', 'U'},
        {3, 0, 0, 'O', 'U'},       // played, no line entered
        {0, 7, 7.5f, 'U', 'O'},
    };
    for (const Case& c : cases) {
        const OverUnderResult r = OverUnderLetters(c.home, c.away, c.line);
        EXPECT_EQ(r.Winner, c.winner) << c.home << "-" << c.away << " line " << c.line;
        EXPECT_EQ(r.Loser, c.loser) << c.home << "-" << c.away << " line " << c.line;
    }
}

TEST(Scores, OkCopiesResultsAndLettersOfEveryWeek)
{
    SeasonSchedule season{};
    season.at(0, 0) = {};
    season.at(0, 0).HomeTeam = 1;
    season.at(0, 0).AwayTeam = 2;
    season.at(3, 20).HomeTeam = 5;
    season.at(3, 20).AwayTeam = 6;
    season.at(3, 20).OverUnderLine = 40;
    season.at(3, 20).HomeSpread = 7;
    ScoreEdits e = CopyScores(season);
    EXPECT_TRUE(TakeScoreSlot(e[0][0], 10, 14));
    EXPECT_TRUE(TakeScoreSlot(e[20][3], 30, 20));
    EXPECT_FALSE(TakeScoreSlot(e[20][3], 30, 20));
    ApplyScoreEdits(e, season);
    EXPECT_EQ(season.at(0, 0).Winner, 2);
    EXPECT_EQ(season.at(0, 0).WinnerScore, 14);
    EXPECT_EQ(season.at(0, 0).OverUnderWinner, 'O');   // line 0
    EXPECT_EQ(season.at(3, 20).Winner, 5);
    EXPECT_EQ(season.at(3, 20).OverUnderWinner, 'O');
    EXPECT_EQ(season.at(3, 20).OverUnderLoser, 'U');
    EXPECT_EQ(season.at(3, 20).HomeSpread, 7.0f);       // not the score window's
    EXPECT_EQ(season.at(9, 9).OverUnderWinner, ' ');     // empty slots get blanks
}

TEST(Scores, BoxText)
{
    EXPECT_EQ(CutScoreText("749"), "74");
    EXPECT_EQ(CutScoreText("7"), "7");
    EXPECT_EQ(ScoreBoxValue(""), 0);
    EXPECT_EQ(ScoreBoxValue("07"), 7);
    EXPECT_EQ(ScoreBoxValue("35"), 35);
    EXPECT_EQ(ScoreBoxValue("-5"), 0);
    EXPECT_EQ(ScoreBoxValue("x9"), 0);
}

TEST(Spreads, BoxRules)
{
    struct Case { const char* typed; const char* shown; int caret; };
    const Case cases[] = {
        {".", "0.5", 3},  {"0", "", 0},      {"105", "10", 2},  {"7.2", "7.", 2},
        {"7.55", "7.5", 3}, {"12.3", "12.", 3}, {"12.55", "12.5", 4}, {"1000", "10", 2},
        {"100.5", "10", 2}, {"7.5", "7.5", -1}, {"12.", "12.", -1}, {"99.5", "99.5", -1},
        {"0.5", "0.5", -1}, {"", "", -1},      {"3", "3", -1},    {"3.", "3.", -1},
        {"47", "47", -1},
    };
    for (const Case& c : cases) {
        const SpreadBoxText r = NormaliseSpreadBox(c.typed);
        EXPECT_EQ(r.text, QString(c.shown)) << c.typed;
        EXPECT_EQ(r.caret, c.caret) << c.typed;
        EXPECT_EQ(r.changed, c.caret >= 0) << c.typed;
    }
    // Every half point from 0.5 to 99.5 is shown unchanged; 0 is an empty box.
    EXPECT_EQ(SpreadBoxTextOf(0), "");
    for (int halves = 1; halves <= 199; ++halves) {
        const float v = halves / 2.0f;
        const QString text = SpreadBoxTextOf(v);
        EXPECT_FALSE(NormaliseSpreadBox(text).changed) << text.toStdString();
        EXPECT_EQ(SpreadBoxValue(text), v);
    }
    EXPECT_EQ(SpreadBoxValue(""), 0.0f);
    EXPECT_EQ(SpreadBoxValue("7."), 7.0f);
}

TEST(Spreads, EntrySideDecidesWhichBoxShowsWhichSpread)
{
    SpreadSlotEdit slot;
    // A home favourite giving 7, typed next to the favourite (the home box).
    BoxesToSpreads("Favorite", 0, 7, slot);
    EXPECT_EQ(slot.AwaySpread, 7.0f);
    EXPECT_EQ(slot.HomeSpread, 0.0f);
    // The same game typed next to the underdog (the visiting box).
    SpreadSlotEdit under;
    BoxesToSpreads("Underdog", 7, 0, under);
    EXPECT_EQ(under, slot);
    const SpreadBoxValues fav = SpreadsToBoxes("Favorite", 7, 0);
    EXPECT_EQ(fav.away, 0.0f);
    EXPECT_EQ(fav.home, 7.0f);
    const SpreadBoxValues und = SpreadsToBoxes("Underdog", 7, 0);
    EXPECT_EQ(und.away, 7.0f);
    EXPECT_EQ(und.home, 0.0f);
    EXPECT_EQ(SpreadSideCaption("Underdog"), " Place Point Spreads Next to Underdog ");
    EXPECT_EQ(SpreadSideCaption("anything"), " Place Point Spreads Next to Favorite ");
}

TEST(SpreadsFeed, AddressIsAtTheRootOfTheMakersHost)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Quillbrook2017.ini");
    EXPECT_EQ(SpreadsScoresFileUrl(ini), "http://www.quillbrook.invalid/spreadsscores2017.txt");
    platform::WritePrivateProfileString("Options", "MakerHost", "http://127.0.0.1:8080/", ini);
    EXPECT_EQ(SpreadsScoresFileUrl(ini), "http://127.0.0.1:8080/spreadsscores2017.txt");
}

TEST(SpreadsFeed, ParsesRecordsAndSkipsBadOnes)
{
    const QByteArray text = "2,0,3.5,0,0,17,18,20\r\n"
                            "2, 1 ,0,7,9,21,8,24\r\n"
                            "\r\n"
                            "2,2,abc,0,0,0,5,0\r\n"        // not a number
                            "2,3,1,0,0,0,5\r\n"            // seven items
                            "2,4,1,0,0,0,5,0,9\r\n"        // nine items
                            "300,0,1,0,0,0,5,0\r\n"        // week not a byte
                            "2,1.5,1,0,0,0,5,0\r\n"        // slot not whole
                            "2,5,1e999,0,0,0,5,0\r\n"      // not finite
                            "20,15,10,0,0,14,13,28";       // last line without a line end
    const SpreadsScoresFeed feed = ParseSpreadsScoresFeed(text);
    EXPECT_EQ(feed.problem, FeedProblem::None);
    EXPECT_EQ(feed.skippedRecords, 6);
    ASSERT_EQ(feed.records.size(), 3);
    EXPECT_EQ(feed.records[0], (SpreadsScoresRecord{2, 0, 3.5f, 0, 0, 17, 18, 20}));
    EXPECT_EQ(feed.records[1], (SpreadsScoresRecord{2, 1, 0, 7, 9, 21, 8, 24}));
    EXPECT_EQ(feed.records[2], (SpreadsScoresRecord{20, 15, 10, 0, 0, 14, 13, 28}));
}

TEST(SpreadsFeed, EmptyAndTruncatedFeeds)
{
    struct Case { QByteArray text; FeedProblem problem; };
    const Case cases[] = {
        {"", FeedProblem::Empty},
        {"\r\n \r\n", FeedProblem::Empty},
        {"x,y\r\nbad\r\nstill bad,1,2,3,4,5,6,7\r\n", FeedProblem::Empty},   // no record survives
        {"2,0,3.5,0,0,17,18,20\r\n2,1,0,7,9", FeedProblem::Truncated},
        {"2,0,3.5,0,0,17,18,20\r\n2,1,0,7,9,21,8,", FeedProblem::Truncated},
    };
    for (const Case& c : cases) {
        const SpreadsScoresFeed feed = ParseSpreadsScoresFeed(c.text);
        EXPECT_EQ(feed.problem, c.problem) << c.text.toStdString();
        EXPECT_TRUE(feed.records.isEmpty()) << c.text.toStdString();
    }
    EXPECT_FALSE(FeedProblemText(FeedProblem::Truncated, "http://h/spreadsscores2017.txt").isEmpty());
}

TEST(SpreadsFeed, ImportStoresOnlyTheWeeksSlotsInRange)
{
    SpreadEdits edits{};
    edits[2][3] = {1, 2, 44.5f};
    edits[3][0] = {5, 5, 5};
    const QVector<SpreadsScoresRecord> records = {
        {2, 3, 0, 6.5f, 0, 0, 0, 0},
        {2, 16, 3, 0, 0, 0, 0, 0},     // slot outside the week
        {2, 255, 3, 0, 0, 0, 0, 0},
        {2, 4, -3, 0, 0, 0, 0, 0},     // negative
        {2, 5, 2.25f, 0, 0, 0, 0, 0},  // quarter point
        {2, 6, 100, 0, 0, 0, 0, 0},    // beyond the boxes
        {3, 0, 9, 9, 0, 0, 0, 0},      // another week
        {25, 0, 9, 9, 0, 0, 0, 0},     // beyond the season
    };
    const SpreadsImportResult r = ImportSpreads(records, 2, edits);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(r.skipped, 5);
    EXPECT_EQ(edits[2][3], (SpreadSlotEdit{0, 6.5f, 44.5f}));   // line not imported
    EXPECT_EQ(edits[3][0], (SpreadSlotEdit{5, 5, 5}));
    EXPECT_EQ(edits[2][4], SpreadSlotEdit{});
    EXPECT_EQ(ImportSpreads(records, 22, edits).stored, 0);
    EXPECT_EQ(ImportSpreads(records, -1, edits).stored, 0);
}

} // namespace season_model_test_unit
