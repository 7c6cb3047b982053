#pragma once
// Starts the desktop's own display-settings program. The administrator can
// name the command in the settings file; otherwise the tool of the running
// desktop is looked up on the PATH, then the stand-alone screen tools.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

// The program and its arguments that would start (empty when none is found).
// `configured` is the command from the settings: its first word is the
// program, the rest its arguments; it is split like a command line but never
// passed to a shell.
QStringList FindDisplaySettingsCommand(const QString& configured,
                                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// Starts the command found, detached. False when none is found or it could
// not start.
bool StartDisplaySettings(const QString& configured,
                          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

} // namespace platform
