#pragma once
// The design settings of the pool web site that the web page manager holds
// beside the start-up settings: the twelve scheme colours as colour numbers,
// the home-page and special-page keys, the page selections, the password gate,
// the mobile pages and the few keys of other sections the manager reads. The
// [WebPages] values that start-up reads stay in the shared StartupSettings:
// the operations here change them there, so a change reaches the next page
// written in the same run.
#include "platform/FileWriter.h"

#include <QString>
#include <QtGlobal>

#include <array>

struct SiteBuildState;
struct StartupSettings;

// The default of [WebPages] "Password", the site password of the gate.
extern const char* const kDefaultSitePassword;
// The default of [WebPages] "Contact": a placeholder address.
extern const char* const kDefaultSiteContact;

constexpr int kPageSelectionCount = 12;
constexpr int kMobilePlaceCount = 13;
constexpr int kLastJavaAnimation = 6;
// The scrolling speed list offers 1.0 to 2.0 in steps of 0.1: entries 0..10.
constexpr int kLastScrollingSpeedIndex = 10;

// The twelve scheme colours, in the order they are read and written (and the
// order of the hex dialog's boxes): pool page background, title, table,
// border, table font, heading, then the same for the NFL pages.
enum SchemeColor : int {
    PoolBackgroundColor, PoolTitleColor, PoolTableColor, PoolBorderColor, PoolFontColor,
    PoolHeadingColor, NFLBackgroundColor, NFLTitleColor, NFLTableColor, NFLBorderColor,
    NFLFontColor, NFLHeadingColor, SchemeColorCount
};

// The gate's attraction, the option chosen among opPoolGraphic(0..2).
enum PasswordAttraction : int { PoolLadyGraphic = 0, PoolPartyGraphic = 1, JavaAnimation = 2 };

struct DesignSettings {
    // The scheme colours as colour numbers (red in the low byte), in
    // SchemeColor order: TmpPBackgroundColor .. TmpNFLHeadingColor.
    std::array<qint32, SchemeColorCount> Colors{};

    // Home-page and special-page keys.
    quint8 HPTitle = 0;
    QString SuperTFile;
    quint8 HPTrans = 0, PWTrans = 0, RTrans = 0, CTrans = 0, MNFTrans = 0;
    quint8 MNGraphic = 0, MNSong = 0;
    quint8 IncludeRulesPage = 0;
    quint8 HPIndex = 0, PWIndex = 0;
    QString HPUserMidi, PWUserMidi;

    // "Include on Pool Home Page": ckNFL(0..11) and ckPool(0..11).
    std::array<bool, kPageSelectionCount> NFLPages{}, PoolPages{};

    // The password gate.
    bool UsePassword = false;
    QString Password;
    QString Contact;
    PasswordAttraction Attraction = JavaAnimation;
    int JAnimation = kLastJavaAnimation;      // 0..6

    // The scrolling speed list's entry (0..10 for 1.0..2.0).
    int ScrollingSpeedIndex = 1;

    // [Mobile]: CreateMobilePages ("y"/"n") as read; the box "Enable Mobile
    // Device Page"; the thirteen button places.
    QString CreateMobilePages = QStringLiteral("n");
    bool EnableMobile = false;
    std::array<QString, kMobilePlaceCount> Phones;

    // [Conference] "WhatDisplay": "new" or "old" as the conference pool
    // window last wrote it, empty before.
    QString WhatDisplay;
};

// True when [Mobile] "Create" is "y" (any case): the home pages then send
// small screens to the mobile site.
bool CreatesMobilePages(const DesignSettings& d);

// The speed list entry that shows a scrolling speed, brought into 0..10.
int ScrollingSpeedIndexOf(float speed);

// The manager's load: [Mobile] "Create", the special-page keys, the twelve
// colours, the gate keys (PasswordPageName becomes the trimmed password), the
// page selections, the transitions, then [Custom Menu] into site.CustomMenu,
// [Picksheets] "UseSmart" into site.UseSmartPicksheet, [Mobile]
// "phone0".."phone12" and [Conference] "WhatDisplay". The speed list entry
// comes from s.ScrollingSpeed. Numbers outside their range are brought to
// the nearest valid value.
void LoadDesignSettings(const QString& iniPath, const StartupSettings& s, DesignSettings& d,
                        SiteBuildState& site);

// The manager's close: writes every value held, changed or not, and sets
// s.ScrollingSpeed from the speed list entry. Every write is tried; the first
// failure comes back.
platform::FileResult SaveDesignSettings(const QString& iniPath, StartupSettings& s,
                                        const DesignSettings& d);

// "Restore Default Settings": gives each design setting its original value
// and writes its key at once, leaving the title, the password, the contact,
// the own files, [Mobile] and [Custom Menu] as they are. The first failed
// write comes back.
platform::FileResult RestoreDefaultDesigns(const QString& iniPath, StartupSettings& s,
                                           DesignSettings& d);

// The shared "#RRGGBB" text of a scheme colour.
QString& SharedSchemeColor(StartupSettings& s, SchemeColor which);

// The three link colours of [WebPages]: "PLinkColor", "PVLinkColor" and
// "PHoverColor", as colour numbers.
enum LinkColorKind : int { UnvisitedLink = 0, VisitedLink = 1, HoverLink = 2, LinkColorCount = 3 };
using LinkColors = std::array<qint32, LinkColorCount>;
// Reads them (at most 12 characters each; a missing key gives its default).
LinkColors ReadLinkColors(const QString& iniPath);
// Writes all three as decimal text; the first failure comes back.
platform::FileResult WriteLinkColors(const QString& iniPath, const LinkColors& colors);
// The shared "#RRGGBB" text of a link colour: PoolPageLinkColor,
// PoolPageVisitedLinkColor or PageHoverColor.
QString& SharedLinkColor(StartupSettings& s, LinkColorKind which);

// A colour typed as six hexadecimal digits "RRGGBB": red from characters 1
// and 2, green from 3 and 4, blue from the last two. Each part is read up to
// its first character that is no hexadecimal digit; a part without digits
// (also a missing one) is 0.
struct HexColorParts {
    int Red = 0, Green = 0, Blue = 0;
    qint32 Color = 0;   // Red + 256 x Green + 65536 x Blue
};
HexColorParts ParseHexColor(const QString& text);
// The value 0..15 of a hexadecimal digit (either case), -1 for anything else.
int HexDigitValue(QChar c);

// The stock pictures of the manager's lists.
struct StockGraphic {
    const char* Caption;        // the background list's caption
    const char* TableCaption;   // the table list's caption
    const char* File;           // empty for "None" and the user's choice
};
struct StockTitleGraphic {
    const char* Caption;
    const char* LeftFile;
    const char* RightFile;
};
constexpr int kStockGraphicCount = 22;
constexpr int kUserChoiceGraphic = 1;
extern const std::array<StockGraphic, kStockGraphicCount> StockBackgroundGraphics;
extern const std::array<StockTitleGraphic, kStockGraphicCount> StockTitleGraphics;
