// Registers the mail windows with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "mail/frmEmailSettings.h"
#include "mail/frmImportPOP.h"
#include "mail/frmMime.h"
#include "mail/frmReminder.h"

// Each key is paired with a function that opens its window over the parent it is given, using the
// program state App() returns; the key text is the menu command's name.
void RegisterMailWindows()
{
    RegisterWindow(QStringLiteral("EMailItem(0)"), [](QWidget* parent) { ShowEmailSettings(App(), parent); });
    RegisterWindow(QStringLiteral("EMailItem(1)"), [](QWidget* parent) { ShowMailComposer(App(), parent); });
    RegisterWindow(QStringLiteral("oldemailpicks"), [](QWidget* parent) { ShowImportPOP(App(), parent); });
    RegisterWindow(QStringLiteral("EMailItem(2)"), [](QWidget* parent) { ShowReminders(App(), parent); });
}
