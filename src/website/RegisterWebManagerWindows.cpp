// Hooks the web page manager to the Internet menu: modeless, one at a time.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "website/frmWebManager.h"

#include <QApplication>
#include <QPointer>

void RegisterWebManagerWindows()
{
    RegisterWindow(QStringLiteral("InternetItem(2)"), [](QWidget* parent) {
        static QPointer<frmWebManager> open;
        if (open) {
            open->raise();
            open->activateWindow();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
        open = new frmWebManager(App(), Site(), ProgramSitePages(), parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->show();
    });
}
