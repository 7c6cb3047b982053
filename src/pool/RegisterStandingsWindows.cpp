// Registers the windows of this folder with the main window's menu commands.
#include "core/WindowRegistry.h"

void RegisterStandingsWindows()
{
}
