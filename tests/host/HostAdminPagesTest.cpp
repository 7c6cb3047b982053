// The reset page, the change page, the verify page and the squares items.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "core/frmOptions.h"
#include "host/HostAdminPages.h"
#include "host/HostFetch.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "support/FileBytes.h"
#include "support/HostStandIn.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Called only by EditItemsAreRegistered, to register the host commands' window openers before they
// are looked up.
void RegisterHostWindows();

namespace host_admin_pages_test_unit {

namespace {

QString expectedFile(const QString& name)
{
    // Fixture pages are read as Latin-1 from QB_FIXTURES_DIR/host. EXPECT_TRUE records a missing
    // file but lets the comparison run.
    const QString path = QStringLiteral(QB_FIXTURES_DIR "/host/") + name;
    EXPECT_TRUE(QFileInfo::exists(path)) << name.toStdString();
    return QString::fromLatin1(FileBytes(path));
}

PlayerRecord member(const QString& name)
{
    PlayerRecord p;
    // Only the playing name is set, fitted to the fixed record width kPlayingNameWidth.
    p.PlayingName = FixedText(name, kPlayingNameWidth);
    return p;
}

TEST(HostAdminPages, ResetPageAsExpected)
{
    EXPECT_EQ(ResetPageText("http://h.example/cgi-bin/VaskAdmin22017.cgi"), expectedFile("VaskReset.htm"));
}

TEST(HostAdminPages, ChangePageEscapesMembersNames)
{
    // The names hold '<', '&' and a leading space, so the fixture pins how they are escaped and
    // kept in the page.
    const QVector<PlayerRecord> three = {member("Al <b>"), member(" Tom & Jo"), member("Zed")};
    EXPECT_EQ(ChangePageText("http://h.example/cgi-bin/VaskAdmin2017.cgi",
                             "http://h.example/users2017/NFLVask/AB12/adminlist2017.php", "boss@pool.example", three,
                             3),
              expectedFile("VaskAdminChange.htm"));
    const QString empty = ChangePageText("http://h.example/cgi-bin/VaskAdmin2017.cgi",
                                         "http://h.example/users2017/NFLVask/AB12/adminlist2017.php", "", {}, 0);
    EXPECT_EQ(empty, expectedFile("VaskAdminChangeEmpty.htm"));
    // The alert's literal, exactly.
    EXPECT_TRUE(empty.contains(QStringLiteral("alert(\"\\nWHOOPS!!\\Need the player name!\");")));
}

// The first field names the generated test, and the five pool flags are in the order regular,
// survivor, survivor2, margin, high5.
struct VerifyCase {
    const char* name;
    const char* status;
    std::array<bool, 5> pools;
    const char* fixture;
};

class VerifyPage : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyPage, MatchesItsFixture)
{
    HostPasswordChange c;
    // The name and password hold quotes, '&' and angle brackets, so each fixture also pins the
    // escaping.
    c.name = "Tom & \"Jo\"";
    c.status = GetParam().status;
    c.password = "pw<1>";
    c.email = "tj@example.com";
    c.regular = GetParam().pools[0];
    c.survivor = GetParam().pools[1];
    c.survivor2 = GetParam().pools[2];
    c.margin = GetParam().pools[3];
    c.high5 = GetParam().pools[4];
    c.favouriteTeam = "Green Bay";
    EXPECT_EQ(VerifyPageText("http://h.example/cgi-bin/VaskAdmin2017.cgi", "boss@pool.example", c),
              expectedFile(QLatin1String(GetParam().fixture)));
}

INSTANTIATE_TEST_SUITE_P(
    StatusesAndMarks, VerifyPage,
    ::testing::Values(VerifyCase{"ActiveAllPools", "A", {true, true, true, true, true}, "VerifyActiveAll.htm"},
                      VerifyCase{"DeleteNoPools", "D", {false, false, false, false, false}, "VerifyDeleteNone.htm"},
                      VerifyCase{"OtherStatusSomePools", "", {true, false, true, false, true}, "VerifyOtherSome.htm"}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return std::string(info.param.name); });

class HostAdminCommands : public ::testing::Test {
protected:
    TestProgramFolder pf;
    AppState s;
    void SetUp() override
    {
        // Prepares the program folder and makes its Webpages folder, where the commands write
        // their pages.
        pf.prepare(s);
        QDir(pf.dir.path()).mkdir("Webpages");
        s.PoolAccountKey = "Ab12";
        platform::WritePrivateProfileString("Options", "MakerHost", "http://h.example", pf.ini());
    }
    void setHost(const QString& host) { platform::WritePrivateProfileString("Options", "Host", host, pf.ini()); }
};

TEST_F(HostAdminCommands, ResetPageOnlyForTheMakersHost)
{
    for (const QString& host : {QString(), QStringLiteral("http://own.example")}) {
        setHost(host);
        platform::ClearShownDialogs();
        resetsipi(s, nullptr);
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        // An empty Host is refused here, even though PoolOnMakerHost counts it as the maker's
        // host. Only Host set to the maker's name writes the reset page.
        EXPECT_EQ(platform::ShownDialogs()[0].prompt,
                  " Option only Available when signup & pick files are on quillbrooks Host ");
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Reset Signup and Test Pick Files");
        EXPECT_FALSE(QFileInfo::exists(pf.path("Webpages/VaskReset.htm")));
    }
    setHost(MakerHostName());
    resetsipi(s, nullptr);
    // The page posts to cgi-bin/VaskAdmin22017.cgi on MakerHost, and the written file is then
    // opened through the shell.
    EXPECT_EQ(QString::fromLatin1(FileBytes(pf.path("Webpages/VaskReset.htm"))),
              ResetPageText("http://h.example/cgi-bin/VaskAdmin22017.cgi"));
    ASSERT_FALSE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().last().endsWith("Webpages/VaskReset.htm"));
}

