// Hooks the margin pool's windows to the margin menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/margin/frmMargin.h"
#include "sidepools/margin/frmMarginOptions.h"
#include "sidepools/margin/frmMarginStandings.h"

// Binds the three margin menu items by index: 0 opens the setup window, 1 the picks window and 2
// the standings window, each on the shared App() state.
void RegisterMarginWindows()
{
    RegisterWindow(QStringLiteral("MarginItem(0)"), [](QWidget* parent) { ShowMarginOptions(App(), parent); });
    RegisterWindow(QStringLiteral("MarginItem(1)"), [](QWidget* parent) { ShowMarginPicks(App(), parent); });
    RegisterWindow(QStringLiteral("MarginItem(2)"), [](QWidget* parent) { ShowMarginStandings(App(), parent); });
}
