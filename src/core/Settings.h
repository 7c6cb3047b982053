#pragma once
// The settings file "Quillbrook2017.ini": the conversions of the texts read
// from it, the typed start-up settings and the two start-up reads (the splash
// window's and the main window's).
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <type_traits>
#include <functional>

// ---------------------------------------------------------------------------
// Conversions of a text read from the settings file. The numeric ones take
// the number the text begins with (LeadingNumber: leading blanks skipped, 0
// when the text does not begin with a number), rounded half to even for the
// whole-number types. A number that does not fit, or is too large to be read
// at all, returns false and leaves out as it was.

bool ToByte(const QString& text, quint8& out);      // 0..255
bool ToInteger(const QString& text, qint16& out);   // 16-bit signed
bool ToLong(const QString& text, qint32& out);      // 32-bit signed
bool ToSingle(const QString& text, float& out);     // single precision
// On when the number is not 0; a number too large to be read is on as well.
bool ToFlag(const QString& text);
// True when the number is not 0 (a number too large to be read is not 0).
bool ToBoolean(const QString& text);
// True only for exactly "playing" (case counts).
bool IsPlaying(const QString& text);
// The number as a 32-bit colour value (red in the lowest byte) turned into
// "#RRGGBB". A number outside the 32-bit range returns false and leaves out
// as it was.
bool ToColor(const QString& text, QString& out);

// A number as the program writes it into the settings file: plain decimal
// text, with a fraction only when the value has one.
QString IniNumber(double value);
QString IniNumber(float value);
template <std::integral T>
QString IniNumber(T value)
{
    if constexpr (std::is_signed_v<T>)
        return QString::number(static_cast<qint64>(value));
    else
        return QString::number(static_cast<quint64>(value));
}

// ---------------------------------------------------------------------------
// The settings read at start-up. Every member starts at zero, empty text or
// false; the reads put the file's values or the defaults in place. Flags
// ("on" when the number is not 0) and Booleans are held as bool; colours as
// their "#RRGGBB" text.

struct StartupSettings {
    // [Screen], read by the splash window
    qint16 MainWindowState = 0;
    float MainWindowWidth = 0;
    float MainWindowHeight = 0;
    float MainWindowLeft = 0;
    float MainWindowTop = 0;
    // [Splash]
    qint32 SplashSteps = 0;
    bool SplashCenter = false;

    // [ActiveEmail]
    qint16 ActiveEmailAccount = 0;           // 0..2

    // [Conference]
    QString ConferencePoolName;
    bool ConferenceActive = false;
    bool ConferenceBothPages = false;

    // [Margin]
    QString MarginPoolName;
    quint8 MarginUsePopup = 0;
    quint8 MarginNoDups = 0;
    quint8 MarginMissedWeeks = 0;
    bool MarginActive = false;
    quint8 MarginUseLines = 0;
    quint8 MarginTieBreak = 0;
    quint8 MarginStartWeek = 0;              // 0-based week index, 0..20
    QString MarginPrize;                     // set by ReadMarginPrize

    // [Survivor]
    quint8 SurvivorNoDups = 0;
    quint8 SurvivorUsePopup = 0;
    quint8 SurvivorLoserPool = 0;
    QString SurvivorPoolName;
    quint8 SurvivorMusic = 0;
    quint8 SurvivorBackground = 0;
    bool SurvivorActive = false;
    qint16 SurvivorLosses = 0;
    quint8 SurvivorUseLines = 0;
    quint8 SurvivorMissedWeeks = 0;
    quint8 SurvivorTieGames = 0;
    quint8 SurvivorStartWeek = 0;            // 0-based week index, 0..20
    QString SurvivorPrize;

    // [Survivor2]
    quint8 Survivor2NoDups = 0;
    quint8 Survivor2UsePopup = 0;
    quint8 Survivor2LoserPool = 0;
    QString Survivor2PoolName;
    quint8 Survivor2Music = 0;
    quint8 Survivor2Background = 0;
    bool Survivor2Active = false;
    qint16 Survivor2Losses = 0;
    quint8 Survivor2UseLines = 0;
    quint8 Survivor2MissedWeeks = 0;
    quint8 Survivor2TieGames = 0;
    quint8 Survivor2StartWeek = 0;           // 0-based week index, 0..20
    QString Survivor2Prize;

    // [Options] "High5"
    bool High5Active = false;

    // [PoolHistory]
    bool PoolHistoryOnWebsite = false;

    // [Quillbrook2017]
    qint16 CurrentWeek = 0;                  // 1..21

    // [Options], scoring
    QString TieRule;
    QString SpreadEntrySide;
    QString SpreadsInUse;
    QString AllowDuplicatePoints;
    QString ConfidencePointsScale;
    QString WeeklySortOrder;
    QString WeeklyFirstTiebreaker;
    QString WeeklySecondTiebreaker;
    QString MondayPointsRule;
    QString MondayBustIfOver;
    bool UsingConfidencePoints = false;
    bool UsingMondayTiebreaker = false;
    QString SeasonSortOrder;
    QString SeasonFirstTiebreaker;
    QString SeasonSecondTiebreaker;
    quint8 MinSeasonWeeks = 0;
    qint16 MinSeasonGames = 0;
    quint8 MinSeasonOption = 0;

    // [SportsBox]
    qint16 LastPlayerId = 0;

