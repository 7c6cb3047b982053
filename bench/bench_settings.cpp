// Times the start-up read of the settings file (the splash window's and the
// main window's reads, every key of the start-up) for a small file and a
// large one, and one key written into each.
//   cold, file unchanged for an hour: the usual start-up, the file as the
//       last shut-down left it;
//   cold, file just written: the file's time is too recent to trust alone,
//       so its bytes are compared on each read;
//   warm: the same reads again in the same run.
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// A settings file of about `keys` keys: the start-up sections with a few
// keys each, the rest in sections the start-up does not read.
QByteArray settingsFile(int keys)
{
    QByteArray out;
    int written = 0;
    const char* startup[] = {"Screen", "Options", "WebPages", "Conference", "Margin", "Survivor", "Colors"};
    for (const char* section : startup) {
        out += QByteArray("[") + section + "]\r\n";
        for (int k = 0; k < 8 && written < keys; ++k, ++written)
            out += "Unused" + QByteArray::number(k) + "=value " + QByteArray::number(written) + "\r\n";
    }
    out += "[Team Names]\r\n";
    for (int code = 0; code < 35 && written < keys; ++code, ++written)
        out += QByteArray::number(code) + "=Team " + QByteArray::number(code) + "\r\n";
    for (int section = 0; written < keys; ++section) {
        out += "[Bracket" + QByteArray::number(section) + "]\r\n";
        for (int k = 0; k < 50 && written < keys; ++k, ++written)
            out += "Entry" + QByteArray::number(k) + "=a value of some length " + QByteArray::number(written) +
                   "\r\n";
    }
    return out;
}

double startupRead(AppState& s)
{
    QElapsedTimer t;
    t.start();
    ReadSplashSettings(s.IniPath, s);
    MainLoadSettings(s, 16777216.0);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    platform::SetUserSettingsFile(dir.filePath("user-settings.ini"));

    {
        // One throwaway read first, so the first figure carries no start-up costs of the process.
        AppState s;
        s.IniPath = dir.filePath(QStringLiteral("warm-up.ini"));
        startupRead(s);
    }
    std::printf("%-8s %10s %14s %14s %10s %12s\n", "keys", "bytes", "cold, old (ms)", "cold, new (ms)",
                "warm (ms)", "write (ms)");
    int run = 0;
    constexpr int kRounds = 3; // the best of three, as the machine may be busy
    for (const int keys : {100, 20000}) {
        const QByteArray bytes = settingsFile(keys);
        double cold[2] = {1e9, 1e9};
        double warm = 1e9, write = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            for (int fresh = 0; fresh < 2; ++fresh) {
                // A path of its own, so nothing of an earlier read is kept.
                const QString path = dir.filePath(QStringLiteral("Quillbrook2017-%1.ini").arg(++run));
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
                    return 1;
                if (fresh == 0 && !f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                                 QFileDevice::FileModificationTime))
                    return 1;
                f.close();
                AppState s;
                s.IniPath = path;
                cold[fresh] = std::min(cold[fresh], startupRead(s));
                if (fresh == 1)
                    continue;
                warm = std::min(warm, startupRead(s));
                QElapsedTimer t;
                t.start();
                if (!platform::WritePrivateProfileString("Quillbrook2017", "CurrentWeek", "5", path))
                    return 1;
                write = std::min(write, t.nsecsElapsed() / 1e6);
                AppState check;
                check.IniPath = path;
                startupRead(check);
                if (check.CurrentWeek != 5)
                    return 1;
            }
        }
        std::printf("%-8d %10lld %14.1f %14.1f %10.1f %12.1f\n", keys, static_cast<long long>(bytes.size()),
                    cold[0], cold[1], warm, write);
    }
    return 0;
}
