#pragma once
// Clicking as a mouse does, event for event.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// Presses and releases the left button at a point of the widget.
inline void ClickAt(QWidget* widget, QPoint at = QPoint(4, 4))
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
}

// Chooses the item of the list with the mouse: a click on it in the open
// list (opened for it when closed). False when the list has no such item.
inline bool ClickItemOf(QComboBox* list, const QString& text)
{
    const int row = list->findText(text);
    if (row < 0)
        return false;
    if (!list->view()->isVisible())
        list->showPopup();
    const QModelIndex item = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
    list->view()->scrollTo(item);
    QWidget* viewport = list->view()->viewport();
    ClickAt(viewport, list->view()->visualRect(item).intersected(viewport->rect()).center());
    return true;
}
