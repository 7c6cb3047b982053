/*
 * Tests the design settings as they pass through a settings file. ReadMainSettings and then
 * LoadDesignSettings fill StartupSettings, DesignSettings and SiteBuildState from the file;
 * SaveDesignSettings writes them back at close, and RestoreDefaultDesigns rewrites a fixed set of
 * keys and updates memory. Each test writes raw file bytes, runs the two reads through
 * startAndOpenManager, then saves or restores, and reads the result back either key by key or as a
 * section/key map. The last tests check entries of the stock picture tables and how ParseHexColor
 * splits colour text.
 */
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"
#include "core/QStringPrinter.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "platform/UserSettings.h"
#include "support/FileBytes.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace design_settings_test_unit {

namespace {

// A program folder of its own with a settings file path in it, and the two
// reads the program makes before the manager closes: start-up's and the
// manager's load.
class DesignSettingsFile : public ::testing::Test {
protected:
    // Each test has its own temporary folder, and the user settings file is pointed into it so no
    // test touches another's files.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("Quillbrook2017.ini");
        platform::SetUserSettingsFile(dir.filePath("user.ini"));
    }
    // Resets the user settings path to empty so it does not outlive the temporary folder.
    void TearDown() override { platform::SetUserSettingsFile(QString()); }

    // All three structs are reset before reading, so values from an earlier call in the same test
    // cannot leak through. The main settings are read first because LoadDesignSettings takes the
    // StartupSettings they produce.
    void startAndOpenManager()
    {
        s = StartupSettings{};
        ReadMainSettings(ini, s, nullptr, 16777216.0);
        d = DesignSettings{};
        site = SiteBuildState{};
        LoadDesignSettings(ini, s, d, site);
    }

    QString read(const char* section, const QString& key) const
    {
        // The "<missing>" default lets an absent key be told apart from a key written with an
        // empty value; 200 is the largest length read.
        return platform::GetPrivateProfileString(QLatin1String(section), key,
                                                 QStringLiteral("<missing>"), 200, ini);
    }

    QTemporaryDir dir;
    QString ini;
    StartupSettings s;
    DesignSettings d;
    SiteBuildState site;
};

// "section/key" (lower case) -> value of every line of a settings file.
QMap<QString, QString> settingsOf(const QByteArray& bytes)
{
    QMap<QString, QString> values;
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // The section name is the text between the first and last characters, so the line is
            // assumed to end in ']'. It is lower-cased so keys compare without regard to case.
            section = line.mid(1, line.size() - 2).toLower();
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0) {
            values.insert(section + QLatin1Char('/') + line.left(eq).trimmed().toLower(),
                          line.mid(eq + 1).trimmed());
        }
    }
    return values;
}

} // namespace

// ---------------------------------------------------------------------------
// The close

TEST_F(DesignSettingsFile, OpeningAndClosingWithoutSettingsWritesTheCloseListWithDefaults)
{
    startAndOpenManager();
    ASSERT_TRUE(SaveDesignSettings(ini, s, d).ok);
    const QByteArray expected =
        FileBytes(QStringLiteral(QB_FIXTURES_DIR "/website/closed-without-settings.ini"));
    ASSERT_FALSE(expected.isEmpty());
    // Both sides are compared as Latin-1 text so a mismatch prints as readable lines instead of
    // raw bytes.
    EXPECT_EQ(QString::fromLatin1(FileBytes(ini)), QString::fromLatin1(expected));
}

// stored is the only line written to the file before opening; written is the value expected for
// the same key after the close.
struct RoundTripCase {
    const char* name;
    const char* section;
    const char* key;
    const char* stored;
    const char* written;
};

class CloseWritesBack : public DesignSettingsFile,
                        public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CloseWritesBack, TheValueAsTheManagerHoldsIt)
{
    const RoundTripCase& c = GetParam();
    ASSERT_TRUE(PutFileBytes(ini, QByteArray("[") + c.section + "]\r\n" + c.key + "=" + c.stored +
                                      "\r\n"));
    startAndOpenManager();
    ASSERT_TRUE(SaveDesignSettings(ini, s, d).ok);
    EXPECT_EQ(read(c.section, QLatin1String(c.key)), QLatin1String(c.written));
}


