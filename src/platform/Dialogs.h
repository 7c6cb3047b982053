#pragma once
// Message boxes and input boxes. Every window asks through these two functions,
// so tests can answer ahead of time and no test ever waits on a dialog.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// Button sets and icons, combined with |, as the classic message box takes them.
enum MsgStyle : int {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, DefaultButton3 = 512,
};
// Answers.
enum MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows a modal message box. An empty title shows the program's title
// "Quillbrook2017". The box is centred on MsgBoxAnchor(parent).
int MsgBox(const QString& prompt, int style = OKOnly, const QString& title = QString(),
           QWidget* parent = nullptr);

// Shows a modal input box; returns the empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), QWidget* parent = nullptr);

// Shows the colour dialog preset to the colour number initial (red in the
// lowest byte, then green, then blue) with its custom part open. Returns the
// chosen colour number, or nothing when cancelled.
std::optional<quint32> ChooseColor(quint32 initial, QWidget* parent = nullptr);

// Shows a file dialog for one existing file; filter is in the form
// "Name (*.gif, *.jpg)|*.gif;*.jpg|". Returns the full path, or the empty
// text when cancelled.
QString ChooseOpenFile(const QString& title, const QString& filter, QWidget* parent = nullptr);

// The window a box is centred on: the parent's window when it is on screen,
// else the nearest window up its parents that is (a window still loading is
// not shown yet), else the main window.
QWidget* MsgBoxAnchor(QWidget* parent);

// ---- For tests ------------------------------------------------------------
struct ShownDialog {
    QString title;
    QString prompt;
    int style = 0;
    bool isInput = false;
    QString centredOn;   // object name of the window the box is centred on
};

// Once scripted, no dialog is shown: each box takes the next queued answer
// (a message box with none queued answers its default button, an input box
// the empty text) and is recorded.
void ScriptDialogs(bool on);
bool DialogsScripted();
void QueueMsgBoxAnswer(int answer);
void QueueInputAnswer(const QString& text);
// A colour dialog with none queued is cancelled; a file dialog with none
// queued is cancelled too. Both are recorded (title "Color" for colours).
void QueueColorAnswer(std::optional<quint32> color);
void QueueFileAnswer(const QString& path);
const QList<ShownDialog>& ShownDialogs();
void ClearShownDialogs();

} // namespace platform
