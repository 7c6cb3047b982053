#pragma once
// The main window's menu commands open windows that live in many folders. Each
// window registers the command that opens it (by the command's control name,
// e.g. "edititem(1)"); the main window enables exactly the commands that have an
// opener, so the menu always shows what works.
#include <QString>
#include <functional>

class QWidget;

using WindowOpener = std::function<void(QWidget* parent)>;

void RegisterWindow(const QString& command, WindowOpener opener);
WindowOpener FindWindowOpener(const QString& command);
bool HasWindowOpener(const QString& command);
