/*
 * Draws a hint string over the line edit while it is empty, on top of what the base widget has
 * already painted. Each setter stores its value and repaints only when the value changes. The
 * focus handlers set a suppression flag that isWatermarkVisible reads together with the text and
 * the hint string, so with WatermarkOnFocus off the hint disappears while the edit has the focus.
 * paintEvent takes the hint font either from the widget's font at paint time or from the stored
 * copy, depending on the parent-font flag.
 */
#include "ui/twuf_watermarkedit.h"

#include <QPainter>

TWUF_WatermarkEdit::TWUF_WatermarkEdit(QWidget *parent) : QLineEdit(parent)
{
    m_watermarkFont = font();
    // Read once here, so a later palette change does not alter the stored hint colour.
    m_watermarkColor = palette().color(QPalette::Disabled, QPalette::Text);
    // A repaint on every edit lets the hint come and go with the first and the last character.
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

void TWUF_WatermarkEdit::setWatermark(const QString &text)
{
    if (text == m_watermark)
        return;
    m_watermark = text;
    update();
}

void TWUF_WatermarkEdit::setWatermarkAlignment(TWatermarkAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TWUF_WatermarkEdit::setWatermarkFont(const QFont &font)
{
    if (font == m_watermarkFont)
        return;
    m_watermarkFont = font;
    update();
}

void TWUF_WatermarkEdit::setWatermarkFontColor(const QColor &color)
{
    if (color == m_watermarkColor)
        return;
    m_watermarkColor = color;
    update();
}

// Unlike the other setters this one has no early return. Turning it off overwrites the stored hint
// font with the widget's current font, replacing any font given earlier through setWatermarkFont.
void TWUF_WatermarkEdit::setParentFont2WatermarkFont(bool on)
{
    m_parentFont = on;
    if (!on)
        m_watermarkFont = font();
    update();
}

void TWUF_WatermarkEdit::setWatermarkOnFocus(bool on)
{
    if (on == m_watermarkOnFocus)
        return;
    m_watermarkOnFocus = on;
    // Takes effect at once when the edit already has the focus.
    if (hasFocus())
        m_suppressed = !on;
    update();
}

bool TWUF_WatermarkEdit::isWatermarkVisible() const
{
    // All three conditions must hold, so an empty hint string never draws anything, even on an
    // empty, unfocused edit.
    return text().isEmpty() && !m_suppressed && !m_watermark.isEmpty();
}

void TWUF_WatermarkEdit::paintEvent(QPaintEvent *event)
{
    // The base class paints the frame, background and cursor first; the hint is then drawn on top
    // of them.
    QLineEdit::paintEvent(event);
    if (!isWatermarkVisible())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_parentFont ? font() : m_watermarkFont);
    // A disabled edit ignores the chosen hint colour and uses the palette's disabled text colour.
    painter.setPen(isEnabled() ? m_watermarkColor : palette().color(QPalette::Disabled, QPalette::Text));
    // Leaves 4 px on the left and 2 px on the right; at a width of 100 the rect starts at x 4 and
    // is 94 px wide, ending 2 px before the edge.
    const QRect area(4, 0, width() - 2 - 4, height());
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_alignment == waCenter)
        horizontal = Qt::AlignHCenter;
    else if (m_alignment == waRight)
        horizontal = Qt::AlignRight;
    // A hint wider than the area is cut on the right and ends in an ellipsis instead of running
    // under the frame.
    const QString shown = painter.fontMetrics().elidedText(m_watermark, Qt::ElideRight, area.width());
    painter.drawText(area, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void TWUF_WatermarkEdit::focusInEvent(QFocusEvent *event)
{
    // Set before the base handler runs, so any repaint it causes already sees the new state.
    m_suppressed = !m_watermarkOnFocus;
    QLineEdit::focusInEvent(event);
    update();
}

void TWUF_WatermarkEdit::focusOutEvent(QFocusEvent *event)
{
    // Leaving the focus always allows the hint again, whatever WatermarkOnFocus is set to.
    m_suppressed = false;
    QLineEdit::focusOutEvent(event);
    update();
}
