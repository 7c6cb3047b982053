// Registers the NFL standings and ratings windows with the main window's menu commands.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "nflstats/frmConference.h"
#include "nflstats/frmFavUnd.h"
#include "nflstats/frmLeague.h"
#include "nflstats/frmNFLRank.h"
#include "nflstats/frmPFPA.h"
#include "nflstats/frmPower.h"
#include "nflstats/frmSuperStandings.h"

// Each menu command name maps to a lambda that builds the dialog on the stack over the application
// state and runs it modally. The dialog lives until exec() returns. Windows with a model get it
// from an accessor; SuperStandings() returns one model for the whole run, so its choices persist
// between openings.
void RegisterNflStatsWindows()
{
    RegisterWindow(QStringLiteral("StandingsItem(0)"), [](QWidget* parent) {
        frmSuperStandings dlg(App(), SuperStandings(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("StandingsItem(1)"), [](QWidget* parent) {
        frmLeague dlg(App(), LeagueStandings(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("StandingsItem(2)"), [](QWidget* parent) {
        frmConference dlg(App(), ConferenceStandings(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("StandingsItem(3)"), [](QWidget* parent) {
        frmFavUnd dlg(App(), FavUndStandings(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("NFLItem(9)"), [](QWidget* parent) {
        frmPFPA dlg(App(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("NFLItem(11)"), [](QWidget* parent) {
        frmPower dlg(App(), parent);
        dlg.exec();
    });
    RegisterWindow(QStringLiteral("NFLItem(12)"), [](QWidget* parent) {
        frmNFLRank dlg(App(), NflRankings(), parent);
        dlg.exec();
    });
}
