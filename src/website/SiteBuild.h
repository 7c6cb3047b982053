#pragma once
// The whole pool web site in one run: the ticker switch, the season
// consensus page, the password gate, the expected page counts, the home page
// of the chosen design with every selected report page, and the mobile site.
// Model code: the web page manager passes its state and controls in, the
// build dialog receives progress through b.progress.
#include "website/MobileSite.h"
#include "website/PasswordGate.h"
#include "website/SectionLinks.h"

#include <QString>

inline const QString kBuildingPoolPagesText = QStringLiteral("Building Pool Webpages");
inline const QString kSiteBuiltText = QStringLiteral("Your Pool Website Has Been Built !!");
inline const QString kSiteBuildErrorTitle = QStringLiteral("Error When Building Website");
inline const QString kPasswordNamesASitePageText = QStringLiteral(
    "The site password cannot be the name of one of the site's own pages (such as index, weekly or rules): "
    "the home page named after it and that page would overwrite each other. Choose another password.");

// Sets b.site.PoolSectionCount and b.site.NFLSectionCount to the numbers of
// pages the section builders will make (a count of 0 becomes 1).
void CountSectionPages(const SectionBuild& b);

// Builds the site into the web folder. The first failure ends the build at
// once and comes back (its number set); the pages written before it stay.
StoreResult BuildPoolWebSite(const SectionBuild& b, const PasswordGateInputs& gate,
                             const MobileSiteInputs& mobile);

// The three lines of the build's error box for a failure.
QString SiteBuildErrorText(const StoreResult& failure);
