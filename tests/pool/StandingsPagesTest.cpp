// Printouts and pages of the standings, from their lines.
#include "core/QStringPrinter.h"
#include "core/Settings.h"
#include "platform/Printout.h"
#include "pool/StandingsPages.h"

#include <gtest/gtest.h>

namespace standings_pages_test_unit {

namespace {

// Checks how standings text becomes output: the recorded printout of the weekly and season
// standings, the HTML pages built from settings, and the plain-text file and clipboard forms.
// Sample builds one StandingsPrintText with five fixed rule lines and a chosen number of numbered
// member lines. Find looks up a recorded text item by its exact string. Each print test draws into
// a PrintRecording through a Printout made for it, then checks the positions, fonts and page
// breaks of the recorded items. The page tests read the lines of the returned PageWriter, and the
// output tests compare joined lines directly.
StandingsPrintText Sample(int lineCount)
{
    StandingsPrintText t;
    t.ruleLines = {"Player Standings:   Week 3", "Standings Determined By: Total Wins",
                   "Primary Tiebreaker: Wins", "Secondary Tiebreaker: Not Used", "Point Spreads: Not Used"};
    t.firstTiebreaker = "Primary TB: Wins";
    t.secondTiebreaker = "Secondary TB: Not Used";
    t.heading = "Pos Players              W  L   Pct.  T/B  Result   ";
    // Each line puts its position right-aligned in three characters, so i = 0 gives "  1 Member
    // 0", the exact text the season test looks up.
    for (int i = 0; i < lineCount; ++i)
        t.lines << QStringLiteral("%1 Member %2").arg(i + 1, 3).arg(i);
    t.banner = "Banner";
    t.webAddress = "www.example.invalid";
    return t;
}

const platform::PrintItem* Find(const platform::PrintRecording& r, const QString& text)
{
    // Returns the first matching Text item, so a string printed on several pages yields its
    // earliest item; it returns null when nothing matches, which is why callers assert before
    // dereferencing.
    for (const platform::PrintItem& item : r.items)
        if (item.kind == platform::PrintItem::Text && item.text == text)
            return &item;
    return nullptr;
}

TEST(StandingsPrintout, WeeklyRulesListAndPageBreaks)
{
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    // 120 list lines are more than one page holds, so the layout has to break pages at least once.
    const StandingsPrintText t = Sample(120);
    ASSERT_TRUE(PrintWeeklyStandings(*p, t).ok);
    // EndDoc closes the recording so that the last page is included in PageCount and PageItems.
    ASSERT_TRUE(p->EndDoc().ok);

    const platform::PrintItem* week = Find(*record, "Player Standings:   Week 3");
    const platform::PrintItem* spreads = Find(*record, "Point Spreads: Not Used");
    ASSERT_TRUE(week && spreads);
    // The first rule line sits at the 360-twip left margin, and the last sits on the same row at
    // 60% of the 11520-twip print width, so the rule list is laid out in two columns.
    EXPECT_DOUBLE_EQ(week->x, 360);
    EXPECT_DOUBLE_EQ(spreads->x, 11520 * 0.6);
    EXPECT_DOUBLE_EQ(spreads->y, week->y);
    EXPECT_EQ(week->fontName, "Times New Roman");
    EXPECT_FALSE(week->italic);
    const platform::PrintItem* second = Find(*record, "Secondary TB: Not Used");
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->y, Find(*record, "Primary TB: Wins")->y);

    // A 2-twip line spanning the full 11520-twip width must appear somewhere in the recording.
    bool ruled = false;
    for (const platform::PrintItem& item : record->items)
        if (item.kind == platform::PrintItem::Line && item.drawWidth == 2 && item.x2 - item.x == 11520)
            ruled = true;
    EXPECT_TRUE(ruled);

