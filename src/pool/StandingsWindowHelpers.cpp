#include "pool/StandingsWindowHelpers.h"

#include <QGroupBox>
#include <QLayout>
#include <QListWidget>
#include <QStyle>

void AlignCaptionWithList(QGroupBox* frame, QListWidget* list)
{
    const int layoutMargin = frame->layout() ? frame->layout()->contentsMargins().left() : 0;
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int left = layoutMargin + list->frameWidth() + textMargin;
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1::title { subcontrol-origin: margin; left: %2px; }")
                             .arg(frame->objectName())
                             .arg(left));
}
