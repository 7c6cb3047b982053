// The conference pool's pages: the old look (one page or both, linked), the
// new look with its member tables, the output button and the hidden use.
#include "core/OutputDialogs.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "sidepools/conference/ConferenceFixture.h"
#include "sidepools/conference/ConferencePages.h"
#include "sidepools/conference/frmPConference.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace conference_pages_test_unit {

namespace {

// Adds a program folder with a Webpages directory and ini settings to the fixture, so the
// conference window can write real pages that the tests then read back.
class ConferencePagesTest : public ::testing::Test, public ConferenceFixture {
protected:
    TestProgramFolder folder;

    void SetUp() override
    {
        // Prepares the folder for s before anything writes the ini or creates pages.
        folder.prepare(s);
        QDir(folder.dir.path()).mkdir("Webpages");
        s.PoolPageTitleColor = "#800000";
        s.PoolPageLinkColor = "#0000FF";
        s.PoolPageVisitedLinkColor = "#800080";
        s.PageHoverColor = "#FF0000";
        s.PoolPageBackgroundGraphic = "linen.jpg";
        s.PoolPageLeftTitleGraphic = "pool_two.gif";
        // Week 2 is current, so pages link to "Week 2" and the week figures use week 2.
        s.CurrentWeek = 2;
        // These names and the ini texts below contain &, <, > and quotes so the tests can check
        // that every one is escaped on the pages.
        s.Players[ann].PlayingName = FixedText("Ann & <Co>", kPlayingNameWidth);
        s.Players[bob].PlayingName = FixedText("Bob \"Big\" O'Neil", kPlayingNameWidth);
        // Memberships: Ann in 0, Bob in 0 and 1, Cy in 1, Dee in 2. Eve is in none.
        join(ann, {0});
        join(bob, {0, 1});
        join(cy, {1});
        join(dee, {2});
        ini("Conf1", "Hawks & <Doves>");
        ini("Conf2", "Owls");
        ini("Conf3", "Jays");
        ini("Comments", "Prize <money> & glory");
    }
    // ASSERT_TRUE only leaves this helper when it fails, but it still marks the test as failed.
    void ini(const QString& key, const QString& value)
    {
        ASSERT_TRUE(platform::WritePrivateProfileString(kConferenceSection, key, value, folder.ini()).ok);
    }
    // OpenPoolOptions is replaced with an empty function, so any path that would open the options
    // does nothing during a test.
    std::unique_ptr<frmPConference> open()
    {
        auto w = std::make_unique<frmPConference>(s);
        w->OpenPoolOptions = [] {};
        return w;
    }
    // Reads back a page written under Webpages, byte for byte, for golden and substring checks.
    QByteArray page(const QString& name) const { return ReadWholeFile(folder.path("Webpages/" + name)); }
};

// With the old look and one page, "Points" with the default sort gives layout 1. Only the season
// page sconpool.htm is written, and OutputWeb opens nothing.
TEST_F(ConferencePagesTest, OldLookSeasonPageUnderLayoutOne)
{
    ini("WhatDisplay", "old");
    s.ConferenceBothPages = false;
    auto w = open();
    ASSERT_EQ(w->Standings().Layout, 1);
    EXPECT_EQ(w->OutputWeb(0), QStringList{"sconpool.htm"});
    ExpectGoldenBytes(page("sconpool.htm"), "sidepools/conference/sconpool-layout1.htm");
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/wconpool.htm")));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    const QByteArray bytes = page("sconpool.htm");
    EXPECT_TRUE(bytes.contains("<b>Ann &amp; &lt;Co&gt;</b>"));
    EXPECT_TRUE(bytes.contains("Hawks &amp; &lt;Doves&gt;"));
    EXPECT_TRUE(bytes.contains("Prize &lt;money&gt; &amp; glory"));
    // The apostrophe may be escaped in either numeric form, so both are accepted.
    EXPECT_TRUE(bytes.contains("Bob &quot;Big&quot; O&#39;Neil") || bytes.contains("Bob &quot;Big&quot; O&#x27;Neil"));
    // This note line appears because UsingMondayTiebreaker is true in the fixture.
    EXPECT_TRUE(bytes.contains("TB Column: Difference from actual Monday Night points."));
}

struct BothCase {
    const char* name;
    int sort;
    // The layout of the other page, which is the one written first, and not of the chosen sort.
    int otherLayout;   // of the page written first
};

class ConferenceBothPages : public ConferencePagesTest, public ::testing::WithParamInterface<BothCase> {};

// With both pages on, OutputWeb writes the other page first and the chosen sort's page last. The
// window is then back on the chosen sort, with the same layout and member order as before.
TEST_P(ConferenceBothPages, EachLinksTheOtherAndTheGridKeepsTheChosenSort)
{
    const BothCase& c = GetParam();
    ini("WhatDisplay", "old");
    ini("Sort", QString::number(c.sort));
    s.ConferenceBothPages = true;
    auto w = open();
    const int layout = w->Standings().Layout;
    const QVector<int> order = ConferenceFixture::order(w->Standings());
    const QStringList written = w->OutputWeb(0);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.last(), ConferenceOldPageName(c.sort));
    const QByteArray season = page("sconpool.htm"), week = page("wconpool.htm");
    EXPECT_TRUE(season.contains("<a href='wconpool.htm'><b>Click here for Week 2 Standings</b></a><p>"));
    EXPECT_TRUE(week.contains("<a href='sconpool.htm'><b>Click here for Season Standings</b></a><p>"));
    // Sorts 0 and 1 are season sorts, so their other page is the week page; sorts 2 and 3 have the
    // season page as their other page.
    const QByteArray& other = c.sort < 2 ? week : season;
    const int otherSort = (c.sort + 2) % 4;
    // The first line of ConferenceNotes for the other layout is the sort line that must appear on
    // the page written first.
    const QString sortLine = ConferenceNotes(s, {}, c.otherLayout, 2).first();
    EXPECT_TRUE(other.contains(sortLine.toLatin1())) << sortLine.toStdString();
    Q_UNUSED(otherSort);
    // The window is back on the chosen sort.
    EXPECT_EQ(s.ConferenceSort, c.sort);
    EXPECT_EQ(w->Standings().Layout, layout);
    EXPECT_EQ(ConferenceFixture::order(w->Standings()), order);
    ExpectGoldenBytes(season, QStringLiteral("sidepools/conference/both-%1-sconpool.htm").arg(c.name));
    ExpectGoldenBytes(week, QStringLiteral("sidepools/conference/both-%1-wconpool.htm").arg(c.name));
}

