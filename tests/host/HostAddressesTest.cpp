// Host addresses from the settings, the own-host choice and the account key.
#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/frmOptions.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace host_addresses_test_unit {

namespace {

// pf is declared before ini, so pf already exists when ini copies its settings path.
class HostAddressesTest : public ::testing::Test {
protected:
    TestProgramFolder pf;
    QString ini = pf.ini();
    // Every value goes into the [Options] section.
    void set(const char* key, const QString& value)
    {
        platform::WritePrivateProfileString("Options", key, value, ini);
    }
};

TEST_F(HostAddressesTest, DefaultsAndSettings)
{
    EXPECT_EQ(MakerHostBase(ini), "http://" + MakerHostName());
    const HostAddresses defaults = ReadHostAddresses(ini);
    EXPECT_FALSE(defaults.squaresHost.isEmpty());
    EXPECT_FALSE(defaults.leagueSite.isEmpty());
    EXPECT_FALSE(defaults.oddsSite.isEmpty());
    EXPECT_EQ(defaults.newsSites.size(), kNewsSiteCount);
    set("MakerHost", "http://127.0.0.1:9/");   // one trailing "/" or none
    set("SquaresHost", "http://sq.example//");
    set("NewsSite3", "http://news.example");
    set("OddsSite", "");                        // empty is the default
    const HostAddresses a = ReadHostAddresses(ini);
    EXPECT_EQ(a.makerHost, "http://127.0.0.1:9");
    EXPECT_EQ(a.squaresHost, "http://sq.example");
    // Settings are numbered from 1, so NewsSite3 is element 2.
    EXPECT_EQ(a.newsSites[2], "http://news.example");
    // An empty OddsSite counts as unset and falls back to the default.
    EXPECT_EQ(a.oddsSite, defaults.oddsSite);
}

TEST_F(HostAddressesTest, PoolFilesOnTheMakersHost)
{
    set("MakerHost", "http://h.example");
    set("SquaresHost", "http://sq.example");
    // Pool files live under maker host + "/users2017/NFLVask/" + account key + "/".
    const QString folder = "http://h.example/users2017/NFLVask/Ab12/";
    EXPECT_EQ(PoolFolderUrl(ini, "Ab12"), folder);
    EXPECT_EQ(HostPicksUrl(ini, "Ab12", 0), folder + "picks.txt");
    // Week 0 gives the plain name, and week n appends "17" then n. For example, 7 gives
    // picks177.txt and 21 gives picks1721.txt.
    EXPECT_EQ(HostPicksUrl(ini, "Ab12", 7), folder + "picks177.txt");
    EXPECT_EQ(HostPicksUrl(ini, "Ab12", 21), folder + "picks1721.txt");
    EXPECT_EQ(HostEmailsUrl(ini, "Ab12", 0), folder + "emails.txt");
    EXPECT_EQ(HostEmailsUrl(ini, "Ab12", 3), folder + "emails173.txt");
    EXPECT_EQ(HostSignupUrl(ini, "Ab12"), folder + "signup2017.txt");
    EXPECT_EQ(HostPasswordFileUrl(ini, "Ab12"), folder + "pass2017.txt");
    EXPECT_EQ(HostAdminListUrl(ini, "Ab12"), folder + "adminlist2017.php");
    EXPECT_EQ(HostPicksReceivedUrl(ini, "Ab12"), folder + "picksin.php");
    EXPECT_EQ(HostRootFileUrl(ini, "spreadsscores2017.txt"), "http://h.example/spreadsscores2017.txt");
    EXPECT_EQ(HostScriptUrl(ini, "VaskAdmin22017.cgi"), "http://h.example/cgi-bin/VaskAdmin22017.cgi");
    // Grid OneTwo maps to folder "a" and ThreeFour to folder "0". The key is prefixed to the page
    // name, so Ab12 with Admin.php gives "Ab12Admin.php".
    EXPECT_EQ(SquaresPageUrl(ini, "Ab12", SquaresGrids::OneTwo, "Admin.php"), "http://sq.example/a/Ab12Admin.php");
    EXPECT_EQ(SquaresPageUrl(ini, "Ab12", SquaresGrids::ThreeFour, "Square2.php"),
              "http://sq.example/0/Ab12Square2.php");
}

TEST_F(HostAddressesTest, OwnHostServesPicksAndSignupsWhateverTheWeek)
{
    // An empty Host, the maker's name, and the maker's name in upper case all count as the maker's
    // host, so the comparison ignores case.
    for (const QString& makers : {QString(), MakerHostName(), MakerHostName().toUpper()}) {
        set("Host", makers);
        EXPECT_TRUE(PoolOnMakerHost(ReadPoolHost(ini)));
        EXPECT_TRUE(HostPicksUrl(ini, "AB12", 4).endsWith("/users2017/NFLVask/AB12/picks174.txt"));
    }
    set("Host", "http://own.example/pool/");
    EXPECT_FALSE(PoolOnMakerHost(ReadPoolHost(ini)));
    for (int week : {0, 1, 21}) {
        // On the pool's own host the week and key are ignored. File names are appended to the Host
        // value, which keeps its trailing slash.
        EXPECT_EQ(HostPicksUrl(ini, "AB12", week), "http://own.example/pool/picks.txt");
        EXPECT_EQ(HostEmailsUrl(ini, "AB12", week), "http://own.example/pool/emails.txt");
    }
    EXPECT_EQ(HostSignupUrl(ini, "AB12"), "http://own.example/pool/signup2017.txt");
    // The password file and the admin pages are only on the maker's host.
    EXPECT_TRUE(HostPasswordFileUrl(ini, "AB12").startsWith("http://" + MakerHostName()));
}

TEST_F(HostAddressesTest, TheAccountKeyIsFourLettersOrDigits)
{
    // A key is exactly four ASCII letters or digits. Three or five characters, punctuation, a
    // space or "é" are refused.
    for (const char* good : {"AB12", "abcd", "0000"})
        EXPECT_TRUE(IsPoolAccountKey(good)) << good;
    for (const char* bad : {"", "AB1", "AB123", "AB/1", "A B1", "ab.."})
        EXPECT_FALSE(IsPoolAccountKey(bad)) << bad;
    EXPECT_FALSE(IsPoolAccountKey(QString::fromUtf8("AB1\u00e9")));
}

TEST_F(HostAddressesTest, AMissingKeyIsAskedForAndStored)
{
    AppState s;
    pf.prepare(s);
    s.PoolAccountKey = "AB";
    // "AB" is not a valid key, so input is asked for. The answer "../x" is refused and the
    // question is asked again.
    platform::QueueInputAnswer("../x");   // refused: asked again
    platform::QueueInputAnswer(" Zq42 ");
    EXPECT_TRUE(EnsurePoolAccountKey(s, nullptr));
    // " Zq42 " is trimmed before it is checked, then stored both in the state and under [Options]
    // PoolAccountKey. The two refused and accepted answers account for the two recorded dialogs.
    EXPECT_EQ(s.PoolAccountKey, "Zq42");
    EXPECT_EQ(platform::GetPrivateProfileString("Options", "PoolAccountKey", "", 10, ini), "Zq42");
    EXPECT_EQ(platform::ShownDialogs().size(), 2);

    // Cancel stops the command and stores nothing.
    s.PoolAccountKey.clear();
    platform::ClearShownDialogs();
    // With no answer queued, the single prompt ends without a key. The result is false and the
    // stored key from before is kept.
    EXPECT_FALSE(EnsurePoolAccountKey(s, nullptr));
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::GetPrivateProfileString("Options", "PoolAccountKey", "", 10, ini), "Zq42");
    // A good key asks nothing.
    s.PoolAccountKey = "AB12";
    platform::ClearShownDialogs();
    EXPECT_TRUE(EnsurePoolAccountKey(s, nullptr));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

} // namespace

} // namespace host_addresses_test_unit
