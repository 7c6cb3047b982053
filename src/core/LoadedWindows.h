#pragma once
// The program's loaded windows in the order they were opened, shown or
// hidden since: what the main window closes, last opened first, when the
// program ends.
#include <QList>
#include <QString>

class QWidget;

// Starts following the windows as they are first shown (once per run).
void FollowLoadedWindows();
// Every window still alive, in the order opened. Windows never shown come
// first, in no particular order; menus, tool tips and other pop-ups are not
// windows here.
QList<QWidget*> LoadedWindows();
// The first loaded window of that name that has not been unloaded (a window
// that is closed but not yet deleted says so by its "Unloaded" property).
QWidget* FindLoadedWindow(const QString& windowName);
