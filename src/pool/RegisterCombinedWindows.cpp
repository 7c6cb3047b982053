// Hooks the combined standings and the pool history to their menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "pool/frmPCombined.h"
#include "pool/frmPoolHistory.h"

void RegisterCombinedWindows()
{
    RegisterWindow(QStringLiteral("PSTANDITEM(2)"), [](QWidget* parent) { ShowCombinedStandings(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(2)"), [](QWidget* parent) { ShowPoolHistory(App(), parent); });
}
