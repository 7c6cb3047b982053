// The site's run-time state: membership flags and the custom menu settings.
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "website/SiteBuildState.h"

#include <gtest/gtest.h>

namespace site_build_state_test_unit {

namespace {

// member changes one player record, and the four ints are the expected flags: -1 when the roster
// has members and 0 when it has none.
struct FlagCase {
    const char* name;
    void (*member)(PlayerRecord&);
    int survivor, survivor2, margin, conference;
};

class MembershipFlags : public ::testing::TestWithParam<FlagCase> {};

// Only the middle of three players is changed, so a flag set here comes from a player that is
// neither first nor last.
TEST_P(MembershipFlags, FromRoster)
{
    const FlagCase& c = GetParam();
    QVector<PlayerRecord> players(3);
    c.member(players[1]);
    SiteBuildState s;
    s.HasSurvivorMembers = 5;   // recomputed, not kept
    ComputeMembershipFlags(players, players.size(), s);
    EXPECT_EQ(s.HasSurvivorMembers, c.survivor);
    EXPECT_EQ(s.HasSurvivor2Members, c.survivor2);
    EXPECT_EQ(s.HasMarginMembers, c.margin);
    EXPECT_EQ(s.HasConferenceMembers, c.conference);
}

// A SurvivorMember of 2 counts as membership. For conferences only a value of 1 in slots 0 to 15
// counts: slots from 16 up and a value of 2 leave the flag at 0.
const FlagCase kFlagCases[] = {
    {"NoMembers", [](PlayerRecord&) {}, 0, 0, 0, 0},
    {"SurvivorOut", [](PlayerRecord& p) { p.SurvivorMember = 2; }, -1, 0, 0, 0},
    {"Survivor2", [](PlayerRecord& p) { p.Survivor2Member = 1; }, 0, -1, 0, 0},
    {"Margin", [](PlayerRecord& p) { p.MarginMember = 1; }, 0, 0, -1, 0},
    {"ConferenceFirst", [](PlayerRecord& p) { p.ConferenceMember[0] = 1; }, 0, 0, 0, -1},
    {"ConferenceSixteenth", [](PlayerRecord& p) { p.ConferenceMember[15] = 1; }, 0, 0, 0, -1},
    {"ConferencesBeyondSixteen",
     [](PlayerRecord& p) {
         for (int c = 16; c < kConferenceSlots; ++c)
             p.ConferenceMember[c] = 1;
     },
     0, 0, 0, 0},
    {"ConferenceByteNotOne", [](PlayerRecord& p) { p.ConferenceMember[3] = 2; }, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Roster, MembershipFlags, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first count players are read: the margin member at index 1 lies beyond a count of 1, so
// the flag stays 0.
TEST(MembershipFlagsCount, OnlyTheFirstPlayerCountEntries)
{
    QVector<PlayerRecord> players(2);
    players[1].MarginMember = 1;
    SiteBuildState s;
    ComputeMembershipFlags(players, 1, s);
    EXPECT_EQ(s.HasMarginMembers, 0);
}

// With no Custom Menu section, the title and links are empty, the three menu switches are 1,
// UseCustom is 0 and no custom group shows.
TEST(CustomMenuRead, DefaultsWhenAbsent)
{
    TestProgramFolder pf;
    const CustomMenuRecord m = ReadCustomMenu(pf.ini());
    EXPECT_EQ(m.Title, "");
    EXPECT_EQ(m.TFMenu, 1);
    EXPECT_EQ(m.NFLInfo, 1);
    EXPECT_EQ(m.NFLLinks, 1);
    EXPECT_EQ(m.UseCustom, 0);
    for (int i = 0; i < kCustomMenuLinks; ++i) {
        EXPECT_EQ(m.LinkNames[i], "");
        EXPECT_EQ(m.LinkUrls[i], "");
    }
    EXPECT_FALSE(m.ShowsCustomGroup());
}

// The title is read as 20 characters and then trimmed, and URL3 is cut to 60 characters. Link1 has
// an address but a blank name, so only index 2, from Link3, is in use.
TEST(CustomMenuRead, CutTrimmedAndInUse)
{
    TestProgramFolder pf;
    auto set = [&](const QString& key, const QString& value) {
        platform::WritePrivateProfileString("Custom Menu", key, value, pf.ini());
    };
    set("Title", "Menu of nineteen ch  tail");
    set("UseCustom", "1");
    set("NFLInfo", "0");
    set("Link3", "Club news");
    set("URL3", QString(60, 'u') + "vwx");
    set("Link1", "   ");
    set("URL1", "http://only.address/");
    const CustomMenuRecord m = ReadCustomMenu(pf.ini());
    EXPECT_EQ(m.Title, "Menu of nineteen ch");   // 20 characters read, then trimmed
    EXPECT_EQ(m.NFLInfo, 0);
    EXPECT_EQ(m.UseCustom, 1);
    EXPECT_EQ(m.LinkUrls[2], QString(60, 'u'));
    EXPECT_EQ(m.LinkUrls[0], "http://only.address/");
    EXPECT_EQ(m.LinksInUse(), QVector<int>{2});
    EXPECT_TRUE(m.ShowsCustomGroup());
}

} // namespace

} // namespace site_build_state_test_unit