// For WeekTotals the other page uses sort (2 + 2) % 4 = 0, which under "Points" is layout 1.
// Likewise sort 3 pairs with sort 1 (layout 2), and sort 0 with sort 2 (layout 5).
const BothCase kBothCases[] = {
    {"WeekTotals", 2, 1},
    {"WeekAverages", 3, 2},
    {"SeasonTotals", 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConferenceBothPages, ::testing::ValuesIn(kBothCases),
                         [](const ::testing::TestParamInfo<BothCase>& i) { return std::string(i.param.name); });

// With both note boxes turned off, the leaders line runs straight into the table, and no 33%-wide
// notes cells are written.
TEST_F(ConferencePagesTest, NeitherNotesBoxGivesTheLeadersLineAlone)
{
    ini("WhatDisplay", "old");
    ini("ShowRules", "0");
    ini("ShowComments", "0");
    s.ConferenceBothPages = false;
    auto w = open();
    w->OutputWeb(0);
    const QByteArray bytes = page("sconpool.htm");
    EXPECT_TRUE(bytes.contains("Individual Leader(s) in <b>Bold</b><p>\r\n<table BGCOLOR"));
    EXPECT_FALSE(bytes.contains("Width='33%'"));
}

// Without the Monday tiebreaker the old look prints N/A in the tiebreaker cells and drops the "TB
// Column" note. Checking opwhatdisplay[1] switches the same window to the new look, which writes
// vaskconference.htm with numbers instead.
TEST_F(ConferencePagesTest, MondayTiebreakerOffShowsNotAvailableButTheNewLookKeepsNumbers)
{
    s.UsingMondayTiebreaker = false;
    s.ConferenceBothPages = false;
    ini("WhatDisplay", "old");
    auto w = open();
    w->OutputWeb(0);
    const QByteArray old = page("sconpool.htm");
    EXPECT_TRUE(old.contains("<td align=center>N/A</td>"));
    EXPECT_FALSE(old.contains("TB Column"));
    ExpectGoldenBytes(old, "sidepools/conference/sconpool-no-tiebreaker.htm");
    w->opwhatdisplay[1]->setChecked(true);
    EXPECT_EQ(w->OutputWeb(0), QStringList{"vaskconference.htm"});
    const QByteArray fresh = page("vaskconference.htm");
    EXPECT_FALSE(fresh.contains("N/A"));
    ExpectGoldenBytes(fresh, "sidepools/conference/vaskconference-three.htm");
}

TEST_F(ConferencePagesTest, NewLookTablesHoldThreeConferencesEach)
{
    // Each pair is an active-conference count and the number of tables expected. Each table holds
    // up to three conferences, so 3 gives 1 table, and both 4 and 5 give 2.
    for (const auto& [count, tables] : {std::pair{4, 2}, std::pair{5, 2}, std::pair{3, 1}}) {
        // Every membership is cleared first, so neither SetUp nor an earlier pass leaves a
        // conference active.
        for (int c = 0; c < 100; ++c)
            for (PlayerRecord& p : s.Players)
                p.ConferenceMember[c] = 0;
        for (int c = 0; c < count; ++c)
            s.Players[c % 4].ConferenceMember[c] = 1;
        ini("Active", QString::number(count));
        ini("WhatDisplay", "new");
        auto w = open();
        EXPECT_EQ(w->OutputWeb(0), QStringList{"vaskconference.htm"});
        const QString text = QString::fromLatin1(page("vaskconference.htm"));
        EXPECT_EQ(text.count(" <TABLE   BGCOLOR"), tables) << count;
        EXPECT_EQ(text.count("</pre></td></tr></table>"), tables) << count;
        EXPECT_EQ(text.count("<TR><TD><FONT COLOR='#000000' ><b><PRE>"), tables) << count;
        // Every conference cell except the first in each table has this opening, so with 5
        // conferences and 2 tables there are 3.
        EXPECT_EQ(text.count("<TD height='10%'>"), count - tables) << count;
        if (count == 4)
            ExpectGoldenBytes(page("vaskconference.htm"), "sidepools/conference/vaskconference-four.htm");
        if (count == 5)
            ExpectGoldenBytes(page("vaskconference.htm"), "sidepools/conference/vaskconference-five.htm");
    }
}

TEST(ConferenceNewLookLines, ColumnsAndPercentages)
{
    // The arguments are wins and losses. For example 3 and 1 give 3 / 4 = 75.0, and 0 wins gives
    // ".0" with no leading zero.
    EXPECT_EQ(NewLookPercentage(3, 1), "75.0");
    EXPECT_EQ(NewLookPercentage(0, 4), ".0");
    EXPECT_EQ(NewLookPercentage(1, 7), "12.0");    // 12.5 to the even 12
    EXPECT_EQ(NewLookPercentage(3, 5), "38.0");    // 37.5 to the even 38
    // No losses gives 100.0.
    EXPECT_EQ(NewLookPercentage(5, 0), "100.0");
    EXPECT_EQ(NewLookHeaderLine(false), "Player" + QString(13, ' ') + "W    L    %");
    EXPECT_EQ(NewLookHeaderLine(false).indexOf('W'), 19);
    // Passing true moves the W one column left, to 18.
    EXPECT_EQ(NewLookHeaderLine(true).indexOf('W'), 18);
    const QString line = NewLookMemberLine(FixedText("Annabelle Longname-Smith", 18), 3, 1);
    // The name keeps only 17 characters, "Annabelle Longnam", and the line ends with a space after
    // the percentage.
    EXPECT_EQ(line, "Annabelle Longnam  3    1    75.0 ");
    // 120 wins and 3 losses gives 97.56, shown as 98.0.
    EXPECT_EQ(NewLookMemberLine(FixedText("Big", 18), 120, 3), "Big                120  3    98.0 ");
    // Special characters in the name are escaped on the member line itself.
    EXPECT_EQ(NewLookMemberLine(FixedText("A&\"B", 18), 0, 2), "A&amp;&quot;B" + QString(14, ' ') + " 0    2    .0 ");
}

TEST_F(ConferencePagesTest, HeaderMovesWhenTheMemberLineLastReadHasMoreThan99Wins)
{
    // Dee (alone in conference 3) gets 100 wins in the season: her
    // conference leads, so her line is the first read; the last line read is
    // a member of the last conference, with few wins.
    for (int w = 0; w < 20; ++w)
        for (int g = 0; g < 5; ++g) {
            // Overwrites slots 0 to 4 of weeks 1 to 20 so the home team, 1 + 2g, always wins 10-3.
            // Dee always picks that home team, which gives her 100 wins.
            game(w + 1, g, 1 + g * 2, 2 + g * 2, 10, 3);
            pick(dee, w + 1, g, 1 + g * 2, 1);
        }
    // The season then covers all twenty weeks.
    s.CurrentWeek = 20;
    ini("WhatDisplay", "new");
    auto w = open();
    w->OutputWeb(0);
    const QString text = QString::fromLatin1(page("vaskconference.htm"));
    const QStringList lines = text.split("\r\n");
    QStringList headers;
    for (const QString& l : lines)
        if (l.startsWith("Player"))
            headers << l;
    // There is one header per cell, and here three conferences have members.
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers[0].indexOf('W'), 18);   // first cell: Dee's line, the first read
    EXPECT_EQ(headers[1].indexOf('W'), 19);   // the others follow the last line
    EXPECT_EQ(headers[2].indexOf('W'), 19);
}

