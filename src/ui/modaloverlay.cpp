/*
 * Dims an owner window, or the whole primary screen when there is no owner, with a translucent
 * sheet while a dialog runs modally. The sheet can fade in before exec and fade out after it.
 * MakeModalOverlay fills the option record but leaves Dialog and Owner for callers to set.
 * ShowModalDimmed creates, animates, centres and deletes the ModalOverlayWidget around the
 * dialog's exec.
 */
#include "ui/modaloverlay.h"

#include "base/kavuclock.h"

#include "base/kavucolor.h"
#include "ui/formutils.h"
#include "ui/textutils.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

TModalOverlay MakeModalOverlay(bool enabled, bool centerOnMainForm, int alpha, int color, bool fadeIn,
                               int fadeInDelay, bool fadeOut, int fadeOutDelay)
{
    TModalOverlay options;
    options.Enabled = enabled;
    options.CenterOnMainForm = centerOnMainForm;
    options.Alpha = alpha;
    options.Color = color;
    options.FadeIn = fadeIn;
    options.FadeInDelay = fadeInDelay;
    options.FadeOut = fadeOut;
    options.FadeOutDelay = fadeOutDelay;
    return options;
}

// A sheet with an owner is a child that follows the owner's size through the event filter. Without
// an owner it is a frameless top-level window over the primary screen, needing a translucent
// background.
ModalOverlayWidget::ModalOverlayWidget(QWidget *owner, const QColor &color)
    : QWidget(owner, owner ? Qt::Widget : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_owner(owner), m_color(color)
{
    setObjectName(QStringLiteral("ModalOverlay"));
    // Mouse events pass through the sheet to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (owner) {
        // A child sheet follows its owner on every platform, also where top-level windows
        // cannot be placed by the program.
        setGeometry(owner->rect());
        owner->installEventFilter(this);
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
    }
}

void ModalOverlayWidget::setOpacity(int opacity)
{
    // Clamped to 0..255; an unchanged value schedules no repaint.
    opacity = qBound(0, opacity, 255);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void ModalOverlayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = m_color;
    fill.setAlpha(m_opacity);
    painter.fillRect(rect(), fill);
}

bool ModalOverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::Resize)
        setGeometry(m_owner->rect());
    return QWidget::eventFilter(watched, event);
}

int ShowModalDimmed(const TModalOverlay &options)
{
    if (!options.Dialog)
        return QDialog::Rejected;
    if (!options.Enabled)
        return options.Dialog->exec();

    // Alpha below 1 becomes 1, and above 255 becomes 255.
    const int target = qBound(1, options.Alpha, 255);
    auto *overlay = new ModalOverlayWidget(options.Owner, kavuColor(options.Color));
    // A child sheet is destroyed with its owner, possibly during the fades' delays, so every later
    // use checks the guard.
    QPointer<ModalOverlayWidget> guard(overlay);
    const bool fadeIn = options.FadeIn && KavuClock::animationsOn();
    const bool fadeOut = options.FadeOut && KavuClock::animationsOn();
    overlay->setOpacity(fadeIn ? 1 : target);
    overlay->show();
    overlay->raise();

    if (fadeIn) {
        // Rises in steps of at most 5: for a target of 192 the values run 6, 11, … 191, 192, which
        // is 39 steps. Each step is repainted at once and followed by a scaled delay.
        int opacity = 1;
        while (opacity < target && guard) {
            opacity += qMin(5, target - opacity);
            overlay->setOpacity(opacity);
            overlay->repaint();
            Delay(KavuClock::scaled(options.FadeInDelay));
        }
    }

    if (options.CenterOnMainForm) {
        QWidget *center = MainForm();
        if (!center && options.Owner)
            center = options.Owner->window();
        if (center) {
            QDialog *dialog = options.Dialog;
            // A dialog that was never resized gets its size hint first, so the centring uses its
            // real size.
            if (!dialog->testAttribute(Qt::WA_Resized))
                dialog->adjustSize();
            const QRect area = center->frameGeometry();
            dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
        }
    }

    const int result = options.Dialog->exec();

    if (fadeOut && guard) {
        int opacity = overlay->opacity();
        while (opacity > 1 && guard) {
            // Falls in steps of 12 down to 0; from 192 that takes 16 steps.
            opacity = qMax(0, opacity - 12);
            overlay->setOpacity(opacity);
            overlay->repaint();
            Delay(KavuClock::scaled(options.FadeOutDelay));
        }
    }
    // Deleted here unless the owner's destruction already removed it.
    if (guard) {
        overlay->hide();
        delete overlay;
    }
    return result;
}
