/*
 * Keeps one status line in a static that every caller shares through the set, get and reset calls.
 * It also appends CR LF separated text to a list widget used as a running log.
 */
#include "core/StatusHelpers.h"

#include <QListWidget>

namespace {

// A function-local static is built on first use, so callers in other files never see it before it
// exists.
QString& ftpStatusText()
{
    static QString text;
    return text;
}

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMaxLogItems = 150;

} // namespace

void SetFtpStatusText(const QString& text)
{
    ftpStatusText() = text;
}

QString GetFtpStatusText()
{
    return ftpStatusText();
}

void ResetFtpStatusText()
{
    ftpStatusText().clear();
}

void AppendLinesToList(QListWidget* list, QString& text)
{
    if (!list)
        return;
    // Only one item is dropped per call, so a call that adds several lines can leave the list
    // longer than 150 items.
    if (list->count() > kMaxLogItems)
        delete list->takeItem(0);
    // Appending CR LF sends a text with no separator, even an empty one, through the loop as a
    // single item. For example, "a\r\nb" adds "a" in the loop and "b" after it.
    if (!text.contains(kCrLf))
        text += kCrLf;
    qsizetype at;
    while ((at = text.indexOf(kCrLf)) >= 0) {
        list->addItem(text.left(at));
        text.remove(0, at + kCrLf.size());
    }
    if (!text.isEmpty()) {
        list->addItem(text);
        text.clear();
    }
}
