/*
 * Draws a caption as two stacked labels with the same text, one in the palette's Light colour and
 * one in its Shadow colour, offset by a pixel to give a raised look. place sets both geometries
 * and runs after construction, after each text change and after each resize.
 */
#include "analyses/RaisedLabels.h"

#include <QLabel>
#include <QPalette>

RaisedLabelPair::RaisedLabelPair(const QString& firstName, const QString& secondName, const QString& text,
                                 const QFont& font, QWidget* parent)
    : QWidget(parent)
{
    const QColor colours[2] = {palette().color(QPalette::Light), palette().color(QPalette::Shadow)};
    const QString names[2] = {firstName, secondName};
    for (int k = 0; k < 2; ++k) {
        m_labels[k] = new QLabel(text, this);
        m_labels[k]->setObjectName(names[k]);
        m_labels[k]->setFont(font);
        m_labels[k]->setAlignment(Qt::AlignCenter);
        m_labels[k]->setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = m_labels[k]->palette();
        p.setColor(QPalette::WindowText, colours[k]);
        m_labels[k]->setPalette(p);
    }
    // The shadow label goes on top of the highlight.
    m_labels[1]->raise();
    place();
}

void RaisedLabelPair::setText(const QString& text)
{
    for (QLabel* l : m_labels)
        l->setText(text);
    updateGeometry();
    place();
}

QString RaisedLabelPair::text() const { return m_labels[0]->text(); }

// The two extra pixels leave room for the offset between the labels.
QSize RaisedLabelPair::sizeHint() const { return m_labels[0]->sizeHint() + QSize(2, 2); }

void RaisedLabelPair::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void RaisedLabelPair::place()
{
    // Each label is one pixel smaller than the widget, with the front at (1,1) and the shadow at
    // (0,0); qMax keeps each size at least 1.
    const QSize size(qMax(1, width() - 1), qMax(1, height() - 1));
    m_labels[0]->setGeometry(QRect(QPoint(1, 1), size));
    m_labels[1]->setGeometry(QRect(QPoint(0, 0), size));
}
