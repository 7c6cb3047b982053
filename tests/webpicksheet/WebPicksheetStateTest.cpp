// The internet picksheet's state: its load from the settings file, the
// events that change it and the window that shows it.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/PrivateProfile.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/GameFixture.h"
#include "webpicksheet/WebPicksheetState.h"
#include "webpicksheet/frmInternet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace web_picksheet_state_test_unit {

// Formats a QString as its toStdString text inside double quotes, for readable values in test
// output.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Picks host written into the Options section by every fixture setup; expected script and
// background addresses are built from it, and the reserved .invalid domain never resolves.
const QString kHost = QStringLiteral("http://picks.example.invalid");

// Each test gets a new program folder and application state, with the settings file prepared, a
// Webpages folder, week 5 current, team locations loaded and the picks host set.
struct WebStateTest : testing::Test {
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        folder.prepare(s);
        // The web folder must exist before loading, since the load writes media pointer files into
        // it.
        QDir(folder.path("")).mkpath("Webpages");
        // Week 5 makes the default sheet week slot 4, one less than the week.
        s.CurrentWeek = 5;
        LoadTeamLocations(s.IniPath, s);
        // Without this key the default script address falls back to a placeholder host, as the
        // placeholder test shows.
        put("Options", kPicksHostKey, kHost);
    }
    void put(const char* section, const char* key, const QString& value)
    {
        // An ASSERT inside a helper returns only from the helper, so a failed write is reported
        // while the calling test carries on.
        ASSERT_TRUE(platform::WritePrivateProfileString(QLatin1String(section), QLatin1String(key), value, s.IniPath).ok);
    }
    void Game(int week, int slot, int away, int home, int awayScore = 0, int homeScore = 0)
    {
        SetGame(s, week, slot, away, home, awayScore, homeScore);
    }
    // Reads the whole state afresh from the settings file and s on each call, so every earlier put
    // is seen.
    WebPicksheetState load() { return LoadWebPicksheetState(s); }

    template <class T>
    static T* control(QWidget& w, const QString& name)
    {
        // Looks the control up by object name; names of indexed controls carry the index in
        // parentheses, such as "cmdColor(6)".
        T* c = w.findChild<T*>(name);
        // A missing control is reported with its name, and the null result is still returned to
        // the caller.
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
};

TEST_F(WebStateTest, SettingsWithoutTheWindowsKeysGiveEveryDefault)
{
    // No IPicksheet, Picksheets or Cutoff keys exist yet, so every field shows its built-in
    // default.
    const WebPicksheetState st = load();
    EXPECT_EQ(st.TableGraphicMode, 1);
    EXPECT_EQ(st.TableBackgroundOption, 2);
    EXPECT_EQ(st.TableBackgroundFile, "wbrick.jpg");
    EXPECT_EQ(st.TableBorderSize, 1);
    EXPECT_EQ(st.ColorHtml[TableBGColor], "#FFFFFF");
    EXPECT_EQ(st.ColorHtml[BorderColor], "#C0C0C0");
    EXPECT_EQ(st.ColorHtml[TableFont], "#000000");
    EXPECT_EQ(st.ColorHtml[HeaderFont], "#FF0000");
    EXPECT_EQ(st.ColorHtml[HeaderColor], "#000000");
    EXPECT_EQ(st.ColorHtml[SubTextColor], "#0000FF");
    EXPECT_FALSE(st.TransparentHeader);
    EXPECT_EQ(st.InstructionsPlacement, 1);
    EXPECT_EQ(st.PageBackgroundIndex, 9);   // Tan Stone
    EXPECT_EQ(st.PageBackgroundFile, "tanstone.gif");
    EXPECT_EQ(st.TitleGraphicIndex, 2);     // Cheerleader
    EXPECT_EQ(st.TitleGraphicLeft, "cheers.gif");
    EXPECT_EQ(st.CommentGraphicIndex, 7);   // Football Banner
    EXPECT_EQ(st.CommentGraphicRight, "fbanner.gif");
    EXPECT_EQ(st.SubPageBackgroundIndex, 1);   // User Choice
    EXPECT_EQ(st.SubPageBackground, "");
    EXPECT_EQ(st.SubPageScroll, "no");
    EXPECT_EQ(st.SongOfWeekOn, "yes");
    EXPECT_EQ(st.WeeklyGraphicOn, "yes");
    EXPECT_EQ(st.OpeningLine, "You Have Submitted the Following Picks:");
    EXPECT_EQ(st.ClosingLine, "Good Luck With Your Picks!!");
    EXPECT_EQ(st.PoolNamesOption, 1);
    EXPECT_EQ(st.Comments, "Make Sure All Your Selections Are Correct Before Submitting Them!");
    EXPECT_EQ(st.MinGamesIndex, 16);        // ALL
    // The script address is the picks host followed by the fixed cgi-bin path.
    EXPECT_EQ(st.URLPath, kHost + "/cgi-bin/VaskPicks2017.cgi");
    EXPECT_EQ(st.Recipient, "");
    EXPECT_FALSE(st.UsePasswords);
    EXPECT_FALSE(st.SmartVisible);
    EXPECT_TRUE(st.TestPicksheetMode);
    EXPECT_FALSE(st.ShowCreatedMessage);
    // Week 5 gives slot 4.
    EXPECT_EQ(st.SheetWeekSlot, 4);
    EXPECT_EQ(st.Deadline.CutoffMode, "None");
    // The loading wrote the media pointer files into the web folder.
    EXPECT_TRUE(QFile::exists(folder.path("Webpages/mnf.rpm")));
}

