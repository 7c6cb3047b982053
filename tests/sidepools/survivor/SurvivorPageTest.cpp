// The survivor page, the list file, the hidden page writers and the pool's
// settings section.
#include "SurvivorPoolState.h"
#include "core/QStringPrinter.h"

#include "platform/PrivateProfile.h"
#include "sidepools/survivor/SurvivorInstance.h"
#include "sidepools/survivor/SurvivorPage.h"

#include <gtest/gtest.h>

namespace survivor_page_test_unit {

namespace {

// Golden pages are found under the fixtures folder given at build time.
QString Golden(const QString& name) { return QStringLiteral(QB_FIXTURES_DIR "/sidepools/survivor/") + name; }

// Compares a page with its golden file; QB_WRITE_GOLDEN=1 rewrites the file.
void ExpectGolden(const QByteArray& page, const QString& name)
{
    // When the variable is 1, the page is written to the golden file and nothing is compared, so
    // the test passes whatever the page holds.
    if (qEnvironmentVariableIntValue("QB_WRITE_GOLDEN") == 1) {
        QFile f(Golden(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(page);
        return;
    }
    // Both sides are read as Latin-1, so a mismatch prints as readable text.
    EXPECT_EQ(QString::fromLatin1(page), QString::fromLatin1(SurvivorPoolState::read(Golden(name)))) << name.toStdString();
}

// Three members over six scored weeks: Ann still in, Bob out in week slot 5
// (after a loss in slot 2), Cy (with markup in the name) out in slot 2 by a
// missed week and a loss.
SurvivorFixture ThreeMembers(SurvivorPool pool)
{
    SurvivorFixture f;
    f.pool = pool;
    // In week w, home team w beats team w + 10 by 30 to 3. A pick of w wins and a pick of w + 10
    // loses.
    for (int w = 1; w <= 6; ++w)
        f.game(w, 0, w, w + 10, 30, 3);   // the home team w wins
    f.member("Ann", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    // Bob loses with 13 in week 3 and 16 in week 6. The second loss, under the default limit of 2,
    // puts him out in slot 5.
    f.member("Bob", {{1, 1}, {2, 2}, {3, 13}, {4, 4}, {5, 5}, {6, 16}});
    // Cy misses week 2 and then loses with 13 in week 3. That is two losses by slot 2.
    f.member("Cy <b>&", {{1, 1}, {3, 13}, {4, 14}, {6, 6}});
    return f;
}

// Only lines equal to the whole text are counted, not lines that contain it.
int Count(const QStringList& lines, const QString& text)
{
    int n = 0;
    for (const QString& l : lines)
        if (l == text)
            ++n;
    return n;
}

// These are whole page lines or line openings, so tests can find rows by exact match. There is one
// per cell kind: plain, header, the week out, a win and a loss.
const QString kHand = R"(<TD ALIGN=CENTER VALIGN=MIDDLE><img src="losersurvivorhand.gif"></TD>)";
const QString kSkull = R"(<TD><img src="sm-skull.jpg"></TD>)";
const QString kWhiteCell = R"(<TD ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)";
const QString kPlainCell = R"(<TD ALIGN=CENTER><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";
const QString kOutCell = R"(<TD ALIGN=CENTER BGCOLOR="#000000"><FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)";
const QString kWinCell = R"(<TD ALIGN=CENTER BGCOLOR="#00FFCC"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";
const QString kLossCell = R"(<TD ALIGN=CENTER BGCOLOR="#FF9999"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)";

TEST(SurvivorPage, GoldenPagesOfBothPools)
{
    for (const SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
        SurvivorPoolState st;
        st.take(ThreeMembers(pool));
        // The markup in the pool title and the pool name checks that the golden page escapes them.
        st.s.PoolTitle = "Office <Pool>";
        SurvivorOptionsRef o = Survivor(pool).Options(st.s);
        o.PoolName = "Last & Standing";
        o.Prize = "25.5";
        o.UseLines = 1;
        o.TieGames = 1;
        st.s.TopMenuOnAllPages = 1;
        // Standings must be computed before the page is written, because the page is drawn from
        // the results held in the state.
        ASSERT_TRUE(ComputeSurvivorStandings(st.s, pool).ok);
        ASSERT_TRUE(OutputSurvivorPage(st.s, pool, SurvivorPageSource::StandingsWriter, false).ok);
        const QString name = Survivor(pool).pageName;
        ExpectGolden(SurvivorPoolState::read(st.webFile(name)), name);
    }
}

TEST(SurvivorPage, MemberOutInSlotFiveAndCellColours)
{
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::One));
    ASSERT_TRUE(ComputeSurvivorStandings(st.s, SurvivorPool::One).ok);
    const QStringList lines = SurvivorPageLines(st.s, SurvivorPool::One, SurvivorPageSource::StandingsWriter);
    // Bob's row: wins in slots 0, 1, 3 and 4, a loss in 2, out in 5, blank after.
    const int bob = int(lines.indexOf(kPlainCell + "Bob</TD>"));
    ASSERT_GE(bob, 0);
    EXPECT_EQ(lines[bob + 1], kWinCell + "Ari</TD>");
    EXPECT_EQ(lines[bob + 2], kWinCell + "Atl</TD>");
    EXPECT_EQ(lines[bob + 3], kLossCell + "Ind</TD>");
    EXPECT_EQ(lines[bob + 4], kWinCell + "Buf</TD>");
    EXPECT_EQ(lines[bob + 5], kWinCell + "Car</TD>");
    EXPECT_EQ(lines[bob + 6], kOutCell + "Mia</TD>");
    // Slots after the week out are blank cells, whatever the member picked there.
    for (int w = 6; w <= 20; ++w)
        EXPECT_EQ(lines[bob + 1 + w], kPlainCell + "&nbsp;</TD>") << w;
    EXPECT_EQ(lines[bob + 22], "</TR>");
    // The name with markup is escaped.
    EXPECT_TRUE(lines.contains(kPlainCell + "Cy &lt;b&gt;&amp;</TD>"));
}

// colourSpan is the width of the "Color Codes" heading. lossLegend and prizeColumn say whether the
// Loss legend and the prize column appear.
struct SummaryCase {
    const char* name;
    int losses;
    const char* prize;
    int colourSpan;
    bool lossLegend;
    bool prizeColumn;
};

// The legend is narrower and has no Loss cell when one loss ends play. A prize column appears only
// for a nonzero number; "$50" and "0" give none.
const SummaryCase kSummaryCases[] = {
    {"OneLossPrizeZero", 1, "0", 2, false, false},
    {"TwoLossesPrize25_5", 2, "25.5", 3, true, true},
    {"TenLossesPrizeNotANumber", 10, "$50", 3, true, false},
};

class SurvivorPageSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(SurvivorPageSummary, ColourCodesAndPrize)
{
    const SummaryCase& c = GetParam();
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::Two));
    st.s.Survivor2Losses = qint16(c.losses);
    st.s.Survivor2Prize = c.prize;
    ComputeSurvivorStandings(st.s, SurvivorPool::Two);
    const QStringList lines = SurvivorPageLines(st.s, SurvivorPool::Two, SurvivorPageSource::StandingsWriter);
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(c.colourSpan) +
                               R"(<FONT FACE="MS Sans Serif" COLOR="#FFFFFF" SIZE="-1">)" + "Color Codes</FONT></TD>"));
    EXPECT_EQ(lines.contains(kLossCell + "Loss</FONT></TD>"), c.lossLegend);
    EXPECT_EQ(lines.contains(kWhiteCell + "Prize $$</FONT></TD>"), c.prizeColumn);
    const QString prizeCell = R"(<TD ALIGN=CENTER BGCOLOR="#FFFFFF"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">)" +
                              QString::fromLatin1(c.prize) + "</FONT></TD>";
    EXPECT_EQ(lines.contains(prizeCell), c.prizeColumn);
    // The heading uses "One Loss" for a limit of 1 and a number otherwise.
    EXPECT_EQ(lines.contains(c.losses == 1 ? QString("Player Eliminated After One Loss<BR>")
                                           : QString("Player Eliminated After %1 Losses<BR>").arg(c.losses)),
              true);
}

INSTANTIATE_TEST_SUITE_P(Page, SurvivorPageSummary, testing::ValuesIn(kSummaryCases),
                         [](const testing::TestParamInfo<SummaryCase>& i) { return std::string(i.param.name); });

TEST(SurvivorPage, StartSlotThreeHasEighteenWeeks)
{
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::One));
    // Start slot 3 is user week 4. The columns run from week 4 to week 21, which is 18 of them, so
    // "</TR>" comes 19 lines after the heading and after each name.
    st.s.SurvivorStartWeek = 3;
    ComputeSurvivorStandings(st.s, SurvivorPool::One);
    const QStringList lines = SurvivorPageLines(st.s, SurvivorPool::One, SurvivorPageSource::StandingsWriter);
    const int heading = int(lines.indexOf(kWhiteCell + "Player / Week</TD>"));
    ASSERT_GE(heading, 0);
    for (int n = 4; n <= 21; ++n)
        EXPECT_EQ(lines[heading + n - 3], kWhiteCell + QString::number(n) + "</TD>");
    EXPECT_EQ(lines[heading + 19], "</TR>");
    // Every member row has a name cell and 18 week cells.
    const int ann = int(lines.indexOf(kPlainCell + "Ann</TD>"));
    ASSERT_GE(ann, 0);
    EXPECT_EQ(lines[ann + 19], "</TR>");
    // Ann's first cell is her week 4 pick, team 4, shown as Buf.
    EXPECT_EQ(lines[ann + 1], kWinCell + "Buf</TD>");   // slot 3 is week 4
}

