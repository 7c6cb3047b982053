#pragma once
// Where a window's named controls stand, for tests that check that an option
// or a week change moves nothing.
#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>

// Geometry, in window coordinates, of every named child shown on screen.
inline QMap<QString, QRect> ControlPlaces(const QWidget* window)
{
    QMap<QString, QRect> places;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window) || w->isWindow())
            continue;
        places.insert(w->objectName(), QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return places;
}

// The controls shown in both, whose places differ.
inline QStringList MovedControls(const QMap<QString, QRect>& before, const QMap<QString, QRect>& after)
{
    QStringList moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            moved << it.key();
    return moved;
}