TEST_F(WebStateTest, PlaceholderHostWhenTheDeploymentSetsNone)
{
    // With the host key gone, MakerPicksHost falls back to the placeholder host that the script
    // path is appended to.
    platform::DeletePrivateProfileKey("Options", kPicksHostKey, s.IniPath);
    EXPECT_EQ(DefaultPicksScript(MakerPicksHost(s.IniPath)), "http://www.quillbrook.invalid/cgi-bin/VaskPicks2017.cgi");
}

// One row per flag: the key written, a selector for the flag it feeds and whether that text turns
// the flag on.
struct ExactCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    std::function<bool(const WebPicksheetState&)> on;
    bool expected;
};

class ExactCaseKeys : public WebStateTest, public testing::WithParamInterface<ExactCase> {};

// Writes a single key, loads, and checks only the selected flag.
TEST_P(ExactCaseKeys, OnlyTheExactTextTurnsItOn)
{
    const ExactCase& c = GetParam();
    put(c.section, c.key, QLatin1String(c.value));
    EXPECT_EQ(c.on(load()), c.expected);
}

const auto kShowOU = [](const WebPicksheetState& st) { return st.ShowOU; };
const auto kTHeader = [](const WebPicksheetState& st) { return st.TransparentHeader; };
const auto kSScroll = [](const WebPicksheetState& st) { return st.SubPageScroll == "yes"; };

// Values are matched case-sensitively and differently per key: ShowOU needs "playing", THeader
// needs "YES" and SScroll needs "yes"; the last row shows that section and key names match
// regardless of capitals.
const ExactCase kExactCases[] = {
    {"ShowOUPlaying", "Picksheets", "ShowOU", "Playing", kShowOU, false},
    {"ShowOUplaying", "Picksheets", "ShowOU", "playing", kShowOU, true},
    {"THeaderyes", "IPicksheet", "THeader", "yes", kTHeader, false},
    {"THeaderYES", "IPicksheet", "THeader", "YES", kTHeader, true},
    {"SScrollYES", "IPicksheet", "SScroll", "YES", kSScroll, false},
    {"SScrollyes", "IPicksheet", "SScroll", "yes", kSScroll, true},
    {"KeyNameInOtherCapitals", "PICKSHEETS", "showou", "playing", kShowOU, true},
};
// Test names come from each row's name field, so those names must be unique and valid as gtest
// names.
INSTANTIATE_TEST_SUITE_P(Cases, ExactCaseKeys, testing::ValuesIn(kExactCases),
                         [](const testing::TestParamInfo<ExactCase>& i) { return std::string(i.param.name); });

