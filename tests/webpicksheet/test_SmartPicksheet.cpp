// The smart picksheet page and its part in the page set.
#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TeamNames.h"
#include "platform/PrivateProfile.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/GameFixture.h"
#include "webpicksheet/SmartPicksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>

namespace test_smart_picksheet_unit {

namespace {

// The form action given to every page build. The page-set test expects the stored picksheet
// address to end up as exactly this value.
const QString kAction = QStringLiteral("http://picks.example.invalid/cgi-bin/smartp2017.cgi");

// Fixture whose state exercises escaping, colours, passwords and the deadline fields. Page and
// Fields rebuild the page on every call, so a test can change a field and read the result straight
// away.
struct SmartTest : testing::Test {
    TestProgramFolder folder;
    AppState s;
    WebPicksheetState st;

    void SetUp() override
    {
        // Must run before anything that reads s.IniPath, such as the team-location load below.
        folder.prepare(s);
        QDir(folder.path("")).mkpath("Webpages");
        LoadTeamLocations(s.IniPath, s);
        // The angle brackets let NamesAndTextsAreWrittenAsText check that the title comes out as
        // "Office &lt;Pool&gt;".
        s.PoolTitle = QStringLiteral("Office <Pool>");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.UsingMondayTiebreaker = true;
        // Each colour gets a distinct value from its index, padded to two digits with '0'. For
        // example, i = 3 gives "#000003".
        for (int i = 0; i < kWebColorCount; ++i)
            st.ColorHtml[i] = QStringLiteral("#0000%1").arg(i, 2, 10, QLatin1Char('0'));
        st.Recipient = QStringLiteral(" admin@example.invalid ");
        st.PageBackgroundFile = QStringLiteral("stars.jpg");
        st.SubPageBackground = QStringLiteral("linen.jpg");
        st.TitleGraphicLeft = QStringLiteral("left.gif");
        st.TitleGraphicRight = QStringLiteral("right.gif");
        // The field test expects "Your picks &amp; more:": the spaces at both ends are dropped and
        // the ampersand is escaped.
        st.OpeningLine = QStringLiteral("  Your picks & more: ");
        st.ClosingLine = QStringLiteral("Good luck ");
        st.UsePasswords = true;
        st.Thursday = true;
        st.MinGamesIndex = 16;
        st.PoolNamesOption = 1;
        // Week 3: a win in week 1 for team 1; games in slots 0, 2 and 5.
        SetGame(s, 1, 0, 1, 2, 21, 14);
        // Slots 0, 2 and 5 hold the week's only games, yet the page numbers them 1, 2 and 3. Team
        // 1 carries its week-one win into this week as (1-0-0).
        SetGame(s, 3, 0, 1, 17);
        SetGame(s, 3, 2, 3, 18);
        SetGame(s, 3, 5, 4, 19);
        // Index 2 is the week the SetGame calls number 3. The spread shows as +3.5 for the first
        // listed team and -3.5 for the second. Slot 2's 7.0 becomes -7 and +7, and slot 5, with no
        // spreads set, writes empty spread fields.
        s.Game(2, 0).HomeSpread = 0.0f;
        s.Game(2, 0).AwaySpread = 3.5f;
        s.Game(2, 2).HomeSpread = 7.0f;
        s.Game(2, 2).AwaySpread = 0.0f;
        // Selects the same week that Game(2, …) addresses.
        ChooseWeek(st, s.Schedule, 2);
        // The second name carries all five HTML special characters for the escaping test.
        for (const char* name : {"Ann", "Bob <b>\"&'"})
            AddPlayer(QLatin1String(name));
    }
    void AddPlayer(const QString& name)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        s.Players.append(p);
        // The count is kept in step with the list; EmptyRosterListsOnlyThePrompt clears both
        // together.
        s.PlayerCount = qint16(s.Players.size());
    }
    QStringList Page() const { return BuildSmartPicksheet(s, st, kAction).lines(); }
    // name=value of every hidden field, in page order.
    QStringList Fields() const
    {
        QStringList out;
        // Matches only lines that are a whole hidden input, allowing one optional space on each
        // side of '='. Every other line is skipped.
        static const QRegularExpression field(QStringLiteral("^<input type=hidden name=\"([^\"]*)\" value ?= ?\"([^\"]*)\">$"));
        for (const QString& line : Page())
            if (const auto m = field.match(line); m.hasMatch())
                out << m.captured(1) + "=" + m.captured(2);
        return out;
    }
};

// The name is both the test-name suffix and part of the golden file name.
struct GoldenCase {
    const char* name;
    std::function<void(SmartTest&)> setup;
};
class SmartGolden : public SmartTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(SmartGolden, PageAsWritten)
{
    // The case's setup runs after SetUp, so it only overrides the fixture's values.
    GetParam().setup(*this);
    ExpectGoldenBytes(BuildSmartPicksheet(s, st, kAction).Bytes(),
                      QStringLiteral("webpicksheet/smart-%1.htm").arg(QLatin1String(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SmartGolden,
    testing::Values(GoldenCase{"DatedListAllPoints",
                               [](SmartTest& t) {
                                   t.s.UsingConfidencePoints = true;
                                   t.s.ConfidencePointsScale = QStringLiteral("GamesPlayed");
                                   t.s.SurvivorActive = true;
                                   // A dated deadline: the weekday string is empty and month, day
                                   // and year are given. DeadlineFieldsFollowTheirKind shows which
                                   // field each string feeds.
                                   t.st.Deadline = {"yes", "", "9", "21", "2017", "13", "00", "ET",
                                                    "http://example.invalid/late.htm", "", ""};
                               }},
                    GoldenCase{"WeeklyCookieFiveStraight",
                               [](SmartTest& t) {
                                   // Turns off the options SetUp turns on, so this page shows
                                   // their other branches.
                                   t.st.PoolNamesOption = 0;
                                   t.st.UsePasswords = false;
                                   t.st.Thursday = false;
                                   t.st.MinGamesIndex = 5;
                                   t.s.UsingMondayTiebreaker = false;
                                   t.s.Survivor2Active = true;
                                   t.s.MarginActive = true;
                                   // A weekly deadline: the weekday is set and the date strings
                                   // are empty, so cutalways replaces the month, day and year
                                   // fields.
                                   t.st.Deadline = {"yes", "Sunday", "", "", "", "12", "30", "ET",
                                                    "http://example.invalid/late.htm", "", ""};
                               }}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST_F(SmartTest, GamesAreNumberedWithoutGapsWithTheirLinesAndRecords)
{
    // Fields keeps page order, so the list order is the game order.
    const QStringList spreads = Fields().filter(QRegularExpression("^spread"));
    const QString a = s.TeamLocations[1], b = s.TeamLocations[17], c = s.TeamLocations[3], d = s.TeamLocations[18],
                  e = s.TeamLocations[4], f = s.TeamLocations[19];
    // The away team is listed first in each field, then the home team, each with its line and
    // record.
    EXPECT_EQ(spreads, (QStringList{"spread1=" + a + ",+3.5,(1-0-0)," + b + ",-3.5,(0-0-0)",
                                    "spread2=" + c + ",-7,(0-0-0)," + d + ",+7,(0-0-0)",
                                    "spread3=" + e + ",,(0-0-0)," + f + ",,(0-0-0)"}));
}

// A team code past the tables (a damaged season file) is the blank team,
// with the blank team's record.
TEST_F(SmartTest, TeamCodesOutsideTheTablesAreBlankTeams)
{
    st.Deadline.CutoffMode = QString::fromLatin1("None");   // what lies past the records table
    // Replaces the first listed team of game 2 with a code past the tables.
    s.Game(2, 2).AwayTeam = 36;
    s.Game(2, 5).HomeTeam = 200;
    const QStringList spreads = Fields().filter(QRegularExpression("^spread"));
    ASSERT_EQ(spreads.size(), 3);
    // Code 36 yields an empty name with the record (0-0-0), while the other team of the game is
    // unchanged.
    EXPECT_EQ(spreads[1], "spread2=,-7,(0-0-0)," + s.TeamLocations[18] + ",+7,(0-0-0)");
    EXPECT_EQ(spreads[2], "spread3=" + s.TeamLocations[4] + ",,(0-0-0),,,(0-0-0)");
}

TEST_F(SmartTest, DeadlineFieldsFollowTheirKind)
{
    // SetUp leaves the deadline unset, which writes no cut fields at all.
    EXPECT_TRUE(Fields().filter(QRegularExpression("^cut")).isEmpty());
    st.Deadline = {"yes", "", "9", "21", "2017", "13", "00", "ET", "late.htm", "", ""};
    // In the dated kind, cutoff=yes appears twice.
    EXPECT_EQ(Fields().filter(QRegularExpression("^cut")),
              (QStringList{"cutoffmm=9", "cutoffdd=21", "cutoffyy=2017", "cutoffhh=13", "cutoffmin=00",
                           "cutoffredirect=late.htm", "cutoff=yes", "cutoff=yes"}));
    // A weekday switches to the weekly kind: cutalways replaces month, day and year, and
    // cutoff=yes appears once.
    st.Deadline.CutoffWeekday = "Sunday";
    EXPECT_EQ(Fields().filter(QRegularExpression("^cut")),
              (QStringList{"cutalways=Sunday", "cutoffhh=13", "cutoffmin=00", "cutoffredirect=late.htm", "cutoff=yes"}));
}

TEST_F(SmartTest, NamesAndTextsAreWrittenAsText)
{
    const QString page = Page().join('\n');
    // Either the decimal or the hex reference for the apostrophe is accepted.
    EXPECT_TRUE(page.contains("<OPTION>Bob &lt;b&gt;&quot;&amp;&#39;</OPTION>") ||
                page.contains("<OPTION>Bob &lt;b&gt;&quot;&amp;&#x27;</OPTION>"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("<b>\""));
    // The title keeps a trailing space before the closing FONT tag.
    EXPECT_TRUE(page.contains("Office &lt;Pool&gt; </FONT></STRONG></CENTER>"));
    EXPECT_TRUE(Fields().contains("first_line=Your picks &amp; more:"));
}

TEST_F(SmartTest, EmptyRosterListsOnlyThePrompt)
{
    s.Players.clear();
    s.PlayerCount = 0;
    const QStringList page = Page();
    // With no players, the only OPTION left is the prompt.
    EXPECT_EQ(page.filter("<OPTION>").size(), 1);
}

TEST_F(SmartTest, PageSetWritesItWhenTickedAndPointsTheAddressAtTheSmartScript)
{
    // Gives the page set a picks host to read from the ini file before the build.
    platform::WritePrivateProfileString("Options", kPicksHostKey, "http://picks.example.invalid/", s.IniPath);
    st.URLPath = "http://picks.example.invalid/cgi-bin/VaskPicks2017.cgi";
    st.UseSmart = true;
    st.MinGamesIndex = 3;   // the box hidden after the load: the page is still written
    ASSERT_TRUE(CreatePicksheetPage(s, st, false));
    EXPECT_TRUE(QFileInfo::exists(WebPagePath(s, kSmartPageName)));
    // The build replaces the picksheet address in the state with the smart action.
    EXPECT_EQ(st.URLPath, kAction);
    EXPECT_TRUE(ReadWholeFile(WebPagePath(s, kSmartPageName)).contains("ACTION=\"" + kAction.toLatin1() + "\""));
    // The address the pick page posts to was stored before.
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "URLPath", "", 98, s.IniPath),
              "http://picks.example.invalid/cgi-bin/VaskPicks2017.cgi");
}

} // namespace

} // namespace test_smart_picksheet_unit
