// Hooks the low-position-out window to the side-pool menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/lowposition/frmnewlowman.h"

void RegisterLowPositionWindows()
{
    RegisterWindow(QStringLiteral("ExoticItem(6)"), [](QWidget* parent) { ShowLowPosition(App(), parent); });
}
