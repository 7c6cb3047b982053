// Registers the windows of this folder with the main window's menu commands.
#include "core/AppState.h"
#include "core/Backup.h"
#include "core/WindowRegistry.h"
#include "core/frmNFLreset.h"
#include "core/frmOptions.h"
#include "core/frmPoolReset.h"

// Binds each menu-command key to a callback that receives the parent widget. The two reset dialogs
// are built on the stack and run with exec(), so their commands block until the dialog closes and
// the dialog is destroyed on return.
void RegisterCoreWindows()
{
    RegisterWindow(QStringLiteral("OptionItem(0)"), [](QWidget* parent) { ShowPoolOptions(App(), parent); });
    RegisterWindow(QStringLiteral("BackupItem(0)"), [](QWidget* parent) { BackupDataFiles(App(), parent); });
    RegisterWindow(QStringLiteral("BackupItem(2)"), [](QWidget* parent) { RestoreDataFiles(App(), parent); });
    RegisterWindow(QStringLiteral("edititem(12)"), [](QWidget* parent) {
        frmPoolReset dlg(App(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("edititem(13)"), [](QWidget* parent) {
        frmNFLreset dlg(App(), parent);
        dlg.exec();
    });
}
