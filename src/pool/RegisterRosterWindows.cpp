// Registers the windows of this folder with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "pool/frmDDefaultPicks.h"
#include "pool/frmPicks.h"
#include "pool/frmPlayer.h"
#include "pool/frmnewinfo.h"

// Ties four menu command keys to the window openers; each lambda hands the opener App() and the
// parent widget that the registry passes in when the command runs.
void RegisterRosterWindows()
{
    RegisterWindow(QStringLiteral("InfoItem(0)"), [](QWidget* parent) { OpenPlayerList(App(), parent); });
    RegisterWindow(QStringLiteral("InfoItem(1)"), [](QWidget* parent) { ShowContactList(App(), parent); });
    RegisterWindow(QStringLiteral("edititem(6)"), [](QWidget* parent) { ShowPicksWindow(App(), parent); });
    RegisterWindow(QStringLiteral("edititem(7)"), [](QWidget* parent) { ShowDefaultPicksWindow(App(), parent); });
}
