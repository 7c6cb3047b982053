// Registers the windows of this folder with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "pool/frmPSeason.h"
#include "pool/frmPWeekly.h"

void RegisterStandingsWindows()
{
    RegisterWindow(QStringLiteral("PSTANDITEM(0)"), [](QWidget* parent) {
        frmPWeekly w(App(), parent);
        w.exec();
    });
    RegisterWindow(QStringLiteral("PSTANDITEM(1)"), [](QWidget* parent) {
        frmPSeason w(App(), parent);
        w.exec();
    });
}
