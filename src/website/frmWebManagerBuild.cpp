// The web page manager's site build: the controls and the markers around the
// model build.
#include "website/frmWebManager.h"
#include "website/SiteBuild.h"

void frmWebManager::BuildPoolWebSite(SectionProgress&) {}
