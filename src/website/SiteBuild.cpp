#include "website/SiteBuild.h"

void CountSectionPages(const SectionBuild&) {}

StoreResult BuildPoolWebSite(const SectionBuild&, const PasswordGateInputs&, const MobileSiteInputs&)
{
    return {};
}

QString SiteBuildErrorText(const StoreResult& failure)
{
    return QStringLiteral("Error: %1\nSource: frmWebManager:BuildPoolWebsite\nError Number: %2")
        .arg(failure.error)
        .arg(failure.number ? failure.number : 75);
}
