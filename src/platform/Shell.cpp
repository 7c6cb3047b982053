/*
 * Opens a file or address with the desktop's default handler through QDesktopServices, or, while
 * recording is on, only appends the request to a list that tests read and clear.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {
struct Record {
    bool on = false;
    QStringList opened;
};
Record& rec()
{
    static Record r;
    return r;
}
} // namespace

bool ShellOpen(const QString& target)
{
    if (rec().on) {
        rec().opened << target;
        return true;
    }
    // An existing path becomes an absolute file URL; any other text is read by fromUserInput, so a
    // bare host name becomes a web address.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

void RecordShellOpens(bool on) { rec().on = on; }
const QStringList& ShellOpens() { return rec().opened; }
void ClearShellOpens() { rec().opened.clear(); }

} // namespace platform
