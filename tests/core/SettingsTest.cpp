/*
 * Checks how settings are read into a StartupSettings from an ini-style profile file and from a
 * per-user store. The string converters are tested directly for parsing, rounding, range checks
 * and colour text. The SettingsFile fixture then writes small ini texts to a temporary path and
 * checks what ReadSplashSettings and ReadMainSettings produce: defaults for absent keys, cut text,
 * clamped index values, and a background choice that depends on the colour count passed in.
 * ReadMainSettings also takes an optional hook, which the hook test shows running once, mid-read,
 * right after the player-count key.
 */
#include "core/Settings.h"
#include "QStringPrinter.h"

#include "platform/PrivateProfile.h"
#include "platform/UserSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace settings_test_unit {

namespace {

// ASSERT_TRUE in a helper returns only from the helper, so the calling test goes on even if the
// open failed; the QFile flushes and closes when it goes out of scope.
void writeIni(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Each test gets a folder of its own with a settings file path in it and a
// per-user store of its own.
class SettingsFile : public ::testing::Test {
protected:
    // Points the per-user store at a file in this test's own folder, so per-user values such as
    // the dial-up flag stay within one test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file is only named here, not created, so tests that never call writeIni read a
        // missing file.
        ini = dir.filePath("Quillbrook2017.ini");
        platform::SetUserSettingsFile(dir.filePath("user.ini"));
    }
    void TearDown() override { platform::SetUserSettingsFile(QString()); }

    // colours is the colour count handed to ReadMainSettings. The default 16777216 (2^24) puts the
    // background logic on its full-colour path, and no hook is passed.
    StartupSettings readMain(double colours = 16777216.0)
    {
        StartupSettings s;
        ReadMainSettings(ini, s, nullptr, colours);
        return s;
    }

    QTemporaryDir dir;
    QString ini;
};

} // namespace

// ---------------------------------------------------------------------------
// Conversions

TEST(SettingsConversion, WholeNumbersRoundHalfToEvenAndKeepValueWhenNotFitting)
{
    struct Case { const char* in; bool fits; int value; };
    const Case byteCases[] = {
        {"12", true, 12}, {"  7", true, 7}, {"2.5", true, 2}, {"3.5", true, 4},
        {"0.5", true, 0}, {"1.5", true, 2}, {"-0.4", true, 0}, {"255", true, 255},
        {"255.5", false, 0}, {"256", false, 0}, {"300", false, 0}, {"-1", false, 0},
        {"abc", true, 0}, {"", true, 0}, {"12abc", true, 12}, {"1e2", true, 100},
        {"1e999", false, 0},
    };
    // Each converter returns whether the rounded value fits the target type; on false the target
    // keeps its 99. Parsing takes the leading number and ignores the rest ("12abc" is 12), text
    // with no number gives 0 and still fits, and halves round to even, so 2.5 gives 2 and 3.5
    // gives 4. 255.5 rounds to 256 and does not fit a byte, while -0.4 rounds to 0 and does.
    for (const Case& c : byteCases) {
        quint8 v = 99;
        EXPECT_EQ(ToByte(c.in, v), c.fits) << c.in;
        EXPECT_EQ(v, c.fits ? c.value : 99) << c.in;
    }

    const Case integerCases[] = {
        {"32767", true, 32767}, {"32768", false, 0}, {"32767.5", false, 0},
        {"-32768", true, -32768}, {"-32769", false, 0}, {"-2.5", true, -2},
        {"-3.5", true, -4}, {"x", true, 0},
    };
    // The same rules at 16 bits: 32767.5 rounds up to 32768, past the top, while -2.5 rounds to -2
    // and -3.5 to -4.
    for (const Case& c : integerCases) {
        qint16 v = 99;
        EXPECT_EQ(ToInteger(c.in, v), c.fits) << c.in;
        EXPECT_EQ(v, c.fits ? c.value : 99) << c.in;
    }

    const Case longCases[] = {
        {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"-2147483648", true, -2147483647 - 1}, {"-2147483649", false, 0},
        {"16711680", true, 16711680},
    };
    // These are the 32-bit limits. The low case is spelled -2147483647 - 1 because 2147483648 does
    // not fit an int literal.
    for (const Case& c : longCases) {
        qint32 v = 99;
        EXPECT_EQ(ToLong(c.in, v), c.fits) << c.in;
        EXPECT_EQ(v, c.fits ? c.value : 99) << c.in;
    }
}

