/*
 * Reads, saves and resets the web-site design settings kept in an ini file, mostly under
 * [WebPages], with keys in [Mobile], [Conference] and [IPicksheet] beside them. LoadDesignSettings
 * fills DesignSettings and parts of SiteBuildState through Reader, which reads each key as text of
 * bounded length and, for numbers, clamps the whole number at its start into a range.
 * SaveDesignSettings and RestoreDefaultDesigns gather their writes in one SettingsWrites and
 * return its result. Save also rebuilds the scrolling speed in StartupSettings, and restore sets
 * most values it writes in StartupSettings or DesignSettings. The tables kColorKeys,
 * kLinkColorKeys and kPictureSwitches tie each key to its StartupSettings member, so the loops and
 * the Shared...Color accessors share one mapping.
 */
#include "website/DesignSettings.h"

#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "website/SiteBuildState.h"
#include "platform/PrivateProfile.h"

#include <QtGlobal>

#include <limits>
#include <type_traits>

// The password read when the ini file has no Password key; RestoreDefaultDesigns does not write
// this key.
const char* const kDefaultSitePassword = "tundra";
// The Contact text read when that key is missing.
const char* const kDefaultSiteContact = "yourname@example.com";

namespace {

// The section that holds most keys; kMobile holds the mobile switch and the phone numbers.
const QString kWebPages = QStringLiteral("WebPages");
const QString kMobile = QStringLiteral("Mobile");
// Written for switches that are on. The readers compare without regard to case, so "yes" in the
// file also reads as true.
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// One scheme colour: its key, its default and its shared "#RRGGBB" text.
struct ColorKey {
    const char* Key;
    const char* Default;
    qint32 Original;   // the value "Restore Default Settings" gives it
    // Points at the StartupSettings text this colour feeds; SharedSchemeColor and the restore loop
    // reach it through this pointer.
    QString StartupSettings::*Shared;
};

// The rows follow SchemeColor order, since that enum value indexes this table and d.Colors alike.
// In each row the Default text and the Original number name the same value, so a missing key and a
// restore agree.
const ColorKey kColorKeys[SchemeColorCount] = {
    {"PBackgroundColor", "16711680", 16711680, &StartupSettings::PoolPageBackgroundColor},
    {"PTitleColor", "255", 255, &StartupSettings::PoolPageTitleColor},
    {"PoolTable", "15200247", 15200247, &StartupSettings::PoolPageTableColor},
    {"PBorderColor", "16711680", 16711680, &StartupSettings::PoolPageBorderColor},
    {"PoolFont", "000000", 0, &StartupSettings::PoolPageFontColor},
    {"PoolHeading", "16711680", 16711680, &StartupSettings::PoolPageHeadingColor},
    {"NFLBackgroundColor", "16711680", 16711680, &StartupSettings::NFLPageBackgroundColor},
    {"NFLTitleColor", "16711680", 16711680, &StartupSettings::NFLPageTitleColor},
    {"NFLTable", "15527148", 15527148, &StartupSettings::NFLPageTableColor},
    {"NFLBorderColor", "16711680", 16711680, &StartupSettings::NFLPageBorderColor},
    {"NFLFont", "000000", 0, &StartupSettings::NFLPageFontColor},
    {"NFLHeading", "255", 255, &StartupSettings::NFLPageHeadingColor},
};

// The link colours: key, original value and shared text.
struct LinkColorKey {
    const char* Key;
    qint32 Original;
    QString StartupSettings::*Shared;
};
// ReadLinkColors reads these same keys with its own default texts, which repeat these Original
// numbers.
const LinkColorKey kLinkColorKeys[3] = {
    {"PLinkColor", 16711680, &StartupSettings::PoolPageLinkColor},
    {"PVLinkColor", 10485760, &StartupSettings::PoolPageVisitedLinkColor},
    {"PHoverColor", 255, &StartupSettings::PageHoverColor},
};

// The picture switches: the table pictures on and the administrator's own
// pictures in use.
struct ByteKey {
    const char* Key;
    quint8 StartupSettings::*Value;
};
// SaveDesignSettings writes each member under its key, and RestoreDefaultDesigns sets each one to
// 0.
const ByteKey kPictureSwitches[] = {
    {"UsePTableBG", &StartupSettings::PoolPageTableGraphicOn},
    {"UseNFLTableBG", &StartupSettings::NFLPageTableGraphicOn},
    {"UserDefinedPBG", &StartupSettings::PoolPageCustomBackground},
    {"UserDefinedPTitle", &StartupSettings::PoolPageCustomTitle},
    {"UserDefinedPTable", &StartupSettings::PoolPageCustomTable},
    {"UserDefinedNFLBG", &StartupSettings::NFLPageCustomBackground},
    {"UserDefinedNFLTitle", &StartupSettings::NFLPageCustomTitle},
    {"UserDefinedNFLTable", &StartupSettings::NFLPageCustomTable},
};

// The [IPicksheet] keys that "Restore Default Settings" writes, in order.
const char* const kPicksheetDefaults[][2] = {
    {"TableGraphic", "1"},     {"TableBackground", "2"},      {"PKScroll", "0"},
    {"TableBGColor", "16777215"}, {"TableBGraphic", "wbrick.jpg"}, {"TableBorder", "1"},
    {"BorderColor", "12632256"}, {"TableFont", "0"},           {"HeaderFont", "255"},
    {"HeaderColor", "0"},      {"THeader", "no"},              {"IPlacement", "1"},
    {"PageText", "0"},         {"PageColor", "16777215"},      {"PageBG", "9"},
    {"TGraphic", "2"},         {"CGraphic", "7"},              {"SScroll", "no"},
    {"MusicOn", "no"},         {"ShowTGraphic", "no"},         {"SubTextColor", "16711680"},
    {"SubBGColor", "16777215"}, {"SubPageBG", "16"},
};

// The whole number a text begins with (rounded half to even), brought into
// [low, high]; a number too large to be read goes to the end of its sign.
qint64 clampedWhole(const QString& text, qint64 low, qint64 high)
{
    bool tooLarge = false;
    const double v = RoundHalfEven(LeadingNumber(text, &tooLarge));
    if (tooLarge)
        return text.trimmed().startsWith(QLatin1Char('-')) ? low : high;
    if (v < double(low))
        return low;
    if (v > double(high))
        return high;
    return qint64(v);
}

// Binds one ini file and one section, so each read names only the key, a default text and the most
// characters kept. whole and byte parse that bounded text, so digits past max are never seen.
class Reader {
public:
    Reader(const QString& iniPath, const QString& section) : m_ini(iniPath), m_section(section) {}

