#pragma once
// Hooks the printed picksheets' windows to the Picksheets menu.
void RegisterPrintedPicksheetWindows();
