// Registers the windows of this folder with the main window's menu commands.
#include "allpicks/frmMatrix.h"
#include "allpicks/frmPMatrix.h"
#include "core/AppState.h"
#include "core/WindowRegistry.h"

void RegisterAllPicksWindows()
{
    RegisterWindow(QStringLiteral("PoolItem(15)"), [](QWidget* parent) {
        frmMatrix w(App(), parent);
        w.exec();
    });
    RegisterWindow(QStringLiteral("PoolItem(0)"), [](QWidget* parent) {
        frmPMatrix w(App(), parent);
        w.exec();
    });
}
