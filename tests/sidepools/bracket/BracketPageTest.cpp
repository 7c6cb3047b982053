// The bracket page's data block: titles, IDs and escaping.
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "sidepools/bracket/BracketPage.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace bracket_page_test_unit {

namespace {

struct TitlesCase {
    const char* name;
    int players;
    const char* line;
};
class BracketTitles : public ::testing::TestWithParam<TitlesCase> {};

// Compares the whole generated line, so the spacing between entries must match each row exactly as
// written in the table.
TEST_P(BracketTitles, AsTabledForTheSize)
{
    EXPECT_EQ(BracketTitlesLine(GetParam().players).toStdString(), GetParam().line);
}

// One "Round k" entry per round before 'Champion', and the count rises each time the size passes a
// power of two: 2 gives 1 round, 3 gives 2, 5 and 8 give 3, 9 gives 4, 20 gives 5, 64 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BracketTitles,
    ::testing::Values(TitlesCase{"N2", 2, "  var titles = ['Round 1', 'Champion'];"},
                      TitlesCase{"N3", 3, "  var titles = ['Round 1', 'Round 2', 'Champion'];"},
                      TitlesCase{"N5", 5, "  var titles = ['Round 1', 'Round 2','Round 3', 'Champion'];"},
                      TitlesCase{"N8", 8, "  var titles = ['Round 1', 'Round 2', 'Round 3', 'Champion'];"},
                      TitlesCase{"N9", 9, "  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Champion'];"},
                      TitlesCase{"N20", 20,
                                 "  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Round 5','Champion'];"},
                      TitlesCase{"N64", 64,
                                 "  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Round 5','Round 6','Champion'];"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsStringEscape, NothingCanLeaveTheStringOrCloseTheScript)
{
    EXPECT_EQ(JsStringEscape("Ann"), "Ann");
    // Double quote, single quote and backslash each get a backslash in front, so a name can't end
    // the JavaScript string it sits in.
    EXPECT_EQ(JsStringEscape("a\"b'c\\d"), "a\\\"b\\'c\\\\d");
    EXPECT_EQ(JsStringEscape("</script><b>"), "\\u003C/script\\u003E\\u003Cb\\u003E");
    EXPECT_EQ(JsStringEscape(QString("x") + QChar(0x2028) + QChar(0x2029) + QChar(1) + "\n"), "x\\u2028\\u2029\\u0001\\n");
    // Non-ASCII letters pass through unchanged.
    EXPECT_EQ(JsStringEscape(QString::fromUtf8("Dée")), QString::fromUtf8("Dée"));
}

// One ID per player through every round of an unadvanced bracket, from the
// slot table the bracket was created with, for the large sizes too.
class BracketIds : public ::testing::TestWithParam<int> {};

TEST_P(BracketIds, OneIdPerPlayerThroughAllRounds)
{
    const int n = GetParam();
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("Member %1").arg(i);
    BracketBoxes b = BracketBoxesOfNames(n, names);
    // Taken before round 1 is advanced, so the table holds only the slots the bracket was created
    // with.
    const BracketSlotTable created = SlotTableFromBoxes(b);
    // With n players, box 2m-1 is the first player of match m; copying it into round 2 makes that
    // player appear in two rounds.
    for (int m = 1; m <= RoundMatches(n, 1); ++m)   // round 1 decided: the first of each match won
        b.box(2, m) = b.box(1, 2 * m - 1);
    StartupSettings s;
    BracketPageInput in;
    in.Players = n;
    in.Boxes = b;
    in.Settings = &s;
    PageWriter page;
    // Written from the created table and not the advanced boxes, yet every appearance of a player
    // must still carry one ID.
    WriteBracketNotAdvanced(page, in, created);
    QHash<QString, QSet<int>> ids;
    const QRegularExpression re(QStringLiteral("name:\"(Member \\d+)\", ID:(\\d+)"));
    for (const QString& line : page.lines()) {
        const auto m = re.match(line);
        if (m.hasMatch())
            ids[m.captured(1)].insert(m.captured(2).toInt());
    }
    // Every one of the n members appears on some data line.
    ASSERT_EQ(ids.size(), n);
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        ASSERT_EQ(it->size(), 1) << it.key().toStdString();
        // IDs stay within the 64 slots of the largest bracket.
        EXPECT_LE(*it->cbegin(), 64);
    }
    // A round 2 slot with no winner yet shows the placeholder name with its own fixed ID.
    EXPECT_TRUE(page.lines().contains(QStringLiteral("player2: { name:\"Winner Round 2\", ID:403 }")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BracketIds, ::testing::Values(49, 64),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// Markup in the title, the rules, the pool title and both names must reach the page only in
// escaped form.
TEST(BracketPage, HostileNamesTitleAndRulesAreEscaped)
{
    StartupSettings s;
    s.PoolTitle = "<i>Pool</i>";
    BracketPageInput in;
    in.Players = 2;
    in.Settings = &s;
    in.Title = "</TITLE><script>x()</script>";
    in.Rules = "</pre><b>bold</b>";
    in.StartWeekText = "1";
    in.Boxes = NewBracketBoxes(2);
    in.Boxes.box(1, 1) = "O'Neil \"Q\" \\ </script><b>x</b>";
    in.Boxes.box(1, 2) = "<b>Bee</b>";
    const BracketSlotTable table = SlotTableFromBoxes(in.Boxes);
    PageWriter page;
    // Head, data block and end are written in page order into the same writer, so the joined text
    // is the whole page.
    WriteBracketPageHead(page, in);
    WriteBracketNotAdvanced(page, in, table);
    WriteBracketPageEnd(page, s);
    const QString text = page.lines().join('\n');
    // The title is HTML-escaped inside TITLE, not JavaScript-escaped.
    EXPECT_TRUE(text.contains("<TITLE>&lt;/TITLE&gt;&lt;script&gt;x()&lt;/script&gt;</TITLE>"));
    EXPECT_TRUE(text.contains("<pre>&lt;/pre&gt;&lt;b&gt;bold&lt;/b&gt;</pre>"));
    // The name takes the JavaScript escaping tested above, with ID 1 from its slot.
    EXPECT_TRUE(text.contains(
        "player1: { name:\"O\\'Neil \\\"Q\\\" \\\\ \\u003C/script\\u003E\\u003Cb\\u003Ex\\u003C/b\\u003E\", ID:1 },"));
    EXPECT_TRUE(text.contains("player2: { name:\"\\u003Cb\\u003EBee\\u003C/b\\u003E\", ID:2 }"));
    // Any copy of "</script>" left unescaped from a name or the title would raise this count.
    EXPECT_EQ(text.count("</script>"), 3);   // the two script tags and the data block's own
    // The pool title from the settings is HTML-escaped in the closing lines.
    EXPECT_TRUE(text.contains("&lt;i&gt;Pool&lt;/i&gt; </FONT></STRONG></CENTER>"));
}

TEST(BracketPage, SettingsTableFollowsTheOptions)
{
    StartupSettings s;
    s.SpreadsInUse = "Yes";
    s.WeeklyFirstTiebreaker = "MonGame";
    s.WeeklySecondTiebreaker = "MonGame";
    s.MondayPointsRule = "WinningMargin";
    BracketPageInput in;
    in.Settings = &s;
    in.WeeklySortInUse = "Points";
    in.StartWeekText = "5";
    // With the current week 4 before the start week 5, the page is expected to carry no "Bracket
    // Standings" line.
    in.CurrentWeek = 4;
    PageWriter page;
    WriteBracketPageHead(page, in);
    const QStringList& l = page.lines();
    EXPECT_TRUE(l.contains("<tr><td><b><pre>Point Spreads: In Use"));
    EXPECT_TRUE(l.contains("Standings Determined By: Confidence Pts."));
    // The same MonGame setting is labelled from the margin rule as primary, and as a Monday night
    // margin as secondary.
    EXPECT_TRUE(l.contains("Primary TB: Tiebreaker Game Win. Margin"));
    EXPECT_TRUE(l.contains("Secondary TB: Mon. Night Win. Margin"));
    EXPECT_FALSE(l.join("").contains("Bracket Standings"));
    // No rules are set, so only the settings table is written.
    EXPECT_EQ(l.filter("<table").size(), 1);   // no rules table
    s.WeeklyFirstTiebreaker = "Wins";
    s.WeeklySecondTiebreaker = "NotUsed";
    s.MondayPointsRule = "TotalPoints";
    // The writer is cleared and the same input reused; it points at s, so the changed options are
    // read.
    page.clear();
    WriteBracketPageHead(page, in);
    EXPECT_TRUE(page.lines().contains("Primary TB: Wins"));
    // With the second tiebreaker "NotUsed", an empty line follows the primary one.
    EXPECT_EQ(page.lines()[page.lines().indexOf("Primary TB: Wins") + 1], "");
}

} // namespace

} // namespace bracket_page_test_unit
