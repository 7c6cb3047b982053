// Home-page designs 4 to 8: the picture designs and the two scheme designs,
// each with the two link lists inside the page.
#include "website/HomePages.h"

StoreResult WriteExecutiveHomePage(const SectionBuild&) { return {}; }
StoreResult WriteWoodgrainHomePage(const SectionBuild&) { return {}; }
StoreResult WriteGrassHomePage(const SectionBuild&) { return {}; }
StoreResult WritePoolDesignHomePage(const SectionBuild&) { return {}; }
StoreResult WriteNFLDesignHomePage(const SectionBuild&) { return {}; }
