// Registers the windows of this folder with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "season/EditorHelpers.h"
#include "season/frmNFLCity.h"
#include "season/frmSchedule.h"
#include "season/frmScores.h"
#include "season/frmSpreads.h"

void RegisterSeasonWindows()
{
    RegisterWindow(QStringLiteral("edititem(0)"), [](QWidget* parent) {
        frmNFLCity w(App(), parent);
        // The team list steps aside while a team is edited, so it waits in a
        // loop of its own that hiding does not end.
        RunModal(w);
    });
    RegisterWindow(QStringLiteral("edititem(1)"), [](QWidget* parent) {
        frmSchedule w(App(), parent);
        w.exec();
    });
    RegisterWindow(QStringLiteral("edititem(2)"), [](QWidget* parent) {
        frmSpreads w(App(), parent);
        w.exec();
    });
    RegisterWindow(QStringLiteral("edititem(3)"), [](QWidget* parent) {
        frmScores w(App(), parent);
        w.exec();
    });
    RegisterWindow(QStringLiteral("addspreads"), [](QWidget* parent) {
        frmnewspreads w(App(), parent);
        w.exec();
    });
}
