// picks.htm and picks2.htm: the whole pages for a small week, and the cells
// each edge case changes.
#include "AllPicksFixture.h"
#include "ScoredWeek.h"
#include "ExpectedFiles.h"
#include "allpicks/AllPicksPages.h"
#include "allpicks/frmMatrix.h"
#include "platform/PrivateProfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace picks_pages_test_unit {

namespace {

const QString kBlack = R"(<TD ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";
// Heading cells such as team names, Season, Wins and TB open with this VALIGN=TOP variant, so a
// heading never matches a member cell that has the same text.
const QString kBlackTop = R"(<TD ALIGN=CENTER VALIGN=TOP><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";

// ---------------------------------------------------------------------------
// Whole pages

struct PagesCase {
    // Used both as the test instance name and as the suffix of the expected file, so it must match
    // a file name, such as "picks-Spreads_Wins.htm".
    const char* name;
    const char* spreads;
    const char* sort;
};

// Makes gtest print the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class PicksPagesExpected : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PicksPagesExpected, BothPagesMatchExpectedFiles)
{
    ScoredWeek f;
    f.s.SpreadsInUse = GetParam().spreads;
    f.s.WeeklySortOrder = GetParam().sort;
    AllPicksChoices c = f.pageChoices();
    AllPicksReport r = f.compute(c);
    // Goes through WriteAllPicksPages and reads the files back, so the test covers writing to disk
    // and not just the built lines.
    const AllPicksPagesResult written = WriteAllPicksPages(f.s, r, c);
    ASSERT_TRUE(written.ok);
    for (const char* page : {"picks", "picks2"}) {
        QFile file(f.folder.path(QStringLiteral("Webpages/%1.htm").arg(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The expected name puts the page before the case, so "picks2" with "NoSpreads_Points"
        // compares against "picks2-NoSpreads_Points.htm".
        ExpectMatchesFile(file.readAll(), QStringLiteral("%1-%2.htm").arg(page, GetParam().name));
    }
}

// The name generator returns the case name so that test names and expected-file names stay the
// same.
INSTANTIATE_TEST_SUITE_P(Layouts, PicksPagesExpected,
                         ::testing::Values(PagesCase{"Spreads_Wins", "Yes", "Wins"},
                                           PagesCase{"Spreads_Points", "Yes", "Points"},
                                           PagesCase{"NoSpreads_Wins", "No", "Wins"},
                                           PagesCase{"NoSpreads_Points", "No", "Points"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Edge cases, each against the cells it changes

TEST(PicksPages, WithoutScoresNothingIsMarkedAndTheOrderIsTheStandings)
{
    // Built with false, the week has no scores, so nothing can be marked as won and no result text
    // appears.
    ScoredWeek f(false);
    const QString picks = f.text(f.pageChoices());
    const QString picks2 = f.text(f.pageChoices(), PicksPageKind::Picks2);
    EXPECT_TRUE(picks.contains("&nbsp;Pool Members Sorted By Wins&nbsp;</FONT></TD>"));
    EXPECT_FALSE(picks.contains("Bold=Win"));
    EXPECT_FALSE(picks.contains("Score:"));
    EXPECT_FALSE(picks.contains("<b>"));
    EXPECT_FALSE(picks2.contains("BGCOLOR=#00FF00"));
    EXPECT_FALSE(picks2.contains("<font color=green>"));
    // The over/under result row: an empty first cell and empty game cells.
    EXPECT_TRUE(picks.contains(R"(<TD ALIGN=CENTER VALIGN=TOP><FONT FACE="MS Sans Serif" SIZE="-1"></TD>)"));
    // Over/under cells have a space before the '>' of the TD tag, which sets them apart from
    // kBlack cells.
    const QString spaced = R"(<TD ALIGN=CENTER ><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";
    // Three empty over/under cells, one for each game column of this fixture, and none of them
    // reads "Push".
    EXPECT_EQ(picks.count(spaced + "</TD>"), 3);
    EXPECT_FALSE(picks.contains(spaced + "Push</TD>"));
}

TEST(PicksPages, ScoredWeekMarksWinsScoresAndTotals)
{
    ScoredWeek f;
    const QString picks = f.text(f.pageChoices());
    EXPECT_TRUE(picks.contains("Pool Members Sorted By Wins  (Bold=Win)&nbsp;"));
    EXPECT_TRUE(picks.contains("<B>Favorite</B><br>Score:</TD>"));
    EXPECT_TRUE(picks.contains(kBlackTop + "ARI<br>24</TD>"));
    // Buf's game has no score, so its heading shows only the abbreviation with no "<br>" and
    // number.
    EXPECT_TRUE(picks.contains(kBlackTop + "Buf</TD>"));   // no score yet
    EXPECT_TRUE(picks.contains("<B>O/U</B><br>Winner:</TD>"));
    EXPECT_TRUE(picks.contains(R"(<TD ALIGN=CENTER ><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">Ovr</TD>)"));
    // A scored game whose over/under letters are blank shows "Push" in the result row.
    EXPECT_TRUE(picks.contains(">Push</TD>"));   // scored, letters blank
    // Alice's win and her over pick are both marked.
    EXPECT_TRUE(picks.contains(kBlack + "<b>Ari</b><br><b>Ovr</b></TD>"));
    // A missing pick, and no over/under text for a blank letter.
    EXPECT_TRUE(picks.contains(kBlack + "Buf<br></TD>"));
}

TEST(PicksPages, NoSlotWithBothTeamsLeavesFourColumns)
{
    AllPicksFixture f;
    // The week's only slot has just one team, so the table keeps only the name, tiebreaker and two
    // figure columns, which gives the COLSPAN of 4.
    f.game(1, 3, 0, 7);
    const int a = f.member("Alice");
    f.pick(a, 1, 3, 7);
    AllPicksChoices c = f.choices();
    AllPicksReport r = f.compute(c);
    RankWeek(r, f.s.Schedule, f.s, c);
    const QStringList lines = BuildAllPicksPage(f.s, r, c, PicksPageKind::Picks, "#FFFFFF").lines();
    EXPECT_TRUE(lines.join('\n').contains("COLSPAN=4>"));
    // Favourite row: first cell and three empty cells only.
    const int favourite = int(lines.indexOf(QRegularExpression(".*<B>Favorite</B></TD>")));
    ASSERT_GT(favourite, 0);
    EXPECT_EQ(lines[favourite + 1], "<TD>&nbsp;</TD>");
    // The row closes four lines on, so the heading has exactly three empty cells after it.
    EXPECT_EQ(lines[favourite + 4], "</TR>");
    // Member row: name, tiebreaker, two figures.
    const int alice = int(lines.indexOf(kBlack + "Alice</TD>"));
    ASSERT_GT(alice, 0);
    // Name, then tiebreaker and two figures, then the row closes: no game cell is written.
    EXPECT_EQ(lines[alice + 4], "</TR>");
}

TEST(PicksPages, OneTeamSlotGetsNoColumn)
{
    ScoredWeek f;
    const QString picks = f.text(f.pageChoices());
    // Team 7 is alone in its slot, so neither its normal nor its capitalised abbreviation appears
    // as a heading cell.
    EXPECT_FALSE(picks.contains(">" + f.s.TeamCityAbbrs[7] + "</TD>"));
    EXPECT_FALSE(picks.contains(">" + f.s.TeamCityAbbrs[7].toUpper() + "</TD>"));
    // Worked count: 3 games + name + tiebreaker + two figures = 7.
    EXPECT_TRUE(picks.contains("COLSPAN=7>"));   // 3 games + name + TB + two figures
}

TEST(PicksPages, UntickedGameKeepsItsColumnWithEmptyCellsButPicks2StillColours)
{
    ScoredWeek f;
    AllPicksChoices c = f.pageChoices();
    // Unticking the first game empties its member cells on picks but keeps its column and heading.
    c.GameTicked[0] = false;
    const QStringList picks = f.page(c);
    const QStringList picks2 = f.page(c, PicksPageKind::Picks2);
    EXPECT_TRUE(picks.contains(kBlackTop + "ARI<br>24</TD>"));
    const int alice = int(picks.indexOf(kBlack + "Alice</TD>"));
    ASSERT_GT(alice, 0);
    EXPECT_EQ(picks[alice + 1], kBlack + "</TD>");
    const int alice2 = int(picks2.indexOf(kBlack + "Alice</TD>"));
    ASSERT_GT(alice2, 0);
    // picks2 still gives Alice's won cell the win colour, but the cell has no text.
    EXPECT_EQ(picks2[alice2 + 1],
              R"(<TD ALIGN=CENTER BGCOLOR=#00FF00><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1"></TD>)");
}

TEST(PicksPages, MissingPickIsABlankWithoutLogo)
{
    ScoredWeek f;
    const QStringList picks2 = f.page(f.pageChoices(), PicksPageKind::Picks2);
    const int carol = int(picks2.indexOf(kBlack + "Carol</TD>"));
    ASSERT_GT(carol, 0);
    // Carol has no pick in the first game: a non-breaking space and no logo image.
    EXPECT_EQ(picks2[carol + 1], kBlack + "&nbsp;</TD>");
    const int alice = int(picks2.indexOf(kBlack + "Alice</TD>"));
    // Alice's second cell holds the logo, the team and a trailing "<br>".
    EXPECT_EQ(picks2[alice + 2], kBlack + "<img src = 4l.gif><br>Buf<br></TD>");
}

struct WinColourCase {
    const char* name;
    // nullptr means the key is only deleted and never rewritten, which tests the missing-key case.
    const char* value;   // nullptr: no key
    const char* html;
};

void PrintTo(const WinColourCase& c, std::ostream* os) { *os << c.name; }

class PicksPagesWinColour : public ::testing::TestWithParam<WinColourCase> {};

TEST_P(PicksPagesWinColour, WinCellsTakeTheColour)
{
    ScoredWeek f;
    // Deleting first stops a value left in the fixture's ini file from changing the Missing case.
    platform::DeletePrivateProfileKey("picks2", "wincolour", f.s.IniPath);
    if (GetParam().value)
        platform::WritePrivateProfileString("picks2", "wincolour", GetParam().value, f.s.IniPath);
    // Worked mapping: 255 gives #FF0000 and 16711680 gives #0000FF, so the low byte of the stored
    // number becomes the first HTML pair. Zero, missing, empty and non-numeric values all fall
    // back to #FFFFFF.
    EXPECT_EQ(WinColorHtmlOf(ReadWinColor(f.s.IniPath)), GetParam().html);
    const QString picks2 = f.text(f.pageChoices(), PicksPageKind::Picks2);
    EXPECT_TRUE(picks2.contains(QStringLiteral("<TD ALIGN=CENTER BGCOLOR=") + GetParam().html + ">"));
    // The colour setting changes only the cell background; the winning pick text stays green and
    // bold.
    EXPECT_TRUE(picks2.contains("<font color=green><b>Ari</b></font>"));
}

// Each case name becomes the test name through the generator below.
INSTANTIATE_TEST_SUITE_P(Values, PicksPagesWinColour,
                         ::testing::Values(WinColourCase{"Zero", "0", "#FFFFFF"},
                                           WinColourCase{"Missing", nullptr, "#FFFFFF"},
                                           WinColourCase{"Empty", "", "#FFFFFF"},
                                           WinColourCase{"NotANumber", "green", "#FFFFFF"},
                                           WinColourCase{"Red", "255", "#FF0000"},
                                           WinColourCase{"Blue", "16711680", "#0000FF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PicksPages, OverUnderRowsOnlyForExactlyPlaying)
{
    ScoredWeek f;
    AllPicksChoices c = f.pageChoices();
    // "Playing" is not the exact setting that shows the over/under rows, so the heading and the
    // letters are gone and Alice's won cell holds only the team.
    c.OverUnderSetting = "Playing";
    const QString page = f.text(c);
    EXPECT_FALSE(page.contains("Over/Under:"));
    EXPECT_FALSE(page.contains("Ovr"));
    EXPECT_TRUE(page.contains(kBlack + "<b>Ari</b></TD>"));
}

TEST(PicksPages, OverUnderWithNamesOrPointsShowsRowsButNoMemberTexts)
{
    // Two settings still show the over/under rows but drop the per-member letters: names mode and
    // the points sort.
    for (const bool points : {false, true}) {
        ScoredWeek f;
        AllPicksChoices c = f.pageChoices();
        if (points)
            f.s.WeeklySortOrder = "Points";
        else
            c.UseNames = true;
        const QString page = f.text(c);
        // This heading names its colour as "black", not as a hex code, so it does not match
        // kBlack.
        EXPECT_TRUE(page.contains(R"(COLOR="black" SIZE="-1">Over/Under:</TD>)")) << points;
        EXPECT_TRUE(page.contains(kBlack + "40.5</TD>")) << points;
        EXPECT_FALSE(page.contains("<br><b>Ovr</b>")) << points;
        EXPECT_FALSE(page.contains("<br>Und")) << points;
    }
}

TEST(PicksPages, ConfidencePoolShowsPointsAndHalves)
{
    ScoredWeek f;
    f.s.WeeklySortOrder = "Points";
    // Carol picks team 5 in slot 2 with 0 points, which gives the blank points line checked below.
    f.pick(f.carol, 1, 2, 5, 0);   // picked without points
    const QStringList picks = f.page(f.pageChoices());
    // Alice: 3 won; 1 on the tied game counts half: 3.5 for the week.
    const int alice = int(picks.indexOf(kBlack + "Alice</TD>"));
    ASSERT_GT(alice, 0);
    // A won pick shows the team and its points, both in bold.
    EXPECT_EQ(picks[alice + 1], kBlack + "<b>Ari<BR>3</b></TD>");
    EXPECT_EQ(picks[alice + 5], kBlack + "3.5</TD>");
    // With only week 1 played, the season figure equals the week figure.
    EXPECT_EQ(picks[alice + 6], kBlack + "3.5</TD>");
    const int carol = int(picks.indexOf(kBlack + "Carol</TD>"));
    ASSERT_GT(carol, 0);
    // A pick without points keeps the "<BR>" but shows a non-breaking space in place of a number.
    EXPECT_EQ(picks[carol + 3], kBlack + "Car<BR>&nbsp;</TD>");
}

TEST(PicksPages, EqualSpreadsMakeTheHomeTeamTheFavourite)
{
    ScoredWeek f;
    const QString page = f.text(f.pageChoices());
    // Both teams scored 10 and the spreads are equal, so the home team is the favourite, shown in
    // capitals, with a line of 0.
    EXPECT_TRUE(page.contains(kBlackTop + "CAR<br>10</TD>"));   // home favourite, capitals
    EXPECT_TRUE(page.contains(kBlackTop + "Chi<br>10</TD>"));
    EXPECT_TRUE(page.contains(kBlack + "0</TD>"));               // the line
    // When the visitor is favoured by 7, the home team is the underdog and is still shown in
    // capitals.
    EXPECT_TRUE(page.contains(kBlackTop + "BAL</TD>"));          // visiting favourite: home underdog in capitals
    EXPECT_TRUE(page.contains(kBlack + "7</TD>"));
}

struct TiebreakerCase {
    const char* name;
    bool ticked;
    bool using_;
    // head is the expected tiebreaker heading; alice is Alice's expected tiebreaker cell.
    const char* head;
    const char* alice;
};

void PrintTo(const TiebreakerCase& c, std::ostream* os) { *os << c.name; }

class PicksPagesTiebreaker : public ::testing::TestWithParam<TiebreakerCase> {};

TEST_P(PicksPagesTiebreaker, HeadingAndCells)
{
    ScoredWeek f;
    f.s.UsingMondayTiebreaker = GetParam().using_;
    AllPicksChoices c = f.pageChoices();
    c.TiebreakerTicked = GetParam().ticked;
    const QStringList page = f.page(c);
    // The heading row runs tiebreaker, Wins, Season, so the two headings before Season are
    // checked; ASSERT_GT(season, 1) keeps season - 2 in range.
    const int season = int(page.indexOf(kBlackTop + "Season</TD>"));
    ASSERT_GT(season, 1);
    EXPECT_EQ(page[season - 2], kBlackTop + GetParam().head + "</TD>");
    EXPECT_EQ(page[season - 1], kBlackTop + "Wins</TD>");
    const int alice = int(page.indexOf(kBlack + "Alice</TD>"));
    ASSERT_GT(alice, 0);
    // Alice's fourth cell after her name is the tiebreaker: her guess when in use, "N/A" when
    // ticked but not in use, blank when unticked.
    EXPECT_EQ(page[alice + 4], kBlack + GetParam().alice + "</TD>");
}

INSTANTIATE_TEST_SUITE_P(Combinations, PicksPagesTiebreaker,
                         ::testing::Values(TiebreakerCase{"TickedUsing", true, true, "TB", "30"},
                                           TiebreakerCase{"TickedNotUsing", true, false, "TB", "N/A"},
                                           TiebreakerCase{"Unticked", false, true, "&nbsp;", "&nbsp;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PicksPages, MembersListedByTheChoices)
{
    ScoredWeek f;
    AllPicksChoices c = f.pageChoices();
    QString page = f.text(c);
    EXPECT_TRUE(page.contains(kBlack + "Carol</TD>"));
    EXPECT_FALSE(page.contains("Sid"));
    // ActiveOnly drops Carol but keeps Alice; Sid is absent in both modes.
    c.ActiveOnly = true;
    page = f.text(c);
    EXPECT_FALSE(page.contains("Carol"));
    EXPECT_TRUE(page.contains(kBlack + "Alice</TD>"));
    EXPECT_FALSE(page.contains("Sid"));
}

TEST(PicksPages, MemberNamesAreEscapedOnBothPages)
{
    ScoredWeek f;
    for (PicksPageKind kind : {PicksPageKind::Picks, PicksPageKind::Picks2}) {
        const QString page = f.text(f.pageChoices(), kind);
        // One member's name holds '<', '>', '&' and '"'; each must appear as an entity and never
        // raw.
        EXPECT_TRUE(page.contains(kBlack + "&lt;b&gt;&amp;&quot;x</TD>"));
        EXPECT_FALSE(page.contains("<b>&\"x"));
    }
}

TEST(PicksPages, AlphabeticalCaptionAndRosterOrder)
{
    ScoredWeek f;
    // choices(false) gives the alphabetical layout: the caption changes and rows follow name
    // order.
    const QStringList page = f.page(f.choices(false));
    EXPECT_TRUE(page.join('\n').contains("&nbsp;Pool Members Sorted In Alphabetical Order  (Bold=Win)&nbsp;"));
    EXPECT_LT(page.indexOf(kBlack + "Alice</TD>"), page.indexOf(kBlack + "Bob</TD>"));
    EXPECT_LT(page.indexOf(kBlack + "Bob</TD>"), page.indexOf(kBlack + "Carol</TD>"));
}

TEST(PicksPages, TwoHeadlessCallsWriteIdenticalPages)
{
    ScoredWeek f;
    frmMatrix w(f.s);
    // With the flag false, two runs give byte-identical pages and no dialog is shown.
    ASSERT_TRUE(w.CreateWebPage(false).ok);
    const QString first = f.read("Webpages/picks.htm") + f.read("Webpages/picks2.htm");
    ASSERT_TRUE(w.CreateWebPage(false).ok);
    EXPECT_EQ(f.read("Webpages/picks.htm") + f.read("Webpages/picks2.htm"), first);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST(PicksPages, UnwritablePageIsReportedWithTheFlagOn)
{
    ScoredWeek f;
    // A folder made at the picks2.htm path makes that file impossible to open for writing.
    QDir(f.folder.path("Webpages")).mkpath("picks2.htm");
    frmMatrix w(f.s);
    // With the flag true, the failure shows one dialog and the result is not ok.
    EXPECT_FALSE(w.CreateWebPage(true).ok);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Player Selection Web Page");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
    // picks.htm is written even though picks2.htm fails.
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/picks.htm")));
}

} // namespace

} // namespace picks_pages_test_unit
