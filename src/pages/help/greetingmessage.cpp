/*
 * Wires a double-click counter to a navigation bar. An event filter on the bar passes to the
 * counter each double-click that lands on no child widget. When the counter emits treasureFound,
 * its text appears in a plain message box, or is only recorded when dialogs run non-interactively.
 * The filter is parented to the bar and is destroyed with it.
 */
#include "pages/help/greetingmessage.h"

#include "features/help/greetingcounter.h"
#include "ui/dialogseam.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

class BackgroundDoubleClickFilter : public QObject
{
public:
    BackgroundDoubleClickFilter(QWidget *bar, GreetingCounter *counter) : QObject(bar), m_counter(counter) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the empty background counts: a double-click that a label ignored reaches the bar too.
        if (event->type() == QEvent::MouseButtonDblClick && watched == parent()) {
            auto *bar = static_cast<QWidget *>(watched);
            // The event position is in the bar's own coordinates, since only events whose target
            // is the bar get here. A null childAt therefore means the click hit bare background.
            if (!bar->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
                m_counter->registerDoubleClick();
        }
        // Returning false never swallows the double-click, so the bar still handles it as usual.
        return false;
    }

private:
    GreetingCounter *m_counter;
};

void showPlainMessage(QWidget *parent, const QString &text)
{
    // In non-interactive runs no box opens: an empty title, the text and an "OK" button label are
    // recorded instead.
    if (DialogSeam::isNonInteractive()) {
        DialogSeam::recordShownMessage({QString(), text, QStringLiteral("OK")});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace

GreetingCounter *installGreeting(QWidget *navigationBar)
{
    auto *counter = new GreetingCounter(navigationBar);
    navigationBar->installEventFilter(new BackgroundDoubleClickFilter(navigationBar, counter));
    // The guarded pointer turns null if the bar is destroyed, so the lambda never hands a dangling
    // parent to the message box.
    QPointer<QWidget> bar(navigationBar);
    QObject::connect(counter, &GreetingCounter::treasureFound, navigationBar,
                     [bar](const QString &text) { showPlainMessage(bar, text); });
    return counter;
}
