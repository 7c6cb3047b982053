/*
 * Creates labels and buttons parented to the given widget with their object name set; buttons also
 * stop being auto-default.
 */
#include "pool/PoolWidgets.h"

#include <QLabel>
#include <QPushButton>

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
