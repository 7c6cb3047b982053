// The pool room's four computations and their line layouts, on the
// six-member pool of PoolRoomFixture.h, and its outputs' texts.
#include "PoolRoomFixture.h"
#include "analyses/PoolRoom.h"
#include "core/QStringPrinter.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace pool_room_test_unit {

namespace {

using namespace pool_room_fixture;

// Each test gets a fresh six-member pool from Make(), copied into the AppState s by SetUp; the
// helpers read s on every call, so a test changes fields of s first and then calls them.
class PoolRoomModel : public ::testing::Test {
protected:
    // Kept beside s so a test can add games or picks to the fixture and copy it in again with
    // LoadInto.
    PoolFixture f = Make();
    AppState s;

    void SetUp() override { LoadInto(s, f); }
    // Rebuilt from s at each call, so changes to the sort orders, tie rule or tiebreaker flag made
    // in a test body take effect.
    PoolRoomSettings settings() const { return PoolRoomSettingsOf(s); }
    QStringList winners() const
    {
        // The weekly ranking comes first; the winner list then turns each week's ranked rows into
        // a first-place line, a last-place line and a separator.
        return FillWinnerList(RankWeeks(s.Schedule, s.Players, s.PlayerCount, settings()), s.Players, settings());
    }
    // In these tests hottest(0, 2) spans the fixture's picked weeks: Ann's 2-0-0 in week 1 plus
    // 0-0-1 in week 2 gives her 2-0-1, and week 3 adds nothing.
    QStringList hottest(int first, int last) const
    {
        return HottestLines(s.Schedule, s.Players, s.PlayerCount, settings(), first, last);
    }
};

// The same 50-character width as the post-season separator, which has 19 dashes, "POST SEASON" and
// 20 dashes.
const QString kDashes(50, QLatin1Char('-'));

// With the current week at 3 the list has three lines per week, nine in all; the last column is
// the Monday tiebreaker error, 0 for Ann's exact 35.
TEST_F(PoolRoomModel, WeeklyWinnersCarryTheOrderOfTheWeekBefore)
{
    // Week 2: Bob and Dee are level on every key; Dee was placed above Bob in
    // week 1, so Dee wins although Bob comes first in the roster. The last
    // place goes to the lowest member who picked (Fay in week 1, not Eve).
    // Nobody picked in week 3.
    EXPECT_EQ(winners(), QStringList({
                             "Week  1: Ann                 2   0  0  100.0   0",
                             "Week  1: Fay                 1   0  0  100.0  35",
                             kDashes,
                             "Week  2: Dee                 1   0  1   75.0   0",
                             "Week  2: Ann                 0   0  1   50.0   7",
                             kDashes,
                             "Week  3: No Selections Made  0   0  0    0.0   0",
                             "Week  3: No Selections Made  0   0  0    0.0   0",
                             kDashes,
                         }));
}

// Members with no picks or only a side pool still hold a place, so each place from 1 to 6 is used
// exactly once per week.
TEST_F(PoolRoomModel, PlacesAreNeverSharedAndSidePoolOnlyRowsTakePlacesToo)
{
    const QVector<PoolRoomRow> rows = RankWeeks(s.Schedule, s.Players, s.PlayerCount, settings());
    ASSERT_EQ(rows.size(), 6);
    // Indexed by roster position (Ann, Bob, Cy, Dee, Eve, Fay), so week 1 reads Ann, Dee, Bob,
    // Fay, Cy, Eve from first to last.
    QVector<int> week1(6), week2(6);
    for (const PoolRoomRow& r : rows) {
        // Weeks is 0-based, so Weeks[0] holds week 1.
        week1[r.PlayerIndex] = r.Weeks[0].Place;
        week2[r.PlayerIndex] = r.Weeks[1].Place;
    }
    EXPECT_EQ(week1, QVector<int>({1, 3, 5, 2, 6, 4}));
    EXPECT_EQ(week2, QVector<int>({6, 2, 4, 1, 5, 3}));
}

// Ann's week-1 points are 3 + 5 = 8; with the tiebreaker off the T/B column shows N/A.
TEST_F(PoolRoomModel, WeeklyLinesByPointsAndWithoutTheTiebreaker)
{
    s.WeeklySortOrder = QStringLiteral("Points");
    s.UsingMondayTiebreaker = false;
    const QStringList lines = winners();
    // By points: Ann wins week 1 with 8; in week 2 she is last with half of
    // her tied pick's 6 points.
    EXPECT_EQ(lines[0], QStringLiteral("Week  1: Ann                 2   0  0    8.0  N/A"));
    // Index 4 is week 2's last-place line: week 1 takes indexes 0 and 1, its separator 2, and week
    // 2's winner 3.
    EXPECT_EQ(lines[4], QStringLiteral("Week  2: Ann                 0   0  1    3.0  N/A"));
    // Under the points order the caption reads "Pts" where it reads "Pct" otherwise.
    EXPECT_EQ(PoolRoomStatCaption(settings()), QStringLiteral("                             W   L  T    Pts  T/B"));
}

// At week 17 the list has 17 × 3 = 51 lines; at week 18 it has 54, and the separator after week 17
// (index 50) becomes the post-season line instead of being followed by a new one.
TEST_F(PoolRoomModel, SeparatorMarksThePostSeasonOnlyOnceItHasBegun)
{
    s.CurrentWeek = 17;
    QStringList lines = winners();
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[50], kDashes);
    s.CurrentWeek = 18;
    lines = winners();
    ASSERT_EQ(lines.size(), 54);
    EXPECT_EQ(lines[50], QStringLiteral("-------------------POST SEASON--------------------"));
    EXPECT_EQ(lines[53], kDashes);
}

