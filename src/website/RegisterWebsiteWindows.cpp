// Registers the pool web site's windows with the main window's menu.
#include "core/WindowRegistry.h"

void RegisterWebsiteWindows()
{
}