TEST(SurvivorPage, NoMembersHeadingRowSizesZeroAndEmptyListFile)
{
    SurvivorPoolState st;
    SurvivorFixture f;
    // With no members, the list file is empty. The two zero cells appear, the heading row still
    // has its 21 week columns, and the table closes right after it.
    f.member("Outsider", {}, 0);
    st.take(f);
    st.s.CurrentWeek = 5;
    ASSERT_TRUE(PublishSurvivorPage(st.s, SurvivorPool::One).ok);
    EXPECT_EQ(SurvivorPoolState::read(st.folder.path("survivor.txt")), QByteArray());
    // Page lines end with CRLF, so they are split on "\r\n".
    const QStringList lines = QString::fromLatin1(SurvivorPoolState::read(st.webFile("survivor.htm"))).split("\r\n");
    const QString zero = R"(<TD ALIGN=CENTER BGCOLOR="#FFFFFF"><FONT FACE="MS Sans Serif" COLOR="#000000" SIZE="-1">0</FONT></TD>)";
    EXPECT_EQ(Count(lines, zero), 2);
    const int heading = int(lines.indexOf(kWhiteCell + "Player / Week</TD>"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(lines[heading + 22], "</TR>");
    EXPECT_EQ(lines[heading + 23], "</TABLE><P></p>");
}

TEST(SurvivorPage, LoserPoolPicturesByWriter)
{
    struct Case {
        SurvivorPool pool;
        SurvivorPageSource source;
        QString hand;
        QString title;
    };
    // With a loser pool, the first case's setup window uses the hand twice and the standings
    // writer the skull. For pool two both writers use the hand. Pool two's message title also
    // depends on which writer asks.
    const Case cases[] = {
        {SurvivorPool::One, SurvivorPageSource::SetupWindow, kHand, "Survivor Pool Web Page"},
        {SurvivorPool::One, SurvivorPageSource::StandingsWriter, kSkull, "Survivor Pool Web Page"},
        {SurvivorPool::Two, SurvivorPageSource::SetupWindow, kHand, "Survivor Pool II Web Page"},
        {SurvivorPool::Two, SurvivorPageSource::StandingsWriter, kHand, "Survivor II Pool Web Page"},
    };
    for (const Case& c : cases) {
        SurvivorPoolState st;
        st.take(ThreeMembers(c.pool));
        Survivor(c.pool).Options(st.s).LoserPool = 1;
        const QStringList lines = SurvivorPageLines(st.s, c.pool, c.source);
        EXPECT_EQ(Count(lines, c.hand), 2);
        EXPECT_TRUE(lines.contains(R"(<TD ALIGN=CENTER VALIGN=MIDDLE><img src="losersurvivor.jpg"></TD>)"));
        EXPECT_EQ(SurvivorPageMessageTitle(c.pool, c.source), c.title);

        // Not a loser pool: the instance's cemetery and the skull for all writers.
        Survivor(c.pool).Options(st.s).LoserPool = 0;
        const QStringList normal = SurvivorPageLines(st.s, c.pool, c.source);
        EXPECT_EQ(Count(normal, kSkull), 2);
        EXPECT_TRUE(normal.contains(QStringLiteral(R"(<TD ALIGN=CENTER VALIGN=MIDDLE><img src="%1"></TD>)")
                                        .arg(c.pool == SurvivorPool::One ? "cemetary.jpg" : "cemetary2.jpg")));
    }
}

TEST(SurvivorPage, OutputWebWithMessageOffersThePage)
{
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::One));
    ComputeSurvivorStandings(st.s, SurvivorPool::One);
    // The Yes answer to the "view now" question makes the page open in the shell, and that open is
    // recorded once.
    platform::QueueMsgBoxAnswer(platform::Yes);
    ASSERT_TRUE(OutputSurvivorPage(st.s, SurvivorPool::One, SurvivorPageSource::SetupWindow, true).ok);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Survivor Pool Web Page");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
        "A Web Page named survivor.htm was created.\r\nDon't forget to update your Vededu Zodo Home Page."));
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.endsWith("Would You Like To View The Page Now?"));
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("survivor.htm"));
}

