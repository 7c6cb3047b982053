// Hooks the digit pool's two windows to the digit menu.
#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "sidepools/digit/frmDPlayer.h"
#include "sidepools/digit/frmDPool.h"

void RegisterDigitWindows()
{
    RegisterWindow(QStringLiteral("DigitItem(0)"), [](QWidget* parent) { ShowDigitPlayers(App(), parent); });
    RegisterWindow(QStringLiteral("DigitItem(1)"), [](QWidget* parent) { ShowDigitPoolWindow(App(), parent); });
}
