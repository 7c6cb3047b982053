// Hooks the internet picksheet window to the Picksheets menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/frmInternet.h"

void RegisterWebPicksheetWindows()
{
    InstallPageSetWriters();
    RegisterWindow(QStringLiteral("PiksheetItem(0)"), [](QWidget* parent) { ShowInternetPicksheet(App(), parent); });
}
