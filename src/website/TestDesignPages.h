#pragma once
// The two test pages of the web page manager: a sample standings page in the
// pool look and a sample division table in the NFL look, so the
// administrator sees a design before building the site. Both are written to
// "testdesign.htm" in the web folder, which the manager removes when it
// closes.
#include "core/PageHelpers.h"

struct AppState;

PageWriter PoolTestPage(const AppState& s);
PageWriter NFLTestPage(const AppState& s);

// Write the pool or the NFL test page whole to
// WebPagePath(s, "testdesign.htm").
StoreResult WritePoolTestPage(const AppState& s);
StoreResult WriteNFLTestPage(const AppState& s);
