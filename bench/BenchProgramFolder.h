#pragma once
// A temporary program folder for the benchmarks that run windows: its own
// per-user settings file, scripted dialogs, and a state pointed at it.
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"

#include <QTemporaryDir>

struct BenchProgramFolder {
    QTemporaryDir dir;
    AppState state;

    BenchProgramFolder()
    {
        platform::ScriptDialogs(true);
        platform::SetProgramFolder(dir.path());
        platform::SetUserSettingsFile(dir.filePath(QStringLiteral("user-settings.ini")));
        state.IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
        state.WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
    }
};
