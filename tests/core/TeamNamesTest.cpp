/*
 * Tests loading four team tables from an ini file in a temporary folder: names, locations, name
 * abbreviations and city abbreviations. Any code from 0 to 34 that the file does not name falls
 * back to the built-in lists. The fixture gives each test a fresh file path; write puts raw bytes
 * there, and loadAll runs all four loaders into one TeamNameTables. Overrides in the file replace
 * single entries and are cut to each table's length, while DefaultTeamCityAbbrs keeps the built-in
 * city abbreviations.
 */
#include "core/TeamNames.h"
#include "QStringPrinter.h"

#include "platform/PrivateProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace team_names_test_unit {

namespace {

class TeamNamesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the path is set here; the file exists only once a test writes it, so a test that
        // writes nothing sees the built-in lists.
        ini = dir.filePath("Quillbrook2017.ini");
    }
    void write(const QByteArray& text)
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void loadAll()
    {
        LoadTeamNames(ini, t);
        LoadTeamLocations(ini, t);
        LoadTeamNameAbbreviations(ini, t);
        LoadTeamCityAbbreviations(ini, t);
    }

    QTemporaryDir dir;
    QString ini;
    TeamNameTables t;
};

} // namespace

TEST_F(TeamNamesFile, WithoutFileTablesHoldTheBuiltInLists)
{
    loadAll();
    EXPECT_EQ(t.TeamNames[26], "49er's");
    EXPECT_EQ(t.TeamLocations[26], "San Francisco");
    EXPECT_EQ(t.TeamNameAbbrs[15], "Chi");   // Kansas City's nickname
    EXPECT_EQ(t.TeamCityAbbrs[6], "Chi");    // Chicago's city
    EXPECT_EQ(t.TeamLocations[33], "Over");
    EXPECT_EQ(t.TeamCityAbbrs[34], "Und");
    // Entry 0 is blanks in the built-in lists and reads as empty.
    EXPECT_EQ(t.TeamNames[0], "");
    EXPECT_EQ(t.TeamLocations[0], "");
    EXPECT_EQ(t.TeamNameAbbrs[0], "");
    EXPECT_EQ(t.TeamCityAbbrs[0], "");
    for (int code = 1; code <= 34; ++code) {
        EXPECT_EQ(t.TeamNames[code], BuiltInTeamName(code)) << code;
        EXPECT_EQ(t.TeamLocations[code], BuiltInTeamLocation(code)) << code;
        EXPECT_EQ(t.TeamNameAbbrs[code], BuiltInTeamNameAbbr(code)) << code;
        EXPECT_EQ(t.TeamCityAbbrs[code], BuiltInTeamCityAbbr(code)) << code;
        EXPECT_FALSE(t.TeamLocations[code].isEmpty()) << code;
    }
    // Loading only reads, so a missing file is not created.
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(TeamNamesFile, OverridesAreCutToTheirLength)
{
    // Section names match ignoring case, as "team names" shows. "Indianapolis Indiana" is cut to
    // the 16-character "Indianapolis Ind", while "Music City TN" fits. Abbreviations keep 4
    // characters, so "Bengs" becomes "Beng" and "NewYork" becomes "NewY". An empty value such as
    // 5= gives an empty entry, not the built-in one.
    write("[Team Location]\r\n12=Music City TN\r\n13=Indianapolis Indiana\r\n"
          "[team names]\r\n0=Nobody\r\n5=\r\n"
          "[Team Name Abr]\r\n7=Bengs\r\n"
          "[Team City Abr]\r\n20=NYGs\r\n21=NewYork\r\n");
    loadAll();
    EXPECT_EQ(t.TeamLocations[12], "Music City TN");
    EXPECT_EQ(t.TeamLocations[13], "Indianapolis Ind");
    EXPECT_EQ(t.TeamLocations[14], "Jacksonville");
    EXPECT_EQ(t.TeamNames[0], "Nobody");
    EXPECT_EQ(t.TeamNames[5], "");
    EXPECT_EQ(t.TeamNameAbbrs[7], "Beng");
    EXPECT_EQ(t.TeamCityAbbrs[20], "NYGs");
    EXPECT_EQ(t.TeamCityAbbrs[21], "NewY");
    // The built-in city abbreviations stay whatever the overrides say.
    EXPECT_EQ(t.DefaultTeamCityAbbrs[20], "NyG");
    EXPECT_EQ(t.DefaultTeamCityAbbrs[21], "NyJ");
    EXPECT_EQ(t.DefaultTeamCityAbbrs[1], "Ari");
    EXPECT_EQ(t.DefaultTeamCityAbbrs[32], "Hou");
}

TEST_F(TeamNamesFile, ReloadFollowsTheFile)
{
    // Reloading after the key is removed brings back the built-in "Raiders", so each load starts
    // from the built-in list rather than keeping an earlier override.
    ASSERT_TRUE(platform::WritePrivateProfileString("Team Names", "22", "Raiders LV", ini));
    LoadTeamNames(ini, t);
    EXPECT_EQ(t.TeamNames[22], "Raiders LV");
    ASSERT_TRUE(platform::DeletePrivateProfileKey("Team Names", "22", ini));
    LoadTeamNames(ini, t);
    EXPECT_EQ(t.TeamNames[22], "Raiders");
}

TEST(TeamNamesBuiltIn, OutsideTheCodesIsEmpty)
{
    EXPECT_EQ(BuiltInTeamLocation(-1), "");
    EXPECT_EQ(BuiltInTeamName(35), "");
    // Code 0's built-in abbreviation is three blanks, though the loaded tables read it as empty.
    EXPECT_EQ(BuiltInTeamNameAbbr(0), "   ");
    EXPECT_EQ(BuiltInTeamCityAbbr(11), "Gb");
}

} // namespace team_names_test_unit
