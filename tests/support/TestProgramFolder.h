#pragma once
// A temporary program folder with its own settings file and per-user store,
// and scripted dialogs, for tests that run windows over a fresh AppState.
#include "core/AppState.h"
#include "core/DamagedFiles.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QTemporaryDir>

struct TestProgramFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();

    TestProgramFolder()
    {
        platform::SetProgramFolder(dir.path());
        platform::SetUserSettingsFile(dir.filePath("user-settings.ini"));
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        platform::RecordShellOpens(true);
        platform::ClearShellOpens();
        platform::ForceInternetConnected(0);
        ForgetDamagedFiles();
    }
    ~TestProgramFolder()
    {
        platform::ClearShownDialogs();
        platform::ClearShellOpens();
        platform::ForceInternetConnected(-1);
        ForgetDamagedFiles();
        platform::SetUserSettingsFile(QString());
        QDir::setCurrent(previous);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString ini() const { return dir.filePath("Quillbrook2017.ini"); }
    // Points a state at this folder as the start-up does.
    void prepare(AppState& s) const
    {
        s.IniPath = ini();
        s.WebPagesPath = dir.filePath("Webpages") + "/";
    }
};
