/*
 * Keeps track of the program's windows in the order they were first shown. An application-wide
 * event filter adds each window to a list of weak pointers on its first Show event. LoadedWindows
 * removes entries for deleted windows, then returns the windows that were never shown followed by
 * the list in order. FindLoadedWindow searches that result by object name.
 */
#include "core/LoadedWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

bool isProgramWindow(const QWidget* w)
{
    // Only top-level widgets of the plain, dialog, sheet or tool kind count, which leaves out
    // pop-ups, menus and tool tips.
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

QList<QPointer<QWidget>>& opened()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

class ShowFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A window is shown again after each hide, but the contains check keeps only its first
        // Show, so its place in the order stays fixed. The filter returns false so every event
        // still reaches its target.
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (isProgramWindow(w) && !opened().contains(w))
                opened().append(w);
        }
        return false;
    }
};

} // namespace

void FollowLoadedWindows()
{
    static ShowFollower* follower = nullptr;
    // Does nothing until an application object exists and after the first install. The filter is a
    // child of qApp, so it is deleted with the application.
    if (follower || !qApp)
        return;
    follower = new ShowFollower(qApp);
    qApp->installEventFilter(follower);
}

QList<QWidget*> LoadedWindows()
{
    QList<QPointer<QWidget>>& list = opened();
    // The QPointers become null when their windows are deleted, so this removes closed and deleted
    // windows from the list.
    list.removeAll(QPointer<QWidget>());
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isProgramWindow(w) && !list.contains(w))
            out.append(w);
    for (const QPointer<QWidget>& w : list)
        out.append(w.data());
    return out;
}

QWidget* FindLoadedWindow(const QString& windowName)
{
    for (QWidget* w : LoadedWindows())
        if (w->objectName() == windowName && !w->property("Unloaded").toBool())
            return w;
    return nullptr;
}
