// Hooks the pool analyses to the "Pool Displays" menu.
#include "analyses/frmPAnalyze.h"
#include "analyses/frmPStatPak.h"
#include "analyses/frmPoolAnalyst.h"
#include "analyses/frmPoolStat.h"
#include "analyses/frmPoolRoom.h"
#include "analyses/frmPoolTree.h"
#include "core/AppState.h"
#include "core/WindowRegistry.h"

// Each key names a Pool Displays menu item by its index. The registered callback receives the
// parent widget and passes it, together with the application state from App(), to the matching
// Show function.
void RegisterAnalysesWindows()
{
    RegisterWindow(QStringLiteral("PoolItem(7)"), [](QWidget* parent) { ShowPlayerAnalyst(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(9)"), [](QWidget* parent) { ShowPoolRoom(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(10)"), [](QWidget* parent) { ShowPoolTree(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(6)"), [](QWidget* parent) { ShowPlayerStatPak(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(12)"), [](QWidget* parent) { ShowPoolStatPak(App(), parent); });
    RegisterWindow(QStringLiteral("PoolItem(13)"), [](QWidget* parent) { ShowPoolAnalyst(App(), parent); });
}
