/*
 * Turns the settings file's text values into typed fields and reads the program's start-up
 * settings. The number converters take the number a text begins with and store it only when it
 * fits the target, so a bad value leaves the field as it was. SectionReader binds a file and one
 * section. Each of its methods fetches one key, with a length cap and the key's default text, and
 * hands it to one converter. ReadSplashSettings reads the window and splash values;
 * ReadMainSettings reads the rest, clamping ranges and calling a callback right after BoxPlayers.
 */
#include "core/Settings.h"

#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "platform/UserSettings.h"

#include <cmath>
#include <limits>

// ---------------------------------------------------------------------------
// Conversions

namespace {

// The whole number a text begins with, rounded half to even, when it lies in
// [low, high].
bool wholeNumber(const QString& text, double low, double high, double& out)
{
    bool tooLarge = false;
    const double value = RoundHalfEven(LeadingNumber(text, &tooLarge));
    // A number too large to hold, or one outside [low, high] after rounding, fails and leaves out
    // untouched. For example, for a byte "255.4" becomes 255 and passes, while "300" fails.
    if (tooLarge || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

namespace {
// The whole number a text begins with, stored only when it fits T.
template <typename T>
bool toWhole(const QString& text, T& out)
{
    double v;
    // The range comes from T's own limits, so the same text can fit one type and not another. For
    // example, "40000" fails for qint16 but passes for qint32.
    if (!wholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
        return false;
    out = static_cast<T>(v);
    return true;
}
} // namespace

// Each converter returns whether the text fitted; on failure out keeps its previous value.
bool ToByte(const QString& text, quint8& out) { return toWhole(text, out); }
bool ToInteger(const QString& text, qint16& out) { return toWhole(text, out); }
bool ToLong(const QString& text, qint32& out) { return toWhole(text, out); }

bool ToSingle(const QString& text, float& out)
{
    bool tooLarge = false;
    const double value = LeadingNumber(text, &tooLarge);
    // No rounding is done, and the only range check is float's largest magnitude. A leading value
    // beyond it fails and leaves out unchanged, while "1.1" becomes the nearest float.
    if (tooLarge || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    return true;
}

bool ToFlag(const QString& text)
{
    bool tooLarge = false;
    const double value = LeadingNumber(text, &tooLarge);
    // Any nonzero leading value, and one too large to hold, gives true; only a value that reads as
    // 0 gives false. For example, "0" gives false and "-1" or "2" give true.
    return tooLarge || value != 0.0;
}

bool ToBoolean(const QString& text)
{
    // Applies ToFlag's rule unchanged.
    return ToFlag(text);
}

bool IsPlaying(const QString& text)
{
    // An exact, case-sensitive match: "Playing" or "1" reads as false.
    return text == QLatin1String("playing");
}

bool ToColor(const QString& text, QString& out)
{
    // A colour number is a 32-bit value: accepted whether it was written
    // signed or unsigned.
    double v;
    // Accepts anything from qint32's minimum to quint32's maximum. For example, -1 becomes
    // 0xFFFFFFFF after the mask, the same colour as 4294967295.
    if (!wholeNumber(text, std::numeric_limits<qint32>::min(),
                     std::numeric_limits<quint32>::max(), v))
        return false;
    // The detour through qint64 keeps negative values exact until the mask keeps the low 32 bits.
    const qint64 whole = static_cast<qint64>(v);
    out = ColorToHtml(static_cast<quint32>(whole & 0xFFFFFFFF));
    return true;
}

QString IniNumber(double value)
{
    return FormatNumber(value);
}

QString IniNumber(float value)
{
    return FormatNumber(value);
}

// ---------------------------------------------------------------------------
// Start-up reads

namespace {

// Reads the keys of one section. max is the longest value taken from the
// file; a longer value is cut to it.
class SectionReader {
public:
    // Keeps its own copies of the path and the section name, so every read goes to the same
    // section of the same file.
    SectionReader(const QString& iniPath, const char* section)
        : iniPath_(iniPath), section_(QLatin1String(section)) {}

    QString text(const char* key, const QString& defaultValue, int max) const
    {
        // One more than max is passed as the size, which the class's own rule turns into values of
        // at most max characters.
        return platform::GetPrivateProfileString(section_, QLatin1String(key), defaultValue,
                                                 max + 1, iniPath_);
    }
    void text(const char* key, const char* defaultValue, int max, QString& out) const
    {
        out = text(key, QLatin1String(defaultValue), max);
    }
    // The numeric readers ignore the converter's result. A value that does not fit leaves out at
    // the value it held before, not at the key's default.
    void byte(const char* key, const char* defaultValue, int max, quint8& out) const
    {
        ToByte(text(key, QLatin1String(defaultValue), max), out);
    }
    void integer(const char* key, const char* defaultValue, int max, qint16& out) const
    {
        ToInteger(text(key, QLatin1String(defaultValue), max), out);
    }
    void longValue(const char* key, const char* defaultValue, int max, qint32& out) const
    {
        ToLong(text(key, QLatin1String(defaultValue), max), out);
    }
    void single(const char* key, const char* defaultValue, int max, float& out) const
    {
        ToSingle(text(key, QLatin1String(defaultValue), max), out);
    }
    void flag(const char* key, const char* defaultValue, int max, bool& out) const
    {
        // flag, boolean and playing always assign, so even a key that does not parse overwrites
        // out.
        out = ToFlag(text(key, QLatin1String(defaultValue), max));
    }
    void boolean(const char* key, const char* defaultValue, int max, bool& out) const
    {
        out = ToBoolean(text(key, QLatin1String(defaultValue), max));
    }
    void playing(const char* key, const char* defaultValue, int max, bool& out) const
    {
        out = IsPlaying(text(key, QLatin1String(defaultValue), max));
    }
    void colour(const char* key, const char* defaultValue, int max, QString& out) const
    {
        // colour, like the numeric readers, leaves out unchanged when the number fails to fit.
        ToColor(text(key, QLatin1String(defaultValue), max), out);
    }

private:
    QString iniPath_;
    QString section_;
};

template <typename T>
void clampTo(T& value, int low, int high)
{
    // A value below low is raised to low, and one above high is lowered to high. For example,
    // CurrentWeek 0 becomes kFirstWeek.
    if (value < low)
        value = static_cast<T>(low);
    else if (value > high)
        value = static_cast<T>(high);
}

// The example web folder offered for the user's streaming-media files.
const char kExampleUserMediaPath[] = "http://www.example.com/~myaccount/";

} // namespace

// Reads only the window placement and the splash keys, each with the default text given here.
void ReadSplashSettings(const QString& iniPath, StartupSettings& s)
{
    const SectionReader screen(iniPath, "Screen");
    screen.integer("State", "2", 8, s.MainWindowState);
    screen.single("Width", "10992", 8, s.MainWindowWidth);
    screen.single("Height", "6340", 8, s.MainWindowHeight);
    screen.single("Left", "93", 8, s.MainWindowLeft);
    screen.single("Top", "93", 8, s.MainWindowTop);

    const SectionReader splash(iniPath, "Splash");
    splash.longValue("Steps", "0", 8, s.SplashSteps);
    // Only the exact text "Yes" centres the splash; "yes", anything else and the default "No" give
    // false.
    s.SplashCenter = splash.text("Center", QStringLiteral("No"), 6) == QLatin1String("Yes");
}

// Reads all the other sections. displayColorCount decides whether numbered background choices are
// kept, and afterBoxPlayers runs once, between the sports box read and the colour reads.
void ReadMainSettings(const QString& iniPath, StartupSettings& s,
                      const std::function<void()>& afterBoxPlayers, double displayColorCount)
{
    const SectionReader activeEmail(iniPath, "ActiveEmail");
    activeEmail.integer("AcctNum", "0", 3, s.ActiveEmailAccount);
    // A stored account number outside 0..kLastMailAccount is pulled to the nearer end; for
    // example, -2 becomes 0.
    clampTo(s.ActiveEmailAccount, 0, kLastMailAccount);

    const SectionReader conference(iniPath, "Conference");
    conference.text("ConferenceName", "The Conference Pool", 38, s.ConferencePoolName);
    conference.flag("Activate", "0", 6, s.ConferenceActive);
    conference.flag("ConfUseBoth", "1", 6, s.ConferenceBothPages);

    const SectionReader margin(iniPath, "Margin");
    margin.text("MarginName", "No Margin For Error", 38, s.MarginPoolName);
    margin.byte("UsePopup", "1", 6, s.MarginUsePopup);
    margin.byte("NoDups", "1", 6, s.MarginNoDups);
    margin.byte("MissedWeeks", "1", 6, s.MarginMissedWeeks);
    margin.flag("Activate", "0", 6, s.MarginActive);
    margin.byte("UseLines", "0", 6, s.MarginUseLines);
    margin.byte("TieBreak", "1", 6, s.MarginTieBreak);
    margin.byte("Erase", "0", 6, s.MarginStartWeek);
    // Start weeks are clamped to 0..kLastWeekIndex, not to the kFirstWeek..kLastWeek range used
    // for CurrentWeek.
    clampTo(s.MarginStartWeek, 0, kLastWeekIndex);

    const SectionReader survivor(iniPath, "Survivor");
    survivor.byte("NoDups", "1", 6, s.SurvivorNoDups);
    survivor.byte("UsePopup", "1", 6, s.SurvivorUsePopup);
    survivor.byte("LoserPool", "0", 6, s.SurvivorLoserPool);
    survivor.text("SurName", "The Survivor Pool", 39, s.SurvivorPoolName);
    survivor.byte("Midi", "0", 6, s.SurvivorMusic);
    survivor.byte("BG", "0", 6, s.SurvivorBackground);
    survivor.flag("Activate", "0", 6, s.SurvivorActive);
    survivor.integer("Losses", "2", 6, s.SurvivorLosses);
    // At least one loss is always allowed. For example, Losses=0 becomes 1, and Losses=99999,
    // which does not fit qint16, keeps the value held before and is then clamped.
    clampTo(s.SurvivorLosses, 1, kMaxPoolLosses);
    survivor.byte("UseLines", "0", 6, s.SurvivorUseLines);
    survivor.byte("MissedWeeks", "1", 6, s.SurvivorMissedWeeks);
    survivor.byte("TieGames", "0", 6, s.SurvivorTieGames);
    survivor.byte("Erase", "0", 6, s.SurvivorStartWeek);
    clampTo(s.SurvivorStartWeek, 0, kLastWeekIndex);
    survivor.text("Prize", "$0.00", 10, s.SurvivorPrize);

    const SectionReader survivor2(iniPath, "Survivor2");
    survivor2.byte("NoDups2", "1", 6, s.Survivor2NoDups);
    survivor2.byte("UsePopup2", "1", 6, s.Survivor2UsePopup);
    survivor2.byte("LoserPool2", "0", 6, s.Survivor2LoserPool);
    survivor2.text("SurName2", "The Survivor II Pool", 39, s.Survivor2PoolName);
    survivor2.byte("Midi2", "0", 6, s.Survivor2Music);
    survivor2.byte("BG2", "0", 6, s.Survivor2Background);
    survivor2.flag("Activate2", "0", 6, s.Survivor2Active);
    survivor2.integer("Losses2", "2", 6, s.Survivor2Losses);
    // The same clamp for the second survivor pool's own losses key.
    clampTo(s.Survivor2Losses, 1, kMaxPoolLosses);
    survivor2.byte("UseLines2", "0", 6, s.Survivor2UseLines);
    survivor2.byte("MissedWeeks2", "1", 6, s.Survivor2MissedWeeks);
    survivor2.byte("TieGames2", "0", 6, s.Survivor2TieGames);
    survivor2.byte("Erase2", "0", 6, s.Survivor2StartWeek);
    clampTo(s.Survivor2StartWeek, 0, kLastWeekIndex);
    survivor2.text("Prize2", "$0.00", 10, s.Survivor2Prize);

    const SectionReader options(iniPath, "Options");
    // High5 is active only when the key holds exactly "playing"; the default "0" leaves it off.
    options.playing("High5", "0", 8, s.High5Active);

    const SectionReader poolHistory(iniPath, "PoolHistory");
    poolHistory.flag("Activate", "1", 6, s.PoolHistoryOnWebsite);

    const SectionReader program(iniPath, "Quillbrook2017");
    program.integer("CurrentWeek", "1", 3, s.CurrentWeek);
    // The week is read with at most 3 characters and kept within kFirstWeek..kLastWeek.
    clampTo(s.CurrentWeek, kFirstWeek, kLastWeek);

    // options is used again after other sections; each read depends only on its reader's section,
    // not on the order of the reads.
    options.text("TiedGames", "Tie", 10, s.TieRule);
    options.text("PSEntrys", "Underdog", 14, s.SpreadEntrySide);
    options.text("PointSpreads", "No", 4, s.SpreadsInUse);
    options.text("AllowDuplicates", "No", 4, s.AllowDuplicatePoints);
    options.text("MaxCPoints", "MaxGames", 13, s.ConfidencePointsScale);
    options.text("WeeklySort", "Wins", 10, s.WeeklySortOrder);
    options.text("WFirstTB", "MonGame", 18, s.WeeklyFirstTiebreaker);
    options.text("WSecondTB", "NotUsed", 18, s.WeeklySecondTiebreaker);
    options.text("MondayPts", "TotalPoints", 16, s.MondayPointsRule);
    options.text("BustIfOver", "No", 4, s.MondayBustIfOver);
    options.boolean("UsingCPoints", "0", 4, s.UsingConfidencePoints);
    options.boolean("UsingMNTB", "1", 4, s.UsingMondayTiebreaker);
    options.text("SeasonSort", "Wins", 10, s.SeasonSortOrder);
    options.text("SFirstTB", "MNAvg", 18, s.SeasonFirstTiebreaker);
    options.text("SSecondTB", "WinPct", 18, s.SeasonSecondTiebreaker);
    options.byte("MinSWeeks", "12", 4, s.MinSeasonWeeks);
    options.integer("MinSGames", "175", 5, s.MinSeasonGames);
    options.byte("MinSOption", "0", 4, s.MinSeasonOption);

    const SectionReader sportsBox(iniPath, "SportsBox");
    // BoxPlayers fills LastPlayerId. The callback that follows sees that value and every setting
    // above, but none of the colour, pick sheet or web page settings read below.
    sportsBox.integer("BoxPlayers", "0", 8, s.LastPlayerId);
    if (afterBoxPlayers)
        afterBoxPlayers();

    const SectionReader colors(iniPath, "Colors");
    // On a display with exactly 256 colours, choices 2 to 14 fall back to 0; for example, Color=5
    // becomes 0 while Color=20 stays.
    colors.longValue("Color", "1", 13, s.MainBackground);
    // Values above the numbered choices are plain colours, so the choice is not clamped.
    if (displayColorCount == 256.0 && s.MainBackground >= 2 && s.MainBackground <= 14)
        s.MainBackground = 0;
    // The bitmap name is read only when the final choice, after the 256-colour fallback, is the
    // picture one. Otherwise MainBackgroundBitmap keeps its earlier value.
    if (s.MainBackground == kMainBackgroundPicture)
        colors.text("Bitmap", "", 80, s.MainBackgroundBitmap);

    const SectionReader picksheets(iniPath, "Picksheets");
    // At 228 characters, the pick sheet comment has the longest cap of any text read here.
    picksheets.text("Comment", "Pick Sheets are due by Friday, Noon", 228, s.PicksheetComment);
    picksheets.text("Team", "City", 8, s.PicksheetTeamLabel);
    picksheets.text("GroupBy", "FavUnd", 13, s.PicksheetGrouping);
    picksheets.integer("AlwaysUseLines", "1", 4, s.PicksheetShowSpreads);

    const SectionReader web(iniPath, "WebPages");
    // The scrolling speed is a float with no range check beyond what ToSingle does.
    web.single("SSpeed", "1.1", 6, s.ScrollingSpeed);
    web.text("Title", "The Vudo Vededu Zodo", 34, s.PoolTitle);
    web.byte("UsePoolSound", "0", 8, s.PoolPageSound);
    web.byte("UseNFLSound", "0", 8, s.NFLPageSound);
    web.byte("VolumeControls", "1", 8, s.SoundVolumeControls);
    web.byte("MLoop", "0", 8, s.SoundLoop);
    web.byte("AutoStart", "1", 8, s.SoundAutoStart);
    web.text("PMidiFile", "", 23, s.PoolPageMidiFile);
    web.text("NFLMidiFile", "", 23, s.NFLPageMidiFile);
    web.byte("CustomPMidi", "0", 3, s.PoolPageCustomMidi);
    web.byte("CustomNFLMidi", "0", 3, s.NFLPageCustomMidi);
    // Several defaults are a single space, so a missing key reads as " ", not as an empty name.
    web.text("PUserMidi", " ", 23, s.PoolPageUserMidi);
    web.text("NFLUserMidi", " ", 23, s.NFLPageUserMidi);
    web.byte("UsePicksheetSound", "1", 8, s.PicksheetSound);
    web.byte("PSIndex", "15", 14, s.PicksheetSoundIndex);
    web.text("PSUserMidi", " ", 38, s.PicksheetUserMidi);
    web.text("PSMidiFile", "jeopardy.mid", 38, s.PicksheetMidiFile);
    web.byte("RMPicksheet", "0", 8, s.PicksheetRealMedia);
    // The default comes from kExampleUserMediaPath and is capped at 48 characters like a stored
    // value.
    web.text("UserRMPath", kExampleUserMediaPath, 48, s.UserRealMediaPath);
    web.byte("RM_Mode", "1", 8, s.RealMediaMode);

    web.byte("BoldPText", "0", 8, s.PoolPageBoldText);
    web.byte("BoldNFLText", "0", 8, s.NFLPageBoldText);
    web.byte("PScroll", "0", 8, s.PoolPageScrolling);
    web.byte("NFLScroll", "0", 8, s.NFLPageScrolling);
    web.byte("PBGFixed", "0", 8, s.PoolPageBackgroundFixed);
    web.byte("NFLBGFixed", "1", 8, s.NFLPageBackgroundFixed);
    web.byte("PInvisible", "1", 8, s.PoolPageTableInvisible);
    web.byte("NFLInvisible", "0", 8, s.NFLPageTableInvisible);
    web.text("PBackgroundFile", " ", 23, s.PoolPageBackgroundFile);
    web.text("PTitleFile", " ", 23, s.PoolPageTitleFile);
    web.text("PTableFile", " ", 23, s.PoolPageTableFile);
    web.text("NFLBackgroundFile", " ", 23, s.NFLPageBackgroundFile);
    web.text("NFLTitleFile", " ", 23, s.NFLPageTitleFile);
    web.text("NFLTableFile", " ", 23, s.NFLPageTableFile);
    web.byte("UserDefinedPBG", "0", 3, s.PoolPageCustomBackground);
    web.byte("UserDefinedPTitle", "0", 3, s.PoolPageCustomTitle);
    web.byte("UserDefinedPTable", "0", 3, s.PoolPageCustomTable);
    web.byte("UserDefinedNFLBG", "0", 3, s.NFLPageCustomBackground);
    web.byte("UserDefinedNFLTitle", "0", 3, s.NFLPageCustomTitle);
    web.byte("UserDefinedNFLTable", "0", 3, s.NFLPageCustomTable);
    web.byte("UsePTableBG", "0", 3, s.PoolPageTableGraphicOn);
    web.byte("UseNFLTableBG", "0", 3, s.NFLPageTableGraphicOn);

    // Colour defaults are numeric texts passed through ToColor; a stored value that fails to fit
    // leaves the field's earlier text.
    web.colour("PBackgroundColor", "16711680", 12, s.PoolPageBackgroundColor);
    web.colour("PTitleColor", "255", 12, s.PoolPageTitleColor);
    web.colour("PoolTable", "15200247", 12, s.PoolPageTableColor);
    web.colour("PBorderColor", "16711680", 12, s.PoolPageBorderColor);
    web.colour("PLinkColor", "16711680", 12, s.PoolPageLinkColor);
    web.colour("PVLinkColor", "10485760", 12, s.PoolPageVisitedLinkColor);
    web.colour("PHoverColor", "255", 12, s.PageHoverColor);
    // "000000" reads as the number 0, the same colour as "0".
    web.colour("PoolFont", "000000", 12, s.PoolPageFontColor);
    web.colour("PoolHeading", "16711680", 12, s.PoolPageHeadingColor);
    web.colour("NFLBackgroundColor", "16711680", 12, s.NFLPageBackgroundColor);
    web.colour("NFLTitleColor", "16711680", 12, s.NFLPageTitleColor);
    web.colour("NFLTable", "15527148", 12, s.NFLPageTableColor);
    web.colour("NFLBorderColor", "16711680", 12, s.NFLPageBorderColor);
    web.colour("NFLFont", "000000", 12, s.NFLPageFontColor);
    web.colour("NFLHeading", "255", 12, s.NFLPageHeadingColor);

    web.text("PBGraphic", "linen.jpg", 18, s.PoolPageBackgroundGraphic);
    web.text("NFLBGraphic", "nflback.jpg", 18, s.NFLPageBackgroundGraphic);
    web.text("LPTitle", "pool_two.gif", 18, s.PoolPageLeftTitleGraphic);
    web.text("RPTitle", "pool_two.gif", 18, s.PoolPageRightTitleGraphic);
    web.text("LNFLTitle", "hptitle2.gif", 18, s.NFLPageLeftTitleGraphic);
    web.text("RNFLTitle", "hptitle2.gif", 18, s.NFLPageRightTitleGraphic);
    web.text("PTableGraphic", " ", 18, s.PoolPageTableGraphic);
    web.text("NFLTableGraphic", " ", 18, s.NFLPageTableGraphic);

    web.byte("PTrans", "0", 6, s.PoolPageTransition);
    web.byte("NFLTrans", "0", 6, s.NFLPageTransition);
    web.byte("PSTrans", "0", 6, s.PicksheetTransition);
    web.byte("HPDesign", "1", 5, s.HomePageDesign);
    web.byte("UseTopMenu", "0", 5, s.TopMenuOnAllPages);
    web.byte("CardLayout", "1", 5, s.HomePageCardLayout);

    // Read from the Options section last, with an empty default and at most 4 characters.
    options.text("PoolAccountKey", "", 4, s.PoolAccountKey);

    // Read from the user settings store, not from the settings file. A value that is not a whole
    // number fitting qint16 leaves UsingDialUp as it was.
    ToInteger(platform::GetSetting(QStringLiteral("Quillbrook2017"), QStringLiteral("Importer"),
                                   QStringLiteral("UsingDun"), QStringLiteral("0")),
              s.UsingDialUp);
}
