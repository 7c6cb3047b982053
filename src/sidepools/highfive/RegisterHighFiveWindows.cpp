// Hooks the High 5 window to the side-pool menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/highfive/frmHigh5.h"

void RegisterHighFiveWindows()
{
    RegisterWindow(QStringLiteral("ExoticItem(4)"), [](QWidget* parent) { ShowHigh5(App(), parent); });
}
