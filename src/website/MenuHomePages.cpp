// Home-page designs 1 and 2: the top-menu pages.
#include "website/HomePages.h"

StoreResult WriteTopMenuHomePage(const SectionBuild&) { return {}; }
StoreResult WriteTablesHomePage(const SectionBuild&) { return {}; }