// Dee and Bob share 2-1-1 (62.5 = 2.5 of 4); Dee leads on the Monday average, 0.0 against Bob's (5
// + 0) / 2 = 2.5.
TEST_F(PoolRoomModel, HottestSkipsASidePoolOnlyRowWithoutReplacingIt)
{
    // The ranking is Ann, Dee, Bob, Fay, Cy, Eve: Cy's row is fifth and
    // plays the margin pool only, so Eve does not move up.
    EXPECT_EQ(hottest(0, 2), QStringList({
                                 "Ann                          2   0  1   83.3   0.0",
                                 "Dee                          2   1  1   62.5   0.0",
                                 "Bob                          2   1  1   62.5   2.5",
                                 "Fay                          1   0  0  100.0   0.0",
                             }));
}

TEST_F(PoolRoomModel, HottestRangeEndingBeforeItStartsScoresNothing)
{
    // Every row 0-0-0: the chain leaves the roster order.
    const QString zero = QStringLiteral("           0   0  0    0.0   0.0");
    // Names are padded to 18 characters; with every row level, the first five roster rows less Cy
    // leave four lines.
    EXPECT_EQ(hottest(2, 0), QStringList({QStringLiteral("Ann               ") + zero,
                                          QStringLiteral("Bob               ") + zero,
                                          QStringLiteral("Dee               ") + zero,
                                          QStringLiteral("Eve               ") + zero}));
}

// Only the first PlayerCount members are ranked: two active members give two lines, and none gives
// an empty list.
TEST_F(PoolRoomModel, HottestWithFewerMembersThanFive)
{
    s.PlayerCount = 2;
    EXPECT_EQ(hottest(0, 2).size(), 2);
    s.PlayerCount = 0;
    EXPECT_TRUE(hottest(0, 2).isEmpty());
}

// Under the points order the points total stands where the percentage stood.
TEST_F(PoolRoomModel, HottestShowsPointsUnderTheWeeklyPointsOrder)
{
    s.WeeklySortOrder = QStringLiteral("Points");
    s.SeasonSortOrder = QStringLiteral("Points");
    // Points: Ann 11, Dee 9, Bob 8, Fay 4.
    EXPECT_EQ(hottest(0, 2).first(), QStringLiteral("Ann                          2   0  1   11.0   0.0"));
}

// Weeks Played counts only weeks with a Monday-night pick: Dee guessed in week 1 but picked no
// Monday game there, so she has 1.
TEST_F(PoolRoomModel, MondayListsWithTheTiebreakerOn)
{
    // Dee's second Monday game of week 1 adds a win but no Monday night;
    // Fay, who played only that game, is in neither list.
    EXPECT_EQ(BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings()),
              QStringList({
                  "Ann                          1   0  0  100.0   0.0",
                  "Dee                          2   0  0  100.0   0.0",
                  "Bob                          1   1  0   50.0   2.5",
              }));
    // Ordered by average Monday error, lowest first: Bob's errors of 5 and 0 average 2.50; Ann and
    // Dee, both 0.00, keep roster order.
    EXPECT_EQ(BestTiebreakerLines(s.Schedule, s.Players, s.PlayerCount, settings()),
              QStringList({
                  "Ann                   Weeks Played:  1        0.00",
                  "Dee                   Weeks Played:  1        0.00",
                  "Bob                   Weeks Played:  2        2.50",
              }));
}

