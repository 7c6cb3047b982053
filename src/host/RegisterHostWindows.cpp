// Registers the host commands of this folder with the main window's menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "host/HostAdminPages.h"
#include "host/PicksFromHost.h"
#include "host/ScoreImport.h"
#include "host/SignupImport.h"
#include "host/frmchangehost.h"

void RegisterHostWindows()
{
    // Week 0 means the current week's picks.
    RegisterWindow(QStringLiteral("putincurrent"), [](QWidget* parent) { putinpicksfromweb(App(), 0, parent); });
    // Registers putinweek1 through putinweek21; n is captured by value so each entry keeps its own
    // week.
    for (int n = 1; n <= 21; ++n)
        RegisterWindow(QStringLiteral("putinweek%1").arg(n),
                       [n](QWidget* parent) { putinpicksfromweb(App(), n, parent); });
    RegisterWindow(QStringLiteral("addplayersfromfile"), [](QWidget* parent) { addplayersfromfile(App(), parent); });
    RegisterWindow(QStringLiteral("newimportscores"), [](QWidget* parent) { newimportscores(App(), parent); });
    // A new window is created with parent on each call, shown, and only then loaded.
    RegisterWindow(QStringLiteral("createadminpage"), [](QWidget* parent) {
        auto* w = new frmchangehost(App(), parent);
        w->show();
        w->Load();
    });
    RegisterWindow(QStringLiteral("resetsipi"), [](QWidget* parent) { resetsipi(App(), parent); });
    RegisterWindow(QStringLiteral("editsquares"), [](QWidget* parent) { editsquares(App(), parent); });
    RegisterWindow(QStringLiteral("editsquares2"), [](QWidget* parent) { editsquares2(App(), parent); });
}
