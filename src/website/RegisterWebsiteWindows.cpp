// Registers the pool web site's windows with the main window's menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "website/frmCreatePlayerSignup.h"

void RegisterWebsiteWindows()
{
    // Opened by the pool options' signup tab.
    RegisterWindow(QStringLiteral("frmCreatePlayerSignup"), [](QWidget* parent) {
        frmCreatePlayerSignup dlg(App(), parent);
        dlg.Load();
        dlg.exec();
    });
}
