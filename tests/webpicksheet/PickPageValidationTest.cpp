// The submit checks and quick picks written into the pick page's head: which
// functions each form of page gets and in which order, the chain of
// CheckPicksheet, the constants and the alert texts as the page holds them.
// What they do in a browser is tried in tests/browser/picksheetchecks.test.mjs.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/PickPageValidation.h"
#include "webpicksheet/PickPages.h"
#include "webpicksheet/QuickPicks.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pick_page_validation_test_unit {

namespace {

// The names of the functions in the order they are written.
QStringList FunctionNames(const QStringList& lines)
{
    // The pattern is anchored at the line start, so only lines that begin with "function name("
    // are counted. Indented text or script text that merely mentions a function is skipped.
    static const QRegularExpression fn(QStringLiteral("^function (\\w+)\\("));
    QStringList out;
    for (const QString& line : lines)
        if (const auto m = fn.match(line); m.hasMatch())
            out << m.captured(1);
    return out;
}

// The lines of CheckPicksheet's body, trimmed.
QStringList CheckBody(const QStringList& lines)
{
    // The body starts two lines after the header, past the "{". If the header is missing, indexOf
    // gives -1, the loop starts at i = 1, and the i >= 2 test ends it at once, so the result is an
    // empty list.
    const qsizetype at = lines.indexOf(QStringLiteral("function CheckPicksheet(PickForm)"));
    QStringList out;
    // The loop stops only at an unindented "}". The indented closing brace of the
    // partial-submission block does not end it, and is kept, trimmed to "}".
    for (qsizetype i = at + 2; i >= 2 && i < lines.size() && lines[i] != QLatin1String("}"); ++i)
        out << lines[i].trimmed();
    return out;
}

// Each Chain is one of the twelve combinations of confidence, tiebreaker and games-to-play mode.
// Going by the case names, mode 0 is all games, 1 is any number and 2 is a set number.
struct Chain {
    const char* name;
    bool confidence, tiebreaker;
    int mode;
    QStringList functions;   // written, in order
    QStringList checks;      // CheckPicksheet's steps after ValidTextBoxes
};

// Set-number pages and every confidence page except "any" add MD_random after RandomPicks.
// Straight all-games pages do not.
const QStringList kStraightAll = {"RandomPicks", "AwayPicks", "HomePicks"};
const QStringList kWithMd = {"RandomPicks", "MD_random", "AwayPicks", "HomePicks"};

// This appends a single C string to a list, so the table can end each function list with +
// "CheckPicksheet".
QStringList operator+(const QStringList& a, const char* b)
{
    return a + QStringList{QString::fromLatin1(b)};
}

// These are the check lines of CheckPicksheet as they read after CheckBody trims them.
const QString kGames = QStringLiteral("if (!AllGamesSelected(PickForm)) return;");
const QString kPlays = QStringLiteral("if (!ValidPlays(PickForm)) return;");
const QString kNull = QStringLiteral("if (NullPtsFound(PickForm)) return;");
const QString kDups = QStringLiteral("if (!NoDuplicatesFound(PickForm)) return;");
const QString kTb = QStringLiteral("if (!ValidTiebreaker(PickForm)) return;");

// The functions are written with NullPtsFound and ValidTiebreaker first. CheckPicksheet instead
// runs the games or plays check first, then null points, then duplicates, then the tiebreaker, as
// the checks lists show. Mode 1 writes neither AllGamesSelected nor ValidPlays, and no quick
// picks.
const Chain kChains[] = {
    {"StraightTbAll", false, true, 0, QStringList{"ValidTiebreaker", "AllGamesSelected"} + kStraightAll + "CheckPicksheet",
     {kGames, kTb}},
    {"StraightTbAny", false, true, 1, {"ValidTiebreaker", "CheckPicksheet"}, {kTb}},
    {"StraightTbSet", false, true, 2, QStringList{"ValidTiebreaker", "ValidPlays"} + kWithMd + "CheckPicksheet",
     {kPlays, kTb}},
    {"StraightAll", false, false, 0, QStringList{"AllGamesSelected"} + kStraightAll + "CheckPicksheet", {kGames}},
    {"StraightAny", false, false, 1, {"CheckPicksheet"}, {}},
    {"StraightSet", false, false, 2, QStringList{"ValidPlays"} + kWithMd + "CheckPicksheet", {kPlays}},
    {"ConfidenceTbAll", true, true, 0,
     QStringList{"NullPtsFound", "ValidTiebreaker", "AllGamesSelected", "NoDuplicatesFound"} + kWithMd + "CheckPicksheet",
     {kGames, kNull, kDups, kTb}},
    {"ConfidenceTbAny", true, true, 1, {"NullPtsFound", "ValidTiebreaker", "NoDuplicatesFound", "CheckPicksheet"},
     {kNull, kDups, kTb}},
    {"ConfidenceTbSet", true, true, 2,
     QStringList{"NullPtsFound", "ValidTiebreaker", "ValidPlays", "NoDuplicatesFound"} + kWithMd + "CheckPicksheet",
     {kPlays, kNull, kDups, kTb}},
    {"ConfidenceAll", true, false, 0,
     QStringList{"NullPtsFound", "AllGamesSelected", "NoDuplicatesFound"} + kWithMd + "CheckPicksheet",
     {kGames, kNull, kDups}},
    {"ConfidenceAny", true, false, 1, {"NullPtsFound", "NoDuplicatesFound", "CheckPicksheet"}, {kNull, kDups}},
    {"ConfidenceSet", true, false, 2,
     QStringList{"NullPtsFound", "ValidPlays", "NoDuplicatesFound"} + kWithMd + "CheckPicksheet",
     {kPlays, kNull, kDups}},
};

struct ChainTest : testing::TestWithParam<Chain> {};

TEST_P(ChainTest, FunctionsInOrderAndTheChainWithAndWithoutPartialSubmissions)
{
    const Chain& c = GetParam();
    // Each chain is checked twice, since the partial-submission flag changes only CheckPicksheet's
    // body and not the function list.
    for (const bool partial : {false, true}) {
        PickCheckOptions o;
        o.confidence = c.confidence;
        o.tiebreaker = c.tiebreaker;
        o.minGamesMode = c.mode;
        // The values 5 and 8 reach only literals inside the functions. They change neither the
        // names nor the chain compared here.
        o.gamesRequired = 5;
        o.partial = partial;
        o.games = 8;
        const QStringList lines = WritePickPageChecks(o);
        EXPECT_EQ(FunctionNames(lines), c.functions) << partial;
        // Every function stands after an empty line.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(QLatin1String("function ")))
                EXPECT_TRUE(i > 0 && lines[i - 1].isEmpty()) << lines[i].toStdString();

        QStringList expected;
        // Only the straight any-number chain without a tiebreaker has no checks. There,
        // ValidTextBoxes guards the submit directly, and a partial flag adds nothing.
        const bool empty = !c.confidence && !c.tiebreaker && c.mode == 1;
        if (empty) {
            // The one chain without checks has no partial-submission branch.
            expected << QStringLiteral("if (ValidTextBoxes(PickForm)) PickForm.submit();");
        } else {
            expected << QStringLiteral("if (!ValidTextBoxes(PickForm)) return;");
            // The novalidate branch comes right after ValidTextBoxes. A ticked box therefore still
            // requires valid text boxes, but submits before any pick check.
            if (partial)
                expected << QStringLiteral("if (PickForm.novalidate.checked) {") << QStringLiteral("PickForm.submit();")
                         << QStringLiteral("return;") << QStringLiteral("}");
            expected << c.checks << QStringLiteral("PickForm.submit();");
        }
        EXPECT_EQ(CheckBody(lines), expected) << partial;
    }
}

INSTANTIATE_TEST_SUITE_P(TwelveChains, ChainTest, testing::ValuesIn(kChains),
                         [](const testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

// ---- Literals and constants ---------------------------------------------------

TEST(PickPageChecksText, AlertTextsAsThePageHoldsThem)
{
    // The pieces are joined into one text, so each literal below only has to occur somewhere.
    // ValidPlays(5) is where "var GamesReq = 5;" comes from.
    const QString checks = (NullPtsFound() + ValidTiebreaker() + AllGamesSelected(false) + ValidPlays(5) +
                            NoDuplicatesFound(true, false))
                               .join('\n');
    // Raw strings keep "\n" as the two characters backslash and n, as they stand in the page's
    // script source.
    for (const char* literal : {
             R"(alert("\nPlease enter a Tiebreaker NUMBER between 0-99.");)",
             R"(alert("\n Tiebreaker entered is > 99");)",
             R"("\nYou forgot to enter a point value for:\n\n")",
             R"("\nWHOOPS!!\nYou forgot to select: \n\n")",
             R"("You Are Required to Play " + GamesReq + " Games.\n\n")",
             R"("You Have Played " + GamesPlayed + " Games")",
             R"("\nWHOOPS!!\nDuplicate Confidence Points At: \n\n")",
             R"(" @ ")",
             "var GamesReq = 5;",
         })
        EXPECT_TRUE(checks.contains(QLatin1String(literal))) << literal;
    // The tiebreaker's "not a number" alert stands for the empty box and for
    // a character that is no digit.
    EXPECT_EQ(ValidTiebreaker().join('\n').count(QStringLiteral("NUMBER between 0-99.")), 2);
}

TEST(PickPageChecksText, TeamsStandBeforeTheNoneButtonByVariant)
{
    // With the flag set, the two team fields stand one element further back from the None button,
    // at i - 3 and i - 2 instead of i - 2 and i - 1.
    EXPECT_TRUE(AllGamesSelected(false).join('\n').contains(
        QStringLiteral("PForm.elements[i - 2].value + \" @ \" + PForm.elements[i - 1].value")));
    EXPECT_TRUE(AllGamesSelected(true).join('\n').contains(
        QStringLiteral("PForm.elements[i - 3].value + \" @ \" + PForm.elements[i - 2].value")));
}

TEST(PickPageChecksText, DuplicateFormsAndAllowedDuplicates)
{
    // When the second argument is true, the function always returns true, whatever the first
    // argument is, as the next check shows.
    const QStringList allowed = NoDuplicatesFound(false, true);
    EXPECT_EQ(allowed, (QStringList{"", "function NoDuplicatesFound(PForm)", "{", "    return true;", "}"}));
    EXPECT_EQ(NoDuplicatesFound(true, true), allowed);
    const QString notAll = NoDuplicatesFound(false, false).join('\n');
    const QString all = NoDuplicatesFound(true, false).join('\n');
    // With the first argument false, only rows whose following elements are not checked take part
    // in the duplicate comparison. With it true, no checked test is written at all.
    EXPECT_TRUE(notAll.contains("!PForm.elements[i + 1].checked && !PForm.elements[k + 1].checked"));
    EXPECT_FALSE(all.contains("checked"));
}

TEST(QuickPicksText, ConstantsAndTheChangeEventByForm)
{
    // Each form lists the constants it declares and whether it fires the select change event.
    // Every constant must appear exactly three times at four-space indent, and the change trigger
    // three times or not at all.
    const struct {
        const char* name;
        QStringList lines;
        QStringList constants;
        bool change;
    } forms[] = {
        {"straight all", StraightAllGamesQuickPicks(), {}, false},
        {"straight set", StraightSetNumberQuickPicks(8, 5), {"var games = 8;", "var GamesReq=5;"}, false},
        {"confidence all", ConfidenceAllGamesQuickPicks(8), {"var highnum=8;"}, true},
        {"confidence set", ConfidenceSetNumberQuickPicks(8, 5), {"var games = 8;", "var GamesReq=5;"}, false},
    };
    for (const auto& f : forms) {
        const QString text = f.lines.join('\n');
        for (const QString& c : f.constants)
            EXPECT_EQ(text.count(QStringLiteral("    ") + c), 3) << f.name << " " << c.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("\n $('select').trigger('change');")), f.change ? 3 : 0) << f.name;
        // MD_random is written for every form that has constants or the change event, which here
        // means every form except straight all games.
        EXPECT_EQ(text.contains(QStringLiteral("function MD_random(r1, r2)")), f.constants.size() > 0 || f.change)
            << f.name;
    }
    // In mode 1 (any number of games) neither kind of page gets quick picks.
    EXPECT_TRUE(QuickPicks(true, 1, 8, 5).isEmpty());
    EXPECT_TRUE(QuickPicks(false, 1, 8, 5).isEmpty());
}

// ---- On the page --------------------------------------------------------------

struct PickPageChecksTest : testing::Test {
    TestProgramFolder folder;
    AppState s;
    WebPicksheetState st;

