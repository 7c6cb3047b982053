#pragma once
// One line of status text shared by any window, and a list control used as a
// running log.
#include <QString>

class QListWidget;

void SetFtpStatusText(const QString& text);
QString GetFtpStatusText();
void ResetFtpStatusText();

// Adds the lines of text (separated by CR LF) to the end of the list. A list
// already holding more than 150 items first loses its first item (one per
// call). A text without any CR LF is added as one item, an empty text as one
// empty item; a last line without a CR LF after it is added as well. The
// text is consumed: it is empty afterwards.
void AppendLinesToList(QListWidget* list, QString& text);
