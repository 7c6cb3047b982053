// The pick page and the side-pool-only page of the four variants.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/PickPages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>

namespace pick_pages_test_unit {

namespace {

// Every test starts from a full week 5, the names-list mode, no test mode and numbered colours.
// Each test changes only what it checks.
struct PickPagesTest : testing::Test {
    TestProgramFolder folder;
    AppState s;
    WebPicksheetState st;

    void SetUp() override
    {
        folder.prepare(s);
        // The pages are written into a Webpages directory inside the test folder, which is created
        // here.
        QDir(folder.path("")).mkpath("Webpages");
        LoadTeamLocations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
        s.ConfidencePointsScale = QStringLiteral("GamesPlayed");
        s.PoolTitle = QStringLiteral("Office Pool");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        for (int i = 0; i < kWebColorCount; ++i)
            st.ColorHtml[i] = QStringLiteral("#0000%1").arg(i, 2, 10, QLatin1Char('0'));
        st.URLPath = QStringLiteral("http://host.example.invalid/cgi-bin/picks.cgi");
        st.Recipient = QStringLiteral(" admin@example.invalid ");
        st.PoolNamesOption = 1;
        st.TableBackgroundOption = 0;
        st.TestPicksheetMode = false;
        Week(5);
    }
    // A full week: game slot g has team g + 1 at team g + 17.
    void Week(int week, const std::vector<int>& gameSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
    {
        // SheetWeekSlot is 0-based: week 5 is slot 4, which the tests reach as s.Game(4, ...).
        st.SheetWeekSlot = week - 1;
        for (int g : gameSlots) {
            GameRecord& game = s.Game(week - 1, g);
            // Slot 1 thus holds team 2 at team 18, which the row tests read as TeamLocations[2]
            // and TeamLocations[18].
            game.AwayTeam = quint8(g + 1);
            game.HomeTeam = quint8(g + 17);
            // The home team is favoured by 3.5, so lines pages list it first with "-3.5" and the
            // away team with "+3.5".
            game.HomeSpread = -3.5f;
            game.AwaySpread = 3.5f;
            game.OverUnderLine = 44.5f;
        }
    }
    void AddPlayer(const QString& name)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        s.Players.append(p);
        // PlayerCount is kept equal to the list size after each append.
        s.PlayerCount = qint16(s.Players.size());
    }
    // Each helper builds both pages anew from the current s and st, so changes made between calls
    // show in the next result.
    QString Pick(PickVariant v) { return BuildPickPages(s, st, v).pick.lines().join('\n'); }
    QString Side(PickVariant v) { return BuildPickPages(s, st, v).side.lines().join('\n'); }
};

// The names of the form's controls in page order (inputs and lists), with
// the value of radio buttons.
QStringList Controls(const QString& page)
{
    QStringList out;
    // The pattern matches radio, checkbox, text and password inputs and SELECT lists, with an
    // optional tally() id and OnClick and an optional VALUE. Radio buttons give NAME=VALUE and the
    // others their name alone. Hidden inputs do not match.
    static const QRegularExpression control(
        QStringLiteral("<(INPUT TYPE=\"(radio|checkbox|text|password)\"|SELECT) NAME=\"([^\"]+)\"(?: id=\"[^\"]*\" OnClick=\"tally\\(\\)\")?(?: VALUE=\"([^\"]*)\")?"));
    for (auto it = control.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << (m.captured(2) == QLatin1String("radio") ? m.captured(3) + "=" + m.captured(4) : m.captured(3));
    }
    return out;
}

QStringList Hiddens(const QString& page)
{
    QStringList out;
    // Hidden fields are matched only in this exact form and returned as name=value in page order.
    static const QRegularExpression hidden(QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"([^\"]+)\" VALUE=\"([^\"]*)\">"));
    for (auto it = hidden.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(1) + "=" + m.captured(2);
    }
    return out;
}

// ---- Numbering and points -----------------------------------------------------

struct NumberingCase {
    // Each case sets the week and its filled slots, the first-game flag, the points scale and the
    // games mode. It expects the first and last game field names and the low and high confidence
    // values.
    const char* name;
    int week;
    std::vector<int> gameSlots;
    bool firstGame;
    const char* scale;
    int minGamesMode;
    QString firstGameField, lastGameField;
    int low, high;
};

class Numbering : public PickPagesTest, public testing::WithParamInterface<NumberingCase> {};

TEST_P(Numbering, RowsAndPoints)
{
    const NumberingCase& c = GetParam();
    // The schedule is emptied so that only the listed slots hold games.
    s.Schedule = SeasonSchedule{};
    Week(c.week, c.gameSlots);
    st.Thursday = c.firstGame;
    st.MinGamesMode = c.minGamesMode;
    s.ConfidencePointsScale = QString::fromLatin1(c.scale);
    const QStringList controls = Controls(Pick(PickVariant::CPts));
    const QStringList lists = controls.filter(QRegularExpression("^CPts"));
    ASSERT_FALSE(lists.isEmpty());
    // The lists are named "CPts" plus the two digits of the game field, so a first field "Game04"
    // gives "CPts04".
    EXPECT_EQ(lists.first(), "CPts" + c.firstGameField.mid(4));
    EXPECT_EQ(lists.last(), "CPts" + c.lastGameField.mid(4));
    // There is one points list per row, and WeekGameCount must equal the number of rows.
    EXPECT_EQ(s.WeekGameCount, lists.size());
    const PointOptions p = BuildPointOptions(s, st);
    EXPECT_EQ(p.PointsLow, c.low);
    EXPECT_EQ(p.PointsHigh, c.high);
    // The option text is an empty option followed by one option per value from low to high. For 4
    // to 16 that is 16 - 4 + 1 = 13 valued options.
    EXPECT_TRUE(p.PointOptionsText.startsWith(QStringLiteral("<OPTION> <OPTION value=%1 >%1").arg(c.low)));
    EXPECT_TRUE(p.PointOptionsText.endsWith(QStringLiteral("<OPTION value=%1 >%1").arg(c.high)));
    EXPECT_EQ(p.PointOptionsText.count("<OPTION value="), c.high - c.low + 1);
}

// In week 12 both scales give 13 rows, Game04 to Game16. GamesPlayed scores them 1 to 13, while
// MaxGames keeps the top at 16 and so starts at 16 - 13 + 1 = 4. In mode 2, 15 rows give 1 to 15
// whatever the scale, and with the first slot empty MaxGames gives 2 to 16 over 15 rows.
INSTANTIATE_TEST_SUITE_P(
    PickPages, Numbering,
    testing::Values(
        NumberingCase{"Week12MaxGames", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false, "MaxGames", 0,
                      "Game04", "Game16", 4, 16},
        NumberingCase{"Week12GamesPlayed", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false,
                      "GamesPlayed", 0, "Game04", "Game16", 1, 13},
        NumberingCase{"Week8GapsNumberedByRow", 8, {0, 1, 2, 3, 5}, false, "GamesPlayed", 0, "Game02", "Game05", 1, 4},
        NumberingCase{"SetNumberIgnoresTheScale", 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false,
                      "MaxGames", 2, "Game02", "Game16", 1, 15},
        NumberingCase{"FirstSlotEmptyFifteenGames", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true,
                      "MaxGames", 0, "Game01", "Game15", 2, 16}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

TEST_F(PickPagesTest, Week8HighFiveNamesFollowTheSlots)
{
    // Week 8 with slots 0 to 3 and 5. The High 5 pick names come out as Pick2, Pick3, Pick4 and
    // Pick6, one per row, each with several radio values.
    s.Schedule = SeasonSchedule{};
    Week(8, {0, 1, 2, 3, 5});
    ASSERT_TRUE(platform::WritePrivateProfileString("Options", "High5", "playing", s.IniPath).ok);
    const QStringList picks = Controls(Pick(PickVariant::Straight)).filter(QRegularExpression("^Pick\\d+="));
    QStringList names;
    for (const QString& p : picks)
        if (!names.contains(p.section('=', 0, 0)))
            names << p.section('=', 0, 0);
    EXPECT_EQ(names, (QStringList{"Pick2", "Pick3", "Pick4", "Pick6"}));
    // In the straight variant the High 5 buttons carry spreads: slot 1's home team 18 with -3.5
    // and its away team 2 with +3.5.
    EXPECT_TRUE(picks.contains(QStringLiteral("Pick2=%1 -3.5").arg(s.TeamLocations[18])));
    EXPECT_TRUE(picks.contains(QStringLiteral("Pick2=%1 +3.5").arg(s.TeamLocations[2])));
    EXPECT_TRUE(picks.contains("Pick6=clear"));
}

// The pool page title colour is a setting the administrator types: the High 5
// heading and the footer write it escaped, as the smart page does.
TEST_F(PickPagesTest, TitleColourIsEscapedInTheHighFiveHeadingAndFooter)
{
    ASSERT_TRUE(platform::WritePrivateProfileString("Options", "High5", "playing", s.IniPath).ok);
    // The colour ends an attribute and opens a script tag. Both pages of both variants must write
    // it only in the escaped form.
    s.PoolPageTitleColor = QStringLiteral("red\"><script>alert(1)</script>");
    for (PickVariant v : {PickVariant::Straight, PickVariant::CPts}) {
        const QString pick = Pick(v), side = Side(v);
        EXPECT_TRUE(pick.contains("High 5 Picks"));
        for (const QString& page : {pick, side}) {
            EXPECT_FALSE(page.contains("<script>alert(1)")) << page.toStdString();
            EXPECT_TRUE(page.contains("<FONT COLOR=\"red&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">"));
        }
    }
}

// ---- Controls of a game row ---------------------------------------------------

struct RowCase {
    const char* name;
    PickVariant variant;
    bool overUnder;
    // The placeholders %A and %H are replaced with the away and home team locations of slot 1
    // before comparing.
    QStringList row;   // the controls of the first row, %A away, %H home
};

class RowControls : public PickPagesTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowControls, InFormOrder)
{
    const RowCase& c = GetParam();
    s.Schedule = SeasonSchedule{};
    // Only slot 1 holds a game, so the only row is Game02, team 2 at team 18.
    Week(5, {1});
    st.ShowOU = c.overUnder;
    // Spreads are shown only for the two Lines variants.
    s.PicksheetShowSpreads = (c.variant == PickVariant::CPtsLines || c.variant == PickVariant::StraightLines) ? 1 : 0;
    QStringList want;
    for (QString w : c.row)
        want << w.replace("%A", s.TeamLocations[2]).replace("%H", s.TeamLocations[18]);
    const QStringList controls = Controls(Pick(c.variant));
    const QStringList game = controls.filter(QRegularExpression("^(Game|CPts|OUGame)"));
    // With lines, the favourite comes first with its spread; without, the away team comes first. A
    // blank-valued radio closes each pick group, the points list sits before it, and the
    // over/under group follows when shown.
    EXPECT_EQ(game, want);
    // The side page has the same games without any control.
    EXPECT_TRUE(Controls(Side(c.variant)).filter(QRegularExpression("^(Game|CPts|OUGame)")).isEmpty());
    EXPECT_FALSE(Side(c.variant).contains("novalidate"));
}

INSTANTIATE_TEST_SUITE_P(
    PickPages, RowControls,
    testing::Values(RowCase{"Confidence", PickVariant::CPts, false, {"Game02=%A", "Game02=%H", "CPts02", "Game02= "}},
                    RowCase{"ConfidenceLines", PickVariant::CPtsLines, false,
                            {"Game02=%H -3.5", "Game02=%A +3.5", "CPts02", "Game02= "}},
                    RowCase{"Straight", PickVariant::Straight, false, {"Game02=%A", "Game02=%H", "Game02= "}},
                    RowCase{"StraightOverUnder", PickVariant::Straight, true,
                            {"Game02=%A", "Game02=%H", "Game02= ", "OUGame02=Over", "OUGame02=Under", "OUGame02= "}},
                    RowCase{"StraightLinesOverUnder", PickVariant::StraightLines, true,
                            {"Game02=%H -3.5", "Game02=%A +3.5", "Game02= ", "OUGame02=Over", "OUGame02=Under",
                             "OUGame02= "}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(PickPagesTest, EqualSpreadsPutTheHomeTeamFirstWithoutSpreadText)
{
    s.Schedule = SeasonSchedule{};
    Week(5, {1});
    // With both spreads zero, the home team still comes first and neither button carries spread
    // text. The spread cell shows 0 in colour 4.
    s.Game(4, 1).HomeSpread = s.Game(4, 1).AwaySpread = 0;
    s.PicksheetShowSpreads = 1;
    const QString page = Pick(PickVariant::StraightLines);
    EXPECT_EQ(Controls(page).filter("Game02"),
              (QStringList{"Game02=" + s.TeamLocations[18], "Game02=" + s.TeamLocations[2], "Game02= "}));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD ALIGN=CENTER><FONT COLOR=\"#000004\">0</FONT></TD>")));
}

// ---- Form header, entrant table and bottom -------------------------------------

TEST_F(PickPagesTest, HiddenFieldsInOrderWithTheDeadlineKinds)
{
    // These fields are common to both pages and all variants. The pick page adds sheet=r, the side
    // page sheet=sm, and a deadline adds its fields after these.
    const QStringList common = {"to=admin@example.invalid", "subject=Week 5", "required_fields=", "body_background=",
                                "body_bgcolor=#000008", "body_text=#000007", "first_line=", "body=", "separator==",
                                "Week=5", "tgraphic=no", "scroll=no"};
    EXPECT_EQ(Hiddens(Pick(PickVariant::CPts)), (common + QStringList{"sheet=r"}));
    EXPECT_EQ(Hiddens(Side(PickVariant::CPts)), (common + QStringList{"sheet=sm"}));
    // Dated deadline: month 9, day 10, year 2017, 13:00 ET, redirect late.htm. The pick page gets
    // cutoffmm, cutoffdd and cutoffyy, and its heading reads "Sun Sept 10 at 1:00 PM ET".
    st.Deadline = {"yes", "", "9", "10", "2017", "13", "00", "ET", "late.htm", "9/10/2017", "1:00 PM"};
    EXPECT_EQ(Hiddens(Pick(PickVariant::Straight)),
              (common + QStringList{"sheet=r", "cutoffmm=9", "cutoffdd=10", "cutoffyy=2017", "cutoffhh=13",
                                    "cutoffmin=00", "cutoffredirect=late.htm", "cutoff=yes"}));
    EXPECT_TRUE(Pick(PickVariant::Straight).contains("Picks Submit Deadline - Sun Sept 10 at 1:00 PM ET"));
    // A weekday makes the deadline weekly. cutalways then replaces the month, day and year fields,
    // and the heading takes the sheet text "Sunday".
    st.Deadline.CutoffWeekday = "SUNDAY";
    st.Deadline.CutoffDateText = "Sunday";
    EXPECT_EQ(Hiddens(Side(PickVariant::Straight)),
              (common + QStringList{"sheet=sm", "cutalways=SUNDAY", "cutoffhh=13", "cutoffmin=00",
                                    "cutoffredirect=late.htm", "cutoff=yes"}));
    EXPECT_TRUE(Side(PickVariant::Straight).contains("Picks Submit Deadline - Sunday at 1:00 PM ET"));
}

// Each case names a deadline, with the fields after the last one given left empty, and the day
// text DeadlineDayText must give for it.
struct DayCase {
    const char* name;
    CutoffDeadline deadline;
    QString day;
};

class DeadlineDays : public testing::TestWithParam<DayCase> {};

TEST_P(DeadlineDays, DayText)
{
    EXPECT_EQ(DeadlineDayText(GetParam().deadline), GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(
    PickPages, DeadlineDays,
    testing::Values(
        DayCase{"WeeklyTakesTheSheetText", {"yes", " saturday "}, ""},
        DayCase{"WeekdaySheetText", {"yes", "", "9", "10", "", "", "", "", "", "Tuesday"}, "Tuesday"},
        // Weekday, month and day all from the sheet date, whatever the month
        // and day fields hold.
        DayCase{"DateTakesAllFromTheSheetDate", {"yes", "", "7", "1", "", "", "", "", "", "9/10/2017"}, "Sun Sept 10"},
        DayCase{"JuneAndJuly", {"yes", "", "", "", "", "", "", "", "", "7/4/2017"}, "Tue July 4"},
        DayCase{"NoDateKeepsTheText", {"yes", "", "6", "3", "", "", "", "", "", "soon"}, "soon June 3"}),
    [](const testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(PickPagesTest, EntrantTableByNameOptionAndPasswordBox)
{
    // Names holding markup or quotes must appear only escaped, both in the option value and in its
    // text.
    AddPlayer("<b>x</b>");
    AddPlayer("Al \"Ace\"");
    const QString list = Pick(PickVariant::CPts);
    EXPECT_TRUE(list.contains("<OPTION VALUE=\"&lt;b&gt;x&lt;/b&gt;\">&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_TRUE(list.contains("<OPTION VALUE=\"Al &quot;Ace&quot;\">Al &quot;Ace&quot;"));
    EXPECT_FALSE(list.contains("<b>x</b>"));
    // In list mode without passwords the entrant cell spans 4 rows. With a typed name and a
    // password box it spans 5.
    EXPECT_TRUE(list.contains("<TD ROWSPAN=4>"));
    EXPECT_FALSE(list.contains("Password"));
    st.PoolNamesOption = 0;
    st.UsePasswords = true;
    const QString cookie = Side(PickVariant::CPts);
    EXPECT_TRUE(cookie.contains("<SCRIPT>CreateNameTextbox();</SCRIPT>"));
    EXPECT_FALSE(cookie.contains("SELECT NAME=\"Name\""));
    EXPECT_TRUE(cookie.contains("<TD ROWSPAN=5>"));
    EXPECT_EQ(Controls(cookie).filter("Password"), QStringList{"Password"});
}

TEST_F(PickPagesTest, QuickPicksAndHeadingsByGamesToPick)
{
    // Mode 1 (any number) shows no quick picks. Mode 2 shows them along with a heading giving the
    // required count.
    st.MinGamesMode = 1;
    EXPECT_FALSE(Pick(PickVariant::CPts).contains("Quick Picks"));
    st.MinGamesMode = 2;
    st.GamesRequired = 5;
    const QString set = Pick(PickVariant::CPts);
    EXPECT_TRUE(set.contains("<H3>( 5 Games Must Be Selected )</H3>"));
    EXPECT_TRUE(set.contains("VALUE=\"All Away Picks\""));
    // With spreads in use, the Lines variant labels the button that calls AwayPicks "All
    // Favorites".
    s.SpreadsInUse = "Yes";
    EXPECT_TRUE(Pick(PickVariant::CPtsLines).contains("VALUE=\"All Favorites\" OnClick=\"AwayPicks(this.form)\""));
}

TEST_F(PickPagesTest, SidePoolsAndTheSidePageHeading)
{
    // Only the first and third entries, Dallas and New <York>, become survivor options in the
    // expected text below. "Over" and "Under" are not offered.
    st.WeekTeamList = {"Dallas", "Over", "New <York>", "Under"};
    EXPECT_TRUE(Side(PickVariant::CPts).contains("<H1>Week 5 Pick Entry Form<BR></H1>"));
    // With Survivor II alone, the side page's heading reads "Survivor Only Players" and its only
    // pool control is SurvivorII.
    s.Survivor2Active = true;
    QString side = Side(PickVariant::CPts);
    EXPECT_TRUE(side.contains("<BR>Survivor Only Players</H1>"));
    EXPECT_TRUE(side.contains("SURVIVOR II PICK"));
    EXPECT_FALSE(side.contains("SURVIVOR PICK<"));
    EXPECT_EQ(Controls(side).filter(QRegularExpression("^(Survivor|Margin)")), QStringList{"SurvivorII"});
    EXPECT_TRUE(side.contains("<OPTION SELECTED VALUE=\"None\">I am not in the Survivor II Pool<OPTION>"
                              "<OPTION VALUE=\"Dallas\">Dallas<OPTION VALUE=\"New &lt;York&gt;\">New &lt;York&gt;</SELECT>"));
    // With all three pools, the heading names both kinds of player, and the pick page lists
    // Survivor, SurvivorII and Margin in that order.
    s.SurvivorActive = s.MarginActive = true;
    side = Side(PickVariant::CPts);
    EXPECT_TRUE(side.contains("<BR>Survivor Only or Margin Only Players</H1>"));
    EXPECT_EQ(Controls(Pick(PickVariant::CPts)).filter(QRegularExpression("^(Survivor|Margin)")),
              (QStringList{"Survivor", "SurvivorII", "Margin"}));
}

// A pool whose pop-up is switched off still has its button, but the page
// holds no opener for it: the click must not end in a script error.
TEST_F(PickPagesTest, PicksAvailableButtonsCallOnlyOpenersThePageHas)
{
    st.WeekTeamList = {"Dallas", "Denver"};
    s.SurvivorActive = s.Survivor2Active = s.MarginActive = true;
    s.SurvivorUsePopup = 1;
    s.Survivor2UsePopup = s.MarginUsePopup = 0;
    for (const QString& page : {Pick(PickVariant::CPts), Side(PickVariant::CPts)}) {
        EXPECT_TRUE(page.contains("function SurvivorWindow(NameIndex)"));
        EXPECT_TRUE(page.contains("OnClick=\"SurvivorWindow(this.form.Name.selectedIndex)\""));
        // A button whose opener the page lacks tests typeof first, so the click does nothing
        // instead of calling an undefined function.
        for (const QString opener : {QStringLiteral("SurvivorWindow2"), QStringLiteral("MarginWindow")}) {
            SCOPED_TRACE(opener.toStdString());
            EXPECT_FALSE(page.contains("function " + opener + "("));
            EXPECT_TRUE(page.contains("OnClick=\"if (typeof " + opener + " == 'function') " + opener +
                                      "(this.form.Name.selectedIndex)\""));
        }
    }
}

TEST_F(PickPagesTest, TiebreakerByRule)
{
    s.UsingMondayTiebreaker = true;
    // Under TotalPoints, the label names the city abbreviations of slot 15's teams 16 and 32, and
    // the box takes at most two characters.
    s.MondayPointsRule = "TotalPoints";
    const QString total = Pick(PickVariant::CPts);
    EXPECT_TRUE(total.contains(QStringLiteral("Tiebreaker Game Total Points&nbsp;(%1 at %2):&nbsp;<INPUT TYPE=\"text\" "
                                              "NAME=\"Tiebreaker\" SIZE=\"4\" MAXLENGTH=\"2\"")
                                   .arg(s.TeamCityAbbrs[16], s.TeamCityAbbrs[32])));
    s.MondayPointsRule = "WinningMargin";
    // Emptying slot 15 leaves both team codes at 0, so the label reads the abbreviation of team 0
    // twice.
    s.Game(4, 15) = GameRecord{};
    EXPECT_TRUE(Pick(PickVariant::CPts).contains(
        QStringLiteral("Tiebreaker Game Winning Margin&nbsp;(%1 at %1):").arg(s.TeamCityAbbrs[0])));
    // An unknown rule writes no tiebreaker line on either page.
    s.MondayPointsRule = "Other";
    EXPECT_FALSE(Pick(PickVariant::CPts).contains("Tiebreaker"));
    EXPECT_FALSE(Side(PickVariant::CPts).contains("Tiebreaker"));
}

// A damaged season file can hold team codes past the tables: such a team is
// the blank team, with the blank team's record and city abbreviation, in the
// game rows and the tiebreaker line alike.
TEST_F(PickPagesTest, TeamCodesOutsideTheTablesAreBlankTeams)
{
    st.Deadline.CutoffMode = QString::fromLatin1("None");   // what lies past the records table
    st.TableGraphicMode = 0;
    s.UsingMondayTiebreaker = true;
    s.MondayPointsRule = "TotalPoints";
    // Codes 36 and 200 lie past the tables. Their pictures keep the raw code in the file name, but
    // their record shows as (0-0-0), and away team 36 in slot 15 takes abbreviation 0 in the
    // tiebreaker line while home team 32 keeps its own.
    s.Game(4, 3).AwayTeam = 36;
    s.Game(4, 15).AwayTeam = 36;
    s.Game(4, 9).HomeTeam = 200;
    for (PickVariant v : {PickVariant::Straight, PickVariant::StraightLines, PickVariant::CPts}) {
        const QString page = Pick(v);
        for (const char* picture : {"<IMG SRC=\"36h.gif\">", "<IMG SRC=\"200h.gif\">"}) {
            const QStringList cells = page.split('\n').filter(QLatin1String(picture));
            ASSERT_FALSE(cells.isEmpty()) << picture;
            for (const QString& cell : cells)
                EXPECT_TRUE(cell.contains("(0-0-0)")) << cell.toStdString();
        }
        EXPECT_TRUE(page.contains(QStringLiteral("Tiebreaker Game Total Points&nbsp;(%1 at %2):")
                                      .arg(s.TeamCityAbbrs[0], s.TeamCityAbbrs[32])));
    }
}

TEST_F(PickPagesTest, PartialSubmissionsBoxOnThePickPageOnly)
{
    // ValidateOff puts the novalidate box on the pick page only. The side page's button calls a
    // CheckPicksheet that guards only the text boxes.
    st.ValidateOff = true;
    EXPECT_TRUE(Pick(PickVariant::Straight).contains("NAME=\"novalidate\""));
    EXPECT_FALSE(Side(PickVariant::Straight).contains("novalidate"));
    EXPECT_TRUE(Side(PickVariant::Straight).contains("OnClick='CheckPicksheet(this.form)'"));
    EXPECT_TRUE(Side(PickVariant::Straight).contains("if (ValidTextBoxes(PickForm)) PickForm.submit();"));
}

// ---- Writing ------------------------------------------------------------------

// One configuration per golden pair, each set on the fixture's own defaults
// (names list, no password, no deadline, every game, games-to-play "ALL").
struct GoldenCase {
    // Each case names a golden pair, the variant, and a setup applied after the common data set in
    // the test body.
    const char* file;
    PickVariant variant;
    std::function<void(PickPagesTest&)> setup;
};

// gtest calls this to print a parameter, so a failure names the golden file instead of dumping the
// struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.file;
}

class GoldenPages : public PickPagesTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenPages, BothPagesAsRead)
{
    // These players, the zero spreads in slot 3, one team record and the side-pool team list are
    // shared by all six pairs.
    AddPlayer("Ann");
    AddPlayer("<b>x</b>");
    s.Game(4, 3).HomeSpread = s.Game(4, 3).AwaySpread = 0;
    st.TeamRecords[17] = {17, 3, 1, 0};
    st.WeekTeamList = {"Dallas", "Over", "Denver", "Under"};
    const GoldenCase& c = GetParam();
    c.setup(*this);
    ASSERT_TRUE(WritePickPages(s, st, c.variant).ok);
    ExpectGoldenBytes(ReadWholeFile(s.WebPagesPath + kPickPageName),
                      QStringLiteral("webpicksheet/%1-piksheet.htm").arg(c.file));
    ExpectGoldenBytes(ReadWholeFile(s.WebPagesPath + kSidePageName),
                      QStringLiteral("webpicksheet/%1-survmargonly.htm").arg(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    PickPages, GoldenPages,
    testing::Values(
        // All three side pools, stat buttons, instructions over the table.
        GoldenCase{"cpts-list-dated", PickVariant::CPts,
                   [](PickPagesTest& t) {
                       t.st.Deadline = {"yes", "", "10", "8", "2017", "13", "00", "ET", "late.htm", "10/8/2017", "1:00 PM"};
                       t.st.ShowNFLStatButtons = true;
                       t.s.SurvivorActive = t.s.Survivor2Active = t.s.MarginActive = true;
                       t.st.InstructionsPlacement = 0;
                       t.st.Comments = "Pick them all";
                   }},
        // Survivor II alone, partial submissions, instructions over the
        // buttons, High 5.
        GoldenCase{"straightlines-cookie-weekly-ou", PickVariant::StraightLines,
                   [](PickPagesTest& t) {
                       t.st.Deadline = {"yes", "SUNDAY", "", "", "", "12", "30", "CT", "late.htm", "Sunday", "12:30 PM"};
                       t.st.PoolNamesOption = 0;
                       t.st.UsePasswords = true;
                       t.st.ShowOU = true;
                       t.s.PicksheetShowSpreads = 1;
                       t.s.Survivor2Active = true;
                       t.st.ValidateOff = true;
                       t.st.InstructionsPlacement = 1;
                       t.st.Comments = "One & all";
                       ASSERT_TRUE(platform::WritePrivateProfileString("Options", "High5", "playing", t.s.IniPath).ok);
                   }},
        // A set number of games, no team images, a graphic behind the table,
        // the total points tiebreaker; no side pool.
        GoldenCase{"straight-mode2-nodeadline-noimages", PickVariant::Straight,
                   [](PickPagesTest& t) {
                       t.st.MinGamesMode = 2;
                       t.st.GamesRequired = 5;
                       t.st.TableGraphicMode = 2;
                       t.st.TableBackgroundOption = 2;
                       t.st.TableBackgroundFile = "linen.jpg";
                       t.s.UsingMondayTiebreaker = true;
                       t.s.MondayPointsRule = "TotalPoints";
                   }},
        // Any number of games (no quick picks), a cookie without password,
        // a transparent header without stats, logos, a coloured table, the
        // margin pool alone, the winning margin tiebreaker, a transition.
        GoldenCase{"cptslines-cookie-any-weekly", PickVariant::CPtsLines,
                   [](PickPagesTest& t) {
                       t.st.Deadline = {"yes", "friday", "", "", "", "20", "00", "PT", "late.htm", "Friday", "8:00 PM"};
                       t.st.PoolNamesOption = 0;
                       t.st.MinGamesMode = 1;
                       t.st.TransparentHeader = true;
                       t.st.TableGraphicMode = 1;
                       t.st.TableBackgroundOption = 1;
                       t.st.TableBorderSize = 2;
                       t.s.PicksheetShowSpreads = 1;
                       t.s.MarginActive = true;
                       t.s.UsingMondayTiebreaker = true;
                       t.s.MondayPointsRule = "WinningMargin";
                       t.s.PicksheetTransition = 5;
                   }},
        // Over/under rows beside stat buttons under a coloured header, the
        // password box on the maker's host, survivor I alone, High 5 by "yes".
        GoldenCase{"straight-list-dated-ou-stats", PickVariant::Straight,
                   [](PickPagesTest& t) {
                       t.st.Deadline = {"yes", "", "12", "3", "2017", "13", "00", "ET", "late.htm", "12/3/2017", "1:00 PM"};
                       t.st.UsePasswords = true;
                       // The URL is the default picks script on the maker's host read from the
                       // ini, so the password box goes with the mypicks opener.
                       t.st.URLPath = DefaultPicksScript(MakerPicksHost(t.s.IniPath));
                       t.st.ShowOU = true;
                       t.st.ShowNFLStatButtons = true;
                       t.s.SurvivorActive = true;
                       ASSERT_TRUE(platform::WritePrivateProfileString("Options", "High5", "yes", t.s.IniPath).ok);
                   }},
        // Lines and stat buttons under a coloured header without over/under;
        // no side pool, no deadline.
        GoldenCase{"straightlines-list-stats", PickVariant::StraightLines,
                   [](PickPagesTest& t) {
                       t.st.ShowNFLStatButtons = true;
                       t.s.SpreadsInUse = "Yes";
                   }}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        // gtest test names allow only letters, digits and underscores, so the dashes in the file
        // names become underscores.
        return QString::fromLatin1(info.param.file).replace('-', '_').toStdString();
    });

TEST_F(PickPagesTest, TestRunWritesTestPageAndFailuresAreReported)
{
    // A pick page already in place must survive a test run, so its content is checked afterwards.
    QFile old(s.WebPagesPath + kPickPageName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    st.TestPicksheetMode = true;
    // In test mode, the test page and the side page are written, and the pick page is left as it
    // was.
    ASSERT_TRUE(WritePickPageCPts(s, st).ok);
    EXPECT_EQ(ReadWholeFile(s.WebPagesPath + kPickPageName), "old");
    EXPECT_TRUE(QFile::exists(s.WebPagesPath + kTestPageName));
    EXPECT_TRUE(QFile::exists(s.WebPagesPath + kSidePageName));
    QFile::remove(s.WebPagesPath + kSidePageName);
    // A directory now stands where the side page must go, so writing it fails and the result
    // reports ok as false.
    ASSERT_TRUE(QDir(s.WebPagesPath).mkpath(kSidePageName));
    EXPECT_FALSE(WritePickPageStraight(s, st).ok);
}

TEST_F(PickPagesTest, PagesCreatedMessage)
{
    st.TestPicksheetMode = false;
    // The message names the two pages. With UseSmart set, smartpiksheet.htm is added after them.
    EXPECT_EQ(PagesCreatedText(st),
              "Web Pages named \npiksheet.htm survmargonly.htm \n were created and placed in the Webpages directory.");
    st.UseSmart = true;
    // The shown dialog is read back through platform::ShownDialogs, which must hold exactly one
    // entry with this title and text.
    ShowPagesCreatedMessage(st);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Internet Picksheet");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Web Pages named \npiksheet.htm survmargonly.htm smartpiksheet.htm\n were created and placed in the "
              "Webpages directory.");
}

} // namespace

} // namespace pick_pages_test_unit