TEST(SurvivorPage, PageWriterLoadFillsRowsThatOutliveIt)
{
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::Two));
    platform::WritePrivateProfileString("Survivor2", "Prize2", "40.00", st.s.IniPath);
    {
        frmSurvivorStandings2 writer(st.s);
        // Loading the writer window reads "40.00" from the ini and keeps it as "40".
        EXPECT_EQ(st.s.Survivor2Prize, "40");
        // The entries that OutputWeb fills are stored in the state and are still there after the
        // window is destroyed. Ann, the only one still in, is first.
        ASSERT_TRUE(writer.OutputWeb(0).ok);
    }
    ASSERT_EQ(st.s.Survivor2Entries.size(), 3);
    EXPECT_EQ(st.s.Survivors2Remaining, 1);
    EXPECT_EQ(st.s.Players[st.s.Survivor2Entries[0].PlayerIndex].PlayingName.trimmed(), "Ann");
    EXPECT_TRUE(QFile::exists(st.webFile("survivorII.htm")));
    EXPECT_TRUE(QFile::exists(st.folder.path("survivor2.txt")));
    // OutputWeb with 0 writes the page and the list file without showing a dialog.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST(SurvivorPage, MissingWebFolderPutsThePageInTheProgramFolder)
{
    // The false argument leaves the state without its web folder, and the page is written to the
    // program folder.
    SurvivorPoolState st(false);
    st.take(ThreeMembers(SurvivorPool::One));
    ASSERT_TRUE(PublishSurvivorPage(st.s, SurvivorPool::One).ok);
    EXPECT_TRUE(QFile::exists(st.folder.path("survivor.htm")));
}

