// The page set: which pages a create or test run writes, what it stores and
// what the window and the site build see afterwards.
#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/frmInternet.h"
#include "webpicksheet/GameFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>

namespace test_create_picksheet_page_unit {

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare equal.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts at week 8 with weeks 8 and 9 fully scheduled, a pool title, a recipient padded
// with spaces, and st loaded from these settings.
struct PageSetTest : testing::Test {
    TestProgramFolder folder;
    AppState s;
    WebPicksheetState st;

    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.path("")).mkpath("Webpages");
        LoadTeamLocations(s.IniPath, s);
        s.PoolTitle = QStringLiteral("Office Pool");
        s.CurrentWeek = 8;
        // Slot n pairs away team n+1 with home team n+17, so the 16 games use teams 1 to 32 once
        // per week.
        for (int week : {8, 9})
            for (int slot = 0; slot < 16; ++slot)
                SetGame(s, week, slot, slot + 1, slot + 17);
        Ini("Picksheets", "Recipient", " admin@example.invalid ");
        // The load comes after the Recipient key so st sees it.
        Load();
    }
    void Ini(const char* section, const char* key, const QString& value)
    {
        // Unlike the state test's helper, the write result is not checked here.
        platform::WritePrivateProfileString(QLatin1String(section), QLatin1String(key), value, s.IniPath);
    }
    void Load() { st = LoadWebPicksheetState(s); }
    // Full path of a page in the web folder of s.
    QString Web(const QString& name) const { return WebPagePath(s, name); }
    bool Exists(const QString& name) const { return QFileInfo::exists(Web(name)); }
    // Prompt texts of every dialog shown so far, in the order shown.
    QStringList Prompts() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            out << d.prompt;
        return out;
    }
};

// ---- The pages of a run ------------------------------------------------------

struct RunCase {
    // A run scenario: changes made to the fixture first, Create or Test, the show flag for Create,
    // the expected return, and the pages that must or must not exist.
    const char* name;
    std::function<void(PageSetTest&)> setup;
    PageSetRun run;
    bool show;
    bool written;
    QStringList present, absent;
};

class PageSetRuns : public PageSetTest, public testing::WithParamInterface<RunCase> {};

TEST_P(PageSetRuns, WritesThePagesOfItsConditions)
{
    const RunCase& c = GetParam();
    // The setup runs after SetUp, so it overrides the loaded state and the pool switches.
    c.setup(*this);
    const QByteArray iniBefore = ReadAll(s.IniPath);
    // Test takes no show flag.
    const bool written = c.run == PageSetRun::Create ? CreatePicksheetPage(s, st, c.show) : TestPicksheet(s, st);
    EXPECT_EQ(written, c.written);
    for (const QString& page : c.present)
        EXPECT_TRUE(Exists(page)) << page.toStdString();
    for (const QString& page : c.absent)
        EXPECT_FALSE(Exists(page)) << page.toStdString();
    // Test runs and refused runs leave the settings file and the current week untouched; only a
    // written Create run may change them.
    if (c.run == PageSetRun::Test || !c.written) {
        EXPECT_EQ(ReadAll(s.IniPath), iniBefore);
        EXPECT_EQ(s.CurrentWeek, 8);
    }
}

// Every page a run can write; refused runs must leave all of them absent.
const QStringList kAllPages = {"piksheet.htm", "test.htm", "survmargonly.htm", "nflpopup.htm", "handicap.htm",
                               "spopup.htm", "spopup2.htm", "mpopup.htm", "mobpiksheet.htm", "mobsurvmargonly.htm"};