// Clicking the output button with a web-page answer that doesn't view shows one message naming the
// pages written. The "4" display gives the same single-page message as the old look with both
// pages off. Under the new look, "both pages" makes no difference.
TEST_F(ConferencePagesTest, OutputButtonNamesThePagesWritten)
{
    struct Case {
        const char* display;
        bool both;
        int sort;
        QString message;
    };
    const QString tail = " and placed in the Webpages directory.";
    const Case cases[] = {
        {"old", true, 0, "A Current Week Webpage named WCONPOOL.HTM and Season Webpage named SCONPOOL.HTM were created" + tail},
        {"old", false, 0, "A Webpage named SCONPOOL.HTM was created" + tail},
        {"old", false, 2, "A Webpage named WCONPOOL.HTM was created" + tail},
        {"4", false, 0, "A Webpage named SCONPOOL.HTM was created" + tail},
        {"new", true, 0, "A Webpage named vaskconference.htm was created" + tail},
    };
    for (const Case& c : cases) {
        ini("WhatDisplay", c.display);
        ini("Sort", QString::number(c.sort));
        s.ConferenceBothPages = c.both;
        auto w = open();
        // Dialogs recorded by opening the window are cleared, so only this click's message is
        // counted.
        platform::ClearShownDialogs();
        QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
        w->cmdPrint->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << c.display;
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Conference Pool Webpage");
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, c.message);
        // Closes the window before the next case reopens it with new ini values.
        w->reject();
    }

    // Viewing opens the page and says nothing; Cancel does nothing.
    ini("WhatDisplay", "new");
    auto w = open();
    platform::ClearShownDialogs();
    platform::ClearShellOpens();
    // Answering "view" opens the written page through the shell, and no message is shown.
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w->cmdPrint->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("vaskconference.htm"));
    // The page is removed so the Cancel check below can tell whether anything was written.
    QFile::remove(folder.path("Webpages/vaskconference.htm"));
    QueueOutputChooserAnswer(OutputChooserAnswer::Cancel());
    w->cmdPrint->click();
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/vaskconference.htm")));
}