// Text that is not a number reads as 0, and an index past the end of its list, or negative,
// selects nothing: index -1 and an empty file name.
TEST_F(WebStateTest, NonNumbersReadZeroAndNumbersBeyondAListSelectNothing)
{
    put("IPicksheet", "TableGraphic", "abc");   // 0: helmets
    put("IPicksheet", "TableBorder", "9");      // beyond "0".."7": stays 0
    put("IPicksheet", "PageBG", "25");          // beyond the list: no background
    put("IPicksheet", "TGraphic", "16");        // one past the last item
    put("IPicksheet", "SubPageBG", "-1");
    put("IPicksheet", "HeaderFont", "red");     // black
    // The min-games list has 17 items, indices 0 to 16, so 17 is out of range.
    put("Picksheets", "MinGames2", "17");
    const WebPicksheetState st = load();
    EXPECT_EQ(st.TableGraphicMode, 0);
    EXPECT_EQ(st.TableBorderSize, 0);
    EXPECT_EQ(st.PageBackgroundIndex, -1);
    EXPECT_EQ(st.PageBackgroundFile, "");
    EXPECT_EQ(st.TitleGraphicIndex, -1);
    EXPECT_EQ(st.TitleGraphicLeft, "");
    EXPECT_EQ(st.SubPageBackgroundIndex, -1);
    EXPECT_EQ(st.SubPageBackground, "");
    // "red" reads as 0, which renders as black.
    EXPECT_EQ(st.ColorHtml[HeaderFont], "#000000");
    EXPECT_EQ(st.MinGamesIndex, -1);
}

// The user's own file names are read before the list choices, so choosing item 1 (the user's file)
// picks them up during the same load; surrounding spaces are trimmed.
TEST_F(WebStateTest, OwnFilesAreReadBeforeTheirListsChoice)
{
    put("IPicksheet", "UserBGFileName", " mine.jpg ");
    put("IPicksheet", "PageBG", "1");
    put("IPicksheet", "UserTitleFileName", "top.gif");
    put("IPicksheet", "TGraphic", "1");
    put("IPicksheet", "AltBG", " http://my.site/bg.jpg ");
    put("IPicksheet", "SubPageBG", "1");
    const WebPicksheetState st = load();
    EXPECT_EQ(st.PageBackgroundFile, "mine.jpg");
    EXPECT_EQ(st.TitleGraphicLeft, "top.gif");
    // A user title graphic fills both the left and the right image.
    EXPECT_EQ(st.TitleGraphicRight, "top.gif");
    EXPECT_EQ(st.SubPageBackground, "http://my.site/bg.jpg");
}

// The title and comment lists share these index-to-file pairs; some indexes give one image for
// both sides, others separate left and right images.
TEST(WebStateLists, GraphicListsGiveTheirLeftAndRightImages)
{
    struct Case {
        int index;
        const char* left;
        const char* right;
    };
    for (const Case& c : {Case{8, "leftrun.gif", "rightrun.gif"}, Case{0, "spacer.gif", "spacer.gif"},
                          Case{15, "field-l.gif", "field-r.gif"}, Case{4, "crunch.gif", "crunch.gif"}}) {
        // A fresh state per row, so no choice carries over from the previous row.
        WebPicksheetState st;
        ChooseTitleGraphic(st, c.index);
        ChooseCommentGraphic(st, c.index);
        EXPECT_EQ(st.TitleGraphicLeft, c.left) << c.index;
        EXPECT_EQ(st.TitleGraphicRight, c.right) << c.index;
        EXPECT_EQ(st.CommentGraphicLeft, c.left) << c.index;
        EXPECT_EQ(st.CommentGraphicRight, c.right) << c.index;
    }
    EXPECT_EQ(TitleGraphicItems()[8], "Blue Runner");
    EXPECT_EQ(TitleGraphicItems()[4], "Crunch!!");
    EXPECT_EQ(CommentGraphicItems()[4], "Crash!!");
    // These sizes fix the valid index ranges that the load checks against.
    EXPECT_EQ(PageBackgroundItems().size(), 20);
    EXPECT_EQ(SubBackgroundItems().size(), 18);
    EXPECT_EQ(MinGamesItems().size(), 17);
}

