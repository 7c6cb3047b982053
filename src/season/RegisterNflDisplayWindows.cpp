// Registers the NFL display windows with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "season/frmNFLResults.h"
#include "season/frmTResults.h"

void RegisterNflDisplayWindows()
{
    RegisterWindow(QStringLiteral("WeeklyItem(0)"), [](QWidget* parent) {
        frmNFLResults dlg(App(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("TeamItem(0)"), [](QWidget* parent) {
        frmTResults dlg(App(), parent);
        dlg.exec();
    });
}
