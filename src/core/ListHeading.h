#pragma once
// Column headings over fixed-pitch lists: the heading takes the list's font
// and starts where the text of the list's lines starts, so each column title
// stands over its column.
class QGroupBox;
class QLabel;
class QListWidget;

// Pixels from the list's left edge to where its item text starts.
int ListTextIndent(const QListWidget* list);

// Places the frame's caption (the column heading) so that it starts where
// the text of the list's lines starts. The frame must hold the list in its
// layout and use the list's fixed-pitch font.
void AlignCaptionWithList(QGroupBox* frame, QListWidget* list);

// Gives the heading label the list's font and indents it so its text starts
// where the list's text starts; the label must stand at the list's left edge.
void AlignHeadingWithList(QLabel* heading, const QListWidget* list);