// Index 2 and up name a file on the given host, 1 takes the trimmed AltBG address and 0 clears it;
// none of these touches the page background file.
TEST(WebStateLists, SubmissionBackgroundsAreFullAddressesOnTheMakersHost)
{
    WebPicksheetState st;
    st.PageBackgroundFile = "tanstone.gif";
    st.AltBG = " http://mine/x.jpg ";
    ChooseSubBackground(st, 5, kHost);
    EXPECT_EQ(st.SubPageBackground, kHost + "/darkblue.gif");   // Blue Rug
    ChooseSubBackground(st, 17, kHost);
    EXPECT_EQ(st.SubPageBackground, kHost + "/regen.jpg");
    ChooseSubBackground(st, 1, kHost);
    EXPECT_EQ(st.SubPageBackground, "http://mine/x.jpg");
    ChooseSubBackground(st, 0, kHost);
    EXPECT_EQ(st.SubPageBackground, "");
    EXPECT_EQ(st.PageBackgroundFile, "tanstone.gif");
}

// One smart-box scenario: the current week, an optional script address, the password setting, an
// optional min-games choice made in the window, and the expected visibility and tick.
struct SmartCase {
    const char* name;
    int week;
    const char* path;          // nullptr: the default on the maker's host
    bool password;
    int minGamesAfter;         // -1: no choice after the load
    bool visible, ticked;
};

class SmartBox : public WebStateTest, public testing::WithParamInterface<SmartCase> {};

// UseSmart is written on in every row, so an unticked box can only come from the load or the
// window clearing it.
TEST_P(SmartBox, OfferedOnlyOnTheMakersHostWithPasswordsAndAllGames)
{
    const SmartCase& c = GetParam();
    // CurrentWeek is 16-bit, hence the cast.
    s.CurrentWeek = qint16(c.week);
    put("Picksheets", "UseSmart", "1");
    put("Picksheets", "UsePasswords", c.password ? "1" : "0");
    if (c.path)
        put("Picksheets", "URLPath", QLatin1String(c.path));
    // The window is never shown, so visibility is read with isHidden; isVisible would be false for
    // every control of an unshown window.
    frmInternet w(s);
    if (c.minGamesAfter >= 0)
        control<QComboBox>(w, "cboMinGames")->setCurrentIndex(c.minGamesAfter);
    QCheckBox* smart = control<QCheckBox>(w, "cksmart");
    EXPECT_EQ(!smart->isHidden(), c.visible);
    // The window's state mirrors both the box's visibility and its tick.
    EXPECT_EQ(w.state().SmartVisible, c.visible);
    EXPECT_EQ(smart->isChecked(), c.ticked);
    EXPECT_EQ(w.state().UseSmart, c.ticked);
}