    void SetUp() override
    {
        // The folder is prepared first, because the team tables are read from the ini at
        // s.IniPath.
        folder.prepare(s);
        LoadTeamLocations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
        // With the GamesPlayed scale, the highest confidence value equals the row count, which is
        // why the test below expects highnum=4.
        s.ConfidencePointsScale = QStringLiteral("GamesPlayed");
        st.PoolNamesOption = 1;
        st.TableBackgroundOption = 0;
        st.SheetWeekSlot = 4;
        // Games are set in week slot 4, which is the sheet week because SheetWeekSlot is 4. Slot g
        // gets away team g + 1 and home team g + 17.
        for (int g : {0, 1, 2, 3, 15}) {
            GameRecord& game = s.Game(4, g);
            game.AwayTeam = quint8(g + 1);
            game.HomeTeam = quint8(g + 17);
        }
    }
};

TEST_F(PickPageChecksTest, WrittenAfterTheHeadScriptsOnThePickPageOnly)
{
    // A Monday tiebreaker under the WinningMargin rule puts the tiebreaker box on the page, so
    // ValidTiebreaker is among the checks.
    s.UsingMondayTiebreaker = true;
    s.MondayPointsRule = QStringLiteral("WinningMargin");
    st.MinGamesMode = 0;
    const PickPageSet pages = BuildPickPages(s, st, PickVariant::CPts);
    const QStringList& pick = pages.pick.lines();
    // The head scripts come first, then the checks, and then the "// --->" line that closes the
    // script block. The three indexes must rise in that order.
    const qsizetype headEnd = pick.indexOf(QStringLiteral("function ValidTextBoxes(PForm)"));
    const qsizetype checks = pick.indexOf(QStringLiteral("function NullPtsFound(PForm)"));
    const qsizetype close = pick.indexOf(QStringLiteral("// --->"));
    ASSERT_GE(headEnd, 0);
    EXPECT_GT(checks, headEnd);
    EXPECT_GT(close, checks);
    // The slice runs from the empty line before NullPtsFound up to the closing marker, so it holds
    // the checks and quick picks and nothing after them.
    EXPECT_EQ(FunctionNames(pick.mid(checks - 1, close - checks + 1)),
              QStringList({"NullPtsFound", "ValidTiebreaker", "AllGamesSelected", "NoDuplicatesFound"}) + kWithMd +
                  "CheckPicksheet");
    // Four rows: slots 1..3 and the Monday game.
    EXPECT_TRUE(pick.contains(QStringLiteral("    var highnum=4;")));
    // The side page gets no quick-pick functions (no "function" line containing "Picks(") but
    // exactly one CheckPicksheet.
    EXPECT_EQ(pages.side.lines().filter(QStringLiteral("function ")).filter(QStringLiteral("Picks(")).size(), 0);
    EXPECT_EQ(pages.side.lines().filter(QStringLiteral("function CheckPicksheet")).size(), 1);
}

TEST_F(PickPageChecksTest, TheTiebreakerIsCheckedOnlyWhereThePageHoldsItsBox)
{
    s.UsingMondayTiebreaker = true;
    const struct {
        const char* rule;
        bool box;
    } cases[] = {{"TotalPoints", true}, {"WinningMargin", true}, {"Closest", false}};
    for (const auto& c : cases) {
        s.MondayPointsRule = QString::fromLatin1(c.rule);
        const QString page = BuildPickPages(s, st, PickVariant::Straight).pick.lines().join('\n');
        EXPECT_EQ(page.contains(QStringLiteral("NAME=\"Tiebreaker\"")), c.box) << c.rule;
        EXPECT_EQ(page.contains(QStringLiteral("ValidTiebreaker(")), c.box) << c.rule;
    }
    // Without the Monday tiebreaker even the TotalPoints rule leaves both the box and the check
    // out.
    s.UsingMondayTiebreaker = false;
    s.MondayPointsRule = QStringLiteral("TotalPoints");
    EXPECT_FALSE(BuildPickPages(s, st, PickVariant::Straight).pick.lines().join('\n').contains("ValidTiebreaker"));
}

TEST_F(PickPageChecksTest, OptionsComeFromTheSettings)
{
    s.AllowDuplicatePoints = QStringLiteral("Yes");
    st.ValidateOff = true;
    st.MinGamesMode = 2;
    st.GamesRequired = 3;
    // ValidateOff maps to partial, MinGamesMode and GamesRequired are copied over, and the last
    // argument becomes games as given.
    PickCheckOptions o = PickCheckOptionsOf(s, st, true, 4);
    EXPECT_TRUE(o.duplicatesAllowed);
    EXPECT_TRUE(o.partial);
    EXPECT_EQ(o.minGamesMode, 2);
    EXPECT_EQ(o.gamesRequired, 3);
    EXPECT_EQ(o.games, 4);
    // Only "Yes" allows duplicates.
    s.AllowDuplicatePoints = QStringLiteral("yes");
    EXPECT_FALSE(PickCheckOptionsOf(s, st, true, 4).duplicatesAllowed);
}

} // namespace

} // namespace pick_page_validation_test_unit
