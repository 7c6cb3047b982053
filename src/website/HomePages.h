#pragma once
// The pool's home page in its eight designs. Each writer names the home page
// (HomePageFile), writes it whole into the web folder and, where its layout
// reserves the place, hands over to its section builders, which write every
// selected report page and its link: designs 1 and 2 through the top menu
// ("top_menu.js", written before the page), design 3 through the tree
// ("oplinks.js", written last), designs 4 to 8 through the two link lists
// inside the page. Both home-page markers turn green once the page is made.
//
// Inputs: the program state and its look settings (b.app), the site state
// (ticker switch, membership flags, smart picksheet), the design settings
// (title graphic, transitions, rules page, the gate's password, the page
// selections, [Mobile] "Create"). A writer that fails returns the failure
// at once; a page cut short by an error is not saved (the old file stays).
#include "website/SectionLinks.h"

#include <QString>

// The designs, as [WebPages] "HPDesign" stores them.
enum HomePageDesignNumber : int {
    kTopMenuDesign = 1,        // "Top Menu - All Browsers"
    kTablesDesign = 2,         // "Top Menu - Tables"
    kFramesDesign = 3,         // "Frames - IE & Netscape 4.x"
    kExecutiveDesign = 4,      // "Executive - All Browsers"
    kWoodgrainDesign = 5,      // "Woodgrain - All Browsers"
    kGrassDesign = 6,          // "Grass - All Browsers"
    kPoolSchemeDesign = 7,     // "Use Pool Design - All Browsers"
    kNFLSchemeDesign = 8,      // "Use NFL Design - All Browsers"
};

// The captions of the build dialog's design list, designs 1 to 8 in order.
const QStringList& HomePageDesignCaptions();

// Designs 1 and 2.
StoreResult WriteTopMenuHomePage(const SectionBuild& b);
StoreResult WriteTablesHomePage(const SectionBuild& b);

// Design 3: the frameset under the home page's name, "wp-main.htm",
// "wp-toc.htm", then the tree data "oplinks.js".
inline const QString kFramedMainPage = QStringLiteral("wp-main.htm");
inline const QString kFramedTreePage = QStringLiteral("wp-toc.htm");
StoreResult CreateFramedHomePage(const SectionBuild& b);

// Designs 4 to 8.
StoreResult WriteExecutiveHomePage(const SectionBuild& b);
StoreResult WriteWoodgrainHomePage(const SectionBuild& b);
StoreResult WriteGrassHomePage(const SectionBuild& b);
StoreResult WritePoolDesignHomePage(const SectionBuild& b);
StoreResult WriteNFLDesignHomePage(const SectionBuild& b);

// The ticker switch of this build, as designs 3 to 8 test it. A value that is
// no switch ends the build with the type-mismatch error (number 13).
StoreResult HomePageTickerSwitch(const SectionBuild& b, bool& on);

// Runs the writer of design (1..8). Any other number writes nothing and
// returns success.
StoreResult WriteHomePageDesign(const SectionBuild& b, int design);
