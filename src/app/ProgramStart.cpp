#include "app/ProgramStart.h"

#include "app/Registration.h"
#include "core/AppState.h"
#include "core/ProgramLock.h"
#include "core/frmSplash.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QApplication>

int RunProgram()
{
    // Before anything reads, removes or writes a file of the folder.
    ProgramFolderLock lock(platform::ProgramFolder());
    switch (lock.take()) {
    case ProgramFolderLock::Outcome::HeldByAnother:
        platform::MsgBox(AlreadyRunningText(platform::ProgramFolder()), platform::OKOnly | platform::Exclamation);
        return kAlreadyRunningExitCode;
    case ProgramFolderLock::Outcome::Unusable:
        // Without the lock a second program could start on the folder too.
        platform::MsgBox(UnusableLockFileText(lock), platform::OKOnly | platform::Critical);
        return kLockFileUnusableExitCode;
    case ProgramFolderLock::Outcome::NotPossible:
        // A folder that takes no lock file takes none of the program's files
        // either: the program starts there without the lock, to show the pool.
    case ProgramFolderLock::Outcome::Taken:
    case ProgramFolderLock::Outcome::NoLockFile:
        break;
    }
    RegisterAllWindows();
    auto* splash = new frmSplash(App());
    splash->Start();
    return QApplication::exec();
}
