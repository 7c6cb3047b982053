/*
 * Registers the five printed picksheet windows under the menu keys "PiksheetItem(2)" through
 * "PiksheetItem(6)". Each entry opens its sheet's window with the shared App() state and the
 * parent widget it is given.
 */
#include "picksheets/PrintedPicksheetWindows.h"

#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "picksheets/frmCompact.h"
#include "picksheets/frmNoExcuse.h"
#include "picksheets/frmStandard.h"
#include "picksheets/frmTearoff.h"
#include "picksheets/frmTopTen.h"

void RegisterPrintedPicksheetWindows()
{
    RegisterWindow(QStringLiteral("PiksheetItem(2)"), [](QWidget* parent) { ShowStandardPicksheet(App(), parent); });
    RegisterWindow(QStringLiteral("PiksheetItem(3)"), [](QWidget* parent) { ShowCompactPicksheet(App(), parent); });
    RegisterWindow(QStringLiteral("PiksheetItem(4)"), [](QWidget* parent) { ShowTearoffPicksheet(App(), parent); });
    RegisterWindow(QStringLiteral("PiksheetItem(5)"), [](QWidget* parent) { ShowTopTenPicksheet(App(), parent); });
    RegisterWindow(QStringLiteral("PiksheetItem(6)"), [](QWidget* parent) { ShowNoExcusePicksheet(App(), parent); });
}
