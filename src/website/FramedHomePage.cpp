// Home-page design 3: the framed home page.
#include "website/HomePages.h"

StoreResult CreateFramedHomePage(const SectionBuild&) { return {}; }
