/*
 * Lines up a column heading, either a group box caption or a label, with the text inside a list
 * widget, so each title stands over its column. The indent from ListTextIndent is computed in
 * pixels from the current style.
 */
#include "core/ListHeading.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QStyle>

int ListTextIndent(const QListWidget* list)
{
    // The text offset is the list frame's width plus the style's horizontal focus-frame margin
    // plus one pixel.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->frameWidth() + textMargin;
}

void AlignCaptionWithList(QGroupBox* frame, QListWidget* list)
{
    // The list sits inside the frame's layout, so the layout's left margin is added. A frame
    // without a layout adds nothing.
    const int layoutMargin = frame->layout() ? frame->layout()->contentsMargins().left() : 0;
    const int left = layoutMargin + ListTextIndent(list);
    // The selector names this frame's object name, so the rule moves only this caption and not
    // captions of group boxes nested inside it. "subcontrol-origin: margin" measures the left
    // offset from the frame's margin edge.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1::title { subcontrol-origin: margin; left: %2px; }")
                             .arg(frame->objectName())
                             .arg(left));
}

void AlignHeadingWithList(QLabel* heading, const QListWidget* list)
{
    heading->setFont(list->font());
    // Indent and margin are set to zero so that the contents margin alone sets where the label's
    // text starts.
    heading->setIndent(0);
    heading->setMargin(0);
    heading->setContentsMargins(ListTextIndent(list), 0, 0, 0);
}
