// Program entry: the program folder is the folder of the executable, where the
// pool's data files live. The splash window is the start-up window.
#include "app/ProgramStart.h"
#include "platform/ListTypeAhead.h"
#include "platform/ProgramFolder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook2017"));
    QApplication::setOrganizationName(QStringLiteral("Quillbrook2017"));
    platform::SetProgramFolder(QCoreApplication::applicationDirPath());
    // Every drop-down list of the program takes a name typed whole.
    platform::InstallListTypeAhead();
    return RunProgram();
}
