#pragma once
// Registers every window with the menu command that opens it.
void RegisterAllWindows();
