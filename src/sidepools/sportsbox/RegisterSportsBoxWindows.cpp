// Hooks the sports box and its selection sheet to the main window's menus.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/sportsbox/frmSBPrint.h"
#include "sidepools/sportsbox/frmSportsBox.h"

void RegisterSportsBoxWindows()
{
    RegisterWindow(QStringLiteral("ExoticItem(8)"), [](QWidget* parent) { ShowSportsBox(App(), parent); });
    RegisterWindow(QStringLiteral("ReportItem(5)"), [](QWidget* parent) { ShowSelectionSheet(App(), parent); });
}
