/*
 * Installs one application-wide event filter that quits the event loop after the first paint of an
 * item view's viewport whose model has rows. The quit is queued, so that paint still finishes
 * first.
 */
#include "app/firstframe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstListFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        // Paint events go to the viewport, whose parent is the view. An empty, hidden or
        // model-less view does not count, and m_seen stops a second quit.
        auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
        if (!view || view->viewport() != watched || !view->isVisible() || !view->model() ||
            view->model()->rowCount() == 0)
            return false;
        // The paint event is handled after this filter; the quit waits until it is done.
        m_seen = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void quitAfterFirstListFrame(QApplication *app)
{
    app->installEventFilter(new FirstListFrame(app));
}
