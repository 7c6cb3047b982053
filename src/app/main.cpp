// Program entry: the program folder is the folder of the executable, where the
// pool's data files live.
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook2017"));
    QApplication::setOrganizationName(QStringLiteral("Quillbrook2017"));
    platform::SetProgramFolder(QCoreApplication::applicationDirPath());

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("NFL Quillbrook 2017"));
    w.resize(1000, 600);
    w.show();
    return app.exec();
}