// Page keys come back as Yes or No in any case, and anything else, "1" included, becomes No;
// Create becomes y or n. The title is cut to 34 characters and the password to 16. Byte values are
// kept within 0 to 255 and read up to the first non-digit, so "12abc" gives 12. JAnimation is kept
// within 0 to 6, and SSpeed within 1.0 to 2.0 at steps of a tenth, so 1.46 gives 1.5. Colour text
// with no number gives 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CloseWritesBack,
    ::testing::Values(
        RoundTripCase{"PageKeyInCapitals", "WebPages", "NFLPage3", "YES", "Yes"},
        RoundTripCase{"PageKeyLowerCaseNo", "WebPages", "NFLPage3", "no", "No"},
        RoundTripCase{"PageKeyNumber", "WebPages", "NFLPage3", "1", "No"},
        RoundTripCase{"PoolPageKeyMixedCase", "WebPages", "PoolPage12", "yEs", "Yes"},
        RoundTripCase{"MobileCapitalY", "Mobile", "Create", "Y", "y"},
        RoundTripCase{"MobileNumber", "Mobile", "Create", "1", "n"},
        RoundTripCase{"PhonePlaceKept", "Mobile", "phone12", "Weekly", "Weekly"},
        RoundTripCase{"GateGraphicUnknown", "WebPages", "PasswordGIF", "7", "3"},
        RoundTripCase{"GateGraphicPoolParty", "WebPages", "PasswordGIF", "2", "2"},
        RoundTripCase{"TitleCutTo34", "WebPages", "Title", "The Forty Character Pool Title For Tests",
                      "The Forty Character Pool Title For"},
        RoundTripCase{"PasswordCutTo16", "WebPages", "Password", "abcdefghijklmnopqrst",
                      "abcdefghijklmnop"},
        RoundTripCase{"BlackAsSixZeros", "WebPages", "PoolFont", "000000", "0"},
        RoundTripCase{"ColourWithoutNumber", "WebPages", "NFLHeading", "blue", "0"},
        RoundTripCase{"ByteAbove255", "WebPages", "HPTitle", "300", "255"},
        RoundTripCase{"ByteNegative", "WebPages", "HPTitle", "-4", "0"},
        RoundTripCase{"TitlePictureAbove7Kept", "WebPages", "HPTitle", "9", "9"},
        RoundTripCase{"ByteTooLargeToRead", "WebPages", "MNFTrans", "1e400", "255"},
        RoundTripCase{"ByteLeadingNumber", "WebPages", "PWIndex", "12abc", "12"},
        RoundTripCase{"AnimationAbove6", "WebPages", "JAnimation", "12", "6"},
        RoundTripCase{"AnimationNegative", "WebPages", "JAnimation", "-1", "0"},
        RoundTripCase{"SpeedAbove2", "WebPages", "SSpeed", "3.5", "2.0"},
        RoundTripCase{"SpeedBelow1", "WebPages", "SSpeed", "0.5", "1.0"},
        RoundTripCase{"SpeedBetweenSteps", "WebPages", "SSpeed", "1.46", "1.5"},
        RoundTripCase{"SpeedNoNumber", "WebPages", "SSpeed", "fast", "1.0"}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(DesignSettingsFile, CloseWritesTheSharedValuesAsTheyAreNow)
{
    // Everything changed after the load must reach the file, since the close writes memory as it
    // stands, not what was read.
    startAndOpenManager();
    s.PoolTitle = QStringLiteral("Changed In This Run");
    s.PoolPageBoldText = 1;
    s.NFLPageTransition = 12;
    s.PoolPageBackgroundGraphic = QStringLiteral("stars.jpg");
    d.ScrollingSpeedIndex = 4;
    d.Colors[NFLTableColor] = 35071;
    d.PoolPages[0] = false;
    d.EnableMobile = true;
    d.Password = QStringLiteral("  gate  ");
    ASSERT_TRUE(SaveDesignSettings(ini, s, d).ok);

    EXPECT_EQ(read("WebPages", "Title"), "Changed In This Run");
    EXPECT_EQ(read("WebPages", "BoldPText"), "1");
    EXPECT_EQ(read("WebPages", "NFLTrans"), "12");
    EXPECT_EQ(read("WebPages", "PBGraphic"), "stars.jpg");
    // The test expects speed index 4 to be saved as "1.4" and the same value to be put back into
    // StartupSettings.
    EXPECT_EQ(read("WebPages", "SSpeed"), "1.4");
    EXPECT_FLOAT_EQ(s.ScrollingSpeed, 1.4f);
    EXPECT_EQ(read("WebPages", "NFLTable"), "35071");
    EXPECT_EQ(read("WebPages", "PoolPage1"), "No");
    EXPECT_EQ(read("Mobile", "Create"), "y");
    // The password is trimmed on the way out, so "  gate  " is saved as "gate".
    EXPECT_EQ(read("WebPages", "Password"), "gate");
}

// Keys the close does not own survive it unchanged, including those in sections it never writes.
// The check goes through settingsOf, so only the value of each key counts, not line order or
// layout.
TEST_F(DesignSettingsFile, CloseLeavesTheKeysItDoesNotOwn)
{
    ASSERT_TRUE(PutFileBytes(ini, "[WebPages]\r\nPLinkColor=65280\r\nHPDesign=4\r\nUseTopMenu=1\r\n"
                                  "CardLayout=2\r\nPSMidiFile=own.mid\r\nPSUserMidi=mine.mid\r\n"
                                  "[Custom Menu]\r\nTitle=Mine\r\n[Picksheets]\r\nUseSmart=1\r\n"));
    const QMap<QString, QString> before = settingsOf(FileBytes(ini));
    startAndOpenManager();
    ASSERT_TRUE(SaveDesignSettings(ini, s, d).ok);
    const QMap<QString, QString> after = settingsOf(FileBytes(ini));
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// ---------------------------------------------------------------------------
// The load

TEST_F(DesignSettingsFile, LoadReadsTheOtherSectionsAndTheGate)
{
    // The password is quoted with blanks, PTitleColor is set, NFLPage5 is off, and NFLHeading and
    // phone4 are left out, so the test also sees the defaults.
    ASSERT_TRUE(PutFileBytes(ini, "[Picksheets]\r\nUseSmart=1\r\n[Conference]\r\nWhatDisplay=OLD\r\n"
                                  "[Mobile]\r\nCreate=y\r\nphone3=Weekly\r\n"
                                  "[Custom Menu]\r\nTitle=Links\r\nNFLInfo=0\r\n"
                                  "[WebPages]\r\nUsePassword=yes\r\nPasswordGIF=1\r\n"
                                  "Password=\" gate \"\r\nPTitleColor=65280\r\nNFLPage5=No\r\n"));
    startAndOpenManager();
    EXPECT_EQ(site.UseSmartPicksheet, 1);
    // The page name is the trimmed password, while d.Password below keeps the blanks that were
    // inside the quotes.
    EXPECT_EQ(site.PasswordPageName, "gate");
    EXPECT_EQ(site.CustomMenu.Title, "Links");
    EXPECT_EQ(site.CustomMenu.NFLInfo, 0);
    EXPECT_EQ(d.WhatDisplay, "OLD");
    EXPECT_EQ(d.CreateMobilePages, "y");
    EXPECT_TRUE(d.EnableMobile);
    EXPECT_EQ(d.Phones[3], "Weekly");
    EXPECT_EQ(d.Phones[4], "TBA");
    EXPECT_TRUE(d.UsePassword);
    // The test expects PasswordGIF 1 to give PoolLadyGraphic.
    EXPECT_EQ(d.Attraction, PoolLadyGraphic);
    EXPECT_EQ(d.Password, " gate ");
    EXPECT_EQ(d.Colors[PoolTitleColor], 65280);
    EXPECT_EQ(d.Colors[NFLHeadingColor], 255);
    // Page keys count from 1 and the array from 0, so NFLPage5=No clears index 4 and index 5 keeps
    // its default, true.
    EXPECT_FALSE(d.NFLPages[4]);
    EXPECT_TRUE(d.NFLPages[5]);
}

// ---------------------------------------------------------------------------
// Restore Default Settings

TEST_F(DesignSettingsFile, RestoreWritesExactlyTheOriginalDesigns)
{
    // Every key restore writes holds "99" before; the keys it leaves hold
    // the administrator's own values.
    const QStringList restoredWeb = {
        "CardLayout", "PSIndex", "PWIndex", "HPIndex", "UsePicksheetSound", "HPTitle", "HPDesign",
        "UseTopMenu", "RM_Mode", "IncludeRulesPage", "MNGraphic", "MNSong", "MNFTrans", "PWTrans",
        "HPTrans", "PTrans", "RTrans", "CTrans", "NFLTrans", "PSTrans", "PSMidiFile", "RMPicksheet",
        "BoldPText", "BoldNFLText", "PScroll", "NFLScroll", "PBGFixed", "NFLBGFixed", "PInvisible",
        "NFLInvisible", "PBackgroundColor", "PTitleColor", "PoolTable", "PBorderColor", "PoolFont",
        "PoolHeading", "NFLBackgroundColor", "NFLTitleColor", "NFLTable", "NFLBorderColor", "NFLFont",
        "NFLHeading", "UsePTableBG", "UseNFLTableBG", "UserDefinedPBG", "UserDefinedPTitle",
        "UserDefinedPTable", "UserDefinedNFLBG", "UserDefinedNFLTitle", "UserDefinedNFLTable",
        "SSpeed", "PBGraphic", "NFLBGraphic", "LPTitle", "RPTitle", "LNFLTitle", "RNFLTitle",
        "PTableGraphic", "NFLTableGraphic", "PasswordGIF", "UsePassword", "JAnimation",
        "PLinkColor", "PVLinkColor", "PHoverColor"};
    // Every key that restore rewrites holds 99 beforehand, so any key it skips keeps 99 and fails
    // the comparison below.
    QByteArray before = "[WebPages]\r\n";
    for (const QString& key : restoredWeb)
        before += key.toLatin1() + "=99\r\n";
    for (int n = 1; n <= 12; ++n)
        before += "NFLPage" + QByteArray::number(n) + "=No\r\nPoolPage" + QByteArray::number(n) +
                  "=No\r\n";
    // These keys and sections hold the administrator's own values, which restore must leave
    // exactly as they are.
    before += "Title=Our Own Pool\r\nPassword=secret\r\nContact=me@example.org\r\n"
              "SuperTFile=mytitle.gif\r\nPBackgroundFile=mine.jpg\r\nNFLTableFile=table.gif\r\n"
              "UsePoolSound=1\r\nPMidiFile=tune.mid\r\nPWUserMidi=gate.mid\r\nUserRMPath=http://x/\r\n"
              "PSUserMidi=own.mid\r\nVolumeControls=0\r\n"
              "[Mobile]\r\nCreate=y\r\nphone0=Weekly\r\n"
              "[Custom Menu]\r\nTitle=Links\r\nUseCustom=1\r\n"
              "[IPicksheet]\r\nOpeningLine=Hello\r\nAltBG=5\r\n";
    // Each pair is the key and the value restore must write; the file first gets 99 under each
    // key, and the second column is only used for the expected map.
    const char* const picksheet[][2] = {
        {"TableGraphic", "1"}, {"TableBackground", "2"}, {"PKScroll", "0"},
        {"TableBGColor", "16777215"}, {"TableBGraphic", "wbrick.jpg"}, {"TableBorder", "1"},
        {"BorderColor", "12632256"}, {"TableFont", "0"}, {"HeaderFont", "255"}, {"HeaderColor", "0"},
        {"THeader", "no"}, {"IPlacement", "1"}, {"PageText", "0"}, {"PageColor", "16777215"},
        {"PageBG", "9"}, {"TGraphic", "2"}, {"CGraphic", "7"}, {"SScroll", "no"}, {"MusicOn", "no"},
        {"ShowTGraphic", "no"}, {"SubTextColor", "16711680"}, {"SubBGColor", "16777215"},
        {"SubPageBG", "16"}};
    for (const auto& kv : picksheet)
        before += QByteArray(kv[0]) + "=99\r\n";
    ASSERT_TRUE(PutFileBytes(ini, before));

    startAndOpenManager();
    ASSERT_TRUE(RestoreDefaultDesigns(ini, s, d).ok);

    // The expected map starts as the whole file before restore, then each restored key is
    // overwritten with its new value.
    QMap<QString, QString> expected = settingsOf(before);
    const char* const restoredValues[][2] = {
        {"CardLayout", "1"}, {"PSIndex", "15"}, {"PWIndex", "7"}, {"HPIndex", "2"},
        {"UsePicksheetSound", "1"}, {"HPTitle", "1"}, {"HPDesign", "1"}, {"UseTopMenu", "1"},
        {"RM_Mode", "1"}, {"IncludeRulesPage", "0"}, {"MNGraphic", "0"}, {"MNSong", "1"},
        {"MNFTrans", "0"}, {"PWTrans", "0"}, {"HPTrans", "0"}, {"PTrans", "0"}, {"RTrans", "0"},
        {"CTrans", "0"}, {"NFLTrans", "0"}, {"PSTrans", "0"}, {"PSMidiFile", "jeopardy.Mid"},
        {"RMPicksheet", "0"}, {"BoldPText", "0"}, {"BoldNFLText", "0"}, {"PScroll", "0"},
        {"NFLScroll", "0"}, {"PBGFixed", "0"}, {"NFLBGFixed", "1"}, {"PInvisible", "1"},
        {"NFLInvisible", "0"}, {"PBackgroundColor", "16711680"}, {"PTitleColor", "255"},
        {"PoolTable", "15200247"}, {"PBorderColor", "16711680"}, {"PoolFont", "0"},
        {"PoolHeading", "16711680"}, {"NFLBackgroundColor", "16711680"},
        {"NFLTitleColor", "16711680"}, {"NFLTable", "15527148"}, {"NFLBorderColor", "16711680"},
        {"NFLFont", "0"}, {"NFLHeading", "255"}, {"UsePTableBG", "0"}, {"UseNFLTableBG", "0"},
        {"UserDefinedPBG", "0"}, {"UserDefinedPTitle", "0"}, {"UserDefinedPTable", "0"},
        {"UserDefinedNFLBG", "0"}, {"UserDefinedNFLTitle", "0"}, {"UserDefinedNFLTable", "0"},
        {"SSpeed", "1.1"}, {"PBGraphic", "linen.jpg"}, {"NFLBGraphic", "nflback.jpg"},
        {"LPTitle", "pool_two.gif"}, {"RPTitle", "pool_two.gif"}, {"LNFLTitle", "hptitle2.gif"},
        {"RNFLTitle", "hptitle2.gif"}, {"PTableGraphic", ""}, {"NFLTableGraphic", ""},
        {"PasswordGIF", "3"}, {"UsePassword", "No"}, {"JAnimation", "6"},
        {"PLinkColor", "16711680"}, {"PVLinkColor", "10485760"}, {"PHoverColor", "255"}};
    for (const auto& kv : restoredValues)
        expected.insert(QStringLiteral("webpages/") + QString::fromLatin1(kv[0]).toLower(),
                        QLatin1String(kv[1]));
    for (int n = 1; n <= 12; ++n) {
        expected.insert(QStringLiteral("webpages/nflpage%1").arg(n), QStringLiteral("Yes"));
        expected.insert(QStringLiteral("webpages/poolpage%1").arg(n), QStringLiteral("Yes"));
    }
    for (const auto& kv : picksheet)
        expected.insert(QStringLiteral("ipicksheet/") + QString::fromLatin1(kv[0]).toLower(),
                        QLatin1String(kv[1]));
    // Keeps the list of keys set to 99 and the list of restored values the same length.
    ASSERT_EQ(restoredWeb.size(), std::size(restoredValues));

    const QMap<QString, QString> after = settingsOf(FileBytes(ini));
    // The check runs both ways: each expected key must hold its value, and the next loop fails on
    // any key written beyond them.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(after.value(it.key(), "<missing>"), it.value()) << it.key().toStdString();
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_TRUE(expected.contains(it.key())) << "written: " << it.key().toStdString();

    // Memory: the pages written next take the restored look.
    EXPECT_EQ(s.PoolTitle, "Our Own Pool");
    EXPECT_EQ(d.Password, "secret");
    EXPECT_EQ(d.Contact, "me@example.org");
    EXPECT_EQ(s.TopMenuOnAllPages, 1);
    EXPECT_EQ(s.PicksheetMidiFile, "jeopardy.Mid");
    // Colours in memory are hex text: PTitleColor 255 shows as "#FF0000", so the low byte of the
    // stored number is the red part.
    EXPECT_EQ(s.PoolPageTitleColor, "#FF0000");
    EXPECT_EQ(s.NFLPageBackgroundColor, "#0000FF");
    EXPECT_EQ(s.PoolPageLinkColor, "#0000FF");
    EXPECT_EQ(s.PoolPageVisitedLinkColor, "#0000A0");
    EXPECT_EQ(s.PageHoverColor, "#FF0000");
    EXPECT_EQ(d.Colors[NFLTableColor], 15527148);
    EXPECT_EQ(d.ScrollingSpeedIndex, 1);
    // The restored SSpeed "1.1" goes with index 1, just as index 4 gave 1.4 in the close test.
    EXPECT_FLOAT_EQ(s.ScrollingSpeed, 1.1f);
    EXPECT_EQ(s.PoolPageTableGraphic, "");
    // The test expects the restored PasswordGIF value 3 to give JavaAnimation.
    EXPECT_EQ(d.Attraction, JavaAnimation);
    EXPECT_FALSE(d.UsePassword);
    // Mobile pages stay on because restore leaves [Mobile] untouched.
    EXPECT_TRUE(d.EnableMobile);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(d.NFLPages[i] && d.PoolPages[i]) << i;
}

// ---------------------------------------------------------------------------
// Stock pictures and the hexadecimal colour text

TEST(StockGraphics, TablesHoldTheListsEntries)
{
    // Spot checks on both picture tables: entry 1 has different captions in the two lists, and
    // entry 21 has separate left and right files.
    EXPECT_STREQ(StockBackgroundGraphics[7].File, "linen.jpg");
    EXPECT_STREQ(StockBackgroundGraphics[2].File, "nflback.jpg");
    EXPECT_STREQ(StockBackgroundGraphics[1].Caption, "User Choice");
    EXPECT_STREQ(StockBackgroundGraphics[1].TableCaption, "User's Choice");
    EXPECT_STREQ(StockBackgroundGraphics[12].Caption, "Blue Globe");
    EXPECT_STREQ(StockBackgroundGraphics[12].TableCaption, "Blue Ball");
    EXPECT_STREQ(StockBackgroundGraphics[21].File, "regen.jpg");
    EXPECT_STREQ(StockTitleGraphics[7].LeftFile, "pool_two.gif");
    EXPECT_STREQ(StockTitleGraphics[3].RightFile, "hptitle2.gif");
    EXPECT_STREQ(StockTitleGraphics[14].RightFile, "rightrun.gif");
    EXPECT_STREQ(StockTitleGraphics[21].LeftFile, "field-l.gif");
    EXPECT_STREQ(StockTitleGraphics[21].RightFile, "field-r.gif");
}

struct HexCase {
    const char* name;
    const char* text;
    int red, green, blue;
};

class HexColorText : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexColorText, GivesItsParts)
{
    const HexCase& c = GetParam();
    const HexColorParts p = ParseHexColor(QLatin1String(c.text));
    EXPECT_EQ(p.Red, c.red);
    EXPECT_EQ(p.Green, c.green);
    EXPECT_EQ(p.Blue, c.blue);
    // The colour number is red + 256·green + 65536·blue; for "FF8800" that is 255 + 256·136 =
    // 35071.
    EXPECT_EQ(p.Color, c.red + 256 * c.green + 65536 * c.blue);
}

// The red part comes from the first two characters, green from the third and fourth, and blue from
// the last two, so "FF" gives red and blue 255 and "12AB" gives 0xAB for both green and blue. A
// part stops at a point ("F." gives 15), a part with no digits gives 0, and empty text gives all
// zero.
INSTANTIATE_TEST_SUITE_P(
    Parts, HexColorText,
    ::testing::Values(HexCase{"Orange", "FF8800", 255, 136, 0},
                      HexCase{"TwoDigitsAreAlsoTheLastTwo", "FF", 255, 0, 255},
                      HexCase{"PartStopsAtPoint", "F.8800", 15, 136, 0},
                      HexCase{"PartWithoutDigits", "..FF..", 0, 255, 0},
                      HexCase{"FourDigits", "12AB", 0x12, 0xAB, 0xAB},
                      HexCase{"Empty", "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<HexCase>& info) { return std::string(info.param.name); });

} // namespace design_settings_test_unit
