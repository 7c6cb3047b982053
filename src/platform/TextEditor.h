#pragma once
// The text editor in which the administrator edits a page of the web folder
// by hand. The program named by the per-user setting "Quillbrook2017"
// [TextEditor] "Program" (a program name looked up on the PATH, or a full
// path) is used when it can be found; otherwise the first common desktop
// text editor on the PATH. Tests record the starts instead of starting
// anything.
#include <QString>
#include <QStringList>

namespace platform {

// The per-user setting that names the editor.
inline constexpr char kTextEditorApp[] = "Quillbrook2017";
inline constexpr char kTextEditorSection[] = "TextEditor";
inline constexpr char kTextEditorKey[] = "Program";

// The desktop editors looked for on the PATH, in this order. A general
// "open" command is not among them: it would show a page in the browser.
const QStringList& CommonTextEditors();

// The full path of the editor to start; empty when there is none.
QString FindTextEditor();

// Starts the editor on file (a full path) with folder as its current
// folder. False when no editor was found or it could not be started.
bool StartTextEditor(const QString& file, const QString& folder);

// ---- For tests ------------------------------------------------------------
struct EditorStart {
    QString program;   // full path of the editor
    QString file;
    QString folder;
};
void RecordEditorStarts(bool on);
const QList<EditorStart>& EditorStarts();
void ClearEditorStarts();

} // namespace platform
