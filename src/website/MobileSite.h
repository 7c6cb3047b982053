#pragma once
// The mobile site: three pages of big picture buttons for telephones,
// "mobindex.htm" (the administrator's chosen buttons), "mobNFL.htm" and
// "mobPool.htm", each ending in the same navigation row.
#include "core/PageHelpers.h"
#include "website/SiteBuildState.h"

#include <QString>
#include <array>

struct AppState;

inline constexpr char kMobileIndexFile[] = "mobindex.htm";
inline constexpr char kMobileNflFile[] = "mobNFL.htm";
inline constexpr char kMobilePoolFile[] = "mobPool.htm";
constexpr int kMobileChoices = 13;        // phone1(0) .. phone1(12); the last is never placed
constexpr int kMobilePlacedChoices = 12;  // three groups of four

struct MobileSiteInputs {
    std::array<QString, kMobileChoices> choices;   // phone1: captions or "TBA"
    QString title;                                 // txtTitleMobile
    bool sportsBox = false;                        // ckPool(7)
    bool digitPool = false;                        // ckPool(8)
    bool sidePoolActive = false;                   // margin, survivor or survivor II on
    QString whatDisplay;                           // [Conference] "WhatDisplay"
    QString webFolder;                             // where the pages go and are looked for
    QString bracketFolder;                         // the program folder's "Webpages"
    MobileButtonTable buttons{};
};

// The side-pool switch, [Conference] "WhatDisplay", the folders and the
// button table of the running program; the choices, the title and the two
// check boxes are the manager's.
MobileSiteInputs MobileSiteInputsFrom(const AppState& s);

// The navigation row at the foot of every mobile page; pictures 150 pixels
// wide on the index page and 170 on the other two.
void MobileNavigationRow(PageWriter& page, bool sidePoolActive, int pictureWidth);

void WriteMobileIndexLines(PageWriter& page, const MobileSiteInputs& in);
void WriteMobileNflLines(PageWriter& page, const MobileSiteInputs& in);
void WriteMobilePoolLines(PageWriter& page, const MobileSiteInputs& in);

// Writes the three pages into in.webFolder (ending in a separator); stops at
// the first that cannot be written.
StoreResult WriteMobileSite(const MobileSiteInputs& in);
