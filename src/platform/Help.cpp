#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QFileInfo>

namespace platform {

QString HelpPageFor(int contextId)
{
    const QString dir = ProgramFolder() + QStringLiteral("help/");
    const QString page = dir + QString::number(contextId) + QStringLiteral(".html");
    if (QFileInfo::exists(page))
        return page;
    return dir + QString::number(kHelpContents) + QStringLiteral(".html");
}

bool ShowHelpContext(int contextId)
{
    return ShellOpen(HelpPageFor(contextId));
}

bool ShowHelpSearch()
{
    return ShellOpen(ProgramFolder() + QStringLiteral("help/search.html"));
}

} // namespace platform
