/*
 * Builds the layouts and the week list that the analyses windows share. The two layout makers
 * return new layouts with no parent, for the caller to install. The labels and combo box they are
 * given are changed in place.
 */
#include "analyses/AnalysesWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QGridLayout* AveragesLayout(const QList<QPair<QLabel*, QLabel*>>& pairs, int firstColumn)
{
    // Row 0 holds the captions and row 1 the values, so pair i lands in column firstColumn + i;
    // e.g. firstColumn 2 with three pairs fills columns 2 to 4.
    auto* grid = new QGridLayout;
    for (int i = 0; i < pairs.size(); ++i) {
        QLabel* value = pairs[i].second;
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
        grid->addWidget(pairs[i].first, 0, firstColumn + i, Qt::AlignCenter);
        grid->addWidget(value, 1, firstColumn + i);
    }
    return grid;
}

QHBoxLayout* CentredButtonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    // Equal stretches on both sides keep the buttons together in the middle as the row widens.
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return row;
}

void FillWeeks(QComboBox* box, int weeks)
{
    // Items are appended without clearing, so a box that is already filled keeps its old entries;
    // weeks of 0 or less adds nothing.
    for (int w = 1; w <= weeks; ++w)
        box->addItem(QString::number(w));
}
