// Registers the host commands of this folder with the main window's menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "host/PicksFromHost.h"

void RegisterHostWindows()
{
    RegisterWindow(QStringLiteral("putincurrent"), [](QWidget* parent) { putinpicksfromweb(App(), 0, parent); });
    for (int n = 1; n <= 21; ++n)
        RegisterWindow(QStringLiteral("putinweek%1").arg(n),
                       [n](QWidget* parent) { putinpicksfromweb(App(), n, parent); });
}
