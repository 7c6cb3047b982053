// Hooks the Pool Site Manager to the Internet menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "upload/frmPoolSite.h"

void RegisterUploadWindows()
{
    RegisterWindow(QStringLiteral("InternetItem(6)"), [](QWidget* parent) { ShowPoolSiteManager(App(), parent); });
}
