// Hooks the bracket window to the main menu's "&Bracket Pool".
#include "core/WindowRegistry.h"
#include "sidepools/bracket/newbracket.h"

void RegisterBracketWindows()
{
    RegisterWindow(QStringLiteral("Bracket"), [](QWidget* parent) { ShowBracket(App(), parent); });
}
