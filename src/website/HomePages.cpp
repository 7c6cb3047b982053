#include "website/HomePages.h"

const QStringList& HomePageDesignCaptions()
{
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
    default: return {};
    }
}