TEST(SurvivorListFile, OneLinePerMemberAndWeekUpToTheCurrentWeek)
{
    SurvivorPoolState st;
    st.take(ThreeMembers(SurvivorPool::One));
    // The padded location is trimmed in the list file.
    st.s.TeamLocations[4] = "  Buffalo  ";
    st.s.CurrentWeek = 4;
    st.s.SurvivorStartWeek = 1;
    ASSERT_TRUE(ComputeSurvivorStandings(st.s, SurvivorPool::One).ok);
    // There is one line for each member and week slot, from start slot 1 up to slot 3 (the current
    // week 4 minus 1). Each line holds the name as typed (not escaped), the pick's location (empty
    // for a missed week) and the slot the member went out in (25 while still in).
    EXPECT_EQ(SurvivorPoolState::read(st.folder.path("survivor.txt")),
              "Ann,Atlanta,25\r\nAnn,Baltimore,25\r\nAnn,Buffalo,25\r\n"
              "Bob,Atlanta,5\r\nBob,Indianapolis,5\r\nBob,Buffalo,5\r\n"
              "Cy <b>&,,2\r\nCy <b>&,Indianapolis,2\r\nCy <b>&,Jacksonville,2\r\n");

    // A current week before the start week gives an empty file.
    st.s.CurrentWeek = 1;
    ASSERT_TRUE(ComputeSurvivorStandings(st.s, SurvivorPool::One).ok);
    EXPECT_EQ(SurvivorPoolState::read(st.folder.path("survivor.txt")), QByteArray());
}

// ---- Settings ---------------------------------------------------------------

TEST(SurvivorSettings, DefaultsWithoutTheSections)
{
    // With no Survivor sections in the ini, both pools read these defaults.
    SurvivorPoolState st;
    for (const SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
        const SurvivorOptionsRef o = Survivor(pool).Options(st.s);
        EXPECT_EQ(o.PoolName, Survivor(pool).defaultName);
        EXPECT_FALSE(o.Active);
        EXPECT_EQ(o.Losses, 2);
        EXPECT_EQ(o.MissedWeeks, 1);
        EXPECT_EQ(o.NoDups, 1);
        EXPECT_EQ(o.TieGames, 0);
        EXPECT_EQ(o.UsePopup, 1);
        EXPECT_EQ(o.StartWeek, 0);
    }
}

