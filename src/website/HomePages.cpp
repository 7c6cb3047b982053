/*
 * Dispatches a design number to its home-page writer, supplies the design list's captions, and
 * turns the ticker setting into a switch or a build-ending error.
 */
#include "website/HomePages.h"

#include "website/HomeMessage.h"
#include "website/SiteBuildState.h"

namespace {
// The error number of a value of the wrong type.
constexpr int kTypeMismatchNumber = 13;
} // namespace

StoreResult HomePageTickerSwitch(const SectionBuild& b, bool& on)
{
    bool ok = false;
    // on is set even when the value is no switch, and is then false.
    on = TickerIncludeOn(b.site.TickerInclude, &ok);
    if (ok)
        return {};
    StoreResult r;
    r.ok = false;
    r.error = TickerIncludeError(b.site.TickerInclude);
    r.number = kTypeMismatchNumber;
    return r;
}

const QStringList& HomePageDesignCaptions()
{
    // The list is in design order, so design d has caption index d - 1.
    static const QStringList captions{
        QStringLiteral("Top Menu - All Browsers"),        QStringLiteral("Top Menu - Tables"),
        QStringLiteral("Frames - IE & Netscape 4.x"),     QStringLiteral("Executive - All Browsers"),
        QStringLiteral("Woodgrain - All Browsers"),       QStringLiteral("Grass - All Browsers"),
        QStringLiteral("Use Pool Design - All Browsers"), QStringLiteral("Use NFL Design - All Browsers"),
    };
    return captions;
}

StoreResult WriteHomePageDesign(const SectionBuild& b, int design)
{
    switch (design) {
    case kTopMenuDesign: return WriteTopMenuHomePage(b);
    case kTablesDesign: return WriteTablesHomePage(b);
    case kFramesDesign: return CreateFramedHomePage(b);
    case kExecutiveDesign: return WriteExecutiveHomePage(b);
    case kWoodgrainDesign: return WriteWoodgrainHomePage(b);
    case kGrassDesign: return WriteGrassHomePage(b);
    case kPoolSchemeDesign: return WritePoolDesignHomePage(b);
    case kNFLSchemeDesign: return WriteNFLDesignHomePage(b);
    // Numbers outside 1..8 return a default result, which is success.
    default: return {};
    }
}