// Visible only at week 5 with passwords on, min games ALL and the default script on the picks
// host; the host comparison is case-sensitive, so the capitalised address hides it. Only week 18
// also unticks the box, while the other hidden cases keep the stored tick.
const SmartCase kSmartCases[] = {
    {"Week5MakersHostPasswordAll", 5, nullptr, true, -1, true, true},
    {"ChoosingFiveHidesKeepsTick", 5, nullptr, true, 5, false, true},
    {"Week18HidesAndUnticks", 18, nullptr, true, -1, false, false},
    {"NoPasswordBox", 5, nullptr, false, -1, false, true},
    {"OwnScript", 5, "http://myown.site/cgi-bin/picks.cgi", true, -1, false, true},
    {"HostInOtherCapitals", 5, "HTTP://picks.example.invalid/cgi-bin/x.cgi", true, -1, false, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, SmartBox, testing::ValuesIn(kSmartCases),
                         [](const testing::TestParamInfo<SmartCase>& i) { return std::string(i.param.name); });

// Passwords are off by default, so the box starts hidden; the click supplies the last missing
// condition, since min games is ALL and the script is the default on the picks host.
TEST_F(WebStateTest, PasswordClickShowsTheSmartBoxWithAllGames)
{
    frmInternet w(s);
    QCheckBox* smart = control<QCheckBox>(w, "cksmart");
    ASSERT_TRUE(smart->isHidden());
    control<QCheckBox>(w, "ckPassword")->click();
    EXPECT_FALSE(smart->isHidden());
}

// A cutoff setting pair and the full deadline expected after loading it.
struct DeadlineCase {
    const char* name;
    const char* cutoff;
    const char* date;
    CutoffDeadline expected;
};

class Deadline : public WebStateTest, public testing::WithParamInterface<DeadlineCase> {};

// Only cutoff and cutdateserv vary per row; time, zone, redirect and the sheet texts are the same
// for every row.
TEST_P(Deadline, ReadAsThePagesNeedIt)
{
    const DeadlineCase& c = GetParam();
    put("Cutoff", "cutoff", QLatin1String(c.cutoff));
    put("Cutoff", "cutdateserv", QLatin1String(c.date));
    put("Cutoff", "cuttimeserv", "19:05");
    put("Cutoff", "cutzone", "EST");
    put("Cutoff", "redirect", "None");
    put("Cutoff", "cutdatesheet", "Thursday");
    put("Cutoff", "cuttimesheet", "7:05 PM");
    EXPECT_EQ(load().Deadline, c.expected);
}

// Deadline fields are compared in order: "thursday " is trimmed into the weekday field,
// "07/04/2017" becomes "7", "4", "2017" without leading zeros, and "19:05" splits into "19" and
// "05". With cutoff "None" every field after the mode is empty even though the date keys are set.
const DeadlineCase kDeadlineCases[] = {
    {"RecurringWeekday", "yes", "thursday ",
     {"yes", "thursday", "", "", "", "19", "05", "EST", "None", "Thursday", "7:05 PM"}},
    {"Date", "yes", "07/04/2017", {"yes", "", "7", "4", "2017", "19", "05", "EST", "None", "Thursday", "7:05 PM"}},
    {"NoDeadline", "None", "07/04/2017", {"None", "", "", "", "", "", "", "", "", "", ""}},
};
INSTANTIATE_TEST_SUITE_P(Cases, Deadline, testing::ValuesIn(kDeadlineCases),
                         [](const testing::TestParamInfo<DeadlineCase>& i) { return std::string(i.param.name); });

// The sheet week slot is the week minus one; week 12 without Thursday games starts at slot 3, week
// 8 without them at slot 1, and either week with Thursday games at slot 0.
TEST(WebStateFirstSlot, ThanksgivingAndFirstGameRules)
{
    struct Case {
        int week;
        bool thursday;
        int slot;
    };
    for (const Case& c : {Case{12, false, 3}, Case{12, true, 0}, Case{8, false, 1}, Case{8, true, 0}}) {
        WebPicksheetState st;
        st.SheetWeekSlot = c.week - 1;
        st.Thursday = c.thursday;
        EXPECT_EQ(FirstGameSlot(st), c.slot) << "week " << c.week << " thursday " << c.thursday;
    }
}

// Records count only scored games of weeks before the chosen week; the chosen week's game counts
// are taken separately.
TEST_F(WebStateTest, WeekChoiceCountsRecordsOfEarlierWeeksAndTheWeeksGames)
{
    // Away team 20 scores 17 and home team 8 scores 24, so team 8 wins and team 20 loses.
    Game(1, 0, 20, 8, 17, 24);     // Dallas beats the Giants in week 1
    Game(2, 0, 8, 9, 10, 10);      // Dallas and Denver tie in week 2
    Game(3, 0, 9, 20, 3, 0);       // week 3 already scored: not counted for week 3
    Game(3, 1, 4, 16);
    Game(3, 2, 0, 22);             // one team only
    s.CurrentWeek = 3;
    WebPicksheetState st = load();
    // Week 3 is slot 2.
    EXPECT_EQ(st.SheetWeekSlot, 2);
    // Of week 3's three games, two have both teams set; the game with away team 0 is not counted
    // here.
    EXPECT_EQ(st.ChosenWeekGames, 2);
    // Team 8 has one win in week 1, one tie in week 2 and its scored week-3 game ignored, giving "
    // (1-0-1)" with two leading spaces.
    EXPECT_EQ(TeamRecordText(st.TeamRecords[8]), "  (1-0-1)");
    EXPECT_EQ(TeamRecordText(st.TeamRecords[20]), "  (0-1-0)");
    // The per-week count is indexed by week number and counts all three week-3 games, including
    // the one-team game.
    EXPECT_EQ(st.ScheduledGamesByWeek[3], 3);
    EXPECT_EQ(st.ScheduledGamesByWeek[1], 1);
    // Choosing slot 0 (week 1) leaves no earlier weeks, so every team from 1 to 32 resets to
    // 0-0-0.
    ChooseWeek(st, s.Schedule, 0);
    for (int t = 1; t <= 32; ++t)
        EXPECT_EQ(TeamRecordText(st.TeamRecords[t]), "  (0-0-0)");
}

// The sorted list holds an empty entry at index 0 and the 32 abbreviations after it; the load also
// copies the override into s.TeamCityAbbrs.
TEST_F(WebStateTest, SortedCityAbbreviationsFollowTheOverridesAndStartEmpty)
{
    put("Team City Abr", "8", "Zzz");
    const WebPicksheetState st = load();
    EXPECT_EQ(st.SortedCityAbbrs[0], "");
    // "Zzz" sorts after every other abbreviation under QString comparison, so it lands at the end.
    EXPECT_EQ(st.SortedCityAbbrs[32], "Zzz");
    EXPECT_EQ(s.TeamCityAbbrs[8], "Zzz");
    EXPECT_TRUE(std::is_sorted(st.SortedCityAbbrs.begin(), st.SortedCityAbbrs.end()));
}

// ---------------------------------------------------------------------------
// The window

TEST_F(WebStateTest, HiddenAndShownLoadsGiveEqualState)
{
    // These settings touch the page background, table background, passwords, a weekday cutoff and
    // a week-5 game, so showing the window has several loaded values it could disturb; hidden,
    // shown and window-free loads must all agree.
    put("IPicksheet", "PageBG", "3");
    put("IPicksheet", "TableBackground", "1");
    put("Picksheets", "UsePasswords", "1");
    put("Cutoff", "cutoff", "yes");
    put("Cutoff", "cutdateserv", "Sunday");
    Game(5, 1, 3, 4);
    frmInternet hidden(s);
    WebPicksheetState fromHidden = hidden.state();
    frmInternet shown(s);
    shown.show();
    EXPECT_EQ(fromHidden, shown.state());
    EXPECT_EQ(fromHidden, LoadWebPicksheetState(s));
}

// Cancel leaves the settings file byte-identical after changes on every tab, but the submission
// background's Set button writes AltBG at once.
TEST_F(WebStateTest, CancelAfterChangesOnEveryTabLeavesTheSettingsFileButTheSetBackground)
{
    put("IPicksheet", "SubPageBG", "1");
    const QByteArray before = FileBytes(s.IniPath);
    auto* w = new frmInternet(s);
    // The window deletes itself when it is closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    control<QCheckBox>(*w, "ckthursday")->click();
    control<QLineEdit>(*w, "txtMailTo")->setText("me@example.invalid");
    control<QComboBox>(*w, "cboMinGames")->setCurrentIndex(3);
    control<QRadioButton>(*w, "opTableGraphic(2)")->click();
    control<QComboBox>(*w, "cboBorderSize")->setCurrentIndex(5);
    // Queues the colour dialog's answer for the next colour button click.
    platform::QueueColorAnswer(0x123456);
    control<QPushButton>(*w, "cmdColor(6)")->click();
    control<QComboBox>(*w, "cboTitleGraphic")->setCurrentIndex(8);
    control<QLineEdit>(*w, "txtOpeningLine")->setText("Thanks");
    control<QPushButton>(*w, "cmdCancel")->click();
    // Lets events queued by the cancel run before the file is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(FileBytes(s.IniPath), before);

    frmInternet again(s);
    // Surrounding spaces are trimmed both in the state and in the stored AltBG.
    control<QLineEdit>(again, "txtsubbg")->setText("  http://mine/bg.gif ");
    control<QPushButton>(again, "cmdsubbg")->click();
    EXPECT_EQ(again.state().SubPageBackground, "http://mine/bg.gif");
    EXPECT_EQ(platform::GetPrivateProfileString("IPicksheet", "AltBG", "", 100, s.IniPath), "http://mine/bg.gif");
}

// Spaces alone trim to an empty address, which is stored as an empty value.
TEST_F(WebStateTest, SubmissionSetWithAnEmptyBoxStoresAnEmptyAddress)
{
    put("IPicksheet", "AltBG", "http://old/bg.gif");
    frmInternet w(s);
    control<QLineEdit>(w, "txtsubbg")->setText("  ");
    control<QPushButton>(w, "cmdsubbg")->click();
    EXPECT_EQ(w.state().SubPageBackground, "");
    // The "x" default tells an empty stored value apart from a missing key.
    EXPECT_EQ(platform::GetPrivateProfileString("IPicksheet", "AltBG", "x", 100, s.IniPath), "");
}

// Colours are kept as integers with red in the low byte and shown as #RRGGBB: 0x0000FF becomes
// "#FF0000", while 65280, that is 0x00FF00, is green in either order.
TEST_F(WebStateTest, ColourButtonsArePresetAndCancelChangesNothing)
{
    put("IPicksheet", "PageColor", "65280");   // green
    frmInternet w(s);
    // A cancelled colour dialog leaves the stored colour and its HTML text unchanged.
    platform::QueueColorAnswer(std::nullopt);
    control<QPushButton>(w, "cmdColor(6)")->click();
    EXPECT_EQ(w.state().ColorHtml[PageColor], "#00FF00");
    platform::QueueColorAnswer(0x0000FF);   // red
    control<QPushButton>(w, "cmdColor(6)")->click();
    EXPECT_EQ(w.state().Colors[PageColor], 0x0000FFu);
    EXPECT_EQ(w.state().ColorHtml[PageColor], "#FF0000");
    // The colour label's background follows the new colour too.
    EXPECT_EQ(control<QLabel>(w, "lblPageColor")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// Picking a file outside Webpages asks whether to copy it; Yes copies the bytes, No skips the
// copy, and in both cases the bare file name becomes the chosen file.
TEST_F(WebStateTest, GraphicFromAnotherFolderIsOfferedForCopyAndTakenEitherWay)
{
    QDir(folder.path("")).mkpath("elsewhere");
    ASSERT_TRUE(PutFileBytes(folder.path("elsewhere/logo.gif"), "GIF89a"));
    ASSERT_TRUE(PutFileBytes(folder.path("elsewhere/other.jpg"), "JPEG"));
    frmInternet w(s);

    platform::QueueFileAnswer(folder.path("elsewhere/logo.gif"));
    platform::QueueMsgBoxAnswer(platform::Yes);
    // These buttons are enabled only when their list selects the user's own file, so the test
    // enables them directly.
    control<QPushButton>(w, "cmdSetFilename(0)")->setEnabled(true);
    control<QPushButton>(w, "cmdSetFilename(0)")->click();
    EXPECT_EQ(FileBytes(folder.path("Webpages/logo.gif")), "GIF89a");
    EXPECT_EQ(w.state().TitleGraphicLeft, "logo.gif");
    EXPECT_EQ(w.state().TitleGraphicRight, "logo.gif");
    EXPECT_EQ(control<QLineEdit>(w, "txtUserTitleGraphic")->text(), "logo.gif");
    // The file dialog is logged first, then the copy question.
    const auto& shown = platform::ShownDialogs();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0].title, "Select a Web Graphic File");
    EXPECT_EQ(shown[1].title, "Adding User's Graphic File");
    EXPECT_EQ(shown[1].prompt, "logo.gif is not currently in the Webpages directory.\r\nWould you like to copy it "
                               "there?\r\n\r\nHint: Just Press The YES Button.");
    EXPECT_EQ(shown[1].style, platform::YesNo | platform::Question);

    platform::QueueFileAnswer(folder.path("elsewhere/other.jpg"));
    platform::QueueMsgBoxAnswer(platform::No);
    control<QPushButton>(w, "cmdSetFilename(2)")->setEnabled(true);
    control<QPushButton>(w, "cmdSetFilename(2)")->click();
    // Answering No leaves the file outside Webpages yet still names it as the page background.
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/other.jpg")));
    EXPECT_EQ(w.state().PageBackgroundFile, "other.jpg");

    // No file answer is queued for the next click, so the file dialog reports a cancel.
    platform::ClearShownDialogs();
    control<QPushButton>(w, "cmdSetFilename(3)")->setEnabled(true);
    control<QPushButton>(w, "cmdSetFilename(3)")->click();   // cancelled
    // Cancelling keeps the default table background.
    EXPECT_EQ(w.state().TableBackgroundFile, "wbrick.jpg");
}

// This box writes the shared spreads switch in s immediately, without waiting for Create.
TEST_F(WebStateTest, PointSpreadsBoxSetsTheSharedSwitchAtOnce)
{
    s.PicksheetShowSpreads = 0;
    frmInternet w(s);
    control<QCheckBox>(w, "ckShowPS")->click();
    EXPECT_EQ(s.PicksheetShowSpreads, 1);
}

// Controls are filled from the loaded state: five tabs, week 5, the default list choices and table
// background option 2.
TEST_F(WebStateTest, ControlsShowTheLoadedState)
{
    put("Picksheets", "ShowOU", "playing");
    frmInternet w(s);
    EXPECT_EQ(control<QTabBar>(w, "TabStrip1")->count(), 5);
    EXPECT_EQ(control<QTabBar>(w, "TabStrip1")->tabText(4), "Set Picks Cut-Off");
    EXPECT_EQ(control<QComboBox>(w, "cboWeek")->currentText(), "5");
    EXPECT_EQ(control<QComboBox>(w, "cboBackgroundGraphic")->currentText(), "Tan Stone");
    EXPECT_EQ(control<QComboBox>(w, "cboSubBackgroundGraphic")->currentText(), "User Choice");
    EXPECT_EQ(control<QComboBox>(w, "cboMinGames")->currentText(), "ALL");
    EXPECT_TRUE(control<QRadioButton>(w, "opTableBackground(2)")->isChecked());
    // Table background option 2 enables its file button, while the Tan Stone page background keeps
    // the page-background file button disabled.
    EXPECT_TRUE(control<QPushButton>(w, "cmdSetFilename(3)")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "cmdSetFilename(2)")->isEnabled());
    // ShowOU "playing" shows its box; with defaults the scroll box and the activation list stay
    // hidden.
    EXPECT_FALSE(control<QCheckBox>(w, "ckShowOU")->isHidden());
    EXPECT_TRUE(control<QCheckBox>(w, "ckScroll")->isHidden());
    EXPECT_TRUE(control<QComboBox>(w, "cboActivate")->isHidden());
    EXPECT_EQ(control<QLabel>(w, "lblSubDescription")->text(),
              "The submission page is where pool members are sent after they successfully submit their pick sheets.");
}