TEST_F(HostAdminCommands, SquaresItemsOpenTheAdminPages)
{
    platform::WritePrivateProfileString("Options", "SquaresHost", "http://sq.example", pf.ini());
    editsquares(s, nullptr);
    editsquares2(s, nullptr);
    // editsquares opens the grid in folder "a" and editsquares2 the grid in folder "0", in that
    // order.
    EXPECT_EQ(platform::ShellOpens(),
              (QStringList{"http://sq.example/a/Ab12Admin.php", "http://sq.example/0/Ab12Admin.php"}));
}

TEST_F(HostAdminCommands, ChangePageFetchesThePasswordFileFirst)
{
    // HostStandIn serves HTTP locally, and its base() replaces MakerHost so fetches reach it.
    HostStandIn host;
    ASSERT_TRUE(host.ready) << host.failure.toStdString();
    platform::WritePrivateProfileString("Options", "MakerHost", host.base(), pf.ini());
    // The recipient is 60 'x' characters plus two spaces, used to check that the page keeps only
    // 48.
    platform::WritePrivateProfileString("Picksheets", "Recipient", QString(60, 'x') + "  ", pf.ini());
    platform::ForceInternetConnected(1);
    s.Players = {member("Al <b>")};
    s.PlayerCount = 1;

    // A 404 for the password file gives one message naming the URL and status, and no page is
    // written.
    host.answer("/users2017/NFLVask/Ab12/pass2017.txt", 404);
    oldcreateadmin(s, nullptr);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(" Problem getting password file properly " +
                                                              host.base() + "/users2017/NFLVask/Ab12/pass2017.txt\r\n"))
        << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains("404"));
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Get Password File");
    EXPECT_FALSE(QFileInfo::exists(pf.path("Webpages/VaskAdmin.htm")));

    HostStandIn good;
    ASSERT_TRUE(good.ready);
    // A single password record made of quoted comma-separated fields, ending in a number and
    // "\r\n".
    good.put("/users2017/NFLVask/Ab12/pass2017.txt", "\"A\",\"Al <b>\",\"secret\",\"a@b.c\",\"r\",\"\",\"\",\"\",\"\",3\r\n");
    platform::WritePrivateProfileString("Options", "MakerHost", good.base(), pf.ini());
    platform::ClearShownDialogs();
    oldcreateadmin(s, nullptr);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QString page = QString::fromLatin1(FileBytes(pf.path("Webpages/VaskAdmin.htm")));
    EXPECT_TRUE(page.contains("<OPTION>Al &lt;b&gt;</OPTION>"));
    EXPECT_TRUE(page.contains("NAME=\"to\" VALUE=\"" + QString(48, 'x') + "\""));   // cut to 48
    // The temporary copy of the password file must not be readable by group or others, yet it
    // still holds the password.
    EXPECT_EQ(QFileInfo(pf.path("temppass2017.txt")).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    EXPECT_TRUE(FileBytes(pf.path("temppass2017.txt")).contains("secret"));
}

} // namespace


namespace {
TEST(HostCommands, EditItemsAreRegistered)
{
    // Openers are looked up only after this call has registered them.
    RegisterHostWindows();
    for (const char* command : {"createadminpage", "resetsipi", "editsquares", "editsquares2"})
        EXPECT_TRUE(HasWindowOpener(command)) << command;
}
} // namespace

} // namespace host_admin_pages_test_unit