INSTANTIATE_TEST_SUITE_P(
    Runs, PageSetRuns,
    testing::Values(
        RunCase{"BlankRecipientUnderTheSiteBuild",
                [](PageSetTest& t) { t.st.Recipient = "   "; }, PageSetRun::Create, false, false, {}, kAllPages},
        RunCase{"BlankRecipientInATestRun",
                [](PageSetTest& t) { t.st.Recipient = ""; }, PageSetRun::Test, false, false, {}, kAllPages},
        RunCase{"NoSidePool",
                [](PageSetTest&) {}, PageSetRun::Create, false, true,
                {"piksheet.htm", "survmargonly.htm", "nflpopup.htm", "mobpiksheet.htm"},
                {"test.htm", "handicap.htm", "spopup.htm", "spopup2.htm", "mpopup.htm", "mobsurvmargonly.htm"}},
        RunCase{"SurvivorTwoWithOnlySurvivorOnesPopup",
                [](PageSetTest& t) {
                    // Survivor 2 with the popup setting yields both survivor popups but no margin
                    // popup.
                    t.s.Survivor2Active = true;
                    t.s.SurvivorUsePopup = 1;
                },
                PageSetRun::Create, false, true, {"spopup.htm", "spopup2.htm", "mobsurvmargonly.htm"}, {"mpopup.htm"}},
        RunCase{"MarginWithItsPopupAndStatButtons",
                [](PageSetTest& t) {
                    // With margin, its popup and the stat buttons on, the margin popup and
                    // handicap.htm appear and the survivor popup does not.
                    t.s.MarginActive = true;
                    t.s.MarginUsePopup = 1;
                    t.st.ShowNFLStats = true;
                },
                PageSetRun::Create, true, true, {"mpopup.htm", "handicap.htm", "mobsurvmargonly.htm"},
                {"spopup.htm"}},
        RunCase{"TestRunWritesTheTestPageOnly",
                [](PageSetTest& t) { t.s.MarginActive = true; }, PageSetRun::Test, false, true,
                {"test.htm", "survmargonly.htm", "nflpopup.htm"},
                {"piksheet.htm", "mobpiksheet.htm", "mobsurvmargonly.htm"}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A blank recipient stops a create even with show off: one OK-only dialog with the fixed
// missing-recipient text, and no pages.
TEST_F(PageSetTest, MissingRecipientIsShownEvenWithTheMessageOff)
{
    st.Recipient = " ";
    EXPECT_FALSE(CreatePicksheetPage(s, st, false));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, kMissingRecipientText);
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly);
}

// With show on, exactly one message names piksheet.htm, and the side-pool phone page already
// exists by then; with show off nothing is shown.
TEST_F(PageSetTest, CreatedMessageComesOnceAfterTheWholeSet)
{
    s.SurvivorActive = true;
    EXPECT_TRUE(CreatePicksheetPage(s, st, true));
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts()[0].contains("piksheet.htm"));
    EXPECT_TRUE(Exists("mobsurvmargonly.htm"));
    platform::ClearShownDialogs();
    EXPECT_TRUE(CreatePicksheetPage(s, st, false));
    EXPECT_TRUE(Prompts().isEmpty());
}

// Week choice 8 means week 9; Create writes that week into the page and makes it the current week.
TEST_F(PageSetTest, WeekChosenInTheWindowBecomesTheCurrentWeek)
{
    ChooseWeek(st, s.Schedule, 8);
    ASSERT_TRUE(CreatePicksheetPage(s, st, false));
    EXPECT_TRUE(ReadAll(Web("piksheet.htm")).contains("Week 9"));
    EXPECT_FALSE(ReadAll(Web("piksheet.htm")).contains("Week 8"));
    EXPECT_EQ(s.CurrentWeek, 9);
}