// Loaded returns the single registered window; the menu command replaces a hidden instance with a
// new one at the current week and reuses one already shown.
TEST_F(WebStateTest, MenuUnloadsAHiddenInstanceAndRaisesAShownOne)
{
    // Constructing the window alone registers it.
    auto* stale = new frmInternet(s);   // left loaded and hidden, as by a site build
    ASSERT_EQ(frmInternet::Loaded(), stale);
    s.CurrentWeek = 9;
    ShowInternetPicksheet(s, nullptr);
    frmInternet* fresh = frmInternet::Loaded();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    // Week 9 gives slot 8, so the new instance was loaded after the week changed.
    EXPECT_EQ(fresh->state().SheetWeekSlot, 8);
    ShowInternetPicksheet(s, nullptr);
    // A second call with the window shown keeps the same instance.
    EXPECT_EQ(frmInternet::Loaded(), fresh);
    fresh->close();
    QCoreApplication::processEvents();
    // The close posts a deferred delete; sending those events destroys the window and clears the
    // registration.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmInternet::Loaded(), nullptr);
}

// Destroying the window removes Webpages/test.htm.
TEST_F(WebStateTest, UnloadDeletesTheTestPage)
{
    ASSERT_TRUE(PutFileBytes(folder.path("Webpages/test.htm"), "<html></html>"));
    {
        // The inner scope destroys the window before the file check.
        frmInternet w(s);
    }
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/test.htm")));
}

} // namespace

} // namespace web_picksheet_state_test_unit
