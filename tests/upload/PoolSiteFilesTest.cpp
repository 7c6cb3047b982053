// The files offered for upload and the FTP account in the per-user store.
#include "support/TestProgramFolder.h"
#include "upload/PoolSiteFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace pool_site_files_test_unit {

namespace {

// Creates an empty file: these tests check only which names are listed and in what order.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(PoolSiteFiles, ListsFollowThePatternsInOrderWithoutRegardToCase)
{
    TestProgramFolder folder;
    const QString web = folder.path("Webpages/");
    ASSERT_TRUE(QDir().mkpath(web));
    for (const char* name : {"weekly.htm", "Index.HTM", "rules.html", "top_menu.js", "clip.rpm", "rcoaster.txt",
                             "notes.TXT", "VaskAdmin.htm", "vaskreset.HTM", "logo.gif", "Photo.JPG", "icon.PNG",
                             "Gate.class", "tune.mid", "cheer.wav", "applet.jar", "clip.rm", "rules.pdf",
                             "rules.rtf", "readme.doc", "page.htm.bak"})
        touch(web + name);
    // Within one pattern names sort without regard to case, so "Index.HTM" comes before
    // "weekly.htm" ('i' before 'w'), and under *.TXT "notes.TXT" before "rcoaster.txt".
    const LocalUploadLists lists = ListLocalUploadFiles(web);
    // "rcoaster.txt" first and again under *.TXT; the admin pages never.
    EXPECT_EQ(lists.text, (QStringList{"rcoaster.txt", "Index.HTM", "weekly.htm", "rules.html", "top_menu.js",
                                       "clip.rpm", "notes.TXT", "rcoaster.txt"}));
    // Binary names follow the pattern order gif, jpg, png, class, mid, wav, jar, rm, pdf, rtf;
    // "readme.doc" and "page.htm.bak" land in neither list.
    EXPECT_EQ(lists.binary, (QStringList{"logo.gif", "Photo.JPG", "icon.PNG", "Gate.class", "tune.mid",
                                         "cheer.wav", "applet.jar", "clip.rm", "rules.pdf", "rules.rtf"}));
}

// The web folder is never made, so the listing has no folder to read.
TEST(PoolSiteFiles, NoWebFolderGivesEmptyLists)
{
    TestProgramFolder folder;
    const LocalUploadLists lists = ListLocalUploadFiles(folder.path("Webpages/"));
    EXPECT_TRUE(lists.text.isEmpty());
    EXPECT_TRUE(lists.binary.isEmpty());
}

// The fixture's fresh per-user settings file holds no account yet, so the first load returns the
// defaults.
TEST(FtpAccountStore, DefaultsThenSavedValuesInAFilePrivateToItsOwner)
{
    TestProgramFolder folder;
    FtpAccount a = LoadFtpAccount();
    EXPECT_EQ(a.host, kDefaultFtpHost);
    EXPECT_EQ(a.userName, "anonymous");
    EXPECT_EQ(a.password, "turnpike");
    EXPECT_FALSE(a.active);

    SaveFtpAccount({"ftp.pool.test", "admin", "pw", true});
    a = LoadFtpAccount();
    EXPECT_EQ(a.host, "ftp.pool.test");
    EXPECT_EQ(a.userName, "admin");
    EXPECT_EQ(a.password, "pw");
    EXPECT_TRUE(a.active);
    // The active flag is stored as Mode "1" in the FTPClient section.
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "FTPClient", "Mode"), "1");
    // The settings file holding the password may be read by its owner only, with no group or other
    // bits.
    const QFile::Permissions p = QFile::permissions(folder.path("user-settings.ini"));
    EXPECT_TRUE(p & QFile::ReadOwner);
    EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

// label names the generated test, stored is the raw Mode text, active the expected result.
struct ModeCase {
    const char* label;
    const char* stored;
    bool active;
};
class FtpModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FtpModeTest, ANumberAboveZeroIsActive)
{
    TestProgramFolder folder;
    // Written directly rather than through SaveFtpAccount, so negative and non-numeric values can
    // be stored.
    platform::SaveSetting("Quillbrook2017", "FTPClient", "Mode", GetParam().stored);
    EXPECT_EQ(LoadFtpAccount().active, GetParam().active);
}

// Only "1" and "2" count as active; "0", "-1" and the word "active" do not.
INSTANTIATE_TEST_SUITE_P(Modes, FtpModeTest,
                         ::testing::Values(ModeCase{"zero", "0", false}, ModeCase{"one", "1", true},
                                           ModeCase{"two", "2", true}, ModeCase{"negative", "-1", false},
                                           ModeCase{"text", "active", false}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.label); });

} // namespace

} // namespace pool_site_files_test_unit
