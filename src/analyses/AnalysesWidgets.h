#pragma once
// Layout pieces the analyses windows share.
#include <QList>
#include <QPair>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Captions over their value labels (sunken panels, centred text), one pair a
// column from firstColumn on.
QGridLayout* AveragesLayout(const QList<QPair<QLabel*, QLabel*>>& pairs, int firstColumn = 0);
// The buttons side by side in the middle of a row.
QHBoxLayout* CentredButtonRow(const QList<QPushButton*>& buttons);
// "1" to weeks.
void FillWeeks(QComboBox* box, int weeks);
