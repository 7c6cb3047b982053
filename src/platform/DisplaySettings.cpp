/*
 * Finds and starts a display-settings program. FindDisplaySettingsCommand tries the configured
 * command first. Next it tries the candidates of each desktop named in XDG_CURRENT_DESKTOP, then
 * the candidates meant for any desktop. Each program is resolved by FindOnPath against the given
 * environment's PATH, and the first one found wins. StartDisplaySettings starts that command
 * detached.
 */
#include "platform/DisplaySettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

// Candidates are tried in list order, so for "kde" kcmshell6 wins over kcmshell5 when both are
// found.
struct Candidate {
    const char* desktop; // a name in XDG_CURRENT_DESKTOP, lower case; null for any desktop
    QStringList command;
};

const QList<Candidate>& Candidates()
{
    static const QList<Candidate> list = {
        {"gnome", {"gnome-control-center", "display"}},
        {"unity", {"gnome-control-center", "display"}},
        {"budgie", {"gnome-control-center", "display"}},
        {"pantheon", {"gnome-control-center", "display"}},
        {"kde", {"kcmshell6", "kcm_kscreen"}},
        {"kde", {"kcmshell5", "kcm_kscreen"}},
        {"kde", {"systemsettings", "kcm_kscreen"}},
        {"xfce", {"xfce4-display-settings"}},
        {"lxqt", {"lxqt-config-monitor"}},
        {"x-cinnamon", {"cinnamon-settings", "display"}},
        {"cinnamon", {"cinnamon-settings", "display"}},
        {"mate", {"mate-display-properties"}},
        {nullptr, {"arandr"}},
        {nullptr, {"lxrandr"}},
    };
    return list;
}

QString FindOnPath(const QString& program, const QProcessEnvironment& env)
{
    // A name with a slash is taken as a path, never searched for on PATH, and must be an
    // executable regular file.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    const QStringList dirs = env.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // An empty or missing PATH finds nothing, rather than letting findExecutable search the system
    // paths.
    if (dirs.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, dirs);
}

} // namespace

QStringList FindDisplaySettingsCommand(const QString& configured, const QProcessEnvironment& env)
{
    // Blank configured text gives an empty list. That, or a configured program not found, falls
    // through to the desktop lookup.
    const QStringList own = QProcess::splitCommand(configured.trimmed());
    if (!own.isEmpty()) {
        const QString program = FindOnPath(own.first(), env);
        if (!program.isEmpty())
            return QStringList{program} + own.mid(1);
    }

    // Lowercased and split on colons, "ubuntu:GNOME" gives "ubuntu" then "gnome". No entry matches
    // "ubuntu", so the gnome entry is found on the second pass.
    const QStringList desktops =
        env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        for (const Candidate& c : Candidates()) {
            // Entries for any desktop are skipped here and tried only after every named desktop.
            if (!c.desktop || desktop != QLatin1String(c.desktop))
                continue;
            const QString program = FindOnPath(c.command.first(), env);
            if (!program.isEmpty())
                return QStringList{program} + c.command.mid(1);
        }
    }
    for (const Candidate& c : Candidates()) {
        if (c.desktop)
            continue;
        const QString program = FindOnPath(c.command.first(), env);
        if (!program.isEmpty())
            return QStringList{program} + c.command.mid(1);
    }
    return {};
}

bool StartDisplaySettings(const QString& configured, const QProcessEnvironment& env)
{
    const QStringList command = FindDisplaySettingsCommand(configured, env);
    if (command.isEmpty())
        return false;
    return QProcess::startDetached(command.first(), command.mid(1));
}

} // namespace platform
