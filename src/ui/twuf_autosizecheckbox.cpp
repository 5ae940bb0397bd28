#include "ui/twuf_autosizecheckbox.h"

#include <QEvent>
#include <QFontMetrics>

TWUF_AutoSizeCheckBox::TWUF_AutoSizeCheckBox(QWidget *parent) : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
    applyAutoWidth();
}

TWUF_AutoSizeCheckBox::TWUF_AutoSizeCheckBox(const QString &caption, QWidget *parent)
    : TWUF_AutoSizeCheckBox(parent)
{
    setCaption(caption);
}

void TWUF_AutoSizeCheckBox::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (m_autoSize)
        applyAutoWidth();
}

void TWUF_AutoSizeCheckBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        applyAutoWidth();
    updateGeometry();
}

int TWUF_AutoSizeCheckBox::autoWidth() const
{
    if (text().isEmpty())
        return 15;
    // The style's own figure wins where its indicator is wider than the classic 28 pixels.
    return qMax(QFontMetrics(font()).horizontalAdvance(text()) + 28, QCheckBox::sizeHint().width());
}

QSize TWUF_AutoSizeCheckBox::sizeHint() const
{
    const QSize hint = QCheckBox::sizeHint();
    return m_autoSize ? QSize(autoWidth(), hint.height()) : hint;
}

void TWUF_AutoSizeCheckBox::applyAutoWidth()
{
    resize(autoWidth(), qMax(height(), QCheckBox::sizeHint().height()));
    updateGeometry();
}

void TWUF_AutoSizeCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_autoSize)
        applyAutoWidth();
}
