/*
 * Builds the frame of the program's borderless dialogs: BuildDialogFrame lays a boxed panel over
 * the whole dialog with a TDialogCaptionBar on top, and AddDialogButtonRow puts OK and Cancel
 * buttons into a panel. The caption bar moves its window with the left mouse button. A press
 * stores where in the window it was grabbed, each move keeps that point under the cursor, and the
 * release passes the window to KeepFormOnScreen.
 */
#include "ui/dialogcaptionbar.h"

#include "ui/formutils.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>
#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>

TDialogCaptionBar::TDialogCaptionBar(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(34);
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The same active-caption gradient as the message box, so all dialogs look alike.
    const QPalette system = QApplication::palette();
    // In object mode the points (0,0) and (1,0) span the label's own width, so the gradient runs
    // left to right across the bar whatever its size.
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, system.color(QPalette::Active, QPalette::Highlight));
    gradient.setColorAt(1, system.color(QPalette::Active, QPalette::Highlight).lighter(160));
    QPalette own = palette();
    own.setBrush(QPalette::Window, gradient);
    own.setColor(QPalette::WindowText, system.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(own);
}

void TDialogCaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Example: with the window at (100, 50), a press at (130, 60) gives the offset (30, 10);
        // moving the cursor to (230, 160) then puts the window at (200, 150).
        m_dragOffset = event->globalPosition().toPoint() - window()->pos();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TDialogCaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag that began with a left press on this bar, with the button still held, moves the
    // window; other moves go to QLabel.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    QLabel::mouseMoveEvent(event);
}

void TDialogCaptionBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        KeepFormOnScreen(window());
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

TDialogButtons AddDialogButtonRow(QWidget *panel, const QString &okName, const QString &cancelName)
{
    // The layout is installed on panel, so panel must not have one yet. The leading stretch pushes
    // OK and Cancel, in that order, to the right edge.
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(12, 8, 12, 10);
    row->setSpacing(10);
    row->addStretch(1);
    TDialogButtons buttons;
    buttons.ok = new QPushButton(panel);
    buttons.ok->setObjectName(okName);
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(panel);
    buttons.cancel->setObjectName(cancelName);
    for (QPushButton *button : {buttons.ok, buttons.cancel}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(120, 32);
        row->addWidget(button);
    }
    return buttons;
}

TDialogFrame BuildDialogFrame(QDialog *dialog, const QString &mainName, const QString &captionName)
{
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    TDialogFrame frame;
    frame.main = new QFrame(dialog);
    frame.main->setObjectName(mainName);
    frame.main->setFrameShape(QFrame::Box);
    outer->addWidget(frame.main);
    frame.layout = new QVBoxLayout(frame.main);
    frame.layout->setContentsMargins(1, 1, 1, 1);
    frame.layout->setSpacing(0);
    frame.caption = new TDialogCaptionBar(frame.main);
    frame.caption->setObjectName(captionName);
    frame.layout->addWidget(frame.caption);
    return frame;
}