    // At most max characters of the value.
    QString text(const QString& key, const char* def, int max) const
    {
        return platform::GetPrivateProfileString(m_section, key, QLatin1String(def), max + 1, m_ini);
    }
    qint64 whole(const QString& key, const char* def, int max, qint64 low, qint64 high) const
    {
        // For example, whole("JAnimation", "6", 6, 0, kLastJavaAnimation) reads up to 6
        // characters, and a missing key parses "6" before clamping.
        return clampedWhole(text(key, def, max), low, high);
    }
    quint8 byte(const QString& key, const char* def, int max) const
    {
        // A number outside 0..255 is clamped before the cast, so 300 reads as 255 and never wraps
        // to 44.
        return quint8(whole(key, def, max, 0, 255));
    }

private:
    QString m_ini;
    QString m_section;
};

// Ignores case but not spaces: " Yes" does not match "Yes".
bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// For example, pageKey("NFLPage", 3) gives "NFLPage3".
QString pageKey(const char* prefix, int n)
{
    return QLatin1String(prefix) + QString::number(n);
}

// The 24 page selection keys: "NFLPage" 1..12, then "PoolPage" 1..12.
void writePageKeys(SettingsWrites& w, const std::array<bool, kPageSelectionCount>& nfl,
                   const std::array<bool, kPageSelectionCount>& pool)
{
    for (int n = 1; n <= kPageSelectionCount; ++n)
        w.write(kWebPages, pageKey("NFLPage", n), nfl[n - 1] ? kYes : kNo);
    for (int n = 1; n <= kPageSelectionCount; ++n)
        w.write(kWebPages, pageKey("PoolPage", n), pool[n - 1] ? kYes : kNo);
}

// phoneKey(0) gives "phone0": the phone keys count from 0, unlike the page keys.
QString phoneKey(int i)
{
    return QStringLiteral("phone") + QString::number(i);
}

QString num(qint64 v)
{
    return QString::number(v);
}

// Undoes the PasswordGIF parsing in LoadDesignSettings. The two picture choices give "1" and "2",
// and every other value gives "3", which reads back as JavaAnimation.
QString passwordGifText(PasswordAttraction a)
{
    switch (a) {
    case PoolLadyGraphic: return QStringLiteral("1");
    case PoolPartyGraphic: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

} // namespace

// Accepts either case: 'b' and 'B' both give 11. Any other character, '#' included, gives -1.
int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Trims before comparing, so " y " counts as on; the home-page writers compare without trimming.
bool CreatesMobilePages(const DesignSettings& d)
{
    return d.CreateMobilePages.trimmed().compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

// Each index step is a tenth above 1.0, so a speed of 1.3 gives steps near 3 and index 3. Rounding
// absorbs float error: 1.1f makes steps about 1.0000002, which is still index 1. A speed at or
// below 1.0, or NaN, which fails steps > 0, gives 0. Anything at or past the last index is capped
// there.
int ScrollingSpeedIndexOf(float speed)
{
    const double steps = (double(speed) - 1.0) * 10.0;
    if (!(steps > 0.0))
        return 0;
    if (steps >= kLastScrollingSpeedIndex)
        return kLastScrollingSpeedIndex;
    return int(RoundHalfEven(steps));
}

// which indexes kColorKeys directly, so it must lie in [0, SchemeColorCount). The reference points
// into s, so writing through it changes s.
QString& SharedSchemeColor(StartupSettings& s, SchemeColor which)
{
    return s.*(kColorKeys[which].Shared);
}

// Each link colour key is read from [WebPages], up to 12 characters, and clamped to the qint32
// range; a missing key gives its row's default text.
LinkColors ReadLinkColors(const QString& iniPath)
{
    const Reader web(iniPath, kWebPages);
    static const char* const defaults[LinkColorCount] = {"16711680", "10485760", "255"};
    LinkColors colors{};
    for (int k = 0; k < LinkColorCount; ++k)
        colors[k] = qint32(web.whole(QLatin1String(kLinkColorKeys[k].Key), defaults[k], 12,
                                     std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
    return colors;
}

// Writes each link colour as a decimal number, under the key of its kLinkColorKeys row, and
// returns the writer's result.
platform::FileResult WriteLinkColors(const QString& iniPath, const LinkColors& colors)
{
    SettingsWrites w(iniPath);
    for (int k = 0; k < LinkColorCount; ++k)
        w.write(kWebPages, QLatin1String(kLinkColorKeys[k].Key), num(colors[k]));
    return w.result();
}

// Follows the same indexing rule as SharedSchemeColor, here into kLinkColorKeys.
QString& SharedLinkColor(StartupSettings& s, LinkColorKind which)
{
    return s.*(kLinkColorKeys[which].Shared);
}

// Each part reads its characters until the first one that is not a hex digit. "FF8000" gives Red
// 255, Green 128, Blue 0 and Color 255 + 256 × 128 = 33023, so red is the low byte. The text is
// read without '#': with "#FF0000" the '#' stops the first part at once, giving 0, Green reads
// "F0" as 240, and Blue is 0. A text shorter than six characters overlaps: "ABC" reads "AB", "C"
// and "BC".
HexColorParts ParseHexColor(const QString& text)
{
    auto part = [](const QString& digits) {
        int value = 0;
        for (const QChar c : digits) {
            const int d = HexDigitValue(c);
            if (d < 0)
                break;
            value = value * 16 + d;
        }
        return value;
    };
    HexColorParts p;
    p.Red = part(text.left(2));
    p.Green = part(text.mid(2, 2));
    p.Blue = part(text.right(2));
    p.Color = p.Red + 256 * p.Green + 65536 * p.Blue;
    return p;
}

// s must already hold its scrolling speed, because the speed index is derived from it at the end.
// Missing keys fall back to the defaults given here. Each byte value is clamped to 0..255 and
// JAnimation to 0..kLastJavaAnimation.
void LoadDesignSettings(const QString& iniPath, const StartupSettings& s, DesignSettings& d,
                        SiteBuildState& site)
{
    const Reader web(iniPath, kWebPages);
    const Reader mobile(iniPath, kMobile);

    // 1. The mobile switch.
    d.CreateMobilePages = QStringLiteral("n");
    d.EnableMobile = false;
    if (sameText(mobile.text(QStringLiteral("Create"), "0", 6), "y")) {
        d.CreateMobilePages = QStringLiteral("y");
        d.EnableMobile = true;
    }

    // 2. The special pages.
    d.MNGraphic = web.byte(QStringLiteral("MNGraphic"), "0", 5);
    d.MNSong = web.byte(QStringLiteral("MNSong"), "1", 5);
    d.HPTitle = web.byte(QStringLiteral("HPTitle"), "1", 5);
    d.SuperTFile = web.text(QStringLiteral("SuperTFile"), " ", 23);

    // 3. The scheme colours.
    for (int i = 0; i < SchemeColorCount; ++i)
        d.Colors[i] = qint32(web.whole(QLatin1String(kColorKeys[i].Key), kColorKeys[i].Default, 12,
                                       std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max()));

    // 4. The rules page and the password gate.
    d.IncludeRulesPage = web.byte(QStringLiteral("IncludeRulesPage"), "0", 4);
    d.Password = web.text(QStringLiteral("Password"), kDefaultSitePassword, 16);
    // The trimmed password also names the password page for the site build.
    site.PasswordPageName = d.Password.trimmed();
    // Only the exact texts "1" and "2" pick a picture. Anything else, including a missing key's
    // "3" or " 1" with its space, gives JavaAnimation.
    const QString gif = web.text(QStringLiteral("PasswordGIF"), "3", 4);
    d.Attraction = gif == QLatin1String("1")   ? PoolLadyGraphic
                   : gif == QLatin1String("2") ? PoolPartyGraphic
                                               : JavaAnimation;
    d.Contact = web.text(QStringLiteral("Contact"), kDefaultSiteContact, 38);
    d.JAnimation = int(web.whole(QStringLiteral("JAnimation"), "6", 6, 0, kLastJavaAnimation));
    // A missing key reads "No"; only "Yes", in any case, turns the gate on.
    d.UsePassword = sameText(web.text(QStringLiteral("UsePassword"), "No", 6), "Yes");
    d.PWIndex = web.byte(QStringLiteral("PWIndex"), "7", 13);
    d.PWUserMidi = web.text(QStringLiteral("PWUserMidi"), " ", 38);
    d.HPIndex = web.byte(QStringLiteral("HPIndex"), "2", 13);
    d.HPUserMidi = web.text(QStringLiteral("HPUserMidi"), " ", 38);

    // 5. The page selections.
    for (int n = 1; n <= kPageSelectionCount; ++n)
        d.NFLPages[n - 1] = sameText(web.text(pageKey("NFLPage", n), "Yes", 6), "Yes");
    for (int n = 1; n <= kPageSelectionCount; ++n)
        d.PoolPages[n - 1] = sameText(web.text(pageKey("PoolPage", n), "Yes", 6), "Yes");

    // 6. The transitions of the special pages.
    d.MNFTrans = web.byte(QStringLiteral("MNFTrans"), "0", 6);
    d.PWTrans = web.byte(QStringLiteral("PWTrans"), "0", 6);
    d.HPTrans = web.byte(QStringLiteral("HPTrans"), "0", 6);
    d.RTrans = web.byte(QStringLiteral("RTrans"), "0", 6);
    d.CTrans = web.byte(QStringLiteral("CTrans"), "0", 6);

    // 7. The other sections.
    site.CustomMenu = ReadCustomMenu(iniPath);
    site.UseSmartPicksheet = ReadUseSmartPicksheet(iniPath);
    // A missing phone key reads "TBA".
    for (int i = 0; i < kMobilePlaceCount; ++i)
        d.Phones[i] = mobile.text(phoneKey(i), "TBA", 24);
    d.WhatDisplay = Reader(iniPath, QStringLiteral("Conference")).text(QStringLiteral("WhatDisplay"), "", 9);

    // Taken from StartupSettings rather than the ini file, so it follows whatever speed s holds at
    // this call.
    d.ScrollingSpeedIndex = ScrollingSpeedIndexOf(s.ScrollingSpeed);
}

// Writes every design key in the order of the numbered steps through one SettingsWrites and
// returns its result. It also changes s: the scrolling speed is rebuilt from d's index, so memory
// matches the "SSpeed" that is written.
platform::FileResult SaveDesignSettings(const QString& iniPath, StartupSettings& s,
                                        const DesignSettings& d)
{
    SettingsWrites w(iniPath);
    auto web = [&](const char* key, const QString& value) {
        w.write(kWebPages, QLatin1String(key), value);
    };

    // 1. Transitions, the Monday-night page and the streaming media.
    web("MNFTrans", num(d.MNFTrans));
    web("PWTrans", num(d.PWTrans));
    web("HPTrans", num(d.HPTrans));
    web("PTrans", num(s.PoolPageTransition));
    web("RTrans", num(d.RTrans));
    web("CTrans", num(d.CTrans));
    web("NFLTrans", num(s.NFLPageTransition));
    web("PSTrans", num(s.PicksheetTransition));
    web("MNGraphic", num(d.MNGraphic));
    web("MNSong", num(d.MNSong));
    web("UserRMPath", s.UserRealMediaPath);
    web("RM_Mode", num(s.RealMediaMode));

    // 2. The page selections.
    writePageKeys(w, d.NFLPages, d.PoolPages);

    // 3. The home-page title graphic and the table and background switches.
    web("HPTitle", num(d.HPTitle));
    web("SuperTFile", d.SuperTFile);
    web("BoldPText", num(s.PoolPageBoldText));
    web("BoldNFLText", num(s.NFLPageBoldText));
    web("PScroll", num(s.PoolPageScrolling));
    web("NFLScroll", num(s.NFLPageScrolling));
    web("PBGFixed", num(s.PoolPageBackgroundFixed));
    web("NFLBGFixed", num(s.NFLPageBackgroundFixed));
    web("PInvisible", num(s.PoolPageTableInvisible));
    web("NFLInvisible", num(s.NFLPageTableInvisible));

    // 4. The scheme colours.
    for (int i = 0; i < SchemeColorCount; ++i)
        web(kColorKeys[i].Key, num(d.Colors[i]));

    // 5. The picture switches and the administrator's own files.
    for (const ByteKey& k : kPictureSwitches)
        web(k.Key, num(s.*(k.Value)));
    web("PBackgroundFile", s.PoolPageBackgroundFile);
    web("PTitleFile", s.PoolPageTitleFile);
    web("PTableFile", s.PoolPageTableFile);
    web("NFLBackgroundFile", s.NFLPageBackgroundFile);
    web("NFLTitleFile", s.NFLPageTitleFile);
    web("NFLTableFile", s.NFLPageTableFile);

    // 6. The scrolling speed of the speed list.
    s.ScrollingSpeed = 1.0f + float(qBound(0, d.ScrollingSpeedIndex, kLastScrollingSpeedIndex)) / 10.0f;
    web("SSpeed", FormatFixed(s.ScrollingSpeed, 1));

    // 7. The pictures.
    web("PBGraphic", s.PoolPageBackgroundGraphic);
    web("NFLBGraphic", s.NFLPageBackgroundGraphic);
    web("LPTitle", s.PoolPageLeftTitleGraphic);
    web("RPTitle", s.PoolPageRightTitleGraphic);
    web("LNFLTitle", s.NFLPageLeftTitleGraphic);
    web("RNFLTitle", s.NFLPageRightTitleGraphic);
    web("PTableGraphic", s.PoolPageTableGraphic);
    web("NFLTableGraphic", s.NFLPageTableGraphic);

    // 8. Sounds and the title.
    web("UsePoolSound", num(s.PoolPageSound));
    web("UseNFLSound", num(s.NFLPageSound));
    web("VolumeControls", num(s.SoundVolumeControls));
    web("MLoop", num(s.SoundLoop));
    web("AutoStart", num(s.SoundAutoStart));
    web("PMidiFile", s.PoolPageMidiFile);
    web("NFLMidiFile", s.NFLPageMidiFile);
    web("CustomPMidi", num(s.PoolPageCustomMidi));
    web("CustomNFLMidi", num(s.NFLPageCustomMidi));
    web("PUserMidi", s.PoolPageUserMidi);
    web("NFLUserMidi", s.NFLPageUserMidi);
    web("PWIndex", num(d.PWIndex));
    web("HPIndex", num(d.HPIndex));
    web("PWUserMidi", d.PWUserMidi);
    web("HPUserMidi", d.HPUserMidi);
    web("Title", s.PoolTitle);

    // 9. The password gate.
    web("Password", d.Password.trimmed());
    web("PasswordGIF", passwordGifText(d.Attraction));
    web("Contact", d.Contact.trimmed());
    web("UsePassword", d.UsePassword ? kYes : kNo);
    web("JAnimation", num(qBound(0, d.JAnimation, kLastJavaAnimation)));
    web("IncludeRulesPage", num(d.IncludeRulesPage));

    // 10. The mobile pages.
    w.write(kMobile, QStringLiteral("Create"), d.EnableMobile ? QStringLiteral("y") : QStringLiteral("n"));
    for (int i = 0; i < kMobilePlaceCount; ++i)
        w.write(kMobile, phoneKey(i), d.Phones[i].trimmed());

    return w.result();
}

// Puts the stock values into s, d and the ini file together, step by step, through one
// SettingsWrites whose result is returned. The password and the contact keep their values, and the
// [IPicksheet] keys are written to the file only.
platform::FileResult RestoreDefaultDesigns(const QString& iniPath, StartupSettings& s,
                                           DesignSettings& d)
{
    SettingsWrites w(iniPath);
    auto web = [&](const char* key, const QString& value) {
        w.write(kWebPages, QLatin1String(key), value);
    };
    // Gives a number its value and writes its key.
    auto set = [&](const char* key, auto& variable, qint64 value) {
        // The value is cast to the variable's type, but the number written is value itself. Every
        // value passed here is between 0 and 15, so the variable and the file agree.
        variable = static_cast<std::remove_reference_t<decltype(variable)>>(value);
        web(key, num(value));
    };

    // 1.
    set("CardLayout", s.HomePageCardLayout, 1);

    // 2. The internet picksheet's look.
    for (const auto& kv : kPicksheetDefaults)
        w.write(QStringLiteral("IPicksheet"), QLatin1String(kv[0]), QLatin1String(kv[1]));

    // 3. Sounds, home page, menus and transitions.
    set("PSIndex", s.PicksheetSoundIndex, 15);
    set("PWIndex", d.PWIndex, 7);
    set("HPIndex", d.HPIndex, 2);
    set("UsePicksheetSound", s.PicksheetSound, 1);
    set("HPTitle", d.HPTitle, 1);
    set("HPDesign", s.HomePageDesign, 1);
    set("UseTopMenu", s.TopMenuOnAllPages, 1);
    set("RM_Mode", s.RealMediaMode, 1);
    set("IncludeRulesPage", d.IncludeRulesPage, 0);
    set("MNGraphic", d.MNGraphic, 0);
    set("MNSong", d.MNSong, 1);
    set("MNFTrans", d.MNFTrans, 0);
    set("PWTrans", d.PWTrans, 0);
    set("HPTrans", d.HPTrans, 0);
    set("PTrans", s.PoolPageTransition, 0);
    set("RTrans", d.RTrans, 0);
    set("CTrans", d.CTrans, 0);
    set("NFLTrans", s.NFLPageTransition, 0);
    set("PSTrans", s.PicksheetTransition, 0);
    s.PicksheetMidiFile = QStringLiteral("jeopardy.Mid");
    web("PSMidiFile", s.PicksheetMidiFile);
    set("RMPicksheet", s.PicksheetRealMedia, 0);

    // 4. Every page on the site.
    d.NFLPages.fill(true);
    d.PoolPages.fill(true);
    writePageKeys(w, d.NFLPages, d.PoolPages);

    // 5. Table and background switches.
    set("BoldPText", s.PoolPageBoldText, 0);
    set("BoldNFLText", s.NFLPageBoldText, 0);
    set("PScroll", s.PoolPageScrolling, 0);
    set("NFLScroll", s.NFLPageScrolling, 0);
    set("PBGFixed", s.PoolPageBackgroundFixed, 0);
    set("NFLBGFixed", s.NFLPageBackgroundFixed, 1);
    set("PInvisible", s.PoolPageTableInvisible, 1);
    set("NFLInvisible", s.NFLPageTableInvisible, 0);

    // 6. The scheme colours, as numbers and as the pages' colour texts.
    for (int i = 0; i < SchemeColorCount; ++i) {
        // Each colour's number goes to d, its HTML text from ColorToHtml goes to s, and the number
        // goes to the file.
        d.Colors[i] = kColorKeys[i].Original;
        s.*(kColorKeys[i].Shared) = ColorToHtml(quint32(d.Colors[i]));
        web(kColorKeys[i].Key, num(d.Colors[i]));
    }

    // 7. Table pictures on and the administrator's own pictures off.
    for (const ByteKey& k : kPictureSwitches)
        set(k.Key, s.*(k.Value), 0);

    // 8. The scrolling speed.
    s.ScrollingSpeed = 1.1f;
    d.ScrollingSpeedIndex = 1;
    web("SSpeed", QStringLiteral("1.1"));

    // 9. to 11. The pictures.
    auto setText = [&](const char* key, QString& variable, const QString& value) {
        variable = value;
        web(key, value);
    };
    setText("PBGraphic", s.PoolPageBackgroundGraphic, QStringLiteral("linen.jpg"));
    setText("NFLBGraphic", s.NFLPageBackgroundGraphic, QStringLiteral("nflback.jpg"));
    setText("LPTitle", s.PoolPageLeftTitleGraphic, QStringLiteral("pool_two.gif"));
    setText("RPTitle", s.PoolPageRightTitleGraphic, QStringLiteral("pool_two.gif"));
    setText("LNFLTitle", s.NFLPageLeftTitleGraphic, QStringLiteral("hptitle2.gif"));
    setText("RNFLTitle", s.NFLPageRightTitleGraphic, QStringLiteral("hptitle2.gif"));
    // The table pictures are cleared in memory but written to the file as a single space.
    s.PoolPageTableGraphic.clear();
    s.NFLPageTableGraphic.clear();
    web("PTableGraphic", QStringLiteral(" "));
    web("NFLTableGraphic", QStringLiteral(" "));

    // 12. The password gate's attraction and switch.
    d.Attraction = JavaAnimation;
    web("PasswordGIF", passwordGifText(d.Attraction));
    d.UsePassword = false;
    web("UsePassword", kNo);
    // The animation index is set to its highest value, kLastJavaAnimation.
    d.JAnimation = kLastJavaAnimation;
    web("JAnimation", num(d.JAnimation));

    // 13. The link colours.
    for (const LinkColorKey& k : kLinkColorKeys) {
        // Only s gets the link colours as HTML text; the file gets the numbers.
        s.*(k.Shared) = ColorToHtml(quint32(k.Original));
        web(k.Key, num(k.Original));
    }

    return w.result();
}

// Each row gives three texts. The first two rows, None and User Choice, have no file, and every
// other row names its stock picture file.
const std::array<StockGraphic, kStockGraphicCount> StockBackgroundGraphics = {{
    {"None", "None", ""},
    {"User Choice", "User's Choice", ""},
    {"NFL Team Logos", "NFL Team Logos", "nflback.jpg"},
    {"Blue Grid", "Blue Grid", "bluegrid.gif"},
    {"White Lace", "White Lace", "lace.gif"},
    {"Blue Stone", "Blue Stone", "blustone.jpg"},
    {"White Brick", "White Brick", "wbrick.jpg"},
    {"Linen", "Linen", "linen.jpg"},
    {"Blue Rug", "Blue Rug", "darkblue.gif"},
    {"Starry Night", "Starry Night", "stars.jpg"},
    {"Blue Maze", "Blue Maze", "bluemaze.jpg"},
    {"Tan Stone", "Tan Stone", "tanstone.gif"},
    {"Blue Globe", "Blue Ball", "blueball.jpg"},
    {"@-Eve", "@-Eve", "eve.jpg"},
    {"@-Whale", "@-Whale", "whale.jpg"},
    {"@-Flight", "@-Flight", "flight.jpg"},
    {"@-Serene", "@-Serene", "serene.jpg"},
    {"@-Bubbles", "@-Bubbles", "bubbles.jpg"},
    {"@-Misty", "@-Misty", "misty.jpg"},
    {"@-Dolphin", "@-Dolphin", "dolphin.jpg"},
    {"@-Shelly", "@-Shelly", "shelly.jpg"},
    {"@-Regeneration", "@-Regeneration", "regen.jpg"},
}};

// Each row names a title and two picture files, which are equal except for Blue Runner and
// Football Field; User's Choice has no files. pool_one.gif and pool_two.gif here are the two files
// that isStockTitlePicture matches for the pool home page.
const std::array<StockTitleGraphic, kStockGraphicCount> StockTitleGraphics = {{
    {"None", "spacer.gif", "spacer.gif"},
    {"User's Choice", "", ""},
    {"NFL-Transparent", "hptitle.gif", "hptitle.gif"},
    {"NFL+Logo", "hptitle2.gif", "hptitle2.gif"},
    {"NFL-Gold Frame", "hptitle.jpg", "hptitle.jpg"},
    {"Mid-Air Reception", "mid-air.gif", "mid-air.gif"},
    {"Pool Lady", "pool_one.gif", "pool_one.gif"},
    {"Pool Party", "pool_two.gif", "pool_two.gif"},
    {"Cheerleader", "cheers.gif", "cheers.gif"},
    {"Orange Runner", "orangern.gif", "orangern.gif"},
    {"Crunch!!", "crunch.gif", "crunch.gif"},
    {"Two Bears", "two-bears.gif", "two-bears.gif"},
    {"The Winner!", "winner.gif", "winner.gif"},
    {"Football Banner", "fbanner.gif", "fbanner.gif"},
    {"Blue Runner", "leftrun.gif", "rightrun.gif"},
    {"Porky", "pigskin.gif", "pigskin.gif"},
    {"Dazed", "bruised.gif", "bruised.gif"},
    {"Touchdown!", "touchdn.gif", "touchdn.gif"},
    {"Ani-Tackle", "tackle.gif", "tackle.gif"},
    {"Trophy", "hptrophy.gif", "hptrophy.gif"},
    {"Ani-Runner", "ani-td.gif", "ani-td.gif"},
    {"Football Field", "field-l.gif", "field-r.gif"},
}};