// Without the tiebreaker the Monday records are unchanged, but every average column shows N/A.
TEST_F(PoolRoomModel, MondayListsWithTheTiebreakerOff)
{
    s.UsingMondayTiebreaker = false;
    EXPECT_EQ(BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings()),
              QStringList({
                  "Ann                          1   0  0  100.0  N/A",
                  "Dee                          2   0  0  100.0  N/A",
                  "Bob                          1   1  0   50.0  N/A",
              }));
    // Every average is 0: the roster order stands.
    EXPECT_EQ(BestTiebreakerLines(s.Schedule, s.Players, s.PlayerCount, settings()),
              QStringList({
                  "Ann                   Weeks Played:  1        N/A",
                  "Bob                   Weeks Played:  2        N/A",
                  "Dee                   Weeks Played:  1        N/A",
              }));
}

// Outside 2017 Dee's slot-14 win no longer counts, leaving only her week-2 Monday win.
TEST_F(PoolRoomModel, SecondMondayGameCountsOnlyIn2017AndUpToWeekSixteen)
{
    s.SeasonYear = 2018;
    EXPECT_EQ(BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings())[1],
              QStringLiteral("Dee                          1   0  0  100.0   0.0"));

    // A Monday night of week 17 is past the Monday-night season.
    s.SeasonYear = 2017;
    s.CurrentWeek = 17;
    // Adds a week-17 Monday-night game that Eve picks correctly, so she would appear if week 17
    // counted.
    f.game(17, 15, 9, 10, 30, 3);
    f.pick(Eve, 17, 15, 9, 1);
    // LoadInto resets CurrentWeek to the fixture default of 3, so it is set to 17 again on the
    // next line.
    LoadInto(s, f);
    s.CurrentWeek = 17;
    for (const QString& line : BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings()))
        EXPECT_FALSE(line.startsWith(QStringLiteral("Eve"))) << line.toStdString();
}

// A spread winner and loser both set to 0 make Game(0, 15), week 1's Monday game, a push for Ann's
// pick.
TEST_F(PoolRoomModel, AgainstTheSpreadAPushCountsByTheTieRule)
{
    s.SpreadsInUse = QStringLiteral("Yes");
    // Ann's Monday pick of week 1 becomes a push.
    s.Game(0, 15).SpreadWinner = 0;
    s.Game(0, 15).SpreadLoser = 0;
    s.TieRule = QStringLiteral("Win");
    // Under the Win tie rule the push counts as a win, so Ann stays 1-0-0.
    EXPECT_EQ(BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings())[0],
              QStringLiteral("Ann                          1   0  0  100.0   0.0"));
    s.TieRule = QStringLiteral("Tie");
    const QStringList lines = BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings());
    // As a tie Ann drops to 0-0-1 (50.0); contains is used because her row can move in the
    // ordering.
    EXPECT_TRUE(lines.contains(QStringLiteral("Ann                          0   0  1   50.0   0.0"))) << lines.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------------------
// Outputs

class PoolRoomOutputs : public PoolRoomModel {
protected:
    // Computed once in SetUp, after the title and Bob's name are changed, so every output test
    // sees the characters that need escaping.
    PoolRoomLists lists;
    void SetUp() override
    {
        PoolRoomModel::SetUp();
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.PoolPageHeadingColor = QStringLiteral("#800000");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.PoolPageLeftTitleGraphic = QStringLiteral("pool_two.gif");
        // FixedText pads "Bob <b>&" to the playing-name width before it is stored.
        s.Players[Bob].PlayingName = FixedText(QStringLiteral("Bob <b>&"), kPlayingNameWidth);
        lists = ComputePoolRoom(s);
    }
};

TEST_F(PoolRoomOutputs, GoldenTextFileAndClipboard)
{
    // The text file form joins the lines with CRLF, adds a CRLF after the last line and compares
    // them as Latin-1 bytes.
    ExpectGoldenBytes(PoolRoomTextLines(lists).join(QStringLiteral("\r\n")).toLatin1() + "\r\n",
                      QStringLiteral("analyses/PoolRoom.txt"));
    const QString clip = PoolRoomClipboardText(lists);
    // Unlike the text file, the clipboard text has no CRLF after its last line.
    EXPECT_FALSE(clip.endsWith(QStringLiteral("\r\n")));
    ExpectGoldenBytes(clip.toLatin1(), QStringLiteral("analyses/poolroom-clipboard.txt"));
}

