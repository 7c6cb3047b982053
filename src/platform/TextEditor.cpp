/*
 * Finds and starts the desktop text editor. FindTextEditor tries the program named by the user
 * setting first, then each common editor in list order, all through Resolve. StartTextEditor
 * starts the editor it finds as a detached process, or, while recording is on, appends the start
 * to one static record and reports success.
 */
#include "platform/TextEditor.h"

#include "platform/UserSettings.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {
struct Record {
    bool on = false;
    QList<EditorStart> started;
};
Record& rec()
{
    static Record r;
    return r;
}

// A program given by name is looked up on the PATH; a path must name an
// executable file.
QString Resolve(const QString& program)
{
    if (program.isEmpty())
        return QString();
    // Any slash makes it a path. A relative one such as "bin/ed" is checked from the current
    // folder and returned absolute.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}
} // namespace

const QStringList& CommonTextEditors()
{
    static const QStringList editors{
        QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"),
        QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("xed"),
        QStringLiteral("pluma"), QStringLiteral("featherpad"), QStringLiteral("leafpad"),
        QStringLiteral("geany"),
    };
    return editors;
}

QString FindTextEditor()
{
    const QString configured =
        GetSetting(QString::fromLatin1(kTextEditorApp), QString::fromLatin1(kTextEditorSection),
                   QString::fromLatin1(kTextEditorKey))
            .trimmed();
    // An empty or unresolvable setting falls through to the common editors rather than failing.
    if (const QString found = Resolve(configured); !found.isEmpty())
        return found;
    for (const QString& name : CommonTextEditors())
        if (const QString found = Resolve(name); !found.isEmpty())
            return found;
    return QString();
}

bool StartTextEditor(const QString& file, const QString& folder)
{
    const QString program = FindTextEditor();
    if (program.isEmpty())
        return false;
    // Recording still requires a resolvable editor, so tests see the same false result when none
    // exists.
    if (rec().on) {
        rec().started.append({program, file, folder});
        return true;
    }
    return QProcess::startDetached(program, {file}, folder);
}

void RecordEditorStarts(bool on) { rec().on = on; }
const QList<EditorStart>& EditorStarts() { return rec().started; }
void ClearEditorStarts() { rec().started.clear(); }

} // namespace platform
