#pragma once
// Help: small HTML pages shipped beside the program in the folder "help", one
// per context number ("help/1001.html"), opened in the browser. A context
// without a page of its own opens the contents page.
#include <QString>

namespace platform {

// The page that shows a help context; falls back to the contents page.
QString HelpPageFor(int contextId);
bool ShowHelpContext(int contextId);
// The help search page (an index of every page).
bool ShowHelpSearch();

constexpr int kHelpContents = 1001;

} // namespace platform
