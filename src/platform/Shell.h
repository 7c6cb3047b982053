#pragma once
// Opens a file or a web address in its default program (the browser for
// pages). Tests record the requests instead of opening anything.
#include <QString>
#include <QStringList>

namespace platform {

bool ShellOpen(const QString& fileOrUrl);

void RecordShellOpens(bool on);
const QStringList& ShellOpens();
void ClearShellOpens();

} // namespace platform
