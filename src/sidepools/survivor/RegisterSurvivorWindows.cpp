// Registers the survivor setup windows with the main window's Side Pools menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/survivor/frmNewSurvivor.h"

void RegisterSurvivorWindows()
{
    RegisterWindow(QStringLiteral("SurvivorItem(3)"),
                   [](QWidget* parent) { ShowSurvivorSetup(App(), SurvivorPool::One, parent); });
    RegisterWindow(QStringLiteral("SurvivorItem(5)"),
                   [](QWidget* parent) { ShowSurvivorSetup(App(), SurvivorPool::Two, parent); });
}