TEST_F(PageSetTest, TestRunOpensTheTestPageAndKeepsTheWeek)
{
    ChooseWeek(st, s.Schedule, 8);
    // An empty piksheet.htm written beforehand shows that the test run leaves it untouched.
    ASSERT_TRUE(QFile(Web("piksheet.htm")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(TestPicksheet(s, st));
    EXPECT_EQ(ReadAll(Web("piksheet.htm")), QByteArray());
    EXPECT_TRUE(ReadAll(Web("test.htm")).contains("Week 9"));
    // The test page is opened through the shell exactly once.
    EXPECT_EQ(platform::ShellOpens(), QStringList{Web("test.htm")});
    EXPECT_EQ(s.CurrentWeek, 8);
    EXPECT_TRUE(Prompts().isEmpty());
}

// ---- The settings --------------------------------------------------------------

// The keys of a settings file in file order, as "section/key=value".
QStringList IniEntries(const QString& path)
{
    QStringList out;
    QString section;
    for (const QByteArray& raw : ReadAll(path).split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        // A header such as "[Cutoff]" gives "Cutoff" by dropping its first and last characters.
        if (line.startsWith('['))
            section = line.mid(1, line.size() - 2);
        else if (line.contains('='))
            out << section + "/" + line;
    }
    return out;
}

// The store writes each setting as the load understood it, in the order PageSetSettings lists
// them.
TEST_F(PageSetTest, SettingsAreStoredInTheirOrderAsTheLoadUnderstoodThem)
{
    // Starting from an empty file keeps other keys out of the expected list.
    QFile::remove(s.IniPath);
    Ini("Picksheets", "Recipient", " admin@example.invalid ");
    Ini("IPicksheet", "THeader", "maybe");
    Ini("IPicksheet", "OpeningLine", "  Your picks:  ");
    Ini("Picksheets", "UseSmart", "1");
    Ini("Picksheets", "MinGames2", "5");
    Load();
    st.Comments = "  Pick well  ";
    // A copy is prepared so the expected settings come from the same preparation a create
    // performs, while st stays as loaded.
    WebPicksheetState prepared = st;
    PreparePageSetRun(s, prepared, false, PageSetRun::Create);
    QStringList expected;
    for (const PageSetSetting& w : PageSetSettings(s, prepared))
        expected << w.section + "/" + w.key + "=" + w.value;
    // Removed again so that the file afterwards holds only what Create wrote.
    QFile::remove(s.IniPath);
    ASSERT_TRUE(CreatePicksheetPage(s, st, false));

    // The file keeps each section's keys together, in the order written.
    for (const QString& section : {"IPicksheet/", "Picksheets/", "IPicksheets/"})
        EXPECT_EQ(IniEntries(s.IniPath).filter(QRegularExpression("^" + section)),
                  expected.filter(QRegularExpression("^" + section)));
    const QStringList keys = {
        "IPicksheet/TableGraphic", "IPicksheet/TableBackground", "IPicksheet/PKScroll", "IPicksheet/TableBGColor",
        "IPicksheet/TableBGraphic", "IPicksheet/TableBorder", "IPicksheet/BorderColor", "IPicksheet/TableFont",
        "IPicksheet/HeaderFont", "IPicksheet/HeaderColor", "IPicksheet/THeader", "IPicksheet/IPlacement",
        "IPicksheet/PageText", "IPicksheet/PageColor", "IPicksheet/PageBG", "IPicksheet/UserBGFileName",
        "IPicksheet/UserTitleFileName", "IPicksheet/TGraphic", "IPicksheet/CGraphic",
        "IPicksheet/UserCommentFileName", "IPicksheet/PoolNames", "IPicksheet/SScroll", "IPicksheet/MusicOn",
        "IPicksheet/ShowTGraphic", "IPicksheet/OpeningLine", "IPicksheet/ClosingLine", "IPicksheet/SubTextColor",
        "IPicksheet/SubBGColor", "IPicksheet/SubPageBG", "Picksheets/AlwaysUseLines", "IPicksheets/Comments",
        "Picksheets/URLPath", "Picksheets/Recipient", "Picksheets/UsePasswords", "Picksheets/UseSmart",
        "Picksheets/ValidateOff", "Picksheets/ShowNFLStats", "Picksheets/Thursday", "Picksheets/MinGames2",
        "Picksheets/ShowOU"};
    QStringList stored;
    for (const PageSetSetting& w : PageSetSettings(s, prepared))
        stored << w.section + "/" + w.key;
    EXPECT_EQ(stored, keys);
    // "maybe" is stored as NO, texts are trimmed, UseSmart is stored as 0, MinGames2 keeps 5 and
    // ShowOU is stored as no.
    for (const char* entry : {"IPicksheet/THeader=NO", "IPicksheet/OpeningLine=Your picks:",
                              "IPicksheets/Comments=Pick well", "Picksheets/Recipient=admin@example.invalid",
                              "Picksheets/UseSmart=0", "Picksheets/MinGames2=5", "Picksheets/ShowOU=no"})
        EXPECT_TRUE(expected.contains(QLatin1String(entry))) << entry;
}

// ---- Phone copies and the writer ------------------------------------------------

TEST(MobileCopy, EveryLowerCaseImageTagIsCommentedOut)
{
    // Only the lowercase "<img" opening becomes "<!img"; the uppercase tag and every other byte
    // stay unchanged.
    EXPECT_EQ(MobileCopy("<TD><img src=\"1.gif\"><img src=\"2.gif\"><IMG SRC=\"3.gif\"></TD>\r\n<b>x</b>\r\n"),
              QByteArray("<TD><!img src=\"1.gif\"><!img src=\"2.gif\"><IMG SRC=\"3.gif\"></TD>\r\n<b>x</b>\r\n"));
}

// The phone page is the pick page passed through MobileCopy, byte for byte.
TEST_F(PageSetTest, PhoneCopyIsThePickPageWithoutItsImages)
{
    ASSERT_TRUE(CreatePicksheetPage(s, st, false));
    const QByteArray page = ReadAll(Web("piksheet.htm"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(ReadAll(Web("mobpiksheet.htm")), MobileCopy(page));
}

struct WriterCase {
    const char* name;
    bool confidence;
    qint16 showSpreads;
    const char* spreadsInUse;
    PickVariant variant;
};
class WriterChoice : public testing::TestWithParam<WriterCase> {};

// No test folder is needed: the variant depends only on confidence points, the shown-spreads
// switch and SpreadsInUse.
TEST_P(WriterChoice, FollowsPointsAndLines)
{
    const WriterCase& c = GetParam();
    AppState s;
    s.UsingConfidencePoints = c.confidence;
    s.PicksheetShowSpreads = c.showSpreads;
    s.SpreadsInUse = QLatin1String(c.spreadsInUse);
    EXPECT_EQ(ChoosePickVariant(s), c.variant);
}

// Confidence points take the lines variant when spreads are shown or SpreadsInUse is "Yes";
// straight picks take it when SpreadsInUse is "Yes".
INSTANTIATE_TEST_SUITE_P(Writers, WriterChoice,
                         testing::Values(WriterCase{"PointsPlain", true, 0, "No", PickVariant::CPts},
                                         WriterCase{"PointsShowingSpreads", true, 1, "No", PickVariant::CPtsLines},
                                         WriterCase{"PointsAgainstTheSpread", true, 0, "Yes", PickVariant::CPtsLines},
                                         WriterCase{"StraightPlain", false, 0, "No", PickVariant::Straight},
                                         WriterCase{"StraightAgainstTheSpread", false, 0, "Yes",
                                                    PickVariant::StraightLines}),
                         [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

// ---- Per-run state ----------------------------------------------------------------

TEST_F(PageSetTest, GamesToPickAreLimitedToTheWeeksGames)
{
    // Empties slots 3 to 15 so that three games remain for the week the test chooses.
    for (int slot = 3; slot < 16; ++slot)
        s.Game(8, slot) = GameRecord{};
    ChooseWeek(st, s.Schedule, 8);
    st.MinGamesIndex = 5;
    PreparePageSetRun(s, st, true, PageSetRun::Create);
    // Choice 5 asks for more games than the three scheduled, so the required count is limited to 3
    // while mode 2 and choice 5 are kept.
    EXPECT_EQ((std::array{st.MinGamesMode, st.MinGamesChoice, st.GamesRequired}), (std::array{2, 5, 3}));
    st.MinGamesIndex = 0;
    PreparePageSetRun(s, st, true, PageSetRun::Create);
    // Index 0 gives mode 1 and index 16, ALL, gives mode 0.
    EXPECT_EQ(st.MinGamesMode, 1);
    st.MinGamesIndex = 16;
    PreparePageSetRun(s, st, true, PageSetRun::Create);
    EXPECT_EQ(st.MinGamesMode, 0);
}

TEST_F(PageSetTest, WeekTeamsStartAtTheFirstGameSlot)
{
    // Week choice 11 means week 12, which the fixture left empty apart from the games set below.
    ChooseWeek(st, s.Schedule, 11);
    // Without Thursday games week 12 starts at slot 3, so slot 0 is skipped until Thursday is
    // turned on.
    st.Thursday = false;
    SetGame(s, 12, 3, 5, 9);
    SetGame(s, 12, 4, 0, 10);   // a game whose away team is not set yet
    // Each game lists its home team before its away team; the game with away team 0 adds only its
    // home team in a create run, while a test run adds an empty entry for the missing team.
    EXPECT_EQ(WeekTeamList(s, st, PageSetRun::Create),
              (QStringList{s.TeamLocations[9], s.TeamLocations[5], s.TeamLocations[10]}));
    EXPECT_EQ(WeekTeamList(s, st, PageSetRun::Test),
              (QStringList{s.TeamLocations[9], s.TeamLocations[5], s.TeamLocations[10], QString()}));
    st.Thursday = true;
    SetGame(s, 12, 0, 1, 2);
    // With Thursday on, slot 0 is included and its home team, 2, comes first.
    EXPECT_EQ(WeekTeamList(s, st, PageSetRun::Create).first(), s.TeamLocations[2]);
}

// ---- The window -------------------------------------------------------------------

TEST_F(PageSetTest, CreateButtonWritesTheSetAndUnloadsTheWindow)
{
    // Installs the page writers that the window's buttons call.
    InstallPageSetWriters();
    auto* w = new frmInternet(s);
    auto* create = w->findChild<QPushButton*>("cmdCreate");
    ASSERT_TRUE(create->isEnabled());
    // On success the window unregisters at once; its deletion is deferred.
    create->click();
    EXPECT_EQ(frmInternet::Loaded(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Exists("mobpiksheet.htm"));
    ASSERT_EQ(Prompts().size(), 1);
    // A single message confirms the set.
    EXPECT_TRUE(Prompts()[0].contains("were created"));
}

TEST_F(PageSetTest, PageThatCannotBeWrittenIsNamedAndNothingIsStored)
{
    InstallPageSetWriters();
    // A folder with the page's name makes that page unwritable.
    ASSERT_TRUE(QDir(Web("")).mkdir("nflpopup.htm"));   // a folder in the page's place
    const QByteArray iniBefore = ReadAll(s.IniPath);
    auto* w = new frmInternet(s);
    w->findChild<QPushButton*>("cmdCreate")->click();
    // The only message names the failed page, and no success message follows.
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts()[0].contains("nflpopup.htm"));
    EXPECT_FALSE(Prompts()[0].contains("were created"));
    // The window stays loaded, nothing is stored, the phone copy is not written and the week is
    // unchanged.
    EXPECT_EQ(frmInternet::Loaded(), w);
    EXPECT_EQ(ReadAll(s.IniPath), iniBefore);
    EXPECT_FALSE(Exists("mobpiksheet.htm"));
    EXPECT_EQ(s.CurrentWeek, 8);
    // The window stayed loaded, so the test deletes it.
    delete w;
}

TEST_F(PageSetTest, SiteBuildWindowIsUnloadedSilentlyOrStaysWithoutRecipient)
{
    // The window overload used by the site build: success unloads the window without any message.
    auto* w = new frmInternet(s);
    EXPECT_TRUE(CreatePicksheetPage(*w, false));
    EXPECT_TRUE(Prompts().isEmpty());
    EXPECT_EQ(frmInternet::Loaded(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Ini("Picksheets", "Recipient", "");
    auto* hidden = new frmInternet(s);
    // A missing recipient shows only the missing-recipient text and keeps the window loaded.
    EXPECT_FALSE(CreatePicksheetPage(*hidden, false));
    EXPECT_EQ(Prompts(), QStringList{kMissingRecipientText});
    EXPECT_EQ(frmInternet::Loaded(), hidden);
    delete hidden;
}

// Text typed into the table-background box counts for nothing: the page and
// the settings use the file read at load, until "Set" chooses another.
TEST_F(PageSetTest, TypedTableBackgroundIsNeitherUsedNorStored)
{
    InstallPageSetWriters();
    Ini("IPicksheet", "TableBackground", "2");
    Ini("IPicksheet", "TableBGraphic", "stored.jpg");
    auto* w = new frmInternet(s);
    auto* box = w->findChild<QLineEdit*>("txtTableBGFile");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "stored.jpg");
    box->setText("typed.jpg");
    // setText does not emit textEdited, so the signal is sent by hand to mimic typing.
    emit box->textEdited("typed.jpg");
    EXPECT_EQ(w->state().TableBackgroundFile, "stored.jpg");
    w->findChild<QPushButton*>("cmdCreate")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray page = ReadAll(Web("piksheet.htm"));
    EXPECT_TRUE(page.contains("BACKGROUND=\"stored.jpg\""));
    EXPECT_FALSE(page.contains("typed.jpg"));
    EXPECT_EQ(platform::GetPrivateProfileString("IPicksheet", "TableBGraphic", "", 40, s.IniPath), "stored.jpg");

    // "Set" takes the file chosen, and the box shows it.
    QFile chosen(folder.path("Webpages/chosen.jpg"));
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.close();
    auto* again = new frmInternet(s);
    // chosen.jpg already lies in Webpages, so no copy question is asked.
    platform::QueueFileAnswer(folder.path("Webpages/chosen.jpg"));
    again->findChild<QPushButton*>("cmdSetFilename(3)")->click();
    EXPECT_EQ(again->state().TableBackgroundFile, "chosen.jpg");
    EXPECT_EQ(again->findChild<QLineEdit*>("txtTableBGFile")->text(), "chosen.jpg");
    delete again;
}

// Test writes only test.htm and keeps the window; deleting the window also deletes test.htm.
TEST_F(PageSetTest, TestButtonKeepsTheWindowOpenAndItsTestPageGoesWithIt)
{
    InstallPageSetWriters();
    auto* w = new frmInternet(s);
    w->findChild<QPushButton*>("cmdTest")->click();
    EXPECT_EQ(frmInternet::Loaded(), w);
    EXPECT_TRUE(Exists("test.htm"));
    EXPECT_FALSE(Exists("piksheet.htm"));
    delete w;
    EXPECT_FALSE(Exists("test.htm"));
}

} // namespace

} // namespace test_create_picksheet_page_unit
