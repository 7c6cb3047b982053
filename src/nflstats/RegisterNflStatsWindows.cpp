// Registers the NFL standings and ratings windows with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "nflstats/frmLeague.h"

void RegisterNflStatsWindows()
{
    RegisterWindow(QStringLiteral("StandingsItem(1)"), [](QWidget* parent) {
        frmLeague dlg(App(), LeagueStandings(), parent);
        dlg.exec();
    });
}
