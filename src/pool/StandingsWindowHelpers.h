#pragma once
// Small layout helpers shared by the standings windows.
class QGroupBox;
class QListWidget;

// Places the frame's caption (the column heading) so that it starts where
// the text of the list's lines starts, both in the same fixed-pitch font.
void AlignCaptionWithList(QGroupBox* frame, QListWidget* list);