    // [Colors]
    qint32 MainBackground = 0;               // 0..14
    QString MainBackgroundBitmap;

    // [Picksheets]
    QString PicksheetComment;
    QString PicksheetTeamLabel;
    QString PicksheetGrouping;
    qint16 PicksheetShowSpreads = 0;

    // [WebPages], title, sound and streaming media
    float ScrollingSpeed = 0;
    QString PoolTitle;
    quint8 PoolPageSound = 0;
    quint8 NFLPageSound = 0;
    quint8 SoundVolumeControls = 0;
    quint8 SoundLoop = 0;
    quint8 SoundAutoStart = 0;
    QString PoolPageMidiFile;
    QString NFLPageMidiFile;
    quint8 PoolPageCustomMidi = 0;
    quint8 NFLPageCustomMidi = 0;
    QString PoolPageUserMidi;
    QString NFLPageUserMidi;
    quint8 PicksheetSound = 0;
    quint8 PicksheetSoundIndex = 0;
    QString PicksheetUserMidi;
    QString PicksheetMidiFile;
    quint8 PicksheetRealMedia = 0;
    QString UserRealMediaPath;
    quint8 RealMediaMode = 0;

    // [WebPages], table and background switches, the user's pictures
    quint8 PoolPageBoldText = 0;
    quint8 NFLPageBoldText = 0;
    quint8 PoolPageScrolling = 0;
    quint8 NFLPageScrolling = 0;
    quint8 PoolPageBackgroundFixed = 0;
    quint8 NFLPageBackgroundFixed = 0;
    quint8 PoolPageTableInvisible = 0;
    quint8 NFLPageTableInvisible = 0;
    QString PoolPageBackgroundFile;
    QString PoolPageTitleFile;
    QString PoolPageTableFile;
    QString NFLPageBackgroundFile;
    QString NFLPageTitleFile;
    QString NFLPageTableFile;
    quint8 PoolPageCustomBackground = 0;
    quint8 PoolPageCustomTitle = 0;
    quint8 PoolPageCustomTable = 0;
    quint8 NFLPageCustomBackground = 0;
    quint8 NFLPageCustomTitle = 0;
    quint8 NFLPageCustomTable = 0;
    quint8 PoolPageTableGraphicOn = 0;
    quint8 NFLPageTableGraphicOn = 0;

    // [WebPages], colours as "#RRGGBB"
    QString PoolPageBackgroundColor;
    QString PoolPageTitleColor;
    QString PoolPageTableColor;
    QString PoolPageBorderColor;
    QString PoolPageLinkColor;
    QString PoolPageVisitedLinkColor;
    QString PageHoverColor;
    QString PoolPageFontColor;
    QString PoolPageHeadingColor;
    QString NFLPageBackgroundColor;
    QString NFLPageTitleColor;
    QString NFLPageTableColor;
    QString NFLPageBorderColor;
    QString NFLPageFontColor;
    QString NFLPageHeadingColor;

    // [WebPages], pictures
    QString PoolPageBackgroundGraphic;
    QString NFLPageBackgroundGraphic;
    QString PoolPageLeftTitleGraphic;
    QString PoolPageRightTitleGraphic;
    QString NFLPageLeftTitleGraphic;
    QString NFLPageRightTitleGraphic;
    QString PoolPageTableGraphic;
    QString NFLPageTableGraphic;

    // [WebPages], transitions and home page
    quint8 PoolPageTransition = 0;
    quint8 NFLPageTransition = 0;
    quint8 PicksheetTransition = 0;
    quint8 HomePageDesign = 0;
    quint8 TopMenuOnAllPages = 0;
    quint8 HomePageCardLayout = 0;

    // [Options] "PoolAccountKey": the four-character name of the pool's
    // folder on the pool host.
    QString PoolAccountKey;

    // Per-user store, "Importer" / "UsingDun": -1 = a dial-up connection is used.
    qint16 UsingDialUp = 0;
};

// Ranges of the settings that index tables; values read outside them are
// brought to the nearest end.
constexpr int kFirstWeek = 1;
constexpr int kLastWeek = 21;
constexpr int kLastWeekIndex = 20;
// The survivor pools' number of losses at which a member is out: 1..10.
constexpr int kMaxPoolLosses = 10;
constexpr int kLastMailAccount = 2;
constexpr int kLastMainBackground = 14;
// The main-window background choice that is a picture of the user's.
constexpr int kMainBackgroundPicture = 14;

// [Screen] and [Splash], in the order the splash window reads them.
void ReadSplashSettings(const QString& iniPath, StartupSettings& s);

// The main window's read, after the mail accounts: [ActiveEmail],
// [Conference], [Margin], [Survivor], [Survivor2], [Options] "High5",
// [PoolHistory], [Quillbrook2017] "CurrentWeek", the [Options] scoring keys,
// [SportsBox] "BoxPlayers" followed at once by afterBoxPlayers() (which raises
// LastPlayerId), [Colors], [Picksheets], [WebPages], [Options]
// "PoolAccountKey" and last the per-user "Importer" / "UsingDun".
// displayColorCount is the screen's colour count: at exactly 256 a background
// choice of 2 to 14 becomes 0.
void ReadMainSettings(const QString& iniPath, StartupSettings& s,
                      const std::function<void()>& afterBoxPlayers,
                      double displayColorCount);