// A folder in the page's place makes the write fail. The error is shown, and the shell opens
// nothing even though viewing was asked for.
TEST_F(ConferencePagesTest, PageThatCannotBeWrittenShowsTheErrorAndOpensNothing)
{
    ini("WhatDisplay", "old");
    s.ConferenceBothPages = false;
    QDir(folder.path("Webpages")).mkdir("sconpool.htm");   // a folder in the page's place
    auto w = open();
    platform::ClearShownDialogs();
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w->cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write")) << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

// A window that is never shown still writes its pages with no dialogs. Unload writes WhatDisplay
// back to the ini unchanged, for both display values.
TEST_F(ConferencePagesTest, HiddenWindowWritesBothDisplaysWithoutShowingAnything)
{
    for (const char* display : {"old", "new"}) {
        ini("WhatDisplay", display);
        s.ConferenceBothPages = true;
        // The window is built directly, not through open, so OpenPoolOptions stays at its default.
        frmPConference w(s);
        platform::ClearShownDialogs();
        const QStringList written = w.OutputWeb(0);
        EXPECT_FALSE(written.isEmpty()) << display;
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(platform::ShownDialogs().isEmpty()) << display;
        w.Unload();
        EXPECT_EQ(platform::GetPrivateProfileString(kConferenceSection, "WhatDisplay", "", 255, folder.ini()),
                  QString::fromLatin1(display));
    }
}

} // namespace

} // namespace conference_pages_test_unit