TEST_F(PoolRoomOutputs, GoldenPages)
{
    ExpectGoldenBytes(BuildPoolRoomPage(s, lists).Bytes(), QStringLiteral("analyses/poolroom.htm"));
    ExpectGoldenBytes(BuildMondayPage(s, lists).Bytes(), QStringLiteral("analyses/monday.htm"));
}

TEST_F(PoolRoomOutputs, NamesAreEscapedAfterPaddingSoColumnsStay)
{
    const QString page = QString::fromLatin1(BuildPoolRoomPage(s, lists).Bytes());
    // "Bob <b>&" padded to 18 characters, then escaped.
    EXPECT_TRUE(page.contains(QStringLiteral("Bob &lt;b&gt;&amp;") + QString(21, QLatin1Char(' '))
                              + QStringLiteral("2   1  1   62.5   2.5"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("<b>&")));
    EXPECT_TRUE(page.contains(QStringLiteral("Our &lt;Office&gt; Pool")));
}

TEST_F(PoolRoomOutputs, EmptyListsGiveEmptyLinesAndACountOfNone)
{
    lists.Hottest.clear();
    lists.BestMN.clear();
    lists.BestTB.clear();
    const QStringList text = PoolRoomTextLines(lists);
    // An empty combo list still leaves its empty line in the text.
    EXPECT_EQ(text.last(), QString());
    const QString page = QString::fromLatin1(BuildPoolRoomPage(s, lists).Bytes());
    EXPECT_TRUE(page.contains(QStringLiteral("THE POOLS 0 HOTTEST PLAYERS")));
    // Seven lines still give "5 HOTTEST", so the count in the heading stops at five.
    lists.Hottest = QStringList(7, QStringLiteral("x"));
    EXPECT_TRUE(QString::fromLatin1(BuildPoolRoomPage(s, lists).Bytes()).contains(QStringLiteral("THE POOLS 5 HOTTEST")));
}

// The printout breaks its page before the 43rd line of the weekly list (the
// 15th week on) and prints the column caption again.
TEST_F(PoolRoomOutputs, PrintoutBreaksBeforeLine43AndRepeatsTheCaption)
{
    // At three lines per week, week 14 fills exactly 42 lines and fits on page 1; week 15's first
    // line is index 42, the 43rd line, and must start page 2.
    for (int week : {14, 15}) {
        s.CurrentWeek = qint16(week);
        const PoolRoomLists l = ComputePoolRoom(s);
        auto record = std::make_shared<platform::PrintRecording>();
        auto p = platform::Printout::ForRecording(record);
        ASSERT_TRUE(PrintPoolRoom(*p, l).ok);
        ASSERT_TRUE(p->EndDoc().ok);
        const QStringList texts = record->Texts();
        // The caption is printed once at the top and once more after the page break.
        EXPECT_EQ(texts.count(l.StatCaption), week == 15 ? 2 : 1) << week;
        if (week != 15)
            continue;
        // The 43rd line is the first text of page 2 after an empty line and the caption.
        int at = -1;
        for (int i = 0; i < record->items.size() && at < 0; ++i)
            if (record->items[i].kind == platform::PrintItem::Text && record->items[i].text == l.FirstLast[42])
                at = i;
        ASSERT_GE(at, 0);
        EXPECT_EQ(record->items[at].page, 2);
        // The item just before the moved line is the repeated caption, printed in Courier New like
        // the list.
        EXPECT_EQ(record->items[at - 1].text, l.StatCaption);
        EXPECT_EQ(record->items[at - 1].fontName, QStringLiteral("Courier New"));
        // Week 14's last-place line stays on page 1.
        for (const platform::PrintItem& item : record->items)
            if (item.kind == platform::PrintItem::Text && item.text == l.FirstLast[40])
                EXPECT_EQ(item.page, 1);
    }
}

TEST_F(PoolRoomOutputs, PrintoutTitleFontsAndTopLines)
{
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintPoolRoom(*p, lists).ok);
    const platform::PrintItem& title = record->items.first();
    EXPECT_EQ(title.text, QStringLiteral("PoolRoom Stats For Week 3"));
    EXPECT_EQ(title.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(title.fontSize, 16);
    EXPECT_TRUE(title.underline);
    const QStringList texts = record->Texts();
    EXPECT_TRUE(texts.contains(lists.Hottest.first()));
    EXPECT_TRUE(texts.contains(lists.BestMN.first()));
    EXPECT_TRUE(texts.contains(lists.BestTB.first()));
    // Each combo list prints only its first line.
    EXPECT_FALSE(texts.contains(lists.Hottest[1])) << "only the top line of each combo list";
}

} // namespace

} // namespace pool_room_test_unit
