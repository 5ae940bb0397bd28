#include "ui/twuf_autosizeradiobutton.h"

#include <QEvent>
#include <QFontMetrics>

TWUF_AutoSizeRadioButton::TWUF_AutoSizeRadioButton(QWidget *parent) : QRadioButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    applyAutoWidth();
}

TWUF_AutoSizeRadioButton::TWUF_AutoSizeRadioButton(const QString &caption, QWidget *parent)
    : TWUF_AutoSizeRadioButton(parent)
{
    setCaption(caption);
}

void TWUF_AutoSizeRadioButton::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (m_autoSize)
        applyAutoWidth();
}

void TWUF_AutoSizeRadioButton::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        applyAutoWidth();
    updateGeometry();
}

int TWUF_AutoSizeRadioButton::autoWidth() const
{
    if (text().isEmpty())
        return 15;
    // The style's own figure wins where its indicator is wider than the classic 28 pixels.
    return qMax(QFontMetrics(font()).horizontalAdvance(text()) + 28, QRadioButton::sizeHint().width());
}

QSize TWUF_AutoSizeRadioButton::sizeHint() const
{
    const QSize hint = QRadioButton::sizeHint();
    return m_autoSize ? QSize(autoWidth(), hint.height()) : hint;
}

void TWUF_AutoSizeRadioButton::applyAutoWidth()
{
    resize(autoWidth(), qMax(height(), QRadioButton::sizeHint().height()));
    updateGeometry();
}

void TWUF_AutoSizeRadioButton::changeEvent(QEvent *event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_autoSize)
        applyAutoWidth();
}
