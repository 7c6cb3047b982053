// The small pieces every site page writer shares.
#include "core/HostAddresses.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "website/SitePieces.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace site_pieces_test_unit {

namespace {

// value is passed to PageEnterTransition; line is the expected meta tag, or empty when no tag is
// written.
struct TransitionCase {
    const char* name;
    int value;
    const char* line;
};
class PageEnterTransitions : public ::testing::TestWithParam<TransitionCase> {};
TEST_P(PageEnterTransitions, Line)
{
    EXPECT_EQ(PageEnterTransition(GetParam().value), QString::fromLatin1(GetParam().line));
}
// 0 gives nothing, 1 a blend, and 2 to 25 a reveal whose Transition is value minus 2 (2 gives 0,
// 25 gives 23); 26 and above give nothing.
const TransitionCase kTransitions[] = {
    {"None", 0, ""},
    {"Blend", 1, "<meta http-equiv=\"Page-Enter\" content=\"BlendTrans(Duration = 4)\">"},
    {"FirstReveal", 2, "<meta http-equiv=\"Page-Enter\" content=\"RevealTrans(Duration=4,Transition=0)\">"},
    {"LastReveal", 25, "<meta http-equiv=\"Page-Enter\" content=\"RevealTrans(Duration=4,Transition=23)\">"},
    {"AboveRange", 26, ""},
    {"ByteTop", 255, ""},
};
INSTANTIATE_TEST_SUITE_P(Site, PageEnterTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    int hpTitle;
    const char* tag;
};
class TitleGraphics : public ::testing::TestWithParam<TitleCase> {};
TEST_P(TitleGraphics, ImageTag)
{
    EXPECT_EQ(TitleGraphicTag(GetParam().hpTitle, QStringLiteral("own title.gif")), QString::fromLatin1(GetParam().tag));
}
// Values 0 to 5 pick stock images, 6 uses the file name passed in, and 7 or more gives no tag.
const TitleCase kTitles[] = {
    {"Stock0", 0, "<img src=\"hptitle.gif\">"},   {"Stock1", 1, "<img src=\"hptitle2.gif\">"},
    {"Stock2", 2, "<img src=\"hptitle.jpg\">"},   {"Stock3", 3, "<img src=\"mid-air.gif\">"},
    {"Stock4", 4, "<img src=\"pool_one.gif\">"},  {"Stock5", 5, "<img src=\"pool_two.gif\">"},
    {"OwnPicture", 6, "<img src=\"own title.gif\">"}, {"NoImage", 7, ""},
    {"AboveSeven", 8, ""},                         {"ByteTop", 255, ""},
};
INSTANTIATE_TEST_SUITE_P(Site, TitleGraphics, ::testing::ValuesIn(kTitles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TitleGraphicsOwn, FileNameCannotBreakTheTag)
{
    // The file name is HTML-escaped, so a quote or angle bracket cannot close the src attribute or
    // open a new tag.
    EXPECT_EQ(TitleGraphicTag(6, QStringLiteral("a\"><script>.gif")),
              "<img src=\"a&quot;&gt;&lt;script&gt;.gif\">");
}

struct HomeCase {
    const char* name;
    bool gate;
    const char* password;
    const char* file;
};
class HomePageFiles : public ::testing::TestWithParam<HomeCase> {};
TEST_P(HomePageFiles, Name)
{
    EXPECT_EQ(HomePageFile(GetParam().gate, QString::fromLatin1(GetParam().password)),
              QString::fromLatin1(GetParam().file));
}
// Without the gate the home page is always index.htm. With it, the password is trimmed and ".htm"
// is added, keeping letter case and inner spaces.
const HomeCase kHomes[] = {
    {"NoGate", false, "Secret", "index.htm"},
    {"NoGateEmptyPassword", false, "", "index.htm"},
    {"Gate", true, "Secret", "Secret.htm"},
    {"GateKeepsLetterCase", true, "MiXeD", "MiXeD.htm"},
    {"GateTrimsBlanks", true, "  Pass word  ", "Pass word.htm"},
};
INSTANTIATE_TEST_SUITE_P(Site, HomePageFiles, ::testing::ValuesIn(kHomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowTitle, StyleAndLines)
{
    // The first argument colours the heading rule, the second colours the highlight rule, and the
    // third is the highlight's margin-top, which lifts it back over the heading. Both rules share
    // one font declaration.
    const QStringList style = ShadowTitleStyle("#112233", "#445566", "-43px");
    ASSERT_EQ(style.size(), 2);
    EXPECT_TRUE(style[0].startsWith(".heading { color: #112233; margin-left: 10px;"));
    EXPECT_TRUE(style[1].startsWith(".headinghl { color: #445566; margin-top: -43px; margin-left: 8px;"));
    for (const QString& rule : style)
        EXPECT_TRUE(rule.contains("font-family: Arial, helvetica; font-size: 32px; font-weight: bold; line-height: 40px;"));
    // The same escaped text goes into both divs, heading first.
    EXPECT_EQ(ShadowTitleLines("Tom & <Jerry>"),
              (QStringList{"<div class=\"heading\">Tom &amp; &lt;Jerry&gt;</div>",
                           "<div class=\"headinghl\">Tom &amp; &lt;Jerry&gt;</div>"}));
}

TEST(SiteTeamTexts, OutsideTheTablesIsTeamZero)
{
    QString table[kTeamTextCodes];
    table[0] = "   ";
    table[34] = "Under";
    EXPECT_EQ(SiteTeamText(table, 34), "Under");
    // Any code outside the table (35, 255 or -1) falls back to entry 0 instead of reading out of
    // range.
    EXPECT_EQ(SiteTeamText(table, 35), "   ");
    EXPECT_EQ(SiteTeamText(table, 255), "   ");
    EXPECT_EQ(SiteTeamText(table, -1), "   ");
}

TEST(WebFolder, WebpagesOrProgramFolder)
{
    TestProgramFolder pf;
    AppState s;
    pf.prepare(s);
    // With no Webpages subfolder, pages go to the program folder itself; once Webpages exists, it
    // is used.
    EXPECT_EQ(QDir(EnterWebFolder(s)), QDir(pf.dir.path()));
    QDir(pf.dir.path()).mkdir("Webpages");
    EXPECT_EQ(QDir(EnterWebFolder(s)), QDir(pf.path("Webpages")));
}

// ---------------------------------------------------------------------------
// Mobile buttons

class MobileButtons : public ::testing::Test {
protected:
    TestProgramFolder pf;
    // Initialised when the fixture is constructed, before SetUp creates the folder.
    QString web = pf.path("Webpages");
    void SetUp() override { QDir(pf.dir.path()).mkdir("Webpages"); }
    // Creates an empty page file; only its name matters to the table builder. A failed ASSERT here
    // leaves just this helper.
    void page(const QString& name)
    {
        QFile f(QDir(web).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(MobileButtons, ThreeLowestBracketPages)
{
    // Bracket pages are sorted by number, not by text, so 2, 5 and 9 fill slots 0 to 2. The
    // number-less bracket.htm is ignored, and bracket 12 gets no button.
    for (int n : {12, 2, 9, 5})
        page(QStringLiteral("bracket%1.htm").arg(n));
    page("bracket.htm");
    const MobileButtonTable t = BuildMobileButtonTable(web, "", pf.ini(), "AbCd");
    EXPECT_EQ(t[0].caption, "Bracket 2");
    EXPECT_EQ(t[0].target, "bracket2.htm");
    EXPECT_EQ(t[0].icon, "Bracket.png");
    EXPECT_EQ(t[1].caption, "Bracket 5");
    EXPECT_EQ(t[2].caption, "Bracket 9");
    EXPECT_EQ(t[2].target, "bracket9.htm");
    EXPECT_EQ(FindMobileButton(t, "bracket 12"), -1);
}

TEST_F(MobileButtons, FewerBracketPagesLeaveSlotsEmpty)
{
    // With only these two pages, slot 0 shows Bracket 64 and slots 1 and 2 stay empty.
    page("bracket64.htm");
    page("bracket65.htm");
    const MobileButtonTable t = BuildMobileButtonTable(web, "", pf.ini(), "AbCd");
    EXPECT_EQ(t[0].caption, "Bracket 64");
    EXPECT_TRUE(t[1].empty());
    EXPECT_TRUE(t[2].empty());
}

struct ConferenceCase {
    const char* name;
    const char* whatDisplay;
    const char* target;   // empty: slot 4 stays empty
};
class MobileConferenceButton : public ::testing::TestWithParam<ConferenceCase> {
protected:
    TestProgramFolder pf;
};
TEST_P(MobileConferenceButton, Slot4)
{
    const MobileButtonTable t =
        BuildMobileButtonTable(pf.path("Webpages"), QString::fromLatin1(GetParam().whatDisplay), pf.ini(), "AbCd");
    const QString target = QString::fromLatin1(GetParam().target);
    EXPECT_EQ(t[4].target, target);
    EXPECT_EQ(t[4].caption, target.isEmpty() ? QString() : QStringLiteral("Conference"));
    EXPECT_EQ(FindMobileButton(t, "CONFERENCE"), target.isEmpty() ? -1 : 4);
}
// WhatDisplay "new" points slot 4 at vaskconference.htm, and "old" in any case points it at
// sconpool.htm. Empty or other values leave the slot without caption or target, so the lookup
// returns -1.
const ConferenceCase kConferenceCases[] = {
    {"Empty", "", ""},
    {"New", "new", "vaskconference.htm"},
    {"OldCapitals", "OLD", "sconpool.htm"},
    {"Other", "neither", ""},
};
INSTANTIATE_TEST_SUITE_P(Site, MobileConferenceButton, ::testing::ValuesIn(kConferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileButtons, FixedSlotsHostTargetsAndLookup)
{
    platform::WritePrivateProfileString("Options", kSquaresHostKey, "http://squares.example", pf.ini());
    platform::WritePrivateProfileString("Options", kOddsSiteKey, "http://odds.example", pf.ini());
    platform::WritePrivateProfileString("Options", kLeagueSiteKey, "http://league.example", pf.ini());
    const MobileButtonTable t = BuildMobileButtonTable(web, "", pf.ini(), "AbCd");
    // Squares targets join the host, "/a/", the key passed in and the page name.
    EXPECT_EQ(t[18].target, "http://squares.example/a/AbCdSquare1.php");
    EXPECT_EQ(t[19].target, "http://squares.example/a/AbCdSquare2.php");
    EXPECT_EQ(t[35].target, "http://odds.example/nfl/odds/las-vegas/");
    EXPECT_EQ(t[36].target, "http://league.example/injuries");
    EXPECT_EQ(t[34].caption, "NFL Mon Nite");
    EXPECT_EQ(t[34].target, "mnf.htm");
    EXPECT_EQ(t[34].icon, "Monday.png");
    EXPECT_EQ(t[22].caption, "Low Position(s)");
    for (int slot : {24, 37, 38, 39, 40})
        EXPECT_TRUE(t[slot].empty()) << slot;
    // The first slot of a caption, any letter case; an empty caption matches no empty slot.
    EXPECT_EQ(FindMobileButton(t, "nfl power"), 33);
    EXPECT_EQ(FindMobileButton(t, "Weekly"), 23);
    EXPECT_EQ(FindMobileButton(t, ""), -1);
    EXPECT_EQ(FindMobileButton(t, "Nothing"), -1);
}

// LoadSiteBuildState copies CurrentWeek into six week fields and reads UseSmart, WhatDisplay and
// the custom menu title from the ini. It also sets HasSurvivor2Members to -1 because a player
// belongs to that survivor pool, while the other survivor flag stays 0.
TEST(SiteBuildStateLoad, FromTheRunningState)
{
    TestProgramFolder pf;
    AppState s;
    pf.prepare(s);
    s.CurrentWeek = 7;
    s.Players.resize(2);
    s.PlayerCount = 2;
    s.Players[1].Survivor2Member = 1;
    platform::WritePrivateProfileString("Picksheets", "UseSmart", "1", pf.ini());
    platform::WritePrivateProfileString("Conference", "WhatDisplay", "new", pf.ini());
    platform::WritePrivateProfileString("Custom Menu", "Title", "Ours", pf.ini());
    SiteBuildState state;
    LoadSiteBuildState(s, state);
    for (int w : {state.OrigCurrentWeek, state.ThisWeeksMatches, state.AllPicksWeek, state.ExpertsWeek,
                  state.PicksheetWeek, state.SportsBoxWeek})
        EXPECT_EQ(w, 7);
    EXPECT_EQ(state.HasSurvivor2Members, -1);
    EXPECT_EQ(state.HasSurvivorMembers, 0);
    EXPECT_EQ(state.UseSmartPicksheet, 1);
    EXPECT_EQ(state.MobileButtons[4].target, "vaskconference.htm");
    EXPECT_EQ(state.CustomMenu.Title, "Ours");
}

} // namespace

} // namespace site_pieces_test_unit