    // List lines print underlined in 12-point Courier New at weight 500, unlike the Times New
    // Roman rule lines.
    const platform::PrintItem* first = Find(*record, t.lines[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fontName, "Courier New");
    EXPECT_EQ(first->fontSize, 12);
    EXPECT_TRUE(first->underline);
    EXPECT_EQ(first->fontWeight, 500);

    // Every page starts its list with the heading, and no line starts below
    // the page height less 720 twips.
    ASSERT_GE(record->PageCount(), 2);
    for (int page = 1; page <= record->PageCount(); ++page) {
        int headings = 0;
        for (const platform::PrintItem& item : record->PageItems(page)) {
            if (item.text == t.heading)
                ++headings;
            if (item.kind == platform::PrintItem::Text)
                EXPECT_LE(item.y, 15120 - 720 + 1e-6) << item.text.toStdString();
        }
        EXPECT_EQ(headings, 1) << page;
    }
    // Neither the heading nor the rule lines contain "Member", so a count of exactly 120 shows
    // that page breaks neither drop nor repeat list lines.
    EXPECT_EQ(record->Texts().filter("Member").size(), 120);
}

TEST(StandingsPrintout, SeasonBannerAndSmallerListFont)
{
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintSeasonStandings(*p, Sample(3)).ok);
    const platform::PrintItem* banner = Find(*record, "Banner");
    const platform::PrintItem* web = Find(*record, "www.example.invalid");
    ASSERT_TRUE(banner && web);
    EXPECT_TRUE(banner->italic);
    EXPECT_DOUBLE_EQ(banner->x, 360);
    // On the season printout the web address shares the italic banner's row and starts at 40% of
    // the width.
    EXPECT_DOUBLE_EQ(web->x, 11520 * 0.4);
    EXPECT_DOUBLE_EQ(web->y, banner->y);
    EXPECT_FALSE(Find(*record, "Player Standings:   Week 3")->italic);
    // The season list prints at 11 points, one less than the weekly list's 12.
    EXPECT_EQ(Find(*record, "  1 Member 0")->fontSize, 11);
}

TEST(StandingsPages, WeeklyPageSwitches)
{
    StartupSettings s;
    s.PoolPageHeadingColor = "#112233";
    s.PoolPageTitleColor = "#445566";
    s.PoolTitle = "A & B";
    const QStringList rules = Sample(0).ruleLines;
    // The fourth argument controls the "Over/Under: In Use" line; here it is false. The list line
    // also shows that "<" and ">" are escaped.
    PageWriter plain = BuildWeeklyPage(s, 3, rules, false, "Head", {"  1 <Ann>"});
    QStringList l = plain.lines();
    EXPECT_EQ(l.first(), "<!DOCTYPE html>");
    EXPECT_FALSE(l.contains("Over/Under: In Use"));
    EXPECT_TRUE(l.contains("<FONT COLOR=\"#112233\" >Head</FONT>"));
    EXPECT_TRUE(l.contains("  1 &lt;Ann&gt;"));
    EXPECT_TRUE(l.contains("</PRE></FONT></TD></TR></TABLE><P></P>"));
    EXPECT_TRUE(l.contains("<STRONG><FONT COLOR=\"#445566\" >" + PoolPageRightsNotice() + "<BR>"));
    // The pool title is escaped too, so "A & B" becomes "A &amp; B".
    EXPECT_TRUE(l.contains("A &amp; B </FONT></STRONG></CENTER>"));
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"<P></P></BODY>", "</HTML>"}));
    EXPECT_TRUE(PoolPageRightsNotice().contains("&#169 2017"));

    // Bold text adds "</B>" to the table close, and the sound setting puts the sound tag third
    // from the end, just before the closing body and html lines.
    s.PoolPageBoldText = 1;
    s.PoolPageSound = 1;
    s.PoolPageMidiFile = "tune.mid";
    l = BuildWeeklyPage(s, 3, rules, true, "Head", {}).lines();
    EXPECT_TRUE(l.contains("Over/Under: In Use"));
    EXPECT_TRUE(l.contains("</PRE></B></FONT></TD></TR></TABLE><P></P>"));
    EXPECT_EQ(l[l.size() - 3], BuildSoundTag(s, "tune.mid"));

    // The winners page has no sound, and closes its table with "</table><P>".
    l = BuildWeeklyWinnersPage(s, "Heading", {"Week  1: x"}).lines();
    EXPECT_TRUE(l.contains("</table><P>"));
    EXPECT_FALSE(l.contains(BuildSoundTag(s, "tune.mid")));
    // The winners page puts an empty line directly before its heading.
    EXPECT_EQ(l[l.indexOf("Heading") - 1], "");
}

TEST(StandingsPages, SeasonPageMinimumLinesAndTrimmedHeading)
{
    StartupSettings s;
    s.PoolPageHeadingColor = "#112233";
    s.MinSeasonOption = 1;
    s.MinSeasonWeeks = 12;
    // The season heading is trimmed of its outer spaces, and its FONT tag has no space before ">",
    // unlike the weekly page.
    QStringList l = BuildSeasonPage(s, 5, Sample(0).ruleLines, false, " Pos Players  ", {}).lines();
    EXPECT_TRUE(l.contains("Minimum Weeks Needed: 12"));
    EXPECT_TRUE(l.contains("<FONT COLOR=\"#112233\">Pos Players</FONT>"));
    // Option 2 switches the minimum from weeks to games, so only the games line appears.
    s.MinSeasonOption = 2;
    s.MinSeasonGames = 175;
    l = BuildSeasonPage(s, 5, Sample(0).ruleLines, false, "x", {}).lines();
    EXPECT_TRUE(l.contains("Minimum Games Needed: 175"));
    EXPECT_FALSE(l.contains("Minimum Weeks Needed: 12"));
}

TEST(StandingsOutputs, TextFileAndClipboardLines)
{
    const QStringList rules = {"r1", "r2"};
    // The text file puts a blank line both before and after the heading. The clipboard has no
    // blank line after the heading and ends every line, including the last, with CRLF.
    EXPECT_EQ(StandingsTextFileLines(rules, "H", {"a", "b"}), (QStringList{"r1", "r2", "", "H", "", "a", "b"}));
    EXPECT_EQ(StandingsClipboardText(rules, "H", {"a"}), "r1\r\nr2\r\n\r\nH\r\na\r\n");
}

} // namespace

} // namespace standings_pages_test_unit
