// Hooks the picksheet windows to the Picksheets menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "picksheets/frmEMail.h"

void RegisterPicksheetWindows()
{
    RegisterWindow(QStringLiteral("PiksheetItem(7)"), [](QWidget* parent) { ShowEmailPicksheet(App(), parent); });
}
