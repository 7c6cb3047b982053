// Hooks the conference pool window to the side-pool menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/conference/frmPConference.h"

void RegisterConferenceWindows()
{
    RegisterWindow(QStringLiteral("ExoticItem(2)"), [](QWidget* parent) { ShowConferencePool(App(), parent); });
}
