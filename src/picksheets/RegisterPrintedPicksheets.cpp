#include "picksheets/PrintedPicksheetWindows.h"

#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "picksheets/frmStandard.h"

void RegisterPrintedPicksheetWindows()
{
    RegisterWindow(QStringLiteral("PiksheetItem(2)"), [](QWidget* parent) { ShowStandardPicksheet(App(), parent); });
}