TEST(SettingsConversion, SingleKeepsTheFraction)
{
    float v = 5;
    EXPECT_TRUE(ToSingle("1.1", v));
    EXPECT_EQ(v, 1.1f);
    EXPECT_TRUE(ToSingle("-2.5", v));
    EXPECT_EQ(v, -2.5f);
    EXPECT_TRUE(ToSingle("abc", v));
    EXPECT_EQ(v, 0.0f);
    v = 5;
    // 1e39 is beyond the largest float, so it fails like 1e999 and v keeps its 5.
    EXPECT_FALSE(ToSingle("1e39", v));
    EXPECT_FALSE(ToSingle("1e999", v));
    EXPECT_EQ(v, 5.0f);
}

TEST(SettingsConversion, FlagsBooleansAndPlaying)
{
    struct Case { const char* in; bool on; };
    const Case cases[] = {
        {"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"abc", false},
        {"", false}, {"0.4", true}, {"0.0", false}, {"1e999", true}, {" 3x", true},
    };
    // Flags are true for any non-zero leading number, with no rounding first, so 0.4 is true and
    // the overflowing 1e999 is true as well; text with no number is false.
    for (const Case& c : cases) {
        EXPECT_EQ(ToFlag(c.in), c.on) << c.in;
        EXPECT_EQ(ToBoolean(c.in), c.on) << c.in;
    }
    // Only the exact lower-case word matches; a different case or any trailing text does not.
    EXPECT_TRUE(IsPlaying("playing"));
    EXPECT_FALSE(IsPlaying("Playing"));
    EXPECT_FALSE(IsPlaying("PLAYING"));
    EXPECT_FALSE(IsPlaying("no"));
    EXPECT_FALSE(IsPlaying("playing1"));
}

TEST(SettingsConversion, ColoursBecomeHtmlText)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"255", "#FF0000"}, {"", "#000000"}, {"abc", "#000000"}, {"000000", "#000000"},
        {"16711680", "#0000FF"}, {"65280", "#00FF00"}, {"15200247", "#F7EFE7"},
        {"4294967295", "#FFFFFF"}, {"-1", "#FFFFFF"}, {"2.5", "#020000"},
    };
    // The number is read as a 32-bit colour with red in the low byte, so 255 is #FF0000 and
    // 16711680 (0xFF0000) is #0000FF; 15200247 is 0xE7EFF7, giving #F7EFE7. The top byte is
    // dropped, so 4294967295 and -1 are both white, and 2.5 rounds half to even to 2.
    for (const Case& c : cases) {
        QString v;
        EXPECT_TRUE(ToColor(c.in, v)) << c.in;
        EXPECT_EQ(v, c.out) << c.in;
    }
    QString kept = "#123456";
    // One past 32 bits does not fit, so the call fails and kept stays unchanged.
    EXPECT_FALSE(ToColor("4294967296", kept));
    EXPECT_FALSE(ToColor("1e999", kept));
    EXPECT_EQ(kept, "#123456");
}

TEST(SettingsConversion, IniNumberWritesPlainDecimal)
{
    // Whole values print without a decimal point, and a float prints in its shortest form, so 1.1f
    // gives 1.1 rather than the longer digits of its widened double.
    EXPECT_EQ(IniNumber(10992.0), "10992");
    EXPECT_EQ(IniNumber(1.5), "1.5");
    EXPECT_EQ(IniNumber(1.1f), "1.1");
    EXPECT_EQ(IniNumber(93.0f), "93");
    EXPECT_EQ(IniNumber(qint16(21)), "21");
    EXPECT_EQ(IniNumber(-1), "-1");
    // What is written reads back as the same value.
    for (float f : {1.1f, 0.3f, 12345.67f, -7.25f}) {
        float back = 0;
        // The shortest text must still parse back to the identical float.
        ASSERT_TRUE(ToSingle(IniNumber(f), back));
        EXPECT_EQ(back, f);
    }
}