TEST(SurvivorSettings, HandEditedValuesAsRead)
{
    struct Case {
        const char* key;
        const char* value;
        std::function<int(const AppState&)> read;
        int expected;
    };
    // Activate2 reads any nonzero number as 1 and text as 0. Losses2 is held between 1 and 10, and
    // Erase2, the start week, is capped at 20.
    const Case cases[] = {
        {"Activate2", "-1", [](const AppState& s) { return int(s.Survivor2Active); }, 1},
        {"Activate2", "5", [](const AppState& s) { return int(s.Survivor2Active); }, 1},
        {"Activate2", "abc", [](const AppState& s) { return int(s.Survivor2Active); }, 0},
        {"Losses2", "0", [](const AppState& s) { return int(s.Survivor2Losses); }, 1},
        {"Losses2", "15", [](const AppState& s) { return int(s.Survivor2Losses); }, 10},
        {"Erase2", "3", [](const AppState& s) { return int(s.Survivor2StartWeek); }, 3},
        {"Erase2", "25", [](const AppState& s) { return int(s.Survivor2StartWeek); }, 20},
    };
    for (const Case& c : cases) {
        SurvivorPoolState st;
        // Each case rereads the settings into a new state, so one key's value cannot affect the
        // next case.
        platform::WritePrivateProfileString("Survivor2", c.key, c.value, st.s.IniPath);
        ReadMainSettings(st.s.IniPath, st.s, nullptr, 16777216.0);
        EXPECT_EQ(c.read(st.s), c.expected) << c.key << "=" << c.value;
    }
}

TEST(SurvivorSettings, SectionWrittenInOrderAndReadBack)
{
    SurvivorPoolState st;
    SurvivorOptionsRef o = Survivor(SurvivorPool::Two).Options(st.s);
    o.PoolName = "Second Chance";
    o.Losses = 3;
    o.StartWeek = 4;
    o.Active = true;
    o.Music = 2;
    o.Prize = SurvivorPrizeFromBox(SurvivorPool::Two, "$50");
    ASSERT_TRUE(SaveSurvivorSettings(st.s, SurvivorPool::Two, st.s.IniPath));
    // The keys of pool two's section are written in this fixed order.
    EXPECT_EQ(platform::GetPrivateProfileKeys("Survivor2", st.s.IniPath),
              (QStringList{"SurName2", "UsePopup2", "NoDups2", "LoserPool2", "Midi2", "BG2", "Activate2", "Losses2",
                           "UseLines2", "MissedWeeks2", "TieGames2", "Erase2", "Prize2"}));
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor2", "Prize2", "", 20, st.s.IniPath), "$50");
    EXPECT_EQ(platform::GetPrivateProfileString("Survivor2", "Activate2", "", 20, st.s.IniPath), "1");
    // The "$50" typed for pool two is written as is, but ReadSurvivor2Prize turns text that is not
    // a number into "0".
    EXPECT_EQ(ReadSurvivor2Prize(st.s.IniPath), "0");

    // A new AppState shows the values come back from the file and not from memory.
    auto again = std::make_unique<AppState>();
    ReadMainSettings(st.s.IniPath, *again, nullptr, 16777216.0);
    EXPECT_EQ(again->Survivor2PoolName, "Second Chance");
    EXPECT_EQ(again->Survivor2Losses, 3);
    EXPECT_EQ(again->Survivor2StartWeek, 4);
    EXPECT_TRUE(again->Survivor2Active);
    EXPECT_EQ(again->Survivor2Music, 2);
    // Survivor I's section untouched.
    EXPECT_TRUE(platform::GetPrivateProfileKeys("Survivor", st.s.IniPath).isEmpty());
}

// A name as long as the box takes (39 characters) comes back whole after a
// restart, for both pools.
TEST(SurvivorSettings, FullLengthPoolNameSurvivesARestart)
{
    // The name is 39 characters and ends in 'Z', so a dropped last character would show.
    const QString name = QString(38, QLatin1Char('N')) + QLatin1Char('Z');
    for (const SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
        SurvivorPoolState st;
        Survivor(pool).Options(st.s).PoolName = name;
        ASSERT_TRUE(SaveSurvivorSettings(st.s, pool, st.s.IniPath));
        auto again = std::make_unique<AppState>();
        ReadMainSettings(st.s.IniPath, *again, nullptr, 16777216.0);
        EXPECT_EQ(Survivor(pool).Options(*again).PoolName, name);
    }
}

TEST(SurvivorSettings, PrizeBoxRules)
{
    // Pool one keeps only a number, so "$50" becomes "0" and "25.50" loses its trailing zero. Pool
    // two keeps the text as typed.
    EXPECT_EQ(SurvivorPrizeFromBox(SurvivorPool::One, "$50"), "0");
    EXPECT_EQ(SurvivorPrizeFromBox(SurvivorPool::One, "25.50"), "25.5");
    EXPECT_EQ(SurvivorPrizeFromBox(SurvivorPool::Two, "$50"), "$50");
}

} // namespace

} // namespace survivor_page_test_unit
