/*
 * Implements the message, input, colour and file dialogs behind one process-wide script switch.
 * When scripting is on, each call records a ShownDialog and returns the next queued answer of its
 * kind. When it is off, each call shows a real Qt dialog placed over the window MsgBoxAnchor
 * picks. The test functions at the end only flip the switch, add to the queues, or read and clear
 * the record.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace platform {
namespace {
// One instance holds a separate first-in, first-out queue for each kind of dialog, plus the record
// of every box asked for.
struct Script {
    bool on = false;
    QQueue<int> answers;
    QQueue<QString> inputs;
    QQueue<std::optional<quint32>> colors;
    QQueue<QString> files;
    QList<ShownDialog> shown;
};
Script& script()
{
    // A function-local static, created on first use.
    static Script s;
    return s;
}

QString titleOr(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("Quillbrook2017") : t;
}

QList<int> buttonsOf(int style)
{
    // The low three bits pick the buttons; YesNo | Question = 36, and 36 & 7 = 4 gives Yes, No.
    // The values 6 and 7 fall to OK only.
    switch (style & 7) {
    case OKCancel: return {OK, Cancel};
    case AbortRetryIgnore: return {Abort, Retry, Ignore};
    case YesNoCancel: return {Yes, No, Cancel};
    case YesNo: return {Yes, No};
    case RetryCancel: return {Retry, Cancel};
    default: return {OK};
    }
}

// DefaultButton3 wins over DefaultButton2. An index past the button set falls back to the first
// button, so OKOnly | DefaultButton2 gives OK.
int defaultOf(int style)
{
    const QList<int> b = buttonsOf(style);
    int idx = 0;
    if (style & DefaultButton3) idx = 2;
    else if (style & DefaultButton2) idx = 1;
    return b.value(idx, b.first());
}

// Places a box over the middle of the window it belongs to.
void centreOn(QWidget* box, QWidget* anchor)
{
    // Sizing comes first so the centring uses the final size; without an anchor, Qt's own
    // placement stands.
    box->adjustSize();
    if (!anchor)
        return;
    const QRect frame = anchor->frameGeometry();
    box->move(frame.center() - QPoint(box->width() / 2, box->height() / 2));
}

// OK and Cancel carry no accelerator; the others do.
QString captionOf(int r)
{
    switch (r) {
    case OK: return QStringLiteral("OK");
    case Cancel: return QStringLiteral("Cancel");
    case Abort: return QStringLiteral("&Abort");
    case Retry: return QStringLiteral("&Retry");
    case Ignore: return QStringLiteral("&Ignore");
    case Yes: return QStringLiteral("&Yes");
    case No: return QStringLiteral("&No");
    }
    return QString();
}
} // namespace

int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent)
{
    Script& s = script();
    QWidget* anchor = MsgBoxAnchor(parent);
    // Scripted boxes are recorded with the resolved title and the anchor's name. A queued answer
    // is returned as is, even if it is not one of the style's buttons.
    if (s.on) {
        s.shown.append({titleOr(title), prompt, style, false, anchor ? anchor->objectName() : QString()});
        if (!s.answers.isEmpty())
            return s.answers.dequeue();
        return defaultOf(style);
    }
    QMessageBox box(anchor);
    box.setWindowTitle(titleOr(title));
    box.setText(prompt);
    // Bits 0x70 pick the icon; Exclamation (48) shows the warning icon.
    switch (style & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QHash<QAbstractButton*, int> map;
    const QList<int> buttons = buttonsOf(style);
    const int def = defaultOf(style);
    for (int r : buttons) {
        // Cancel rejects, No and Yes get their own roles, and OK, Abort, Retry and Ignore accept.
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (r == Cancel) role = QMessageBox::RejectRole;
        else if (r == No) role = QMessageBox::NoRole;
        else if (r == Yes) role = QMessageBox::YesRole;
        QPushButton* b = box.addButton(captionOf(r), role);
        map.insert(b, r);
        if (r == def)
            box.setDefaultButton(b);
        // Escape maps to Cancel, or to the only button; YesNo and AbortRetryIgnore get no escape
        // button.
        if (r == Cancel || buttons.size() == 1)
            box.setEscapeButton(b);
    }
    // Wide enough for its title to show whole in the title bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The title's width plus 120 pixels, added as a spacer across the whole grid width.
        const int want = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120;
        grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    centreOn(&box, anchor);
    box.exec();
    // If no button was clicked, the answer is Cancel when present, else the last button.
    return map.value(box.clickedButton(), buttons.contains(Cancel) ? Cancel : buttons.last());
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 QWidget* parent)
{
    Script& s = script();
    QWidget* anchor = MsgBoxAnchor(parent);
    if (s.on) {
        s.shown.append({titleOr(title), prompt, 0, true, anchor ? anchor->objectName() : QString()});
        if (!s.inputs.isEmpty())
            return s.inputs.dequeue();
        return QString();
    }
    QInputDialog box(anchor);
    box.setWindowTitle(titleOr(title));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    centreOn(&box, anchor);
    // Cancelling and accepting an empty text both return the empty text.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QWidget* MsgBoxAnchor(QWidget* parent)
{
    // Walks up from the parent's window, one window at a time, and the first visible one wins.
    for (QWidget* w = parent ? parent->window() : nullptr; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w->isVisible())
            return w;
    // Next comes a visible main window, then the active window, then nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

std::optional<quint32> ChooseColor(quint32 initial, QWidget* parent)
{
    Script& s = script();
    if (s.on) {
        s.shown.append({QStringLiteral("Color"), QString(), 0, false, QString()});
        return s.colors.isEmpty() ? std::nullopt : s.colors.dequeue();
    }
    // Red sits in the lowest byte, so 0x0000FF presets pure red.
    const QColor preset(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    QColorDialog box(preset, MsgBoxAnchor(parent));
    // An invalid selection is treated as a cancel.
    if (box.exec() != QDialog::Accepted || !box.selectedColor().isValid())
        return std::nullopt;
    const QColor c = box.selectedColor();
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QString ChooseOpenFile(const QString& title, const QString& filter, QWidget* parent)
{
    Script& s = script();
    if (s.on) {
        s.shown.append({title, filter, 0, false, QString()});
        return s.files.isEmpty() ? QString() : s.files.dequeue();
    }
    // "Name|patterns|..." pairs become Qt's "Name (patterns)" filters.
    QStringList filters;
    // "Name (*.gif, *.jpg)|*.gif;*.jpg|" splits into two parts and becomes "Name (*.gif *.jpg)";
    // an unpaired trailing part is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i].section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (") + patterns +
                       QLatin1Char(')');
    }
    QFileDialog box(MsgBoxAnchor(parent), title);
    box.setFileMode(QFileDialog::ExistingFile);
    box.setNameFilters(filters);
    // Clears any preselected file name.
    box.selectFile(QString());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return QString();
    return box.selectedFiles().first();
}

// Only flips the switch; the queues and the record are kept.
void ScriptDialogs(bool on) { script().on = on; }
bool DialogsScripted() { return script().on; }
void QueueMsgBoxAnswer(int answer) { script().answers.enqueue(answer); }
void QueueInputAnswer(const QString& text) { script().inputs.enqueue(text); }
void QueueColorAnswer(std::optional<quint32> color) { script().colors.enqueue(color); }
void QueueFileAnswer(const QString& path) { script().files.enqueue(path); }
const QList<ShownDialog>& ShownDialogs() { return script().shown; }
// Empties the record and every queue but leaves the switch as it is.
void ClearShownDialogs()
{
    script().shown.clear();
    script().answers.clear();
    script().inputs.clear();
    script().colors.clear();
    script().files.clear();
}

} // namespace platform