// ---------------------------------------------------------------------------
// Splash read

TEST_F(SettingsFile, SplashDefaultsWithoutFile)
{
    // With no file every field takes its default, and reading does not create the file.
    StartupSettings s;
    ReadSplashSettings(ini, s);
    EXPECT_EQ(s.MainWindowState, 2);
    EXPECT_EQ(s.MainWindowWidth, 10992.0f);
    EXPECT_EQ(s.MainWindowHeight, 6340.0f);
    EXPECT_EQ(s.MainWindowLeft, 93.0f);
    EXPECT_EQ(s.MainWindowTop, 93.0f);
    EXPECT_EQ(s.SplashSteps, 0);
    EXPECT_FALSE(s.SplashCenter);
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(SettingsFile, SplashReadsSavedGeometry)
{
    // Sections and keys use CRLF line ends; Width keeps its fraction because the geometry is read
    // as a float.
    writeIni(ini, "[Screen]\r\nState=0\r\nWidth=9000.5\r\nHeight=5000\r\nLeft=120\r\nTop=-15\r\n"
                  "[Splash]\r\nSteps=40\r\nCenter=Yes\r\n");
    StartupSettings s;
    ReadSplashSettings(ini, s);
    EXPECT_EQ(s.MainWindowState, 0);
    EXPECT_EQ(s.MainWindowWidth, 9000.5f);
    EXPECT_EQ(s.MainWindowHeight, 5000.0f);
    EXPECT_EQ(s.MainWindowLeft, 120.0f);
    EXPECT_EQ(s.MainWindowTop, -15.0f);
    EXPECT_EQ(s.SplashSteps, 40);
    EXPECT_TRUE(s.SplashCenter);

    // Center is true only for the exact text Yes, so lower-case yes reads false.
    writeIni(ini, "[Splash]\r\nCenter=yes\r\n");
    ReadSplashSettings(ini, s);
    EXPECT_FALSE(s.SplashCenter);
}

// ---------------------------------------------------------------------------
// Main window read

TEST_F(SettingsFile, MainDefaultsWithoutFile)
{
    // Every value checked below is the default used when its key is absent; reading the main
    // settings does not create the file either.
    const StartupSettings s = readMain();
    EXPECT_EQ(s.CurrentWeek, 1);
    EXPECT_EQ(s.ActiveEmailAccount, 0);
    EXPECT_EQ(s.WeeklySortOrder, "Wins");
    EXPECT_EQ(s.SeasonSortOrder, "Wins");
    EXPECT_TRUE(s.UsingMondayTiebreaker);
    EXPECT_FALSE(s.UsingConfidencePoints);
    EXPECT_EQ(s.PoolTitle, "The Vudo Vededu Zodo");

    EXPECT_EQ(s.ConferencePoolName, "The Conference Pool");
    EXPECT_FALSE(s.ConferenceActive);
    EXPECT_TRUE(s.ConferenceBothPages);
    EXPECT_EQ(s.MarginPoolName, "No Margin For Error");
    EXPECT_EQ(s.MarginTieBreak, 1);
    EXPECT_EQ(s.SurvivorPoolName, "The Survivor Pool");
    EXPECT_EQ(s.SurvivorLosses, 2);
    EXPECT_EQ(s.SurvivorPrize, "$0.00");
    EXPECT_EQ(s.Survivor2PoolName, "The Survivor II Pool");
    EXPECT_EQ(s.Survivor2Losses, 2);
    EXPECT_FALSE(s.High5Active);
    EXPECT_TRUE(s.PoolHistoryOnWebsite);
    EXPECT_EQ(s.TieRule, "Tie");
    EXPECT_EQ(s.SpreadEntrySide, "Underdog");
    EXPECT_EQ(s.ConfidencePointsScale, "MaxGames");
    EXPECT_EQ(s.WeeklyFirstTiebreaker, "MonGame");
    EXPECT_EQ(s.WeeklySecondTiebreaker, "NotUsed");
    EXPECT_EQ(s.MondayPointsRule, "TotalPoints");
    EXPECT_EQ(s.SeasonFirstTiebreaker, "MNAvg");
    EXPECT_EQ(s.SeasonSecondTiebreaker, "WinPct");
    EXPECT_EQ(s.MinSeasonWeeks, 12);
    EXPECT_EQ(s.MinSeasonGames, 175);
    EXPECT_EQ(s.LastPlayerId, 0);
    EXPECT_EQ(s.MainBackground, 1);
    EXPECT_EQ(s.MainBackgroundBitmap, "");
    EXPECT_EQ(s.PicksheetComment, "Pick Sheets are due by Friday, Noon");
    EXPECT_EQ(s.PicksheetShowSpreads, 1);
    EXPECT_EQ(s.ScrollingSpeed, 1.1f);
    EXPECT_EQ(s.PicksheetSoundIndex, 15);
    EXPECT_EQ(s.PicksheetMidiFile, "jeopardy.mid");
    EXPECT_EQ(s.UserRealMediaPath, "http://www.example.com/~myaccount/");
    EXPECT_EQ(s.NFLPageBackgroundFixed, 1);
    EXPECT_EQ(s.PoolPageTableInvisible, 1);
    EXPECT_EQ(s.HomePageDesign, 1);
    EXPECT_EQ(s.HomePageCardLayout, 1);
    EXPECT_EQ(s.PoolPageLeftTitleGraphic, "pool_two.gif");
    // Defaults made of blanks read as empty.
    EXPECT_EQ(s.PoolPageUserMidi, "");
    EXPECT_EQ(s.PoolPageTableGraphic, "");
    EXPECT_EQ(s.NFLPageTableFile, "");
    // Colour defaults are turned into HTML text.
    EXPECT_EQ(s.PoolPageBackgroundColor, "#0000FF");
    EXPECT_EQ(s.PoolPageTitleColor, "#FF0000");
    EXPECT_EQ(s.PoolPageTableColor, "#F7EFE7");
    EXPECT_EQ(s.PoolPageVisitedLinkColor, "#0000A0");
    EXPECT_EQ(s.PoolPageFontColor, "#000000");
    EXPECT_EQ(s.NFLPageTableColor, "#ECECEC");
    EXPECT_EQ(s.NFLPageHeadingColor, "#FF0000");
    EXPECT_EQ(s.PoolAccountKey, "");
    EXPECT_EQ(s.UsingDialUp, 0);
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(SettingsFile, MainReadsValuesByTheirConversion)
{
    // 300 characters, longer than the comment field keeps.
    const QByteArray longComment(300, 'c');
    writeIni(ini,
             "[Options]\r\nHigh5=Playing\r\nMinSWeeks=300\r\nMinSGames=2.5\r\nUsingCPoints=-1\r\n"
             "UsingMNTB=0\r\nPoolAccountKey=KEY12\r\n"
             "[Conference]\r\nActivate=2\r\nConfUseBoth=abc\r\n"
             "[Margin]\r\nActivate=1e999\r\nNoDups=3.5\r\n"
             "[Survivor2]\r\nPrize2=$125.00 cash\r\n"
             "[WebPages]\r\nPLinkColor=255\r\nPVLinkColor=\r\nTitle=\r\n"
             "PBGraphic=a_very_long_picture_name.jpg\r\nSSpeed=2.75\r\n"
             "[Picksheets]\r\nComment=" + longComment + "\r\n");
    const StartupSettings s = readMain();
    // Playing with a capital P fails the case-sensitive test, so the pool stays inactive.
    EXPECT_FALSE(s.High5Active);
    // The value here is 0, not the default 12 used for an absent key, so a failed conversion does
    // not fall back to the default.
    EXPECT_EQ(s.MinSeasonWeeks, 0);             // does not fit a byte: start value
    // 2.5 rounds half to even to 2.
    EXPECT_EQ(s.MinSeasonGames, 2);
    EXPECT_TRUE(s.UsingConfidencePoints);
    EXPECT_FALSE(s.UsingMondayTiebreaker);
    // The account key is cut to 4 characters.
    EXPECT_EQ(s.PoolAccountKey, "KEY1");
    EXPECT_TRUE(s.ConferenceActive);
    // abc holds no number, so the boolean is false.
    EXPECT_FALSE(s.ConferenceBothPages);
    // 1e999 overflows but is non-zero, so the flag is true.
    EXPECT_TRUE(s.MarginActive);
    // 3.5 rounds half to even to 4.
    EXPECT_EQ(s.MarginNoDups, 4);
    EXPECT_EQ(s.Survivor2Prize, "$125.00 ca");    // cut to 10 characters
    EXPECT_EQ(s.PoolPageLinkColor, "#FF0000");
    // A key that is present but empty converts to black instead of taking the #0000A0 default.
    EXPECT_EQ(s.PoolPageVisitedLinkColor, "#000000");
    // In the same way, an empty Title gives empty text, not the default title.
    EXPECT_EQ(s.PoolTitle, "");
    // Cut to 18 characters.
    EXPECT_EQ(s.PoolPageBackgroundGraphic, "a_very_long_pictur");
    EXPECT_EQ(s.ScrollingSpeed, 2.75f);
    // Only the first 228 characters of the comment are kept.
    EXPECT_EQ(s.PicksheetComment, QString(longComment.left(228)));

    // Section and key names match regardless of case, while the value must still be the lower-case
    // playing.
    writeIni(ini, "[options]\r\nhigh5=playing\r\n");
    EXPECT_TRUE(readMain().High5Active);
}

TEST_F(SettingsFile, SurvivorPrizeWrittenIsReadBack)
{
    // Text written through the platform profile writer reads back unchanged, since it is short
    // enough to escape any cut.
    ASSERT_TRUE(platform::WritePrivateProfileString("Survivor2", "Prize2", "$50", ini));
    EXPECT_EQ(readMain().Survivor2Prize, "$50");
}

TEST_F(SettingsFile, ValuesThatIndexTablesAreBroughtIntoRange)
{
    struct Row { QByteArray file; int week, account, margin, survivor, survivor2; qint32 background; };
    const Row rows[] = {
        {"[Quillbrook2017]\r\nCurrentWeek=0\r\n", 1, 0, 0, 0, 0, 1},
        {"[Quillbrook2017]\r\nCurrentWeek=30\r\n", 21, 0, 0, 0, 0, 1},
        {"[Quillbrook2017]\r\nCurrentWeek=-5\r\n", 1, 0, 0, 0, 0, 1},
        {"[Quillbrook2017]\r\nCurrentWeek=abc\r\n", 1, 0, 0, 0, 0, 1},
        {"[Quillbrook2017]\r\nCurrentWeek=21\r\n", 21, 0, 0, 0, 0, 1},
        {"[ActiveEmail]\r\nAcctNum=7\r\n", 1, 2, 0, 0, 0, 1},
        {"[ActiveEmail]\r\nAcctNum=-1\r\n", 1, 0, 0, 0, 0, 1},
        {"[ActiveEmail]\r\nAcctNum=2\r\n", 1, 2, 0, 0, 0, 1},
        {"[Margin]\r\nErase=25\r\n[Survivor]\r\nErase=21\r\n[Survivor2]\r\nErase2=20\r\n",
         1, 0, 20, 20, 20, 1},
        // A background above the numbered choices is a plain colour, not an index.
        {"[Colors]\r\nColor=65280\r\n", 1, 0, 0, 0, 0, 65280},
    };
    // CurrentWeek is held to 1 through 21, with non-numbers becoming 1. The email account is held
    // to 0 through 2, and each Erase start week to at most 20. A background colour beyond the
    // numbered choices, such as 65280, is kept as it is.
    for (const Row& r : rows) {
        writeIni(ini, r.file);
        const StartupSettings s = readMain();
        EXPECT_EQ(s.CurrentWeek, r.week) << r.file.constData();
        EXPECT_EQ(s.ActiveEmailAccount, r.account) << r.file.constData();
        EXPECT_EQ(s.MarginStartWeek, r.margin) << r.file.constData();
        EXPECT_EQ(s.SurvivorStartWeek, r.survivor) << r.file.constData();
        EXPECT_EQ(s.Survivor2StartWeek, r.survivor2) << r.file.constData();
        EXPECT_EQ(s.MainBackground, r.background) << r.file.constData();
    }
}

TEST_F(SettingsFile, BackgroundChoiceFollowsColourDepth)
{
    struct Case { const char* colour; double colours; qint32 choice; bool bitmapRead; };
    const Case cases[] = {
        {"5", 256, 0, false},
        {"14", 256, 0, false},
        {"1", 256, 1, false},
        {"14", 16777216, 14, true},
        {"13", 16777216, 13, false},
        {"2", 65536, 2, false},
    };
    // At 256 colours, choices 5 and 14 fall back to 0 while 1 stays. At full colour, 14 is kept
    // and is the only case here whose Bitmap key is read; 13 at full colour and 2 at 65536 colours
    // are kept without reading it.
    for (const Case& c : cases) {
        writeIni(ini, QByteArray("[Colors]\r\nColor=") + c.colour + "\r\nBitmap=/home/me/pool.bmp\r\n");
        StartupSettings s;
        // A marker that stays unless the Bitmap key is actually read.
        s.MainBackgroundBitmap = "previous";
        ReadMainSettings(ini, s, nullptr, c.colours);
        EXPECT_EQ(s.MainBackground, c.choice) << c.colour << " at " << c.colours;
        EXPECT_EQ(s.MainBackgroundBitmap, c.bitmapRead ? "/home/me/pool.bmp" : "previous")
            << c.colour << " at " << c.colours;
    }
}

TEST_F(SettingsFile, BoxPlayersHookRunsRightAfterItsKey)
{
    writeIni(ini, "[SportsBox]\r\nBoxPlayers=40\r\n[Options]\r\nSeasonSort=Points\r\n"
                  "[Colors]\r\nColor=3\r\n");
    StartupSettings s;
    int calls = 0;
    // The hook sees LastPlayerId already read and the [Options] keys read before it, but not yet
    // [Colors] or [WebPages]; MainBackground is still its start value 0.
    ReadMainSettings(ini, s, [&] {
        ++calls;
        EXPECT_EQ(s.LastPlayerId, 40);
        EXPECT_EQ(s.SeasonSortOrder, "Points");   // scoring keys already read
        EXPECT_EQ(s.MainBackground, 0);           // [Colors] not yet read
        EXPECT_EQ(s.PoolTitle, "");               // [WebPages] not yet read
        // Set inside the hook; the final check shows that nothing later in the read overwrites it.
        s.LastPlayerId = 57;
    }, 16777216.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.LastPlayerId, 57);
    // [Colors] is read after the hook, so its 3 arrives afterwards.
    EXPECT_EQ(s.MainBackground, 3);
}

TEST_F(SettingsFile, DialUpComesFromTheUserStore)
{
    // UsingDun comes from the per-user store under this application and section, not from the ini
    // file, and text with no number reads as 0.
    platform::SaveSetting("Quillbrook2017", "Importer", "UsingDun", "-1");
    EXPECT_EQ(readMain().UsingDialUp, -1);
    platform::SaveSetting("Quillbrook2017", "Importer", "UsingDun", "junk");
    EXPECT_EQ(readMain().UsingDialUp, 0);
}

} // namespace settings_test_unit
